// Sets the product information, a short text of ours, as the PDF document the program appends to
// every full offer. Run at build time:
//
//   corva_productinfo <text source> <logo JPEG> <output PDF>
//
// The source's lines: "= " title, "~ " subtitle, "== " heading, "- " list item; other lines join
// into paragraphs until an empty line; lines starting with "#" are comments.
#include <hpdf.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/CodePage1250.h"

namespace {

constexpr float kPageWidth = 595.276f;
constexpr float kPageHeight = 841.89f;
constexpr float kMargin = 62;
constexpr float kTextWidth = kPageWidth - 2 * kMargin;
constexpr float kBulletIndent = 14;
constexpr HPDF_RGBColor kNavy = {0.043f, 0.227f, 0.431f};
constexpr HPDF_RGBColor kGold = {0.961f, 0.804f, 0.408f};

enum class BlockKind { Title, Subtitle, Heading, Paragraph, ListItem };

struct Block {
    BlockKind kind;
    std::string text;  // Windows-1250
};

struct Style {
    const char* font;
    float size;
    float leading;
    float spaceBefore;
    HPDF_RGBColor colour;
};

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

std::vector<Block> ReadSource(std::istream& source) {
    std::vector<Block> blocks;
    bool joining = false;  // the last block is a paragraph or list item still being joined
    for (std::string line; std::getline(source, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind('#', 0) == 0) continue;
        if (line.empty()) {
            joining = false;
            continue;
        }
        std::string text = cp1250::FromUtf8(line);
        if (text.rfind("== ", 0) == 0) {
            blocks.push_back({BlockKind::Heading, text.substr(3)});
            joining = false;
        } else if (text.rfind("= ", 0) == 0) {
            blocks.push_back({BlockKind::Title, text.substr(2)});
            joining = false;
        } else if (text.rfind("~ ", 0) == 0) {
            blocks.push_back({BlockKind::Subtitle, text.substr(2)});
            joining = false;
        } else if (text.rfind("- ", 0) == 0) {
            blocks.push_back({BlockKind::ListItem, text.substr(2)});
            joining = true;
        } else if (joining) {
            blocks.back().text += " " + text;
        } else {
            blocks.push_back({BlockKind::Paragraph, text});
            joining = true;
        }
    }
    return blocks;
}

// The rows of a text set ragged right into a width.
std::vector<std::string> Rows(HPDF_Font font, float size, float width, const std::string& text) {
    std::vector<std::string> rows;
    size_t at = 0;
    while (at < text.size()) {
        const auto* rest = reinterpret_cast<const HPDF_BYTE*>(text.data() + at);
        auto length = static_cast<HPDF_UINT>(text.size() - at);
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
    Writer(HPDF_Doc doc, HPDF_Image logo) : m_doc(doc), m_logo(logo) {}

    void Write(const std::vector<Block>& blocks) {
        for (size_t i = 0; i < blocks.size(); ++i) {
            const Block& block = blocks[i];
            Style style = StyleOf(block.kind);
            HPDF_Font font = HPDF_GetFont(m_doc, style.font, "CP1250");
            float indent = block.kind == BlockKind::ListItem ? kBulletIndent : 0;
            std::vector<std::string> rows = Rows(font, style.size, kTextWidth - indent, block.text);
            // A heading keeps at least three rows of what follows on its page.
            float keep = block.kind == BlockKind::Heading ? 3 * 14.0f : 0;
            if (!m_page || m_y - style.spaceBefore - style.leading - keep < kMargin) NewPage();
            m_y -= style.spaceBefore;
            for (size_t row = 0; row < rows.size(); ++row) {
                if (m_y - style.leading < kMargin) NewPage();
                m_y -= style.leading;
                if (block.kind == BlockKind::ListItem && row == 0) Show(font, style, kMargin + 2, m_y, "\x96");
                Show(font, style, kMargin + indent, m_y, rows[row]);
            }
            if (block.kind == BlockKind::Subtitle) {
                m_y -= 8;
                Rule(kGold, 2, m_y);
            }
        }
    }

private:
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
        Show(footer, small, kMargin, 34, cp1250::FromUtf8("TALVOR EMBRA Biztosító – Vállalkozói vagyon- és felelősségbiztosítás – Termékismertető"));
        std::string number = std::to_string(m_pageNumber) + ". oldal";
        float width = HPDF_Font_TextWidth(footer, reinterpret_cast<const HPDF_BYTE*>(number.data()),
                                          static_cast<HPDF_UINT>(number.size())).width * small.size / 1000;
        Show(footer, small, kPageWidth - kMargin - width, 34, number);
        m_y = kPageHeight - 62 - logoHeight;
    }

    void Show(HPDF_Font font, const Style& style, float x, float y, const std::string& text) {
        HPDF_Page_SetRGBFill(m_page, style.colour.r, style.colour.g, style.colour.b);
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, font, style.size);
        HPDF_Page_TextOut(m_page, x, y, text.c_str());
        HPDF_Page_EndText(m_page);
    }

    void Rule(HPDF_RGBColor colour, float width, float y) {
        HPDF_Page_SetRGBStroke(m_page, colour.r, colour.g, colour.b);
        HPDF_Page_SetLineWidth(m_page, width);
        HPDF_Page_MoveTo(m_page, kMargin, y);
        HPDF_Page_LineTo(m_page, kPageWidth - kMargin, y);
        HPDF_Page_Stroke(m_page);
    }

    HPDF_Doc m_doc;
    HPDF_Image m_logo;
    HPDF_Page m_page = nullptr;
    int m_pageNumber = 0;
    float m_y = 0;
};

bool g_failed = false;

void HPDF_STDCALL OnError(HPDF_STATUS error, HPDF_STATUS detail, void*) {
    std::fprintf(stderr, "corva_productinfo: PDF library error %04X (%u)\n", static_cast<unsigned>(error),
                 static_cast<unsigned>(detail));
    g_failed = true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: corva_productinfo <text source> <logo JPEG> <output PDF>\n");
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "corva_productinfo: cannot read %s\n", argv[1]);
        return 1;
    }
    HPDF_Doc doc = HPDF_New(OnError, nullptr);
    if (!doc) return 1;
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, "Termekismerteto");
    HPDF_Image logo = HPDF_LoadJpegImageFromFile(doc, argv[2]);
    if (logo && !g_failed) Writer(doc, logo).Write(ReadSource(source));
    if (!g_failed) HPDF_SaveToFile(doc, argv[3]);
    HPDF_Free(doc);
    if (g_failed) std::remove(argv[3]);
    return g_failed ? 1 : 0;
}
