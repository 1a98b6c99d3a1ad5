/*
 * Edits the approval request held in an offer. LoadFrom copies the offer's fields into the
 * members, DoDataExchange moves them between the members and the controls and caps their lengths,
 * and StoreInto writes them back. OnInitDialog fills the site-survey list, then lets the base run
 * the first exchange, then sets the printable tick and enables or hides controls by g_UserMode.
 * Several handlers write straight into g_Offer or g_Config as well as into the members, so those
 * changes reach the offer before StoreInto runs and stay there whatever button closes the dialog.
 */
#include "app/dialogs/CDlgZizIndoklas.h"

#include "app/dialogs/ApprovalRequestIds.h"
#include "app/dialogs/CDlgFeljegyzes.h"
#include "document/CKonfig.h"
#include "document/OptionLists.h"
#include "document/ShellGlobals.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CommandLine.h"
#include "platform/core/FileDialog.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/MessageMap.h"

using namespace approval_request;

namespace {
// Colour of the approver and position captions and of the save note.
constexpr COLORREF kRed = RGB(255, 0, 0);
// Site-survey list index whose choice shows the survey note, both on opening and when the
// selection changes.
constexpr int kSurveyDone = 2;
constexpr const char* kDropRequestQuestion = "Az indoklás adatai elvesznek. Kilép a módosítások mentése nélkül?";
}  // namespace

// Closed by Cancel the request still goes back to the offer as it was loaded (with what its
// buttons wrote there); what was typed since is dropped only when the user says so.
CDlgZizIndoklas::CDlgZizIndoklas(CWnd* parent) : CDialog(537, parent) { AskBeforeCancelDropsWork(kDropRequestQuestion); }

// The remarks are not loaded here: OnInitDialog rebuilds them from g_Offer each time the dialog
// opens.
void CDlgZizIndoklas::LoadFrom(const CTavrin& offer) {
    m_Justification = offer.ApprovalJustification;
    m_RequesterName = offer.RequesterName;
    m_RequestDate = offer.RequestDate;
    m_ApprovalDate = offer.ApprovalDate;
    m_ApproverName1 = offer.ApproverName1;
    m_ApproverName2 = offer.ApproverName2;
    m_ApproverPosition1 = offer.ApproverPosition1;
    m_ApproverPosition2 = offer.ApproverPosition2;
    m_SurveyChoice = offer.SiteSurveyChoice;
    m_Attachment1 = offer.AttachmentPath1;
    m_Attachment2 = offer.AttachmentPath2;
    // Only bit 0 of the flags becomes the tick, e.g. flags 7 give 1 and flags 6 give 0.
    m_Printable = offer.ApprovalFlagsB & 1;
}

void CDlgZizIndoklas::StoreInto(CTavrin& offer) const {
    offer.ApprovalJustification = m_Justification;
    offer.RequesterName = m_RequesterName;
    offer.RequestDate = m_RequestDate;
    offer.ApprovalDate = m_ApprovalDate;
    offer.ApproverName1 = m_ApproverName1;
    offer.ApproverName2 = m_ApproverName2;
    offer.ApproverPosition1 = m_ApproverPosition1;
    offer.ApproverPosition2 = m_ApproverPosition2;
    offer.SiteSurveyChoice = m_SurveyChoice;
    offer.AttachmentPath1 = m_Attachment1;
    offer.AttachmentPath2 = m_Attachment2;
    // Clears bit 0 and sets it from the tick, leaving the other bits as they were, e.g. flags 6
    // with the tick set become 7.
    offer.ApprovalFlagsB = (offer.ApprovalFlagsB & ~1) | (m_Printable ? 1 : 0);
}

// The control bindings come before the value exchanges so the members such as m_surveyList and
// m_printableBox are attached before OnInitDialog uses them. kSiteSurvey and kPrintable are bound
// both as controls and as values.
void CDlgZizIndoklas::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kSecondAttachment, m_attachment2);
    DDX_Control(dx, kFirstAttachment, m_attachment1);
    DDX_Control(dx, kAttachmentNote, m_attachmentNote);
    DDX_Control(dx, kPrintable, m_printableBox);
    DDX_Control(dx, kSiteSurvey, m_surveyList);
    DDX_Control(dx, kSurveyNote, m_surveyNote);
    DDX_Control(dx, kRemarksButton, m_remarksButton);
    DDX_Control(dx, kSaveNote, m_saveNote);
    DDX_Control(dx, kPositionsCaption, m_positionsLabel);
    DDX_Control(dx, kApproversCaption, m_approversLabel);
    DDX_Text(dx, kJustification, m_Justification);
    // When saving, text over the limit fails validation and UpdateData(TRUE) returns FALSE. The
    // approval date, the approver positions and the remarks have no limit.
    DDV_MaxChars(dx, m_Justification, 1400);
    DDX_Text(dx, kRemarks, m_Remarks);
    DDX_Text(dx, kRequestDate, m_RequestDate);
    DDV_MaxChars(dx, m_RequestDate, 40);
    DDX_Text(dx, kRequesterName, m_RequesterName);
    DDV_MaxChars(dx, m_RequesterName, 40);
    DDX_Text(dx, kApprovalDate, m_ApprovalDate);
    DDX_Text(dx, kSecondApproverName, m_ApproverName2);
    DDV_MaxChars(dx, m_ApproverName2, 40);
    DDX_Text(dx, kFirstApproverName, m_ApproverName1);
    DDV_MaxChars(dx, m_ApproverName1, 40);
    DDX_Text(dx, kSecondApproverPosition, m_ApproverPosition2);
    DDX_Text(dx, kFirstApproverPosition, m_ApproverPosition1);
    // Stores the list's selected index, or -1 when nothing is selected.
    DDX_CBIndex(dx, kSiteSurvey, m_SurveyChoice);
    DDX_Check(dx, kPrintable, m_Printable);
    DDX_Text(dx, kFirstAttachment, m_Attachment1);
    DDX_Text(dx, kSecondAttachment, m_Attachment2);
}

BOOL CDlgZizIndoklas::OnInitDialog() {
    // Goes through GetDlgItem because m_surveyList is attached only by the exchange in the base
    // call below. The list must be filled first so that exchange can select m_SurveyChoice.
    for (const char* choice : g_SiteSurveyTexts) static_cast<CComboBox*>(GetDlgItem(kSiteSurvey))->AddString(choice);
    CDialog::OnInitDialog();
    m_approversLabel.SetTextColor(kRed);
    m_positionsLabel.SetTextColor(kRed);
    m_saveNote.SetTextColor(kRed);
    // Rebuilt from the offer rather than kept from an earlier opening.
    m_Remarks.Empty();
    g_Offer.BuildHeadOfficeRemarks(m_Remarks);

    const bool agent = g_UserMode == UserMode::Agent;
    // Agents can neither open the remarks nor set the approval date.
    for (int id : {kRemarksButton, kApprovalDate, kApprovalDateCaption}) GetDlgItem(id)->EnableWindow(!agent);
    m_surveyNote.ShowWindow(m_SurveyChoice == kSurveyDone ? SW_SHOW : SW_HIDE);

    // The tick: never while an approval is missing or ungranted; kept once the saved offer had it.
    CEngedelyezes& approvals = g_Offer.Approvals;
    const bool blocking = approvals.HasUngrantedBlockingApproval() != 0;
    if (blocking || approvals.HasMissingApproval(approvals.GetEntries(), g_SavedOffer.Approvals.GetEntries(), g_UserMode)) {
        m_Printable = 0;
        // The offer's flag is cleared at once, not only when StoreInto runs.
        g_Offer.ApprovalFlagsB &= ~1;
        m_printableBox.SetCheck(BST_UNCHECKED);
        m_printableBox.EnableWindow(FALSE);
    } else if (CEngedelyezes::IsPrintTickSet(g_SavedOffer)) {
        // Reached only when no approval is blocking or missing.
        LockPrintableTick();
    }
    // Any grant up to the user's authority locks the box, even after the tick was cleared or
    // locked above.
    if (approvals.CountGrantedUpToAuthority(g_UserMode) != 0) m_printableBox.EnableWindow(FALSE);
    // Runs after the line above, so head office can change the tick whenever no blocking approval
    // is ungranted, even a locked one.
    if (g_UserMode == UserMode::HeadOffice && !blocking) m_printableBox.EnableWindow(TRUE);

    if (agent)
        for (int id : {kApproversCaption, kPositionsCaption, kSaveNote, kApprovalDateCaption, kSaveButton,
                       kFirstApproverPosition, kApprovalDate, kSecondApproverPosition, kFirstApproverName,
                       kSecondApproverName})
            GetDlgItem(id)->EnableWindow(FALSE);
    const bool ownSigners = g_UserMode == UserMode::HeadOffice || g_UserMode == UserMode::SeniorSpecialist;
    GetDlgItem(kOwnSignersButton)->EnableWindow(ownSigners);
    GetDlgItem(kOwnSignersButton)->ShowWindow(ownSigners ? SW_SHOW : SW_HIDE);
    m_attachmentNote.SetTextColor(RGB(0, 0, 255));
    // Pushes the rebuilt remarks and the members changed above into the controls.
    UpdateData(FALSE);
    return TRUE;
}

void CDlgZizIndoklas::LockPrintableTick() {
    m_Printable = 1;
    g_Offer.ApprovalFlagsB |= 1;
    m_printableBox.SetCheck(BST_CHECKED);
    m_printableBox.EnableWindow(FALSE);
}

void CDlgZizIndoklas::OnOK() {
    // A failed validation keeps the dialog open with the user's text.
    if (!UpdateData(TRUE)) return;
    CDialog::OnOK();
}

void CDlgZizIndoklas::OnBnClickedRemarks() {
    // Reads the typed fields first so the UpdateData(FALSE) at the end does not overwrite them
    // with older member values.
    UpdateData(TRUE);
    CDlgFeljegyzes remarks(this);
    remarks.LoadFrom(g_Offer);
    if (remarks.DoModal() != IDOK) return;
    remarks.StoreInto(g_Offer);
    m_Remarks.Empty();
    // The remarks text is rebuilt from what the remarks dialog stored into the offer.
    g_Offer.BuildHeadOfficeRemarks(m_Remarks);
    UpdateData(FALSE);
}

void CDlgZizIndoklas::ShowApprovers() {
    // Sets only these four edits, so text typed into the other fields stays unexchanged.
    SetDlgItemText(kFirstApproverName, m_ApproverName1);
    SetDlgItemText(kFirstApproverPosition, m_ApproverPosition1);
    SetDlgItemText(kSecondApproverName, m_ApproverName2);
    SetDlgItemText(kSecondApproverPosition, m_ApproverPosition2);
}

void CDlgZizIndoklas::OnBnClickedOwnSigners() {
    // Copies the approvers from the settings into both the offer and the members; the settings
    // themselves are not changed.
    g_Offer.ApproverName1 = m_ApproverName1 = g_Config.ApproverName1;
    g_Offer.ApproverPosition1 = m_ApproverPosition1 = g_Config.ApproverPosition1;
    g_Offer.ApproverName2 = m_ApproverName2 = g_Config.ApproverName2;
    g_Offer.ApproverPosition2 = m_ApproverPosition2 = g_Config.ApproverPosition2;
    ShowApprovers();
}

// The approvers kept in the settings file for the next offers; a failed write is told and the
// old file stays.
void CDlgZizIndoklas::OnBnClickedSave() {
    // The offer takes the approvers whatever the file write returns.
    UpdateData(TRUE);
    g_Config.ApproverName1 = m_ApproverName1;
    g_Config.ApproverPosition1 = m_ApproverPosition1;
    g_Config.ApproverName2 = m_ApproverName2;
    g_Config.ApproverPosition2 = m_ApproverPosition2;
    g_Offer.ApproverName1 = g_Config.ApproverName1;
    g_Offer.ApproverPosition1 = g_Config.ApproverPosition1;
    g_Offer.ApproverName2 = g_Config.ApproverName2;
    g_Offer.ApproverPosition2 = g_Config.ApproverPosition2;
    // Only a successful write is confirmed here.
    if (g_Config.SaveToFile()) AfxMessageBox("Az adatok mentése megtörtént.");
}

void CDlgZizIndoklas::OnCbnSelchangeSiteSurvey() {
    // Reads the list itself, because m_SurveyChoice changes only on an exchange.
    m_surveyNote.ShowWindow(m_surveyList.GetCurSel() == kSurveyDone ? SW_SHOW : SW_HIDE);
}

// The chosen existing file's path goes into both the member and its edit, so a later
// UpdateData(TRUE) reads the same value. Cancel leaves both as they were.
void CDlgZizIndoklas::ChooseAttachment(CString& path, int edit) {
    CFileDialog dialog(TRUE, nullptr, CommandLine::GetProgramFolder() + "*.*", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "All Files (*.*)|*.*|", this);
    dialog.m_ofn.lpstrTitle = "Melléklet kiválasztása";
    if (dialog.DoModal() != IDOK) return;
    path = dialog.GetPathName();
    SetDlgItemText(edit, path);
}

void CDlgZizIndoklas::OnBnClickedAddAttachment1() { ChooseAttachment(m_Attachment1, kFirstAttachment); }
void CDlgZizIndoklas::OnBnClickedAddAttachment2() { ChooseAttachment(m_Attachment2, kSecondAttachment); }
// Clears the member and the edit together so the next exchange cannot bring the old path back.
void CDlgZizIndoklas::OnBnClickedRemoveAttachment1() { m_Attachment1.Empty(); SetDlgItemText(kFirstAttachment, ""); }
void CDlgZizIndoklas::OnBnClickedRemoveAttachment2() { m_Attachment2.Empty(); SetDlgItemText(kSecondAttachment, ""); }

const MessageMap* CDlgZizIndoklas::GetMessageMap() const {
    // Built once on first use; anything not listed falls through to the base map.
    static const MessageMap map(CDialog::GetMessageMap(), {
        ON_BN_CLICKED(kRemarksButton, &CDlgZizIndoklas::OnBnClickedRemarks),
        ON_BN_CLICKED(kOwnSignersButton, &CDlgZizIndoklas::OnBnClickedOwnSigners),
        ON_BN_CLICKED(kSaveButton, &CDlgZizIndoklas::OnBnClickedSave),
        ON_CBN_SELCHANGE(kSiteSurvey, &CDlgZizIndoklas::OnCbnSelchangeSiteSurvey),
        ON_BN_CLICKED(kAddFirstAttachment, &CDlgZizIndoklas::OnBnClickedAddAttachment1),
        ON_BN_CLICKED(kAddSecondAttachment, &CDlgZizIndoklas::OnBnClickedAddAttachment2),
        ON_BN_CLICKED(kRemoveFirstAttachment, &CDlgZizIndoklas::OnBnClickedRemoveAttachment1),
        ON_BN_CLICKED(kRemoveSecondAttachment, &CDlgZizIndoklas::OnBnClickedRemoveAttachment2),
    });
    return &map;
}
