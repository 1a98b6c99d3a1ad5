/*
 * Turns a DrawState into GDI calls. Each public method builds its font, pen or brush from the
 * state's style, line and fill flags, then selects it into the device context inside a SavedDC
 * scope, so the context's selections and mapping come back afterwards. Text is drawn in device
 * pixels on a rectangle converted from logical units, and its measured extent, metrics and fit
 * count are written back into the state for the caller's layout. Shapes are drawn in logical
 * units, shifted right by the centring offset. An escapement set beforehand applies to one
 * PrintTextInBox call only.
 */
#include "output/CPrinter.h"

#include <algorithm>
#include <utility>

namespace {

// Style flags that map one to one onto DrawText flags; they are added after the alignment and
// line-break choice.
constexpr int kTextFormats[][2] = {
    {PageStyle::ExpandTabs, DT_EXPANDTABS},
    {PageStyle::NoClip, DT_NOCLIP},
    {PageStyle::VCentre, DT_VCENTER},
};

// Pen style of a line: dashed, dotted, dash-dot, dash-dot-dot, else solid.
int LinePenStyle(int lineFlags) {
    // The first matching flag wins, so Dashed overrides any other line flag that is also set.
    if (lineFlags & PageLine::Dashed) return PS_DASH;
    if (lineFlags & PageLine::Dotted) return PS_DOT;
    if (lineFlags & PageLine::DashDot) return PS_DASHDOT;
    if (lineFlags & PageLine::DashDotDot) return PS_DASHDOTDOT;
    return PS_SOLID;
}

// Box outlines know only dashed and dotted.
int BoxPenStyle(int lineFlags) {
    if (lineFlags & PageLine::Dashed) return PS_DASH;
    if (lineFlags & PageLine::Dotted) return PS_DOT;
    return PS_SOLID;
}

// Works on the device context between a save and a restore.
class SavedDC {
public:
    // The saved id is restored exactly once in the destructor, which is why copying is deleted.
    explicit SavedDC(CDC& dc) : m_dc(dc), m_id(dc.SaveDC()) {}
    ~SavedDC() { m_dc.RestoreDC(m_id); }
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;

private:
    CDC& m_dc;
    int m_id;
};

// Device pixels, with the device's own mapping, so fonts are sized in true points.
void UseDevicePixels(CDC& dc) {
    // With MM_TEXT and zero origins one unit is one device pixel, so rectangles already converted
    // with LPtoDP can be used as they are.
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
}

}  // namespace

UINT CPrinter::TextFormat(int style) {
    // DT_NOPREFIX prints an ampersand as itself instead of underlining the next character.
    UINT format = DT_NOPREFIX;
    // Centre takes precedence over Right.
    if (style & PageStyle::Centre)
        format |= DT_CENTER;
    else if (style & PageStyle::Right)
        format |= DT_RIGHT;
    format |= (style & PageStyle::SingleLine) ? DT_SINGLELINE : DT_WORDBREAK;
    for (const auto& [flag, dt] : kTextFormats)
        if (style & flag) format |= static_cast<UINT>(dt);
    return format;
}

int CPrinter::StockBrush(int fillFlags) {
    // The first flag in this order wins; with no flag, NULL_BRUSH leaves shapes unfilled.
    if (fillFlags & PageFill::Grey) return GRAY_BRUSH;
    if (fillFlags & PageFill::LightGrey) return LTGRAY_BRUSH;
    if (fillFlags & PageFill::DarkGrey) return DKGRAY_BRUSH;
    if (fillFlags & PageFill::Black) return BLACK_BRUSH;
    return NULL_BRUSH;
}

RECT CPrinter::TextRectangle(const DrawState& state, bool cutAtPage) const {
    int right = state.right + state.centringOffset;
    // For example, right 900, offset 50 and page width 900 give 950, which is cut to 850.
    if (cutAtPage) right = std::min(right, state.pageWidth - state.centringOffset);
    RECT r{state.left + state.centringOffset, state.top, right, state.bottom};
    state.dc->LPtoDP(&r);
    return r;
}

LOGFONT CPrinter::Font(const DrawState& state, BYTE charSet, int escapement) const {
    LOGFONT lf;
    // A negative height asks for character height in pixels; for example, 10 points at 600 pixels
    // per inch gives -83.
    lf.lfHeight = -MulDiv(state.pointSize, state.dc->GetDeviceCaps(LOGPIXELSY), 72);
    lf.lfEscapement = escapement;
    lf.lfWeight = (state.style & PageStyle::Bold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (state.style & PageStyle::Italic) ? 1 : 0;
    lf.lfUnderline = (state.style & PageStyle::Underline) ? 1 : 0;
    lf.lfStrikeOut = (state.style & PageStyle::StrikeOut) ? 1 : 0;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = OUT_STROKE_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lf.lfFaceName = state.faceName;
    return lf;
}

// The extent comes back in the caller's logical units, without the centring offset, so that a
// text continued at the last right end lands where the caller would have put it.
// The metrics of the font just used, read in device pixels, in the page's logical units.
static void RecordMetrics(const DrawState& state, TEXTMETRIC device) {
    if (!state.metrics) return;
    // Converting the origin too and subtracting it leaves only the mapping's scale, not its
    // offset, in the converted width and height.
    RECT widths{0, 0, device.tmMaxCharWidth, device.tmHeight};
    RECT origin{0, 0, 0, 0};
    state.dc->DPtoLP(&widths);
    state.dc->DPtoLP(&origin);
    device.tmMaxCharWidth = widths.right - origin.right;
    device.tmHeight = widths.bottom - origin.bottom;
    *state.metrics = device;
}

void CPrinter::RecordExtent(DrawState& state, RECT extent) const {
    // Back in logical units with the offset removed, lastRight can be fed to the next call
    // unchanged.
    state.dc->DPtoLP(&extent);
    extent.left -= state.centringOffset;
    extent.right -= state.centringOffset;
    state.lastRect = extent;
    state.lastRight = extent.right;
    state.lastHeight = extent.bottom - extent.top;
}

int CPrinter::MeasureText(DrawState& state) {
    CDC& dc = *state.dc;
    RECT r = TextRectangle(state, false);
    TEXTMETRIC metrics;
    {
        SavedDC saved(dc);
        UseDevicePixels(dc);
        CFont font;
        LOGFONT lf = Font(state, DEFAULT_CHARSET, 0);
        font.CreateFontIndirect(&lf);
        dc.SelectObject(font);
        int fit = 0;
        // Counts how many characters fit on one line within the rectangle's pixel width.
        dc.GetTextExtentExPoint(state.text, r.right - r.left, &fit, nullptr);
        state.fitCount = fit;
        // DT_CALCRECT only resizes r to the text and draws nothing.
        dc.DrawText(state.text, &r, TextFormat(state.style) | DT_CALCRECT);
        // Read while the new font is still selected; SavedDC restores the old one at the end of
        // the scope.
        dc.GetTextMetrics(&metrics);
    }
    // Runs after the scope, so DPtoLP uses the page's mapping again rather than MM_TEXT.
    RecordMetrics(state, metrics);
    RecordExtent(state, r);
    return state.fitCount;
}

int CPrinter::PrintTextInBox(DrawState& state, double spacing) {
    // The escapement is read and cleared before the early return, so it is used up even by an
    // empty text.
    int escapement = std::exchange(m_escapement, 0);
    // Nothing is drawn and the state's extent is left as it was.
    if (state.text.IsEmpty()) return state.pointSize * 2;
    CDC& dc = *state.dc;
    RECT r = TextRectangle(state, true);
    RECT extent;
    TEXTMETRIC metrics;
    {
        SavedDC saved(dc);
        UseDevicePixels(dc);
        CFont font;
        LOGFONT lf = Font(state, EASTEUROPE_CHARSET, escapement);
        font.CreateFontIndirect(&lf);
        dc.SelectObject(font);
        UINT format = TextFormat(state.style);
        // A rectangle with right and bottom both 0 is first sized to the text.
        if (state.right == 0 && state.bottom == 0) dc.DrawText(state.text, &r, format | DT_CALCRECT);
        if (state.style & PageStyle::Boxed) {
            // The Rectangle below is drawn before the text, so the box's fill sits behind the
            // text.
            if (state.fill & (PageFill::LightGrey | PageFill::DarkGrey | PageFill::Black)) dc.SetBkMode(TRANSPARENT);
            if (state.fill & (PageFill::DarkGrey | PageFill::Black)) dc.SetTextColor(RGB(255, 255, 255));
            dc.SelectStockObject(StockBrush(state.fill));
            dc.Rectangle(&r);
        }
        dc.DrawText(state.text, &r, format);
        extent = r;
        // Measured from the drawn rectangle, so the recorded extent is the text's size, not the
        // box's.
        dc.DrawText(state.text, &extent, format | DT_CALCRECT);
        dc.GetTextMetrics(&metrics);
    }
    RecordMetrics(state, metrics);
    RecordExtent(state, extent);
    // The return value is truncated; for example, 10 points at spacing 1.5 return 15.
    return static_cast<int>(state.pointSize * spacing);
}

void CPrinter::Shape(DrawState& state, const CPen& pen, const CBrush& brush) {
    CDC& dc = *state.dc;
    SavedDC saved(dc);
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    int off = state.centringOffset;
    // Only the x coordinates are shifted by the centring offset.
    const POINT corners[4] = {{state.left + off, state.top}, {state.right + off, state.top},
                              {state.right + off, state.bottom}, {state.left + off, state.bottom}};
    dc.Polygon(corners, 4);
}

void CPrinter::DrawLine(DrawState& state, int penWidth) {
    CDC& dc = *state.dc;
    SavedDC saved(dc);
    int style = LinePenStyle(state.line);
    // Dashed and dotted pens are given width 0, since GDI draws those styles only at widths of 1
    // or less.
    dc.SelectObject(CPen(style, style == PS_SOLID ? penWidth : 0, dc.GetTextColor()));
    int off = state.centringOffset;
    const POINT ends[2] = {{state.left + off, state.top}, {state.right + off, state.bottom}};
    dc.Polyline(ends, 2);
}

void CPrinter::DrawRect(DrawState& state, int penWidth) {
    Shape(state, CPen(BoxPenStyle(state.line), penWidth, state.dc->GetTextColor()), CBrush::Stock(StockBrush(state.fill)));
}

void CPrinter::DrawFilledRect(DrawState& state, int penWidth, COLORREF colour) {
    // A pen width of 0 gives a null pen, so only the fill is drawn.
    int style = penWidth == 0 ? PS_NULL : BoxPenStyle(state.line);
    Shape(state, CPen(style, penWidth, state.dc->GetTextColor()), CBrush(colour));
}

void CPrinter::FillRectColor(DrawState& state, COLORREF colour) {
    Shape(state, CPen(PS_NULL, 0, colour), CBrush(colour));
}

void CPrinter::FillRectShade(DrawState& state, int fillFlags) {
    int brush = StockBrush(fillFlags);
    // Without a grey or black flag, nothing is drawn.
    if (brush == NULL_BRUSH) return;
    Shape(state, CPen(PS_NULL, 0, RGB(0, 0, 0)), CBrush::Stock(brush));
}
