// Formats and parses numbers with the "C" rules for the lifetime of the object, on this thread only,
// whatever locale the process (or the GUI toolkit) has set.
#pragma once

class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    void* m_previous = nullptr;
};

#include <cstdint>

// atof / atol with the "C" rules: leading blanks skipped, parsing stops at the first character that
// does not fit; atol's result saturates at the 32-bit range as the run-time library's does.
double AfxAtof(const char* text);
std::int32_t AfxAtol(const char* text);
