// Texts set into the boxes of a form: how many rows a text takes in a box, whether it exceeds a
// number of lines, and how a clause text too long for one clause box is spread over several.
//
// Rows are counted exactly as the PDF library's text box sets them: each row holds as many whole
// words as fit the box's width, and a line break ends a row. A word wider than the box is broken
// where it stops fitting (the library alone would stop the whole text there), so every row holds
// at least one character and the count always ends.
#pragma once

#include <hpdf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AfxTypes.h"

// A font and size set into a box of a width (points).
struct BoxMetrics {
    HPDF_Font font = nullptr;
    double size = 10;
    double width = 0;
    double leading = 0;  // between baselines; 0 for the font's own height, as the library takes it
};

// Windows-1250 bytes ready for the library's text box: over-wide words broken by a line break,
// and the offset where each row starts.
struct BoxRows {
    std::string text;
    std::vector<size_t> rowStarts;
    int Count() const { return static_cast<int>(rowStarts.size()); }
};

// Rows are set no further than maxRows: what follows them is not measured.
BoxRows SetIntoBox(const BoxMetrics& box, std::string_view cp1250, size_t maxRows = SIZE_MAX);

// The rows a box of that height (points) shows: what the library sets of a longer text beyond
// them is dropped.
int RowCapacity(const BoxMetrics& box, double height);

// The pitch a form's text box sets its rows at: 1.2 times the size for a text of more than one row;
// 0 for a single row, which lets the library take the font's own height.
double BoxLeading(const BoxRows& rows, double size);

// A form's text as its box of that height (points) shows it: the text closed by a line break and
// set into rows, the rows at the box's pitch that the box holds, each without the blank or line
// break that ends it. The text is set no further than one row beyond those the box holds, so that a
// text of any length is measured as quickly as one that just overfills the box.
struct ShownRows {
    std::vector<std::string> rows;
    int set = 0;  // the rows the text takes, counted up to one beyond the box's
    double leading = 0;
    // The bytes of the text the shown rows hold: all of them when the box holds every row, else
    // those before the first row left out, without the blanks and line breaks that end them.
    size_t length = 0;
};
ShownRows RowsShown(BoxMetrics box, double height, std::string_view cp1250);

// How a form's text is set into its box of that height (points). A text the box holds at the form's
// size is set as it is. One it cannot hold is set at the largest size that holds it whole, down to
// 70 % of the form's size and never below 6 points; one that does not fit even then is set at that
// smallest size and cut, and the last character the box shows is "…", so that the paper itself
// shows the cut. The kept tail (bytes at the text's end, such as a date after a name) stays whole
// after the "…". With whole sizes only, the sizes tried are whole points (a printer's fonts).
struct BoxFit {
    double size = 0;
    std::string text;  // the Windows-1250 bytes to set
    bool cut = false;
    // The bytes of the text, without the blanks and line breaks that end it, and those of them
    // that stand in the box before the "…" (all of them when the box holds the text whole).
    size_t length = 0;
    size_t shown = 0;
};
BoxFit FitIntoBox(HPDF_Font font, double size, double width, double height, std::string_view cp1250,
                  size_t keptTail = 0, bool wholeSizesOnly = false);

// The Windows-1250 byte of the "…" that closes a cut text.
inline constexpr char kEllipsisByte = '\x85';

// 1 when the text needs more than limit rows in the box, else 0.
BOOL TextExceedsLineLimit(const BoxMetrics& box, int limit, std::string_view cp1250);

// Spreads a clause text over clause boxes of limit rows: the first box of the clause sheet, the
// others of its continuation sheets. Each part ends before a paragraph break ("\n\n"), at the last
// one that lets it fit and does not leave a paragraph ending with a colon (a group's heading) at
// its foot; the next part starts with its first printed row, the break's empty rows dropped. A
// part that fits no paragraph is cut at a row boundary. Nothing else is lost and nothing repeats.
std::vector<std::string> SplitClauseText(std::string_view cp1250, const BoxMetrics& first, const BoxMetrics& rest,
                                         int limit);
