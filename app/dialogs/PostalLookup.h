// The postal-code lookup of an address: a postal-code edit and the read-only settlement edit
// beside it that the postal-code directory fills. The general-data page has three such pairs and
// the direct-debit mandate one; each pair keeps its own flag.
//
// Typing a code anew (the edit falls below four characters) arms the pair. Leaving the postal-code
// edit looks the code up once the focus has settled (the owner receives WM_POSTAL_LOOKUP with the
// edit's id and calls Run):
//   - several settlements, armed: the settlement picker opens under the settlement edit; its
//     choice fills the settlement and disarms the pair, while Esc keeps the settlement and the
//     pair armed, so that leaving the field again offers the picker again;
//   - several settlements, not armed (a code shown from the offer or left untouched): nothing;
//   - one settlement: its name;
//   - an unknown code above 0 (one beyond the 32-bit range too): a message, both edits kept;
//   - 0, empty or not a number: "0" and an empty settlement.
// Run tells the owner how the code fared, for what an owner does beyond the settlement field.
#pragma once

#include "platform/gui/CWnd.h"
#include "platform/gui/WinMessages.h"

// wParam: the id of the postal-code edit that was left.
inline constexpr UINT WM_POSTAL_LOOKUP = WM_APP + 0x29;

class PostalLookup {
public:
    PostalLookup(int codeId, int settlementId) : m_codeId(codeId), m_settlementId(settlementId) {}

    int CodeId() const { return m_codeId; }
    bool IsArmed() const { return m_armed != 0; }
    void Disarm() { m_armed = 0; }

    // EN_CHANGE of the postal-code edit.
    void OnCodeChanged(CWnd& owner);
    // EN_KILLFOCUS of the postal-code edit. A focus change that the picker itself causes starts
    // no lookup.
    void OnCodeLeft(CWnd& owner);
    enum class Result {
        NotRun,    // a picker was open or the owner is out of view
        Found,     // the code has one settlement or several, whatever the picker gave
        NotFound,  // no settlement has the code
    };
    // The lookup, on the owner's WM_POSTAL_LOOKUP for this pair.
    Result Run(CWnd& owner);

private:
    int m_codeId;
    int m_settlementId;
    int m_armed = 0;
};
