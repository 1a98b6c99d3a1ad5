// The site sheet's approvals: after a load or an approval change the page's lists offer what the
// approvals allow and its rows and modes come from the record. After the approval sheet withdrew an
// approval the main window brings the pages into line, and a page takes the off-tariff equipment
// category off its lists when neither the category's approval bit nor its approval is left.
#include "document/CTavrin.h"
#include "document/FlagSet.h"
#include "site/CDlgTelephely.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

constexpr int kOffTariffBit = 24;        // set A, ticked with approval 27
constexpr int kOffTariffApproval = 48;

// Approval bits of the older set A that open the eighth deductible.
constexpr int kZeroPropertyDeductibleBit = 26;
constexpr int kZeroBurglaryDeductibleBit = 27;

bool HasApprovalBit(int bit) { return ((static_cast<unsigned>(g_ApprovalFlagsA) >> bit) & 1U) != 0; }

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

// ---- The tab control's page operations ----

void CDlgTelephely::ApplyApprovals() {
    if (!IsSiteInUse()) return;
    AddOffTariffCategory();
    ExtendBasicDeductibleList();
    ExtendBurglaryDeductibleList();
    ShowModuleMultipliers(m_SiteIndex);
    LockRowsHeldInTables(m_SiteIndex);
    LoadSeveralBuildingsState(m_SiteIndex);
    LoadEquipmentTableMode(m_SiteIndex);
    LoadComputerTableMode(m_SiteIndex);
    LoadLaptopRows(m_SiteIndex);
    LoadWineryControls(m_SiteIndex);
    EnableWineryControls(m_SiteIndex);
    ApplyElectricityProductionRule(m_SiteIndex, 1);
}

// ---- Choice lists that depend on approvals ----

void CDlgTelephely::AddOffTariffCategory() {
    if (!IsOffTariffCategoryOffered()) return;
    const int categories = CTavrin::GetEquipmentCategoryCount();
    CComboBox* first = List(kEquipmentCategoryIds[0]);
    if (!first || first->GetCount() >= categories) return;
    const CString name = CTavrin::GetEquipmentCategoryName(categories - 1);
    for (const int id : kEquipmentCategoryIds)
        if (CComboBox* list = List(id)) list->AddString(name);
}

// The eighth deductible ("0") is offered while its approval bit is set. A list that loses it takes
// its choice back to the first item, so that no choice points past the list.
void CDlgTelephely::ExtendDeductibleList(int listId, int bit, int count, CString (*text)(int), int& choice) {
    CComboBox* list = List(listId);
    if (!list) return;
    if (HasApprovalBit(bit)) {
        for (int item = list->GetCount(); item < count; ++item) list->AddString(text(item));
        return;
    }
    while (list->GetCount() > kOrdinaryDeductibles) list->DeleteString(static_cast<UINT>(list->GetCount() - 1));
    if (choice >= kOrdinaryDeductibles) {
        choice = 0;
        list->SetCurSel(0);
    }
}

void CDlgTelephely::ExtendBasicDeductibleList() {
    ExtendDeductibleList(kPropertyDeductibleListId, kZeroPropertyDeductibleBit, CTelephely::GetPropertyDeductibleCount(),
                         &CTelephely::GetPropertyDeductibleText, m_Fields.PropertyDeductible);
}

void CDlgTelephely::ExtendBurglaryDeductibleList() {
    ExtendDeductibleList(kBurglaryDeductibleListId, kZeroBurglaryDeductibleBit, CTelephely::GetBurglaryDeductibleCount(),
                         &CTelephely::GetBurglaryDeductibleText, m_Fields.BurglaryDeductible);
}
