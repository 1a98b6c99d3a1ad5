// The print host: a static control on a window that prints a form of the current offer on paper,
// or shows it in the print preview. Its print mode says what it prints: one of the single forms,
// or the full offer page by page as the page schedule lays it out.
#pragma once

#include <memory>

#include "output/PaperPrintJob.h"
#include "platform/gui/CPrintInfo.h"
#include "platform/gui/CStatic.h"

class CDC;
class CPage;
class CViewPrintPreview;

class CPrintLabel : public CStatic {
public:
    CPrintLabel();
    ~CPrintLabel() override;

    // Prints the current mode on a printer the user chooses; a cancelled choice prints nothing.
    // A job the printer refuses is reported to the user and aborted.
    void Print();
    // Shows the current mode in the print preview, in place of the main window; a second request
    // while the preview is open only brings it to the front.
    void PrintPreview();

    // The printing steps, for a print job and for the preview.
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrint(CDC* dc, CPrintInfo* info);
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info);
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info);

    // Whether a preview started here is shown; the preview clears it when it closes.
    bool IsPreviewOpen() const { return m_previewOpen != 0; }
    void EndPreview() { m_previewOpen = 0; }
    // Whether this host has shown a preview before (its preview window is kept from then on).
    bool HasPreviewed() const { return m_preview != nullptr; }
    // The preview window, while this host has one.
    CWnd* GetPreviewWindow() const;

    // What is printed; callers set it right before Print or PrintPreview, and it stays set.
    ::PrintMode PrintMode = ::PrintMode::PremiumCalculation;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    // A host that goes away (its sheet closes) closes its open preview first, as the preview's
    // own "Bezárás" does, so that the windows the preview stood in for come back.
    void OnDestroy();
    void PrintCoverLetter(CPage& page, UINT pageNumber, int pageCount);

    std::unique_ptr<CViewPrintPreview> m_preview;
    int m_previewOpen = 0;
};

// The main window's print command: prints with a host of its own in the mode of the main window's
// host when that host has shown a preview (the preview's Print button comes here), else the
// approval request.
void PrintFromMainWindow(const CPrintLabel& mainHost);
