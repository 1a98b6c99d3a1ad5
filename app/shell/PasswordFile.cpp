#include "app/shell/PasswordFile.h"

#include <sodium.h>

#include <optional>
#include <string>
#include <vector>

#include "app/shell/UserLevel.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/ModulePath.h"
#include "platform/core/PrivateFile.h"

namespace {

std::optional<CString> g_folderOverride;

// A hash string libsodium can read, of any limits.
bool IsValidHash(const std::string& hash) {
    return hash.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) == 0 && hash.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_argon2id_str_needs_rehash(hash.c_str(), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                                   crypto_pwhash_argon2id_MEMLIMIT_MIN) != -1;
}

// The hash part of a line for that switch, or nothing.
std::optional<std::string> HashOfLine(const std::string& line, const char* levelSwitch) {
    const std::string prefix = std::string(levelSwitch) + ' ';
    if (line.rfind(prefix, 0) != 0) return std::nullopt;
    return line.substr(prefix.size());
}

// A line the file may hold: a level's switch and a valid hash string.
bool IsLevelLine(const std::string& line) {
    for (UserMode level : {UserMode::Specialist, UserMode::SeniorSpecialist, UserMode::HeadOffice}) {
        const std::optional<std::string> hash = HashOfLine(line, LevelSwitch(level));
        if (hash) return IsValidHash(*hash);
    }
    return false;
}

struct PasswordLines {
    bool damaged = false;
    std::vector<std::string> lines;  // without their line ends, empty ones left out
};

// The lines of the file: none when it is missing; damaged when it cannot be read, is no plain file
// under its own name, or holds a line of another form.
PasswordLines ReadLines() {
    PasswordLines read;
    CFile file;
    CFileException error;
    if (!file.Open(PasswordFilePath(), CFile::modeRead | modePrivateFile, &error)) {
        read.damaged = error.m_cause != CFileException::fileNotFound;
        return read;
    }
    std::string text;
    char buffer[4096];
    try {
        for (UINT got; (got = file.Read(buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    } catch (const CFileException&) {
        read.damaged = true;
        return read;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) {
            read.damaged = read.damaged || !IsLevelLine(line);
            read.lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return read;
}

}  // namespace

CString PasswordFolder() {
    if (g_folderOverride) return *g_folderOverride;
    const CString module = GetModulePath();
    return module.Left(FindLastPathSeparator(module) + 1);
}

CString PasswordFilePath() { return PasswordFolder() + kPasswordFileName; }

PasswordFolderOverride::PasswordFolderOverride(const CString& folder)
    : m_previous(g_folderOverride.value_or(CString())), m_hadPrevious(g_folderOverride.has_value()) {
    g_folderOverride = folder;
}

PasswordFolderOverride::~PasswordFolderOverride() {
    if (m_hadPrevious) g_folderOverride = m_previous;
    else g_folderOverride.reset();
}

PasswordHashFound FindPasswordHash(const char* levelSwitch, CString& hash) {
    const PasswordLines read = ReadLines();
    for (const std::string& line : read.lines) {
        const std::optional<std::string> found = HashOfLine(line, levelSwitch);
        if (found && IsValidHash(*found)) {
            hash = CString(*found);
            return PasswordHashFound::found;
        }
    }
    hash.Empty();
    return read.damaged ? PasswordHashFound::damaged : PasswordHashFound::notSet;
}

PasswordHashStored StorePasswordHash(const char* levelSwitch, const CString& hash) {
    const PasswordLines read = ReadLines();
    if (read.damaged) return PasswordHashStored::damaged;
    std::string text;
    for (const std::string& line : read.lines)
        if (!HashOfLine(line, levelSwitch)) text += line + '\n';
    text += std::string(levelSwitch) + ' ' + hash.Utf8() + '\n';
    CFile file;
    if (!file.Open(PasswordFilePath(), CFile::modeCreate | CFile::modeWrite | modePrivateFile))
        return PasswordHashStored::notWritten;
    try {
        file.Write(text.data(), static_cast<UINT>(text.size()));
        file.Close();
    } catch (const CFileException&) {
        file.Abort();
        return PasswordHashStored::notWritten;
    }
    return PasswordHashStored::stored;
}

CString HashPassword(std::string_view password) {
    if (sodium_init() < 0) return CString();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return CString();
    return CString(hash);
}

bool CheckPassword(std::string_view password, const CString& hash) {
    if (sodium_init() < 0 || hash.IsEmpty()) return false;
    return crypto_pwhash_str_verify(hash.Utf8().c_str(), password.data(), password.size()) == 0;
}
