// The limits of what an offer file holds, kept on both sides: the reader takes back amounts no edit
// allows and refuses what no writer of ours writes; the writer never writes what the reader would
// refuse or what the code page cannot hold; bytes the code page leaves undefined survive.
#include <cerrno>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "document/OfferFile.h"
#include "platform/testing/TestServices.h"
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/OfferFileWriter.h"

namespace fs = std::filesystem;

namespace {

// The largest nine-digit amount: the read keeps stored amounts from 0 to this and takes back any
// other as 0.
constexpr int kMaxAmount = 999'999'999;

// member returns a reference into the offer it is given, so one case sets a field before storing
// and reads the same field of the reloaded g_Offer.
struct AmountCase {
    const char* name;
    int& (*member)(CTavrin&);
};

// Amounts the pages take in numeric edits of at most nine digits, one of each record.
const AmountCase kAmounts[] = {
    {"GlassArea", [](CTavrin& o) -> int& { return o.Sites[1].GlassArea[2]; }},
    {"GlassUnitPrice", [](CTavrin& o) -> int& { return o.Sites[0].GlassUnitPrice[0]; }},
    {"BuildingOwn", [](CTavrin& o) -> int& { return o.Sites[1].BuildingOwn; }},
    {"EquipmentSum", [](CTavrin& o) -> int& { return o.Sites[0].EquipmentSum[3]; }},
    {"Turnover", [](CTavrin& o) -> int& { return o.Header.Turnover; }},
    {"LoanAmount", [](CTavrin& o) -> int& { return o.LoanAmount; }},
    {"further building StockOwn", [](CTavrin& o) -> int& { return o.Sites[1].Buildings[0].StockOwn; }},
    {"equipment table row", [](CTavrin& o) -> int& { return o.Sites[0].EquipmentTable.Rows[4].SumInsured; }},
    {"base-data table row", [](CTavrin& o) -> int& { return o.Sites[0].BaseDataTable.Rows[7].StockForeign; }},
    {"solar sum insured", [](CTavrin& o) -> int& { return o.Sites[1].Solar.SumInsured; }},
    {"floor area", [](CTavrin& o) -> int& { return o.Sites[0].Building.FloorArea; }},
};

// The second site and its one further building make the cases on Sites[1] and Buildings[0] part of
// the stored file; it runs before the read too, so every read starts from the same offer.
void PrepareTwoSites() {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 2;
    g_Offer.Sites[1].BuildingCount = 1;
    g_Offer.Sites[1].Buildings.resize(1);
}

// The whole file as bytes, to compare with what a failed save must leave.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a folder of its own named after it, emptied first, holding one file with the text
// old, which the tests expect every failed save to leave untouched.
class OfferFileOnDiskTest : public OfferFileTest {
protected:
    void SetUp() override {
        OfferFileTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(CORVA_TEST_OUTPUT_DIR) / "OfferFileOnDisk" / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_path = (m_folder / "ajánlat.tvd").string();
        std::ofstream(m_path) << "old";
    }

    fs::path m_folder;
    std::string m_path;
};

}  // namespace

TEST_F(OfferFileTest, AmountsNoEditTakesAreReadAs0AndTheEditsLimitsAreKept) {
    for (const AmountCase& c : kAmounts) {
        SCOPED_TRACE(c.name);
        // The first four values lie outside 0 to kMaxAmount and must read as 0, so 1,000,000,000
        // becomes 0; the last three come back as stored.
        for (const int stored : {-1, kMaxAmount + 1, INT_MIN, INT_MAX, 0, 1, kMaxAmount}) {
            PrepareTwoSites();
            c.member(g_Offer) = stored;
            const std::vector<BYTE> bytes = StoreOffer();
            PrepareTwoSites();
            testfile::ReadOffer(bytes);
            EXPECT_EQ(c.member(g_Offer), stored >= 0 && stored <= kMaxAmount ? stored : 0) << stored;
        }
    }
}

// Every glass row of every site at the largest area and unit price the fields take: a file holding
// them reads them as 0; held in memory, the sums stay at the largest value a 64-bit sum holds
// instead of overflowing.
TEST_F(OfferFileTest, GlassSumsOfTheLargestAmountsDoNotOverflow) {
    g_Offer.SiteCount = CTavrin::kSiteSlots;
    // Kept as a lambda so the same rows can be put back in memory after the read took them as 0.
    const auto largestRows = [] {
        for (CTelephely& site : g_Offer.Sites) {
            site.GlassArea = {kMaxAmount, kMaxAmount, kMaxAmount, kMaxAmount};
            site.GlassUnitPrice = {kMaxAmount, kMaxAmount, kMaxAmount, kMaxAmount};
        }
    };
    largestRows();
    const std::vector<BYTE> bytes = StoreOffer();
    g_Offer.ResetAll();
    testfile::ReadOffer(bytes);
    // No edit takes a row above the largest amount: the read takes both its values as 0.
    EXPECT_EQ(g_Offer.Sites[3].GetItemisedGlassSumInsured(), 0);
    largestRows();
    // 999,999,999 squared is 999,999,998,000,000,001, so four rows make about 4.0e18, below
    // LLONG_MAX of about 9.22e18: one site's sum is exact.
    const LONGLONG row = LONGLONG{kMaxAmount} * kMaxAmount;
    EXPECT_EQ(g_Offer.Sites[3].GetItemisedGlassSumInsured(), 4 * row);
    // At least four sites each hold about 4.0e18, together more than LLONG_MAX, which is where
    // this limit is expected to stop.
    EXPECT_EQ(g_Offer.GetGlassLimit(0, 0), LLONG_MAX);
    EXPECT_EQ(g_Offer.GetGlassLimit(1, 8), 1000);  // the first-loss limit is the table's

    // Amounts typed as negative on a page: the sum stops at the smallest value.
    g_Offer.Sites[0].GlassArea = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    g_Offer.Sites[0].GlassUnitPrice = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    // INT_MIN times INT_MIN is 2^62, a positive product; four rows make 2^64, above LLONG_MAX, so
    // this sum stops at the largest value.
    EXPECT_EQ(g_Offer.Sites[0].GetItemisedGlassSumInsured(), LLONG_MAX);
    g_Offer.Sites[0].GlassUnitPrice = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    // INT_MAX times INT_MIN is about -4.61e18; four rows make about -1.84e19, below LLONG_MIN,
    // where the sum stops.
    EXPECT_EQ(g_Offer.Sites[0].GetItemisedGlassSumInsured(), LLONG_MIN);
}

// A file whose version is negative is damaged, not a very old file: the same bytes under version
// 0 read.
TEST_F(OfferFileTest, NegativeFormatVersionIsDamaged) {
    for (const int version : {0, -1, INT_MIN}) {
        testfile::OfferFileWriter writer;
        writer.Header(version);
        // The 40,000 zero ints give the version-0 read the bytes it is expected to take without
        // throwing; the negative versions carry the same bytes, so only the version decides.
        for (int i = 0; i < 40'000; ++i) writer.Int(0);
        const std::vector<BYTE> bytes = writer.Finish();
        g_Offer.ResetAll();
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        if (version == 0) {
            EXPECT_NO_THROW(g_Offer.Serialize(ar));
            continue;
        }
        // A negative version must end in a CArchiveException with genericException; a read that
        // returns counts as a failure.
        try {
            g_Offer.Serialize(ar);
            ADD_FAILURE() << "version " << version << " was read";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::genericException) << version;
        }
    }
}

TEST(OfferFileText, TextsLongerThan1MiBAreDamaged) {
    // A length of exactly kMaxTextBytes reads; one byte more, and a length of 2^30, must be
    // refused.
    for (const ULONGLONG length : {CArchive::kMaxTextBytes, CArchive::kMaxTextBytes + 1, ULONGLONG{1} << 30}) {
        CMemFile file;
        CArchive out(&file, CArchive::store);
        // The 0xFF byte and 0xFFFF word are the prefix after which the text's length follows as a
        // 32-bit count.
        out << BYTE{0xFF} << WORD{0xFFFF} << static_cast<DWORD>(length);
        // At most kMaxTextBytes + 1 bytes of text follow, so for 2^30 the count claims far more
        // than the file holds, and the expected cause is still genericException.
        const std::string text(static_cast<size_t>(std::min(length, CArchive::kMaxTextBytes + 1)), 'a');
        out.Write(text.data(), static_cast<UINT>(text.size()));
        out.Close();
        const std::vector<BYTE> bytes = file.Detach();
        CMemFile in(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive ar(&in, CArchive::load);
        CString read;
        if (length == CArchive::kMaxTextBytes) {
            ar >> read;
            EXPECT_EQ(static_cast<ULONGLONG>(read.GetLength()), length);
            continue;
        }
        try {
            ar >> read;
            ADD_FAILURE() << length << " bytes were read";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::genericException) << length;
        }
    }
}

TEST_F(OfferFileTest, BuildingCountOutsideItsRangeIsWrittenAsTheBuildingsTheSiteHolds) {
    // -1 and INT_MIN lie below the range and 151 and INT_MAX above it; for each the count reads
    // back as the three buildings the site holds, and the third building's 700 survives.
    for (const int count : {-1, 151, INT_MAX, INT_MIN}) {
        g_Offer.ResetAll();
        g_Offer.SiteCount = 1;
        g_Offer.Sites[0].Buildings.resize(3);
        g_Offer.Sites[0].Buildings[2].BuildingOwn = 700;
        g_Offer.Sites[0].BuildingCount = count;
        const std::vector<BYTE> bytes = StoreOffer();
        g_Offer.ResetAll();
        ASSERT_NO_THROW(testfile::ReadOffer(bytes)) << count;
        EXPECT_EQ(g_Offer.Sites[0].BuildingCount, 3) << count;
        EXPECT_EQ(g_Offer.Sites[0].Buildings[2].BuildingOwn, 700) << count;
    }
    // More buildings than a site may have: the first 150 are written.
    g_Offer.ResetAll();
    // 160 is above the 150 a site may have, so the file holds the first 150 buildings and the
    // count reads as 150.
    g_Offer.Sites[0].Buildings.resize(160);
    g_Offer.Sites[0].BuildingCount = 160;
    const std::vector<BYTE> bytes = StoreOffer();
    g_Offer.ResetAll();
    ASSERT_NO_THROW(testfile::ReadOffer(bytes));
    EXPECT_EQ(g_Offer.Sites[0].BuildingCount, 150);
}

TEST_F(OfferFileTest, BytesTheCodePageLeavesUndefinedComeBackUnchanged) {
    // The written bytes must contain these bytes as entered, and storing the reloaded offer must
    // give the identical file, so the read does not alter them either.
    const std::string undefined = "\x81\x83\x88\x90\x98";
    g_Offer.PartyName = CString::FromCp1250("Kft." + undefined);
    g_Offer.Sites[0].Address.Street = CString::FromCp1250(undefined + " utca");
    const std::vector<BYTE> written = StoreOffer();
    const std::string bytes(written.begin(), written.end());
    EXPECT_NE(bytes.find("Kft." + undefined), std::string::npos);
    EXPECT_NE(bytes.find(undefined + " utca"), std::string::npos);

    g_Offer.ResetAll();
    testfile::ReadOffer(written);
    EXPECT_EQ(StoreOffer(), written);
}

TEST_F(OfferFileOnDiskTest, TextTheCodePageCannotHoldIsRefusedNamingWhereItStands) {
    struct Case {
        void (*enter)(CTavrin&);
        const char* message;
    };
    const Case cases[] = {
        {[](CTavrin& o) { o.Sites[2].Address.Street = "Fő utca ✓ 2."; },
         "Az ajánlat nem menthető: egy szövegében olyan karakter (✓) áll, amelyet az ajánlati fájl nem tud tárolni."
         "\n\nHely: 3. részletező\nSzöveg: „Fő utca ✓ 2.”\n\nJavítsa a szöveget, majd mentse újra."},
        {[](CTavrin& o) { o.Header.SpecialAgreementFreeText = "Különös feltétel: ñ"; },
         "Az ajánlat nem menthető: egy szövegében olyan karakter (ñ) áll, amelyet az ajánlati fájl nem tud tárolni."
         "\n\nHely: Ajánlati lap\nSzöveg: „Különös feltétel: ñ”\n\nJavítsa a szöveget, majd mentse újra."},
        {[](CTavrin& o) { o.PartyName = "Ωmega Kft."; }, "(Ω) áll, amelyet az ajánlati fájl nem tud tárolni.\n\nHely: Ajánlat adatai"},
        {[](CTavrin& o) { o.Mandate.BankName = "Bank €₿"; }, "(₿) áll, amelyet az ajánlati fájl nem tud tárolni.\n\nHely: Csoportos beszedési megbízás"},
        // In a table the row is named as the table editor shows it: a further building's rows
        // among that building's own.
        {[](CTavrin& o) { o.Sites[1].EquipmentTable.Rows[2].Name = "Szkenner ñ"; },
         "Az ajánlat nem menthető: egy szövegében olyan karakter (ñ) áll, amelyet az ajánlati fájl nem tud tárolni."
         "\n\nHely: 2. részletező, „Elektromos berendezések” táblázat, 3. sor\nSzöveg: „Szkenner ñ”\n\n"
         "Javítsa a szöveget, majd mentse újra."},
        {[](CTavrin& o) {
             // Rows 1 to 3 copy row 0 and rows 1 and 3 move to building 2, so row 3 is the second
             // row of building 2 and the message names it as 2. épület, 2. sor.
             EquipmentRow* rows = o.Sites[0].ComputerTable.Rows.data();
             rows[0].Name = "a telephelyé";
             rows[1] = rows[2] = rows[3] = rows[0];
             rows[1].BuildingNumber = rows[3].BuildingNumber = 2;
             rows[3].Name = "Laptop 中";
         },
         "(中) áll, amelyet az ajánlati fájl nem tud tárolni.\n\nHely: 1. részletező, 2. épület, „Számítógépek” "
         "táblázat, 2. sor\nSzöveg: „Laptop 中”"},
        {[](CTavrin& o) { o.Sites[2].BaseDataTable.Rows[4].Town = "Győr ✓"; },
         "(✓) áll, amelyet az ajánlati fájl nem tud tárolni.\n\nHely: 3. részletező, „Alapadatok” táblázat, 5. sor\n"},
        {[](CTavrin& o) { o.Sites[0].Address.Name = CString(std::string(CArchive::kMaxTextBytes + 1, 'a')); },
         "Az ajánlat nem menthető: egy szövege hosszabb, mint amit az ajánlati fájl tárolni tud.\n\nHely: 1. részletező"},
    };
    // Each case puts one text the file cannot hold into a three-site offer; the save must show the
    // message, throw CUserException, leave the old file's text and leave no other entry in the
    // folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        g_Offer.ResetAll();
        g_Offer.SiteCount = 3;
        c.enter(g_Offer);
        doubles::MessageBoxes().Expect(IDOK, c.message);
        EXPECT_THROW(SaveOfferFile(m_path), CUserException);
        EXPECT_EQ(Contents(m_path), "old");
        EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), {}), 1);
    }
    // Every character the code page holds is saved.
    g_Offer.ResetAll();
    // Accented Hungarian letters, the en dash, the „” quotes, € and § all fit the code page, so
    // this text saves and loads back unchanged.
    g_Offer.PartyName = "Árvíztűrő tükörfúrógép – „Kft.” € §";
    SaveOfferFile(m_path);
    g_Offer.ResetAll();
    LoadOfferFile(m_path);
    EXPECT_EQ(g_Offer.PartyName, CString("Árvíztűrő tükörfúrógép – „Kft.” € §"));
}

TEST_F(OfferFileOnDiskTest, SaveThatFailsKeepsThePreviousFileAndItsPermissions) {
    ::chmod(m_path.c_str(), 0600);
    g_Offer.PartyName = "Első Kft.";
    // Each of the four steps failing with ENOSPC must be reported as diskFull and leave the old
    // file's text as it was.
    for (const auto fault : {CFileFault::open, CFileFault::write, CFileFault::flush, CFileFault::rename}) {
        CFileFault full(fault, ENOSPC);
        try {
            SaveOfferFile(m_path);
            ADD_FAILURE() << "saved despite fault " << fault;
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::diskFull);
        }
        EXPECT_EQ(Contents(m_path), "old");
    }
    SaveOfferFile(m_path);
    struct stat info {};
    ::stat(m_path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    g_Offer.ResetAll();
    LoadOfferFile(m_path);
    EXPECT_EQ(g_Offer.PartyName, CString("Első Kft."));

    // A file made read-only is refused, also when the program runs as the administrator.
    ::chmod(m_path.c_str(), 0444);
    g_Offer.PartyName = "Második Kft.";
    try {
        SaveOfferFile(m_path);
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::readOnly);
    }
    g_Offer.ResetAll();
    LoadOfferFile(m_path);
    EXPECT_EQ(g_Offer.PartyName, CString("Első Kft."));
}

TEST_F(OfferFileOnDiskTest, ANamedPipeIsRefusedWithoutWaiting) {
    const std::string pipe = (m_folder / "cső.tvd").string();
    // Opening a FIFO for reading blocks until a writer appears, and none does here; the load must
    // fail with invalidFile within five seconds.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    g_Offer.PartyName = "Marad";
    const auto started = std::chrono::steady_clock::now();
    try {
        LoadOfferFile(pipe);
        ADD_FAILURE() << "a pipe was read";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::invalidFile);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(g_Offer.PartyName.IsEmpty());  // reset, as after every failed load
}
