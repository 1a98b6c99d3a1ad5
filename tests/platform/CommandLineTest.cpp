/*
 * Checks how CommandLine keeps the program path apart from the argument text, and how switches are
 * found and removed in that text. Each test sets both parts through one of two Set forms, and
 * TearDown empties them so no test sees another's arguments.
 */
#include <gtest/gtest.h>

#include "platform/core/CommandLine.h"

namespace {
class CommandLineTest : public ::testing::Test {
protected:
    void TearDown() override { CommandLine::Set(CString(), CString()); }
};
}  // namespace

TEST_F(CommandLineTest, ArgumentsAfterTheProgramFormOneText) {
    const char* argv[] = {"/opt/corvalinde/corvalinde", "/kszf", "offer.tvd"};
    // argv[0] becomes the program path, and the other two entries are joined with one space.
    CommandLine::Set(3, argv);
    EXPECT_EQ(CommandLine::GetText(), "/kszf offer.tvd");
    EXPECT_EQ(CommandLine::GetProgramPath(), "/opt/corvalinde/corvalinde");
    EXPECT_TRUE(CommandLine::HasSwitch("/ksz"));  // a substring is enough
    EXPECT_TRUE(CommandLine::HasSwitch("/kszf"));
    EXPECT_FALSE(CommandLine::HasSwitch("/szf"));
    EXPECT_FALSE(CommandLine::HasSwitch("/KSZ"));  // case matters
    EXPECT_FALSE(CommandLine::HasSwitch(""));
}

TEST_F(CommandLineTest, RemovedSwitchIsFoundNowhere) {
    // Example: taking "/adm" out of "x/ad/admm" leaves "x/adm", which holds the switch again.
    CommandLine::Set("corvalinde", "/adm /szf x/ad/admm");
    CommandLine::RemoveSwitch("/adm");
    EXPECT_FALSE(CommandLine::HasSwitch("/adm"));  // also the one that taking out the inner one joins
    EXPECT_TRUE(CommandLine::HasSwitch("/szf"));

    CommandLine::Set("corvalinde", "/kszf");
    // Removal matches substrings as HasSwitch does, so "/kszf" no longer matches once "/ksz" goes.
    CommandLine::RemoveSwitch("/ksz");
    EXPECT_FALSE(CommandLine::HasSwitch("/kszf"));
}

TEST_F(CommandLineTest, ProgramFolderEndsWithTheLastSeparator) {
    struct Case {
        const char* program;
        const char* folder;
    };
    // On Windows either slash ends the folder; elsewhere a backslash is part of the name.
    const Case cases[] = {
        {"/opt/corvalinde/corvalinde", "/opt/corvalinde/"},
        {"./corvalinde", "./"},
        {"corvalinde", ""},
        {"", ""},
#ifdef _WIN32
        {"C:\\Program Files\\Corvalinde\\Corvalinde.exe", "C:\\Program Files\\Corvalinde\\"},
        {"C:/x\\y/Corvalinde.exe", "C:/x\\y/"},
#else
        {"dir\\Corvalinde.exe", ""},
#endif
    };
    for (const Case& c : cases) {
        CommandLine::Set(c.program, "");
        EXPECT_EQ(CommandLine::GetProgramFolder(), c.folder) << c.program;
    }
}
