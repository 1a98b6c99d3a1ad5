// The data-recovery and winery modules of a site: premiums, the winery's automatic minimum, limit
// tests, comparison and their blocks of the offer file.
#include <gtest/gtest.h>

#include "HungarianNumericLocale.h"
#include "RecordFileSupport.h"
#include "document/CAdatmentes.h"
#include "document/CBoraszat.h"
#include "document/ShellGlobals.h"

namespace {

TEST(DataRecovery, PremiumsOfThePackageRows) {
    CAdatmentes module;
    // The four array slots stand for rows 10–13.
    module.RowCover = {1, 2, 0, 3};   // rows 10, 11, 12, 13; cover 3 does not exist
    module.RowPieces = {2, 1, 5, 4};
    // Row 10, cover 1, 2 pieces: 2 × 9 570 = 19 140. Row 11, cover 2, 1 piece: 17 925. Cover 0 and
    // the nonexistent cover 3 give 0.
    EXPECT_EQ(module.GetRowPremium(10), 2 * 9'570);
    EXPECT_EQ(module.GetRowPremium(11), 17'925);
    EXPECT_EQ(module.GetRowPremium(12), 0);
    EXPECT_EQ(module.GetRowPremium(13), 0);
    // 19 140 + 17 925 = 37 065, the sum of the rows that have a premium.
    EXPECT_EQ(module.GetTotalPremium(), 37'065);
    // Only rows 10 and 11 count as chosen. Row 13 names cover 3, which does not exist, so it is
    // not counted.
    EXPECT_EQ(module.CountChosenRows(), 2);
    EXPECT_EQ(module.GetRowPremium(9), 0);
    // Rows outside 10–13 give 0, and so does GetPieceCount for row 14.
    EXPECT_EQ(module.GetRowPremium(14), 0);
    EXPECT_EQ(module.GetPieceCount(13), 4);
    EXPECT_EQ(module.GetPieceCount(14), 0);
    // The static form takes row, cover and pieces directly: row 12, cover 2, 3 pieces gives 3 × 13
    // 145. A negative cover gives 0.
    EXPECT_DOUBLE_EQ(CAdatmentes::CalcRowPremium(12, 2, 3), 3 * 13'145.0);
    EXPECT_DOUBLE_EQ(CAdatmentes::CalcRowPremium(13, -1, 3), 0.0);
}

TEST(DataRecovery, PackageRowsAndChoiceTexts) {
    EXPECT_EQ(CAdatmentes::GetPackageSumInsured(12, 1), 550'000);
    EXPECT_EQ(CAdatmentes::GetPackageSumInsured(13, 2), 750'000);
    EXPECT_DOUBLE_EQ(CAdatmentes::GetPackageRate(11, 1), 0.0191);
    EXPECT_DOUBLE_EQ(CAdatmentes::GetPackageRate(11, 3), 0.0);
    // Package numbers do not follow row order: row 12 is package 3 and row 11 is package 4.
    EXPECT_EQ(CAdatmentes::GetPackageName(12), "Adatmentés bizt.csomag 3.");
    EXPECT_EQ(CAdatmentes::GetPackageName(11), "Adatmentés bizt.csomag 4.");
    EXPECT_EQ(CAdatmentes::GetPackageName(14), "");
    EXPECT_EQ(CAdatmentes::GetCoverChoiceCount(10), 3);
    EXPECT_EQ(CAdatmentes::GetCoverChoiceCount(9), 0);
    EXPECT_EQ(CAdatmentes::GetCoverChoiceText(13, 2), "bővített");
    EXPECT_EQ(CAdatmentes::GetCoverChoiceText(13, 3), "");
    // The piece choices run from 0, shown as "---", to 40, shown as "40 darab", which makes 41.
    // Index 41 and rows outside the table give an empty text.
    EXPECT_EQ(CAdatmentes::GetPieceChoiceCount(10), 41);
    EXPECT_EQ(CAdatmentes::GetPieceChoiceCount(15), 0);
    EXPECT_EQ(CAdatmentes::GetPieceChoiceText(10, 0), "---");
    EXPECT_EQ(CAdatmentes::GetPieceChoiceText(10, 40), "40 darab");
    EXPECT_EQ(CAdatmentes::GetPieceChoiceText(10, 41), "");
    EXPECT_EQ(CAdatmentes::GetPieceChoiceText(8, 1), "");
}

TEST(DataRecovery, BlockOfTheOfferFile) {
    CAdatmentes module;
    module.RowCover = {1, 2, 2, 1};
    module.RowPieces = {3, 4, 5, 6};
    const std::vector<BYTE> bytes = StoreBlock(module);
    // The block holds eight 4-byte ints.
    ASSERT_EQ(bytes.size(), 32u);

    CAdatmentes read;
    LoadBlock(read, bytes, 65);
    EXPECT_EQ(read.CountDifferences(module), 0);

    // Files below version 65 have rows 10 and 11 only: cover 10, cover 11, pieces 10, pieces 11.
    CAdatmentes old;
    // Set before the read to show that an old file clears rows 12 and 13.
    old.RowCover[2] = 2;
    // The first 16 bytes of a version-65 block read as a whole old block, giving covers 1 and 2
    // and pieces 3 and 4. So the newer layout keeps the four old ints first and appends rows 12
    // and 13 after them.
    LoadBlock(old, std::vector<BYTE>(bytes.begin(), bytes.begin() + 16), 64);
    EXPECT_EQ(old.RowCover, (std::array<int, 4>{1, 2, 0, 0}));
    EXPECT_EQ(old.RowPieces, (std::array<int, 4>{3, 4, 0, 0}));
}

struct WineryCase {
    unsigned Amount;
    int Index;
    unsigned Base;
    double Factor;
    unsigned Premium;
};

// The base is Amount × the limit's rate: 10 000 × 4 for index 1, 2 300 × 6 for index 3, 50 000 ×
// 10 for index 7. A base under 100 000 gets the smallest two-decimal factor that reaches 100 000:
// 13 800 × 7.24 gives only 99 912, so 7.25 is used and gives 100 050. A base at or above the
// minimum keeps factor 1.0.
TEST(Winery, AutomaticMinimumPremium) {
    const WineryCase cases[] = {
        {10'000, 1, 40'000, 2.5, 100'000},   {2'300, 3, 13'800, 7.25, 100'050},
        {3'475, 1, 13'900, 7.20, 100'080},   {50'000, 7, 500'000, 1.0, 500'000},
        {25'000, 1, 100'000, 1.0, 100'000},  {1, 1, 4, 25'000.0, 100'000},
    };
    // The factor search must not depend on the user's decimal comma.
    HungarianNumericLocale hungarian;
    for (const WineryCase& c : cases) {
        SCOPED_TRACE(c.Amount);
        CBoraszat winery;
        // The starting factor 3.0 must be overwritten by the computed one.
        winery.PremiumFactor = 3.0;
        EXPECT_EQ(CBoraszat::CalcBasePremium(c.Amount, c.Index), c.Base);
        EXPECT_EQ(winery.CalcPremium(c.Amount, c.Index), c.Premium);
        EXPECT_DOUBLE_EQ(winery.PremiumFactor, c.Factor);
        // The static form returns the same factor without touching any object.
        EXPECT_DOUBLE_EQ(CBoraszat::CalcMinimumPremiumFactor(c.Amount, c.Index), c.Factor);
    }
}

TEST(Winery, PremiumWithoutTheAutomaticMinimumOrWithoutData) {
    CBoraszat winery;
    winery.AutoMinimum = 0;
    winery.PremiumFactor = 1.5;
    // Without the automatic minimum, 1 000 × 4 × 1.5 gives 6 000, and the stored factor stays 1.5.
    EXPECT_EQ(winery.CalcPremium(1'000, 1), 6'000u);
    EXPECT_DOUBLE_EQ(winery.PremiumFactor, 1.5);

    winery.AutoMinimum = 1;
    // An amount of 0 or limit index 0 gives 0 and leaves the factor alone, even with the automatic
    // minimum on.
    EXPECT_EQ(winery.CalcPremium(0, 3), 0u);  // nothing changes
    EXPECT_EQ(winery.CalcPremium(5'000, 0), 0u);
    EXPECT_DOUBLE_EQ(winery.PremiumFactor, 1.5);
    EXPECT_EQ(winery.CalcPremium(5'000, 8), 0u);  // an unknown limit has rate 0

    winery.Amount = 2'300;
    winery.LimitIndex = 3;
    // GetPremium uses the stored Amount and LimitIndex, so it matches the 2 300 / index 3 row of
    // the table.
    EXPECT_EQ(winery.GetPremium(), 100'050u);
}

TEST(Winery, LimitTablesAndTests) {
    EXPECT_DOUBLE_EQ(CBoraszat::GetLimitRate(4), 8);
    EXPECT_DOUBLE_EQ(CBoraszat::GetLimitRate(8), 0);
    EXPECT_EQ(CBoraszat::GetLimitText(7), "50.000 eFt/kár/év");
    EXPECT_EQ(CBoraszat::GetLimitText(-1), "");
    EXPECT_EQ(CBoraszat::GetDeductibleText(), "20%, min. 100.000 Ft");
    EXPECT_EQ(CBoraszat::GetMinimumPremium(), 100'000u);

    // Index 4 counts as above a fifth of 40 000 and index 3 does not. An amount of 0 or index 0
    // always gives 0.
    EXPECT_EQ(CBoraszat::LimitAboveFifthOfAmount(40'000, 4), 1);
    EXPECT_EQ(CBoraszat::LimitAboveFifthOfAmount(40'000, 3), 0);
    EXPECT_EQ(CBoraszat::LimitAboveFifthOfAmount(0, 4), 0);
    EXPECT_EQ(CBoraszat::LimitAboveFifthOfAmount(1'000, 0), 0);
    CBoraszat winery;
    winery.Amount = 40'000;
    winery.LimitIndex = 5;
    EXPECT_EQ(winery.IsLimitAboveFifthOfAmount(), 1);
    EXPECT_EQ(winery.IsHighLimit(), 1);
    // Against Amount 40 000, ExceedsAmount gives 1 for 39 999 and 0 for 40 000.
    EXPECT_EQ(winery.ExceedsAmount(39'999), 1);
    EXPECT_EQ(winery.ExceedsAmount(40'000), 0);

    // g_UserMode is shared, and the test returns it to Agent at its end. Which indices count as
    // high depends on the mode: index 5 for a senior specialist, but not index 7 for head office.
    g_UserMode = UserMode::SeniorSpecialist;
    EXPECT_EQ(CBoraszat::IsHighLimitForUser(5), 1);
    EXPECT_EQ(CBoraszat::IsHighLimitForUser(4), 0);
    g_UserMode = UserMode::HeadOffice;
    EXPECT_EQ(CBoraszat::IsHighLimitForUser(7), 0);
    g_UserMode = UserMode::Agent;
}

TEST(Winery, ActivitiesAndComparison) {
    EXPECT_EQ(CBoraszat::IsWineryActivity(ActivityRowOf("1593")), 1);
    EXPECT_EQ(CBoraszat::IsWineryActivity(ActivityRowOf("1594")), 1);
    EXPECT_EQ(CBoraszat::IsWineryActivity(ActivityRowOf("6512")), 0);
    EXPECT_EQ(CBoraszat::IsWineryActivity(-1), 0);
    EXPECT_EQ(CBoraszat::IsNotWineryActivity(-1), 1);

    g_Offer.ResetAll();
    g_Offer.Sites[2].ActivityIndex = ActivityRowOf("1593");
    EXPECT_EQ(CBoraszat::IsNotWineryActivityOfSite(2), 0);
    EXPECT_EQ(CBoraszat::IsNotWineryActivityOfSite(16), 1);
    g_Offer.ResetAll();

    CBoraszat a, b;
    // The factor is compared with a tolerance: a difference of 0.00009 is not counted, and 0.0002
    // is.
    b.PremiumFactor = 1.00009;
    EXPECT_EQ(a.CountDifferences(b), 0);
    b.PremiumFactor = 1.0002;
    EXPECT_NE(a.CountDifferences(b), 0);
    b.CopyFrom(a);
    b.AutoMinimum = 0;
    EXPECT_NE(a.CountDifferences(b), 0);
}

TEST(Winery, BlockOfTheOfferFile) {
    CBoraszat winery;
    winery.AutoMinimum = 0;
    winery.LimitIndex = 3;
    winery.Amount = 2'300;
    winery.PremiumFactor = 7.25;
    const std::vector<BYTE> bytes = StoreBlock(winery);
    // Three 4-byte ints and one 8-byte double make 20 bytes.
    ASSERT_EQ(bytes.size(), 20u);

    CBoraszat read;
    LoadBlock(read, bytes, 67);
    EXPECT_EQ(read.CountDifferences(winery), 0);

    CBoraszat old;
    old.AutoMinimum = 0;
    // A version-66 block is the first 16 bytes, without AutoMinimum, so AutoMinimum must be the
    // last four bytes of the newer block.
    LoadBlock(old, std::vector<BYTE>(bytes.begin(), bytes.begin() + 16), 66);
    // The old file carries no AutoMinimum, so it becomes 1 although the object held 0 before the
    // read.
    EXPECT_EQ(old.AutoMinimum, 1);
    EXPECT_EQ(old.Amount, 2'300);
    EXPECT_DOUBLE_EQ(old.PremiumFactor, 7.25);
}

}  // namespace
