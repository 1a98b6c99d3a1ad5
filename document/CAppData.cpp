/*
 * Gives dialogs the program's folder, a fixed colour for each colour code, and a fixed mask text,
 * without keeping any state.
 */
#include "document/CAppData.h"

#include "platform/core/ModulePath.h"

constinit CAppData g_AppData;

CString CAppData::GetProgramFolder() const {
    const CString path = GetModulePath();
    const int separator = FindLastPathSeparator(path);
    // Left(separator) drops the separator and the file name.
    return separator < 0 ? CString() : path.Left(separator);
}

COLORREF CAppData::GetColour(int code) const {
    switch (code) {
        case AppColourBackground: return RGB(242, 238, 227);
        case AppColourPremiumBackground: return RGB(230, 170, 90);
        case AppColourPremiumText: return RGB(0, 0, 255);
        case AppColourRaisedPremiumText: return RGB(150, 10, 10);
        default: return RGB(0, 0, 0);
    }
}

CString CAppData::GetMaskedText() const { return CString("****"); }
