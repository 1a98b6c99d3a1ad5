// The print preview of a print host: its own window, titled "Corvalinde nyomtatási kép", shown
// maximised in place of the main window, which is hidden until the preview closes. Every printing
// step of the preview goes back to the print host; the preview's Print button sends the print
// command to the main window.
#pragma once

#include <memory>

#include "platform/gui/CPrintPreview.h"

class CPrintLabel;

inline constexpr UINT ID_FILE_PRINT = 57607;

class CViewPrintPreview : public PreviewPrinting {
public:
    CViewPrintPreview(CPrintLabel& printHost, CWnd* owner);
    ~CViewPrintPreview() override;

    // Opens the preview; FALSE (after telling the user) when it could not be opened.
    BOOL StartPreview();
    // Posts the print command to the main window the preview stands in for.
    void ForwardPrintCommand();
    // The preview's Print button: the main window's print command prints what the preview shows.
    void OnFilePrint();
    CPrintPreview& Window() { return *m_window; }

    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrintCommand() override;
    void OnEndPrintPreview() override;

private:
    CPrintLabel& m_printHost;
    CWnd* m_owner;
    std::unique_ptr<CPrintPreview> m_window;
};
