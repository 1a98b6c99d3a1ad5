// The toolkit's print dialog as the program opens it, worked through its own widgets: what it
// offers, the words it shows, and the printer it hands to the print job with every choice made in
// it. The tests run on a print system of their own (tests/with-cups.sh), whose queues write their
// jobs to files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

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

#include "PrintDialogSteps.h"
#include "PrintQueue.h"
#include "UntranslatedWords.h"
#include "tests/TestOutput.h"
#include "platform/canvas/CDC.h"
#include "platform/gui/CPrintDialog.h"
#include "platform/gui/qt/PrinterJob.h"

namespace {

using namespace print_dialog_steps;

// Shows each tab the dialog lets the user open.
void ShowEveryTab(QTabWidget* tabs) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (!tabs->isTabEnabled(tab)) continue;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        EXPECT_EQ(tabs->currentIndex(), tab);
    }
}

// Runs the program's print dialog with the toolkit's own service; the action works the dialog
// once it is up.
INT_PTR RunPrintDialog(CPrintDialog& dialog, std::function<void(QPrintDialog*)> action) {
    ScopedService<PrintDialogService> toolkits{nullptr};
    WhenPrintDialogShows(std::move(action));
    return dialog.DoModal();
}

// Prints the numbered pages of a job: "n. oldal, összesen: N" on each, in red 14-point Times New
// Roman, the pages turned as given.
void PrintNumberedPages(PrinterJob& job, const std::vector<short>& orientations) {
    CDC dc(job.Device());
    ASSERT_TRUE(job.StartDoc("Corvalinde"));
    for (size_t page = 0; page < orientations.size(); ++page) {
        DEVMODE mode;
        mode.dmOrientation = orientations[page];
        dc.ResetDC(&mode);
        ASSERT_TRUE(job.StartPage());
        EXPECT_EQ(job.Printer().pageLayout().orientation(),
                  orientations[page] == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait);
        LOGFONT logFont;
        logFont.lfHeight = -MulDiv(14, dc.GetDeviceCaps(LOGPIXELSY), 72);
        logFont.lfFaceName = "Times New Roman";
        CFont font;
        font.CreateFontIndirect(&logFont);
        dc.SelectObject(font);
        dc.SetTextColor(RGB(200, 0, 0));
        RECT box{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES) / 4};
        CString text;
        text.Format("%d. oldal, összesen: %d", static_cast<int>(page + 1), static_cast<int>(orientations.size()));
        dc.DrawText(text, &box, DT_LEFT | DT_WORDBREAK);
        ASSERT_TRUE(job.EndPage());
    }
    ASSERT_TRUE(job.EndDoc());
}

}  // namespace

// The dialog opens on the default queue of the print system; the queue, copies, order, page set,
// colour, double-sided printing and paper chosen in it reach the job that the print system prints,
// and each page is turned as the program's pages ask, whatever the dialog said.
TEST(ToolkitPrintDialog, TheChoicesMadeInTheDialogReachThePrintJob) {
    if (!print_queue::OnOwnPrintSystem()) return;
    const QPrinter* dialogsPrinter = nullptr;
    CPrintDialog dialog(FALSE);
    const INT_PTR answer = RunPrintDialog(dialog, [&](QPrintDialog* shown) {
        dialogsPrinter = shown->printer();
        auto* printers = Child<QComboBox>(shown, "printers");
        EXPECT_EQ(printers->currentText().toStdString(), print_queue::kPlain) << "the print system's default";
        ChooseItem(printers, print_queue::kDuplex);
        // The printer's properties first: they set the options of the queue's driver anew.
        WorkProperties(shown, [](QWidget* properties) {
            ChooseItem(Child<QComboBox>(properties, "pageSizeCombo"), "A5");
            ClickRadio(Child<QRadioButton>(properties, "landscape"));
            ChooseGreyInProperties(properties);
        });
        ChooseTwoCopiesLastFirstDoubleSided(shown, PageSet::Even);
        Click(shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    ASSERT_EQ(answer, IDOK);

    PrinterJob job(dialog.GetSetup());
    EXPECT_EQ(&job.Printer(), dialogsPrinter) << "the job prints on the printer the dialog set up";
    PrintNumberedPages(job, {DMORIENT_PORTRAIT, DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE, DMORIENT_LANDSCAPE});
    const std::string pdf = (TestOwnOutputFolder() / "printed.pdf").string();
    ASSERT_TRUE(print_queue::TakeLastJob(print_queue::kDuplex, pdf));
    // Even pages only, last first, two copies one after the other, each on an A5 sheet (a landscape
    // page turned on it).
    EXPECT_EQ(print_queue::PageNumbers(pdf), (std::vector<int>{4, 2, 4, 2}));
    EXPECT_EQ(print_queue::PageSizes(pdf), std::vector<std::string>(4, "420 x 595 pts (A5)"));
    // The queue prints in colour unless told otherwise: in grey, chosen with the driver's colour
    // option, the red page numbers are drawn grey (red 200 of 255 is grey 200 x 11 / 32 = 68, 0.267
    // of white), and the job carries the driver's option.
    const std::vector<std::string> colours = print_queue::PaintColours(pdf);
    bool numbersGrey = false;
    for (const std::string& colour : colours) {
        std::istringstream parts(colour);
        double red = 0, green = 0, blue = 0;
        parts >> red >> green >> blue;
        EXPECT_TRUE(red == green && green == blue) << "a colour in greyscale: " << colour;
        numbersGrey = numbersGrey || std::abs(red - 0.267) < 0.001;
    }
    EXPECT_TRUE(numbersGrey) << ::testing::PrintToString(colours);
    const std::string attributes = print_queue::LastJobAttributes(print_queue::kDuplex);
    for (const char* attribute : {"sides (keyword) = two-sided-long-edge", "job-printer-uri (uri) = ipp://",
                                  "ColorModel (nameWithoutLanguage) = grayscale"})
        EXPECT_NE(attributes.find(attribute), std::string::npos) << attribute << "\n" << attributes;
    EXPECT_NE(attributes.find("/printers/corva-duplex\n"), std::string::npos) << attributes;
}

// The program prints all its pages: the dialog offers no range of pages and no selection.
TEST(ToolkitPrintDialog, OffersNeitherAPageRangeNorASelection) {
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
            if (range->isAncestorOf(focus) && focus != all) {
                EXPECT_EQ(focus->objectName().toStdString(), "pageSetCombo");
            }
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        shown->grab().save(QStringLiteral(CORVA_TEST_OUTPUT_DIR "/print_dialog_copies.png"));
    });
}

// Among the print system's queues the dialog offers a PDF file, in Hungarian, last; the default
// queue stays the choice. Chosen, the PDF output proposes the program's file, and "Nyomtatás"
// hands the job that file.
TEST(ToolkitPrintDialog, OffersAPdfFileAfterTheQueues) {
    if (!print_queue::OnOwnPrintSystem()) return;
    const std::string proposed = (TestOwnOutputFolder() / "Pék Kft engedélykérés.pdf").string();
    CPrintDialog dialog(FALSE);
    dialog.ProposeFile(proposed.c_str());
    const INT_PTR answer = RunPrintDialog(dialog, [&](QPrintDialog* shown) {
        auto* printers = Child<QComboBox>(shown, "printers");
        EXPECT_EQ(printers->currentText().toStdString(), print_queue::kPlain) << "the print system's default";
        EXPECT_EQ(printers->itemText(printers->count() - 1).toStdString(), "Nyomtatás fájlba (PDF)");
        EXPECT_FALSE(Child<QWidget>(shown, "filename")->isEnabled()) << "no file for a queue";
        ChooseItem(printers, printers->count() - 1);
        auto* file = Child<QLineEdit>(shown, "filename");
        EXPECT_TRUE(Reachable(file));
        EXPECT_EQ(file->text().toStdString(), proposed);
        shown->grab().save(QStringLiteral(CORVA_TEST_OUTPUT_DIR "/print_dialog_pdf_file.png"));
        Click(shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
    });
    ASSERT_EQ(answer, IDOK);
    EXPECT_EQ(std::string(dialog.GetSetup().outputFile), proposed);
    EXPECT_TRUE(dialog.GetDeviceName().IsEmpty());
}

// The print dialog, every tab of its options and of its printer's properties, speaks Hungarian.
TEST(ToolkitPrintDialog, EveryTextOfItsPagesAndTabsIsHungarian) {
    UntranslatedWords untranslated;
    CPrintDialog dialog(FALSE);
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
