// Switches the process's numeric locale to Hungarian (decimal comma) for one test, so that a helper
// that formats or reads numbers with the process locale shows up as a wrong text.
#pragma once

#include <clocale>
#include <string>

class HungarianNumericLocale {
public:
    HungarianNumericLocale() {
        const char* previous = std::setlocale(LC_NUMERIC, nullptr);
        m_saved = previous ? previous : "C";
        m_active = std::setlocale(LC_NUMERIC, "hu_HU.UTF-8") != nullptr;
    }
    ~HungarianNumericLocale() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }
    HungarianNumericLocale(const HungarianNumericLocale&) = delete;
    HungarianNumericLocale& operator=(const HungarianNumericLocale&) = delete;

    bool IsActive() const { return m_active; }

private:
    std::string m_saved;
    bool m_active = false;
};
