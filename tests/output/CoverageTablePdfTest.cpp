/*
 * Draws the cover letter's coverage table and trailer into real PDF pages and checks the result
 * through the extracted text, the raw content streams and the word boxes poppler reports. Each
 * test sets up `g_Offer` and `g_CoverSheetSettings`, draws, and saves through `Save`; `TearDown`
 * resets both globals. After a table is drawn, `g_CoverTrailerOnNextPage` tells whether the
 * trailer fitted under it (0) or was left for a page of its own (1). Calls made on a "measuring"
 * document with a null page return positions without a page to draw on, which lets a test compute
 * how high the trailer is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "output/CPdfDocument.h"
#include "output/CoverageTablePdf.h"
#include "output/RenderTemplatePdf.h"
#include "output/TemplateFieldProviders.h"

namespace {

// The box of the cover letter's field 163.
constexpr FieldBox kLetterBox{42.5, 546.98, 510.2, 42.4};

// The save result is only an `EXPECT`, so a failed save still writes whatever bytes it produced;
// the text checks that follow then fail on their own.
std::string Save(CPdfDocument& document, const std::string& name) {
    std::vector<BYTE> bytes;
    EXPECT_TRUE(document.SaveToMemory(bytes));
    std::string path = TestOutputPath(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The table and trailer of the current offer on one page, as the text pass draws them.
std::string DrawTable(const std::string& name, const FieldBox& box = kLetterBox) {
    // Each call uses a fresh document and A4 page, so text from an earlier drawing never leaks
    // into the text returned.
    CPdfDocument document;
    HPDF_Page page = document.AddA4Page(false);
    DrawCoverageTablePdf(document, page, 1, box);
    return PdfText(Save(document, name));
}

// A plain substring test: a label also matches inside a longer phrase, so "alapfedezet" is found
// in any run that contains it.
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The right edge of the rightmost word poppler finds on the page.
double RightmostWord(const std::string& path) {
    // `pdftotext -bbox` writes every word with an `xMax="…"` attribute. The loop scans each one
    // and `stod` reads the number up to the closing quote. A page with no words gives 0.
    const std::string words = RunCommand("pdftotext -bbox \"" + path + "\" -").output;
    double rightmost = 0;
    for (size_t at = words.find("xMax=\""); at != std::string::npos; at = words.find("xMax=\"", at + 1)) {
        rightmost = std::max(rightmost, std::stod(words.substr(at + 6)));
    }
    return rightmost;
}

// The cover sheet's letter and trailer pages as the program draws them: the field texts from the
// offer; field 163 holds the coverage table on the letter and the trailer alone at size 10 on the
// trailer page.
class CoverLetterSource : public CFakeFormSource {
public:
    // The party name is copied once, when the object is built, so `g_Offer.PartyName` must be set
    // before it.
    CoverLetterSource() { partyName = g_Offer.PartyName; }
    FieldText GetFieldText(const FieldQuery& query) override { return GetTemplateFieldText(g_Offer, query); }
    void DrawOfferField(CPdfDocument& document, HPDF_Page page, const FieldQuery& query, const FieldBox& box) override {
        CFakeFormSource::DrawOfferField(document, page, query, box);
        // Template 129 is the letter and gets the coverage table. Every other template reaching
        // this field draws the trailer alone at size 10, spanning the box's full width.
        if (query.templateId == 129) {
            DrawCoverageTablePdf(document, page, 1, box);
        } else {
            DrawCoverTrailerPdf(false, document, page, 10, box.left, box.top, box.right - box.left);
        }
    }
};

class CoverageTablePdfTest : public ::testing::Test {
protected:
    // Tests change the offer and the print settings, and both must be cleared so the next test
    // starts from defaults.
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

    // A single row leaves room on the letter, so the trailer stays on the same page under the
    // table.
    EXPECT_EQ(g_CoverTrailerOnNextPage, 0);
    EXPECT_TRUE(Has(text, "Alapfedezet")) << text;
    EXPECT_TRUE(Has(text, "tűz, villámcsapás, robbanás, összeroppanás, légi jármű"));
    for (const char* absent : {"Kibővített", "Betöréses", "Üveg", "Felelősség", "Szállítmány"}) {
        EXPECT_FALSE(Has(text, absent)) << absent;
    }
    EXPECT_TRUE(Has(text, "Épületek vagyonértékelési módja: új értéken"));
    // Only a building sum was given, so the machinery valuation line is left out.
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
    // The first-loss glass text appears only after the glass cover kind and limit choice are set
    // below.
    EXPECT_FALSE(Has(text, "első kockázatra"));

    g_Offer.Header.GlassCoverKind = 1;
    g_Offer.Header.GlassLimitChoice = 2;
    text = DrawTable("coverage_first_loss_glass.pdf");
    EXPECT_TRUE(Has(text, "első kockázatra"));
    EXPECT_TRUE(Has(text, "napkollektorok"));
}

// The whole cover letter of an offer with every cover kind, left as a PDF and a picture in the
// build folder for a person to look at.
TEST_F(CoverageTablePdfTest, CoverLetterOfAnOfferWithEveryCoverKind) {
    SetUpEveryCoverOffer();
    g_CoverSheetSettings.PrintColours[0] = RGB(254, 249, 240);
    g_Offer.CoverLetterRemark = "Az ajánlatkéréstől eltérően a pincében tárolt áru nem biztosított (10% önrész).";
    CoverLetterSource source;
    CPdfDocument document;
    HPDF_Page letter = document.AddA4Page(false);
    // Both passes are rendered onto the same page. The trailer flag is read only after the second
    // pass.
    for (int pass : {0, 1}) {
        RenderTemplatePdf(document, letter, source, {.templateId = 129, .site = -1, .pass = pass, .pageCount = 2});
    }
    // Nine rows leave no room for the trailer on the letter: it gets the trailer page.
    ASSERT_EQ(g_CoverTrailerOnNextPage, 1);
    HPDF_Page trailer = document.AddA4Page(false);
    for (int pass : {0, 1}) {
        RenderTemplatePdf(document, trailer, source,
                          {.templateId = 130, .site = -1, .pass = pass, .pageIndex = 1, .pageCount = 2});
    }
    const std::string path = Save(document, "cover_letter_every_cover.pdf");

    ASSERT_EQ(source.drawnFields.size(), 2u) << "field 163 of both pages";
    const std::string text = PdfText(path);
    // pdftotext separates pages with a form feed. The second part keeps that `\f` at its start,
    // which does not affect the substring checks.
    const size_t pageBreak = text.find('\f');
    ASSERT_NE(pageBreak, std::string::npos);
    const std::string first = text.substr(0, pageBreak), second = text.substr(pageBreak);
    for (const char* part : {"Minta Kereskedelmi Kft.", "Alapfedezet", "Kibővített fedezet", "Betöréses lopás és rablás",
                             "Elektomos berendezések és számítógépek", "Üveg", "tételes", "Küldöttrablás", "Üzemszünet",
                             "Szállítmány", "be- és kirakodás", "rablás, lopás", "Felelősség", "tanulói",
                             "1. oldal, összesen: 2"}) {
        EXPECT_TRUE(Has(first, part)) << part;
    }
    EXPECT_FALSE(Has(first, "értékkövetéses"));
    for (const char* part : {"Épületek vagyonértékelési módja: új értéken", "Megjegyzés (ajánlatkéréstől való eltérés, stb.):",
                             "(10% önrész)", "értékkövetéses rendszerű.", "mérvadóak.", "Melléklet: Corvalinde díjkalkuláció",
                             "Dr. Nagy Ferenc", "üzletkötő", "2. oldal, összesen: 2"}) {
        EXPECT_TRUE(Has(second, part)) << part;
    }
    EXPECT_FALSE(Has(second, "Alapfedezet"));
    // 595.276 points is the A4 width, so no word may come closer than 28 points to the right edge
    // of the paper.
    EXPECT_LE(RightmostWord(path), 595.276 - 28);
    // This writes an 80 dpi PNG of each page next to the PDF. Only the command's success is
    // checked.
    EXPECT_TRUE(RunCommand("pdftoppm -png -r 80 \"" + path + "\" \"" + TestOutputPath("cover_letter_every_cover") + "\"").succeeded);
}

TEST_F(CoverageTablePdfTest, TrailerMovesToAPageOfItsOwnWhenItDoesNotFit) {
    SetUpEveryCoverOffer();
    CString remark;
    // Forty remark lines make the trailer taller than the space left under the nine-row table.
    for (int line = 1; line <= 40; ++line) remark += "Az ajánlatkéréstől eltérően a pincében tárolt áru nem biztosított.\r\n";
    g_Offer.CoverLetterRemark = remark;

    CPdfDocument measuring;
    // Drawing the table afterwards must set the flag to 1 and leave the remark and value-tracking
    // sentence off the letter.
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
    // The table's measured bottom is where the trailer begins. Its end at size 8 is the lowest
    // point the trailer reaches.
    const double trailerTop = DrawCoverageTablePdf(measuring, nullptr, 0, kLetterBox);
    const double trailerEnd = DrawCoverTrailerPdf(true, measuring, nullptr, 8, kLetterBox.left, trailerTop,
                                                  kLetterBox.right - kLetterBox.left);
    FieldBox box = kLetterBox;
    // PDF y grows upward. A bottom equal to the trailer's end gives exactly enough room; raising
    // the bottom by 0.5 points leaves half a point too little.
    box.bottom = trailerEnd;
    EXPECT_FALSE(CoverTrailerNeedsOwnPage(measuring, box));
    box.bottom = trailerEnd + 0.5;
    EXPECT_TRUE(CoverTrailerNeedsOwnPage(measuring, box));
}

TEST_F(CoverageTablePdfTest, BlankRemarkAndEmptySignaturesTakeNoRoom) {
    SetUpOneSiteOffer();
    CPdfDocument measuring;
    // Measures from a top of 700 with a left edge of 40 and a width of 460. The height is 700
    // minus the returned end.
    auto trailerHeight = [&] { return 700 - DrawCoverTrailerPdf(true, measuring, nullptr, 8, 40, 700, 460); };
    const double withSignatures = trailerHeight();

    g_Offer.CoverLetterRemark = "   \r\n  ";
    // A remark of only blanks and line breaks adds no height and no heading.
    EXPECT_DOUBLE_EQ(trailerHeight(), withSignatures);
    EXPECT_FALSE(Has(DrawTable("coverage_blank_remark.pdf"), "Megjegyzés"));

    g_CoverSheetSettings.LeftSignatoryName.Empty();
    g_CoverSheetSettings.RightSignatoryName.Empty();
    // With both signatory names empty, the signature block must give back more than 15 points.
    EXPECT_LT(trailerHeight(), withSignatures - 15);

    // A remark with a word wider than its frame still has a height and is printed whole.
    g_Offer.CoverLetterRemark = CString(U'x', 300);
    // The single 300-character word is wider than the frame, yet it still adds height rather than
    // being dropped.
    EXPECT_GT(trailerHeight(), withSignatures);
}

TEST_F(CoverageTablePdfTest, TrailerStaysInsideABoxThatDoesNotStartAtTheLeftMargin) {
    SetUpParties();
    for (CTelephely& site : g_Offer.Sites) site.ExtendedCover = 0;  // no table: its columns follow the right edge
    g_Offer.CoverLetterRemark = "Az ajánlatkéréstől eltérően a pincében tárolt áru nem biztosított, mert a pince vizes.";
    // This box spans x = 300 to 560 with its top at 700, well right of the page's left margin.
    const FieldBox box{300, 700, 560, 40};
    CPdfDocument document;
    HPDF_Page page = document.AddA4Page(false);
    DrawCoverageTablePdf(document, page, 1, box);
    const std::string path = Save(document, "coverage_narrow_box.pdf");
    EXPECT_TRUE(Has(PdfText(path), "mérvadóak.")) << "the whole trailer is drawn";
    // Every word of the trailer must end at or before the box's right edge of 560.
    EXPECT_LE(RightmostWord(path), box.right);
}

TEST_F(CoverageTablePdfTest, LabelCellsAreFilledInPrintColourOneOrOnlyOutlinedWhenItIsBlack) {
    SetUpOneSiteOffer();
    // `RGB(204, 102, 51)` becomes 204/255 = 0.8, 102/255 = 0.4 and 51/255 = 0.2 in the PDF `rg`
    // fill colour operator, as checked below.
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
    // A bare `f` on its own line would be a fill operator. With black as print colour 1, the label
    // cells are only outlined.
    EXPECT_FALSE(Has(content, "\nf\n"));
}

}  // namespace
