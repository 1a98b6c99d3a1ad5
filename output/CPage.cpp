/*
 * Binds a device context to one page: the constructor saves the context, fixes its mapping mode,
 * records the page's size in logical units and in inches, and derives a centring offset; the
 * destructor frees the page's regions and restores the context. Most drawing calls fill the shared
 * DrawState m_state (rectangle, text, size, style, line and fill flags) and hand it to m_printer.
 * The rectangle operations bracket this with SaveState and RestoreState so the state comes back
 * unchanged, while row texts leave their top, text, size and style in it. Inch positions go
 * through InchesToDevice, which scales by dots per inch under MM_TEXT and by inches per logical
 * unit under MM_ANISOTROPIC. Texts containing a tilde go to the markup printers, the rest straight
 * to PrintTextAt.
 */
#include "output/CPage.h"

#include <cmath>

#include "output/DrawPageBitmap.h"
#include "platform/canvas/PrinterDefaults.h"

namespace {

// A unit's worth of inches converted back may fall a hair short of it; this keeps truncation
// from losing a whole unit on the way.
constexpr double kRoundTrip = 1e-9;

// Page width above which the text is centred on the page, and the width it is centred as.
struct CentringRule {
    // Compared with the page width in inches; only a strictly wider page is centred.
    double widerThan;
    double textWidth;
};
// Portrait: a page over 8 inches wide is centred as if the text were 8 inches wide.
constexpr CentringRule kPortraitCentring{8.0, 8.0};
// Landscape centres only above 10.9 inches, but measures the excess from 10.5, so an 11-inch page
// gets 0.5 inch of excess, not 0.1.
constexpr CentringRule kLandscapeCentring{10.9, 10.5};

}  // namespace

CPage::CPage(int left, int top, int right, int bottom, CDC* dc, int mapMode, const char* faceName, int windowWidth,
             int windowHeight) {
    // The id is kept in m_savedDC so the destructor can undo the mapping mode, window and viewport
    // changes made here.
    m_savedDC = dc->SaveDC();
    // Only two modes are supported, so every other mode falls back to MM_TEXT before it is
    // applied.
    if (mapMode != MM_ANISOTROPIC) mapMode = MM_TEXT;
    dc->SetMapMode(mapMode);
    DEVMODE settings;
    // A screen context gets 0. A printing context gets the stored printer defaults' orientation,
    // or portrait when no defaults can be read.
    m_orientation = !dc->IsPrinting() ? 0 : GetPrinterDeviceDefaults(&settings) ? settings.dmOrientation
                                                                                : DMORIENT_PORTRAIT;
    m_state.dc = dc;
    // The state points at m_metrics, so text metrics written through the state are what GetNextX
    // later reads for the widest character.
    m_state.metrics = &m_metrics;
    // Under MM_ANISOTROPIC the window of windowWidth x windowHeight is mapped onto a viewport at
    // (left, top) with right and bottom as its extents. The page's logical size is therefore the
    // window extent.
    if (mapMode == MM_ANISOTROPIC) {
        dc->SetWindowOrg(0, 0);
        dc->SetWindowExt(windowWidth, windowHeight);
        dc->SetViewportOrg(left, top);
        dc->SetViewportExt(right, bottom);
        m_state.pageWidth = windowWidth;
        m_state.pageHeight = windowHeight;
        // SetRect takes (top, left, bottom, right), so the limits become the whole window: top 0,
        // left 0, bottom windowHeight, right windowWidth.
        SetRect(0, 0, windowHeight, windowWidth);
    } else {
        m_state.pageWidth = right;
        m_state.pageHeight = bottom;
        // Under MM_TEXT the limits are the device rectangle as passed.
        SetRect(top, left, bottom, right);
    }
    m_dpiX = dc->GetDeviceCaps(LOGPIXELSX);
    m_dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    // Physical size from the device resolution, e.g. right 2550 at 300 dpi gives 8.5 inches. A
    // resolution of 0 leaves the size 0 rather than dividing by zero.
    m_widthInches = m_dpiX > 0 ? static_cast<double>(right) / m_dpiX : 0;
    m_heightInches = m_dpiY > 0 ? static_cast<double>(bottom) / m_dpiY : 0;
    m_state.faceName = faceName ? faceName : "";
    // Has to run last, because CentringOffset reads the orientation, the inch width, the dc and
    // the page width set above.
    m_state.centringOffset = CentringOffset();
}

CPage::~CPage() {
    // Regions are destroyed before the device context is restored.
    m_regions.clear();
    m_state.dc->RestoreDC(m_savedDC);
}

// A page wider than the text is laid out for gets half the excess as a left margin.
int CPage::CentringOffset() const {
    // The result is half the excess width, in logical units.
    const CentringRule& rule = m_orientation == DMORIENT_LANDSCAPE ? kLandscapeCentring : kPortraitCentring;
    if (m_widthInches <= rule.widerThan) return 0;
    double excess = m_widthInches - rule.textWidth;
    // MM_TEXT example: 8.5 inches at 300 dpi in portrait gives an excess of 0.5 inch, 150 units,
    // and an offset of 75. Anisotropic example: with 1000 logical units across 8.5 inches, 0.5 /
    // 0.0085 gives 58 units and an offset of 29. Integer division drops the odd unit.
    int units = m_state.dc->GetMapMode() == MM_TEXT
                    ? static_cast<int>(m_dpiX * excess)
                    : static_cast<int>(excess / (m_widthInches / m_state.pageWidth));
    return units / 2;
}

void CPage::SetRect(int top, int left, int bottom, int right) {
    m_state.top = top;
    m_state.left = left;
    m_state.bottom = bottom;
    m_state.right = right;
}

// Pushes a full copy of the state. Every SaveState needs a matching RestoreState, or the stack
// grows and a later restore returns the wrong state.
void CPage::SaveState() { m_saved.push_back(m_state); }

void CPage::RestoreState() {
    // An unmatched restore does nothing.
    if (m_saved.empty()) return;
    m_state = std::move(m_saved.back());
    m_saved.pop_back();
}

// MM_TEXT multiplies by dots per inch, e.g. 1.5 inches at 300 dpi gives 450. MM_ANISOTROPIC
// divides by the inches each logical unit covers. The result is truncated, so kRoundTrip stops
// 449.9999999 from becoming 449.
int CPage::InchesToDevice(double inches, bool vertical) const {
    if (inches <= 0) return 0;
    double units;
    if (m_state.dc->GetMapMode() == MM_TEXT)
        units = inches * (vertical ? m_dpiY : m_dpiX);
    else if (vertical)
        units = inches / (m_heightInches / m_state.pageHeight);
    else
        units = inches / (m_widthInches / m_state.pageWidth);
    return static_cast<int>(units + kRoundTrip);
}

double CPage::DeviceToInches(int value, bool vertical) const {
    // Zero and negative values give 0. Otherwise this is the inverse of InchesToDevice, e.g. 150
    // units at 300 dpi gives 0.5 inch.
    if (value < 1) return 0;
    if (m_state.dc->GetMapMode() == MM_TEXT) return static_cast<double>(value) / (vertical ? m_dpiY : m_dpiX);
    return vertical ? value * (m_heightInches / m_state.pageHeight) : value * (m_widthInches / m_state.pageWidth);
}

// Under MM_ANISOTROPIC points are used as logical units directly. Under MM_TEXT 12 points at 300
// dpi gives 12 / 72 * 300 = 50 units.
int CPage::PointsToRowUnits(double points) const {
    if (m_state.dc->GetMapMode() == MM_ANISOTROPIC) return static_cast<int>(points);
    return static_cast<int>(points / 72.0 * m_dpiY);
}

// The previous name is copied before the assignment, so the caller can restore it later.
CString CPage::SetFontName(const char* name) {
    CString previous = m_state.faceName;
    if (name) m_state.faceName = name;
    return previous;
}

int CPage::SetFontSize(int pointSize) {
    int previous = m_state.pointSize;
    if (pointSize > 0) m_state.pointSize = pointSize;
    return previous;
}

// Goes straight to the device context; RestoreState does not touch the context, so it does not
// undo this colour.
COLORREF CPage::SetTextColor(COLORREF colour) { return m_state.dc->SetTextColor(colour); }

// The factor is used by SpacingAddition. Zero and negative factors are ignored and only return the
// current one.
double CPage::SetLineSpacing(double factor) {
    double previous = m_lineSpacing;
    if (factor > 0) m_lineSpacing = factor;
    return previous;
}

// A value above 0 sets the edge, -1 moves it to the page's edge, anything else only reads it.
static int SetLimit(int& edge, int value, int pageEdge) {
    int previous = edge;
    if (value > 0)
        edge = value;
    else if (value == -1)
        edge = pageEdge;
    return previous;
}

int CPage::SetRightLimit(int x) { return SetLimit(m_state.right, x, m_state.pageWidth); }
int CPage::SetBottomLimit(int y) { return SetLimit(m_state.bottom, y, m_state.pageHeight); }

// The region is built against this page. If Init rejects the rectangle, the unique_ptr destroys it
// and null is returned. Kept regions stay in m_regions until the page is destroyed, so the
// returned pointer is valid for the page's lifetime.
CPrintRegion* CPage::CreateRegion(int top, int left, int bottom, int right, int fill) {
    auto region = std::make_unique<CPrintRegion>(*this, fill);
    if (!region->Init(top, left, bottom, right)) return nullptr;
    m_regions.push_back(std::move(region));
    return m_regions.back().get();
}

CPrintRegion* CPage::CreateRegionInches(double top, double left, double bottom, double right, int fill) {
    return CreateRegion(InchesToDevice(top, true), InchesToDevice(left, false), InchesToDevice(bottom, true),
                        InchesToDevice(right, false), fill);
}

int CPage::SpacingAddition(int pointSize) const {
    // A factor of 1 or less adds nothing. With 1.5 and 12 points the extra is 0.5 * 12 / 72 inch,
    // 25 units at 300 dpi.
    if (m_lineSpacing <= 1) return 0;
    return InchesToDevice((m_lineSpacing - 1) * pointSize / 72.0, true);
}

int CPage::PrintTextAt(const char* text, int x, int style, int pointSize) {
    // A skipped text changes nothing, not even m_nextX, and returns the current top as its bottom.
    if (x > m_state.right || m_state.top > m_state.bottom) return m_state.top;
    m_state.text = text ? text : "";
    if (pointSize > 0) m_state.pointSize = pointSize;
    if (style != kKeepPageValue) m_state.style = style;
    // An x of -1 continues from where the previous text ended (lastRight).
    m_state.left = x == -1 ? m_state.lastRight : x;
    // The printer writes lastRight and lastRect back into the state. m_nextX keeps the right end
    // outside the state, so it survives a later RestoreState.
    m_printer.PrintTextInBox(m_state, m_lineSpacing);
    m_nextX = m_state.lastRight;
    return m_state.lastRect.bottom;
}

double CPage::PrintStyledInches(double y, double x, int style, int pointSize, const char* text) {
    // A tilde anywhere selects the markup path, even a doubled one. The plain path gets a copy of
    // x, so the advanced position is dropped here.
    if (CString(text).Find('~') >= 0) return PrintWrappedText(this, y, x, style, pointSize, text);
    return PrintStyledInchesAdvance(y, x, style, pointSize, text);
}

double CPage::PrintStyledInchesAdvance(double y, double& x, int style, int pointSize, const char* text) {
    // The top stays in the state after the call, as with every row text.
    m_state.top = InchesToDevice(y, true);
    int bottom = PrintTextAt(text, InchesToDevice(x, false), style, pointSize);
    x = DeviceToInches(m_nextX, false);
    // The spacing uses the size now in the state, which PrintTextAt has just set to this text's
    // size when pointSize was positive.
    return DeviceToInches(bottom + SpacingAddition(m_state.pointSize), true);
}

double CPage::PrintInRegionInches(CPrintRegion* region, double y, double x, int style, int pointSize,
                                  const char* text) {
    if (CString(text).Find('~') >= 0) return PrintMarkupText(this, region, y, x, style, pointSize, text);
    return PrintPlainInRegion(*region, y, x, style, pointSize, text);
}

double CPage::PrintPlainInRegion(CPrintRegion& region, double y, double x, int style, int pointSize,
                                 const char* text) {
    // Same steps as the InRegion template, written out inline: limits from the region, a
    // transparent background for filled regions, then everything restored.
    SaveState();
    CDC& dc = *m_state.dc;
    // The region's origin is added in logical units after converting y, so y is measured from the
    // region's top.
    m_state.top = InchesToDevice(y, true) + region.yOrigin;
    m_state.bottom = region.bottom;
    m_state.right = region.right;
    int oldMode = region.Fill() ? dc.SetBkMode(TRANSPARENT) : 0;
    int bottom = PrintTextAt(text, InchesToDevice(x, false) + region.xOrigin, style, pointSize);
    // Added before RestoreState, while m_state.pointSize is still this text's size rather than the
    // saved one.
    bottom += SpacingAddition(m_state.pointSize);
    if (region.Fill()) dc.SetBkMode(oldMode);
    // For dark fills (above 2) the text colour is set to black after drawing.
    if (region.Fill() > 2) dc.SetTextColor(RGB(0, 0, 0));
    RestoreState();
    // Returned relative to the region's origin, e.g. a bottom of 400 with yOrigin 100 gives 300
    // units in inches.
    return DeviceToInches(bottom - region.yOrigin, true);
}

void CPage::PrintTextBox(double y1, double x1, double y2, double x2, int style, int pointSize, const char* text,
                         int escapement) {
    PrintTextBoxDevice(InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true),
                       InchesToDevice(x2, false), style, pointSize, text, escapement);
}

void CPage::PrintTextBoxDevice(int y1, int x1, int y2, int x2, int style, int pointSize, const char* text,
                               int escapement) {
    SaveState();
    m_state.text = text ? text : "";
    if (pointSize > 0) m_state.pointSize = pointSize;
    if (style != kKeepPageValue) m_state.style = style;
    // The box is the state's rectangle only between SaveState and RestoreState.
    SetRect(y1, x1, y2, x2);
    m_printer.SetEscapement(escapement);
    m_printer.PrintTextInBox(m_state, m_lineSpacing);
    // m_nextX is set before the restore, so GetNextX reports the box text's right end afterwards.
    m_nextX = m_state.lastRight;
    RestoreState();
}

void CPage::DrawLine(double y1, double x1, double y2, double x2, int penWidth, int lineFlags) {
    DrawLineDevice(InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true),
                   InchesToDevice(x2, false), penWidth, lineFlags);
}

void CPage::DrawLineDevice(int y1, int x1, int y2, int x2, int penWidth, int lineFlags) {
    SaveState();
    // The line's ends are carried in the state's rectangle as (top, left) to (bottom, right) and
    // are not reordered, so passing top below bottom draws the other diagonal.
    if (lineFlags != kKeepPageValue) m_state.line = lineFlags;
    SetRect(y1, x1, y2, x2);
    m_printer.DrawLine(m_state, penWidth);
    RestoreState();
}

void CPage::DrawBox(double y1, double x1, double y2, double x2, int penWidth, int fillFlags, int lineFlags) {
    DrawBoxDevice(InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true),
                  InchesToDevice(x2, false), penWidth, fillFlags, lineFlags);
}

void CPage::DrawBoxDevice(int y1, int x1, int y2, int x2, int penWidth, int fillFlags, int lineFlags) {
    SaveState();
    // kKeepPageValue keeps the state's fill and line flags; any other value applies only to this
    // box.
    if (fillFlags != kKeepPageValue) m_state.fill = fillFlags;
    if (lineFlags != kKeepPageValue) m_state.line = lineFlags;
    SetRect(y1, x1, y2, x2);
    m_printer.DrawRect(m_state, penWidth);
    RestoreState();
}

void CPage::DrawFilledBox(double y1, double x1, double y2, double x2, int penWidth, COLORREF colour, int lineFlags) {
    SaveState();
    if (lineFlags != kKeepPageValue) m_state.line = lineFlags;
    SetRect(InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true), InchesToDevice(x2, false));
    // The colour goes to the printer as an argument and is not stored in the state.
    m_printer.DrawFilledRect(m_state, penWidth, colour);
    RestoreState();
}

void CPage::DrawBitmap(double y1, double x1, double y2, double x2, const char* name, int resourceId) {
    SaveState();
    SetRect(InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true), InchesToDevice(x2, false));
    // The name travels in the state's text field, which the restore puts back.
    m_state.text = name ? name : "";
    DrawPageBitmap(&m_state, resourceId);
    RestoreState();
}

CString EscapeMarkup(const CString& text) {
    CString escaped = text;
    // Doubles each tilde, e.g. "a~b" becomes "a~~b", which the markup prints as "a~b".
    escaped.Replace("~", "~~");
    return escaped;
}

void SetPrinterOrientation(CDC* dc, int orientation) {
    // Only DMORIENT_PORTRAIT (1) and DMORIENT_LANDSCAPE (2) are accepted; any other value changes
    // nothing.
    if (orientation != DMORIENT_PORTRAIT && orientation != DMORIENT_LANDSCAPE) return;
    std::optional<DEVMODE>& defaults = PrinterDeviceDefaults();
    // With no stored defaults, the orientation is set on a zero-initialised DEVMODE.
    DEVMODE settings = defaults.value_or(DEVMODE{});
    settings.dmOrientation = static_cast<short>(orientation);
    // Written back through the reference, so the stored defaults carry the new orientation after
    // this call. The context is then reset so the following pages use it.
    defaults = settings;
    dc->ResetDC(&settings);
}
