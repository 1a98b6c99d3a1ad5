// The site sheet's input handlers: what the page does with each amount typed, each choice made and
// each box ticked. A handler changes the page's working copy (the tab control's transfer later
// moves it into the site record) and ends with one exchange: a re-read when the controls already
// show the change, a re-show when the working copy changed under them.
#include "site/CDlgTelephely.h"

#include <cmath>

#include "document/CBoraszat.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/CLocaleScope.h"
#include "platform/core/MessageBox.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CEdit.h"
#include "app/controls/SwallowEnterEsc.h"
#include "site/SiteSheetControls.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

constexpr const char* kShareLimitTooLow = "A kártérítési limit nem lehet kevesebb 2 MFt-nál!";
constexpr const char* kWineryLimitTooHigh = "A kártérítési limit maximum a készletérték 20%-a lehet.";
constexpr const char* kComputerCoverInfo =
    "Biztosítható: számítógépek, laptopok, számítástechnikai berendezések\n"
    "Kivéve: Tablet, navigációs berendezések, okos telefonok, mobiltelefonok";

constexpr int kMachineryBoxId = 1206;
constexpr int kStockBoxId = 1207;
constexpr int kInfoButtonId = 1939;
// Burglary risk locations.
constexpr int kCountryside = 1;

// The least first-loss limit, in thousand forints.
constexpr double kLeastShareLimit = 2000;
// Winery limit choices above this one wait for head office.
constexpr int kLastWineryLimitOfAgents = 4;
// Laptop choices of a computer row.
constexpr int kLaptop = 2;

int Selection(const CWnd& page, int id) {
    const auto* list = static_cast<const CComboBox*>(page.GetDlgItem(id));
    return list ? list->GetCurSel() : -1;
}

CString TextOfItem(const CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
}

template <size_t N>
int RowOf(const int (&ids)[N], int id) {
    for (size_t row = 0; row < N; ++row)
        if (ids[row] == id) return static_cast<int>(row);
    return -1;
}

}  // namespace

// ---- Amounts ----

int* CDlgTelephely::AmountField(int id) {
    SiteSheetFields& f = m_Fields;
    int* const sums[] = {&f.BuildingOwn, &f.MachineryOwn, &f.StockOwn, &f.CashSum, &f.AdditionalCosts,
                         &f.BuildingForeign, &f.MachineryForeign, &f.StockForeign};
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
    if (!field || !Amount(static_cast<int>(id)).GetSafeHwnd()) return;
    *field = static_cast<int>(std::trunc(Amount(static_cast<int>(id)).GetValue()));
    const bool computerSum = RowOf(kComputerSumIds, static_cast<int>(id)) >= 0;
    const bool winery = static_cast<int>(id) == kWineryAmountId;
    if (HoldShowingWhileClearing(computerSum, winery)) return;
    ShowAfterAmount(computerSum, winery, false);
}

void CDlgTelephely::ShowAfterAmount(bool computerSum, bool winery, bool whole) {
    if (whole) UpdateData(FALSE);
    else ShowFiguresOnly();
    if (computerSum) ShowDataRecoveryPremium();
    if (winery) ShowWineryMultiplier();
}

void CDlgTelephely::OnOwnRateChanged(UINT id) {
    const int row = RowOf(kOwnRateIds, static_cast<int>(id));
    if (row < 0 || !Amount(static_cast<int>(id)).GetSafeHwnd()) return;
    const auto r = static_cast<size_t>(row);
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
    if (!IsItemEnabled(*this, sumId))
        for (const int id : inputs) EnableItem(*this, id, true);
    m_Fields.EquipmentOwnRate[row] = 0;
    if (ownRate) {
        const bool offTariff = choice == kOwnRateCategory;
        ownRate->SetReadOnly(offTariff ? FALSE : TRUE);
        // The edit's own change handler leaves this alone: the working copy still holds the old
        // category until the re-read below.
        if (offTariff) ownRate->SetWindowText("0");
    }
    UpdateData(TRUE);
}

void CDlgTelephely::OnCbnSelchangeEquipmentCategory1() { EquipmentCategoryChanged(0); }
void CDlgTelephely::OnCbnSelchangeEquipmentCategory2() { EquipmentCategoryChanged(1); }
void CDlgTelephely::OnCbnSelchangeEquipmentCategory3() { EquipmentCategoryChanged(2); }
void CDlgTelephely::OnCbnSelchangeEquipmentCategory4() { EquipmentCategoryChanged(3); }

void CDlgTelephely::RefreshEquipmentCategoryRows() {
    OnCbnSelchangeEquipmentCategory1();
    OnCbnSelchangeEquipmentCategory2();
    OnCbnSelchangeEquipmentCategory3();
    OnCbnSelchangeEquipmentCategory4();
}

// ---- Computers: laptops and their transport cover ----

void CDlgTelephely::LaptopChanged(size_t row) {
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
        m_Fields.ComputerTransport[row] = 0;
    }
    UpdateData(FALSE);
}

void CDlgTelephely::OnCbnSelchangeLaptop1() { LaptopChanged(0); }
void CDlgTelephely::OnCbnSelchangeLaptop2() { LaptopChanged(1); }
void CDlgTelephely::OnCbnSelchangeLaptop3() { LaptopChanged(2); }

void CDlgTelephely::TransportCoverClicked(size_t row) {
    m_Fields.ComputerTransport[row] = IsTicked(*this, kTransportBoxIds[row]) ? 1 : 0;
    UpdateData(TRUE);
}

void CDlgTelephely::OnBnClickedTransportCover1() { TransportCoverClicked(0); }
void CDlgTelephely::OnBnClickedTransportCover2() { TransportCoverClicked(1); }
void CDlgTelephely::OnBnClickedTransportCover3() { TransportCoverClicked(2); }

// ---- Itemised glass ----

void CDlgTelephely::GlassKindChanged(size_t row) {
    const int fields[] = {kGlassAreaIds[row], kGlassPriceIds[row]};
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

void CDlgTelephely::OnCbnSelchangeBurglaryShare() {
    const SiteSheetFields& f = m_Fields;
    // Cash does not count towards the first-loss limit.
    double covered = 0;
    if (IsTicked(*this, kMachineryBoxId))
        covered += CTavrin::ApplyValueProvision(f.MachineryOwn, f.MachineryForeign, f.MachineryProvision);
    if (IsTicked(*this, kStockBoxId)) covered += CTavrin::SumOwnForeign(f.StockOwn, f.StockForeign);
    const int choice = Selection(*this, kShareListId);
    if (CTavrin::GetFirstRiskPercent(choice < 0 ? 0 : choice) * covered / 100 < kLeastShareLimit) {
        AfxMessageBox(kShareLimitTooLow, MB_OK | MB_ICONWARNING);
        UpdateData(FALSE);  // the previous choice comes back
        return;
    }
    UpdateData(TRUE);
}

void CDlgTelephely::OnCbnSelchangeWineryLimit() {
    const int choice = Selection(*this, kWineryLimitListId);
    if (choice >= 0) m_Fields.WineryLimit = choice;
    if (CBoraszat::LimitAboveFifthOfAmount(m_Fields.WineryAmount, m_Fields.WineryLimit)) {
        AfxMessageBox(kWineryLimitTooHigh, MB_OK | MB_ICONWARNING);
        m_Fields.WineryLimit = 0;
    }
    UpdateData(FALSE);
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
    if (CWnd* button = GetDlgItem(kInfoButtonId)) {
        button->Invalidate();
        button->UpdateWindow();
    }
    if (CWnd* firstCount = GetDlgItem(kComputerPiecesIds[0])) GotoDlgCtrl(firstCount);
}

// ---- Postal code ----

void CDlgTelephely::OnEnChangePostalCode() { m_PostalLookup.OnCodeChanged(*this); }

void CDlgTelephely::OnKillFocusPostalCode() { m_PostalLookup.OnCodeLeft(*this); }

LRESULT CDlgTelephely::OnPostalLookup(WPARAM codeId, LPARAM) {
    if (static_cast<int>(codeId) != m_PostalLookup.CodeId() || !IsSiteInUse()) return 0;
    switch (m_PostalLookup.Run(*this)) {
    case PostalLookup::Result::NotRun:
        break;
    case PostalLookup::Result::Found:
        SetRiskLocationFromTown(AfxAtol(TextOfItem(*this, kPostalCodeId)));
        break;
    case PostalLookup::Result::NotFound:
        // A code without a settlement, the message given, leaves the site with no code, in the
        // country.
        SetDlgItemText(kPostalCodeId, "0");
        SetDlgItemText(kTownId, "");
        m_Fields.BurglaryLocation = kCountryside;
        if (CComboBox* list = List(kBurglaryLocationId)) list->SetCurSel(kCountryside);
        UpdateData(TRUE);
        break;
    }
    return 0;
}

// ---- Keys and commands ----

BOOL CDlgTelephely::PreTranslateMessage(MSG* msg) {
    CWnd* clause = GetDlgItem(kClauseTextId);
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && clause && msg->hwnd == clause->m_hWnd)
        return COfferPage::PreTranslateMessage(msg);
    return SwallowEnterEsc(*this, msg);
}

void CDlgTelephely::OnRowTextChanged(UINT) {
    // A row emptied by a clearing is already empty in the working copy.
    if (!HoldShowingWhileClearing(false, false)) OnFieldChanged();
}

BOOL CDlgTelephely::OnCommand(WPARAM wParam, LPARAM lParam) { return COfferPage::OnCommand(wParam, lParam); }

// ---- Message map ----

const MessageMap* CDlgTelephely::InputMessageMap() const {
    using T = CDlgTelephely;
    static const MessageMap map(COfferPage::GetMessageMap(), {
        // Amounts: sums insured, equipment and computer sums, glass areas and prices, winery.
        ON_CONTROL_RANGE(EN_CHANGE, 1145, 1152, &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, 1160, 1160, &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, 1163, 1165, &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, 1181, 1181, &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, 1175, 1177, &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, 1186, 1191, &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, 1195, 1197, &T::OnAmountChanged),
        ON_CONTROL_RANGE(EN_CHANGE, 1493, 1495, &T::OnOwnRateChanged),
        ON_CONTROL_RANGE(EN_CHANGE, 1559, 1559, &T::OnOwnRateChanged),
        // Rows enabled by their choice.
        ON_CBN_SELCHANGE(1481, &T::OnCbnSelchangeEquipmentCategory1),
        ON_CBN_SELCHANGE(1482, &T::OnCbnSelchangeEquipmentCategory2),
        ON_CBN_SELCHANGE(1483, &T::OnCbnSelchangeEquipmentCategory3),
        ON_CBN_SELCHANGE(1524, &T::OnCbnSelchangeEquipmentCategory4),
        ON_CBN_SELCHANGE(1594, &T::OnCbnSelchangeLaptop1),
        ON_CBN_SELCHANGE(1595, &T::OnCbnSelchangeLaptop2),
        ON_CBN_SELCHANGE(1596, &T::OnCbnSelchangeLaptop3),
        ON_BN_CLICKED(1591, &T::OnBnClickedTransportCover1),
        ON_BN_CLICKED(1592, &T::OnBnClickedTransportCover2),
        ON_BN_CLICKED(1593, &T::OnBnClickedTransportCover3),
        ON_CBN_SELCHANGE(1199, &T::OnCbnSelchangeGlassType1),
        ON_CBN_SELCHANGE(1068, &T::OnCbnSelchangeGlassType2),
        ON_CBN_SELCHANGE(1069, &T::OnCbnSelchangeGlassType3),
        ON_CBN_SELCHANGE(1200, &T::OnCbnSelchangeGlassType4),
        // Limits checked on choosing.
        ON_CBN_SELCHANGE(kShareListId, &T::OnCbnSelchangeBurglaryShare),
        ON_CBN_SELCHANGE(kWineryLimitListId, &T::OnCbnSelchangeWineryLimit),
        // Postal code and settlement.
        ON_EN_CHANGE(kPostalCodeId, &T::OnEnChangePostalCode),
        ON_EN_KILLFOCUS(kPostalCodeId, &T::OnKillFocusPostalCode),
        ON_MESSAGE(WM_POSTAL_LOOKUP, &T::OnPostalLookup),
        // Single buttons.
        ON_BN_CLICKED(kCashMultiplierBoxId, &T::OnBnClickedCashInternalMultiplier),
        ON_BN_CLICKED(kInfoButtonId, &T::OnBnClickedComputerCoverInfo),
        // Everything else re-reads the page.
        ON_BN_CLICKED(1202, &T::OnFieldChanged),
        ON_BN_CLICKED(1203, &T::OnFieldChanged),
        ON_BN_CLICKED(1204, &T::OnFieldChanged),
        ON_BN_CLICKED(1205, &T::OnFieldChanged),
        ON_BN_CLICKED(kMachineryBoxId, &T::OnFieldChanged),
        ON_BN_CLICKED(kStockBoxId, &T::OnFieldChanged),
        ON_BN_CLICKED(1208, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(1534, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(1535, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(1536, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(1071, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(1072, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(1503, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(1558, &T::OnFieldChanged),
        ON_CBN_SELCHANGE(1073, &T::OnFieldChanged),
        ON_EN_UPDATE(168, &T::OnFieldChanged),
        ON_EN_UPDATE(1065, &T::OnFieldChanged),
        ON_EN_UPDATE(1143, &T::OnFieldChanged),
        ON_EN_UPDATE(kClauseTextId, &T::OnFieldChanged),
        ON_CONTROL_RANGE(EN_UPDATE, 1153, 1159, &T::OnRowTextChanged),
        ON_CONTROL_RANGE(EN_UPDATE, 1161, 1162, &T::OnRowTextChanged),
        ON_CONTROL_RANGE(EN_UPDATE, 1166, 1174, &T::OnRowTextChanged),
        ON_CONTROL_RANGE(EN_UPDATE, 1178, 1180, &T::OnRowTextChanged),
    });
    return &map;
}
