// The field texts of the site sheets and the solar pages, read from the current offer.
#include <gtest/gtest.h>

#include <functional>

#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"
#include "output/CPrintList.h"
#include "output/FieldTextFormats.h"
#include "platform/core/CLocaleScope.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// A site whose rates are easy to follow: fire class rate 0.9 per mille, burglary class rate 2.0,
// the default multipliers (basic 0.85, burglary 0.6, extended 0.85), 36 500 eFt in all.
CTelephely& SetUpSite() {
    // SetUpOneSiteOffer resets g_Offer, so every call starts from a fresh offer whatever the
    // previous case changed.
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.Address.Name = "Raktár";
    // These replace the class rates the sample site took from its hazard classes with round
    // numbers that make the expected rates easy to work out. Kind 2 gets no rate.
    site.ClassRate = {0.9, 2.0, 0.0};
    // The flammable structure brings in the 1.20 factor that the fire-cover cases expect.
    site.FlammableStructure = 1;
    // The reference points into g_Offer.Sites, so it is valid only until the next reset of the
    // offer.
    return site;
}

// A field case for one site: set changes the site that SetUpSite built, field is the number asked
// for, and expected is the text that field must show.
struct SiteCase {
    const char* name;
    std::function<void(CTelephely&)> set;
    int field;
    const char* expected;
};

// Each case gets a freshly built site, so no change leaks into the next case. The failure message
// names the case and its field, because many cases share one field.
void ExpectFields(const std::vector<SiteCase>& cases, const std::function<CString(int)>& text) {
    for (const SiteCase& c : cases) {
        CTelephely& site = SetUpSite();
        c.set(site);
        EXPECT_EQ(text(c.field), c.expected) << c.name << " (field " << c.field << ")";
    }
}

// Reads a field of site 0 on the first site sheet.
CString Sheet1(int field) { return g_Offer.GetSiteSheet1FieldText(0, field); }

class SiteSheetFieldTexts : public ::testing::Test {
protected:
    // Resets both globals after each test, so no test leaves an offer behind for the next.
    void TearDown() override {
        g_Offer.ResetAll();
        g_CoverSheetSettings.Clear();
    }
};

TEST_F(SiteSheetFieldTexts, FirstPageSiteDataAndSums) {
    const auto none = [](CTelephely&) {};
    // Provision 2 adds 10 %, so 3 000 on 30 000. Provision 3 with 1 000 foreign building gives 31
    // 000 × 1.15 = 35 650. Provision 1 adds 5 % (4 000 → 4 200) and provision 4 adds 20 % (37 300
    // in all). A zero postal code or a missing activity (-1) prints an empty text, as does field
    // 73, which this page does not have.
    ExpectFields(
        {
            {"site number", none, 1, "1."},
            {"offer number", none, 2, "532123456"},
            {"name", none, 3, "Raktár"},
            {"postal code", none, 4, "6720"},
            {"postal code 0", [](CTelephely& s) { s.Address.PostalCode = 0; }, 4, ""},
            {"activity code", none, 8, "5212"},
            {"no activity", [](CTelephely& s) { s.ActivityIndex = -1; }, 7, ""},
            {"no activity code", [](CTelephely& s) { s.ActivityIndex = -1; }, 8, ""},
            {"building own", none, 12, "30.000"},
            {"zero sum prints nothing", none, 13, ""},
            {"no provision", none, 14, ""},
            {"provision percent", [](CTelephely& s) { s.BuildingProvision = 2; }, 14, "10 %"},
            {"provision amount", [](CTelephely& s) { s.BuildingProvision = 2; }, 15, "3.000"},
            {"provision on a zero sum prints 0", [](CTelephely& s) { s.BuildingProvision = 1; s.BuildingOwn = 0; }, 15, "0"},
            {"building with provision", [](CTelephely& s) { s.BuildingProvision = 3; s.BuildingForeign = 1'000; }, 16,
             "35.650"},
            {"largest buildings with provision",
             [](CTelephely& s) {
                 // Provision 4 is 20 %: (999 999 999 + 999 999 999) × 1.2 = 2 399 999 997.6,
                 // printed rounded as 2 399 999 998. That is above the largest 32-bit signed int,
                 // so the sum must not overflow there.
                 s.BuildingProvision = 4;
                 s.BuildingOwn = s.BuildingForeign = 999'999'999;
             },
             16, "2.399.999.998"},
            {"machinery with provision", [](CTelephely& s) { s.MachineryProvision = 1; }, 21, "4.200"},
            {"stock together", [](CTelephely& s) { s.StockForeign = 500; }, 24, "3.000"},
            {"cash twice", [](CTelephely& s) { s.CashSum = 800; }, 26, "800"},
            {"own sums", [](CTelephely& s) { s.CashSum = 800; s.AdditionalCosts = 200; }, 29, "37.500"},
            {"foreign sums", [](CTelephely& s) { s.BuildingForeign = 100; s.StockForeign = 50; }, 30, "150"},
            {"total with provision", [](CTelephely& s) { s.MachineryProvision = 4; }, 31, "37.300"},
            {"fire class", none, 32, "3"},
            {"fire class rate", none, 33, "0.90"},
            {"no fire class, no rate", [](CTelephely& s) { s.HazardClass[0] = 0; }, 33, ""},
            {"extended cover", none, 34, "X"},
            {"no extended cover", [](CTelephely& s) { s.ExtendedCover = 0; }, 34, "-"},
            {"no extended cover factor", [](CTelephely& s) { s.ExtendedCover = 0; }, 35, ""},
            {"unknown field", none, 73, ""},
        },
        Sheet1);
}

TEST_F(SiteSheetFieldTexts, FirstPageFireCover) {
    const auto none = [](CTelephely&) {};
    // On the set-up site the size factor is 1.00 and deductible 2 has a factor of 0.80. The pipe
    // network adds 1.1, so 1.2 × 1.1 = 1.3200. With every multiplier at 1.0, field 200 prints
    // nothing.
    ExpectFields(
        {
            {"size factor", none, 36, "1.00"},
            {"flammable", none, 37, "igen"},
            {"flammable factor", none, 38, "1.20"},
            {"basic rate 0.9 × 1.2 × 0.85", none, 39, "0.92"},
            {"pipes", none, 40, "nem"},
            {"extended rate 0.85 × 1.2", none, 42, "1.02"},
            {"deductible", [](CTelephely& s) { s.PropertyDeductible = 2; }, 43, "100.000 Ft"},
            {"deductible factor", [](CTelephely& s) { s.PropertyDeductible = 2; }, 44, "0.80"},
            {"factors together", [](CTelephely& s) { s.ExtensivePipeNetwork = 1; }, 45, "1.3200"},
            {"rate together", none, 46, "1.94"},
            {"sum", none, 47, "36.500"},
            {"premium 36 500 × 1.94", none, 48, "70.810"},
            {"no sum, no rates", [](CTelephely& s) { s.BuildingOwn = s.MachineryOwn = s.StockOwn = 0; }, 36, ""},
            {"no sum, no premium", [](CTelephely& s) { s.BuildingOwn = s.MachineryOwn = s.StockOwn = 0; }, 48, ""},
            {"multipliers",
             [](CTelephely& s) { s.Multiplier[SiteMultiplierSlot::Basic] = 1.0; s.Multiplier[SiteMultiplierSlot::Extended] = 1.0; },
             200, ""},
            {"multipliers shown", none, 200, "kockázati szorzó:0.85 alap; 0.85 kibővített"},
        },
        Sheet1);
}

TEST_F(SiteSheetFieldTexts, FirstPageBurglary) {
    const auto none = [](CTelephely&) {};
    // Cash is charged at 10 ‰, so 1 000 gives a cash premium of 10 000.
    const auto cash = [](CTelephely& s) { s.CashSum = 1'000; };
    // Share 2 is a quarter with factor 0.85: rate 1.2 × 0.85 = 1.02, limit 6 500 / 4 = 1 625 plus
    // 1 000 cash = 2 625, and premium 6 500 × 1.02 + 10 000 = 16 630. The premium is charged on
    // the full movables, not on the limit.
    const auto quarter = [](CTelephely& s) { s.FirstRiskShare = 2; s.CashSum = 1'000; };
    // With burglary switched off, every burglary field prints empty, even though a cash sum is
    // set.
    const auto noBurglary = [](CTelephely& s) { s.NoBurglaryCover = 1; s.CashSum = 1'000; };
    ExpectFields(
        {
            {"class", none, 49, "1"},
            {"class rate", none, 50, "2.00"},
            {"location", none, 52, "vidék"},
            {"location factor", none, 53, "1.00"},
            {"no first-risk share", none, 56, "nincs"},
            {"no first-risk share, long", none, 68, "nincs hányadrész"},
            {"rate 0.6 × 2.0", none, 59, "1.20"},
            {"movables", none, 60, "6.500"},
            {"limit without share is the full sum", none, 61, "6.500"},
            {"movables premium", none, 62, "7.800"},
            {"no cash, no cash rate", none, 63, ""},
            {"cash rate", cash, 63, "10.00"},
            {"cash premium", cash, 64, "10.000"},
            {"cash sum", cash, 72, "1.000"},
            {"share", quarter, 56, "25"},
            {"share factor", quarter, 57, "0.85"},
            {"rate with share", quarter, 59, "1.02"},
            {"limit of a quarter", quarter, 61, "1.625"},
            {"limit with cash", quarter, 66, "2.625"},
            {"premium with cash", quarter, 67, "16.630"},
            {"share text", quarter, 68, "25 %"},
            {"machinery not covered", [](CTelephely& s) { s.BurglaryMachinery = 0; }, 69, ""},
            {"stock covered", none, 70, "2.500"},
            {"no burglary: class", noBurglary, 49, ""},
            {"no burglary: total", noBurglary, 66, ""},
            {"no burglary: cash", noBurglary, 71, ""},
            {"nothing covered", [](CTelephely& s) { s.BurglaryMachinery = s.BurglaryStock = 0; }, 59, ""},
            {"multiplier", none, 201, "kockázati szorzó:0.60"},
        },
        Sheet1);
}

TEST_F(SiteSheetFieldTexts, FirstPageBuildingAndNotes) {
    const auto building = [](CTelephely& s) {
        // The building is reset to its defaults first, so only the fields set here carry values.
        s.Building = {};
        s.Building.FloorArea = 420;
        s.Building.StructureChoice = 1;
        s.Building.ConstructionYear = 1987;
        s.Building.FloorCount = 2;
        s.Building.PermanentlyOccupied = 2;
    };
    // Two listed buildings: the site's floor area becomes their sum, 100 + 250 = 350. Structure,
    // year and occupancy print only their captions, or a pointer to the table.
    const auto listed = [building](CTelephely& s) {
        building(s);
        s.SeveralBuildings = 1;
        s.BuildingCount = 2;
        s.Buildings.resize(2);
        s.Buildings[0].Building.FloorArea = 100;
        s.Buildings[1].Building.FloorArea = 250;
    };
    // The note in field 202 needs both activity 5231 and additional costs; either one alone prints
    // nothing.
    const auto pharmacy = [](CTelephely& s) { s.ActivityIndex = ActivityRowOf("5231"); s.AdditionalCosts = 100; };
    ExpectFields(
        {
            {"floor area", building, 163, "420"},
            {"no floor area", [](CTelephely&) {}, 163, ""},
            {"unit", building, 164, "m"},
            {"no unit without area", [](CTelephely&) {}, 165, ""},
            {"structure", building, 166, "Épületszerkezet: tégla"},
            {"no structure", [](CTelephely&) {}, 166, "Épületszerkezet:"},
            {"year", building, 167, "Építés éve: 1987"},
            {"floors", building, 168, "Szintek száma: 2"},
            {"occupied", building, 169, "Az épület állandóan lakott: nem"},
            {"listed: summed area", listed, 163, "350"},
            {"listed: unit by the site's building", listed, 165, "2"},
            {"listed: structure", listed, 166, "Épületszerkezet: lásd táblázat"},
            {"listed: year", listed, 167, "Építés éve:"},
            {"listed: occupied", listed, 169, "Az épület állandóan lakott:"},
            {"pharmacy note", pharmacy, 202,
             "A mellékköltségek biztosítási összege a vények, receptek biztosítási értékét is tartalmazza."},
            {"no note without additional costs", [](CTelephely& s) { s.ActivityIndex = ActivityRowOf("5231"); }, 202, ""},
            {"no note without activity", [](CTelephely& s) { s.ActivityIndex = -1; s.AdditionalCosts = 100; }, 202, ""},
        },
        Sheet1);
}

// The printed premiums, worked out by hand for each set of choices. The site: 36 500 eFt, a
// flammable structure (1.2), fire class rate 0.9, burglary class rate 2.0, basic and extended
// multipliers 0.85, burglary multiplier 0.6.
TEST_F(SiteSheetFieldTexts, FirstPagePremiumsWorkedOutByHand) {
    // Each case's expected texts for the property premium (field 48) and the burglary premium
    // (field 67).
    struct Case {
        const char* name;
        std::function<void(CTelephely&)> set;
        const char* property;
        const char* burglary;
    };
    const Case cases[] = {
        // basic 0.9 × 1.2 × 0.85 = 0.918 → 0.92, extended 0.85 × 1.2 = 1.02: 36 500 × 1.94;
        // burglary 0.6 × 2.0 = 1.2 on 4 000 + 2 500.
        {"as set up", [](CTelephely&) {}, "70.810", "7.800"},
        // 34 500 (30 000 + 15 %) + 4 000 + 2 500 = 41 000 eFt; P = 0.6 × 1.2 × 1.1 = 0.792: basic
        // 0.60588 → 0.61, extended 0.6732 → 0.67: 41 000 × 1.28.
        {"deductible, pipes, value provision",
         [](CTelephely& s) { s.PropertyDeductible = 5; s.ExtensivePipeNetwork = 1; s.BuildingProvision = 3; }, "52.480",
         "7.800"},
        // basic 1.15 × 1.2 × 1.37 = 1.8906 → 1.89, extended 1.11 × 1.2 = 1.332 → 1.33: 36 500 × 3.22;
        // burglary 0.83 × 3.35 = 2.7805 → 2.78 on 6 500.
        {"multipliers and class rates",
         [](CTelephely& s) { s.Multiplier = {1.37, 0.83, 1, 1, 1, 1.11, 1, 1, 1, 1}; s.ClassRate = {1.15, 3.35, 0}; },
         "117.530", "18.070"},
        // 30 000 + 4 000 + 14 845 + 777 = 49 622 eFt × 1.94 = 96 266.68; burglary of 18 845 + 777 =
        // 19 622 eFt (size factor 0.95): 0.6 × 0.4 × 0.95 × 0.75 × 2.0 = 0.342 → 0.34 on 18 845 =
        // 6 407.3, and the cash at 10 ‰: 7 770.
        {"first risk, burglary deductible, cash, foreign stock",
         [](CTelephely& s) { s.FirstRiskShare = 7; s.BurglaryDeductible = 3; s.CashSum = 777; s.StockForeign = 12'345; },
         "96.267", "14.177"},
        // 260 000 + 4 800 (4 000 + 20 %) + 2 500 = 267 300 eFt, size factor 0.65: P = 0.78, basic
        // 0.5967 → 0.60, no extended cover; burglary 1.2 on 4 800 + 2 500.
        {"large building, no extended cover, machinery provision",
         [](CTelephely& s) { s.BuildingOwn = 260'000; s.ExtendedCover = 0; s.MachineryProvision = 4; }, "160.380",
         "8.760"},
    };
    // As in ExpectFields, each case starts from a freshly built site.
    for (const Case& c : cases) {
        CTelephely& site = SetUpSite();
        c.set(site);
        EXPECT_EQ(Sheet1(48), c.property) << c.name;
        EXPECT_EQ(Sheet1(67), c.burglary) << c.name;
    }
}

TEST_F(SiteSheetFieldTexts, SiteOutsideTheOfferPrintsNothing) {
    SetUpSite();
    // Index 16 and index -1 both fall outside the offer's sites, and both give an empty text.
    EXPECT_EQ(g_Offer.GetSiteSheet1FieldText(16, 3), "");
    EXPECT_EQ(g_Offer.GetSiteSheet1FieldText(-1, 1), "");
}

// Reads a field of site 0 on the second site sheet.
CString Sheet2(int field) { return g_Offer.GetSiteSheet2FieldText(0, field); }

void AddComputers(CTelephely& s) {
    // One computer row of 2 000. With the equipment's 1 500 it makes the 3 500 of field 119, and
    // its transport flag adds the laptop line in field 149.
    s.ComputerSum[0] = 2'000;
    s.ComputerPiecesText[0] = "5 db";
    s.ComputerName[0] = "irodai számítógépek";
    s.ComputerTransport[0] = 1;
}

// Data recovery of types 11 and 13 only (the second row of each package).
void AddDataRecovery(CTelephely& s) {
    s.DataRecovery.RowCover = {0, 1, 0, 2};
    s.DataRecovery.RowPieces = {0, 2, 0, 1};
}

void AddGlass(CTelephely& s) {
    // Glass goes into row 1, so row 0 (field 121) stays empty. An area of 10 × 20 gives a sum of
    // 200, and at rate 150 a premium of 30 000.
    s.GlassKind[1] = 1;
    s.GlassArea[1] = 10;
    s.GlassUnitPrice[1] = 20;
}

void AddWineryStock(CTelephely& s) {
    // Activity 1593 enables the winery: 10 000 eFt at limit index 1 prints a limit of 1 000 eFt
    // and a premium of 100 000.
    s.ActivityIndex = ActivityRowOf("1593");
    s.Winery.Amount = 10'000;
    s.Winery.LimitIndex = 1;
}

void AddRoofSolarPlant(CTelephely& s) {
    s.Solar.SumInsured = 20'000;
    s.Solar.NamedPerilsModule = 1;
    s.Solar.FixedDeductibleChoice = 3;
    s.Solar.Answers[0] = 1;
    // Limits are set only on risks 0 and 4, so only two risk lines (270 and 271) are filled and
    // 272 stays empty.
    s.Solar.Limits = {1, 0, 0, 0, 2, 0};
}

TEST_F(SiteSheetFieldTexts, SecondPageEquipmentAndComputers) {
    const auto none = [](CTelephely&) {};
    // With the table flag set and a named table row, field 70 points to the attached list instead
    // of the row name. A named row without the flag prints nothing.
    const auto listed = [](CTelephely& s) {
        s.EquipmentSum[0] = 0;
        s.EquipmentInTable = 1;
        s.EquipmentTable.Rows[0].Name = "hűtőpult";
    };
    // Own rate 20 × multiplier 0.7 = 14, so the premium is 1 500 × 14 = 21 000. Deductible 2
    // brings the rate to 12.60, a factor of 0.9.
    ExpectFields(
        {
            {"own-rate category prints 99", none, 68, "99"},
            {"name", none, 70, "pénztárgép"},
            {"sum", none, 72, "1.500"},
            {"own rate", none, 73, "20.00"},
            {"rate with the multiplier 0.7", none, 74, "14.00"},
            {"premium 1 500 × 14", none, 75, "21.000"},
            {"deductible factor in the rate", [](CTelephely& s) { s.EquipmentDeductible = 2; }, 74, "12.60"},
            {"row without premium", [](CTelephely& s) { s.EquipmentCategory[1] = 3; }, 76, ""},
            {"equipment list", listed, 70, "lásd a mellékelt ELBER listát"},
            {"list not in use", [](CTelephely& s) { s.EquipmentSum[0] = 0; s.EquipmentTable.Rows[0].Name = "x"; }, 70, ""},
            {"electrical sum", none, 100, "1.500"},
            {"electrical premium", none, 101, "21.000"},
            {"computer pieces", AddComputers, 102, "5 db"},
            {"computer sum", AddComputers, 105, "2.000"},
            {"laptop transport", AddComputers, 149, "a tétel laptop szállítási fedezetet is tartalmaz"},
            {"no transport on an empty row", AddComputers, 150, ""},
            {"computer list",
             [](CTelephely& s) { s.ComputersInTable = 1; s.ComputerTable.Rows[3].SumInsured = 100; }, 103,
             "lásd a mellékelt számítógép listát"},
            {"no computers, no rate", none, 115, ""},
            {"deductible", none, 118, "10 %, de min. 10.000 Ft"},
            {"no equipment, no deductible", [](CTelephely& s) { s.EquipmentSum[0] = 0; }, 118, ""},
            {"both sums", AddComputers, 119, "3.500"},
            {"multiplier", none, 200, "kockázati szorzó:0.70"},
            {"no glass multiplier at 1", none, 202, ""},
        },
        Sheet2);
}

// The computer premium is the sum times the modified rate, and the row totals add both covers.
TEST_F(SiteSheetFieldTexts, SecondPageComputerPremiumFollowsItsRates) {
    CTelephely& site = SetUpSite();
    AddComputers(site);
    site.ComputerTransport[0] = 0;
    // The modified rate is read back from the sheet's field 116, so the premium is checked against
    // the rate the sheet prints rather than a number worked out here.
    const double modified = AfxAtof(Sheet2(116));
    EXPECT_GT(modified, 0);
    // 2 000 × the rate, rounded to a whole number, must match the printed premium and
    // GetComputerPremium alike.
    EXPECT_EQ(Sheet2(117), AmountText(static_cast<unsigned>(RoundToInt(2'000 * modified))));
    EXPECT_EQ(Sheet2(117), AmountText(site.GetComputerPremium()));
    EXPECT_EQ(Sheet2(120), AmountText(site.GetElectricalPremium() + site.GetComputerPremium()));
}

TEST_F(SiteSheetFieldTexts, SecondPageGlassWineryAndDataRecovery) {
    // Offer-level first-loss glass (kind 1) hides the site's glass rows and its glass total.
    const auto firstLoss = [](CTelephely& s) { AddGlass(s); g_Offer.Header.GlassCoverKind = 1; };
    const auto backup = [](CTelephely& s) { AddComputers(s); AddDataRecovery(s); };
    // The winery stock is set, but the activity is switched back to 5212, so the winery line
    // prints nothing.
    const auto wineryElsewhere = [](CTelephely& s) { AddWineryStock(s); s.ActivityIndex = ActivityRowOf("5212"); };
    // The data recovery lines are 10 fields apart (210, 220, 230, 240). A line shows a package
    // name only where its row carries cover, and without computers none show.
    ExpectFields(
        {
            {"empty glass row", AddGlass, 121, ""},
            {"glass kind", AddGlass, 127, CTelephely::GetGlassKindName(1)},
            {"glass area", AddGlass, 128, "10"},
            {"glass sum", AddGlass, 130, "200"},
            {"glass rate", AddGlass, 131, "150"},
            {"glass premium 200 × 150", AddGlass, 132, "30.000"},
            {"glass total", AddGlass, 146, "30.000"},
            {"first-loss glass: no rows", firstLoss, 127, ""},
            {"first-loss glass: no total", firstLoss, 145, ""},
            {"winery caption", [](CTelephely&) {}, 152, "Borászati záradék"},
            {"winery limit", AddWineryStock, 153, "1.000 eFt/kár/év"},
            {"winery amount", AddWineryStock, 204, "10.000 eFt"},
            {"winery premium", AddWineryStock, 207, "100.000"},
            {"winery on another activity", wineryElsewhere, 154, ""},
            {"data recovery line 1 shows type 11", backup, 210, CAdatmentes::GetPackageName(11)},
            {"line 2 stays empty", backup, 220, ""},
            {"line 3 shows type 13", backup, 230, CAdatmentes::GetPackageName(13)},
            {"line 3 pieces", backup, 231, "1"},
            {"line 4 stays empty", backup, 240, ""},
            {"no data recovery without computers", AddDataRecovery, 210, ""},
            {"equipment cover with data recovery", backup, 164,
             "Elektromos berendezések és számítógépek biztosítása+Adatmentes"},
            {"equipment cover", [](CTelephely&) {}, 164, "Elektromos berendezések biztosítása"},
            {"cover kinds", [](CTelephely&) {}, 163, "Alap- és Kibővített fedezet"},
            {"basic cover only", [](CTelephely& s) { s.ExtendedCover = 0; }, 163, "Alapfedezet"},
            {"no basic cover", [](CTelephely& s) { s.BasicCover = 0; }, 163, ""},
            {"no burglary in the summary", [](CTelephely& s) { s.NoBurglaryCover = 1; }, 67, ""},
            {"clause box is the renderer's", [](CTelephely&) {}, 148, ""},
        },
        Sheet2);
}

// The summary's equipment line adds the data recovery only while the computers have a premium.
TEST_F(SiteSheetFieldTexts, SummaryEquipmentPremium) {
    CTelephely& site = SetUpSite();
    AddComputers(site);
    AddDataRecovery(site);
    ASSERT_NE(site.DataRecovery.GetTotalPremium(), 0);
    EXPECT_EQ(Sheet2(227), AmountText(site.GetElectricalPremium() + site.GetComputerPremium() +
                                      static_cast<unsigned>(site.DataRecovery.GetTotalPremium())));
    // Clearing the computer sums takes both the computer premium and the data recovery off the
    // line.
    site.ComputerSum = {};
    EXPECT_EQ(Sheet2(227), AmountText(site.GetElectricalPremium()));
    // With the equipment sums cleared too, the line prints empty rather than 0.
    site.EquipmentSum = {};
    EXPECT_EQ(Sheet2(227), "");
}

// The site's annual premium adds the covers that the sheet prints, and nothing else.
TEST_F(SiteSheetFieldTexts, SiteAnnualPremium) {
    struct Case {
        const char* name;
        std::function<void(CTelephely&)> set;
        bool glass, backup, winery;
    };
    const Case cases[] = {
        {"every cover", [](CTelephely& s) { AddComputers(s); AddDataRecovery(s); AddGlass(s); AddWineryStock(s); AddRoofSolarPlant(s); },
         true, true, true},
        {"first-loss glass leaves the itemised glass out",
         [](CTelephely& s) { AddGlass(s); g_Offer.Header.GlassCoverKind = 1; }, false, false, false},
        {"data recovery without computers is left out", AddDataRecovery, false, false, false},
        {"winery on another activity is left out",
         [](CTelephely& s) { AddWineryStock(s); s.ActivityIndex = ActivityRowOf("5212"); }, false, false, false},
    };
    for (const Case& c : cases) {
        CTelephely& site = SetUpSite();
        c.set(site);
        // Property, burglary, electrical, computer and solar premiums are always added, whatever
        // each comes to in a case. Glass, data recovery and winery are added only where the case
        // says the sheet prints them.
        unsigned expected = site.GetPropertyPremium() + site.GetBurglaryPremium() + site.GetElectricalPremium() +
                            site.GetComputerPremium() + site.Solar.GetAnnualPremium();
        if (c.glass) expected += site.GetItemisedGlassPremium();
        if (c.backup) expected += static_cast<unsigned>(site.DataRecovery.GetTotalPremium());
        if (c.winery) expected += site.Winery.GetPremium();
        EXPECT_EQ(Sheet2(147), AmountText(expected)) << c.name;
    }
}

TEST_F(SiteSheetFieldTexts, SolarFields) {
    CTelephely& site = SetUpSite();
    AddRoofSolarPlant(site);
    AddWineryStock(site);
    // Fills the solar risk lines of site 0 before they are read. The last check shows those lines
    // stay after the premium is gone.
    FillSolarRiskLines(0);
    const CString premium = AmountText(site.Solar.GetAnnualPremium());
    ASSERT_NE(premium, "");
    // The two readers number the same lines differently: on the site sheet 152-154 is the solar
    // line, while on the summary page it moves to 280-282 and 152-154 holds the winery.
    const auto solarSite = [](int field) { return g_Offer.GetSolarSiteFieldText(0, field); };
    const auto solarSheet = [](int field) { return g_Offer.GetSolarSheetFieldText(0, field); };

    // On the one-page solar site sheet 152-154 are the solar line.
    EXPECT_EQ(solarSite(152), "Naperőmű biztosítás");
    EXPECT_EQ(solarSite(153), "20.000");
    EXPECT_EQ(solarSite(154), premium);
    EXPECT_EQ(solarSite(250), "megnevezett veszélynemekre szóló modul");
    EXPECT_EQ(solarSite(251), "önresz: 100 000 Ft");
    EXPECT_EQ(solarSite(252), "");
    EXPECT_EQ(solarSite(255), "X");
    EXPECT_EQ(solarSite(256), "");
    EXPECT_EQ(solarSite(270), "vihar kockázata: 10 MFt/kár/év");
    EXPECT_EQ(solarSite(271), "lopás kockázata: 20 MFt/kár/év");
    EXPECT_EQ(solarSite(272), "");
    EXPECT_EQ(solarSite(72), Sheet2(72));  // the rest as on the second page
    // On the summary page after the long solar page 152-154 are the winery's, 280-282 the solar line.
    EXPECT_EQ(solarSheet(152), "Borászati záradék");
    EXPECT_EQ(solarSheet(154), Sheet2(154));
    EXPECT_EQ(solarSheet(280), "Naperőmű biztosítás");
    EXPECT_EQ(solarSheet(281), "20.000");
    EXPECT_EQ(solarSheet(282), premium);

    // Switching from the named-perils module to the electrical module with the percentage
    // deductible changes both the module line and the deductible line.
    site.Solar.NamedPerilsModule = 0;
    site.Solar.ElectricalModule = 1;
    site.Solar.PctDeductibleChoice = 2;
    EXPECT_EQ(solarSite(250), "elektromos berendezések modul");
    EXPECT_EQ(solarSite(251), "önresz: 10%, de minimum 100 000 Ft");
    site.Multiplier[SiteMultiplierSlot::Solar] = 1.25;
    EXPECT_EQ(solarSite(252), "kockázati szorzó:1.25");

    // Without a premium only the prepared risk lines remain.
    site.Solar.ElectricalModule = 0;
    // With both modules off the plant has no premium, so the solar line, field 255 and the
    // summary's solar premium go empty.
    EXPECT_EQ(solarSite(152), "");
    EXPECT_EQ(solarSite(255), "");
    EXPECT_EQ(solarSheet(282), "");
    EXPECT_EQ(solarSite(270), "vihar kockázata: 10 MFt/kár/év");
}

}  // namespace
