// "corvalinde --set-password /adm" (or /szf, /ksz; /kszf is the /ksz level): sets the password of a
// level in the password file beside the executable. The password is asked for twice on the
// terminal without echo (read from standard input when that is no terminal), never taken from the
// command line. No window opens.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/CString.h"

inline constexpr const char* kSetPasswordOption = "--set-password";

// The command that sets the level's password from the system's shell, wherever the program lies:
// the running program's own path quoted, the option and the level
// ("'/opt/corvalinde/corvalinde' --set-password /adm").
CString SetPasswordCommandLine(const char* levelSwitch);

// args: the arguments after the option. Answers the program's exit code: 0 set, 1 refused or not
// written, 2 used wrongly.
int RunSetPasswordCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
