// The fuzz corpus of the offer-file reader, replayed: no file of it may crash the reader, read
// outside memory or break the written-and-read-back check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "document/CTavrin.h"
#include "platform/core/CommandLine.h"
#include "tests/offerfile/OfferFileProbe.h"

TEST(OfferFileCorpus, EveryFileReadsOrIsRefusedSafely) {
    const std::filesystem::path corpus = std::filesystem::path(CORVA_TEST_DATA_DIR) / "corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        probe::ReadAnyOfferFile(bytes.data(), bytes.size());
        ++files;
    }
    EXPECT_GT(files, 0);
    g_Offer.ResetAll();
    CommandLine::Set("corvalinde", "");
}
