/*
 * Switches the calling thread to the "C" numeric rules for the lifetime of a scope, and parses
 * numbers inside one, so a comma-decimal locale set elsewhere cannot change what strtod or strtoll
 * read.
 */
#include "platform/core/CLocaleScope.h"

#include <clocale>
#include <cstdlib>

#if defined(_WIN32)
// Windows: the per-thread locale is switched with _configthreadlocale.
CLocaleScope::CLocaleScope() {
    m_previous = reinterpret_cast<void*>(static_cast<long long>(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)));
    std::setlocale(LC_NUMERIC, "C");
}
CLocaleScope::~CLocaleScope() { _configthreadlocale(static_cast<int>(reinterpret_cast<long long>(m_previous))); }
#else
#include <locale.h>

namespace {
locale_t CLocale() {
    // Created once, on first use, and shared by every scope on every thread.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}
}  // namespace

CLocaleScope::CLocaleScope() : m_previous(uselocale(CLocale())) {}
CLocaleScope::~CLocaleScope() { uselocale(static_cast<locale_t>(m_previous)); }
#endif

double AfxAtof(const char* text) {
    CLocaleScope cLocale;
    return text ? std::strtod(text, nullptr) : 0.0;
}

std::int32_t AfxAtol(const char* text) {
    CLocaleScope cLocale;
    // strtoll already clamps past the long long range; the checks below then bring, say,
    // "3000000000" down to INT32_MAX.
    const long long value = text ? std::strtoll(text, nullptr, 10) : 0;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}
