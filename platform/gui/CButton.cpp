/*
 * Builds the Qt widget for a button control from its style word, and links its clicks to the
 * parent's BN_CLICKED notification. CButton's check and icon calls then work on whatever widget
 * was built. The low four style bits choose a group box, check box, radio button or push button,
 * and BS_PUSHLIKE turns a check or radio kind into a checkable push button. GetCheck and SetCheck
 * look first for a QCheckBox, the only kind that can be partly checked, and otherwise use any
 * QAbstractButton.
 */
#include "platform/gui/CButton.h"

#include <QCheckBox>
#include <QGroupBox>

#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/Icons.h"
#include "platform/gui/qt/WindowFactory.h"
#include "platform/gui/qt/WindowText.h"

QWidget* CreateButtonWidget(const ControlSpec& spec, QWidget* parent) {
    const DWORD type = spec.style & BS_TYPEMASK;
    const bool pushLike = (spec.style & BS_PUSHLIKE) != 0;
    const bool multiLine = (spec.style & BS_MULTILINE) != 0;
    QAbstractButton* button = nullptr;
    switch (type) {
    // A group box is not a QAbstractButton, so it takes its text here and returns early.
    // WireButton's cast then gives null for it, so it never sends clicks.
    case BS_GROUPBOX: {
        auto* group = new QGroupBox(QString::fromUtf8(spec.text), parent);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        // Only the auto kinds pass true, which is handed to the widget's constructor.
        const bool autoCheck = type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE;
        if (pushLike) {
            button = new ButtonWidget(parent, autoCheck, multiLine);
            button->setCheckable(true);
        } else {
            auto* box = new CheckBoxWidget(parent, autoCheck);
            box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
            // Mirroring the layout puts the text to the left of the box.
            if (spec.style & BS_LEFTTEXT) box->setLayoutDirection(Qt::RightToLeft);
            button = box;
        }
        break;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        if (pushLike) {
            button = new ButtonWidget(parent, type == BS_AUTORADIOBUTTON, multiLine);
            button->setCheckable(true);
        } else {
            button = new RadioWidget(parent, type == BS_AUTORADIOBUTTON);
        }
        break;
    // Every other kind value becomes a push button, including BS_USERBUTTON, BS_PUSHBOX and
    // BS_OWNERDRAW. For example, a style with kind 0xB builds a plain push button.
    default: {
        auto* push = new ButtonWidget(parent, false, multiLine);
        // With auto-default off, moving focus onto a push button does not make it the dialog's
        // default; only BS_DEFPUSHBUTTON sets that.
        push->setAutoDefault(false);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        if (spec.style & BS_FLAT) push->MakeFlatWithFrame();
        button = push;
        break;
    }
    }
    button->setText(QString::fromUtf8(spec.text));
    return button;
}

void WireButton(HWND hwnd, const ControlSpec&) {
    auto* button = qobject_cast<QAbstractButton*>(hwnd->widget);
    if (!button) return;
    QObject::connect(button, &QAbstractButton::clicked, hwnd, [hwnd] { NotifyParent(hwnd, BN_CLICKED); });
}

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Button", caption, style, rect, parent, id);
}

int CButton::GetCheck() const {
    if (auto* box = WidgetOf<QCheckBox>(m_hWnd)) {
        // The partial state is tested before isChecked so a tri-state box reports
        // BST_INDETERMINATE.
        if (box->checkState() == Qt::PartiallyChecked) return BST_INDETERMINATE;
        return box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    }
    auto* button = WidgetOf<QAbstractButton>(m_hWnd);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    if (auto* box = WidgetOf<QCheckBox>(m_hWnd)) {
        // Unchecking a checked box goes through SetButtonChecked. Any other value sets the state
        // directly, and a nonzero value other than BST_INDETERMINATE counts as checked.
        if (check == BST_UNCHECKED && box->checkState() == Qt::Checked) SetButtonChecked(*box, false);
        else box->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked);
        return;
    }
    // A push button that is not checkable ignores SetCheck.
    if (auto* button = WidgetOf<QAbstractButton>(m_hWnd); button && button->isCheckable()) SetButtonChecked(*button, check != 0);
}

HICON CButton::SetIcon(HICON icon) {
    auto* button = WidgetOf<QAbstractButton>(m_hWnd);
    if (!button) return nullptr;
    // The handle last set is kept in the widget's corvaIcon property so it can be returned. On the
    // first call the property is unset and the answer is null.
    HICON previous = static_cast<HICON>(button->property("corvaIcon").value<void*>());
    button->setProperty("corvaIcon", QVariant::fromValue(static_cast<void*>(icon)));
    button->setIcon(IconOf(icon));
    return previous;
}
