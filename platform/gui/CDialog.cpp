/*
 * Builds dialogs from resource templates on Qt widgets and runs them. CreateFromTemplate makes the
 * window and its controls, converting the template's dialog units with base units measured from
 * the dialog's font. DoModal and Create then send WM_INITDIALOG before the window is shown. A
 * modal dialog runs the ModalLoopService until EndDialog records a result and sets ended; that
 * state lives in State, so the result outlives the window. State also keeps the controls as made,
 * which RestoreControlsAsMade uses, and a snapshot of the entries at opening, which MayDropWork
 * compares against on Cancel.
 */
#include "platform/gui/CDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QAbstractSpinBox>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/DialogTemplate.h"
#include "platform/core/MessageBox.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/TabOrder.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/KeyRouter.h"
#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/qt/ModalOrder.h"
#include "platform/gui/qt/ScreenPlace.h"
#include "platform/gui/qt/WindowFactory.h"
#include "platform/gui/qt/WindowGeometry.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/qt/WindowText.h"

struct CDialog::State {
    // Set by EndDialog; DoModal and ContinueModal stop on it.
    bool ended = false;
    bool modal = false;
    int result = 0;
    // Used only until CreateFromTemplate measures the dialog's font.
    DialogBaseUnits base{7, 14};
    // The template's controls as they were made, one for each of its lines (null once destroyed).
    std::vector<QPointer<HWND__>> made;
    // The template's texts, and as a label shows them (without "&" marks), one for each line;
    // worked out when the controls are first restored, for every restoring after.
    std::vector<QString> madeTexts;
    std::vector<QString> madeLabelTexts;
    // What the user can type, tick or choose in the dialog, as it was when it opened.
    std::vector<QString> enteredOnOpening;
};

namespace {

DialogBaseUnits MeasureBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // Gives BaseUnitsOf the width of the 52 Latin letters and the line height of the font, so
    // dialog units scale with both.
    return BaseUnitsOf(metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
                       metrics.height());
}

Qt::WindowFlags WindowFlagsOf(DWORD style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION holds more than one bit, and all of them must be set for a title bar; otherwise
    // the window has no frame.
    flags |= (style & WS_CAPTION) == WS_CAPTION ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The window a dialog belongs to: its parent's, or without a parent that shows the modal window on
// top, the last one active (the main window only when no dialog is open over it).
QWidget* OwnerWidget(CWnd* parent) {
    QWidget* widget = parent && parent->m_hWnd ? parent->m_hWnd->widget : nullptr;
    // A hidden parent cannot own a visible dialog, so the top modal window is used instead.
    return widget && widget->isVisible() ? widget->window() : TopModalWindow();
}

std::vector<QPointer<HWND__>> CreateControls(const DialogTemplate& dialogTemplate, HWND dialog, DialogBaseUnits base) {
    std::vector<QPointer<HWND__>> made;
    made.reserve(dialogTemplate.controls.size());
    for (const DialogControl& control : dialogTemplate.controls) {
        const CRect rect = DialogRectToPixels(control.x, control.y, control.cx, control.cy, base);
        // Copied into std::string so that c_str gives terminated text to CreateWindowRecord.
        const std::string className(control.className);
        const std::string text(control.text);
        HWND hwnd = CreateWindowRecord(className.c_str(), text.c_str(), control.style, control.exStyle, rect, dialog,
                                       static_cast<UINT>(control.id));
        if (hwnd && !control.items.empty()) AddTemplateItems(hwnd, control.items);
        // A control that failed to be made still takes its slot as a null pointer, so made[i]
        // stays matched to template line i.
        made.emplace_back(hwnd);
    }
    return made;
}

// Every text, tick and choice shown in the window and the windows inside it, in the order they were
// made (a cell editor that comes and goes is not shown while no cell is being typed).
std::vector<QString> EnteredData(const QWidget& window) {
    std::vector<QString> entered;
    // findChildren searches all levels, so the entries come in creation order and match between
    // two snapshots of the same dialog.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Hidden widgets are skipped, so an editor shown only while typing does not change the
        // snapshot.
        if (!widget->isVisibleTo(&window)) continue;
        if (const auto* line = qobject_cast<const QLineEdit*>(widget)) entered.push_back(line->text());
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) entered.push_back(plain->toPlainText());
        else if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) entered.push_back(rich->toPlainText());
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) entered.push_back(spin->text());
        else if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            entered.push_back(QString::number(combo->currentIndex()) + u' ' + combo->currentText());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && button->isCheckable())
            entered.push_back(button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return entered;
}

// The first control that takes the focus with Tab (a field no user can change takes none).
CWnd* FirstTabStop(HWND dialog) {
    // Looks only at direct children that have a window record, in creation order. Each must have
    // WS_TABSTOP, accept Tab focus in Qt, not be hidden itself and be enabled.
    for (QObject* child : dialog->widget->children()) {
        HWND record = HWND__::Of(child);
        if (record && (record->style & WS_TABSTOP) && (record->widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            !record->widget->isHidden() && record->widget->isEnabled())
            return &record->Target();
    }
    return nullptr;
}

}  // namespace

CDialog::CDialog() : m_state(std::make_unique<State>()) {}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDTemplate(templateId), m_pParentWnd(parent), m_state(std::make_unique<State>()) {}

CDialog::~CDialog() {
    // A dialog whose window is still open when the object goes is destroyed with it.
    if (m_hWnd) DestroyWindow();
}

bool CDialog::CreateFromTemplate(bool modal) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_nIDTemplate);
    // Fails when the template is missing or this object already has a window.
    if (!dialogTemplate || m_hWnd) return false;
    const bool child = (dialogTemplate->style & WS_CHILD) != 0;
    HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    // A child dialog has no window to live in without its parent's.
    if (child && !parent) return false;
    auto* widget = new QWidget(child ? parent->widget : OwnerWidget(m_pParentWnd));
    if (!child) widget->setWindowFlags(WindowFlagsOf(dialogTemplate->style));
    if (modal) widget->setWindowModality(Qt::ApplicationModal);
    *m_state = State{};
    // State was reset just above, so a CDialog run a second time starts with ended false and with
    // no old controls or snapshot.
    m_state->modal = modal;
    // Measured before any control is made, because every control rectangle is converted with it.
    m_state->base = MeasureBaseUnits(widget->font());

    HWND hwnd = AttachRecord(widget, WindowKind::Dialog, 0, dialogTemplate->style, dialogTemplate->exStyle);
    Attach(hwnd);
    m_ownsWindow = true;
    widget->setWindowTitle(QString::fromUtf8(dialogTemplate->caption.data(), static_cast<int>(dialogTemplate->caption.size())));
    const CRect client = DialogRectToPixels(dialogTemplate->x, dialogTemplate->y, dialogTemplate->cx, dialogTemplate->cy, m_state->base);
    // A child takes the template's position, a WS_THICKFRAME dialog can be resized, and any other
    // dialog gets a fixed size.
    if (child) widget->setGeometry(client.left, client.top, client.Width(), client.Height());
    else if (dialogTemplate->style & WS_THICKFRAME) widget->resize(client.Width(), client.Height());
    else widget->setFixedSize(client.Width(), client.Height());
    if (dialogTemplate->style & (WS_VSCROLL | WS_HSCROLL)) UpdateWindowScrollBars(hwnd);
    m_state->made = CreateControls(*dialogTemplate, hwnd, m_state->base);
    widget->setEnabled(!(dialogTemplate->style & WS_DISABLED));
    // Stays hidden until WM_INITDIALOG has run, so the handler can fill and move controls before
    // anything is shown.
    widget->hide();
    return true;
}

INT_PTR CDialog::DoModal() {
    if (!CreateFromTemplate(true)) return -1;
    // The WM_INITDIALOG handler may destroy the window or end the dialog; alive becomes null if
    // the window record is deleted.
    QPointer<HWND__> alive(m_hWnd);
    // Compared after WM_INITDIALOG to tell whether the handler moved the window.
    const QPoint unplaced = m_hWnd->widget->pos();
    // A non-zero result, such as OnInitDialog's TRUE, asks for focus on the first tab stop.
    const LRESULT focusFirst = SendMessage(WM_INITDIALOG, 0, 0);
    if (alive && !m_state->ended) {
        // Centred over its owner, unless it placed itself while it opened (a picker under its field).
        PlaceOnScreen(m_hWnd->widget, m_hWnd->widget->parentWidget(), m_hWnd->widget->pos() == unplaced);
        ShowWindow(SW_SHOW);
        if (focusFirst && m_hWnd)
            if (CWnd* first = FirstTabStop(m_hWnd)) first->SetFocus();
        // What was shown on opening, to tell on Cancel whether work would be dropped: only a dialog
        // that asks before dropping work needs it (a list of thousands of lines is not copied).
        if (m_hWnd && m_dropWorkQuestion) m_state->enteredOnOpening = EnteredData(*m_hWnd->widget);
        if (m_hWnd && !m_state->ended) {
            QWidget* window = m_hWnd->widget;
            ModalWindowOpened(window);
            // Returns once EndDialog has told the service that this dialog ended.
            Service<ModalLoopService>::Get().Run(*this);
            ModalWindowClosed(window);
        }
    }
    if (m_hWnd) DestroyWindow();
    // The result is kept in State, so it survives DestroyWindow; -1 comes only when the template
    // could not be made.
    return m_state->result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    if (parent) m_pParentWnd = parent;
    if (!CreateFromTemplate(false)) return FALSE;
    // Read before WM_INITDIALOG, so the template's WS_VISIBLE decides whether the window is shown.
    const DWORD style = m_hWnd->style;
    SendMessage(WM_INITDIALOG, 0, 0);
    if (m_hWnd && (style & WS_VISIBLE)) ShowWindow(SW_SHOW);
    // FALSE also when the WM_INITDIALOG handler destroyed the window.
    return m_hWnd ? TRUE : FALSE;
}

void CDialog::EndDialog(int result) {
    // The result is stored before ended is set, so GetResult is final whenever HasEnded is true.
    m_state->result = result;
    m_state->ended = true;
    if (m_hWnd) m_hWnd->widget->hide();
    // Only a modal dialog has a loop to stop; a modeless one is just hidden.
    if (m_state->modal) Service<ModalLoopService>::Get().Ended(*this);
}

namespace {

bool HoldsTemplateItems(const QComboBox& combo, std::span<const std::string_view> items) {
    // The count and each text must match exactly, case included.
    if (combo.count() != static_cast<int>(items.size())) return false;
    for (int i = 0; i < combo.count(); ++i) {
        const std::string_view item = items[static_cast<size_t>(i)];
        if (combo.itemText(i) != QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()))) return false;
    }
    return true;
}

// The items as made and nothing chosen; a list that holds the template's items keeps them.
void RestoreItems(HWND hwnd, const DialogControl& control) {
    if (auto* combo = qobject_cast<QComboBox*>(hwnd->widget)) {
        // When the list still holds the template's items they are kept, and only the choice is
        // cleared.
        if (HoldsTemplateItems(*combo, control.items)) {
            combo->setCurrentIndex(-1);
            return;
        }
        combo->clear();
    } else if (auto* list = qobject_cast<QListWidget*>(hwnd->widget)) {
        // List boxes are always emptied and then refilled.
        list->clear();
    } else {
        // Other controls have no items to restore.
        return;
    }
    if (!control.items.empty()) AddTemplateItems(hwnd, control.items);
}

// The caption, set only where the control shows another: a label or button given its own text
// again would be redrawn for nothing.
void RestoreCaption(HWND hwnd, const QString& text, const QString& labelText) {
    QWidget* widget = hwnd->widget;
    if (hwnd->kind == WindowKind::Static) {
        // A label shows its text without "&" marks unless SS_NOPREFIX is set, so it is compared
        // with the matching form.
        if (auto* label = qobject_cast<QLabel*>(widget))
            if (label->text() == (hwnd->style & SS_NOPREFIX ? text : labelText)) return;
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (group->title() == text) return;
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() == text) return;
    }
    // Given the template text with its marks; the label form serves only for the comparison above.
    SetWindowTextNow(hwnd, FromQt(text));
}

void RestoreEdit(HWND hwnd, const DialogControl& control, const QString& text) {
    auto* line = qobject_cast<QLineEdit*>(hwnd->widget);
    auto* plain = qobject_cast<QPlainTextEdit*>(hwnd->widget);
    const bool readOnly = (control.style & ES_READONLY) != 0;
    const bool shownReadOnly = line ? line->isReadOnly() : plain && plain->isReadOnly();
    // Read-only is set through CEdit, when the window's target is one, if either the widget or the
    // record's style differs from the template, so that both agree afterwards.
    if (readOnly != shownReadOnly || readOnly != ((hwnd->style & ES_READONLY) != 0))
        if (auto* edit = dynamic_cast<CEdit*>(&hwnd->Target())) edit->SetReadOnly(readOnly);
    if (line) {
        // Set again also when the text is the same but the person's typing is still undoable.
        if (line->text() != text || line->isModified() || line->isUndoAvailable() || line->isRedoAvailable())
            line->setText(text);
        // The cursor goes to the start, so a long text shows its beginning.
        line->setCursorPosition(0);
    } else if (plain) {
        // A multi-line edit always gets its text set again.
        plain->setPlainText(text);
    }
}

}  // namespace

void CDialog::RestoreControlsAsMade(std::span<const int> listsFilledByDialog, std::span<const int> labelsWrittenByDialog) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_nIDTemplate);
    if (!dialogTemplate || !m_hWnd) return;
    // Taking the minimum keeps the loop inside both the template's lines and the made list when
    // their lengths differ.
    const size_t count = std::min(dialogTemplate->controls.size(), m_state->made.size());
    // The texts are converted once, and later calls reuse them while the count is unchanged.
    if (m_state->madeTexts.size() != count) {
        m_state->madeTexts.clear();
        m_state->madeLabelTexts.clear();
        for (size_t index = 0; index < count; ++index) {
            const std::string_view made = dialogTemplate->controls[index].text;
            m_state->madeTexts.push_back(QString::fromUtf8(made.data(), static_cast<qsizetype>(made.size())));
            m_state->madeLabelTexts.push_back(WithoutMnemonics(m_state->madeTexts.back()));
        }
    }
    for (size_t index = 0; index < count; ++index) {
        const DialogControl& control = dialogTemplate->controls[index];
        HWND hwnd = m_state->made[index];
        // Controls destroyed since they were made, or being destroyed, are skipped.
        if (!hwnd || hwnd->destroying) continue;
        QWidget* widget = hwnd->widget;
        // Blocks the widget's signals while it is restored, so no change made here turns into a
        // notification to the dialog.
        const QSignalBlocker block(widget);
        const QString& text = m_state->madeTexts[index];
        PlaceWindow(hwnd, DialogRectToPixels(control.x, control.y, control.cx, control.cy, m_state->base));
        if (hwnd->kind == WindowKind::Edit) {
            RestoreEdit(hwnd, control, text);
        } else {
            // Lists whose ids are in listsFilledByDialog keep the items the dialog put there.
            if (std::ranges::find(listsFilledByDialog, control.id) == listsFilledByDialog.end()) RestoreItems(hwnd, control);
            // Only a checked box is unchecked; unchecked ones are left alone.
            if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable() && button->isChecked())
                SetButtonChecked(*button, false);
            // labelsWrittenByDialog is searched with binary_search, so it must be sorted
            // ascending. Static controls listed there keep the text the dialog gave them, while
            // every other control gets its caption back.
            if (hwnd->kind != WindowKind::Static || !std::ranges::binary_search(labelsWrittenByDialog, control.id))
                RestoreCaption(hwnd, text, m_state->madeLabelTexts[index]);
        }
        // The styles are restored only after RestoreEdit, which compared the record's old
        // read-only bit with the template.
        hwnd->style = control.style;
        hwnd->exStyle = control.exStyle;
        // Enabled or disabled as made; a control already so is left alone.
        if (widget->testAttribute(Qt::WA_ForceDisabled) != control.IsDisabled()) widget->setEnabled(!control.IsDisabled());
        // Shown or hidden as the template says.
        widget->setVisible(control.IsVisible());
    }
}

BOOL CDialog::OnInitDialog() {
    // UpdateData(FALSE) copies the dialog's data into its controls, and TRUE asks DoModal to focus
    // the first tab stop.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When UpdateData(TRUE) fails, the dialog stays open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    // Cancel ends the dialog only when MayDropWork agrees.
    if (MayDropWork()) EndDialog(IDCANCEL);
}

bool CDialog::MayDropWork(bool changedElsewhere) {
    // With no question set, or with no window, there is nothing to ask and cancelling goes ahead.
    if (!m_dropWorkQuestion || !m_hWnd) return true;
    // Entries equal to the snapshot taken in DoModal mean nothing would be lost; passing
    // changedElsewhere skips this comparison and always asks.
    if (!changedElsewhere && EnteredData(*m_hWnd->widget) == m_state->enteredOnOpening) return true;
    // MB_DEFBUTTON2 makes No the default, so pressing Enter keeps the work; only Yes lets the
    // dialog drop it.
    return AfxMessageBox(m_dropWorkQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

BOOL CDialog::ContinueModal() { return m_state->ended ? FALSE : TRUE; }

bool CDialog::HasEnded() const { return m_state->ended; }

int CDialog::GetResult() const { return m_state->result; }

LRESULT CDialog::OnInitDialogMessage(WPARAM, LPARAM) { return OnInitDialog(); }

const MessageMap* CDialog::GetMessageMap() const {
    // Built once and chained to CWnd's map, so messages not listed here fall through to it.
    static const MessageMap map(CWnd::GetMessageMap(), {
        ON_COMMAND(IDOK, &CDialog::OnOK),
        ON_COMMAND(IDCANCEL, &CDialog::OnCancel),
        ON_MESSAGE(WM_INITDIALOG, &CDialog::OnInitDialogMessage),
    });
    return &map;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    // Only key downs are looked at; every other message returns FALSE.
    if (!msg || msg->message != WM_KEYDOWN) return FALSE;
    return IsDialogMessage(msg);
}

BOOL CDialog::IsDialogMessage(LPMSG msg) {
    bool inside = false;
    // Walks from the message's window up through its parents, so only keys aimed at the dialog or
    // a window inside it are handled.
    for (HWND window = msg->hwnd; window && !inside; window = window->Parent()) inside = window == m_hWnd;
    if (!inside || msg->message != WM_KEYDOWN) return FALSE;
    // The focused control's dialog code decides whether Enter and Escape reach the control itself.
    const UINT code = static_cast<UINT>(::SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)));
    const bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
    if (msg->wParam == VK_RETURN && !wantsAll) {
        CWnd* focus = CWnd::FromHandle(msg->hwnd);
        const bool onButton = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
        // Enter on a push button clicks that button; anywhere else it clicks the default button,
        // whose id is the low word of the DM_GETDEFID answer.
        const int id = onButton ? focus->GetDlgCtrlID() : static_cast<int>(LOWORD(GetDefID()));
        CWnd* button = onButton ? focus : GetDlgItem(id);
        // A disabled button swallows the key without a command, while a missing one still gets the
        // command sent, with no control handle.
        if (!button || button->IsWindowEnabled())
            SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                        reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        // Returning TRUE in either case marks the key as handled.
        return TRUE;
    }
    if (msg->wParam == VK_ESCAPE && !wantsAll) {
        // Escape always means IDCANCEL, whatever has the focus, unless that control wants all
        // keys.
        CWnd* cancel = GetDlgItem(IDCANCEL);
        if (!cancel || cancel->IsWindowEnabled())
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
        return TRUE;
    }
    // Every other key goes to its control here, as the dialog manager dispatches it.
    DispatchKeyMessage(*msg);
    return TRUE;
}

void CDialog::MapDialogRect(LPRECT rect) const {
    if (!rect) return;
    const DialogBaseUnits base = GetBaseUnits();
    *rect = CRect(DialogUnitsToPixelsX(rect->left, base), DialogUnitsToPixelsY(rect->top, base),
                  DialogUnitsToPixelsX(rect->right, base), DialogUnitsToPixelsY(rect->bottom, base));
}

DialogBaseUnits CDialog::GetBaseUnits() const {
    // Before the window exists, the units are measured from the application font.
    return m_hWnd ? m_state->base : MeasureBaseUnits(QApplication::font());
}

void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id, 0); }

DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }

void CDialog::GotoDlgCtrl(CWnd* control) {
    // A null control is ignored.
    if (control) control->SetFocus();
}

CWnd* FirstTabStopOf(const CWnd& dialog) { return dialog.m_hWnd ? FirstTabStop(dialog.m_hWnd) : nullptr; }

bool GiveKeyboardToFirstTabStop(CWnd& dialog) {
    CWnd* first = FirstTabStopOf(dialog);
    // Returns false when the dialog has no window or no control that takes Tab.
    if (!first) return false;
    // The keyboard focus mark is shown in the dialog before the focus moves.
    ShowKeyboardFocusIn(*dialog.m_hWnd->widget);
    first->SetFocus();
    return true;
}

void CDialogEx::SetBackgroundColor(COLORREF colour, BOOL repaint) {
    if (!m_hWnd) return;
    QWidget* widget = m_hWnd->widget;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    widget->setPalette(palette);
    // Auto-fill makes the widget paint its Window colour; it is repainted only when asked.
    widget->setAutoFillBackground(true);
    if (repaint) widget->update();
}
