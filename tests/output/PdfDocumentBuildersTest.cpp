/*
 * Tests the PDF document builders end to end. First come the offer's page schedules for many
 * setups, then whole documents written under the test output folder and read back with pdftotext,
 * pdfinfo and qpdf. Each test fills the global offer, runs a Build…Pdf function, and compares the
 * template ids of the g_PageSchedule entries that the run left behind with the pages found in the
 * file. Helpers split the text by page and check A4 sizes and "n. oldal, összesen: m" footers.
 * Shell and message-box doubles record what a builder opened or reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DocumentPages.h"
#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "bench/LargestOffer.h"
#include "document/CZaradekAjanlat.h"
#include "document/ShellGlobals.h"
#include "output/COfferFormSource.h"
#include "output/CPdfDocument.h"
#include "output/CPrintPage.h"
#include "output/PdfDocumentBuilders.h"
#include "platform/testing/TestServices.h"
#include "tests/document/RecordFileSupport.h"

namespace {

namespace fs = std::filesystem;

// Maps each scheduled page kind to its template id, in schedule order. It reads whatever the
// latest scheduling or build call left in g_PageSchedule.
std::vector<UINT> ScheduledTemplates() {
    std::vector<UINT> templates;
    for (int index = 0; index < g_PageSchedule.GetSize(); ++index) {
        templates.push_back(GetPageTemplate(g_PageSchedule.GetKind(index)));
    }
    return templates;
}

// The clause-text flags are reset first, so flags set by an earlier schedule or render do not
// carry into this one. The measuring document exists only so the scheduler can lay pages out.
std::vector<UINT> OfferTemplates() {
    COfferFormSource source;
    g_ClauseTexts.ResetFlags();
    CPdfDocument measure;
    ScheduleOfferPages(measure, source);
    return ScheduledTemplates();
}

// The text of every page, in one run of pdftotext.
std::vector<std::string> PageTexts(const std::string& path) {
    std::vector<std::string> pages;
    std::string text = PdfText(path);
    // pdftotext ends every page with a form feed, so each '\f' closes one page's text; any text
    // after the last form feed is not kept.
    for (size_t start = 0, end; (end = text.find('\f', start)) != std::string::npos; start = end + 1) {
        pages.push_back(text.substr(start, end - start));
    }
    return pages;
}

std::string PageText(const std::string& path, int page) {
    const std::string number = std::to_string(page);
    // page is one-based, and the same page is given as first and last, so only its text is
    // returned.
    return RunCommand("pdftotext -layout -f " + number + " -l " + number + " '" + path + "' -").output;
}

// For example, PageNumber(2, 9) gives "2. oldal, összesen: 9", the footer the numbered pages are
// searched for.
std::string PageNumber(int page, int count) {
    return std::to_string(page) + ". oldal, összesen: " + std::to_string(count);
}

// The product information PDF is kept as resource data 156. It is written out only so its pages
// can be counted, because offer PDFs append these pages after their own numbered ones.
int ProductInformationPages() {
    std::span<const BYTE> bytes = FindRcData(156);
    const std::string path = TestOutputPath("termekismerteto.pdf");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return PdfPageCount(path);
}

class PdfDocumentBuildersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every document test writes into one "documents" folder, created here if missing.
        folder = fs::path(TestOutputPath("documents"));
        fs::create_directories(folder);
        // Page 1 of the offer prints the title and version together, with "V" before the version;
        // TearDown empties both again.
        g_AppTitle = "Corvalinde 20180222";
        g_AppVersion = "1.37.1";
    }
    void TearDown() override { g_AppTitle = g_AppVersion = CString(); }
    // The path of a sample document, removed first so that a stale file cannot pass for it.
    std::string Fresh(const char* name) const {
        fs::remove(folder / name);
        return (folder / name).string();
    }
    // The first pages of the document are A4 portrait and carry their number out of that many.
    static void ExpectNumberedA4Pages(const std::string& path, int pages) {
        const std::vector<std::string> texts = PageTexts(path);
        // pdfinfo limited to the first pages prints one "Page N size:" line for each of them.
        // Every such line must report A4 portrait, and their count must equal pages, so a document
        // with too few pages fails.
        std::istringstream sizes(RunCommand("pdfinfo -f 1 -l " + std::to_string(pages) + " '" + path + "'").output);
        int page = 0;
        for (std::string line; std::getline(sizes, line);) {
            if (line.rfind("Page ", 0) != 0 || line.find(" size:") == std::string::npos) continue;
            EXPECT_NE(line.find("595.276 x 841.89 pts (A4)"), std::string::npos) << line;
            ++page;
        }
        EXPECT_EQ(page, pages);
        for (page = 1; page <= pages; ++page) {
            // This stops before indexing past the texts of a document with fewer pages than
            // expected.
            ASSERT_LT(page - 1, static_cast<int>(texts.size()));
            EXPECT_TRUE(pagetext::HasWhole(texts[static_cast<size_t>(page - 1)], PageNumber(page, pages))) << page;
        }
    }

    fs::path folder;
};

// A named offer setup and the template ids its schedule must produce, in order.
struct ScheduleCase {
    const char* name;
    void (*setUp)();
    std::vector<UINT> templates;
};

TEST(OfferPageSchedule, PrintsThePagesOfTheOfferInOrder) {
    ResourcesWithStandIns forms(kEveryForm);
    // Each setUp refills the global offer before scheduling, and the whole schedule is compared
    // with the case's list of template ids.
    const ScheduleCase cases[] = {
        {"one site, nothing optional", SetUpOneSiteOffer, {110, 107, 108, 111, 112, 113}},
        {"solar plant", [] { SetUpOneSiteOffer(); AddSolarPlant(g_Offer.Sites[0]); },
         {110, 107, 138, 111, 112, 113, 120, 121, 122, 123, 124, 125}},
        {"solar plant and glass rows",
         [] {
             SetUpOneSiteOffer();
             CTelephely& site = g_Offer.Sites[0];
             AddSolarPlant(site);
             // Three glass rows are filled and the fourth is empty. With the solar plant, this
             // changes the third page from 138 to the pair 126, 127.
             site.GlassKind = {1, 2, 1, 0};
             site.GlassArea = {2, 3, 4, 0};
             site.GlassUnitPrice = {10, 20, 30, 0};
         },
         {110, 107, 126, 127, 111, 112, 113, 120, 121, 122, 123, 124, 125}},
        {"solar plant and winery", [] { SetUpOneSiteOffer(); AddSolarPlant(g_Offer.Sites[0]); AddWinery(g_Offer.Sites[0]); },
         {110, 107, 126, 127, 111, 112, 1945, 113, 120, 121, 122, 123, 124, 125}},
        {"loan beneficiary", [] { SetUpOneSiteOffer(); g_Offer.HasLoanBeneficiary = 1; },
         {110, 107, 108, 111, 112, 113, 153}},
        {"direct debit without a payer", [] { SetUpFixedTermDirectDebitOffer(); g_Offer.Mandate.PayerChoice = 0; },
         {110, 107, 108, 111, 112, 113}},
        {"direct debit", SetUpFixedTermDirectDebitOffer, {110, 107, 108, 111, 112, 113, 169, 169, 169}},
        {"building list of 8 further buildings",
         [] {
             // Eight further buildings already need two 171 list pages at the end of the schedule.
             SetUpOneSiteOffer();
             CTelephely& site = g_Offer.Sites[0];
             site.SeveralBuildings = 1;
             site.BuildingCount = 8;
             site.Buildings.resize(8);
             for (int n = 0; n < 8; ++n) site.Buildings[static_cast<size_t>(n)].Number = n + 1;
         },
         {110, 107, 108, 111, 112, 113, 171, 171}},
        {"clause sheet asked for", [] { SetUpOneSiteOffer(); g_Offer.OfferClausePage = 1; g_Offer.Header.ClauseFlags = 1;
                                        g_Offer.Header.SpecialAgreementFreeText = "Rövid megállapodás."; },
         {110, 107, 108, 111, 112, 113, 131}},
        {"clause sheet asked for without a clause", [] { SetUpOneSiteOffer(); g_Offer.OfferClausePage = 1; },
         {110, 107, 108, 111, 112, 113}},
    };
    for (const ScheduleCase& each : cases) {
        each.setUp();
        EXPECT_EQ(OfferTemplates(), each.templates) << each.name;
    }
}

TEST(OfferPageSchedule, ALongApprovalListGetsAsManyRequestPagesAsItNeeds) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpOneSiteOffer();
    // Fifty-four granted approvals need three 139 request pages.
    for (int id = 1; id <= 54; ++id) g_Offer.Approvals.AddGrantedApproval(id);

    EXPECT_EQ(OfferTemplates(), (std::vector<UINT>{110, 107, 108, 111, 112, 113, 139, 139, 139}));
    // Request subs are one-based: schedule indexes 6, 7 and 8 carry subs 1, 2 and 3.
    for (int page = 1; page <= 3; ++page) EXPECT_EQ(g_PageSchedule.GetSub(5 + page), page);
}

TEST(OfferPageSchedule, SendsLongClausesToAsManySheetsAsTheyNeed) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpSeveralSitesWithLongClauses();
    std::vector<UINT> templates = OfferTemplates();

    ASSERT_GE(templates.size(), 13u);
    const std::vector<UINT> pages(templates.begin(), templates.begin() + 10);
    // One 107 and 108 pair per site, three sites here, sits between 110 and 111.
    EXPECT_EQ(pages, (std::vector<UINT>{110, 107, 108, 107, 108, 107, 108, 111, 112, 113}));
    EXPECT_EQ(templates[10], 131u);
    // The first clause sheet is template 131 at index 10. Each further sheet is 1934 with sub
    // index − 9, so index 11 has sub 2 and index 12 has sub 3.
    for (size_t index = 11; index < templates.size(); ++index) {
        EXPECT_EQ(templates[index], 1934u);
        EXPECT_EQ(g_PageSchedule.GetSub(static_cast<int>(index)), static_cast<int>(index) - 9);  // sheets 2, 3, ...
    }
}

TEST_F(PdfDocumentBuildersTest, OneSiteOfferWithTheProductInformation) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpOneSiteOffer();
    const std::string path = Fresh("ajánlat egy telephely.pdf");

    // Builders return 0 on success; the failure tests below expect 1.
    ASSERT_EQ(BuildOfferPdf(CString(path)), 0);

    // Six numbered offer pages are followed by the appended product information pages.
    EXPECT_EQ(PdfPageCount(path), 6 + ProductInformationPages());
    ExpectNumberedA4Pages(path, 6);
    const std::string first = PageText(path, 1);
    EXPECT_NE(first.find("Minta Kereskedelmi Kft."), std::string::npos);
    EXPECT_NE(first.find("Corvalinde 20180222 V1.37.1"), std::string::npos);
    EXPECT_NE(PageText(path, 6).find("A szerződő nyilatkozatai"), std::string::npos) << PageText(path, 6);
    EXPECT_TRUE(QpdfCheckClean(path));
    // A successful build opens the finished file exactly once through the shell.
    ASSERT_EQ(doubles::Shell().Opened().size(), 1u);
    EXPECT_EQ(doubles::Shell().Opened()[0], CString(path));
}

TEST_F(PdfDocumentBuildersTest, OfferPage3ListsTheDiscountsOfTheOfferBeingPrinted) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpOneSiteOffer();
    g_Offer.Header.TermDiscount = 1;
    const std::string path = Fresh("ajánlat engedménnyel.pdf");

    ASSERT_EQ(BuildOfferPdf(CString(path)), 0);

    // The fifth page is template 112, the offer's third page.
    EXPECT_NE(PageText(path, 5).find("Tartamengedmény"), std::string::npos) << PageText(path, 5);
}

TEST_F(PdfDocumentBuildersTest, LongClausesCountEveryClauseSheetInThePageNumbers) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpSeveralSitesWithLongClauses();
    const std::string path = Fresh("ajánlat hosszú záradékok.pdf");
    // The page count is taken from a schedule made before the build, and the build must number its
    // pages with that same count.
    const int pages = static_cast<int>(OfferTemplates().size());

    ASSERT_EQ(BuildOfferPdf(CString(path)), 0);

    EXPECT_EQ(PdfPageCount(path), pages + ProductInformationPages());
    ExpectNumberedA4Pages(path, pages);
    // Ninth page: template 112 after three site pairs.
    const std::string third = PageText(path, 9);  // offer page 3: its box points to the clause sheet
    EXPECT_NE(third.find("mellékelt záradék lapon"), std::string::npos) << third;
    std::string sheets;
    // Pages from 11 to the last are the clause sheets; offer page 3 only points to them.
    for (int page = 11; page <= pages; ++page) sheets += PageText(path, page);
    EXPECT_NE(sheets.find("Ajánlati szintű záradékok"), std::string::npos);
    EXPECT_NE(sheets.find("Záradékok a(z) 3. sorszámú részletezőhöz"), std::string::npos);
    EXPECT_TRUE(pagetext::HasWhole(sheets, "30. A biztosító"));  // the offer's last clause
    EXPECT_TRUE(QpdfCheckClean(path));
}

TEST_F(PdfDocumentBuildersTest, FixedTermDirectDebitOfferPrintsThreeMandates) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpFixedTermDirectDebitOffer();
    const std::string path = Fresh("ajánlat csoportos beszedés.pdf");

    ASSERT_EQ(BuildOfferPdf(CString(path)), 0);

    EXPECT_EQ(PdfPageCount(path), 9 + ProductInformationPages());
    ExpectNumberedA4Pages(path, 9);
    EXPECT_TRUE(pagetext::HasWhole(PageText(path, 1), "2027"));
    // The mandate's three copies are pages 7 to 9, and each carries its own keeper's text.
    const char* const keepers[] = {"Pénzintézet", "Ügyfél", "Biztosító Zrt. példánya"};  // the mandate's copies
    for (int copy = 0; copy < 3; ++copy) EXPECT_NE(PageText(path, 7 + copy).find(keepers[copy]), std::string::npos) << copy;
    EXPECT_TRUE(QpdfCheckClean(path));
}

TEST_F(PdfDocumentBuildersTest, AFormMissingFromTheProgramStopsTheDocument) {
    // Only form 110 is available, so the build stops at the next scheduled form, 107. It reports
    // the missing form, returns 1, writes no file and opens nothing.
    TestResources onlyPageOne({{110, ReadSourceFile("resources/forms/110.xml")}});
    SetUpOneSiteOffer();
    const std::string path = Fresh("hiányos.pdf");
    doubles::MessageBoxes().ExpectExactly(
        IDOK, "A PDF dokumentum nem készült el: a(z) 107. számú nyomtatvány mintája hiányzik a programból.");

    EXPECT_EQ(BuildOfferPdf(CString(path)), 1);

    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(doubles::Shell().Opened().empty());
}

TEST_F(PdfDocumentBuildersTest, AFileThatCannotBeWrittenIsReported) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpOneSiteOffer();
    // The target folder does not exist, so the save fails. The message names the full path, and
    // nothing is opened.
    const CString path((folder / "nincs ilyen mappa" / "ajánlat.pdf").string());
    doubles::MessageBoxes().ExpectExactly(IDOK, "A PDF fájl nem készült el:\n" + path + "\n\nA megadott mappa nem létezik.");

    EXPECT_EQ(BuildOfferPdf(path), 1);

    EXPECT_TRUE(doubles::Shell().Opened().empty());
}

TEST_F(PdfDocumentBuildersTest, CoverSheetWithWineryClauseCalculationAndClauses) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpSeveralSitesWithLongClauses();
    AddWinery(g_Offer.Sites[0]);
    const std::string path = Fresh("fedlap.pdf");

    ASSERT_EQ(BuildCoverSheetPdf(CString(path), 1), 0);

    const std::vector<UINT> templates = ScheduledTemplates();
    ASSERT_GE(templates.size(), 5u);
    EXPECT_EQ(templates[0], 129u);
    // Template 130 follows 129 only in some layouts, so the check starts after it when it is
    // present.
    const size_t next = templates[1] == 130 ? 2 : 1;
    EXPECT_EQ(std::vector<UINT>(templates.begin() + static_cast<long>(next), templates.begin() + static_cast<long>(next) + 3),
              (std::vector<UINT>{1945, 106, 131}));
    const int pages = static_cast<int>(templates.size());
    EXPECT_EQ(PdfPageCount(path), pages);
    ExpectNumberedA4Pages(path, pages);
    EXPECT_TRUE(QpdfCheckClean(path));
}

TEST_F(PdfDocumentBuildersTest, CoverSheetWithoutClausesHasNoClauseSheet) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpOneSiteOffer();
    const std::string path = Fresh("fedlap záradék nélkül.pdf");

    ASSERT_EQ(BuildCoverSheetPdf(CString(path), 0), 0);

    const std::vector<UINT> templates = ScheduledTemplates();
    EXPECT_EQ(std::count(templates.begin(), templates.end(), 131u), 0);
    EXPECT_EQ(PdfPageCount(path), static_cast<int>(templates.size()));
}

TEST_F(PdfDocumentBuildersTest, CoverTrailerOnAPageOfItsOwnIsCounted) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpEveryCoverOffer();
    for (int line = 1; line <= 25; ++line) {
        // Twenty-five remark lines leave no room under the table, so a 130 page follows 129. Page
        // 1 then has no "Megjegyzés" section, and the last remark line is on page 2.
        g_Offer.CoverLetterRemark.AppendFormat("%d. Az ajánlat eltér az ajánlatkéréstől a fenti fedezetek terjedelmében.\r\n", line);
    }
    const std::string path = Fresh("fedlap külön zárólappal.pdf");

    ASSERT_EQ(BuildCoverSheetPdf(CString(path), 0), 0);

    EXPECT_EQ(ScheduledTemplates(), (std::vector<UINT>{129, 130}));
    EXPECT_EQ(PdfPageCount(path), 2);
    ExpectNumberedA4Pages(path, 2);
    EXPECT_EQ(PageText(path, 1).find("Megjegyzés"), std::string::npos);
    EXPECT_TRUE(pagetext::HasWhole(PageText(path, 2), "25. Az ajánlat eltér"));
}

TEST_F(PdfDocumentBuildersTest, SinglePageDocumentsAreNumberedOneOfOne) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpFixedTermDirectDebitOffer();
    using Builder = int (*)(const CString&);
    // Each single-page builder is run in turn, and each successful build opens its file, hence two
    // opened files afterwards.
    for (auto [build, name] : {std::pair<Builder, const char*>{BuildDirectDebitPdf, "felhatalmazás.pdf"},
                               std::pair<Builder, const char*>{BuildPremiumCalcPdf, "díjkalkuláció.pdf"}}) {
        const std::string path = Fresh(name);
        ASSERT_EQ(build(CString(path)), 0) << name;
        EXPECT_EQ(PdfPageCount(path), 1) << name;
        ExpectNumberedA4Pages(path, 1);
    }
    EXPECT_EQ(doubles::Shell().Opened().size(), 2u);
}

TEST_F(PdfDocumentBuildersTest, MissingDataListHasAPageForEvery41Lines) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpOneSiteOffer();
    const std::string path = Fresh("hiánylista.pdf");

    // A report with no line after its heading gives nothing to list: the build returns 0 but
    // writes no file.
    g_Offer.MissingDataText = "Hiány";
    EXPECT_EQ(BuildMissingDataPdf(CString(path)), 0);  // nothing to list
    EXPECT_FALSE(fs::exists(path));

    // Each page takes 41 lines, so the page count is lines / 41 rounded up. 41 lines give 1 page,
    // 42 and 82 give 2, and 83 give 3. The last line's number must be on the last page.
    for (auto [lines, pages] : {std::pair{1, 1}, {41, 1}, {42, 2}, {81, 2}, {82, 2}, {83, 3}}) {
        CString report = "Hiányzó adatok";
        for (int line = 1; line <= lines; ++line) report.AppendFormat("\n%d. hiányzó adat", line);
        g_Offer.MissingDataText = report;
        ASSERT_EQ(BuildMissingDataPdf(CString(path)), 0);
        EXPECT_EQ(PdfPageCount(path), pages) << lines;
        ExpectNumberedA4Pages(path, pages);
        const std::string last = PageText(path, pages);
        EXPECT_TRUE(pagetext::HasWhole(last, std::to_string(lines) + ". hiányzó adat")) << lines;
    }
}

TEST_F(PdfDocumentBuildersTest, BuildingListsOfTheSitesInSeveralBuildingsMode) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpSeveralSitesWithLongClauses();
    const std::string path = Fresh("épületlista.pdf");
    // With no site in several-buildings mode, the build reports it, returns 1 and writes nothing.
    doubles::MessageBoxes().ExpectExactly(IDOK, "Egyik telephely sem több épületes, épületlista nem készült.");
    EXPECT_EQ(BuildSiteListPdf(CString(path)), 1);
    EXPECT_FALSE(fs::exists(path));

    // The first site has seven buildings and the third has eight, which gives one list page and
    // two list pages.
    for (auto [site, buildings] : {std::pair{0, 7}, std::pair{2, 8}}) {
        CTelephely& record = g_Offer.Sites[static_cast<size_t>(site)];
        record.SeveralBuildings = 1;
        record.BuildingCount = buildings;
        record.Buildings.resize(static_cast<size_t>(buildings));
    }
    ASSERT_EQ(BuildSiteListPdf(CString(path)), 0);

    EXPECT_EQ(PdfPageCount(path), 3);  // one page for the first site, two for the third
    // The first 17 characters cover the width, height and following space of a landscape A4 page,
    // so the unit and name after them are not compared.
    for (int page = 1; page <= 3; ++page) EXPECT_EQ(PdfPageSize(path, page).substr(0, 17), "841.89 x 595.276 ");
    EXPECT_TRUE(QpdfCheckClean(path));
}

}  // namespace

namespace {

// Counts how often a template id occurs in the last schedule.
int CountScheduled(UINT templateId) {
    const std::vector<UINT> templates = ScheduledTemplates();
    return static_cast<int>(std::count(templates.begin(), templates.end(), templateId));
}

// Page sizes of the first pages of a document, as pdfinfo reports them.
int CountPagesOfSize(const std::string& path, int pages, const char* size) {
    // Counts only the "Page …" lines whose size text contains the given string.
    std::istringstream sizes(RunCommand("pdfinfo -f 1 -l " + std::to_string(pages) + " '" + path + "'").output);
    int count = 0;
    for (std::string line; std::getline(sizes, line);) {
        if (line.rfind("Page ", 0) == 0 && line.find(size) != std::string::npos) ++count;
    }
    return count;
}

// The A4 sizes in points, as pdfinfo prints them.
constexpr const char* kPortrait = "595.276 x 841.89 pts";
constexpr const char* kLandscape = "841.89 x 595.276 pts";

// Fifteen sites of nine further buildings each (two list pages a site), full equipment and
// computer tables, a winery, a solar plant and data recovery on every site, every offer-level cover.
void SetUpFifteenSiteOffer() {
    // After the largest offer is filled, every site is switched to nine further buildings, which
    // gives two building list pages per site.
    FillLargestOffer();
    g_Offer.PartyName = "Minta Kereskedelmi Kft.";
    g_Offer.OfferNumber = "12345";
    g_Offer.OfferCheckDigit = "6";
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        site.SeveralBuildings = 1;
        site.BuildingCount = 9;
        site.Buildings.resize(9);
    }
}

}  // namespace

TEST_F(PdfDocumentBuildersTest, EveryDocumentOfAFifteenSiteOffer) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpFifteenSiteOffer();

    const std::string offer = Fresh("ajánlat 15 telephely.pdf");
    ASSERT_EQ(BuildOfferPdf(CString(offer)), 0);
    const int pages = g_PageSchedule.GetSize();
    // Fifteen sites with two list pages each make thirty 171 pages.
    EXPECT_EQ(CountScheduled(171), 30);
    // Two tables per site, each running onto two pages, across fifteen sites.
    EXPECT_EQ(CountScheduled(141) + CountScheduled(140), 2 * 15 * 2);  // 50 rows: two pages a list
    EXPECT_EQ(CountScheduled(1945), 1);
    EXPECT_EQ(CountScheduled(120) + CountScheduled(1941), 2);
    EXPECT_EQ(PdfPageCount(offer), pages + ProductInformationPages());
    // The thirty building list pages are the only landscape pages; every other numbered page is
    // portrait.
    EXPECT_EQ(CountPagesOfSize(offer, pages, kLandscape), 30);
    EXPECT_EQ(CountPagesOfSize(offer, pages, kPortrait), pages - 30);
    // The building lists number their own pages; every other page carries its place in the offer.
    const std::vector<std::string> texts = PageTexts(offer);
    const std::vector<UINT> templates = ScheduledTemplates();
    for (int page = 1; page <= pages; ++page) {
        // Building list pages carry their own numbering, so only the other pages are checked
        // against their place in the offer.
        if (templates.at(static_cast<size_t>(page - 1)) == 171) continue;
        EXPECT_TRUE(pagetext::HasWhole(texts.at(static_cast<size_t>(page - 1)), PageNumber(page, pages))) << page;
    }
    EXPECT_TRUE(QpdfCheckClean(offer));

    const std::string cover = Fresh("fedlap 15 telephely.pdf");
    ASSERT_EQ(BuildCoverSheetPdf(CString(cover), 1), 0);
    // The cover document's page count must equal the schedule that its own build left behind.
    EXPECT_EQ(PdfPageCount(cover), g_PageSchedule.GetSize());
    EXPECT_TRUE(QpdfCheckClean(cover));

    const std::string calculation = Fresh("díjkalkuláció 15 telephely.pdf");
    ASSERT_EQ(BuildPremiumCalcPdf(CString(calculation)), 0);
    ExpectNumberedA4Pages(calculation, 1);

    const std::string lists = Fresh("épületlista 15 telephely.pdf");
    ASSERT_EQ(BuildSiteListPdf(CString(lists)), 0);
    EXPECT_EQ(PdfPageCount(lists), 30);
    EXPECT_EQ(CountPagesOfSize(lists, 30, kLandscape), 30);
    EXPECT_TRUE(QpdfCheckClean(lists));
}

TEST_F(PdfDocumentBuildersTest, DirectDebitOfferWithAPledgee) {
    ResourcesWithStandIns forms(kEveryForm);
    SetUpFixedTermDirectDebitOffer();
    g_Offer.HasLoanBeneficiary = 1;

    const std::string offer = Fresh("ajánlat zálogjogosulttal.pdf");
    ASSERT_EQ(BuildOfferPdf(CString(offer)), 0);
    // The 153 page comes after 113 and before the three mandate pages.
    EXPECT_EQ(ScheduledTemplates(), (std::vector<UINT>{110, 107, 108, 111, 112, 113, 153, 169, 169, 169}));
    ExpectNumberedA4Pages(offer, 10);
    EXPECT_TRUE(QpdfCheckClean(offer));

    const std::string mandate = Fresh("felhatalmazás zálogjogosulttal.pdf");
    // The mandate built alone is a single page, numbered "1. oldal, összesen: 1".
    ASSERT_EQ(BuildDirectDebitPdf(CString(mandate)), 0);
    ExpectNumberedA4Pages(mandate, 1);
    EXPECT_TRUE(QpdfCheckClean(mandate));
}
