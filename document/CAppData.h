// Application-wide data the dialogs ask for: the program's folder, colours by code and the text
// shown in place of an amount the user may not see.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// Colour codes of GetColour.
enum AppColour {
    AppColourBlack = 100,
    AppColourBackground = 101,
    AppColourPremiumBackground = 102,
    AppColourPremiumText = 103,
    AppColourRaisedPremiumText = 104,  // a premium that a minimum raised
};

class CAppData {
public:
    constexpr CAppData() = default;
    virtual ~CAppData() = default;

    // The folder of the program's executable file, without its last separator; empty when the
    // path has none.
    CString GetProgramFolder() const;
    // The colour of a code; black for an unknown code.
    COLORREF GetColour(int code) const;
    // "****"
    CString GetMaskedText() const;
};

// The one instance; it holds no data, so it is usable from the start of the program on.
extern constinit CAppData g_AppData;
