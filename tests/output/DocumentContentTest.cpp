// What each page of each PDF document says, on an offer of three sites that share no name, town,
// activity or sum: every page shows its own site and figures worked out by hand. A number is
// found only as a whole number, never inside a longer one.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentPages.h"
#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "document/ShellGlobals.h"
#include "document/MoneyText.h"
#include "output/PdfDocumentBuilders.h"
#include "output/TemplateTexts.h"
#include "platform/testing/TestServices.h"

namespace {

class DocumentContent : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpThreeDistinctSites();
        g_AppTitle = "Corvalinde 20180222";
        g_AppVersion = "1.37.1";
    }
    void TearDown() override {
        g_AppTitle = g_AppVersion = CString();
        g_Offer.ResetAll();
    }
    ResourcesWithStandIns forms{kEveryForm};
};

TEST_F(DocumentContent, FullOfferPageByPage) {
    const std::string path = TestOutputPath("három telephely ajánlat.pdf");
    ASSERT_EQ(BuildOfferPdf(CString(path)), 0);
    const std::vector<std::string> pages = pagetext::PagesOf(path);
    ASSERT_GE(pages.size(), 10u);
    pagetext::ExpectRows(pages, ThreeDistinctSitesOfferPages());
    const pagetext::PageRow siteNumbers[] = {
        {2, {"Telephely sorszáma: 1."}, {}}, {4, {"Telephely sorszáma: 2."}, {}}, {6, {"Telephely sorszáma: 3."}, {}}};
    pagetext::ExpectRows(pages, siteNumbers);
}

// The premium calculation, alone and behind the cover letter: the offer's sums by asset group and
// premiums by cover, added up over the three sites.
TEST_F(DocumentContent, PremiumCalculationAndCoverSheet) {
    const std::vector<std::string> calculation = {
        "Több telephely is biztosított (3 db)",
        "87.000",   // buildings 30 000 + 45 000 + 12 000
        "11.700",   // stock 2 500 + 1 200 + 8 000
        "63.540",   // basic: 36 500 × 0.64 + 52 200 × 0.50 + 22 000 × 0.64
        "75.276",   // extended: 110 700 × 0.68
        "138.816",  // 63 540 + 75 276
        "70.914", "209.730 Ft", "12.584 Ft", "222.314 Ft", "55.579 Ft"};

    const std::string alone = TestOutputPath("három telephely díjkalkuláció.pdf");
    ASSERT_EQ(BuildPremiumCalcPdf(CString(alone)), 0);
    std::vector<std::string> texts = calculation;
    texts.push_back("1. oldal, összesen: 1");
    pagetext::ExpectRows(pagetext::PagesOf(alone), {{1, texts, {"Címzett"}}});

    const std::string cover = TestOutputPath("három telephely fedlap.pdf");
    ASSERT_EQ(BuildCoverSheetPdf(CString(cover), 1), 0);
    texts = calculation;
    texts.push_back("2. oldal, összesen: 2");
    const pagetext::PageRow coverRows[] = {
        {1, {"Címzett", "Kiss Júlia", "Minta Kereskedelmi Kft.", "Tóth Ügynökség Bt.", "Dr. Nagy Ferenc", "Szabó Éva",
             "1. oldal, összesen: 2"}, {"138.816"}},
        {2, texts, {}},
    };
    pagetext::ExpectRows(pagetext::PagesOf(cover), coverRows);

    const std::string letter = TestOutputPath("három telephely fedlap díjkalkuláció nélkül.pdf");
    ASSERT_EQ(BuildCoverSheetPdf(CString(letter), 0), 0);
    const std::vector<std::string> letterPages = pagetext::PagesOf(letter);
    EXPECT_EQ(letterPages.size(), 1u);
    pagetext::ExpectRows(letterPages, {{1, {"Címzett", "Kiss Júlia", "1. oldal, összesen: 1"}, {"138.816", "Vagyonbiztosítás összesen"}}});
}

// The building lists: each site's own pages, numbered within the site, its buildings and totals.
TEST_F(DocumentContent, BuildingListsOfTwoSites) {
    for (int site : {1, 2}) {
        CTelephely& record = g_Offer.Sites[static_cast<size_t>(site)];
        record.SeveralBuildings = 1;
        record.BuildingCount = site == 1 ? 3 : 10;
        record.Buildings.resize(static_cast<size_t>(record.BuildingCount));
        for (int b = 0; b < record.BuildingCount; ++b) {
            CKiterjesztett& building = record.Buildings[static_cast<size_t>(b)];
            building.Number = b + 1;
            building.BuildingOwn = 1'000 * (site + 1) + b;  // 2 000, 2 001, ... and 3 000, 3 001, ...
            building.Address.Name.Format("%s %d. épület", site == 1 ? "Csárda" : "Raktár", b + 1);
        }
    }
    const std::string path = TestOutputPath("három telephely épületlista.pdf");
    ASSERT_EQ(BuildSiteListPdf(CString(path)), 0);
    const std::vector<std::string> pages = pagetext::PagesOf(path);
    ASSERT_EQ(pages.size(), 3u);  // site 2: 4 rows on one page; site 3: 11 rows on two
    const pagetext::PageRow rows[] = {
        {1, {"2. sorszámú", "Csárda 1. épület", "Csárda 3. épület", "6.003"},  // 2 000 + 2 001 + 2 002
         {"Raktár", "(1. oldal, összesen: 2)"}},
        {2, {"3. sorszámú", "(1. oldal, összesen: 2)", "Raktár 1. épület", "Raktár 8. épület", "3.007"},
         {"Csárda", "Raktár 9. épület", "30.045"}},
        {3, {"3. sorszámú", "(2. oldal, összesen: 2)", "Raktár 9. épület", "Raktár 10. épület",
             "30.045"},  // 3 000 + ... + 3 009 = 10 × 3 000 + 45
         {"Csárda", "Raktár 8. épület"}},
    };
    pagetext::ExpectRows(pages, rows);
}

// The mandate of a direct-debit offer paid by another person names that person and the bank.
TEST_F(DocumentContent, DirectDebitMandate) {
    g_Offer.Header.PaymentMethod = 0;
    g_Offer.Mandate.PayerChoice = g_Offer.MandatePayerChoice = 3;
    g_Offer.Mandate.HolderName = "Halász Gábor";
    g_Offer.Mandate.BankName = "Alföldi Takarékbank";
    const std::string path = TestOutputPath("három telephely felhatalmazás.pdf");
    ASSERT_EQ(BuildDirectDebitPdf(CString(path)), 0);
    pagetext::ExpectRows(pagetext::PagesOf(path),
                         {{1, {"Halász Gábor", "Alföldi Takarékbank", "1. oldal, összesen: 1"}, {}}});
}

// The missing-data list of the offer as the print check builds it: each site's heading with its own
// address and only its own items; a site that lacks nothing has no heading.
TEST_F(DocumentContent, MissingDataListOfThreeSites) {
    auto complete = [](CTelephely& site) {
        site.ActivityDescription = "Bolti kiskereskedelem";
        site.Building.ConstructionYear = 1990;
        site.Building.FloorCount = 2;
        site.Building.StructureChoice = 1;
        site.Building.FloorArea = 400;
    };
    complete(g_Offer.Sites[1]);
    complete(g_Offer.Sites[2]);
    g_Offer.Sites[2].Building.FloorArea = 0;  // site 3 lacks its floor area only
    CString report;
    g_Offer.BuildMissingDataText(report, 1);
    g_Offer.MissingDataText = report;
    const std::string path = TestOutputPath("három telephely hiánylista.pdf");
    ASSERT_EQ(BuildMissingDataPdf(CString(path)), 0);
    const std::vector<std::string> pages = pagetext::PagesOf(path);
    ASSERT_EQ(pages.size(), 2u);  // the signing reminder's second line runs onto page 2
    const std::string& page = pages[0];
    for (const char* site : {"Belvárosi", "Halászcsárda", "Textilraktár"}) EXPECT_EQ(pages[1].find(site), std::string::npos);

    const std::vector<std::string> lines = {
        "Kötelezően kitöltendő adatok:",
        "1.", "RÉSZLETEZŐ (Belvárosi üzlet 6720 Szeged Kárász utca 5.)",
        "Hiányzik a tevékenység pontos megnevezése.",
        "Hiányzik az épület építési éve, vagy nem megfelelő az adat.",
        "Hiányzik az épület szintjeinek száma.",
        "Nem került megadásra az épületszerkezet.",
        "Nem került megadásra az épület területe.",
        "3.", "RÉSZLETEZŐ (Textilraktár 7621 Pécs Király utca 40.)",
        "Nem került megadásra az épület területe.",
        "Ajánlott, nem kötelező adatok:",
    };
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = page.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line;
        at = found + line.size();
    }
    EXPECT_EQ(page.find("Halászcsárda"), std::string::npos);  // site 2 lacks nothing
    const size_t site3 = page.find("Textilraktár");
    const size_t recommended = page.find("Ajánlott, nem kötelező adatok:");
    const std::string site3Items = page.substr(site3, recommended - site3);
    for (const char* other : {"pontos megnevezése", "építési éve", "szintjeinek", "épületszerkezet"})
        EXPECT_EQ(site3Items.find(other), std::string::npos) << other;
}

// Typed texts longer than their boxes on the site sheet even at a smaller size: the missing-data list
// names each with how many of its characters print, and the site's sheet prints exactly those and
// the "…" that marks the cut, the rest nowhere.
TEST_F(DocumentContent, TypedTextsCutOnTheSiteSheetsAreNamedOnTheMissingDataList) {
    const CString description =
        "Személygépkocsik és kisteherautók javítása, karosszérialakatos munkák, fényezés, futómű-beállítás, "
        "gumiszerelés és centrírozás, klímatöltés, motordiagnosztika, műszaki vizsgára felkészítés, "
        "alkatrész-kereskedelem továbbá eredetiségvizsgálat";
    const CString street = "Ipari park, Hrsz. 1234/5, a régi cukorgyár mögötti bekötőúton, a vasúti átjárótól balra a 3. csarnok";
    ASSERT_EQ(description.GetLength(), 240);
    ASSERT_EQ(street.GetLength(), 100);
    g_Offer.Sites[1].ActivityDescription = description;
    g_Offer.Sites[2].Address.Street = street;
    // The third site keeps its equipment in the table: the list leaves out the first row, which has
    // no category, so the name typed in the table's second row prints in the list's first.
    const CString equipment =
        "Hűtőkamra kompresszoros hűtőaggregáttal, elpárologtatóval, digitális hőmérséklet-szabályozóval, "
        "ajtófűtéssel és távfelügyeleti riasztással";
    ASSERT_EQ(equipment.GetLength(), 138);
    CTelephely& third = g_Offer.Sites[2];
    third.EquipmentInTable = 1;
    third.EquipmentTable.Rows[0] = {.Pieces = 1, .SumInsured = 100, .Name = "tartalék", .SiteKey = 2};
    third.EquipmentTable.Rows[1] = {.Category = 3, .Pieces = 1, .SumInsured = 400, .Name = equipment, .SiteKey = 2};
    CString report;
    g_Offer.BuildMissingDataText(report, 1);
    g_Offer.MissingDataText = report;

    const std::string list = TestOutputPath("három telephely hosszú szövegek hiánylista.pdf");
    ASSERT_EQ(BuildMissingDataPdf(CString(list)), 0);
    std::string listed;
    for (const std::string& page : pagetext::PagesOf(list)) listed += page;
    const std::string offer = TestOutputPath("három telephely hosszú szövegek ajánlat.pdf");
    ASSERT_EQ(BuildOfferPdf(CString(offer)), 0);
    const std::vector<std::string> pages = pagetext::PagesOf(offer);

    const struct {
        const char* item;  // up to the count of characters that print
        const CString& text;
        size_t page;  // the site's first sheet, or its equipment list
    } cases[] = {
        {"Részletező_2 – Tevékenység pontos megnevezése: 240 karakterből ", description, 4},
        {"Részletező_3 – Utca: 100 karakterből ", street, 6},
        {"Részletező_3 – Táblázat – Elektromos berendezés megnevezése (2. sor): 138 karakterből ", equipment, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const size_t at = listed.find(c.item);
        ASSERT_NE(at, std::string::npos) << listed;
        const size_t count = listed.find(" fér el a nyomtatványon.", at);
        ASSERT_NE(count, std::string::npos);
        const size_t begin = at + std::strlen(c.item);
        const int shown = std::stoi(listed.substr(begin, count - begin));
        ASSERT_GT(shown, 0);
        ASSERT_LT(shown, c.text.GetLength());
        // The page prints that many characters and the "…"; the first long word after them is on no page.
        const std::string& page = pages.at(c.page - 1);
        EXPECT_NE(page.find(c.text.Left(shown).Utf8() + "…"), std::string::npos) << page;
        std::istringstream rest(c.text.Mid(shown).Utf8());
        std::string next;
        while (rest >> next && CString(next.c_str()).GetLength() < 5) {}
        for (const std::string& page : pages) EXPECT_EQ(page.find(next), std::string::npos) << next;
    }
    EXPECT_EQ(pagetext::CountWhole(listed, "fér el a nyomtatványon."), 3);  // nothing else is cut
}

// How many characters of the text stand on the page at each place its start is printed, each place
// either showing the whole text or closing its part with the "…" of a cut: a text cut without the
// mark is a failure.
std::vector<int> ShownAtEachPlace(const std::string& page, const CString& text) {
    std::vector<int> shown;
    const CString all(page.c_str());
    const CString start = text.Left(12);
    for (int at = all.Find(start); at >= 0; at = all.Find(start, at + 1)) {
        int matched = 0;
        while (matched < text.GetLength() && at + matched < all.GetLength() && all.GetAt(at + matched) == text.GetAt(matched))
            ++matched;
        if (matched < text.GetLength()) {
            // The part shown loses the blank before the cut.
            const int end = at + matched;
            EXPECT_EQ(all.Mid(end, 1), CString("…")) << "cut without a mark: " << all.Mid(at, matched + 10).Utf8();
            matched = CString(text.Left(matched)).TrimRight().GetLength();
        }
        shown.push_back(matched);
    }
    return shown;
}

// The representative's e-mail of 34 characters prints whole on offer page 1, smaller, and is not
// named. A party's name of 100 characters, as an offer file may hold it, is cut with "…" where its
// box cannot hold it even at a smaller size; the footer of every page keeps its date whole after
// the "…"; the list names the name with the fewest characters any of its boxes shows, and the
// approval request's header, which no list checks, shows it whole or marked as cut.
TEST_F(DocumentContent, TypedTextsPrintWholeAtASmallerSizeOrEndInAnEllipsis) {
    const CString email = "szabo.anna@napfenyhotel.example.hu";
    ASSERT_EQ(email.GetLength(), 34);
    g_Offer.RepresentativeName = "Szabó Anna";
    g_Offer.RepresentativeEmail = email;
    const CString name = "Napfény Családi Szálloda és Étterem Korlátolt Felelősségű Társaság Balatonfüredi Üdülőközpontjának K";
    ASSERT_EQ(name.GetLength(), 100);
    g_Offer.PartyName = name;
    g_Offer.Approvals.AddGrantedApproval(1);
    CString report;
    g_Offer.BuildMissingDataText(report, 1);
    g_Offer.MissingDataText = report;
    EXPECT_EQ(report.Find("eMail"), -1) << report.Utf8();

    const std::string offer = TestOutputPath("hosszú név ajánlat.pdf");
    ASSERT_EQ(BuildOfferPdf(CString(offer)), 0);
    const std::string cover = TestOutputPath("hosszú név fedlap.pdf");
    ASSERT_EQ(BuildCoverSheetPdf(CString(cover), 1), 0);
    const std::string list = TestOutputPath("hosszú név hiánylista.pdf");
    ASSERT_EQ(BuildMissingDataPdf(CString(list)), 0);
    const std::vector<std::string> offerPages = pagetext::PagesOf(offer);
    EXPECT_TRUE(pagetext::HasWhole(offerPages.at(0), email.Utf8())) << offerPages.at(0);

    const std::string date = PrintStamp(CString()).Utf8();  // " (yymmdd)"
    int fewest = name.GetLength();
    bool request = false;
    for (const std::string& path : {offer, cover, list}) {
        const std::vector<std::string> pages = pagetext::PagesOf(path);
        for (size_t index = 0; index < pages.size(); ++index) {
            SCOPED_TRACE(path + " page " + std::to_string(index + 1));
            const std::string& page = pages[index];
            const std::vector<int> shown = ShownAtEachPlace(page, name);
            for (const int each : shown) fewest = std::min(fewest, each);
            request = request || page.find("Szerződő: " + name.Left(12).Utf8()) != std::string::npos;
            // The footer: the name cut, its date whole.
            if (page.find("oldal, összesen") == std::string::npos) continue;
            EXPECT_NE(page.find("…" + date), std::string::npos) << page;
        }
    }
    EXPECT_TRUE(request);
    ASSERT_LT(fewest, name.GetLength());
    EXPECT_NE(report.Find("Fedlap – Szerződő neve: 100 karakterből " + IntToString(fewest) + " fér el a nyomtatványon."), -1)
        << report.Utf8();
}

}  // namespace
