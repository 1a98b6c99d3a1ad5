// The information viewer: one of the program's information texts, read-only, under a caption the
// caller chooses; "Nyomtatás" saves the text's PDF version where the user says and opens it.
#pragma once

#include "platform/gui/CDialog.h"
#include "platform/gui/CRichEditCtrl.h"

// The information texts the viewer is opened on.
inline constexpr int kHelpText = 114;
inline constexpr int kDiscountsText = 172;
inline constexpr int kPriorityTradesText = 173;
inline constexpr int kShoppingCentreText = 1598;

class CDlgInfoEngedely : public CDialog {
public:
    explicit CDlgInfoEngedely(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    CString m_Caption;
    int m_DocumentId = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnBnClickedSavePdf();

    CRichEditCtrl m_Text;
};

// The viewer on one of the program's texts, under its caption.
void ShowInfoViewer(CWnd* parent, const CString& caption, int documentId);
// The main window's help: the viewer on the program's help text.
void ShowHelpViewer(CWnd* parent);
