// The print dialog: saves the current offer's documents as PDF files. Each button proposes a file
// name beside the offer file, asks for the path in a save dialog and has the document built,
// written and opened. The template's paper printing and preview controls stay hidden and disabled.
#pragma once

#include "platform/gui/CDialog.h"

class CPrintLabel;

class CDlgNyomtatas : public CDialog {
public:
    // printHost: the main window's print host, not owned.
    CDlgNyomtatas(CWnd* parent, CPrintLabel* printHost);

    BOOL OnInitDialog() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSaveDocument(UINT id);
    void OnSaveSiteList();
    void OnSaveDirectDebit();
    void OnDataExchangeInfo();

    CPrintLabel* m_printHost;
};
