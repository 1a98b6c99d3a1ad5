/*
 * Implements the tab control on a TabControlWidget, reaching its TabBarWidget through BarOf in
 * every method. The bar's currentChanged signal, connected after creation, is the only path to the
 * parent, which receives TCN_SELCHANGE. InsertItem, DeleteItem, DeleteAllItems and SetCurSel block
 * that signal, so the program's own changes send nothing. Each method returns its failure value
 * when there is no widget or the index is out of range.
 */
#include "platform/gui/CTabCtrl.h"

#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/WindowFactory.h"

namespace {
TabBarWidget* BarOf(HWND hwnd) {
    auto* control = WidgetOf<TabControlWidget>(hwnd);
    return control ? control->bar : nullptr;
}
}  // namespace

QWidget* CreateTabControlWidget(const ControlSpec&, QWidget* parent) { return new TabControlWidget(parent); }

void WireTabControl(HWND hwnd, const ControlSpec&) {
    TabBarWidget* bar = BarOf(hwnd);
    // Fires only for changes the signal blockers below don't cover, such as a click on a tab.
    QObject::connect(bar, &QTabBar::currentChanged, hwnd, [hwnd] {
        NMHDR header{};
        NotifyParent(hwnd, header, TCN_SELCHANGE);
    });
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTabControl32", "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
    TabBarWidget* bar = BarOf(m_hWnd);
    if (!bar) return -1;
    const QSignalBlocker block(bar);
    // The index is clamped into 0..count, so a negative index inserts at the front and a large one
    // appends. For example, with 3 tabs, index 9 inserts at 3. The position the bar actually used
    // is returned.
    const int at = bar->insertTab(std::clamp(index, 0, bar->count()), ToQt(text));
    bar->parentWidget()->update();
    return at;
}

BOOL CTabCtrl::DeleteItem(int index) {
    TabBarWidget* bar = BarOf(m_hWnd);
    if (!bar || index < 0 || index >= bar->count()) return FALSE;
    const QSignalBlocker block(bar);
    bar->removeTab(index);
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    TabBarWidget* bar = BarOf(m_hWnd);
    if (!bar) return FALSE;
    // Removes the front tab until none remain, with the blocker keeping each change of current tab
    // silent.
    const QSignalBlocker block(bar);
    while (bar->count() > 0) bar->removeTab(0);
    return TRUE;
}

BOOL CTabCtrl::SetItem(int index, TCITEM* item) {
    TabBarWidget* bar = BarOf(m_hWnd);
    if (!bar || !item || index < 0 || index >= bar->count()) return FALSE;
    if (item->mask & TCIF_TEXT) bar->setTabText(index, ToQt(item->pszText));
    if (item->mask & TCIF_PARAM) bar->setTabData(index, QVariant::fromValue<qlonglong>(item->lParam));
    return TRUE;
}

int CTabCtrl::GetItemCount() const {
    TabBarWidget* bar = BarOf(m_hWnd);
    return bar ? bar->count() : 0;
}

CString CTabCtrl::GetItemText(int index) const {
    TabBarWidget* bar = BarOf(m_hWnd);
    return bar && index >= 0 && index < bar->count() ? FromQt(bar->tabText(index)) : CString();
}

int CTabCtrl::SetCurSel(int index) {
    TabBarWidget* bar = BarOf(m_hWnd);
    if (!bar || index < 0 || index >= bar->count()) return -1;
    const int previous = bar->currentIndex();
    const QSignalBlocker block(bar);
    bar->setCurrentIndex(index);
    bar->parentWidget()->update();
    return previous;
}

int CTabCtrl::GetCurSel() const {
    TabBarWidget* bar = BarOf(m_hWnd);
    return bar ? bar->currentIndex() : -1;
}

int CTabCtrl::GetCurFocus() const { return GetCurSel(); }

void CTabCtrl::SetCurFocus(int index) { SetCurSel(index); }

BOOL CTabCtrl::HighlightItem(int index, BOOL highlight) {
    TabBarWidget* bar = BarOf(m_hWnd);
    if (!bar || index < 0 || index >= bar->count()) return FALSE;
    // An invalid QColor sets the tab back to the bar's normal text colour.
    bar->setTabTextColor(index, highlight ? QColor(0, 0, 160) : QColor());
    return TRUE;
}

BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
    TabBarWidget* bar = BarOf(m_hWnd);
    if (!bar || !rect || index < 0 || index >= bar->count()) return FALSE;
    // tabRect is in the bar's coordinates. Shifting it by the bar's position inside the control
    // gives client coordinates: for example, a tab at (10,0) on a bar at (2,4) becomes (12,4).
    const QRect tab = bar->tabRect(index).translated(bar->pos());
    *rect = CRect(tab.left(), tab.top(), tab.left() + tab.width(), tab.top() + tab.height());
    return TRUE;
}
