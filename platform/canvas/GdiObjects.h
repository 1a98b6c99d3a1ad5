// Font, pen and brush: small value objects that a device context selects. They hold only their
// description; the device turns it into its own object when drawing.
#pragma once

#include "platform/canvas/CanvasTypes.h"

class CFont {
public:
    BOOL CreateFontIndirect(const LOGFONT* font) {
        if (!font) return FALSE;
        m_logFont = *font;
        return TRUE;
    }
    const LOGFONT& GetLogFont() const { return m_logFont; }

private:
    LOGFONT m_logFont;
};

class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
    BOOL CreatePen(int style, int width, COLORREF colour) {
        m_style = style;
        m_width = width < 0 ? 0 : width;
        m_colour = colour;
        return TRUE;
    }
    int Style() const { return m_style; }
    int Width() const { return m_width; }      // logical units; 0 is the thinnest line the device draws
    COLORREF Colour() const { return m_colour; }

private:
    int m_style = PS_SOLID;
    int m_width = 0;
    COLORREF m_colour = RGB(0, 0, 0);
};

class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    BOOL CreateSolidBrush(COLORREF colour) {
        m_hollow = false;
        m_colour = colour;
        return TRUE;
    }
    // One of the stock brushes (WHITE_BRUSH ... NULL_BRUSH); an unknown index gives the hollow brush.
    static CBrush Stock(int index);

    bool IsHollow() const { return m_hollow; }
    COLORREF Colour() const { return m_colour; }

private:
    bool m_hollow = false;
    COLORREF m_colour = RGB(255, 255, 255);
};

inline CBrush CBrush::Stock(int index) {
    static constexpr COLORREF kGreys[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                          RGB(64, 64, 64), RGB(0, 0, 0)};
    CBrush brush;
    if (index >= WHITE_BRUSH && index <= BLACK_BRUSH)
        brush.CreateSolidBrush(kGreys[index]);
    else
        brush.m_hollow = true;
    return brush;
}
