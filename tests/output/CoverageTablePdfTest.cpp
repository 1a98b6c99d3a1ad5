#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "output/CPdfDocument.h"
#include "output/CoverageTablePdf.h"

namespace {

// The box of the cover letter's field 163.
constexpr FieldBox kLetterBox{42.5, 546.98, 510.2, 42.4};

std::string Save(CPdfDocument& document, const std::string& name) {
    std::vector<BYTE> bytes;
    EXPECT_TRUE(document.SaveToMemory(bytes));
    std::string path = TestOutputPath(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The table and trailer of the current offer on one page, as the text pass draws them.
std::string DrawTable(const std::string& name, const FieldBox& box = kLetterBox) {
    CPdfDocument document;
    HPDF_Page page = document.AddA4Page(false);
    DrawCoverageTablePdf(document, page, 1, box);
    return PdfText(Save(document, name));
}

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The right edge of the rightmost word poppler finds on the page.
double RightmostWord(const std::string& path) {
    const std::string words = RunCommand("pdftotext -bbox \"" + path + "\" -").output;
    double rightmost = 0;
    for (size_t at = words.find("xMax=\""); at != std::string::npos; at = words.find("xMax=\"", at + 1)) {
        rightmost = std::max(rightmost, std::stod(words.substr(at + 6)));
    }
    return rightmost;
}

class CoverageTablePdfTest : public ::testing::Test {
protected:
    void TearDown() override {
        g_Offer.ResetAll();
        g_CoverSheetSettings.Clear();
    }
};

TEST_F(CoverageTablePdfTest, BasicCoverAloneGivesOneRowAndTheTrailerUnderIt) {
    SetUpParties();
    CTelephely& site = g_Offer.Sites[0];
    site.BuildingOwn = 10'000;
    site.ClassRate[0] = 1.0;
    site.ExtendedCover = 0;

    std::string text = DrawTable("coverage_basic.pdf");

    EXPECT_EQ(g_CoverTrailerOnNextPage, 0);
    EXPECT_TRUE(Has(text, "Alapfedezet")) << text;
    EXPECT_TRUE(Has(text, "tűz, villámcsapás, robbanás, összeroppanás, légi jármű"));
    for (const char* absent : {"Kibővített", "Betöréses", "Üveg", "Felelősség", "Szállítmány"}) {
        EXPECT_FALSE(Has(text, absent)) << absent;
    }
    EXPECT_TRUE(Has(text, "Épületek vagyonértékelési módja: új értéken"));
    EXPECT_FALSE(Has(text, "Gépek/berendezések"));
    EXPECT_TRUE(Has(text, "A biztosítási szerződés értékkövetéses rendszerű."));
    EXPECT_TRUE(Has(text, "Melléklet: Corvalinde díjkalkuláció"));
    EXPECT_TRUE(Has(text, "Dr. Nagy Ferenc"));
    EXPECT_TRUE(Has(text, "üzletkötő"));
}

TEST_F(CoverageTablePdfTest, EveryCoverKindWithItsSubRows) {
    SetUpEveryCoverOffer();

    std::string text = DrawTable("coverage_every_cover.pdf");

    for (const char* label : {"Alapfedezet", "Kibővített fedezet", "Betöréses lopás és rablás", "Elektomos berendezések",
                              "Üveg", "tételes", "Küldöttrablás", "Üzemszünet", "Szállítmány", "alapfedezet",
                              "be- és kirakodás", "rablás, lopás", "Felelősség", "általános/bérlői", "munkáltatói",
                              "termék és szolgáltatói/bérbeadói", "tanulói"}) {
        EXPECT_TRUE(Has(text, label)) << label;
    }
    EXPECT_FALSE(Has(text, "első kockázatra"));

    g_Offer.Header.GlassCoverKind = 1;
    g_Offer.Header.GlassLimitChoice = 2;
    text = DrawTable("coverage_first_loss_glass.pdf");
    EXPECT_TRUE(Has(text, "első kockázatra"));
    EXPECT_TRUE(Has(text, "napkollektorok"));
}

TEST_F(CoverageTablePdfTest, TrailerMovesToAPageOfItsOwnWhenItDoesNotFit) {
    SetUpEveryCoverOffer();
    CString remark;
    for (int line = 1; line <= 40; ++line) remark += "Az ajánlatkéréstől eltérően a pincében tárolt áru nem biztosított.\r\n";
    g_Offer.CoverLetterRemark = remark;

    CPdfDocument measuring;
    EXPECT_TRUE(CoverTrailerNeedsOwnPage(measuring, kLetterBox));
    std::string text = DrawTable("coverage_trailer_moved.pdf");
    EXPECT_EQ(g_CoverTrailerOnNextPage, 1);
    EXPECT_TRUE(Has(text, "Felelősség"));
    EXPECT_FALSE(Has(text, "értékkövetéses"));
    EXPECT_FALSE(Has(text, "Megjegyzés"));

    // The trailer page draws it alone at size 10.
    CPdfDocument document;
    HPDF_Page page = document.AddA4Page(false);
    DrawCoverTrailerPdf(false, document, page, 10, kLetterBox.left, kLetterBox.top, kLetterBox.right - kLetterBox.left);
    text = PdfText(Save(document, "coverage_trailer_page.pdf"));
    EXPECT_TRUE(Has(text, "Megjegyzés (ajánlatkéréstől való eltérés, stb.):"));
    EXPECT_TRUE(Has(text, "pincében tárolt áru"));
    EXPECT_TRUE(Has(text, "értékkövetéses"));
}

TEST_F(CoverageTablePdfTest, TrailerExactlyAsHighAsTheRoomLeftStaysOnTheLetter) {
    SetUpOneSiteOffer();
    CPdfDocument measuring;
    const double trailerTop = DrawCoverageTablePdf(measuring, nullptr, 0, kLetterBox);
    const double trailerEnd = DrawCoverTrailerPdf(true, measuring, nullptr, 8, kLetterBox.left, trailerTop,
                                                  kLetterBox.right - kLetterBox.left);
    FieldBox box = kLetterBox;
    box.bottom = trailerEnd;
    EXPECT_FALSE(CoverTrailerNeedsOwnPage(measuring, box));
    box.bottom = trailerEnd + 0.5;
    EXPECT_TRUE(CoverTrailerNeedsOwnPage(measuring, box));
}

TEST_F(CoverageTablePdfTest, BlankRemarkAndEmptySignaturesTakeNoRoom) {
    SetUpOneSiteOffer();
    CPdfDocument measuring;
    auto trailerHeight = [&] { return 700 - DrawCoverTrailerPdf(true, measuring, nullptr, 8, 40, 700, 460); };
    const double withSignatures = trailerHeight();

    g_Offer.CoverLetterRemark = "   \r\n  ";
    EXPECT_DOUBLE_EQ(trailerHeight(), withSignatures);
    EXPECT_FALSE(Has(DrawTable("coverage_blank_remark.pdf"), "Megjegyzés"));

    g_CoverSheetSettings.LeftSignatoryName.Empty();
    g_CoverSheetSettings.RightSignatoryName.Empty();
    EXPECT_LT(trailerHeight(), withSignatures - 15);

    // A remark with a word wider than its frame still has a height and is printed whole.
    g_Offer.CoverLetterRemark = CString(U'x', 300);
    EXPECT_GT(trailerHeight(), withSignatures);
}

TEST_F(CoverageTablePdfTest, TrailerStaysInsideABoxThatDoesNotStartAtTheLeftMargin) {
    SetUpParties();
    for (CTelephely& site : g_Offer.Sites) site.ExtendedCover = 0;  // no table: its columns follow the right edge
    g_Offer.CoverLetterRemark = "Az ajánlatkéréstől eltérően a pincében tárolt áru nem biztosított, mert a pince vizes.";
    const FieldBox box{300, 700, 560, 40};
    CPdfDocument document;
    HPDF_Page page = document.AddA4Page(false);
    DrawCoverageTablePdf(document, page, 1, box);
    const std::string path = Save(document, "coverage_narrow_box.pdf");
    EXPECT_TRUE(Has(PdfText(path), "mérvadóak.")) << "the whole trailer is drawn";
    EXPECT_LE(RightmostWord(path), box.right);
}

TEST_F(CoverageTablePdfTest, LabelCellsAreFilledInPrintColourOneOrOnlyOutlinedWhenItIsBlack) {
    SetUpOneSiteOffer();
    g_CoverSheetSettings.PrintColours[0] = RGB(204, 102, 51);
    {
        CPdfDocument document;
        HPDF_Page page = document.AddA4Page(false);
        DrawCoverageTablePdf(document, page, 1, kLetterBox);
        const std::string content = PdfContentStreams(Save(document, "coverage_tinted.pdf"));
        EXPECT_TRUE(Has(content, "0.8 0.4 0.2 rg")) << "fill colour";
    }
    g_CoverSheetSettings.PrintColours[0] = RGB(0, 0, 0);
    CPdfDocument document;
    HPDF_Page page = document.AddA4Page(false);
    DrawCoverageTablePdf(document, page, 1, kLetterBox);
    const std::string content = PdfContentStreams(Save(document, "coverage_black.pdf"));
    EXPECT_FALSE(Has(content, "\nf\n"));
}

}  // namespace
