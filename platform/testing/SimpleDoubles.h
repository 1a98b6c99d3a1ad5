// The doubles that only record or return a fixed value: shell, busy cursor, clock, locale symbols.
#pragma once

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/LocaleSymbols.h"
#include "platform/core/Shell.h"
#include "platform/core/WaitCursor.h"

namespace doubles {

// Records the paths it was asked to open; never starts a viewer.
class ShellRecorder : public ShellService {
public:
    bool Open(const CString& path) override {
        m_opened.push_back(path);
        return m_result;
    }
    const std::vector<CString>& Opened() const { return m_opened; }
    void SetResult(bool started) { m_result = started; }
    void Reset() { m_opened.clear(), m_result = true; }

private:
    std::vector<CString> m_opened;
    bool m_result = true;
};

class BusyCursorCounter : public BusyCursorService {
public:
    void Begin() override { ++m_begun, ++m_depth; }
    void End() override { --m_depth; }
    int Begun() const { return m_begun; }  // how many times the cursor was asked for
    int Depth() const { return m_depth; }   // 0 when every request has ended
    void Reset() { m_begun = m_depth = 0; }

private:
    int m_begun = 0;
    int m_depth = 0;
};

// A clock that stands still at a known moment (by default 2018-02-22 10:00:00).
class FixedClock : public Clock {
public:
    COleDateTime Now() const override { return m_now; }
    void Set(const COleDateTime& now) { m_now = now; }
    void Reset() { m_now = kDefault; }

    static inline const COleDateTime kDefault{2018, 2, 22, 10, 0, 0};

private:
    COleDateTime m_now = kDefault;
};

// The symbols a test sets; by default '-', '.' and ','.
class FixedLocaleSymbols : public LocaleSymbolsService {
public:
    LocaleSymbols Get() const override { return m_symbols; }
    void Set(const LocaleSymbols& symbols) { m_symbols = symbols; }
    void Reset() { m_symbols = LocaleSymbols(); }

private:
    LocaleSymbols m_symbols;
};

}  // namespace doubles
