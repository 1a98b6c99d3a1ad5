// What a review of the printed documents found, each as the user receives it: the winery limit in
// thousands of forints, the unit m² and every other text of the forms in Windows-1250, the premium
// calculation of an offer without a complete site, the forms' own texts, the approval request's
// continuation pages, the user's texts as typed and the message of a failed product information.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <regex>
#include <sstream>

#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "document/ShellGlobals.h"
#include "output/AppendProductInfo.h"
#include "output/CFormTemplate.h"
#include "output/COfferFormSource.h"
#include "output/CPdfDocument.h"
#include "output/PdfDocumentBuilders.h"
#include "output/RenderTemplatePdf.h"
#include "output/TemplateTexts.h"
#include "output/WritePdfDocument.h"
#include "platform/core/CException.h"
#include "platform/core/CodePage1250.h"
#include "platform/testing/TestServices.h"

namespace {

const std::initializer_list<UINT> kEveryForm = {106, 107, 108, 110, 111, 112, 113, 115, 117, 120, 121, 122, 123, 124,
                                                125, 126, 127, 129, 130, 131, 136, 137, 138, 139, 140, 141, 153, 154,
                                                169, 171, 1934, 1941, 1942, 1943, 1945};

int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

class ReviewedDocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_AppTitle = "Corvalinde";
        g_AppVersion = "1.37.1";
    }
    void TearDown() override { g_AppTitle = g_AppVersion = CString(); }
};

// ---- The forms' own texts ----

TEST_F(ReviewedDocumentsTest, EveryTextOfEveryFormIsStorableInWindows1250) {
    for (UINT id : kEveryForm) {
        std::span<const BYTE> bytes = FindRcData(id);
        ASSERT_FALSE(bytes.empty()) << id;
        std::optional<CFormTemplate> form = CFormTemplate::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(form) << id;
        for (const FormDraw& draw : form->Draws()) {
            if (draw.kind != FormDrawKind::Text || draw.text.Find(U'$') >= 0) continue;
            const CString text = StaticText(draw.text);
            EXPECT_TRUE(cp1250::CanEncode(text.Utf8())) << id << " " << draw.name.Utf8() << ": " << text.Utf8();
        }
    }
}

// The forms we author name the cover "Elektromos berendezések" and write sums of money with their
// thousands grouped by "." as every printed amount is.
TEST_F(ReviewedDocumentsTest, AuthoredFormsNameElectricalEquipmentAndGroupAmountsWithDots) {
    const std::regex blankGrouped("[0-9] [0-9]{3}( |$|\\.|,)");
    for (UINT id : kEveryForm) {
        std::span<const BYTE> bytes = FindRcData(id);
        std::optional<CFormTemplate> form = CFormTemplate::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(form) << id;
        for (const FormDraw& draw : form->Draws()) {
            if (draw.kind != FormDrawKind::Text) continue;
            const std::string text = StaticText(draw.text).Utf8();
            EXPECT_EQ(text.find("Elektronikus"), std::string::npos) << id << ": " << text;
            EXPECT_FALSE(std::regex_search(text, blankGrouped)) << id << ": " << text;
        }
    }
}

TEST_F(ReviewedDocumentsTest, GlassColumnsWriteTheSquareMetreWithARaisedTwo) {
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.GlassKind = {1, 0, 0, 0};
    site.GlassArea = {2, 0, 0, 0};
    site.GlassUnitPrice = {10, 0, 0, 0};
    COfferFormSource source;
    for (int id : {108, 126, 138}) {
        const std::string text = PdfText(RenderPdfPage(source, {.templateId = id, .site = 0, .pageCount = 1},
                                                           "form_" + std::to_string(id) + "_m2.pdf"));
        EXPECT_EQ(text.find("m?"), std::string::npos) << id;
        EXPECT_NE(text.find("Felület (m"), std::string::npos) << id << text;
        EXPECT_NE(text.find("Egységár (eFt/m"), std::string::npos) << id;
    }
}

// The column heads of the building list stand in lines of their own, each narrower than its
// column: two heads aligned right never run into each other.
TEST_F(ReviewedDocumentsTest, BuildingListColumnHeadsFitTheirColumns) {
    std::span<const BYTE> bytes = FindRcData(171);
    std::optional<CFormTemplate> form = CFormTemplate::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(form);
    CPdfDocument document;
    int heads = 0;
    for (const FormDraw& draw : form->Draws()) {
        const double top = draw.y / 72 * 25.4;  // millimetres
        if (draw.kind != FormDrawKind::Text || top < 27 || top > 30 || draw.text.Find(U'$') >= 0) continue;
        ++heads;
        HPDF_Font font = document.TimesFont(draw.bold, draw.italic);
        std::string lines = StaticText(draw.text).ToCp1250() + "\n";
        for (size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = lines.substr(start, end - start);
            const double width = HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(line.data()),
                                                     static_cast<HPDF_UINT>(line.size())).width * draw.fontSize / 1000.0;
            EXPECT_LT(width, draw.w) << line;
        }
    }
    EXPECT_EQ(heads, 10);
}

// A word of the page as pdftotext places it (points from the top left corner).
struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

std::vector<Word> WordsOf(const std::string& path, int page) {
    const std::string n = std::to_string(page);
    const std::string html = RunCommand("pdftotext -bbox -f " + n + " -l " + n + " '" + path + "' -").output;
    std::vector<Word> words;
    const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    }
    return words;
}

// The outlined rectangles of the page's content (x, y from the bottom, width, height).
std::vector<std::array<double, 4>> FramesOf(const std::string& path, int page) {
    const std::string single = TestOutputPath("frames_page.pdf");
    RunCommand("qpdf '" + path + "' --pages '" + path + "' " + std::to_string(page) + " -- '" + single + "'");
    const std::string content = PdfContentStreams(single);
    std::vector<std::array<double, 4>> frames;
    const std::regex outlined(R"re(([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) re\nS\n)re");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), outlined); it != std::sregex_iterator(); ++it) {
        frames.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    }
    return frames;
}

// The coverage table of the cover letter: each row is as tall as its bold label and as its
// descriptions, so no frame line runs through a letter.
TEST_F(ReviewedDocumentsTest, CoverageTableFramesCrossNoLetter) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpEveryCoverOffer();
    SetUpOfferLevelCovers();
    const std::string path = TestOutputPath("fedlap minden fedezet.pdf");
    ASSERT_EQ(BuildCoverSheetPdf(CString(path), 0), 0);
    constexpr double kPageHeight = 841.89;
    const std::vector<std::array<double, 4>> frames = FramesOf(path, 1);
    ASSERT_GE(frames.size(), 8u);
    int checked = 0;
    for (const Word& word : WordsOf(path, 1)) {
        for (const auto& [x, y, w, h] : frames) {
            if (word.xMax <= x || word.xMin >= x + w) continue;
            ++checked;
            for (double edge : {kPageHeight - y, kPageHeight - (y + h)}) {
                EXPECT_FALSE(edge > word.yMin + 0.05 && edge < word.yMax - 0.05)
                    << word.text << " (" << word.yMin << " to " << word.yMax << ") crossed at " << edge;
            }
        }
    }
    EXPECT_GT(checked, 20);
}

// ---- The winery limit, in thousands of forints wherever it is printed ----

TEST_F(ReviewedDocumentsTest, WineryLimitPrintsInThousandsOfForintsEverywhere) {
    SetUpOneSiteOffer();
    AddWinery(g_Offer.Sites[0]);
    g_Offer.Sites[0].Winery.LimitIndex = 3;
    ASSERT_NE(g_Offer.SumSiteWineryPremiums(), 0u);

    EXPECT_EQ(g_Offer.GetSiteSheet2FieldText(0, 153), "5.000 eFt/kár/év");  // under the eFt heading of the sums
    EXPECT_EQ(g_Offer.GetSiteSheet2FieldText(0, 205), "5.000 eFt/kár/év");  // the winery clause's own line
    EXPECT_EQ(g_Offer.GetWineryClassText(), "5.000 eFt/kár/év");            // premium calculation 94, offer page 3 156
}

// ---- The premium calculation ----

TEST_F(ReviewedDocumentsTest, PremiumCalculationWithoutACompleteSitePrintsNoPlaceAndNoDeductible) {
    SetUpOneSiteOffer();
    g_Offer.Sites[0].Address.PostalCode = 0;  // the site has premiums but names no place yet
    ASSERT_EQ(g_Offer.CountCompleteSites(), 0);
    ASSERT_NE(g_Offer.SumSitePropertyPremiums(), 0u);
    ASSERT_NE(g_Offer.SumSiteElectricalPremiums(), 0u);
    for (int field : {2, 35, 36, 37, 38}) EXPECT_EQ(g_Offer.GetPremiumCalcFieldText(field), "") << field;

    // With the site complete the same fields speak.
    g_Offer.Sites[0].Address.PostalCode = 6720;
    EXPECT_EQ(g_Offer.GetPremiumCalcFieldText(2), "6720 Szeged, Tisza Lajos körút 1.");
    EXPECT_NE(g_Offer.GetPremiumCalcFieldText(35).Find(" Ft"), -1);
}

TEST_F(ReviewedDocumentsTest, PremiumCalculationPrintsTheUsersPercentSignsAsTyped) {
    CFakeFormSource source;
    source.fields[{106, 1}] = "Száz%% Kft.";                  // the party, as typed
    source.fields[{106, 2}] = "1011 Budapest, Fő utca 50%%";  // an address, as typed
    source.fields[{106, 37}] = "10 %%";                       // the program's own text
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\"><template><subform>"
        "<draw name=\"T1\" x=\"20mm\" y=\"20mm\" w=\"150mm\" h=\"8mm\"><value><text>$1</text></value><para/><font/></draw>"
        "<draw name=\"T2\" x=\"20mm\" y=\"40mm\" w=\"150mm\" h=\"8mm\"><value><text>$2</text></value><para/><font/></draw>"
        "<draw name=\"T3\" x=\"20mm\" y=\"60mm\" w=\"150mm\" h=\"8mm\"><value><text>$37</text></value><para/><font/></draw>"
        "</subform></template></xdp:xdp>";
    TestResources forms({{106, xml}});
    const std::string text = PdfText(RenderPdfPage(source, {.templateId = 106, .pageCount = 1}, "percent_as_typed.pdf"));
    EXPECT_NE(text.find("Száz%% Kft."), std::string::npos) << text;
    EXPECT_NE(text.find("Fő utca 50%%"), std::string::npos) << text;
    EXPECT_NE(text.find("10 %"), std::string::npos) << text;
    EXPECT_EQ(text.find("10 %%"), std::string::npos) << text;
}

// ---- Our own forms ----

TEST_F(ReviewedDocumentsTest, PledgorsDeclarationPrintsTheOfferNumber) {
    SetUpOneSiteOffer();
    g_Offer.HasLoanBeneficiary = 1;
    g_Offer.OfferNumber = "4711234";
    const CString number = g_Offer.FormatOfferNumber();
    ASSERT_FALSE(number.IsEmpty());
    COfferFormSource source;
    const std::string text = PdfText(RenderPdfPage(source, {.templateId = 153, .pageCount = 1}, "zalogkotelezetti.pdf"));
    EXPECT_NE(text.find("Ajánlatszám:"), std::string::npos);
    EXPECT_NE(text.find(number.Utf8()), std::string::npos) << text;
}

TEST_F(ReviewedDocumentsTest, SiteSheetSaysThatThereIsNoFirstRiskShare) {
    SetUpOneSiteOffer();
    g_Offer.Sites[0].FirstRiskShare = 0;
    ASSERT_NE(g_Offer.Sites[0].GetBurglaryPremium(), 0u);
    COfferFormSource source;
    const std::string text = PdfText(RenderPdfPage(source, {.templateId = 107, .site = 0, .pageCount = 1}, "first_risk.pdf"));
    EXPECT_NE(text.find("nincs hányadrész"), std::string::npos) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex("nincs +%"))) << text;
}

// The approval request's list, whose rows run to the page lastPage: a page after it has none.
class PagedApprovalList : public CFakeFormSource {
public:
    explicit PagedApprovalList(int lastPage) : m_lastPage(lastPage) {}
    FieldText GetFieldText(const FieldQuery& query) override {
        if (query.sub > m_lastPage) {
            queries.push_back(query);
            return {};
        }
        return CFakeFormSource::GetFieldText(query);
    }

private:
    int m_lastPage;
};

// The approval request's list lines: a heading (bold) or an approval; the rest empty.
void FillApprovalList(CFakeFormSource& source, int headings, int approvals) {
    for (int line = 1; line <= headings + approvals; ++line) {
        const bool heading = line <= headings;
        source.styledFields[{139, 100 + line}] = FieldText{true, CString((heading ? "Csoport " : "Engedély ") + std::to_string(line)), -1,
                                                           heading ? 1 : 0, -1};
    }
}

TEST_F(ReviewedDocumentsTest, ApprovalRequestTicksOnlyApprovalsAndSignsUnderTheLastRow) {
    struct Drawn {
        int rectangles;
        std::string text;
    };
    // Page page of a request whose list ends on page lastPage.
    const auto render = [](int headings, int approvals, int page, int lastPage) {
        PagedApprovalList source(lastPage);
        FillApprovalList(source, headings, approvals);
        const std::string path = RenderPdfPage(source, {.templateId = 139, .pageIndex = page - 1, .pageCount = 3, .sub = page},
                                                   "approval_" + std::to_string(headings) + "_" + std::to_string(approvals) +
                                                       "_" + std::to_string(page) + "_" + std::to_string(lastPage) + ".pdf");
        return Drawn{Count(PdfContentStreams(path), " re\n"), PdfText(path)};
    };
    // A tick box beside each of 24 approvals; beside 7 approvals, none beside the 3 headings or the
    // 14 unused lines.
    EXPECT_EQ(render(0, 24, 1, 1).rectangles - render(0, 0, 1, 1).rectangles, 24);
    EXPECT_EQ(render(3, 7, 3, 3).rectangles - render(0, 0, 3, 3).rectangles, 7);

    // The pages before the list's last carry the list alone; the remarks, survey, justification and
    // approvers stand once, under the last row.
    const Drawn first = render(0, 24, 1, 3);
    const Drawn continuation = render(3, 7, 2, 3);
    const Drawn last = render(3, 7, 3, 3);
    const Drawn only = render(3, 7, 1, 1);
    for (const char* section : {"Központi megjegyzések", "Helyszíni szemle", "indoklása", "Engedélyező", "Kérelmező"}) {
        EXPECT_EQ(first.text.find(section), std::string::npos) << section;
        EXPECT_EQ(continuation.text.find(section), std::string::npos) << section;
        EXPECT_NE(last.text.find(section), std::string::npos) << section;
        EXPECT_NE(only.text.find(section), std::string::npos) << section;
    }
    EXPECT_NE(continuation.text.find("Szükséges engedélyek"), std::string::npos);
    EXPECT_NE(continuation.text.find("Csoport 1"), std::string::npos);
    EXPECT_NE(continuation.text.find("Engedély 10"), std::string::npos);
    EXPECT_NE(continuation.text.find("2. oldal, összesen: 3"), std::string::npos);
}

// ---- The product information ----

TEST_F(ReviewedDocumentsTest, AFailedProductInformationSaysWhyInHungarian) {
    struct Case {
        int result;
        int cause;
        const char* reason;
    };
    const Case cases[] = {
        {kAppendSaveFailed, CFileException::diskFull, "Nincs elég hely a lemezen."},
        {kAppendSaveFailed, CFileException::accessDenied, "A mappába nem lehet írni."},
        {kAppendSaveFailed, CFileException::genericException, "A fájl írása nem sikerült."},
    };
    for (const Case& c : cases) {
        const CString message = ProductInfoFailureMessage(c.result, c.cause);
        EXPECT_EQ(message, CString("Az ajánlati PDF termékismertetővel való kiegészítése során hiba történt. (kód:4)\n\n") + c.reason);
    }
    // An offer or appendix that could not be read has no file cause to tell.
    EXPECT_EQ(ProductInfoFailureMessage(kAppendInputFailed, CFileException::none),
              "Az ajánlati PDF termékismertetővel való kiegészítése során hiba történt. (kód:3)");
}

}  // namespace
