// The file dialog's detail list as it opens: every column wide enough for its caption and for the
// texts of its rows (Hungarian dates, sizes and types are longer than the toolkit's English
// samples), and a folder's type, like every other word of the dialog, in Hungarian.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "UntranslatedWords.h"
#include "platform/gui/qt/QtServices.h"
#include "platform/gui/qt/WindowText.h"

namespace {

struct ListShown {
    QString folderType;
    std::vector<std::string> narrow;  // each column, and the text, that the column cuts
};

// The texts of a column that do not show whole in it: the caption and each row's text.
void NoteNarrow(const QTreeView& list, int column, std::vector<std::string>& narrow) {
    const QHeaderView& header = *list.header();
    const int width = header.sectionSize(column);
    const QAbstractItemModel& model = *list.model();
    const QString caption = model.headerData(column, Qt::Horizontal).toString();
    if (width < header.sectionSizeHint(column)) narrow.push_back(caption.toStdString());
    for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
        const QModelIndex index = model.index(row, column, list.rootIndex());
        if (width < list.sizeHintForIndex(index).width())
            narrow.push_back(caption.toStdString() + ": " + index.data().toString().toStdString());
    }
}

// Opens the file dialog on the folder and reads its list once every row has its type and date.
ListShown ReadList(const QString& folder, const QString& subfolder) {
    ListShown shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        // The folder is read on a second thread.
        const bool read = QTest::qWaitFor([&] {
            const QAbstractItemModel* model = list->model();
            const int rows = model->rowCount(list->rootIndex());
            if (rows < 2) return false;
            for (int row = 0; row < rows; ++row) {
                const QModelIndex name = model->index(row, 0, list->rootIndex());
                if (name.siblingAtColumn(2).data().toString().isEmpty()) return false;
                if (name.siblingAtColumn(3).data().toString().isEmpty()) return false;
                if (name.data().toString() == subfolder) shown.folderType = name.siblingAtColumn(2).data().toString();
            }
            return true;
        }, 5000);
        EXPECT_TRUE(read) << "the folder was not listed";
        QApplication::processEvents();
        for (int column = 0; column < list->header()->count(); ++column) NoteNarrow(*list, column, shown.narrow);
        dialog->grab().save(QStringLiteral(CORVA_TEST_OUTPUT_DIR "/file_dialog_columns.png"));
        dialog->reject();
    });
    FileDialogRequest request;
    request.open = true;
    request.filter = "Minden fájl (*.*)|*.*||";
    request.fileName = FromQt(folder + QStringLiteral("/*.*"));
    CString path;
    QtFileDialogs dialogs;
    EXPECT_FALSE(dialogs.Run(request, path));
    return shown;
}

}  // namespace

TEST(FileDialogColumns, EveryColumnOpensWideEnoughAndAFolderIsAMappa) {
    const std::filesystem::path folder = std::filesystem::path(CORVA_TEST_OUTPUT_DIR) / "file_dialog_columns";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "mellekletek");
    const std::string pdf = (folder / "ajanlat.pdf").string();
    std::ofstream(pdf, std::ios::binary) << "%PDF-1.4\n" << std::string(25000, ' ') << "\n%%EOF\n";
    QFile file(QString::fromStdString(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(22, 19)), QFileDevice::FileModificationTime));
    file.close();
    // The toolkit opens its dialog with the columns as one was last closed: here as it first opens.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    UntranslatedWords untranslated;
    const ListShown shown = ReadList(QString::fromStdString(folder.string()), QStringLiteral("mellekletek"));
    EXPECT_EQ(shown.folderType.toStdString(), "Mappa");
    for (const std::string& text : shown.narrow) ADD_FAILURE() << "cut by its column: " << text;
    for (const std::string& word : untranslated.Words()) ADD_FAILURE() << "shown in English: " << word;
}
