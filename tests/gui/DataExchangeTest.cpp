// Data exchange in both directions through every DDX function, and validation that stops the
// exchange at the failing control with the framework's message.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "ControlsDialog.h"
#include "GuiTestResources.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CDateTimeCtrl.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

using DataExchange = WithTestDialogs;

namespace {

int CheckOf(CWnd& dialog, int id) { return static_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck(); }

// Replaces a text field's contents as a person does: select all, type.
void Retype(CWnd& dialog, int id, const char* text) {
    ui::Focus(dialog, id);
    ui::PressKey('A', /*control=*/true);
    ui::Type(dialog, id, text);
}

}  // namespace

TEST_F(DataExchange, ShowsEveryMemberAndReadsBackWhatThePersonEntered) {
    CControlsDialog dialog;
    dialog.m_date.SetStatus(COleDateTime::null);
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItem(1000)->GetWindowText(), "Kovács");
        EXPECT_EQ(d.GetDlgItem(1001)->GetWindowText(), "12");
        EXPECT_EQ(d.GetDlgItem(1002)->GetWindowText(), "1051");
        EXPECT_EQ(d.GetDlgItem(1003)->GetWindowText(), "2.5");
        EXPECT_EQ(CheckOf(d, 1004), BST_CHECKED);
        EXPECT_EQ(CheckOf(d, 1005), BST_UNCHECKED);
        EXPECT_EQ(CheckOf(d, 1006), BST_CHECKED);
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(1007))->GetCurSel(), 2);
        EXPECT_EQ(d.GetDlgItem(1007)->GetWindowText(), "szilva");
        EXPECT_EQ(static_cast<CListBox*>(d.GetDlgItem(1008))->GetCurSel(), 0);
        EXPECT_EQ(d.GetDlgItem(1009)->GetWindowText(), "") << "a null date shows no date";
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_900_controls.png"));

        Retype(d, 1000, "Szabó Éva");
        Retype(d, 1001, "150");
        Retype(d, 1002, "9999");
        Retype(d, 1003, "12.75");
        ui::Click(d, 1004);
        ui::Click(d, 1005);
        ui::ChooseItem(d, 1007, 0);
        ui::ClickRow(d, 1008, 2);
        ui::Click(d, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "Szabó Éva");
    EXPECT_EQ(dialog.m_count, 150);
    EXPECT_EQ(dialog.m_postal, 9999u);
    EXPECT_DOUBLE_EQ(dialog.m_rate, 12.75);
    EXPECT_EQ(dialog.m_tick, 0);
    EXPECT_EQ(dialog.m_radio, 0);
    EXPECT_EQ(dialog.m_fruit, 0);
    EXPECT_EQ(dialog.m_entry, 2) << "the list box keeps its items sorted: Budapest, Győr, Pécs";
    EXPECT_EQ(dialog.m_date.GetStatus(), COleDateTime::null);
}

TEST_F(DataExchange, ADateIsShownAndReadBack) {
    CControlsDialog dialog;
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        COleDateTime shown;
        static_cast<CDateTimeCtrl*>(d.GetDlgItem(1009))->GetTime(shown);
        EXPECT_EQ(shown.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(shown.GetYear(), 2018);
        EXPECT_EQ(shown.GetMonth(), 2);
        EXPECT_EQ(shown.GetDay(), 22);
        ui::Click(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The calendar is made only when the field is first opened; it then announces itself, opens at
// the field's month (today's for a field without a date) and hands the chosen date to the field.
TEST_F(DataExchange, ADateFieldMakesItsCalendarWhenItFirstOpens) {
    const QDate today = QDate::currentDate();
    struct Case {
        bool withDate;
        std::string opensAt;
    };
    const Case cases[] = {
        {true, "2018.2"},
        {false, std::to_string(today.year()) + "." + std::to_string(today.month())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opensAt);
        CControlsDialog dialog;
        if (!c.withDate) dialog.m_date.SetStatus(COleDateTime::null);
        doubles::Dialogs().Expect(900, [&](CDialog& d) {
            QWidget* field = d.GetDlgItem(1009)->m_hWnd->widget;
            EXPECT_EQ(field->findChild<QCalendarWidget*>(), nullptr) << "no calendar before the field opens";
            ui::ChooseDate(d, 1009, 2021, 3, 5);
            ui::ChooseDate(d, 1009, 2021, 3, 6);
            EXPECT_EQ(field->findChildren<QCalendarWidget*>().size(), 1);
            ui::Click(d, IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        const std::vector<std::string> events{"DTN_DROPDOWN 1009 " + c.opensAt, "DTN_CLOSEUP 1009",
                                              "DTN_DROPDOWN 1009 2021.3", "DTN_CLOSEUP 1009"};
        EXPECT_EQ(dialog.m_events, events);
        EXPECT_EQ(dialog.m_date.GetYear(), 2021);
        EXPECT_EQ(dialog.m_date.GetMonth(), 3);
        EXPECT_EQ(dialog.m_date.GetDay(), 6);
    }
}

TEST_F(DataExchange, AFailedValidationStopsTheExchangeThereWithItsMessage) {
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {1001, "151", "Adjon meg egy egész számot 0 és 150 között."},
        {1002, "999", "Adjon meg egy egész számot 1000 és 9999 között."},
        {1003, "1000", "Adjon meg egy számot 0 és 999 között."},
        {1003, "1e4", "Adjon meg egy számot (például 1,20)."},
        {1003, "abc", "Adjon meg egy számot (például 1,20)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CControlsDialog dialog;
        doubles::MessageBoxes().Expect(IDOK, c.message);
        doubles::Dialogs().Expect(900, [&](CDialog& d) {
            CString typed(c.typed);
            d.SetDlgItemText(c.id, typed);  // the program may set what a person could not type
            ui::Click(d, 1004);
            ui::Click(d, IDOK);
            EXPECT_FALSE(d.HasEnded()) << "a failed validation keeps the dialog open";
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.id)) << "the offending control gets the focus";
            ui::Click(d, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.m_tick, 1) << "controls after the failing one are not read";
        EXPECT_EQ(doubles::MessageBoxes().Shown().back().type & MB_ICONMASK, MB_ICONEXCLAMATION);
    }
}

namespace {
// The process runs under the named locale for one test, as a program started under it does after
// the toolkit set it.
class ProcessLocale {
public:
    explicit ProcessLocale(const char* name) : m_old(std::setlocale(LC_ALL, nullptr)) {
        EXPECT_NE(std::setlocale(LC_ALL, name), nullptr) << name << " is not installed";
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, m_old.c_str()); }

private:
    std::string m_old;
};
}  // namespace

// A decimal number is read with the decimal comma or the point, whatever the process locale.
// "1.000,5" holds both marks: the last one is the decimal mark and the point groups the thousands,
// as a Hungarian writes a thousand and a half; the field takes at most 999, so it names its range.
// A mark that stands once alone is the decimal mark: "1.000" is one, as the field shows numbers.
TEST_F(DataExchange, ADecimalNumberIsReadWithTheCommaOrThePointUnderEveryLocale) {
    struct Case {
        const char* typed;
        double read;
        const char* refusal;
    };
    const Case cases[] = {
        {"1,20", 1.2, nullptr},
        {"1.20", 1.2, nullptr},
        {"0,85", 0.85, nullptr},
        {"-0,5", -0.5, "Adjon meg egy számot 0 és 999 között."},
        {"1.000,5", 0, "Adjon meg egy számot 0 és 999 között."},
        {"1 000,5", 0, "Adjon meg egy számot 0 és 999 között."},
        {"1.000", 1, nullptr},
        {" 12,5 ", 12.5, nullptr},
        {",5", 0.5, nullptr},
        {"abc", 0, "Adjon meg egy számot (például 1,20)."},
        {"1,2,3", 0, "Adjon meg egy számot (például 1,20)."},
        {"1.00,5", 0, "Adjon meg egy számot (például 1,20)."},
        {",", 0, "Adjon meg egy számot (például 1,20)."},
        {"1e2", 0, "Adjon meg egy számot (például 1,20)."},
        {"nan", 0, "Adjon meg egy számot (például 1,20)."},
    };
    for (const char* locale : {"hu_HU.UTF-8", "C.UTF-8"}) {
        const ProcessLocale under(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + " \"" + c.typed + "\"");
            CControlsDialog dialog;
            if (c.refusal) doubles::MessageBoxes().Expect(IDOK, c.refusal);
            doubles::Dialogs().Expect(900, [&](CDialog& d) {
                Retype(d, 1003, c.typed);
                ui::Click(d, IDOK);
                if (!c.refusal) return;
                EXPECT_FALSE(d.HasEnded());
                EXPECT_EQ(d.GetDlgItem(1003)->GetWindowText(), c.typed) << "the typed text stays as typed";
                ui::Click(d, IDCANCEL);
            });
            const INT_PTR result = dialog.DoModal();
            doubles::MessageBoxes().Finish();
            if (c.refusal) {
                EXPECT_EQ(result, IDCANCEL);
                continue;
            }
            EXPECT_EQ(result, IDOK);
            EXPECT_DOUBLE_EQ(dialog.m_rate, c.read);
        }
    }
}

TEST_F(DataExchange, ALengthLimitIsSetWhenShowingAndTypingStopsThere) {
    CControlsDialog dialog;
    dialog.m_name = "";
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        ui::Type(d, 1000, "Árvíztűrő tükörfúrógép");
        EXPECT_EQ(d.GetDlgItem(1000)->GetWindowText(), "Árvíztűrő ");
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "Árvíztűrő ");
}

TEST_F(DataExchange, ALongerTextFromAFileIsKeptWholeAndTheFieldsAfterItAreRead) {
    CControlsDialog dialog;
    dialog.m_name = "Tizenegy betű és még több";
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItem(1000)->GetWindowText(), "Tizenegy betű és még több");
        ui::Type(d, 1000, "x");
        EXPECT_EQ(d.GetDlgItem(1000)->GetWindowText(), "Tizenegy betű és még több") << "no typing beyond the limit";
        ui::Click(d, 1004);
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK) << "no message, the dialog closes";
    EXPECT_EQ(dialog.m_name, "Tizenegy betű és még több");
    EXPECT_EQ(dialog.m_tick, 0) << "the fields after the long text are read (the click cleared the tick)";
}

// The toolkit's line edit holds 32 767 characters. A longer text from a file is read back whole as
// long as the edit still holds what it was given; once the person changes it, what the edit holds
// is read, within the edit's own limit.
TEST_F(DataExchange, ATextLongerThanTheEditHoldsIsReadWholeUntilThePersonChangesIt) {
    std::string letters;
    while (letters.size() < 70'000) letters += "ő";  // two bytes in UTF-8, one character
    const CString whole(letters.c_str());
    const struct {
        const char* what;
        std::function<void(CDialog&)> action;
        CString expected;
    } cases[] = {
        {"untouched", [](CDialog&) {}, whole},
        {"typing at its end, which the limit stops", [](CDialog& d) {
             ui::Focus(d, 1000);
             ui::PressKey(VK_END);
             ui::Type(d, 1000, "x");
         }, whole},
        {"retyped", [](CDialog& d) { Retype(d, 1000, "Új név"); }, "Új név"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CControlsDialog dialog;
        dialog.m_name = whole;
        doubles::Dialogs().Expect(900, [&c](CDialog& d) {
            c.action(d);
            EXPECT_TRUE(d.UpdateData(TRUE)) << "an exchange before OK";
            ui::Click(d, IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(dialog.m_name == c.expected) << dialog.m_name.GetLength() << " characters read";
    }
}
