// The grid of the table editor: rows and columns with fixed header rows and columns, cells of
// text, digits only or a drop-down list (text and digits up to a most characters), read-only
// cells with their own background, column widths (the user drags a column's edge in the header
// rows while resizing is on), each cell's word wrap and ellipsis, and GVN_ENDLABELEDIT to the
// parent when the user has edited a cell. Tab moves from cell to cell that may be edited; Ctrl+Tab
// leaves the grid. F4, Alt+Down and Alt+Up open a list cell's list.
#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/CWnd.h"

inline constexpr UINT GVN_ENDLABELEDIT = notification_detail::Down(-106);
inline constexpr UINT GVIS_READONLY = 0x0008;

struct NM_GRIDVIEW {
    NMHDR hdr;
    int iRow;
    int iColumn;
};

enum class GridCellType { Text, Numeric, Combo };

class CGridCtrl : public CWnd {
public:
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);

    BOOL SetRowCount(int rows);
    BOOL SetColumnCount(int columns);
    int GetRowCount() const;
    int GetColumnCount() const;
    BOOL SetFixedRowCount(int rows);
    BOOL SetFixedColumnCount(int columns);
    BOOL SetColumnWidth(int column, int width);
    BOOL SetRowHeight(int row, int height);
    void SetEditable(BOOL editable = TRUE);
    void EnableDragAndDrop(BOOL enable = TRUE);
    void SetColumnResize(BOOL resize = TRUE);
    int GetColumnWidth(int column) const;
    // Widens the column, when it is narrower, so that a cell shows the text whole; never narrows.
    BOOL FitColumnToText(int column, LPCTSTR text);

    BOOL SetItemText(int row, int column, LPCTSTR text);
    CString GetItemText(int row, int column) const;
    // DT_LEFT / DT_CENTER / DT_RIGHT, DT_VCENTER, DT_WORDBREAK, DT_SINGLELINE, DT_END_ELLIPSIS.
    BOOL SetItemFormat(int row, int column, UINT format);
    BOOL SetItemState(int row, int column, UINT state);
    UINT GetItemState(int row, int column) const;
    BOOL SetItemBkColour(int row, int column, COLORREF colour);
    COLORREF GetItemBkColour(int row, int column) const;

    BOOL SetCellType(int row, int column, GridCellType type);
    // The most characters the user may type into the cell; 0: no limit. A text cell refuses, as
    // every edit does, the characters that the program's files cannot hold.
    BOOL SetCellMaxChars(int row, int column, int maxChars);
    // The items of a drop-down cell; its text is its selection's, or `empty` without one.
    BOOL SetCellOptions(int row, int column, const std::vector<CString>& options, LPCTSTR empty = "---");
    // An index outside the list is ignored; -1 clears the selection.
    BOOL SetCellSelection(int row, int column, int index);
    int GetCellSelection(int row, int column) const;
    void RedrawRow(int row);
    // Stores what the user is typing into a cell, as leaving the cell does; nothing when no cell is
    // being edited.
    void EndEditing();

protected:
    const MessageMap* GetMessageMap() const override;

private:
    // The grid keeps every key, Enter included; Esc only while a cell is being edited (it drops
    // the typing), so that between edits Esc is the dialog's Cancel.
    LRESULT OnGetDlgCode(WPARAM key, LPARAM);
    LRESULT OnSysKeyDown(WPARAM key, LPARAM);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
};
