// Every window the program makes from a dialog template, opened as its opener opens it, with
// where a case puts the keyboard and what Esc does there: the list the tests that walk every
// window share.
#pragma once

#include <functional>
#include <map>

#include "DialogRuns.h"
#include "platform/gui/CDialog.h"

namespace every_window {

using shell_test::Opener;
using shell_test::Script;

enum class Esc { Closes, Stays };

// Puts the keyboard where a case starts; none: where the window put it when it opened.
using FocusMove = std::function<void(CDialog&)>;

struct WindowCase {
    const char* name;
    Opener open;
    Esc esc;
    FocusMove focus = nullptr;
};

// Every template of the program's resources, by number, with the window that shows it.
std::multimap<UINT, WindowCase> EveryWindow();

// "Hiányzó adatok", listing a missing tax number.
Opener MissingData();
// The table editor of the first site's equipment.
Opener TableEditor();
// The help viewer.
Opener HelpViewer();

// The program started from the test's folder with a one-site offer; what a window left open is
// answered and forgotten at the end.
using WindowsTest = shell_test::OneSiteDialogTest;

}  // namespace every_window
