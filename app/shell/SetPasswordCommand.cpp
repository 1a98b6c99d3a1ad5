#include "app/shell/SetPasswordCommand.h"

#include <sodium.h>

#include <ostream>

#include "app/shell/PasswordFile.h"
#include "platform/core/CString.h"
#include "platform/core/Console.h"

namespace {

struct LevelArgument {
    const char* given;
    const char* levelSwitch;
};
constexpr LevelArgument kLevelArguments[] = {{"/adm", "/adm"}, {"/szf", "/szf"}, {"/ksz", "/ksz"}, {"/kszf", "/ksz"}};

const char* LevelSwitchOf(const std::string& argument) {
    for (const LevelArgument& level : kLevelArguments)
        if (argument == level.given) return level.levelSwitch;
    return nullptr;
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
    if (first.text != second.text) {
        err << "A két jelszó nem egyezik, a jelszó nem változott.\n";
        return 1;
    }
    const CString hash = HashPassword(first.text);
    const CString path = PasswordFolder() + kPasswordFileName;
    if (hash.IsEmpty() || !StorePasswordHash(levelSwitch, hash)) {
        err << "A jelszófájl írása nem sikerült:\n" << path.Utf8() << '\n';
        return 1;
    }
    out << "A(z) " << levelSwitch << " kapcsoló jelszava beállítva: " << path.Utf8() << '\n';
    return 0;
}
