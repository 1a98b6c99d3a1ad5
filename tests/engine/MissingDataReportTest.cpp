// The missing-data report shown before printing: its headings, reminders and line counts, the
// offer-level items, and the items of each site.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "OfferBuilder.h"
#include "document/ProgramGlobals.h"

namespace {

using offer::Site;

constexpr const char* kHeading = "\n\tAz ajánlat nyomtatásakor az alábbi adatok hiányoznak:";
constexpr const char* kMandatoryHeading = "\n\n\tKötelezően kitöltendő adatok:";
constexpr const char* kRecommendedHeading = "\n\n\tAjánlott, nem kötelező adatok:";
constexpr const char* kLargeRisk =
    "\n\n\tKérjük, ne felejtsék el megjelölni a válaszokat a nagykockázatra vonatkozó kérdéseknél\n"
    "(Záradékok, megállapodások mező)!";
constexpr const char* kSignature =
    "\n\n\tKérjük, ne felejtsék el kitölteni az aláírás dátumát, valamint aláírni a részletező(ke)t,\n"
    "az ajánlatot és a nyilatkozatot a megfelelő helyeken (szerződő és biztosításközvetítő egyaránt)!";

COleDateTime ValidDate() { return COleDateTime(2020, 5, 1, 0, 0, 0); }

// An offer of one site that lacks nothing the report asks for.
class MissingDataReport : public testing::Test {
protected:
    void SetUp() override {
        offer::Reset();
        CTavrin& o = g_Offer;
        o.CoverStartKnown = 1;
        o.OrgUnitName = "Győri iroda";
        o.BrokerCode = "B123";
        o.OfferNumber = "12345";
        o.OfferCheckDigit = "6";
        o.PartyTaxNumber = "12345678";
        o.PartyTaxNumber2 = "1";
        o.PartyTaxNumber3 = "23";
        o.PartyVatEntitled = 1;
        o.AdvertisingConsentNo = 1;
        o.NoPreviousClaims = 1;
        o.NoPreviousInsurance = 1;
        o.NoLoanBeneficiary = 1;
        o.PartyPhone = "06 96 123 456";
        o.PartyEmail = "iroda@alfa.hu";
        o.PartyBankName = "Alfa Bank";
        o.PartyAccount1 = "11111111";
        o.PartyAccount2 = "22222222";
        CTelephely& site = Site(0);
        site.ActivityDescription = "Étterem";
        site.Building.ConstructionYear = 1990;
        site.Building.FloorCount = 2;
        site.Building.StructureChoice = 1;
        site.Address = {.PostalCode = 9021, .Name = "Alfa Bt.", .Town = "Győr", .Street = "Fő utca 1."};
    }
    void TearDown() override { offer::Reset(); }

    static int Report(CString& text, int perSite = 1) { return g_Offer.BuildMissingDataText(text, perSite); }
};

TEST_F(MissingDataReport, NothingMissingGivesTheSignatureReminderOnly) {
    CString text;
    EXPECT_EQ(Report(text), 4);
    EXPECT_EQ(text, kSignature);
}

TEST_F(MissingDataReport, LargeRiskOrOldApprovalBitsAddTheirReminder) {
    struct Case {
        const char* name;
        void (*make)(CTavrin&);
    } cases[] = {
        {"turnover above 1 000 000 eFt", [](CTavrin& o) { o.Header.Turnover = 1'000'001; }},
        {"an activity approval bit", [](CTavrin& o) { o.ApprovalFlagsA = 1 << 8; }},
        {"another approval bit", [](CTavrin& o) { o.ApprovalFlagsB = 1 << 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.make(g_Offer);
        CString text;
        EXPECT_EQ(Report(text), 8);
        EXPECT_EQ(text, CString(kLargeRisk) + kSignature);
    }
}

TEST_F(MissingDataReport, EachGroupComesUnderItsHeadingAndCounts) {
    g_Offer.CoverStartKnown = 0;
    CString text;
    EXPECT_EQ(Report(text), 2 + 1 + 4 + 1);
    EXPECT_EQ(text, CString(kHeading) + kMandatoryHeading +
                        "\n\n\tHiányzik a kockázatviselés kezdete! (lásd Ajánlat űrlap)" + kSignature);

    SetUp();
    g_Offer.PartyPhone = " ";
    g_Offer.Header.Turnover = 2'000'000;
    CString recommended;
    EXPECT_EQ(Report(recommended), 2 + 1 + 4 + 4 + 1);
    EXPECT_EQ(recommended, CString(kHeading) + kRecommendedHeading +
                               "\n\n\tNem adta meg a szerződő telefonszámát! (lásd Általános űrlap)" + kLargeRisk +
                               kSignature);
}

// Each case makes one offer-level item missing (or, with an empty text, keeps the offer complete).
TEST_F(MissingDataReport, OfferLevelItems) {
    struct Case {
        const char* name;
        void (*make)(CTavrin&);
        const char* item;
    } cases[] = {
        {"check digit blank", [](CTavrin& o) { o.OfferCheckDigit = "  "; }, "\tHiányos az ajánlatszám! (lásd Általános űrlap)"},
        {"third party tax part", [](CTavrin& o) { o.PartyTaxNumber3.Empty(); },
         "\tNem adta meg (esetleg hiányos) a szerződő adószáma! (lásd Általános űrlap)"},
        {"risk discount 20 %", [](CTavrin& o) { o.Header.RiskDiscountChoice = 4; },
         "\tA 20% kockázati engedmény miatt az ajánlathoz mellékelni kell a kitöltött kockázatelbíráló adatlapot is!"},
        {"vehicle 2 without plate", [](CTavrin& o) { o.Header.TransitValue2 = 500, o.Header.TransitVehicleName2 = "Ford"; },
         "\tHiányosak a szállítóeszközre vonatkozó adatok! (lásd Ajánlat űrlap; 2. szállítóeszköz)"},
        {"vehicle with plate and name", [](CTavrin& o) {
             o.Header.TransitValue1 = 500, o.Header.TransitVehicleName1 = "Ford", o.Header.TransitVehiclePlate1 = "ABC-123";
         }, ""},
        {"previous insurance unanswered", [](CTavrin& o) { o.NoPreviousInsurance = 0; },
         "\tNem jelölte, hogy volt-e korábban biztosítása!"},
        {"previous insurance unanswered in a revision", [](CTavrin& o) { o.NoPreviousInsurance = 0, o.ContractKind = 1; }, ""},
        {"insured without town", [](CTavrin& o) {
             o.InsuredName = "Béta Kft.", o.InsuredVatNotEntitled = 1, o.InsuredStreet = "Kő u. 2.";
             o.InsuredTaxNumber = "1", o.InsuredTaxNumber2 = "2", o.InsuredTaxNumber3 = "3";
             o.InsuredPhone = "1", o.InsuredBankName = "B", o.InsuredAccount1 = "1", o.InsuredAccount2 = "2";
         }, "\tNem adta meg vagy hiányos a biztosított lakcíme (város)!"},
        {"loan without its end", [](CTavrin& o) {
             o.NoLoanBeneficiary = 0, o.HasLoanBeneficiary = 1, o.LenderName = "Alfa Bank", o.LoanAmount = 1000;
             o.LenderAddress = "Győr", o.LoanContractNumber = "H-1", o.LenderAccount1 = "1", o.LenderAccount2 = "2";
             o.LoanStartDate = ValidDate();
             o.LoanEndDate.SetStatus(COleDateTime::invalid);
         }, "\tHiányzik a hitelszerződés lejárata!"},
        {"loyalty discount without policy", [](CTavrin& o) { o.Header.LoyaltyDiscountChoice = 1; },
         "\tHiányzik a hűségengedményhez tartozó kötvényszám! (lásd Ajánlat űrlap)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.make(g_Offer);
        CString text;
        const int lines = Report(text);
        if (*c.item == '\0') {
            EXPECT_EQ(lines, 4);
            continue;
        }
        EXPECT_EQ(lines, 8);
        EXPECT_EQ(text, CString(kHeading) + kMandatoryHeading + "\n\n" + c.item + kSignature);
    }
}

// Claim rows of nature, amount and date: all empty, or one partly filled, is incomplete.
TEST_F(MissingDataReport, PreviousClaimRows) {
    const CString item = "\tHiányosak a korábbi károkra vonatkozó adatok!";
    struct Case {
        const char* name;
        void (*make)(CTavrin&);
        bool listed;
    } cases[] = {
        {"one row whole, two empty", [](CTavrin& o) {
             o.ClaimNature1 = "Vízkár", o.ClaimAmount1 = 300, o.ClaimDate1 = ValidDate();
         }, false},
        {"every row empty", [](CTavrin&) {}, true},
        {"a row with only its date", [](CTavrin& o) { o.ClaimDate2 = ValidDate(); }, true},
        {"a row without its amount", [](CTavrin& o) { o.ClaimNature3 = "Tűz", o.ClaimDate3 = ValidDate(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g_Offer.NoPreviousClaims = 0;
        g_Offer.HadPreviousClaims = 1;
        for (COleDateTime* date : {&g_Offer.ClaimDate1, &g_Offer.ClaimDate2, &g_Offer.ClaimDate3})
            date->SetStatus(COleDateTime::null);
        c.make(g_Offer);
        CString text;
        Report(text);
        EXPECT_EQ(text.Find(item) >= 0, c.listed);
    }
}

TEST_F(MissingDataReport, ActingPersonIsAskedOnlyWhenNamed) {
    const CString phone = "\tNem adta meg a szerződő nevében eljáró személy telefonszámát!";
    g_Offer.RepresentativePhone.Empty();
    g_Offer.RepresentativeBirthPlace.Empty();
    CString unnamed;
    EXPECT_EQ(Report(unnamed), 4);

    g_Offer.RepresentativeName = "Kiss Anna";
    g_Offer.RepresentativeBirthPlace = "Pécs";
    g_Offer.RepresentativeBirthDate = ValidDate();
    g_Offer.RepresentativePosition = "ügyvezető";
    CString named;
    // A blank e-mail asks for the telephone too: the report has no e-mail text of its own.
    EXPECT_EQ(Report(named), 2 * 2 + 1 + 4 + 1);
    EXPECT_EQ(named, CString(kHeading) + kRecommendedHeading + "\n\n" + phone + "\n\n" + phone + kSignature);
}

TEST_F(MissingDataReport, SiteItemsUnderTheSiteHeadingOrOnlyCounted) {
    CTelephely& site = Site(1);
    site.Address = {.PostalCode = 1111, .Name = "Raktár %s %n", .Town = "Budapest", .Street = "Kő utca %d"};
    site.Building.ConstructionYear = 2000;
    site.Building.StructureChoice = 2;
    // Missing: the activity's name and the floor count.

    CString listed;
    EXPECT_EQ(g_Offer.CollectMissingMandatory(listed, 1), 2);
    EXPECT_EQ(listed, "\n\n2.\tRÉSZLETEZŐ (Raktár %s %n 1111 Budapest Kő utca %d)"
                      "\n\tHiányzik a tevékenység pontos megnevezése.\n\tHiányzik az épület szintjeinek száma.");
    CString counted;
    EXPECT_EQ(g_Offer.CollectMissingMandatory(counted, 0), 4);
    EXPECT_EQ(counted, "");

    CString report;
    EXPECT_EQ(Report(report, 0), 4 + 1 + 4 + 1);
}

TEST_F(MissingDataReport, BuildingOfASingleBuildingSite) {
    const int thisYear = g_CurrentYear;
    struct Case {
        int year;
        int floorArea;
        int buildingSum;
        const char* item;
    } cases[] = {
        {1000, 100, 0, nullptr},
        {thisYear, 100, 0, nullptr},
        {999, 100, 0, "\tHiányzik az épület építési éve, vagy nem megfelelő az adat."},
        {thisYear + 1, 100, 0, "\tHiányzik az épület építési éve, vagy nem megfelelő az adat."},
        {2000, 1, 500, "\tNem került megadásra az épület területe."},
        {2000, 0, 500, "\tNem került megadásra az épület területe."},
        {2000, 1000, 500, "\tLehetséges, hogy a részletezőhöz tartozó épület alul van biztosítva!"},
        {2000, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << " " << c.floorArea << " m2, " << c.buildingSum << " eFt");
        SetUp();
        Site(0).Building.ConstructionYear = c.year;
        Site(0).Building.FloorArea = c.floorArea;
        Site(0).BuildingOwn = c.buildingSum;
        CString text;
        const int lines = g_Offer.CollectMissingMandatory(text, 1);
        EXPECT_EQ(lines, c.item ? 1 : 0);
        if (c.item) {
            EXPECT_EQ(text, CString("\n\n1.\tRÉSZLETEZŐ (Alfa Bt. 9021 Győr Fő utca 1.)\n") + c.item);
        }
    }
}

TEST_F(MissingDataReport, FurtherBuildingsAndTheirTableRows) {
    CTelephely& site = Site(0);
    for (int n = 1; n <= 2; ++n) {
        CKiterjesztett& building = offer::AddBuilding(site);
        building.Number = n;
        building.Building = {.StructureChoice = 1, .ConstructionYear = 2000, .FloorCount = 1};
    }
    site.Buildings[1].Building.FloorCount = 0;
    site.Building = {};  // a site of several buildings is not asked about its own building
    auto row = [](int building, int year, const char* name) {
        return EquipmentRow{.Pieces = 1, .Year = year, .SumInsured = 10, .Name = name, .BuildingNumber = building};
    };
    site.EquipmentTable.Rows[0] = row(2, 0, "Hűtőpult");
    site.EquipmentTable.Rows[1] = row(1, 0, "Kassza");          // listed before building 2's rows
    site.EquipmentTable.Rows[2] = row(2, 0, "");
    site.EquipmentTable.Rows[3] = row(3, 0, "");                  // no such building
    site.EquipmentTable.Rows[4] = {.BuildingNumber = 1};           // no sum
    site.ComputerTable.Rows[0] = row(1, 2015, "");

    CString text;
    EXPECT_EQ(g_Offer.CollectMissingMandatory(text, 1), 6);
    EXPECT_EQ(text, "\n\n1.\tRÉSZLETEZŐ (Alfa Bt. 9021 Győr Fő utca 1.)"
                    "\n\tHiányzik az épület szintjeinek száma.(lásd \"Több épület\" 2. sor)"
                    "\n\tHiányzik az elektromos berendezés gyártási éve (épület sora:1)"
                    "\n\tHiányzik az elektromos berendezés gyártási éve (épület sora:2)"
                    "\n\tHiányzik az elektromos berendezés gyártási éve (épület sora:2)"
                    "\n\tHiányzik az elektromos berendezés megnevezése (épület sora:2)"
                    "\n\tHiányzik a számítógép megnevezése (épület azonosító:1)");
}

TEST_F(MissingDataReport, PageRowsWithAPremiumNeedTheirPiecesYearAndName) {
    CTelephely& site = offer::OrdinarySite(0);
    site.ActivityDescription = "Étterem";
    site.EquipmentCategory[1] = 3;
    site.EquipmentSum[1] = 1'000;
    site.EquipmentPiecesText[1] = "2";
    site.ComputerSum[2] = 500;
    site.ComputerYear[2] = offer::YearsAgo(1);
    ASSERT_NE(site.GetElectricalRowPremium(2), 0u);
    ASSERT_NE(site.GetComputerRowPremium(3), 0u);

    CString text;
    EXPECT_EQ(g_Offer.CollectMissingMandatory(text, 1), 4);
    EXPECT_NE(text.Find("\n\tHiányzik az elektromos berendezések gyártási éve (2. sor)"
                        "\n\tHiányzik az elektromos berendezések megnevezése (2. sor)"
                        "\n\tHiányzik a számítógépek darabszáma (3. sor)"
                        "\n\tHiányzik a számítógép megnevezése (3. sor)"),
              -1)
        << text;
}

// Words of four letters ("x001 x002 ..."), each 2 000 thousandths of an em wide in the printed Times
// face and followed by a blank of 250; the last word ends with a full stop instead.
CString Words(int characters) {
    std::string text;
    for (int word = 1; static_cast<int>(text.size()) < characters; ++word) {
        char each[16];
        std::snprintf(each, sizeof each, "x%03d ", word);
        text += each;
    }
    text.resize(static_cast<size_t>(characters));
    text.back() = '.';
    return CString(text.c_str());
}

// A typed text its printed boxes cannot hold whole even at a smaller size, in whole points down to
// 70 % of the form's, is a recommended item that names its tab and field and how much of it prints
// before the "…". The words "x001" are 4 digits' width in Times (2000 units), a blank 250, the "…"
// 1000; a box is measured 0.995 of its width. At 7 points (the whole points down to 70 % of 9) a
// word takes 14 points, its blank 1.75, the "…" 7:
// - the site sheet's name and description boxes of 156 mm (442.2 points, 439.99 measured) hold 27
//   words (423.5) and " x0" (432.25) before the "…" (439.25): 137 characters;
// - the premium calculation's description box of 148 mm (417.43 measured) holds 26 words (407.75)
//   and the "…" (414.75), " x" more would end at 420: 129 characters, the narrower box named;
// - the street's box of 59 mm (166.36 measured) holds 10 words (155.75) and the "…" (162.75), " x"
//   more would end at 168: 49 characters;
// - the transit vehicle's box of 83 mm (234.1 measured) holds 14 words (218.75) and " x" (224)
//   before the "…" (231): 71 characters.
// The party's name of 70 characters prints whole at a smaller size on the offer and the cover
// letter, but the missing-data form's header sets it bold in 11 points in 77 mm (217.18 measured):
// at 8 points a word takes 16, a blank 2, the "…" 8, so 11 words (196) and " x0" (206) before the
// "…" (214) fit: 57 characters. A further building's name and the mandate's holder of 100
// characters print whole at a smaller size. Blanks closing a text are not counted: a street that
// fills its box but for its closing blanks prints whole.
TEST_F(MissingDataReport, TypedTextsTheirPrintedBoxesCannotHoldWhole) {
    struct Case {
        const char* name;
        void (*type)(CTavrin&, const CString&);
        int characters;
        const char* item;  // nullptr: the text prints whole
        const char* exact = nullptr;  // the text typed, instead of that many characters of words
    } cases[] = {
        {"activity's description", [](CTavrin&, const CString& t) { Site(0).ActivityDescription = t; }, 240,
         "Részletező_1 – Tevékenység pontos megnevezése: 240 karakterből 129 fér el a nyomtatványon."},
        {"activity's description that fits", [](CTavrin&, const CString& t) { Site(0).ActivityDescription = t; },
         100, nullptr},
        {"site's name", [](CTavrin&, const CString& t) { Site(0).Address.Name = t; }, 240,
         "Részletező_1 – Megnevezése: 240 karakterből 137 fér el a nyomtatványon."},
        {"street of the second site", [](CTavrin&, const CString& t) {
             Site(1).ActivityDescription = "Raktár";
             Site(1).Building = Site(0).Building;
             Site(1).Address.Street = t;
         }, 100, "Részletező_2 – Utca: 100 karakterből 49 fér el a nyomtatványon."},
        {"street that fills its box but for its closing blanks",
         [](CTavrin&, const CString& t) { Site(0).Address.Street = t; }, 44, nullptr,
         "Utca1 Utca2 Utca3 Utca4 Utca5 Utca6 Utca7   "},
        {"street that fits", [](CTavrin&, const CString& t) { Site(0).Address.Street = t; }, 39, nullptr},
        {"party's name", [](CTavrin& o, const CString& t) { o.PartyName = t; }, 70,
         "Fedlap – Szerződő neve: 70 karakterből 57 fér el a nyomtatványon."},
        {"further building's name", [](CTavrin&, const CString& t) {
             CTelephely& site = Site(0);
             site.SeveralBuildings = 1;
             site.BuildingCount = 1;
             site.Buildings.assign(1, CKiterjesztett{});
             site.Buildings[0].Number = 1;
             site.Buildings[0].Building = site.Building;
             site.Buildings[0].Address.Name = t;
         }, 100, nullptr},
        {"transit vehicle's name", [](CTavrin& o, const CString& t) {
             o.Header.TransitValue1 = 500;
             o.Header.TransitVehiclePlate1 = "ABC-123";
             o.Header.TransitVehicleName1 = t;
         }, 100, "Ajánlat – Szállítóeszköz megnevezése (1. sor): 100 karakterből 71 fér el a nyomtatványon."},
        {"transit vehicle's name without the transit cover",
         [](CTavrin& o, const CString& t) { o.Header.TransitVehicleName1 = t; }, 100, nullptr},
        {"mandate's holder, another person paying", [](CTavrin& o, const CString& t) {
             o.Header.PaymentMethod = 0;
             o.Mandate.PayerChoice = 3;
             o.Mandate.HolderName = t;
         }, 100, nullptr},
        {"mandate's holder, the party paying", [](CTavrin& o, const CString& t) {
             o.Header.PaymentMethod = 0;
             o.Mandate.PayerChoice = 1;
             o.Mandate.HolderName = t;
         }, 100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.type(g_Offer, c.exact ? CString(c.exact) : Words(c.characters));
        CString text;
        const int lines = Report(text);
        if (!c.item) {
            EXPECT_EQ(lines, 4);
            EXPECT_EQ(text, kSignature);
            continue;
        }
        // Recommended, not mandatory: the list's own heading, the item after an empty line.
        EXPECT_EQ(lines, 1 + 1 + 2 + 4);
        EXPECT_EQ(text, CString(kHeading) + kRecommendedHeading + "\n\n\t" + c.item + kSignature);
    }
}

}  // namespace
