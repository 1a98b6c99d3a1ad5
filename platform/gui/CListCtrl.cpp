/*
 * Builds report lists on a QTreeWidget of flat rows. CreateListViewWidget sets up widget, header,
 * palette and selection mode; WireListView installs the drawing delegate, a header window that
 * sends HDN_ITEMCLICK, and connections turning item, selection and current-row changes into
 * LVN_ITEMCHANGED and clicks into NM_CLICK, NM_DBLCLK and LVN_ITEMACTIVATE. Each row keeps its
 * item data and last announced state in roles of column 0; AnnounceStateChanges compares that
 * state with the live one, so program calls block signals and announce once afterwards. A check
 * the user toggles is first put to the parent as LVN_ITEMCHANGING.
 */
#include "platform/gui/CListCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeWidget>

#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/qt/WindowFactory.h"

namespace {

// Roles of a row's first cell: its item data and the state last announced.
constexpr int kDataRole = Qt::UserRole;
// Holding the announced state lets a change be reported once, even when several signals fire for
// it.
constexpr int kStateRole = Qt::UserRole + 1;
// The extended style is kept on the widget so free functions holding only the HWND can read it.
const char* const kExStyleProperty = "corvaListExStyle";
// The selection of a report list: white text on it keeps a contrast of more than 7 to 1.
const QColor kSelection(0, 84, 166);

// Alpha is dropped both ways; only red, green and blue pass.
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF ToColorRef(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Declared ahead because the delegate reads the style before its definition.
DWORD ExStyleOf(HWND hwnd);

// Asks the list's parent for each row's text colour while custom drawing is wanted, draws the grid
// lines, and knows when the user is working a row's check box (a click on it, the space bar).
class CustomDrawDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's QObject parent, so the delegate goes away with the list.
    CustomDrawDelegate(QTreeWidget* list, HWND hwnd) : QStyledItemDelegate(list), m_hwnd(hwnd) {}

    // The cell as the toolkit draws it, selection included, and the grid lines at its right and
    // bottom edges.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The base paint comes first so the grid lines lie on top of the cell, selection included.
        QStyledItemDelegate::paint(painter, option, index);
        if (!(ExStyleOf(m_hwnd) & LVS_EX_GRIDLINES)) return;
        const QRect cell = option.rect;
        painter->save();
        painter->setPen(QColor(0xd0, 0xd0, 0xd0));
        painter->drawLine(cell.topRight(), cell.bottomRight());
        painter->drawLine(cell.bottomLeft(), cell.bottomRight());
        painter->restore();
    }

    HWND List() const { return m_hwnd; }
    bool UserIsChecking() const { return m_userChecking; }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        // Saved and restored rather than cleared, so a nested call does not end the outer call's
        // mark; the flag is true only while the toolkit handles a mouse or key event on a cell,
        // which is when a check change comes from the user.
        const bool outer = m_userChecking;
        m_userChecking = true;
        const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
        m_userChecking = outer;
        return handled;
    }

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Two-stage custom draw for each cell: a CDDS_PREPAINT query, and only when the parent
        // answers with CDRF_NOTIFYITEMDRAW a CDDS_ITEMPREPAINT carrying row, item data, column and
        // current colours, whose clrText and uItemState the parent may change.
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.dwDrawStage = CDDS_PREPAINT;
        if (!(NotifyParent(m_hwnd, draw.nmcd.hdr, NM_CUSTOMDRAW) & CDRF_NOTIFYITEMDRAW)) return;
        // Cleared so the first stage's fields do not carry into the item stage.
        draw = NMLVCUSTOMDRAW{};
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(index.row());
        // Item data always comes from column 0, whatever column is drawn.
        draw.nmcd.lItemlParam = static_cast<LPARAM>(index.siblingAtColumn(0).data(kDataRole).toLongLong());
        draw.clrText = ToColorRef(option->palette.color(QPalette::Text));
        draw.clrTextBk = ToColorRef(option->palette.color(QPalette::Base));
        draw.iSubItem = index.column();
        NotifyParent(m_hwnd, draw.nmcd.hdr, NM_CUSTOMDRAW);
        // Taken before the text colour is replaced, so the greyed colour is the style's own.
        const QColor greyed = option->palette.color(QPalette::Disabled, QPalette::Text);
        // A selected row is drawn in the selection's own text colour, which stays readable on it.
        option->palette.setColor(QPalette::Text, ToQColor(draw.clrText));
        if (draw.nmcd.uItemState & CDIS_DISABLED) {
            // The style draws the check box in the colours of the palette's current group, and the
            // text in those of the active or inactive group: the box looks disabled, the text keeps
            // its colour.
            option->palette.setColor(QPalette::Disabled, QPalette::Text, greyed);
            option->palette.setCurrentColorGroup(QPalette::Disabled);
        }
    }

private:
    HWND m_hwnd;
    bool m_userChecking = false;
};

// The column header of a report list. A heading wider than its column is shown whole, broken into
// as many lines as it needs, and the header grows to hold them; a heading that fits is drawn as the
// toolkit draws it.
class ListHeader : public QHeaderView {
public:
    // Headings start left-aligned and vertically centred.
    explicit ListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The list makes room for the header when its height changes, not only when the list resizes.
        connect(this, &QHeaderView::sectionResized, this, &ListHeader::FollowLineCount);
        connect(this, &QHeaderView::sectionCountChanged, this, &ListHeader::FollowLineCount);
    }

    QSize sizeHint() const override {
        QSize size = QHeaderView::sizeHint();
        // Each extra line adds one line spacing: a heading needing 3 lines adds 2 × lineSpacing to
        // the base height.
        size.rheight() += (LineCount() - 1) * fontMetrics().lineSpacing();
        return size;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        // A heading that fits on one line is left to the base painter unchanged.
        if (LinesOf(logicalIndex) <= 1) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        QStyleOptionHeaderV2 option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect;
        // The text is taken out of the option so CE_Header draws the section without its label;
        // the heading is then drawn wrapped inside the label rectangle.
        const QString heading = option.text;
        option.text.clear();
        painter->save();
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        painter->restore();
        painter->setPen(option.palette.color(QPalette::ButtonText));
        painter->drawText(QRectF(style()->subElementRect(QStyle::SE_HeaderLabel, &option, this)), heading,
                          Wrapping(option.textAlignment));
    }

private:
    int LineCount() const {
        // Hidden sections do not count, and the result is at least 1.
        int lines = 1;
        for (int section = 0; section < count(); ++section)
            if (!isSectionHidden(section)) lines = std::max(lines, LinesOf(section));
        return lines;
    }

    void FollowLineCount() {
        const int lines = LineCount();
        // The list lays out again only when the line count changes, not on every resize.
        if (lines == m_lines) return;
        m_lines = lines;
        // doItemsLayout makes the list re-read the header's size hint and move its rows.
        if (auto* view = qobject_cast<QAbstractItemView*>(parentWidget())) view->doItemsLayout();
    }

    static QTextOption Wrapping(Qt::Alignment alignment) {
        QTextOption wrapping(alignment);
        // Breaks at word boundaries, and inside a word when one word alone is too wide.
        wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return wrapping;
    }

    // The lines the section's heading takes in the room its label has.
    int LinesOf(int logicalIndex) const {
        QStyleOptionHeaderV2 option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        // Empty headings and headings with an icon stay at one line, since the wrapped drawing has
        // no place for the icon.
        if (option.text.isEmpty() || !option.icon.isNull()) return 1;
        // Measured at the one-line header height, so the count does not depend on the header's
        // current height.
        option.rect = QRect(0, 0, sectionSize(logicalIndex), QHeaderView::sizeHint().height());
        const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
        // A heading that fits in the room needs no layout.
        if (fontMetrics().horizontalAdvance(option.text) <= room) return 1;
        QTextLayout layout(option.text, font());
        layout.setTextOption(Wrapping(option.textAlignment));
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A zero-width section is laid out at one pixel.
            line.setLineWidth(std::max(room, 1));
            ++lines;
        }
        layout.endLayout();
        return std::max(lines, 1);
    }

    // The line count last acted on by FollowLineCount.
    int m_lines = 1;
};

// Declared ahead because ListRow uses it.
UINT CurrentState(HWND hwnd, QTreeWidgetItem* item);

// A row of the list. A check the user gives or takes is first put to the list's parent as
// LVN_ITEMCHANGING; a non-zero answer refuses it and the row keeps its state. What the program
// sets is not asked about.
class ListRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    void setData(int column, int role, const QVariant& value) override {
        // Only a real change of column 0's check state is vetted; every other role, column or
        // equal value is stored at once.
        if (column == 0 && role == Qt::CheckStateRole && value != data(column, role) && !MayChangeCheck(value)) return;
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    bool MayChangeCheck(const QVariant& value) {
        QTreeWidget* list = treeWidget();
        const auto* delegate = list ? dynamic_cast<const CustomDrawDelegate*>(list->itemDelegate()) : nullptr;
        // Changes outside the delegate's editorEvent come from the program and are allowed without
        // asking.
        if (!delegate || !delegate->UserIsChecking()) return true;
        NMLISTVIEW changing{};
        changing.iItem = list->indexOfTopLevelItem(this);
        changing.uOldState = CurrentState(delegate->List(), this);
        // State image 2 means checked and 1 unchecked, as in CurrentState.
        const UINT image = value.toInt() == Qt::Checked ? 2 : 1;
        changing.uNewState = (changing.uOldState & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(image);
        changing.uChanged = LVIF_STATE;
        changing.lParam = static_cast<LPARAM>(data(0, kDataRole).toLongLong());
        // Any non-zero answer from the parent refuses the change.
        return NotifyParent(delegate->List(), changing.hdr, LVN_ITEMCHANGING) == 0;
    }
};

QTreeWidget* ListOf(HWND hwnd) { return WidgetOf<QTreeWidget>(hwnd); }

QTreeWidgetItem* RowAt(const QTreeWidget* list, int row) {
    // Null for a missing list or a row outside 0..count-1.
    return list && row >= 0 && row < list->topLevelItemCount() ? list->topLevelItem(row) : nullptr;
}

// An unset property reads as 0, no extended style.
DWORD ExStyleOf(HWND hwnd) { return hwnd->widget->property(kExStyleProperty).toUInt(); }

UINT CurrentState(HWND hwnd, QTreeWidgetItem* item) {
    const QTreeWidget* list = ListOf(hwnd);
    UINT state = 0;
    if (item->isSelected()) state |= LVIS_SELECTED;
    // The focused row is the list's current item.
    if (list->currentItem() == item) state |= LVIS_FOCUSED;
    if (ExStyleOf(hwnd) & LVS_EX_CHECKBOXES)
        state |= INDEXTOSTATEIMAGEMASK(item->checkState(0) == Qt::Checked ? 2 : 1);
    return state;
}

// Announces every row whose state differs from what was last announced.
void AnnounceStateChanges(HWND hwnd) {
    QTreeWidget* list = ListOf(hwnd);
    for (int row = 0; list && row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        const UINT now = CurrentState(hwnd, item);
        const UINT before = item->data(0, kStateRole).toUInt();
        // Rows whose state did not change are skipped, so repeated signals for one change give one
        // notification.
        if (now == before) continue;
        {
            // Blocked so that storing the announced state emits no itemChanged, which would call
            // back into this function.
            const QSignalBlocker block(list);
            item->setData(0, kStateRole, now);
        }
        NMLISTVIEW change{};
        change.iItem = row;
        change.uNewState = now;
        change.uOldState = before;
        change.uChanged = LVIF_STATE;
        change.lParam = static_cast<LPARAM>(item->data(0, kDataRole).toLongLong());
        // The parent may destroy the list while handling the notification; the loop stops when the
        // record is gone and otherwise fetches the list again.
        QPointer<HWND__> alive(hwnd);
        NotifyParent(hwnd, change.hdr, LVN_ITEMCHANGED);
        if (!alive) return;
        list = ListOf(hwnd);
    }
}

void SendItemNotification(HWND hwnd, UINT code, const QModelIndex& index) {
    NMITEMACTIVATE activate{};
    // A click on no item gives iItem -1 and iSubItem 0.
    activate.iItem = index.isValid() ? index.row() : -1;
    activate.iSubItem = index.isValid() ? index.column() : 0;
    NotifyParent(hwnd, activate.hdr, code);
}

void ApplyExtendedStyle(HWND hwnd, DWORD exStyle) {
    QTreeWidget* list = ListOf(hwnd);
    const DWORD before = ExStyleOf(hwnd);
    hwnd->widget->setProperty(kExStyleProperty, static_cast<uint>(exStyle));
    // Full-row select picks whole rows; otherwise single cells are selected.
    list->setSelectionBehavior(exStyle & LVS_EX_FULLROWSELECT ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // The XOR shows which bits changed; the viewport is repainted only when the grid-line bit did.
    if ((before ^ exStyle) & LVS_EX_GRIDLINES) list->viewport()->update();
    // Turning check boxes on unchecks every row and turning them off removes the check data;
    // signals are blocked and each stored state refreshed, so the toggle itself is not announced
    // as item changes.
    if ((before ^ exStyle) & LVS_EX_CHECKBOXES) {
        const QSignalBlocker block(list);
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = list->topLevelItem(row);
            if (exStyle & LVS_EX_CHECKBOXES) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, Qt::Unchecked);
            } else {
                item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
                item->setData(0, Qt::CheckStateRole, QVariant());
            }
            item->setData(0, kStateRole, CurrentState(hwnd, item));
        }
    }
}

QTreeWidgetItem* NewRow(HWND hwnd, const QString& text) {
    // A ListRow, so the user's check changes are put to the parent first.
    auto* item = new ListRow(QStringList{text});
    // Rows can be selected but not edited; with check boxes on they start unchecked.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (ExStyleOf(hwnd) & LVS_EX_CHECKBOXES) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    return item;
}

}  // namespace

QWidget* CreateListViewWidget(const ControlSpec& spec, QWidget* parent) {
    auto* list = new KeyboardListView<QTreeWidget>(parent);
    // The header is replaced before any column exists.
    list->setHeader(new ListHeader(list));
    QPalette palette = list->palette();
    // Only the active and inactive groups get the selection colours; the disabled group keeps the
    // toolkit's.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, kSelection);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    list->setPalette(palette);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // No columns until InsertColumn adds them.
    list->setColumnCount(0);
    list->setHeaderHidden((spec.style & LVS_NOCOLUMNHEADER) != 0);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsClickable(true);
    // LVS_SINGLESEL allows one row; otherwise Shift and Ctrl extend the selection.
    list->setSelectionMode(spec.style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    // The focus frame spans all columns of the row.
    list->setAllColumnsShowFocus(true);
    return list;
}

void WireListView(HWND hwnd, const ControlSpec&) {
    auto* list = static_cast<QTreeWidget*>(hwnd->widget);
    list->setItemDelegate(new CustomDrawDelegate(list, hwnd));
    // The header gets its own window record so GetHeaderCtrl can wrap it as a CHeaderCtrl and
    // HDN_ITEMCLICK is sent from it.
    HWND header = AttachRecord(list->header(), WindowKind::Header, 0, WS_CHILD | WS_VISIBLE, 0);
    header->makeWrapper = &MakeWrapper<CHeaderCtrl>;
    QObject::connect(list->header(), &QHeaderView::sectionClicked, header, [header](int section) {
        NMHEADER click{};
        click.iItem = section;
        NotifyParent(header, click.hdr, HDN_ITEMCLICK);
    });
    // Three signals call the same comparison; the stored state absorbs duplicates.
    auto announce = [hwnd] { AnnounceStateChanges(hwnd); };
    QObject::connect(list, &QTreeWidget::itemChanged, hwnd, announce);
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, hwnd, announce);
    QObject::connect(list, &QTreeWidget::currentItemChanged, hwnd, announce);
    QObject::connect(list, &QAbstractItemView::clicked, hwnd, [hwnd](const QModelIndex& index) {
        SendItemNotification(hwnd, NM_CLICK, index);
    });
    QObject::connect(list, &QAbstractItemView::doubleClicked, hwnd, [hwnd](const QModelIndex& index) {
        SendItemNotification(hwnd, NM_DBLCLK, index);
    });
    QObject::connect(list, &QAbstractItemView::activated, hwnd, [hwnd](const QModelIndex& index) {
        SendItemNotification(hwnd, LVN_ITEMACTIVATE, index);
    });
    // The stored style is still unset and reads 0, so this only records 0 and sets cell selection;
    // no rows are touched.
    ApplyExtendedStyle(hwnd, 0);
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysListView32", "", style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int) {
    QTreeWidget* list = ListOf(m_hWnd);
    if (!list) return -1;
    const int count = list->columnCount();
    // The position is clamped: -1 inserts at 0, and an index past the end appends.
    const int at = std::clamp(column, 0, count);
    // The labels are gathered, the new one inserted and all set again with one more column, so
    // labels after it move one place right.
    QStringList labels;
    for (int c = 0; c < count; ++c) labels << list->headerItem()->text(c);
    labels.insert(at, ToQt(heading));
    list->setColumnCount(count + 1);
    list->setHeaderLabels(labels);
    const Qt::Alignment alignment = format == LVCFMT_RIGHT ? Qt::AlignRight : format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    list->headerItem()->setTextAlignment(at, alignment | Qt::AlignVCenter);
    // The alignment is stored under the column's index so InsertItem can give it to rows inserted
    // later.
    list->setProperty(("corvaAlign" + std::to_string(at)).c_str(), static_cast<int>(alignment));
    // A negative width keeps the column's default width.
    if (width >= 0) list->setColumnWidth(at, width);
    return at;
}

int CListCtrl::GetColumnWidth(int column) const {
    QTreeWidget* list = ListOf(m_hWnd);
    return list ? list->columnWidth(column) : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    QTreeWidget* list = ListOf(m_hWnd);
    if (!list || column < 0 || column >= list->columnCount()) return FALSE;
    list->setColumnWidth(column, width);
    return TRUE;
}

int CListCtrl::InsertItem(int index, LPCTSTR text) {
    QTreeWidget* list = ListOf(m_hWnd);
    if (!list) return -1;
    // The position is clamped the same way as columns.
    const int at = std::clamp(index, 0, list->topLevelItemCount());
    QTreeWidgetItem* item = NewRow(m_hWnd, ToQt(text));
    const QSignalBlocker block(list);
    list->insertTopLevelItem(at, item);
    for (int c = 0; c < list->columnCount(); ++c)
        item->setTextAlignment(c, Qt::Alignment(list->property(("corvaAlign" + std::to_string(c)).c_str()).toInt()) | Qt::AlignVCenter);
    // The new row's state is recorded as already announced, so inserting it sends no
    // LVN_ITEMCHANGED.
    item->setData(0, kStateRole, CurrentState(m_hWnd, item));
    return at;
}

int CListCtrl::InsertItem(const LVITEM* item) {
    if (!item) return -1;
    // Without LVIF_TEXT the row starts with empty text.
    const int row = InsertItem(item->iItem, item->mask & LVIF_TEXT ? item->pszText : "");
    if (row >= 0 && (item->mask & LVIF_PARAM)) SetItemData(row, static_cast<DWORD_PTR>(item->lParam));
    // State is applied after the item data, so the LVN_ITEMCHANGED it may cause carries the
    // lParam.
    if (row >= 0 && (item->mask & LVIF_STATE)) SetItemState(row, item->state, item->stateMask);
    return row;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
    QTreeWidget* list = ListOf(m_hWnd);
    QTreeWidgetItem* row = RowAt(list, item);
    // A list with no columns still accepts sub-item 0.
    if (!row || subItem < 0 || subItem >= std::max(list->columnCount(), 1)) return FALSE;
    const QSignalBlocker block(list);
    row->setText(subItem, ToQt(text));
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
    QTreeWidgetItem* row = RowAt(ListOf(m_hWnd), item);
    // An unknown row gives empty text.
    return row ? FromQt(row->text(subItem)) : CString();
}

// The other rows keep their selection: the toolkit would select the next row in a single-selection
// list, where our lists leave none selected until the user picks one.
BOOL CListCtrl::DeleteItem(int item) {
    QTreeWidget* list = ListOf(m_hWnd);
    QTreeWidgetItem* row = RowAt(list, item);
    if (!row) return FALSE;
    {
        const QSignalBlocker block(list);
        QList<QTreeWidgetItem*> selected = list->selectedItems();
        selected.removeAll(row);
        delete row;
        list->clearSelection();
        for (QTreeWidgetItem* kept : selected) kept->setSelected(true);
    }
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    QTreeWidget* list = ListOf(m_hWnd);
    if (!list) return FALSE;
    const QSignalBlocker block(list);
    // Signals are blocked, so clearing the list announces nothing.
    list->clear();
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    QTreeWidget* list = ListOf(m_hWnd);
    return list ? list->topLevelItemCount() : 0;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    QTreeWidget* list = ListOf(m_hWnd);
    QTreeWidgetItem* row = RowAt(list, item);
    if (!row) return FALSE;
    const QSignalBlocker block(list);
    // Stored signed and cast back in GetItemData; the repaint lets custom draw see the new lParam.
    row->setData(0, kDataRole, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(data)));
    list->viewport()->update();
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    QTreeWidgetItem* row = RowAt(ListOf(m_hWnd), item);
    return row ? static_cast<DWORD_PTR>(row->data(0, kDataRole).toLongLong()) : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
    // Without a window nothing changes and 0 is returned.
    if (!m_hWnd) return 0;
    const DWORD previous = GetExtendedStyle();
    ApplyExtendedStyle(m_hWnd, exStyle);
    return previous;
}

DWORD CListCtrl::GetExtendedStyle() const { return m_hWnd ? ExStyleOf(m_hWnd) : 0; }

BOOL CListCtrl::GetCheck(int item) const {
    QTreeWidgetItem* row = RowAt(ListOf(m_hWnd), item);
    return row && row->checkState(0) == Qt::Checked ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int item, BOOL check) {
    // Checked is state image 2, unchecked 1, both under LVIS_STATEIMAGEMASK.
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    QTreeWidget* list = ListOf(m_hWnd);
    QTreeWidgetItem* row = RowAt(list, item);
    if (!row) return FALSE;
    {
        const QSignalBlocker block(list);
        if (mask & LVIS_STATEIMAGEMASK) {
            // The state image index sits from bit 12: INDEXTOSTATEIMAGEMASK(2) is 0x2000, which
            // gives 2; index 0 takes the check box off the row.
            const UINT image = (state & LVIS_STATEIMAGEMASK) >> 12;
            if (image == 0) row->setData(0, Qt::CheckStateRole, QVariant());
            else row->setCheckState(0, image == 2 ? Qt::Checked : Qt::Unchecked);
        }
        if (mask & LVIS_SELECTED) row->setSelected((state & LVIS_SELECTED) != 0);
        // Focus can be given but not taken away: LVIS_FOCUSED in the mask with a clear state does
        // nothing, and NoUpdate leaves the selection as it is.
        if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
            list->selectionModel()->setCurrentIndex(list->indexFromItem(row), QItemSelectionModel::NoUpdate);
    }
    list->viewport()->update();
    // Signals were blocked during the changes; this single comparison sends one LVN_ITEMCHANGED
    // for each row whose state differs.
    AnnounceStateChanges(m_hWnd);
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    QTreeWidgetItem* row = RowAt(ListOf(m_hWnd), item);
    // Only the bits in the mask are returned.
    return row ? CurrentState(m_hWnd, row) & mask : 0;
}

int CListCtrl::GetNextItem(int start, int flags) const {
    QTreeWidget* list = ListOf(m_hWnd);
    if (!list) return -1;
    // The search starts after start, so -1 searches from the first row; with both flags a row must
    // be selected and focused.
    for (int row = start + 1; row < list->topLevelItemCount(); ++row) {
        const UINT state = CurrentState(m_hWnd, list->topLevelItem(row));
        if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
        if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
        // Flags naming neither bit return the next row.
        return row;
    }
    return -1;
}

int CListCtrl::GetSelectedCount() const {
    QTreeWidget* list = ListOf(m_hWnd);
    return list ? static_cast<int>(list->selectedItems().size()) : 0;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
    QTreeWidget* list = ListOf(m_hWnd);
    QTreeWidgetItem* row = RowAt(list, item);
    if (!row) return FALSE;
    list->scrollToItem(row);
    return TRUE;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    QTreeWidget* list = ListOf(m_hWnd);
    // The header's window record is the one WireListView attached.
    HWND header = list ? HWND__::Of(list->header()) : nullptr;
    return header ? static_cast<CHeaderCtrl*>(CWnd::FromHandle(header)) : nullptr;
}
