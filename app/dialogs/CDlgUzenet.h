// The warning box of the approval sheet: its message on a yellow gradient.
#pragma once

#include "platform/gui/CDialog.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/CLabel.h"

class CDlgUzenet : public CDialogEx {
public:
    explicit CDlgUzenet(CWnd* parent = nullptr) : CDialogEx(540, parent) {}

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    CString m_Message;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    BOOL OnEraseBkgnd(CDC* dc);
    // Our window layer paints backgrounds with the window: the gradient is drawn there.
    void OnPaint();

    CLabel m_label;
};

// The gradient's pen (0 to 59) of a client row: the first at the top row, the last at the bottom.
int GradientPenIndex(int row, int height);
