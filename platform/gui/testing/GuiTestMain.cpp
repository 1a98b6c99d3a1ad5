// The main of GUI test programs: Qt set up headless as the program sets it up, the test doubles
// of the core services, and scripted modal dialogs installed around every test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEvent>

#include "platform/gui/qt/GuiSetup.h"
#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "platform/testing/TestServices.h"

namespace {

class DialogListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        Service<ModalLoopService>::Install(&doubles::Dialogs());
        Service<PrintDialogService>::Install(&doubles::PrintDialogs());
        // Each test starts as a program just started: no key pressed yet.
        ForgetThePresses();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        doubles::Dialogs().Finish();
        doubles::PrintDialogs().Finish();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // One folder per user: a folder another user made first is not this user's to use.
        const QString runtime = QDir::temp().filePath(QStringLiteral("corva-gui-tests-%1").arg(getuid()));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    }
    // A test reaches no print system but the one its runner started (tests/with-cups.sh); without
    // one it finds none, whatever print system the machine has or the caller names.
    doubles::UseTheTestsPrintSystem(
        QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("no-print-system")).toStdString());
    // The headless platform's notes about raising windows and grabbing the keyboard say nothing
    // about the program.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || message.startsWith(QLatin1String("This plugin does not support"))) return;
        fprintf(stderr, "%s\n", qPrintable(message));
    });
    GuiSetup gui(argc, argv);
    doubles::InstallTestServices();
    ::testing::UnitTest::GetInstance()->listeners().Append(new DialogListener);
    return RUN_ALL_TESTS();
}
