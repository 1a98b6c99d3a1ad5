// The approval request: the justification of the request, the head office's remarks, the site
// survey, the requester and the approvers, and the "Nyomtatható" tick the print gate asks for.
// The approval sheet's "Indoklás" fills it from the offer (LoadFrom) and, however it closes,
// copies it back (StoreInto).
#pragma once

#include "app/controls/CClickEdit.h"
#include "document/CTavrin.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/CStatic.h"
#include "platform/gui/DataExchange.h"

class CDlgZizIndoklas : public CDialog {
public:
    explicit CDlgZizIndoklas(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void LoadFrom(const CTavrin& offer);
    void StoreInto(CTavrin& offer) const;
    // The snapshot's tick stands: checked and locked.
    void LockPrintableTick();

    CString m_Justification, m_Remarks, m_RequestDate, m_RequesterName, m_ApprovalDate;
    CString m_ApproverName2, m_ApproverName1, m_ApproverPosition2, m_ApproverPosition1;
    int m_SurveyChoice = 0;
    int m_Printable = 0;
    CString m_Attachment1, m_Attachment2;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnBnClickedRemarks();
    void OnBnClickedOwnSigners();
    void OnBnClickedSave();
    void OnCbnSelchangeSiteSurvey();
    void OnBnClickedAddAttachment1();
    void OnBnClickedAddAttachment2();
    void OnBnClickedRemoveAttachment1();
    void OnBnClickedRemoveAttachment2();
    void ChooseAttachment(CString& path, int edit);
    void ShowApprovers();

    CClickEdit m_attachment2, m_attachment1;
    CLabel m_attachmentNote;
    CButton m_printableBox;
    CComboBox m_surveyList;
    CStatic m_surveyNote;
    CButton m_remarksButton;
    CLabel m_saveNote, m_positionsLabel, m_approversLabel;
};
