/*
 * Emulates a GDI device context on a CanvasDevice. The mapping, font, pen, brush, text colours and
 * background mode live in m_state, which SaveDC pushes onto a stack and RestoreDC brings back.
 * Each drawing call maps logical coordinates and sizes to device units and turns the selected
 * objects into device fonts, pens and brushes before handing them to the device. Measurements come
 * back in device units and are converted to logical ones.
 */
#include "platform/canvas/CDC.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

CDC::CDC(CanvasDevice& device) : m_device(device) {}

void CDC::ResetDC(const DEVMODE* settings) {
    if (settings) m_device.ResetDevice(*settings);
}

int CDC::SaveDC() {
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

// A positive id restores what the id-th SaveDC pushed, and a negative one counts back from the
// newest; that entry and all later ones are dropped. With three saved, -1 restores the third and 1
// the first, leaving none. Zero or out of range changes nothing.
BOOL CDC::RestoreDC(int savedId) {
    int count = static_cast<int>(m_saved.size());
    int index = savedId < 0 ? count + savedId : savedId - 1;
    if (savedId == 0 || index < 0 || index >= count) return FALSE;
    m_state = m_saved[static_cast<size_t>(index)];
    m_saved.resize(static_cast<size_t>(index));
    return TRUE;
}

// Any mode other than these two returns 0 and changes nothing; otherwise the previous mode is
// returned.
int CDC::SetMapMode(int mode) {
    if (mode != MM_TEXT && mode != MM_ANISOTROPIC) return 0;
    return std::exchange(m_state.mapMode, mode);
}

POINT CDC::SetWindowOrg(int x, int y) { return std::exchange(m_state.windowOrg, POINT{x, y}); }
POINT CDC::SetViewportOrg(int x, int y) { return std::exchange(m_state.viewportOrg, POINT{x, y}); }

// Zero extents would divide by zero when mapping; they are refused as the system refuses them.
SIZE CDC::SetWindowExt(int cx, int cy) {
    if (cx == 0 || cy == 0) return m_state.windowExt;
    return std::exchange(m_state.windowExt, SIZE{cx, cy});
}

SIZE CDC::SetViewportExt(int cx, int cy) {
    if (cx == 0 || cy == 0) return m_state.viewportExt;
    return std::exchange(m_state.viewportExt, SIZE{cx, cy});
}

// MM_TEXT only shifts by the origins, while the anisotropic mode also scales by viewport over
// window extent. With window origin 0, window extent 1000, viewport extent 500 and viewport origin
// 10, x = 200 becomes 200 * 500 / 1000 + 10 = 110.
POINT CDC::ToDevice(POINT p) const {
    const State& s = m_state;
    if (s.mapMode == MM_TEXT) return {p.x - s.windowOrg.x + s.viewportOrg.x, p.y - s.windowOrg.y + s.viewportOrg.y};
    return {MulDiv(p.x - s.windowOrg.x, s.viewportExt.cx, s.windowExt.cx) + s.viewportOrg.x,
            MulDiv(p.y - s.windowOrg.y, s.viewportExt.cy, s.windowExt.cy) + s.viewportOrg.y};
}

POINT CDC::ToLogical(POINT p) const {
    const State& s = m_state;
    if (s.mapMode == MM_TEXT) return {p.x - s.viewportOrg.x + s.windowOrg.x, p.y - s.viewportOrg.y + s.windowOrg.y};
    return {MulDiv(p.x - s.viewportOrg.x, s.windowExt.cx, s.viewportExt.cx) + s.windowOrg.x,
            MulDiv(p.y - s.viewportOrg.y, s.windowExt.cy, s.viewportExt.cy) + s.windowOrg.y};
}

// Sizes ignore the origins and drop the sign, so an extent that flips an axis still gives a
// positive size.
int CDC::WidthToDevice(int cx) const {
    return m_state.mapMode == MM_TEXT ? cx : std::abs(MulDiv(cx, m_state.viewportExt.cx, m_state.windowExt.cx));
}
int CDC::WidthToLogical(int cx) const {
    return m_state.mapMode == MM_TEXT ? cx : std::abs(MulDiv(cx, m_state.windowExt.cx, m_state.viewportExt.cx));
}
int CDC::HeightToDevice(int cy) const {
    return m_state.mapMode == MM_TEXT ? cy : std::abs(MulDiv(cy, m_state.viewportExt.cy, m_state.windowExt.cy));
}
int CDC::HeightToLogical(int cy) const {
    return m_state.mapMode == MM_TEXT ? cy : std::abs(MulDiv(cy, m_state.windowExt.cy, m_state.viewportExt.cy));
}

void CDC::LPtoDP(POINT* points, int count) const {
    for (int i = 0; i < count; ++i) points[i] = ToDevice(points[i]);
}

void CDC::DPtoLP(POINT* points, int count) const {
    for (int i = 0; i < count; ++i) points[i] = ToLogical(points[i]);
}

void CDC::LPtoDP(RECT* rect) const {
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    LPtoDP(corners, 2);
    *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CDC::DPtoLP(RECT* rect) const {
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    DPtoLP(corners, 2);
    *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Each selector swaps the object into the state and returns the one it replaced, so the caller can
// select it back.
CFont CDC::SelectObject(const CFont& font) { return std::exchange(m_state.font, font); }
CPen CDC::SelectObject(const CPen& pen) { return std::exchange(m_state.pen, pen); }
CBrush CDC::SelectObject(const CBrush& brush) { return std::exchange(m_state.brush, brush); }
CBrush CDC::SelectStockObject(int stockBrush) { return SelectObject(CBrush::Stock(stockBrush)); }

COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(m_state.textColour, colour); }
COLORREF CDC::SetBkColor(COLORREF colour) { return std::exchange(m_state.bkColour, colour); }

int CDC::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_state.bkMode, mode);
}

DeviceFont CDC::CurrentDeviceFont() const {
    const LOGFONT& lf = m_state.font.GetLogFont();
    DeviceFont font;
    font.faceName = lf.lfFaceName;
    // A zero height means 12 points at the device's vertical resolution, e.g. 100 pixels at 600
    // dots per inch. Otherwise the height's magnitude is taken in logical units. The result is at
    // least one pixel.
    font.pixelHeight = lf.lfHeight == 0 ? MulDiv(12, GetDeviceCaps(LOGPIXELSY), 72)
                                        : HeightToDevice(std::abs(static_cast<int>(lf.lfHeight)));
    font.pixelHeight = std::max(font.pixelHeight, 1);
    font.weight = lf.lfWeight == 0 ? FW_NORMAL : static_cast<int>(lf.lfWeight);
    font.italic = lf.lfItalic != 0;
    font.underline = lf.lfUnderline != 0;
    font.strikeOut = lf.lfStrikeOut != 0;
    font.escapement = lf.lfEscapement;
    return font;
}

DevicePen CDC::CurrentDevicePen() const {
    const CPen& pen = m_state.pen;
    return {pen.Style(), WidthToDevice(pen.Width()), pen.Colour()};
}

DeviceBrush CDC::CurrentDeviceBrush() const {
    return {m_state.brush.IsHollow(), m_state.brush.Colour()};
}

// Lays the text out in device units inside the mapped rectangle, with tab stops eight average
// character widths apart. Returns the text's height in logical units, each line taking the font's
// full height.
int CDC::DrawText(const CString& text, RECT* rect, UINT format) {
    DeviceFont font = CurrentDeviceFont();
    TEXTMETRIC tm = m_device.GetTextMetrics(font);
    RECT box = *rect;
    LPtoDP(&box);
    TextLayoutRules rules{format, box.right - box.left, tm.tmAveCharWidth * 8};
    auto measure = [&](std::string_view s) { return m_device.GetTextWidth(font, s); };
    std::vector<TextLine> lines = LayOutText(text.Utf8(), rules, measure);
    int height = static_cast<int>(lines.size()) * tm.tmHeight;
    // Nothing is drawn here; only the right and bottom edges change, to the widest line and the
    // total height mapped back to logical units.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines) widest = std::max(widest, line.width);
        RECT extent{box.left, box.top, box.left + widest, box.top + height};
        DPtoLP(&extent);
        rect->right = extent.right;
        rect->bottom = extent.bottom;
    } else {
        DrawLines(box, format, font, lines, tm.tmHeight);
    }
    return HeightToLogical(height);
}

// Vertical centring and bottom alignment apply only to single-line text, while horizontal
// alignment is worked out per line. Each piece becomes its own run at its offset in the line,
// clipped to the box unless DT_NOCLIP is set.
void CDC::DrawLines(const RECT& box, UINT format, const DeviceFont& font, const std::vector<TextLine>& lines,
                    int lineHeight) {
    int y = box.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            y = box.top + (box.Height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            y = box.bottom - lineHeight;
    }
    for (const TextLine& line : lines) {
        int x = box.left;
        if (format & DT_CENTER)
            x = box.left + (box.Width() - line.width) / 2;
        else if (format & DT_RIGHT)
            x = box.right - line.width;
        for (const TextPiece& piece : line.pieces) {
            TextRun run;
            run.text = CString(piece.text);
            run.origin = {x + piece.x, y};
            run.colour = m_state.textColour;
            run.opaque = m_state.bkMode == OPAQUE;
            run.background = m_state.bkColour;
            run.clipped = (format & DT_NOCLIP) == 0;
            run.clip = box;
            m_device.DrawText(font, run);
        }
        y += lineHeight;
    }
}

SIZE CDC::GetTextExtent(const CString& text) const {
    DeviceFont font = CurrentDeviceFont();
    int width = m_device.GetTextWidth(font, text.Utf8());
    int height = m_device.GetTextMetrics(font).tmHeight;
    return {WidthToLogical(width), HeightToLogical(height)};
}

// The fitting count is measured against maxExtent in device units. The size is the extent of the
// whole text.
BOOL CDC::GetTextExtentExPoint(const CString& text, int maxExtent, int* fit, SIZE* size) const {
    DeviceFont font = CurrentDeviceFont();
    if (fit) {
        auto measure = [&](std::string_view s) { return m_device.GetTextWidth(font, s); };
        *fit = CountFittingCharacters(text.Utf8(), WidthToDevice(maxExtent), measure);
    }
    if (size) *size = GetTextExtent(text);
    return TRUE;
}

// Heights and widths reported by the device are converted back to logical units.
BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
    if (!metrics) return FALSE;
    TEXTMETRIC tm = m_device.GetTextMetrics(CurrentDeviceFont());
    for (LONG* v : {&tm.tmHeight, &tm.tmAscent, &tm.tmDescent, &tm.tmInternalLeading, &tm.tmExternalLeading})
        *v = HeightToLogical(*v);
    for (LONG* v : {&tm.tmAveCharWidth, &tm.tmMaxCharWidth}) *v = WidthToLogical(*v);
    *metrics = tm;
    return TRUE;
}

std::vector<POINT> CDC::PointsToDevice(const POINT* points, int count) const {
    std::vector<POINT> out(points, points + count);
    LPtoDP(out.data(), count);
    return out;
}

BOOL CDC::Polyline(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    m_device.DrawPolyline(PointsToDevice(points, count), CurrentDevicePen());
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    m_device.DrawPolygon(PointsToDevice(points, count), CurrentDevicePen(), CurrentDeviceBrush());
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    const POINT corners[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    return Polygon(corners, 4);
}

// Draws with no outline and a solid brush, then selects the caller's pen and brush again.
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
    const CPen pen = SelectObject(CPen(PS_NULL, 0, 0));
    const CBrush brush = SelectObject(CBrush(colour));
    Rectangle(x, y, x + cx, y + cy);
    SelectObject(pen);
    SelectObject(brush);
}

// The top and left edges stop one pixel short, so the right and bottom edges, drawn after, own the
// corners. With cx = 10 the top edge covers 9 pixels and the right edge sits at x + 9.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

// Source rows count from the image's bottom. The source is clipped to the image and the
// destination shrunk in proportion. Returns the rows drawn, or 0 when nothing is visible or a size
// is not positive.
int CDC::StretchDIBits(int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                       const CanvasImage& image) {
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return 0;
    // The visible part of the source, in image columns and in rows counted from the bottom.
    int x0 = std::max(srcX, 0), x1 = std::min(srcX + srcWidth, image.width);
    int b0 = std::max(srcY, 0), b1 = std::min(srcY + srcHeight, image.height);
    if (x0 >= x1 || b0 >= b1) return 0;
    int srcTop = srcY + srcHeight;  // the source row at the destination's top, counted from the bottom
    // A 100 by 50 image with srcY = -10, srcHeight = 60 and height 100 gives b0 = 0, b1 = 50 and
    // srcTop = 50. The image then fills y to y + 83, leaving the strip for rows below the image
    // empty.
    RECT dest{x + MulDiv(x0 - srcX, width, srcWidth), y + MulDiv(srcTop - b1, height, srcHeight),
              x + MulDiv(x1 - srcX, width, srcWidth), y + MulDiv(srcTop - b0, height, srcHeight)};
    LPtoDP(&dest);
    // The device takes rows counted from the top, so rows b0 to b1 from the bottom become height -
    // b1 to height - b0.
    RECT source{x0, image.height - b1, x1, image.height - b0};
    m_device.DrawImage(dest, image, source);
    return b1 - b0;
}
