/*
 * Moves whole numbers between members and edit controls; both steps do nothing when the dialog has
 * no edit with that id.
 */
#include "app/controls/NumericExchange.h"

#include <cstdint>

#include "app/controls/CQVNEdit.h"
#include "platform/core/CLocaleScope.h"

void ExchangeIntEditText(CDataExchange* dx, int id, int& value)
{
    HWND hwnd = dx->PrepareEditCtrl(id);
    if (hwnd == nullptr)
        return;
    CWnd* edit = CWnd::FromHandle(hwnd);
    if (dx->m_bSaveAndValidate) {
        value = AfxAtol(edit->GetWindowText());
    } else {
        CString text;
        text.Format("%d", value);
        edit->SetWindowText(text);
    }
}

void ExchangeNumericEditValue(CDataExchange* dx, int id, unsigned int value)
{
    if (dx->m_bSaveAndValidate)
        return;
    HWND hwnd = dx->PrepareEditCtrl(id);
    if (hwnd == nullptr)
        return;
    auto* amount = dynamic_cast<CQVNEdit::NumericBehavior*>(CWnd::FromHandle(hwnd));
    if (amount == nullptr)
        return;
    // Compared as 64-bit whole numbers, so a fractional part in the edit is ignored and an equal
    // value is not written again.
    if (static_cast<std::int64_t>(amount->GetValue()) != static_cast<std::int64_t>(value))
        amount->SetValue(static_cast<double>(value), true);
}
