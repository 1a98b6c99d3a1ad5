// The main of GUI test programs: Qt set up headless as the program sets it up, the test doubles
// of the core services, and scripted modal dialogs installed around every test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "platform/gui/qt/GuiSetup.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/testing/TestServices.h"

namespace {

class DialogListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { Service<ModalLoopService>::Install(&doubles::Dialogs()); }

    void OnTestEnd(const ::testing::TestInfo&) override {
        doubles::Dialogs().Finish();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    GuiSetup gui(argc, argv);
    doubles::InstallTestServices();
    ::testing::UnitTest::GetInstance()->listeners().Append(new DialogListener);
    return RUN_ALL_TESTS();
}
