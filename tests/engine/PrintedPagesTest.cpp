// What the printed offer shows and which pages it has: the product group with its picture and
// title, the list and table pages of a site, and the small questions of the print dialog.
#include <gtest/gtest.h>

#include <vector>

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/CommandLine.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// Each test starts from a reset offer and leaves one behind, so every case inside a test must
// reset or overwrite whatever an earlier case touched.
class PrintedPages : public ::testing::Test {
protected:
    void SetUp() override { g_Offer.ResetAll(); }
    // The command line is set back to an empty argument string because KvxOfferAndLimitIndexes
    // changes it, and tests that run later read the same command line.
    void TearDown() override {
        g_Offer.ResetAll();
        CommandLine::Set("corvalinde", "");
    }
};

// The group comes from the first site in use whose activity has one. In the second case, the 6512
// site and the site with no activity are passed over and the third site's 1593 decides. In the
// fifth case, SiteCount is 1, so the 5211 in the second slot lies outside the sites in use and no
// group results.
TEST_F(PrintedPages, ProductGroupOfTheFirstSiteWithOne) {
    struct Case {
        const char* what;
        std::vector<const char*> activities;  // of the sites in use; "" for none
        int siteCount;
        int picture;
        double scales[3];
        const char* title;
    } cases[] = {
        {"a grocery", {"5211"}, 1, 556, {0.06, 0.034, 0.034},
         "Vállalkozói vagyonbiztosítási ajánlat élelmiszerkereskedések részére"},
        {"an unlisted activity is passed over", {"6512", "", "1593"}, 3, 560, {0.22, 0.125, 0.125},
         "Vállalkozói vagyonbiztosítási ajánlat borászatok részére"},
        {"offices", {"0000"}, 1, 558, {0.22, 0.125, 0.125},
         "Vállalkozói vagyonbiztosítási ajánlat irodaházakra és azok épületgépészetére"},
        {"a shopping centre before a pharmacy", {"5200", "5231"}, 2, 553, {0.06, 0.034, 0.034},
         "Vállalkozói vagyonbiztosítási ajánlat plázában található üzletek részére"},
        {"no group among the sites in use", {"6512", "5211"}, 1, 0, {0, 0, 0}, ""},
        {"no activity", {""}, 1, 0, {0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting here keeps activities that an earlier case wrote to later slots out of a case
        // that has fewer sites.
        g_Offer.ResetAll();
        g_Offer.SiteCount = c.siteCount;
        for (size_t i = 0; i < c.activities.size(); ++i)
            g_Offer.Sites[i].ActivityIndex = *c.activities[i] ? ActivityRowOf(c.activities[i]) : -1;
        // HasProductGroup must agree with whether the picture is non-zero, so every case that has
        // a group also carries a picture number.
        EXPECT_EQ(g_Offer.HasProductGroup(), c.picture != 0);
        EXPECT_EQ(g_Offer.GetProductGroupPicture(), c.picture);
        // Slots 0, 14 and 11 carry the group's three numbers, and slot 1 is expected to be zero in
        // every case, whether or not there is a group.
        EXPECT_EQ(g_Offer.GetProductGroupValue(0), c.scales[0]);
        EXPECT_EQ(g_Offer.GetProductGroupValue(14), c.scales[1]);
        EXPECT_EQ(g_Offer.GetProductGroupValue(11), c.scales[2]);
        EXPECT_EQ(g_Offer.GetProductGroupValue(1), 0.0);
        EXPECT_EQ(g_Offer.GetProductGroupTitle(), c.title);
    }
}

// The counts fit a first page of seven buildings and eight on each further page. For example, 150
// buildings put 7 on the first page, and the remaining 143 need 18 pages of eight, 19 in all. A
// list also needs SeveralBuildings, a numbered first building and at least one building.
TEST_F(PrintedPages, BuildingListPages) {
    struct Case {
        int several;
        int buildings;
        int firstNumber;
        int pages;
    } cases[] = {
        {1, 1, 1, 1}, {1, 7, 1, 1}, {1, 8, 1, 2}, {1, 15, 1, 2}, {1, 16, 1, 3}, {1, 150, 1, 19},
        {0, 8, 1, 0},  // buildings listed but the site has one building
        {1, 8, 0, 0},  // the first building carries no number
        {1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buildings << " buildings");
        CTelephely& site = g_Offer.Sites[0];
        site.SeveralBuildings = c.several;
        site.BuildingCount = c.buildings;
        // The vector is sized to BuildingCount so both agree. With zero buildings there is no
        // first element to number, hence the guard.
        site.Buildings.assign(static_cast<size_t>(c.buildings), CKiterjesztett());
        if (c.buildings > 0) site.Buildings[0].Number = c.firstNumber;
        EXPECT_EQ(g_Offer.GetBuildingListPageCount(0), c.pages);
    }
    // Site indexes below zero or at kSiteSlots give zero pages rather than failing.
    EXPECT_EQ(g_Offer.GetBuildingListPageCount(-1), 0);
    EXPECT_EQ(g_Offer.GetBuildingListPageCount(CTavrin::kSiteSlots), 0);
}

// A site's equipment and computer pages need both a filled row and the table mode. The base data
// table only needs a row, and SiteTableInUse reads kinds 0, 1 and 2 as equipment, computers and
// base data.
TEST_F(PrintedPages, TablePagesNeedDataAndTheTableMode) {
    CTelephely& site = g_Offer.Sites[1];
    struct Case {
        bool equipmentRow, equipmentMode, computerRow, computerMode, baseRow;
        int equipmentPage, computerPage, baseTable;
    } cases[] = {
        {true, true, true, true, true, 1, 1, 1},
        {true, false, true, false, false, 0, 0, 0},
        {false, true, false, true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The site is a reference into the same global offer, so all three tables are reset on
        // each pass; otherwise a row from the previous case would still count.
        site.EquipmentTable.Reset();
        site.ComputerTable.Reset();
        site.BaseDataTable.Reset();
        if (c.equipmentRow) site.EquipmentTable.Rows[0].SumInsured = 100;
        // A name alone on the fourth row is enough for the computer table to count as filled.
        if (c.computerRow) site.ComputerTable.Rows[3].Name = "laptop";
        if (c.baseRow) site.BaseDataTable.Rows[0].Name = "Raktár";
        site.EquipmentInTable = c.equipmentMode;
        site.ComputersInTable = c.computerMode;
        EXPECT_EQ(g_Offer.HasEquipmentTablePage(1), c.equipmentPage);
        EXPECT_EQ(g_Offer.SiteTableInUse(1, 0), c.equipmentPage);
        EXPECT_EQ(g_Offer.HasComputerTablePage(1), c.computerPage);
        EXPECT_EQ(g_Offer.SiteTableInUse(1, 1), c.computerPage);
        EXPECT_EQ(g_Offer.SiteTableInUse(1, 2), c.baseTable);
        // Kind 3 lies beyond the three tables and is expected to give 0.
        EXPECT_EQ(g_Offer.SiteTableInUse(1, 3), 0);
    }
    // A negative site index gives no table rather than failing.
    EXPECT_EQ(g_Offer.SiteTableInUse(-1, 0), 0);
    EXPECT_EQ(g_Offer.HasComputerTablePage(16), 0);
}

// Each of these printed pages hangs on a single value: the loan beneficiary flag, payment method 0
// for the mandate, and the global data-exchange flag.
TEST_F(PrintedPages, DeclarationAndMandatePages) {
    EXPECT_EQ(g_Offer.IsLoanBeneficiarySet(), 0);
    g_Offer.HasLoanBeneficiary = 1;
    EXPECT_EQ(g_Offer.IsLoanBeneficiarySet(), 1);

    EXPECT_EQ(g_Offer.IsDirectDebitPayment(), 0);  // a new offer pays by transfer
    g_Offer.Header.PaymentMethod = 0;
    EXPECT_EQ(g_Offer.IsDirectDebitPayment(), 1);

    EXPECT_EQ(g_Offer.GetDataExchangeDeclaration(), 0);
    g_IncludeDataExchangeInfo = 1;
    EXPECT_EQ(g_Offer.GetDataExchangeDeclaration(), 1);
    // The global is cleared by hand because the fixture's TearDown resets only the offer and the
    // command line.
    g_IncludeDataExchangeInfo = 0;
}

// The clause page appears when the offer asks for it or when an SME clause flag, here flag 3, is
// set.
TEST_F(PrintedPages, ClausePage) {
    EXPECT_EQ(g_Offer.HasClausePage(), 0);
    g_Offer.OfferClausePage = 1;
    EXPECT_EQ(g_Offer.HasClausePage(), 1);
    g_Offer.OfferClausePage = 0;
    g_Offer.SmeClauseFlags.Flags[3] = 1;
    EXPECT_EQ(g_Offer.HasClausePage(), 1);
    g_Offer.SmeClauseFlags.Flags[3] = 0;

    // The shopping-centre clause follows the activity even when the user asked for the sheet.
    g_Offer.Sites[0].ActivityIndex = ActivityRowOf("5200");
    // HasClausePage is expected to write flag 16 as a side effect. The flag is set while the first
    // site has the 5200 activity and cleared once the activity is -1.
    g_Offer.OfferClausePage = 1;
    EXPECT_EQ(g_Offer.HasClausePage(), 1);
    EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[16], 1);
    g_Offer.Sites[0].ActivityIndex = -1;
    g_Offer.OfferClausePage = 0;
    EXPECT_EQ(g_Offer.HasClausePage(), 0);
    EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[16], 0);
}

// IsKvxOffer is expected to give 1 only when the command line carries /kvx, KvxMode is set and the
// skip argument is 0. An empty command line or another switch gives 0.
TEST_F(PrintedPages, KvxOfferAndLimitIndexes) {
    struct Case {
        const char* commandLine;
        int kvxMode, skip, kvx;
    } cases[] = {
        {"/kvx", 1, 0, 1}, {"/kvx", 0, 0, 0}, {"/kvx", 1, 1, 0}, {"", 1, 0, 0}, {"/ksz", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.commandLine << " " << c.kvxMode << " " << c.skip);
        CommandLine::Set("corvalinde", c.commandLine);
        g_Offer.KvxMode = c.kvxMode;
        EXPECT_EQ(g_Offer.IsKvxOffer(c.skip), c.kvx);
    }
    // Valid limit indexes run from 0 to 14. The values -1 and 15 test both edges.
    const struct {
        int index, valid;
    } limits[] = {{-1, 0}, {0, 1}, {14, 1}, {15, 0}};
    for (const auto& l : limits) EXPECT_EQ(CTavrin::IsValidLimitIndex(l.index), l.valid) << l.index;
}

}  // namespace
