// What a print job or a print preview tells the program's printing steps: the page range, the
// page being printed, the drawing rectangle, whether this is the preview.
#pragma once

#include "platform/core/CString.h"
#include "platform/gui/CRect.h"

class CPrintDialog;

class CPrintInfo {
public:
    void SetMinPage(UINT page) { m_minPage = page; }
    void SetMaxPage(UINT page) { m_maxPage = page; }
    UINT GetMinPage() const { return m_minPage; }
    UINT GetMaxPage() const { return m_maxPage; }
    // The job prints all pages: the range is the whole document.
    UINT GetFromPage() const { return m_minPage; }
    UINT GetToPage() const { return m_maxPage; }

    CPrintDialog* m_pPD = nullptr;
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    CRect m_rectDraw;

private:
    UINT m_minPage = 1;
    UINT m_maxPage = 0xFFFF;
};
