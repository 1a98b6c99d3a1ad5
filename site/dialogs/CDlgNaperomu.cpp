/*
 * Runs the solar plant dialog over member copies of a site's record. OnInitDialog fills the
 * deductible and limit lists, styles the controls and applies the module state. It sets
 * m_Initialised just before the first UpdateData(FALSE). DoDataExchange binds the controls on
 * every pass but moves values only once the dialog is initialised. Each of those passes recomputes
 * the premiums from the site's record and Choices(), and rewrites the three premium labels. Change
 * handlers update their member and call UpdateData(FALSE). The two modules exclude each other, and
 * OK requires a sum and the chosen module's deductible before closing.
 */
#include "site/dialogs/CDlgNaperomu.h"

#include <algorithm>

#include "app/controls/SwallowEnterEsc.h"
#include "document/CAppData.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/canvas/CDC.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/DataExchange.h"
#include "site/dialogs/SolarDialogIds.h"

using namespace solar_dialog;

namespace {

constexpr UINT kTemplate = 541;
// The question MayDropWork asks before Cancel drops the edits.
constexpr const char* kDropSolarQuestion = "A naperőmű adatai elvesznek. Kilép a módosítások mentése nélkül?";
// Paired by index with m_Groups in DoDataExchange.
constexpr std::array<int, 2> kFrameIds{kRiskFactorsFrameId, kSupplementaryFrameId};
// The labels drawn on the dialog's colour: the sum, the deductible and the six supplementary risks.
constexpr std::array<int, 8> kCaptionIds{kSumCaptionId,  kDeductibleCaptionId, kStormCaptionId, kHailCaptionId,
                                         kSnowCaptionId, kLightningCaptionId,  kTheftCaptionId, kVandalismCaptionId};
// Order in which labels are bound: module, supplementary, total. DoDataExchange writes them as
// indices 0, 1 and 2.
constexpr std::array<int, 3> kPremiumLabelIds{kModulePremiumLabelId, kSupplementaryPremiumLabelId,
                                              kTotalPremiumLabelId};
constexpr int kPremiumPoints = 14;
// Each supplementary risk list gets rows 0..2 from its limit text function.
constexpr int kLimitRows = 3;

using LimitText = CString (*)(int);
// Indexed like m_LimitLists and m_Limits, so list i shows the texts of risk i.
constexpr std::array<LimitText, 6> kLimitTexts{
    &CNaperomu::GetStormLimitText, &CNaperomu::GetHailLimitText,  &CNaperomu::GetSnowLimitText,
    &CNaperomu::GetLightningLimitText, &CNaperomu::GetTheftLimitText, &CNaperomu::GetVandalismLimitText};

// Head-office users get their own deductible rows and label texts; each call passes this flag on.
bool IsHeadOffice() { return g_UserMode == UserMode::HeadOffice; }

// The check boxes that OnCtlColor paints on the dialog's colour: both module boxes and the whole
// range of risk question boxes.
bool IsOpaqueCheckBox(int id) {
    return id == kElectricalModuleBoxId || id == kNamedPerilsModuleBoxId ||
           (id >= kFirstRiskBoxId && id <= kLastRiskBoxId);
}

COLORREF Colour(int code) { return g_AppData.GetColour(code); }

}  // namespace

// The brush is made once and lives as long as the dialog, so OnCtlColor can return it on every
// paint.
CDlgNaperomu::CDlgNaperomu(CWnd* parent) : CDialogEx(kTemplate, parent), m_Background(Colour(AppColourBackground)) {
    AskBeforeCancelDropsWork(kDropSolarQuestion);
}

const MessageMap* CDlgNaperomu::GetMessageMap() const {
    using T = CDlgNaperomu;
    static const MessageMap map(CDialogEx::GetMessageMap(), {
        ON_EN_CHANGE(kSumId, &T::OnEnChangeSumInsured),
        ON_CONTROL_RANGE(BN_CLICKED, kFirstRiskBoxId, kLastRiskBoxId, &T::OnBnClickedRiskAnswer),
        ON_CONTROL_RANGE(CBN_SELCHANGE, kFirstLimitListId, kLastLimitListId, &T::OnCbnSelchangeRiskLimit),
        ON_CBN_SELCHANGE(kPercentDeductibleListId, &T::OnCbnSelchangeElectricalDeductible),
        ON_CBN_SELCHANGE(kFixedDeductibleListId, &T::OnCbnSelchangeNamedPerilsDeductible),
        ON_BN_CLICKED(kElectricalModuleBoxId, &T::OnBnClickedElectricalModule),
        ON_BN_CLICKED(kNamedPerilsModuleBoxId, &T::OnBnClickedNamedPerilsModule),
        ON_BN_CLICKED(IDOK, &T::OnBnClickedOk),
        ON_WM_CTLCOLOR(&T::OnCtlColor),
    });
    return &map;
}

// The index is clamped into the site slots, so -1 uses slot 0 and a too-large index uses the last
// slot.
CNaperomu& CDlgNaperomu::Record() const {
    return g_Offer.Sites[static_cast<size_t>(std::clamp(m_SiteIndex, 0, CTavrin::kSiteSlots - 1))].Solar;
}

// A negative sum counts as 0 in the calculation. The deductibles are passed as stored indices, not
// as list positions.
SolarChoices CDlgNaperomu::Choices() const {
    return {static_cast<unsigned>(std::max(m_SumInsured, 0)), m_ElectricalModule, m_NamedPerilsModule,
            m_PctDeductible, m_FixedDeductible, m_Answers, m_Limits};
}

BOOL CDlgNaperomu::OnInitDialog() {
    CDialogEx::OnInitDialog();
    for (CXPGroupBox& group : m_Groups) {
        group.SetBorderColor(Colour(AppColourBlack)).SetFontBold(TRUE).SetCaptionTextColor(Colour(AppColourBlack));
        group.SetBackgroundColor(Colour(AppColourBackground)).SetCaptionBackgroundColor(Colour(AppColourBackground));
    }

    // The lists are filled before the selections are worked out. SolarDeductibleSelection turns
    // each stored deductible into its position in the list filled for this kind of user.
    FillDeductibleList(m_PctList, SolarDeductibleList::Percentage);
    FillDeductibleList(m_FixedList, SolarDeductibleList::Fixed);
    m_PctSelection = SolarDeductibleSelection(SolarDeductibleList::Percentage, IsHeadOffice(), m_PctDeductible);
    m_FixedSelection = SolarDeductibleSelection(SolarDeductibleList::Fixed, IsHeadOffice(), m_FixedDeductible);
    for (size_t risk = 0; risk < m_LimitLists.size(); ++risk)
        for (int row = 0; row < kLimitRows; ++row) m_LimitLists[risk].AddString(kLimitTexts[risk](row));

    // The sum edit does not accept a minus sign.
    m_SumEdit.SetNegativeAllowed(false);
    m_SumEdit.SetValue(m_SumInsured, true);

    // The bold font is built from the box's current font. It is kept as a member because both
    // module boxes use it while the dialog is open.
    LOGFONT bold = m_ElectricalBox.GetFont()->GetLogFont();
    bold.lfWeight = FW_BOLD;
    m_BoldFont.CreateFontIndirect(&bold);
    m_ElectricalBox.SetFont(&m_BoldFont);
    m_NamedPerilsBox.SetFont(&m_BoldFont);
    SetBackgroundColor(m_Background.Colour());
    // Transparent captions show the dialog's own colour behind them.
    for (CLabel& caption : m_Captions) caption.SetTransparent(TRUE);

    // The first colour comes from the record's premium factor. Each later refresh recolours the
    // labels from premiums.raised.
    const bool raised = IsSolarFactorRaised(Record().PremiumFactor);
    for (CLabel& label : m_PremiumLabels) {
        label.SetFontBold(TRUE).SetFontSize(kPremiumPoints).SetBkColor(Colour(AppColourPremiumBackground));
        label.SetTextColor(Colour(raised ? AppColourRaisedPremiumText : AppColourPremiumText));
    }

    // The module state is applied before m_Initialised is set. The UpdateData(FALSE) that follows
    // is therefore the first pass to push the members into the controls and compute premiums. The
    // exchange run by the base class's initialisation only binds controls.
    ApplyModuleState();
    EnableSupplementaryRisks(m_NamedPerilsModule);
    m_Initialised = true;
    UpdateData(FALSE);
    return TRUE;
}

// List position item shows the text of the stored index StoredSolarDeductible gives for it, so
// OnCbnSelchange handlers map a selection back the same way.
void CDlgNaperomu::FillDeductibleList(CComboBox& list, SolarDeductibleList kind) {
    for (int item = 0; item < SolarDeductibleListRowCount(kind, IsHeadOffice()); ++item) {
        const int row = StoredSolarDeductible(kind, IsHeadOffice(), item);
        list.AddString(kind == SolarDeductibleList::Percentage ? CNaperomu::GetPctDeductibleText(row)
                                                               : CNaperomu::GetFixedDeductibleText(row));
    }
}

// Enables and shows the list together, or disables and hides it together.
void CDlgNaperomu::ShowDeductibleList(CComboBox& list, bool show) {
    list.EnableWindow(show ? TRUE : FALSE);
    list.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Both the list position and the stored deductible return to 0, the "-" row with nothing stored.
void CDlgNaperomu::ResetDeductible(SolarDeductibleList kind) {
    if (kind == SolarDeductibleList::Percentage) {
        m_PctSelection = 0;
        m_PctDeductible = 0;
    } else {
        m_FixedSelection = 0;
        m_FixedDeductible = 0;
    }
}

// One module at most: the ticked one's list is shown and usable, the other's is back on "-" and
// hidden; with neither, both lists are on "-" and unusable.
void CDlgNaperomu::ApplyModuleState() {
    // If both flags are set, electrical wins. With no module, both lists stay visible but
    // disabled.
    if (m_ElectricalModule) {
        ResetDeductible(SolarDeductibleList::Fixed);
        ShowDeductibleList(m_FixedList, false);
        ShowDeductibleList(m_PctList, true);
    } else if (m_NamedPerilsModule) {
        ResetDeductible(SolarDeductibleList::Percentage);
        ShowDeductibleList(m_PctList, false);
        ShowDeductibleList(m_FixedList, true);
    } else {
        ResetDeductible(SolarDeductibleList::Percentage);
        ResetDeductible(SolarDeductibleList::Fixed);
        m_PctList.EnableWindow(FALSE);
        m_FixedList.EnableWindow(FALSE);
    }
}

// Without named perils, all six limits are set to 0 and their lists are disabled. With it, the
// limits keep their values.
void CDlgNaperomu::EnableSupplementaryRisks(int namedPerils) {
    for (CComboBox& list : m_LimitLists) list.EnableWindow(namedPerils ? TRUE : FALSE);
    if (!namedPerils) m_Limits.fill(0);
}

void CDlgNaperomu::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, kSumId, m_SumEdit);
    DDX_Control(dx, kElectricalModuleBoxId, m_ElectricalBox);
    DDX_Control(dx, kNamedPerilsModuleBoxId, m_NamedPerilsBox);
    DDX_Control(dx, kPercentDeductibleListId, m_PctList);
    DDX_Control(dx, kFixedDeductibleListId, m_FixedList);
    for (size_t i = 0; i < m_LimitLists.size(); ++i)
        DDX_Control(dx, kFirstLimitListId + static_cast<int>(i), m_LimitLists[i]);
    for (size_t i = 0; i < m_RiskBoxes.size(); ++i)
        DDX_Control(dx, kFirstRiskBoxId + static_cast<int>(i), m_RiskBoxes[i]);
    for (size_t i = 0; i < m_Groups.size(); ++i) DDX_Control(dx, kFrameIds[i], m_Groups[i]);
    for (size_t i = 0; i < m_Captions.size(); ++i) DDX_Control(dx, kCaptionIds[i], m_Captions[i]);
    for (size_t i = 0; i < m_PremiumLabels.size(); ++i) DDX_Control(dx, kPremiumLabelIds[i], m_PremiumLabels[i]);
    // Before initialisation, only binding happens. This keeps an early exchange from copying empty
    // controls into the members, and from pricing half-filled choices.
    if (!m_Initialised) return;

    DDX_Check(dx, kElectricalModuleBoxId, m_ElectricalModule);
    DDX_Check(dx, kNamedPerilsModuleBoxId, m_NamedPerilsModule);
    for (size_t i = 0; i < m_Answers.size(); ++i) DDX_Check(dx, kFirstRiskBoxId + static_cast<int>(i), m_Answers[i]);
    for (size_t i = 0; i < m_Limits.size(); ++i) DDX_CBIndex(dx, kFirstLimitListId + static_cast<int>(i), m_Limits[i]);
    DDX_CBIndex(dx, kPercentDeductibleListId, m_PctSelection);
    DDX_CBIndex(dx, kFixedDeductibleListId, m_FixedSelection);

    // Every initialised exchange, in either direction, recomputes the premiums. m_TotalPremium
    // keeps the total for OK's minimum check.
    const SolarPremiums premiums = CalcSolarPremiums(Record(), Choices());
    m_TotalPremium = static_cast<int>(premiums.total);
    FormatSolarPremiumLabel(m_PremiumLabels[0], "Éves díj:", premiums.module, premiums.raised);
    FormatSolarPremiumLabel(m_PremiumLabels[1], "Éves díj:", premiums.supplementary, premiums.raised);
    FormatSolarPremiumLabel(m_PremiumLabels[2], "Éves díj összesen:", premiums.total, premiums.raised);
}

// A zero amount hides the label, so a module that is not chosen shows no premium.
void CDlgNaperomu::FormatSolarPremiumLabel(CLabel& label, const char* caption, ULONGLONG amount, bool raised) {
    if (amount == 0) {
        label.ShowWindow(SW_HIDE);
        return;
    }
    label.SetText(SolarPremiumLabelText(caption, amount, IsHeadOffice()));
    label.SetTextColor(Colour(raised ? AppColourRaisedPremiumText : AppColourPremiumText));
    label.ShowWindow(SW_SHOW);
}

// Change notifications sent by SetValue during initialisation are ignored.
void CDlgNaperomu::OnEnChangeSumInsured() {
    if (!m_Initialised) return;
    m_SumInsured = static_cast<int>(m_SumEdit.GetValue());
    UpdateData(FALSE);
}

// The answer index is the id's offset from kFirstRiskBoxId, so the box ids must run in the order
// of m_Answers.
void CDlgNaperomu::OnBnClickedRiskAnswer(UINT id) {
    const size_t question = id - kFirstRiskBoxId;
    m_Answers[question] = m_RiskBoxes[question].GetCheck() == BST_CHECKED ? 1 : 0;
    UpdateData(FALSE);
}

// No selection (-1) counts as row 0.
void CDlgNaperomu::OnCbnSelchangeRiskLimit(UINT id) {
    const size_t risk = id - kFirstLimitListId;
    m_Limits[risk] = std::max(m_LimitLists[risk].GetCurSel(), 0);
    UpdateData(FALSE);
}

// The list position is turned into the stored deductible index, for the current kind of user.
void CDlgNaperomu::OnCbnSelchangeElectricalDeductible() {
    m_PctSelection = std::max(m_PctList.GetCurSel(), 0);
    m_PctDeductible = StoredSolarDeductible(SolarDeductibleList::Percentage, IsHeadOffice(), m_PctSelection);
    UpdateData(FALSE);
}

void CDlgNaperomu::OnCbnSelchangeNamedPerilsDeductible() {
    m_FixedSelection = std::max(m_FixedList.GetCurSel(), 0);
    m_FixedDeductible = StoredSolarDeductible(SolarDeductibleList::Fixed, IsHeadOffice(), m_FixedSelection);
    UpdateData(FALSE);
}

// UpdateData(TRUE) reads both boxes. Ticking this box clears the other, while unticking leaves the
// other as it was. The supplementary risks then follow named perils, and UpdateData(FALSE) shows
// the cleared box.
void CDlgNaperomu::OnBnClickedElectricalModule() {
    UpdateData(TRUE);
    if (m_ElectricalModule) m_NamedPerilsModule = 0;
    ApplyModuleState();
    EnableSupplementaryRisks(m_NamedPerilsModule);
    UpdateData(FALSE);
}

void CDlgNaperomu::OnBnClickedNamedPerilsModule() {
    UpdateData(TRUE);
    if (m_NamedPerilsModule) m_ElectricalModule = 0;
    ApplyModuleState();
    EnableSupplementaryRisks(m_NamedPerilsModule);
    UpdateData(FALSE);
}

// For users outside head office, the stored deductibles are worked out again from the list
// positions. The required-data check follows: a zero sum, or a chosen module whose deductible is
// 0, keeps the dialog open. With no module chosen, only the sum is required.
void CDlgNaperomu::OnBnClickedOk() {
    UpdateData(TRUE);
    if (!IsHeadOffice()) {
        if (m_ElectricalModule)
            m_PctDeductible = StoredSolarDeductible(SolarDeductibleList::Percentage, false, m_PctSelection);
        if (m_NamedPerilsModule)
            m_FixedDeductible = StoredSolarDeductible(SolarDeductibleList::Fixed, false, m_FixedSelection);
    }
    const bool deductibleMissing = (m_ElectricalModule && m_PctDeductible == 0) ||
                                   (m_NamedPerilsModule && m_FixedDeductible == 0);
    if (m_SumInsured == 0 || deductibleMissing) {
        AfxMessageBox("A biztosítási összeg és az önrészesedés mértéke kötelező adat.", MB_OK);
        return;
    }
    // The minimum check runs only when a premium is shown, and it only warns: the dialog closes
    // anyway.
    if (m_TotalPremium != 0 && CNaperomu::IsSumBelowMinimum(static_cast<unsigned>(m_SumInsured)))
        AfxMessageBox("A modul minimális biztosítási összegének értéke 10.000.000 Ft."
                      "\n\nAz ajánlat a feltétel(ek) teljesülése nélkül nem nyomtatható.",
                      MB_OK);
    EndDialog(IDOK);
}

// The dialog and its check boxes on the dialog's own colour, with the one brush it keeps.
HBRUSH CDlgNaperomu::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    // Returns the member brush, because the returned brush must outlive this call. Every other
    // control and kind gets the base class's colours.
    if (kind == CTLCOLOR_DLG || (control && IsOpaqueCheckBox(control->GetDlgCtrlID()))) {
        dc->SetBkColor(m_Background.Colour());
        return &m_Background;
    }
    return CDialogEx::OnCtlColor(dc, control, kind);
}

// Every message goes through SwallowEnterEsc, whose result decides whether it is handled here.
BOOL CDlgNaperomu::PreTranslateMessage(MSG* msg) { return SwallowEnterEsc(*this, msg); }
