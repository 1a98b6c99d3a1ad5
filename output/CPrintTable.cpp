/*
 * Lays out a grid table on a CPage from a PrintTableDesc in logical units and draws it.
 * CPage::PrintTable converts inch positions to device units, builds the table and attaches it to
 * the caller's description through a shared pointer, so that later PrintTableCell calls reach the
 * same geometry. Print fixes the column widths, then draws the header, outline, shading and rules,
 * and returns the bottom. Row tops stack from the header's bottom at one body row height. Column
 * lefts accumulate the widths.
 */
#include "output/CPrintTable.h"

#include <algorithm>

#include "output/CPage.h"

namespace {

// Keeps a framed cell's text clear of the rules on all four sides; frameless cells, having no
// rules, are inset by only one unit.
constexpr int kCellInset = 2;
constexpr int kFramelessCellInset = 1;
// Header text starts this far below the table's top line.
constexpr int kHeaderTextGap = 2;
// Text colour used on fills above 2, so that text on dark shading stays readable.
constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

CPrintTable::CPrintTable(CPage& page, const PrintTableDesc& desc)
    : m_page(page), m_desc(desc), m_top(static_cast<int>(desc.top)), m_left(static_cast<int>(desc.left)),
      m_right(static_cast<int>(desc.right)) {
    // The copy keeps no share in a table attached to the description earlier.
    m_desc.table.reset();
    // Column counts are clamped to the column vector so that m_widths and column[c] stay in range;
    // for example, 30 columns with 25 entries become 25, and a negative count becomes 0.
    m_desc.columns = std::clamp(m_desc.columns, 0, static_cast<int>(m_desc.column.size()));
    for (int c = 0; c < m_desc.columns; ++c) m_widths.push_back(static_cast<int>(m_desc.column[c].width));
}

int CPrintTable::BodyRowHeight() const {
    // Each text line gets 1.5 times the point size; for example, 2 lines at 10 points give twice
    // the row units of 15 points.
    return m_desc.linesPerRow * m_page.PointsToRowUnits(1.5 * m_desc.pointSize);
}

int CPrintTable::HeaderLineHeight() const {
    // A single header line gets the body's 1.5 leading, while several header lines are packed at
    // the bare point size.
    return m_page.PointsToRowUnits(m_desc.headerLines == 1 ? 1.5 * m_desc.pointSize : m_desc.pointSize);
}

int CPrintTable::HeaderBottom() const { return m_top + m_desc.headerLines * HeaderLineHeight(); }
int CPrintTable::RowTop(int row) const { return HeaderBottom() + row * BodyRowHeight(); }

int CPrintTable::ColumnLeft(int column) const {
    int x = m_left;
    // ColumnLeft(columns) yields the right edge of the last column, which Cell and DrawHeader rely
    // on.
    for (int c = 0; c < column; ++c) x += m_widths[c];
    return x;
}

RECT CPrintTable::Cell(int row, int column, int inset) const {
    return {ColumnLeft(column) + inset, RowTop(row) + inset, ColumnLeft(column + 1) - inset,
            RowTop(row + 1) - inset};
}

int CPrintTable::Print() {
    // Integer division can leave a remainder; for example, a width of 1000 over 3 columns gives
    // 333 each. Only DrawHeader, run when there is a header, stretches the last column over that
    // remainder.
    if (m_desc.equalWidths && m_desc.columns > 0)
        std::fill(m_widths.begin(), m_widths.end(), (m_right - m_left) / m_desc.columns);
    if (m_desc.headerLines > 0) DrawHeader();
    // DrawOutline sets m_bottom, so it must run before DrawColumnLines and before Print returns
    // it.
    DrawOutline();
    DrawCells();
    DrawRowLines();
    DrawColumnLines();
    return m_bottom;
}

void CPrintTable::Frame(int top, int bottom) {
    m_page.DrawBoxDevice(top, m_left, bottom, m_right, m_desc.gridPenWidth, 0, 0);
}

void CPrintTable::Rule(int y1, int x1, int y2, int x2) {
    m_page.DrawLineDevice(y1, x1, y2, x2, m_desc.gridPenWidth, 0);
}

// The columns end exactly at the table's right edge; the last one takes up the difference.
void CPrintTable::DrawHeader() {
    int size = m_desc.headerPointSize != -1 ? m_desc.headerPointSize : m_desc.pointSize;
    // The header frame depends only on outline, so it is drawn even for frameless tables.
    if (m_desc.outline) Frame(m_top, HeaderBottom());
    if (m_desc.columns == 0) return;
    m_widths.back() = m_right - ColumnLeft(m_desc.columns - 1);
    for (int c = 0; c < m_desc.columns; ++c) {
        RECT cell{ColumnLeft(c), m_top + kHeaderTextGap, ColumnLeft(c + 1), HeaderBottom()};
        DrawCellText(cell, size, m_desc.column[c].headerStyle, m_desc.headerFill, m_desc.column[c].header);
    }
}

void CPrintTable::DrawOutline() {
    m_bottom = RowTop(m_desc.rows);
    if (m_desc.outline && !m_desc.frameless) Frame(m_top, m_bottom);
}

void CPrintTable::DrawCells() {
    // Each fill is wrapped in SaveState and RestoreState, so the rectangle written into the shared
    // state does not leak into later drawing.
    DrawState& state = m_page.State();
    for (int c = 0; c < m_desc.columns; ++c) {
        if (m_desc.column[c].shading == 0) continue;
        for (int r = 0; r < m_desc.rows; ++r) {
            m_page.SaveState();
            RECT cell = Cell(r, c, 0);
            state.left = cell.left;
            state.top = cell.top;
            state.right = cell.right;
            state.bottom = cell.bottom;
            m_page.Printer().FillRectShade(state, m_desc.column[c].shading);
            m_page.RestoreState();
        }
    }
}

bool CPrintTable::Ruled(int row) const {
    if (m_desc.rulesFromList)
        return std::find(m_desc.ruledRows.begin(), m_desc.ruledRows.end(), row) != m_desc.ruledRows.end();
    if (m_desc.rowLineInterval <= 0) return true;
    // Rows are counted from 0, so an interval of 3 rules rows 2, 5 and 8, which are every third
    // row.
    return (row + 1) % m_desc.rowLineInterval == 0;
}

// A line at the top of a ruled row under a header, at its bottom without one.
void CPrintTable::DrawRowLines() {
    if (!m_desc.rowLines || m_desc.frameless) return;
    for (int r = 0; r < m_desc.rows; ++r) {
        if (!Ruled(r)) continue;
        // With a header, the line tops each ruled row; without one, it closes the row underneath.
        int y = m_desc.headerLines > 0 ? RowTop(r) : RowTop(r + 1);
        Rule(y, m_left, y, m_right);
    }
}

void CPrintTable::DrawColumnLines() {
    if (!m_desc.columnLines || m_desc.frameless) return;
    // Only inner columns get lines, running from the header's bottom to m_bottom; the outline
    // supplies the outer edges.
    for (int c = 1; c < m_desc.columns; ++c) Rule(HeaderBottom(), ColumnLeft(c), m_bottom, ColumnLeft(c));
}

void CPrintTable::DrawCellText(RECT cell, int pointSize, int style, int fill, const char* text) {
    CDC& dc = *m_page.State().dc;
    m_page.SaveState();
    m_page.State().fill = fill;
    int oldMode = dc.SetBkMode(TRANSPARENT);
    // On light fills the current colour is only read, so restoring it afterwards changes nothing.
    COLORREF oldColour = fill > 2 ? dc.SetTextColor(kWhite) : dc.GetTextColor();
    m_page.PrintTextBoxDevice(cell.top, cell.left, cell.bottom, cell.right, style, pointSize, text, 0);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    m_page.RestoreState();
}

void CPrintTable::PrintCell(int row, int column, int pointSize, int style, const char* text) {
    // Cells outside the table are ignored.
    if (row < 0 || row >= m_desc.rows || column < 0 || column >= m_desc.columns) return;
    if (pointSize <= 0) pointSize = m_desc.pointSize;
    bool ruled = m_desc.rowLines && !m_desc.frameless;
    // In a ruled table the text may not exceed the default size unless largerCellText is set.
    if (ruled && !m_desc.largerCellText) pointSize = std::min(pointSize, m_desc.pointSize);
    if (m_desc.linesPerRow == 1) style |= PageStyle::SingleLine | PageStyle::VCentre;
    // The column's shading is passed as the fill, so dark columns get white text.
    DrawCellText(Cell(row, column, kCellInset), pointSize, style, m_desc.column[column].shading, text);
}

void CPrintTable::PrintFramelessCell(int row, int column, int pointSize, int style, const char* text) {
    if (row < 0 || row >= m_desc.rows || column < 0 || column >= m_desc.columns) return;
    if (pointSize <= 0) pointSize = m_desc.pointSize;
    // Frameless cells skip fill and colour handling and draw straight into the page.
    RECT cell = Cell(row, column, kFramelessCellInset);
    m_page.PrintTextBoxDevice(cell.top, cell.left, cell.bottom, cell.right, style, pointSize, text, 0);
}

void CPage::PrintTable(PrintTableDesc* desc) {
    // Works on a copy, so the caller's description keeps its inch values.
    PrintTableDesc logical = *desc;
    if (desc->inches) {
        logical.top = InchesToDevice(desc->top, true);
        logical.left = InchesToDevice(desc->left, false);
        logical.right = InchesToDevice(desc->right, false);
        for (PrintTableColumn& column : logical.column) column.width = InchesToDevice(column.width, false);
    }
    // Zeroed on both copies, so the caller's description matches the drawn table.
    if (desc->noHeader) desc->headerLines = logical.headerLines = 0;
    // Reset first, so a table that is refused reports a bottom of 0.
    desc->bottom = 0;
    // A table reaching past the page's right edge is not drawn.
    if (logical.right > m_state.right) return;
    auto table = std::make_shared<CPrintTable>(*this, logical);
    // Stored in the caller's description so that PrintTableCell can reach the table later.
    desc->table = table;
    desc->rowHeightInches = DeviceToInches(table->BodyRowHeight(), true);
    desc->topInches = DeviceToInches(static_cast<int>(logical.top), true);
    SaveState();
    int bottom = table->Print();
    RestoreState();
    // The bottom is returned in the caller's own units.
    desc->bottom = desc->inches ? DeviceToInches(bottom, true) : bottom;
}

void CPage::PrintTableCell(PrintTableDesc* desc, int row, int column, int pointSize, int style, const char* text) {
    // Calls made with no description, or before PrintTable has attached a table, do nothing.
    if (!desc || !desc->table) return;
    if (desc->frameless)
        desc->table->PrintFramelessCell(row, column, pointSize, style, text);
    else
        desc->table->PrintCell(row, column, pointSize, style, text);
}
