// The offer page in the KVX mode: the note that the liability premium is based on the net annual
// turnover, and the priority-trade and first-loss glass lists with the choices the mode allows.
#include "app/pages/CDlgAjanlat.h"
#include "app/pages/KvxChoiceList.h"
#include "app/pages/OfferPageIds.h"
#include "document/CTavrin.h"

using namespace offer_page;

namespace {
constexpr int kOrdinaryChoices = 3;
}  // namespace

void CDlgAjanlat::ApplyKvxMode(bool on) {
    ShowKvxNote(on);
    auto& priorityTrade = *static_cast<CComboBox*>(GetDlgItem(kPriorityTradeList));
    if (FitKvxChoiceList(priorityTrade, CTavrin::GetPriorityTradeChoiceCount(), kOrdinaryChoices,
                         &CTavrin::GetPriorityTradeDiscountText, m_PriorityTradeDiscount)) {
        priorityTrade.SetCurSel(0);
        m_PriorityTradeDiscount = 0;
    }
    FitKvxChoiceList(m_Lists[0], g_Offer.GetGlassLimitChoiceCount(), kOrdinaryChoices, &CTavrin::GetGlassLimitText,
                     m_GlassLimit);
}

void CDlgAjanlat::ShowKvxNote(bool show) { ShowControl(kKvxBaseNote, show); }
