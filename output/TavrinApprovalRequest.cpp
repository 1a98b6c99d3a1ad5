// Field texts of the head-office approval request: the printed approval list (24 lines a page, as
// many pages as the list needs, a group's heading never alone at a page's foot and again at the top
// of a page that goes on with its rules), the head-office remarks, the site survey, the
// justification with its attachments, and who asked and approved.
#include <algorithm>
#include <array>
#include <vector>

#include "document/CTavrin.h"
#include "document/OptionLists.h"
#include "document/TableAt.h"
#include "output/FieldTextFormats.h"

namespace {

constexpr int kLinesPerPage = 24;
constexpr int kFirstTextField = 101;

constexpr int kSurveyDone = 2;

// The justification, then the attachments on a line of their own; empty when all three are.
CString JustificationText(const CString& justification, const CString& first, const CString& second) {
    if (justification.IsEmpty() && first.IsEmpty() && second.IsEmpty()) return {};
    CString text = justification;
    if (first.IsEmpty() && second.IsEmpty()) return text;
    text += "\nMelléklet: ";
    for (const CString* path : {&first, &second}) {
        if (path->IsEmpty()) continue;
        text += " ";
        text += *path;
    }
    return text;
}

// The lines of the list in use: up to the last one with a text or a mark.
int UsedLines(const CEngedelyezes& approvals) {
    int used = 0;
    for (int line = 0; line < approvals.GetApprovalListLineCount(); ++line) {
        if (!approvals.GetApprovalListText(line).IsEmpty() || !approvals.GetApprovalListMark(line).IsEmpty()) {
            used = line + 1;
        }
    }
    return used;
}

// The list's lines page by page, 24 rows a page: a group's heading never ends a page (it opens the
// next page with its first rule), and a page that goes on with a group's rules opens with the
// group's heading again.
std::vector<std::vector<int>> PagesOfLines(const CEngedelyezes& approvals) {
    const int used = UsedLines(approvals);
    std::vector<std::vector<int>> pages(1);
    int heading = -1;
    for (int line = 0; line < used; ++line) {
        const bool isHeading = approvals.IsApprovalListHeading(line) != 0;
        const int rows = static_cast<int>(pages.back().size());
        if (rows == kLinesPerPage || (isHeading && rows == kLinesPerPage - 1)) {
            pages.emplace_back();
            if (!isHeading && heading >= 0) pages.back().push_back(heading);
        }
        if (isHeading) heading = line;
        pages.back().push_back(line);
    }
    return pages;
}

}  // namespace

CString GetFieldStyleWord(int styleCode) { return TextIf(styleCode == 1, "bold"); }

int CTavrin::GetApprovalRequestPageCount() const { return static_cast<int>(PagesOfLines(Approvals).size()); }

CString CTavrin::GetApprovalRequestFieldText(int field, CString& styleWord, int page) const {
    const bool markField = field >= 1 && field <= kLinesPerPage;
    if (markField || (field >= kFirstTextField && field < kFirstTextField + kLinesPerPage)) {
        const std::vector<std::vector<int>> pages = PagesOfLines(Approvals);
        // A page below 1 is the first; a row after its page's last line or a page after the last
        // shows nothing.
        const size_t index = static_cast<size_t>(std::max(page, 1) - 1);
        const size_t row = static_cast<size_t>(field - (markField ? 1 : kFirstTextField));
        const int line = index < pages.size() && row < pages[index].size() ? pages[index][row] : -1;
        styleWord = GetFieldStyleWord(line >= 0 && Approvals.IsApprovalListHeading(line));
        if (line < 0) return {};
        return markField ? Approvals.GetApprovalListMark(line) : Approvals.GetApprovalListText(line);
    }
    switch (field) {
    case 33: return PartyName;
    case 34: return FormatOfferNumber();
    case 69: {
        CString remarks;
        BuildHeadOfficeRemarks(remarks);
        return remarks;
    }
    case 70: return TableAt(g_SiteSurveyTexts, SiteSurveyChoice);
    case 71: return TextIf(SiteSurveyChoice == kSurveyDone, "A helyszíni szemle jegyzőkönyvét és a fényképeket kérjük csatolni!");
    case 72: return JustificationText(ApprovalJustification, AttachmentPath1, AttachmentPath2);
    case 73: return ApproverName1;
    case 74: return ApproverName2;
    case 75: return ApproverPosition1;
    case 76: return ApproverPosition2;
    case 77: return RequesterName;
    case 78: return ApprovalDate;
    case 79: return RequestDate;
    default: return {};
    }
}
