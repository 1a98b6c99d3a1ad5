#include "platform/gui/CRichEditCtrl.h"

#include <QTextEdit>

#include "platform/gui/qt/EditInput.h"
#include "platform/gui/qt/RichText.h"
#include "platform/gui/qt/WindowFactory.h"
#include "platform/gui/qt/WindowText.h"

namespace {
const char* const kEventMaskProperty = "corvaEventMask";

DWORD EventMaskOf(HWND hwnd) { return hwnd->widget->property(kEventMaskProperty).toUInt(); }
}  // namespace

QWidget* CreateRichEditWidget(const ControlSpec& spec, QWidget* parent) {
    auto* edit = new QTextEdit(parent);
    edit->setReadOnly((spec.style & ES_READONLY) != 0);
    edit->setAcceptRichText(false);
    edit->setVerticalScrollBarPolicy(spec.style & WS_VSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(spec.style & WS_HSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(spec.style & WS_HSCROLL ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    edit->setTabChangesFocus(false);
    return edit;
}

void WireRichEdit(HWND hwnd, const ControlSpec& spec) {
    auto* edit = static_cast<QTextEdit*>(hwnd->widget);
    QObject::connect(edit, &QTextEdit::textChanged, hwnd, [hwnd] {
        if (EventMaskOf(hwnd) & ENM_CHANGE) NotifyParent(hwnd, EN_CHANGE);
    });
    if (spec.text && *spec.text) SetRichText(hwnd, CString(spec.text));
}

void SetRichText(HWND hwnd, const CString& text) {
    auto* edit = static_cast<QTextEdit*>(hwnd->widget);
    edit->setPlainText(ToWidgetLines(text));
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("RichEdit20A", "", style, rect, parent, id);
}

DWORD CRichEditCtrl::SetEventMask(DWORD mask) {
    if (!m_hWnd) return 0;
    const DWORD previous = EventMaskOf(m_hWnd);
    m_hWnd->widget->setProperty(kEventMaskProperty, static_cast<uint>(mask));
    return previous;
}

DWORD CRichEditCtrl::GetEventMask() const { return m_hWnd ? EventMaskOf(m_hWnd) : 0; }

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return FALSE;
    edit->setReadOnly(readOnly != FALSE);
    return TRUE;
}

void CRichEditCtrl::LimitText(LONG maxChars) {
    if (m_hWnd) SetTextLimit(m_hWnd, static_cast<int>(maxChars));
}

LONG CRichEditCtrl::GetTextLength() const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    return edit ? static_cast<LONG>(edit->document()->characterCount() - 1) : 0;
}

void CRichEditCtrl::SetSel(LONG start, LONG end) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return;
    const int length = edit->document()->characterCount() - 1;
    QTextCursor cursor = edit->textCursor();
    if (start < 0) {
        cursor.clearSelection();
    } else {
        cursor.setPosition(std::min<int>(static_cast<int>(start), length));
        cursor.setPosition(end < 0 ? length : std::min<int>(static_cast<int>(end), length), QTextCursor::KeepAnchor);
    }
    edit->setTextCursor(cursor);
}

void CRichEditCtrl::GetSel(LONG& start, LONG& end) const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    start = edit ? edit->textCursor().selectionStart() : 0;
    end = edit ? edit->textCursor().selectionEnd() : 0;
}

void CRichEditCtrl::ReplaceSel(LPCTSTR text, BOOL) {
    if (auto* edit = WidgetOf<QTextEdit>(m_hWnd)) edit->insertPlainText(ToQt(text));
}
