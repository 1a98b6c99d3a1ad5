#include "output/CoverageTablePdf.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/CFedlap.h"
#include "document/CTavrin.h"
#include "output/BoxText.h"
#include "output/CPdfDocument.h"
#include "output/CoverLetterTexts.h"

int g_CoverTrailerOnNextPage = 0;

namespace {

constexpr double kTableFontSize = 8;
constexpr double kLetterTrailerFontSize = 8;
constexpr double kRowGap = 5;
constexpr double kBlockGap = 5;
constexpr double kTextBottom = 30;  // every text box of the trailer reaches down to here
constexpr double kSignatureGap = 15;
constexpr double kRemarkIndent = 50;
constexpr double kRemarkPadding = 3;

// The line break of the two-part descriptions in the PDF document.
constexpr const char* kPdfLineBreak = "\n\r";

// ---- Columns ----

// The label column starts 50 points into the box and is as wide as half the box's right edge
// coordinate less that indent; the descriptions stand beside it in a column as wide.
struct Columns {
    double label, description, subLabel, width;

    explicit Columns(const FieldBox& box)
        : label(box.left + 50), description(0), subLabel(0), width(box.right * 0.5 - 0.05 - 50) {
        description = label + width + 2.1;
        subLabel = label + (description - label) / 3;
    }
};

// Texts are set 1 point in from the column's edge; they are measured in the width they are set in.
constexpr double kTextInset = 1;

double DescriptionHeight(CPdfDocument& document, const Columns& columns, const CString& text) {
    return MeasurePdfTextHeight(document, kTableFontSize, false, true, columns.width - kTextInset, text);
}

// A line of a row is as tall as its description or its sub-label, whichever takes more rows.
double LineHeightOf(CPdfDocument& document, const Columns& columns, const CoverLine& line) {
    const double subLabel = MeasurePdfTextHeight(document, kTableFontSize, false, false, columns.width - kTextInset, line.subLabel);
    return std::max(DescriptionHeight(document, columns, line.description), subLabel);
}

// A row is as tall as its lines together and as its bold label, so that its frame crosses no
// letter of either.
double RowHeight(CPdfDocument& document, const Columns& columns, const CoverRow& row) {
    double height = 0;
    for (const CoverLine& line : row.lines) height += LineHeightOf(document, columns, line);
    const double label = MeasurePdfTextHeight(document, kTableFontSize, true, false, columns.width - kTextInset, row.label);
    return std::max(height, label);
}

void DrawRow(CPdfDocument& document, HPDF_Page page, const Columns& columns, const FieldBox& box, const CoverRow& row,
             double top, double height) {
    DrawPdfTintedRect(page, g_CoverSheetSettings.PrintColours[0], 1, columns.label, top - height, columns.width, height);
    DrawPdfTintedRect(page, RGB(0, 0, 0), 1, columns.label, top - height, columns.width, height);
    DrawPdfTextBox(document, page, kTableFontSize, true, false, HPDF_TALIGN_LEFT, columns.label + kTextInset, top,
                   columns.label + columns.width, box.bottom, row.label);
    double y = top;
    for (const CoverLine& line : row.lines) {
        if (!line.subLabel.IsEmpty()) {
            DrawPdfTextBox(document, page, kTableFontSize, false, false, HPDF_TALIGN_LEFT, columns.subLabel + kTextInset,
                           y, columns.subLabel + columns.width, box.bottom, line.subLabel);
        }
        DrawPdfTextBox(document, page, kTableFontSize, false, true, HPDF_TALIGN_LEFT, columns.description + kTextInset,
                       y, columns.description + columns.width, box.bottom, line.description);
        y -= LineHeightOf(document, columns, line);
    }
}

// Lays the rows out from the box's top, drawing them when a page is given; returns the y under the
// last row.
double LayOutRows(CPdfDocument& document, HPDF_Page page, const FieldBox& box) {
    const Columns columns(box);
    const std::vector<CoverRow> rows = CoverageRows(g_Offer, kPdfLineBreak);
    double y = box.top;
    for (size_t index = 0; index < rows.size(); ++index) {
        const double height = RowHeight(document, columns, rows[index]);
        if (page) DrawRow(document, page, columns, box, rows[index], y, height);
        // The liability row closes the table without a gap under it.
        y -= rows[index].liability ? height : height + kRowGap;
    }
    return y;
}

// The trailer is set in the box's own width.
bool TrailerFits(CPdfDocument& document, const FieldBox& box, double trailerTop) {
    const double end = DrawCoverTrailerPdf(true, document, nullptr, kLetterTrailerFontSize, box.left, trailerTop,
                                           box.right - box.left);
    const double room = std::fabs(box.top - box.bottom) - std::fabs(box.top - trailerTop);
    return room >= std::fabs(end - trailerTop);
}

// ---- Trailer ----

class TrailerWriter {
public:
    TrailerWriter(bool measureOnly, CPdfDocument& document, HPDF_Page page, double size, double x, double width)
        : m_draw(!measureOnly && page), m_document(document), m_page(page), m_size(size), m_x(x), m_width(width) {}

    // A block over the full width; y moves down by its height and the gap.
    void Block(double& y, const CString& text, bool bold, bool italic) {
        if (m_draw) DrawPdfTextBox(m_document, m_page, m_size, bold, italic, HPDF_TALIGN_LEFT, m_x, y, m_x + m_width, kTextBottom, text);
        y -= Height(text, bold, italic, m_width) + kBlockGap;
    }

    // The remark in a frame, indented from both sides.
    void Remark(double& y, const CString& remark) {
        const double frameLeft = m_x + kRemarkIndent;
        const double frameWidth = m_width - 120;
        const double textWidth = frameWidth - 2 * kRemarkPadding;
        const double height = Height(remark, false, false, textWidth) + 2 * kRemarkPadding;
        if (m_draw) {
            DrawPdfTintedRect(m_page, RGB(0, 0, 0), 1, frameLeft, y - height, frameWidth, height);
            DrawPdfTextBox(m_document, m_page, m_size, false, false, HPDF_TALIGN_LEFT, frameLeft + kRemarkPadding,
                           y - kRemarkPadding, frameLeft + kRemarkPadding + textWidth, kTextBottom, remark);
        }
        y -= height + kBlockGap;
    }

    // Two texts side by side under the signature lines, centred in their columns; y moves down by
    // the taller one.
    double Pair(double& y, const CString& left, const CString& right) {
        const double column = m_width / 3;
        if (m_draw) {
            DrawPdfTextBox(m_document, m_page, m_size, false, false, HPDF_TALIGN_CENTER, m_x, y, m_x + column, kTextBottom, left);
            DrawPdfTextBox(m_document, m_page, m_size, false, false, HPDF_TALIGN_CENTER, m_x + 7 * m_width / 12, y,
                           m_x + 11 * m_width / 12, kTextBottom, right);
        }
        return std::max(Height(left, false, false, column), Height(right, false, false, column));
    }

private:
    double Height(const CString& text, bool bold, bool italic, double width) {
        return MeasurePdfTextHeight(m_document, m_size, bold, italic, width, text);
    }

    bool m_draw;
    CPdfDocument& m_document;
    HPDF_Page m_page;
    double m_size, m_x, m_width;
};

CString ValuationText(const char* prefix, int machinery) { return CString(prefix) + CommonValuationText(g_Offer, machinery); }

}  // namespace

double DrawCoverageTablePdf(CPdfDocument& document, HPDF_Page page, int pass, const FieldBox& box) {
    const double trailerTop = LayOutRows(document, pass != 0 ? page : nullptr, box) - kRowGap;
    g_CoverTrailerOnNextPage = 0;
    if (!TrailerFits(document, box, trailerTop)) {
        g_CoverTrailerOnNextPage = 1;
    } else if (pass != 0) {
        DrawCoverTrailerPdf(false, document, page, kLetterTrailerFontSize, box.left, trailerTop, box.right - box.left);
    }
    return trailerTop;
}

bool CoverTrailerNeedsOwnPage(CPdfDocument& document, const FieldBox& box) {
    return !TrailerFits(document, box, LayOutRows(document, nullptr, box) - kRowGap);
}

double DrawCoverTrailerPdf(bool measureOnly, CPdfDocument& document, HPDF_Page page, double fontSize, double x,
                           double y, double width) {
    TrailerWriter writer(measureOnly, document, page, fontSize, x, width);
    if (g_Offer.SumSiteBuildingSums() != 0) writer.Block(y, ValuationText("Épületek vagyonértékelési módja: ", 0), true, false);
    if (g_Offer.SumSiteMachinerySums() != 0) {
        writer.Block(y, ValuationText("Gépek/berendezések vagyonértékelési módja: ", 1), true, false);
    }
    if (HasCoverLetterRemark(g_Offer)) {
        writer.Block(y, kRemarkHeading, true, false);
        writer.Remark(y, g_Offer.CoverLetterRemark);
    }
    for (const char* sentence : kCoverTrailerSentences) writer.Block(y, sentence, false, false);
    writer.Block(y, kAttachmentLine, false, true);

    const CFedlap& settings = g_CoverSheetSettings;
    if (!(settings.LeftSignatoryName + settings.RightSignatoryName).IsEmpty()) {
        y -= kSignatureGap;
        y -= writer.Pair(y, settings.LeftSignatoryName, settings.RightSignatoryName);
    }
    if (!(settings.LeftSignatoryPosition + settings.RightSignatoryPosition).IsEmpty()) {
        y -= writer.Pair(y, settings.LeftSignatoryPosition, settings.RightSignatoryPosition) + kBlockGap;
    }
    return y;
}

// ---- Text and rectangle primitives ----

namespace {

// The line height the library gives a font when no leading is set: its bounding box's height.
double LineHeight(HPDF_Font font, double size) {
    const HPDF_Box bbox = HPDF_Font_GetBBox(font);
    return (bbox.top - bbox.bottom) / 1000.0 * size;
}

}  // namespace

double MeasurePdfTextHeight(CPdfDocument& document, double fontSize, bool bold, bool italic, double width,
                            const CString& text) {
    HPDF_Font font = document.TimesFont(bold, italic);
    if (!font || text.IsEmpty()) return 0;
    const BoxRows rows = SetIntoBox(BoxMetrics{font, fontSize, width}, text.ToCp1250());
    return rows.Count() * LineHeight(font, fontSize);
}

void DrawPdfTextBox(CPdfDocument& document, HPDF_Page page, double fontSize, bool bold, bool italic, int alignment,
                    double left, double top, double right, double bottom, const CString& text) {
    HPDF_Font font = document.TimesFont(bold, italic);
    if (!page || !font || text.IsEmpty()) return;
    std::string rows = SetIntoBox(BoxMetrics{font, fontSize, right - left}, text.ToCp1250()).text;
    if (rows.size() > HPDF_LIMIT_MAX_STRING_LEN) rows.resize(HPDF_LIMIT_MAX_STRING_LEN);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, static_cast<HPDF_REAL>(fontSize));
    HPDF_Page_SetTextLeading(page, static_cast<HPDF_REAL>(LineHeight(font, fontSize)));
    HPDF_Page_TextRect(page, static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(top), static_cast<HPDF_REAL>(right),
                       static_cast<HPDF_REAL>(bottom), rows.c_str(), static_cast<HPDF_TextAlignment>(alignment), nullptr);
    HPDF_Page_EndText(page);
}

void DrawPdfTintedRect(HPDF_Page page, COLORREF colour, double lineWidth, double x, double y, double w, double h) {
    const auto red = static_cast<HPDF_REAL>(GetRValue(colour) / 255.0);
    const auto green = static_cast<HPDF_REAL>(GetGValue(colour) / 255.0);
    const auto blue = static_cast<HPDF_REAL>(GetBValue(colour) / 255.0);
    const bool black = red + green + blue <= 0;
    if (!black) HPDF_Page_SetRGBFill(page, red, green, blue);
    HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(lineWidth));
    HPDF_Page_SetRGBStroke(page, red, green, blue);
    HPDF_Page_Rectangle(page, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y), static_cast<HPDF_REAL>(w),
                        static_cast<HPDF_REAL>(h));
    if (black) {
        HPDF_Page_Stroke(page);
    } else {
        HPDF_Page_Fill(page);
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
    }
}
