// What a damaged file may hold in a choice or a factor: a choice outside its list is read as
// "not chosen" and a factor that is not a finite number as a new record's, so that the offer
// opens and the pages ask again.
#include <cmath>
#include <limits>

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

const Case kCases[] = {
    {"ContractKind", [](CTavrin& o) { o.ContractKind = 2; }, [](const CTavrin& o) { return o.ContractKind == 0; }},
    {"BusinessPolicyDiscount", [](CTavrin& o) { o.BusinessPolicyDiscount = 51; },
     [](const CTavrin& o) { return o.BusinessPolicyDiscount == 0; }},
    {"GlassLimitChoice", [](CTavrin& o) { o.Header.GlassLimitChoice = 9; },
     [](const CTavrin& o) { return o.Header.GlassLimitChoice == 0; }},
    {"InterruptionPeriodChoice", [](CTavrin& o) { o.Header.InterruptionPeriodChoice = -1; },
     [](const CTavrin& o) { return o.Header.InterruptionPeriodChoice == 0; }},
    {"ProductLiabilityLimitChoice", [](CTavrin& o) { o.Header.ProductLiabilityLimitChoice = 15; },
     [](const CTavrin& o) { return o.Header.ProductLiabilityLimitChoice == -1; }},
    {"GeneralLiabilityLimitChoice", [](CTavrin& o) { o.Header.GeneralLiabilityLimitChoice = -2; },
     [](const CTavrin& o) { return o.Header.GeneralLiabilityLimitChoice == -1; }},
    {"PaymentFrequency", [](CTavrin& o) { o.Header.PaymentFrequency = 4; },
     [](const CTavrin& o) { return o.Header.PaymentFrequency == 0; }},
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
    {"ClassRate", [](CTavrin& o) { o.Sites[0].ClassRate[2] = kInfinity; },
     [](const CTavrin& o) { return o.Sites[0].ClassRate[2] == 0.0; }},
    {"SpareAmount1", [](CTavrin& o) { o.Mandate.SpareAmount1 = kNaN; },
     [](const CTavrin& o) { return o.Mandate.SpareAmount1 == 0.0; }},
    {"approval entry value", [](CTavrin& o) { o.Approvals.GetEntries()[1] = {.RuleId = 5, .ReservedValue = kNaN}; },
     [](const CTavrin& o) { return o.Approvals.GetEntries()[1].ReservedValue == 0.0 && !o.DiffersFrom(o); }},
};

}  // namespace

TEST_F(OfferFileTest, ValuesOutsideTheirRangeAreReadAsNotChosen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        g_Offer.ResetAll();
        g_Offer.SiteCount = 2;
        c.damage(g_Offer);
        const std::vector<BYTE> bytes = StoreOffer();  // the writer writes what it holds
        g_Offer.ResetAll();
        testfile::ReadOffer(bytes);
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
    const std::vector<BYTE> bytes = StoreOffer();
    g_Offer.ResetAll();
    testfile::ReadOffer(bytes);
    EXPECT_EQ(g_Offer.Header.ProductLiabilityLimitChoice, -1);
    EXPECT_EQ(g_Offer.Header.GlassLimitChoice, 8);
    EXPECT_EQ(g_Offer.Sites[0].ActivityIndex, 522);
    EXPECT_EQ(g_Offer.Sites[0].EquipmentCategory[0], 16);
    EXPECT_EQ(g_Offer.Sites[0].GlassKind[0], 23);
    EXPECT_EQ(g_Offer.Sites[0].Building.StructureChoice, 17);
}
