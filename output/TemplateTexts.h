// The texts the form renderers (PDF and paper) write themselves instead of asking a field's
// provider, how they read a template's own texts, and the template rules both follow.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/core/CString.h"

class CFormDataSource;
struct FieldQuery;

// Numbered fields the renderers answer themselves.
constexpr int kPrintStampField = 160;
constexpr int kTitleField = 161;
constexpr int kPageNumberField = 162;

// A static text writes the letters ő ű Ő Ű as [ ] { } .
CString StaticText(CString text);

// "$89XXX" is field 89.
int FieldNumber(CString text);

// Field 160: the contracting party and today's date, "Name (yymmdd)"; a cut leaves the date whole.
CString PrintStamp(const CString& partyName);
inline constexpr size_t kPrintStampDateLength = 9;  // " (yymmdd)"
// Field 161: the program's title and version.
CString TitleText(const CString& title, const CString& version);
// Field 162 of the 1-based page; the missing-data list pads it further from the edge.
CString PageNumberText(int templateId, int pageNumber, int pageCount);

// The text of fields 160 to 162 as the renderers form them; no value for any other field and on
// the building list, whose fields of those numbers belong to its provider.
std::optional<CString> RendererFieldText(CFormDataSource& source, int templateId, int field, int pageNumber,
                                         int pageCount);

// The premium calculation's own texts write a per-cent sign as "%%"; the renderers print one. The
// fields that hold what the user typed (the party, the addresses, the broker, the activity's
// description, the numbers) print as typed.
void UndoublePercentSigns(int templateId, int field, CString& text);

// A figure: one line that holds a digit and nothing but digits, group and decimal marks, signs
// and blanks ("29.999.999.970", "150.00"). A figure wider than its box is printed smaller, never
// cut; any other text is cut as the box cuts it.
bool IsFigureText(const CString& text);

// Whether a drawing of a template stands on the page (page asks for it: template, site, sub):
// - a unit or word of ours after a value (a text named "TU" and the value's field number: "Ft",
//   "‰", "hónap") stands only beside a value, never beside an empty field;
// - on the approval request, the tick box of a list line (named "RK" and the line's number) shows
//   only beside an approval, not beside a group heading or an unused line; the drawings named with
//   "F" after their kind's letter (remarks, survey, justification, approvers) stand once, below the
//   list's last row: on the request's last page only, so that the approver signs under everything
//   asked.
// Every other drawing shows.
bool IsFormDrawShown(CFormDataSource& source, FieldQuery page, const CString& name);

// The signature lines and labels of the clause sheets and the winery clause, left out on the
// pages of the cover sheet (site -1).
bool IsLeftOutSignature(const CString& name, int site);

// A line of the missing-data list that heads or closes a group of lines: a heading (of the
// mandatory or the recommended data) or a reminder, which stands italic.
struct MissingDataMark {
    const char* marker;
    bool heading;
    bool dropsLeadingBlank;
};
// The mark of the list's text; nullptr for an ordinary line.
const MissingDataMark* FindMissingDataMark(const CString& text);
