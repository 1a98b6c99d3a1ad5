#include "output/CPrintRegion.h"

#include <algorithm>

#include "output/CPage.h"

bool CPrintRegion::Init(int top_, int left_, int bottom_, int right_) {
    DrawState& state = m_page.State();
    if (top_ < 0 || left_ < 0 || right_ > state.pageWidth || bottom_ > state.pageHeight) return false;
    top = top_;
    left = left_;
    bottom = std::min(bottom_, state.bottom);
    right = std::min(right_, state.right);
    yOrigin = top + 1;
    xOrigin = left + 1;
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
