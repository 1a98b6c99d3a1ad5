/*
 * Helpers of the site sheet page that carry values between a site record in g_Offer.Sites and the
 * page's controls and working copy m_Fields. SiteOf and OwnSite turn an index into a record, and
 * every helper taking an index does nothing when it finds none. Row clearing runs in batches
 * through ClearRowsShowingOnce, whose depth counter and held flags let nested clears share one
 * ShowAfterAmount at the end. ApplyApprovals replays the record onto the page in a fixed order and
 * ends with the electricity production rule, which can take back what earlier steps enabled.
 * Activity, winery, premium labels, burglary location, cash box and colours use the same record
 * and working copy.
 */
#include "site/CDlgTelephely.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "app/pages/CDlgAjanlat.h"
#include "app/shell/CTavTabCtrl.h"
#include "document/ActivityTable.h"
#include "document/CAppData.h"
#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "document/ShellGlobals.h"
#include "platform/canvas/CDC.h"
#include "platform/canvas/GdiObjects.h"
#include "platform/core/CLocaleScope.h"
#include "platform/core/MessageBox.h"
#include "site/LargeTowns.h"
#include "site/SiteSheetControls.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

// Approval bits of the older set A and approvals of the offer that open choices of the page.
constexpr int kZeroPropertyDeductibleBit = 26;
constexpr int kZeroBurglaryDeductibleBit = 27;
constexpr int kCashMultiplierApproval = 19;
// Together with an offer that may be printed, this approval keeps an agent's winery limit locked
// once it is above kHighestOrdinaryWineryLimit.
constexpr int kHighWineryLimitApproval = 51;
// Limit indices above this count as high, so index 5 and up need an approval for an agent.
constexpr int kHighestOrdinaryWineryLimit = 4;

// Activities the helpers know by their code.
constexpr int kCashMultiplierActivity = 6512;      // banking
constexpr int kElectricityProductionActivity = 3511;
constexpr int kShoppingCentreRow = 416;            // "5200", the KVX activity

// The default internal multipliers of the basic, extended and burglary covers, and of the offer's
// business interruption and transit.
constexpr double kDefaultBasic = 0.85;
constexpr double kDefaultExtended = 0.85;
constexpr double kDefaultBurglary = 0.6;
// Value the banking activity gives the basic and extended multipliers, and the burglary multiplier
// while the cash box is unticked.
constexpr double kBankBasic = 1.0;
constexpr double kDefaultInterruption = 0.85;
constexpr double kDefaultTransit = 0.7;
constexpr double kMultiplierTolerance = 0.001;
constexpr const char* kActivityChangeQuestion =
    "A TEAOR-kód módosítása miatt az új kódhoz tartozó belső szorzók a kalkulált díj változását okozhatják.\n"
    "Megváltoztatja a TEAOR-t?";

// Run-time controls of the page.
constexpr int kMultiplierButtonIds[] = {600, 601, 602, 603, 604, 605, 606};

// Template controls the helpers name.
constexpr int kComputerPremiumId = 1514;
constexpr int kDataRecoveryPremiumId = 1552;
constexpr int kSolarPremiumId = 1949;
constexpr int kDataRecoveryButtonId = 1134;
constexpr int kInfoIconId = 1940;
// kInfoColour paints every state of the info buttons, kPageColour is the background of the
// coloured boxes and kCashBoxText the text of the cash box.
constexpr COLORREF kInfoColour = RGB(245, 200, 35);
constexpr COLORREF kPageColour = RGB(119, 203, 230);
constexpr COLORREF kCashBoxText = RGB(200, 0, 0);

// The lists and boxes of the property covers that electricity production takes away, besides the
// sums insured and the rows.
constexpr int kPropertyCoverControlIds[] = {1534, 1535, 1202, 1203, 1204, 1536, 1070, 1071, 1206, 1207, 1208,
                                            1503, kDataRecoveryButtonId};
// The check boxes drawn on the page colour.
constexpr int kColouredBoxIds[] = {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1210, 1591, 1592, 1593};

// The flags are shifted as unsigned so that testing a high bit does not depend on how a negative
// int shifts; bit 26 is set when the value holds 1 << 26.
bool HasApprovalBit(int bit) { return ((static_cast<unsigned>(g_ApprovalFlagsA) >> bit) & 1U) != 0; }

bool Differs(double value, double expected) { return std::fabs(value - expected) > kMultiplierTolerance; }

// Formats one double with a printf format, e.g. "%.2f" of 0.6 gives "0.60".
CString Formatted(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

// No type check is made: the caller must pass the id of a button, and a missing control gives
// null.
CButton* ButtonOf(CWnd& page, int id) { return static_cast<CButton*>(page.GetDlgItem(id)); }


}  // namespace

// Reads the stored record, not the working copy, so a cash sum typed but not yet saved does not
// count; an index outside the sites in use gives 0.
int IsCashInternalMultiplierAllowed(int siteIndex) {
    if (siteIndex < 0 || siteIndex >= g_Offer.SitesInUse()) return 0;
    const CTelephely& site = g_Offer.Sites[static_cast<size_t>(siteIndex)];
    // All four must hold at once: head-office mode, approval 19, a nonzero cash sum and the
    // banking activity code.
    return g_UserMode == UserMode::HeadOffice && g_OfferApprovals.HasApproval(kCashMultiplierApproval) &&
           site.CashSum != 0 && GetActivityCodeNumber(site.ActivityIndex) == kCashMultiplierActivity;
}

// Gives null for any index outside the sites in use, which every index-taking helper checks before
// it touches the table.
CTelephely* CDlgTelephely::SiteOf(int s) const {
    return s >= 0 && s < g_Offer.SitesInUse() ? &g_Offer.Sites[static_cast<size_t>(s)] : nullptr;
}

CTelephely* CDlgTelephely::OwnSite() const { return SiteOf(m_SiteIndex); }

// A control missing from the template is skipped, so callers need not check it.
void CDlgTelephely::SetButtonText(int id, const CString& text) {
    if (CWnd* button = GetDlgItem(id)) button->SetWindowText(text);
}

// ---- The tab control's page operations ----

void CDlgTelephely::ApplyApprovals() {
    // Lists come first so that the later loads can select items that only approvals add; the
    // electricity rule comes last so that it can disable what the loads enabled, and its flag 1
    // counts only when SiteOf finds no record.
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

// Recomputes the activity captions, the row locks by chosen values and the building-list sums, in
// that order, for a site in use only.
void CDlgTelephely::UpdateControlStates() {
    const CTelephely* site = OwnSite();
    if (!site) return;
    ShowActivityClasses();
    EnableRowsBySelection();
    ShowBuildingListSums(site->SeveralBuildings != 0, m_SiteIndex);
}

// ---- Choice lists that depend on approvals ----

void CDlgTelephely::AddOffTariffCategory() {
    // Without the category's approval bit or approval the lists stay as they are;
    // RemoveOffTariffCategory is the way back.
    if (!IsOffTariffCategoryOffered()) return;
    const int categories = CTavrin::GetEquipmentCategoryCount();
    CComboBox* first = List(kEquipmentCategoryIds[0]);
    // The first list stands for all: when it already holds every category nothing is added, so
    // repeated calls never add the name twice.
    if (!first || first->GetCount() >= categories) return;
    // The off-tariff category is the last one: with 6 categories and 5 items in the first list,
    // the name of index 5 goes onto every list.
    const CString name = CTavrin::GetEquipmentCategoryName(categories - 1);
    for (const int id : kEquipmentCategoryIds)
        if (CComboBox* list = List(id)) list->AddString(name);
}

// The eighth deductible ("0") is offered while its approval bit is set. A list that loses it takes
// its choice back to the first item, so that no choice points past the list.
void CDlgTelephely::ExtendDeductibleList(int listId, int bit, int count, CString (*text)(int), int& choice) {
    CComboBox* list = List(listId);
    if (!list) return;
    // With the bit set, only the items from the list's present count up to count are added, each
    // with its own text, so a full list gains nothing.
    if (HasApprovalBit(bit)) {
        for (int item = list->GetCount(); item < count; ++item) list->AddString(text(item));
        return;
    }
    while (list->GetCount() > kOrdinaryDeductibles) list->DeleteString(static_cast<UINT>(list->GetCount() - 1));
    // A list holding kOrdinaryDeductibles + 1 items with the last chosen loses that item and its
    // choice becomes 0, in the working copy and on the list.
    if (choice >= kOrdinaryDeductibles) {
        choice = 0;
        list->SetCurSel(0);
    }
}

// The working-copy field goes by reference so that a reset choice reaches m_Fields.
void CDlgTelephely::ExtendBasicDeductibleList() {
    ExtendDeductibleList(kPropertyDeductibleListId, kZeroPropertyDeductibleBit, CTelephely::GetPropertyDeductibleCount(),
                         &CTelephely::GetPropertyDeductibleText, m_Fields.PropertyDeductible);
}

void CDlgTelephely::ExtendBurglaryDeductibleList() {
    ExtendDeductibleList(kBurglaryDeductibleListId, kZeroBurglaryDeductibleBit, CTelephely::GetBurglaryDeductibleCount(),
                         &CTelephely::GetBurglaryDeductibleText, m_Fields.BurglaryDeductible);
}

// ---- Multiplier buttons ----

void CDlgTelephely::ShowModuleMultipliers(int s) {
    // Reads the stored record's multipliers, so a change made to site->Multiplier shows only after
    // this runs.
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    const auto& m = site->Multiplier;
    CString both;
    // Button 600 carries two values at once, e.g. "0.85 (a) / 0.85 (k)".
    both.Format("%.2f (a) / %.2f (k)", m[SiteMultiplierSlot::Basic], m[SiteMultiplierSlot::Extended]);
    SetButtonText(600, both);
    // 603 is the itemised glass (slot 4) and 604 the computers (slot 3).
    const int slots[] = {SiteMultiplierSlot::Burglary, SiteMultiplierSlot::ElectricalEquipment,
                         SiteMultiplierSlot::ItemisedGlass, SiteMultiplierSlot::Computers, SiteMultiplierSlot::Winery,
                         SiteMultiplierSlot::Solar};
    // Button i + 1 takes slot i, since button 600 was written above.
    for (size_t i = 0; i < std::size(slots); ++i)
        SetButtonText(kMultiplierButtonIds[i + 1], Formatted("%.2f", m[static_cast<size_t>(slots[i])]));
}

void CDlgTelephely::ShowWineryMultiplier() {
    // Writes button 605 from the winery's premium factor rather than from the multiplier slot, so
    // whichever of this and ShowModuleMultipliers runs last decides the text.
    if (const CTelephely* site = OwnSite()) SetButtonText(605, Formatted("%.2f", site->Winery.PremiumFactor));
}

void CDlgTelephely::ShowSolarMultiplier() {
    // Writes button 606 from the solar premium factor, sharing that button with
    // ShowModuleMultipliers.
    if (const CTelephely* site = OwnSite()) SetButtonText(606, Formatted("%.2f", site->Solar.PremiumFactor));
}

// ---- Rows held in tables and the table modes ----

// A table's rows replace the page's rows only while the site is in that table mode; the base-data
// table always takes the sums insured.
void CDlgTelephely::LockRowsHeldInTables(int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    // A table clears and disables its rows only when it holds data and the site is in its mode;
    // both clears share one batch, so a held showing runs once after both.
    ClearRowsShowingOnce([this, site] {
        if (site->ComputerTable.HasData() && site->ComputersInTable) ClearComputerRows(false);
        if (site->EquipmentTable.HasData() && site->EquipmentInTable) ClearEquipmentRows(false);
    });
    // This only ever disables sums; enabling them again is left to other code, such as the
    // electricity rule's off branch.
    if (site->BaseDataTable.HasData())
        for (const int id : kPropertySumIds) EnableItem(*this, id, false);
}

namespace {

// A mode's button is enabled and its box ticked while the record's flag is set.
void LoadMode(CWnd& page, int flag, int buttonId, int boxId) {
    // Only the controls change; the mode flag in m_Fields is not set here.
    EnableItem(page, buttonId, flag != 0);
    SetTick(page, boxId, flag ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

void CDlgTelephely::LoadSeveralBuildingsState(int s) {
    if (const CTelephely* site = SiteOf(s))
        LoadMode(*this, site->SeveralBuildings, kBuildingListButtonId, kSeveralBuildingsBoxId);
}

void CDlgTelephely::LoadEquipmentTableMode(int s) {
    if (const CTelephely* site = SiteOf(s))
        LoadMode(*this, site->EquipmentInTable, kEquipmentTableButtonId, kEquipmentTableBoxId);
}

void CDlgTelephely::LoadComputerTableMode(int s) {
    if (const CTelephely* site = SiteOf(s))
        LoadMode(*this, site->ComputersInTable, kComputerTableButtonId, kComputerTableBoxId);
}

// Copies each row's laptop kind and transport flag from the record to the list, the transport box
// and the working copy.
void CDlgTelephely::LoadLaptopRows(int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    for (size_t row = 0; row < 3; ++row) {
        CComboBox* kinds = List(kLaptopListIds[row]);
        CButton* transport = ButtonOf(*this, kTransportBoxIds[row]);
        // A row whose list or box is missing is skipped without copying its values into the
        // working copy.
        if (!kinds || !transport) continue;
        const int kind = site->ComputerKind[row];
        // Kinds 0 and 1 take no transport, so the box is disabled and unticked; kind 2 enables it
        // with the stored tick, and any other kind leaves the box as it was.
        if (kind == 0 || kind == 1) {
            transport->EnableWindow(FALSE);
            transport->SetCheck(BST_UNCHECKED);
        } else if (kind == 2) {
            transport->EnableWindow(TRUE);
            transport->SetCheck(site->ComputerTransport[row] ? BST_CHECKED : BST_UNCHECKED);
        }
        kinds->SetCurSel(kind);
        m_Fields.ComputerKind[row] = kind;
        // The stored transport flag is copied even for kinds 0 and 1, whose box was just unticked.
        m_Fields.ComputerTransport[row] = site->ComputerTransport[row];
    }
}

// Empties one equipment row in the working copy and on the page and disables its pieces, name,
// year and sum; the category list is only set to item 0, its enabled state is left to the caller.
void CDlgTelephely::ClearEquipmentRow(size_t row) {
    m_Fields.EquipmentCategory[row] = 0;
    m_Fields.EquipmentPiecesText[row].Empty();
    m_Fields.EquipmentName[row].Empty();
    m_Fields.EquipmentYear[row].Empty();
    m_Fields.EquipmentSum[row] = 0;
    if (CComboBox* list = List(kEquipmentCategoryIds[row])) list->SetCurSel(0);
    for (const int id : {kEquipmentPiecesIds[row], kEquipmentNameIds[row], kEquipmentYearIds[row]}) {
        SetDlgItemText(id, "");
        EnableItem(*this, id, false);
    }
    Amount(kEquipmentSumIds[row]).SetValue(0);
    EnableItem(*this, kEquipmentSumIds[row], false);
}

// enableLists governs only the category lists; each row's own fields stay disabled until a
// category is chosen again.
void CDlgTelephely::ClearEquipmentRows(bool enableLists) {
    ClearRowsShowingOnce([this, enableLists] {
        for (size_t row = 0; row < 4; ++row) {
            ClearEquipmentRow(row);
            EnableItem(*this, kEquipmentCategoryIds[row], enableLists);
        }
    });
}

// Unlike the equipment rows, the computer rows have no list, so enable governs the pieces, name,
// year and sum themselves.
void CDlgTelephely::ClearComputerRows(bool enable) {
    ClearRowsShowingOnce([this, enable] {
        for (size_t row = 0; row < 3; ++row) {
            m_Fields.ComputerPiecesText[row].Empty();
            m_Fields.ComputerName[row].Empty();
            m_Fields.ComputerYear[row].Empty();
            m_Fields.ComputerSum[row] = 0;
            for (const int id : {kComputerPiecesIds[row], kComputerNameIds[row], kComputerYearIds[row]}) {
                SetDlgItemText(id, "");
                EnableItem(*this, id, enable);
            }
            Amount(kComputerSumIds[row]).SetValue(0);
            EnableItem(*this, kComputerSumIds[row], enable);
        }
    });
}

void CDlgTelephely::ClearRowsShowingOnce(const std::function<void()>& clear) {
    {
        // The guard lowers the depth on every way out of clear, a thrown exception included, so a
        // failed batch does not leave the page in clearing mode.
        struct Nesting {
            int& depth;
            ~Nesting() { --depth; }
        } nesting{++m_RowsClearing};
        clear();
    }
    // Only the outermost batch shows, and only if something asked for a showing while the rows
    // were being cleared.
    if (m_RowsClearing > 0 || !m_HeldShowing) return;
    // The hold is taken out before ShowAfterAmount runs, and the depth is 0 by then, so a showing
    // requested during it happens at once instead of being held again.
    const HeldShowing held = *std::exchange(m_HeldShowing, std::nullopt);
    ShowAfterAmount(held.ComputerSum, held.Winery);
}

// Gives false outside a batch, telling the caller to show at once; inside, it records the request
// and gives true.
bool CDlgTelephely::HoldShowingWhileClearing(bool computerSum, bool winery) {
    if (m_RowsClearing == 0) return false;
    HeldShowing& held = m_HeldShowing ? *m_HeldShowing : m_HeldShowing.emplace();
    // Requests are merged by or: once a flag is true in a batch it stays true until the batch
    // ends, e.g. a computer-sum request and a winery request give one showing with both.
    held.ComputerSum = held.ComputerSum || computerSum;
    held.Winery = held.Winery || winery;
    return true;
}

void CDlgTelephely::ShowBuildingListSums(bool on, int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    // Leaving the building list makes the sum boxes editable again and enables those table boxes
    // that exist and are disabled; the table buttons are not touched here.
    if (!on) {
        for (const int id : kPropertySumIds)
            if (Amount(id).GetStyle() & ES_READONLY) Amount(id).SetReadOnly(FALSE);
        for (const int id : {kComputerTableBoxId, kEquipmentTableBoxId})
            if (GetDlgItem(id) && !IsItemEnabled(*this, id)) EnableItem(*this, id, true);
        return;
    }
    int* sums[] = {&m_Fields.BuildingOwn, &m_Fields.MachineryOwn, &m_Fields.StockOwn, &m_Fields.CashSum,
                   &m_Fields.AdditionalCosts, &m_Fields.BuildingForeign, &m_Fields.MachineryForeign,
                   &m_Fields.StockForeign};
    // sums[] is indexed by the position in kPropertySumIds, so the two lists must keep the same
    // order and length.
    for (size_t i = 0; i < std::size(kPropertySumIds); ++i) {
        // Building categories are counted from 1, so sum box i shows category i + 1.
        const LONGLONG total = site->SumOverBuildings(static_cast<int>(i) + 1);
        *sums[i] = static_cast<int>(std::min<LONGLONG>(total, INT32_MAX));
        CString text;
        text.Format("%lld", static_cast<long long>(total));
        SetDlgItemText(kPropertySumIds[i], text);
        Amount(kPropertySumIds[i]).SetReadOnly(TRUE);
    }
    // The building list holds the equipment and computers: the page's tables give way.
    auto leaveTableMode = [this](int boxId, int buttonId, int& mode) {
        // A table box already disabled means its mode was already left, so it gives false and its
        // rows are not cleared again.
        if (!IsItemEnabled(*this, boxId)) return false;
        EnableItem(*this, boxId, false);
        EnableItem(*this, buttonId, false);
        SetTick(*this, boxId, BST_UNCHECKED);
        mode = 0;
        return true;
    };
    // The mode flag goes to 0 in the working copy before the rows are cleared, so the site leaves
    // table mode along with the page.
    if (leaveTableMode(kComputerTableBoxId, kComputerTableButtonId, m_Fields.ComputersInTable)) ClearComputerRows(false);
    if (leaveTableMode(kEquipmentTableBoxId, kEquipmentTableButtonId, m_Fields.EquipmentInTable)) ClearEquipmentRows(false);
}

// ---- Enabling by the chosen values ----

void CDlgTelephely::EnableRowsBySelection() {
    // Category 0 means an empty row, which disables its sum, pieces, name and year.
    for (size_t row = 0; row < 4; ++row) {
        const int category = m_Fields.EquipmentCategory[row];
        for (const int id : {kEquipmentSumIds[row], kEquipmentPiecesIds[row], kEquipmentNameIds[row],
                             kEquipmentYearIds[row]})
            EnableItem(*this, id, category != 0);
        // The own-rate box is editable only for the own-rate category; any other category makes it
        // read-only.
        Amount(kOwnRateIds[row]).SetReadOnly(category != kOwnRateCategory);
    }
    // Glass area and price open only under itemised glass (cover kind 0) and with a glass kind
    // chosen in that row.
    const bool itemisedGlass = g_Offer.Header.GlassCoverKind == 0;
    for (size_t row = 0; row < 4; ++row)
        for (const int id : {kGlassAreaIds[row], kGlassPriceIds[row]})
            EnableItem(*this, id, itemisedGlass && m_Fields.GlassKind[row] != 0);
    // The control values are read back into the working copy after the locks change.
    UpdateData(TRUE);
}

void CDlgTelephely::EnableGlassRows(bool enable) {
    for (size_t row = 0; row < 4; ++row) {
        // Only rows whose list changes state are touched, so a list already enabled keeps its area
        // and price as they are.
        const bool listEnabled = IsItemEnabled(*this, kGlassKindIds[row]);
        if (enable && !listEnabled) {
            EnableItem(*this, kGlassKindIds[row], true);
            // Enabling opens area and price only for a row that has a glass kind; disabling closes
            // all three.
            if (m_Fields.GlassKind[row] > 0) {
                EnableItem(*this, kGlassAreaIds[row], true);
                EnableItem(*this, kGlassPriceIds[row], true);
            }
        } else if (!enable && listEnabled) {
            for (const int id : {kGlassKindIds[row], kGlassAreaIds[row], kGlassPriceIds[row]})
                EnableItem(*this, id, false);
        }
    }
}

// ---- Activity ----

void CDlgTelephely::ShowActivityClasses() {
    SiteSheetFields& f = m_Fields;
    // Runs only while the shopping-centre row still has burglary class 0, so the classes are
    // filled once and then kept.
    if (f.ActivityIndex == kShoppingCentreRow && f.HazardClass[HazardBurglary] == 0) {
        for (const int kind : {HazardFire, HazardBurglary, HazardLiability}) {
            const auto k = static_cast<size_t>(kind);
            // Fire, burglary and liability each take their class from the activity table and their
            // rate from that class.
            f.HazardClass[k] = GetActivityHazardClass(kind, kShoppingCentreRow, 1);
            f.ClassRate[k] = CTavrin::GetClassRate(kind, f.HazardClass[k]);
        }
    }
    ShowActivityCaptions();
    UpdateData(TRUE);
}

// The activity button, the activity's name and its fire and burglary classes, from the working copy.
void CDlgTelephely::ShowActivityCaptions() {
    const SiteSheetFields& f = m_Fields;
    // A negative index means no activity is chosen, and question marks stand in the captions.
    if (f.ActivityIndex < 0) {
        SetButtonText(kActivityButtonId, "Tev.kód: ????");
        SetDlgItemText(kActivityNameId, "");
        SetDlgItemText(kFireClassLabelId, "Veszélyosztály (?)");
        SetDlgItemText(kBurglaryClassLabelId, "Veszélyosztály (?)");
    } else {
        CString text;
        // "%4s" pads the code to at least four characters.
        text.Format("Tev.kód: %4s", GetActivityCode(f.ActivityIndex).GetString());
        SetButtonText(kActivityButtonId, text);
        SetDlgItemText(kActivityNameId, GetActivityName(f.ActivityIndex));
        text.Format("Veszélyosztály (%d)", f.HazardClass[HazardFire]);
        SetDlgItemText(kFireClassLabelId, text);
        text.Format("Veszélyosztály (%d)", f.HazardClass[HazardBurglary]);
        SetDlgItemText(kBurglaryClassLabelId, text);
    }
}

// Gives 1 to let the change go ahead and 0 when the user refuses it; the multipliers changed are
// those of the stored record, not of m_Fields.
int CDlgTelephely::ConfirmActivityCodeChange(int oldCode, int newCode) {
    CTelephely* site = OwnSite();
    // With no site, or the same code again, the change goes ahead untouched.
    if (!site || oldCode == newCode) return 1;
    auto& m = site->Multiplier;
    if (newCode == kCashMultiplierActivity) {
        m[SiteMultiplierSlot::Basic] = kBankBasic;
        m[SiteMultiplierSlot::Extended] = kBankBasic;
        // A ticked cash box keeps the burglary multiplier as it is; unticked, it takes 1.0 like
        // basic and extended.
        if (!IsTicked(*this, kCashMultiplierBoxId)) m[SiteMultiplierSlot::Burglary] = kBankBasic;
        ShowModuleMultipliers(m_SiteIndex);
        return 1;
    }
    auto setDefaults = [&m] {
        m[SiteMultiplierSlot::Basic] = kDefaultBasic;
        m[SiteMultiplierSlot::Extended] = kDefaultExtended;
        m[SiteMultiplierSlot::Burglary] = kDefaultBurglary;
    };
    // Leaving banking puts the three multipliers back to their defaults without a question.
    if (oldCode == kCashMultiplierActivity) {
        setDefaults();
        ShowModuleMultipliers(m_SiteIndex);
        return 1;
    }
    CAjanlat& header = g_Offer.Header;
    // Any one of the five counts: a basic multiplier of 0.9 is 0.05 away from 0.85, beyond the
    // tolerance, so the question is asked.
    const bool changed = Differs(m[SiteMultiplierSlot::Basic], kDefaultBasic) ||
                         Differs(m[SiteMultiplierSlot::Extended], kDefaultExtended) ||
                         Differs(m[SiteMultiplierSlot::Burglary], kDefaultBurglary) ||
                         Differs(header.InterruptionMultiplier, kDefaultInterruption) ||
                         Differs(header.TransitMultiplier, kDefaultTransit);
    // Nothing changed, or a file from another origin, lets the change go ahead with no question
    // and no reset.
    if (!changed || g_FileOrigin != FileOrigin::OwnFile) return 1;
    // Only this answer can refuse the change, and then no multiplier is touched.
    if (AfxMessageBox(kActivityChangeQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
    setDefaults();
    ShowModuleMultipliers(m_SiteIndex);
    header.InterruptionMultiplier = kDefaultInterruption;
    header.TransitMultiplier = kDefaultTransit;
    // The offer page shows its own multipliers again.
    if (auto* tabs = dynamic_cast<CTavTabCtrl*>(GetParent()))
        if (auto* offer = dynamic_cast<CDlgAjanlat*>(tabs->GetPage(0))) offer->ShowModuleMultipliers();
    return 1;
}

// Every control listed gets the same state; equipment and glass have four rows, computers three.
void CDlgTelephely::SetPropertyCoverControlsEnabled(bool enable) {
    for (const int id : kPropertySumIds) EnableItem(*this, id, enable);
    for (const int id : kPropertyCoverControlIds) EnableItem(*this, id, enable);
    for (size_t row = 0; row < 4; ++row) {
        EnableItem(*this, kEquipmentCategoryIds[row], enable);
        EnableItem(*this, kGlassKindIds[row], enable);
    }
    for (size_t row = 0; row < 3; ++row)
        for (const int id : {kComputerSumIds[row], kComputerPiecesIds[row], kComputerNameIds[row], kComputerYearIds[row]})
            EnableItem(*this, id, enable);
}

// Empties one glass row and disables its area and price; the kind list is set to item 0 but its
// enabled state is left to the caller.
void CDlgTelephely::ClearGlassRow(size_t row) {
    m_Fields.GlassKind[row] = 0;
    m_Fields.GlassArea[row] = 0;
    m_Fields.GlassUnitPrice[row] = 0;
    if (CComboBox* list = List(kGlassKindIds[row])) list->SetCurSel(0);
    for (const int id : {kGlassAreaIds[row], kGlassPriceIds[row]}) {
        Amount(id).SetValue(0);
        EnableItem(*this, id, false);
    }
}

// An electricity-producing site has no property cover: its sums, the rows of equipment, computers
// and glass go to 0 with their choices, so that no sum is left without its premium. Taking the rule
// off puts back every lock that the site's tables, modes, choices and glass cover hold.
int CDlgTelephely::ApplyElectricityProductionRule(int s, int flag) {
    const CTelephely* site = SiteOf(s);
    // The stored record's activity decides; the flag counts only when there is no record for the
    // index.
    const bool on = site ? GetActivityCodeNumber(site->ActivityIndex) == kElectricityProductionActivity : flag != 0;
    // The first sum box's enabled state marks whether the rule already holds, so only a change
    // acts and repeated calls do nothing.
    const bool sumsEnabled = IsItemEnabled(*this, kPropertySumIds[0]);
    if (on && sumsEnabled) {
        // The whole clearing is one batch, so the many row clears lead to a single held showing at
        // most.
        ClearRowsShowingOnce([this] {
            int* sums[] = {&m_Fields.BuildingOwn, &m_Fields.MachineryOwn, &m_Fields.StockOwn, &m_Fields.CashSum,
                           &m_Fields.AdditionalCosts, &m_Fields.BuildingForeign, &m_Fields.MachineryForeign,
                           &m_Fields.StockForeign};
            for (size_t i = 0; i < std::size(kPropertySumIds); ++i) {
                *sums[i] = 0;
                SetDlgItemText(kPropertySumIds[i], "0");
            }
            for (size_t row = 0; row < 4; ++row) {
                ClearEquipmentRow(row);
                m_Fields.EquipmentOwnRate[row] = 0;
                // With the rows emptied, no own rate can be typed.
                Amount(kOwnRateIds[row]).SetReadOnly(TRUE);
                ClearGlassRow(row);
            }
            for (size_t row = 0; row < 3; ++row) {
                m_Fields.ComputerSum[row] = 0;
                SetDlgItemText(kComputerSumIds[row], "0");
            }
        });
        SetPropertyCoverControlsEnabled(false);
    } else if (!on && !sumsEnabled) {
        // Everything is enabled first, then each following step takes back the locks that tables,
        // modes, choices, glass cover and the building list hold.
        SetPropertyCoverControlsEnabled(true);
        if (OwnSite()) {
            LockRowsHeldInTables(m_SiteIndex);
            LoadEquipmentTableMode(m_SiteIndex);
            LoadComputerTableMode(m_SiteIndex);
            EnableRowsBySelection();
            EnableGlassRows(g_Offer.Header.GlassCoverKind == 0);
            ShowBuildingListSums(m_Fields.SeveralBuildings != 0, m_SiteIndex);
        }
    }
    // Gives 0 in every case.
    return 0;
}

// ---- Winery ----

void CDlgTelephely::LoadWineryControls(int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    // The labels read zero until a premium is shown again.
    SetDlgItemText(kWineryRateLabelId, "0.00");
    SetDlgItemText(kWineryPremiumLabelId, "0");
    m_Fields.WineryLimit = site->Winery.LimitIndex;
    m_Fields.WineryAmount = site->Winery.Amount;
    if (CComboBox* list = List(kWineryLimitListId)) list->SetCurSel(m_Fields.WineryLimit);
    Amount(kWineryAmountId).SetValue(m_Fields.WineryAmount);
    // A site whose activity is not a winery has its limit and amount put back to 0 by
    // SetWineryEnabled.
    SetWineryEnabled(CBoraszat::IsWineryActivity(site->ActivityIndex) != 0);
}

void CDlgTelephely::SetWineryEnabled(bool on) {
    // Turning off also empties the limit and amount, so a disabled winery carries no value.
    if (!on) {
        m_Fields.WineryLimit = 0;
        m_Fields.WineryAmount = 0;
        if (CComboBox* list = List(kWineryLimitListId)) list->SetCurSel(0);
        Amount(kWineryAmountId).SetValue(0);
    }
    EnableItem(*this, kWineryLimitListId, on);
    EnableItem(*this, kWineryAmountId, on);
    // Pushes the working copy to the controls.
    UpdateData(FALSE);
}

// A high limit that an agent's offer holds approved stays as approved: the agent cannot change it.
void CDlgTelephely::EnableWineryControls(int s) {
    const CTelephely* site = SiteOf(s);
    if (!site) return;
    bool enable = CBoraszat::IsWineryActivity(site->ActivityIndex) != 0;
    // An agent with a limit above 4, approval 51 and an offer that may be printed gets disabled
    // controls even for a winery activity.
    if (g_UserMode != UserMode::HeadOffice && site->Winery.LimitIndex > kHighestOrdinaryWineryLimit &&
        g_OfferApprovals.HasApproval(kHighWineryLimitApproval) && g_Offer.GetPrintApproval())
        enable = false;
    EnableItem(*this, kWineryLimitListId, enable);
    EnableItem(*this, kWineryAmountId, enable);
    UpdateData(FALSE);
}

// ---- Premium labels of the modules ----

int CDlgTelephely::IsComputerPremiumZero() {
    CString text;
    GetDlgItemText(kComputerPremiumId, text);
    // Dots are dropped before parsing: "12.500" reads as 12500, and an empty label reads as 0.
    text.Remove('.');
    return AfxAtol(text) == 0 ? 1 : 0;
}

unsigned CDlgTelephely::ShowDataRecoveryPremium() {
    const CTelephely* site = OwnSite();
    // The data recovery premium counts only while the computer premium label is nonzero, so the
    // computer premium must be shown first.
    if (!site || IsComputerPremiumZero()) {
        SetDlgItemText(kDataRecoveryPremiumId, "0");
        return 0;
    }
    // The premium is returned as shown, so the caller can add it to totals.
    const auto premium = static_cast<unsigned>(site->DataRecovery.GetTotalPremium());
    SetDlgItemText(kDataRecoveryPremiumId, FormatAmountCached(premium));
    return premium;
}

unsigned CDlgTelephely::ShowSolarPremium() {
    CTelephely* site = OwnSite();
    const unsigned premium = site ? site->Solar.GetAnnualPremium() : 0;
    // Anyone but head office sees a masked text instead of the amount, yet the real premium is
    // still returned.
    if (premium == 0) SetDlgItemText(kSolarPremiumId, "0");
    else if (g_UserMode != UserMode::HeadOffice) SetDlgItemText(kSolarPremiumId, g_AppData.GetMaskedText());
    else SetDlgItemText(kSolarPremiumId, FormatAmountCached(premium));
    return premium;
}

unsigned CDlgTelephely::ShowWineryPremium() {
    CTelephely* site = OwnSite();
    const int limit = m_Fields.WineryLimit;
    // Uses the working copy's activity and limit, so a limit just chosen counts at once.
    const bool counts = site && CBoraszat::IsWineryActivity(m_Fields.ActivityIndex) &&
                        !(g_UserMode != UserMode::HeadOffice && limit > kHighestOrdinaryWineryLimit &&
                          !CBoraszat::IsHighLimitApproved(limit));
    unsigned premium = 0;
    if (counts) premium = site->Winery.CalcPremium(static_cast<unsigned>(m_Fields.WineryAmount), limit);
    SetDlgItemText(kWineryRateLabelId, counts ? Formatted("%.2f", CBoraszat::GetLimitRate(limit)) : CString("0.00"));
    SetDlgItemText(kWineryPremiumLabelId, counts ? FormatAmountCached(premium) : CString("0"));
    return premium;
}

// ---- Burglary ----

void CDlgTelephely::SetRiskLocationFromTown(int postalCode) {
    CString town;
    GetDlgItemText(kTownId, town);
    // The location comes from the postal code with the town text as typed on the page, and its
    // value is the list index selected next.
    m_Fields.BurglaryLocation = BurglaryLocationOfTown(postalCode, town);
    if (CComboBox* list = List(kBurglaryLocationId)) list->SetCurSel(m_Fields.BurglaryLocation);
    // The control values are read back into the working copy, location included.
    UpdateData(TRUE);
}

void CDlgTelephely::UpdateCashMultiplierCheck() {
    CWnd* box = GetDlgItem(kCashMultiplierBoxId);
    if (!box) return;
    // The box's enabled state marks whether it is shown, so only a change acts; its tick is left
    // as it is when it is hidden.
    const bool allowed = IsCashInternalMultiplierAllowed(m_SiteIndex) != 0;
    if (allowed && !box->IsWindowEnabled()) {
        box->ShowWindow(SW_SHOW);
        box->EnableWindow(TRUE);
    } else if (!allowed && box->IsWindowEnabled()) {
        box->ShowWindow(SW_HIDE);
        box->EnableWindow(FALSE);
    }
}

// ---- Clause text ----

void CDlgTelephely::RefreshSiteClauseText(int siteIndex) {
    // Emptied first, so an index with no site leaves an empty clause text.
    m_Fields.ClauseText.Empty();
    CTelephely* site = SiteOf(siteIndex);
    if (!site) return;
    // The text is built on the record and then copied, so the record and the working copy hold the
    // same text.
    site->BuildSiteClauseText();
    m_Fields.ClauseText = site->ClauseText;
}

// ---- Appearance ----

void CDlgTelephely::SetupInfoButton(CButtonST& button, LPCTSTR text) {
    button.SetIcon(kInfoIconId);
    button.SetFlat(TRUE);
    button.DrawBorder(TRUE);
    // All five states take the same colour, so the button looks the same however the mouse or
    // focus stands.
    for (const BYTE colour : {CButtonST::BTNST_COLOR_BK_IN, CButtonST::BTNST_COLOR_FG_IN, CButtonST::BTNST_COLOR_BK_OUT,
                              CButtonST::BTNST_COLOR_FG_OUT, CButtonST::BTNST_COLOR_FG_FOCUS})
        button.SetColor(colour, kInfoColour);
    // The tooltip text is shown as a balloon.
    button.EnableBalloonTooltip();
    button.SetTooltipText(text);
}

LRESULT CDlgTelephely::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC) {
        // For this message lParam is the control's window, whose id decides the painting.
        const int id = CWnd::FromHandle(reinterpret_cast<HWND>(lParam))->GetDlgCtrlID();
        // The listed boxes get a transparent background on the page colour; any other control goes
        // on to the base class.
        if (std::ranges::find(kColouredBoxIds, id) != std::end(kColouredBoxIds)) {
            // One brush serves every site page for the whole run.
            static const CBrush pageBrush(kPageColour);
            auto* dc = reinterpret_cast<CDC*>(wParam);
            dc->SetBkMode(TRANSPARENT);
            dc->SetBkColor(kPageColour);
            // Only the cash box also gets its own text colour.
            if (id == kCashMultiplierBoxId) dc->SetTextColor(kCashBoxText);
            return reinterpret_cast<LRESULT>(&pageBrush);
        }
    }
    return COfferPage::WindowProc(message, wParam, lParam);
}
