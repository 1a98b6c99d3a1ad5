// The site sheet's input handlers: what the page does with each amount typed, each choice made and
// each box ticked. A handler changes the page's working copy (the tab control's transfer later
// moves it into the site record) and ends with one exchange: a re-read when the controls already
// show the change, a re-show when the working copy changed under them.
#include "site/CDlgTelephely.h"

#include <cmath>

#include "document/CBoraszat.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "engine/FirstRiskShare.h"
#include "platform/core/CLocaleScope.h"
#include "platform/core/MessageBox.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CEdit.h"
#include "app/controls/SwallowEnterEsc.h"
#include "site/SiteSheetControls.h"
#include "site/SiteSheetIds.h"
#include "site/SumLimit.h"

namespace {

using namespace site_sheet;

constexpr const char* kWineryLimitTooHigh = "A kártérítési limit maximum a készletérték 20%-a lehet.";
constexpr const char* kComputerCoverInfo =
    "Biztosítható: számítógépek, laptopok, számítástechnikai berendezések\n"
    "Kivéve: Tablet, navigációs berendezések, okos telefonok, mobiltelefonok";

// Burglary risk locations.
constexpr int kCountryside = 1;

// Winery limit choices above this one wait for head office.
constexpr int kLastWineryLimitOfAgents = 4;
// Laptop choices of a computer row.
constexpr int kLaptop = 2;

// Returns the current index of the combo box with this id, or -1 when the page has no such
// control. Callers treat a negative result as no choice at all, and index 0 as the list's empty
// first entry.
int Selection(const CWnd& page, int id) {
    const auto* list = static_cast<const CComboBox*>(page.GetDlgItem(id));
    return list ? list->GetCurSel() : -1;
}

CString TextOfItem(const CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

// Linear search of an id table that returns the first row holding id, or -1 when the id is not in
// the table. The callers use that -1 to tell which family of controls an id belongs to.
template <size_t N>
int RowOf(const int (&ids)[N], int id) {
    for (size_t row = 0; row < N; ++row)
        if (ids[row] == id) return static_cast<int>(row);
    return -1;
}

// Whether a glass row's area times its unit price, with typed in the field id, stays within the
// largest sum; every other amount's field holds nine digits at most.
bool GlassRowFits(const SiteSheetFields& f, int id, int typed) {
    // The typed value and the row's stored factor are widened to LONGLONG before multiplying, so
    // the product cannot overflow int. For example, 50000 × 100000 = 5000000000 is outside int's
    // range, but it survives as LONGLONG for sum_limit::Fits to judge.
    if (const int row = RowOf(kGlassAreaIds, id); row >= 0)
        return sum_limit::Fits(LONGLONG{typed} * f.GlassUnitPrice[static_cast<size_t>(row)]);
    if (const int row = RowOf(kGlassPriceIds, id); row >= 0)
        return sum_limit::Fits(LONGLONG{typed} * f.GlassArea[static_cast<size_t>(row)]);
    return true;
}

}  // namespace

// ---- Amounts ----

int* CDlgTelephely::AmountField(int id) {
    // Maps a control id to the working-copy field it edits, or returns nullptr for an id that no
    // table holds. The order of sums must match the order of kPropertySumIds.
    SiteSheetFields& f = m_Fields;
    int* const sums[] = {&f.BuildingOwn, &f.MachineryOwn, &f.StockOwn, &f.CashSum, &f.AdditionalCosts,
                         &f.BuildingForeign, &f.MachineryForeign, &f.StockForeign};
    // row can be at most 7 here, because sums has eight entries and the message map also reads
    // kPropertySumIds[7]. The two tables must keep the same length and order.
    if (const int row = RowOf(kPropertySumIds, id); row >= 0) return sums[row];
    if (const int row = RowOf(kEquipmentSumIds, id); row >= 0) return &f.EquipmentSum[static_cast<size_t>(row)];
    if (const int row = RowOf(kComputerSumIds, id); row >= 0) return &f.ComputerSum[static_cast<size_t>(row)];
    if (const int row = RowOf(kGlassAreaIds, id); row >= 0) return &f.GlassArea[static_cast<size_t>(row)];
    if (const int row = RowOf(kGlassPriceIds, id); row >= 0) return &f.GlassUnitPrice[static_cast<size_t>(row)];
    if (id == kWineryAmountId) return &f.WineryAmount;
    return nullptr;
}

void CDlgTelephely::OnAmountChanged(UINT id) {
    int* field = AmountField(static_cast<int>(id));
    // Returns quietly both for ids that map to no field and while the amount control has no window
    // yet, since neither has a value to read.
    if (!field || !Amount(static_cast<int>(id)).GetSafeHwnd()) return;
    // std::trunc drops the fraction toward zero, so 12.9 becomes 12 and -3.7 becomes -3 before the
    // static_cast to int.
    const int typed = static_cast<int>(std::trunc(Amount(static_cast<int>(id)).GetValue()));
    // Only a growing value is checked, because lowering a factor cannot push a glass row's product
    // up. Through short-circuiting, GlassRowFits runs only in that case, and it uses the row's
    // other factor as the working copy holds it.
    if (typed > *field && !GlassRowFits(m_Fields, static_cast<int>(id), typed)) {
        // The row as it was when the user began this entry.
        *field = m_entryStart.Of(static_cast<int>(id), *field);
        Amount(static_cast<int>(id)).SetValue(*field);
        ShowFiguresOnly();
        sum_limit::SayRefused();
        return;
    }
    *field = typed;
    const bool computerSum = RowOf(kComputerSumIds, static_cast<int>(id)) >= 0;
    const bool winery = static_cast<int>(id) == kWineryAmountId;
    // When HoldShowingWhileClearing returns true, the value is kept but nothing is shown. The same
    // check guards OnRowTextChanged.
    if (HoldShowingWhileClearing(computerSum, winery)) return;
    ShowAfterAmount(computerSum, winery, false);
}

void CDlgTelephely::OnGlassAmountFocused(UINT id) {
    // Records the field's value at the moment focus arrives. OnAmountChanged rolls back to this
    // value when an entry is refused. Ids that AmountField does not map record nothing.
    if (const int* field = AmountField(static_cast<int>(id))) m_entryStart.Began(static_cast<int>(id), *field);
}

void CDlgTelephely::ShowAfterAmount(bool computerSum, bool winery, bool whole) {
    // whole chooses a full re-show of every control from the working copy. Otherwise only the
    // figures are refreshed, and the computer and winery extras follow in either case.
    if (whole) UpdateData(FALSE);
    else ShowFiguresOnly();
    if (computerSum) ShowDataRecoveryPremium();
    if (winery) ShowWineryMultiplier();
}

void CDlgTelephely::OnOwnRateChanged(UINT id) {
    const int row = RowOf(kOwnRateIds, static_cast<int>(id));
    if (row < 0 || !Amount(static_cast<int>(id)).GetSafeHwnd()) return;
    const auto r = static_cast<size_t>(row);
    // A typed own rate is stored only for a row whose category is kOwnRateCategory. For any other
    // category the edit is read-only, and its text is ignored here.
    if (m_Fields.EquipmentCategory[r] != kOwnRateCategory) return;
    m_Fields.EquipmentOwnRate[r] = static_cast<int>(std::trunc(Amount(static_cast<int>(id)).GetValue()));
    ShowFiguresOnly();
}

// ---- Equipment categories ----

void CDlgTelephely::EquipmentCategoryChanged(size_t row) {
    const int sumId = kEquipmentSumIds[row];
    const int inputs[] = {sumId, kEquipmentPiecesIds[row], kEquipmentNameIds[row], kEquipmentYearIds[row]};
    auto* ownRate = static_cast<CEdit*>(GetDlgItem(kOwnRateIds[row]));
    const int choice = Selection(*this, kEquipmentCategoryIds[row]);
    // A choice of -1 (none) or 0 (the empty entry) empties the whole row in the working copy and
    // disables its inputs. The row then ends with a re-show, because the data changed under the
    // controls.
    if (choice <= 0) {
        m_Fields.EquipmentCategory[row] = 0;
        m_Fields.EquipmentSum[row] = 0;
        m_Fields.EquipmentPiecesText[row].Empty();
        m_Fields.EquipmentName[row].Empty();
        m_Fields.EquipmentYear[row].Empty();
        for (const int id : inputs) EnableItem(*this, id, false);
        if (ownRate) ownRate->SetReadOnly(TRUE);
        m_Fields.EquipmentOwnRate[row] = 0;
        UpdateData(FALSE);
        return;
    }
    // The four inputs of a row are always enabled or disabled together, so the sum edit's state
    // stands for all of them.
    if (!IsItemEnabled(*this, sumId))
        for (const int id : inputs) EnableItem(*this, id, true);
    // Any new category resets the own rate to 0. For the own-rate category the edit becomes
    // writable and shows "0", so the re-read stores the same value.
    m_Fields.EquipmentOwnRate[row] = 0;
    if (ownRate) {
        const bool offTariff = choice == kOwnRateCategory;
        ownRate->SetReadOnly(offTariff ? FALSE : TRUE);
        // The edit's own change handler leaves this alone: the working copy still holds the old
        // category until the re-read below.
        if (offTariff) ownRate->SetWindowText("0");
    }
    // Re-reads the page, so the new category and any "0" in the own-rate edit reach the working
    // copy.
    UpdateData(TRUE);
}

void CDlgTelephely::OnCbnSelchangeEquipmentCategory1() { EquipmentCategoryChanged(0); }
void CDlgTelephely::OnCbnSelchangeEquipmentCategory2() { EquipmentCategoryChanged(1); }
void CDlgTelephely::OnCbnSelchangeEquipmentCategory3() { EquipmentCategoryChanged(2); }
void CDlgTelephely::OnCbnSelchangeEquipmentCategory4() { EquipmentCategoryChanged(3); }

// Runs each equipment row's handler in row order, which rebuilds the enabled and read-only state
// from the current selections. A row whose list stands at index 0 or none is emptied by this call.
void CDlgTelephely::RefreshEquipmentCategoryRows() {
    OnCbnSelchangeEquipmentCategory1();
    OnCbnSelchangeEquipmentCategory2();
    OnCbnSelchangeEquipmentCategory3();
    OnCbnSelchangeEquipmentCategory4();
}

// ---- Computers: laptops and their transport cover ----

void CDlgTelephely::LaptopChanged(size_t row) {
    // A negative choice keeps the stored kind. Because -1 is never kLaptop, the transport box is
    // still disabled and the cover is cleared.
    const int choice = Selection(*this, kLaptopListIds[row]);
    if (choice >= 0) m_Fields.ComputerKind[row] = choice;
    auto* box = static_cast<CButton*>(GetDlgItem(kTransportBoxIds[row]));
    if (choice == kLaptop) {
        if (box) box->EnableWindow(TRUE);
    } else {
        if (box) {
            box->EnableWindow(FALSE);
            box->SetCheck(BST_UNCHECKED);
        }
        // Transport cover exists only for laptops: leaving the laptop choice unticks the box and
        // zeroes the stored flag, which is why the page is re-shown below.
        m_Fields.ComputerTransport[row] = 0;
    }
    UpdateData(FALSE);
}

void CDlgTelephely::OnCbnSelchangeLaptop1() { LaptopChanged(0); }
void CDlgTelephely::OnCbnSelchangeLaptop2() { LaptopChanged(1); }
void CDlgTelephely::OnCbnSelchangeLaptop3() { LaptopChanged(2); }

void CDlgTelephely::TransportCoverClicked(size_t row) {
    // The tick is stored first and the page is then re-read, so the working copy and the box
    // agree.
    m_Fields.ComputerTransport[row] = IsTicked(*this, kTransportBoxIds[row]) ? 1 : 0;
    UpdateData(TRUE);
}

void CDlgTelephely::OnBnClickedTransportCover1() { TransportCoverClicked(0); }
void CDlgTelephely::OnBnClickedTransportCover2() { TransportCoverClicked(1); }
void CDlgTelephely::OnBnClickedTransportCover3() { TransportCoverClicked(2); }

// ---- Itemised glass ----

void CDlgTelephely::GlassKindChanged(size_t row) {
    const int fields[] = {kGlassAreaIds[row], kGlassPriceIds[row]};
    // Works like an equipment row. A choice of 0 or none zeroes the kind, area and unit price and
    // disables both edits; any other choice enables them.
    if (Selection(*this, kGlassKindIds[row]) <= 0) {
        m_Fields.GlassKind[row] = 0;
        m_Fields.GlassArea[row] = 0;
        m_Fields.GlassUnitPrice[row] = 0;
        for (const int id : fields) EnableItem(*this, id, false);
        UpdateData(FALSE);
        return;
    }
    for (const int id : fields)
        if (!IsItemEnabled(*this, id)) EnableItem(*this, id, true);
    UpdateData(TRUE);
}

void CDlgTelephely::OnCbnSelchangeGlassType1() { GlassKindChanged(0); }
void CDlgTelephely::OnCbnSelchangeGlassType2() { GlassKindChanged(1); }
void CDlgTelephely::OnCbnSelchangeGlassType3() { GlassKindChanged(2); }
void CDlgTelephely::OnCbnSelchangeGlassType4() { GlassKindChanged(3); }

// ---- Burglary and winery limits ----

// The share is judged on the page's values of the site with the new choice in them.
void CDlgTelephely::OnCbnSelchangeBurglaryShare() {
    // Works on a copy of the stored site with the working copy laid over it. The burglary boxes
    // and the share list are read straight from the controls, so the check sees the page as it now
    // stands.
    CTelephely values = g_Offer.Sites[static_cast<size_t>(m_SiteIndex)];
    m_Fields.CopyToSite(values, false);
    values.BurglaryMachinery = IsTicked(*this, kBurglaryMachineryBoxId) ? 1 : 0;
    values.BurglaryStock = IsTicked(*this, kBurglaryStockBoxId) ? 1 : 0;
    const int choice = Selection(*this, kShareListId);
    // No selection counts as share 0.
    values.FirstRiskShare = choice < 0 ? 0 : choice;
    // m_Fields has not been touched here. On refusal, UpdateData(FALSE) puts the working copy's
    // share back into the list; on acceptance, UpdateData(TRUE) reads the new choice.
    if (CheckFirstRiskShare(values).LimitRefused) {
        AfxMessageBox(kShareLimitMessage, MB_OK | MB_ICONWARNING);
        UpdateData(FALSE);  // the previous choice comes back
        return;
    }
    UpdateData(TRUE);
}

void CDlgTelephely::OnCbnSelchangeWineryLimit() {
    const int choice = Selection(*this, kWineryLimitListId);
    // The new limit is stored before the check, so LimitAboveFifthOfAmount judges the choice just
    // made against the winery amount already in the working copy. A limit that is too high falls
    // back to 0.
    if (choice >= 0) m_Fields.WineryLimit = choice;
    if (CBoraszat::LimitAboveFifthOfAmount(m_Fields.WineryAmount, m_Fields.WineryLimit)) {
        AfxMessageBox(kWineryLimitTooHigh, MB_OK | MB_ICONWARNING);
        m_Fields.WineryLimit = 0;
    }
    UpdateData(FALSE);
    // Outside head-office mode, a limit past the fourth choice shows a zero rate and premium. For
    // example, choice 5 made in any other mode shows "0.00" and "0".
    if (g_UserMode != UserMode::HeadOffice && m_Fields.WineryLimit > kLastWineryLimitOfAgents) {
        SetDlgItemText(kWineryRateLabelId, "0.00");
        SetDlgItemText(kWineryPremiumLabelId, "0");
    }
    ShowWineryMultiplier();
}

// ---- Cash multiplier and the computer cover's information ----

void CDlgTelephely::OnBnClickedCashInternalMultiplier() {
    m_Fields.CashUsesMultiplier = IsTicked(*this, kCashMultiplierBoxId) ? 1 : 0;
    UpdateData(TRUE);
}

void CDlgTelephely::OnBnClickedComputerCoverInfo() {
    AfxMessageBox(kComputerCoverInfo, MB_OK | MB_ICONWARNING);
    // After the modal message box, the button is repainted at once and focus moves to the first
    // computer row's pieces edit.
    if (CWnd* button = GetDlgItem(kComputerInfoButtonId)) {
        button->Invalidate();
        button->UpdateWindow();
    }
    if (CWnd* firstCount = GetDlgItem(kComputerPiecesIds[0])) GotoDlgCtrl(firstCount);
}

// ---- Postal code ----

void CDlgTelephely::OnEnChangePostalCode() { m_PostalLookup.OnCodeChanged(*this); }

void CDlgTelephely::OnKillFocusPostalCode() { m_PostalLookup.OnCodeLeft(*this); }

LRESULT CDlgTelephely::OnPostalLookup(WPARAM codeId, LPARAM) {
    // The lookup message is acted on only for the code edit that PostalLookup watches, and only
    // while the site is in use.
    if (static_cast<int>(codeId) != m_PostalLookup.CodeId() || !IsSiteInUse()) return 0;
    switch (m_PostalLookup.Run(*this)) {
    case PostalLookup::Result::NotRun:
        break;
    case PostalLookup::Result::Found:
        // AfxAtol reads the code's leading digits and gives 0 when the text has none.
        SetRiskLocationFromTown(AfxAtol(TextOfItem(*this, kPostalCodeId)));
        break;
    case PostalLookup::Result::NotFound:
        // A code without a settlement, the message given, leaves the site with no code, in the
        // country.
        SetDlgItemText(kPostalCodeId, "0");
        SetDlgItemText(kTownId, "");
        m_Fields.BurglaryLocation = kCountryside;
        // The list index is set to kCountryside directly, matching the stored value.
        // UpdateData(TRUE) then reads the code "0", the empty town and this choice into the
        // working copy.
        if (CComboBox* list = List(kBurglaryLocationId)) list->SetCurSel(kCountryside);
        UpdateData(TRUE);
        break;
    }
    return 0;
}

// ---- Keys and commands ----

BOOL CDlgTelephely::PreTranslateMessage(MSG* msg) {
    CWnd* clause = GetDlgItem(kClauseTextId);
    // Enter pressed in the clause text goes to the base page's handling. Every other key message
    // goes through SwallowEnterEsc.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && clause && msg->hwnd == clause->m_hWnd)
        return COfferPage::PreTranslateMessage(msg);
    return SwallowEnterEsc(*this, msg);
}

void CDlgTelephely::OnRowTextChanged(UINT) {
    // A row emptied by a clearing is already empty in the working copy.
    if (!HoldShowingWhileClearing(false, false)) OnFieldChanged();
}

// Forwards every command to COfferPage unchanged.
BOOL CDlgTelephely::OnCommand(WPARAM wParam, LPARAM lParam) { return COfferPage::OnCommand(wParam, lParam); }

// ---- Message map ----

const MessageMap* CDlgTelephely::InputMessageMap() const {
    using T = CDlgTelephely;
    // Built once, on the first call, as a function-local static. Its ranges depend on the control
    // ids being numbered consecutively, and messages without an entry here fall through to
    // COfferPage's map.
    static const MessageMap map(COfferPage::GetMessageMap(), {
        // Amounts: sums insured, equipment and computer sums, glass areas and prices, winery. A range
        // runs over edits whose ids are neighbours; an id in it that is no amount is passed by.
        ON_CONTROL_RANGE(EN_CHANGE, kPropertySumIds[0], kPropertySumIds[7], &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, kPropertySumIds[4], kPropertySumIds[4], &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, kEquipmentSumIds[0], kEquipmentSumIds[2], &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, kEquipmentSumIds[3], kEquipmentSumIds[3], &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, kComputerSumIds[0], kComputerSumIds[2], &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, kGlassAreaIds[0], kWineryAmountId, &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, kGlassPriceIds[1], kGlassPriceIds[3], &T::OnAmountChanged),
        // Where an entry into a glass row begins: a refused one goes back to it.
        ON_CONTROL_RANGE(EN_SETFOCUS, kGlassAreaIds[0], kGlassPriceIds[0], &T::OnGlassAmountFocused),
        ON_CONTROL_RANGE(EN_SETFOCUS, kGlassPriceIds[1], kGlassPriceIds[3], &T::OnGlassAmountFocused),
        ON_CONTROL_RANGE(EN_CHANGE, kOwnRateIds[0], kOwnRateIds[2], &T::OnOwnRateChanged),
        ON_CONTROL_RANGE(EN_CHANGE, kOwnRateIds[3], kOwnRateIds[3], &T::OnOwnRateChanged),
        // Rows enabled by their choice.
        ON_CBN_SELCHANGE(kEquipmentCategoryIds[0], &T::OnCbnSelchangeEquipmentCategory1),
        ON_CBN_SELCHANGE(kEquipmentCategoryIds[1], &T::OnCbnSelchangeEquipmentCategory2),
        ON_CBN_SELCHANGE(kEquipmentCategoryIds[2], &T::OnCbnSelchangeEquipmentCategory3),
        ON_CBN_SELCHANGE(kEquipmentCategoryIds[3], &T::OnCbnSelchangeEquipmentCategory4),
        ON_CBN_SELCHANGE(kLaptopListIds[0], &T::OnCbnSelchangeLaptop1),
        ON_CBN_SELCHANGE(kLaptopListIds[1], &T::OnCbnSelchangeLaptop2),
        ON_CBN_SELCHANGE(kLaptopListIds[2], &T::OnCbnSelchangeLaptop3),
        ON_BN_CLICKED(kTransportBoxIds[0], &T::OnBnClickedTransportCover1),
        ON_BN_CLICKED(kTransportBoxIds[1], &T::OnBnClickedTransportCover2),
        ON_BN_CLICKED(kTransportBoxIds[2], &T::OnBnClickedTransportCover3),
        ON_CBN_SELCHANGE(kGlassKindIds[0], &T::OnCbnSelchangeGlassType1),
        ON_CBN_SELCHANGE(kGlassKindIds[1], &T::OnCbnSelchangeGlassType2),
        ON_CBN_SELCHANGE(kGlassKindIds[2], &T::OnCbnSelchangeGlassType3),
        ON_CBN_SELCHANGE(kGlassKindIds[3], &T::OnCbnSelchangeGlassType4),
        // Limits checked on choosing.
        ON_CBN_SELCHANGE(kShareListId, &T::OnCbnSelchangeBurglaryShare),
        ON_CBN_SELCHANGE(kWineryLimitListId, &T::OnCbnSelchangeWineryLimit),
        // Postal code and settlement.
        ON_EN_CHANGE(kPostalCodeId, &T::OnEnChangePostalCode),
        ON_EN_KILLFOCUS(kPostalCodeId, &T::OnKillFocusPostalCode),
        ON_MESSAGE(WM_POSTAL_LOOKUP, &T::OnPostalLookup),
        // Single buttons.
        ON_BN_CLICKED(kCashMultiplierBoxId, &T::OnBnClickedCashInternalMultiplier),
        ON_BN_CLICKED(kComputerInfoButtonId, &T::OnBnClickedComputerCoverInfo),
        // Everything else re-reads the page.
        ON_BN_CLICKED(kExtendedCoverBoxId, &T::OnFieldChanged),
        ON_BN_CLICKED(kFlammableStructureBoxId, &T::OnFieldChanged),
        ON_BN_CLICKED(kPipeNetworkBoxId, &T::OnFieldChanged),
        ON_BN_CLICKED(kNoBurglaryCoverBoxId, &T::OnFieldChanged),
        ON_BN_CLICKED(kBurglaryMachineryBoxId, &T::OnFieldChanged),
        ON_BN_CLICKED(kBurglaryStockBoxId, &T::OnFieldChanged),
        ON_BN_CLICKED(kBurglaryCashBoxId, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(kBuildingProvisionListId, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(kMachineryProvisionListId, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(kPropertyDeductibleListId, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(kBurglaryDeductibleListId, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(kBurglaryLocationId, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(kEquipmentDeductibleListId, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(kBuildingValuationListId, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(kMachineryValuationListId, &T::OnFieldChanged),
        ON_EN_UPDATE(kSiteNameId, &T::OnFieldChanged),
        ON_EN_UPDATE(kStreetId, &T::OnFieldChanged),
        ON_EN_UPDATE(kActivityDescriptionId, &T::OnFieldChanged),
        ON_EN_UPDATE(kClauseTextId, &T::OnFieldChanged),
        // The rows' texts: the equipment rows' pieces, names and years, the computer rows' the same.
        ON_CONTROL_RANGE(EN_UPDATE, kEquipmentPiecesIds[0], kEquipmentYearIds[0], &T::OnRowTextChanged),
        ON_CONTROL_RANGE(EN_UPDATE, kEquipmentYearIds[1], kEquipmentYearIds[2], &T::OnRowTextChanged),
        ON_CONTROL_RANGE(EN_UPDATE, kComputerPiecesIds[0], kComputerYearIds[2], &T::OnRowTextChanged),
        ON_CONTROL_RANGE(EN_UPDATE, kEquipmentPiecesIds[3], kEquipmentYearIds[3], &T::OnRowTextChanged),
    });
    // Returns the address of the static map, which lives for the rest of the program.
    return &map;
}
