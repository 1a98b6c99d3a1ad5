// The field texts of the site sheets and the solar pages, read from the current offer.
#include <gtest/gtest.h>

#include <functional>

#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "document/MoneyText.h"
#include "output/FieldTextFormats.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// A site whose rates are easy to follow: fire class rate 0.9 per mille, burglary class rate 2.0,
// the default multipliers (basic 0.85, burglary 0.6, extended 0.85), 36 500 eFt in all.
CTelephely& SetUpSite() {
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.Address.Name = "Raktár";
    site.ClassRate = {0.9, 2.0, 0.0};
    site.FlammableStructure = 1;
    return site;
}

struct SiteCase {
    const char* name;
    std::function<void(CTelephely&)> set;
    int field;
    const char* expected;
};

void ExpectFields(const std::vector<SiteCase>& cases, const std::function<CString(int)>& text) {
    for (const SiteCase& c : cases) {
        CTelephely& site = SetUpSite();
        c.set(site);
        EXPECT_EQ(text(c.field), c.expected) << c.name << " (field " << c.field << ")";
    }
}

CString Sheet1(int field) { return g_Offer.GetSiteSheet1FieldText(0, field); }

class SiteSheetFieldTexts : public ::testing::Test {
protected:
    void TearDown() override {
        g_Offer.ResetAll();
        g_CoverSheetSettings.Clear();
    }
};

TEST_F(SiteSheetFieldTexts, FirstPageSiteDataAndSums) {
    const auto none = [](CTelephely&) {};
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
    const auto cash = [](CTelephely& s) { s.CashSum = 1'000; };
    const auto quarter = [](CTelephely& s) { s.FirstRiskShare = 2; s.CashSum = 1'000; };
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
        s.Building = {};
        s.Building.FloorArea = 420;
        s.Building.StructureChoice = 1;
        s.Building.ConstructionYear = 1987;
        s.Building.FloorCount = 2;
        s.Building.PermanentlyOccupied = 2;
    };
    const auto listed = [building](CTelephely& s) {
        building(s);
        s.SeveralBuildings = 1;
        s.BuildingCount = 2;
        s.Buildings.resize(2);
        s.Buildings[0].Building.FloorArea = 100;
        s.Buildings[1].Building.FloorArea = 250;
    };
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

// The printed premiums are the site's premiums, whatever the choices.
TEST_F(SiteSheetFieldTexts, FirstPagePremiumsEqualTheSitePremiums) {
    const std::function<void(CTelephely&)> variants[] = {
        [](CTelephely&) {},
        [](CTelephely& s) { s.PropertyDeductible = 5; s.ExtensivePipeNetwork = 1; s.BuildingProvision = 3; },
        [](CTelephely& s) { s.Multiplier = {1.37, 0.83, 1, 1, 1, 1.11, 1, 1, 1, 1}; s.ClassRate = {1.15, 3.35, 0}; },
        [](CTelephely& s) { s.FirstRiskShare = 7; s.BurglaryDeductible = 3; s.CashSum = 777; s.StockForeign = 12'345; },
        [](CTelephely& s) { s.BuildingOwn = 260'000; s.ExtendedCover = 0; s.MachineryProvision = 4; },
    };
    for (size_t i = 0; i < std::size(variants); ++i) {
        CTelephely& site = SetUpSite();
        variants[i](site);
        EXPECT_EQ(Sheet1(48), AmountText(site.GetPropertyPremium())) << i;
        EXPECT_EQ(Sheet1(67), AmountText(site.GetBurglaryPremium())) << i;
    }
}

TEST_F(SiteSheetFieldTexts, SiteOutsideTheOfferPrintsNothing) {
    SetUpSite();
    EXPECT_EQ(g_Offer.GetSiteSheet1FieldText(16, 3), "");
    EXPECT_EQ(g_Offer.GetSiteSheet1FieldText(-1, 1), "");
}

}  // namespace
