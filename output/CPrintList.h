// A short list of printed lines: the supplementary risks of a site's solar plant, prepared before
// the site's solar page is drawn and read by that page's fields.
#pragma once

#include <array>

#include "platform/core/CString.h"

class CPrintList {
public:
    static constexpr int kLines = 6;

    virtual ~CPrintList() = default;

    void Clear();
    // Stores the line at the current count; lines beyond the sixth are not kept.
    void Append(const CString& line);
    // The line at that index; empty beyond the count.
    CString GetLine(int index) const;
    int GetCount() const { return m_count; }

private:
    int m_count = 0;
    std::array<CString, kLines> m_lines;
};

extern CPrintList g_SolarRiskLines;

// Refills g_SolarRiskLines with the supplementary risks of the site's solar plant (0-based site):
// one line for each risk whose limit was chosen, when the plant has the named-perils module.
void FillSolarRiskLines(int site);
