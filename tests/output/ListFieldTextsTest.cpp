// The field texts of a site's building list, equipment list and computer list, and how many pages
// each list takes.
#include <gtest/gtest.h>

#include <hpdf.h>

#include "ListSampleOffers.h"
#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "output/FieldTextFormats.h"
#include "output/TemplateFieldProviders.h"

namespace {

// One expectation: page is 0-based, field is the template field number, and name only labels a
// failure.
struct ListCase {
    const char* name;
    int page;
    int field;
    CString expected;
};

class ListFieldTexts : public ::testing::Test {
protected:
    // Each test starts from the one-site sample offer with the site's name set; the equipment and
    // computer lists print this name as their site text.
    void SetUp() override {
        SetUpOneSiteOffer();
        g_Offer.Sites[0].Address.Name = "Központi bolt";
    }
    // Clears the global offer and cover sheet settings so the next test starts empty.
    void TearDown() override {
        g_Offer.ResetAll();
        g_CoverSheetSettings.Clear();
    }
    // Asks for site 0's building list. italic starts at 1, so a returned 0 shows the provider
    // cleared it; alignment and weight start at 0, so any value set shows.
    static CString Building(int pageCount, int page, int field) {
        int alignment = 0, weight = 0, italic = 1;
        return g_Offer.GetSiteListFieldText(pageCount, page, field, 0, alignment, weight, italic);
    }
};

TEST_F(ListFieldTexts, BuildingListEightBuildingsAPageThenTheTotal) {
    // Twelve buildings at eight rows a page give two pages: buildings 1 to 8 on page 1, and 9 to
    // 12 in rows 0 to 3 of page 2, followed by the total row in row 4. A row's fields are 10 + 30
    // × row + 10 × line + column, so field 220 is row 7, the eighth building.
    AddBuildings(0, 12);
    FillEquipmentTable(0, 1);  // 100 eFt of equipment in building 1
    // Building 1's own total: 10.000 building + 2.000 machinery + 500 stock + 100 cash + 50 costs
    // + 100 equipment = 12.750, and 13.750 with the 1.000 foreign. Labels sit at 300 + 3 × row, so
    // 312 is row 4 on page 2. Totals for twelve buildings: 10.000 × 78 = 780.000 own building
    // value, 100 × 78 = 7800 nm floor area, 12 × 100 = 1.200 cash.
    const ListCase cases[] = {
        {"party", 0, 1, "Minta Kereskedelmi Kft."},
        {"site", 0, 2, "1. sorszámú telephelyi részletező az"},
        {"offer number", 0, 3, "532123456"},
        {"program", 0, 4, "ajánlatszámú Corvalinde biztosításhoz"},
        {"first page", 0, 5, "(1. oldal, összesen: 2)"},
        {"second page", 1, 5, "(2. oldal, összesen: 2)"},
        {"name", 0, 10, "1. Csarnok 1"},
        {"town", 0, 20, "6728 Szeged"},
        {"street", 0, 30, "Budapesti út 1."},
        {"area and floors", 0, 11, "100 nm; 2 szint"},
        {"year", 0, 21, "építés éve: 1991"},
        {"structure", 0, 31, CTelephely::GetWallMaterialName(1)},
        {"building own", 0, 12, "10.000"},
        {"building foreign", 0, 22, "1.000"},
        {"building together", 0, 32, "11.000"},
        {"cash own", 0, 15, "100"},
        {"cash has no foreign part", 0, 25, "0"},
        {"cash together", 0, 35, "100"},
        {"equipment table rows of the building", 0, 17, "100"},
        {"equipment together", 0, 37, "100"},
        {"no computer rows", 0, 18, "0"},
        {"own total with the tables", 0, 19, "12.750"},
        {"foreign total", 0, 29, "1.000"},
        {"total", 0, 39, "13.750"},
        {"labels", 0, 300, "saját"},
        {"", 0, 301, "idegen"},
        {"", 0, 302, "össz."},
        {"last row of page 1 is building 8", 0, 220, "8. Csarnok 8"},
        {"page 2 starts with building 9", 1, 10, "9. Csarnok 9"},
        {"building 12 in row 3", 1, 100, "12. Csarnok 12"},
        {"total row in row 4", 1, 140, "Ö S S Z E S E N"},
        {"floor area of all buildings", 1, 141, "7800 nm"},
        {"nothing above the caption", 1, 130, ""},
        {"building own of all", 1, 132, "780.000"},
        {"cash of all", 1, 135, "1.200"},
        {"equipment of all", 1, 137, "100"},
        {"total row's labels", 1, 312, "saját"},
        {"nothing after the total row", 1, 160, ""},
        {"no labels after it", 1, 315, ""},
        {"no field 250", 0, 250, ""},
    };
    for (const ListCase& each : cases) EXPECT_EQ(Building(2, each.page, each.field), each.expected) << each.name << " " << each.field;
    // With a page count of 1, the page-number field 5 is empty.
    EXPECT_EQ(Building(1, 0, 5), "");
    int alignment = 0, weight = 0, italic = 1;
    // Site 1 is not in use in the one-site offer, so even a field filled for site 0 comes back
    // empty.
    EXPECT_EQ(g_Offer.GetSiteListFieldText(2, 1, 5, 1, alignment, weight, italic), "") << "site not in use";
}

// While a page is drawn the total row's sums are worked out once; the next page drawn, and any
// text asked for outside a page, shows what the offer holds by then.
TEST_F(ListFieldTexts, TheTotalRowFollowsAChangeOnTheNextPageDrawn) {
    AddBuildings(0, 12);
    {
        // Inside the scope both sums are worked out once: 780.000 own, and 858.000 after adding
        // 78.000 of foreign value.
        PageFieldScope page;
        EXPECT_EQ(Building(2, 1, 132), "780.000");
        EXPECT_EQ(Building(2, 1, 152), "858.000");
    }
    // Changed between pages, so the next scope shows 785.000 and 863.000.
    g_Offer.Sites[0].Buildings[0].BuildingOwn += 5000;
    {
        PageFieldScope page;
        EXPECT_EQ(Building(2, 1, 132), "785.000");
        EXPECT_EQ(Building(2, 1, 152), "863.000");
    }
    g_Offer.Sites[0].Buildings[1].BuildingForeign += 3000;
    // Outside any page scope the change shows at once: foreign of all is 78.000 + 3.000 = 81.000,
    // and the together total is 866.000.
    EXPECT_EQ(Building(2, 1, 142), "81.000");
    EXPECT_EQ(Building(2, 1, 152), "866.000");
}

TEST_F(ListFieldTexts, BuildingListStylesOnlyTheTotalCaptions) {
    AddBuildings(0, 3);
    for (int field : {110, 111, 100, 10}) {
        // Reset every round so a style set for one field cannot carry over to the next.
        int alignment = 0, weight = 0, italic = 1;
        g_Offer.GetSiteListFieldText(1, 0, field, 0, alignment, weight, italic);
        const bool caption = field == 110 || field == 111;  // row 3, line 1, columns 0 and 1
        EXPECT_EQ(alignment, caption ? HPDF_TALIGN_CENTER : 0) << field;
        EXPECT_EQ(weight, caption ? 1 : 0) << field;
        EXPECT_EQ(italic, caption ? 0 : 1) << field;
    }
}

TEST_F(ListFieldTexts, BuildingWithoutSumsHasNoLabels) {
    AddBuildings(0, 2);
    CKiterjesztett& empty = g_Offer.Sites[0].Buildings[1];
    // Building 2's fields start at 10 + 30 × 1 = 40. With all its sums at zero it is still named,
    // but its labels at 300 + 3 × 1 = 303 stay empty, while the total row's labels at 306 remain.
    empty.BuildingOwn = empty.BuildingForeign = empty.MachineryOwn = empty.StockOwn = empty.CashSum = empty.AdditionalCosts = 0;
    EXPECT_EQ(Building(1, 0, 40), "2. Csarnok 2");
    EXPECT_EQ(Building(1, 0, 303), "");
    EXPECT_EQ(Building(1, 0, 306), "saját") << "the total row";
    // Its only amount an equipment-table row: labelled, and the row's sum in columns 7 and 9.
    FillEquipmentTable(0, 1);
    // Moves the table's first row from building 1 to building 2, so building 2 gets its only
    // amount and its labels return.
    g_Offer.Sites[0].EquipmentTable.Rows[0].BuildingNumber = 2;
    EXPECT_EQ(Building(1, 0, 303), "saját");
    EXPECT_EQ(Building(1, 0, 47), "100");
    EXPECT_EQ(Building(1, 0, 49), "100");
}

TEST_F(ListFieldTexts, EquipmentListPrintsTheRowsThatCount) {
    FillEquipmentTable(0, 50);
    CTelephely& site = g_Offer.Sites[0];
    site.EquipmentTable.Rows[1].Category = 16;  // own-rate category without its rate: not listed
    // An own-rate category row with a rate of 20 is listed, printed under category 99. Row 1,
    // whose rate is missing, is dropped.
    site.EquipmentTable.Rows[2] = {.Category = 16, .Pieces = 2, .Year = 2020, .SumInsured = 400, .Name = "mérleg", .OwnRate = 20, .SiteKey = 0};
    // Collects the print rows again so the listing is built from the edited table.
    site.EquipmentTable.CollectPrintRows(CTblEber::kEquipmentListKind);
    const CTblEber& table = site.EquipmentTable;
    const double factor = site.Multiplier[SiteMultiplierSlot::ElectricalEquipment];
    CString rate;
    rate.Format("%.2f", table.GetRowRate(0, 0, 0, factor));
    // One of the 50 rows is dropped, leaving 49 listed. Page 1 holds 46 rows, so field 105 (60 +
    // 45) shows the 47th table row and page 2 starts with the 48th. Field 62 on page 2, its third
    // row, is the 50th.
    const ListCase cases[] = {
        {"heading", 0, 1, "az 532123456 sorszámú Corvalinde ajánlat 1. sorszámú telephelyi részletezőjéhez"},
        {"party", 0, 2, "Minta Kereskedelmi Kft."},
        {"site", 0, 3, "Központi bolt"},
        {"category", 0, 10, "1"},
        {"name trimmed", 0, 60, "berendezés 1"},
        {"year", 0, 110, "2015"},
        {"sum", 0, 210, "100"},
        {"pieces", 0, 260, "1"},
        {"rate", 0, 310, rate},
        {"premium", 0, 360, AmountText(table.GetRowPremium(0, 0, 0, factor))},
        {"row without own rate left out", 0, 61, "mérleg"},
        {"own-rate category as 99", 0, 11, "99"},
        {"last row of page 1", 0, 105, "berendezés 47"},
        {"no total on page 1", 0, 156, ""},
        {"page 2 goes on", 1, 60, "berendezés 48"},
        {"last listed row", 1, 62, "berendezés 50"},
        {"then nothing", 1, 63, ""},
        {"sum insured of the table", 1, 156, "BÖ: " + AmountText(table.GetTotalSumInsured()) + " eFt"},
        {"premium of the table", 1, 157, "Díj: " + AmountText(table.GetPremiumForBuilding(0, 0, factor)) + " Ft"},
        {"no field 56", 0, 56, ""},
    };
    for (const ListCase& each : cases) EXPECT_EQ(g_Offer.GetEquipmentListFieldText(0, each.field, each.page), each.expected) << each.name;
}

TEST_F(ListFieldTexts, ComputerListPrintsTheTableInOrder) {
    FillComputerTable(0, 50);
    // A blanked row keeps its place as an empty line: fields 13, 63, 113 and 213 are empty, and
    // later rows keep their numbering, so page 2 still starts with the 47th computer.
    g_Offer.Sites[0].ComputerTable.Rows[3] = {};
    const ListCase cases[] = {
        {"site", 0, 3, "Központi bolt"},
        {"pieces", 0, 10, "1"},
        {"name", 0, 60, "számítógép 1"},
        {"year", 0, 110, "2018"},
        {"sum", 0, 210, "300"},
        {"empty row's pieces", 0, 13, ""},
        {"name", 0, 63, ""},
        {"year", 0, 113, ""},
        {"sum", 0, 213, ""},
        {"page 2", 1, 60, "számítógép 47"},
        {"row 50", 1, 63, "számítógép 50"},
        {"beyond the table", 1, 64, ""},
        {"total on the last page", 1, 156, "Összesen: " + AmountText(g_Offer.Sites[0].ComputerTable.GetTotalSumInsured()) + " eFt"},
        {"not before", 0, 156, ""},
    };
    for (const ListCase& each : cases) EXPECT_EQ(g_Offer.GetComputerListFieldText(0, each.field, each.page), each.expected) << each.name;
}

TEST_F(ListFieldTexts, ListsContinueOnAFurtherPage) {
    struct Count {
        int rows;
        int pages;
    };
    // 46 rows fit on one page and the 47th starts a second; an empty table takes no page.
    for (const Count& each : {Count{0, 0}, Count{1, 1}, Count{46, 1}, Count{47, 2}, Count{50, 2}}) {
        // SetUp runs again each round to rebuild the one-site offer before the tables are
        // refilled.
        SetUp();
        FillEquipmentTable(0, each.rows);
        FillComputerTable(0, each.rows);
        EXPECT_EQ(g_Offer.GetEquipmentListPageCount(0), each.pages) << each.rows;
        EXPECT_EQ(g_Offer.GetComputerListPageCount(0), each.pages) << each.rows;
    }
    // A computer table with only its last row filled still prints it.
    SetUp();
    FillComputerTable(0, 50);
    // Only row 49 is left, and because rows print in place it still lands on the second page.
    for (int row = 0; row < 49; ++row) g_Offer.Sites[0].ComputerTable.Rows[static_cast<size_t>(row)] = {};
    EXPECT_EQ(g_Offer.GetComputerListPageCount(0), 2);
    EXPECT_EQ(g_Offer.GetComputerListPageCount(5), 0) << "site not in use";
}

}  // namespace
