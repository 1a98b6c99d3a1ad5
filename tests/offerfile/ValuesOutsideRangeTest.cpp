// What a damaged file may hold in a choice or a factor: a choice outside its list is read as a new
// record's default, or as "not chosen" where the default is none of its items, and a factor that
// is not a finite number as a new record's, so that the offer opens and the pages ask again.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "document/LoadChanges.h"
#include "tests/document/LoadNoticeText.h"
#include "tests/document/RecordFileSupport.h"
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/OfferFileWriter.h"

namespace {

struct Case {
    const char* name;
    void (*damage)(CTavrin&);
    bool (*isRepaired)(const CTavrin&);
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The first site a winery with the premium factor and automatic minimum given.
void WineryFactor(CTavrin& o, double factor, int autoMinimum) {
    CTelephely& site = o.Sites[0];
    site.ActivityIndex = ActivityRowOf("1593");
    site.Winery.LimitIndex = 1;
    site.Winery.Amount = 1;
    site.Winery.PremiumFactor = factor;
    site.Winery.AutoMinimum = autoMinimum;
}

const Case kCases[] = {
    {"ContractKind", [](CTavrin& o) { o.ContractKind = 2; }, [](const CTavrin& o) { return o.ContractKind == 0; }},
    {"BusinessPolicyDiscount", [](CTavrin& o) { o.BusinessPolicyDiscount = 51; },
     [](const CTavrin& o) { return o.BusinessPolicyDiscount == 0; }},
    {"GlassLimitChoice", [](CTavrin& o) { o.Header.GlassLimitChoice = 9; },
     [](const CTavrin& o) { return o.Header.GlassLimitChoice == 0; }},
    {"InterruptionPeriodChoice", [](CTavrin& o) { o.Header.InterruptionPeriodChoice = -1; },
     [](const CTavrin& o) { return o.Header.InterruptionPeriodChoice == 3; }},
    {"ProductLiabilityLimitChoice", [](CTavrin& o) { o.Header.ProductLiabilityLimitChoice = 15; },
     [](const CTavrin& o) { return o.Header.ProductLiabilityLimitChoice == 1; }},
    {"GeneralLiabilityLimitChoice", [](CTavrin& o) { o.Header.GeneralLiabilityLimitChoice = -2; },
     [](const CTavrin& o) { return o.Header.GeneralLiabilityLimitChoice == 1; }},
    // Every rule of a fixed term asks one test of the term kind: a file's other values open as an
    // open-ended offer, for the premium, the pages and the print alike.
    {"TermKind", [](CTavrin& o) { o.Header.TermKind = 2; }, [](const CTavrin& o) { return o.Header.TermKind == 0; }},
    {"PaymentFrequency", [](CTavrin& o) { o.Header.PaymentFrequency = 4; },
     [](const CTavrin& o) { return o.Header.PaymentFrequency == 1; }},
    {"ActivityIndex", [](CTavrin& o) { o.Sites[1].ActivityIndex = 523; },
     [](const CTavrin& o) { return o.Sites[1].ActivityIndex == -1; }},
    {"PropertyDeductible", [](CTavrin& o) { o.Sites[1].PropertyDeductible = 8; },
     [](const CTavrin& o) { return o.Sites[1].PropertyDeductible == 0; }},
    {"EquipmentCategory", [](CTavrin& o) { o.Sites[0].EquipmentCategory[3] = 17; },
     [](const CTavrin& o) { return o.Sites[0].EquipmentCategory[3] == 0; }},
    {"GlassKind", [](CTavrin& o) { o.Sites[0].GlassKind[0] = -5; },
     [](const CTavrin& o) { return o.Sites[0].GlassKind[0] == 0; }},
    {"StructureChoice", [](CTavrin& o) { o.Sites[1].Building.StructureChoice = 18; },
     [](const CTavrin& o) { return o.Sites[1].Building.StructureChoice == 0; }},
    {"InterruptionMultiplier", [](CTavrin& o) { o.Header.InterruptionMultiplier = kNaN; },
     [](const CTavrin& o) { return o.Header.InterruptionMultiplier == 0.85; }},
    {"site Multiplier", [](CTavrin& o) { o.Sites[1].Multiplier[1] = -kInfinity; },
     [](const CTavrin& o) { return o.Sites[1].Multiplier[1] == 0.6; }},
    {"negative multiplier", [](CTavrin& o) { o.Header.TransitMultiplier = -0.5; },
     [](const CTavrin& o) { return o.Header.TransitMultiplier == 0.7; }},
    {"multiplier above 999", [](CTavrin& o) { o.Sites[0].Multiplier[0] = 999.01; },
     [](const CTavrin& o) { return o.Sites[0].Multiplier[0] == 0.85; }},
    {"fire class outside the tariff", [](CTavrin& o) { o.Sites[1].HazardClass[0] = 774; o.Sites[1].ClassRate[0] = 2.26; },
     [](const CTavrin& o) { return o.Sites[1].HazardClass[0] == 0 && o.Sites[1].ClassRate[0] == 0.0; }},
    {"burglary class outside the tariff", [](CTavrin& o) { o.Sites[0].HazardClass[1] = 5; },
     [](const CTavrin& o) { return o.Sites[0].HazardClass[1] == 0; }},
    {"negative liability class", [](CTavrin& o) { o.Sites[0].HazardClass[2] = -1; },
     [](const CTavrin& o) { return o.Sites[0].HazardClass[2] == 0; }},
    {"activity on a heading", [](CTavrin& o) { o.Sites[1].ActivityIndex = ActivityRowOf("41"); },
     [](const CTavrin& o) { return o.Sites[1].ActivityIndex == -1; }},
    {"negative postal code of a site", [](CTavrin& o) { o.Sites[1].Address.PostalCode = -5; },
     [](const CTavrin& o) { return o.Sites[1].Address.PostalCode == 0; }},
    {"five-digit postal code of a building", [](CTavrin& o) {
         o.Sites[0].BuildingCount = 1;
         o.Sites[0].Buildings.resize(1);
         o.Sites[0].Buildings[0].Address.PostalCode = 10000;
     }, [](const CTavrin& o) { return o.Sites[0].Buildings[0].Address.PostalCode == 0; }},
    {"postal codes of the parties", [](CTavrin& o) { o.PartyPostalCode = -1; o.InsuredPostalCode = 123456; },
     [](const CTavrin& o) { return o.PartyPostalCode == 0 && o.InsuredPostalCode == 0; }},
    {"tick of a site", [](CTavrin& o) { o.Sites[1].BurglaryStock = 2; o.Sites[0].ComputerTransport[2] = -1; },
     [](const CTavrin& o) { return o.Sites[1].BurglaryStock == 1 && o.Sites[0].ComputerTransport[2] == 1; }},
    {"SME clause flag", [](CTavrin& o) { o.SmeClauseFlags.Flags[3] = 7; },
     [](const CTavrin& o) { return o.SmeClauseFlags.Flags[3] == 1; }},
    {"glass row beyond the largest sum", [](CTavrin& o) {
         o.Sites[0].GlassArea = {999'999'999, 1'000, 1'000, 0};
         o.Sites[0].GlassUnitPrice = {999'999'999, 999'999, 1'000'000, 0};
     }, [](const CTavrin& o) {
         return o.Sites[0].GlassArea == std::array<int, 4>{0, 1'000, 0, 0} &&
                o.Sites[0].GlassUnitPrice == std::array<int, 4>{0, 999'999, 0, 0};
     }},
    {"further buildings beyond the largest sum", [](CTavrin& o) {
         CTelephely& site = o.Sites[1];
         site.SeveralBuildings = 1;
         site.BuildingCount = 4;
         site.Buildings.resize(4);
         for (int i = 0; i < 4; ++i) {
             site.Buildings[i].BuildingOwn = i == 2 ? 1 : 999'999'999;
             site.Buildings[i].StockForeign = 7;
         }
         site.Buildings[0].BuildingOwn = 999'999'998;
         site.BuildingOwn = 0;  // the total the page kept before could not be stored
         site.StockForeign = 28;
     }, [](const CTavrin& o) {
         const CTelephely& site = o.Sites[1];
         return site.Buildings[0].BuildingOwn == 999'999'998 && site.Buildings[1].BuildingOwn == 0 &&
                site.Buildings[2].BuildingOwn == 1 && site.Buildings[3].BuildingOwn == 0 &&
                site.BuildingOwn == 999'999'999 && site.Buildings[3].StockForeign == 7 && site.StockForeign == 28;
     }},
    {"base-data rows beyond the largest sum", [](CTavrin& o) {
         for (BaseDataRow& row : std::span(o.Sites[0].BaseDataTable.Rows).first(3)) row.CashSum = 999'999'999;
         o.Sites[0].BaseDataTable.Rows[3].CashSum = 5;
         o.Sites[0].CashSum = 0;
     }, [](const CTavrin& o) {
         const auto& rows = o.Sites[0].BaseDataTable.Rows;
         return rows[0].CashSum == 999'999'999 && rows[1].CashSum == 0 && rows[2].CashSum == 0 &&
                rows[3].CashSum == 0 && o.Sites[0].CashSum == 999'999'999;
     }},
    {"winery factor below 0", [](CTavrin& o) { WineryFactor(o, -1.0, 0); }, [](const CTavrin& o) {
         return o.Sites[0].Winery.PremiumFactor == 1.0;
     }},
    {"winery factor above 999 without the automatic minimum", [](CTavrin& o) { WineryFactor(o, 1'000.0, 0); },
     [](const CTavrin& o) { return o.Sites[0].Winery.PremiumFactor == 1.0; }},
    {"winery factor above 999 with the automatic minimum", [](CTavrin& o) { WineryFactor(o, 25'000.0, 1); },
     [](const CTavrin& o) { return o.Sites[0].Winery.PremiumFactor == 25'000.0; }},
    // 1 eFt at 4 Ft per eFt is lifted to the minimum premium of 100 000 Ft by a factor of 25 000, which
    // the pages set whenever they price the module.
    {"winery factor above any the automatic minimum sets", [](CTavrin& o) { WineryFactor(o, 1e300, 1); },
     [](const CTavrin& o) { return o.Sites[0].Winery.PremiumFactor == 25'000.0; }},
    {"winery factor not a number", [](CTavrin& o) { WineryFactor(o, kNaN, 1); },
     [](const CTavrin& o) { return o.Sites[0].Winery.PremiumFactor == 25'000.0; }},
    {"winery factor not a number without the automatic minimum", [](CTavrin& o) { WineryFactor(o, kNaN, 0); },
     [](const CTavrin& o) { return o.Sites[0].Winery.PremiumFactor == 1.0; }},
    {"winery factor the automatic minimum does not set", [](CTavrin& o) { WineryFactor(o, 3.5, 1); },
     [](const CTavrin& o) { return o.Sites[0].Winery.PremiumFactor == 25'000.0; }},
    {"solar factors", [](CTavrin& o) {
         o.Sites[0].Solar.PremiumFactor = -0.5;
         o.Sites[1].Solar.PremiumFactor = 999.5;
         o.Sites[1].Solar.AutoMinimum = 0;
     }, [](const CTavrin& o) { return o.Sites[0].Solar.PremiumFactor == 1.0 && o.Sites[1].Solar.PremiumFactor == 1.0; }},
    {"SME clause flags that follow the sites", [](CTavrin& o) {
         o.SmeClauseFlags.Flags[12] = 1;  // prescriptions, without a pharmacy
         o.Sites[1].ActivityIndex = ActivityRowOf("5200");
     }, [](const CTavrin& o) { return o.SmeClauseFlags.Flags[12] == 0 && o.SmeClauseFlags.Flags[16] == 1; }},
    {"postal code of the mandate's holder", [](CTavrin& o) { o.Mandate.HolderPostalCode = -1234; },
     [](const CTavrin& o) { return o.Mandate.HolderPostalCode == 0; }},
    {"ClassRate", [](CTavrin& o) { o.Sites[0].ClassRate[2] = kInfinity; },
     [](const CTavrin& o) { return o.Sites[0].ClassRate[2] == 0.0; }},
    {"SpareAmount1", [](CTavrin& o) { o.Mandate.SpareAmount1 = kNaN; },
     [](const CTavrin& o) { return o.Mandate.SpareAmount1 == 0.0; }},
    {"approval entry value", [](CTavrin& o) { o.Approvals.GetEntries()[1] = {.RuleId = 5, .ReservedValue = kNaN}; },
     [](const CTavrin& o) { return o.Approvals.GetEntries()[1].ReservedValue == 0.0 && !o.DiffersFrom(o); }},
};

struct Writer : OfferFileTest {
    using OfferFileTest::StoreOffer;
};

// A two-site offer damaged as given, written as it is (the writer writes what it holds) and read.
void ReadDamaged(void (*damage)(CTavrin&)) {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 2;
    damage(g_Offer);
    const std::vector<BYTE> bytes = Writer::StoreOffer();
    g_Offer.ResetAll();
    testfile::ReadOffer(bytes);
}

}  // namespace

TEST_F(OfferFileTest, ValuesOutsideTheirRangeAreReadAsANewOffersOrNotChosen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ReadDamaged(c.damage);
        EXPECT_TRUE(c.isRepaired(g_Offer));
    }
}

TEST_F(OfferFileTest, ChoicesAtTheEndsOfTheirListsAreKept) {
    g_Offer.SiteCount = 1;
    g_Offer.Header.ProductLiabilityLimitChoice = -1;
    g_Offer.Header.GlassLimitChoice = 8;
    g_Offer.Sites[0].ActivityIndex = 522;
    g_Offer.Sites[0].EquipmentCategory[0] = 16;
    g_Offer.Sites[0].GlassKind[0] = 23;
    g_Offer.Sites[0].Building.StructureChoice = 17;
    g_Offer.Sites[0].HazardClass = {7, 4, 5};
    g_Offer.Sites[0].ClassRate = {2.26, 7.1, 1.0};  // the classes' rates
    g_Offer.Sites[0].EquipmentOwnRate[0] = 999'999'999;
    g_Offer.Sites[0].Address.PostalCode = 9999;
    g_Offer.PreviousEndReason2 = 4;
    g_Offer.AddresseeKind = 2;
    g_Offer.SiteSurveyChoice = 3;
    g_Offer.RemarkDiscountChoice = 2;
    g_Offer.MandatePayerChoice = g_Offer.Mandate.PayerChoice = 3;
    g_Offer.PartyPostalCode = 1;  // no settlement has it: the user is told when typing it, the file keeps it
    g_Offer.Header.InterruptionMultiplier = 0;
    g_Offer.Header.PupilLiabilityMultiplier = 999;
    const std::vector<BYTE> bytes = StoreOffer();
    g_Offer.ResetAll();
    ScopedLoadChanges changes;
    testfile::ReadOffer(bytes);
    EXPECT_TRUE(changes.Changes().IsEmpty()) << "nothing taken back, nothing named";
    EXPECT_EQ(g_Offer.Header.ProductLiabilityLimitChoice, -1);
    EXPECT_EQ(g_Offer.Header.GlassLimitChoice, 8);
    EXPECT_EQ(g_Offer.Sites[0].ActivityIndex, 522);
    EXPECT_EQ(g_Offer.Sites[0].EquipmentCategory[0], 16);
    EXPECT_EQ(g_Offer.Sites[0].GlassKind[0], 23);
    EXPECT_EQ(g_Offer.Sites[0].Building.StructureChoice, 17);
    EXPECT_EQ(g_Offer.Sites[0].HazardClass, (std::array<int, 3>{7, 4, 5}));
    EXPECT_EQ(g_Offer.Sites[0].EquipmentOwnRate[0], 999'999'999);
    EXPECT_EQ(g_Offer.PreviousEndReason2, 4);
    EXPECT_EQ(g_Offer.AddresseeKind, 2);
    EXPECT_EQ(g_Offer.SiteSurveyChoice, 3);
    EXPECT_EQ(g_Offer.RemarkDiscountChoice, 2);
    EXPECT_EQ(g_Offer.Mandate.PayerChoice, 3);
    EXPECT_EQ(g_Offer.Sites[0].Address.PostalCode, 9999);
    EXPECT_EQ(g_Offer.PartyPostalCode, 1);
    EXPECT_EQ(g_Offer.Header.InterruptionMultiplier, 0.0);
    EXPECT_EQ(g_Offer.Header.PupilLiabilityMultiplier, 999.0);
}

namespace {

struct NamedCase {
    const char* name;
    void (*damage)(CTavrin&);
    std::vector<std::string> lines;  // the notice's lines; none when nothing is named
    bool (*holds)(const CTavrin&) = nullptr;  // what the offer holds after the load, where a line names it
};

// Why a further building takes its place's number.
const std::string kPlaceNumber = " (a további épület sorszáma a helye a listán)";

// A second site of five further buildings, numbered 1 to 5.
CTelephely& FiveBuildings(CTavrin& o) {
    CTelephely& site = o.Sites[1];
    site.SeveralBuildings = 1;
    site.BuildingCount = 5;
    site.Buildings.resize(5);
    for (int n = 1; n <= 5; ++n) site.Buildings[static_cast<size_t>(n - 1)].Number = n;
    return site;
}

const NamedCase kNamedCases[] = {
    {"further buildings of ten digits",
     [](CTavrin& o) {
         CTelephely& site = FiveBuildings(o);
         site.Buildings[2].StockOwn = site.Buildings[4].StockOwn = 1'200'000'000;
         site.Buildings[0].StockOwn = -1;
     },
     {"Részletező_2 – Több épület – Készletek, áruk (saját tulajdonú): a(z) 1. további épület összege -1 eFt helyett 0 eFt (az "
      "összeg nem lehet negatív)",
      "Részletező_2 – Több épület – Készletek, áruk (saját tulajdonú): a(z) 3. és 5. további épület összege 1 200 000 000 eFt "
      "helyett 0 eFt (az összeg nem lehet több 999 999 999 eFt-nál)"}},
    {"further buildings beyond the largest total",
     [](CTavrin& o) {
         CTelephely& site = FiveBuildings(o);
         for (CKiterjesztett& building : site.Buildings) building.CashSum = 300'000'000;
     },
     {"Részletező_2 – Több épület – Pénz- és értékkészlet: a(z) 4. és 5. további épület összege 300 000 000 eFt helyett 0 eFt (az "
      "összeg nem lehet több 999 999 999 eFt-nál)",
      "Részletező_2 – Pénz- és értékkészlet: 0 eFt helyett 900 000 000 eFt (több épület esetén a részletező "
      "biztosítási összegeit a további épületek adják)"}},
    {"a base-data row", [](CTavrin& o) { o.Sites[0].BaseDataTable.Rows[1].AdditionalCosts = 1'000'000'000; },
     {"Részletező_1 – Táblázat – Mellékköltségek: az alapadat-táblázat 2. sorának összege 1 000 000 000 eFt helyett 0 eFt (az "
      "összeg nem lehet több 999 999 999 eFt-nál)"}},
    {"a site's own sum", [](CTavrin& o) { o.Sites[1].MachineryForeign = 2'000'000'000; },
     {"Részletező_2 – Gépek, berendezések (idegen tulajdonú): 2 000 000 000 eFt helyett 0 eFt (az összeg nem lehet "
      "több 999 999 999 eFt-nál)"}},
    {"the header's amounts",
     [](CTavrin& o) {
         o.Header.Turnover = 1'000'000'000;
         o.Header.EmployeeCount = -3;
         o.Header.TransitValue2 = 1'500'000'000;
     },
     {"Ajánlat – Szállítmány értéke (2. szállítóeszköz): 1 500 000 000 eFt helyett 0 eFt (az összeg nem lehet több "
      "999 999 999 eFt-nál)",
      "Ajánlat – Alkalmazottak: -3 helyett 0 (a szám nem lehet negatív)",
      "Ajánlat – Nettó éves forgalom: 1 000 000 000 eFt helyett 0 eFt (az összeg nem lehet több 999 999 999 eFt-nál)"}},
    {"the area used without a turnover",
     [](CTavrin& o) {
         o.NoTurnover = 1;
         o.Header.Turnover = 2'000'000'000;
     },
     {"Ajánlat – Igénybe vett terület: 2 000 000 000 m2 helyett 0 m2 (a szám nem lehet több 999 999 999-nél)"}},
    {"the site's amounts",
     [](CTavrin& o) {
         o.Sites[0].EquipmentSum[2] = 1'000'000'000;
         o.Sites[1].ComputerSum[0] = -20;
     },
     {"Részletező_1 – Elektromos berendezések 3. sorának biztosítási összege: 1 000 000 000 eFt helyett 0 eFt (az "
      "összeg nem lehet több 999 999 999 eFt-nál)",
      "Részletező_2 – Számítógépek 1. sorának biztosítási összege: -20 eFt helyett 0 eFt (az összeg nem lehet negatív)"}},
    {"a glass row beyond the largest sum",
     [](CTavrin& o) {
         o.Sites[0].GlassArea[1] = 1'000;
         o.Sites[0].GlassUnitPrice[1] = 1'000'000;
     },
     {"Részletező_1 – Tételes üvegbiztosítás 2. sora: 1 000 m2 × 1 000 000 eFt/m2 helyett 0 m2 × 0 eFt/m2 (az összeg "
      "nem lehet több 999 999 999 eFt-nál)"}},
    // A choice outside its list takes the default a new offer gives it: the limits 5 M Ft a claim,
    // paid quarterly, the classic interruption's 3 months, a site's burglary risk in the country.
    {"choices outside their lists",
     [](CTavrin& o) {
         o.Header.PaymentFrequency = 4;
         o.Header.ProductLiabilityLimitChoice = 15;
         o.Header.InterruptionPeriodChoice = -1;
         o.Sites[0].GlassKind[2] = 30;
         o.Sites[0].BurglaryLocation = 2;
         FiveBuildings(o).Buildings[1].Building.StructureChoice = 18;
     },
     {"Ajánlat – Igényelt fedezeti idő (üzemszünet): -1 helyett 3 hónap (a választható lehetőségek között nincs "
      "ilyen)",
      "Ajánlat – Kártérítési limit (termék/szolgáltatói felelősségbiztosítás): 15 helyett 5 M Ft/kár; 15 M Ft/év (a "
      "választható lehetőségek között nincs ilyen)",
      "Ajánlat – Fizetési ütem: 4 helyett negyedéves (a választható lehetőségek között nincs ilyen)",
      "Részletező_1 – Kockázatviselés helye: 2 helyett vidék (a választható lehetőségek között nincs ilyen)",
      "Részletező_1 – Tételes üvegbiztosítás 3. sorának üvegtípusa: 30 helyett nincs kiválasztva (a választható "
      "lehetőségek között nincs ilyen)",
      "Részletező_2 – Több épület – Épületszerkezet (a(z) 2. további épület): 18 helyett nincs kiválasztva (a választható "
      "lehetőségek között nincs ilyen)"},
     [](const CTavrin& o) {
         const CAjanlat& h = o.Header;
         return h.InterruptionPeriodChoice == 3 && h.ProductLiabilityLimitChoice == 1 && h.PaymentFrequency == 1 &&
                h.PaymentMethod == 1 && o.Sites[0].BurglaryLocation == 1 && o.Sites[0].GlassKind[2] == 0;
     }},
    // The default of the payment method, cheque, is not for a monthly payment: the line names the
    // direct debit the offer holds, for both reasons.
    {"a default a later rule of the load changes",
     [](CTavrin& o) {
         o.Header.PaymentFrequency = 0;
         o.Header.PaymentMethod = 7;
     },
     {"Ajánlat – Fizetési mód: 7 helyett Inkasszó (a választható lehetőségek között nincs ilyen; havi díjfizetés csak "
      "inkasszóval lehetséges)"},
     [](const CTavrin& o) { return o.Header.PaymentMethod == 0; }},
    // Lists without item texts of their own are named by the texts their controls show.
    {"choices taken back to their lists' first items",
     [](CTavrin& o) {
         o.Header.GlassCoverKind = 3;
         o.Header.PaymentRule = 5;
         CTelephely& site = o.Sites[0];
         site.ComputerKind[1] = 9;
         site.BuildingProvision = 9;
         site.MachineryProvision = -1;
         site.EquipmentCategory[0] = 17;
         site.EquipmentDeductible = 3;
         site.DataRecovery.RowCover[0] = 3;
         site.DataRecovery.RowPieces[1] = 41;
         site.Solar.Limits[2] = 3;
         site.EquipmentTable.Rows[0].Category = -1;
     },
     {"Ajánlat – Üvegbiztosítás módja: 3 helyett Telephelyenként tételes (a választható lehetőségek között nincs ilyen)",
      "Ajánlat – Fizetési szabály: 5 helyett nincs kiválasztva (a választható lehetőségek között nincs ilyen)",
      "Részletező_1 – Számítógépek 2. sorának fajtája: 9 helyett nincs kiválasztva (a választható lehetőségek között "
      "nincs ilyen)",
      "Részletező_1 – Előgondoskodás (épület): 9 helyett 0 % (a választható lehetőségek között nincs ilyen)",
      "Részletező_1 – Előgondoskodás (gépek, berendezések): -1 helyett 0 % (a választható lehetőségek között nincs "
      "ilyen)",
      "Részletező_1 – Elektromos berendezések 1. sorának kódja: 17 helyett nincs kiválasztva (a választható "
      "lehetőségek között nincs ilyen)",
      "Részletező_1 – Önrész (elektromos berendezések): 3 helyett 10%, de minimum 10 000 Ft (a választható "
      "lehetőségek között nincs ilyen)",
      "Részletező_1 – VELT Adatmentés modul – Adatmentés 1. sorának fedezete: 3 helyett nincs kiválasztva (a választható lehetőségek között "
      "nincs ilyen)",
      "Részletező_1 – VELT Adatmentés modul – Adatmentés 2. sorának darabszáma: 41 helyett nincs kiválasztva (a választható lehetőségek "
      "között nincs ilyen)",
      "Részletező_1 – Naperőmű – Limit (naperőmű, 3. kockázat): 3 helyett nincs kiválasztva (a választható lehetőségek között "
      "nincs ilyen)",
      "Részletező_1 – Táblázat – Kód (az elektromos berendezések táblázatának 1. sora): -1 helyett nincs kiválasztva (a "
      "választható lehetőségek között nincs ilyen)"}},
    // A field of a dialog of the site sheet is named with the button that opens the dialog.
    {"fields of the site sheet's dialogs",
     [](CTavrin& o) {
         CTelephely& site = o.Sites[0];
         site.Building.FloorCount = 100;
         site.Building.PermanentlyOccupied = 5;
         site.Solar.SumInsured = -1;
         site.ComputerTable.Rows[0].Pieces = 10'000;
         site.BaseDataTable.Rows[2].PostalCode = 12'345;
     },
     {"Részletező_1 – Naperőmű – Biztosítási összeg (naperőmű): -1 eFt helyett 0 eFt (az összeg nem lehet negatív)",
      "Részletező_1 – Épületjellemzők – Állandóan lakott-e az épület: 5 helyett nincs kiválasztva (a választható "
      "lehetőségek között nincs ilyen)",
      "Részletező_1 – Épületjellemzők – Az épület szintjeinek száma: 100 helyett 0 (legfeljebb kétjegyű)",
      "Részletező_1 – Táblázat – Darab (a számítógépek táblázatának 1. sora): 10 000 helyett 0 (legfeljebb "
      "négyjegyű)",
      "Részletező_1 – Táblázat – Irányítószám (az alapadat-táblázat 3. sora): 12345 helyett nincs (az irányítószám "
      "legfeljebb négyjegyű)"},
     [](const CTavrin& o) {
         const CTelephely& site = o.Sites[0];
         return site.Building.FloorCount == 0 && site.Building.PermanentlyOccupied == 0 && site.Solar.SumInsured == 0 &&
                site.ComputerTable.Rows[0].Pieces == 0 && site.BaseDataTable.Rows[2].PostalCode == 0;
     }},
    // A further building whose stored number is not its place in its site's list takes its place's
    // number, named once, and is named by it.
    {"further buildings without a number of the list",
     [](CTavrin& o) {
         CTelephely& site = FiveBuildings(o);
         site.Buildings[0].Number = 0;
         site.Buildings[1].Number = 635'333'588;
         site.Buildings[2].Number = -1;
         for (size_t i = 0; i < 3; ++i) site.Buildings[i].StockOwn = -1;
         site.Buildings[1].Building.StructureChoice = 18;
     },
     {"Részletező_2 – Több épület – Sorszáma (a(z) 1. további épület): 0 helyett 1" + kPlaceNumber,
      "Részletező_2 – Több épület – Sorszáma (a(z) 2. további épület): 635 333 588 helyett 2" + kPlaceNumber,
      "Részletező_2 – Több épület – Sorszáma (a(z) 3. további épület): -1 helyett 3" + kPlaceNumber,
      "Részletező_2 – Több épület – Épületszerkezet (a(z) 2. további épület): 18 helyett nincs kiválasztva (a választható "
      "lehetőségek között nincs ilyen)",
      "Részletező_2 – Több épület – Készletek, áruk (saját tulajdonú): a(z) 1–3. további épület összege -1 eFt helyett 0 eFt (az "
      "összeg nem lehet negatív)"},
     [](const CTavrin& o) {
         return std::ranges::equal(o.Sites[1].ListedBuildings(), std::vector{1, 2, 3, 4, 5}, {},
                                   &CKiterjesztett::Number);
     }},
    // One building numbered beyond the list in place 1, another numbered 1 in place 2: each takes
    // its place's number, and its table rows follow it; a row of the site as a whole (0) and one of
    // a number no listed building had keep theirs, and one of the number 2, which no building had
    // either, belongs to none of them still rather than to the building that is now the second.
    {"two further buildings that would both be the first",
     [](CTavrin& o) {
         CTelephely& site = o.Sites[1];
         site.SeveralBuildings = 1;
         site.BuildingCount = 2;
         site.Buildings.resize(2);
         site.Buildings[0].Number = -1'120'172'409;
         site.Buildings[1].Number = 1;
         for (CKiterjesztett& building : site.Buildings) building.StockOwn = -1;
         for (auto* rows : {&site.EquipmentTable.Rows, &site.ComputerTable.Rows}) {
             (*rows)[0].BuildingNumber = 1;
             (*rows)[1].BuildingNumber = -1'120'172'409;
             (*rows)[2].BuildingNumber = 0;
             (*rows)[3].BuildingNumber = 7;
             (*rows)[4].BuildingNumber = 2;
         }
     },
     {"Részletező_2 – Több épület – Sorszáma (a(z) 1. további épület): -1 120 172 409 helyett 1" + kPlaceNumber,
      "Részletező_2 – Több épület – Sorszáma (a(z) 2. további épület): 1 helyett 2" + kPlaceNumber,
      "Részletező_2 – Több épület – Készletek, áruk (saját tulajdonú): a(z) 1. és 2. további épület összege -1 eFt helyett 0 "
      "eFt (az összeg nem lehet negatív)"},
     [](const CTavrin& o) {
         const CTelephely& site = o.Sites[1];
         const auto rowsFollow = [](const auto& rows) {
             return rows[0].BuildingNumber == 2 && rows[1].BuildingNumber == 1 && rows[2].BuildingNumber == 0 &&
                    rows[3].BuildingNumber == 7 && !std::set{0, 1, 2}.contains(rows[4].BuildingNumber);
         };
         return site.Buildings[0].Number == 1 && site.Buildings[1].Number == 2 &&
                rowsFollow(site.EquipmentTable.Rows) && rowsFollow(site.ComputerTable.Rows);
     }},
    // The own rates of category 16 are typed in amount edits.
    {"own rates outside their edits",
     [](CTavrin& o) {
         o.Sites[0].EquipmentOwnRate[3] = -5;
         o.Sites[0].EquipmentTable.Rows[1].OwnRate = 1'000'000'000;
     },
     {"Részletező_1 – Elektromos berendezések 4. sorának díjtétele (‰): -5 helyett 0 (a szám nem lehet negatív)",
      "Részletező_1 – Táblázat – Díjtétel (‰) (az elektromos berendezések táblázatának 2. sora): 1 000 000 000 helyett 0 (a szám "
      "nem lehet több 999 999 999-nél)"}},
    // A class rate is its class's: fire class 5 1.22, burglary class 2 2.3, liability class 1 0.4.
    {"a class rate other than its class's",
     [](CTavrin& o) {
         o.Sites[1].HazardClass = {5, 2, 1};
         o.Sites[1].ClassRate = {1.22, 50, 0.4};
     },
     {"Részletező_2 – Díjtétel (betöréses lopás és rablás): 50 helyett 2.3 (a díjtételt a veszélyosztály határozza "
      "meg)"}},
    // The site's sum is named with what it holds after the load: the base-data rows' total.
    {"a site's sum beyond the largest, its base-data rows giving it",
     [](CTavrin& o) {
         CTelephely& site = o.Sites[0];
         site.BuildingOwn = 1'500'000'000;
         site.BaseDataTable.Rows[0].BuildingOwn = 1'500;
         site.BaseDataTable.Rows[1].BuildingOwn = 1'200'000'000;
     },
     {"Részletező_1 – Táblázat – Épületek, építmények (saját tulajdonú): az alapadat-táblázat 2. sorának összege "
      "1 200 000 000 eFt helyett 0 eFt (az összeg nem lehet több 999 999 999 eFt-nál)",
      "Részletező_1 – Épületek, építmények (saját tulajdonú): 1 500 000 000 eFt helyett 1 500 eFt (az összeg nem "
      "lehet több 999 999 999 eFt-nál)"}},
    // A site whose base-data table holds rows holds their totals, whatever sums the file holds:
    // 1 500 + 2 000 eFt of own buildings, no cash, 40 eFt of own machinery as the file holds.
    {"a site's sums its base-data rows give",
     [](CTavrin& o) {
         CTelephely& site = o.Sites[0];
         site.BuildingOwn = -1;
         site.CashSum = 7;
         site.MachineryOwn = 40;
         site.BaseDataTable.Rows[0].BuildingOwn = 1'500;
         site.BaseDataTable.Rows[1].BuildingOwn = 2'000;
         site.BaseDataTable.Rows[1].MachineryOwn = 40;
     },
     {"Részletező_1 – Épületek, építmények (saját tulajdonú): -1 eFt helyett 3 500 eFt (az összeg nem lehet "
      "negatív)",
      "Részletező_1 – Pénz- és értékkészlet: 7 eFt helyett 0 eFt (a részletező összegeit az alapadat-táblázat sorai "
      "adják)"},
     [](const CTavrin& o) {
         const CTelephely& site = o.Sites[0];
         return site.BuildingOwn == 3'500 && site.CashSum == 0 && site.MachineryOwn == 40;
     }},
    // Under approval 54 the offer holds the solar plant's interruption alone, whose period is 3
    // months: the classic period outside its list takes its default, 3 months, which the approval's
    // rule keeps; it is named once, with what the offer holds.
    {"a period outside its list that the one interruption takes",
     [](CTavrin& o) {
         o.Approvals.AddGrantedApproval(54);
         o.Header.InterruptionPeriodChoice = -1;
     },
     {"Ajánlat – Igényelt fedezeti idő (üzemszünet): -1 helyett 3 hónap (a választható lehetőségek között nincs "
      "ilyen)"},
     [](const CTavrin& o) { return o.Header.InterruptionPeriodChoice == 3; }},
    // Each of the offer's own fields is named with the tab it stands on, or the buttons that open
    // its dialog; an item is named as its list shows it; the PML takes a new offer's 100 %.
    {"the offer's own fields where they stand",
     [](CTavrin& o) {
         o.BusinessPolicyDiscount = 99;
         o.MandateHolderPostalCode = -3;
         o.SalutationTitle = 99;
         o.ContractKind = 5;
         o.PmlPercent = 101;
         o.SiteSurveyChoice = 9;
         o.RemarkDiscountChoice = 7;
         o.MandatePayerChoice = 2;
         o.Mandate.HolderPostalCode = 12'345;
     },
     {"Ajánlat – Üzletpolitikai engedmény: 99 helyett 0 % (a választható lehetőségek között nincs ilyen)",
      "Ajánlat – Inkasszó – Számlatulajdonos irányítószáma (az ajánlaton): -3 helyett nincs (az irányítószám nem "
      "lehet negatív)",
      "Fedlap – Megszólítás: 99 helyett Úr! (a választható lehetőségek között nincs ilyen)",
      "Általános adatok – Szerződés jellege: 5 helyett Új szerződés (a választható lehetőségek között nincs ilyen)",
      "BÖ – PML%: 101 helyett 100 (legfeljebb 100 lehet)",
      "ZIZ – Indoklás – Helyszíni szemle: 9 helyett üzletkötés után (a választható lehetőségek között nincs ilyen)",
      "ZIZ – Indoklás – Feljegyzés – Szakmai engedmény: 7 helyett 5 % (a választható lehetőségek között nincs ilyen)",
      "Ajánlat – Inkasszó – Díjfizető (az ajánlaton): 2 helyett nincs kiválasztva (a választható lehetőségek között "
      "nincs ilyen)",
      "Ajánlat – Inkasszó – Számlatulajdonos irányítószáma (a megbízáson): 12345 helyett nincs (az irányítószám "
      "legfeljebb négyjegyű)"},
     [](const CTavrin& o) {
         return o.PmlPercent == 100 && o.SalutationTitle == 0 && o.ContractKind == 0 && o.MandatePayerChoice == 0 &&
                o.Mandate.HolderPostalCode == 0;
     }},
    {"a PML below 0", [](CTavrin& o) { o.PmlPercent = -5; },
     {"BÖ – PML%: -5 helyett 100 (a szám nem lehet negatív)"}, [](const CTavrin& o) { return o.PmlPercent == 100; }},
    {"a class rate that is not finite", [](CTavrin& o) { o.Sites[0].ClassRate[0] = kInfinity; },
     {"Részletező_1 – Díjtétel (alapfedezet): végtelen helyett 0 (a díjtétel nem véges szám)"}},
    // The liability's rate is shown and priced nowhere: it is taken without a word.
    {"a liability rate other than its class's", [](CTavrin& o) { o.Sites[0].ClassRate[2] = 0.55; }, {}},
    {"a multiplier of 5000", [](CTavrin& o) { o.Header.PupilLiabilityMultiplier = 5'000; },
     {"Ajánlat – Belső szorzó (Felelősségbiztosítás - tanulói): 5000 helyett 1 (a szorzó 0 és 999 között lehet)"}},
    // A multiplier takes a new offer's: the business interruption's 0.85, a site's burglary 0.6.
    {"multipliers taking a new offer's",
     [](CTavrin& o) {
         o.Header.InterruptionMultiplier = kNaN;
         o.Sites[1].Multiplier[SiteMultiplierSlot::Burglary] = -1;
     },
     {"Ajánlat – Belső szorzó (Üzemszünet): nem szám helyett 0.85 (a szorzó nem véges szám)",
      "Részletező_2 – Belső szorzó (Betöréses lopás és rablás): -1 helyett 0.6 (a szorzó 0 és 999 között lehet)"},
     [](const CTavrin& o) {
         return o.Header.InterruptionMultiplier == 0.85 && o.Sites[1].Multiplier[SiteMultiplierSlot::Burglary] == 0.6;
     }},
    // A tick keeps its meaning; the multiplier slots of the winery and the solar plant copy their
    // factors, which may pass 999 under the automatic minimum.
    {"ticks and the modules' slots",
     [](CTavrin& o) {
         o.Sites[1].BurglaryStock = 2;
         o.Sites[0].Multiplier[SiteMultiplierSlot::Winery] = 25'000;
     },
     {}},
};

}  // namespace

// Each value the range check takes back is named in the load's notice: the site, the field, the
// file's value and the value taken, and why.
TEST_F(OfferFileTest, EachValueTakenBackIsNamedWithTheFilesValueAndTheValueTaken) {
    for (const NamedCase& c : kNamedCases) {
        SCOPED_TRACE(c.name);
        ScopedLoadChanges changes;
        ReadDamaged(c.damage);
        if (c.lines.empty()) EXPECT_TRUE(changes.Changes().IsEmpty()) << changes.Changes().Notice().Utf8();
        else EXPECT_EQ(changes.Changes().Notice().Utf8(), LoadNoticeOf(c.lines));
        if (c.holds) {
            EXPECT_TRUE(c.holds(g_Offer));
        }
    }
}
