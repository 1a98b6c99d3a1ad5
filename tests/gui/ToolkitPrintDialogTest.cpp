// The toolkit's print dialog as the program opens it, worked through its own widgets: what it
// offers, the words it shows, and the printer it hands to the print job with every choice made in
// it. Without a print system the dialog knows no printer but the PDF file, which the tests that
// need a printer to choose allow.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "CommandOutput.h"
#include "UntranslatedWords.h"
#include "platform/canvas/CDC.h"
#include "platform/gui/CPrintDialog.h"
#include "platform/gui/qt/PrinterJob.h"

namespace {

constexpr DWORD kProgramFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION;

template <class Widget>
Widget* Child(const QWidget* parent, const char* name) {
    return parent->findChild<Widget*>(QLatin1String(name));
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

// Types a text over the field's content.
void TypeOver(QWidget* field, const QString& text) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Shows each tab the dialog lets the user open.
void ShowEveryTab(QTabWidget* tabs) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (!tabs->isTabEnabled(tab)) continue;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        EXPECT_EQ(tabs->currentIndex(), tab);
    }
}

QPushButton* ButtonNamed(QWidget* dialog, const char* caption) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().remove(u'&').startsWith(QString::fromUtf8(caption))) return button;
    return nullptr;
}

// "Beállítások >>" shows the copies and options tabs.
void ShowOptions(QWidget* dialog) {
    QPushButton* options = ButtonNamed(dialog, "Beállítások");
    ASSERT_NE(options, nullptr);
    Click(options);
    ASSERT_TRUE(Child<QTabWidget>(dialog, "tabs")->isVisible());
}

// Opens the printer's properties, lets the action work them and closes them with OK.
void WorkProperties(QWidget* dialog, std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* properties = QApplication::activeModalWidget();
        ASSERT_NE(properties, nullptr);
        action(properties);
        auto* buttons = properties->findChild<QDialogButtonBox*>();
        Click(buttons->button(QDialogButtonBox::Ok));
    });
    Click(Child<QPushButton>(dialog, "properties"));
}

// Runs the program's print dialog with the toolkit's own service; the action works the dialog
// once it is up.
INT_PTR RunPrintDialog(CPrintDialog& dialog, std::function<void(QPrintDialog*)> action) {
    ScopedService<PrintDialogService> toolkits{nullptr};
    QTimer::singleShot(0, [action] {
        auto* shown = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!shown) {
            ADD_FAILURE() << "no print dialog is shown";
            return;
        }
        QApplication::setActiveWindow(shown);
        action(shown);
        if (shown->isVisible()) shown->reject();
    });
    return dialog.DoModal();
}

}  // namespace

// Copies, order, colour and paper chosen in the dialog are the settings of the printer the job
// prints on; the job turns each page as the program's pages ask, whatever the dialog said.
TEST(ToolkitPrintDialog, TheChoicesMadeInTheDialogReachThePrintJob) {
    const std::string pdf = CORVA_TEST_OUTPUT_DIR "/print_dialog_choices.pdf";
    std::remove(pdf.c_str());
    const QPrinter* dialogsPrinter = nullptr;
    CPrintDialog dialog(FALSE, kProgramFlags & ~PD_HIDEPRINTTOFILE);
    const INT_PTR answer = RunPrintDialog(dialog, [&](QPrintDialog* shown) {
        dialogsPrinter = shown->printer();
        TypeOver(Child<QLineEdit>(shown, "filename"), QString::fromStdString(pdf));
        ShowOptions(shown);
        TypeOver(Child<QSpinBox>(shown, "copies"), QStringLiteral("2"));
        Click(Child<QAbstractButton>(shown, "reverse"));
        QTabBar* tabs = Child<QTabWidget>(shown, "tabs")->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        Click(Child<QRadioButton>(shown, "grayscale"));
        WorkProperties(shown, [](QWidget* properties) {
            auto* paper = Child<QComboBox>(properties, "pageSizeCombo");
            ASSERT_EQ(paper->currentText().toStdString(), "A4") << "the dialog proposes the forms' paper";
            paper->setFocus();
            QTest::keyClick(paper, Qt::Key_Down);
            EXPECT_EQ(paper->currentText().toStdString(), "A5");
            Click(Child<QRadioButton>(properties, "landscape"));
        });
        Click(shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    ASSERT_EQ(answer, IDOK);

    PrinterJob job(dialog.GetSetup());
    const QPrinter& printer = job.Printer();
    EXPECT_EQ(&printer, dialogsPrinter) << "the job prints on the printer the dialog set up";
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_EQ(printer.pageOrder(), QPrinter::LastPageFirst);
    EXPECT_EQ(printer.colorMode(), QPrinter::GrayScale);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(printer.outputFileName().toStdString(), pdf);

    CDC dc(job.Device());
    ASSERT_TRUE(job.StartDoc("Corvalinde"));
    for (const short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
        DEVMODE mode;
        mode.dmOrientation = orientation;
        dc.ResetDC(&mode);
        ASSERT_TRUE(job.StartPage());
        EXPECT_EQ(printer.pageLayout().orientation(),
                  orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait);
        ASSERT_TRUE(job.EndPage());
    }
    ASSERT_TRUE(job.EndDoc());
    const std::string info = CommandOutput("pdfinfo -f 1 -l 2 '" + pdf + "'");
    EXPECT_NE(info.find("1 size:  420 x 595 pts (A5)"), std::string::npos) << info;
    EXPECT_NE(info.find("2 size:  595 x 420 pts (A5)"), std::string::npos) << info;
}

// The program prints all its pages: the dialog offers no range of pages, no selection and no file.
TEST(ToolkitPrintDialog, OffersNeitherAPageRangeNorASelectionNorAFile) {
    CPrintDialog dialog(FALSE);
    RunPrintDialog(dialog, [](QPrintDialog* shown) {
        ShowOptions(shown);
        auto* range = Child<QGroupBox>(shown, "gbPrintRange");
        ASSERT_NE(range, nullptr);
        for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "printSelection",
                                 "printCurrentPage"}) {
            SCOPED_TRACE(name);
            auto* control = Child<QWidget>(range, name);
            ASSERT_NE(control, nullptr);
            EXPECT_FALSE(control->isVisible());
        }
        auto* all = Child<QRadioButton>(range, "printAll");
        EXPECT_TRUE(all->isVisible());
        EXPECT_TRUE(all->isChecked());
        EXPECT_TRUE(Child<QWidget>(range, "pageSetCombo")->isVisible()) << "odd or even pages stay a choice";
        // Tab walks every control the dialog offers: in the range's group only "all" and the page set.
        for (int step = 0; step < 30; ++step) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            if (range->isAncestorOf(focus) && focus != all)
                EXPECT_EQ(focus->objectName().toStdString(), "pageSetCombo");
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_FALSE(Child<QWidget>(shown, "filename")->isVisible());
        shown->grab().save(QStringLiteral(CORVA_TEST_OUTPUT_DIR "/print_dialog_copies.png"));
        auto* printers = Child<QComboBox>(shown, "printers");
        const QString toFile = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
        for (int item = 0; item < printers->count(); ++item) EXPECT_NE(printers->itemText(item), toFile);
    });
}

// The print dialog, every tab of its options and of its printer's properties, speaks Hungarian.
TEST(ToolkitPrintDialog, EveryTextOfItsPagesAndTabsIsHungarian) {
    UntranslatedWords untranslated;
    CPrintDialog dialog(FALSE, kProgramFlags & ~PD_HIDEPRINTTOFILE);
    QStringList shown;
    RunPrintDialog(dialog, [&](QPrintDialog* print) {
        ShowOptions(print);
        ShowEveryTab(Child<QTabWidget>(print, "tabs"));
        shown << Child<QGroupBox>(print, "duplex")->title() << Child<QRadioButton>(print, "noDuplex")->text()
              << Child<QRadioButton>(print, "duplexLong")->text() << Child<QRadioButton>(print, "duplexShort")->text();
        print->grab().save(QStringLiteral(CORVA_TEST_OUTPUT_DIR "/print_dialog_options.png"));
        WorkProperties(print, [&](QWidget* properties) {
            auto* tabs = Child<QTabWidget>(properties, "tabs");
            ShowEveryTab(tabs);
            for (int tab = 0; tab < tabs->count(); ++tab) shown << tabs->tabText(tab);
            properties->grab().save(QStringLiteral(CORVA_TEST_OUTPUT_DIR "/print_dialog_properties.png"));
        });
    });
    for (const std::string& word : untranslated.Words()) ADD_FAILURE() << "shown in English: " << word;
    EXPECT_EQ(shown.join(u'|').toStdString(),
              "Kétoldalas nyomtatás|Kikapcsolva|Kötés a hosszú oldalon|Kötés a rövid oldalon|"
              "Oldal|Feladat beállításai|Speciális");
}
