// The offer header's texts that depend on the premiums: the funeral-services special agreement, the
// solar liability exclusion, the interruption's extended-cover exclusion and the offer clause text.
#include <gtest/gtest.h>

#include "document/CTavrin.h"
#include "tests/document/RecordFileSupport.h"

namespace {

CString StringTableText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

class OfferClauseText : public ::testing::Test {
protected:
    // Two sites in use, so covers can be put on the second site to show that the texts look past
    // the first one.
    void SetUp() override {
        g_Offer.ResetAll();
        g_Offer.SiteCount = 2;
    }
    // g_Offer is global, so it is cleared after each test too; otherwise the next suite would
    // start with this test's covers.
    void TearDown() override { g_Offer.ResetAll(); }

    CAjanlat& Header() { return g_Offer.Header; }
    // A liability class and a turnover together give a general liability premium; either one alone
    // is not enough.
    void GiveGeneralLiability() {
        g_Offer.Sites[0].HazardClass[2] = 2;
        Header().Turnover = 10'000;
    }
    // The electrical module is what gives the solar plant a premium; the last check of the solar
    // test clears it to remove that premium.
    void GiveSolarPlant() {
        CNaperomu& solar = g_Offer.Sites[1].Solar;
        solar.SumInsured = 20'000;
        solar.ElectricalModule = 1;
        solar.PctDeductibleChoice = 2;
    }
    void GiveInterruption() {
        g_Offer.Sites[0].HazardClass[0] = 2;
        Header().InterruptionBasis = 5'000;
    }
};

TEST_F(OfferClauseText, FuneralAgreementNeedsTheActivityAndAProductPremium) {
    // Bit 11 asks for the funeral clause. It also needs a site with activity 9303 and a product
    // premium, and the steps below add these one at a time.
    Header().ClauseFlags = 1 << 11;
    Header().BuildSpecialAgreementText();
    EXPECT_TRUE(Header().SpecialAgreementText.IsEmpty()) << "no site of 9303";

    // The activity goes on the second site, so the search must cover every site in use.
    g_Offer.Sites[1].ActivityIndex = ActivityRowOf("9303");
    Header().Turnover = 1'000;
    Header().BuildSpecialAgreementText();
    EXPECT_TRUE(Header().SpecialAgreementText.IsEmpty()) << "the product cover is not taken";

    // With product cover taken, the turnover now gives a product premium. Bits 9 and 13 are added
    // to check where the funeral clause falls among the other clauses.
    Header().NoProductLiability = 0;
    Header().ClauseFlags |= 1 << 9 | 1 << 13;
    Header().BuildSpecialAgreementText();
    // after the clauses of bits 13 and 9, before that of bit 12
    EXPECT_EQ(Header().SpecialAgreementText,
              StringTableText(678) + "\r\n" + StringTableText(669) + "\r\n" + StringTableText(671));
}

TEST_F(OfferClauseText, SolarLiabilityExclusion) {
    const CString exclusion = StringTableText(702);
    ASSERT_FALSE(exclusion.IsEmpty());
    GiveSolarPlant();
    EXPECT_TRUE(Header().GetSolarLiabilityClauseText().IsEmpty()) << "no general liability";
    GiveGeneralLiability();
    EXPECT_EQ(Header().GetSolarLiabilityClauseText(), exclusion);
    // The header can switch the exclusion off even while both premiums exist.
    Header().SolarLiabilityExclusion = 0;
    EXPECT_TRUE(Header().GetSolarLiabilityClauseText().IsEmpty());
    Header().SolarLiabilityExclusion = 1;
    g_Offer.Sites[1].Solar.ElectricalModule = 0;
    EXPECT_TRUE(Header().GetSolarLiabilityClauseText().IsEmpty()) << "no solar premium";
}

TEST_F(OfferClauseText, ExtendedCoverExclusionOfTheInterruption) {
    g_Offer.Sites[1].ExtendedCover = 0;
    EXPECT_TRUE(Header().GetExtendedCoverExclusionText().IsEmpty()) << "no interruption premium";
    GiveInterruption();
    // Only a fixed-length prefix is compared, so the check does not depend on the rest of the
    // text.
    EXPECT_EQ(Header().GetExtendedCoverExclusionText().Left(30), "Mivel van olyan épület/telephe");
    // The text needs a site in use without extended cover. The first site keeps its default, so
    // once the second is set back to 1 no such site is left.
    g_Offer.Sites[1].ExtendedCover = 1;
    EXPECT_TRUE(Header().GetExtendedCoverExclusionText().IsEmpty());
    g_Offer.Sites[5].ExtendedCover = 0;  // a slot not in use
    EXPECT_TRUE(Header().GetExtendedCoverExclusionText().IsEmpty());
}

TEST_F(OfferClauseText, OfferClauseTextJoinsItsPieces) {
    Header().BuildOfferClauseText();
    EXPECT_TRUE(g_Offer.OfferClauseText.IsEmpty());

    GiveSolarPlant();
    GiveGeneralLiability();
    GiveInterruption();
    // The first site loses extended cover so that the interruption exclusion takes part in the
    // joined text.
    g_Offer.Sites[0].ExtendedCover = 0;
    Header().BuildOfferClauseText();
    const CString interruption = Header().GetExtendedCoverExclusionText();
    EXPECT_EQ(g_Offer.OfferClauseText, interruption + "\r\n" + StringTableText(702));

    // ClauseFlags is replaced, not extended. Bit 3's clause is expected ahead of the exclusion
    // texts, joined with CRLF like them.
    Header().ClauseFlags = 1 << 3;
    Header().BuildOfferClauseText();
    EXPECT_EQ(g_Offer.OfferClauseText, StringTableText(651) + "\r\n" + interruption + "\r\n" + StringTableText(702));
}

}  // namespace
