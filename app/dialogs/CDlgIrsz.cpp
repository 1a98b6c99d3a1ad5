/*
 * Lists the settlements of a range of postal-code directory entries just under a field and hands
 * back the one the user picks.
 */
#include "app/dialogs/CDlgIrsz.h"

#include "app/dialogs/SettlementPickerIds.h"
#include "document/PostalCodes.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/MessageMap.h"

using namespace settlement_picker;

namespace {

constexpr UINT kTemplate = 109;

}  // namespace

CDlgIrsz::CDlgIrsz(const CRect& fieldRect, int firstIndex, int count, CWnd* parent)
    : CDialog(kTemplate, parent), m_fieldRect(fieldRect), m_firstIndex(firstIndex), m_count(count) {}

BOOL CDlgIrsz::OnInitDialog() {
    // Only the position changes: the picker's top-left corner goes to the field's bottom-left
    // corner, and its size and z-order stay as they are.
    SetWindowPos(nullptr, m_fieldRect.left, m_fieldRect.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    auto* list = static_cast<CListBox*>(GetDlgItem(kSettlementList));
    // The list is filled before CDialog::OnInitDialog runs, so that its exchange selects an entry
    // that already exists.
    for (int index = m_firstIndex; list && index < m_firstIndex + m_count; ++index)
        list->AddString(GetPostalCodeEntry(index).Settlement);
    CDialog::OnInitDialog();  // selects entry m_selection (0)
    return TRUE;
}

void CDlgIrsz::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_LBIndex(dx, kSettlementList, m_selection);
}

void CDlgIrsz::OnOK() {
    if (!UpdateData(TRUE)) return;
    // m_selection is the list index, or -1 when nothing is selected. Only 0 to count - 1 names a
    // settlement; for example, first 40 and selection 2 give entry 42. Otherwise m_settlement
    // keeps its value.
    if (m_selection >= 0 && m_selection < m_count) m_settlement = GetPostalCodeEntry(m_firstIndex + m_selection).Settlement;
    CDialog::OnOK();
}

// The settlement double-clicked is the one chosen, as with OK.
void CDlgIrsz::OnDblclkSettlement() { OnOK(); }

const MessageMap* CDlgIrsz::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_CONTROL(LBN_DBLCLK, kSettlementList, &CDlgIrsz::OnDblclkSettlement),
    });
    return &map;
}
