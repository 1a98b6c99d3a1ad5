/*
 * Forms the texts the form renderers write for themselves: the print stamp, the title and the page
 * number. It also applies the template rules both renderers share: reading field numbers and
 * static texts, undoubling per-cent signs, recognising figures, and deciding whether a drawing is
 * shown. IsFormDrawShown asks the data source for other fields of the same page, including the
 * next page's first list line, to decide.
 */
#include "output/TemplateTexts.h"

#include <algorithm>

#include "output/CFormDataSource.h"
#include "platform/core/CLocaleScope.h"
#include "platform/core/Clock.h"

namespace {

constexpr int kBuildingListTemplate = 171;
constexpr int kMissingDataTemplate = 117;
constexpr int kPremiumCalcTemplate = 106;
constexpr int kApprovalRequestTemplate = 139;
constexpr int kFirstApprovalTextField = 101;

// The premium calculation's fields of what the user typed: party, risk location, broker, offer
// number, activity description and the policy number being reworked.
constexpr int kPremiumCalcUserFields[] = {1, 2, 47, 88, 90, 91};

// Entries are checked in order, and the first marker found in the line wins.
constexpr MissingDataMark kMissingDataMarks[] = {
    {"Kötelezően kitöltendő adatok", true, true},
    {"Ajánlott, nem kötelező adatok", true, true},
    {"Kérjük, ne felejtsék el kitölteni", false, true},
    {"Kérjük, ne felejtsék el megjelölni", false, true},
    {"az ajánlatot és a nyilatkozatot", false, false},
    {"Záradékok, megállapodások", false, false},
};

// Only the longer lines of the list carry a mark.
constexpr int kShortestMarkedLine = 26;

}  // namespace

CString StaticText(CString text) {
    // None of the replacement letters is a bracket or a brace, so the order of these replacements
    // does not matter.
    text.Replace(U'[', U'ő');
    text.Replace(U']', U'ű');
    text.Replace(U'{', U'Ő');
    text.Replace(U'}', U'Ű');
    return text;
}

int FieldNumber(CString text) {
    text.Remove(U'$');
    text.Trim();
    // Blanks are trimmed on both sides of the X run, so "$ 7 X" also gives 7.
    text.TrimRight(U'X');
    text.Trim();
    return AfxAtol(text);
}

CString PrintStamp(const CString& partyName) {
    COleDateTime today = Clock::Today();
    CString stamp;
    // The year is taken modulo 100, and each part is padded to two digits.
    stamp.Format("%s (%02d%02d%02d)", partyName.GetString(), today.GetYear() % 100, today.GetMonth(), today.GetDay());
    return stamp;
}

CString TitleText(const CString& title, const CString& version) {
    CString text;
    text.Format("%s V%s", title.GetString(), version.GetString());
    return text;
}

CString PageNumberText(int templateId, int pageNumber, int pageCount) {
    CString text;
    // The missing-data list ends with three blanks instead of one.
    text.Format(templateId == kMissingDataTemplate ? "%d. oldal, összesen: %d   " : "%d. oldal, összesen: %d ",
                pageNumber, pageCount);
    return text;
}

std::optional<CString> RendererFieldText(CFormDataSource& source, int templateId, int field, int pageNumber,
                                         int pageCount) {
    // This check comes before the field check, so none of fields 160 to 162 on the building list
    // is answered here.
    if (templateId == kBuildingListTemplate) return std::nullopt;
    switch (field) {
    case kPrintStampField: return PrintStamp(source.GetContractingPartyName());
    case kTitleField: return TitleText(source.GetAppTitle(), source.GetAppVersion());
    case kPageNumberField: return PageNumberText(templateId, pageNumber, pageCount);
    default: return std::nullopt;
    }
}

void UndoublePercentSigns(int templateId, int field, CString& text) {
    // Every other template, and the premium calculation's user fields, are left as they are; "10
    // %%" on another field of the premium calculation becomes "10 %".
    if (templateId != kPremiumCalcTemplate || std::ranges::find(kPremiumCalcUserFields, field) != std::end(kPremiumCalcUserFields)) {
        return;
    }
    text.Replace("%%", "%");
}

bool IsFigureText(const CString& text) {
    // Every character of a figure is a single byte of the text.
    bool digit = false;
    // Each byte of a non-ASCII letter is outside the accepted set, so any such letter makes the
    // text not a figure. Empty text has no digit and gives false.
    for (const char c : text.Utf8()) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.' && c != ',' && c != ' ' && c != '-' && c != '+') return false;
    }
    return digit;
}

bool IsFormDrawShown(CFormDataSource& source, FieldQuery page, const CString& name) {
    if (name.GetLength() < 3) return true;
    if (name.GetAt(0) == U'T' && name.GetAt(1) == U'U') {
        // page is a copy, so changing its field does not affect the caller's query. "TU12" asks
        // for field 12 of the same page.
        page.field = AfxAtol(name.Mid(2));
        FieldText value = source.GetFieldText(page);
        value.text.Trim();
        return value.present && !value.text.IsEmpty();
    }
    if (page.templateId != kApprovalRequestTemplate) return true;
    if (name.GetAt(1) == U'F') {
        // The block follows the list's last row: it stands on the page after which no row follows.
        FieldQuery next = page;
        // The next page's sub is at least 2: a sub of -1, 0 or 1 checks page 2, and a sub of 3
        // checks page 4.
        next.sub = (page.sub > 1 ? page.sub : 1) + 1;
        next.field = kFirstApprovalTextField;
        const FieldText nextRow = source.GetFieldText(next);
        return !nextRow.present || nextRow.text.IsEmpty();
    }
    if (name.GetAt(0) != U'R' || name.GetAt(1) != U'K') return true;
    // The line number counts from the first text field, so "RK1" is field 101 and "RK3" is field
    // 103.
    page.field = kFirstApprovalTextField - 1 + AfxAtol(name.Mid(2));
    const FieldText line = source.GetFieldText(page);
    return line.present && !line.text.IsEmpty() && line.bold != 1;
}

bool IsLeftOutSignature(const CString& name, int site) {
    static constexpr const char* kSignatures[] = {"L1", "L2", "L3", "T3", "T4", "T5"};
    // Names are matched whole; on any other site all six names are shown.
    return site == -1 && std::any_of(std::begin(kSignatures), std::end(kSignatures),
                                     [&](const char* each) { return name == each; });
}

const MissingDataMark* FindMissingDataMark(const CString& text) {
    // Lines shorter than kShortestMarkedLine are never searched for a marker.
    if (text.GetLength() < kShortestMarkedLine) return nullptr;
    for (const MissingDataMark& mark : kMissingDataMarks) {
        if (text.Find(mark.marker) >= 0) return &mark;
    }
    return nullptr;
}
