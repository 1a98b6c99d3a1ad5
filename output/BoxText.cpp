#include "output/BoxText.h"

#include <algorithm>

namespace {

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

// Where the first part of a text too long for the box ends: the last paragraph break (never the
// first one, which ends a heading) before which the text fits; else the end of the box's last row.
size_t PartEnd(std::string_view text, const BoxRows& rows, const BoxMetrics& box, int limit) {
    std::vector<size_t> breaks = ParagraphBreaks(text);
    // More text never takes fewer rows, so the fitting breaks come first.
    size_t low = 1, high = breaks.size();  // the candidates that fit are [1, low)
    while (low < high) {
        size_t middle = (low + high) / 2;
        if (RowCount(box, text.substr(0, breaks[middle])) <= limit) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low > 1) return breaks[low - 1];
    return rows.rowStarts[static_cast<size_t>(limit)];
}

}  // namespace

BoxRows SetIntoBox(const BoxMetrics& box, std::string_view text) {
    BoxRows rows;
    rows.text.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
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
        box = &rest;
    }
    parts.emplace_back(text);
    return parts;
}
