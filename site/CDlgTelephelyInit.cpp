// The site sheet's initialisation, once per page when the tab control makes it: the frames' and
// labels' colours and fonts, the choice lists the program fills, the first enabled state of the
// equipment and glass rows, empty amounts, the controls made at run time beside the template's,
// the multiplier buttons' texts, the cash multiplier's box, and the first showing of the page.
// Everything the page reads of the offer is its own site's, whichever tab is selected.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "app/controls/CQVNEdit.h"
#include "document/CBoraszat.h"
#include "document/MoneyText.h"
#include "document/CTavrin.h"
#include "document/ProgramGlobals.h"
#include "platform/core/WaitCursor.h"
#include "platform/gui/CButtonST.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/TabOrder.h"
#include "site/CDlgTelephely.h"
#include "site/SiteSheetControls.h"
#include "site/SiteSheetIds.h"
#include "site/SiteSheetRuntimeControls.h"

namespace {

using namespace site_sheet;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The sections, drawn with a caption band, and the frames inside them.
constexpr std::array<int, 11> kSections{kSiteDataSectionId, kSumsSectionId,      kBasicCoverSectionId,
                                        kBurglarySectionId, kEquipmentSectionId, kDataRecoverySectionId,
                                        kSolarSectionId,    kGlassSectionId,     kWinerySectionId,
                                        kSummarySectionId,  kClausesSectionId};
constexpr std::array<int, 7> kInnerFrames{
    kBuildingValuationFrameId,        kMachineryValuationFrameId, kSumsFrameId,
    kPropertyFactorsFrameId,          kBurglaryFactorsFrameId,    kPropertyTotalFrameId,
    kEquipmentAndComputerTotalFrameId};

struct IdRange {
    int First;
    int Last;
};
// Labels on the page's colour.
constexpr IdRange kColouredLabels[] = {
    {kRuntimeFontLabelId, kAdditionalCostsRowLabelId},
    {kPropertySizeFactorCaptionId, kPropertyDeductibleFactorCaptionId},
    {kPropertyFactorProductCaptionId, kExtendedRowLabelId},
    {kPropertyCoverSumCaptionId, kPropertyCoverSumCaptionId},
    {kPropertyRateCaptionId, kPropertyRateCaptionId},
    {kPropertyPremiumCaptionId, kPropertyPremiumCaptionId},
    {kBurglaryDeductibleCaptionId, kShareCaptionId},
    {kBurglaryCalculationHeadingId, kBurglaryCalculationHeadingId},
    {kBurglaryClassLabelId, kBurglaryLocationFactorCaptionId},
    {kBurglaryDeductibleFactorCaptionId, kBurglaryDeductibleFactorCaptionId},
    {kShareFactorCaptionId, kShareFactorCaptionId},
    {kFireClassLabelId, kBurglaryFactorProductCaptionId},
    {kBurglaryRateCaptionId, kBurglaryModifiedRateCaptionId},
    {kBurglarySumHeadingId, kBurglaryCashRowLabelId},
    {kBurglaryTotalRowLabelId, kBurglaryTotalRowLabelId},
    {kEquipmentCodeHeadingId, kEquipmentSumHeadingId},
    {kEquipmentRateHeadingId, kEquipmentPremiumHeadingId},
    {kEquipmentHeadingId, kComputerModifiedRateCaptionId},
    {kComputerHeadingId, kComputerHeadingId},
    {kEquipmentAndComputerSumCaptionId, kEquipmentAndComputerPremiumCaptionId},
    {kEquipmentDeductibleCaptionId, kEquipmentDeductibleCaptionId},
    {kGlassSumHeadingId, kGlassPremiumHeadingId},
    {kGlassTotalRowLabelId, kGlassTotalRowLabelId},
    {kSummaryNameHeadingId, kSummaryPremiumHeadingId},
    {kDataRecoveryPremiumCaptionId, kDataRecoveryPremiumCaptionId},
    {kSolarPremiumCaptionId, kSolarPremiumCaptionId},
};
// The column and row headings and the totals.
constexpr IdRange kBoldLabels[] = {
    {kBuildingsRowLabelId, kAdditionalCostsRowLabelId},
    {kPropertySumLabelId, kPropertySumLabelId},
    {kPropertyRateHeadingId, kExtendedRowLabelId},
    {kPropertyPremiumLabelId, kPropertyPremiumLabelId},
    {kBurglaryCalculationHeadingId, kBurglaryCalculationHeadingId},
    {kBurglarySumHeadingId, kBurglaryCashRowLabelId},
    {kBurglaryTotalRowLabelId, kBurglaryTotalRowLabelId},
    {kBurglaryPremiumLabelId, kBurglaryPremiumLabelId},
    {kBurglaryLimitLabelId, kBurglaryLimitLabelId},
    {kBurglaryMovablesLabelId, kBurglaryMovablesLabelId},
    {kBurglaryCoveredSumLabelId, kBurglaryCoveredSumLabelId},
    {kEquipmentCodeHeadingId, kEquipmentPremiumHeadingId},
    {kEquipmentPremiumLabelId, kEquipmentPremiumLabelId},
    {kEquipmentHeadingId, kComputerModifiedRateCaptionId},
    {kComputerPremiumLabelId, kComputerHeadingId},
    {kComputerSumLabelId, kEquipmentAndComputerSumLabelId},
    {kEquipmentAndComputerPremiumLabelId, kEquipmentAndComputerPremiumLabelId},
    {kDataRecoveryPremiumLabelId, kDataRecoveryPremiumLabelId},
    {kSolarPremiumLabelId, kSolarPremiumLabelId},
    {kBurglaryRateCaptionId, kBurglaryModifiedRateCaptionId},
    {kGlassSumHeadingId, kGlassPremiumHeadingId},
    {kGlassTotalRowLabelId, kGlassTotalRowLabelId},
    {kGlassSumLabelId, kGlassSumLabelId},
    {kGlassPremiumLabelId, kGlassPremiumLabelId},
    {kWineryPremiumLabelId, kWineryPremiumLabelId},
    {kSummaryNameHeadingId, kSummaryPremiumHeadingId},
    {kSiteTotalPremiumId, kSiteTotalPremiumId},
};

// The choice lists the page fills itself (FillChoiceLists).
constexpr std::array<int, 15> kFilledLists{
    kBuildingValuationListId, kMachineryValuationListId, kPropertyDeductibleListId, kBurglaryDeductibleListId,
    kBurglaryLocationId,      kShareListId,              kEquipmentCategoryIds[0], kEquipmentCategoryIds[1],
    kEquipmentCategoryIds[2], kEquipmentCategoryIds[3],  kGlassKindIds[0],         kGlassKindIds[1],
    kGlassKindIds[2],         kGlassKindIds[3],          kWineryLimitListId};

constexpr int kLaptopSelectionHeight = 14;
constexpr std::array<const char*, 3> kLaptopChoices{"---", "nem laptop", "laptop"};


template <class Visit>
void ForEachId(std::span<const IdRange> ranges, Visit visit) {
    for (const IdRange& range : ranges)
        for (int id = range.First; id <= range.Last; ++id) visit(id);
}

// The list holds the texts and nothing is chosen; a kept page's list that holds them already keeps
// its items.
void Fill(CComboBox* list, int count, CString (*text)(int)) {
    if (!list) return;
    bool holds = list->GetCount() == count;
    for (int i = 0; holds && i < count; ++i) {
        CString item;
        list->GetLBText(i, item);
        holds = item == text(i);
    }
    if (holds) {
        list->SetCurSel(-1);
        return;
    }
    list->ResetContent();
    for (int i = 0; i < count; ++i) list->AddString(text(i));
}

CString MultiplierText(double value) {
    CString text;
    text.Format("%.2f", value);
    return text;
}

}  // namespace

BOOL CDlgTelephely::OnInitDialog() {
    CWaitCursor wait;
    // 1.
    COfferPage::OnInitDialog();
    m_ScrollForm.Init(*this);
    // 2. and 3.
    BindDecoratedControls();
    SetUpFramesAndLabels();
    ShowAsMade(/*makeRuntimeControls=*/true);
    return TRUE;
}

// A page kept for a newly loaded offer: its controls, run-time ones included, and its working
// copy back as the page was made, scrolled to the top, then the steps of its initialisation
// again, so that it is what a page made now for its site would be.
void CDlgTelephely::Renew() {
    // The cover rows' labels: every exchange with a site writes each of them, the first one the
    // load runs included, so they keep their texts until then.
    std::vector<int> coverLabels;
    if (m_ExchangeTexts)
        for (const SiteLabelText& label : m_ExchangeTexts->Labels) coverLabels.push_back(label.Id);
    std::ranges::sort(coverLabels);
    m_Fields = SiteSheetFields{};
    m_RowsClearing = 0;
    m_HeldShowing.reset();
    m_ExchangeTexts.reset();
    m_PostalLookup.Disarm();
    m_WaitingForSite = true;
    RestoreControlsAsMade(kFilledLists, coverLabels);
    m_ScrollForm.position = 0;
    SetScrollPos(SB_VERT, 0, TRUE);
    // 1.
    UpdateData(FALSE);
    ShowAsMade(/*makeRuntimeControls=*/false);
}

// Steps 4 to 12 of the initialisation; the run-time controls are made, or put back as made. (A
// kept page's frames and labels keep the colours and fonts step 3 gave them.)
void CDlgTelephely::ShowAsMade(bool makeRuntimeControls) {
    // 4.
    FillChoiceLists();
    // 5. and 6. Equipment rows by their category, glass rows by their kind.
    for (std::size_t row = 0; row < 4; ++row) {
        const bool chosen = m_Fields.EquipmentCategory[row] != 0;
        for (const int id : {kEquipmentSumIds[row], kEquipmentPiecesIds[row], kEquipmentNameIds[row],
                             kEquipmentYearIds[row]})
            EnableItem(*this, id, chosen);
    }
    for (std::size_t row = 0; row < 4; ++row)
        for (const int id : {kGlassPriceIds[row], kGlassAreaIds[row]}) EnableItem(*this, id, m_Fields.GlassKind[row] != 0);
    // The amounts set at once: the page is shown once after them, not after each.
    ClearRowsShowingOnce([this] {
        // 7.
        ShowInitialAmount(kWineryAmountId, m_Fields.WineryAmount);
        // 8.
        for (const auto& ids : {std::span<const int>(kOwnRateIds), std::span<const int>(kGlassPriceIds),
                                std::span<const int>(kGlassAreaIds), std::span<const int>(kComputerSumIds),
                                std::span<const int>(kEquipmentSumIds), std::span<const int>(kPropertySumIds)})
            for (const int id : ids) ShowInitialAmount(id, 0);
    });
    // 9.
    if (makeRuntimeControls) CreateRuntimeControls();
    else RestoreRuntimeControls();
    ShowRuntimeControlStates();
    // 10.
    ShowInitialMultipliers();
    // 11.
    UpdateCashMultiplierCheck();
    // 12.
    UpdateData(FALSE);
}

// A page made for a site the offer does not count yet (a site being inserted) has its amount edits
// bound at its first exchange: until then the edit's text is set.
void CDlgTelephely::ShowInitialAmount(int id, int value) {
    if (auto* amount = dynamic_cast<CQVNEdit::NumericBehavior*>(GetDlgItem(id)))
        amount->SetValue(static_cast<unsigned>(value), true);
    else if (CWnd* edit = GetDlgItem(id))
        edit->SetWindowText(value == 0 ? CString() : FormatAmount(value, false));
}

void CDlgTelephely::BindDecoratedControls() {
    CDataExchange dx(this, FALSE);
    // The frames paint their bodies: they go below the controls they hold, the sections lowest.
    for (const auto& frames : {std::span<const int>(kInnerFrames), std::span<const int>(kSections)}) {
        for (const int id : frames) {
            DDX_Control(&dx, id, m_Frames[id]);
            m_Frames[id].SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
    }
    const auto bind = [this, &dx](int id) {
        if (GetDlgItem(id) && !m_Labels.contains(id)) DDX_Control(&dx, id, m_Labels[id]);
    };
    ForEachId(kColouredLabels, bind);
    ForEachId(kBoldLabels, bind);
}

void CDlgTelephely::SetUpFramesAndLabels() {
    const COLORREF title = g_DialogColours[0];
    const COLORREF client = g_DialogColours[1];
    for (const int id : kSections)
        m_Frames[id].SetStyle(CXPGroupBox::Window).SetCaptionBackgroundColor(title).SetBackgroundColor(client)
            .SetCaptionTextColor(kWhite).SetFontBold(TRUE);
    for (const int id : kInnerFrames)
        m_Frames[id].SetStyle(CXPGroupBox::Window).SetCaptionBackgroundColor(client).SetBackgroundColor(client)
            .SetCaptionTextColor(kBlack).SetBorderColor(kBlack).SetFontBold(TRUE);
    ForEachId(kColouredLabels, [this, client](int id) {
        if (m_Labels.contains(id)) m_Labels[id].SetBkColor(client);
    });
    ForEachId(kBoldLabels, [this](int id) {
        if (m_Labels.contains(id)) m_Labels[id].SetFontBold(TRUE);
    });
}

void CDlgTelephely::FillChoiceLists() {
    for (const int id : {kBuildingValuationListId, kMachineryValuationListId})
        Fill(List(id), 3, &CTavrin::GetValuationBasisText);
    Fill(List(kPropertyDeductibleListId), CTelephely::GetPropertyDeductibleCount(), &CTelephely::GetPropertyDeductibleText);
    Fill(List(kBurglaryDeductibleListId), CTelephely::GetBurglaryDeductibleCount(), &CTelephely::GetBurglaryDeductibleText);
    Fill(List(kBurglaryLocationId), CTelephely::GetBurglaryLocationCount(), &CTelephely::GetBurglaryLocationText);
    Fill(List(kShareListId), CTelephely::GetFirstRiskChoiceCount(), &CTelephely::GetFirstRiskPercentText);
    // "---" and the tariff's categories; the off-tariff one only with its approval.
    for (const int id : kEquipmentCategoryIds)
        Fill(List(id), CTavrin::GetEquipmentCategoryCount() - 1, &CTavrin::GetEquipmentCategoryName);
    AddOffTariffCategory();
    for (const int id : kGlassKindIds) Fill(List(id), CTelephely::GetGlassKindCount(), &CTelephely::GetGlassKindName);
    if (CComboBox* winery = List(kWineryLimitListId)) {
        Fill(winery, static_cast<int>(g_WineryLimitTable.size()), &CBoraszat::GetLimitText);
        winery->SetCurSel(m_Fields.WineryLimit);
    }
}

std::vector<RuntimeControl> CDlgTelephely::LayOutRuntimeControls() {
    const auto reference = [this](int id) {
        CRect rect;
        if (CWnd* control = GetDlgItem(id)) {
            control->GetWindowRect(&rect);
            ScreenToClient(&rect);
        }
        return rect;
    };
    return ::LayOutRuntimeControls(reference, {GetBaseUnits()});
}

void CDlgTelephely::CreateRuntimeControls() {
    if (CWnd* label = GetDlgItem(kRuntimeFontLabelId)) m_RuntimeFont.CreateFontIndirect(&label->GetFont()->GetLogFont());
    const COLORREF client = g_DialogColours[1];
    m_RuntimeLayout = LayOutRuntimeControls();
    for (const RuntimeControl& c : m_RuntimeLayout) {
        const UINT id = static_cast<UINT>(c.Id);
        std::unique_ptr<CWnd> made;
        switch (c.Kind) {
            case RuntimeControlKind::PushButton:
            case RuntimeControlKind::MultiplierButton: {
                auto button = std::make_unique<CButton>();
                button->Create(c.Caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_FLAT, c.Rect, this, id);
                made = std::move(button);
                break;
            }
            case RuntimeControlKind::CheckBox:
            case RuntimeControlKind::TransportBox: {
                auto box = std::make_unique<CButton>();
                box->Create(c.Caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_FLAT, c.Rect, this, id);
                made = std::move(box);
                break;
            }
            case RuntimeControlKind::LaptopList: {
                auto list = std::make_unique<CComboBox>();
                list->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, c.Rect, this, id);
                list->SetItemHeight(-1, kLaptopSelectionHeight);
                for (const char* choice : kLaptopChoices) list->AddString(choice);
                made = std::move(list);
                break;
            }
            case RuntimeControlKind::InfoButton: {
                auto button = std::make_unique<CButtonST>();
                button->Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, c.Rect, this, id);
                SetupInfoButton(*button, "Számítógépek biztosítás kiterjedése");
                made = std::move(button);
                break;
            }
            case RuntimeControlKind::NameLabel:
            case RuntimeControlKind::AmountLabel: {
                auto label = std::make_unique<CLabel>();
                const DWORD align = c.Kind == RuntimeControlKind::NameLabel ? SS_LEFT : SS_RIGHT | SS_SUNKEN;
                label->Create(c.Caption, WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | align, c.Rect, this, id);
                label->SetBkColor(client);
                made = std::move(label);
                break;
            }
        }
        if (c.Kind != RuntimeControlKind::CheckBox) made->SetFont(&m_RuntimeFont);
        m_RuntimeControls.push_back(std::move(made));
    }
    // Tab reaches them where they stand among the template's controls, not after all of them.
    OrderTabStopsByPlace(*this);
}

// Each run-time control in its place, with its caption, enabled, shown and unticked, as it was made.
void CDlgTelephely::RestoreRuntimeControls() {
    for (std::size_t index = 0; index < m_RuntimeLayout.size() && index < m_RuntimeControls.size(); ++index) {
        const RuntimeControl& c = m_RuntimeLayout[index];
        CWnd& made = *m_RuntimeControls[index];
        made.MoveWindow(&c.Rect);
        if (c.Kind != RuntimeControlKind::LaptopList) made.SetWindowText(c.Caption);
        if (c.Kind == RuntimeControlKind::CheckBox || c.Kind == RuntimeControlKind::TransportBox)
            static_cast<CButton&>(made).SetCheck(BST_UNCHECKED);
        made.EnableWindow(TRUE);
        made.ShowWindow(SW_SHOW);
    }
}

void CDlgTelephely::ShowRuntimeControlStates() {
    // The tables and the building list wait for their boxes; the base-data table is never shown.
    for (const int id : {kEquipmentTableButtonId, kComputerTableButtonId, kBaseDataTableButtonId, kBuildingListButtonId})
        EnableItem(*this, id, false);
    if (CWnd* baseData = GetDlgItem(kBaseDataTableButtonId)) baseData->ShowWindow(SW_HIDE);
    for (const int id : kTransportBoxIds) EnableItem(*this, id, false);
    // The laptop lists show the rows' kinds as the page holds them ("---" on a new site), as the
    // same site saved and loaded again shows them.
    for (size_t row = 0; row < std::size(kLaptopListIds); ++row)
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kLaptopListIds[row]))) list->SetCurSel(m_Fields.ComputerKind[row]);
}

void CDlgTelephely::ShowInitialMultipliers() {
    static const CTelephely kNewSite;
    const CTelephely& site = IsSiteInUse() ? g_Offer.Sites[static_cast<std::size_t>(m_SiteIndex)] : kNewSite;
    const auto& m = site.Multiplier;
    const auto show = [this](int id, const CString& text) {
        if (CWnd* button = GetDlgItem(id)) button->SetWindowText(text);
    };
    CString basic;
    basic.Format("%.2f (a) / %.2f (k)", m[SiteMultiplierSlot::Basic], m[SiteMultiplierSlot::Extended]);
    show(kBasicMultiplierButtonId, basic);
    show(kBurglaryMultiplierButtonId, MultiplierText(m[SiteMultiplierSlot::Burglary]));
    show(kElectricalMultiplierButtonId, MultiplierText(m[SiteMultiplierSlot::ElectricalEquipment]));
    show(kGlassMultiplierButtonId, "1.00");  // the glass multiplier shows once the buttons are relabelled
    show(kComputerMultiplierButtonId, MultiplierText(m[SiteMultiplierSlot::Computers]));
    show(kWineryMultiplierButtonId, MultiplierText(m[SiteMultiplierSlot::Winery]));
    show(kSolarMultiplierButtonId, MultiplierText(m[SiteMultiplierSlot::Solar]));
    for (const int id : kMultiplierButtonIds) {
        if (CWnd* button = GetDlgItem(id)) {
            button->EnableWindow(TRUE);
            button->ShowWindow(SW_SHOW);
        }
    }
    // The winery button shows the winery module's premium factor.
    ShowWineryMultiplier();
}

void CDlgTelephely::OnDestroy() {
    m_RuntimeControls.clear();
    COfferPage::OnDestroy();
}
