// The premium calculation, the sums-insured summary and the site lists drawn with their field
// providers from sample offers; the PDFs stay in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <fstream>

#include "FormTestSupport.h"
#include "ListSampleOffers.h"
#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "output/COfferFormSource.h"
#include "output/CPdfDocument.h"
#include "output/CPrintPage.h"
#include "output/PdfDocumentBuilders.h"
#include "output/RenderTemplatePdf.h"
#include "output/TemplateFieldProviders.h"

namespace {

// Describes one page to draw. site defaults to the first site, and sub and count default to -1 for
// pages that are not parts of a multi-page list; all three go into the request unchanged.
struct Page {
    int templateId;
    int site = 0;
    int sub = -1;
    int count = -1;
};

// Draws the pages into one document, numbered as a document of their own, and writes it.
std::string RenderPages(const std::vector<Page>& pages, const std::string& name) {
    // One provider-backed source answers the fields of every page in the document.
    CProviderFormSource source;
    CPdfDocument document;
    for (size_t index = 0; index < pages.size(); ++index) {
        const Page& each = pages[index];
        // Only template 171 gets a landscape page; the size checks at the end of the lists test
        // rely on this.
        HPDF_Page page = document.AddA4Page(each.templateId == 171);
        for (int pass : {0, 1}) {
            // pageIndex is zero-based and pageCount is the number of pages asked for, so the pages
            // are numbered as a document of their own, whatever the offer would schedule.
            RenderTemplatePdf(document, page, source,
                              {.templateId = each.templateId, .site = each.site, .pass = pass, .pageIndex = static_cast<int>(index),
                               .pageCount = static_cast<int>(pages.size()), .sub = each.sub, .count = each.count});
        }
    }
    std::vector<BYTE> bytes;
    EXPECT_TRUE(document.SaveToMemory(bytes));
    const std::string path = TestOutputPath(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The qpdf check runs on the written file, and its failure message names the file.
    EXPECT_TRUE(QpdfCheckClean(path)) << name;
    return path;
}

// The text of one page of the document.
std::string PageText(const std::string& path, int page) {
    // Passing the same first and last page makes pdftotext extract just that one-based page, and
    // "-" sends the text to standard output.
    return RunCommand("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + path + "' -").output;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class OfferSummaryForms : public ::testing::Test {
protected:
    // Both globals are cleared after each test, so the next test does not start from this test's
    // offer or cover sheet settings.
    void TearDown() override {
        g_Offer.ResetAll();
        g_CoverSheetSettings.Clear();
    }
};

TEST_F(OfferSummaryForms, PremiumCalculationOfAnOfferWithEveryCover) {
    SetUpEveryCoverOffer();
    // A term discount and a payment frequency are set so the calculation prints the "(tartam)" and
    // "(fizetési ütem: …)" texts checked below.
    g_Offer.Header.TermDiscount = 1;
    g_Offer.Header.PaymentFrequency = 2;

    const std::string path = RenderPages({{106}}, "premium_calculation.pdf");

    const std::string text = PageText(path, 1);
    for (const char* part : {"felelősségbiztosítási", "díjkalkuláció", "Minta Kereskedelmi Kft.",
                             "6720 Szeged, Tisza Lajos körút 1.", "Vagyonbiztosítás összesen", "3 nap,", "10%,",
                             "(tartam)", "(fizetési ütem: féléves)", "Tóth Ügynökség Bt.", "1. oldal, összesen: 1"})
        EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
    // A "%%" in the page text would mean a printf-style escape was printed as it stands.
    EXPECT_FALSE(Has(text, "%%")) << text;
    // The page must contain field 34 of template 106 exactly as its provider computes it, not as a
    // fixed expected string.
    EXPECT_TRUE(Has(text, static_cast<const char*>(GetTemplateFieldText(g_Offer, {.templateId = 106, .field = 34}).text)));
}

TEST_F(OfferSummaryForms, SumsSummaryOfTwoSites) {
    SetUpOneSiteOffer();
    // A second property site with sum 20'000 is added, and its building provision is set, so the
    // summary has two columns and an "Előgondoskodás" row.
    SetUpPropertySite(1, 20'000);
    g_Offer.SiteCount = 2;
    g_Offer.Sites[1].BuildingProvision = 2;

    const std::string text = PageText(RenderPages({{115}}, "sums_summary.pdf"), 1);

    for (const char* part : {"Biztosítási összegek összesítője", "532123456", "Minta Kereskedelmi Kft.", "Előgondoskodás",
                             "Pénz- és értékkészlet (első kock.)", "2.000", "52.000", "PML (100 %)"})
        EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
}

// A site with twelve further buildings and full equipment and computer tables: every list runs
// onto a second page, and no row is lost.
TEST_F(OfferSummaryForms, ListsOfASiteWithManyBuildingsAndFullTables) {
    SetUpOneSiteOffer();
    g_Offer.Sites[0].Address.Name = "Központi raktár";
    AddBuildings(0, 12);
    FillEquipmentTable(0, 50);
    FillComputerTable(0, 50);
    std::vector<Page> pages;
    // Building pages carry their sub and the list's own page count, so they read "(1. oldal,
    // összesen: 2)". Equipment and computer pages keep count -1 and carry their place in the whole
    // document, such as "3. oldal, összesen: 6".
    const int buildingPages = g_Offer.GetBuildingListPageCount(0);
    for (int sub = 0; sub < buildingPages; ++sub) pages.push_back({171, 0, sub, buildingPages});
    for (int sub = 0; sub < g_Offer.GetEquipmentListPageCount(0); ++sub) pages.push_back({141, 0, sub});
    for (int sub = 0; sub < g_Offer.GetComputerListPageCount(0); ++sub) pages.push_back({140, 0, sub});
    // Two pages each for the building, equipment and computer lists make six pages.
    ASSERT_EQ(pages.size(), 6u);

    const std::string path = RenderPages(pages, "site_lists.pdf");

    EXPECT_EQ(PdfPageCount(path), 6);
    struct Expected {
        int page;
        const char* shown;
        const char* notShown;
    };
    // Each row gives a one-based page, a text that must be on it, and optionally a text that must
    // not be. Buildings 1 to 8 fill page 1 and 9 to 12 fill page 2. Equipment rows 1 to 46 fill
    // page 3 and 47 to 50 fill page 4. Each list's total ("7800 nm", "BÖ:", "Összesen:") appears
    // only on its last page.
    const Expected expected[] = {
        {1, "1. sorszámú telephelyi részletező az", "7800 nm"},
        {1, "(1. oldal, összesen: 2)", "9. Csarnok 9"},
        {1, "8. Csarnok 8", nullptr},
        {2, "12. Csarnok 12", nullptr},
        {2, "ÖSSZESEN", nullptr},  // the caption's spaced letters read as one word
        {2, "7800 nm", nullptr},
        {2, "(2. oldal, összesen: 2)", nullptr},
        {3, "Központi raktár", "BÖ:"},
        {3, "berendezés 46", "berendezés 47"},
        {3, "3. oldal, összesen: 6", nullptr},
        {4, "berendezés 47", nullptr},
        {4, "berendezés 50", nullptr},
        {4, "BÖ: ", nullptr},
        {5, "számítógép 46", "Összesen:"},
        {6, "számítógép 50", nullptr},
        {6, "Összesen: ", nullptr},
    };
    for (const Expected& each : expected) {
        const std::string text = PageText(path, each.page);
        EXPECT_TRUE(Has(text, each.shown)) << each.page << ": " << each.shown << "\n" << text;
        if (each.notShown) {
            EXPECT_FALSE(Has(text, each.notShown)) << each.page << ": " << each.notShown;
        }
    }
    // Page 1 is a building list and so landscape; page 3 is an equipment list and so portrait.
    EXPECT_TRUE(Has(PdfPageSize(path, 1), "841.89 x 595.276")) << PdfPageSize(path, 1);
    EXPECT_TRUE(Has(PdfPageSize(path, 3), "595.276 x 841.89")) << PdfPageSize(path, 3);
}

// The full offer gives the rows beyond the first 46 of a table a further page of the same list.
TEST_F(OfferSummaryForms, FullOfferSchedulesEveryPageOfTheLists) {
    SetUpOneSiteOffer();
    FillEquipmentTable(0, 50);
    FillComputerTable(0, 40);
    // The full offer schedule is built against a measuring document that is never saved. Only the
    // list pages are collected, in schedule order with their sub. Fifty equipment rows give subs 0
    // and 1, and forty computer rows fit on sub 0.
    CPdfDocument measure;
    COfferFormSource source;

    ScheduleOfferPages(measure, source);

    std::vector<std::pair<PageKind, int>> lists;
    for (int index = 0; index < g_PageSchedule.GetSize(); ++index) {
        const PageKind kind = g_PageSchedule.GetKind(index);
        if (kind == PageKind::EquipmentList || kind == PageKind::ComputerList) lists.emplace_back(kind, g_PageSchedule.GetSub(index));
    }
    const std::vector<std::pair<PageKind, int>> expected = {
        {PageKind::EquipmentList, 0}, {PageKind::EquipmentList, 1}, {PageKind::ComputerList, 0}};
    EXPECT_EQ(lists, expected);
}

}  // namespace
