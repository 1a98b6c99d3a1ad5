// The head office's remarks on an approval request: predefined sentences chosen by ticks, an
// extra professional discount, the sites to inspect and a free text.
#pragma once

#include "platform/gui/CComboBox.h"
#include "document/CTavrin.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/DataExchange.h"

class CDlgFeljegyzes : public CDialog {
public:
    explicit CDlgFeljegyzes(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    // Remark bits 0 to 6 as the offer keeps them, and back.
    void LoadFrom(const CTavrin& offer);
    void StoreInto(CTavrin& offer) const;

    CComboBox m_percentList;
    int m_FreeText = 0, m_Remark1 = 0, m_Remark2 = 0, m_Remark3 = 0, m_DiscountRemark = 0;
    CString m_Text;
    int m_PercentChoice = 0;
    int m_ComputerListRemark = 0, m_InspectionRemark = 0;
    CString m_SiteNumbers;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnBnClickedFreeText();
    void OnBnClickedRemark1();
    void OnBnClickedRemark2();
    void OnBnClickedRemark3();
    void OnBnClickedDiscountRemark();
    void OnBnClickedComputerListRemark();
    void OnBnClickedInspectionRemark();
    void FollowBox(int box);
};
