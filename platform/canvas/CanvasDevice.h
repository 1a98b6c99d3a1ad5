// The drawing surface behind a device context: a printer page, a preview page, a control on the
// screen, or the recording device of the tests. Everything here is in device pixels, with y
// growing downwards; mapping modes, saved states, line breaking and alignment are done once, in
// CDC, so every surface lays out text alike and only measures and paints.
//
// To put paper output on a new surface, implement this interface and hand it to a CDC.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/canvas/CanvasTypes.h"

// A font resolved to device pixels.
struct DeviceFont {
    CString faceName;       // as requested; see InstalledFaceName for the face to draw with
    int pixelHeight = 0;    // the em size in device pixels, at least 1
    int weight = FW_NORMAL; // 400 regular, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int escapement = 0;     // tenths of a degree, counter-clockwise
    friend bool operator==(const DeviceFont&, const DeviceFont&) = default;
};

struct DevicePen {
    int style = PS_SOLID;   // PS_SOLID ... PS_NULL; PS_NULL draws no outline
    int width = 0;          // device pixels; 0 is the thinnest line the device can draw
    COLORREF colour = RGB(0, 0, 0);
};

struct DeviceBrush {
    bool hollow = true;     // a hollow brush fills nothing
    COLORREF colour = RGB(255, 255, 255);
};

// One line (or one tab-separated piece of a line) of text.
struct TextRun {
    CString text;           // UTF-8, no line breaks or tabs
    POINT origin;           // top left of the text's cell: the baseline lies the font's ascent below it;
                            // a rotated run turns about this point
    COLORREF colour = RGB(0, 0, 0);
    bool opaque = false;    // paint the cell (run width x line height) in background first
    COLORREF background = RGB(255, 255, 255);
    bool clipped = false;   // draw only inside clip
    RECT clip;
};

// An RGB picture, rows from the top, three bytes per pixel (red, green, blue).
struct CanvasImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

class CanvasDevice {
public:
    virtual ~CanvasDevice() = default;

    // HORZRES and VERTRES (printable area in pixels), LOGPIXELSX and LOGPIXELSY (pixels per
    // inch), RASTERCAPS (0 unless the device works with a palette); 0 for anything else.
    virtual int GetDeviceCaps(int index) const = 0;
    // True for a printer page and a print-preview page.
    virtual bool IsPrinting() const = 0;

    virtual TEXTMETRIC GetTextMetrics(const DeviceFont& font) = 0;
    // The advance width of a text drawn in one piece (no tabs, no line breaks).
    virtual int GetTextWidth(const DeviceFont& font, std::string_view utf8) = 0;

    // One run in the font (weight, italic, underline and strike-out included) and the run's colour.
    virtual void DrawText(const DeviceFont& font, const TextRun& run) = 0;
    virtual void DrawPolyline(std::span<const POINT> points, const DevicePen& pen) = 0;
    // A closed figure: filled with the brush, outlined with the pen.
    virtual void DrawPolygon(std::span<const POINT> points, const DevicePen& pen, const DeviceBrush& brush) = 0;
    // The part source (image pixels, rows from the top) of the image, stretched into dest.
    virtual void DrawImage(const RECT& dest, const CanvasImage& image, const RECT& source) = 0;

    // A printer takes the orientation for the pages that follow; other surfaces ignore it.
    virtual void ResetDevice(const DEVMODE& settings) { (void)settings; }
};

// The installed face that draws a requested one: the layout's "Ariel" (sic) and "Arial" are
// Liberation Sans, "Times New Roman" Liberation Serif, "Courier New" Liberation Mono; an empty
// or unknown name is Liberation Sans.
const char* InstalledFaceName(const char* requested);
