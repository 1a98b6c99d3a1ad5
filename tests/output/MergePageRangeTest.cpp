// Copying pages between PDF documents: the pages a range names arrive in its order, each with its
// own page box, and a page that is not there is a failure the caller sees as a result.
#include <gtest/gtest.h>

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

#include "output/AppendProductInfo.h"
#include "output/CPdfDocument.h"

namespace {

// Three pages told apart by their widths: 200, 300 and 400 points.
std::vector<BYTE> ThreePages() {
    CPdfDocument document;
    for (int page = 1; page <= 3; ++page) HPDF_Page_SetWidth(document.AddA4Page(false), 100.0f + 100.0f * page);
    std::vector<BYTE> bytes;
    EXPECT_TRUE(document.SaveToMemory(bytes));
    return bytes;
}

class MergePageRangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_source = ThreePages();
        g_MergeContext = fz_new_context(nullptr, nullptr, FZ_STORE_UNLIMITED);
        ASSERT_NE(g_MergeContext, nullptr);
        ASSERT_TRUE(OpenDocuments());
    }

    void TearDown() override {
        pdf_drop_document(g_MergeContext, g_MergeSourceDoc);
        pdf_drop_document(g_MergeContext, g_MergeTargetDoc);
        fz_drop_context(g_MergeContext);
        g_MergeSourceDoc = nullptr;
        g_MergeTargetDoc = nullptr;
        g_MergeContext = nullptr;
    }

    bool OpenDocuments() {
        fz_context* ctx = g_MergeContext;
        fz_stream* stream = nullptr;
        fz_var(stream);
        fz_try(ctx) {
            g_MergeTargetDoc = pdf_create_document(ctx);
            stream = fz_open_memory(ctx, m_source.data(), m_source.size());
            g_MergeSourceDoc = pdf_open_document_with_stream(ctx, stream);
        }
        fz_always(ctx) {
            fz_drop_stream(ctx, stream);
        }
        fz_catch(ctx) {
            return false;
        }
        return true;
    }

    // The widths of the target's pages, in their order.
    std::vector<int> TargetWidths() {
        std::vector<int> widths;
        fz_context* ctx = g_MergeContext;
        for (int page = 0; page < pdf_count_pages(ctx, g_MergeTargetDoc); ++page) {
            pdf_obj* box = pdf_dict_get(ctx, pdf_lookup_page_obj(ctx, g_MergeTargetDoc, page), PDF_NAME(MediaBox));
            widths.push_back(static_cast<int>(pdf_array_get_real(ctx, box, 2)));
        }
        return widths;
    }

    std::vector<BYTE> m_source;
};

}  // namespace

TEST_F(MergePageRangeTest, CopiesThePagesInTheOrderTheRangeNames) {
    const struct {
        const char* range;
        std::vector<int> widths;
    } cases[] = {
        {"1-N", {200, 300, 400}},
        {"3-1", {400, 300, 200}},
        {"2,1", {300, 200}},
        {"N,1-2", {400, 200, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        TearDown();
        SetUp();
        EXPECT_TRUE(MergePageRange(c.range));
        EXPECT_EQ(TargetWidths(), c.widths);
    }
}

TEST_F(MergePageRangeTest, GraftsOnePageWhereItIsAskedFor) {
    pdf_graft_map* map = pdf_new_graft_map(g_MergeContext, g_MergeTargetDoc);
    EXPECT_TRUE(GraftPage(1, -1, map));
    EXPECT_TRUE(GraftPage(3, -1, map));
    EXPECT_TRUE(GraftPage(2, 1, map));  // before the first page
    EXPECT_EQ(TargetWidths(), (std::vector<int>{300, 200, 400}));

    // A page the source does not have fails here and leaves the target as it was.
    EXPECT_FALSE(GraftPage(4, -1, map));
    EXPECT_FALSE(GraftPage(0, -1, map));
    EXPECT_EQ(TargetWidths(), (std::vector<int>{300, 200, 400}));
    pdf_drop_graft_map(g_MergeContext, map);
}

TEST_F(MergePageRangeTest, ADocumentWithoutPagesIsAFailure) {
    pdf_drop_document(g_MergeContext, g_MergeSourceDoc);
    g_MergeSourceDoc = pdf_create_document(g_MergeContext);
    EXPECT_FALSE(MergePageRange("1-N"));
    EXPECT_TRUE(TargetWidths().empty());
}

// A page put after the last one comes last whatever the shape of the target's page tree.
TEST_F(MergePageRangeTest, APageAfterTheLastComesLastInANestedPageTree) {
    CPdfDocument nested;
    HPDF_SetPagesConfiguration(nested.Handle(), 2);  // five pages under three page-tree nodes
    for (int page = 1; page <= 5; ++page) HPDF_Page_SetWidth(nested.AddA4Page(false), 500.0f + 10.0f * page);
    std::vector<BYTE> bytes;
    ASSERT_TRUE(nested.SaveToMemory(bytes));
    fz_context* ctx = g_MergeContext;
    pdf_drop_document(ctx, g_MergeTargetDoc);
    fz_stream* stream = fz_open_memory(ctx, bytes.data(), bytes.size());
    g_MergeTargetDoc = pdf_open_document_with_stream(ctx, stream);
    fz_drop_stream(ctx, stream);
    ASSERT_EQ(pdf_array_len(ctx, pdf_dict_getp(ctx, pdf_trailer(ctx, g_MergeTargetDoc), "Root/Pages/Kids")), 3);

    EXPECT_TRUE(MergePageRange("3,1"));

    EXPECT_EQ(TargetWidths(), (std::vector<int>{510, 520, 530, 540, 550, 400, 200}));
}
