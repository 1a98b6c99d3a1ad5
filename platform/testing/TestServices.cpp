/*
 * Keeps one instance of each double, and a gtest listener that installs them as the program's
 * services with an empty command line before each test, then checks and resets them after it.
 */
#include "platform/testing/TestServices.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/CommandLine.h"

namespace doubles {

namespace {

template <class Double>
Double& One() {
    // Built on first use and shared by every test, so its state carries over from one test to the
    // next unless it is reset.
    static Double instance;
    return instance;
}

}  // namespace

ScriptedMessageBoxes& MessageBoxes() { return One<ScriptedMessageBoxes>(); }
ScriptedFileDialogs& FileDialogs() { return One<ScriptedFileDialogs>(); }
ShellRecorder& Shell() { return One<ShellRecorder>(); }
BusyCursorCounter& BusyCursor() { return One<BusyCursorCounter>(); }
FixedClock& TestClock() { return One<FixedClock>(); }
FixedLocaleSymbols& Locale() { return One<FixedLocaleSymbols>(); }

namespace {

class DoublesListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        Service<MessageBoxService>::Install(&MessageBoxes());
        Service<FileDialogService>::Install(&FileDialogs());
        Service<ShellService>::Install(&Shell());
        Service<BusyCursorService>::Install(&BusyCursor());
        Service<Clock>::Install(&TestClock());
        Service<LocaleSymbolsService>::Install(&Locale());
        CommandLine::Set(CString(), CString());
    }

    // Runs while the test is still the current one, so that these failures count against it.
    void OnTestEnd(const ::testing::TestInfo&) override {
        // Only the scripted doubles fail for leftovers. The busy cursor depth is checked before
        // Reset sets it back to zero.
        MessageBoxes().Finish();
        FileDialogs().Finish();
        if (BusyCursor().Depth() != 0) ADD_FAILURE() << "the busy cursor was left on";
        Shell().Reset();
        BusyCursor().Reset();
        TestClock().Reset();
        Locale().Reset();
    }
};

}  // namespace

void UseTheTestsPrintSystem(const std::string& missingSocket) {
    const char* own = std::getenv("CORVA_TEST_CUPS_SERVER");
    // If CORVA_TEST_CUPS_SERVER is unset or empty, missingSocket is used. Overwrite 1 replaces any
    // CUPS_SERVER the environment already set.
    setenv("CUPS_SERVER", own && *own ? own : missingSocket.c_str(), 1);
}

void InstallTestServices() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DoublesListener);
}

}  // namespace doubles
