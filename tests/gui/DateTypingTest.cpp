// A date typed into a date field as a person writes it, by key events to the field with the
// focus: every way of writing a day, in a field showing a date and in an empty one, wherever the
// caret stands; what cannot become a date is refused with a word under the field and never turns
// into another date.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

#include "ControlsDialog.h"
#include "GuiTestResources.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CDateTimeCtrl.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

using DateTyping = WithTestDialogs;

namespace {

constexpr int kDateField = 1009;
const CString kHowToWrite = "A dátumot így írja: 2026.12.15. (év, hónap, nap)";

CDateTimeCtrl& FieldOf(CDialog& dialog) { return *static_cast<CDateTimeCtrl*>(dialog.GetDlgItem(kDateField)); }

QLineEdit* LineOf(CDialog& dialog) { return WidgetOf<QDateEdit>(&FieldOf(dialog))->findChild<QLineEdit*>(); }

// The field's date as "yyyy.MM.dd.", "" for none.
std::string DateOf(CDialog& dialog) {
    COleDateTime date;
    FieldOf(dialog).GetTime(date);
    if (date.GetStatus() != COleDateTime::valid) return "";
    return QDate(date.GetYear(), date.GetMonth(), date.GetDay()).toString("yyyy.MM.dd.").toStdString();
}

void ShowDate(CDialog& dialog, const char* shown) {
    COleDateTime date;
    if (*shown) {
        const QDate day = QDate::fromString(shown, "yyyy.MM.dd.");
        date = COleDateTime(day.year(), day.month(), day.day(), 0, 0, 0);
    } else {
        date.SetStatus(COleDateTime::null);
    }
    FieldOf(dialog).SetTime(date);
}

// Where the caret stands when typing starts: the focus given by Tab, or a click into the year or
// into the day.
struct Caret {
    const char* name;
    std::function<void(CDialog&)> place;
};

void ClickAt(CDialog& dialog, double share) {
    QLineEdit* line = LineOf(dialog);
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(static_cast<int>(line->width() * share), line->height() / 2));
    ui::ProcessPostedMessages();
}

const Caret kCarets[] = {
    {"the focus from the keyboard", [](CDialog& d) { ui::Focus(d, kDateField); }},
    {"a click into the year", [](CDialog& d) { ClickAt(d, 0.1); }},
    {"a click into the day", [](CDialog& d) { ClickAt(d, 0.7); }},
};

void Leave() { ui::PressKey(VK_TAB); }

// Each case reads its own notice, not one still shown from the case before.
void HideNotice(CDialog& dialog) {
    if (auto* notice = dialog.m_hWnd->widget->findChild<QLabel*>(QStringLiteral("corvaInputNotice"))) notice->hide();
}

}  // namespace

TEST_F(DateTyping, EveryWayOfWritingADayIsTakenWhereverTheCaretStands) {
    const struct {
        const char* typed;
        const char* date;
    } cases[] = {
        {"2026.12.15", "2026.12.15."}, {"2026. 12. 15.", "2026.12.15."}, {"2026.12.15.", "2026.12.15."},
        {"20261215", "2026.12.15."},   {"2027.3.5", "2027.03.05."},      {"2028. 2. 29.", "2028.02.29."},
    };
    CControlsDialog dialog;
    doubles::Dialogs().Expect(900, [&](CDialog& d) {
        for (const char* before : {"2018.02.22.", ""})
            for (const Caret& caret : kCarets)
                for (const auto& c : cases) {
                    SCOPED_TRACE(std::string(before) + " / " + caret.name + " / " + c.typed);
                    ShowDate(d, before);
                    HideNotice(d);
                    caret.place(d);
                    ASSERT_EQ(CWnd::GetFocus(), &FieldOf(d));
                    ui::Type(FieldOf(d), c.typed);
                    EXPECT_EQ(LineOf(d)->text().toStdString(), c.typed) << "the field shows what was typed";
                    EXPECT_EQ(ui::ShownInputNotice(d), "");
                    Leave();
                    EXPECT_EQ(DateOf(d), c.date);
                    EXPECT_EQ(FieldOf(d).GetWindowText(), c.date);
                }
        // Enter takes the date too, and goes on to the dialog's default button.
        ShowDate(d, "");
        ui::Focus(d, kDateField);
        ui::Type(FieldOf(d), "2026.12.15");
        ui::PressKey(VK_RETURN);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_date.GetYear(), 2026);
    EXPECT_EQ(dialog.m_date.GetMonth(), 12);
    EXPECT_EQ(dialog.m_date.GetDay(), 15);
}

// A character that cannot lead to a date is refused where it is typed; a text that is no whole
// date when the typing ends, or one a character of which was refused, leaves the date as it was.
TEST_F(DateTyping, WhatIsNoDateNeverBecomesOne) {
    const CString unchanged = "a mező dátuma nem változott. " + kHowToWrite;
    const CString stillEmpty = "a mező üres maradt. " + kHowToWrite;
    const struct {
        const char* typed;
        const char* shown;  // what the field shows after the typing; nullptr: its date as before
        const char* date;   // the date taken; nullptr: the date as before, and a notice says so
    } cases[] = {
        {"2026.13", "2026.1", nullptr},
        {"2026.02.30", "2026.02.3", nullptr},
        {"2026,1,5", "20261", nullptr},
        {"15.12.2026", "1512.2", nullptr},
        {"1700.01.01", "1700.01.01", nullptr},
        {"2026.12.155", "2026.12.15", nullptr},  // one digit too many: not the day meant
        {"abc", nullptr, nullptr},
    };
    CControlsDialog dialog;
    doubles::Dialogs().Expect(900, [&](CDialog& d) {
        for (const char* before : {"2018.02.22.", ""})
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(before) + " / " + c.typed);
                ShowDate(d, before);
                HideNotice(d);
                ui::Focus(d, kDateField);
                ui::Type(FieldOf(d), c.typed);
                EXPECT_EQ(ui::ShownInputNotice(d), std::string(c.typed) == "1700.01.01" ? "" : kHowToWrite)
                    << "a refused character says how to write";
                EXPECT_EQ(LineOf(d)->text().toStdString(), c.shown ? c.shown : (*before ? before : " "));
                Leave();
                EXPECT_EQ(DateOf(d), c.date ? c.date : before);
                if (c.shown && !c.date) {
                    EXPECT_EQ(ui::ShownInputNotice(d), "A beírt szöveg nem érvényes dátum, " + (*before ? unchanged : stillEmpty));
                }
            }
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
}

// A notice of a text that was no date, or of a refused character, goes once the field takes a
// date typed after it: what it said no longer holds.
TEST_F(DateTyping, ANoticeGoesWhenTheFieldTakesADate) {
    const struct {
        const char* name;
        std::function<void(CDialog&)> keys;  // typed into the field with the focus, before Tab
        const char* date;
    } cases[] = {
        {"a text that was no date, all selected and typed over",
         [](CDialog& d) {
             ui::Type(FieldOf(d), "20");
             ui::PressKey('A', true);
             EXPECT_EQ(ui::ShownInputNotice(d), "A beírt szöveg nem érvényes dátum, a mező dátuma nem változott. " + kHowToWrite);
             ui::Type(FieldOf(d), "2027.01.05.");
         },
         "2027.01.05."},
        {"a refused character taken back",
         [](CDialog& d) {
             ui::Type(FieldOf(d), "2026.13");
             EXPECT_EQ(ui::ShownInputNotice(d), kHowToWrite);
             ui::PressKey(VK_BACK);  // "2026." again
             ui::Type(FieldOf(d), "12.15");
         },
         "2026.12.15."},
    };
    CControlsDialog dialog;
    doubles::Dialogs().Expect(900, [&](CDialog& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            ShowDate(d, "2018.02.22.");
            HideNotice(d);
            ui::Focus(d, kDateField);
            c.keys(d);
            Leave();
            EXPECT_EQ(DateOf(d), c.date);
            EXPECT_EQ(ui::ShownInputNotice(d), "");
        }
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
}

// The calendar of a field without a date opens at today and marks it, but the field takes no date
// until one is clicked.
TEST_F(DateTyping, AnEmptyFieldsCalendarMarksToday) {
    CControlsDialog dialog;
    dialog.m_date.SetStatus(COleDateTime::null);
    doubles::Dialogs().Expect(900, [&](CDialog& d) {
        QDateEdit* field = WidgetOf<QDateEdit>(&FieldOf(d));
        ui::Focus(d, kDateField);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 6, field->height() / 2));  // the arrow
        QCalendarWidget* calendar = field->calendarWidget();
        ASSERT_TRUE(calendar->isVisible());
        EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
        EXPECT_EQ(calendar->monthShown(), QDate::currentDate().month());
        EXPECT_EQ(DateOf(d), "") << "opening the calendar chooses nothing";
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_FALSE(d.HasEnded()) << "Esc closes the calendar only";
        EXPECT_EQ(DateOf(d), "");
        ui::Click(d, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_date.GetStatus(), COleDateTime::null);
}
