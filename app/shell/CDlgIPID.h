// The product-information declaration ("IPID"), asked for when the main window first shows: the
// agent declares that the customer's needs were assessed and the product-information document
// handed over, and may save that document. The dialog is worked with the mouse: it takes no keys,
// and cancelling it (only the system's close key can) ends the program.
#pragma once

#include <array>

#include "platform/canvas/GdiObjects.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/CLabel.h"

class CDlgIPID : public CDialogEx {
public:
    explicit CDlgIPID(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Swallows every key-down: Enter, Esc and F1 do nothing here.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnBnClickedDownload();

    std::array<CLabel, 5> m_Labels;
    CBrush m_Background;
};
