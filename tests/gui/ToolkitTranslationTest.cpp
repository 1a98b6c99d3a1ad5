// The toolkit's own dialogs speak Hungarian: its translation is installed with the program's
// packages and loaded at start-up. Without it the test fails; it is not skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "platform/gui/qt/QtServices.h"
#include "platform/gui/qt/WindowText.h"

namespace {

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
    CString path;
    QtFileDialogs dialogs;
    EXPECT_FALSE(dialogs.Run(request, path));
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
