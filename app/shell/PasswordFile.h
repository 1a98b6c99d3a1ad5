// The password hashes of the levels above the agent's, kept in "Corvalinde.pwd" beside the
// executable: one line per level, its switch, a blank and the level's Argon2id hash string
// ("/adm $argon2id$v=19$..."). A level whose line is missing cannot be entered. The file is a
// secret of whoever runs the program: it is written readable and writable by that user only, and
// read only when it is a plain file under its own name (never through a symbolic link) that no one
// else may write and that belongs to that user or to the administrator, as the file opened shows.
// A file that holds a line of any other form (stray bytes, a line cut short) is damaged: a level's
// whole line is still found in it, and setting a password writes the file anew with the whole
// lines of the other levels. A file others may write, or that belongs to another user, is read for
// no level, and setting a password writes it anew for this user with that level's line alone. A
// folder, a link or a device in its place, or a file this user cannot read, is never written over.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/CString.h"

inline constexpr const char* kPasswordFileName = "Corvalinde.pwd";

// The folder of the password file with its closing separator: the executable's own folder, never
// the folder it was started from. Tests point it at a folder of their own for a while, and may name
// the program that stands in it.
CString PasswordFolder();
// The program that writes the password file beside itself: the executable's full path, or the
// program as it was started when the system does not tell.
CString PasswordProgramPath();
class PasswordFolderOverride {
public:
    explicit PasswordFolderOverride(const CString& folder, const CString& program = CString());
    ~PasswordFolderOverride();
    PasswordFolderOverride(const PasswordFolderOverride&) = delete;
    PasswordFolderOverride& operator=(const PasswordFolderOverride&) = delete;

    struct Place {
        CString folder;
        CString program;  // empty: the executable, as without an override
    };

private:
    std::optional<Place> m_previous;
};

// The path of the password file.
CString PasswordFilePath();

// What stands under the password file's name.
enum class PasswordFileState {
    missing,           // no level has a password yet
    whole,             // every line a level's switch and its hash
    damaged,           // holds a line of another form
    writableByOthers,  // its group or others may write it: its hashes may be anyone's
    ownedByOther,      // it belongs to another user (not the administrator): its hashes are that user's
    unreadable,        // this user may not read it: left as it is
    readFailed,        // the system failed to read it: left as it is
    folder,            // something else stands in its place, left as it is
    link,
    notAFile,          // a named pipe, a device
};
PasswordFileState InspectPasswordFile();
// What stands in the file's place, in the words of the messages ("egy mappa"), when it is a
// folder, a link or a device, which nothing writes over; nullptr for any other state.
const char* OccupantOfPasswordFile(PasswordFileState state);
// Whether the file's contents are out of reach (a folder, a link or a device in its place, or a
// file that cannot be read): then nothing writes over it.
bool IsPasswordFileUnread(PasswordFileState state);

// The hash of the level with this switch, empty when the file has no whole line for it or is read
// for no level; answers the state of the file.
PasswordFileState FindPasswordHash(const char* levelSwitch, CString& hash);

enum class PasswordHashStored { stored, refused, notWritten };
// Stores the hash of a level, keeping the whole lines of the other levels unless others may write
// the file or it is another user's. The file is written beside the old one and replaces it only
// when written whole; the old file stays when the new one could not be written (notWritten, with
// the CFileException cause in *failure), and a folder, a link or a device in its place, or a file
// that cannot be read, is left as it is (refused).
PasswordHashStored StorePasswordHash(const char* levelSwitch, const CString& hash, int* failure = nullptr);

// An Argon2id hash string of the password with the interactive limits (about a tenth of a second);
// empty when hashing failed.
CString HashPassword(std::string_view password);
// Whether the password matches the hash string.
bool CheckPassword(std::string_view password, const CString& hash);
