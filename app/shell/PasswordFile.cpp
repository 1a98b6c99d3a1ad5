#include "app/shell/PasswordFile.h"

#include <sodium.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/ModulePath.h"

namespace {

std::optional<CString> g_folderOverride;

CString PasswordFilePath() { return PasswordFolder() + kPasswordFileName; }

// A hash string libsodium can read, of any limits.
bool IsValidHash(const std::string& hash) {
    return hash.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) == 0 && hash.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_argon2id_str_needs_rehash(hash.c_str(), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                                   crypto_pwhash_argon2id_MEMLIMIT_MIN) != -1;
}

// The lines of the file; none when it is missing or cannot be read.
std::vector<std::string> ReadLines() {
    std::vector<std::string> lines;
    CFile file;
    if (!file.Open(PasswordFilePath(), CFile::modeRead)) return lines;
    std::string text;
    char buffer[4096];
    try {
        for (UINT read; (read = file.Read(buffer, sizeof buffer)) > 0;) text.append(buffer, read);
    } catch (const CFileException&) {
        return lines;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The hash part of a line for that switch, or nothing.
std::optional<std::string> HashOfLine(const std::string& line, const char* levelSwitch) {
    const std::string prefix = std::string(levelSwitch) + ' ';
    if (line.rfind(prefix, 0) != 0) return std::nullopt;
    return line.substr(prefix.size());
}

}  // namespace

CString PasswordFolder() {
    if (g_folderOverride) return *g_folderOverride;
    const CString module = GetModulePath();
    return module.Left(FindLastPathSeparator(module) + 1);
}

PasswordFolderOverride::PasswordFolderOverride(const CString& folder)
    : m_previous(g_folderOverride.value_or(CString())), m_hadPrevious(g_folderOverride.has_value()) {
    g_folderOverride = folder;
}

PasswordFolderOverride::~PasswordFolderOverride() {
    if (m_hadPrevious) g_folderOverride = m_previous;
    else g_folderOverride.reset();
}

CString FindPasswordHash(const char* levelSwitch) {
    for (const std::string& line : ReadLines()) {
        const std::optional<std::string> hash = HashOfLine(line, levelSwitch);
        if (hash) return IsValidHash(*hash) ? CString(*hash) : CString();
    }
    return CString();
}

bool StorePasswordHash(const char* levelSwitch, const CString& hash) {
    std::string text;
    for (const std::string& line : ReadLines())
        if (!HashOfLine(line, levelSwitch)) text += line + '\n';
    text += std::string(levelSwitch) + ' ' + hash.Utf8() + '\n';
    CFile file;
    if (!file.Open(PasswordFilePath(), CFile::modeCreate | CFile::modeWrite)) return false;
    try {
        file.Write(text.data(), static_cast<UINT>(text.size()));
        file.Close();
    } catch (const CFileException&) {
        file.Abort();
        return false;
    }
    return true;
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
