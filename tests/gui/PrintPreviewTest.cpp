// The print preview shows the pages the program prints, in their orientation, with the
// framework's toolbar (the program relabels it); its Print and Close buttons go back to the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/CPrintPreview.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"

namespace {

// Two pages: portrait, then landscape, as the print host sets the orientation per page.
class TwoPages : public PreviewPrinting {
public:
    std::vector<std::string> calls;

    void OnBeginPrinting(CDC*, CPrintInfo* info) override {
        calls.push_back("begin");
        info->SetMaxPage(2);
    }
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
        DEVMODE mode;
        mode.dmOrientation = info->m_nCurPage == 2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        dc->ResetDC(&mode);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        calls.push_back("print " + std::to_string(info->m_nCurPage) + (info->m_bPreview ? " preview" : ""));
        dc->SelectObject(CPen(PS_SOLID, 20, RGB(0, 0, 0)));
        CRect frame = info->m_rectDraw;
        frame.DeflateRect(400, 400);
        dc->Rectangle(&frame);
        LOGFONT logFont;
        logFont.lfHeight = -MulDiv(24, dc->GetDeviceCaps(LOGPIXELSY), 72);
        logFont.lfFaceName = "Times New Roman";
        CFont font;
        font.CreateFontIndirect(&logFont);
        dc->SelectObject(font);
        RECT box = info->m_rectDraw;
        dc->DrawText(info->m_nCurPage == 1 ? "Álló oldal – ő, ű" : "Fekvő oldal – Győr", &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls.push_back("end"); }
    void OnPrintCommand() override { calls.push_back("print command"); }
    void OnEndPrintPreview() override { calls.push_back("preview closed"); }
};

}  // namespace

TEST(PrintPreview, ShowsThePagesInTheirOrientationWithTheFrameworksToolbar) {
    TwoPages pages;
    CPrintPreview preview(pages);
    ASSERT_TRUE(preview.Open("Corvalinde nyomtatási kép"));
    EXPECT_EQ(preview.GetWindowText(), "Corvalinde nyomtatási kép");
    EXPECT_EQ(preview.GetPageCount(), 2u);
    EXPECT_LT(preview.GetPageSize(1).cx, preview.GetPageSize(1).cy);
    EXPECT_GT(preview.GetPageSize(2).cx, preview.GetPageSize(2).cy);
    EXPECT_EQ(pages.calls, (std::vector<std::string>{"begin", "print 1 preview", "print 2 preview"}));

    const struct {
        UINT id;
        const char* caption;
    } captions[] = {{AFX_ID_PREVIEW_PRINT, "&Print..."}, {AFX_ID_PREVIEW_NEXT, "&Next Page"},
                    {AFX_ID_PREVIEW_PREV, "Pre&v Page"}, {AFX_ID_PREVIEW_NUMPAGE, "&Two Page"},
                    {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In"}, {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out"},
                    {AFX_ID_PREVIEW_CLOSE, "&Close"}};
    for (const auto& c : captions) EXPECT_EQ(preview.GetDlgItem(static_cast<int>(c.id))->GetWindowText(), c.caption);

    EXPECT_FALSE(preview.GetDlgItem(AFX_ID_PREVIEW_PREV)->IsWindowEnabled());
    ui::Click(preview, AFX_ID_PREVIEW_NEXT);
    EXPECT_EQ(preview.GetCurrentPage(), 2u);
    ui::Click(preview, AFX_ID_PREVIEW_PREV);
    ui::Click(preview, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(preview.GetPagesShown(), 2);
    EXPECT_EQ(preview.GetDlgItem(AFX_ID_PREVIEW_NUMPAGE)->GetWindowText(), "&One Page");
    EXPECT_TRUE(ui::SaveScreenshot(preview, CORVA_TEST_OUTPUT_DIR "/print_preview_two_pages.png"));

    ui::Click(preview, AFX_ID_PREVIEW_PRINT);
    ui::Click(preview, AFX_ID_PREVIEW_CLOSE);
    EXPECT_EQ(preview.m_hWnd, nullptr);
    EXPECT_EQ(pages.calls.back(), "preview closed");
    EXPECT_EQ(pages.calls[pages.calls.size() - 3], "print command");
}
