// The program's entry: "corvalinde --set-password /adm" sets a level's password on the terminal;
// anything else starts the program with its main window.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/shell/CTavrinApp.h"
#include "app/shell/SetPasswordCommand.h"

CTavrinApp g_App;

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kSetPasswordOption) == 0)
        return RunSetPasswordCommand(std::vector<std::string>(argv + 2, argv + argc), std::cin, std::cout, std::cerr);
    return AfxWinMain(argc, argv);
}
