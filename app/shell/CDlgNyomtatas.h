// The print dialog: saves the current offer's documents as PDF files. Each button proposes a file
// name beside the offer file, asks for the path in a save dialog and has the document built,
// written and opened. The template's paper printing and preview controls stay hidden and disabled;
// they print or preview through the main window's print host.
#pragma once

#include "output/PaperPrintJob.h"
#include "platform/gui/CDialog.h"

// Posted by the print dialog to itself when the page list was confirmed.
inline constexpr UINT WM_PRINT_SELECTED_PAGES = 0x0400 + 1;

class CPrintLabel;

class CDlgNyomtatas : public CDialog {
public:
    // printHost: the main window's print host, not owned.
    CDlgNyomtatas(CWnd* parent, CPrintLabel* printHost);

    BOOL OnInitDialog() override;
    // Keeps an open print preview's toolbar up to date while the dialog runs.
    BOOL ContinueModal() override;

protected:
    const MessageMap* GetMessageMap() const override;
    // The page list's confirmed selection arrives here and prints the full offer.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnSaveDocument(UINT id);
    void OnSaveSiteList();
    void OnSaveDirectDebit();
    void OnDataExchangeInfo();
    void OnPrintOffer();
    void OnPreviewOffer();
    void OnPrintPremiumCalc();
    void OnPreviewPremiumCalc();
    void OnPrintCoverLetter();
    void OnPreviewCoverLetter();
    void OnPrintMissingData();
    void OnPrintChosenPages();
    void PrintWith(PrintMode mode, bool preview);

    CPrintLabel* m_printHost;
};
