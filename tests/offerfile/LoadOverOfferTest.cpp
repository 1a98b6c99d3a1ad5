// Loading a file over an offer that has every field set gives the same offer, to the last field of
// the last site slot, as loading the same file into a new document: nothing of the offer that was
// open before survives a load, whatever the file's version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "document/OfferFile.h"
#include "platform/core/MessageBox.h"
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/RandomOffer.h"

namespace fs = std::filesystem;

namespace {

class SilentMessageBoxes : public MessageBoxService {
public:
    int Show(const CString&, UINT) override { return IDOK; }
};

// Every part of two offers that differs, named; empty when they are the same.
std::string Differences(const CTavrin& loaded, const CTavrin& fresh) {
    std::string parts;
    if (loaded.DiffersFrom(fresh)) parts += " offer";
    if (loaded.LoadVersion != fresh.LoadVersion) parts += " version";
    if (loaded.OfferReference != fresh.OfferReference) parts += " reference";
    if (loaded.MissingDataCount != fresh.MissingDataCount || loaded.MissingDataText != fresh.MissingDataText)
        parts += " missing-data report";
    for (int index = 0; index < CTavrin::kSiteSlots; ++index) {
        const CTelephely& site = loaded.Sites[index];
        const CTelephely& other = fresh.Sites[index];
        if (site.CountDifferences(other) != 0 || site.ClauseText != other.ClauseText ||
            site.Buildings.size() != other.Buildings.size())
            parts += " slot " + std::to_string(index);
    }
    return parts;
}

class LoadOverOffer : public OfferFileTest {
protected:
    void SetUp() override {
        OfferFileTest::SetUp();
        // One file per test: the tests run side by side.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_path = (fs::path(CORVA_TEST_OUTPUT_DIR) / ("LoadOverOffer-" + test + ".tvd")).string();
    }
    void TearDown() override {
        fs::remove(m_path);
        OfferFileTest::TearDown();
    }

    void WriteFile(const std::vector<BYTE>& bytes) {
        std::ofstream(m_path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
    }

    // Loads the file as the load command does; false when the file is refused or damaged.
    bool Load() {
        try {
            LoadOfferFile(m_path.c_str());
            return true;
        } catch (const CException&) {
            return false;
        }
    }

    // Loads the file over an offer with every slot and every field set, and compares the result
    // with the load into a new document (a file that does not load leaves the offer as a new
    // document keeps it then).
    void ExpectSameAsIntoNewDocument() {
        std::destroy_at(&g_Offer);
        std::construct_at(&g_Offer);
        const bool loadsIntoNew = Load();
        const auto fresh = std::make_unique<CTavrin>(g_Offer);

        g_Offer = FullOffer();
        EXPECT_EQ(Load(), loadsIntoNew);
        EXPECT_EQ(Differences(g_Offer, *fresh), "");
    }

    // An offer with every slot and every field set, and what no file holds too.
    static const CTavrin& FullOffer() {
        static const std::unique_ptr<CTavrin> offer = [] {
            auto full = std::make_unique<CTavrin>();
            testfile::RandomOffer(2026).Fill(*full, CTavrin::kSiteSlots);
            for (CTelephely& site : full->Sites) site.BuildSiteClauseText();
            full->OfferReference = "AJ-2026/0815";
            full->MissingDataCount = 3;
            full->MissingDataText = "Hiányzó adat";
            return full;
        }();
        return *offer;
    }

    std::string m_path;
    SilentMessageBoxes m_boxes;
    ScopedService<MessageBoxService> m_quiet{m_boxes};
};

}  // namespace

TEST_F(LoadOverOffer, OwnFileGivesTheOfferOfANewDocument) {
    for (const int sites : {1, 3, CTavrin::kSiteSlots}) {
        SCOPED_TRACE(sites);
        testfile::RandomOffer(100 + sites).Fill(g_Offer, sites);
        WriteFile(StoreOffer());
        ExpectSameAsIntoNewDocument();
    }
}

// The reader's corpus holds files of many versions, of both origins and damaged ones: a file's
// first byte there chooses the origin and the mode, the rest is the file.
TEST_F(LoadOverOffer, FilesOfEveryVersionGiveTheOfferOfANewDocument) {
    const fs::path corpus = fs::path(CORVA_TEST_DATA_DIR) / "corpus";
    for (const auto& entry : fs::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(in), {}};
        if (bytes.empty()) continue;
        g_FileOrigin = (bytes[0] & 1) ? FileOrigin::PredecessorFile : FileOrigin::OwnFile;
        constexpr const char* kModes[] = {"", "/kvx", "/adm"};
        SetSwitches(kModes[(bytes[0] >> 1) % 3]);
        WriteFile({bytes.begin() + 1, bytes.end()});
        ExpectSameAsIntoNewDocument();
    }
}
