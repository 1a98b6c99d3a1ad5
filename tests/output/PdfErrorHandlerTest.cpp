// The PDF library's errors come back as results: the handler records the first one and returns to
// the library, so the failing call returns to our code and the document refuses further work.
#include <gtest/gtest.h>

#include "output/CPdfDocument.h"

TEST(PdfErrorHandler, RecordsTheFirstErrorAndReturnsToTheCaller) {
    CPdfDocument document;
    ASSERT_TRUE(document.IsValid());
    HPDF_Page page = document.AddA4Page(false);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(document.Failed());

    // A page size outside the library's range: the library calls the handler and, because the
    // handler returns, gives its error code back to this frame.
    testing::internal::CaptureStdout();
    const HPDF_STATUS status = HPDF_Page_SetWidth(page, -10);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, HPDF_PAGE_INVALID_SIZE);
    EXPECT_TRUE(document.Failed());
    EXPECT_EQ(document.ErrorNumber(), HPDF_PAGE_INVALID_SIZE);
    EXPECT_EQ(printed, "ERROR: error_no=1054, detail_no=0\n");

    // A later error does not replace the first; the document builds nothing more.
    PdfErrorHandler(HPDF_FILE_IO_ERROR, 7, &document);
    EXPECT_EQ(document.ErrorNumber(), HPDF_PAGE_INVALID_SIZE);
    EXPECT_EQ(document.AddA4Page(true), nullptr);
    std::vector<BYTE> bytes;
    EXPECT_FALSE(document.SaveToMemory(bytes));
    EXPECT_TRUE(bytes.empty());
    std::vector<std::span<const BYTE>> pieces;
    EXPECT_FALSE(document.SaveToPieces(pieces));
    EXPECT_TRUE(pieces.empty());
}

// The saved document in the library's own pieces is byte for byte the document saved to memory,
// however many pieces a document of many pages takes.
TEST(PdfSave, ThePiecesHoldTheSameBytesAsTheCopy) {
    const auto drawn = [](CPdfDocument& document) {
        for (int page = 1; page <= 40; ++page) {
            HPDF_Page pdfPage = document.AddA4Page(page % 2 == 0);
            HPDF_Page_BeginText(pdfPage);
            HPDF_Page_SetFontAndSize(pdfPage, document.TimesFont(false, false), 12);
            HPDF_Page_TextOut(pdfPage, 60, 400, ("Oldal " + std::to_string(page)).c_str());
            HPDF_Page_EndText(pdfPage);
        }
    };
    CPdfDocument copied;
    drawn(copied);
    std::vector<BYTE> bytes;
    ASSERT_TRUE(copied.SaveToMemory(bytes));
    CPdfDocument held;
    drawn(held);
    std::vector<std::span<const BYTE>> pieces;
    ASSERT_TRUE(held.SaveToPieces(pieces));

    EXPECT_GT(pieces.size(), 1u);
    std::vector<BYTE> joined;
    for (std::span<const BYTE> piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
    EXPECT_EQ(joined, bytes);
}
