// One printed page: texts in rows and in rectangles with a face name, a point size and style
// flags, a small inline markup, automatic line breaking, lines, boxes, fills, the logo bitmap,
// regions with their own origin, and ruled tables. Positions are in inches from the page's top
// left corner or in the device context's logical units, always vertical first: (y, x) and
// (top, left, bottom, right).
//
// Inline markup, in texts given to the markup operations: a tilde and a code letter (either
// case): "~b", "~i", "~u" toggle bold, italic, underline; "~n" starts a new line; "~pNN" sets the
// point size to NN (00 gives back the size of the call) keeping the baseline; "~F[name]" sets the
// face name, "~F[*]" brings back the face in effect before the first "~F". "~~" prints one tilde;
// any other code is dropped. Texts are never printf formats: user data goes in through
// EscapeMarkup, so a tilde in it is printed.
#pragma once

#include <functional>
#include <optional>
#include <memory>
#include <vector>

#include "output/CPrinter.h"
#include "output/CPrintRegion.h"
#include "output/CPrintTable.h"
#include "output/DrawState.h"

class CPage {
public:
    // The page draws on dc over the device rectangle (left, top, right, bottom). Under
    // MM_ANISOTROPIC a window of windowWidth x windowHeight logical units covers it; any mapping
    // mode other than MM_ANISOTROPIC is taken as MM_TEXT (logical units are device pixels).
    CPage(int left, int top, int right, int bottom, CDC* dc, int mapMode, const char* faceName, int windowWidth,
          int windowHeight);
    ~CPage();
    CPage(const CPage&) = delete;
    CPage& operator=(const CPage&) = delete;

    DrawState& State() { return m_state; }
    CPrinter& Printer() { return m_printer; }
    // 1 portrait, 2 landscape, 0 when the context is not printing.
    int Orientation() const { return m_orientation; }

    // Saved states: every operation that names a rectangle or a region leaves the state as it
    // found it; the row operations leave their row's top, left, text, size and style in it.
    void SaveState();
    void RestoreState();  // nothing when no state is saved

    // Inches to logical units (0 for values of 0 or less) and back (0 below one unit).
    int InchesToDevice(double inches, bool vertical) const;
    double DeviceToInches(int value, bool vertical) const;

    // Settings; each returns the value it replaces.
    CString SetFontName(const char* name);  // null only reads
    int SetFontSize(int pointSize);         // 0 or less only reads
    COLORREF SetTextColor(COLORREF colour);
    double SetLineSpacing(double factor);   // values above 0 only
    int SetRightLimit(int x);               // x > 0 sets, -1 gives the page width, others only read
    int SetBottomLimit(int y);              // y > 0 sets, -1 gives the page height, others only read
    double SetRightLimitInches(double x);   // -1 gives the page width; returns the old edge in inches
    double SetBottomLimitInches(double y);  // -1 gives the page height; returns the old bottom in inches
    // The right end of the last text drawn by a row or box operation, plus the widest character of
    // the last text's font when asked; the region forms count from the region's left edge.
    int GetNextX(bool plusWidest = false) const;
    double GetNextXInches(bool plusWidest = false) const;
    int GetNextXInRegion(const CPrintRegion& region) const;
    double GetNextXInRegionInches(const CPrintRegion& region) const;

    // Texts by number: the "Id" forms draw the callback's text for the id exactly as their text
    // forms draw a text; without a callback they draw nothing and return 0.
    using TextCallback = std::function<CString(int id)>;
    void SetTextCallback(TextCallback callback) { m_textCallback = std::move(callback); }

    // Regions: owned by the page; null when the rectangle is not on the page. A non-zero fill is
    // a colour the region is painted in at once.
    CPrintRegion* CreateRegion(int top, int left, int bottom, int right, int fill);
    CPrintRegion* CreateRegionInches(double top, double left, double bottom, double right, int fill);

    // Row texts: drawn from x (-1: the last right end) at the state's top, between x and the
    // state's right edge down to its bottom (word-wrapped unless single-line); skipped when x lies
    // right of the right edge or the top below the bottom. They return the bottom of the text.
    // A style of 0xFFFF and a point size of 0 or less keep the state's.
    int PrintTextAt(const char* text, int x, int style, int pointSize);
    double PrintStyledInches(double y, double x, int style, int pointSize, const char* text);  // markup wraps
    double PrintStyledInchesAdvance(double y, double& x, int style, int pointSize, const char* text);
    // Row texts at a position, with the state's style and size or with their own; the logical
    // forms return the bottom in logical units, the inch forms in inches (both with the line
    // spacing's addition). The Advance forms move x to where the text ended.
    int Print(int y, int x, const char* text);
    double PrintInches(double y, double x, const char* text);
    int PrintStyled(int y, int x, int style, int pointSize, const char* text);
    int PrintStyledAdvance(int y, int& x, int style, int pointSize, const char* text);
    int PrintId(int y, int x, int id);
    double PrintIdInches(double y, double x, int id);
    int PrintIdStyled(int y, int x, int style, int pointSize, int id);
    double PrintIdStyledInches(double y, double x, int style, int pointSize, int id);

    // A text in a region at (y, x) relative to its origin; a text with markup goes to
    // PrintMarkupText. Returns the bottom relative to the region's origin, in inches.
    double PrintInRegionInches(CPrintRegion* region, double y, double x, int style, int pointSize, const char* text);
    // The same in logical units, drawn as it stands.
    int PrintInRegion(CPrintRegion* region, int y, int x, int style, int pointSize, const char* text);
    double PrintIdInRegionInches(CPrintRegion* region, double y, double x, int style, int pointSize, int id);
    int PrintIdInRegion(CPrintRegion* region, int y, int x, int style, int pointSize, int id);
    // The same for a text drawn as it stands, tildes and all.
    double PrintPlainInRegion(CPrintRegion& region, double y, double x, int style, int pointSize, const char* text);

    // A text in a rectangle; right and bottom both 0 size the rectangle to the text.
    void PrintTextBox(double y1, double x1, double y2, double x2, int style, int pointSize, const char* text,
                      int escapement);
    void PrintTextBoxDevice(int y1, int x1, int y2, int x2, int style, int pointSize, const char* text,
                            int escapement);
    // The same, skipped when the rectangle's top left corner lies right of or below the limits.
    void PrintBox(int y1, int x1, int y2, int x2, int style, int pointSize, const char* text);
    void PrintBoxInches(double y1, double x1, double y2, double x2, int style, int pointSize, const char* text);
    void PrintIdBox(int y1, int x1, int y2, int x2, int style, int pointSize, int id);
    void PrintIdBoxInches(double y1, double x1, double y2, double x2, int style, int pointSize, int id);
    // A text in a rectangle of a region (relative to its origin), cut at the region's right and bottom.
    void PrintBoxInRegion(CPrintRegion* region, int y1, int x1, int y2, int x2, int style, int pointSize, const char* text);
    void PrintBoxInRegionInches(CPrintRegion* region, double y1, double x1, double y2, double x2, int style,
                                int pointSize, const char* text);
    void PrintIdBoxInRegion(CPrintRegion* region, int y1, int x1, int y2, int x2, int style, int pointSize, int id);
    void PrintIdBoxInRegionInches(CPrintRegion* region, double y1, double x1, double y2, double x2, int style,
                                  int pointSize, int id);

    // A square of the text's size with the text after it (or, textFirst, before it); a checked
    // square is filled with the fill flags, or crossed when there are none.
    void CheckBox(const char* text, int checked, int y, int x, int pointSize, int textFirst, int penWidth,
                  int fillFlags, int style);
    void CheckBoxInches(const char* text, int checked, double y, double x, int pointSize, int textFirst, int penWidth,
                        int fillFlags, int style);
    void CheckBoxInRegion(CPrintRegion* region, const char* text, int checked, int y, int x, int pointSize,
                          int textFirst, int penWidth, int fillFlags, int style);
    void CheckBoxInRegionInches(CPrintRegion* region, const char* text, int checked, double y, double x,
                                int pointSize, int textFirst, int penWidth, int fillFlags, int style);

    // Markup text in a region; returns the bottom in inches relative to the region's origin.
    static double PrintMarkupText(CPage* page, CPrintRegion* region, double y, double x, int style, int pointSize,
                                  const char* text);
    // Markup text on the page, broken into lines for the column from x to the right edge; returns
    // the bottom in inches from the page's top.
    static double PrintWrappedText(CPage* page, double y, double x, int style, int pointSize, const char* text);
    // Inserts "~n" where the text's lines must break in the column from x to the right edge (of the
    // region, when given): before the last blank or code of the line, or inside a word that alone
    // is wider than the column.
    void InsertLineBreaks(double y, double x, int style, int pointSize, CString& text, CPrintRegion* region);

    // Lines and boxes. Line flags 0xFFFF keep the state's; a non-solid line is of the thinnest pen.
    void DrawLine(double y1, double x1, double y2, double x2, int penWidth, int lineFlags);
    void DrawLineDevice(int y1, int x1, int y2, int x2, int penWidth, int lineFlags);
    void DrawBox(double y1, double x1, double y2, double x2, int penWidth, int fillFlags, int lineFlags);
    void DrawBoxDevice(int y1, int x1, int y2, int x2, int penWidth, int fillFlags, int lineFlags);
    void DrawFilledBox(double y1, double x1, double y2, double x2, int penWidth, COLORREF colour, int lineFlags);
    // Lines and boxes in a region, relative to its origin and cut at its right and bottom.
    void DrawLineInRegion(CPrintRegion* region, int y1, int x1, int y2, int x2, int penWidth, int lineFlags);
    void DrawLineInRegionInches(CPrintRegion* region, double y1, double x1, double y2, double x2, int penWidth,
                                int lineFlags);
    void DrawBoxInRegion(CPrintRegion* region, int y1, int x1, int y2, int x2, int penWidth, int fillFlags,
                         int lineFlags);
    void DrawBoxInRegionInches(CPrintRegion* region, double y1, double x1, double y2, double x2, int penWidth,
                               int fillFlags, int lineFlags);
    // A bitmap resource of the program into a rectangle in inches (no centring offset); the
    // name is carried along and not used.
    void DrawBitmap(double y1, double x1, double y2, double x2, const char* name, int resourceId);
    // A bitmap resource of the program named by its number ("144" or "#144"), stretched whole into
    // the rectangle (no centring offset); a name that is no bitmap of the program draws nothing.
    void DrawBitmapByName(double y1, double x1, double y2, double x2, const char* name);
    void DrawBitmapByNameDevice(int y1, int x1, int y2, int x2, const char* name);

    // Tables: PrintTable rules the table and attaches its drawer to the description; the cell
    // texts follow with PrintTableCell.
    void PrintTable(PrintTableDesc* desc);
    void PrintTableCell(PrintTableDesc* desc, int row, int column, int pointSize, int style, const char* text);
    // The same with the cell's text formatted from a format of the caller's (printf rules, "C"
    // numbers); the caller's format is a literal, never a text the user typed.
    template <class... Args>
    void PrintTableCellFormat(PrintTableDesc* desc, int row, int column, int pointSize, int style, const char* format,
                              Args... args) {
        CString text;
        text.Format(format, args...);
        PrintTableCell(desc, row, column, pointSize, style, text);
    }

    // Logical units of a number of points, as the table measures its rows.
    int PointsToRowUnits(double points) const;

private:
    friend class CPrintRegion;
    friend class CPrintTable;

    // The extra space of the line-spacing factor after a text of that size.
    int SpacingAddition(int pointSize) const;
    // The callback's text for the id; no value without a callback.
    std::optional<CString> CallbackText(int id) const;
    // The row text at (y, x), logical; returns the bottom with the spacing's addition.
    int PrintRow(int y, int x, int style, int pointSize, const char* text);
    // Draws within a region: the state's limits become the region's, its fill makes the background
    // transparent; restores both afterwards.
    template <class Draw>
    void InRegion(const CPrintRegion& region, Draw draw);
    void CheckBoxAt(const char* text, int checked, int y, int x, int pointSize, int textFirst, int penWidth,
                    int fillFlags, int style);
    RECT InRegionRect(const CPrintRegion& region, int y1, int x1, int y2, int x2) const;
    void SetRect(int top, int left, int bottom, int right);
    int CentringOffset() const;

    CPrinter m_printer;
    DrawState m_state;
    std::vector<DrawState> m_saved;
    int m_dpiX = 0, m_dpiY = 0;
    int m_nextX = 0;
    TEXTMETRIC m_metrics;  // of the last text drawn or measured
    TextCallback m_textCallback;
    int m_orientation = 0;
    double m_lineSpacing = 1.0;
    double m_widthInches = 0, m_heightInches = 0;
    std::vector<std::unique_ptr<CPrintRegion>> m_regions;
    int m_savedDC = 0;
};

// A text to be printed as it stands inside markup: every tilde doubled.
CString EscapeMarkup(const CString& text);

// The printer's orientation for the pages that follow: 1 portrait or 2 landscape (others are
// ignored). It is kept in the application's printer settings for later jobs too.
void SetPrinterOrientation(CDC* dc, int orientation);
