#include "app/controls/DialogDisplay.h"

#include "document/MoneyText.h"

namespace {

bool HasControl(CDataExchange* dx, int id) { return dx->m_pDlgWnd->GetDlgItem(id) != nullptr; }

// The exchange of a copy that always shows, so the caller's direction stays as it was.
void ShowText(CDataExchange* dx, int id, CString text) {
    CDataExchange show(*dx);
    show.m_bSaveAndValidate = FALSE;
    DDX_Text(&show, id, text);
}

}  // namespace

void DDX_ShowDouble2(CDataExchange* dx, int id, double value) {
    if (HasControl(dx, id)) ShowText(dx, id, FormatFixed(value, 2));
}

void DDX_ShowDouble(CDataExchange* dx, int id, double value, int precision) {
    ShowText(dx, id, FormatFixed(value, precision));
}

void DDX_ShowAmount(CDataExchange* dx, int id, ULONGLONG value) {
    if (HasControl(dx, id)) ShowText(dx, id, FormatAmount(value, false));
}

void DDX_ShowInt(CDataExchange* dx, int id, int value) { ShowText(dx, id, IntToString(value)); }
