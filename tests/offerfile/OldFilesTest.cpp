// Whole files of older versions, written item by item by the test writer, read back with the
// conversions of those versions; and files whose counts reach beyond the offer.
#include <filesystem>

#include "document/OfferFile.h"
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/RecordBlockWriter.h"

using testfile::OfferFileWriter;
using testfile::SiteValues;
using T = CTavrin;

namespace {

// The site count the file stores is passed apart from the sites written, so a test can make the
// two disagree, as the damaged-file tests do.
std::vector<BYTE> OldFile(int version, int storedSiteCount, const std::vector<SiteValues>& sites,
                          std::vector<testfile::GivenItem> items = {}) {
    return testfile::WholeFile(version, {.items = std::move(items), .sites = sites, .storedSiteCount = storedSiteCount});
}

}  // namespace

// Each listed version is read whole from the same two sites, so the expectations below differ only
// by the version gates of the items they check.
TEST_F(OfferFileTest, OldFilesReadWholeWithTheirConversions) {
    for (int version : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 14, 18, 20, 21, 24, 25, 32, 36, 38, 40, 47, 48, 53, 58, 66, 69, 70}) {
        SCOPED_TRACE(version);
        g_Offer.ResetAll();
        const std::vector<SiteValues> sites = {
            {.activity = 10, .buildingOwn = 5000, .furtherBuildings = 2, .equipmentRowSum = 300},
            {.buildingOwn = 700}};
        testfile::ReadOffer(testfile::WholeFile(version, {.sites = sites}));

        EXPECT_EQ(g_Offer.LoadVersion, version);
        EXPECT_EQ(g_Offer.SiteCount, 2);
        // The first site has several buildings: its sums are its building list's totals, 10 and 20 eFt
        // in the files that carry the list, none in older files; the file's 5 000 eFt gives way.
        EXPECT_EQ(g_Offer.Sites[0].BuildingOwn, version >= 21 ? 30 : 0);
        EXPECT_EQ(g_Offer.Sites[1].BuildingOwn, 700);
        EXPECT_EQ(g_Offer.Sites[1].Address.Town, "Budapest");
        // The building list, and with it the count of further buildings, is read only from version
        // 21 on; older files leave the count at 0.
        EXPECT_EQ(g_Offer.Sites[0].BuildingCount, version >= 21 ? 2 : 0);
        if (version >= 21) {
            // The second entry of the list carries 20, the other half of the 30 eFt total checked
            // above.
            EXPECT_EQ(g_Offer.Sites[0].Buildings[1].BuildingOwn, 20);
        }
        EXPECT_EQ(g_Offer.Sites[0].Building.FloorArea, version >= 20 ? 120 : 0);
        EXPECT_EQ(g_Offer.Sites[0].EquipmentTable.Rows[0].SumInsured, version >= 24 ? 300 : 0);
        EXPECT_EQ(g_Offer.Header.InterruptionPeriodChoice, 3);
        EXPECT_EQ(g_Offer.Mandate.PrintThreeCopies, 1) << "a mandate built from the mirror";
    }
}

// A stored count of 0 is read as five sites, and the fifth site's sum shows that five site blocks
// were actually read.
TEST_F(OfferFileTest, StoredSiteCountZeroMeansFiveSites) {
    const std::vector<SiteValues> sites = {{}, {}, {}, {}, {.buildingOwn = 55}};
    testfile::ReadOffer(OldFile(4, 0, sites));
    EXPECT_EQ(g_Offer.SiteCount, 5);
    EXPECT_EQ(g_Offer.Sites[4].BuildingOwn, 55);

    g_Offer.ResetAll();
    // An offer held with no sites is stored as five, so the stored bytes read back to five sites
    // as well.
    g_Offer.SiteCount = 0;
    const std::vector<BYTE> stored = StoreOffer();
    EXPECT_EQ(g_Offer.SiteCount, 5) << "the store writes five sites too";
    g_Offer.ResetAll();
    testfile::ReadOffer(stored);
    EXPECT_EQ(g_Offer.SiteCount, 5);
}

// Files before version 7 kept the business-policy discount as bits 0 to 2 of approval set A.
TEST_F(OfferFileTest, OldDiscountBitsBecomeTheBusinessPolicyDiscount) {
    // Bit 0 gives 5, bit 1 gives 10 and bit 2 gives 15, tried in that order: 0x5 reads as 5 and
    // 0x6 as 10. With none of the three bits set, as in 0x0 or 0x8, the stored discount of 3
    // stays.
    struct Case {
        int version;
        int flagsA;
        int discount;
    } cases[] = {
        {4, 0x1, 5}, {4, 0x2, 10}, {4, 0x4, 15}, {4, 0x5, 5}, {4, 0x6, 10}, {4, 0x0, 3}, {4, 0x8, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "v" << c.version << " bits " << c.flagsA);
        g_Offer.ResetAll();
        testfile::ReadOffer(
            OldFile(c.version, 1, {{}}, {{&T::ApprovalFlagsA, c.flagsA}, {&T::BusinessPolicyDiscount, 3}}));
        EXPECT_EQ(g_Offer.BusinessPolicyDiscount, c.discount);
        // The read takes the discount from the flags but leaves the flags themselves as stored.
        EXPECT_EQ(g_Offer.ApprovalFlagsA, c.flagsA);
    }
}

TEST_F(OfferFileTest, SiteMigrationsOfOldFilesRunInTheSiteBlocks) {
    // In a version 4 site block a stored deductible of 3 is read as 7, and a stored first-risk
    // share of 7 is read as 2.
    testfile::ReadOffer(OldFile(4, 1, {{.propertyDeductible = 3, .firstRiskShare = 7}}));
    EXPECT_EQ(g_Offer.Sites[0].PropertyDeductible, 7) << "the old deductible list";
    EXPECT_EQ(g_Offer.Sites[0].FirstRiskShare, 2) << "the old first-risk list";
}

// A site count beyond the offer's sixteen slots makes the file a damaged one: the read stops as at
// the end of a file, and the load leaves a new offer.
TEST_F(OfferFileTest, SiteCountOutsideTheSlotsIsADamagedFile) {
    // A count below zero, just above sixteen, or far above it each ends the read as at the end of
    // the file.
    for (int count : {-1, 17, 1'000'000}) {
        SCOPED_TRACE(count);
        g_Offer.ResetAll();
        EXPECT_EQ(ReadStartOfOffer(OldFile(4, count, {{}})), CArchiveException::endOfFile);
    }
    // Sixteen is the largest count that is read: all sixteen sites are filled, and the last one is
    // checked.
    const std::vector<BYTE> sixteen = OldFile(4, 16, std::vector<SiteValues>(16, SiteValues{.buildingOwn = 1}));
    g_Offer.ResetAll();
    testfile::ReadOffer(sixteen);
    EXPECT_EQ(g_Offer.SiteCount, 16);
    EXPECT_EQ(g_Offer.Sites[15].BuildingOwn, 1);
}

TEST_F(OfferFileTest, LoadOfADamagedFileLeavesANewOffer) {
    const std::filesystem::path folder = std::filesystem::path(CORVA_TEST_OUTPUT_DIR) / "offerfile-damaged";
    std::filesystem::create_directories(folder);
    const CString path = (folder / "serult.tvd").string().c_str();
    // Forty sites lie beyond the slots, so the party name written before them must not survive the
    // load.
    const std::vector<BYTE> damaged = OldFile(4, 40, {{}}, {{&T::PartyName, "Alfa Bt."}});
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write(damaged.data(), static_cast<UINT>(damaged.size()));
        file.Close();
    }
    // A value from a previous offer shows that the failed load resets everything and keeps nothing
    // of what was there before.
    g_Offer.BrokerName = "előző ajánlat";

    EXPECT_THROW(LoadOfferFile(path), CArchiveException);

    auto fresh = std::make_unique<CTavrin>();
    // The load version is copied over, so every other member is compared against a brand-new
    // offer.
    fresh->LoadVersion = g_Offer.LoadVersion;
    EXPECT_FALSE(g_Offer.DiffersFrom(*fresh));
    EXPECT_TRUE(g_Offer.PartyName.IsEmpty());
}

TEST_F(OfferFileTest, SavedFileLoadsBack) {
    const std::filesystem::path folder = std::filesystem::path(CORVA_TEST_OUTPUT_DIR) / "offerfile-save";
    std::filesystem::create_directories(folder);
    const CString path = (folder / "Alfa Bt.tvd").string().c_str();
    g_Offer.PartyName = "Alfa Bt.";
    g_Offer.SiteCount = 2;
    g_Offer.Sites[1].Address.Town = "Győr";
    SaveOfferFile(path);

    g_Offer.ResetAll();
    LoadOfferFile(path);
    EXPECT_EQ(g_Offer.PartyName, "Alfa Bt.");
    EXPECT_EQ(g_Offer.Sites[1].Address.Town, "Győr");
    // A save writes version 70, so the file reads back as that version.
    EXPECT_EQ(g_Offer.LoadVersion, 70);
}

// Files before version 11 kept the revision flag and its reason in site 1's clause record.
TEST_F(OfferFileTest, OldRevisionFlagMovesFromSite1ToTheOfferClauses) {
    const SiteValues revised{.coldStoreClause = 1, .reservedClauseText = "Új tulajdonos"};
    for (int version : {10, 11}) {
        SCOPED_TRACE(version);
        g_Offer.ResetAll();
        testfile::ReadOffer(testfile::WholeFile(version, {.header = {.clauseFlags = 0x1}, .sites = {revised, revised}}));
        // In version 10 site 1's flag sets bit 0x4 of the offer's clause flags, turning 0x1 into
        // 0x5. Its text becomes the revision reason, and both are cleared from site 1.
        const bool moved = version < 11;
        EXPECT_EQ(g_Offer.Header.ClauseFlags, moved ? 0x5 : 0x1);
        EXPECT_EQ(g_Offer.Header.RevisionReason, moved ? "Új tulajdonos" : "");
        EXPECT_EQ(g_Offer.Sites[0].Clauses.ColdStoreClause, moved ? 0 : 1);
        EXPECT_EQ(g_Offer.Sites[0].Clauses.ReservedClauseText, moved ? "" : "Új tulajdonos");
        // Site 2 keeps its flag and its text in every version.
        EXPECT_EQ(g_Offer.Sites[1].Clauses.ColdStoreClause, 1) << "only site 1 held the flag";
    }
}
