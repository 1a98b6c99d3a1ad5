// A malformed script is refused with its file and line, so the build stops where the fault is.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "tools/rc/ScriptParser.h"

namespace {

const std::string kSampleDir = std::string(CORVA_TEST_DATA_DIR) + "/sample";

// The message of the error the script raises, or "" when it parses.
std::string ErrorOf(const std::string& script) {
    try {
        // The script is named as a file in the sample folder. Relative names such as blob.bin or
        // an included fragment are found there, and errors cite test.rc.
        ScriptParser().ParseText(script, kSampleDir + "/test.rc");
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(ScriptErrors, NameTheLineAndTheFault) {
    struct Case {
        const char* script;
        int line;
        const char* fault;
    };
    const Case cases[] = {
        {"STRINGTABLE\nBEGIN\n  1, \"a\"\n  IDS_NONE, \"b\"\nEND\n", 4, "unknown name 'IDS_NONE'"},
        {"STRINGTABLE\nBEGIN\n  1, \"nyitva\nEND\n", 3, "not closed"},
        {"STRINGTABLE\nBEGIN\n  1, \"rossz \\q\"\nEND\n", 3, "unknown escape '\\q'"},
        {"STRINGTABLE\nBEGIN\n  1, \"a\"\n", 4, "END missing for the BEGIN at "},
        {"STRINGTABLE\nBEGIN\n  1, \"a\"\n\n  1, \"b\"\nEND\n", 5, "string 1 defined twice (first at "},
        {"STRINGTABLE\nBEGIN\n  70000, \"a\"\nEND\n", 3, "string id 70000 is outside 0..65535"},
        {"STRINGTABLE\nBEGIN\n  1, \"\xF5\"\nEND\n", 3, "not UTF-8"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  BUTTON \"x\", 1, 0, 0, 5, 5\nEND\n", 3, "expected a control statement"},
        {"1 DIALOG 0, 0, 10, 10\nMENU 5\nBEGIN\nEND\n", 2, "expected BEGIN"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"\", 2, \"Button\", 0, 1, 2, 3\nEND\n", 4, "expected ','"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\nEND\n1 DLGINIT\nBEGIN\n  7, 0x403, \"x\"\n  0\nEND\n", 6,
         "dialog 1 has no control 7"},
        {"2 DLGINIT\nBEGIN\n  7, 0x403, \"x\",\n  0\nEND\n", 3, "which the script does not define"},
        {"1 DIALOG 0,0,9,9\nBEGIN\n EDITTEXT 7,0,0,5,5\nEND\n1 DLGINIT\nBEGIN\n 7, 0x999, \"x\"\nEND\n", 7,
         "0x403 (combo box)"},
        {"1 ACCELERATORS\nBEGIN\n  \"ab\", 5\nEND\n", 3, "one ASCII character"},
        {"1 ACCELERATORS\nBEGIN\n  VK_F1, 5, VIRTKEY, CTRL\nEND\n", 3, "unknown accelerator option 'CTRL'"},
        {"\n5 RCDATA \"nincs-ilyen.bin\"\n", 2, "file \"nincs-ilyen.bin\" not found"},
        {"5 RCDATA \"blob.bin\"\n5 RCDATA \"blob.bin\"\n", 2, "RCDATA 5 defined twice"},
        {"5 MENU \"x\"\n", 1, "unknown resource type 'MENU'"},
        {"#define A 1\n#define A 2\n", 2, "A defined again with another value"},
        {"#define B (1 + \n", 1, "expected"},
        {"#ifdef X\n", 1, "unsupported directive #ifdef"},
        {"STRINGTABLE\nBEGIN\n  1 @\nEND\n", 3, "unexpected character '@'"},
    };
    for (const Case& c : cases) {
        // Labels any failure with its script, since the message alone may not show which case
        // failed.
        SCOPED_TRACE(c.script);
        const std::string error = ErrorOf(c.script);
        // Errors take the form path:line: error: message, and the search builds that prefix for
        // the case's line.
        EXPECT_NE(error.find("test.rc:" + std::to_string(c.line) + ": error: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST(ScriptErrors, AFaultInAnIncludedFragmentNamesTheFragment) {
    const std::string error = ErrorOf("#define X 1\n#include \"broken-fragment.rc\"\n");
    EXPECT_NE(error.find("broken-fragment.rc:4: error: text not closed"), std::string::npos) << error;
    // A missing include is cited at the #include line of the script that names it.
    EXPECT_NE(ErrorOf("#include \"hiányzó.rc\"\n").find("test.rc:1: error: file \"hiányzó.rc\" not found"),
              std::string::npos);
}

TEST(ScriptErrors, TheCompilerFailsWithTheMessage) {
    // Runs the compiler program itself on the broken fragment. 2>&1 joins its error stream into
    // the pipe so the message can be searched.
    const std::string command = std::string(CORVA_RC_TOOL) + " --name T --table /dev/null --data /dev/null " +
                                kSampleDir + "/broken-fragment.rc 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    const int status = pclose(pipe);
    // pclose gives the command's exit status; anything but 0 means the compiler failed.
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("broken-fragment.rc:4: error: text not closed"), std::string::npos) << output;
}
