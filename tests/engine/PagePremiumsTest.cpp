// The contract premium the pages show in the main window's premium label: the engine's premium of
// the offer with one page's values standing in for the stored ones, worked by hand; the stored offer
// is left as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "tests/engine/PagePremiumFixture.h"
#include "engine/PagePremiums.h"
#include "engine/SiteSums.h"
#include "tests/document/RecordFileSupport.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// A winery site whose module costs rate × amount with no automatic minimum.
void SetWinery(CTelephely& site, int amount, int limitIndex) {
    site.ActivityIndex = ActivityRowOf("1593");
    site.Winery.AutoMinimum = 0;
    site.Winery.Amount = amount;
    site.Winery.LimitIndex = limitIndex;
}

class PagePremiums : public PagePremiumFixture {
protected:

    // The label with the page's values of site index (its record with pageValues applied), and the
    // stored offer checked to be as it was afterwards. Pricing the stored offer first settles the
    // factors its automatic minimums move.
    static PremiumLabelText LabelWithPageValues(int index, const std::function<void(CTelephely&)>& pageValues) {
        g_Offer.GetTotalAnnualPremium();
        const auto stored = std::make_unique<CTavrin>();
        stored->CopyFrom(g_Offer);
        CTelephely values = g_Offer.Sites[static_cast<std::size_t>(index)];
        pageValues(values);
        const PremiumLabelText label = ContractPremiumLabel(g_Offer, index, values);
        EXPECT_FALSE(g_Offer.DiffersFrom(*stored)) << "the page's values went into the offer";
        return label;
    }
};

TEST_F(PagePremiums, LabelOfThePageValuesAndItsMinimums) {
    const auto none = [](CTavrin&) {};
    struct Case {
        const char* name;
        std::function<void(CTavrin&)> stored;        // the offer as stored
        std::function<void(CTelephely&)> page;       // this page's values of site 0
        const char* text;
        COLORREF colour;
    };
    const Case cases[] = {
        {"nothing insured", none, [](CTelephely&) {}, "Díj:0", kBlack},
        {"8 000 Ft of equipment alone: the smaller minimum", none,
         [](CTelephely& s) { SetElectricalPremium(s, 8'000); }, "Díj:10.000", kRaisedPremiumColour},
        {"the same with a 9303 site without premium: equipment only comes first",
         [](CTavrin& o) {
             o.SiteCount = 2;
             o.Sites[1].ActivityIndex = ActivityRowOf("9303");
         },
         [](CTelephely& s) { SetElectricalPremium(s, 8'000); }, "Díj:10.000", kRaisedPremiumColour},
        {"equipment on another site counts with the equipment",
         [](CTavrin& o) {
             o.SiteCount = 2;
             SetElectricalPremium(o.Sites[1], 4'000);
         },
         [](CTelephely& s) { SetElectricalPremium(s, 4'000); }, "Díj:10.000", kRaisedPremiumColour},
        {"another site's winery premium is not equipment: 20 000",
         [](CTavrin& o) {
             o.SiteCount = 2;
             SetWinery(o.Sites[1], 1'000, 1);  // 4 000 Ft
         },
         [](CTelephely& s) { SetElectricalPremium(s, 4'000); }, "Díj:20.000", kRaisedPremiumColour},
        {"pupils' liability counts with the equipment",
         [](CTavrin& o) {
             o.Sites[0].HazardClass[2] = 2;
             o.Header.PupilCount = 2;  // 3 000, the liability minimum makes it 5 000
         },
         [](CTelephely& s) { SetElectricalPremium(s, 3'000); }, "Díj:10.000", kRaisedPremiumColour},
        {"basic cover of 8 000 with a 9303 site: 30 000",
         [](CTavrin& o) { o.Sites[0].ActivityIndex = ActivityRowOf("9303"); },
         [](CTelephely& s) { SetPropertyPremium(s, 8'000); }, "Díj:30.000", kRaisedPremiumColour},
        {"the same above 10 000 eFt turnover: 40 000",
         [](CTavrin& o) {
             o.Sites[0].ActivityIndex = ActivityRowOf("9303");
             o.Header.Turnover = 10'001;
         },
         [](CTelephely& s) { SetPropertyPremium(s, 8'000); }, "Díj:40.000", kRaisedPremiumColour},
        {"above every minimum", none, [](CTelephely& s) { SetPropertyPremium(s, 25'000); }, "Díj:25.000",
         kBlack},
        // 25 000 less 10 % loyalty = 22 500, at least 20 000; fixed term of 7 months: × 0.7 = 15 750,
        // raised to 20 000.
        {"fixed term: the minimum after the reduction",
         [](CTavrin& o) {
             o.Header.LoyaltyDiscountChoice = 2;
             o.Header.TermKind = 1;
             o.Header.ShortTermChoice = 4;
         },
         [](CTelephely& s) { SetPropertyPremium(s, 25'000); }, "Díj:20.000", kRaisedPremiumColour},
        // 50 000 × 0.7 = 35 000, no minimum reached.
        {"fixed term above the minimum",
         [](CTavrin& o) {
             o.Header.TermKind = 1;
             o.Header.ShortTermChoice = 4;
         },
         [](CTelephely& s) { SetPropertyPremium(s, 50'000); }, "Díj:35.000", kBlack},
        // 8 000 of equipment: 10 000 annual, × 0.7 = 7 000, raised to the smaller minimum again.
        {"fixed term of an equipment-only offer",
         [](CTavrin& o) {
             o.Header.TermKind = 1;
             o.Header.ShortTermChoice = 4;
         },
         [](CTelephely& s) { SetElectricalPremium(s, 8'000); }, "Díj:10.000", kRaisedPremiumColour},
        // Discounts of 125 %: nothing to pay, and no minimum on nothing.
        {"a discount above the total",
         [](CTavrin& o) {
             o.Header.TermDiscount = 1;
             o.Header.StartUpDiscount = 1;
             o.Header.QuantityDiscountChoice = 5;
             o.Header.LoyaltyDiscountChoice = 3;
             o.Header.AgentDiscountChoice = 4;
             o.Header.PriorityTradeDiscountChoice = 3;
             o.Header.RiskDiscountChoice = 4;
             o.Header.SpecialistDiscountChoice = 3;
         },
         [](CTelephely& s) { SetPropertyPremium(s, 30'000); }, "Díj:0", kBlack},
        // Two computer rows of 2 010 eFt at 3.85 ‰ (band 2 001-10 000: 5.5 × 0.7): each row
        // 7 738.5, rounded to 7 739; one rounding of the whole would give 15 477.
        {"computers rounded row by row", none,
         [](CTelephely& s) { s.ComputerSum = {2'010, 2'010, 0}; }, "Díj:15.478", kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetOffer();
        c.stored(g_Offer);
        const PremiumLabelText label = LabelWithPageValues(0, c.page);
        EXPECT_EQ(label.Text, CString(c.text));
        EXPECT_EQ(label.Colour, c.colour);
    }
}

TEST_F(PagePremiums, PageValuesGiveWhatTheStoredValuesWouldGive) {
    g_Offer.SiteCount = 3;
    SetPropertyPremium(g_Offer.Sites[0], 30'000);
    SetElectricalPremium(g_Offer.Sites[2], 2'000);
    g_Offer.Header.LoyaltyDiscountChoice = 1;
    const auto page = [](CTelephely& s) {
        SetPropertyPremium(s, 12'345);
        s.ComputerSum = {700, 0, 0};
    };
    CTelephely values = g_Offer.Sites[1];
    page(values);
    const ContractPremium shown = GetPageContractPremium(g_Offer, 1, values);
    EXPECT_EQ(g_Offer.Sites[1].BuildingOwn, 0) << "the record waits for the page's transfer";
    page(g_Offer.Sites[1]);  // as if the page had been copied into the offer
    const ContractPremium stored = GetContractPremium(g_Offer);
    EXPECT_EQ(shown.Premium, stored.Premium);
    EXPECT_EQ(shown.Premium, g_Offer.GetDiscountedAnnualPremium());
    EXPECT_FALSE(shown.RaisedByMinimum());
}

TEST_F(PagePremiums, AnUnapprovedHighWineryLimitCountsAsNothing) {
    // Basic cover 30 000 on the page; the winery of 20 000 eFt at the 20 000 eFt limit costs
    // 10 ‰ × 20 000 = 200 000.
    g_UserMode = UserMode::Agent;
    const auto page = [](CTelephely& s) {
        SetPropertyPremium(s, 30'000);
        SetWinery(s, 20'000, 5);
    };
    EXPECT_FALSE(WineryLimitIsPriced(5));
    EXPECT_TRUE(WineryLimitIsPriced(4));
    EXPECT_EQ(LabelWithPageValues(0, page).Text, CString("Díj:30.000"));

    g_OfferApprovals.AddGrantedApproval(51);
    g_Offer.ApprovalFlagsB = 1;  // printing approved
    EXPECT_TRUE(WineryLimitIsPriced(5));
    EXPECT_EQ(LabelWithPageValues(0, page).Text, CString("Díj:230.000"));

    g_OfferApprovals.ClearApprovals();
    g_UserMode = UserMode::HeadOffice;  // head office needs no approval
    EXPECT_EQ(LabelWithPageValues(0, page).Text, CString("Díj:230.000"));
}

TEST_F(PagePremiums, SolarPremiumsMaskTheLabelBelowHeadOffice) {
    g_Offer.SiteCount = 2;
    CNaperomu& solar = g_Offer.Sites[1].Solar;  // another site's module, with its automatic minimum
    solar.SumInsured = 20'000;
    solar.NamedPerilsModule = 1;
    solar.FixedDeductibleChoice = 3;
    const auto page = [](CTelephely& s) { SetPropertyPremium(s, 30'000); };

    g_UserMode = UserMode::Agent;
    EXPECT_EQ(LabelWithPageValues(0, page).Text, CString("Díj:****"));
    g_UserMode = UserMode::Specialist;
    EXPECT_EQ(LabelWithPageValues(0, page).Text, CString("Díj:****"));
    g_UserMode = UserMode::HeadOffice;
    const CString shown = LabelWithPageValues(0, page).Text;
    EXPECT_NE(shown, CString("Díj:****"));
    EXPECT_TRUE(shown.Left(4) == CString("Díj:"));
    EXPECT_FALSE(IsSolarPremiumMasked(0));
}

// The offer page's and a site sheet's values stand in for the offer's while the engine answers: the
// answer is the one the values give, and the offer is left as it was. The offer page's turnover
// above 10 000 eFt shows through the funeral minimum (12 000 Ft of basic cover on the funeral
// site's page and 5 000 stored on the other site: 40 000); the site page's value shows above every
// minimum (45 000 on the page and 5 000 stored: 50 000, where the stored offer gives 30 000).
TEST_F(PagePremiums, AnswersWithThePagesValuesLeaveTheOfferAsStored) {
    g_Offer.SiteCount = 2;
    g_Offer.Sites[0].ActivityIndex = ActivityRowOf("9303");
    SetPropertyPremium(g_Offer.Sites[1], 5'000);
    const auto stored = std::make_unique<CTavrin>();
    stored->CopyFrom(g_Offer);

    OfferLevelValues offerPage{g_Offer.Header, g_Offer.NoTurnover, g_Offer.BusinessPolicyDiscount};
    offerPage.Header.Turnover = 10'001;
    CTelephely sitePage = g_Offer.Sites[0];
    SetPropertyPremium(sitePage, 12'000);
    const CString label = AskWithOfferValues(g_Offer, offerPage, [&sitePage] {
        EXPECT_EQ(g_Offer.Header.Turnover, 0) << "the header waits for the page's transfer";
        return ContractPremiumLabel(g_Offer, 0, sitePage).Text;
    });
    EXPECT_EQ(label, CString("Díj:40.000"));
    EXPECT_FALSE(g_Offer.DiffersFrom(*stored));

    SetPropertyPremium(sitePage, 45'000);
    EXPECT_EQ(ContractPremiumLabel(g_Offer, 0, sitePage).Text, CString("Díj:50.000"));
    EXPECT_FALSE(g_Offer.DiffersFrom(*stored)) << "the site page's values stay the page's";
    // Without the values the stored offer answers: 5 000, raised to the funeral minimum of a
    // turnover up to 10 000 eFt.
    EXPECT_EQ(ContractPremiumLabel(g_Offer).Text, CString("Díj:30.000"));
}

// An answer that keeps the offer's premium lines (the check of the printed pages asks for them
// hundreds of times) still prices a page's values standing in as they are: 25 000 Ft of basic
// cover stored, 45 000 on the site's page; the stored lines again once the page's values are gone.
TEST_F(PagePremiums, AnAnswerThatKeepsThePremiumLinesPricesThePagesValuesStandingIn) {
    g_Offer.SiteCount = 1;
    SetPropertyPremium(g_Offer.Sites[0], 25'000);
    const BandingSumsScope answer(g_Offer, BandingSumsScope::Keeps::SumsAndPremiumLines);
    EXPECT_EQ(g_Offer.GetTotalAnnualPremium(), 25'000u);
    CTelephely sitePage = g_Offer.Sites[0];
    SetPropertyPremium(sitePage, 45'000);
    EXPECT_EQ(AskWithSiteValues(g_Offer, 0, sitePage, [] { return g_Offer.GetTotalAnnualPremium(); }), 45'000u);
    EXPECT_EQ(AskWithSiteValues(g_Offer, 0, sitePage, [] { return g_Offer.GetDiscountedAnnualPremium(); }), 45'000u);
    EXPECT_EQ(g_Offer.GetTotalAnnualPremium(), 25'000u);
    EXPECT_EQ(g_Offer.GetDiscountedAnnualPremium(), 25'000u);
}

}  // namespace
