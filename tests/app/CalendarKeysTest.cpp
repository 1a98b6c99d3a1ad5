// A date field's calendar worked from the keyboard alone, with the keys as the window system hands
// them over (on an X display the X server's own, pressed with xdotool): F4 and Alt+Down open the
// calendar a click on the field's arrow opens, with the field's date as it was; Esc closes it and
// leaves the date as it was, also after the day in it was moved; Enter takes the day marked, and
// the window reads it as it reads a day clicked. Run headless and on an X display of its own,
// without a window manager and again under one.
#include <QCalendarWidget>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWindow>

#include <functional>

#include "OfferPageFixture.h"
#include "app/dialogs/MandateDialogIds.h"
#include "app/pages/OfferPageIds.h"
#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/ScriptedDialogs.h"

namespace {

using namespace offer_page_test;
using namespace offer_page;

constexpr UINT kMandateDialog = 167;
constexpr int kDirectDebit = 0;  // "Inkasszó" in the payment method list

struct Key {
    const char* name;  // as xdotool names it
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

constexpr Key kF4{"F4", Qt::Key_F4};
constexpr Key kAltDown{"alt+Down", Qt::Key_Down, Qt::AltModifier};
constexpr Key kRight{"Right", Qt::Key_Right};
constexpr Key kDown{"Down", Qt::Key_Down};
constexpr Key kEsc{"Escape", Qt::Key_Escape};
constexpr Key kReturn{"Return", Qt::Key_Return};

// A key as a person presses it, to the window that has the keyboard (the calendar while it is
// open); on the X display, what it does shows once `done` holds.
void Press(const Key& key, const std::function<bool()>& done) {
    if (ui::OnXDisplay()) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key.name)});
        ASSERT_TRUE(tool.waitForFinished(5000) && tool.exitCode() == 0) << "xdotool key " << key.name;
        (void)QTest::qWaitFor(done, 5000);  // what did not show is told by the test's checks
    } else {
        QWindow* focus = QGuiApplication::focusWindow();
        ASSERT_TRUE(focus) << "no window has the keyboard";
        QTest::keyClick(focus, key.key, key.modifiers);
    }
    ui::ProcessPostedMessages();
}

// The keys in the date field `id` of the window, whose calendar marks `marked` when it opens (the
// field's date, today's for a field without one): each key that opens it leaves the date as it
// was, and so does Esc after the day was moved; Enter takes the day a week after `marked`. `read`
// gives the date the window itself holds for the field, as it holds it after a day is clicked.
void WorkCalendarByKeys(CWnd& window, int id, QDate marked, const std::function<QDate()>& read) {
    auto* field = WidgetOf<DateWidget>(window.GetDlgItem(id));
    ASSERT_TRUE(field);
    ui::Focus(window, id);
    const auto hasKeys = [field] { return QGuiApplication::focusWindow() == field->window()->windowHandle(); };
    ASSERT_TRUE(QTest::qWaitFor(hasKeys, ui::OnXDisplay() ? 5000 : 0) || hasKeys()) << "the window has the keyboard";
    const QDate before = field->date();
    const QDate heldBefore = read();
    const auto open = [field] { return field->calendarWidget() && field->calendarWidget()->isVisible(); };
    const auto closed = [&open] { return !open(); };
    for (const Key& opener : {kF4, kAltDown}) {
        SCOPED_TRACE(opener.name);
        Press(opener, open);
        ASSERT_TRUE(open()) << "the key opens the calendar";
        QCalendarWidget* calendar = field->calendarWidget();
        EXPECT_EQ(field->date(), before) << "opening it changes no date";
        EXPECT_EQ(calendar->selectedDate(), marked);
        Press(kRight, [calendar, marked] { return calendar->selectedDate() != marked; });
        EXPECT_EQ(calendar->selectedDate(), marked.addDays(1)) << "the arrows move the day in the calendar";
        Press(kEsc, closed);
        EXPECT_FALSE(open()) << "Esc closes the calendar";
        EXPECT_EQ(field->date(), before) << "Esc leaves the date as it was";
        EXPECT_EQ(read(), heldBefore);
        EXPECT_EQ(QApplication::focusWidget(), field) << "the keyboard is back in the field";
    }
    Press(kAltDown, open);
    Press(kDown, [field, marked] { return field->calendarWidget()->selectedDate() != marked; });
    Press(kReturn, closed);
    EXPECT_FALSE(open()) << "Enter closes the calendar";
    EXPECT_EQ(field->date(), marked.addDays(7)) << "Enter takes the day marked";
    EXPECT_EQ(read(), marked.addDays(7));
    EXPECT_EQ(QApplication::focusWidget(), field);
}

QDate DateOf(const COleDateTime& date) {
    return date.GetStatus() == COleDateTime::valid ? QDate(date.GetYear(), date.GetMonth(), date.GetDay()) : QDate();
}

}  // namespace

class CalendarKeys : public OfferPage {};

// "kockázatviselés kezdete" on "Ajánlat", showing 2026.03.10: the page reads the day taken at
// once, as it reads a day clicked.
TEST_F(CalendarKeys, TheOfferPagesStartOfCoverOpensFromTheKeyboard) {
    g_Offer.CoverStartKnown = 1;
    g_Offer.CoverStartDate = COleDateTime(2026, 3, 10, 0, 0, 0);
    Run([](CDialog&, CDlgAjanlat& page) {
        Reload(page);
        WorkCalendarByKeys(page, kCoverStart, QDate(2026, 3, 10), [&page] { return DateOf(page.m_CoverStart); });
    });
}

// The mandate's "Díjfizetés kezdete", opened with "Inkasszó" on "Ajánlat", empty: its calendar
// marks today; Esc leaves it empty, Enter takes the day, and OK stores it in the offer.
TEST_F(CalendarKeys, TheMandatesPaymentStartOpensFromTheKeyboard) {
    g_Offer.Mandate.Reset();
    const QDate today = QDate::currentDate();
    Run([today](CDialog&, CDlgAjanlat& page) {
        ui::ChooseItem(page, kMethodList, kDirectDebit);
        doubles::Dialogs().Expect(kMandateDialog, [today](CDialog& dialog) {
            const auto shown = [&dialog] {
                auto* field = WidgetOf<DateWidget>(dialog.GetDlgItem(mandate_dialog::kPaymentStart));
                return field->HasDate() ? field->date() : QDate();
            };
            WorkCalendarByKeys(dialog, mandate_dialog::kPaymentStart, today, shown);
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kDirectDebitButton);
        doubles::Dialogs().Finish();
    });
    EXPECT_EQ(DateOf(g_Offer.Mandate.PaymentStart), today.addDays(7));
}
