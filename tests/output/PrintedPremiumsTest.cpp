// The printed offer (pages 2 and 3), the premium calculation and the site sheets print the
// engine's figures, the ones the offer page and the site sheet show, and their printed lines add
// up to their printed totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "SampleOffers.h"
#include "document/ActivityTable.h"
#include "document/CFedlap.h"
#include "document/MoneyText.h"
#include "engine/OfferPagePremiums.h"
#include "engine/PagePremiums.h"
#include "engine/SitePremiums.h"
#include "output/FieldTextFormats.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// Midnight of the given day, used for the fixed term's start and end.
COleDateTime Date(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

// Page 2 and page 3 are read with 0 as their first argument; the premium calculation takes the
// field number alone.
CString Page2(int field) { return g_Offer.GetOfferPage2FieldText(0, field); }
CString Page3(int field) { return g_Offer.GetOfferPage3FieldText(0, field); }
CString Calc(int field) { return g_Offer.GetPremiumCalcFieldText(field); }

// A printed amount read back: "145.320" is 145 320; an empty field is 0.
ULONGLONG Forints(const CString& text) {
    // Only the dots are dropped, so a grouped amount such as 145.320 becomes its digits; any other
    // character is left to std::stoull, which stops at the first non-digit and throws when the
    // text starts with one.
    std::string digits;
    for (char c : std::string(text)) {
        if (c != '.') digits += c;
    }
    // The empty check turns the blank fields that AmountIfAny produces into 0 instead of passing
    // std::stoull an empty string.
    return digits.empty() ? 0 : std::stoull(digits);
}

// Used for fields that print an amount whatever its value, unlike AmountIfAny below.
CString Amount(ULONGLONG amount) { return AmountText(amount); }
// An amount field that stays empty for 0.
CString AmountIfAny(ULONGLONG amount) { return amount == 0 ? CString() : AmountText(amount); }
// Rates print with two decimals; the liability modifiers ask for four, which gives the 0.6056 of
// the hand-worked test.
CString Fixed(double value, int decimals = 2) { return DecimalText(value, decimals); }

// Employer's liability alone: limit row 0 (0.75), deductible row 1 (0.95), 60 employees (0.85),
// liability class 5 (4 000 Ft a head), multiplier 1.00. The engine works 0.75 × 0.95 × 0.85 ×
// 4 000 to 2 422 Ft a head, 145 320 Ft for the 60.
void EmployerOfClassFive() {
    SetUpOneSiteOffer();
    // Set after SetUpOneSiteOffer so that it overrides the value the sample site had.
    g_Offer.Sites[0].HazardClass[2] = 5;
    CAjanlat& h = g_Offer.Header;
    h.EmployeeCount = 60;
    h.EmployerLiabilityLimitChoice = 0;
    h.LiabilityDeductibleChoice = 1;
    // With the multiplier at 1.0 the modifier is the product of the three factors alone: 0.75 ×
    // 0.95 × 0.85 = 0.605625.
    h.EmployerLiabilityMultiplier = 1.0;
}

// Limit row 5 (1.75), deductible row 2 (0.9), 60 employees (0.85), class 2 (1 200 Ft a head).
void EmployerWithModifier133875() {
    // The multiplier is left as SetUpOneSiteOffer leaves it; the factors multiply to 1.75 × 0.9 ×
    // 0.85 = 1.33875.
    SetUpOneSiteOffer();
    CAjanlat& h = g_Offer.Header;
    h.EmployeeCount = 60;
    h.EmployerLiabilityLimitChoice = 5;
    h.LiabilityDeductibleChoice = 2;
}

// Every cover of the offer page: the site covers with computers, data recovery, a solar plant and
// a winery, first-loss glass, courier robbery, interruption, transit with both extras, the four
// liability kinds and the solar plants' interruption, with multipliers that are not 1.
void EveryCover() {
    SetUpOfferLevelCovers();
    CTelephely& site = g_Offer.Sites[0];
    site.ComputerSum[0] = 400;
    site.ComputerKind[0] = 2;
    site.DataRecovery.RowCover[0] = 1;
    site.DataRecovery.RowPieces[0] = 2;
    // The solar plant and the data recovery row on site 0 bring in the solar and data recovery
    // premiums, which print on separate rows.
    AddSolarPlant(site);
    SetUpPropertySite(1, 20'000);
    // SiteCount is raised only after site 1 is filled; that site then carries the winery at limit
    // row 1, so the site sheets cover two sites with different covers.
    g_Offer.SiteCount = 2;
    AddWinery(g_Offer.Sites[1]);
    g_Offer.Sites[1].Winery.LimitIndex = 1;
    CAjanlat& h = g_Offer.Header;
    // Multipliers other than 1 make each printed modifier and rate differ from the tariff rate, so
    // a field that prints the wrong one of the three fails.
    h.TransitMultiplier = 0.7;
    h.InterruptionMultiplier = 0.85;
    h.CourierRobberyMultiplier = 1.13;
    h.GeneralLiabilityMultiplier = 1.37;
    h.ProductLiabilityMultiplier = 0.93;
    h.EmployerLiabilityMultiplier = 1.21;
    h.EmployeeCount = 60;
    h.EmployerLiabilityLimitChoice = 5;
    h.LiabilityDeductibleChoice = 2;
    h.Turnover = 23'456;
    h.QuantityDiscountChoice = 2;
    h.PaymentFrequency = 1;
}

// The same offer on a fixed term of six months.
void EveryCoverOnAFixedTerm() {
    EveryCover();
    CAjanlat& h = g_Offer.Header;
    // Any TermKind other than 0 makes FixedTerm() true; this switches page 3's fields 144 and 145
    // and the calculation's fields 33 and 34 from contract and instalment to term reduction and
    // contract.
    h.TermKind = 1;
    h.FixedTermStart = Date(2026, 1, 1);
    h.FixedTermEnd = Date(2026, 7, 1);
    h.ShortTermChoice = 3;
}

// Small premiums: a property premium below 10 000, equipment below 3 000 and liability below the
// 35 000 of general limit row 7, so that the minimum of every row applies; itemised glass.
void MinimumsRaised() {
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.BuildingOwn = 1'000;
    site.MachineryOwn = site.StockOwn = 0;
    site.EquipmentSum[0] = 50;
    site.GlassKind[0] = 1;  // itemised glass of the site
    site.GlassArea[0] = 10;
    site.GlassUnitPrice[0] = 20;
    g_Offer.Header.Turnover = 2'000;
    g_Offer.Header.GeneralLiabilityLimitChoice = 7;
}

// A property premium of 4 000 Ft and nothing else: the contract premium is raised to 20 000 Ft.
void ContractRaised() {
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.BuildingOwn = 1'000;
    site.MachineryOwn = site.StockOwn = 0;
    site.EquipmentSum[0] = 0;
}

// A named offer set-up: the name becomes the test's suffix, and setUp fills the shared g_Offer.
struct Offer {
    const char* name;
    void (*setUp)();
};

// Each entry runs every TEST_P below once.
constexpr Offer kOffers[] = {
    {"employer's liability of class 5", EmployerOfClassFive},
    {"employer's modifier 1.75 × 0.9 × 0.85", EmployerWithModifier133875},
    {"every cover", EveryCover},
    {"every cover, fixed term", EveryCoverOnAFixedTerm},
    {"minimums raised", MinimumsRaised},
    {"contract premium raised", ContractRaised},
};

// One printed field beside the figure the screen shows for it.
struct Printed {
    int field;
    CString expected;
};

// Every test reads and writes the global g_Offer, so each case fills it in SetUp and clears it in
// TearDown; without the reset one offer's sites and covers would leak into the next.
class PrintedPremiums : public ::testing::TestWithParam<Offer> {
protected:
    void SetUp() override {
        GetParam().setUp();
        // Printing is stopped while a winery limit waits for its approval; the offers need none.
        ASSERT_TRUE(WineryPremiumsCounted(g_Offer));
    }
    void TearDown() override { g_Offer.ResetAll(); }

    // Any TermKind other than 0 counts as a fixed term.
    static bool FixedTerm() { return g_Offer.Header.TermKind != 0; }
};

TEST_P(PrintedPremiums, OfferPageTwoPrintsTheCoversFiguresOfTheOfferPage) {
    // The expected texts are the engine's offer-page figures, formatted the way the screen formats
    // them.
    const OfferPagePremiums p = GetOfferPagePremiums(g_Offer);
    const OfferCoverFigures& c = p.OtherCovers;
    const LiabilityFigures& l = p.LiabilityCovers;
    const CAjanlat& h = g_Offer.Header;
    // A rate or class beside a premium of 0 prints empty, just as the premium field does through
    // AmountIfAny.
    const auto shown = [](ULONGLONG premium, const CString& text) { return premium != 0 ? text : CString(); };
    // The transit loading and theft rates print only when transit has a premium and that extra is
    // chosen; the employer's tariff and rate are forints a head, so they use Amount rather than
    // Fixed.
    const std::vector<Printed> fields = {
        {61, AmountIfAny(p.FirstLossGlass)},
        {63, shown(p.Courier, Fixed(g_Offer.GetCourierRobberyRate()))},
        {64, AmountIfAny(p.Courier)},
        {65, shown(p.Interruption, IntToString(c.FireClass))},
        {66, shown(p.Interruption, Fixed(c.InterruptionTariffRate))},
        {70, shown(p.Interruption, Fixed(c.InterruptionRate))},
        {71, AmountIfAny(p.Interruption)},
        {155, shown(p.Transit, Fixed(g_Offer.GetTransitRate(0)))},
        {72, shown(p.Transit && h.TransitLoading, Fixed(g_Offer.GetTransitRate(1)))},
        {73, shown(p.Transit && h.TransitTheft, Fixed(g_Offer.GetTransitRate(2)))},
        {74, shown(p.Transit, Fixed(c.TransitRate))},
        {85, AmountIfAny(p.Transit)},
        {86, shown(p.Liability, IntToString(l.Class))},
        {89, shown(p.Liability, Fixed(l.Degression))},
        {90, shown(p.General, Fixed(l.General.TariffRate))},
        {92, shown(p.General, Fixed(l.General.Modifier, 4))},
        {93, shown(p.General, Fixed(l.General.Rate))},
        {94, AmountIfAny(p.General)},
        {95, shown(p.Employer, Amount(l.Employer.TariffRate))},
        {98, shown(p.Employer, Fixed(l.Employer.Modifier, 4))},
        {99, shown(p.Employer, Amount(l.Employer.Rate))},
        {100, AmountIfAny(p.Employer)},
        {101, shown(p.Product, Fixed(l.Product.TariffRate))},
        {103, shown(p.Product, Fixed(l.Product.Modifier, 4))},
        {104, shown(p.Product, Fixed(l.Product.Rate))},
        {105, AmountIfAny(p.Product)},
        {106, shown(p.Pupils, Amount(l.PupilTariffRate))},
        {108, AmountIfAny(p.Pupils)},
        {109, AmountIfAny(p.LiabilityWithMinimum)},
        {113, AmountIfAny(p.SolarInterruption)},
    };
    // The field number in the message shows which field differs.
    for (const Printed& each : fields) EXPECT_EQ(Page2(each.field), each.expected) << "field " << each.field;
    // The four liability premiums add up to the liability premium before its minimum.
    EXPECT_EQ(Forints(Page2(94)) + Forints(Page2(100)) + Forints(Page2(105)) + Forints(Page2(108)), l.Total);
}

TEST_P(PrintedPremiums, OfferPageThreePrintsTheSummaryOfTheOfferPageAndItsRowsAddUp) {
    const OfferPagePremiums p = GetOfferPagePremiums(g_Offer);
    const OfferSummaryFigures& t = p.Totals;
    const std::vector<Printed> rows = {
        {125, AmountIfAny(p.PropertyWithMinimum)}, {127, AmountIfAny(p.Burglary)},
        {129, AmountIfAny(t.EquipmentRow)},        {131, AmountIfAny(p.Glass)},
        {133, AmountIfAny(p.Courier)},             {135, AmountIfAny(p.Interruption)},
        {137, AmountIfAny(p.Transit)},             {139, AmountIfAny(p.LiabilityWithMinimum)},
        {157, AmountIfAny(p.Winery)},              {211, AmountIfAny(p.Solar)},
        {213, AmountIfAny(p.SolarInterruption)},
    };
    // This sum is built from the printed texts rather than the engine's figures, so rounding in
    // any row shows up as a gap against the printed total.
    ULONGLONG printedRows = 0;
    for (const Printed& each : rows) {
        EXPECT_EQ(Page3(each.field), each.expected) << "field " << each.field;
        printedRows += Forints(Page3(each.field));
    }
    // Field 140, the total before discount, must equal the printed rows to the forint.
    EXPECT_EQ(Forints(Page3(140)), printedRows);

    EXPECT_EQ(Page3(140), Amount(t.Total));
    EXPECT_EQ(Page3(141), Amount(t.Discount));
    EXPECT_EQ(Page3(142), Amount(t.Discounted));
    EXPECT_EQ(Page3(143), Amount(t.Surcharge));
    // On a fixed term field 144 shows the term reduction and field 145 the contract premium;
    // otherwise 144 is the contract premium and 145 the instalment.
    EXPECT_EQ(Page3(144), Amount(FixedTerm() ? t.TermReduction : t.Contract));
    // Field 145 never prints below 5 000 Ft: an instalment of 3 000 prints as 5 000.
    EXPECT_EQ(Page3(145), Amount(std::max<ULONGLONG>(FixedTerm() ? t.Contract : t.Instalment, 5'000)));
}

TEST_P(PrintedPremiums, PremiumCalculationPrintsTheOfferPagesFiguresAndItsLinesAddUp) {
    const OfferPagePremiums p = GetOfferPagePremiums(g_Offer);
    const OfferSummaryFigures& t = p.Totals;
    // Page 3 prints equipment as one row, but the calculation prints equipment with its minimum
    // (17) and data backup (93) as separate lines; each page's lines add up to that page's own
    // total.
    const std::vector<Printed> lines = {
        {13, AmountIfAny(p.PropertyWithMinimum)}, {14, AmountIfAny(p.Burglary)},
        {17, AmountIfAny(p.EquipmentWithMinimum)}, {93, AmountIfAny(p.DataBackup)},
        {18, AmountIfAny(p.Glass)},                {19, AmountIfAny(p.Courier)},
        {20, AmountIfAny(p.Interruption)},         {24, AmountIfAny(p.Transit)},
        {29, AmountIfAny(p.LiabilityWithMinimum)}, {96, AmountIfAny(p.Winery)},
        {97, AmountIfAny(p.Solar)},                {99, AmountIfAny(p.SolarInterruption)},
    };
    ULONGLONG printedLines = 0;
    for (const Printed& each : lines) {
        EXPECT_EQ(Calc(each.field), each.expected) << "field " << each.field;
        printedLines += Forints(Calc(each.field));
    }
    // Field 30 is the total; the liability parts in fields 25 to 28 stay out of this sum because
    // field 29 already carries liability with its minimum.
    EXPECT_EQ(Forints(Calc(30)), printedLines);

    // Field 34 has no 5 000 Ft floor here, unlike page 3's field 145.
    const std::vector<Printed> others = {
        {25, AmountIfAny(p.General)},
        {26, AmountIfAny(p.Employer)},
        {27, AmountIfAny(p.Product)},
        {28, AmountIfAny(p.Pupils)},
        {30, Amount(t.Total)},
        {31, Amount(t.Discount)},
        {32, Amount(t.Surcharge)},
        {33, Amount(FixedTerm() ? t.TermReduction : t.Contract)},
        {34, Amount(FixedTerm() ? t.Contract : t.Instalment)},
    };
    for (const Printed& each : others) EXPECT_EQ(Calc(each.field), each.expected) << "field " << each.field;
}

TEST_P(PrintedPremiums, SiteSheetsPrintEachSitesOwnFigures) {
    // Each site in use is checked against its own figures, and its index goes into the failure
    // trace.
    for (int index = 0; index < g_Offer.SitesInUse(); ++index) {
        SCOPED_TRACE(index);
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        const PropertyCoverFigures property = site.GetPropertyCoverFigures();
        const BurglaryCoverFigures burglary = site.GetBurglaryCoverFigures();
        const SiteCoverPremiums premiums = GetSiteCoverPremiums(g_Offer, index);
        const auto sheet1 = [index](int field) { return g_Offer.GetSiteSheet1FieldText(index, field); };
        const auto sheet2 = [index](int field) { return g_Offer.GetSiteSheet2FieldText(index, field); };
        EXPECT_EQ(sheet1(39), FormatFixed(property.BasicRate, 2));
        EXPECT_EQ(sheet1(42), FormatFixed(property.ExtendedRate, 2));
        EXPECT_EQ(sheet1(46), FormatFixed(property.Rate, 2));
        // The basic premium is printed with Amount, so it is not blanked at 0 the way AmountIfAny
        // blanks it.
        EXPECT_EQ(sheet1(48), Amount(premiums.Basic));
        // A block without its cover's sums stays empty.
        const auto shownIf = [](bool shown, const CString& text) { return shown ? text : CString(); };
        // The burglary rate and premiums show only when the site has a burglary sum; sheet 2's
        // field 101 likewise depends only on the electrical sum.
        const bool burglaryBlock = site.GetBurglarySum() != 0;
        EXPECT_EQ(sheet1(59), shownIf(burglaryBlock, FormatFixed(burglary.Rate, 2)));
        EXPECT_EQ(sheet1(67), shownIf(burglaryBlock, Amount(premiums.Burglary)));
        EXPECT_EQ(sheet2(101), shownIf(site.GetElectricalSumInsured() != 0, Amount(premiums.Equipment)));
        EXPECT_EQ(sheet1(62), shownIf(burglaryBlock, Amount(burglary.MovablesPremium)));
        // Field 120 joins equipment and computers, so it shows when either sum is non-zero; the
        // computer rate in field 116 needs the computer sum alone.
        const bool equipmentBlock = site.GetElectricalSumInsured() != 0 || site.GetComputerSum() != 0;
        EXPECT_EQ(sheet2(116), shownIf(site.GetComputerSum() != 0, FormatFixed(site.GetComputerCoverFigures().Rate, 2)));
        EXPECT_EQ(sheet2(120), shownIf(equipmentBlock, Amount(premiums.Equipment + premiums.Computers)));
        EXPECT_EQ(sheet2(226), AmountIfAny(premiums.DataRecovery));
        // Itemised glass prints on the site sheet only while the offer's glass cover kind is 0,
        // even for a site that has itemised glass.
        EXPECT_EQ(sheet2(146), shownIf(site.GetItemisedGlassSumInsured() != 0 && g_Offer.Header.GlassCoverKind == 0,
                                       Amount(premiums.Glass)));
        EXPECT_EQ(sheet2(154), AmountIfAny(premiums.Winery));
        // The site total is printed without any condition.
        EXPECT_EQ(sheet2(147), Amount(premiums.Total));
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, PrintedPremiums, ::testing::ValuesIn(kOffers),
                         [](const ::testing::TestParamInfo<Offer>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so every
                             // other byte becomes an underscore, including each byte of the
                             // multi-byte ×; the cast keeps isalnum defined for bytes above 127.
                             for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             // The index keeps names distinct when two labels clean up to the same
                             // text.
                             return name + "_" + std::to_string(info.index);
                         });

// The cases the issue of two orders of the same factors showed, worked out by hand.
TEST(PrintedPremiumFigures, EmployersLiabilityPrintsTheEnginesRateAndPremium) {
    // A plain TEST has no fixture TearDown, so the offer is reset by hand at the end.
    EmployerOfClassFive();
    EXPECT_EQ(Page2(95), "4.000");
    // 0.75 × 0.95 × 0.85 = 0.605625, printed to four decimals.
    EXPECT_EQ(Page2(98), "0.6056");
    // 0.605625 × 4 000 = 2 422.5, printed 2 422; 2 422 × 60 = 145 320, and the liability with
    // minimum, page 3 and the calculation all repeat that figure.
    EXPECT_EQ(Page2(99), "2.422");
    EXPECT_EQ(Page2(100), "145.320");
    EXPECT_EQ(Page2(109), "145.320");
    EXPECT_EQ(Page3(139), "145.320");
    EXPECT_EQ(Calc(26), "145.320");

    // Laid over the first offer with no reset in between.
    EmployerWithModifier133875();
    // 1.33875 prints as 1.3387; × 1 200 gives 1 606.5, printed 1 606, and 1 606 × 60 = 96 360.
    EXPECT_EQ(Page2(98), "1.3387");
    EXPECT_EQ(Page2(99), "1.606");
    EXPECT_EQ(Page2(100), "96.360");
    // Without this reset the employer choices would stay in g_Offer for later tests.
    g_Offer.ResetAll();
}

}  // namespace
