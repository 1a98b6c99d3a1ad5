// The print preview: a window of its own that shows the pages a program prints, one or two at a
// time, with a toolbar to print, page, zoom and close (the framework's own captions, which a
// program may relabel). The program prints the pages through the
// same steps as on paper; the preview hands each step to it.
#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/CDC.h"
#include "platform/gui/CCmdUI.h"
#include "platform/gui/CPrintInfo.h"
#include "platform/gui/CWnd.h"

inline constexpr UINT AFX_ID_PREVIEW_CLOSE = 58112;
inline constexpr UINT AFX_ID_PREVIEW_NUMPAGE = 58113;
inline constexpr UINT AFX_ID_PREVIEW_NEXT = 58114;
inline constexpr UINT AFX_ID_PREVIEW_PREV = 58115;
inline constexpr UINT AFX_ID_PREVIEW_PRINT = 58116;
inline constexpr UINT AFX_ID_PREVIEW_ZOOMIN = 58117;
inline constexpr UINT AFX_ID_PREVIEW_ZOOMOUT = 58118;

// The program's side of a preview.
class PreviewPrinting {
public:
    virtual ~PreviewPrinting() = default;
    virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info) = 0;
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info) = 0;
    virtual void OnPrint(CDC* dc, CPrintInfo* info) = 0;
    virtual void OnEndPrinting(CDC* dc, CPrintInfo* info) = 0;
    // The toolbar's Print button.
    virtual void OnPrintCommand() = 0;
    // The preview is closing.
    virtual void OnEndPrintPreview() = 0;
};

class CPrintPreview : public CWnd {
public:
    explicit CPrintPreview(PreviewPrinting& printing);
    ~CPrintPreview() override;

    // Opens the window maximised at page 1; FALSE when it could not.
    BOOL Open(LPCTSTR title);
    UINT GetCurrentPage() const;
    UINT GetPageCount() const;
    // 1 or 2.
    int GetPagesShown() const;
    // The size of a page as printed (pixels of the printer), for the page shown first.
    CSize GetPageSize(UINT page) const;
    // The texts that the page shown in a slot (0 the left or only page, 1 the right one) draws, in
    // the order it draws them; none for an empty slot.
    std::vector<CString> GetShownPageTexts(int slot) const;

    // Esc closes the preview as its close button does; the arrows, Page Up/Down, Home and End
    // scroll a page larger than the window.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    const MessageMap* GetMessageMap() const override;
    // Once the window and its toolbar stand: a program relabels the toolbar here.
    virtual void OnActivateView(BOOL activate);
    // The one/two-page button's update, after every change of the view: the framework's caption
    // says what pressing it shows ("&Two Page" while one page is shown).
    virtual void OnUpdateNumPageChange(CCmdUI* cmdUI);

private:
    void OnNext();
    void OnPrev();
    void OnNumPage();
    void OnZoomIn();
    void OnZoomOut();
    void OnPrint();
    void OnClose();
    LRESULT OnCloseMessage(WPARAM, LPARAM);
    void OnSize(UINT type, int cx, int cy);
    void Refresh();

    struct State;
    PreviewPrinting& m_printing;
    std::unique_ptr<State> m_state;
};
