/*
 * Decides what edits, rich edits and editable combo boxes do with typed characters, some key-downs
 * and the clipboard commands. Each helper first finds the Qt widget behind the window: a QLineEdit
 * (on its own or inside a combo box), a QPlainTextEdit or a QTextEdit. It then acts on whichever
 * one it found. The limit from SetTextLimit is kept on the window record and enforced through
 * Room. Characters outside Windows-1250 are dropped and reported through the input notice.
 */
#include "platform/gui/qt/EditInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/InputNotice.h"
#include "platform/gui/qt/RichText.h"
#include "platform/gui/qt/WindowText.h"

namespace {
// A combo box counts only when it is editable, since only then does it have a line edit to type
// into.
bool IsTextControl(HWND hwnd) {
    return hwnd->kind == WindowKind::Edit || hwnd->kind == WindowKind::RichEdit ||
           (hwnd->kind == WindowKind::ComboBox && static_cast<QComboBox*>(hwnd->widget)->isEditable());
}

QLineEdit* LineOf(HWND hwnd) {
    if (auto* line = qobject_cast<QLineEdit*>(hwnd->widget)) return line;
    if (auto* combo = qobject_cast<QComboBox*>(hwnd->widget)) return combo->lineEdit();
    return nullptr;
}

int SelectionLength(HWND hwnd) {
    if (QLineEdit* line = LineOf(hwnd)) return static_cast<int>(line->selectedText().size());
    // The plain edit's selection holds paragraph separators where the lines break. They are turned
    // back into '\n' so that FromWidgetLines measures the selection the way the widget's text is
    // measured.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(hwnd->widget)) return FromWidgetLines(plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n')).GetLength();
    if (auto* rich = qobject_cast<QTextEdit*>(hwnd->widget)) return static_cast<int>(rich->textCursor().selectedText().size());
    return 0;
}

// Room left for typed or pasted characters, counting the selection as freed.
int Room(HWND hwnd) {
    // A limit of 0 or below means no limit. Worked example: limit 10, text 8 and selection 3 give
    // 10 - (8 - 3) = 5 characters of room.
    const int limit = TextLimit(hwnd);
    if (limit <= 0) return std::numeric_limits<int>::max();
    return std::max(0, limit - (TextLength(hwnd) - SelectionLength(hwnd)));
}

void InsertText(HWND hwnd, const QString& text) {
    if (QLineEdit* line = LineOf(hwnd)) line->insert(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(hwnd->widget)) plain->insertPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(hwnd->widget)) rich->insertPlainText(text);
}

// Clipboard text reduced to what the control would let the user type; refused gets the
// characters that the program's files cannot hold.
QString PasteableText(HWND hwnd, QString text, QString& refused) {
    // A clipboard CR LF becomes one '\n', so each line break is charged once, at two characters,
    // below.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const bool multiLine = hwnd->style & ES_MULTILINE;
    QString kept;
    int room = Room(hwnd);
    for (const char32_t ch : text.toUcs4()) {
        // A single-line control takes the paste only up to its first line break, and the rest is
        // dropped.
        if (ch == U'\n' && !multiLine) break;
        // Characters that cannot be encoded are skipped and collected, and the paste goes on past
        // them.
        if (!CString(ch).CanEncodeCp1250()) {
            refused += QString::fromUcs4(&ch, 1);
            continue;
        }
        // With room 3 and "ab\nc" in a multi-line edit, a and b leave 1, and the line break costs
        // 2, so only "ab" is inserted.
        const int cost = ch == U'\n' ? 2 : 1;
        if (cost > room) break;
        room -= cost;
        kept += QString::fromUcs4(&ch, 1);
    }
    return kept;
}

void SendToParentDialog(HWND hwnd, UINT message, WPARAM wParam) {
    // A control with no parent, or none inside a dialog, sends nothing.
    if (HWND dialog = hwnd->Parent() ? hwnd->Parent()->OwningDialog() : nullptr) ::SendMessage(dialog, message, wParam, 0);
}
}  // namespace

bool IsReadOnly(HWND hwnd) {
    if (QLineEdit* line = LineOf(hwnd)) return line->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(hwnd->widget)) return plain->isReadOnly();
    if (auto* rich = qobject_cast<QTextEdit*>(hwnd->widget)) return rich->isReadOnly();
    // Any other widget counts as read-only.
    return true;
}

void SetTextLimit(HWND hwnd, int limit) { hwnd->textLimit = limit; }

int TextLimit(HWND hwnd) { return hwnd->textLimit; }

int TextLength(HWND hwnd) { return WindowText(hwnd).GetLength(); }

bool AcceptsCharacter(HWND hwnd, char32_t ch) {
    // Windows that are not text controls let every character through.
    if (!IsTextControl(hwnd)) return true;
    switch (ch) {
    // Ctrl+C, V, X and Z arrive as their control codes, the letter's place in the alphabet. They
    // become clipboard messages and are never typed.
    case 0x03: ::SendMessage(hwnd, WM_COPY, 0, 0); return false;
    case 0x16: ::SendMessage(hwnd, WM_PASTE, 0, 0); return false;
    case 0x18: ::SendMessage(hwnd, WM_CUT, 0, 0); return false;
    case 0x1A: ::SendMessage(hwnd, WM_UNDO, 0, 0); return false;
    default: break;
    }
    // A line break needs room for two characters, and only a multi-line control takes it.
    if (ch == U'\r' || ch == U'\n') return (hwnd->style & ES_MULTILINE) && Room(hwnd) >= 2;
    // Other control codes such as Backspace and Tab pass, so the widget can still delete and move,
    // and they cost no room.
    if (ch < 0x20) return true;
    if (IsReadOnly(hwnd)) return false;
    // Digits-only applies to plain edits alone; with wholeNumber set, ',' and '.' also pass.
    if ((hwnd->style & ES_NUMBER) && hwnd->kind == WindowKind::Edit && !(ch >= U'0' && ch <= U'9') &&
        !(hwnd->wholeNumber && (ch == U',' || ch == U'.')))
        return false;
    if (!CString(ch).CanEncodeCp1250()) {
        NoticeRefusedCharacters(hwnd->widget, QString::fromUcs4(&ch, 1));
        return false;
    }
    // A selection counts as freed room, so typing over it still works at the limit.
    return Room(hwnd) >= 1;
}

bool KeyDownAction(HWND hwnd, WORD virtualKey, const QKeyEvent* event) {
    // Only multi-line plain edits handle keys here. Others return false, and the key goes on to
    // the rest of the default processing.
    if (hwnd->kind != WindowKind::Edit || !(hwnd->style & ES_MULTILINE)) return false;
    const bool control = event && (event->modifiers() & Qt::ControlModifier);
    if (virtualKey == VK_RETURN && !(hwnd->style & ES_WANTRETURN)) {
        // Ctrl+Enter puts a line break into the edit itself, if it is writable and has two
        // characters of room.
        if (control) {
            if (!IsReadOnly(hwnd) && Room(hwnd) >= 2) InsertText(hwnd, QStringLiteral("\n"));
        } else if (HWND dialog = hwnd->Parent() ? hwnd->Parent()->OwningDialog() : nullptr) {
            // The low word of DM_GETDEFID's result is the default button's id. The dialog gets the
            // BN_CLICKED that a click would send, unless that button is disabled.
            const int defaultId = static_cast<int>(LOWORD(static_cast<WPARAM>(::SendMessage(dialog, DM_GETDEFID, 0, 0))));
            CWnd* button = dialog->Target().GetDlgItem(defaultId);
            if (!button || button->IsWindowEnabled())
                ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(defaultId), BN_CLICKED),
                              reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        }
        // Enter is consumed even when nothing was done, so the widget never inserts it.
        return true;
    }
    if (virtualKey == VK_ESCAPE) {
        SendToParentDialog(hwnd, WM_CLOSE, 0);
        return true;
    }
    return false;
}

void ClipboardCommand(HWND hwnd, UINT message) {
    // A rich edit can forbid the command through RichEditAllows, and then nothing happens.
    if (!IsTextControl(hwnd) || (hwnd->kind == WindowKind::RichEdit && !RichEditAllows(hwnd, message, 0, 0))) return;
    QLineEdit* line = LineOf(hwnd);
    auto* plain = qobject_cast<QPlainTextEdit*>(hwnd->widget);
    auto* rich = qobject_cast<QTextEdit*>(hwnd->widget);
    // The three widget classes are unrelated, so at most one of line, plain and rich is set. Copy
    // and undo work on read-only controls as well.
    switch (message) {
    case WM_COPY:
        if (line) line->copy();
        if (plain) plain->copy();
        if (rich) rich->copy();
        break;
    case WM_CUT:
        if (IsReadOnly(hwnd)) break;
        if (line) line->cut();
        if (plain) plain->cut();
        if (rich) rich->cut();
        break;
    case WM_CLEAR:
        if (IsReadOnly(hwnd)) break;
        if (line) line->del();
        // The copy of the cursor still edits the widget's document.
        if (plain) plain->textCursor().removeSelectedText();
        if (rich) rich->textCursor().removeSelectedText();
        break;
    case WM_UNDO:
        if (line) line->undo();
        if (plain) plain->undo();
        if (rich) rich->undo();
        break;
    case WM_PASTE:
        if (!IsReadOnly(hwnd)) {
            QString refused;
            // A paste obeys the same code-page, line and limit rules as typing. Each refused
            // character is reported once.
            InsertText(hwnd, PasteableText(hwnd, QApplication::clipboard()->text(), refused));
            NoticeRefusedCharacters(hwnd->widget, CharactersOutsideCodePage(refused));
        }
        break;
    default:
        break;
    }
}
