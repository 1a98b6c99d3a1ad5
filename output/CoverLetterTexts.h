// The texts of the cover letter's coverage table and of the trailer under it, shared by the PDF
// document and the printed page: one row for each cover the offer has a premium for, with its
// name and the insured events; the valuation bases and the standard sentences of the trailer.
#pragma once

#include <vector>

#include "platform/core/CString.h"

class CTavrin;

struct CoverLine {
    CString subLabel;     // empty for a row without sub-rows
    CString description;
    int printedLines;     // lines the description takes on the printed page
};

struct CoverRow {
    CString label;
    std::vector<CoverLine> lines;
    bool liability = false;  // the last row: no gap under it in the PDF; its label printed once on paper

    bool HasSubRows() const { return !lines.empty() && !lines.front().subLabel.IsEmpty(); }
    int PrintedLines() const;
};

// The rows of the offer's covers in the table's order; the liability row, when present, is the
// last. lineBreak ends the first part of the two descriptions that are set in two parts.
std::vector<CoverRow> CoverageRows(const CTavrin& offer, const char* lineBreak);

// The valuation basis of the buildings (machinery 0) or of the machinery, or "telephelyenként
// eltérő" when the sites differ.
CString CommonValuationText(const CTavrin& offer, int machinery);

// Whether the offer has a remark for the cover letter (blanks do not count).
bool HasCoverLetterRemark(const CTavrin& offer);

inline constexpr const char* kRemarkHeading = "Megjegyzés (ajánlatkéréstől való eltérés, stb.):";
inline constexpr const char* kCoverTrailerSentences[] = {
    "A biztosítási szerződés értékkövetéses rendszerű.",
    "Díjkalkulációnk a fenti dátumtól számított 30 napig érvényes.",
    "Jelen levelünk tájékoztató jellegű, a biztosítási szerződés megkötése esetén az érvényes, átadott feltételeink "
    "a mérvadóak.",
};
inline constexpr const char* kAttachmentLine = "Melléklet: Corvalinde díjkalkuláció";
