// The doubles every test runs with. The test main installs them before each test starts, with
// an empty command line, and checks and resets them when it ends: a test scripts what it expects
// and reads what was recorded, through these accessors.
//
//   doubles::MessageBoxes().Expect(IDYES, "Menti");
//   doubles::FileDialogs().ExpectPath("/tmp/x/ajanlat.tvd");
//   doubles::TestClock().Set(COleDateTime(2024, 1, 31, 8, 0, 0));
//
// A program with a main of its own (GUI tests) calls InstallTestServices() before running tests.
#pragma once

#include <string>

#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/SimpleDoubles.h"

namespace doubles {

ScriptedMessageBoxes& MessageBoxes();
ScriptedFileDialogs& FileDialogs();
ShellRecorder& Shell();
BusyCursorCounter& BusyCursor();
FixedClock& TestClock();
FixedLocaleSymbols& Locale();

// Points the print library at the test's own print system: the scheduler the test's runner
// started (tests/with-cups.sh names its socket in CORVA_TEST_CUPS_SERVER), else at missingSocket,
// where none listens. A print server the caller's environment names (CUPS_SERVER) and the machine's
// own print system are never asked.
void UseTheTestsPrintSystem(const std::string& missingSocket);

// Registers the test listener that installs, checks and resets the doubles around every test.
void InstallTestServices();

}  // namespace doubles
