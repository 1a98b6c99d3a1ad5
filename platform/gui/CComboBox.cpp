/*
 * Backs CComboBox with a ComboBoxWidget. The factory function builds the widget from the control's
 * style, and the wiring function connects the widget's user signals to notifications sent to the
 * parent. The member functions reach the widget through WidgetOf on m_hWnd and answer CB_ERR when
 * there is no widget or an index lies outside the list. Only user actions are wired, so selections
 * and texts set through these methods send no notification.
 */
#include "platform/gui/CComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/EditInput.h"
#include "platform/gui/qt/WindowFactory.h"

namespace {
// Linear scan past every item that compares no greater, ignoring case, so an equal item goes after
// those already there: with "a" and "c" in the list, both "A" and "B" land at index 1.
int SortedPosition(const QComboBox* combo, const CString& text) {
    int index = 0;
    while (index < combo->count() && FromQt(combo->itemText(index)).CompareNoCase(text) <= 0) ++index;
    return index;
}
}  // namespace

QWidget* CreateComboBoxWidget(const ControlSpec& spec, QWidget* parent) {
    auto* combo = new ComboBoxWidget(parent);
    // The low two style bits give the kind, and only the dropdown and simple kinds get an edit
    // field.
    const DWORD kind = spec.style & 0x3;
    combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    // NoInsert keeps Enter from adding the typed text to the list as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(12);
    return combo;
}

void WireComboBox(HWND hwnd, const ControlSpec&) {
    auto* combo = static_cast<ComboBoxWidget*>(hwnd->widget);
    // activated comes only from the user, so SetCurSel stays silent.
    QObject::connect(combo, &QComboBox::activated, hwnd, [hwnd] { NotifyParent(hwnd, CBN_SELCHANGE); });
    if (QLineEdit* edit = combo->lineEdit()) {
        // textEdited fires only on typing, not when the text is set from code; each edit reports
        // EDITUPDATE and then EDITCHANGE.
        QObject::connect(edit, &QLineEdit::textEdited, hwnd, [hwnd] {
            NotifyParent(hwnd, CBN_EDITUPDATE);
            NotifyParent(hwnd, CBN_EDITCHANGE);
        });
    }
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ComboBox", "", style, rect, parent, id);
}

int CComboBox::AddString(LPCTSTR text) {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (!combo) return CB_ERR;
    // Without CBS_SORT the new item goes to the end.
    const int index = (m_hWnd->style & CBS_SORT) ? SortedPosition(combo, CString(text)) : combo->count();
    combo->insertItem(index, ToQt(text));
    return index;
}

int CComboBox::InsertString(int index, LPCTSTR text) {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    // An index equal to the count appends, and so does a negative index; an index beyond the count
    // is refused.
    if (!combo || index > combo->count()) return CB_ERR;
    const int at = index < 0 ? combo->count() : index;
    combo->insertItem(at, ToQt(text));
    return at;
}

int CComboBox::DeleteString(UINT index) {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (!combo || static_cast<int>(index) >= combo->count()) return CB_ERR;
    combo->removeItem(static_cast<int>(index));
    // Returns how many items remain.
    return combo->count();
}

void CComboBox::ResetContent() {
    if (auto* combo = WidgetOf<QComboBox>(m_hWnd)) combo->clear();
}

int CComboBox::GetCount() const {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    return combo ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (!combo) return CB_ERR;
    // An index out of range clears the selection and still reports CB_ERR, as -1 does.
    if (index < 0 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    text = combo && index >= 0 && index < combo->count() ? FromQt(combo->itemText(index)) : CString();
}

int CComboBox::GetLBTextLen(int index) const {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (!combo || index < 0 || index >= combo->count()) return CB_ERR;
    return FromQt(combo->itemText(index)).GetLength();
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (!combo) return CB_ERR;
    const CString wanted(text);
    const int count = combo->count();
    // The search wraps around, starting just after startAfter: with 5 items and startAfter 3 it
    // tries 4, 0, 1, 2 and 3, and with startAfter -1 it starts at 0. An empty list skips the loop,
    // so there is no modulo by zero.
    for (int step = 1; step <= count; ++step) {
        const int index = (startAfter + step + count) % count;
        if (FromQt(combo->itemText(index)).CompareNoCase(wanted) == 0) return index;
    }
    return CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (!combo || index < 0 || index >= combo->count()) return CB_ERR;
    // Stored as qulonglong, so a full pointer-sized value comes back from GetItemData.
    combo->setItemData(index, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    // An index out of range returns CB_ERR converted to DWORD_PTR, which has every bit set.
    if (!combo || index < 0 || index >= combo->count()) return static_cast<DWORD_PTR>(CB_ERR);
    return static_cast<DWORD_PTR>(combo->itemData(index).toULongLong());
}

int CComboBox::SetDroppedWidth(UINT width) {
    auto* combo = WidgetOf<ComboBoxWidget>(m_hWnd);
    if (!combo) return CB_ERR;
    combo->droppedWidth = static_cast<int>(width);
    return GetDroppedWidth();
}

int CComboBox::GetDroppedWidth() const {
    auto* combo = WidgetOf<ComboBoxWidget>(m_hWnd);
    // Never narrower than the combo itself: set to 80 on a combo 120 pixels wide, it answers 120.
    return combo ? std::max(combo->droppedWidth, combo->width()) : CB_ERR;
}

int CComboBox::SetItemHeight(int index, UINT height) {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (!combo) return CB_ERR;
    // Only the selection field (a negative index) is sized. It gets the height plus 6 pixels, but
    // not less than the minimum size hint, so 14 gives 20 when the hint is at most 20. Item
    // indexes change nothing and still return 0.
    if (index < 0) combo->setFixedHeight(std::max(static_cast<int>(height) + 6, combo->minimumSizeHint().height()));
    return 0;
}

int CComboBox::GetItemHeight(int index) const {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    if (!combo) return CB_ERR;
    // Any non-negative index answers the height of the first row.
    return index < 0 ? combo->height() : combo->view()->sizeHintForRow(0);
}

void CComboBox::ShowDropDown(BOOL show) {
    if (auto* combo = WidgetOf<QComboBox>(m_hWnd)) show ? combo->showPopup() : combo->hidePopup();
}

BOOL CComboBox::GetDroppedState() const {
    auto* combo = WidgetOf<QComboBox>(m_hWnd);
    // The list counts as dropped while the popup's list view is visible.
    return combo && combo->view()->isVisible() ? TRUE : FALSE;
}

BOOL CComboBox::LimitText(int maxChars) {
    if (!m_hWnd) return FALSE;
    SetTextLimit(m_hWnd, maxChars);
    return TRUE;
}
