/*
 * Makes the widgets behind edit controls and runs their operations on them: a template with
 * ES_MULTILINE gets a QPlainTextEdit, any other a QLineEdit, both set up from the template's style
 * bits. WireEdit links the widget's text changes to the parent's notifications. Each CEdit method
 * finds its widget through WidgetOf and does nothing, or gives a neutral result, when there is
 * none. Only the multi-line branch converts positions between the program's CR LF count and the
 * widget's single line break; a one-line field has no breaks, so its positions pass through as
 * they are.
 */
#include "platform/gui/CEdit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/gui/qt/EditInput.h"
#include "platform/gui/qt/WindowFactory.h"
#include "platform/gui/qt/WindowText.h"

namespace {

// ES_RIGHT is tested first, so a style with both ES_RIGHT and ES_CENTER aligns right; text is
// always centred vertically.
Qt::Alignment AlignmentOf(DWORD style) {
    if (style & ES_RIGHT) return Qt::AlignRight | Qt::AlignVCenter;
    if (style & ES_CENTER) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

bool HasFrame(DWORD style, DWORD exStyle) { return (style & WS_BORDER) || (exStyle & WS_EX_CLIENTEDGE); }

// Program positions count CR LF as two characters; the widget counts a line break once.
int ToWidgetPos(const QString& widgetText, int pos) {
    int program = 0;
    int widget = 0;
    // With widget text "ab\ncd", program position 4 (after CR LF) gives 3, the 'c'; position 3,
    // between CR and LF, also lands on 3. Positions past the end stop at the text's length.
    for (; widget < widgetText.size() && program < pos; ++widget) program += widgetText[widget] == u'\n' ? 2 : 1;
    return widget;
}

// A one-line field no user can change is no Tab stop: Tab passes it, a click still focuses it (to
// copy its text). Made editable, it is one again where the control is one.
Qt::FocusPolicy LineFocusPolicy(DWORD style) {
    return (style & ES_READONLY) || !(style & WS_TABSTOP) ? Qt::ClickFocus : Qt::StrongFocus;
}

int FromWidgetPos(const QString& widgetText, int pos) {
    int program = 0;
    // The inverse count: widget position 3 in "ab\ncd" gives 1 + 1 + 2 = 4.
    for (int i = 0; i < pos && i < widgetText.size(); ++i) program += widgetText[i] == u'\n' ? 2 : 1;
    return program;
}

}  // namespace

QWidget* CreateEditWidget(const ControlSpec& spec, QWidget* parent) {
    if (spec.style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(parent);
        // Either ES_AUTOHSCROLL or WS_HSCROLL turns wrapping off; with neither, lines wrap at the
        // widget's width.
        edit->setLineWrapMode(spec.style & (ES_AUTOHSCROLL | WS_HSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy(spec.style & WS_VSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(spec.style & WS_HSCROLL ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setReadOnly((spec.style & ES_READONLY) != 0);
        // Tab moves the focus instead of typing a tab into the text.
        edit->setTabChangesFocus(true);
        if (!HasFrame(spec.style, spec.exStyle)) edit->setFrameShape(QFrame::NoFrame);
        edit->document()->setDocumentMargin(2);
        edit->setPlainText(ToWidgetLines(CString(spec.text)));
        return edit;
    }
    auto* edit = new QLineEdit(QString::fromUtf8(spec.text), parent);
    edit->setAlignment(AlignmentOf(spec.style));
    edit->setReadOnly((spec.style & ES_READONLY) != 0);
    edit->setFocusPolicy(LineFocusPolicy(spec.style));
    edit->setFrame(HasFrame(spec.style, spec.exStyle));
    if (spec.style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
    // Puts the caret at the start, so a long initial text shows its beginning.
    edit->setCursorPosition(0);
    return edit;
}

void WireEdit(HWND hwnd, const ControlSpec&) {
    // Every text change, whether typed or set by the program, sends EN_UPDATE and then EN_CHANGE;
    // with hwnd as the connection's context, the link ends when hwnd goes.
    auto notify = [hwnd] {
        NotifyParent(hwnd, EN_UPDATE);
        NotifyParent(hwnd, EN_CHANGE);
    };
    if (auto* line = qobject_cast<QLineEdit*>(hwnd->widget)) QObject::connect(line, &QLineEdit::textChanged, hwnd, notify);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(hwnd->widget)) QObject::connect(plain, &QPlainTextEdit::textChanged, hwnd, notify);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Edit", "", style, rect, parent, id);
}

void CEdit::SetLimitText(UINT maxChars) {
    if (m_hWnd) SetTextLimit(m_hWnd, static_cast<int>(maxChars));
}

UINT CEdit::GetLimitText() const { return m_hWnd ? static_cast<UINT>(TextLimit(m_hWnd)) : 0; }

void CEdit::SetSel(int start, int end, BOOL noScroll) {
    if (auto* line = WidgetOf<QLineEdit>(m_hWnd)) {
        const int length = static_cast<int>(line->text().size());
        if (start < 0) {  // -1 removes the selection
            line->deselect();
            return;
        }
        // A negative end, or one past the text, selects to the end; for length 5, SetSel(2, -1)
        // selects 2 to 5.
        const int to = end < 0 || end > length ? length : end;
        const int from = std::min(start, length);
        line->setSelection(from, to - from);
        if (noScroll) return;
    } else if (auto* plain = WidgetOf<QPlainTextEdit>(m_hWnd)) {
        const QString text = plain->toPlainText();
        QTextCursor cursor = plain->textCursor();
        if (start < 0) {
            cursor.clearSelection();
        } else {
            const int length = static_cast<int>(text.size());
            // The anchor goes to start, then the cursor moves to end with the anchor kept, both
            // converted to widget positions and clamped to the text.
            cursor.setPosition(std::min(ToWidgetPos(text, start), length));
            cursor.setPosition(end < 0 ? length : std::min(ToWidgetPos(text, end), length), QTextCursor::KeepAnchor);
        }
        plain->setTextCursor(cursor);
        if (!noScroll) plain->ensureCursorVisible();
    }
}

void CEdit::GetSel(int& start, int& end) const {
    // Both stay 0 when the control has no edit widget.
    start = end = 0;
    if (auto* line = WidgetOf<QLineEdit>(m_hWnd)) {
        if (line->hasSelectedText()) {
            start = static_cast<int>(line->selectionStart());
            end = static_cast<int>(line->selectionEnd());
        } else {
            start = end = static_cast<int>(line->cursorPosition());
        }
    } else if (auto* plain = WidgetOf<QPlainTextEdit>(m_hWnd)) {
        const QString text = plain->toPlainText();
        const QTextCursor cursor = plain->textCursor();
        start = FromWidgetPos(text, cursor.selectionStart());
        end = FromWidgetPos(text, cursor.selectionEnd());
    }
}

DWORD CEdit::GetSel() const {
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // Start goes in the low word and end in the high word, the layout that SetSel(DWORD) unpacks.
    return static_cast<DWORD>(MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end)));
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    const QString inserted = ToWidgetLines(CString(text));
    // canUndo is ignored; both widgets replace the selection, or insert at the caret when nothing
    // is selected.
    if (auto* line = WidgetOf<QLineEdit>(m_hWnd)) line->insert(inserted);
    else if (auto* plain = WidgetOf<QPlainTextEdit>(m_hWnd)) plain->insertPlainText(inserted);
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    if (!m_hWnd) return FALSE;
    // The style bit is changed before the focus policy is computed, since LineFocusPolicy reads
    // it.
    m_hWnd->style = readOnly ? (m_hWnd->style | ES_READONLY) : (m_hWnd->style & ~ES_READONLY);
    if (auto* line = WidgetOf<QLineEdit>(m_hWnd)) {
        line->setReadOnly(readOnly != FALSE);
        line->setFocusPolicy(LineFocusPolicy(m_hWnd->style));
    }
    if (auto* plain = WidgetOf<QPlainTextEdit>(m_hWnd)) plain->setReadOnly(readOnly != FALSE);
    return TRUE;
}

void CEdit::LineScroll(int lines, int) {
    auto* plain = WidgetOf<QPlainTextEdit>(m_hWnd);
    if (!plain) return;
    // The chars argument is ignored; a non-zero count is added to the vertical scroll bar's value.
    if (lines == 0) plain->ensureCursorVisible();
    else plain->verticalScrollBar()->setValue(plain->verticalScrollBar()->value() + lines);
}

int CEdit::GetLineCount() const {
    auto* plain = WidgetOf<QPlainTextEdit>(m_hWnd);
    // A one-line field always counts one line; an empty multi-line edit still has one block.
    return plain ? plain->document()->blockCount() : 1;
}

int CEdit::LineFromChar(int index) const {
    auto* plain = WidgetOf<QPlainTextEdit>(m_hWnd);
    if (!plain) return 0;
    const QString text = plain->toPlainText();
    // A negative index means the line holding the start of the selection.
    const int pos = index < 0 ? plain->textCursor().selectionStart() : ToWidgetPos(text, index);
    return plain->document()->findBlock(pos).blockNumber();
}

int CEdit::LineIndex(int line) const {
    auto* plain = WidgetOf<QPlainTextEdit>(m_hWnd);
    if (!plain) return line <= 0 ? 0 : -1;
    const QTextBlock block = line < 0 ? plain->textCursor().block() : plain->document()->findBlockByNumber(line);
    return block.isValid() ? FromWidgetPos(plain->toPlainText(), block.position()) : -1;
}
