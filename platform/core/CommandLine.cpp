/*
 * Keeps the program path and the argument text in two file-level strings that both Set overloads
 * overwrite and every query reads; switch tests are substring searches in that text, and
 * RemoveSwitch changes it for all later callers.
 */
#include "platform/core/CommandLine.h"

namespace {

CString g_programPath;
CString g_text;

#ifdef _WIN32
constexpr const char* kSeparators = "\\/";
#else
constexpr const char* kSeparators = "/";
#endif

}  // namespace

void CommandLine::Set(int argc, const char* const* argv) {
    CString text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    // Arguments prog, a and 'b c' give the text 'a b c', losing where one argument ended; with
    // argc 0 the path is empty.
    Set(argc > 0 ? CString(argv[0]) : CString(), text);
}

void CommandLine::Set(const CString& programPath, const CString& text) {
    g_programPath = programPath;
    g_text = text;
}

const CString& CommandLine::GetText() {
    return g_text;
}

bool CommandLine::HasSwitch(const char* name) {
    return name && *name && g_text.Find(name) >= 0;
}

void CommandLine::RemoveSwitch(const char* name) {
    // Repeated, because taking one occurrence out can join its neighbours into another.
    while (HasSwitch(name)) g_text.Replace(name, "");
}

const CString& CommandLine::GetProgramPath() {
    return g_programPath;
}

CString CommandLine::GetProgramFolder() {
    const std::string& path = g_programPath.Utf8();
    const size_t last = path.find_last_of(kSeparators);
    // Keeps the separator: /opt/x/prog gives /opt/x/, a bare prog gives an empty folder.
    return last == std::string::npos ? CString() : CString(path.substr(0, last + 1));
}

CString CommandLine::Quoted(const CString& argument) {
#ifdef _WIN32
    return "\"" + argument + "\"";
#else
    CString quoted = argument;
    quoted.Replace("'", "'\\''");
    return "'" + quoted + "'";
#endif
}
