#include "platform/gui/CGridCtrl.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/canvas/CanvasTypes.h"
#include "platform/gui/qt/QtPainterDevice.h"
#include "platform/gui/qt/WindowFactory.h"

namespace {

constexpr int kTypeRole = Qt::UserRole;
constexpr int kOptionsRole = Qt::UserRole + 1;
constexpr int kSelectionRole = Qt::UserRole + 2;
constexpr int kEmptyTextRole = Qt::UserRole + 3;
constexpr int kStateRole = Qt::UserRole + 4;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
const QColor kFixedBackground(240, 240, 240);

GridCellType TypeOf(const QModelIndex& index) { return static_cast<GridCellType>(index.data(kTypeRole).toInt()); }

// Edits a cell by its type: a line of digits, a drop-down list, or free text.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(QTableWidget* table, HWND grid) : QStyledItemDelegate(table), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        switch (TypeOf(index)) {
        case GridCellType::Combo: {
            auto* combo = new QComboBox(parent);
            combo->addItems(index.data(kOptionsRole).toStringList());
            return combo;
        }
        case GridCellType::Numeric: {
            auto* edit = new QLineEdit(parent);
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            return edit;
        }
        default:
            return QStyledItemDelegate::createEditor(parent, option, index);
        }
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) combo->setCurrentIndex(index.data(kSelectionRole).toInt());
        else QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, combo->currentIndex(), kSelectionRole);
            model->setData(index, combo->currentIndex() >= 0 ? combo->currentText() : index.data(kEmptyTextRole).toString());
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
        // The edit is over: the grid's parent hears of it once the value is stored.
        NM_GRIDVIEW done{};
        done.iRow = index.row();
        done.iColumn = index.column();
        NotifyParent(m_grid, done.hdr, GVN_ENDLABELEDIT);
    }

private:
    HWND m_grid;
};

QTableWidget* TableOf(HWND hwnd) { return WidgetOf<QTableWidget>(hwnd); }

void ApplyEditable(QTableWidgetItem* item, bool gridEditable) {
    const bool readOnly = (item->data(kStateRole).toUInt() & GVIS_READONLY) != 0;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (gridEditable && !readOnly) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
}

// The cell, made when it is first needed.
QTableWidgetItem* Cell(QTableWidget* table, int row, int column) {
    if (!table || row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount()) return nullptr;
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setData(kSelectionRole, -1);
        ApplyEditable(item, table->property("corvaEditable").toBool());
        table->setItem(row, column, item);
    }
    return item;
}

// Fixed rows and columns are headers: not editable, in the button face.
void ApplyFixed(QTableWidget* table) {
    const int fixedRows = table->property("corvaFixedRows").toInt();
    const int fixedColumns = table->property("corvaFixedColumns").toInt();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            const bool fixed = row < fixedRows || column < fixedColumns;
            QTableWidgetItem* item = Cell(table, row, column);
            if (!fixed) continue;
            item->setData(kStateRole, item->data(kStateRole).toUInt() | GVIS_READONLY);
            item->setBackground(kFixedBackground);
            ApplyEditable(item, false);
        }
}

}  // namespace

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    if (m_hWnd || !parent || !parent->m_hWnd) return FALSE;
    auto* table = new QTableWidget(parent->m_hWnd->widget);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    table->setProperty("corvaEditable", true);
    HWND hwnd = AttachRecord(table, WindowKind::Window, id, style, 0);
    table->setItemDelegate(new CellDelegate(table, hwnd));
    Attach(hwnd);
    m_ownsWindow = true;
    MoveWindow(&rect);
    table->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CGridCtrl::SetRowCount(int rows) {
    QTableWidget* table = TableOf(m_hWnd);
    if (!table || rows < 0) return FALSE;
    table->setRowCount(rows);
    ApplyFixed(table);
    return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int columns) {
    QTableWidget* table = TableOf(m_hWnd);
    if (!table || columns < 0) return FALSE;
    table->setColumnCount(columns);
    ApplyFixed(table);
    return TRUE;
}

int CGridCtrl::GetRowCount() const { return TableOf(m_hWnd) ? TableOf(m_hWnd)->rowCount() : 0; }

int CGridCtrl::GetColumnCount() const { return TableOf(m_hWnd) ? TableOf(m_hWnd)->columnCount() : 0; }

BOOL CGridCtrl::SetFixedRowCount(int rows) {
    QTableWidget* table = TableOf(m_hWnd);
    if (!table) return FALSE;
    table->setProperty("corvaFixedRows", rows);
    ApplyFixed(table);
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int columns) {
    QTableWidget* table = TableOf(m_hWnd);
    if (!table) return FALSE;
    table->setProperty("corvaFixedColumns", columns);
    ApplyFixed(table);
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int column, int width) {
    QTableWidget* table = TableOf(m_hWnd);
    if (!table || column < 0 || column >= table->columnCount()) return FALSE;
    table->setColumnWidth(column, width);
    return TRUE;
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
    QTableWidget* table = TableOf(m_hWnd);
    if (!table || row < 0 || row >= table->rowCount()) return FALSE;
    table->setRowHeight(row, height);
    return TRUE;
}

void CGridCtrl::SetEditable(BOOL editable) {
    QTableWidget* table = TableOf(m_hWnd);
    if (!table) return;
    table->setProperty("corvaEditable", editable != FALSE);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) ApplyEditable(Cell(table, row, column), editable != FALSE);
}

void CGridCtrl::EnableDragAndDrop(BOOL enable) {
    if (QTableWidget* table = TableOf(m_hWnd)) {
        table->setDragEnabled(enable != FALSE);
        table->setAcceptDrops(enable != FALSE);
        table->setDragDropMode(enable ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
    }
}

void CGridCtrl::SetColumnResize(BOOL resize) {
    // Without a header row of Qt's own, columns keep the widths the program gives them.
    (void)resize;
}

BOOL CGridCtrl::SetItemText(int row, int column, LPCTSTR text) {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    if (!item) return FALSE;
    item->setText(ToQt(text));
    ApplyEditable(item, TableOf(m_hWnd)->property("corvaEditable").toBool());
    return TRUE;
}

CString CGridCtrl::GetItemText(int row, int column) const {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    return item ? FromQt(item->text()) : CString();
}

BOOL CGridCtrl::SetItemFormat(int row, int column, UINT format) {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    if (!item) return FALSE;
    const Qt::Alignment horizontal = format & DT_CENTER ? Qt::AlignHCenter : format & DT_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
    item->setTextAlignment(horizontal | ((format & DT_WORDBREAK) ? Qt::AlignTop : Qt::AlignVCenter));
    if (format & DT_WORDBREAK) TableOf(m_hWnd)->setWordWrap(true);
    return TRUE;
}

BOOL CGridCtrl::SetItemState(int row, int column, UINT state) {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    if (!item) return FALSE;
    item->setData(kStateRole, state);
    ApplyEditable(item, TableOf(m_hWnd)->property("corvaEditable").toBool());
    return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int column) const {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    return item ? item->data(kStateRole).toUInt() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int row, int column, COLORREF colour) {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    if (!item) return FALSE;
    item->setBackground(ToQColor(colour));
    return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int row, int column) const {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    if (!item || item->background().style() == Qt::NoBrush) return RGB(255, 255, 255);
    const QColor colour = item->background().color();
    return RGB(colour.red(), colour.green(), colour.blue());
}

BOOL CGridCtrl::SetCellType(int row, int column, GridCellType type) {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    if (!item) return FALSE;
    item->setData(kTypeRole, static_cast<int>(type));
    return TRUE;
}

BOOL CGridCtrl::SetCellOptions(int row, int column, const std::vector<CString>& options, LPCTSTR empty) {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    if (!item) return FALSE;
    QStringList list;
    for (const CString& option : options) list << ToQt(option);
    item->setData(kOptionsRole, list);
    item->setData(kEmptyTextRole, ToQt(empty));
    return SetCellSelection(row, column, item->data(kSelectionRole).toInt());
}

BOOL CGridCtrl::SetCellSelection(int row, int column, int index) {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    if (!item) return FALSE;
    const QStringList options = item->data(kOptionsRole).toStringList();
    if (index >= options.size()) return FALSE;
    item->setData(kSelectionRole, std::max(index, -1));
    item->setText(index >= 0 ? options[index] : item->data(kEmptyTextRole).toString());
    return TRUE;
}

int CGridCtrl::GetCellSelection(int row, int column) const {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    return item ? item->data(kSelectionRole).toInt() : -1;
}

void CGridCtrl::RedrawRow(int row) {
    QTableWidget* table = TableOf(m_hWnd);
    if (!table || row < 0 || row >= table->rowCount()) return;
    for (int column = 0; column < table->columnCount(); ++column)
        table->update(table->model()->index(row, column));
}

const MessageMap* CGridCtrl::GetMessageMap() const {
    static const MessageMap map(CWnd::GetMessageMap(), {ON_WM_GETDLGCODE(&CGridCtrl::OnGetDlgCode)});
    return &map;
}
