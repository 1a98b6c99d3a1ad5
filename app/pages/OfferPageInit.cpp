// The offer page's initialisation: colours, the choice lists the code fills, the information
// buttons, the multiplier captions and the deductible captions of the transit rows.
#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"
#include "document/CNaperomu.h"
#include "document/CNaperomuUzemszunet.h"
#include "document/CTavrin.h"
#include "document/FileHelpers.h"
#include "document/FlagSet.h"
#include "document/ProgramGlobals.h"

using namespace offer_page;

namespace {

// The discount info button's icon, paired with the automatic darker hover image.
constexpr int kInfoIcon = 149;
// The priority-trade and interruption-base info buttons use this icon with the automatic grey
// image.
constexpr int kGreyInfoIcon = 151;
// When this bit is set, the business-policy list is shown along with its caption and value.
constexpr int kBusinessPolicyBit = 1;  // B: approval rule 39, business-policy discount
// Point size of the summary's bottom lines.
constexpr int kTotalRowPoints = 11;

constexpr std::array<int, 10> kSections{
    kGlassSection,     kCourierSection,  kInterruptionSection, kSolarInterruptionSection, kTransitSection,
    kLiabilitySection, kDiscountSection, kTermSection,         kSummarySection,           kClauseSection};
// Styled bold with a black border and the body colour behind their captions.
constexpr std::array<int, 15> kInnerFrames{kTransitCoverFrame,  kInterruptionPricingFrame,
                                           kLiabilityBaseFrame, kGeneralFrame,
                                           kEmployerFrame,      kProductFrame,
                                           kPupilFrame,         kTariffDiscountFrame,
                                           kVehicleFrame,       kFrequencyFrame,
                                           kMethodFrame,        kAgentDiscountFrame,
                                           kDiscountTotalFrame, kOpenTermFrame,
                                           kFixedTermFrame};
constexpr std::array<int, 4> kPlainFrames{kGeneralFiguresFrame, kEmployerFiguresFrame, kProductFiguresFrame,
                                          kPupilFiguresFrame};
// An id without a label is skipped, because LabelFor returning null is checked.
constexpr std::array<int, 22> kBoldLabels{kFirstLossGlassPremium,
                                          kGlassPremiumCaption,
                                          kCourierPremiumCaption,
                                          kCourierPremium,
                                          kInterruptionPremiumCaption,
                                          kInterruptionPremium,
                                          kTransitTotalRate,
                                          kTransitDeductibleHeader,
                                          kTransitCoverCaption,
                                          kTransitRateCaption,
                                          kTransitTotalRateCaption,
                                          kTransitPremiumCaption,
                                          kTransitPremium,
                                          kLiabilityTotalCaption,
                                          kLiabilityTotal,
                                          kSolarInterruptionPremiumCaption,
                                          kSolarInterruptionPremium,
                                          kSummaryPremiumHeader,
                                          kSummaryCoverHeader,
                                          kSummarySumHeader,
                                          kTermDiscountCaption,
                                          kDiscountTotalCaption};
// The lists the initialisation fills (the others hold the template's items).
constexpr std::array<int, 10> kListsFilledByCode{
    kGlassLimitList,      kInterruptionPeriod, kSolarPeriod,   kSolarCoverKind,    kLiabilityDeductible,
    kGeneralLimit,        kEmployerLimit,      kProductLimit,  kPriorityTradeList, kQuantityList};

// The summary's bottom lines: the total, the contract premium and the instalment.
constexpr std::array<int, 6> kTotalRows{kSiteTotalCaption, kContractCaption,        kInstalmentCaption,
                                        kSummaryTotal,     kSummaryContractPremium, kInstalmentValue};

// Ties a created caption's id to the rate label whose vertical span it takes, along with its fixed
// text.
struct DeductibleCaption {
    int Id;
    int RateLabel;
    const char* Text;
};
// Row i matches index i of the transit rate and deductible arrays and slot i of
// m_DeductibleCaptions.
constexpr std::array<DeductibleCaption, 3> kDeductibleCaptions{{
    {kTransitDeductibles[0], kTransitRates[0], "10%, de minimum 50 000 Ft"},
    {kTransitDeductibles[1], kTransitRates[1], "10%, de minimum 100 000 Ft"},
    {kTransitDeductibles[2], kTransitRates[2], "10%, de minimum 100 000 Ft"},
}};

}  // namespace

// The captions are created after the template's controls exist, because they are measured from
// them. Returning TRUE leaves the focus to the framework.
BOOL CDlgAjanlat::OnInitDialog() {
    COfferPage::OnInitDialog();
    ShowWaitCursor(true);
    {
        // The braces end the exchange object's life as soon as the controls are bound.
        CDataExchange bind(this, FALSE);
        BindControls(&bind);
    }
    m_Scroll.Init(*this);
    SetColours();
    SetUpInfoButtons();
    CreateDeductibleCaptions();
    ShowAsMade();
    ShowWaitCursor(false);
    return TRUE;
}

// Resets the page to a new offer without recreating its window. The flag stays false until
// ShowAsMade has refilled the lists.
void CDlgAjanlat::Renew() {
    m_Initialised = false;
    // Assigning a value-initialised OfferPageFields resets every page field of that base at once.
    static_cast<OfferPageFields&>(*this) = OfferPageFields{};
    RestoreControlsAsMade(kListsFilledByCode);
    // Runs after the controls are restored, because it measures the header and rate labels where
    // they now stand.
    PlaceDeductibleCaptions();
    // The stored position and the scroll bar are both set to 0, so they stay in step.
    m_Scroll.position = 0;
    SetScrollPos(SB_VERT, 0, TRUE);
    ShowAsMade();
}

void CDlgAjanlat::ShowAsMade() {
    // The choice lists the code fills; the selections follow at the exchange below.
    m_Lists[0].ResetContent();
    // The list starts with every choice. FillGlassLimitList may later cut it to three.
    for (int i = 0; i < g_Offer.GetGlassLimitChoiceCount(); ++i) m_Lists[0].AddString(CTavrin::GetGlassLimitText(i));
    auto& periods = *static_cast<CComboBox*>(GetDlgItem(kInterruptionPeriod));
    periods.ResetContent();
    for (int i = 0; i < 4; ++i) periods.AddString(CTavrin::GetTermText(i));
    // The edit gets the page's solar base first, because the call below empties it when the solar
    // rule is not granted.
    m_AmountEdits[8].SetValue(m_SolarBase, true);
    auto& solarPeriods = m_PlainLists[1];
    solarPeriods.ResetContent();
    for (int i = 0; i < 5; ++i) solarPeriods.AddString(CNaperomuUzemszunet::GetPeriodText(i));
    solarPeriods.SetCurSel(m_SolarPeriod);
    auto& solarKinds = m_PlainLists[2];
    solarKinds.ResetContent();
    for (int i = 0; i < 3; ++i) solarKinds.AddString(CNaperomu::GetCoverKindText(i));
    solarKinds.SetCurSel(m_SolarCoverKind);
    // Must follow filling the solar lists, because it selects items in them.
    ApplySolarBusinessInterruption();
    auto& deductibles = *static_cast<CComboBox*>(GetDlgItem(kLiabilityDeductible));
    deductibles.ResetContent();
    for (int i = 0; i < 3; ++i) deductibles.AddString(CTavrin::GetLiabilityDeductibleText(i));
    // Sets all three limit selections to 1, both in the page and in the offer header.
    InitLiabilityLimitLists();

    if (IsBitSet(g_ApprovalFlagsB, kBusinessPolicyBit)) {
        for (int id : {kBusinessPolicyCaption, kBusinessPolicyList, kBusinessPolicyValue}) ShowControl(id, true);
    } else if (m_BusinessPolicyDiscount > 1) {
        ShowControl(kBusinessPolicyCaption, true);
        ShowControl(kBusinessPolicyValue, true);
    }
    auto& priority = *static_cast<CComboBox*>(GetDlgItem(kPriorityTradeList));
    priority.ResetContent();
    for (int i = 0; i < CTavrin::GetPriorityTradeChoiceCount(); ++i) priority.AddString(CTavrin::GetPriorityTradeDiscountText(i));
    auto& quantity = *static_cast<CComboBox*>(GetDlgItem(kQuantityList));
    quantity.ResetContent();
    for (int i = 0; i < 6; ++i) quantity.AddString(CTavrin::GetQuantityDiscountText(i));

    const CAjanlat& h = g_Offer.Header;
    // Only these two captions are written here.
    SetMultiplierCaption(kMultiplierButtons[2], h.InterruptionMultiplier);
    SetMultiplierCaption(kMultiplierButtons[3], h.TransitMultiplier);
    for (CButton& button : m_MultiplierButtons) {
        button.EnableWindow(TRUE);
        button.ShowWindow(SW_SHOW);
    }

    // Set before the exchange pushes the fields into the filled controls.
    m_Initialised = true;
    UpdateData(FALSE);
    // A new offer's controls are in the states its data give them from the start, as after a load:
    // the glass limit list, the surcharge caption, the discount lists, the direct-debit button.
    UpdateControlStates();
}

void CDlgAjanlat::SetColours() {
    // Colour 0 goes behind the section captions and colour 1 behind everything else.
    const COLORREF caption = g_DialogColours[0];
    const COLORREF body = g_DialogColours[1];
    for (int id : kSections)
        m_Groups[id].SetStyle(CXPGroupBox::Window).SetCaptionBackgroundColor(caption).SetBackgroundColor(body)
            .SetCaptionTextColor(RGB(255, 255, 255)).SetFontBold(TRUE);
    const auto frame = [this, body](int id, bool bold) {
        m_Groups[id].SetStyle(CXPGroupBox::Window).SetCaptionBackgroundColor(body).SetBackgroundColor(body)
            .SetCaptionTextColor(RGB(0, 0, 0)).SetBorderColor(RGB(0, 0, 0)).SetFontBold(bold ? TRUE : FALSE);
    };
    for (int id : kInnerFrames) frame(id, true);
    for (int id : kPlainFrames) frame(id, false);
    // Every label takes the body colour as its background.
    for (auto& [id, label] : m_Labels) label.SetBkColor(body);
    for (int id : kBoldLabels)
        if (CLabel* label = LabelFor(id)) label->SetFontBold(TRUE);
    for (int id : kTotalRows)
        if (CLabel* label = LabelFor(id)) label->SetFontBold(TRUE).SetBorder(TRUE).SetFontSize(kTotalRowPoints);
}

void CDlgAjanlat::SetUpInfoButtons() {
    struct Info {
        int Icon;
        int OutIcon;
        const char* Tip;
    };
    // Entry i configures m_InfoButtons[i]. A tip is set only when the balloon tooltip is enabled
    // without error.
    constexpr std::array<Info, 3> kInfo{{
        {kInfoIcon, CButtonST::BTNST_AUTO_DARKER, "Információk az engedményekről"},
        {kGreyInfoIcon, CButtonST::BTNST_AUTO_GRAY, "Kiemelt szakmák listája"},
        {kGreyInfoIcon, CButtonST::BTNST_AUTO_GRAY, "éves nyereség + folyamatos éves üzemi költségek"},
    }};
    for (size_t i = 0; i < kInfo.size(); ++i) {
        CButtonST& button = m_InfoButtons[i];
        button.SetIcon(kInfo[i].Icon, kInfo[i].OutIcon);
        button.SetFlat(TRUE);
        if (button.EnableBalloonTooltip() == CButtonST::BTNST_OK) button.SetTooltipText(kInfo[i].Tip);
    }
}

void CDlgAjanlat::SetMultiplierCaption(int id, double multiplier) {
    CString caption;
    caption.Format("%.2f", multiplier);
    ShowText(id, caption);
}

// Each transit row gets its deductible beside its rate: left and right of the "Önrész" header,
// top and bottom of the row's rate label.
CRect CDlgAjanlat::DeductibleCaptionRect(size_t row) {
    // Combines the header's horizontal span with the rate label's vertical span, both in client
    // coordinates. For example, a header at 300–420 and a rate at 200–220 give the rectangle (300,
    // 200, 420, 220).
    CRect header;
    GetDlgItem(kTransitDeductibleHeader)->GetWindowRect(&header);
    ScreenToClient(&header);
    CRect rate;
    GetDlgItem(kDeductibleCaptions[row].RateLabel)->GetWindowRect(&rate);
    ScreenToClient(&rate);
    return CRect(header.left, rate.top, header.right, rate.bottom);
}

void CDlgAjanlat::CreateDeductibleCaptions() {
    for (size_t i = 0; i < kDeductibleCaptions.size(); ++i) {
        auto caption = std::make_unique<CStatic>();
        // Sunken, with the text centred vertically, and carrying the dialog's font. Each
        // unique_ptr in m_DeductibleCaptions owns its control.
        caption->Create(kDeductibleCaptions[i].Text, WS_CHILD | WS_VISIBLE | SS_SUNKEN | SS_CENTERIMAGE,
                        DeductibleCaptionRect(i), this, static_cast<UINT>(kDeductibleCaptions[i].Id));
        caption->SetFont(GetFont());
        m_DeductibleCaptions[i] = std::move(caption);
    }
}

// Back beside their rates as the template has them, after the page was scrolled.
void CDlgAjanlat::PlaceDeductibleCaptions() {
    // Moves the existing captions rather than creating new ones.
    for (size_t i = 0; i < kDeductibleCaptions.size(); ++i) {
        const CRect place = DeductibleCaptionRect(i);
        m_DeductibleCaptions[i]->MoveWindow(&place);
    }
}
