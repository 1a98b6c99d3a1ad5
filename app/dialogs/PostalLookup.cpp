#include "app/dialogs/PostalLookup.h"

#include "app/dialogs/CDlgIrsz.h"
#include "document/PostalCodes.h"
#include "platform/core/CLocaleScope.h"
#include "platform/core/MessageBox.h"

namespace {

constexpr const char* kUnknownPostalCode = "A megadott irányítószámhoz nem tartozik település.";
constexpr int kWholeCodeLength = 4;

// While a picker is open no other lookup starts: opening it takes the focus from whatever edit
// held it, and that edit may be another postal code.
bool g_pickerOpen = false;

struct PickerOpen {
    PickerOpen() { g_pickerOpen = true; }
    ~PickerOpen() { g_pickerOpen = false; }
    PickerOpen(const PickerOpen&) = delete;
    PickerOpen& operator=(const PickerOpen&) = delete;
};

}  // namespace

void PostalLookup::OnCodeChanged(CWnd& owner) {
    CString text;
    owner.GetDlgItemText(m_codeId, text);
    if (text.GetLength() < kWholeCodeLength) m_armed = 1;
}

void PostalLookup::OnCodeLeft(CWnd& owner) {
    if (g_pickerOpen) return;
    // The picker is a modal loop of its own: it opens once the focus change is over.
    owner.PostMessage(WM_POSTAL_LOOKUP, static_cast<WPARAM>(m_codeId), 0);
}

PostalLookup::Result PostalLookup::Run(CWnd& owner) {
    if (g_pickerOpen || !owner.IsWindowVisible()) return Result::NotRun;
    CString text;
    owner.GetDlgItemText(m_codeId, text);
    // A code too large for an int saturates, and no settlement has such a code.
    const int code = AfxAtol(text);
    int count = 0;
    int first = -1;
    const CString settlement = LookupPostalCode(code, count, first);
    if (count > 1) {
        if (!m_armed) return Result::Found;
        CRect field;
        owner.GetDlgItem(m_settlementId)->GetWindowRect(&field);
        CDlgIrsz picker(field, first, count, &owner);
        INT_PTR result = IDCANCEL;
        {
            const PickerOpen open;
            result = picker.DoModal();
        }
        if (result != IDOK) return Result::Found;
        owner.SetDlgItemText(m_settlementId, picker.m_settlement);
        m_armed = 0;
        return Result::Found;
    }
    if (count == 1) {
        owner.SetDlgItemText(m_settlementId, settlement);
        return Result::Found;
    }
    if (code > 0) {
        AfxMessageBox(kUnknownPostalCode, MB_OK);
    } else {
        owner.SetDlgItemText(m_codeId, "0");
        owner.SetDlgItemText(m_settlementId, "");
    }
    return Result::NotFound;
}
