// The site sheet's lists after the approval sheet withdrew an approval: the main window brings the
// pages into line, and a page takes the off-tariff equipment category off its lists when neither
// the category's approval bit nor its approval is left.
#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "site/CDlgTelephely.h"
#include "site/SiteSheetIds.h"

namespace {

constexpr int kOffTariffBit = 24;        // set A, ticked with approval 27
constexpr int kOffTariffApproval = 48;

}  // namespace

bool CDlgTelephely::IsOffTariffCategoryOffered() {
    return IsBitSet(g_ApprovalFlagsA, kOffTariffBit) || g_OfferApprovals.GetApprovalGranted(kOffTariffApproval);
}

bool CDlgTelephely::RemoveOffTariffCategory() {
    if (!IsSiteInUse() || IsOffTariffCategoryOffered()) return false;
    const int categories = CTavrin::GetEquipmentCategoryCount();
    CComboBox* first = List(site_sheet::kEquipmentCategoryIds[0]);
    if (!first || first->GetCount() != categories) return false;
    for (const int id : site_sheet::kEquipmentCategoryIds) {
        CComboBox* list = List(id);
        if (!list) continue;
        if (list->GetCount() == categories) list->DeleteString(static_cast<UINT>(categories - 1));
        list->SetCurSel(0);
    }
    return true;
}
