/*
 * Edits one further building of a site. OnInitDialog first copies the site's equipment and
 * computer tables, then fills the combo boxes and the eight sum edits from m_building.
 * DoDataExchange moves the number, name, address and characteristics, and recomputes every total
 * label from the sums. The table editor opened from here writes the building's rows straight into
 * the site's tables, so OnCancel copies the saved tables back once the user agrees. A sum that is
 * raised is checked against the other buildings' totals, which AddOtherBuilding calls made before
 * the edit have gathered; if it does not fit, it goes back to its value from when the entry began.
 */
#include "site/dialogs/CDlgKiterjesztettR.h"

#include "app/controls/DialogDisplay.h"
#include "document/CTavrin.h"
#include "platform/core/CLocaleScope.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/DataExchange.h"
#include "site/SumLimit.h"
#include "site/dialogs/CDlgTablazat.h"
#include "site/dialogs/FurtherBuildingIds.h"

using namespace building_editor;

namespace {

// Resource template the base dialog is built from.
constexpr UINT kTemplate = 119;
// Both provision combos get the same five texts and always open on the first one.
constexpr int kProvisionIds[] = {kBuildingProvisionListId, kMachineryProvisionListId};
constexpr const char* kProvisionTexts[] = {"0%", "5%", "10%", "15%", "20%"};

// The eight sum edits and the building's fields they edit.
struct SumEdit {
    int id;
    int CKiterjesztett::*field;
};
constexpr SumEdit kSumEdits[] = {
    {kBuildingOwnId, &CKiterjesztett::BuildingOwn},
    {kMachineryOwnId, &CKiterjesztett::MachineryOwn},
    {kStockOwnId, &CKiterjesztett::StockOwn},
    {kCashId, &CKiterjesztett::CashSum},
    {kAdditionalCostsId, &CKiterjesztett::AdditionalCosts},
    {kBuildingForeignId, &CKiterjesztett::BuildingForeign},
    {kMachineryForeignId, &CKiterjesztett::MachineryForeign},
    {kStockForeignId, &CKiterjesztett::StockForeign},
};

// Widens a signed total to the unsigned type that DDX_ShowAmount takes.
ULONGLONG Amount(LONGLONG value) { return static_cast<ULONGLONG>(value); }

constexpr const char* kDropBuildingQuestion = "Az épület adatai elvesznek. Kilép a módosítások mentése nélkül?";

}  // namespace

// A reset record is the starting point for a new building; for a listed building the opener
// overwrites m_building before DoModal. The question is the one MayDropWork asks in OnCancel.
CDlgKiterjesztettR::CDlgKiterjesztettR(CWnd* parent) : CDialog(kTemplate, parent) {
    m_building.Reset();
    AskBeforeCancelDropsWork(kDropBuildingQuestion);
}

BOOL CDlgKiterjesztettR::OnInitDialog() {
    // The snapshots are taken before any editing can happen. TablesChanged compares the site's
    // tables with them, and OnCancel restores from them. m_siteIndex is used as it is, with no
    // range check.
    CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    m_equipmentOnOpening.CopyFrom(site.EquipmentTable);
    m_computersOnOpening.CopyFrom(site.ComputerTable);
    CDialog::OnInitDialog();

    // A combo box can only select an entry it holds, so each selection is set after its list is
    // filled. StructureChoice is the index into the wall materials in their listed order, and
    // PermanentlyOccupied is the index into the yes/no texts.
    auto* structure = static_cast<CComboBox*>(GetDlgItem(kStructureListId));
    for (int i = 0; i < CTelephely::GetWallMaterialCount(); ++i) structure->AddString(CTelephely::GetWallMaterialName(i));
    structure->SetCurSel(m_building.Building.StructureChoice);
    auto* occupied = static_cast<CComboBox*>(GetDlgItem(kOccupiedListId));
    for (int i = 0; i < CTelephely::GetYesNoCount(); ++i) occupied->AddString(CTelephely::GetYesNoText(i));
    occupied->SetCurSel(m_building.Building.PermanentlyOccupied);
    for (const int id : kProvisionIds) {
        auto* provision = static_cast<CComboBox*>(GetDlgItem(id));
        for (const char* text : kProvisionTexts) provision->AddString(text);
        provision->SetCurSel(0);
    }

    // The member pointers load each edit from its own field. ShowTableSums then shows the table
    // rows filed under m_buildingNumber.
    for (size_t i = 0; i < std::size(kSumEdits); ++i) m_sums[i].SetValue(m_building.*kSumEdits[i].field);
    ShowTableSums();
    // The number edit shows the proposed number, not the reset record's number. The next saving
    // exchange reads it into m_building.Number.
    if (m_mode == 0) {
        CString number;
        number.Format("%d", m_buildingNumber);
        SetDlgItemText(kNumberId, number);
    }
    return TRUE;
}

void CDlgKiterjesztettR::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // m_buildingNumber is assigned before the number edit is read. So during a saving exchange it
    // still holds the record's number from before that read.
    if (m_mode == 1) m_buildingNumber = m_building.Number;
    for (size_t i = 0; i < std::size(kSumEdits); ++i) DDX_Control(dx, kSumEdits[i].id, m_sums[i]);
    DDX_Text(dx, kNumberId, m_building.Number);
    // When saving, a number outside 0..kMaxBuildings fails validation, and the exchange is
    // abandoned.
    DDV_MinMaxInt(dx, m_building.Number, 0, CTelephely::kMaxBuildings);
    DDX_CBIndex(dx, kOccupiedListId, m_building.Building.PermanentlyOccupied);
    DDX_CBIndex(dx, kStructureListId, m_building.Building.StructureChoice);
    DDX_Text(dx, kNameId, m_building.Address.Name);
    // A negative field is shown as 0. A typed value above INT32_MAX is stored as INT32_MAX: for
    // example, 3000000000 becomes 2147483647.
    auto exchangeUnsigned = [dx](int id, int& value) {
        UINT number = static_cast<UINT>(std::max(value, 0));
        DDX_Text(dx, id, number);
        value = static_cast<int>(std::min<UINT>(number, INT32_MAX));
    };
    exchangeUnsigned(kPostalCodeId, m_building.Address.PostalCode);
    DDX_Text(dx, kTownId, m_building.Address.Town);
    DDX_Text(dx, kStreetId, m_building.Address.Street);
    exchangeUnsigned(kFloorAreaId, m_building.Building.FloorArea);
    exchangeUnsigned(kFloorsId, m_building.Building.FloorCount);
    exchangeUnsigned(kYearId, m_building.Building.ConstructionYear);

    // Building and machinery totals go through ApplyValueProvision with a provision of 0. Stock
    // goes through SumOwnForeign, and cash and additional costs through GetSingleAmount. The grand
    // total adds these five results. The own and foreign totals add the raw fields instead.
    const CKiterjesztett& b = m_building;
    const LONGLONG building = CTavrin::ApplyValueProvision(b.BuildingOwn, b.BuildingForeign, 0);
    const LONGLONG machinery = CTavrin::ApplyValueProvision(b.MachineryOwn, b.MachineryForeign, 0);
    const LONGLONG stock = CTavrin::SumOwnForeign(b.StockOwn, b.StockForeign);
    const int cash = CTavrin::GetSingleAmount(b.CashSum);
    const int costs = CTavrin::GetSingleAmount(b.AdditionalCosts);
    DDX_ShowAmount(dx, kBuildingTotalLabelId, Amount(building));
    DDX_ShowAmount(dx, kMachineryTotalLabelId, Amount(machinery));
    DDX_ShowAmount(dx, kStockTotalLabelId, Amount(stock));
    DDX_ShowAmount(dx, kCashTotalLabelId, Amount(cash));
    DDX_ShowAmount(dx, kAdditionalCostsTotalLabelId, Amount(costs));
    DDX_ShowAmount(dx, kOwnTotalLabelId,
                   Amount(CTavrin::SumAssetGroups(b.BuildingOwn, b.MachineryOwn, b.StockOwn, b.CashSum, b.AdditionalCosts)));
    // Starting the sum from a LONGLONG makes all three additions 64-bit, so three large ints
    // cannot overflow.
    DDX_ShowAmount(dx, kForeignTotalLabelId, Amount(LONGLONG{b.BuildingForeign} + b.MachineryForeign + b.StockForeign));
    DDX_ShowAmount(dx, kSumTotalLabelId, Amount(CTavrin::SumAssetGroups(building, machinery, stock, cash, costs)));
    DDX_ShowAmount(dx, kBuildingProvisionLabelId, Amount(CTavrin::SumOwnForeign(b.BuildingOwn, b.BuildingForeign)));
    DDX_ShowAmount(dx, kMachineryProvisionLabelId, Amount(CTavrin::SumOwnForeign(b.MachineryOwn, b.MachineryForeign)));
}

// The totals only grow. Passing the same building twice counts its sums twice.
void CDlgKiterjesztettR::AddOtherBuilding(const CKiterjesztett& other) {
    for (size_t i = 0; i < std::size(kSumEdits); ++i) m_otherBuildingsSums[i] += other.*kSumEdits[i].field;
}

// The site's tables take the table editor's rows at once; the building's fields only at OK.
bool CDlgKiterjesztettR::TablesChanged() const {
    // is_permutation ignores row order, so a table editor that only reordered the building's rows
    // reports no change.
    const CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    return !HoldTheSameRows(site.EquipmentTable, m_equipmentOnOpening) || !HoldTheSameRows(site.ComputerTable, m_computersOnOpening);
}

// "Mégse", Esc and the close box drop what was typed or changed only when the user says so; Enter
// on the question keeps it.
void CDlgKiterjesztettR::OnCancel() {
    // If the user does not agree, the dialog stays open and the site's tables keep what the table
    // editor stored.
    if (!MayDropWork(TablesChanged())) return;
    CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    site.EquipmentTable.CopyFrom(m_equipmentOnOpening);
    site.ComputerTable.CopyFrom(m_computersOnOpening);
    EndDialog(IDCANCEL);
}

// ---- Sums ----

// A sum raised so that it would take the site's sum beyond the largest a site holds is refused: the
// edit and the building go back to the sum the building had when the user began this entry.
void CDlgKiterjesztettR::OnSumChanged(UINT id) {
    // Finds the edit that sent the change. A notification from an edit that is not yet bound to a
    // window is skipped.
    for (size_t i = 0; i < std::size(kSumEdits); ++i) {
        if (kSumEdits[i].id != static_cast<int>(id) || !m_sums[i].GetSafeHwnd()) continue;
        int& sum = m_building.*kSumEdits[i].field;
        const int typed = static_cast<int>(m_sums[i].GetValue());
        // Only a raise is checked; a lower or equal value is always taken. The check uses the
        // other buildings' total plus the typed value, so the building's old value is not counted
        // twice. Example: others hold 900, the largest allowed is 1000, and the edit holds 50;
        // typing 150 gives 1050 and is refused.
        if (typed > sum && !sum_limit::Fits(m_otherBuildingsSums[i] + typed)) {
            // The field goes back to the value m_entryStart gives for this edit.
            sum = m_entryStart.Of(static_cast<int>(id), sum);
            m_sums[i].SetValue(sum);
            UpdateData(TRUE);  // the totals of the sum taken back
            sum_limit::SayRefused();
            return;
        }
        // The typed value is accepted. UpdateData(TRUE) reruns the whole exchange, so every total
        // label follows, and the number validation runs too.
        sum = typed;
        UpdateData(TRUE);
        return;
    }
}

// Only the edit that gains focus is recorded, with the field's value at that moment.
void CDlgKiterjesztettR::OnSumFocused(UINT id) {
    for (const SumEdit& edit : kSumEdits)
        if (edit.id == static_cast<int>(id)) m_entryStart.Began(edit.id, m_building.*edit.field);
}

// ---- Postal code ----

void CDlgKiterjesztettR::OnPostalCodeChanged() { m_postalLookup.OnCodeChanged(*this); }

void CDlgKiterjesztettR::OnPostalCodeKillFocus() { m_postalLookup.OnCodeLeft(*this); }

// Runs the lookup only when the message names this dialog's postal code control; other ids are
// ignored.
LRESULT CDlgKiterjesztettR::OnPostalLookup(WPARAM codeId, LPARAM) {
    if (static_cast<int>(codeId) == m_postalLookup.CodeId()) m_postalLookup.Run(*this);
    return 0;
}

// ---- Tables ----

void CDlgKiterjesztettR::OnEquipmentTable() { OpenTable(CDlgTablazat::kEquipment); }

void CDlgKiterjesztettR::OnComputerTable() { OpenTable(CDlgTablazat::kComputers); }

// Opens the table editor in building mode (first argument 1) for this building number, with the
// site's deductible. The editor stores into the site's tables on its own OK, so this dialog only
// refreshes the sum labels; a cancelled editor leaves nothing new to show.
void CDlgKiterjesztettR::OpenTable(int kind) {
    const CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    CDlgTablazat editor(1, kind, m_siteIndex, site.EquipmentDeductible, m_buildingNumber, this);
    if (editor.DoModal() == IDOK) ShowTableSums();
}

// Each table totals and prices only the rows for this building number. Premiums use the site's
// deductible and the multiplier of the table's kind. A showing-direction CDataExchange writes the
// labels without reading any control.
void CDlgKiterjesztettR::ShowTableSums() {
    const CTelephely& site = g_Offer.Sites[static_cast<size_t>(m_siteIndex)];
    const int number = m_buildingNumber;
    CDataExchange show(this, FALSE);
    DDX_ShowAmount(&show, kEquipmentSumLabelId, site.EquipmentTable.GetSumInsuredForBuilding(number));
    DDX_ShowAmount(&show, kEquipmentPremiumLabelId,
                   site.EquipmentTable.GetPremiumForBuilding(number, site.EquipmentDeductible,
                                                             site.Multiplier[SiteMultiplierSlot::ElectricalEquipment]));
    DDX_ShowAmount(&show, kComputerSumLabelId, site.ComputerTable.GetSumInsuredForBuilding(number));
    DDX_ShowAmount(&show, kComputerPremiumLabelId,
                   site.ComputerTable.GetPremiumForBuilding(number, site.EquipmentDeductible,
                                                            site.Multiplier[SiteMultiplierSlot::Computers]));
}

// The sum handlers are registered for the id range kFirstSumId..kLastSumId, which covers all eight
// edits.
const MessageMap* CDlgKiterjesztettR::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_CONTROL_RANGE(EN_CHANGE, kFirstSumId, kLastSumId, &CDlgKiterjesztettR::OnSumChanged),
        ON_CONTROL_RANGE(EN_SETFOCUS, kFirstSumId, kLastSumId, &CDlgKiterjesztettR::OnSumFocused),
        ON_EN_CHANGE(kPostalCodeId, &CDlgKiterjesztettR::OnPostalCodeChanged),
        ON_EN_KILLFOCUS(kPostalCodeId, &CDlgKiterjesztettR::OnPostalCodeKillFocus),
        ON_MESSAGE(WM_POSTAL_LOOKUP, &CDlgKiterjesztettR::OnPostalLookup),
        ON_BN_CLICKED(kEquipmentButtonId, &CDlgKiterjesztettR::OnEquipmentTable),
        ON_BN_CLICKED(kComputerButtonId, &CDlgKiterjesztettR::OnComputerTable),
    });
    return &map;
}
