/*
 * Tests WritePdfDocument, which renders a list of PdfPage requests into a PDF at a chosen path,
 * opens the written file through the shell double, can append the product information resource,
 * and reports failures through message-box doubles. Each test installs its own templates with
 * TestResources, and the fixture gives every test a shared output folder. CFileFault injects open
 * or write errors so the fallback paths run. The written files are checked with external tools:
 * page counts and sizes, page text from pdftotext, and qpdf's check.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "FormTestSupport.h"
#include "output/WritePdfDocument.h"
#include "platform/core/CFile.h"
#include "platform/testing/TestServices.h"

namespace {

namespace fs = std::filesystem;

// A one-page template with a heading and a right-aligned field $162 near the bottom. The tests
// look for that field's rendered text as the page's "N. oldal, összesen: M" line.
const std::string kPageForm =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\"><template><subform>"
    "<draw name=\"T1\" x=\"20mm\" y=\"20mm\" w=\"150mm\" h=\"8mm\"><value><text>Próbalap</text></value><para/><font/></draw>"
    "<draw name=\"T2\" x=\"20mm\" y=\"280mm\" w=\"170mm\" h=\"6mm\"><value><text>$162</text></value>"
    "<para hAlign=\"right\"/><font size=\"8pt\"/></draw></subform></template></xdp:xdp>";

std::vector<PdfPage> Pages(int count) {
    std::vector<PdfPage> pages;
    for (int index = 0; index < count; ++index) {
        PdfPage page;
        // Only index 1 uses template 171 and is landscape; every other index uses 113 in portrait.
        // With count 3 the pages are 113, 171, 113, which is why the size checks expect page 1 in
        // portrait (595.276 x 841.89 points) and page 2 in landscape.
        page.request = {.templateId = index == 1 ? 171 : 113, .pageIndex = index, .pageCount = count};
        page.landscape = index == 1;
        pages.push_back(page);
    }
    return pages;
}

std::string ProductInformation() {
    // This is read while the test's own resources are being built, so the real appendix can be put
    // back among them under id 156.
    std::span<const BYTE> bytes = FindRcData(156);
    return std::string(bytes.begin(), bytes.end());
}

class WritePdfDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Files of all tests land here, and the folder is created if it is missing.
        folder = fs::path(TestOutputPath("documents"));
        fs::create_directories(folder);
    }
    CString PathOf(const char* name) const { return CString((folder / name).string()); }

    fs::path folder;
    CFakeFormSource source;
};

TEST_F(WritePdfDocumentTest, WritesEveryPageToTheChosenFileAndOpensIt) {
    TestResources forms({{113, kPageForm}, {171, kPageForm}});
    CString chosen = PathOf("három oldal");
    // The chosen name has no ".pdf", yet the checks read "három oldal.pdf". Removing that file
    // first means they can only pass on what this run wrote.
    fs::remove(folder / "három oldal.pdf");

    EXPECT_EQ(WritePdfDocument(source, chosen, Pages(3), false), 0);

    const std::string written = (folder / "három oldal.pdf").string();
    ASSERT_EQ(doubles::Shell().Opened().size(), 1u);
    EXPECT_EQ(doubles::Shell().Opened()[0], CString(written));
    EXPECT_EQ(PdfPageCount(written), 3);
    EXPECT_EQ(PdfPageSize(written, 1).substr(0, 17), "595.276 x 841.89 ");
    EXPECT_EQ(PdfPageSize(written, 2).substr(0, 17), "841.89 x 595.276 ");
    EXPECT_TRUE(QpdfCheckClean(written));
    std::string third = RunCommand("pdftotext -f 3 -l 3 '" + written + "' -").output;
    EXPECT_NE(third.find("3. oldal, összesen: 3"), std::string::npos) << third;
}

TEST_F(WritePdfDocumentTest, AppendsTheProductInformationOrSaysWhyNot) {
    {
        // The block limits resource 156 to the first write, so the second write below runs without
        // the appendix.
        TestResources forms({{113, kPageForm}, {171, kPageForm}, {156, ProductInformation()}});
        EXPECT_EQ(WritePdfDocument(source, PathOf("ajánlat.pdf"), Pages(2), true), 0);
    }
    EXPECT_GT(PdfPageCount((folder / "ajánlat.pdf").string()), 2);
    EXPECT_TRUE(QpdfCheckClean((folder / "ajánlat.pdf").string()));

    // Without the product information the offer is written and opened all the same, with the code.
    TestResources forms({{113, kPageForm}, {171, kPageForm}});
    // A missing appendix is reported with code 3, yet the 2-page offer is still written and
    // opened. Across both writes, the shell has then opened 2 files.
    doubles::MessageBoxes().ExpectExactly(IDOK, "Az ajánlati PDF termékismertetővel való kiegészítése során hiba történt. (kód:3)");
    EXPECT_EQ(WritePdfDocument(source, PathOf("ajánlat2.pdf"), Pages(2), true), 0);
    EXPECT_EQ(PdfPageCount((folder / "ajánlat2.pdf").string()), 2);
    EXPECT_EQ(doubles::Shell().Opened().size(), 2u);
}

// The offer and its product information reach the file in one write: a second opening of the file
// would fail here, and nothing notices.
TEST_F(WritePdfDocumentTest, WritesTheOfferWithItsProductInformationOnce) {
    TestResources forms({{113, kPageForm}, {171, kPageForm}, {156, ProductInformation()}});
    // The fault is armed for a later opening of the file, and Fired() must stay false.
    CFileFault secondOpen(CFileFault::open, EACCES, 1);

    EXPECT_EQ(WritePdfDocument(source, PathOf("egyszer.pdf"), Pages(2), true), 0);

    EXPECT_FALSE(secondOpen.Fired());
    EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
    const std::string written = (folder / "egyszer.pdf").string();
    EXPECT_GT(PdfPageCount(written), 2);
    EXPECT_TRUE(QpdfCheckClean(written));
    // The offer has 2 pages, so page 3 must be the appendix's first page.
    EXPECT_NE(RunCommand("pdftotext -f 3 -l 3 '" + written + "' -").output.find("Termékismertető"), std::string::npos);
}

// When the offer with its appendix cannot be written, the offer alone is, and the user is told
// why it has no product information.
TEST_F(WritePdfDocumentTest, WritesTheOfferAloneWhenTheMergedFileCannotBeWritten) {
    TestResources forms({{113, kPageForm}, {171, kPageForm}, {156, ProductInformation()}});
    fs::remove(folder / "egyedül.pdf");
    doubles::MessageBoxes().ExpectExactly(
        IDOK, "Az ajánlati PDF termékismertetővel való kiegészítése során hiba történt. (kód:4)\n\n"
              "Nincs elég hely a lemezen.");
    {
        // The write fault lasts only for this block, so the checks below can read the file. The
        // message must carry code 4 and the disk-full text, and the offer alone still has its 2
        // pages.
        CFileFault full(CFileFault::write, ENOSPC);
        EXPECT_EQ(WritePdfDocument(source, PathOf("egyedül.pdf"), Pages(2), true), 0);
    }
    const std::string written = (folder / "egyedül.pdf").string();
    EXPECT_EQ(PdfPageCount(written), 2);
    EXPECT_NE(RunCommand("pdftotext -f 1 -l 1 '" + written + "' -").output.find("1. oldal, összesen: 2"), std::string::npos);
    ASSERT_EQ(doubles::Shell().Opened().size(), 1u);
    EXPECT_EQ(doubles::Shell().Opened()[0], CString(written));
}

TEST_F(WritePdfDocumentTest, TellsTheUserWhenTheFileCannotBeWritten) {
    TestResources forms({{113, kPageForm}, {171, kPageForm}});
    const CString path = PathOf("nincs ilyen mappa/ajánlat.pdf");
    doubles::MessageBoxes().ExpectExactly(IDOK, "A PDF fájl nem készült el:\n" + path + "\n\nA megadott mappa nem létezik.");

    // The missing folder makes the call return 1. It shows the message with the path, opens
    // nothing and does not create the folder.
    EXPECT_EQ(WritePdfDocument(source, path, Pages(1), true), 1);

    EXPECT_TRUE(doubles::Shell().Opened().empty());
    EXPECT_FALSE(fs::exists(folder / "nincs ilyen mappa"));
}

TEST_F(WritePdfDocumentTest, GivesUpOnALibraryErrorWithoutWritingAnything) {
    // A text of a negative size makes the PDF library fail on the first page.
    std::string badForm = kPageForm;
    // 18 is the length of the replaced `<font size="8pt"/>`.
    badForm.replace(badForm.find("<font size=\"8pt\"/>"), 18, "<font size=\"-5pt\"/>");
    TestResources forms({{110, badForm}});
    fs::remove(folder / "hibás.pdf");
    std::vector<PdfPage> pages(2);
    pages[0].request = {.templateId = 110, .pageCount = 2};
    pages[1].request = {.templateId = 110, .pageIndex = 1, .pageCount = 2};
    int prepared = 0;
    // Counting calls to the second page's prepare shows whether the writer went on after the first
    // page failed.
    pages[1].prepare = [&] { ++prepared; };
    doubles::MessageBoxes().Expect(IDOK, "A PDF dokumentum összeállítása nem sikerült.");

    EXPECT_EQ(WritePdfDocument(source, PathOf("hibás.pdf"), pages, false), 1);

    EXPECT_EQ(prepared, 0);  // no page after the failing one
    EXPECT_FALSE(fs::exists(folder / "hibás.pdf"));
    EXPECT_TRUE(doubles::Shell().Opened().empty());
}

TEST(OpenWithShell, OpensNothingWithoutAName) {
    // Both a null and an empty name return -1, and nothing is opened.
    EXPECT_EQ(OpenWithShell(nullptr), -1);
    EXPECT_EQ(OpenWithShell(""), -1);
    EXPECT_TRUE(doubles::Shell().Opened().empty());
}

}  // namespace
