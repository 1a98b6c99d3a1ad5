// The toolkit's own dialogs speak Hungarian: its translation is installed with the program's
// packages and loaded at start-up, and the toolkit's locale names months, days, dates, sizes and
// file types in Hungarian. Without the translation the test fails; it is not skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

#include "ControlsDialog.h"
#include "GuiTestResources.h"
#include "platform/gui/qt/QtServices.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/qt/WindowText.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

namespace {

// Runs the toolkit's file dialog, which the script started before has closed with Cancel.
void RunClosedByScript(const FileDialogRequest& request) {
    CString path;
    QtFileDialogs dialogs;
    EXPECT_FALSE(dialogs.Run(request, path));
}

struct SaveDialogTexts {
    QString accept, cancel, fileNameLabel;
};

// Opens the program's save dialog and reads what it shows before closing it with Cancel.
SaveDialogTexts ReadSaveDialog() {
    SaveDialogTexts texts;
    QTimer::singleShot(0, [&texts] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (auto* accept = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr)
            texts.accept = WithoutMnemonics(accept->text());
        if (auto* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr)
            texts.cancel = WithoutMnemonics(cancel->text());
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel")))
            texts.fileNameLabel = WithoutMnemonics(label->text());
        dialog->reject();
    });
    FileDialogRequest request;
    request.open = false;
    request.defExt = "tvd";
    request.fileName = "Corvalinde1.tvd";
    request.filter = "Corvalinde files (*.tvd)|*.tvd||";
    RunClosedByScript(request);
    return texts;
}

}  // namespace

TEST(ToolkitTranslation, IsInstalled) {
    QTranslator translator;
    EXPECT_TRUE(translator.load(QStringLiteral("qtbase_hu"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "qtbase_hu.qm is missing: bash scripts/setup-debian.sh installs it (qt6-translations-l10n)";
}

TEST(ToolkitTranslation, TheSaveDialogSpeaksHungarian) {
    const SaveDialogTexts texts = ReadSaveDialog();
    EXPECT_EQ(texts.accept.toStdString(), "Mentés");
    EXPECT_EQ(texts.cancel.toStdString(), "Mégse");
    EXPECT_EQ(texts.fileNameLabel.toStdString(), "Fájl neve:");
}

namespace {

// One file's row of the open dialog's detail list, as the dialog shows it with its filter's last
// choice (all files): name, size, type, date.
QStringList FileRowShown(const QString& folder, const QString& name, const char* filter = "Minden fájl (*.*)|*.*||") {
    QStringList row;
    QTimer::singleShot(0, [&row, &name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->selectNameFilter(dialog->nameFilters().constLast());
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        // The folder is read on a second thread.
        (void)QTest::qWaitFor([&] {
            QAbstractItemModel* model = list ? list->model() : nullptr;
            if (!model) return false;
            for (int r = 0; r < model->rowCount(list->rootIndex()); ++r) {
                const QModelIndex first = model->index(r, 0, list->rootIndex());
                if (first.data().toString() != name) continue;
                row.clear();
                for (int column = 0; column < 4; ++column) row << first.siblingAtColumn(column).data().toString();
                if (!row[3].isEmpty() && !row[2].isEmpty()) return true;
            }
            return false;
        }, 5000);
        dialog->grab().save(QStringLiteral(CORVA_TEST_OUTPUT_DIR "/file_dialog_hungarian_%1.png").arg(name));
        dialog->reject();
    });
    FileDialogRequest request;
    request.open = true;
    request.filter = filter;
    request.fileName = FromQt(folder + u'/' + name);
    RunClosedByScript(request);
    return row;
}

}  // namespace

using ToolkitLocale = WithTestDialogs;

// A date field's calendar names the month and the days of the week in Hungarian, starting on Monday.
TEST_F(ToolkitLocale, TheCalendarNamesMonthsAndDaysInHungarian) {
    CControlsDialog dialog;
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        ui::ChooseDate(d, 1009, 2026, 12, 15);
        auto* calendar = d.GetDlgItem(1009)->m_hWnd->widget->findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->text().toStdString(), "december");
        auto* days = calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
        ASSERT_NE(days, nullptr);
        QStringList header;
        for (int column = 1; column <= 7; ++column) header << days->model()->index(0, column).data().toString();
        EXPECT_EQ(header.join(u' ').toStdString(), "H K Sze Cs P Szo V");
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// The file dialog's list gives each file's date, size and type in Hungarian.
TEST(ToolkitTranslation, TheFileDialogListsDatesSizesAndTypesInHungarian) {
    const std::filesystem::path folder = std::filesystem::path(CORVA_TEST_OUTPUT_DIR) / "hungarian_file_list";
    std::filesystem::create_directories(folder);
    const QString pdf = QString::fromStdString((folder / "ajanlat.pdf").string());
    const QString other = QString::fromStdString((folder / "adatok.xyzq").string());
    for (const QString& path : {pdf, other}) {
        std::ofstream(path.toStdString(), std::ios::binary) << (path == pdf ? std::string("%PDF-1.4\n%%EOF\n") : std::string("\x00\x01\x02\xfe\xff", 5));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(9, 5)), QFileDevice::FileModificationTime));
    }
    const QString folderName = QString::fromStdString(folder.string());
    const QStringList pdfRow = FileRowShown(folderName, QStringLiteral("ajanlat.pdf"));
    ASSERT_EQ(pdfRow.size(), 4);
    EXPECT_EQ(pdfRow[1].toStdString(), "15 bájt");
    EXPECT_EQ(pdfRow[2].toStdString(), "PDF-dokumentum");
    EXPECT_EQ(pdfRow[3].toStdString(), "2026. 12. 15. 9:05");
    const QStringList otherRow = FileRowShown(folderName, QStringLiteral("adatok.xyzq"));
    ASSERT_EQ(otherRow.size(), 4);
    EXPECT_EQ(otherRow[1].toStdString(), "5 bájt");
    EXPECT_EQ(otherRow[2].toStdString(), "ismeretlen");
}

// An offer file's type is named as the dialog's filter names it, which the system does not know;
// another type keeps the system's name.
TEST(ToolkitTranslation, TheFileDialogNamesAnOfferFilesTypeAsItsFilterDoes) {
    const std::filesystem::path folder = std::filesystem::path(CORVA_TEST_OUTPUT_DIR) / "offer_file_types";
    std::filesystem::create_directories(folder);
    // An offer file's bytes are no text the system knows.
    for (const char* name : {"iskola.tvd", "regi.DMV", "ajanlat.pdf"})
        std::ofstream(folder / name, std::ios::binary)
            << (std::string(name) == "ajanlat.pdf" ? std::string("%PDF-1.4\n%%EOF\n") : std::string("\x00\x01\x02\xfe\xff", 5));
    const QString folderName = QString::fromStdString(folder.string());
    const char* openFilter =
        "Corvalinde-Vagyonbiztosítás (*.tvd)|*.tvd|Dun Marel Vagyonbiztosítás (*.dmv)|*.dmv|All Files (*.*)|*.*||";
    const struct {
        const char* file;
        const char* type;
    } kTypes[] = {{"iskola.tvd", "Corvalinde-Vagyonbiztosítás"}, {"regi.DMV", "Dun Marel Vagyonbiztosítás"}, {"ajanlat.pdf", "PDF-dokumentum"}};
    for (const auto& expected : kTypes) {
        SCOPED_TRACE(expected.file);
        const QStringList row = FileRowShown(folderName, QString::fromUtf8(expected.file), openFilter);
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(row[2].toStdString(), expected.type);
    }
}
