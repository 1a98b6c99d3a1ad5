/*
 * Fills the global six-line list with the supplementary risks of one site's solar plant, formatted
 * from a fixed table in the order of the plant's limits. Clear resets the count and empties every
 * line, Append adds up to kLines lines, and GetLine reads them back, empty beyond the count.
 */
#include "output/CPrintList.h"

#include "document/CTavrin.h"

CPrintList g_SolarRiskLines;

namespace {

// One printed risk: a format with one %s and the function that turns the risk's chosen limit into
// its short text.
struct SolarRisk {
    const char* format;
    CString (*shortText)(int row);
};

// In the order of the plant's six limits.
constexpr SolarRisk kSolarRisks[] = {
    {"vihar kockázata: %s", &CNaperomu::GetStormLimitShortText},
    {"jégverés kockázata: %s", &CNaperomu::GetHailLimitShortText},
    {"hónyomás kockázata: %s", &CNaperomu::GetSnowLimitShortText},
    {"villámcsapás másod. hatása: %s", &CNaperomu::GetLightningLimitShortText},
    {"lopás kockázata: %s", &CNaperomu::GetTheftLimitShortText},
    {"vandalizmus: %s", &CNaperomu::GetVandalismLimitShortText},
};

}  // namespace

void FillSolarRiskLines(int site) {
    g_SolarRiskLines.Clear();
    // at() throws std::out_of_range for a site outside the offer, after the list was already
    // cleared.
    const CNaperomu& plant = g_Offer.Sites.at(static_cast<size_t>(site)).Solar;
    if (!plant.NamedPerilsModule) return;
    for (size_t risk = 0; risk < plant.Limits.size(); ++risk) {
        const int limit = plant.Limits[risk];
        if (limit == 0) continue;
        CString line;
        // For the second limit with short text "X" the line reads "jégverés kockázata: X".
        line.Format(kSolarRisks[risk].format, kSolarRisks[risk].shortText(limit).GetString());
        g_SolarRiskLines.Append(line);
    }
}

void CPrintList::Clear() {
    m_count = 0;
    for (CString& line : m_lines) line.Empty();
}

void CPrintList::Append(const CString& line) {
    // Appends past the sixth line are dropped without notice.
    if (m_count >= kLines) return;
    m_lines[static_cast<size_t>(m_count++)] = line;
}

CString CPrintList::GetLine(int index) const {
    if (index < 0 || index >= m_count) return CString();
    return m_lines[static_cast<size_t>(index)];
}
