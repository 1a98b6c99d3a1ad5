// Files written elsewhere, loaded through the load button: every value the load changes that the
// user typed or chose is named in the one notice with the value the offer holds after the load,
// the offer is priced with the values taken, and it counts as saved: "Kilépés" right after the
// load, and after every tab, asks nothing, and a save writes the values taken.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "AcceptanceFixture.h"
#include "OneSiteOffer.h"
#include "document/CNaperomuUzemszunet.h"
#include "document/OfferFile.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/CDlgKiterjesztettL.h"
#include "tests/document/LoadNoticeText.h"

namespace {

using namespace acceptance_test;

constexpr UINT kBuildingList = 118;

// One restaurant (5530) with 12 000 eFt of own buildings, liabilities priced on 40 000 eFt of
// turnover, paid quarterly. Its premium, 6 % added: buildings 12 000 eFt at 1.48 ‰, 17 760 Ft;
// general 0.40 ‰ and product/service 0.80 ‰ of the turnover times the degression 0.60, 9 600 and
// 19 200 Ft; the employer's 900 Ft a head for 6, 5 400 Ft: 51 960 × 1.06 = 55 077.6.
void FillRestaurant() { FillOneSiteOffer("5530"); }

const char* const kRestaurantPremium = "Díj:55.078";

class LoadedValuesNamed : public AcceptanceTest {
protected:
    // Loads the file in a new run, expecting the notice of the lines given (none: no notice), runs
    // `check`, shows every tab, and leaves through "Kilépés", which asks nothing.
    void LoadAndLeave(const fs::path& path, const std::vector<std::string>& notice,
                      const std::function<void(CDialog&, CTavTabCtrl&)>& check, const fs::path& saveAs = {}) {
        StartAgain("");
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            if (!notice.empty()) doubles::MessageBoxes().ExpectExactly(IDOK, LoadNoticeOf(notice).c_str());
            Load(window, path);
            EXPECT_EQ(doubles::MessageBoxes().Shown().size(), notice.empty() ? 0u : 1u);
            check(window, tabs);
            ui::Click(window, IDCANCEL);  // right after the load: no question
        });
        doubles::MessageBoxes().Finish();
        StartAgain("");
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            if (!notice.empty()) doubles::MessageBoxes().ExpectExactly(IDOK, LoadNoticeOf(notice).c_str());
            Load(window, path);
            const std::string premium = TextOf(window, kPremiumLabel);
            for (int tab = 0; tab < tabs.GetPageCount(); ++tab) {
                ui::ClickTab(tabs, tab);
                EXPECT_EQ(TextOf(window, kPremiumLabel), premium) << "tab " << tab;
            }
            if (!saveAs.empty()) Save(window, saveAs);
            ui::Click(window, IDCANCEL);  // after every tab: no question
        });
        doubles::MessageBoxes().Finish();
    }
};

}  // namespace

// "Megszűnés oka", "Címzett", the site survey of the approval request, the remark's discount and
// the mandate's payer outside their lists: each is named with the tab or the dialog it stands on,
// taken back to its list's item of a choice not made or its first item, asks nothing at the exit,
// and is saved so; the saved file loads with no notice.
TEST_F(LoadedValuesNamed, ChoicesOutsideTheirListsAreNamedTakenBackAndSavedAsTaken) {
    FillRestaurant();
    g_Offer.PreviousEndReason1 = 99;
    g_Offer.PreviousEndReason2 = -1;
    g_Offer.AddresseeKind = 99;
    g_Offer.SiteSurveyChoice = 4;
    g_Offer.RemarkDiscountChoice = -2;
    g_Offer.MandatePayerChoice = 2;
    g_Offer.Mandate.PayerChoice = 99;
    const fs::path path = WriteOfferAndReset("valasztasok.tvd");
    const fs::path saved = folder / "mentett.tvd";
    const std::string why = " (a választható lehetőségek között nincs ilyen)";
    LoadAndLeave(
        path,
        {"Fedlap – Címzett: 99 helyett szerződő" + why,
         "Általános adatok – Megszűnés oka (1. korábbi biztosítás): 99 helyett nincs kiválasztva" + why,
         "Általános adatok – Megszűnés oka (2. korábbi biztosítás): -1 helyett nincs kiválasztva" + why,
         "ZIZ – Indoklás – Helyszíni szemle: 4 helyett üzletkötés után" + why,
         "ZIZ – Indoklás – Feljegyzés – Szakmai engedmény: -2 helyett 5 %" + why,
         "Ajánlat – Inkasszó – Díjfizető (az ajánlaton): 2 helyett nincs kiválasztva" + why,
         "Ajánlat – Inkasszó – Díjfizető (a megbízáson): 99 helyett nincs kiválasztva" + why},
        [](CDialog& window, CTavTabCtrl&) {
            for (int choice : {g_Offer.PreviousEndReason1, g_Offer.PreviousEndReason2, g_Offer.AddresseeKind,
                               g_Offer.SiteSurveyChoice, g_Offer.RemarkDiscountChoice, g_Offer.MandatePayerChoice,
                               g_Offer.Mandate.PayerChoice})
                EXPECT_EQ(choice, 0);
            EXPECT_EQ(TextOf(window, kPremiumLabel), kRestaurantPremium);
        },
        saved);
    LoadAndLeave(saved, {}, [](CDialog&, CTavTabCtrl&) {
        EXPECT_EQ(g_Offer.PreviousEndReason1, 0);
        EXPECT_EQ(g_Offer.AddresseeKind, 0);
        EXPECT_EQ(g_Offer.Mandate.PayerChoice, 0);
    });
}

// Rates no control takes: the restaurant's class rates (fire class 3, 0.74; burglary class 3, 3.9;
// liability class 1, 0.4) from elsewhere, and three equipment rows of category 16 (own rate) of
// 1 000, 2 000 and 1 000 eFt at own rates of -1, 2 000 000 000 and 10 ‰. The class rates are taken
// to their classes' and the own rates outside what the edit takes to 0, each named but the
// liability's rate, which no page shows or prices; the third row
// keeps its 10 ‰: 10 × 0.70 (the site's multiplier) × 1.0 (no deductible) = 7.00 ‰, 7 000 Ft,
// above the equipment's minimum of 3 000 Ft, so the offer is (51 960 + 7 000) × 1.06 = 62 497.6 Ft.
TEST_F(LoadedValuesNamed, RatesNoControlTakesAreTakenToTheTariffsOrZeroAndNamed) {
    FillRestaurant();
    CTelephely& site = g_Offer.Sites[0];
    const std::array<double, 3> classRates = site.ClassRate;
    site.ClassRate = {1e12, 50, -0.4};
    for (size_t row = 0; row < 3; ++row) site.EquipmentCategory[row] = 16;
    site.EquipmentSum = {1'000, 2'000, 1'000, 0};
    site.EquipmentOwnRate = {-1, 2'000'000'000, 10, 0};
    const fs::path path = WriteOfferAndReset("dijtetelek.tvd");
    LoadAndLeave(
        path,
        {"Részletező_1 – Díjtétel (alapfedezet): 1000000000000 helyett 0.74 (a díjtételt a veszélyosztály határozza meg)",
         "Részletező_1 – Díjtétel (betöréses lopás és rablás): 50 helyett 3.9 (a díjtételt a veszélyosztály határozza "
         "meg)",
         "Részletező_1 – Elektromos berendezések 1. sorának díjtétele (‰): -1 helyett 0 (a szám nem lehet negatív)",
         "Részletező_1 – Elektromos berendezések 2. sorának díjtétele (‰): 2 000 000 000 helyett 0 (a szám nem lehet "
         "több 999 999 999-nél)"},
        [&classRates](CDialog& window, CTavTabCtrl&) {
            const CTelephely& loaded = g_Offer.Sites[0];
            EXPECT_EQ(loaded.ClassRate, classRates);
            EXPECT_EQ(loaded.EquipmentOwnRate, (std::array<int, 4>{0, 0, 10, 0}));
            EXPECT_EQ(TextOf(window, kPremiumLabel), "Díj:62.498");
        });
}

namespace {

struct PageRuleCase {
    const char* name;
    void (*fill)();
    std::vector<std::string> notice;
    void (*expect)();
    const char* premium;
};

const char* const kOnlyOneInterruption = " (a naperőmű üzemszünete mellett hagyományos üzemszünet nem köthető)";
const char* const kSolarNeedsApproval = " (a naperőmű üzemszünete csak az 54. engedéllyel köthető)";

// What the offer page makes of the header when it shows it, applied and named by the load. The
// restaurant's interruption, when it has one, is left out by the rule: its premium is the
// restaurant's 55 077.6 Ft; paid monthly, 9 % is added: 51 960 × 1.09 = 56 636.4.
const PageRuleCase kPageRuleCases[] = {
    {"monthly by cheque",
     [] {
         g_Offer.Header.PaymentFrequency = 0;
         g_Offer.Header.PaymentMethod = 1;
     },
     {"Ajánlat – Fizetési mód: Csekk helyett Inkasszó (havi díjfizetés csak inkasszóval lehetséges)"},
     [] { EXPECT_EQ(g_Offer.Header.PaymentMethod, 0); },
     "Díj:56.636"},
    {"the classic interruption under approval 54",
     [] {
         g_Offer.Approvals.AddGrantedApproval(54);
         g_Offer.Header.InterruptionBasis = 20'000;
         g_Offer.Header.InterruptionPeriodChoice = 1;
     },
     {std::string("Ajánlat – Igényelt fedezeti idő (üzemszünet): 9 hónap helyett 3 hónap") + kOnlyOneInterruption,
      std::string("Ajánlat – Díjszámítási alap (üzemszünet): 20 000 eFt helyett 0 eFt") + kOnlyOneInterruption},
     [] {
         EXPECT_EQ(g_Offer.Header.InterruptionBasis, 0);
         EXPECT_EQ(g_Offer.Header.InterruptionPeriodChoice, 3);
     },
     kRestaurantPremium},
    // A period outside its list is named once, with the period the offer holds: its default, 3
    // months, which the approval's rule keeps.
    {"the classic period outside its list under approval 54",
     [] {
         g_Offer.Approvals.AddGrantedApproval(54);
         g_Offer.Header.InterruptionPeriodChoice = -1;
     },
     {"Ajánlat – Igényelt fedezeti idő (üzemszünet): -1 helyett 3 hónap (a választható lehetőségek között nincs "
      "ilyen)"},
     [] { EXPECT_EQ(g_Offer.Header.InterruptionPeriodChoice, 3); },
     kRestaurantPremium},
    {"the solar plant's interruption without approval 54",
     [] {
         CNaperomuUzemszunet& solar = g_Offer.Header.SolarInterruption;
         solar.Amount = 5'000;
         solar.PeriodIndex = 2;
         solar.CoverKind = 1;
     },
     {std::string("Ajánlat – Díjszámítási alap (naperőmű üzemszünete): 5 000 eFt helyett 0 eFt") + kSolarNeedsApproval,
      std::string("Ajánlat – Igényelt fedezeti idő (naperőmű üzemszünete): 2 hónap helyett nincs kiválasztva") +
          kSolarNeedsApproval,
      std::string("Ajánlat – Fedezet (naperőmű üzemszünete): Elektromos berendezések helyett nincs kiválasztva") +
          kSolarNeedsApproval},
     [] {
         const CNaperomuUzemszunet& solar = g_Offer.Header.SolarInterruption;
         EXPECT_EQ(solar.Amount, 0);
         EXPECT_EQ(solar.PeriodIndex, 0);
         EXPECT_EQ(solar.CoverKind, 0);
     },
     kRestaurantPremium},
};

}  // namespace

// What the offer page changes in the header when it shows it: monthly payment by cheque made
// direct debit, and the one business interruption the approvals allow. The load takes the header
// so and names each value, and the page finds nothing more to change: no question at the exit.
TEST_F(LoadedValuesNamed, ValuesTheOfferPageWouldChangeAreTakenAndNamedAtTheLoad) {
    for (const PageRuleCase& c : kPageRuleCases) {
        SCOPED_TRACE(c.name);
        FillRestaurant();
        c.fill();
        const fs::path path = WriteOfferAndReset("ajanlati_lap.tvd");
        LoadAndLeave(path, c.notice, [&c](CDialog& window, CTavTabCtrl&) {
            c.expect();
            EXPECT_EQ(TextOf(window, kPremiumLabel), c.premium);
        });
    }
}

// "Több épület" ticked without a building list, its own buildings' 12 000 eFt in the file and its
// equipment kept in the table: the list's totals, 0, are the site's sums, and the table's tick goes;
// both are named. No property is insured: (9 600 + 5 400 + 19 200) × 1.06 = 36 252 Ft.
TEST_F(LoadedValuesNamed, ASiteOfSeveralBuildingsTakesTheListsTotalsNamed) {
    FillRestaurant();
    CTelephely& site = g_Offer.Sites[0];
    site.SeveralBuildings = 1;
    site.EquipmentInTable = 1;
    const fs::path path = WriteOfferAndReset("tobb_epulet.tvd");
    const std::string why = " (több épület esetén a részletező biztosítási összegeit a további épületek adják)";
    LoadAndLeave(path,
                 {"Részletező_1 – Elektromos berendezések táblázata: a jelölés törölve" + why,
                  "Részletező_1 – Épületek, építmények (saját tulajdonú): 12 000 eFt helyett 0 eFt" + why},
                 [](CDialog& window, CTavTabCtrl& tabs) {
                     EXPECT_EQ(g_Offer.Sites[0].BuildingOwn, 0);
                     EXPECT_EQ(g_Offer.Sites[0].EquipmentInTable, 0);
                     EXPECT_EQ(TextOf(window, kPremiumLabel), "Díj:36.252");
                     ui::ClickTab(tabs, 1);
                     EXPECT_EQ(TextOf(*tabs.GetPage(1), kBuildingSum), "0");
                 });
}

// A file written elsewhere: two further buildings, "Raktár" numbered -1 120 172 409 in place 1 and
// "Konyha" numbered 1 in place 2, of 5 000 and 7 000 eFt, with an equipment row each under those
// numbers. Each takes its place's number, named once, and its row follows it: the list shows them
// as 1 and 2, and the kitchen's oven is the second building's.
TEST_F(LoadedValuesNamed, FurtherBuildingsTakeTheirPlacesNumbersAndTheirRowsFollow) {
    FillRestaurant();
    CTelephely& site = g_Offer.Sites[0];
    site.SeveralBuildings = 1;
    site.BuildingCount = 2;
    site.Buildings.resize(2);
    const struct {
        int number;
        const char* name;
        int sum;
        const char* equipment;
    } buildings[] = {{-1'120'172'409, "Raktár", 5'000, "Hűtő"}, {1, "Konyha", 7'000, "Kemence"}};
    for (size_t index = 0; index < 2; ++index) {
        site.Buildings[index].Number = buildings[index].number;
        site.Buildings[index].Address.Name = buildings[index].name;
        site.Buildings[index].BuildingOwn = buildings[index].sum;
        EquipmentRow& row = site.EquipmentTable.Rows[index];
        row.Name = buildings[index].equipment;
        row.Category = 1;
        row.Pieces = 1;
        row.SumInsured = 100;
        row.BuildingNumber = buildings[index].number;
    }
    const fs::path path = WriteOfferAndReset("epuletszamok.tvd");
    const std::string why = " (a további épület sorszáma a helye a listán)";
    LoadAndLeave(path,
                 {"Részletező_1 – Több épület – Sorszáma (a(z) 1. további épület): -1 120 172 409 helyett 1" + why,
                  "Részletező_1 – Több épület – Sorszáma (a(z) 2. további épület): 1 helyett 2" + why},
                 [](CDialog&, CTavTabCtrl& tabs) {
                     const CTelephely& loaded = g_Offer.Sites[0];
                     EXPECT_EQ(loaded.EquipmentTable.Rows[0].Name, "Hűtő");
                     EXPECT_EQ(loaded.EquipmentTable.Rows[0].BuildingNumber, 1);
                     EXPECT_EQ(loaded.EquipmentTable.Rows[1].Name, "Kemence");
                     EXPECT_EQ(loaded.EquipmentTable.Rows[1].BuildingNumber, 2);
                     ui::ClickTab(tabs, 1);
                     doubles::Dialogs().Expect(kBuildingList, [](CDialog& list) {
                         CCheckListCtrl& shown = static_cast<CDlgKiterjesztettL&>(list).m_list;
                         ASSERT_EQ(shown.GetItemCount(), 2);
                         EXPECT_EQ(shown.GetItemText(0, 0), "1");
                         EXPECT_EQ(shown.GetItemText(0, 1), "Raktár");
                         EXPECT_EQ(shown.GetItemText(1, 0), "2");
                         EXPECT_EQ(shown.GetItemText(1, 1), "Konyha");
                         ui::Click(list, IDCANCEL);
                     });
                     ui::Click(*tabs.GetPage(1), site_sheet::kBuildingListButtonId);
                     doubles::Dialogs().Finish();
                 });
}

// Own buildings of 1 500 000 000 eFt and a base-data table of 1 500 and 1 200 000 000 eFt: the
// second row is read as 0 and the site takes the table's total, 1 500 eFt, which the line names.
// A site whose table of 1 500 eFt is sound holds the total too, whatever its own sum in the file:
// -1, or 12 000 eFt. 1 500 eFt at 1.48 ‰ is 2 220 Ft, raised to the property cover's minimum of
// 10 000 Ft: (10 000 + 9 600 + 5 400 + 19 200) × 1.06 = 46 852 Ft.
TEST_F(LoadedValuesNamed, TheNoticeNamesTheSumTheSiteHoldsAfterTheLoad) {
    const std::string tooLarge = " (az összeg nem lehet több 999 999 999 eFt-nál)";
    const std::string field = "Részletező_1 – Épületek, építmények (saját tulajdonú): ";
    const std::string row = "Részletező_1 – Táblázat – Épületek, építmények (saját tulajdonú): ";
    const struct {
        int fileSum;
        int secondRow;
        std::vector<std::string> notice;
    } cases[] = {
        {1'500'000'000,
         1'200'000'000,
         {row + "az alapadat-táblázat 2. sorának összege 1 200 000 000 eFt helyett 0 eFt" + tooLarge,
          field + "1 500 000 000 eFt helyett 1 500 eFt" + tooLarge}},
        {-1, 0, {field + "-1 eFt helyett 1 500 eFt (az összeg nem lehet negatív)"}},
        {12'000, 0, {field + "12 000 eFt helyett 1 500 eFt (a részletező összegeit az alapadat-táblázat sorai adják)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileSum);
        FillRestaurant();
        CTelephely& site = g_Offer.Sites[0];
        site.BuildingOwn = c.fileSum;
        site.BaseDataTable.Rows[0].BuildingOwn = 1'500;
        site.BaseDataTable.Rows[1].BuildingOwn = c.secondRow;
        const fs::path path = WriteOfferAndReset("alapadat.tvd");
        LoadAndLeave(path, c.notice, [](CDialog& window, CTavTabCtrl& tabs) {
            EXPECT_EQ(g_Offer.Sites[0].BuildingOwn, 1'500);
            EXPECT_EQ(TextOf(window, kPremiumLabel), "Díj:46.852");
            ui::ClickTab(tabs, 1);
            EXPECT_EQ(TextOf(*tabs.GetPage(1), kBuildingSum), "1,500");
        });
    }
}
