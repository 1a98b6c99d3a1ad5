#include "platform/gui/CGridCtrl.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/canvas/CanvasTypes.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/KeyState.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/InputNotice.h"
#include "platform/gui/qt/QtPainterDevice.h"
#include "platform/gui/qt/WindowFactory.h"

namespace {

constexpr int kTypeRole = Qt::UserRole;
constexpr int kOptionsRole = Qt::UserRole + 1;
constexpr int kSelectionRole = Qt::UserRole + 2;
constexpr int kEmptyTextRole = Qt::UserRole + 3;
constexpr int kStateRole = Qt::UserRole + 4;
constexpr int kFormatRole = Qt::UserRole + 5;
constexpr int kMaxCharsRole = Qt::UserRole + 6;
constexpr int kResizeMargin = 3;  // pixels either side of a column's edge where it can be dragged
constexpr int kTextSlack = 4;     // pixels a column fitted to a text keeps beyond it
const QColor kFixedBackground(240, 240, 240);

GridCellType TypeOf(const QModelIndex& index) { return static_cast<GridCellType>(index.data(kTypeRole).toInt()); }

// Keeps what the program's files cannot hold out of a cell's text, typed, pasted or dropped, and
// tells the user so beside the cell: the rest of the input is taken.
class CodePageValidator : public QValidator {
public:
    explicit CodePageValidator(QLineEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int& position) const override {
        const QString refused = CharactersOutsideCodePage(input);
        if (refused.isEmpty()) return Acceptable;
        QString kept;
        int keptPosition = 0;
        int at = 0;
        for (const char32_t ch : input.toUcs4()) {
            const QString one = QString::fromUcs4(&ch, 1);
            if (!refused.contains(one)) {
                kept += one;
                if (at < position) keptPosition += static_cast<int>(one.size());
            }
            at += static_cast<int>(one.size());
        }
        input = kept;
        position = keptPosition;
        NoticeRefusedCharacters(m_edit, refused);
        return Acceptable;
    }

private:
    QLineEdit* m_edit;
};

// Edits a cell by its type: a line of digits, a drop-down list, or free text.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(QTableWidget* table, HWND grid) : QStyledItemDelegate(table), m_grid(grid) {}

    // Word wrap and the ellipsis are each cell's own (a wrapped header over single-line cells).
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant format = index.data(kFormatRole);
        if (!format.isValid()) return;
        if (format.toUInt() & DT_WORDBREAK) option->features |= QStyleOptionViewItem::WrapText;
        else option->features &= ~QStyleOptionViewItem::WrapText;
        option->textElideMode = format.toUInt() & DT_END_ELLIPSIS ? Qt::ElideRight : Qt::ElideNone;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        switch (TypeOf(index)) {
        case GridCellType::Combo: {
            // A drop-down list as a form's: F4, Alt+Down and Alt+Up open it too.
            auto* combo = new ComboBoxWidget(parent);
            combo->addItems(index.data(kOptionsRole).toStringList());
            // The list opens at least as wide as its widest item, however narrow the column.
            QAbstractItemView* list = combo->view();
            combo->droppedWidth = list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                                  list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
            return combo;
        }
        case GridCellType::Numeric: {
            auto* edit = new QLineEdit(parent);
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            return Limited(edit, index);
        }
        default: {
            QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
            if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
                edit->setValidator(new CodePageValidator(edit));
                Limited(edit, index);
            }
            return editor;
        }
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
    // The cell's most characters, when it has a limit.
    static QLineEdit* Limited(QLineEdit* edit, const QModelIndex& index) {
        if (const int most = index.data(kMaxCharsRole).toInt(); most > 0) edit->setMaxLength(most);
        return edit;
    }

    HWND m_grid;
};

QTableWidget* TableOf(HWND hwnd) { return WidgetOf<QTableWidget>(hwnd); }

// Lets the user drag the right edge of a column in the fixed header rows to make it wider or
// narrower, while column resizing is on. Watches the band that shows the fixed rows.
class ColumnResizer : public QObject {
public:
    ColumnResizer(QTableWidget* table, QTableView* band) : QObject(band), m_table(table), m_band(band) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!m_table->property("corvaColumnResize").toBool()) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_column = mouse->button() == Qt::LeftButton ? EdgeAt(mouse->position().toPoint()) : -1;
            if (m_column < 0) return false;
            m_startX = mouse->position().toPoint().x();
            m_startWidth = m_table->columnWidth(m_column);
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (m_column >= 0) {
                m_table->setColumnWidth(m_column, std::max(kResizeMargin * 2, m_startWidth + mouse->position().toPoint().x() - m_startX));
                return true;
            }
            if (EdgeAt(mouse->position().toPoint()) >= 0) m_band->viewport()->setCursor(Qt::SplitHCursor);
            else m_band->viewport()->unsetCursor();
            return false;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (m_column < 0) return false;
            m_column = -1;
            return true;
        default:
            return false;
        }
    }

private:
    // The column whose right edge is under the point; -1 for none.
    int EdgeAt(QPoint point) const {
        if (point.y() < 0 || point.y() >= m_band->viewport()->height()) return -1;
        for (int column = 0; column < m_band->model()->columnCount(); ++column) {
            const int edge = m_band->columnViewportPosition(column) + m_band->columnWidth(column);
            if (std::abs(point.x() - edge) <= kResizeMargin) return column;
        }
        return -1;
    }

    QTableWidget* m_table;
    QTableView* m_band;
    int m_column = -1;
    int m_startX = 0;
    int m_startWidth = 0;
};

// The table's column header, drawn over by the band of fixed rows: it only keeps the band's
// place above the rows, as high as the band.
class BandPlace : public QHeaderView {
public:
    explicit BandPlace(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    QSize sizeHint() const override { return QSize(QHeaderView::sizeHint().width(), height); }
    int height = 0;
};

// The table of a grid. Its fixed rows stand in a band of their own above the rows that scroll,
// so that the header stays in view however far the rows are scrolled; the band shows the same
// cells, column for column, and moves sideways with the table.
class GridTable : public QTableWidget {
public:
    explicit GridTable(QWidget* parent) : QTableWidget(parent), band(new QTableView(this)) {
        setHorizontalHeader(m_place = new BandPlace(this));
        band->setObjectName(QStringLiteral("corvaFixedRows"));
        band->setModel(model());
        band->horizontalHeader()->hide();
        band->verticalHeader()->hide();
        band->verticalHeader()->setMinimumSectionSize(1);
        band->setFrameShape(QFrame::NoFrame);
        band->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        band->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        band->setFocusPolicy(Qt::NoFocus);
        band->setSelectionMode(QAbstractItemView::NoSelection);
        band->setEditTriggers(QAbstractItemView::NoEditTriggers);
        band->setWordWrap(false);
        band->setTextElideMode(Qt::ElideRight);
        band->viewport()->setMouseTracking(true);
        band->viewport()->installEventFilter(new ColumnResizer(this, band));
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, band->horizontalScrollBar(), &QScrollBar::setValue);
        connect(horizontalHeader(), &QHeaderView::sectionResized, band,
                [this](int column, int, int width) { band->setColumnWidth(column, width); });
    }

    bool Editing() const { return state() == QAbstractItemView::EditingState; }

    // Stores what is typed into the cell being edited and closes it, as leaving the cell does.
    void EndEditing() {
        QWidget* editor = Editing() ? indexWidget(currentIndex()) : nullptr;
        if (!editor) return;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    // F4, Alt+Down and Alt+Up on a list cell the user may change open its list at once, as in a
    // drop-down list of a form. False for any other cell.
    bool OpenList() {
        const QModelIndex cell = currentIndex();
        if (!cell.isValid() || TypeOf(cell) != GridCellType::Combo || !(cell.flags() & Qt::ItemIsEditable)) return false;
        if (!Editing()) edit(cell);
        auto* combo = qobject_cast<QComboBox*>(indexWidget(cell));
        if (!combo) return false;
        combo->showPopup();
        return true;
    }

    // Tab goes from cell to cell; the keyboard leaves the grid for the dialog's next control (or
    // its previous one) as the window's own Tab order has them.
    void LeaveForNeighbour(bool next) {
        EndEditing();
        QWidget::focusNextPrevChild(next);
    }

    int FixedRows() const { return std::min(property("corvaFixedRows").toInt(), rowCount()); }

    // Each row shows either in the band (the fixed ones) or in the table.
    void SplitRows() {
        for (int row = 0; row < rowCount(); ++row) {
            setRowHidden(row, row < FixedRows());
            band->setRowHidden(row, row >= FixedRows());
        }
        updateGeometries();
    }

    void SetRowHeight(int row, int height) {
        setRowHeight(row, height);
        band->setRowHeight(row, height);
        updateGeometries();
    }

    QTableView* const band;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (OpensDropDown(*event)) {
            OpenList();
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

    // Tab and Shift+Tab stop only on the cells the user can change now, as they pass a form's
    // read-only fields: the row numbers and the figures the grid's owner computes are skipped.
    // The arrow keys still reach every cell.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action == MoveNext || action == MovePrevious)
            if (const QModelIndex stop = NextChangeableCell(action == MoveNext); stop.isValid()) return stop;
        return QTableWidget::moveCursor(action, modifiers);
    }

    // The band stands where the column header would.
    void updateGeometries() override {
        int height = 0;
        for (int row = 0; row < FixedRows(); ++row) height += band->rowHeight(row);
        m_place->height = height;
        if (m_place->isHidden() != (height == 0)) m_place->setHidden(height == 0);
        QTableWidget::updateGeometries();
        band->setGeometry(m_place->geometry());
        band->setVisible(height > 0);
        band->raise();
        band->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    }

private:
    // The next cell after the current one, row by row and round from the last to the first, that
    // is shown and may be edited; none when no cell may.
    QModelIndex NextChangeableCell(bool forward) const {
        const int columns = columnCount();
        const int cells = rowCount() * columns;
        const QModelIndex current = currentIndex();
        const int from = current.isValid() ? current.row() * columns + current.column() : (forward ? -1 : cells);
        for (int step = 1; step <= cells; ++step) {
            const int cell = ((from + (forward ? step : -step)) % cells + cells) % cells;
            const QModelIndex index = model()->index(cell / columns, cell % columns);
            if (!isRowHidden(index.row()) && !isColumnHidden(index.column()) && (index.flags() & Qt::ItemIsEditable)) return index;
        }
        return {};
    }

    BandPlace* m_place;
};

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

// Fixed rows and columns are headers: not editable, in the button face; the fixed rows stay in view.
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
    if (auto* grid = dynamic_cast<GridTable*>(table)) grid->SplitRows();
}

}  // namespace

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    if (m_hWnd || !parent || !parent->m_hWnd) return FALSE;
    auto* table = new GridTable(parent->m_hWnd->widget);
    table->verticalHeader()->hide();
    // Rows as high as a line of the grid's font and a small margin, as the program's grids are.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    table->setProperty("corvaEditable", true);
    table->band->verticalHeader()->setDefaultSectionSize(table->verticalHeader()->defaultSectionSize());
    HWND hwnd = AttachRecord(table, WindowKind::Window, id, style, 0);
    table->setItemDelegate(new CellDelegate(table, hwnd));
    table->band->setItemDelegate(new CellDelegate(table, hwnd));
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

int CGridCtrl::GetColumnWidth(int column) const {
    QTableWidget* table = TableOf(m_hWnd);
    return table && column >= 0 && column < table->columnCount() ? table->columnWidth(column) : 0;
}

BOOL CGridCtrl::FitColumnToText(int column, LPCTSTR text) {
    QTableWidget* table = TableOf(m_hWnd);
    if (!table || column < 0 || column >= table->columnCount()) return FALSE;
    // The text, the margins a cell keeps either side of it, the grid line and a few pixels that
    // the rounding of the text's width may ask for.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int needed = table->fontMetrics().horizontalAdvance(ToQt(text)) + 2 * margin + 1 + kTextSlack;
    if (table->columnWidth(column) < needed) table->setColumnWidth(column, needed);
    return TRUE;
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
    auto* table = dynamic_cast<GridTable*>(TableOf(m_hWnd));
    if (!table || row < 0 || row >= table->rowCount()) return FALSE;
    table->SetRowHeight(row, height);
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
    if (QTableWidget* table = TableOf(m_hWnd)) table->setProperty("corvaColumnResize", resize != FALSE);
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
    item->setData(kFormatRole, format);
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

BOOL CGridCtrl::SetCellMaxChars(int row, int column, int maxChars) {
    QTableWidgetItem* item = Cell(TableOf(m_hWnd), row, column);
    if (!item) return FALSE;
    item->setData(kMaxCharsRole, maxChars);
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

void CGridCtrl::EndEditing() {
    if (auto* table = dynamic_cast<GridTable*>(TableOf(m_hWnd))) table->EndEditing();
}

// Tab and Shift+Tab stay with the cells; Ctrl+Tab and Ctrl+Shift+Tab take the keyboard out of the
// grid, as the desktop's dialogs with grids do, with the cell being typed kept.
void CGridCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    auto* table = dynamic_cast<GridTable*>(TableOf(m_hWnd));
    if (key == VK_TAB && GetKeyState(VK_CONTROL) < 0 && table) {
        table->LeaveForNeighbour(GetKeyState(VK_SHIFT) >= 0);
        return;
    }
    CWnd::OnKeyDown(key, repeat, flags);
}

// Alt+Down and Alt+Up go to the grid, which opens a list cell's list with them; every other Alt key
// is the dialog's.
LRESULT CGridCtrl::OnSysKeyDown(WPARAM key, LPARAM) {
    if (key == VK_DOWN || key == VK_UP) m_hWnd->RunPendingDefault(WM_SYSKEYDOWN);
    return 0;
}

LRESULT CGridCtrl::OnGetDlgCode(WPARAM key, LPARAM) {
    const auto* table = dynamic_cast<const GridTable*>(TableOf(m_hWnd));
    if (key == VK_ESCAPE && !(table && table->Editing())) return DLGC_WANTARROWS | DLGC_WANTCHARS;
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

const MessageMap* CGridCtrl::GetMessageMap() const {
    static const MessageMap map(CWnd::GetMessageMap(), {
        ON_MESSAGE(WM_GETDLGCODE, &CGridCtrl::OnGetDlgCode),
        ON_MESSAGE(WM_SYSKEYDOWN, &CGridCtrl::OnSysKeyDown),
        ON_WM_KEYDOWN(&CGridCtrl::OnKeyDown),
    });
    return &map;
}
