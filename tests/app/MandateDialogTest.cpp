// The direct-debit mandate dialog, filled from a mandate as the offer page fills it, worked by
// clicks and typing, and read back after OK.
#include <gtest/gtest.h>

#include <functional>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTableView>
#include <QTest>

#include "app/dialogs/CDlgDijfizeto.h"
#include "app/dialogs/MandateDialogIds.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CDateTimeCtrl.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

using namespace mandate_dialog;

namespace {

// Reads the check state through a cast to CButton, so the id must name a button; only BST_CHECKED
// counts, so an unchecked or indeterminate box both read as false.
bool IsTicked(CWnd& dialog, int id) { return static_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() == BST_CHECKED; }

void ExpectPayerFieldsEnabled(CWnd& dialog, bool enabled) {
    // IsWindowEnabled's BOOL is compared with FALSE to make a bool. The id is streamed into the
    // failure message so a failing field can be told from the others.
    for (const int id : kPayerFields) EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE, enabled) << id;
}

CString TextOf(CWnd& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// Midnight of the given day, so dates built here differ only in year, month and day.
COleDateTime Date(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

// The offer page's way with the dialog: fill it from the mandate, run it, store only after OK.
INT_PTR RunMandate(CInkasszo& mandate, const std::function<void(CDialog&)>& script) {
    // The script is registered for the dialog's IDD before DoModal, so it runs while the dialog is
    // modal, and DoModal returns once the script ends the dialog.
    doubles::Dialogs().Expect(CDlgDijfizeto::IDD, script);
    CDlgDijfizeto dialog;
    dialog.LoadFrom(mandate);
    const INT_PTR result = dialog.DoModal();
    // StoreTo runs only on IDOK, so a cancelled run leaves the mandate as it was; the cancel test
    // relies on this.
    if (result == IDOK) dialog.StoreTo(mandate);
    doubles::Dialogs().Finish();
    doubles::MessageBoxes().Finish();
    return result;
}

// The calendar of a date field opened by a click on its arrow, and its table of days.
QTableView* OpenCalendar(CDialog& dialog, int id) {
    auto* field = WidgetOf<QDateEdit>(dialog.GetDlgItem(id));
    // The click goes 6 pixels in from the right edge at half height, on the arrow; on a field 120
    // wide and 22 high it lands at (114, 11).
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 6, field->height() / 2));
    QCalendarWidget* calendar = field->calendarWidget();
    // Null when the field has no calendar or the click did not show it, so callers assert on the
    // result before using it.
    if (!calendar || !calendar->isVisible()) return nullptr;
    // The table of days is looked up by the object name Qt gives the calendar's inner view.
    return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// A click on a cell of the calendar's table (row 0 names the days, column 0 holds the week numbers).
void ClickCell(QTableView* days, int row, int column) {
    const QRect cell = days->visualRect(days->model()->index(row, column));
    QWidget* popup = days->window();
    // The cell's centre is in viewport coordinates, so it is mapped to the popup window, and the
    // click is sent to the popup's window handle.
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, days->viewport()->mapTo(popup, cell.center()));
    // Posted messages are processed so the dialog has taken the change before the caller reads the
    // field.
    ui::ProcessPostedMessages();
}

// The cell of the 15th of the month shown: of the 42 days the table shows, at most 14 are of the
// next month and fewer than 15 of the one before, so the 15th stands once.
std::pair<int, int> CellOfThe15th(QTableView* days) {
    // Row 0 and column 0 are skipped, so a week number 15 in column 0 is never taken for the day.
    for (int row = 1; row < days->model()->rowCount(); ++row)
        for (int column = 1; column < days->model()->columnCount(); ++column)
            if (days->model()->index(row, column).data().toInt() == 15) return {row, column};
    // Reached only if no cell holds 15, which the count above rules out for a full table.
    return {-1, -1};
}

CInkasszo NewMandate() {
    CInkasszo mandate;
    // Reset gives the mandate the state of a new offer, which the tests below start from.
    mandate.Reset();
    return mandate;
}

}  // namespace

TEST(MandateDialog, ThePayerBoxesMoveThePayerFromTheParty_ToAnotherPerson_ToNobody) {
    CInkasszo mandate = NewMandate();
    mandate.PayerChoice = CDlgDijfizeto::kPartyPays;
    mandate.HolderName = "Számla Tulajdonos";
    mandate.Account1 = "11773016";
    const INT_PTR result = RunMandate(mandate, [](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Adatok a \"Csoportos beszedési megbízás\" nyomtatványhoz");
        EXPECT_TRUE(IsTicked(dialog, kPartyPayerBox));
        EXPECT_FALSE(IsTicked(dialog, kOtherPayerBox));
        ExpectPayerFieldsEnabled(dialog, false);
        EXPECT_EQ(TextOf(dialog, kHolderName), "Számla Tulajdonos");

        // Ticking the other box unticks the party's, and m_payerChoice follows at once, before OK.
        ui::Click(dialog, kOtherPayerBox);
        EXPECT_FALSE(IsTicked(dialog, kPartyPayerBox));
        EXPECT_EQ(static_cast<CDlgDijfizeto&>(dialog).m_payerChoice, CDlgDijfizeto::kOtherPays);
        ExpectPayerFieldsEnabled(dialog, true);
        // The holder's name shown while the fields were disabled stays when they are enabled.
        EXPECT_EQ(TextOf(dialog, kHolderName), "Számla Tulajdonos");
        EXPECT_EQ(TextOf(dialog, kAccount1), "11773016");
        // Nine digits are typed and eight kept, so the ninth is dropped by the field's limit.
        ui::Type(dialog, kAccount2, "123456789");  // at most eight characters
        EXPECT_EQ(TextOf(dialog, kAccount2), "12345678");

        // Unticking disables the fields but keeps the typed account, which OK then stores, as
        // checked below.
        ui::Click(dialog, kOtherPayerBox);  // the only ticked box unticked: nobody
        EXPECT_EQ(static_cast<CDlgDijfizeto&>(dialog).m_payerChoice, CDlgDijfizeto::kNoPayer);
        ExpectPayerFieldsEnabled(dialog, false);
        EXPECT_EQ(TextOf(dialog, kAccount2), "12345678");
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The nobody choice, kNoPayer in the dialog's member, is stored in the mandate as 0.
    EXPECT_EQ(mandate.PayerChoice, 0);
    EXPECT_EQ(mandate.Account2, "12345678");
    EXPECT_EQ(mandate.HolderName, "Számla Tulajdonos");
}

TEST(MandateDialog, AStoredChoiceOfTwoShowsNeitherBoxAndIsStoredAsTheBoxesSay) {
    struct Case {
        const char* name;
        int boxToClick;  // 0: none
        int stored;
    };
    // Every case starts from a stored 2, which ticks neither box; OK stores what the boxes say:
    // none gives kNoPayer, each box its own choice.
    const Case cases[] = {
        {"no box ticked", 0, CDlgDijfizeto::kNoPayer},
        {"the party's box", kPartyPayerBox, CDlgDijfizeto::kPartyPays},
        {"the other person's box", kOtherPayerBox, CDlgDijfizeto::kOtherPays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CInkasszo mandate = NewMandate();
        mandate.PayerChoice = 2;
        RunMandate(mandate, [&c](CDialog& dialog) {
            EXPECT_FALSE(IsTicked(dialog, kPartyPayerBox));
            EXPECT_FALSE(IsTicked(dialog, kOtherPayerBox));
            ExpectPayerFieldsEnabled(dialog, false);
            // A zero boxToClick means no click, so the first case only presses OK.
            if (c.boxToClick) ui::Click(dialog, c.boxToClick);
            ui::Click(dialog, IDOK);
        });
        EXPECT_EQ(mandate.PayerChoice, c.stored);
    }
}

TEST(MandateDialog, ANewOffersMandateTicksTheThreeCopiesAndShowsNoDates) {
    CInkasszo mandate = NewMandate();
    RunMandate(mandate, [](CDialog& dialog) {
        EXPECT_TRUE(IsTicked(dialog, kThreeCopiesBox));
        for (const int id : {kPaymentStart, kPaymentEnd, kSignedOn}) {
            COleDateTime shown;
            static_cast<CDateTimeCtrl*>(dialog.GetDlgItem(id))->GetTime(shown);
            // A reset mandate leaves each date field null, not showing today.
            EXPECT_EQ(shown.GetStatus(), COleDateTime::null) << id;
        }
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(mandate.PrintThreeCopies, 1);
    // EXPECT_NE valid accepts both a null and an invalid stored date.
    EXPECT_NE(mandate.PaymentStart.GetStatus(), COleDateTime::valid);
    EXPECT_NE(mandate.SignedOn.GetStatus(), COleDateTime::valid);
}

// In an empty date's calendar only a click on a day chooses a date: a click in the week numbers
// leaves the field empty, and nothing is stored; a click on the 15th then takes that day.
TEST(MandateDialog, OnlyAClickOnADayChoosesADate) {
    CInkasszo mandate = NewMandate();
    RunMandate(mandate, [](CDialog& dialog) {
        QTableView* days = OpenCalendar(dialog, kPaymentStart);
        ASSERT_TRUE(days) << "no calendar";
        // Each week number, from row 1 down, is clicked in turn, and the field must stay null
        // after every click.
        for (int row = 1; row < days->model()->rowCount(); ++row) {
            ClickCell(days, row, 0);
            COleDateTime shown;
            static_cast<CDateTimeCtrl*>(dialog.GetDlgItem(kPaymentStart))->GetTime(shown);
            EXPECT_EQ(shown.GetStatus(), COleDateTime::null) << "a click on week " << days->model()->index(row, 0).data().toString().toStdString();
            // A click may close the popup, so it is reopened before the next row is clicked.
            if (!days->isVisible()) days = OpenCalendar(dialog, kPaymentStart);
            ASSERT_TRUE(days) << "no calendar";
        }
        // A calendar opened on an empty field shows the current month, so the 15th clicked is this
        // month's, as the year and month checks against today below require.
        const auto [row, column] = CellOfThe15th(days);
        ClickCell(days, row, column);
        EXPECT_FALSE(days->isVisible()) << "the day chosen closes the calendar";
        ui::Click(dialog, IDOK);
    });
    const QDate today = QDate::currentDate();
    EXPECT_EQ(mandate.PaymentStart.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(mandate.PaymentStart.GetYear(), today.year());
    EXPECT_EQ(mandate.PaymentStart.GetMonth(), today.month());
    EXPECT_EQ(mandate.PaymentStart.GetDay(), 15);
    // Choosing the start date leaves the end date empty.
    EXPECT_NE(mandate.PaymentEnd.GetStatus(), COleDateTime::valid);
}

TEST(MandateDialog, AnEndBeforeTheStartAndAnEmptyAccountAreAccepted) {
    CInkasszo mandate = NewMandate();
    mandate.PayerChoice = CDlgDijfizeto::kOtherPays;
    // An end five months before the start is stored as it is; OK gives no refusal.
    mandate.PaymentStart = Date(2025, 6, 1);
    mandate.PaymentEnd = Date(2025, 1, 1);
    const INT_PTR result = RunMandate(mandate, [](CDialog& dialog) {
        ui::Type(dialog, kSignedAt, "Pécs");
        // Ten digits are typed and the first eight kept, so 5000000000 is stored as 50000000.
        ui::Type(dialog, kUpperLimit, "5000000000");
        // The three-copies box starts ticked on a reset mandate, so this click unticks it and 0 is
        // stored.
        ui::Click(dialog, kThreeCopiesBox);
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(mandate.PaymentEnd.GetMonth(), 1);
    EXPECT_EQ(mandate.PaymentStart.GetMonth(), 6);
    // Account1 was never filled, and OK still closes the dialog with it empty.
    EXPECT_EQ(mandate.Account1, "");
    EXPECT_EQ(mandate.SignedAt, "Pécs");
    EXPECT_EQ(mandate.UpperLimit, "50000000");
    EXPECT_EQ(mandate.PrintThreeCopies, 0);
    EXPECT_EQ(mandate.PayerChoice, CDlgDijfizeto::kOtherPays);
}

TEST(MandateDialog, CancelAfterEditingLeavesTheMandateAsItWas) {
    CInkasszo mandate = NewMandate();
    mandate.PayerChoice = CDlgDijfizeto::kPartyPays;
    mandate.BankName = "Első Bank";
    CInkasszo before;
    // The copy is taken before the run; zero differences after cancel means none of the edits
    // reached the mandate.
    before.CopyFrom(mandate);
    const INT_PTR result = RunMandate(mandate, [](CDialog& dialog) {
        ui::Click(dialog, kOtherPayerBox);
        ui::Type(dialog, kBankName, " és Társa");
        ui::Click(dialog, kThreeCopiesBox);
        // Cancel after edits asks whether to quit without saving; IDYES lets the dialog close with
        // IDCANCEL. ExpectExactly is set inside the script, before the click that raises the box.
        doubles::MessageBoxes().ExpectExactly(IDYES, "Az inkasszó adatai elvesznek. Kilép a módosítások mentése nélkül?");
        ui::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(mandate.CountDifferences(before), 0);
}

TEST(MandateDialog, Screenshot) {
    CInkasszo mandate = NewMandate();
    mandate.PayerChoice = CDlgDijfizeto::kOtherPays;
    mandate.HolderName = "Árvíztűrő Tükörfúrógép Kft.";
    // The postal code is a number, unlike the other holder fields.
    mandate.HolderPostalCode = 7914;
    mandate.HolderTown = "Bánfa";
    mandate.HolderStreet = "Kossuth Lajos utca 12.";
    mandate.BankName = "Példa Bank Zrt.";
    mandate.BankAddress = "1052 Budapest, Váci utca 1.";
    mandate.Account1 = "11773016";
    mandate.Account2 = "12345678";
    mandate.Account3 = "00000000";
    mandate.PaymentStart = Date(2025, 1, 1);
    mandate.PaymentEnd = Date(2025, 12, 31);
    mandate.SignedOn = Date(2024, 12, 14);
    mandate.SignedAt = "Pécs";
    mandate.UpperLimit = "500000";
    RunMandate(mandate, [](CDialog& dialog) {
        // The image goes to the test output folder named by CORVA_TEST_OUTPUT_DIR; the dialog is
        // then cancelled, so the mandate is never stored.
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_167_mandate.png"));
        ui::Click(dialog, IDCANCEL);
    });
}
