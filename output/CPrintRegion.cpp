/*
 * Places and draws rectangles of a page. Each drawing step saves the page's draw state, writes the
 * region's rectangle into it, calls the printer and restores the state, so the page's own settings
 * survive. Init validates against the page size, pulls the far edges in to the state's current
 * limits and sets the origins; PrintTitle moves yOrigin below the title.
 */
#include "output/CPrintRegion.h"

#include <algorithm>

#include "output/CPage.h"

bool CPrintRegion::Init(int top_, int left_, int bottom_, int right_) {
    DrawState& state = m_page.State();
    // The rejection uses the page size but the clamp uses the state's current limits: right_ 900
    // with state.right 800 is accepted and stored as 800.
    if (top_ < 0 || left_ < 0 || right_ > state.pageWidth || bottom_ > state.pageHeight) return false;
    top = top_;
    left = left_;
    bottom = std::min(bottom_, state.bottom);
    right = std::min(right_, state.right);
    yOrigin = top + 1;
    xOrigin = left + 1;
    // A zero fill places the region without painting it.
    if (m_fill != 0) {
        m_page.SaveState();
        m_page.State().top = top;
        m_page.State().left = left;
        m_page.State().bottom = bottom;
        m_page.State().right = right;
        m_page.Printer().FillRectColor(m_page.State(), static_cast<COLORREF>(m_fill));
        m_page.RestoreState();
    }
    return true;
}

void CPrintRegion::PrintTitle(const char* text, int pointSize, int style, int fillFlags) {
    constexpr int kBelowBoxedTitle = 10;
    m_page.SaveState();
    DrawState& state = m_page.State();
    state.text = text ? text : "";
    if (pointSize > 0) state.pointSize = pointSize;
    state.top = top;
    state.left = left;
    state.right = right;
    state.bottom = bottom;
    if (style & PageStyle::Boxed) {
        state.style = style;
        m_page.Printer().MeasureText(state);
        // A boxed title ends 10 units below the measured text's last rectangle.
        state.bottom = state.lastRect.bottom + kBelowBoxedTitle;
    } else {
        // Two point sizes in inches: a 12-point title is 24/72, a third of an inch, tall.
        state.bottom = top + m_page.InchesToDevice(2.0 * state.pointSize / 72.0, true);
    }
    state.style = style | PageStyle::SingleLine | PageStyle::VCentre;
    state.fill = fillFlags;
    // Kept before RestoreState brings back the page's earlier state.
    const int titleBottom = state.bottom;
    m_page.Printer().PrintTextInBox(state, 1.0);
    m_page.RestoreState();
    yOrigin = titleBottom + 1;
}

void CPrintRegion::DrawFrame(int penWidth) {
    m_page.SaveState();
    DrawState& state = m_page.State();
    state.top = top;
    state.left = left;
    state.right = right;
    state.bottom = bottom;
    state.fill = 0;
    m_page.Printer().DrawRect(state, penWidth);
    m_page.RestoreState();
}
