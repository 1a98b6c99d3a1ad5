/*
 * Builds the amount edit from the numeric edit with whole numbers grouped by threes; binding it to
 * a control switches the sign off.
 */
#include "app/controls/CQVNCurrencyEdit.h"

CQVNCurrencyEdit::CQVNCurrencyEdit() : CQVNNumericEdit(9, 4) {
    SetMaxDecimalPlaces(0);
    SetDigitsInGroup(3);
    ModifyOptions(RemoveLeadingZerosOnKillFocus, 0);
}

const MessageMap* CQVNCurrencyEdit::GetMessageMap() const {
    static const MessageMap map(CQVNNumericEdit::GetMessageMap(), {
        ON_WM_CHAR(&CQVNCurrencyEdit::OnChar),
        ON_WM_KEYDOWN(&CQVNCurrencyEdit::OnKeyDown),
        ON_WM_KILLFOCUS(&CQVNCurrencyEdit::OnKillFocus),
    });
    return &map;
}

void DDX_Control(CDataExchange* dx, int id, CQVNCurrencyEdit& edit) {
    // Binds only once, so a later exchange keeps the control and its options unchanged.
    if (edit.m_hWnd) return;
    DDX_Control(dx, id, static_cast<CWnd&>(edit));
    if (edit.m_hWnd) edit.SetNegativeAllowed(false);
}
