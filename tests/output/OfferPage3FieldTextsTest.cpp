// The field texts of offer page 3 and its discount table, read from the current offer.
#include <gtest/gtest.h>

#include "SampleOffers.h"
#include "document/MoneyText.h"
#include "document/ProgramGlobals.h"
#include "output/FieldTextFormats.h"
#include "output/TemplateFieldProviders.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// Builds a date at midnight.
COleDateTime Date(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

// Always passes 0 as the first argument.
CString Page3(int field) { return g_Offer.GetOfferPage3FieldText(0, field); }

// All ten discounts: 5 + 5 + 10 + 5 + 5 + 10 + 3 + 5 + 5 + 5 = 58 %.
void SetEveryDiscount(CTavrin& offer) {
    // The choice values select the percentages listed above. LoyaltyPolicyNumber goes into the
    // text of the loyalty row.
    CAjanlat& h = offer.Header;
    h.TermDiscount = 1;
    h.StartUpDiscount = 1;
    h.LoyaltyDiscountChoice = 2;
    h.QuantityDiscountChoice = 1;
    h.AgentDiscountChoice = 1;
    h.PriorityTradeDiscountChoice = 1;
    offer.BusinessPolicyDiscount = 3;
    h.SpecialistDiscountChoice = 1;
    h.RiskDiscountChoice = 1;
    h.DirectDebitDiscountChoice = 1;
    offer.LoyaltyPolicyNumber = "123";
}

// Gives row 0 of the site a computer sum and kind, plus data recovery on that row for two pieces.
// The test below asserts that this makes the site's computer premium non-zero.
void GiveDataRecovery(CTelephely& site) {
    site.ComputerSum[0] = 400;
    site.ComputerKind[0] = 2;
    site.DataRecovery.RowCover[0] = 1;
    site.DataRecovery.RowPieces[0] = 2;
}

// Zeroes the three own sums of site 0. The summary cases show that this leaves no property sum or
// premium to print.
void NoPropertySums(CTavrin& offer) {
    CTelephely& site = offer.Sites[0];
    site.BuildingOwn = site.MachineryOwn = site.StockOwn = 0;
}

class OfferPage3FieldTexts : public ::testing::Test {
protected:
    // BuildDiscountTable fills the global g_DiscountTableCells, so TearDown empties every cell as
    // well as the offer. Otherwise a table could carry over into the next test.
    void TearDown() override {
        g_Offer.ResetAll();
        for (CString& cell : g_DiscountTableCells) cell.Empty();
    }
};

// With no discount, the row fields 181–198 and the total field 122 print empty. Field 148 prints
// its label without a percentage.
TEST_F(OfferPage3FieldTexts, NoDiscountLeavesTheTableEmpty) {
    SetUpOneSiteOffer();
    g_Offer.BuildDiscountTable();
    for (int field = 181; field <= 198; ++field) EXPECT_EQ(Page3(field), "") << field;
    EXPECT_EQ(Page3(122), "");
    EXPECT_EQ(Page3(148), "Engedmények összesen");
}

// All ten rows land in the cell table. Column 0 holds the name, column 1 "igen" and column 2 the
// percentage with two decimals. Only rows 0 to 7 reach the page: names in fields 181–188 and
// percentages in 191–198. Fields 189 and 199 stay empty, yet the total in fields 122 and 148
// counts all ten rows. A cell outside 10 rows or 3 columns, including row -1, reads as empty.
TEST_F(OfferPage3FieldTexts, TheTablePrintsEightOfTenDiscountsAndTheTotalCountsAll) {
    SetUpOneSiteOffer();
    SetEveryDiscount(g_Offer);
    g_Offer.BuildDiscountTable();

    const std::pair<const char*, const char*> rows[] = {
        {"Tartamengedmény (felmondási jog kizárása 3 évre)", "5.00"},
        {"Egzisztencia-alapítási engedmény", "5.00"},
        {"Hűség engedmény az 123 kötvényszám alapján", "10.00"},
        {"Mennyiségi engedmény", "5.00"},
        {"Képviselői engedmény", "5.00"},
        {"Kiemelt szakmák engedménye", "10.00"},
        {"Üzletpolitikai engedmény", "3.00"},
        {"Szakreferensi engedmény", "5.00"},
        {"Kockázati engedmény", "5.00"},
        {"Inkasszó engedmény", "5.00"},
    };
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(CTavrin::GetDiscountTableCell(row, 0), rows[row].first) << row;
        EXPECT_EQ(CTavrin::GetDiscountTableCell(row, 1), "igen") << row;
        EXPECT_EQ(CTavrin::GetDiscountTableCell(row, 2), rows[row].second) << row;
        if (row < 8) {
            EXPECT_EQ(Page3(181 + row), rows[row].first) << row;
            EXPECT_EQ(Page3(191 + row), rows[row].second) << row;
        }
    }
    EXPECT_EQ(Page3(189), "");
    EXPECT_EQ(Page3(199), "");
    EXPECT_EQ(Page3(122), "58.00 ");
    EXPECT_EQ(Page3(148), "Engedmények összesen (58.00%)");
    EXPECT_EQ(CTavrin::GetDiscountTableCell(10, 0), "");
    EXPECT_EQ(CTavrin::GetDiscountTableCell(0, 3), "");
    EXPECT_EQ(CTavrin::GetDiscountTableCell(-1, 0), "");

    // Rebuilt, the rows close up without gaps and the rest is emptied.
    g_Offer.Header.TermDiscount = 0;
    // After the first two discounts are dropped, the rebuild moves the loyalty row up to row 0.
    // The eight remaining rows fill rows 0–7, so the cells of rows 8 and 9 are emptied.
    g_Offer.Header.StartUpDiscount = 0;
    g_Offer.BuildDiscountTable();
    EXPECT_EQ(CTavrin::GetDiscountTableCell(0, 0), rows[2].first);
    EXPECT_EQ(CTavrin::GetDiscountTableCell(8, 0), "");
    EXPECT_EQ(CTavrin::GetDiscountTableCell(9, 2), "");
}

// Each summary case starts from SetUpOneSiteOffer. The liability label lists its parts in the
// order general, employer's, product, pupils. "termék/szolgáltatói" is shortened to
// "termék/szolg." when it follows another part. Fields 146 and 147 hold the limits per claim and
// per year. When general liability has no premium, the employer's limits fill field 146 instead.
// Field 155 is empty for the renderer to fill.
TEST_F(OfferPage3FieldTexts, Summary) {
    const FieldCase cases[] = {
        {"sites", [](CTavrin& o) { SetUpPropertySite(1, 20'000); o.SiteCount = 2; }, 123, "2"},
        {"basic and extended cover", [](CTavrin&) {}, 173, "Alap- és Kibővített fedezet"},
        {"property sum", [](CTavrin&) {}, 124, "36.500"},
        {"property premium raised to its minimum", [](CTavrin& o) { o.Sites[0].BuildingOwn = 1'000; o.Sites[0].MachineryOwn = 0; o.Sites[0].StockOwn = 0; },
         125, "10.000"},
        {"no property premium: no sum", NoPropertySums, 124, ""},
        {"no property premium: no premium", NoPropertySums, 125, ""},
        {"itemised glass", [](CTavrin&) {}, 151, "tételes"},
        {"first-loss glass", [](CTavrin& o) { o.Header.GlassCoverKind = 1; }, 151, "első kockázatra"},
        {"first-loss glass limit", [](CTavrin& o) { o.Header.GlassCoverKind = 1; o.Header.GlassLimitChoice = 2; }, 130, "150"},
        {"first-loss glass premium", [](CTavrin& o) { o.Header.GlassCoverKind = 1; o.Header.GlassLimitChoice = 2; }, 131, "30.000"},
        {"interruption without premium", [](CTavrin&) {}, 177, "Üzemszünet biztosítás"},
        {"interruption", [](CTavrin& o) { o.Header.InterruptionBasis = 10'000; }, 177, "Üzemszünet biztosítás (3 hónap)"},
        {"interruption limit", [](CTavrin& o) { o.Header.InterruptionBasis = 10'000; }, 134, "2.500"},
        {"courier robbery", [](CTavrin& o) { o.Header.CourierRobberySum = 1'000; }, 132, "1.000"},
        {"no transit: label alone", [](CTavrin&) {}, 178, "Szállítmánybiztosítás"},
        {"no transit: no sum", [](CTavrin&) {}, 136, ""},
        {"no transit: no premium", [](CTavrin&) {}, 137, ""},
        {"transit, both extras", [](CTavrin& o) { o.Header.TransitValue1 = 500; }, 178,
         "Szállítmánybiztosítás (alap- és kibővített fedezet)"},
        {"transit, loading only",
         [](CTavrin& o) { o.Header.TransitValue1 = 500; o.Header.TransitTheft = 0; }, 178,
         "Szállítmánybiztosítás (alapfedezet és be- illetve kirakodás)"},
        {"transit, theft only",
         [](CTavrin& o) { o.Header.TransitValue1 = 500; o.Header.TransitLoading = 0; }, 178,
         "Szállítmánybiztosítás (alapfedezet és rablás, lopás)"},
        {"transit, neither",
         [](CTavrin& o) { o.Header.TransitValue1 = 500; o.Header.TransitLoading = o.Header.TransitTheft = 0; }, 178,
         "Szállítmánybiztosítás (alapfedezet)"},
        {"transit sum", [](CTavrin& o) { o.Header.TransitValue1 = 500; o.Header.TransitValue3 = 250; }, 136, "750"},
        {"no liability", [](CTavrin&) {}, 180, "Felelősségbiztosítás"},
        {"no liability: no limit", [](CTavrin&) {}, 146, ""},
        {"only pupils", [](CTavrin& o) { o.Header.PupilCount = 30; }, 180, "Felelősségbiztosítás (tanulói)"},
        {"only pupils: limit per claim", [](CTavrin& o) { o.Header.PupilCount = 30; }, 146, "2"},
        {"only pupils: limit per year", [](CTavrin& o) { o.Header.PupilCount = 30; }, 147, "2"},
        {"general and employer's", [](CTavrin& o) { o.Header.Turnover = 15'000; o.Header.EmployeeCount = 5; }, 180,
         "Felelősségbiztosítás (általános, munkáltatói)"},
        {"product first", [](CTavrin& o) { o.Header.Turnover = 15'000; o.Header.NoProductLiability = 0; o.Header.GeneralLiabilityMultiplier = 0; }, 180,
         "Felelősségbiztosítás (termék/szolgáltatói)"},
        {"product after general",
         [](CTavrin& o) { o.Header.Turnover = 15'000; o.Header.NoProductLiability = 0; o.Header.PupilCount = 30; }, 180,
         "Felelősségbiztosítás (általános, termék/szolg., tanulói)"},
        {"general limits", [](CTavrin& o) { o.Header.Turnover = 15'000; o.Header.GeneralLiabilityLimitChoice = 7; }, 147, "100"},
        {"employer's limits when general has no premium",
         [](CTavrin& o) { o.Header.EmployeeCount = 5; o.Header.EmployerLiabilityLimitChoice = 2; }, 146, "10"},
        {"limit index outside the list",
         [](CTavrin& o) { o.Header.EmployeeCount = 5; o.Header.EmployerLiabilityLimitChoice = 40; }, 146, ""},
        // 0.47 × 15 000 = 7 050, raised to the 35 000 of limit row 7
        {"liability raised to its minimum", [](CTavrin& o) { o.Header.Turnover = 15'000; o.Header.GeneralLiabilityLimitChoice = 7; }, 139,
         "35.000"},
        {"payment to the intermediary", [](CTavrin& o) { o.Header.PaymentRule = 1; }, 200, "X"},
        {"deferred payment", [](CTavrin& o) { o.Header.PaymentRule = 2; }, 201, "X"},
        {"deferred payment: not the other mark", [](CTavrin& o) { o.Header.PaymentRule = 2; }, 200, ""},
        {"clause box left to the renderer", [](CTavrin&) {}, 155, ""},
        {"not asked", [](CTavrin&) {}, 152, ""},
    };
    // Each case restarts from SetUpOneSiteOffer before it applies its changes.
    for (const FieldCase& c : cases) {
        SetUpOneSiteOffer();
        c.set(g_Offer);
        EXPECT_EQ(Page3(c.field), c.expected) << c.name;
    }
}

// Equipment of 50 costs 50 × 20 ‰ × 0.7 = 700 Ft, yet field 129 prints "3.000", so the equipment
// premium is raised to a 3 000 Ft minimum. Field 128 still shows the insured sum of 50.
TEST_F(OfferPage3FieldTexts, EquipmentWithDataRecoveryOfAnySite) {
    SetUpOneSiteOffer();
    g_Offer.Sites[0].EquipmentSum[0] = 50;  // 50 × 20 ‰ × 0.7 = 700 Ft
    ASSERT_EQ(g_Offer.SumSiteElectricalPremiums() + g_Offer.GetComputerPremium(), 700u);
    EXPECT_EQ(Page3(179), "Elektromos berendezések biztosítása");
    EXPECT_EQ(Page3(128), "50");
    EXPECT_EQ(Page3(129), "3.000");

    // Data recovery on the second site only still names the cover.
    SetUpPropertySite(1, 20'000);
    g_Offer.SiteCount = 2;
    GiveDataRecovery(g_Offer.Sites[1]);
    ASSERT_NE(g_Offer.Sites[1].GetComputerPremium(), 0);
    ASSERT_EQ(g_Offer.Sites[0].GetComputerPremium(), 0);
    EXPECT_EQ(Page3(179), "Elektromos berendezések és számítógépek biztosítása+Adatmentes");
    // The second site's data recovery premium is added on top of the two sums. It is converted to
    // unsigned so that std::max can compare it with 3'000u, keeping the same minimum.
    const unsigned expected = g_Offer.SumSiteElectricalPremiums() + g_Offer.GetComputerPremium() +
                              static_cast<unsigned>(g_Offer.Sites[1].DataRecovery.GetTotalPremium());
    EXPECT_EQ(Page3(129), AmountText(std::max(expected, 3'000u)));
}

// Fields 140 to 145 are checked against the offer's own getters rather than fixed numbers, so the
// test follows the premium rules. Field 142 is the total less the discount. Fields 149 and 150
// show the 6 % quarterly surcharge and its name. On an open-ended term, field 144 is the
// discounted annual premium.
TEST_F(OfferPage3FieldTexts, OpenEndedTotals) {
    SetUpOneSiteOffer();
    g_Offer.Header.PaymentFrequency = 1;  // quarterly, 6 %
    g_Offer.Header.QuantityDiscountChoice = 2;  // 10 %
    const unsigned total = g_Offer.GetTotalAnnualPremium();
    const unsigned discount = g_Offer.GetDiscountAmount();
    ASSERT_GT(total, 20'000u);

    EXPECT_EQ(Page3(140), AmountText(total));
    EXPECT_EQ(Page3(141), AmountText(discount));
    EXPECT_EQ(Page3(142), AmountText(total - discount));
    EXPECT_EQ(Page3(149), "6");
    EXPECT_EQ(Page3(150), "negyedéves");
    EXPECT_EQ(Page3(143), AmountText(g_Offer.GetInstalmentSurcharge()));
    EXPECT_EQ(Page3(158), "Szerződés éves díja összesen");
    EXPECT_EQ(Page3(144), AmountText(g_Offer.GetDiscountedAnnualPremium()));
    EXPECT_EQ(Page3(153), "Gyakoriság szerinti díjrészlet");
    EXPECT_EQ(Page3(145), AmountText(g_Offer.GetInstalmentAmount()));
}

// A small premium prints as the offer page shows it: the contract premium with its one minimum,
// and the instalment of it, below 5 000 Ft or not (the print gate stops such an offer unless the
// approval is granted); the approval changes no figure.
TEST_F(OfferPage3FieldTexts, SmallPremiumsPrintTheContractPremiumAndItsInstalment) {
    // Only a 1 000 Ft building sum remains, and the ASSERT confirms the discounted annual premium
    // comes out at 20 000. Monthly payment then gives an instalment of 1 666.67, which prints
    // rounded up to "1.667".
    SetUpOneSiteOffer();
    g_Offer.Sites[0].EquipmentSum[0] = 0;
    g_Offer.Sites[0].BuildingOwn = 1'000;
    g_Offer.Sites[0].MachineryOwn = g_Offer.Sites[0].StockOwn = 0;
    g_Offer.Header.PaymentFrequency = 0;  // monthly
    ASSERT_EQ(g_Offer.GetDiscountedAnnualPremium(), 20'000u);

    // 20 000 / 12 = 1 666.67
    EXPECT_EQ(Page3(144), "20.000");
    EXPECT_EQ(Page3(145), "1.667");

    // Granting approval 44 leaves both fields exactly as they were.
    g_Offer.Approvals.AddGrantedApproval(44);
    EXPECT_EQ(Page3(144), "20.000");
    EXPECT_EQ(Page3(145), "1.667");
}

// Electrical equipment of 5 600 Ft and pupils' liability raised to the 5 000 Ft liability minimum:
// the offer holds nothing but equipment and pupils, so its premium of 10 600 Ft is above its
// minimum of 10 000 and prints as it is; without the pupils 5 600 Ft is raised to 10 000.
TEST_F(OfferPage3FieldTexts, EquipmentAndPupilsPrintTheSmallerMinimum) {
    // Equipment of 400 costs 400 × 20 ‰ × 0.7 = 5 600 Ft. Pupils' liability, 3 × 750 = 2 250 Ft,
    // is raised to 5 000 Ft. The total of 10 600 is above the 10 000 minimum. With
    // PaymentFrequency 3 the instalment in field 145 equals the annual premium.
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.BuildingOwn = site.MachineryOwn = site.StockOwn = 0;
    site.EquipmentSum[0] = 400;  // 400 × 20 ‰ × 0.7
    g_Offer.Header.PupilCount = 3;
    g_Offer.Header.PupilLiabilityMultiplier = 0.5;  // 3 × 750 = 2 250
    g_Offer.Header.PaymentFrequency = 3;
    ASSERT_EQ(g_Offer.GetTotalAnnualPremium(), 5'600u + 5'000u);
    EXPECT_EQ(Page3(144), "10.600");
    EXPECT_EQ(Page3(145), "10.600");

    // Without pupils only the 5 600 Ft of equipment remains, and both fields rise to the 10 000
    // minimum.
    g_Offer.Header.PupilCount = 0;
    EXPECT_EQ(Page3(144), "10.000");
    EXPECT_EQ(Page3(145), "10.000");
}

TEST_F(OfferPage3FieldTexts, DiscountOfAHundredPercentOrMoreLeavesNothingToPay) {
    SetUpOneSiteOffer();
    SetEveryDiscount(g_Offer);
    // Replacing the 3 % business policy discount with 50 % gives 58 − 3 + 50 = 105 %. Field 142
    // then prints "0" instead of a negative amount.
    g_Offer.BusinessPolicyDiscount = 50;  // 105 %
    ASSERT_GT(g_Offer.GetDiscountAmount(), g_Offer.GetTotalAnnualPremium());
    EXPECT_EQ(Page3(142), "0");
}

// On a fixed term, field 158 describes the term and its reduction, and fields 149 and 143 show no
// surcharge. Field 150 prints "egyszeri". Field 144 holds the reduction amount, whereas on an
// open-ended term it holds the discounted annual premium.
TEST_F(OfferPage3FieldTexts, FixedTerm) {
    SetUpOneSiteOffer();
    CAjanlat& h = g_Offer.Header;
    h.TermKind = 1;
    h.FixedTermStart = Date(2018, 3, 1);
    h.FixedTermEnd = Date(2018, 9, 1);
    h.ShortTermChoice = 3;  // 6 months, reduction 0.4

    EXPECT_EQ(Page3(158), "Tartam: 6 hónap, tartam engedménye: 40%");
    EXPECT_EQ(Page3(149), "0");
    EXPECT_EQ(Page3(150), "egyszeri");
    EXPECT_EQ(Page3(153), "Határozott idejű szerződés egyszeri díja");
    // The annual premium: 54 020 (fire) + 8 190 (burglary) + 21 000 (equipment) = 83 210, no
    // discount, no surcharge on a fixed term. The reduction takes off 83 210 − 49 926 = 33 284;
    // the single premium is 83 210 × 0.6 = 49 926.
    EXPECT_EQ(Page3(140), "83.210");
    EXPECT_EQ(Page3(143), "0");
    EXPECT_EQ(Page3(144), "33.284");
    EXPECT_EQ(Page3(145), "49.926");

    // An invalid end date leaves no term to describe, so field 158 prints empty.
    h.FixedTermEnd.SetDate(2018, 13, 40);
    EXPECT_EQ(Page3(158), "");
}

// Template 112 is answered like page 3. Its field 155, which Page3 returns as empty text, is not
// present through the table.
TEST_F(OfferPage3FieldTexts, AnsweredThroughTheProviderTable) {
    SetUpOneSiteOffer();
    EXPECT_EQ(GetTemplateFieldText(g_Offer, {.templateId = 112, .field = 178}).text, "Szállítmánybiztosítás");
    EXPECT_FALSE(GetTemplateFieldText(g_Offer, {.templateId = 112, .field = 155}).present);
}

}  // namespace
