// The general forms of a page's operations: row texts at logical and inch positions, texts by
// number through the page's callback, boxed texts, texts, lines, boxes and check boxes in regions,
// region titles and frames, and bitmaps named by their resource number.
#include <algorithm>
#include <cstdlib>

#include "output/CPage.h"
#include "platform/canvas/BmpImage.h"
#include "platform/core/Resources.h"

// ---- Limits and positions ----

double CPage::SetRightLimitInches(double x) {
    // -1 is passed through unconverted, because InchesToDevice turns it into 0, which would only
    // read the limit. Any other value of 0 or less converts to 0 and only reads. The old edge
    // comes back in inches.
    return DeviceToInches(SetRightLimit(x == -1 ? -1 : InchesToDevice(x, false)), false);
}

// Same rules as SetRightLimitInches, using the vertical resolution.
double CPage::SetBottomLimitInches(double y) {
    return DeviceToInches(SetBottomLimit(y == -1 ? -1 : InchesToDevice(y, true)), true);
}

// Adds the widest character of the font whose metrics were last stored, so a text started there
// clears the previous one.
int CPage::GetNextX(bool plusWidest) const { return m_nextX + (plusWidest ? m_metrics.tmMaxCharWidth : 0); }

double CPage::GetNextXInches(bool plusWidest) const { return DeviceToInches(GetNextX(plusWidest), false); }

// Measured from the region's left edge, not its xOrigin.
int CPage::GetNextXInRegion(const CPrintRegion& region) const { return m_nextX - region.left; }

double CPage::GetNextXInRegionInches(const CPrintRegion& region) const {
    return DeviceToInches(GetNextXInRegion(region), false);
}

std::optional<CString> CPage::CallbackText(int id) const {
    // Without a callback the id forms draw nothing and return 0. An empty string from the callback
    // is still printed.
    if (!m_textCallback) return std::nullopt;
    return m_textCallback(id);
}

// ---- Row texts ----

int CPage::PrintRow(int y, int x, int style, int pointSize, const char* text) {
    // The row's top stays in the state, so later row texts with x = -1 continue on this row.
    m_state.top = y;
    const int bottom = PrintTextAt(text, x, style, pointSize);
    // PrintTextAt has already put pointSize into the state when it was positive, so the spacing
    // matches this text's size.
    return bottom + SpacingAddition(m_state.pointSize);
}

// kKeepPageValue and a size of 0 make the text use the state's current style and size.
int CPage::Print(int y, int x, const char* text) { return PrintRow(y, x, kKeepPageValue, 0, text); }

double CPage::PrintInches(double y, double x, const char* text) {
    return DeviceToInches(Print(InchesToDevice(y, true), InchesToDevice(x, false), text), true);
}

int CPage::PrintStyled(int y, int x, int style, int pointSize, const char* text) {
    return PrintRow(y, x, style, pointSize, text);
}

// x becomes m_nextX. If the text was skipped at the limits, that is the end of an earlier text.
int CPage::PrintStyledAdvance(int y, int& x, int style, int pointSize, const char* text) {
    const int bottom = PrintRow(y, x, style, pointSize, text);
    x = m_nextX;
    return bottom;
}

int CPage::PrintId(int y, int x, int id) {
    const std::optional<CString> text = CallbackText(id);
    return text ? Print(y, x, *text) : 0;
}

double CPage::PrintIdInches(double y, double x, int id) {
    const std::optional<CString> text = CallbackText(id);
    return text ? PrintInches(y, x, *text) : 0;
}

int CPage::PrintIdStyled(int y, int x, int style, int pointSize, int id) {
    const std::optional<CString> text = CallbackText(id);
    return text ? PrintStyled(y, x, style, pointSize, *text) : 0;
}

double CPage::PrintIdStyledInches(double y, double x, int style, int pointSize, int id) {
    const std::optional<CString> text = CallbackText(id);
    // Through PrintStyledInches, a callback text containing a tilde is treated as markup.
    return text ? PrintStyledInches(y, x, style, pointSize, *text) : 0;
}

// ---- Regions ----

// Inside a region its right and bottom limit what is drawn; a region with a fill draws its texts
// on a transparent background, and one of a dark fill (above 2) leaves the text colour black.
template <class Draw>
void CPage::InRegion(const CPrintRegion& region, Draw draw) {
    // The caller's draw adds the region's origin itself; this only limits the right and bottom
    // edges and handles the fill.
    SaveState();
    CDC& dc = *m_state.dc;
    m_state.right = region.right;
    m_state.bottom = region.bottom;
    // The old background mode is saved only for filled regions and restored only for them.
    const int oldMode = region.Fill() ? dc.SetBkMode(TRANSPARENT) : 0;
    draw();
    if (region.Fill()) dc.SetBkMode(oldMode);
    // Applied after drawing, so a white text colour set inside draw for a dark fill is reset to
    // black.
    if (region.Fill() > 2) dc.SetTextColor(RGB(0, 0, 0));
    RestoreState();
}

int CPage::PrintInRegion(CPrintRegion* region, int y, int x, int style, int pointSize, const char* text) {
    if (!region) return 0;
    int bottom = 0;
    // The origin is added here, and the returned bottom is made relative to yOrigin again below,
    // e.g. 340 with yOrigin 100 gives 240.
    InRegion(*region, [&] { bottom = PrintRow(y + region->yOrigin, x + region->xOrigin, style, pointSize, text); });
    return bottom - region->yOrigin;
}

double CPage::PrintIdInRegionInches(CPrintRegion* region, double y, double x, int style, int pointSize, int id) {
    const std::optional<CString> text = CallbackText(id);
    // The region is checked here because PrintInRegionInches dereferences it.
    return text && region ? PrintInRegionInches(region, y, x, style, pointSize, *text) : 0;
}

int CPage::PrintIdInRegion(CPrintRegion* region, int y, int x, int style, int pointSize, int id) {
    const std::optional<CString> text = CallbackText(id);
    return text ? PrintInRegion(region, y, x, style, pointSize, *text) : 0;
}

RECT CPage::InRegionRect(const CPrintRegion& region, int y1, int x1, int y2, int x2) const {
    // RECT is (left, top, right, bottom). Only the right and bottom are clamped, e.g. x2 400 with
    // xOrigin 200 in a region whose right is 500 gives 500.
    return RECT{x1 + region.xOrigin, y1 + region.yOrigin, std::min(x2 + region.xOrigin, region.right),
                std::min(y2 + region.yOrigin, region.bottom)};
}

void CPage::DrawLineInRegion(CPrintRegion* region, int y1, int x1, int y2, int x2, int penWidth, int lineFlags) {
    if (!region) return;
    const RECT r = InRegionRect(*region, y1, x1, y2, x2);
    // The start x is clamped to the region's right as well, so a line that starts beyond the
    // region starts at its right edge.
    DrawLineDevice(r.top, std::min(r.left, region->right), r.bottom, r.right, penWidth, lineFlags);
}

void CPage::DrawLineInRegionInches(CPrintRegion* region, double y1, double x1, double y2, double x2, int penWidth,
                                   int lineFlags) {
    DrawLineInRegion(region, InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true),
                     InchesToDevice(x2, false), penWidth, lineFlags);
}

void CPage::DrawBoxInRegion(CPrintRegion* region, int y1, int x1, int y2, int x2, int penWidth, int fillFlags,
                            int lineFlags) {
    if (!region) return;
    const RECT r = InRegionRect(*region, y1, x1, y2, x2);
    // Clamped like the text boxes but drawn without InRegion, so the region's fill does not change
    // the background mode.
    DrawBoxDevice(r.top, r.left, r.bottom, r.right, penWidth, fillFlags, lineFlags);
}

void CPage::DrawBoxInRegionInches(CPrintRegion* region, double y1, double x1, double y2, double x2, int penWidth,
                                  int fillFlags, int lineFlags) {
    DrawBoxInRegion(region, InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true),
                    InchesToDevice(x2, false), penWidth, fillFlags, lineFlags);
}

// ---- Boxed texts ----

void CPage::PrintBox(int y1, int x1, int y2, int x2, int style, int pointSize, const char* text) {
    // Only the top left corner is tested against the limits. A box that starts inside may extend
    // past them.
    if (x1 > m_state.right || y1 > m_state.bottom) return;
    PrintTextBoxDevice(y1, x1, y2, x2, style, pointSize, text, 0);
}

void CPage::PrintBoxInches(double y1, double x1, double y2, double x2, int style, int pointSize, const char* text) {
    PrintBox(InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true), InchesToDevice(x2, false),
             style, pointSize, text);
}

void CPage::PrintIdBox(int y1, int x1, int y2, int x2, int style, int pointSize, int id) {
    if (const std::optional<CString> text = CallbackText(id)) PrintBox(y1, x1, y2, x2, style, pointSize, *text);
}

void CPage::PrintIdBoxInches(double y1, double x1, double y2, double x2, int style, int pointSize, int id) {
    if (const std::optional<CString> text = CallbackText(id)) PrintBoxInches(y1, x1, y2, x2, style, pointSize, *text);
}

void CPage::PrintBoxInRegion(CPrintRegion* region, int y1, int x1, int y2, int x2, int style, int pointSize,
                             const char* text) {
    if (!region) return;
    const RECT r = InRegionRect(*region, y1, x1, y2, x2);
    // Goes straight to PrintTextBoxDevice inside InRegion, so PrintBox's corner test does not
    // apply here.
    InRegion(*region, [&] { PrintTextBoxDevice(r.top, r.left, r.bottom, r.right, style, pointSize, text, 0); });
}

void CPage::PrintBoxInRegionInches(CPrintRegion* region, double y1, double x1, double y2, double x2, int style,
                                   int pointSize, const char* text) {
    PrintBoxInRegion(region, InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true),
                     InchesToDevice(x2, false), style, pointSize, text);
}

void CPage::PrintIdBoxInRegion(CPrintRegion* region, int y1, int x1, int y2, int x2, int style, int pointSize, int id) {
    if (const std::optional<CString> text = CallbackText(id)) PrintBoxInRegion(region, y1, x1, y2, x2, style, pointSize, *text);
}

void CPage::PrintIdBoxInRegionInches(CPrintRegion* region, double y1, double x1, double y2, double x2, int style,
                                     int pointSize, int id) {
    if (const std::optional<CString> text = CallbackText(id)) {
        PrintBoxInRegionInches(region, y1, x1, y2, x2, style, pointSize, *text);
    }
}

// ---- Check boxes ----

void CPage::CheckBoxAt(const char* text, int checked, int y, int x, int pointSize, int textFirst, int penWidth,
                       int fillFlags, int style) {
    // The square measures the point size in inches on each side, e.g. 12 points at 300 dpi gives
    // 50 units.
    const int size = pointSize > 0 ? pointSize : m_state.pointSize;
    const int width = InchesToDevice(size / 72.0, false);
    const int height = InchesToDevice(size / 72.0, true);
    int square = x;
    // Only a value of exactly 1 puts the text first. The square then follows the text's right end
    // plus the widest character.
    if (textFirst == 1) {
        PrintStyled(y, x, style, pointSize, text);
        square = GetNextX(true);
    } else {
        // Otherwise the text starts two square widths right of x, leaving one width of space after
        // the square.
        PrintStyled(y, x + 2 * width, style, pointSize, text);
    }
    // The outline is drawn with fill flags 0 and the state's line flags.
    DrawBoxDevice(y, square, y + height, square + width, penWidth, 0, kKeepPageValue);
    if (!checked) return;
    if (fillFlags != 0) {
        DrawBoxDevice(y, square, y + height, square + width, penWidth, fillFlags, kKeepPageValue);
    } else {
        // Without fill flags a check is a cross. The second line passes its ends bottom-first to
        // draw the opposite diagonal.
        DrawLineDevice(y, square, y + height, square + width, penWidth, kKeepPageValue);
        DrawLineDevice(y + height, square, y, square + width, penWidth, kKeepPageValue);
    }
}

void CPage::CheckBox(const char* text, int checked, int y, int x, int pointSize, int textFirst, int penWidth,
                     int fillFlags, int style) {
    // The row print inside CheckBoxAt leaves its top, text, size and style in the state; the saved
    // state puts them back.
    SaveState();
    CheckBoxAt(text, checked, y, x, pointSize, textFirst, penWidth, fillFlags, style);
    RestoreState();
}

void CPage::CheckBoxInches(const char* text, int checked, double y, double x, int pointSize, int textFirst,
                           int penWidth, int fillFlags, int style) {
    CheckBox(text, checked, InchesToDevice(y, true), InchesToDevice(x, false), pointSize, textFirst, penWidth, fillFlags,
             style);
}

void CPage::CheckBoxInRegion(CPrintRegion* region, const char* text, int checked, int y, int x, int pointSize,
                             int textFirst, int penWidth, int fillFlags, int style) {
    if (!region) return;
    InRegion(*region, [&] {
        // Text on a dark fill is drawn white; InRegion sets the colour to black again afterwards.
        if (region->Fill() > 2) m_state.dc->SetTextColor(RGB(255, 255, 255));
        CheckBoxAt(text, checked, y + region->yOrigin, x + region->xOrigin, pointSize, textFirst, penWidth, fillFlags,
                   style);
    });
}

void CPage::CheckBoxInRegionInches(CPrintRegion* region, const char* text, int checked, double y, double x,
                                   int pointSize, int textFirst, int penWidth, int fillFlags, int style) {
    CheckBoxInRegion(region, text, checked, InchesToDevice(y, true), InchesToDevice(x, false), pointSize, textFirst,
                     penWidth, fillFlags, style);
}

// ---- Named bitmaps ----

namespace {

// The bitmap resource a name stands for: its number, written plain or after "#".
UINT BitmapNamed(const char* name) {
    // Returns 0 for every name it does not accept; 0 means draw nothing.
    if (!name) return 0;
    const char* digits = name[0] == '#' ? name + 1 : name;
    // The number must start with 1 to 9, which rejects an empty name, a sign, blanks and leading
    // zeros: "144" and "#144" give 144, "0144" gives 0.
    if (*digits < '1' || *digits > '9') return 0;
    char* end = nullptr;
    const unsigned long id = std::strtoul(digits, &end, 10);
    // Trailing characters ("14x") and numbers above 0xFFFF give 0. An overflowing number parses as
    // ULONG_MAX, which also fails the range test.
    return *end == '\0' && id <= 0xFFFF ? static_cast<UINT>(id) : 0;
}

}  // namespace

void CPage::DrawBitmapByNameDevice(int y1, int x1, int y2, int x2, const char* name) {
    const UINT id = BitmapNamed(name);
    if (id == 0) return;
    // A missing or undecodable resource leaves the optional empty, and nothing is drawn.
    const std::optional<BmpImage> bitmap = DecodeBmp(FindBitmap(id));
    if (!bitmap) return;
    const CanvasImage& image = bitmap->image;
    // The whole image is stretched to the rectangle, width x2 - x1 and height y2 - y1. It is drawn
    // on the context directly, without the state or the centring offset.
    m_state.dc->StretchDIBits(x1, y1, x2 - x1, y2 - y1, 0, 0, image.width, image.height, image);
}

void CPage::DrawBitmapByName(double y1, double x1, double y2, double x2, const char* name) {
    // The corners are converted separately, each truncated as InchesToDevice does.
    DrawBitmapByNameDevice(InchesToDevice(y1, true), InchesToDevice(x1, false), InchesToDevice(y2, true),
                           InchesToDevice(x2, false), name);
}
