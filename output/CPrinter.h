// The drawing worker of a printed page: makes the font, pen and brush of one call from the
// drawing state, draws through the device context and puts them back.
#pragma once

#include "output/DrawState.h"

class CPrinter {
public:
    // The escapement (tenths of a degree) of the next boxed text; back to 0 after it.
    void SetEscapement(int tenths) { m_escapement = tenths; }

    // Measures the state's text in its rectangle without drawing: fills the fit count (characters
    // that fit on one line from left to right) and the last text's rectangle. Returns the fit count.
    int MeasureText(DrawState& state);
    // Draws the state's text in its rectangle (a rectangle with right and bottom 0 is sized to the
    // text) and records the text's extent in the state. Returns the point size times the spacing
    // (twice the point size for an empty text, which draws nothing).
    int PrintTextInBox(DrawState& state, double spacing);

    void DrawLine(DrawState& state, int penWidth);                           // left,top to right,bottom
    void DrawRect(DrawState& state, int penWidth);                           // outline, fill flags' brush
    void DrawFilledRect(DrawState& state, int penWidth, COLORREF colour);    // no outline for pen width 0
    void FillRectColor(DrawState& state, COLORREF colour);
    void FillRectShade(DrawState& state, int fillFlags);                     // nothing without a flag

    static UINT TextFormat(int style);
    static int StockBrush(int fillFlags);

private:
    // Device pixels of the state's rectangle, shifted by the centring offset.
    RECT TextRectangle(const DrawState& state, bool cutAtPage) const;
    LOGFONT Font(const DrawState& state, BYTE charSet, int escapement) const;
    void Shape(DrawState& state, const CPen& pen, const CBrush& brush);
    void RecordExtent(DrawState& state, RECT extent) const;

    int m_escapement = 0;
};
