/*
 * Keeps one password hash per user level in a text file, each line a level's switch, one space and
 * an argon2id hash string. Every lookup and store reads the whole file again through
 * ReadPasswordFile, which first judges what occupies the file's place and then keeps only
 * well-formed level lines, marking the file damaged for any other non-empty line. A store writes
 * back the other levels' lines in file order and puts the given level's new line last, and it
 * refuses when the file could not be read. Hashes are made and checked with libsodium's argon2id
 * strings.
 */
#include "app/shell/PasswordFile.h"

#include <sodium.h>

#include <optional>
#include <string>
#include <vector>

#include "app/shell/UserLevel.h"
#include "document/FileHelpers.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/CommandLine.h"
#include "platform/core/ModulePath.h"
#include "platform/core/PrivateFile.h"

namespace {

// Set by PasswordFolderOverride; while it is empty, the folder and program come from the module
// path. Each override keeps the one it replaced and puts it back, so overrides nest.
std::optional<PasswordFolderOverride::Place> g_override;

// The salt and the digest of every hash string the program writes, in the string's base64: 16 and
// 32 bytes. libsodium also takes shorter digests, which is what a line cut short leaves.
constexpr size_t kSaltCharacters = 22;
constexpr size_t kDigestCharacters = 43;

// A hash string libsodium can read, of any limits, whose salt and digest are whole.
bool IsValidHash(const std::string& hash) {
    // The digest starts after the last '$' and the salt after the '$' before it. The zero check
    // stops digest - 1 from wrapping to npos, which would search the whole string.
    const size_t digest = hash.rfind('$');
    const size_t salt = digest == std::string::npos || digest == 0 ? std::string::npos : hash.rfind('$', digest - 1);
    // The length must stay below crypto_pwhash_STRBYTES so the string fits libsodium's buffer with
    // its terminator. needs_rehash returns -1 only for a string it cannot parse, so both 0 and 1
    // pass, whatever limits the string names.
    return hash.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) == 0 && hash.size() < crypto_pwhash_STRBYTES &&
           salt != std::string::npos && digest - salt - 1 == kSaltCharacters &&
           hash.size() - digest - 1 == kDigestCharacters &&
           crypto_pwhash_argon2id_str_needs_rehash(hash.c_str(), crypto_pwhash_argon2id_OPSLIMIT_MIN,
                                                   crypto_pwhash_argon2id_MEMLIMIT_MIN) != -1;
}

// The hash part of a line for that switch, or nothing.
std::optional<std::string> HashOfLine(const std::string& line, const char* levelSwitch) {
    // The space after the switch keeps a switch that starts with another level's switch from
    // matching that level.
    const std::string prefix = std::string(levelSwitch) + ' ';
    if (line.rfind(prefix, 0) != 0) return std::nullopt;
    return line.substr(prefix.size());
}

// A line the file may hold: a level's switch and a valid hash string.
bool IsLevelLine(const std::string& line) {
    // The first level whose switch starts the line decides, so the line is judged only by its own
    // hash.
    for (UserMode level : {UserMode::Specialist, UserMode::SeniorSpecialist, UserMode::HeadOffice}) {
        const std::optional<std::string> hash = HashOfLine(line, LevelSwitch(level));
        if (hash) return IsValidHash(*hash);
    }
    return false;
}

// What the open found in the file's place, before its contents are read.
PasswordFileState StateOf(const FileJudgement& found) {
    switch (found.kind) {
    case FileKind::missing: return PasswordFileState::missing;
    case FileKind::plain:
        return found.othersMayWrite ? PasswordFileState::writableByOthers
               : found.ownedByOther ? PasswordFileState::ownedByOther
                                    : PasswordFileState::whole;
    case FileKind::folder: return PasswordFileState::folder;
    case FileKind::link: return PasswordFileState::link;
    case FileKind::other: return PasswordFileState::notAFile;
    case FileKind::unreadable: return PasswordFileState::unreadable;
    // A kind the judgement could not name is treated as a failed read.
    case FileKind::unknown: break;
    }
    return PasswordFileState::readFailed;
}

struct PasswordLines {
    PasswordFileState state = PasswordFileState::missing;
    std::vector<std::string> levelLines;  // the whole lines of levels, in file order
};

// The state of the file and, when it is read for the levels (whole or damaged), its whole lines.
PasswordLines ReadPasswordFile() {
    PasswordLines read;
    CFile file;
    read.state = StateOf(file.OpenJudged(PasswordFilePath()));
    // Only a whole plain file is read. Any other state comes back with no lines, so a lookup finds
    // no hash.
    if (read.state != PasswordFileState::whole) return read;
    std::string text;
    char buffer[4096];
    try {
        for (UINT got; (got = file.Read(buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    } catch (const CFileException&) {
        read.state = PasswordFileState::readFailed;
        return read;
    }
    // A last line without '\n' is still taken, a trailing '\r' is dropped and empty lines are
    // skipped. A bad line marks the file damaged, but the valid lines around it are still kept.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsLevelLine(line))
            read.levelLines.push_back(std::move(line));
        else if (!line.empty())
            read.state = PasswordFileState::damaged;
        start = end + 1;
    }
    return read;
}

}  // namespace

CString PasswordFolder() {
    if (g_override) return g_override->folder;
    const CString module = GetModulePath();
    // Keeps the trailing separator, so the file name can be appended directly.
    return module.Left(FindLastPathSeparator(module) + 1);
}

CString PasswordProgramPath() {
    if (g_override && !g_override->program.IsEmpty()) return g_override->program;
    const CString module = GetModulePath();
    return module.IsEmpty() ? CommandLine::GetProgramPath() : module;
}

CString PasswordFilePath() { return PasswordFolder() + kPasswordFileName; }

PasswordFolderOverride::PasswordFolderOverride(const CString& folder, const CString& program) : m_previous(g_override) {
    g_override = Place{folder, program};
}

PasswordFolderOverride::~PasswordFolderOverride() { g_override = m_previous; }

PasswordFileState InspectPasswordFile() { return ReadPasswordFile().state; }

const char* OccupantOfPasswordFile(PasswordFileState state) {
    switch (state) {
    case PasswordFileState::folder: return OccupantOfFile(FileKind::folder);
    case PasswordFileState::link: return OccupantOfFile(FileKind::link);
    case PasswordFileState::notAFile: return OccupantOfFile(FileKind::other);
    default: return nullptr;
    }
}

bool IsPasswordFileUnread(PasswordFileState state) {
    // Missing, damaged or badly owned files are not refused here. A store rewrites them, which
    // drops a damaged file's bad lines.
    return state == PasswordFileState::unreadable || state == PasswordFileState::readFailed || OccupantOfPasswordFile(state);
}

PasswordFileState FindPasswordHash(const char* levelSwitch, CString& hash) {
    const PasswordLines read = ReadPasswordFile();
    hash.Empty();
    // The first line for the switch wins. The hash stays empty when there is none, and the file's
    // state is returned either way.
    for (const std::string& line : read.levelLines)
        if (const std::optional<std::string> found = HashOfLine(line, levelSwitch)) {
            hash = CString(*found);
            break;
        }
    return read.state;
}

PasswordHashStored StorePasswordHash(const char* levelSwitch, const CString& hash, int* failure) {
    const PasswordLines read = ReadPasswordFile();
    if (IsPasswordFileUnread(read.state)) return PasswordHashStored::refused;
    std::string text;
    for (const std::string& line : read.levelLines)
        if (!HashOfLine(line, levelSwitch)) text += line + '\n';
    text += std::string(levelSwitch) + ' ' + hash.Utf8() + '\n';
    CFile file;
    CFileException error;
    // modeCreate truncates the old contents, and failure is filled only when the caller passes it.
    if (!file.Open(PasswordFilePath(), CFile::modeCreate | CFile::modeWrite | modePrivateFile, &error)) {
        if (failure) *failure = error.m_cause;
        return PasswordHashStored::notWritten;
    }
    try {
        file.Write(text.data(), static_cast<UINT>(text.size()));
        file.Close();
    } catch (const CFileException& failed) {
        file.Abort();
        if (failure) *failure = failed.m_cause;
        return PasswordHashStored::notWritten;
    }
    return PasswordHashStored::stored;
}

CString HashPassword(std::string_view password) {
    // An empty string means libsodium could not start or could not hash. CheckPassword rejects an
    // empty hash, so no password matches it.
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
