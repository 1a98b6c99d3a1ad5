#include "app/pages/CDlgKalkulacio.h"

#include "app/controls/SwallowEnterEsc.h"
#include "app/pages/CoverSheetIds.h"
#include "document/CFedlap.h"
#include "document/CTavrin.h"
#include "document/ProgramGlobals.h"
#include "platform/core/MessageBox.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/KeyState.h"
#include "platform/gui/MessageMap.h"

namespace {

using namespace cover_sheet;

constexpr int kSalutationCount = 3;

constexpr COLORREF kPanelCaption = g_DialogColours[0];
constexpr COLORREF kPanelBody = g_DialogColours[1];
constexpr COLORREF kSettingsRed = RGB(191, 14, 14);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kNotePoints = 10;

// How each caption of the page looks: the captions of the texts kept in "Corvalinde.fd", and the
// note about them, are red.
struct LabelStyle {
    int id;
    bool bold;
    COLORREF text;
};
constexpr LabelStyle kLabelStyles[] = {
    {kAddresseeCaption, true, kBlack},
    {kAddresseeFaxCaption, true, kBlack},
    {kSalutationCaption, true, kBlack},
    {kRemarkCaption, true, kBlack},
    {kPartyNameCaption, true, kBlack},
    {kBrokerNameCaption, true, kBlack},
    {kNewLineHint, false, kBlack},
    {kLeftSignatoryNameCaption, true, kSettingsRed},
    {kLeftSignatoryPositionCaption, true, kSettingsRed},
    {kClerkCaption, true, kSettingsRed},
    {kPhoneCaption, true, kSettingsRed},
    {kFaxCaption, true, kSettingsRed},
    {kEmailCaption, true, kSettingsRed},
    {kRightSignatoryNameCaption, true, kSettingsRed},
    {kRightSignatoryPositionCaption, true, kSettingsRed},
    {kKeptFieldsNote, false, kSettingsRed},
};
// The note between the two separators is on the page's own background.

}  // namespace

void CDlgKalkulacio::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kAddresseeKind, m_AddresseeKindList);
    DDX_Control(dx, kSalutationTitle, m_SalutationList);
    DDX_Control(dx, kNamesPanel, m_NamesPanel);
    DDX_Control(dx, kCoverPanel, m_CoverPanel);
    for (size_t i = 0; i < m_NoteSeparators.size(); ++i) DDX_Control(dx, kNoteSeparators[i], m_NoteSeparators[i]);
    for (size_t i = 0; i < std::size(kLabelStyles); ++i) DDX_Control(dx, kLabelStyles[i].id, m_Labels[i]);
    DDX_Control(dx, kPrintNote, m_Labels[std::size(kLabelStyles)]);

    DDX_Text(dx, kPartyName, m_PartyName);
    DDV_MaxChars(dx, m_PartyName, 70);
    DDX_Text(dx, kBrokerName, m_BrokerName);
    DDV_MaxChars(dx, m_BrokerName, 50);
    DDX_Text(dx, kRemark, m_Remark);
    DDX_CBIndex(dx, kSalutationTitle, m_SalutationTitle);
    DDX_Text(dx, kAddresseeName, m_AddresseeName);
    DDV_MaxChars(dx, m_AddresseeName, 70);
    DDX_Text(dx, kAddresseeFax, m_AddresseeFax);
    DDV_MaxChars(dx, m_AddresseeFax, 20);
    DDX_Text(dx, kSalutationName, m_SalutationName);
    DDV_MaxChars(dx, m_SalutationName, 30);
    DDX_Text(dx, kClerk, m_Clerk);
    DDX_Text(dx, kPhone, m_Phone);
    DDX_Text(dx, kFax, m_Fax);
    DDX_Text(dx, kEmail, m_Email);
    DDX_Text(dx, kLeftSignatoryName, m_LeftSignatoryName);
    DDX_Text(dx, kLeftSignatoryPosition, m_LeftSignatoryPosition);
    DDX_Text(dx, kRightSignatoryName, m_RightSignatoryName);
    DDX_Text(dx, kRightSignatoryPosition, m_RightSignatoryPosition);
    DDX_CBIndex(dx, kAddresseeKind, m_AddresseeKind);
}

BOOL CDlgKalkulacio::OnInitDialog() {
    CDialog::OnInitDialog();
    StyleControls();
    for (int index = 0; index < kSalutationCount; ++index) m_SalutationList.AddString(CTavrin::GetSalutationText(index));
    m_SalutationList.SetCurSel(m_SalutationTitle);
    LoadSettingsFrom(g_CoverSheetSettings);
    UpdateData(FALSE);
    OnCbnSelchangeAddresseeKind();
    return TRUE;
}

void CDlgKalkulacio::StyleControls() {
    for (CXPGroupBox* panel : {&m_NamesPanel, &m_CoverPanel}) {
        panel->SetStyle(CXPGroupBox::Window)
            .SetCaptionBackgroundColor(kPanelCaption)
            .SetBackgroundColor(kPanelBody)
            .SetCaptionTextColor(RGB(255, 255, 255))
            .SetFontBold(TRUE);
    }
    for (size_t i = 0; i < std::size(kLabelStyles); ++i)
        m_Labels[i].SetBkColor(kPanelBody).SetTextColor(kLabelStyles[i].text).SetFontBold(kLabelStyles[i].bold);
    m_Labels[std::size(kLabelStyles)].SetFontBold(TRUE).SetFontSize(kNotePoints);
}

// The clerk and signatory texts: the page's fields and the settings, in the settings' own order.
void CDlgKalkulacio::StoreSettingsInto(CFedlap& settings) const {
    settings.RightSignatoryName = m_RightSignatoryName;
    settings.RightSignatoryPosition = m_RightSignatoryPosition;
    settings.LeftSignatoryName = m_LeftSignatoryName;
    settings.LeftSignatoryPosition = m_LeftSignatoryPosition;
    settings.Email = m_Email;
    settings.Phone = m_Phone;
    settings.Fax = m_Fax;
    settings.Clerk = m_Clerk;
}

void CDlgKalkulacio::LoadSettingsFrom(const CFedlap& settings) {
    m_RightSignatoryName = settings.RightSignatoryName;
    m_RightSignatoryPosition = settings.RightSignatoryPosition;
    m_LeftSignatoryName = settings.LeftSignatoryName;
    m_LeftSignatoryPosition = settings.LeftSignatoryPosition;
    m_Email = settings.Email;
    m_Phone = settings.Phone;
    m_Fax = settings.Fax;
    m_Clerk = settings.Clerk;
}

// A copy into the offer takes the user's texts into the settings too, so that the printed cover
// letter has them even when "Mentés" was never pressed; they are never copied back.
void CDlgKalkulacio::CopyToDocument(bool /*full*/) {
    g_Offer.PartyName = m_PartyName;
    g_Offer.BrokerName = m_BrokerName;
    g_Offer.CoverLetterRemark = m_Remark;
    g_Offer.SalutationTitle = m_SalutationTitle;
    g_Offer.AddresseeKind = m_AddresseeKind;
    g_Offer.AddresseeName = m_AddresseeName;
    g_Offer.AddresseeFax = m_AddresseeFax;
    g_Offer.SalutationName = m_SalutationName;
    StoreSettingsInto(g_CoverSheetSettings);
}

void CDlgKalkulacio::CopyFromDocument(bool /*full*/) {
    m_PartyName = g_Offer.PartyName;
    m_BrokerName = g_Offer.BrokerName;
    m_Remark = g_Offer.CoverLetterRemark;
    m_SalutationTitle = g_Offer.SalutationTitle;
    m_AddresseeKind = g_Offer.AddresseeKind;
    m_AddresseeName = g_Offer.AddresseeName;
    m_AddresseeFax = g_Offer.AddresseeFax;
    m_SalutationName = g_Offer.SalutationName;
}

void CDlgKalkulacio::UpdateControlStates() {
    static_cast<CEdit*>(GetDlgItem(kAddresseeName))->SetReadOnly(m_AddresseeKindList.GetCurSel() != OtherAddressee);
}

// The addressee follows the name its kind names; someone else is typed by the user.
void CDlgKalkulacio::OnCbnSelchangeAddresseeKind() {
    auto* addressee = static_cast<CEdit*>(GetDlgItem(kAddresseeName));
    const int kind = m_AddresseeKindList.GetCurSel();
    if (kind == OtherAddressee) {
        addressee->SetReadOnly(FALSE);
        addressee->SetWindowText("");
        return;
    }
    addressee->SetReadOnly(TRUE);
    CString name;
    GetDlgItemText(kind == BrokerAddressee ? kBrokerName : kPartyName, name);
    addressee->SetWindowText(name);
}

void CDlgKalkulacio::OnEnChangePartyName() {
    if (m_AddresseeKindList.GetCurSel() != PartyAddressee) return;
    CString name;
    GetDlgItemText(kPartyName, name);
    SetDlgItemText(kAddresseeName, name);
}

void CDlgKalkulacio::OnEnChangeBrokerName() {
    if (m_AddresseeKindList.GetCurSel() != BrokerAddressee) return;
    CString name;
    GetDlgItemText(kBrokerName, name);
    SetDlgItemText(kAddresseeName, name);
}

// "Mentés": the clerk and signatory texts for the next offers. A failed write is told by the
// settings write, which keeps the old file.
void CDlgKalkulacio::OnBnClickedSave() {
    UpdateData(TRUE);
    StoreSettingsInto(g_CoverSheetSettings);
    if (g_CoverSheetSettings.SaveToFile()) AfxMessageBox("Az adatok mentése megtörtént.", MB_OK);
}

// Enter and Esc do nothing on the page; only Ctrl+Enter in the remark goes on, where it starts a
// new line (anywhere else it would reach the page's default button and close the page).
BOOL CDlgKalkulacio::PreTranslateMessage(MSG* msg) {
    if (IsEnterOrEscKeyDown(msg)) {
        const CWnd* remark = GetDlgItem(kRemark);
        const bool newLineInRemark = msg->wParam == VK_RETURN && (GetKeyState(VK_CONTROL) & 0x8000) && remark &&
                                     msg->hwnd == remark->m_hWnd;
        if (!newLineInRemark) return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

const MessageMap* CDlgKalkulacio::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_BN_CLICKED(kSaveButton, &CDlgKalkulacio::OnBnClickedSave),
        ON_EN_CHANGE(kPartyName, &CDlgKalkulacio::OnEnChangePartyName),
        ON_EN_CHANGE(kBrokerName, &CDlgKalkulacio::OnEnChangeBrokerName),
        ON_CBN_SELCHANGE(kAddresseeKind, &CDlgKalkulacio::OnCbnSelchangeAddresseeKind),
    });
    return &map;
}
