#include "app/controls/CMyComboBox.h"

#include <algorithm>

#include "platform/gui/CPaintDC.h"
#include "platform/gui/SystemMetrics.h"

const MessageMap* CMyComboBox::GetMessageMap() const {
    static const MessageMap map(CComboBox::GetMessageMap(), {ON_CONTROL_REFLECT(CBN_DROPDOWN, &CMyComboBox::OnCbnDropdown)});
    return &map;
}

// Measured each time the list drops down, as its items may have changed; the list is never
// narrower than the combo itself.
void CMyComboBox::OnCbnDropdown() {
    CClientDC dc(this);
    int widest = 0;
    CString item;
    for (int index = 0; index < GetCount(); ++index) {
        GetLBText(index, item);
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(item).cx));
    }
    widest += GetSystemMetrics(SM_CXVSCROLL);
    SetDroppedWidth(static_cast<UINT>(widest + dc.GetTextExtent("0").cx));
}

LRESULT CMyComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL) return 1;
    return CComboBox::WindowProc(message, wParam, lParam);
}
