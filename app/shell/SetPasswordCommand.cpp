#include "app/shell/SetPasswordCommand.h"

#include <sodium.h>

#include <algorithm>
#include <ostream>

#include "app/shell/PasswordFile.h"
#include "platform/core/CString.h"
#include "platform/core/Console.h"

namespace {

struct LevelArgument {
    const char* given;
    const char* levelSwitch;
};
// Fewer characters would be guessed quickly against a copy of the file's hash.
constexpr int kShortestPassword = 8;

constexpr LevelArgument kLevelArguments[] = {{"/adm", "/adm"}, {"/szf", "/szf"}, {"/ksz", "/ksz"}, {"/kszf", "/ksz"}};

const char* LevelSwitchOf(const std::string& argument) {
    for (const LevelArgument& level : kLevelArguments)
        if (argument == level.given) return level.levelSwitch;
    return nullptr;
}

// The characters of a UTF-8 text, counted without copying it: every byte that does not continue a
// character starts one.
int CountCharacters(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Wipes the typed password when it is no longer needed.
class Secret {
public:
    ~Secret() { sodium_memzero(text.data(), text.size()); }
    std::string text;
};

}  // namespace

int RunSetPasswordCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const char* levelSwitch = args.size() == 1 ? LevelSwitchOf(args[0]) : nullptr;
    if (!levelSwitch) {
        err << "Használat: corvalinde " << kSetPasswordOption << " /adm|/szf|/ksz\n";
        return 2;
    }
    Secret first, second;
    out << "Az új jelszó (" << levelSwitch << "): " << std::flush;
    const bool readFirst = ReadSecretLine(in, first.text);
    out << "Az új jelszó még egyszer: " << std::flush;
    const bool readSecond = readFirst && ReadSecretLine(in, second.text);
    out << '\n';
    if (!readSecond || first.text.empty()) {
        err << "Üres jelszó nem állítható be.\n";
        return 1;
    }
    if (CountCharacters(first.text) < kShortestPassword) {
        err << "A jelszó legalább " << kShortestPassword << " karakterből álljon, a jelszó nem változott.\n";
        return 1;
    }
    if (first.text != second.text) {
        err << "A két jelszó nem egyezik, a jelszó nem változott.\n";
        return 1;
    }
    const CString hash = HashPassword(first.text);
    const CString path = PasswordFilePath();
    const PasswordHashStored stored = hash.IsEmpty() ? PasswordHashStored::notWritten : StorePasswordHash(levelSwitch, hash);
    if (stored == PasswordHashStored::damaged) {
        err << "A jelszófájl nem olvasható, a jelszó nem változott:\n" << path.Utf8() << '\n';
        return 1;
    }
    if (stored == PasswordHashStored::notWritten) {
        err << "A jelszófájl írása nem sikerült:\n" << path.Utf8() << '\n';
        return 1;
    }
    out << "A(z) " << levelSwitch << " kapcsoló jelszava beállítva: " << path.Utf8() << '\n';
    return 0;
}
