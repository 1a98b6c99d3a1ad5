// Field texts of the head-office approval request: the printed approval list (24 lines a page, as
// many pages as the list needs), the head-office remarks, the site survey, the justification with
// its attachments, and who asked and approved.
#include <array>

#include "document/CTavrin.h"
#include "document/TableAt.h"
#include "output/FieldTextFormats.h"

namespace {

constexpr int kLinesPerPage = 24;
constexpr int kFirstTextField = 101;

// By SiteSurveyChoice.
constexpr std::array<const char*, 4> kSiteSurveyTexts = {"üzletkötés után", "nem szükséges", "megtörtént",
                                                         "üzletkötés előtt"};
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

}  // namespace

CString GetFieldStyleWord(int styleCode) { return TextIf(styleCode == 1, "bold"); }

int CTavrin::GetApprovalRequestPageCount() const {
    int used = 0;
    for (int line = 0; line < Approvals.GetApprovalListLineCount(); ++line) {
        if (!Approvals.GetApprovalListText(line).IsEmpty() || !Approvals.GetApprovalListMark(line).IsEmpty()) {
            used = line + 1;
        }
    }
    return used == 0 ? 1 : (used + kLinesPerPage - 1) / kLinesPerPage;
}

CString CTavrin::GetApprovalRequestFieldText(int field, CString& styleWord, int page) const {
    const int firstLine = (page > 1 ? page - 1 : 0) * kLinesPerPage;
    if (field >= 1 && field <= kLinesPerPage) {
        const int line = firstLine + field - 1;
        styleWord = GetFieldStyleWord(Approvals.IsApprovalListHeading(line));
        return Approvals.GetApprovalListMark(line);
    }
    if (field >= kFirstTextField && field < kFirstTextField + kLinesPerPage) {
        const int line = firstLine + field - kFirstTextField;
        styleWord = GetFieldStyleWord(Approvals.IsApprovalListHeading(line));
        return Approvals.GetApprovalListText(line);
    }
    switch (field) {
    case 33: return PartyName;
    case 34: return FormatOfferNumber();
    case 69: {
        CString remarks;
        BuildHeadOfficeRemarks(remarks);
        return remarks;
    }
    case 70: return TableAt(kSiteSurveyTexts, SiteSurveyChoice);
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
