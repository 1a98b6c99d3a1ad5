// The device context that paper output draws through: mapping mode with window and viewport,
// selected font, pen and brush, text and background colours, saved states, and the drawing
// calls of the layout code. It keeps all that state itself and draws on a CanvasDevice in
// device pixels, so that every surface (printer, preview, screen, recording) behaves alike.
//
// Coordinates are logical units. Under MM_TEXT a logical unit is a device pixel (shifted by the
// window and viewport origins); under MM_ANISOTROPIC the window (origin, extent) is mapped onto
// the viewport (origin, extent).
#pragma once

#include <span>
#include <vector>

#include "platform/canvas/CanvasDevice.h"
#include "platform/canvas/GdiObjects.h"
#include "platform/canvas/TextLayout.h"

class CDC {
public:
    explicit CDC(CanvasDevice& device);

    CanvasDevice& Device() const { return m_device; }
    int GetDeviceCaps(int index) const { return m_device.GetDeviceCaps(index); }
    BOOL IsPrinting() const { return m_device.IsPrinting() ? TRUE : FALSE; }
    // A printer takes the orientation of the settings for the pages that follow.
    void ResetDC(const DEVMODE* settings);

    // Saved states: SaveDC returns the id of the saved state (1, 2, ...), 0 on failure.
    // RestoreDC(id) goes back to that state and drops it and every later one; a negative id counts
    // back from the latest (-1 is the latest). FALSE when there is no such state.
    int SaveDC();
    BOOL RestoreDC(int savedId);

    // Mapping. Each setter returns the previous value; a mapping mode other than MM_TEXT and
    // MM_ANISOTROPIC is refused (0 returned, nothing changed).
    int GetMapMode() const { return m_state.mapMode; }
    int SetMapMode(int mode);
    POINT SetWindowOrg(int x, int y);
    SIZE SetWindowExt(int cx, int cy);
    POINT SetViewportOrg(int x, int y);
    SIZE SetViewportExt(int cx, int cy);
    void LPtoDP(POINT* points, int count = 1) const;
    void LPtoDP(RECT* rect) const;
    void DPtoLP(POINT* points, int count = 1) const;
    void DPtoLP(RECT* rect) const;

    // Objects: selecting one returns the one it replaces.
    CFont SelectObject(const CFont& font);
    CPen SelectObject(const CPen& pen);
    CBrush SelectObject(const CBrush& brush);
    CBrush SelectStockObject(int stockBrush);

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_state.textColour; }
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_state.bkColour; }
    int SetBkMode(int mode);  // TRANSPARENT or OPAQUE
    int GetBkMode() const { return m_state.bkMode; }

    // Text in a rectangle with the DT_* formats: DT_LEFT/DT_CENTER/DT_RIGHT, DT_TOP/DT_VCENTER/
    // DT_BOTTOM (the vertical ones in single-line mode), DT_SINGLELINE, DT_WORDBREAK, DT_EXPANDTABS
    // (stops every 8 average character widths), DT_NOCLIP and DT_CALCRECT, which draws nothing and
    // sets the rectangle's right and bottom to the text's extent. Prefix characters are never
    // interpreted ("&" prints as itself), so DT_NOPREFIX changes nothing. With DT_WORDBREAK a word
    // wider than the rectangle is broken where it stops fitting; a rectangle without width
    // (right <= left) does not wrap. Returns the height of the text.
    int DrawText(const CString& text, RECT* rect, UINT format);

    SIZE GetTextExtent(const CString& text) const;
    // The number of leading characters that fit into maxExtent (into *fit) and the extent of the
    // whole text (into *size, when given).
    BOOL GetTextExtentExPoint(const CString& text, int maxExtent, int* fit, SIZE* size) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // Open line through the points with the selected pen.
    BOOL Polyline(const POINT* points, int count);
    // Closed figure: filled with the selected brush, outlined with the selected pen.
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    // A rectangle filled with one colour, without an outline; the selected objects stay.
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    void FillSolidRect(const RECT* rect, COLORREF colour) {
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, colour);
    }
    // The one-pixel frame of a raised or sunken rectangle: top and left in one colour, bottom and
    // right in the other.
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
    }

    // Draws the source rectangle of an image into the destination rectangle. As for a DIB, the
    // source's y counts rows from the image's bottom row; the parts of the source rectangle that lie
    // outside the image leave their share of the destination untouched. Returns the number of
    // image rows drawn.
    int StretchDIBits(int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                      const CanvasImage& image);

private:
    struct State {
        int mapMode = MM_TEXT;
        POINT windowOrg, viewportOrg;
        SIZE windowExt{1, 1}, viewportExt{1, 1};
        CFont font;
        CPen pen;
        CBrush brush;
        COLORREF textColour = RGB(0, 0, 0);
        COLORREF bkColour = RGB(255, 255, 255);
        int bkMode = OPAQUE;
    };

    POINT ToDevice(POINT p) const;
    POINT ToLogical(POINT p) const;
    int WidthToDevice(int cx) const;
    int WidthToLogical(int cx) const;
    int HeightToDevice(int cy) const;
    int HeightToLogical(int cy) const;
    DeviceFont CurrentDeviceFont() const;
    DevicePen CurrentDevicePen() const;
    DeviceBrush CurrentDeviceBrush() const;
    std::vector<POINT> PointsToDevice(const POINT* points, int count) const;
    void DrawLines(const RECT& box, UINT format, const DeviceFont& font, const std::vector<TextLine>& lines,
                   int lineHeight);

    CanvasDevice& m_device;
    State m_state;
    std::vector<State> m_saved;
};
