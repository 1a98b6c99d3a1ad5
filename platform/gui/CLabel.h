// A static label with its own look: background and text colours, bold, italic, underlined, a
// font face and size in points, a frame or a sunken border, a transparent background, and a
// link that opens its text with the desktop's opener when clicked.
#pragma once

#include <optional>

#include "platform/gui/CStatic.h"

class CLabel : public CStatic {
public:
    CLabel& SetBkColor(COLORREF colour);
    CLabel& SetTextColor(COLORREF colour);
    // The colour set for the text; black while none was set.
    COLORREF GetTextColor() const { return m_text.value_or(RGB(0, 0, 0)); }
    CLabel& SetText(LPCTSTR text);
    CLabel& SetFontBold(BOOL bold);
    CLabel& SetFontItalic(BOOL italic);
    CLabel& SetFontUnderline(BOOL underline);
    CLabel& SetFontSize(int points);
    CLabel& SetFontName(LPCTSTR face);
    CLabel& SetBorder(BOOL border);
    CLabel& SetSunken(BOOL sunken);
    CLabel& SetTransparent(BOOL transparent);
    CLabel& SetLink(BOOL link);

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void Apply();
    void OnLButtonDown(UINT flags, CPoint point);

    std::optional<COLORREF> m_background;
    std::optional<COLORREF> m_text;
    std::optional<bool> m_bold;
    std::optional<bool> m_italic;
    std::optional<bool> m_underline;
    int m_points = 0;
    CString m_face;
    bool m_border = false;
    bool m_sunken = false;
    bool m_transparent = false;
    bool m_link = false;
};
