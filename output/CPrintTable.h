// A ruled table on a printed page: the caller describes it in a PrintTableDesc, CPage::PrintTable
// draws the header, the outline, the shading and the rules, and the cell texts follow one by one.
#pragma once

#include <memory>
#include <vector>

#include "output/DrawState.h"

class CPage;
class CPrintTable;

struct PrintTableColumn {
    double width = 0;      // inches or logical units, as the table's positions
    CString header;
    int shading = 0;       // fill flags of the column's cells
    int headerStyle = 0;
};

struct PrintTableDesc {
    int rowLineInterval = 0;       // 0: a line for every row; n: for every n-th row
    bool largerCellText = false;   // may cell texts be larger than the default size
    bool rulesFromList = false;    // rule the rows of ruledRows instead of the interval
    bool inches = false;           // positions and widths in inches, else logical units
    bool equalWidths = false;
    int headerFill = 0;
    int pointSize = 10;
    int headerPointSize = -1;      // -1: the default size
    int gridPenWidth = 1;
    int columns = 0;               // at most 25
    int rows = 0;
    bool outline = true;
    bool columnLines = true;
    bool rowLines = true;
    bool frameless = false;        // no outline or rules; cells inset less
    bool noHeader = false;
    int headerLines = 1;
    int linesPerRow = 1;
    double top = 0, left = 0, right = 0;
    double bottom = 0;             // filled in when drawn
    double rowHeightInches = 0;    // filled in when drawn
    double topInches = 0;          // filled in when drawn
    std::vector<PrintTableColumn> column = std::vector<PrintTableColumn>(25);
    std::vector<int> ruledRows;
    std::shared_ptr<CPrintTable> table;  // the drawer, attached when drawn
};

class CPrintTable {
public:
    // The description's positions in logical units; the page draws with its own state.
    CPrintTable(CPage& page, const PrintTableDesc& desc);

    // Draws everything but the cell texts; returns the table's bottom (logical units).
    int Print();
    void PrintCell(int row, int column, int pointSize, int style, const char* text);
    void PrintFramelessCell(int row, int column, int pointSize, int style, const char* text);

    int BodyRowHeight() const;
    int HeaderLineHeight() const;

private:
    void DrawHeader();
    void DrawOutline();
    void DrawRowLines();
    void DrawColumnLines();
    void DrawCells();
    bool Ruled(int row) const;
    int ColumnLeft(int column) const;
    int RowTop(int row) const;
    int HeaderBottom() const;
    RECT Cell(int row, int column, int inset) const;
    void DrawCellText(RECT cell, int pointSize, int style, int fill, const char* text);
    void Rule(int y1, int x1, int y2, int x2);
    void Frame(int top, int bottom);

    CPage& m_page;
    PrintTableDesc m_desc;   // logical units
    std::vector<int> m_widths;
    int m_top, m_left, m_right, m_bottom = 0;
};
