/*
 * Sets one level's password hash in the password file from the command line. RunSetPasswordCommand
 * turns its single argument into a level switch through kLevelArguments, lets TellOfTheFile report
 * the file's state and stop before any prompt when the file may not be overwritten, then reads the
 * password twice into Secret holders. It rejects an empty, short or mismatched password before
 * hashing and storing, and it inspects the file again only when the store is refused. Each path
 * ends in exit code 0, 1 or 2.
 */
#include "app/shell/SetPasswordCommand.h"

#include <sodium.h>

#include <algorithm>
#include <ostream>

#include "app/shell/PasswordFile.h"
#include "document/FileHelpers.h"
#include "platform/core/CException.h"
#include "platform/core/CString.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Console.h"

namespace {

// The argument as typed and the switch it is stored under; "/kszf" maps to "/ksz", so both set the
// same level's password.
struct LevelArgument {
    const char* given;
    const char* levelSwitch;
};
// Fewer characters would be guessed quickly against a copy of the file's hash.
constexpr int kShortestPassword = 8;

constexpr LevelArgument kLevelArguments[] = {{"/adm", "/adm"}, {"/szf", "/szf"}, {"/ksz", "/ksz"}, {"/kszf", "/ksz"}};

// The match is exact and case-sensitive: "/ADM" or "adm" gives null, which the caller answers with
// the usage text and exit code 2.
const char* LevelSwitchOf(const std::string& argument) {
    for (const LevelArgument& level : kLevelArguments)
        if (argument == level.given) return level.levelSwitch;
    return nullptr;
}

// The characters of a UTF-8 text, counted without copying it: every byte that does not continue a
// character starts one.
int CountCharacters(const std::string& text) {
    // Example: "jelszó12" is 9 bytes, because "ó" takes two and its second byte matches 10xxxxxx,
    // but it counts as 8 characters and so meets kShortestPassword.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// What the command says of the file before asking for the password: why it cannot be written
// (answers false), or how it will be written anew.
bool TellOfTheFile(PasswordFileState state, const CString& path, std::ostream& err) {
    // Damaged, writable-by-others and owned-by-other files answer true and are rewritten after the
    // warning; unreadable and failed reads answer false, so nothing is overwritten.
    switch (state) {
    case PasswordFileState::damaged:
        err << "A jelszófájl sérült, a program újraírja (a többi szint ép jelszavai megmaradnak):\n" << path.Utf8() << '\n';
        return true;
    case PasswordFileState::writableByOthers:
        err << "A jelszófájlt a tulajdonosán kívül mások is írhatják, ezért a program csak a tulajdonosa számára írja\n"
               "újra, a többi szint jelszava nélkül (azokat is újra be kell állítani):\n"
            << path.Utf8() << '\n';
        return true;
    case PasswordFileState::ownedByOther:
        err << "A jelszófájl egy másik felhasználó tulajdona, ezért a program ennek a felhasználónak írja újra,\n"
               "a többi szint jelszava nélkül (azokat is újra be kell állítani):\n"
            << path.Utf8() << '\n';
        return true;
    case PasswordFileState::unreadable:
        err << "A jelszófájlt ez a felhasználó nem olvashatja, a program nem írja felül, a jelszó nem változott:\n"
            << path.Utf8() << "\nOlvasási jogot a fájl tulajdonosa vagy a rendszergazda adhat.\n";
        return false;
    case PasswordFileState::readFailed:
        err << "A jelszófájl olvasása nem sikerült, a program nem írja felül, a jelszó nem változott:\n" << path.Utf8() << '\n';
        return false;
    default: break;
    }
    // For any other state, a non-null occupant blocks the write; null means there is nothing to
    // report and the command goes on.
    const char* occupant = OccupantOfPasswordFile(state);
    if (!occupant) return true;
    err << "A jelszófájl helyén " << occupant << " áll, a program nem írja felül, a jelszó nem változott:\n"
        << path.Utf8() << '\n';
    return false;
}

// Wipes the typed password when it is no longer needed.
class Secret {
public:
    // Both holders are locals of RunSetPasswordCommand, so this runs on every return after they
    // are made, the early refusals included.
    ~Secret() { sodium_memzero(text.data(), text.size()); }
    std::string text;
};

}  // namespace

CString SetPasswordCommandLine(const char* levelSwitch) {
    return CommandLine::Quoted(PasswordProgramPath()) + " " + kSetPasswordOption + " " + levelSwitch;
}

int RunSetPasswordCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    // Zero arguments, or more than one, are refused like an unknown switch.
    const char* levelSwitch = args.size() == 1 ? LevelSwitchOf(args[0]) : nullptr;
    if (!levelSwitch) {
        err << "Használat: corvalinde " << kSetPasswordOption << " /adm|/szf|/ksz\n";
        return 2;
    }
    const CString path = PasswordFilePath();
    // The file is checked before the prompts, so the user does not type a password that cannot be
    // stored.
    if (!TellOfTheFile(InspectPasswordFile(), path, err)) return 1;
    Secret first, second;
    out << "Az új jelszó (" << levelSwitch << "): " << std::flush;
    const bool readFirst = ReadSecretLine(in, first.text);
    out << "Az új jelszó még egyszer: " << std::flush;
    // The second line is not read once the first read fails, so readSecond alone covers both
    // reads.
    const bool readSecond = readFirst && ReadSecretLine(in, second.text);
    out << '\n';
    if (!readSecond || first.text.empty()) {
        err << "Üres jelszó nem állítható be.\n";
        return 1;
    }
    // Length is checked before equality, so a short pair that also differs is reported as too
    // short.
    if (CountCharacters(first.text) < kShortestPassword) {
        err << "A jelszó legalább " << kShortestPassword << " karakterből álljon, a jelszó nem változott.\n";
        return 1;
    }
    if (first.text != second.text) {
        err << "A két jelszó nem egyezik, a jelszó nem változott.\n";
        return 1;
    }
    const CString hash = HashPassword(first.text);
    // An empty hash means hashing failed; the file is left untouched.
    if (hash.IsEmpty()) {
        err << "A jelszó titkosítása nem sikerült (kevés a memória), a jelszó nem változott.\n";
        return 1;
    }
    // Starts as the generic code, which StorePasswordHash may overwrite, so FileFailureReason
    // always gets a value.
    int failure = CFileException::genericException;
    const PasswordHashStored stored = StorePasswordHash(levelSwitch, hash, &failure);
    // Refused only when something took the file's place while the password was typed.
    if (stored == PasswordHashStored::refused && !TellOfTheFile(InspectPasswordFile(), path, err)) return 1;
    if (stored != PasswordHashStored::stored) {
        err << "A jelszófájl írása nem sikerült:\n" << path.Utf8() << '\n' << FileFailureReason(failure) << '\n';
        return 1;
    }
    out << "A(z) " << levelSwitch << " kapcsoló jelszava beállítva: " << path.Utf8() << '\n';
    return 0;
}
