// The descriptions of the economic activities, read-only, with a search: each press of the search
// button shows the next place the text occurs in red, from the top again after the last one. What
// was found last is remembered across openings of the viewer.
#pragma once

#include "platform/gui/CDialog.h"
#include "platform/gui/CRichEditCtrl.h"

// The rich text the viewer shows.
inline constexpr UINT kActivityDescriptionsText = 175;

class CDlgKSH : public CDialog {
public:
    explicit CDlgKSH(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    CString m_SearchText;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnBnClickedSearch();
    // Gives the highlighted hit its own format back.
    void RestoreHit();
    bool FindAndHighlight();

    CRichEditCtrl m_Text;
    CString m_LastSearched;  // at most 40 characters
};
