// A themed group box. The window style draws a caption band above a coloured body inside a
// rounded frame; the frame style draws the body with the caption on the frame line.
#pragma once

#include "platform/gui/CButton.h"

class CXPGroupBox : public CButton {
public:
    enum Style { Window, Frame };

    CXPGroupBox& SetStyle(Style style);
    CXPGroupBox& SetCaptionBackgroundColor(COLORREF colour);
    CXPGroupBox& SetBackgroundColor(COLORREF colour);
    CXPGroupBox& SetCaptionTextColor(COLORREF colour);
    CXPGroupBox& SetBorderColor(COLORREF colour);
    CXPGroupBox& SetFontBold(BOOL bold);

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnPaint();
    void Repaint();

    Style m_style = Frame;
    COLORREF m_caption = RGB(0, 84, 227);
    COLORREF m_body = RGB(255, 255, 255);
    COLORREF m_captionText = RGB(255, 255, 255);
    COLORREF m_border = RGB(0, 0, 0);
    bool m_bold = false;
};
