/*
 * Lays out a list of text blocks on A4 pages with libharu and saves them as a PDF. WriteTextPdf
 * sets up the document and loads the logo. Writer wraps each block into ragged-right rows with
 * Rows and moves a cursor m_y down the page. NewPage draws the logo, rules and footer with the
 * page number, then resets the cursor below the header. Library errors go through OnError, which
 * sets a flag shared with WriteTextPdf; once it is set, the document is not saved and the output
 * path is removed.
 */
#include "tools/textdoc/TextPdf.h"

#include <hpdf.h>

#include <cstdio>

#include "platform/core/CodePage1250.h"

namespace {

constexpr float kPageWidth = 595.276f;
constexpr float kPageHeight = 841.89f;
constexpr float kMargin = 62;
constexpr float kTextWidth = kPageWidth - 2 * kMargin;
constexpr float kBulletIndent = 14;
constexpr HPDF_RGBColor kNavy = {0.043f, 0.227f, 0.431f};
constexpr HPDF_RGBColor kGold = {0.961f, 0.804f, 0.408f};

// Font name, size and line step in points, the gap above the block, and the fill colour.
struct Style {
    const char* font;
    float size;
    float leading;
    float spaceBefore;
    HPDF_RGBColor colour;
};

// A kind outside the switch gets the paragraph style.
Style StyleOf(BlockKind kind) {
    switch (kind) {
    case BlockKind::Title: return {"Times-Bold", 20, 24, 8, kNavy};
    case BlockKind::Subtitle: return {"Times-Italic", 12.5f, 16, 0, kNavy};
    case BlockKind::Heading: return {"Times-Bold", 12.5f, 16, 14, kNavy};
    case BlockKind::Paragraph: return {"Times-Roman", 10.5f, 14, 6, {0, 0, 0}};
    case BlockKind::ListItem: return {"Times-Roman", 10.5f, 14, 3, {0, 0, 0}};
    }
    return {"Times-Roman", 10.5f, 14, 6, {0, 0, 0}};
}

// The rows of a text set ragged right into a width.
std::vector<std::string> Rows(HPDF_Font font, float size, float width, const std::string& text) {
    std::vector<std::string> rows;
    size_t at = 0;
    while (at < text.size()) {
        const auto* rest = reinterpret_cast<const HPDF_BYTE*>(text.data() + at);
        auto length = static_cast<HPDF_UINT>(text.size() - at);
        // With word wrap on, the count of bytes that fit ends at a word boundary. A word wider
        // than the line gives 0, so the text is measured again without word wrap and split
        // mid-word. If not even one byte fits, one byte is taken so the loop always advances.
        HPDF_UINT fits = HPDF_Font_MeasureText(font, rest, length, width, size, 0, 0, HPDF_TRUE, nullptr);
        if (fits == 0) fits = HPDF_Font_MeasureText(font, rest, length, width, size, 0, 0, HPDF_FALSE, nullptr);
        if (fits == 0) fits = 1;
        std::string row = text.substr(at, fits);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        rows.push_back(row);
        at += fits;
    }
    return rows;
}

class Writer {
public:
    Writer(HPDF_Doc doc, HPDF_Image logo, std::string footer) : m_doc(doc), m_logo(logo), m_footer(std::move(footer)) {}

    // For each block this picks the style and font and wraps the text, then opens a page when the
    // gap, the first row and any heading reserve no longer fit above the bottom margin.
    void Write(const std::vector<Block>& blocks) {
        for (const Block& block : blocks) {
            Style style = StyleOf(block.kind);
            HPDF_Font font = HPDF_GetFont(m_doc, style.font, "CP1250");
            float indent = block.kind == BlockKind::ListItem ? kBulletIndent : 0;
            std::vector<std::string> rows = Rows(font, style.size, kTextWidth - indent, block.text);
            // A heading keeps at least three rows of what follows on its page.
            float keep = block.kind == BlockKind::Heading ? 3 * 14.0f : 0;
            // The first block has no page yet, so it always opens one. The heading reserve counts
            // 14-point rows whatever style follows. For example, a heading at m_y 120 gives
            // 120-14-16-42 = 48 < 62, so it moves to a new page.
            if (!m_page || m_y - style.spaceBefore - style.leading - keep < kMargin) NewPage();
            // The gap is subtracted even right after a new page, so a block always starts
            // spaceBefore below the cursor.
            m_y -= style.spaceBefore;
            for (size_t row = 0; row < rows.size(); ++row) {
                // Each row is checked again, so a long block can break across pages.
                if (m_y - style.leading < kMargin) NewPage();
                m_y -= style.leading;
                // The marker is drawn left of the indented text on the first row only; later rows
                // stay indented without it.
                if (block.kind == BlockKind::ListItem && row == 0) Show(font, style, kMargin + 2, m_y, "\x96");
                Show(font, style, kMargin + indent, m_y, rows[row]);
            }
            // A subtitle is followed by a gold rule 8 points below its last row.
            if (block.kind == BlockKind::Subtitle) {
                m_y -= 8;
                Rule(kGold, 2, m_y);
            }
        }
    }

private:
    // Page numbers count from 1. The logo is drawn at 60% of its size at the top right, and the
    // header rule and the text start are placed below it, so a taller logo leaves less room for
    // text.
    void NewPage() {
        m_page = HPDF_AddPage(m_doc);
        HPDF_Page_SetSize(m_page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
        ++m_pageNumber;
        const float logoWidth = HPDF_Image_GetWidth(m_logo) * 0.6f;
        const float logoHeight = HPDF_Image_GetHeight(m_logo) * 0.6f;
        HPDF_Page_DrawImage(m_page, m_logo, kPageWidth - kMargin - logoWidth, kPageHeight - 40 - logoHeight, logoWidth, logoHeight);
        Rule(kNavy, 0.8f, kPageHeight - 50 - logoHeight);
        Rule(kNavy, 0.5f, 46);
        HPDF_Font footer = HPDF_GetFont(m_doc, "Times-Roman", "CP1250");
        Style small{"Times-Roman", 8.5f, 10, 0, kNavy};
        Show(footer, small, kMargin, 34, cp1250::FromUtf8(m_footer));
        // The text width comes in thousandths of the font size, hence the scale by size/1000. The
        // result right-aligns the number at the margin.
        std::string number = std::to_string(m_pageNumber) + ". oldal";
        float width = HPDF_Font_TextWidth(footer, reinterpret_cast<const HPDF_BYTE*>(number.data()),
                                          static_cast<HPDF_UINT>(number.size())).width * small.size / 1000;
        Show(footer, small, kPageWidth - kMargin - width, 34, number);
        m_y = kPageHeight - 62 - logoHeight;
    }

    // Each call sets the fill colour, font and size again, so no text state carries over between
    // calls.
    void Show(HPDF_Font font, const Style& style, float x, float y, const std::string& text) {
        HPDF_Page_SetRGBFill(m_page, style.colour.r, style.colour.g, style.colour.b);
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, font, style.size);
        HPDF_Page_TextOut(m_page, x, y, text.c_str());
        HPDF_Page_EndText(m_page);
    }

    // Spans the text width between the two margins.
    void Rule(HPDF_RGBColor colour, float width, float y) {
        HPDF_Page_SetRGBStroke(m_page, colour.r, colour.g, colour.b);
        HPDF_Page_SetLineWidth(m_page, width);
        HPDF_Page_MoveTo(m_page, kMargin, y);
        HPDF_Page_LineTo(m_page, kPageWidth - kMargin, y);
        HPDF_Page_Stroke(m_page);
    }

    HPDF_Doc m_doc;
    HPDF_Image m_logo;
    std::string m_footer;
    // Stays null until the first block, which is how Write knows to open the first page.
    HPDF_Page m_page = nullptr;
    int m_pageNumber = 0;
    float m_y = 0;
};

// Receives the failure flag as user data and only records the failure; the caller checks the flag
// afterwards.
void HPDF_STDCALL OnError(HPDF_STATUS error, HPDF_STATUS detail, void* failed) {
    std::fprintf(stderr, "PDF library error %04X (%u)\n", static_cast<unsigned>(error), static_cast<unsigned>(detail));
    *static_cast<bool*>(failed) = true;
}

}  // namespace

bool WriteTextPdf(const std::vector<Block>& blocks, const PdfLook& look, const std::string& outputPath) {
    bool failed = false;
    HPDF_Doc doc = HPDF_New(OnError, &failed);
    if (!doc) return false;
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, look.title.c_str());
    // No pages are laid out without a logo, because every page draws it.
    HPDF_Image logo = HPDF_LoadJpegImageFromFile(doc, look.logoPath.c_str());
    if (logo && !failed) Writer(doc, logo, look.footer).Write(blocks);
    // The flag is checked again after saving, so a failure during the save also counts.
    if (!failed) HPDF_SaveToFile(doc, outputPath.c_str());
    HPDF_Free(doc);
    // On any failure the output path is removed, whether or not this run wrote to it.
    if (failed) std::remove(outputPath.c_str());
    return !failed;
}
