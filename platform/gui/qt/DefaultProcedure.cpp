#include "platform/gui/qt/DefaultProcedure.h"

#include <QAbstractButton>
#include <QPushButton>

#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/EditInput.h"
#include "platform/gui/qt/KeyRouter.h"
#include "platform/gui/qt/WindowText.h"

namespace {

UINT DialogCode(HWND hwnd) {
    switch (hwnd->kind) {
    case WindowKind::Edit:
    case WindowKind::RichEdit: {
        // A multi-line edit keeps every key and hands Return and Esc on itself (KeyDownAction); a
        // read-only rich edit, which a dialog often opens with the focus in, leaves them to the
        // dialog (its default button, its Cancel).
        const bool passesKeys = hwnd->kind == WindowKind::RichEdit && IsReadOnly(hwnd);
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
               ((hwnd->style & ES_MULTILINE) && !passesKeys ? DLGC_WANTALLKEYS : 0);
    }
    case WindowKind::Static:
        return DLGC_STATIC;
    case WindowKind::Button: {
        const DWORD type = hwnd->style & BS_TYPEMASK;
        if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        return DLGC_BUTTON;
    }
    default:
        return DLGC_WANTARROWS;
    }
}

void NotifyFocus(HWND hwnd, bool gained) {
    switch (hwnd->kind) {
    case WindowKind::Edit:
        NotifyParent(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
        break;
    case WindowKind::ComboBox:
        NotifyParent(hwnd, gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
        break;
    case WindowKind::DateTime:
    case WindowKind::ListView:
    case WindowKind::TreeView: {
        NMHDR header{};
        NotifyParent(hwnd, header, gained ? NM_SETFOCUS : NM_KILLFOCUS);
        break;
    }
    default:
        break;
    }
}

// The dialog's default button: the one set with DM_SETDEFID, else the template's default push
// button, else IDOK.
UINT DefaultButtonId(HWND dialog) {
    const QVariant set = dialog->widget->property("corvaDefId");
    if (set.isValid()) return set.toUInt();
    for (QObject* child : dialog->widget->children())
        if (HWND record = HWND__::Of(child);
            record && record->kind == WindowKind::Button && (record->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return record->id;
    return IDOK;
}

void SetDefaultButton(HWND dialog, UINT id) {
    dialog->widget->setProperty("corvaDefId", id);
    for (QObject* child : dialog->widget->children())
        if (HWND record = HWND__::Of(child); record && record->kind == WindowKind::Button)
            if (auto* button = qobject_cast<QPushButton*>(record->widget)) button->setDefault(record->id == id);
}

// A dialog's WM_CLOSE is its Cancel command; any other window is destroyed.
void Close(HWND hwnd) {
    if (hwnd->kind == WindowKind::Dialog) {
        HWND cancel = nullptr;
        if (CWnd* button = hwnd->Target().GetDlgItem(IDCANCEL)) cancel = button->m_hWnd;
        ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    } else {
        hwnd->Target().DestroyWindow();
    }
}

}  // namespace

LRESULT DefaultWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETTEXT:
        SetWindowTextNow(hwnd, CString(reinterpret_cast<const char*>(lParam)));
        return TRUE;
    case WM_PAINT:
    case WM_SIZE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        hwnd->RunPendingDefault(message);
        return 0;
    case WM_MOUSEWHEEL:
        // The widget's own use of the turn, else the parent's (HWND__::TakeWheel).
        if (!hwnd->RunPendingDefault(message) && hwnd->Parent()) return ::SendMessage(hwnd->Parent(), message, wParam, lParam);
        return 0;
    case WM_KEYDOWN:
    case WM_CHAR:
        return DefaultKeyProcessing(hwnd, message, wParam, lParam);
    case WM_SYSKEYDOWN:
        // A date field's and a drop-down list's own procedures open their calendar or list on
        // Alt+Down and Alt+Up; every other Alt key is the window's.
        if ((hwnd->kind == WindowKind::DateTime || hwnd->kind == WindowKind::ComboBox) && (wParam == VK_DOWN || wParam == VK_UP))
            hwnd->RunPendingDefault(message);
        return 0;
    case WM_PASTE:
    case WM_CUT:
    case WM_COPY:
    case WM_CLEAR:
    case WM_UNDO:
        ClipboardCommand(hwnd, message);
        return 0;
    case WM_SETFOCUS:
        NotifyFocus(hwnd, true);
        return 0;
    case WM_KILLFOCUS:
        NotifyFocus(hwnd, false);
        return 0;
    case WM_GETDLGCODE:
        return DialogCode(hwnd);
    case WM_CLOSE:
        Close(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) ::SendMessage(hwnd, WM_CLOSE, 0, 0);
        if ((wParam & 0xFFF0) == SC_MINIMIZE) hwnd->widget->showMinimized();
        return 0;
    case WM_SETREDRAW:
        hwnd->widget->setUpdatesEnabled(wParam != 0);
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_INITDIALOG:
        return TRUE;
    case DM_GETDEFID:
        return hwnd->kind == WindowKind::Dialog ? MAKELPARAM(static_cast<WORD>(DefaultButtonId(hwnd)), DC_HASDEFID) : 0;
    case DM_SETDEFID:
        if (hwnd->kind == WindowKind::Dialog) SetDefaultButton(hwnd, static_cast<UINT>(wParam));
        return TRUE;
    default:
        return 0;
    }
}
