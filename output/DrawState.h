// The drawing state of a printed page: the rectangle, text and style of the next drawing call,
// the limits and the results of the last text. CPage keeps one current state and a stack of
// saved ones; CPrinter draws from it.
#pragma once

#include "platform/canvas/CDC.h"

// Style flags of a text.
namespace PageStyle {
constexpr int Bold = 0x001;
constexpr int Italic = 0x002;
constexpr int Underline = 0x004;
constexpr int StrikeOut = 0x008;
constexpr int Boxed = 0x010;       // outlined with the current pen, filled with the fill flags' brush
constexpr int Plain = 0x020;       // no effect of its own
constexpr int Right = 0x040;
constexpr int Centre = 0x080;      // wins over Right
constexpr int ExpandTabs = 0x100;
constexpr int SingleLine = 0x200;  // otherwise word-wrapped
constexpr int NoClip = 0x400;
constexpr int VCentre = 0x800;
constexpr int Initial = NoClip | Plain;
}  // namespace PageStyle

// Fill flags: the first set one, in this order, picks the stock brush.
namespace PageFill {
constexpr int Grey = 0x1;
constexpr int LightGrey = 0x2;
constexpr int DarkGrey = 0x4;
constexpr int Black = 0x8;
}  // namespace PageFill

// Line flags: the pen style of lines and box outlines.
namespace PageLine {
constexpr int Dotted = 0x1;
constexpr int Dashed = 0x2;
constexpr int DashDot = 0x10;
constexpr int DashDotDot = 0x20;
}  // namespace PageLine

// A style, fill or line argument of this value keeps the state's value.
constexpr int kKeepPageValue = 0xFFFF;

struct DrawState {
    CDC* dc = nullptr;
    int left = 0, top = 0, right = 0, bottom = 0;  // logical units; right and bottom also limit row texts
    int pointSize = 10;
    CString text;
    int style = PageStyle::Initial;
    int fill = 0;
    int line = 0;
    CString faceName;
    int pageWidth = 0, pageHeight = 0;   // logical units
    int lastRight = 0;                   // right end of the last drawn text
    int lastHeight = 10;                 // height of the last drawn text
    RECT lastRect;                       // the last drawn or measured text
    int centringOffset = 0;              // added to every x of texts, lines, boxes and fills
    int fitCount = 0;                    // characters of the text that fit on one line (measuring)
    TEXTMETRIC* metrics = nullptr;       // the page's record, refilled by every text drawn or measured
};
