// The field texts of offer page 2, the covers of the whole offer, read from the current offer.
#include <gtest/gtest.h>

#include "SampleOffers.h"
#include "output/FieldTextFormats.h"
#include "output/TemplateFieldProviders.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// Always passes 0 as the first argument.
CString Page2(int field) { return g_Offer.GetOfferPage2FieldText(0, field); }

// g_Offer is global, so TearDown resets it after each test.
class OfferPage2FieldTexts : public ::testing::Test {
protected:
    void TearDown() override { g_Offer.ResetAll(); }
};

TEST_F(OfferPage2FieldTexts, EveryCover) {
    SetUpOfferLevelCovers();
    const std::pair<int, const char*> expected[] = {
        {60, "150"}, {61, "30.000"},
        {62, "1.000"}, {63, "7.50"}, {64, "7.500"},
        // 0.7 × 1.28 × 0.85 = 0.7616
        {65, "3"}, {66, "1.28"}, {67, "3"}, {68, "10.000"}, {69, "2.500"}, {70, "0.76"}, {71, "7.600"},
        // multiplier 0.7: base 22, each extra 4
        {155, "15.40"}, {72, "2.80"}, {73, "2.80"}, {74, "21.00"},
        {152, "10%, de min. 50.000 Ft"}, {153, "10%, de min. 100.000 Ft"}, {154, "10%, de min. 100.000 Ft"},
        {75, "Ford Transit"}, {76, "ABC-123"}, {77, "500"}, {78, ""}, {80, ""}, {84, "500"}, {85, "10.500"},
        {86, "2"}, {87, "15.000"}, {88, "10%, de min. 10.000 Ft"}, {89, "0.85"}, {190, "nettó éves forgalom"},
        {191, "e Ft"},
        // general: 0.85 × 0.55 = 0.4675
        {90, "0.55"}, {91, "5 M Ft/kár; 15 M Ft/év"}, {92, "0.8500"}, {93, "0.47"}, {94, "7.050"},
        {192, "módosított díjtétel (‰)"}, {193, "‰"},
        {95, "1.200"}, {96, "5"}, {97, "5 M Ft/kár; 15 M Ft/év"}, {98, "1.0000"}, {99, "1.200"}, {100, "6.000"},
        {101, "1.10"}, {102, "5 M Ft/kár; 15 M Ft/év"}, {103, "0.8500"}, {104, "0.94"}, {105, "14.100"}, {194, "‰"},
        {106, "1.200"}, {107, "30"}, {108, "36.000"}, {157, "2 M Ft/kár/év"},
        {109, "63.150"},
        {110, "1"}, {111, "12.000"}, {112, "1.000"},
        {200, ""}, {202, "kockázati szorzó:0.85"}, {203, "kockázati szorzó:0.70"}, {204, ""},
        {59, ""}, {114, ""}, {208, ""},
    };
    // Each field is checked on its own, and its number is streamed into the failure message.
    for (const auto& [field, text] : expected) EXPECT_EQ(Page2(field), text) << field;
    // Field 113 is checked against AmountText of the solar interruption premium rather than a
    // fixed string, so it follows whatever that premium computes.
    EXPECT_EQ(Page2(113), AmountText(g_Offer.Header.SolarInterruption.GetPremium()));
}

// With only the one-site setup, fields 0 to 220 are all checked. Only the turnover basis labels
// 190 and 191 and the second vehicle's value in field 80 print. The ASSERT confirms the transit
// cover really has no premium before the value is checked.
TEST_F(OfferPage2FieldTexts, NoOfferLevelCoverLeavesThePageEmpty) {
    SetUpOneSiteOffer();
    // A vehicle's value shows even when the transit cover has no premium.
    g_Offer.Header.TransitValue2 = 700;
    g_Offer.Header.TransitMultiplier = 0;
    ASSERT_EQ(g_Offer.GetTransitPremium(), 0u);
    for (int field = 0; field <= 220; ++field) {
        const char* expected = field == 190 ? "nettó éves forgalom" : field == 191 ? "e Ft" : field == 80 ? "700" : "";
        EXPECT_EQ(Page2(field), expected) << field;
    }
}

// Cases that change single inputs from the offer-level setup. A multiplier that differs from 1 by
// 0.00005 prints no line, but one that differs by 0.0002 prints "kockázati szorzó:1.00". Field 90
// shows the base rate without the general multiplier. An employer's limit choice outside the list
// empties only the limit text, not the count.
TEST_F(OfferPage2FieldTexts, Cases) {
    const FieldCase cases[] = {
        {"area basis: label", [](CTavrin& o) { o.NoTurnover = 1; }, 190, "terület"},
        {"area basis: unit", [](CTavrin& o) { o.NoTurnover = 1; }, 191, "m2"},
        {"area basis: rate label", [](CTavrin& o) { o.NoTurnover = 1; }, 192, "módosított díjtétel (Ft/m2)"},
        {"area basis: rate unit", [](CTavrin& o) { o.NoTurnover = 1; }, 193, "Ft/m2"},
        {"area basis: no turnover modifier", [](CTavrin& o) { o.NoTurnover = 1; }, 89, ""},
        {"itemised glass: no limit", [](CTavrin&) {}, 60, ""},
        {"itemised glass: no premium", [](CTavrin&) {}, 61, ""},
        {"multiplier within the tolerance", [](CTavrin& o) { o.Header.CourierRobberyMultiplier = 1.00005; }, 201, ""},
        {"multiplier beyond the tolerance", [](CTavrin& o) { o.Header.CourierRobberyMultiplier = 1.0002; }, 201,
         "kockázati szorzó:1.00"},
        {"general multiplier", [](CTavrin& o) { o.Header.GeneralLiabilityMultiplier = 1.2; }, 204, "kockázati szorzó:1.20"},
        {"base rate without the multiplier", [](CTavrin& o) { o.Header.GeneralLiabilityMultiplier = 1.2; }, 90, "0.55"},
        {"loading extra only: no theft rate", [](CTavrin& o) { o.Header.TransitTheft = 0; }, 73, ""},
        {"loading extra only: total rate", [](CTavrin& o) { o.Header.TransitTheft = 0; }, 74, "18.20"},
        {"loading extra only: theft deductible", [](CTavrin& o) { o.Header.TransitTheft = 0; }, 154, ""},
        {"employer's limit outside the list", [](CTavrin& o) { o.Header.EmployerLiabilityLimitChoice = 15; }, 97, ""},
        {"employer's limit outside the list: premium stays", [](CTavrin& o) { o.Header.EmployerLiabilityLimitChoice = 15; },
         96, "5"},
        {"product liability excluded", [](CTavrin& o) { o.Header.NoProductLiability = 1; }, 105, ""},
        {"product liability excluded: unit", [](CTavrin& o) { o.Header.NoProductLiability = 1; }, 194, ""},
        {"deductible 50 000", [](CTavrin& o) { o.Header.LiabilityDeductibleChoice = 2; }, 88, "10%, de min. 50.000 Ft"},
        {"pupils' multiplier 0: no base rate", [](CTavrin& o) { o.Header.PupilLiabilityMultiplier = 0; }, 106, ""},
        {"pupils' multiplier 0: count stays", [](CTavrin& o) { o.Header.PupilLiabilityMultiplier = 0; }, 107, "30"},
        {"no pupils: no limit", [](CTavrin& o) { o.Header.PupilCount = 0; }, 157, ""},
        {"no employees", [](CTavrin& o) { o.Header.EmployeeCount = 0; }, 99, ""},
        // class 1 with 100 pupils: 660 × 100 = 66 000, raised to the class minimum
        {"pupils' premium as charged",
         [](CTavrin& o) { o.Sites[0].HazardClass[2] = 1; o.Header.PupilCount = 100; }, 108, "72.000"},
        {"pupils' base rate", [](CTavrin& o) { o.Sites[0].HazardClass[2] = 1; o.Header.PupilCount = 100; }, 106, "660"},
        // 9303 doubles the rate: 1.1 × 2 × 1000 = 2 200, raised to 10 000
        {"funeral product minimum",
         [](CTavrin& o) { o.Sites[0].ActivityIndex = ActivityRowOf("9303"); o.Header.Turnover = 1'000; }, 105, "10.000"},
    };
    // Each case starts over from SetUpOfferLevelCovers with GlassCoverKind 0. That is why fields
    // 60 and 61 print empty here but "150" and "30.000" in EveryCover.
    for (const FieldCase& c : cases) {
        SetUpOfferLevelCovers();
        g_Offer.Header.GlassCoverKind = 0;
        c.set(g_Offer);
        EXPECT_EQ(Page2(c.field), c.expected) << c.name;
    }
}

// Template 111 is answered like page 2: field 64 gives the same "7.500" as EveryCover. Field 200
// is not present through the table, although Page2(200) returns an empty string, so present and
// empty text are separate outcomes.
TEST_F(OfferPage2FieldTexts, AnsweredThroughTheProviderTable) {
    SetUpOfferLevelCovers();
    EXPECT_EQ(GetTemplateFieldText(g_Offer, {.templateId = 111, .field = 64}).text, "7.500");
    EXPECT_FALSE(GetTemplateFieldText(g_Offer, {.templateId = 111, .field = 200}).present);
    EXPECT_EQ(GetTemplateFieldText(g_Offer, {.templateId = 136, .field = 1}).text, "532123456");
    EXPECT_FALSE(GetTemplateFieldText(g_Offer, {.templateId = 153, .field = 2}).present);
}

}  // namespace
