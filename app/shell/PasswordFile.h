// The password hashes of the levels above the agent's, kept in "Corvalinde.pwd" beside the
// executable: one line per level, its switch, a blank and the level's Argon2id hash string
// ("/adm $argon2id$v=19$..."). A level whose line is missing cannot be entered. The file is a
// secret of whoever runs the program: it is written readable and writable by that user only, and
// read only when it is a plain file under its own name (never through a symbolic link). A file
// that cannot be read, or that holds a line of any other form, is damaged: no level is entered
// through it, it is reported as such, and nothing here writes over it.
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

// The path of the password file.
CString PasswordFilePath();

enum class PasswordHashFound { found, notSet, damaged };
// The hash of the level with this switch (found), or why there is none: the file or the level's
// line is missing (notSet), or the file is damaged. A level's valid line is found even in a file
// damaged elsewhere.
PasswordHashFound FindPasswordHash(const char* levelSwitch, CString& hash);

enum class PasswordHashStored { stored, damaged, notWritten };
// Stores the hash of a level, keeping the other lines. The file is written beside the old one and
// replaces it only when written whole. A damaged file is left as it is, and so is the old file
// when the new one could not be written.
PasswordHashStored StorePasswordHash(const char* levelSwitch, const CString& hash);

// An Argon2id hash string of the password with the interactive limits (about a tenth of a second);
// empty when hashing failed.
CString HashPassword(std::string_view password);
// Whether the password matches the hash string.
bool CheckPassword(std::string_view password, const CString& hash);
