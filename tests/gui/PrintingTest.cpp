// Paper output through the drawing surface onto Qt's printer: a job of two pages, the second
// turned to landscape, written to a PDF file and read back with poppler's tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CommandOutput.h"
#include "platform/gui/CPrinterDC.h"
#include "platform/gui/qt/PrinterJob.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "tests/TestOutput.h"

namespace {

// A page as the page-layout code draws it: a 1000 x 1000 window over the printable area, a
// framed box and a text in 14-point Times New Roman (its height in the window's units).
void DrawPage(CDC& dc, const char* text) {
    dc.SaveDC();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    LOGFONT logFont;
    logFont.lfHeight = -MulDiv(MulDiv(14, dc.GetDeviceCaps(LOGPIXELSY), 72), 1000, dc.GetDeviceCaps(VERTRES));
    logFont.lfFaceName = "Times New Roman";
    CFont font;
    font.CreateFontIndirect(&logFont);
    dc.SelectObject(font);
    dc.SelectObject(CPen(PS_SOLID, 2, RGB(0, 0, 0)));
    dc.Rectangle(50, 50, 950, 950);
    RECT box{100, 100, 900, 300};
    dc.DrawText(CString(text), &box, DT_LEFT | DT_WORDBREAK);
    dc.RestoreDC(-1);
}

}  // namespace

TEST(Printing, TwoPagesPortraitThenLandscapeReachThePdfWithTheirHungarianText) {
    const std::string pdf = CORVA_TEST_OUTPUT_DIR "/print_job_two_pages.pdf";
    std::remove(pdf.c_str());
    doubles::PrintDialogs().ExpectFile(pdf.c_str());
    CPrintDialog dialog(FALSE);
    ASSERT_EQ(dialog.DoModal(), IDOK);

    CPrinterDC dc(dialog.GetSetup());
    ASSERT_GT(dc.StartDoc("Corvalinde"), 0);
    const struct {
        short orientation;
        const char* text;
    } pages[] = {
        {DMORIENT_PORTRAIT, "Első oldal: árvíztűrő tükörfúrógép, ŐŰ őű"},
        {DMORIENT_LANDSCAPE, "Második oldal, fekvő: Kőszeg, Győr, Dűlő"},
    };
    for (const auto& page : pages) {
        DEVMODE mode;
        mode.dmOrientation = page.orientation;
        dc.ResetDC(&mode);
        ASSERT_GT(dc.StartPage(), 0);
        if (page.orientation == DMORIENT_LANDSCAPE) EXPECT_GT(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        else EXPECT_LT(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        DrawPage(dc, page.text);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);

    const std::string info = CommandOutput("pdfinfo -f 1 -l 2 '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("1 size:  595 x 842 pts (A4)"), std::string::npos) << info;
    EXPECT_NE(info.find("2 size:  842 x 595 pts (A4)"), std::string::npos) << info;
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find(pages[0].text), std::string::npos) << text;
    EXPECT_NE(text.find(pages[1].text), std::string::npos) << text;
}

TEST(Printing, ACancelledPrintDialogPrintsNothing) {
    doubles::PrintDialogs().ExpectCancel();
    CPrintDialog dialog(FALSE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The pages are laid out on A4 and drawn from the printable area's top-left corner. A page whose
// drawings reach no further than the printable area prints at its own size; any other is drawn on
// the printable area an A4 page would need at the scale that makes it fit (one factor for both
// directions), so that the A4 page's height or width is the area's, and centred down the area.
// Without being told how far the page reaches, it reaches as far as the A4 page. Worked by hand
// at 1200 dots an inch (A4 is 595 x 842 points, A5 420 x 595), mostly for margins of 18 points
// left and right and 36 points top and bottom:
// - Letter, 576 x 720 points printable: factor 720 / 842, the area 673.6 x 842 points;
// - A5, 384 x 523: factor 523 / 842, 618.2 x 842 points;
// - A5 turned, 559 x 348: factor 348 / 595, 955.8 x 595 points;
// - A4, 559 x 770, as far as A4 reaches: factor 770 / 842, 611.3 x 842 points;
// - A4 and Legal (576 x 936), the drawings reaching 7.5 x 10.5 inches (540 x 756 points): as they are;
// - A4 with 12 points all round, 571 x 818, the lowest drawing at 11.38 inches (819.4 points, a
//   footer at 289 mm): factor 571 / 595 = 0.96, the area 595 x 842 points (the A4 page, with
//   (818 - 0.96 x 842) / 2 = 5 points left above and below it);
// - the same drawings on A4 without margins: as they are, 595 x 842 points.
TEST(Printing, APageThatDoesNotFitThePrintableAreaGetsTheA4PageScaledDownToFit) {
    const struct {
        const char* name;
        QPageSize::PageSizeId paper;
        short orientation;
        double margin, marginDown;  // points: left and right, top and bottom
        double reachRight, reachBottom;  // inches; 0: not told
        int horzRes;
        int vertRes;
    } cases[] = {
        {"Letter", QPageSize::Letter, DMORIENT_PORTRAIT, 18, 36, 0, 0, 11226, 14033},
        {"A5", QPageSize::A5, DMORIENT_PORTRAIT, 18, 36, 0, 0, 10303, 14033},
        {"A5 landscape", QPageSize::A5, DMORIENT_LANDSCAPE, 18, 36, 0, 0, 15929, 9917},
        {"A4, as far as A4 reaches", QPageSize::A4, DMORIENT_PORTRAIT, 18, 36, 0, 0, 10188, 14033},
        {"A4", QPageSize::A4, DMORIENT_PORTRAIT, 18, 36, 7.5, 10.5, 9317, 12833},
        {"Legal", QPageSize::Legal, DMORIENT_PORTRAIT, 18, 36, 7.5, 10.5, 9600, 15600},
        {"A4 with 4.2 mm margins", QPageSize::A4, DMORIENT_PORTRAIT, 12, 12, 7.9, 11.38, 9917, 14033},
        {"A4 without margins", QPageSize::A4, DMORIENT_PORTRAIT, 0, 0, 7.9, 11.38, 9917, 14033},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chosen = std::make_shared<ChosenPrinter>();
        chosen->printer.setOutputFormat(QPrinter::PdfFormat);
        chosen->printer.setOutputFileName(QString::fromStdString((TestOwnOutputFolder() / "paper.pdf").string()));
        chosen->printer.setPageLayout(QPageLayout(QPageSize(c.paper), QPageLayout::Portrait,
                                                  QMarginsF(c.margin, c.marginDown, c.margin, c.marginDown),
                                                  QPageLayout::Point));
        PrinterJob job(PrinterSetup{"", "", chosen});
        if (c.reachRight > 0) job.SetFormReach(c.reachRight, c.reachBottom);
        CDC dc(job.Device());
        DEVMODE mode;
        mode.dmOrientation = c.orientation;
        dc.ResetDC(&mode);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 1200);
        EXPECT_NEAR(dc.GetDeviceCaps(HORZRES), c.horzRes, 2);
        EXPECT_NEAR(dc.GetDeviceCaps(VERTRES), c.vertRes, 2);
    }
}
