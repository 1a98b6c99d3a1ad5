// A rectangle of a printed page with its own origin and background: positions given in a region
// are relative to its origin (one unit inside its top left corner), and its right and bottom
// limit what is drawn in it.
#pragma once

#include "platform/core/AfxTypes.h"

class CPage;

class CPrintRegion {
public:
    // fill: 0 for none, otherwise the colour the region is painted in.
    CPrintRegion(CPage& page, int fill) : m_page(page), m_fill(fill) {}

    // Places the region (logical units) and paints it. False when the rectangle starts above or
    // left of the page or ends right of or below it; otherwise the bottom and right are pulled in
    // to the page's current limits.
    bool Init(int top, int left, int bottom, int right);
    // The same for a region with a fill colour (painted at once); the fill given at construction.
    bool InitFilled(int top, int left, int bottom, int right) { return Init(top, left, bottom, right); }

    // A title across the top of the region, single line and vertically centred; what is drawn in
    // the region afterwards starts under it. A boxed title is as tall as its text and 10 units;
    // any other two point sizes.
    void PrintTitle(const char* text, int pointSize, int style, int fillFlags);
    // Outlines the region.
    void DrawFrame(int penWidth);

    int yOrigin = 0, xOrigin = 0;
    int top = 0, left = 0, right = 0, bottom = 0;

    int Fill() const { return m_fill; }

private:
    CPage& m_page;
    int m_fill;
};
