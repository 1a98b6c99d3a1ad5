// The controls the site sheet makes when it is created, beside controls of its template: the
// building and table buttons with their boxes, the laptop and transport inputs of the computer
// rows, the information button of the computers, the labels of the site summary and the itemised
// glass rows, and the seven multiplier buttons. Which they are, in the order they are made, and
// where each goes, worked out from the places of their reference controls; no window is involved.
#pragma once

#include <functional>
#include <vector>

#include "platform/gui/CRect.h"
#include "platform/gui/DialogUnits.h"

enum class RuntimeControlKind {
    PushButton,      // flat
    CheckBox,        // flat, ticks itself, no caption: keeps the default font
    LaptopList,      // drop-down list with an edit field: "---", "nem laptop", "laptop"
    TransportBox,    // flat check box "szállítási fedezet", disabled
    InfoButton,      // owner-drawn, with an icon
    NameLabel,       // left-aligned, centred vertically
    AmountLabel,     // right-aligned, centred vertically, sunken, "0"
    MultiplierButton,
};

struct RuntimeControl {
    int Id = 0;
    RuntimeControlKind Kind = RuntimeControlKind::PushButton;
    const char* Caption = "";
    CRect Rect;  // in the page's client coordinates, pixels
};

// The pixel offsets of the layout were chosen for base units of 6 × 13 pixels; they are scaled by
// the page's own.
struct RuntimeLayoutScale {
    DialogBaseUnits Base{6, 13};
    int X(int pixels) const;
    int Y(int pixels) const;
};


// The 46 controls in the order they are made; referenceRect gives the client rectangle of a
// control of the template by its id.
std::vector<RuntimeControl> LayOutRuntimeControls(const std::function<CRect(int id)>& referenceRect,
                                                  RuntimeLayoutScale scale);
