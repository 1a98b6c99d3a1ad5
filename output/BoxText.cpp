#include "output/BoxText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

// The rows of a text of several rows stand this many times the size apart.
constexpr double kRowPitch = 1.2;

HPDF_UINT Measure(const BoxMetrics& box, std::string_view text, bool wordWrap) {
    // The library refuses to measure more than it would set in one go; no row is that long.
    text = text.substr(0, HPDF_LIMIT_MAX_STRING_LEN);
    return HPDF_Font_MeasureText(box.font, reinterpret_cast<const HPDF_BYTE*>(text.data()),
                                 static_cast<HPDF_UINT>(text.size()), static_cast<HPDF_REAL>(box.width),
                                 static_cast<HPDF_REAL>(box.size), 0, 0, wordWrap ? HPDF_TRUE : HPDF_FALSE, nullptr);
}

int RowCount(const BoxMetrics& box, std::string_view text) { return SetIntoBox(box, text).Count(); }

// Offsets of the paragraph breaks, each search starting one byte after the previous hit.
std::vector<size_t> ParagraphBreaks(std::string_view text) {
    std::vector<size_t> breaks;
    for (size_t at = text.find("\n\n"); at != std::string_view::npos; at = text.find("\n\n", at + 1)) {
        breaks.push_back(at);
    }
    return breaks;
}

// A paragraph that ends with a colon (a group's heading, a clause that announces a list) belongs
// to the one after it: no part ends with it.
bool IntroducesNext(std::string_view text, size_t paragraphBreak) {
    std::string_view before = text.substr(0, paragraphBreak);
    const size_t last = before.find_last_not_of(" \t\r\n");
    return last != std::string_view::npos && before[last] == ':';
}

// Where the first part of a text too long for the box ends: the last paragraph break before which
// the text fits and which does not follow an introducing paragraph; else the end of the box's
// last row.
size_t PartEnd(std::string_view text, const BoxRows& rows, const BoxMetrics& box, int limit) {
    std::vector<size_t> breaks = ParagraphBreaks(text);
    // More text never takes fewer rows, so the fitting breaks come first.
    size_t low = 0, high = breaks.size();  // the candidates that fit are [0, low)
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (RowCount(box, text.substr(0, breaks[middle])) <= limit) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    while (low > 0 && IntroducesNext(text, breaks[low - 1])) --low;
    if (low > 0) return breaks[low - 1];
    return rows.rowStarts[static_cast<size_t>(limit)];
}

// A part after a break starts with its first printed row, never with empty ones.
void DropLeadingBreaks(std::string_view& text) {
    const size_t first = text.find_first_not_of("\r\n");
    text.remove_prefix(first == std::string_view::npos ? text.size() : first);
}

// A text too long for its box is set down to this share of its size, never below the smallest size.
constexpr double kSmallestShare = 0.7;
constexpr double kSmallestSize = 6;
// A text set smaller or cut is measured in a box a hair narrower than its own, so that the
// library's own measure, in its float arithmetic, keeps the rows where they were measured.
constexpr double kUnderTheFit = 0.995;
// The halvings that find the size a text just fits at: a hundredth of a point.
constexpr int kSizeSteps = 10;

size_t TrimmedLength(std::string_view text) {
    const size_t last = text.find_last_not_of(" \r\n");
    return last == std::string_view::npos ? 0 : last + 1;
}

bool HoldsWhole(HPDF_Font font, double size, double width, double height, std::string_view text) {
    const size_t length = TrimmedLength(text);
    if (length == 0) return true;
    // A single row narrower than the box needs no setting into rows.
    if (text.substr(0, length).find_first_of("\r\n") == std::string_view::npos) {
        const HPDF_TextWidth measured =
            HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(text.data()), static_cast<HPDF_UINT>(length));
        constexpr double kClearOfTheEdge = 0.01;
        if (measured.width * size / 1000 < width - kClearOfTheEdge) return true;
    }
    return RowsShown(BoxMetrics{font, size, width}, height, text).length >= length;
}

// The text cut at the smallest size: the longest start of it that, closed by "…" and the kept
// tail, the box holds whole.
void CutToBox(HPDF_Font font, double width, double height, std::string_view text, size_t keptTail, BoxFit& fit) {
    keptTail = std::min(keptTail, text.size());
    const std::string_view head = text.substr(0, text.size() - keptTail);
    const std::string_view tail = text.substr(text.size() - keptTail);
    const auto candidate = [&](size_t bytes) {
        std::string cut(head.substr(0, TrimmedLength(head.substr(0, bytes))));
        cut += kEllipsisByte;
        cut += tail;
        return cut;
    };
    size_t low = 0, high = TrimmedLength(head);  // low holds, or nothing does; the whole head does not
    while (high - low > 1) {
        const size_t middle = (low + high) / 2;
        if (HoldsWhole(font, fit.size, width, height, candidate(middle))) low = middle;
        else high = middle;
    }
    fit.text = candidate(low);
    fit.shown = TrimmedLength(head.substr(0, low));
    fit.cut = true;
}

BoxFit FitSmaller(HPDF_Font font, double size, double width, double height, std::string_view text, size_t keptTail,
                  bool wholeSizesOnly) {
    BoxFit fit;
    fit.length = TrimmedLength(text);
    width *= kUnderTheFit;
    double smallest = size <= kSmallestSize ? size : std::max(size * kSmallestShare, kSmallestSize);
    const auto holds = [&](double each) { return HoldsWhole(font, each, width, height, text); };
    fit.text = text;
    fit.shown = fit.length;
    if (wholeSizesOnly) {
        smallest = std::min(size, std::ceil(smallest));
        for (double each = std::ceil(size) - 1; each >= smallest; --each) {
            fit.size = each;
            if (holds(each)) return fit;
        }
    } else if (holds(smallest)) {
        double low = smallest, high = size;  // low holds the text, high does not
        for (int step = 0; step < kSizeSteps; ++step) {
            const double middle = (low + high) / 2;
            (holds(middle) ? low : high) = middle;
        }
        fit.size = low;
        return fit;
    }
    fit.size = smallest;
    CutToBox(font, width, height, text, keptTail, fit);
    return fit;
}

}  // namespace

BoxFit FitIntoBox(HPDF_Font font, double size, double width, double height, std::string_view text, size_t keptTail,
                  bool wholeSizesOnly) {
    if (HoldsWhole(font, size, width, height, text)) {
        const size_t length = TrimmedLength(text);
        return BoxFit{size, std::string(text), false, length, length};
    }
    // The same texts fall into the same boxes on many pages and at every check: each is measured once.
    static std::unordered_map<std::string, BoxFit> s_fitted;
    constexpr size_t kMostRemembered = 4096;
    std::string remembered(HPDF_Font_GetFontName(font));
    remembered.push_back('\0');
    for (const double each : {size, width, height, static_cast<double>(keptTail), wholeSizesOnly ? 1.0 : 0.0})
        remembered.append(reinterpret_cast<const char*>(&each), sizeof each);
    remembered.append(text);
    if (const auto found = s_fitted.find(remembered); found != s_fitted.end()) return found->second;
    if (s_fitted.size() >= kMostRemembered) s_fitted.clear();
    return s_fitted.emplace(std::move(remembered), FitSmaller(font, size, width, height, text, keptTail, wholeSizesOnly))
        .first->second;
}

BoxRows SetIntoBox(const BoxMetrics& box, std::string_view text, size_t maxRows) {
    BoxRows rows;
    rows.text.reserve(text.size());
    size_t at = 0;
    while (at < text.size() && rows.rowStarts.size() < maxRows) {
        rows.rowStarts.push_back(at);
        std::string_view rest = text.substr(at);
        HPDF_UINT length = Measure(box, rest, true);
        bool broken = length == 0;
        if (broken) length = std::max<HPDF_UINT>(1, Measure(box, rest, false));
        rows.text.append(rest.substr(0, length));
        if (broken) rows.text.push_back('\n');
        at += length;
    }
    return rows;
}

int RowCapacity(const BoxMetrics& box, double height) {
    // As the library sets a text box: the first baseline lies the font's ascent below the top, the
    // next ones a leading (the font's height, when none is set) apart; a row is set while its
    // baseline stays the font's descent above the bottom. In the library's own float arithmetic.
    const HPDF_Box bbox = HPDF_Font_GetBBox(box.font);
    const HPDF_REAL size = static_cast<HPDF_REAL>(box.size);
    const HPDF_REAL leading = box.leading > 0 ? static_cast<HPDF_REAL>(box.leading) : (bbox.top - bbox.bottom) / 1000 * size;
    const HPDF_REAL bottom = 0 - bbox.bottom / 1000 * size;
    HPDF_REAL baseline = static_cast<HPDF_REAL>(height) - bbox.top / 1000 * size;
    int rows = 1;
    while (leading > 0 && baseline - leading >= bottom) {
        baseline -= leading;
        ++rows;
    }
    return rows;
}

double BoxLeading(const BoxRows& rows, double size) { return rows.Count() > 1 ? kRowPitch * size : 0; }

ShownRows RowsShown(BoxMetrics box, double height, std::string_view cp1250) {
    std::string text(cp1250);
    text += '\n';
    // No box holds more than the library sets in one go.
    if (text.size() > HPDF_LIMIT_MAX_STRING_LEN) text.resize(HPDF_LIMIT_MAX_STRING_LEN);
    // A text of more than one row is set at the pitch of several rows: one row beyond those the box
    // holds at that pitch tells whether the text runs over.
    BoxMetrics pitched = box;
    pitched.leading = kRowPitch * box.size;
    const BoxRows rows = SetIntoBox(box, text, static_cast<size_t>(RowCapacity(pitched, height)) + 1);
    ShownRows shown;
    shown.set = rows.Count();
    shown.leading = box.leading = BoxLeading(rows, box.size);
    const size_t count = std::min(rows.rowStarts.size(), static_cast<size_t>(RowCapacity(box, height)));
    for (size_t row = 0; row < count; ++row) {
        const size_t end = row + 1 < rows.rowStarts.size() ? rows.rowStarts[row + 1] : text.size();
        std::string shownRow = text.substr(rows.rowStarts[row], end - rows.rowStarts[row]);
        const size_t last = shownRow.find_last_not_of(" \r\n");
        shownRow.erase(last == std::string::npos ? 0 : last + 1);
        shown.rows.push_back(std::move(shownRow));
    }
    shown.length = std::min(cp1250.size(), count < rows.rowStarts.size() ? rows.rowStarts[count] : text.size());
    if (count < rows.rowStarts.size()) {
        const size_t last = cp1250.substr(0, shown.length).find_last_not_of(" \r\n");
        shown.length = last == std::string_view::npos ? 0 : last + 1;
    }
    return shown;
}

BOOL TextExceedsLineLimit(const BoxMetrics& box, int limit, std::string_view text) {
    return RowCount(box, text) > limit ? TRUE : FALSE;
}

std::vector<std::string> SplitClauseText(std::string_view text, const BoxMetrics& first, const BoxMetrics& rest,
                                         int limit) {
    std::vector<std::string> parts;
    const BoxMetrics* box = &first;
    limit = std::max(limit, 1);
    for (;;) {
        BoxRows rows = SetIntoBox(*box, text);
        if (rows.Count() <= limit) break;
        size_t end = PartEnd(text, rows, *box, limit);
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        DropLeadingBreaks(text);
        box = &rest;
    }
    parts.emplace_back(text);
    return parts;
}
