// The program's command line, kept in one place: start-up sets it, every switch test reads it,
// tests set their own.
#pragma once

#include "platform/core/CString.h"

class CommandLine {
public:
    // From the arguments of main: the first is the program as it was started, the rest are
    // joined with single blanks into the text that switches are searched in.
    static void Set(int argc, const char* const* argv);
    static void Set(const CString& programPath, const CString& text);

    // The text after the program name.
    static const CString& GetText();
    // Case-sensitive and anywhere in the text: "/kszf" contains "/ksz".
    static bool HasSwitch(const char* name);
    // Takes every occurrence of a switch out of the text, so that no later search finds it.
    static void RemoveSwitch(const char* name);

    // The first argument as given.
    static const CString& GetProgramPath();
    // The first argument up to and including its last path separator; empty when it has none.
    static CString GetProgramFolder();

    // An argument written so that the system's shell hands it on as it stands: in single quotes,
    // each single quote inside it closed, escaped and opened again ('\''); on Windows in double
    // quotes, which no path holds.
    static CString Quoted(const CString& argument);
};
