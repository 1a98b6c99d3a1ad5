/*
 * Paints a message box's background as a top-to-bottom gradient of 60 pen colours, one-pixel line
 * per row, with the message in a transparent label over it.
 */
#include "app/dialogs/CDlgUzenet.h"

#include <algorithm>
#include <array>

#include "app/dialogs/WarningBoxIds.h"
#include "document/ColourBlend.h"
#include "platform/canvas/CDC.h"
#include "platform/gui/CPaintDC.h"
#include "platform/gui/MessageMap.h"

using namespace warning_box;

namespace {
constexpr int kPens = 60;
}  // namespace

int GradientPenIndex(int row, int height) {
    // With a height of one row or less the division below would be by zero, so that row takes the
    // first pen.
    if (height <= 1) return 0;
    // Rows map linearly onto pens 0 to 59. With height 100, row 50 gives 50 * 59 / 99 = 29 and row
    // 99 gives 59.
    return std::clamp(row * (kPens - 1) / (height - 1), 0, kPens - 1);
}

void CDlgUzenet::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, kMessage, m_label);
}

BOOL CDlgUzenet::OnInitDialog() {
    CDialogEx::OnInitDialog();
    m_label.SetTransparent(TRUE);
    m_label.SetText(m_Message);
    return TRUE;
}

BOOL CDlgUzenet::OnEraseBkgnd(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    std::array<CPen, kPens> pens;
    for (int i = 0; i < kPens; ++i) pens[static_cast<size_t>(i)].CreatePen(PS_SOLID, 1, InterpolateColour(RGB(250, 235, 155), RGB(205, 192, 126), kPens, i));
    const CPen former = dc->SelectObject(pens[0]);
    const int height = client.Height();
    for (int y = 0; y < height; ++y) {
        dc->SelectObject(pens[static_cast<size_t>(GradientPenIndex(y, height))]);
        const POINT line[2] = {{0, y}, {client.right, y}};
        dc->Polyline(line, 2);
    }
    // The pen that was selected before drawing is put back into the device context.
    dc->SelectObject(former);
    return TRUE;
}

void CDlgUzenet::OnPaint() {
    CPaintDC dc(this);
    // A paint draws the same gradient. OnEraseBkgnd returns TRUE so that no default erase paints
    // over it.
    OnEraseBkgnd(&dc);
}

const MessageMap* CDlgUzenet::GetMessageMap() const {
    static const MessageMap map(CDialogEx::GetMessageMap(), {
        ON_WM_ERASEBKGND(&CDlgUzenet::OnEraseBkgnd),
        ON_WM_PAINT(&CDlgUzenet::OnPaint),
    });
    return &map;
}
