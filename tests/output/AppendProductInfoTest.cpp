/*
 * Tests AppendProductInfo, which adds the product information pages after an offer PDF's own pages
 * in the same file. Each test works in its own emptied folder and judges the result by page
 * counts, a qpdf check, text pulled from single pages with pdftotext, and the exact list of files
 * left behind. The cases cover a plain append, offers whose bytes are kept as a prefix or
 * rewritten after repair, offers given in pieces, input that cannot be read, and writes made to
 * fail through CFileFault.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "FormTestSupport.h"
#include "output/AppendProductInfo.h"
#include "output/CPdfDocument.h"
#include "output/PdfFile.h"
#include "output/WritePdfDocument.h"
#include "platform/core/CFile.h"

namespace {

namespace fs = std::filesystem;

// A PDF of that many pages, each saying which page of the offer it is.
std::vector<BYTE> OfferPdf(int pages) {
    // Only page 2 is added with true, and the first test checks that it is still 841.89 by 595.276
    // points after the append. Each page's text "Ajanlat oldal N" lets pdftotext find the offer's
    // last page.
    CPdfDocument document;
    for (int page = 1; page <= pages; ++page) {
        HPDF_Page pdfPage = document.AddA4Page(page == 2);
        HPDF_Page_BeginText(pdfPage);
        HPDF_Page_SetFontAndSize(pdfPage, document.TimesFont(false, false), 12);
        HPDF_Page_TextOut(pdfPage, 60, 400, ("Ajanlat oldal " + std::to_string(page)).c_str());
        HPDF_Page_EndText(pdfPage);
    }
    std::vector<BYTE> bytes;
    // EXPECT, not ASSERT, because gtest's ASSERT cannot return from a function with a value; a
    // failed save leaves the bytes empty and later asserts catch it.
    EXPECT_TRUE(document.SaveToMemory(bytes));
    return bytes;
}

class AppendProductInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test name, removed and recreated, so files from an earlier run cannot
        // appear in Files().
        folder = fs::path(TestOutputPath("append")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    CString PathOf(const char* name) const { return CString((folder / name).string()); }
    // Sorting makes the list independent of directory order, so it can be compared with literal
    // lists such as {"Próba ajánlat.pdf", "TAL3318.pdf"}.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(AppendProductInfoTest, AppendsTheProductInformationAfterTheOffersPages) {
    CString offer = PathOf("Próba ajánlat.pdf");
    ASSERT_EQ(WritePdfFile(offer, OfferPdf(9)), 0);
    // A file of the name the appendix once used for itself is none of its business.
    std::ofstream(folder / "TAL3318.pdf") << "a user's own file";

    ASSERT_EQ(AppendProductInfo(offer), kAppendDone);

    // The appendix's own page count comes from writing the resource data to a file and counting it
    // there, so the merged offer must have 9 plus that many pages.
    std::span<const BYTE> information = FindRcData(156);
    const std::string informationPath = TestOutputPath("termekismerteto.pdf");
    ASSERT_EQ(WritePdfFile(CString(informationPath), {information.begin(), information.end()}), 0);
    const int productPages = PdfPageCount(informationPath);
    ASSERT_GT(productPages, 0);
    EXPECT_EQ(PdfPageCount(offer.GetString()), 9 + productPages);
    EXPECT_TRUE(QpdfCheckClean(offer.GetString()));
    // Page 9 must still be the offer's last page and page 10 the appendix's first, which shows the
    // appendix went after the offer and not before it.
    std::string lastOfferPage = RunCommand("pdftotext -f 9 -l 9 '" + std::string(offer) + "' -").output;
    EXPECT_NE(lastOfferPage.find("Ajanlat oldal 9"), std::string::npos);
    std::string firstAppended = RunCommand("pdftotext -f 10 -l 10 '" + std::string(offer) + "' -").output;
    EXPECT_NE(firstAppended.find("Termékismertető"), std::string::npos) << firstAppended;
    EXPECT_EQ(PdfPageSize(offer.GetString(), 2).substr(0, 17), "841.89 x 595.276 ");  // the landscape page stays so

    // The user's file keeps its text, and the folder holds only the two files, so nothing
    // temporary is left behind either.
    std::ifstream untouched(folder / "TAL3318.pdf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(untouched), {}), "a user's own file");
    EXPECT_EQ(Files(), (std::vector<std::string>{"Próba ajánlat.pdf", "TAL3318.pdf"}));
}

// The appendix is added as an update after the offer's own bytes, which stay exactly as they were
// written; an offer the PDF library has to repair first is written anew with its appendix.
TEST_F(AppendProductInfoTest, TheOffersBytesStayAndTheAppendixFollowsThem) {
    const std::vector<BYTE> offerBytes = OfferPdf(4);
    std::vector<BYTE> moved = offerBytes;  // its cross-reference table is not where the file says
    const std::string text(moved.begin(), moved.end());
    const size_t xref = text.rfind("startxref\n");
    ASSERT_NE(xref, std::string::npos);
    // Skipping the 10 characters of "startxref\n" reaches the first digit of the cross-reference
    // offset; swapping 1 and 2 there makes the offset point elsewhere, so the file needs repair.
    moved[xref + 10] = moved[xref + 10] == '1' ? '2' : '1';
    const struct {
        const char* name;
        std::vector<BYTE> bytes;
        bool kept;
    } cases[] = {{"ép.pdf", offerBytes, true}, {"javított.pdf", moved, false}};
    std::span<const BYTE> information = FindRcData(156);
    ASSERT_EQ(WritePdfFile(PathOf("termékismertető.pdf"), information), 0);
    const int productPages = PdfPageCount((folder / "termékismertető.pdf").string());
    ASSERT_GT(productPages, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CString offer = PathOf(c.name);
        ASSERT_EQ(WritePdfFile(offer, c.bytes), 0);
        ASSERT_EQ(AppendProductInfo(offer), kAppendDone);

        std::ifstream in(folder / c.name, std::ios::binary);
        const std::vector<BYTE> merged(std::istreambuf_iterator<char>(in), {});
        ASSERT_GT(merged.size(), c.bytes.size());
        // For the intact offer the merged file starts with its exact bytes; for the repaired one
        // the file is written anew, so that prefix must differ.
        EXPECT_EQ(std::equal(c.bytes.begin(), c.bytes.end(), merged.begin()), c.kept);
        EXPECT_EQ(PdfPageCount(offer.GetString()), 4 + productPages);
        EXPECT_TRUE(QpdfCheckClean(offer.GetString()));
        EXPECT_NE(RunCommand("pdftotext -f 4 -l 4 '" + std::string(offer) + "' -").output.find("Ajanlat oldal 4"),
                  std::string::npos);
        EXPECT_NE(RunCommand("pdftotext -f 5 -l 5 '" + std::string(offer) + "' -").output.find("Termékismertető"),
                  std::string::npos);
    }
}

// An offer held in pieces, however small, makes the same file as the offer in one piece.
TEST_F(AppendProductInfoTest, AnOfferInPiecesMakesTheSameFile) {
    const std::vector<BYTE> offerBytes = OfferPdf(3);
    ASSERT_EQ(AppendProductInfo(PathOf("egyben.pdf"), offerBytes), kAppendDone);
    std::ifstream whole(folder / "egyben.pdf", std::ios::binary);
    const std::vector<BYTE> expected(std::istreambuf_iterator<char>(whole), {});
    // Pieces of 1, 7 and 4096 bytes, the last piece of each run holding whatever remains, and
    // every run must give the file written from the whole offer byte for byte; darabokban.pdf is
    // overwritten on each run.
    for (size_t size : {size_t{1}, size_t{7}, size_t{4096}}) {
        SCOPED_TRACE(size);
        std::vector<std::span<const BYTE>> pieces;
        for (size_t at = 0; at < offerBytes.size(); at += size)
            pieces.emplace_back(offerBytes.data() + at, std::min(size, offerBytes.size() - at));
        ASSERT_EQ(AppendProductInfo(PathOf("darabokban.pdf"), pieces), kAppendDone);
        std::ifstream in(folder / "darabokban.pdf", std::ios::binary);
        EXPECT_EQ(std::vector<BYTE>(std::istreambuf_iterator<char>(in), {}), expected);
    }
}

TEST_F(AppendProductInfoTest, LeavesAnOfferItCannotReadAsItWas) {
    // A missing offer fails as input and creates no file at all.
    EXPECT_EQ(AppendProductInfo(PathOf("nincs.pdf")), kAppendInputFailed);
    EXPECT_TRUE(Files().empty());

    CString broken = PathOf("hibás.pdf");
    // A file that only begins like a PDF must also fail as input and stay byte for byte as
    // written, with no other file left beside it.
    std::ofstream(folder / "hibás.pdf") << "%PDF-1.3 not really";
    EXPECT_EQ(AppendProductInfo(broken), kAppendInputFailed);
    std::ifstream kept(folder / "hibás.pdf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "%PDF-1.3 not really");
    EXPECT_EQ(Files(), (std::vector<std::string>{"hibás.pdf"}));
}

// A merged offer that cannot be written leaves the offer's own PDF as it was, and the message says
// why in the words of the other PDF messages.
TEST_F(AppendProductInfoTest, AWriteThatFailsKeepsTheOfferAndSaysWhy) {
    CString offer = PathOf("Próba ajánlat.pdf");
    const std::vector<BYTE> offerBytes = OfferPdf(3);
    ASSERT_EQ(WritePdfFile(offer, offerBytes), 0);
    const struct {
        CFileFault::Operation operation;
        int osError;
        int after;  // operations of that kind that succeed first: the offer is read before the write
        int cause;
        const char* reason;
    } cases[] = {
        {CFileFault::write, ENOSPC, 0, CFileException::diskFull, "Nincs elég hely a lemezen."},
        {CFileFault::open, EACCES, 1, CFileException::accessDenied,
         "A mappába nem lehet írni."},
    };
    for (const auto& c : cases) {
        int cause = CFileException::none;
        {
            // The fault exists only inside this block, so the checks below read the offer back
            // without it.
            CFileFault fault(c.operation, c.osError, c.after);
            EXPECT_EQ(AppendProductInfo(offer, &cause), kAppendSaveFailed) << c.reason;
        }
        EXPECT_EQ(cause, c.cause) << c.reason;
        // The message is the common failure text, a blank line, then the reason chosen by the
        // cause the call reported.
        EXPECT_EQ(ProductInfoFailureMessage(kAppendSaveFailed, cause),
                  CString("Az ajánlati PDF termékismertetővel való kiegészítése során hiba történt. (kód:4)\n\n") + c.reason);
        // After either failure the offer holds exactly its original bytes and no partial merged
        // file is left in the folder.
        std::ifstream kept(folder / "Próba ajánlat.pdf", std::ios::binary);
        EXPECT_EQ(std::vector<BYTE>(std::istreambuf_iterator<char>(kept), {}), offerBytes) << c.reason;
        EXPECT_EQ(Files(), (std::vector<std::string>{"Próba ajánlat.pdf"})) << c.reason;
    }
}

}  // namespace
