#include "output/CPrintList.h"

CPrintList g_SolarRiskLines;

void CPrintList::Clear() {
    m_count = 0;
    for (CString& line : m_lines) line.Empty();
}

void CPrintList::Append(const CString& line) {
    if (m_count >= kLines) return;
    m_lines[static_cast<size_t>(m_count++)] = line;
}

CString CPrintList::GetLine(int index) const {
    if (index < 0 || index >= m_count) return CString();
    return m_lines[static_cast<size_t>(index)];
}
