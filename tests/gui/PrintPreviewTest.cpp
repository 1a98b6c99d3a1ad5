// The print preview shows the pages the program prints, in their orientation, with the
// framework's toolbar (the program relabels it): what each shown page draws is checked by its
// texts and by its colour on screen, paging forward and back and two pages at a time; its Print
// and Close buttons go back to the program.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/gui/CPrintPreview.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"

namespace {

struct PageLook {
    const char* text;
    QRgb colour;
    bool landscape;
};

// Three pages, the second landscape, as the print host sets the orientation per page; each fills
// its sheet with a colour of its own and writes its own text.
constexpr PageLook kPages[] = {
    {"Álló oldal – ő, ű", qRgb(200, 30, 30), false},
    {"Fekvő oldal – Győr", qRgb(30, 160, 30), true},
    {"Harmadik oldal – Pécs", qRgb(30, 30, 200), false},
};

class ThreePages : public PreviewPrinting {
public:
    std::vector<std::string> calls;

    void OnBeginPrinting(CDC*, CPrintInfo* info) override {
        calls.push_back("begin");
        info->SetMaxPage(3);
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        DEVMODE mode;
        mode.dmOrientation = kPages[info->m_nCurPage - 1].landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        dc->ResetDC(&mode);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        const PageLook& look = kPages[info->m_nCurPage - 1];
        calls.push_back("print " + std::to_string(info->m_nCurPage) + (info->m_bPreview ? " preview" : ""));
        dc->SelectObject(CPen(PS_SOLID, 1, RGB(qRed(look.colour), qGreen(look.colour), qBlue(look.colour))));
        dc->SelectObject(CBrush(RGB(qRed(look.colour), qGreen(look.colour), qBlue(look.colour))));
        dc->Rectangle(&info->m_rectDraw);
        LOGFONT logFont;
        logFont.lfHeight = -MulDiv(24, dc->GetDeviceCaps(LOGPIXELSY), 72);
        logFont.lfFaceName = "Times New Roman";
        CFont font;
        font.CreateFontIndirect(&logFont);
        dc->SelectObject(font);
        RECT box = info->m_rectDraw;
        dc->DrawText(look.text, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
    void OnPrintCommand() override { calls.push_back("print command"); }
    void OnEndPrintPreview() override { calls.push_back("preview closed"); }
};

// The page numbers (1-based) whose texts the preview's slots show; 0 for a slot whose texts are
// no page's.
std::vector<int> ShownPages(const CPrintPreview& preview) {
    std::vector<int> shown;
    for (int slot = 0; slot < 2; ++slot) {
        const std::vector<CString> texts = preview.GetShownPageTexts(slot);
        if (texts.empty()) continue;
        int page = 0;
        for (int p = 0; p < 3; ++p)
            if (texts == std::vector<CString>{kPages[p].text}) page = p + 1;
        shown.push_back(page);
    }
    return shown;
}

// The pages whose colour stands at the top of each slot of the window as it is drawn now: one
// slot across the page area, or two side by side.
std::vector<int> ColouredPages(CPrintPreview& preview) {
    const QImage image = preview.m_hWnd->widget->grab().toImage();
    const int slotCount = preview.GetPagesShown();
    const int areaTop = 34;  // under the toolbar
    std::vector<int> pages;
    for (int slot = 0; slot < slotCount; ++slot) {
        const int x = image.width() * (2 * slot + 1) / (2 * slotCount);
        const QRgb pixel = image.pixel(x, areaTop + 16 + 24);  // inside the sheet, under its top edge
        int page = 0;
        for (int p = 0; p < 3; ++p)
            if (pixel == kPages[p].colour) page = p + 1;
        pages.push_back(page);
    }
    return pages;
}

}  // namespace

TEST(PrintPreview, ShowsEachPageInItsSlotWithTheFrameworksToolbar) {
    ThreePages pages;
    CPrintPreview preview(pages);
    ASSERT_TRUE(preview.Open("Corvalinde nyomtatási kép"));
    EXPECT_EQ(preview.GetWindowText(), "Corvalinde nyomtatási kép");
    EXPECT_EQ(preview.GetPageCount(), 3u);
    EXPECT_LT(preview.GetPageSize(1).cx, preview.GetPageSize(1).cy);
    EXPECT_GT(preview.GetPageSize(2).cx, preview.GetPageSize(2).cy);
    EXPECT_LT(preview.GetPageSize(3).cx, preview.GetPageSize(3).cy);
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"begin", "print 1 preview", "print 2 preview", "print 3 preview"}));

    const struct {
        UINT id;
        const char* caption;
    } captions[] = {{AFX_ID_PREVIEW_PRINT, "&Print..."}, {AFX_ID_PREVIEW_NEXT, "&Next Page"},
                    {AFX_ID_PREVIEW_PREV, "Pre&v Page"}, {AFX_ID_PREVIEW_NUMPAGE, "&Two Page"},
                    {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In"}, {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out"},
                    {AFX_ID_PREVIEW_CLOSE, "&Close"}};
    for (const auto& c : captions) EXPECT_EQ(preview.GetDlgItem(static_cast<int>(c.id))->GetWindowText(), c.caption);

    // One page at a time: forward to the last page and back.
    struct Step {
        UINT button;  // 0: as opened
        UINT current;
        std::vector<int> shown;
        bool next, prev;
    };
    const Step steps[] = {
        {0, 1, {1}, true, false},
        {AFX_ID_PREVIEW_NEXT, 2, {2}, true, true},
        {AFX_ID_PREVIEW_NEXT, 3, {3}, false, true},  // nothing after the last page to go to
        {AFX_ID_PREVIEW_PREV, 2, {2}, true, true},
        {AFX_ID_PREVIEW_PREV, 1, {1}, true, false},
        // Two pages side by side, then one step on: the second and the third.
        {AFX_ID_PREVIEW_NUMPAGE, 1, {1, 2}, true, false},
        {AFX_ID_PREVIEW_NEXT, 2, {2, 3}, false, true},
        {AFX_ID_PREVIEW_PREV, 1, {1, 2}, true, false},
        {AFX_ID_PREVIEW_NUMPAGE, 1, {1}, true, false},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        if (step.button) ui::Click(preview, step.button);
        EXPECT_EQ(preview.GetCurrentPage(), step.current);
        EXPECT_EQ(ShownPages(preview), step.shown);
        EXPECT_EQ(ColouredPages(preview), step.shown);
        EXPECT_EQ(preview.GetDlgItem(AFX_ID_PREVIEW_NEXT)->IsWindowEnabled(), step.next);
        EXPECT_EQ(preview.GetDlgItem(AFX_ID_PREVIEW_PREV)->IsWindowEnabled(), step.prev);
        EXPECT_EQ(preview.GetDlgItem(AFX_ID_PREVIEW_NUMPAGE)->GetWindowText(),
                  step.shown.size() == 2 ? "&One Page" : "&Two Page");
    }
    ui::Click(preview, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_TRUE(ui::SaveScreenshot(preview, CORVA_TEST_OUTPUT_DIR "/print_preview_two_pages.png"));

    ui::Click(preview, AFX_ID_PREVIEW_PRINT);
    ui::Click(preview, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(preview.m_hWnd, nullptr);
    EXPECT_EQ(pages.calls.back(), "preview closed");
    EXPECT_EQ(pages.calls[pages.calls.size() - 3], "print command");
}
