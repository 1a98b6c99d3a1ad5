/*
 * Implements the tree control on a single-column QTreeWidget with a hidden header. An HTREEITEM is
 * the QTreeWidgetItem pointer itself, cast in both directions. Item data sits under Qt::UserRole
 * in column 0 as a 64-bit integer. TVI_ROOT, TVI_FIRST and TVI_LAST are marker handles; methods
 * that take an item reject them before any cast, returning FALSE, 0, nullptr or an empty string.
 * Every change of the current item, whether from the user, SelectItem or SetItemState, is sent to
 * the parent as TVN_SELCHANGED, while InsertItem blocks the tree's signals as it adds.
 */
#include "platform/gui/CTreeCtrl.h"

#include <QTreeWidget>

#include "platform/gui/qt/WindowFactory.h"

namespace {
constexpr int kDataRole = Qt::UserRole;

QTreeWidgetItem* ItemOf(HTREEITEM item) { return reinterpret_cast<QTreeWidgetItem*>(item); }
HTREEITEM HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
// The markers are not items; casting one to QTreeWidgetItem and using it would read invalid
// memory, which is why each item method calls this first.
bool IsSpecial(HTREEITEM item) { return item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST; }

TVITEM ItemInfo(QTreeWidgetItem* item) {
    TVITEM info{};
    info.hItem = HandleOf(item);
    // A null item, such as the missing previous item on a first selection, gives lParam 0.
    info.lParam = item ? static_cast<LPARAM>(item->data(0, kDataRole).toLongLong()) : 0;
    return info;
}
}  // namespace

QWidget* CreateTreeViewWidget(const ControlSpec& spec, QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated((spec.style & TVS_LINESATROOT) != 0);
    tree->setItemsExpandable((spec.style & TVS_HASBUTTONS) != 0);
    tree->setDragEnabled(false);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    return tree;
}

void WireTreeView(HWND hwnd, const ControlSpec&) {
    auto* tree = static_cast<QTreeWidget*>(hwnd->widget);
    QObject::connect(tree, &QTreeWidget::currentItemChanged, hwnd,
                     [hwnd, tree](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                         NMTREEVIEW change{};
                         // "By mouse" is judged only by whether the pointer is over the tree at
                         // that moment, so a keyboard change made while the pointer rests on the
                         // tree also reports TVC_BYMOUSE.
                         change.action = tree->underMouse() ? TVC_BYMOUSE : TVC_UNKNOWN;
                         change.itemOld = ItemInfo(before);
                         change.itemNew = ItemInfo(now);
                         NotifyParent(hwnd, change.hdr, TVN_SELCHANGED);
                     });
}

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTreeView32", "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    if (!tree) return nullptr;
    auto* item = new QTreeWidgetItem(QStringList{ToQt(text)});
    const QSignalBlocker block(tree);
    // nullptr, TVI_ROOT or any other marker as the parent means top level. Any "after" value other
    // than TVI_FIRST, including a real item handle, appends at the end.
    if (IsSpecial(parent) || !parent) {
        if (after == TVI_FIRST) tree->insertTopLevelItem(0, item);
        else tree->addTopLevelItem(item);
    } else if (after == TVI_FIRST) {
        ItemOf(parent)->insertChild(0, item);
    } else {
        ItemOf(parent)->addChild(item);
    }
    return HandleOf(item);
}

BOOL CTreeCtrl::DeleteAllItems() {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    if (!tree) return FALSE;
    tree->clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    if (!tree) return 0;
    UINT count = 0;
    // Counts items at every depth, collapsed or not, by walking the whole tree with the iterator.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) ++count;
    return count;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    if (!item || IsSpecial(item)) return FALSE;
    // Stored as qlonglong; GetItemData casts it back, so the full DWORD_PTR width survives the
    // round trip.
    ItemOf(item)->setData(0, kDataRole, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(data)));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    return item && !IsSpecial(item) ? static_cast<DWORD_PTR>(ItemOf(item)->data(0, kDataRole).toLongLong()) : 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    return item && !IsSpecial(item) ? FromQt(ItemOf(item)->text(0)) : CString();
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    if (!tree) return FALSE;
    if (!item) {
        tree->setCurrentItem(nullptr);
        return TRUE;
    }
    // Opens every ancestor first, since scrollToItem can't bring a hidden item into view.
    for (QTreeWidgetItem* parent = ItemOf(item)->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
    tree->setCurrentItem(ItemOf(item));
    tree->scrollToItem(ItemOf(item));
    return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    return tree ? HandleOf(tree->currentItem()) : nullptr;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    return tree && tree->topLevelItemCount() > 0 ? HandleOf(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    return item && !IsSpecial(item) ? HandleOf(ItemOf(item)->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    if (!item || IsSpecial(item)) return nullptr;
    return ItemOf(item)->childCount() > 0 ? HandleOf(ItemOf(item)->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    if (!tree || !item || IsSpecial(item)) return nullptr;
    QTreeWidgetItem* node = ItemOf(item);
    QTreeWidgetItem* parent = node->parent();
    const int index = parent ? parent->indexOfChild(node) : tree->indexOfTopLevelItem(node);
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    // For the last sibling, index + 1 equals count, so the result is nullptr.
    if (index + 1 >= count) return nullptr;
    return HandleOf(parent ? parent->child(index + 1) : tree->topLevelItem(index + 1));
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    if (!item || IsSpecial(item)) return FALSE;
    // Any code with the TVE_EXPAND bit expands; any other code, TVE_COLLAPSE included, collapses.
    ItemOf(item)->setExpanded((code & TVE_EXPAND) != 0);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    if (!tree || !item || IsSpecial(item)) return FALSE;
    for (QTreeWidgetItem* parent = ItemOf(item)->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
    tree->scrollToItem(ItemOf(item));
    return TRUE;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    if (!tree || !item || IsSpecial(item)) return FALSE;
    QTreeWidgetItem* node = ItemOf(item);
    if (mask & TVIS_BOLD) {
        QFont font = node->font(0);
        font.setBold((state & TVIS_BOLD) != 0);
        node->setFont(0, font);
    }
    if (mask & TVIS_EXPANDED) node->setExpanded((state & TVIS_EXPANDED) != 0);
    // The selected state can only be set, not cleared: TVIS_SELECTED in the mask with the bit
    // clear in state changes nothing.
    if ((mask & TVIS_SELECTED) && (state & TVIS_SELECTED)) tree->setCurrentItem(node);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    auto* tree = WidgetOf<QTreeWidget>(m_hWnd);
    if (!tree || !item || IsSpecial(item)) return 0;
    QTreeWidgetItem* node = ItemOf(item);
    UINT state = 0;
    if (node->font(0).bold()) state |= TVIS_BOLD;
    if (node->isExpanded()) state |= TVIS_EXPANDED;
    if (tree->currentItem() == node) state |= TVIS_SELECTED;
    // All three states are read, then cut down to the mask. For example, a bold, expanded item
    // asked with TVIS_BOLD gives 0x0010.
    return state & mask;
}
