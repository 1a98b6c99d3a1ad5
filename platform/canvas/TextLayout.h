// Breaking a text into lines for a box, with the rules DrawText follows: hard breaks at CR LF, CR
// or LF (none in single-line mode), word wrapping at blanks, a word wider than the box broken
// where it stops fitting, and tab stops when tabs are expanded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/CanvasTypes.h"

struct TextPiece {
    std::string text;  // UTF-8 without tabs or line breaks
    int x = 0;         // from the start of the line
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
};

struct TextLayoutRules {
    UINT format = 0;        // DT_SINGLELINE, DT_WORDBREAK and DT_EXPANDTABS count here
    int maxWidth = 0;       // the box's width; 0 or less: lines are not wrapped
    int tabStop = 0;        // distance of the tab stops, when tabs are expanded
};

// The width of a text drawn in one piece.
using TextMeasure = std::function<int(std::string_view)>;

// The lines of a text; none for an empty text.
std::vector<TextLine> LayOutText(std::string_view text, const TextLayoutRules& rules, const TextMeasure& measure);

// The number of leading characters of a text whose width does not pass maxWidth.
int CountFittingCharacters(std::string_view text, int maxWidth, const TextMeasure& measure);
