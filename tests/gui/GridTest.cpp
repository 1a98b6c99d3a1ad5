// The table editor's grid: header cells, digits-only cells, drop-down cells with a selection,
// read-only cells, and the end-of-edit notification after the value is stored.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QMouseEvent>
#include <QTest>

#include "GuiTestResources.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CGridCtrl.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"

namespace {

// A dialog from template 901 holding one grid: a fixed caption row and a fixed row-number column
// around three rows of three editable kinds. Each end-of-edit notification is recorded as its
// (row, column) in m_edits, in arrival order.
class CGridDialog : public CDialog {
public:
    CGridDialog() : CDialog(901) {}
    CGridCtrl m_grid;
    std::vector<std::pair<int, int>> m_edits;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Id 101 must match the ON_NOTIFY entry in GetMessageMap, or end-of-edit notifications
        // reach no handler and m_edits stays empty.
        m_grid.Create(CRect(4, 4, 276, 66), this, 101);
        m_grid.SetEditable(TRUE);
        m_grid.SetRowCount(4);
        m_grid.SetColumnCount(4);
        // Row 0 holds the captions and column 0 the row numbers; the resize test relies on row 0
        // being the header row.
        m_grid.SetFixedRowCount(1);
        m_grid.SetFixedColumnCount(1);
        m_grid.SetColumnResize(TRUE);
        const char* headers[] = {"", "Kód", "Darab", "Díj"};
        // Column 1 starts 110 wide, so the resize test's 30-pixel drag should leave it at 110 + 30
        // = 140.
        const int widths[] = {24, 110, 60, 60};
        for (int c = 0; c < 4; ++c) {
            m_grid.SetItemText(0, c, headers[c]);
            m_grid.SetColumnWidth(c, widths[c]);
        }
        for (int r = 0; r < 4; ++r) m_grid.SetRowHeight(r, 14);
        // Rows 1 to 3 get the same set-up: column 1 is a drop-down, column 2 takes digits only,
        // column 3 is read-only with a colour the test reads back.
        for (int r = 1; r < 4; ++r) {
            CString number;
            number.Format("%d", r);
            m_grid.SetItemText(r, 0, number);
            m_grid.SetCellType(r, 1, GridCellType::Combo);
            // Options are indexed 0 to 2, so a selection of 5 is out of range, and index 2 is "99
            // Egyéb". A drop-down with no selection shows "---".
            m_grid.SetCellOptions(r, 1, {"---", "01 Irodagép", "99 Egyéb"});
            m_grid.SetCellType(r, 2, GridCellType::Numeric);
            m_grid.SetItemState(r, 3, GVIS_READONLY);
            m_grid.SetItemBkColour(r, 3, RGB(100, 230, 240));
        }
        return TRUE;
    }

protected:
    // The map chains to CDialog's so the base dialog's handlers still run; being static, it is
    // built once and shared by every instance.
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CDialog::GetMessageMap(), {ON_NOTIFY(GVN_ENDLABELEDIT, 101, &CGridDialog::OnEndEdit)});
        return &map;
    }

private:
    // The cast relies on the grid passing an NM_GRIDVIEW, whose row and column name the edited
    // cell, for GVN_ENDLABELEDIT.
    void OnEndEdit(NMHDR* header, LRESULT*) {
        const auto* cell = reinterpret_cast<NM_GRIDVIEW*>(header);
        m_edits.emplace_back(cell->iRow, cell->iColumn);
    }
};

// Clicks a cell and opens it for editing with F2, as a person does.
void OpenCell(CGridCtrl& grid, int row, int column) {
    // The click selects the cell and F2 opens its editor, which then has focus, so later ui::Type
    // calls on CWnd::GetFocus() reach that editor.
    auto* table = WidgetOf<QTableWidget>(grid.m_hWnd);
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ui::PressKey(VK_F2);
}

}  // namespace

using Grid = WithTestDialogs;

TEST_F(Grid, CellsEditByTheirKindAndAnnounceTheEndOfAnEdit) {
    CGridDialog dialog;
    doubles::Dialogs().Expect(901, [&dialog](CDialog& d) {
        CGridCtrl& grid = dialog.m_grid;
        EXPECT_EQ(grid.GetItemText(1, 1), "---") << "a drop-down cell without a selection";
        EXPECT_FALSE(grid.SetCellSelection(2, 1, 5)) << "a selection outside the list is ignored";
        EXPECT_EQ(grid.GetCellSelection(2, 1), -1);

        OpenCell(grid, 1, 2);
        // The letter is dropped from "12a3", leaving "123".
        ui::Type(*CWnd::GetFocus(), "12a3");
        ui::PressKey(VK_RETURN);
        EXPECT_EQ(grid.GetItemText(1, 2), "123") << "a digits-only cell";

        OpenCell(grid, 2, 1);
        for (int step = 0; step < 3; ++step) ui::PressKey(VK_DOWN);
        ui::PressKey(VK_RETURN);
        EXPECT_EQ(grid.GetCellSelection(2, 1), 2);
        EXPECT_EQ(grid.GetItemText(2, 1), "99 Egyéb");

        // Typing into the read-only cell must change nothing and, per the final check, raise no
        // end-of-edit notification.
        OpenCell(grid, 1, 3);
        ui::Type(*CWnd::GetFocus(), "9");
        EXPECT_EQ(grid.GetItemText(1, 3), "") << "a read-only cell";
        EXPECT_EQ(grid.GetItemBkColour(1, 3), RGB(100, 230, 240));
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/grid.png"));
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
    // Only the digits-only edit (1,2) and the drop-down edit (2,1) announced an end, in that
    // order; the read-only cell added nothing.
    EXPECT_EQ(dialog.m_edits, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
}

// A column's edge dragged in the header row makes the column wider; in a data row it does not.
TEST_F(Grid, ColumnEdgeDraggedInTheHeaderRowResizesTheColumn) {
    CGridDialog dialog;
    doubles::Dialogs().Expect(901, [&dialog](CDialog& d) {
        CGridCtrl& grid = dialog.m_grid;
        auto* table = WidgetOf<QTableWidget>(grid.m_hWnd);
        // The header row stands in its own band above the rows.
        auto* band = table->findChild<QTableView*>(QStringLiteral("corvaFixedRows"));
        ASSERT_TRUE(band);
        auto drag = [&](int row, int dx) {
            // Row 0 lives in the separate band view, the data rows in the table itself, so each
            // drag goes to the viewport that shows its row.
            QAbstractItemView* view = row == 0 ? static_cast<QAbstractItemView*>(band) : table;
            const QRect cell = view->visualRect(table->model()->index(row, 1));
            // One pixel past the cell's right edge is the column border the drag grabs.
            const QPoint edge(cell.right() + 1, cell.center().y());
            QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, edge);
            // The move is built by hand so that it carries the held left button, which a resize
            // drag needs to see while the pointer moves.
            QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(dx, 0)), view->viewport()->mapToGlobal(QPointF(edge + QPoint(dx, 0))),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &move);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(dx, 0));
        };
        drag(0, 30);
        EXPECT_EQ(grid.GetColumnWidth(1), 140);
        // Dragging the same edge in data row 2 must leave the width at 140.
        drag(2, 30);
        EXPECT_EQ(grid.GetColumnWidth(1), 140);
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
}
