// The cover letter's coverage table and trailer printed through Qt's printer into a PDF file, as
// the print host lays out the cover letter: a 1000 x 1000 window over the printable area.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "document/ShellGlobals.h"
#include "output/CoverageTableGdi.h"
#include "platform/gui/CPrinterDC.h"

namespace {

// One printed page drawn by the function.
template <typename Draw>
void PrintPage(CPrinterDC& dc, Draw draw) {
    ASSERT_GT(dc.StartPage(), 0);
    {
        CPage page(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES), &dc, MM_ANISOTROPIC, "Ariel", 1000, 1000);
        draw(page);
    }
    ASSERT_GT(dc.EndPage(), 0);
}

}  // namespace

// Every cover kind leaves no room for the trailer under the table: it is printed on a page of its
// own, 1.4 in from the top, with the footer. The pages are left as PDF and pictures to look at.
TEST(PaperCoverLetter, EveryCoverKindWithTheTrailerOnTheNextPage) {
    SetUpEveryCoverOffer();
    g_CoverSheetSettings.PrintColours[0] = RGB(245, 205, 104);
    g_Offer.CoverLetterRemark = "Az ajánlatkéréstől eltérően a pincében tárolt áru nem biztosított (10% önrész).";
    g_AppTitle = "Corvalinde";
    g_AppVersion = "1.37.1";
    const std::string pdf = TestOutputPath("paper_cover_letter.pdf");
    std::remove(pdf.c_str());
    PrinterSetup setup;
    setup.outputFile = pdf.c_str();
    CPrinterDC dc(setup);
    ASSERT_GT(dc.StartDoc("Corvalinde"), 0);
    double tableBottom = 0;
    PrintPage(dc, [&](CPage& page) { tableBottom = DrawCoverageTableGdi(&page); });
    PrintPage(dc, [](CPage& page) { DrawCoverTrailerGdi(&page, 1.4, 2, 2); });
    ASSERT_GT(dc.EndDoc(), 0);

    EXPECT_NEAR(tableBottom, 4.607 + 32 * 0.13275 + 9 * 0.03, 1e-9);
    const std::string text = PdfText(pdf);
    const size_t pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos) << text;
    for (const char* part : {"Alapfedezet", "Kibővített fedezet", "Elektomos berendezések és számítógépek", "Üveg",
                             "Küldöttrablás", "Üzemszünet", "Szállítmány", "Felelősség", "tanulói", "idegen tárgyak rádőlése"}) {
        EXPECT_LT(text.find(part), pageBreak) << part;
    }
    for (const char* part : {"Épületek vagyonértékelési módja: új értéken", "(10% önrész)", "értékkövetéses rendszerű.",
                             "Melléklet: Corvalinde díjkalkuláció", "Dr. Nagy Ferenc", "Corvalinde V1.37.1",
                             "2. oldal, összesen: 2"}) {
        const size_t at = text.find(part);
        EXPECT_TRUE(at != std::string::npos && at > pageBreak) << part;
    }
    EXPECT_TRUE(RunCommand("pdftoppm -png -r 60 '" + pdf + "' '" + TestOutputPath("paper_cover_letter") + "'").succeeded);
    g_Offer.ResetAll();
    g_CoverSheetSettings.Clear();
    g_AppTitle.Empty();
    g_AppVersion.Empty();
}
