/*
 * Checks the doubles from TestServices: scripted message boxes and file dialogs that record what
 * was shown, plus a fixed clock, locale, command line, shell and busy cursor. Each test should
 * start from the same defaults, whatever the test before it changed.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/CommandLine.h"
#include "platform/testing/TestServices.h"

TEST(TestDoubles, MessageBoxesAnswerFromTheScriptAndAreRecorded) {
    // Each Expect queues one answer. An optional text must appear in the box it answers, as
    // "Menti" does here.
    doubles::MessageBoxes().Expect(IDNO, "Menti");
    doubles::MessageBoxes().Expect(IDOK);
    EXPECT_EQ(AfxMessageBox("Menti a változásokat?", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(AfxMessageBox("Kész.", MB_OK | MB_ICONINFORMATION), IDOK);
    const auto& shown = doubles::MessageBoxes().Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(shown[1].text, "Kész.");
}

TEST(TestDoubles, UnscriptedOrMissingBoxesFailTheTest) {
    // A box with nothing queued fails the test without stopping it; EXPECT_NONFATAL_FAILURE
    // catches that failure and checks its message.
    EXPECT_NONFATAL_FAILURE(AfxMessageBox("Hibás adószám!"), "unexpected message box: \"Hibás adószám!\"");
    doubles::MessageBoxes().Expect(IDYES, "Töröl");
    EXPECT_NONFATAL_FAILURE(AfxMessageBox("Menti?", MB_YESNO), "does not contain \"Töröl\"");
    doubles::MessageBoxes().Expect(IDYES);
    // Finish reports a queued answer whose box never came.
    EXPECT_NONFATAL_FAILURE(doubles::MessageBoxes().Finish(), "never shown");
}

TEST(TestDoubles, FileDialogsFollowTheScript) {
    doubles::FileDialogs().ExpectPath("/tmp/ajanlat");
    doubles::FileDialogs().ExpectCancel();
    CFileDialog save(FALSE, "tvd", "Corvalinde1.tvd", OFN_OVERWRITEPROMPT);
    EXPECT_EQ(save.DoModal(), IDOK);
    // The scripted path gets the dialog's default extension, as a real dialog's would.
    EXPECT_EQ(save.GetPathName(), "/tmp/ajanlat.tvd");
    CFileDialog open(TRUE, "tvd", "*.tvd");
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    ASSERT_EQ(doubles::FileDialogs().Requests().size(), 2u);
    EXPECT_FALSE(doubles::FileDialogs().Requests()[0].open);
    EXPECT_EQ(doubles::FileDialogs().Requests()[0].flags, OFN_OVERWRITEPROMPT);

    CFileDialog unexpected(TRUE);
    // An unscripted dialog fails the test and still answers as cancelled.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(unexpected.DoModal(), IDCANCEL), "unexpected file dialog");
}

TEST(TestDoubles, EveryTestStartsFromTheSameWorld) {
    EXPECT_EQ(COleDateTime::GetCurrentTime(), doubles::FixedClock::kDefault);
    EXPECT_EQ(GetLocaleSymbols().decimalSymbol, U'.');
    EXPECT_EQ(CommandLine::GetText(), "");
    EXPECT_TRUE(ShellOpen("/tmp/x.pdf"));
    EXPECT_EQ(doubles::Shell().Opened(), std::vector<CString>{"/tmp/x.pdf"});
    {
        CWaitCursor busy;
        EXPECT_EQ(doubles::BusyCursor().Depth(), 1);
    }
    EXPECT_EQ(doubles::BusyCursor().Begun(), 1);
    // Changes a test makes are undone before the next one.
    doubles::TestClock().Set(COleDateTime(2030, 1, 1, 0, 0, 0));
    doubles::Locale().Set({U'-', U',', U' '});
    CommandLine::Set("corvalinde", "/adm");
}

// Runs after the test above changed the clock, locale and command line, and finds them back at
// their defaults with no shell record.
TEST(TestDoubles, EveryTestStartsFromTheSameWorldAgain) {
    EXPECT_EQ(COleDateTime::GetCurrentTime(), doubles::FixedClock::kDefault);
    EXPECT_EQ(GetLocaleSymbols().decimalSymbol, U'.');
    EXPECT_EQ(CommandLine::GetText(), "");
    EXPECT_TRUE(doubles::Shell().Opened().empty());
}
