// A fault in a resource script, reported as "file:line: error: message", as compilers do.
#pragma once

#include <stdexcept>
#include <string>

struct SourceLocation {
    std::string file;
    int line = 0;
};

class ScriptError : public std::runtime_error {
public:
    ScriptError(const SourceLocation& where, const std::string& message)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": error: " + message) {}
};
