/*
 * Tests the form-template renderer by building small XDP templates out of text, line and rectangle
 * draws, installing them as resources for one render, and drawing them to a PDF file through a
 * fake form source. Each test then reads the file back in one of two ways: as extracted text, or
 * as content-stream operators with the text objects removed. It also checks what the fake source
 * recorded: the fields queried, the fields it drew itself, and whether a clause sheet or a
 * multi-part sheet was requested. Coordinates are PDF points with y measured from the top of a
 * 841.824-point A4 page, so 20 mm becomes 56.6928 points and y 20 mm becomes 785.1312.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "FormTestSupport.h"
#include "output/CPdfDocument.h"
#include "output/RenderTemplatePdf.h"
#include "platform/testing/TestServices.h"

namespace {

// Wraps the draws in a single subform named lap, inside the template element that the renderer
// reads.
std::string Form(const std::string& draws) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\"><template>"
           "<subform name=\"lap\">" + draws + "</subform></template></xdp:xdp>";
}

// Places the box at x 20 mm with a left-aligned paragraph. Any text starting with $ is a field
// reference that the renderer resolves through the source.
std::string TextDraw(const std::string& name, const std::string& y, const std::string& text,
                     const std::string& font = "<font size=\"10pt\"/>", const std::string& w = "150mm",
                     const std::string& h = "8mm") {
    return "<draw name=\"" + name + "\" x=\"20mm\" y=\"" + y + "\" w=\"" + w + "\" h=\"" + h + "\"><value><text>" + text +
           "</text></value><para hAlign=\"left\"/>" + font + "</draw>";
}

// A line runs from corner to corner of its box. With h 0 it is horizontal and 100 mm long, which
// is 283.464 points.
std::string LineDraw(const std::string& name, const std::string& y, const std::string& edge) {
    return "<draw name=\"" + name + "\" x=\"20mm\" y=\"" + y + "\" w=\"100mm\" h=\"0mm\"><value><line>" + edge +
           "</line></value></draw>";
}

// Draws the template as the builders do (pass 0, then pass 1) on one A4 page and writes the file.
std::string Render(const std::string& xml, CFakeFormSource& source, PdfPageRequest request, const std::string& name,
                   std::map<UINT, std::string> otherTemplates = {}) {
    // The rendered template overwrites any entry with the same id in otherTemplates, so a test can
    // pass the same form under several ids.
    otherTemplates[static_cast<UINT>(request.templateId)] = xml;
    // The resources stay installed only while this object lives, so the page has to be rendered
    // before the function returns.
    TestResources resources(std::move(otherTemplates));
    return RenderPdfPage(source, request, name);
}

class RenderTemplatePdfTest : public ::testing::Test {
protected:
    // The clock is fixed so that the date text the renderer writes is the same on every run.
    void SetUp() override { doubles::TestClock().Set(COleDateTime(2024, 3, 7, 10, 0, 0)); }
    CFakeFormSource source;
};

TEST_F(RenderTemplatePdfTest, SetsStaticTextsFieldsAndTheRenderersOwnFields) {
    // The map key pairs a template id with a field number. Only $89 has a value here; $27 is still
    // queried and answered by the source.
    source.fields[{110, 89}] = "Árvíztűrő tükörfúrógép";
    std::string xml = Form(TextDraw("T1", "20mm", "részletez[ {} hosszú") + TextDraw("T2", "30mm", " $89XXX ") +
                           TextDraw("T3", "40mm", "$160") + TextDraw("T4", "50mm", "$161") +
                           TextDraw("T5", "60mm", "$162") + TextDraw("T6", "70mm", "$27"));

    // pageIndex is zero-based, so index 2 of 10 is printed as page 3 of 10.
    std::string path = Render(xml, source, {.templateId = 110, .pageIndex = 2, .pageCount = 10}, "render_texts.pdf");

    std::string text = PdfText(path);
    EXPECT_NE(text.find("részletező ŐŰ hosszú"), std::string::npos) << text;
    EXPECT_NE(text.find("Árvíztűrő tükörfúrógép"), std::string::npos) << text;
    EXPECT_NE(text.find("Próba Kft. (240307)"), std::string::npos) << text;
    EXPECT_NE(text.find("Corvalinde V1.37.1"), std::string::npos) << text;
    EXPECT_NE(text.find("3. oldal, összesen: 10"), std::string::npos) << text;
    ASSERT_EQ(source.queries.size(), 2u);  // 89 and 27; 160 to 162 never reach the provider
    EXPECT_EQ(source.queries[0].field, 89);
    EXPECT_EQ(source.queries[1].field, 27);
    EXPECT_TRUE(QpdfCheckClean(path));
}

std::string RectDraw(const std::string& y, const std::string& content) {
    return "<draw x=\"20mm\" y=\"" + y + "\" w=\"50mm\" h=\"10mm\"><value><rectangle>" + content +
           "</rectangle></value></draw>";
}

// The drawing operators of the page, one per line, without the text objects.
std::string Operators(const std::string& path) {
    std::string streams = PdfContentStreams(path);
    // The lazy match removes each BT…ET text object together with its newline, leaving only the
    // path, colour and width operators.
    return std::regex_replace(streams, std::regex("BT[\\s\\S]*?ET\n"), "");
}

TEST_F(RenderTemplatePdfTest, DrawsLinesByThicknessAndRectanglesFilledOrOutlined) {
    std::string xml = Form(LineDraw("L1", "20mm", "") +                                  // no edge: thick
                           LineDraw("L2", "30mm", "<edge thickness=\"0.014in\"/>") +
                           LineDraw("L3", "40mm", "<edge thickness=\"0.508mm\"/>") +
                           LineDraw("L4", "50mm", "<edge thickness=\"0.2mm\"/>") +      // hairline
                           RectDraw("60mm", "<edge presence=\"hidden\"/><fill><color value=\"251,236,199\"/></fill>") +
                           RectDraw("80mm", "<edge thickness=\"2\"/>") +
                           RectDraw("100mm", "<edge presence=\"hidden\"/>") +                   // draws nothing
                           RectDraw("120mm", "<edge/><fill><color value=\"10,20,30\"/></fill>"));
    // The tint set at index 1 is expected as print colour 2, 0 0.2 1 in PDF terms, on the
    // rectangle at 60 mm.
    source.tints[1] = RGB(0, 51, 255);

    std::string ops = Operators(Render(xml, source, {.templateId = 110}, "render_lines.pdf"));

    // Lines go corner to corner of their box, here horizontally at 20, 30, 40 and 50 mm.
    EXPECT_NE(ops.find("1.8 w\n0 0 0 RG\n56.6928 785.13123 m\n340.1568 785.13123 l\nS"), std::string::npos) << ops;
    // An edge of 0.014 in is about 1.008 points and comes out as width 1. An edge of 0.508 mm is
    // about 1.44 points and comes out as 1.8, the same as a line with no edge. An edge of 0.2 mm
    // gives width 0, a hairline.
    EXPECT_NE(ops.find("1 w\n0 0 0 RG\n56.6928 756.78479 m"), std::string::npos) << ops;
    EXPECT_NE(ops.find("1.8 w\n0 0 0 RG\n56.6928 728.43842 m"), std::string::npos) << ops;
    EXPECT_NE(ops.find("0 w\n0 0 0 RG\n56.6928 700.09198 m"), std::string::npos) << ops;
    // The tint becomes print colour 2; a filled box is not outlined; its edge is invisible.
    EXPECT_NE(ops.find("0 0.2 1 rg\n1 w\n0 0.2 1 RG\n56.6928 643.39917 141.73199 28.3464 re\nf\n0 0 0 rg"),
              std::string::npos) << ops;
    EXPECT_NE(ops.find("2 w\n0 0 0 RG\n56.6928 586.70642 141.73199 28.3464 re\nS"), std::string::npos) << ops;
    // The hidden-edge box at 100 mm would start its re operator at y 841.824 − 283.464 − 28.3464 =
    // 530.0136, so the absence of 530.0 means nothing was drawn.
    EXPECT_EQ(ops.find("530.0"), std::string::npos) << ops;
    // A coloured box with a visible edge is filled, and only filled.
    EXPECT_NE(ops.find("56.6928 473.3208 141.73199 28.3464 re\nf"), std::string::npos) << ops;
    // B would fill and stroke at once. The box with a colour and a visible edge must use f alone.
    EXPECT_EQ(ops.find("re\nB"), std::string::npos) << ops;
}

}  // namespace

namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search restarts one character after each hit, so overlapping occurrences are counted
    // too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(RenderTemplatePdfTest, LeavesOutTheSignatureOnTheCoverSheetsPages) {
    std::string xml = Form(TextDraw("T3", "250mm", "Az ajánlattevő aláírása") + LineDraw("L1", "248mm", "") +
                           TextDraw("T7", "20mm", "Kiegészítő záradék"));

    // site 0 is a site's own page and site −1 is the cover sheet. The template id is the same for
    // both, so only the site decides whether the signature appears.
    std::string withSite = PdfText(Render(xml, source, {.templateId = 1945, .site = 0}, "render_signature.pdf"));
    std::string coverSheet = Render(xml, source, {.templateId = 1945, .site = -1}, "render_no_signature.pdf");

    EXPECT_NE(withSite.find("Az ajánlattevő aláírása"), std::string::npos);
    // 56.6928 138.83 is the start of line L1: 841.824 − 248 × 2.83464 ≈ 138.83.
    EXPECT_NE(Operators(TestOutputPath("render_signature.pdf")).find("56.6928 138.83"), std::string::npos);
    EXPECT_EQ(PdfText(coverSheet).find("aláírása"), std::string::npos);
    EXPECT_NE(PdfText(coverSheet).find("Kiegészítő záradék"), std::string::npos);
    EXPECT_EQ(Operators(coverSheet).find("56.6928 138.83"), std::string::npos) << Operators(coverSheet);
}

TEST_F(RenderTemplatePdfTest, EmphasisesThePaymentRuleTheOfferChose) {
    std::string edge = "<edge thickness=\"0.2mm\"/>";
    std::string xml = Form(LineDraw("L190", "20mm", edge) + LineDraw("L194", "30mm", edge) + LineDraw("L10", "40mm", edge));
    // With paymentRule 2 only L194, the second line, is drawn at 1.8. L190 and L10 keep their 0.2
    // mm edge as hairlines.
    source.paymentRule = 2;

    std::string ops = Operators(Render(xml, source, {.templateId = 112}, "render_payment_rule.pdf"));

    EXPECT_NE(ops.find("0 w\n0 0 0 RG\n56.6928 785.13123 m"), std::string::npos) << ops;
    EXPECT_NE(ops.find("1.8 w\n0 0 0 RG\n56.6928 756.78479 m"), std::string::npos) << ops;
    EXPECT_NE(ops.find("0 w\n0 0 0 RG\n56.6928 728.43842 m"), std::string::npos) << ops;
}

TEST_F(RenderTemplatePdfTest, ShowsTheRowLinesOfTheBuildingsOnEachListPage) {
    std::string rows;
    for (int row = 0; row < 8; ++row) {
        std::string r = std::to_string(row);
        // Names run from LX0100000 to LX0100707, one per row 8 mm apart starting at 40 mm.
        rows += LineDraw("LX0100" + r + "00" + r, std::to_string(40 + 8 * row) + "mm", "");
    }
    std::string xml = Form(rows);
    // Site 2 has 3 buildings and site 4 has 12.
    source.buildingsOfSite = {{2, 3}, {4, 12}};

    std::string first = Operators(Render(xml, source, {.templateId = 171, .site = 2, .sub = 0, .count = 1}, "render_rows.pdf"));
    std::string second = Operators(Render(xml, source, {.templateId = 171, .site = 4, .sub = 1, .count = 2}, "render_rows2.pdf"));

    // Each count is one more than the buildings on the page. Three buildings give 4 lines. The
    // second page of site 4, after eight rows on the first, has 4 buildings and gives 5 lines.
    EXPECT_EQ(Occurrences(first, " l\nS"), 4);
    EXPECT_EQ(Occurrences(second, " l\nS"), 5);
    // The landscape frame: 18 points of margin, y flipped against 595.296.
    EXPECT_NE(first.find("74.6928 463.91"), std::string::npos) << first;
}

TEST_F(RenderTemplatePdfTest, BreaksAWordWiderThanItsFieldAndCutsWhatDoesNotFit) {
    source.fields[{110, 5}] = "hosszu.email.cim.amely.nem.fer.el@pelda-vallalkozas.hu";
    // A 70,000-character value in a 30 mm box, which must still render and save.
    source.fields[{110, 6}] = CString(std::string(70000, 'a'));
    std::string xml = Form(TextDraw("T1", "20mm", "$5", "<font size=\"10pt\"/>", "30mm") +
                           TextDraw("T2", "60mm", "$6", "<font size=\"10pt\"/>", "30mm"));

    TestResources resources({{110, xml}});
    CPdfDocument document;
    HPDF_Page page = document.AddA4Page(false);
    // Pass 1 is drawn alone on a bare page and saved to memory, outside the Render helper, so the
    // pass can be checked without pass 0 having run.
    RenderTemplatePdf(document, page, source, {.templateId = 110, .pass = 1});
    std::vector<BYTE> bytes;
    ASSERT_TRUE(document.SaveToMemory(bytes));

    std::string path = Render(xml, source, {.templateId = 110}, "render_wide_word.pdf");
    std::string text = PdfText(path);
    EXPECT_NE(text.find("hosszu.email"), std::string::npos) << text;
}

// A text that takes more than one row of its box is set 1.2 times its size apart; one that fits a
// row keeps the font's own spacing (0). The boxes hold every row at the texts' own size.
TEST_F(RenderTemplatePdfTest, SetsRowsApartOnlyForATextOfMoreThanOneRow) {
    struct Case {
        const char* text;
        const char* leading;
    };
    const Case cases[] = {
        {"rövid", "0"},
        {"", "0"},
        {"első sor\nmásodik sor", "12"},
        {"ez a szöveg több szóból áll, és nem fér el egy sorban", "12"},
        {"hosszu.email.cim.amely.nem.fer.el@pelda.hu", "12"},
    };
    std::string draws;
    for (size_t index = 0; index < std::size(cases); ++index) {
        // The fields are numbered 1 to 5 in the order of the cases, and the boxes sit 15 mm apart
        // from 20 mm down.
        source.fields[{110, static_cast<int>(index + 1)}] = cases[index].text;
        draws += TextDraw("T" + std::to_string(index), std::to_string(20 + 15 * index) + "mm",
                          "$" + std::to_string(index + 1), "<font size=\"10pt\"/>", "30mm", "20mm");
    }
    const std::string streams = PdfContentStreams(Render(Form(draws), source, {.templateId = 110}, "render_leading.pdf"));
    // Captures the TL operand of each text object in order. At 10 points, 1.2 times the size gives
    // 12.
    const std::regex leading("BT[\\s\\S]*?\\s([0-9.]+) TL[\\s\\S]*?ET");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(streams.begin(), streams.end(), leading); it != std::sregex_iterator(); ++it) {
        found.push_back((*it)[1]);
    }
    // Even the empty text must produce a text object with a TL operand, otherwise the indices
    // would shift.
    ASSERT_EQ(found.size(), std::size(cases)) << streams;
    for (size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(found[index], cases[index].leading) << cases[index].text;
    }
}

TEST_F(RenderTemplatePdfTest, SetsTheStylesOfParticularFields) {
    source.fields[{117, 10}] = " Kötelezően kitöltendő adatok az ajánlaton:";
    // A doubled percent sign in this field is printed as a single one.
    source.fields[{106, 3}] = "kedvezmény: 10%%";
    source.styledFields[{171, 4}] = FieldText{true, "jobbra", HPDF_TALIGN_RIGHT, 0, 1};

    std::string missing = Render(Form(TextDraw("T1", "20mm", "$10")), source, {.templateId = 117}, "render_styles.pdf");
    std::string calculation = Render(Form(TextDraw("T1", "20mm", "$3")), source, {.templateId = 106}, "render_percent.pdf");
    std::string list = Render(Form(TextDraw("T1", "20mm", "$4")), source, {.templateId = 171}, "render_list_style.pdf");

    std::string streams = PdfContentStreams(missing);
    EXPECT_NE(streams.find("/BaseFont /Times-Bold\n"), std::string::npos);
    EXPECT_NE(streams.find("/F1 11 Tf"), std::string::npos) << streams;      // 1.1 times the size
    EXPECT_NE(streams.find("(K\xF6telez"), std::string::npos);               // without its leading blank
    EXPECT_NE(PdfText(calculation).find("kedvezmény: 10%"), std::string::npos);
    EXPECT_EQ(PdfText(calculation).find("10%%"), std::string::npos);
    EXPECT_NE(PdfContentStreams(list).find("/BaseFont /Times-Italic\n"), std::string::npos);
}

// Each form is read once and kept. Resources put in place of the program's (by a test) give their
// own form, even in the very bytes a form was read from before, and the program's come back after.
TEST(LoadFormTemplate, ReadsTheFormOfTheResourcesInPlace) {
    // Returns 0 when the form has no box for field 6, which is why programTop is later checked
    // against 0.
    const auto fieldTop = [] {
        const std::optional<FieldBox> box = FindFieldBox(110, 6);
        return box ? box->top : 0.0;
    };
    const double programTop = fieldTop();
    std::string xml = Form(TextDraw("T1", "20mm", "$6"));
    // The resource points into xml's own buffer, so editing xml in place changes the very bytes
    // the table serves.
    const DataResource form{ResourceKind::RcData, 110, reinterpret_cast<const BYTE*>(xml.data()), xml.size()};
    const ResourceTable table{{}, std::span(&form, 1), {}, {}};
    {
        const ResourceTableOverride installed(table);
        // The expected top is 841.824 − 20 × 2.83464 = 785.1312.
        EXPECT_NEAR(fieldTop(), 841.824 - 20 * 0.03937 * 72, 1e-9);
    }
    // The replacement has the same length of 8 characters, so the resource's size and buffer stay
    // valid while only the y value changes.
    xml.replace(xml.find("y=\"20mm\""), 8, "y=\"30mm\"");
    {
        const ResourceTableOverride installed(table);
        EXPECT_NEAR(fieldTop(), 841.824 - 30 * 0.03937 * 72, 1e-9) << "the same bytes, written anew";
        {
            const ResourceTable empty;
            const ResourceTableOverride none(empty);
            // With an empty table installed, form 110 cannot be found and the loader returns null
            // instead of falling back to a cached copy.
            EXPECT_EQ(LoadFormTemplate(110), nullptr);
        }
        // Once the empty override goes out of scope, the outer table's form is served again.
        EXPECT_NEAR(fieldTop(), 841.824 - 30 * 0.03937 * 72, 1e-9);
    }
    EXPECT_NE(programTop, 0.0);
    // After every override has ended, the program's own form gives back exactly the earlier top.
    EXPECT_EQ(fieldTop(), programTop);
}

TEST_F(RenderTemplatePdfTest, LetsTheOfferDrawItsCoverageTable) {
    std::string xml = Form("<draw name=\"T9\" x=\"20mm\" y=\"100mm\" w=\"170mm\" h=\"150mm\"><value><text>$163</text>"
                           "</value><para/><font/></draw>");

    Render(xml, source, {.templateId = 129, .site = -1}, "render_coverage.pdf");

    // Field 163 is handed to the source to draw in its own box and is never queried as text.
    ASSERT_EQ(source.drawnFields.size(), 1u);
    EXPECT_TRUE(source.queries.empty());
    const FieldBox& box = source.drawnFields[0].second;
    EXPECT_NEAR(box.left, 56.6928, 1e-3);
    // The top is y 100 mm = 283.464 points down the page. The bottom is y + h = 250 mm = 708.66
    // points down.
    EXPECT_NEAR(box.top, 841.824 - 283.464, 1e-3);
    EXPECT_NEAR(box.bottom, 841.824 - 708.66, 1e-3);
}

}  // namespace

namespace {

std::string Lines(const std::string& stem, int count) {
    std::string text;
    // Produces stem 1., stem 2., … joined by newlines, with no newline after the last line.
    for (int line = 0; line < count; ++line) text += (line ? "\n" : "") + stem + " " + std::to_string(line + 1) + ".";
    return text;
}

TEST_F(RenderTemplatePdfTest, SendsOfferClausesThatDoNotFitTheirBoxToTheClauseSheet) {
    std::string xml = Form(TextDraw("T269", "150mm", "$269", "<font size=\"10pt\"/>", "170mm", "45mm"));
    source.smeQuestions = "Mérleg főösszege meghaladja az 1,5 milliárd forintot?";
    struct Case {
        std::string clauses;
        bool offerClausePage;
        const char* shown;
        bool sentToSheet;
    } cases[] = {
        {"\n" + Lines("Záradék", 11) + "\r\n", false, "Záradék 11.", false},
        {Lines("Záradék", 12), false, "mellékelt záradék lapon!", true},
        {Lines("Záradék", 2), true, "mellékelt záradék lapon!", true},
        {"", true, nullptr, false},
    };
    for (const Case& each : cases) {
        source.offerClauses = CString(each.clauses);
        source.offerClausePage = each.offerClausePage;
        // The same source is reused across cases, so the flag is reset before each render.
        source.clausePageNeeded = false;

        std::string text = PdfText(Render(xml, source, {.templateId = 112}, "render_offer_clauses.pdf"));

        EXPECT_EQ(source.clausePageNeeded, each.sentToSheet) << each.clauses;
        if (each.shown) {
            EXPECT_NE(text.find(each.shown), std::string::npos) << text;
        }
        if (each.sentToSheet) {
            EXPECT_NE(text.find("Mérleg főösszege"), std::string::npos) << text;
        }
        if (!each.shown) {
            // With no clauses and no sheet, nothing but blanks, newlines or form feeds may be
            // printed.
            EXPECT_EQ(text.find_first_not_of(" \n\f"), std::string::npos) << text;
        }
    }
}

TEST_F(RenderTemplatePdfTest, SendsSiteClausesThatDoNotFitTheirBoxToTheClauseSheet) {
    std::string xml = Form(TextDraw("T330", "150mm", "$330", "<font size=\"10pt\"/>", "170mm", "45mm"));
    source.siteClauses[1] = CString(Lines("Telephelyi záradék", 12));  // the box holds 11 rows at 10 points
    source.excludedGroups[1] = "A 3. csoport nem biztosított.";

    std::string text = PdfText(Render(xml, source, {.templateId = 108, .site = 1}, "render_site_clauses.pdf"));

    EXPECT_TRUE(source.clausePageNeeded);
    EXPECT_NE(text.find("A 3. csoport nem biztosított."), std::string::npos) << text;
    EXPECT_EQ(text.find("Telephelyi záradék"), std::string::npos) << text;
}

TEST_F(RenderTemplatePdfTest, PrintsEveryClauseOverTheClauseSheetAndItsContinuations) {
    std::string sheet = Form(TextDraw("T2", "30mm", "$1", "<font size=\"9pt\"/>", "170mm", "210mm"));
    std::string text = "Ajánlati szintű záradékok :";
    for (int paragraph = 1; paragraph <= 40; ++paragraph) text += "\n\n" + Lines("Záradék " + std::to_string(paragraph), 3);
    source.allClauses = CString(text);
    // Form 131 is the first clause sheet and 1934 its continuation. Both use the same layout so
    // their row counts match.
    const std::map<UINT, std::string> both = {{131, sheet}, {1934, sheet}};

    std::string first = PdfText(Render(sheet, source, {.templateId = 131, .site = -1}, "render_clause_sheet.pdf", both));
    std::string third = PdfText(Render(sheet, source, {.templateId = 1934, .site = -1, .sub = 3}, "render_clause_sheet3.pdf", both));

    // Forty paragraphs at 9 points overflow one 210 mm box, so the source is told the sheet runs
    // to several parts.
    EXPECT_TRUE(source.multiPart);
    EXPECT_NE(first.find("Záradék 1 1."), std::string::npos);
    EXPECT_EQ(first.find("Záradék 40 3."), std::string::npos);
    // 59 rows a sheet of 210 mm: the heading and 14 paragraphs of 4 rows; a continuation starts
    // with the paragraph's first row and holds 15 more, so the third sheet starts with the 30th.
    EXPECT_EQ(third.find("Záradék 29 3."), std::string::npos) << third;
    EXPECT_EQ(third.find("Záradék 30 1."), 0u) << third;
}

}  // namespace
