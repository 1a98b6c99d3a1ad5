// What a user sees of a window's layout, measured on the widgets as they are drawn: controls that
// lie across each other, captions that do not fit their control, and a window that does not open
// wholly inside the screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gui/CWnd.h"

namespace layout_check {

struct Fault {
    std::string window;  // the template number, or the name the test gave the window
    int control = 0;     // the control's id; 0 for the window itself
    std::string what;
};

// Two visible controls of the window (frames and group boxes aside) that share any pixel, and
// every label, button, check box and radio button, hidden ones included, whose text does not fit
// inside it as the control draws it, in the font it has now.
std::vector<Fault> FaultsOf(CWnd& window, const std::string& name);
// A text a handler writes into the window's control, measured as the control would draw it (its
// font and its text area), whether or not the control shows now.
std::optional<Fault> WrittenTextFault(CWnd& window, const std::string& name, int id, const CString& text);
// The window's frame outside the screen it stands on, or away from the window that opened it.
std::vector<Fault> PlacementFaultsOf(CWnd& window, const std::string& name, CWnd* owner = nullptr);

std::string Describe(const Fault& fault);

}  // namespace layout_check
