// The four header words: which first word a store writes, which files a read refuses and with
// which message, and the store's side effects on the approval bit sets.
#include <cstring>

#include "document/OfferFile.h"
#include "platform/testing/TestServices.h"
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/OfferFileWriter.h"

using testfile::OfferFileWriter;

namespace {

unsigned WordAt(const std::vector<BYTE>& bytes, size_t offset) {
    unsigned word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);  // the machine is little-endian, as the file
    return word;
}

constexpr const char* kModesOnly = "A file visszatöltése csak bizonyos üzemmódokban lehetséges!";
constexpr const char* kInvalid1 = "Érvénytelen file formátum! (1)";
constexpr const char* kInvalid2 = "Érvénytelen file formátum! (2)";
constexpr const char* kNewerProgram =
    "Érvénytelen file formátum!\nA visszatölteni kívánt állomány a program egy újabb verziójával készült, "
    "frissítse programját.";

}  // namespace

TEST_F(OfferFileTest, StoredHeaderMarksKvxOffersOnlyInTheKvxModes) {
    struct Case {
        const char* switches;
        int kvxMode;
        unsigned firstWord;
    } cases[] = {
        {"", 1, testfile::kOrdinaryMagic},      {"/kvx", 1, testfile::kKvxMagic},
        {"/adm", 1, testfile::kKvxMagic},       {"/kvx", 0, testfile::kOrdinaryMagic},
        {"/ksz", 1, testfile::kOrdinaryMagic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switches);
        SetSwitches(c.switches);
        g_Offer.KvxMode = c.kvxMode;
        const std::vector<BYTE> bytes = StoreOffer();
        EXPECT_EQ(WordAt(bytes, 0), c.firstWord);
        EXPECT_EQ(WordAt(bytes, 4), testfile::kFormatWord);
        EXPECT_EQ(WordAt(bytes, 8), 70u);
        EXPECT_EQ(WordAt(bytes, 12), 0u);
    }
}

TEST_F(OfferFileTest, OrdinaryOfferSavedAfterAKvxOfferIsOrdinaryAndLoadsAgain) {
    SetSwitches("/kvx");
    g_Offer.KvxMode = 1;
    ASSERT_EQ(WordAt(StoreOffer(), 0), testfile::kKvxMagic);
    g_Offer.KvxMode = 0;
    const std::vector<BYTE> ordinary = StoreOffer();
    EXPECT_EQ(WordAt(ordinary, 0), testfile::kOrdinaryMagic);
    SetSwitches("");
    g_Offer.ResetAll();
    testfile::ReadOffer(ordinary);
    EXPECT_EQ(g_Offer.LoadVersion, 70);
}

// The header words a read meets, the mode it runs in, and whether it reads on (to the end of these
// bytes, which hold only the first offer-level text) or refuses the file with a message.
TEST_F(OfferFileTest, ReadRefusesFilesOfOtherKindsAndNewerOwnFiles) {
    struct Case {
        unsigned firstWord;
        unsigned secondWord;
        int version;
        const char* switches;
        FileOrigin origin;
        const char* refusal;  // none: the file is read
    } cases[] = {
        {testfile::kOrdinaryMagic, testfile::kFormatWord, 70, "", FileOrigin::OwnFile, nullptr},
        {testfile::kKvxMagic, testfile::kFormatWord, 70, "", FileOrigin::OwnFile, kModesOnly},
        {testfile::kKvxMagic, testfile::kFormatWord, 70, "/kvx", FileOrigin::OwnFile, nullptr},
        {testfile::kKvxMagic, 0x12345678, 70, "/adm", FileOrigin::OwnFile, nullptr},
        {testfile::kOrdinaryMagic, 0x12345678, 70, "", FileOrigin::OwnFile, kInvalid2},
        {testfile::kOrdinaryMagic, 0x12345678, 70, "/kvx", FileOrigin::OwnFile, kInvalid1},
        {0x504B0304, testfile::kFormatWord, 70, "", FileOrigin::OwnFile, kInvalid2},
        {0x504B0304, testfile::kFormatWord, 70, "/adm", FileOrigin::OwnFile, kInvalid1},
        {testfile::kOrdinaryMagic, testfile::kFormatWord, 71, "", FileOrigin::OwnFile, kNewerProgram},
        {testfile::kOrdinaryMagic, testfile::kFormatWord, 71, "", FileOrigin::PredecessorFile, nullptr},
        {testfile::kOrdinaryMagic, testfile::kFormatWord, 2'000'000'000, "", FileOrigin::PredecessorFile, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.firstWord << " " << c.secondWord << std::dec << " v"
                                          << c.version << " " << c.switches);
        g_Offer.ResetAll();
        g_FileOrigin = c.origin;
        SetSwitches(c.switches);
        if (c.refusal) doubles::MessageBoxes().Expect(IDOK, c.refusal);
        const std::vector<BYTE> bytes =
            OfferFileWriter().Header(c.version, c.firstWord, c.secondWord).Text("Alkusz Kft.").Finish();

        const int cause = ReadStartOfOffer(bytes);

        if (c.refusal) {
            EXPECT_EQ(cause, CArchiveException::genericException);
            EXPECT_EQ(doubles::MessageBoxes().Shown().back().text, c.refusal);
            EXPECT_TRUE(g_Offer.BrokerName.IsEmpty()) << "nothing is read after a refusal";
        } else {
            EXPECT_EQ(cause, CArchiveException::endOfFile);
            EXPECT_EQ(g_Offer.BrokerName, "Alkusz Kft.");
            EXPECT_EQ(g_Offer.LoadVersion, c.version);
        }
    }
}

TEST_F(OfferFileTest, ShortHeaderIsAFileThatEndsEarly) {
    for (size_t length : {0, 3, 7, 11, 15}) {
        std::vector<BYTE> bytes = OfferFileWriter().Header(70).Finish();
        bytes.resize(length);
        EXPECT_EQ(ReadStartOfOffer(bytes), CArchiveException::endOfFile) << length;
    }
}

// Head office approves what it saves: the approved copies follow the bit sets; another mode writes
// them as they were read. Bits 0 to 2 of set A are written, then cleared in memory.
TEST_F(OfferFileTest, StoreTakesApprovedCopiesInHeadOfficeModeAndClearsDiscountBits) {
    for (const char* switches : {"/adm", "/kvx", ""}) {
        SCOPED_TRACE(switches);
        SetSwitches(switches);
        g_Offer.ResetAll();
        g_Offer.LoadVersion = 41;
        g_Offer.ApprovalFlagsA = 0x107;
        g_Offer.ApprovalFlagsB = 0x21;
        g_Offer.ApprovedFlagsA = 0x40;
        g_Offer.ApprovedFlagsB = 0x2;
        const bool headOffice = std::strcmp(switches, "/adm") == 0;

        const std::vector<BYTE> bytes = StoreOffer();

        EXPECT_EQ(g_Offer.LoadVersion, 0);
        EXPECT_EQ(g_Offer.ApprovalFlagsA, 0x100) << "bits 0 to 2 cleared after the write";
        EXPECT_EQ(g_Offer.ApprovedFlagsA, headOffice ? 0x107 : 0x40);
        EXPECT_EQ(g_Offer.ApprovedFlagsB, headOffice ? 0x21 : 0x2);
        SetSwitches("");
        g_Offer.ResetAll();
        testfile::ReadOffer(bytes);
        EXPECT_EQ(g_Offer.ApprovedFlagsA, headOffice ? 0x107 : 0x40);
        EXPECT_EQ(g_Offer.ApprovalFlagsA, 0x100) << "a read clears them too";

        // The first two groups of offer-level items stand alike in every version: read as a file of
        // version 2, the bytes show the set as written.
        std::vector<BYTE> asVersion2(bytes.begin(), bytes.begin() + 16 + 300);
        asVersion2[8] = 2;
        g_Offer.ResetAll();
        ReadStartOfOffer(asVersion2);
        EXPECT_EQ(g_Offer.ApprovalFlagsA, 0x107) << "the bits are in the file";
    }
}
