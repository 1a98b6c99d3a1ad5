/*
 * Keeps one tooltip-like label, made when first needed and owned by the window it appears over, to
 * tell the user why input was refused. ShowInputNotice places it beside the control and starts a
 * timer that hides it again. HideInputNotice hides it only when it speaks of the given control.
 * NoticeRefusedCharacters builds the Hungarian message from the characters that
 * CharactersOutsideCodePage picks out.
 */
#include "platform/gui/qt/InputNotice.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "platform/core/CString.h"

namespace {

// Each Show restarts this countdown.
constexpr int kShownMilliseconds = 5000;

// The one notice, made when first needed; it stays hidden between notices.
class Notice : public QLabel {
public:
    // Owned by the window of the controls it speaks of, and gone with it.
    explicit Notice(QWidget* window) : QLabel(window, Qt::ToolTip | Qt::FramelessWindowHint) {
        setObjectName(QStringLiteral("corvaInputNotice"));
        // Shown without activating, so the control keeps the keyboard while the user types on.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(4);
        m_timer.setSingleShot(true);
        // The timer only hides the label, which is reused for the next notice.
        connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    }

    // Stays while the user reads on, when the control's editing is over or the focus moved on.
    void Show(QWidget* control, const QString& text) {
        setText(text);
        adjustSize();
        QPoint at = control->mapToGlobal(QPoint(0, control->height()));
        if (const QScreen* screen = control->screen()) {
            const QRect room = screen->availableGeometry();
            // When the notice would pass the screen's usable bottom, it goes above the control
            // instead.
            if (at.y() + height() > room.bottom()) at.setY(control->mapToGlobal(QPoint(0, 0)).y() - height());
            // The std::max keeps clamp's bounds in order for a notice wider than the screen. With
            // left 0, right 1919 and width 2000, the upper bound is 0, so x becomes 0.
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
        }
        move(at);
        show();
        raise();
        m_timer.start(kShownMilliseconds);
        // A QPointer, so a destroyed control makes ShownFor false.
        m_control = control;
    }

    // Whether the notice on the screen speaks of that control.
    bool ShownFor(const QWidget* control) const { return isVisible() && m_control == control; }

private:
    QTimer m_timer;
    QPointer<QWidget> m_control;
};

QPointer<Notice>& TheNotice() {
    // A QPointer, so it empties itself when the owning window deletes the notice.
    static QPointer<Notice> notice;
    return notice;
}

Notice& NoticeOf(QWidget* window) {
    QPointer<Notice>& notice = TheNotice();
    // A notice owned by another window is deleted and one is made for this window, so the notice
    // always goes away with the window it appears over.
    if (notice && notice->parentWidget() != window) delete notice.data();
    if (!notice) notice = new Notice(window);
    return *notice;
}

}  // namespace

void ShowInputNotice(QWidget* control, const QString& text) {
    if (control) NoticeOf(control->window()).Show(control, text);
}

void HideInputNotice(QWidget* control) {
    if (Notice* notice = TheNotice(); control && notice && notice->ShownFor(control)) notice->hide();
}

QString CharactersOutsideCodePage(const QString& text) {
    QString refused;
    for (const char32_t ch : text.toUcs4()) {
        const QString one = QString::fromUcs4(&ch, 1);
        // Each refused character is kept once, in the order first seen.
        if (!CString(ch).CanEncodeCp1250() && !refused.contains(one)) refused += one;
    }
    return refused;
}

void NoticeRefusedCharacters(QWidget* control, const QString& refused) {
    if (refused.isEmpty()) return;
    QStringList quoted;
    // Each character is put in Hungarian quotation marks, and the head is singular or plural to
    // match.
    for (const char32_t ch : refused.toUcs4()) quoted << QStringLiteral("„%1”").arg(QString::fromUcs4(&ch, 1));
    const QString head = quoted.size() == 1 ? QStringLiteral("Ez a karakter nem írható be: ")
                                             : QStringLiteral("Ezek a karakterek nem írhatók be: ");
    ShowInputNotice(control, head + quoted.join(QStringLiteral(", ")) +
                                 QStringLiteral("\nA program csak közép-európai (Windows-1250) betűket tud menteni."));
}
