// Field texts of the missing-data list: the offer number, the party and the stored report, 41 of
// its lines a page.
#include <algorithm>

#include "document/CTavrin.h"
#include "output/MissingDataPages.h"

namespace {

constexpr int kMissingDataLinesPerPage = 41;
constexpr int kFirstMissingDataField = 10;
constexpr int kLastMissingDataField = 50;

// Line number of the text, counted from 0 (line 0 is the text before the first line break); an
// empty text beyond the last line.
CString LineOf(const CString& text, int number) {
    int start = 0;
    for (int skipped = 0; skipped < number; ++skipped) {
        start = text.Find(U'\n', start);
        if (start < 0) return {};
        ++start;
    }
    const int end = text.Find(U'\n', start);
    CString line = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
    line.Replace(U'\t', U' ');
    return line;
}

}  // namespace

int CountMissingDataPages(const CString& report) {
    int lines = 0;
    for (int at = report.Find(U'\n'); at >= 0; at = report.Find(U'\n', at + 1)) ++lines;
    return std::max(1, (lines + kMissingDataLinesPerPage - 1) / kMissingDataLinesPerPage);
}

CString CTavrin::GetMissingDataFieldText(int pageIndex, int field) const {
    if (field == 1) return FormatOfferNumber();
    if (field == 2) return PartyName;
    if (field < kFirstMissingDataField || field > kLastMissingDataField || pageIndex < 0) return {};
    return LineOf(MissingDataText, kMissingDataLinesPerPage * pageIndex + field - kFirstMissingDataField + 1);
}
