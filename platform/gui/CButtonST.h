// A button with an icon and colours of its own for the states it is in (the pointer over it or
// not, focused), a flat look with or without its border, and a tool tip.
#pragma once

#include <array>
#include <optional>

#include "platform/gui/CButton.h"

class CButtonST : public CButton {
public:
    enum ColourIndex : BYTE { BTNST_COLOR_BK_IN, BTNST_COLOR_FG_IN, BTNST_COLOR_BK_OUT, BTNST_COLOR_FG_OUT,
                              BTNST_COLOR_BK_FOCUS, BTNST_COLOR_FG_FOCUS, BTNST_MAX_COLORS };
    // The icon shown while the pointer is not over the button: the same, greyed or darkened.
    enum OutIcon { BTNST_SAME = 0, BTNST_AUTO_GRAY = -1, BTNST_AUTO_DARKER = -2 };
    static constexpr DWORD BTNST_OK = 0;
    static constexpr DWORD BTNST_INVALIDRESOURCE = 1;

    DWORD SetIcon(int iconId, int outIcon = BTNST_SAME);
    DWORD SetFlat(BOOL flat = TRUE, BOOL repaint = TRUE);
    DWORD DrawBorder(BOOL enable = TRUE, BOOL repaint = TRUE);
    DWORD DrawTransparent(BOOL repaint = FALSE);
    DWORD SetColor(BYTE index, COLORREF colour, BOOL repaint = TRUE);
    // Balloon tool tips are always available here.
    DWORD EnableBalloonTooltip();
    void SetTooltipText(LPCTSTR text, BOOL activate = TRUE);

private:
    void Apply();

    std::array<std::optional<COLORREF>, BTNST_MAX_COLORS> m_colours{};
    bool m_flat = true;
    bool m_border = true;
    bool m_transparent = false;
};
