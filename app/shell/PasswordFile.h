// The password hashes of the levels above the agent's, kept in "Corvalinde.pwd" beside the
// executable: one line per level, its switch, a blank and the level's Argon2id hash string
// ("/adm $argon2id$v=19$..."). A level whose line is missing or damaged cannot be entered.
#pragma once

#include <string_view>

#include "platform/core/CString.h"

inline constexpr const char* kPasswordFileName = "Corvalinde.pwd";

// The folder of the password file with its closing separator: the executable's own folder, never
// the folder it was started from. Tests point it at a folder of their own for a while.
CString PasswordFolder();
class PasswordFolderOverride {
public:
    explicit PasswordFolderOverride(const CString& folder);
    ~PasswordFolderOverride();
    PasswordFolderOverride(const PasswordFolderOverride&) = delete;
    PasswordFolderOverride& operator=(const PasswordFolderOverride&) = delete;

private:
    CString m_previous;
    bool m_hadPrevious;
};

// The hash of the level with this switch; empty when the file or its line is missing or the line
// holds no valid hash string.
CString FindPasswordHash(const char* levelSwitch);
// Stores the hash of a level, keeping the other lines. The file is written beside the old one and
// replaces it only when written whole. False when it could not be written; the old file is then
// as it was.
bool StorePasswordHash(const char* levelSwitch, const CString& hash);

// An Argon2id hash string of the password with the interactive limits (about a tenth of a second);
// empty when hashing failed.
CString HashPassword(std::string_view password);
// Whether the password matches the hash string.
bool CheckPassword(std::string_view password, const CString& hash);
