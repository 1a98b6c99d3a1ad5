#include "site/CDlgTelephely.h"

#include <algorithm>
#include <utility>

#include "app/controls/NumericExchange.h"
#include "document/CTavrin.h"
#include "platform/gui/DataExchange.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

// The pieces, names and years of the rows: their controls and their length limits (0: none).
struct RowText {
    int id;
    int maxChars;
};
constexpr RowText kEquipmentPieces[] = {
    {kEquipmentPiecesIds[0], 4}, {kEquipmentPiecesIds[1], 4},
    {kEquipmentPiecesIds[2], 4}, {kEquipmentPiecesIds[3], 4}};
constexpr RowText kComputerPieces[] = {
    {kComputerPiecesIds[0], 4}, {kComputerPiecesIds[1], 4},
    {kComputerPiecesIds[2], 0}};
constexpr RowText kEquipmentNames[] = {
    {kEquipmentNameIds[0], 40}, {kEquipmentNameIds[1], 40},
    {kEquipmentNameIds[2], 40}, {kEquipmentNameIds[3], 40}};
constexpr RowText kComputerNames[] = {{kComputerNameIds[0], 45}, {kComputerNameIds[1], 45}, {kComputerNameIds[2], 45}};
constexpr RowText kComputerYears[] = {{kComputerYearIds[0], 4}, {kComputerYearIds[1], 4}, {kComputerYearIds[2], 4}};
constexpr RowText kEquipmentYears[] = {
    {kEquipmentYearIds[0], 4}, {kEquipmentYearIds[1], 4},
    {kEquipmentYearIds[2], 4}, {kEquipmentYearIds[3], 4}};

// Limits of the computer rows' sums: with the approval bit, and without it.
constexpr int kComputerSumBit = 13;
constexpr double kApprovedComputerSumMaximum = 1'000'000;
constexpr double kComputerSumMinimum = 50;
constexpr double kComputerSumMaximum = 20'000;

void ExchangeRowText(CDataExchange* dx, RowText row, CString& text) {
    DDX_Text(dx, row.id, text);
    if (row.maxChars > 0) DDV_MaxChars(dx, text, row.maxChars);
}

template <size_t N>
void ExchangeRowTexts(CDataExchange* dx, const RowText (&rows)[N], std::array<CString, N>& texts) {
    for (size_t i = 0; i < N; ++i) ExchangeRowText(dx, rows[i], texts[i]);
}

// A choice list's index. Reading a list without a selection keeps the field: no -1 reaches the
// working copy.
void ExchangeChoice(CDataExchange* dx, int id, int& choice) {
    int index = choice;
    DDX_CBIndex(dx, id, index);
    if (index >= 0) choice = index;
}

}  // namespace

CDlgTelephely::CDlgTelephely(int siteIndex) : COfferPage(IDD), m_SiteIndex(siteIndex) {}

bool CDlgTelephely::IsSiteInUse() const { return m_SiteIndex >= 0 && m_SiteIndex < g_Offer.SitesInUse(); }

CQVNCurrencyEdit& CDlgTelephely::Amount(int id) {
    const auto at = std::ranges::find(kAmountIds, id);
    return m_Amounts[static_cast<size_t>(at - kAmountIds.begin())];
}

CComboBox* CDlgTelephely::List(int id) { return static_cast<CComboBox*>(GetDlgItem(id)); }

// ---- Transfers with the site record ----

void CDlgTelephely::CopyToDocument(bool full) {
    if (!IsSiteInUse()) return;
    m_Fields.CopyToSite(g_Offer.Sites[static_cast<size_t>(m_SiteIndex)], full);
}

void CDlgTelephely::CopyFromDocument(bool full) {
    m_WaitingForSite = false;
    if (!IsSiteInUse()) return;
    m_Fields.CopyFromSite(g_Offer.Sites[static_cast<size_t>(m_SiteIndex)], full);
    // The code now shown is the site's, not typed: leaving its field opens no picker.
    if (full) m_PostalLookup.Disarm();
}

// ---- Data exchange ----

void CDlgTelephely::DoDataExchange(CDataExchange* dx) {
    // Asked for this exchange only, not for any that runs inside it.
    const bool figuresOnly = std::exchange(m_ShowingFiguresOnly, false);
    // 1. Without a site of its own the page shows nothing, nor a renewed page before its site.
    if (!IsSiteInUse() || m_WaitingForSite) return;
    if (figuresOnly) {
        UpdateCashMultiplierCheck();  // 5.
        ShowFigures();
        return;
    }
    // 2. Controls.
    COfferPage::DoDataExchange(dx);
    for (size_t i = 0; i < kAmountIds.size(); ++i) DDX_Control(dx, kAmountIds[i], m_Amounts[i]);
    for (size_t i = 0; i + 1 < kListIds.size(); ++i) DDX_Control(dx, kListIds[i], m_Lists[i]);
    DDX_Control(dx, kListIds.back(), m_WineryLimitList);
    // 3. Choices, ticks and texts; a text over its limit ends the exchange here.
    ExchangeChoices(dx);
    ExchangeTexts(dx);
    if (!dx->m_bSaveAndValidate) {
        // 4. The amounts are read by their own change handlers, never here.
        ShowAmounts(dx);
    }
    // 5.
    UpdateCashMultiplierCheck();
    // 6. The own rate of an off-tariff row is the user's; the others show the tariff's.
    if (!dx->m_bSaveAndValidate) ShowOwnRates(dx);
    ShowFigures();
}

void CDlgTelephely::ShowFiguresOnly() {
    m_ShowingFiguresOnly = true;
    UpdateData(FALSE);
}

void CDlgTelephely::ShowFigures() {
    // 7. Sums insured, basic and extended cover, burglary.
    ShowCoverRows();
    // 8.
    SetComputerSumLimits();
    // 9. Equipment, computers, data recovery, solar, winery, itemised glass and the site summary;
    //    the glass rows follow the offer's glass cover.
    ShowEquipmentRowsToSummary();
    EnableGlassRows(g_Offer.Header.GlassCoverKind == 0);
    // 10.
    RefreshSiteClauseText(m_SiteIndex);
    SetDlgItemText(kClauseTextId, m_Fields.ClauseText);
    // 11. The contract total, on the page of the selected tab only.
    ShowContractPremium();
    // 12.
    g_Offer.IsPrintApproved(this);
}

void CDlgTelephely::ExchangeChoices(CDataExchange* dx) {
    SiteSheetFields& f = m_Fields;
    ExchangeChoice(dx, kBuildingProvisionListId, f.BuildingProvision);
    ExchangeChoice(dx, kMachineryProvisionListId, f.MachineryProvision);
    DDX_Check(dx, kBasicCoverBoxId, f.BasicCover);
    DDX_Check(dx, kExtendedCoverBoxId, f.ExtendedCover);
    ExchangeChoice(dx, kPropertyDeductibleListId, f.PropertyDeductible);
    DDX_Check(dx, kFlammableStructureBoxId, f.FlammableStructure);
    DDX_Check(dx, kPipeNetworkBoxId, f.ExtensivePipeNetwork);
    ExchangeChoice(dx, kBurglaryLocationId, f.BurglaryLocation);
    ExchangeChoice(dx, kBurglaryDeductibleListId, f.BurglaryDeductible);
    ExchangeChoice(dx, kShareListId, f.FirstRiskShare);
    for (size_t i = 0; i < 4; ++i) ExchangeChoice(dx, kEquipmentCategoryIds[i], f.EquipmentCategory[i]);
    ExchangeChoice(dx, kEquipmentDeductibleListId, f.EquipmentDeductible);
    for (size_t i = 0; i < 4; ++i) ExchangeChoice(dx, kGlassKindIds[i], f.GlassKind[i]);
    ExchangeChoice(dx, kBuildingValuationListId, f.BuildingValuation);
    ExchangeChoice(dx, kMachineryValuationListId, f.MachineryValuation);
}

void CDlgTelephely::ExchangeTexts(CDataExchange* dx) {
    SiteSheetFields& f = m_Fields;
    DDX_Text(dx, kClauseTextId, f.ClauseText);
    ExchangeIntEditText(dx, kPostalCodeId, f.PostalCode);
    DDX_Text(dx, kActivityDescriptionId, f.ActivityDescription);
    DDX_Text(dx, kSiteNameId, f.Name);
    DDX_Text(dx, kStreetId, f.Street);
    DDV_MaxChars(dx, f.Street, 60);
    DDX_Text(dx, kTownId, f.Town);
    DDX_Check(dx, kNoBurglaryCoverBoxId, f.NoBurglaryCover);
    DDX_Check(dx, kBurglaryMachineryBoxId, f.BurglaryMachinery);
    DDX_Check(dx, kBurglaryStockBoxId, f.BurglaryStock);
    DDX_Check(dx, kBurglaryCashBoxId, f.BurglaryCash);
    ExchangeRowTexts(dx, kEquipmentPieces, f.EquipmentPiecesText);
    ExchangeRowTexts(dx, kComputerPieces, f.ComputerPiecesText);
    ExchangeRowTexts(dx, kEquipmentNames, f.EquipmentName);
    ExchangeRowTexts(dx, kComputerNames, f.ComputerName);
    ExchangeRowTexts(dx, kComputerYears, f.ComputerYear);
    for (size_t i = 0; i < 3; ++i) ExchangeRowText(dx, kComputerYears[i], f.ComputerYear[i]);
    ExchangeRowText(dx, kEquipmentYears[3], f.EquipmentYear[3]);
    for (size_t i = 0; i < 3; ++i) ExchangeRowText(dx, kEquipmentYears[i], f.EquipmentYear[i]);
    ExchangeChoice(dx, kWineryLimitListId, f.WineryLimit);
    DDX_Check(dx, kCashMultiplierBoxId, f.CashUsesMultiplier);
}

void CDlgTelephely::ShowAmounts(CDataExchange* dx) {
    const SiteSheetFields& f = m_Fields;
    auto show = [dx](int id, int value) { ExchangeNumericEditValue(dx, id, static_cast<unsigned>(value)); };
    for (size_t i = 0; i < 4; ++i) show(kGlassPriceIds[i], f.GlassUnitPrice[i]);
    for (size_t i = 0; i < 4; ++i) show(kGlassAreaIds[i], f.GlassArea[i]);
    for (size_t i = 0; i < 3; ++i) show(kComputerSumIds[i], f.ComputerSum[i]);
    for (size_t i = 0; i < 4; ++i) show(kEquipmentSumIds[i], f.EquipmentSum[i]);
    const int sums[] = {f.BuildingOwn, f.MachineryOwn, f.StockOwn, f.CashSum, f.AdditionalCosts,
                        f.BuildingForeign, f.MachineryForeign, f.StockForeign};
    for (size_t i = 0; i < 8; ++i) show(kPropertySumIds[i], sums[i]);
}

void CDlgTelephely::ShowOwnRates(CDataExchange* dx) {
    for (size_t i = 0; i < 4; ++i)
        if (m_Fields.EquipmentCategory[i] == kOwnRateCategory)
            ExchangeNumericEditValue(dx, kOwnRateIds[i], static_cast<unsigned>(m_Fields.EquipmentOwnRate[i]));
}

void CDlgTelephely::SetComputerSumLimits() {
    const bool approved = (g_ApprovalFlagsA >> kComputerSumBit) & 1;
    for (const int id : kComputerSumIds) {
        CQVNCurrencyEdit& edit = Amount(id);
        double minimum = 0;
        double maximum = 0;
        edit.GetRange(&minimum, &maximum);
        if (approved && maximum < kApprovedComputerSumMaximum) edit.SetRange(0, kApprovedComputerSumMaximum);
        else if (!approved && maximum > kComputerSumMaximum) edit.SetRange(kComputerSumMinimum, kComputerSumMaximum);
    }
}

// ---- Scrolling ----

void CDlgTelephely::OnSize(UINT type, int cx, int cy) { ResizeScrollForm(*this, m_ScrollForm, type, cx, cy); }

void CDlgTelephely::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    ScrollFormByBar(*this, m_ScrollForm, code, position, bar);
}

BOOL CDlgTelephely::OnMouseWheel(UINT flags, short delta, CPoint point) {
    return ScrollFormByWheel(*this, m_ScrollForm, flags, delta, point);
}

const MessageMap* CDlgTelephely::GetMessageMap() const {
    static const MessageMap map(ModuleMessageMap(), {
        ON_WM_SIZE(&CDlgTelephely::OnSize),
        ON_WM_VSCROLL(&CDlgTelephely::OnVScroll),
        ON_WM_MOUSEWHEEL(&CDlgTelephely::OnMouseWheel),
        ON_WM_DESTROY(&CDlgTelephely::OnDestroy),
    });
    return &map;
}
