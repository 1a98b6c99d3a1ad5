// The offer page's reactions to the user that keep its working copy current: a changed list or
// box re-reads the page; a changed amount is stored (the exchange never reads the amount edits)
// and the page shown again.
#include <cmath>

#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"

using namespace offer_page;

void CDlgAjanlat::OnFieldChanged() { UpdateData(TRUE); }

// The first-loss limit is chosen only for the glass of all sites.
void CDlgAjanlat::OnBnClickedGlassScope() {
    const bool itemised = static_cast<CButton*>(GetDlgItem(kGlassItemised))->GetCheck() == BST_CHECKED;
    EnableControl(kGlassLimitList, !itemised);
    EnableControl(kGlassLimitCaption, !itemised);
    UpdateData(TRUE);
}

int* CDlgAjanlat::AmountField(int id) {
    const std::array<int*, 9> fields{&m_CourierSum,       &m_InterruptionBase, &m_VehicleValues[0],
                                     &m_VehicleValues[1], &m_VehicleValues[2], &m_Turnover,
                                     &m_Employees,        &m_Pupils,           &m_SolarBase};
    for (size_t i = 0; i < kAmountEdits.size(); ++i)
        if (kAmountEdits[i] == id) return fields[i];
    return nullptr;
}

// The edit's value cut toward zero; the edit holds at most nine digits.
void CDlgAjanlat::OnAmountChanged(UINT id) {
    if (!m_Initialised) return;
    int* field = AmountField(static_cast<int>(id));
    auto* edit = dynamic_cast<CQVNEdit::NumericBehavior*>(GetDlgItem(static_cast<int>(id)));
    if (!field || !edit) return;
    *field = static_cast<int>(std::trunc(edit->GetValue()));
    UpdateData(FALSE);
}

void CDlgAjanlat::OnEnChangeTurnover() { OnAmountChanged(kTurnover); }
