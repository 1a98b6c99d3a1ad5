/*
 * Paints a static control as a sunken line. It is drawn vertically through the middle when the
 * control is taller than it is wide, and otherwise horizontally with the caption written over it.
 * The caption is placed left, centre or right by the static's alignment style.
 */
#include "app/controls/CSeparator.h"

#include "platform/gui/CPaintDC.h"
#include "platform/gui/SystemMetrics.h"

namespace {

// The caption with two blanks on the side the line continues, and its DrawText alignment.
CString PaddedCaption(const CString& caption, DWORD style, UINT& format) {
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        format = DT_CENTER;
        return "  " + caption + "  ";
    case SS_RIGHT:
        format = DT_RIGHT;
        return "  " + caption;
    default:
        format = DT_LEFT;
        return caption + "  ";
    }
}

}  // namespace

const MessageMap* CSeparator::GetMessageMap() const {
    static const MessageMap map(CStatic::GetMessageMap(), {ON_WM_PAINT(&CSeparator::OnPaint)});
    return &map;
}

void CSeparator::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // A vertical separator shows no caption.
    if (client.Height() > client.Width()) {
        dc.Draw3dRect(client.Width() / 2 - 1, 0, 2, client.Height(), GetSysColor(COLOR_BTNSHADOW),
                      GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    dc.Draw3dRect(0, client.Height() / 2 - 1, client.Width(), 2, RGB(0, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    const DWORD style = GetStyle();
    UINT format = DT_LEFT;
    const CString caption = PaddedCaption(GetWindowText(), style, format);
    // The opaque button-face background hides the line behind the caption, and the padding blanks
    // leave a gap on the sides where the line continues.
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    format |= DT_SINGLELINE | DT_VCENTER | (style & SS_NOPREFIX ? DT_NOPREFIX : 0);
    dc.DrawText(caption, &client, format);
}
