/*
 * Builds list boxes on QListWidget. CreateListBoxWidget maps the style bits to selection mode,
 * scroll bar and frame; WireListBox connects the user's selection changes and double-clicks to
 * LBN_SELCHANGE and LBN_DBLCLK when LBS_NOTIFY is set; the CListBox methods work on the widget
 * found through the window handle. Every method that changes items or the selection blocks the
 * widget's signals, so only the user's actions reach the parent. Each item's data lives in its
 * Qt::UserRole.
 */
#include "platform/gui/CListBox.h"

#include <QListWidget>

#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/qt/WindowFactory.h"

namespace {
// Null for a missing widget or an index outside 0..count-1, so callers check one pointer.
QListWidgetItem* ItemAt(const QListWidget* list, int index) {
    return list && index >= 0 && index < list->count() ? list->item(index) : nullptr;
}
}  // namespace

QWidget* CreateListBoxWidget(const ControlSpec& spec, QWidget* parent) {
    auto* list = new KeyboardListView<QListWidget>(parent);
    // LBS_NOSEL gives a list where nothing can be selected; otherwise one row at a time.
    list->setSelectionMode(spec.style & LBS_NOSEL ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(spec.style & WS_VSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    // The frame stays when either WS_BORDER or WS_EX_CLIENTEDGE is set.
    if (!(spec.style & WS_BORDER) && !(spec.exStyle & WS_EX_CLIENTEDGE)) list->setFrameShape(QFrame::NoFrame);
    return list;
}

void WireListBox(HWND hwnd, const ControlSpec& spec) {
    auto* list = static_cast<QListWidget*>(hwnd->widget);
    // Without LBS_NOTIFY nothing is connected and the parent hears of no change.
    if (!(spec.style & LBS_NOTIFY)) return;
    // Only the user's changes are announced; the program's SetCurSel blocks the signal.
    QObject::connect(list, &QListWidget::itemSelectionChanged, hwnd, [hwnd] { NotifyParent(hwnd, LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, hwnd, [hwnd] { NotifyParent(hwnd, LBN_DBLCLK); });
}

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ListBox", "", style, rect, parent, id);
}

int CListBox::AddString(LPCTSTR text) {
    auto* list = WidgetOf<QListWidget>(m_hWnd);
    if (!list) return LB_ERR;
    // Unsorted lists append at the end.
    int index = list->count();
    if (m_hWnd->style & LBS_SORT) {
        const CString added(text);
        index = 0;
        while (index < list->count() && FromQt(list->item(index)->text()).CompareNoCase(added) <= 0) ++index;
    }
    // Blocking keeps the insertion from being announced as a user selection change.
    const QSignalBlocker block(list);
    list->insertItem(index, ToQt(text));
    return index;
}

int CListBox::InsertString(int index, LPCTSTR text) {
    auto* list = WidgetOf<QListWidget>(m_hWnd);
    // An index past the end fails; an index equal to the count or a negative one appends, so -1 on
    // a list of 3 inserts at 3.
    if (!list || index > list->count()) return LB_ERR;
    const int at = index < 0 ? list->count() : index;
    const QSignalBlocker block(list);
    list->insertItem(at, ToQt(text));
    return at;
}

int CListBox::DeleteString(UINT index) {
    auto* list = WidgetOf<QListWidget>(m_hWnd);
    // The UINT is cast to int, so (UINT)-1 becomes -1 and is refused by ItemAt.
    QListWidgetItem* item = ItemAt(list, static_cast<int>(index));
    if (!item) return LB_ERR;
    const QSignalBlocker block(list);
    delete item;
    // Returns how many items remain.
    return list->count();
}

void CListBox::ResetContent() {
    auto* list = WidgetOf<QListWidget>(m_hWnd);
    if (!list) return;
    const QSignalBlocker block(list);
    list->clear();
}

int CListBox::GetCount() const {
    auto* list = WidgetOf<QListWidget>(m_hWnd);
    return list ? list->count() : LB_ERR;
}

int CListBox::GetCurSel() const {
    auto* list = WidgetOf<QListWidget>(m_hWnd);
    // Under single selection at most one item is selected; with LBS_NOSEL this always answers
    // LB_ERR.
    if (!list || list->selectedItems().isEmpty()) return LB_ERR;
    return list->row(list->selectedItems().first());
}

int CListBox::SetCurSel(int index) {
    auto* list = WidgetOf<QListWidget>(m_hWnd);
    if (!list) return LB_ERR;
    const QSignalBlocker block(list);
    QListWidgetItem* item = ItemAt(list, index);
    // An index outside the list clears both current row and selection; -1 counts as success and
    // returns 0, any other bad index LB_ERR.
    if (!item) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return index == -1 ? 0 : LB_ERR;
    }
    list->setCurrentItem(item);
    // The selected item is scrolled into view.
    list->scrollToItem(item);
    return index;
}

void CListBox::GetText(int index, CString& text) const {
    QListWidgetItem* item = ItemAt(WidgetOf<QListWidget>(m_hWnd), index);
    // An index outside the list gives empty text.
    text = item ? FromQt(item->text()) : CString();
}

int CListBox::GetTextLen(int index) const {
    QListWidgetItem* item = ItemAt(WidgetOf<QListWidget>(m_hWnd), index);
    // The length is measured on the converted CString.
    return item ? FromQt(item->text()).GetLength() : LB_ERR;
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    QListWidgetItem* item = ItemAt(WidgetOf<QListWidget>(m_hWnd), index);
    if (!item) return LB_ERR;
    // Stored as an unsigned 64-bit value so a full pointer-sized value survives.
    item->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const {
    QListWidgetItem* item = ItemAt(WidgetOf<QListWidget>(m_hWnd), index);
    // An index outside the list returns LB_ERR converted to DWORD_PTR, the value with all bits
    // set.
    return item ? static_cast<DWORD_PTR>(item->data(Qt::UserRole).toULongLong()) : static_cast<DWORD_PTR>(LB_ERR);
}
