// Field texts of the missing-data list: the offer number, the party and the stored report, set
// into the form's 41 rows a page. A line of the report wider than a row goes on in the rows under
// it, as the screen's list shows it, and the pages are counted from the rows.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/CTavrin.h"
#include "output/BoxText.h"
#include "output/CPdfDocument.h"
#include "output/MissingDataPages.h"
#include "output/RenderTemplatePdf.h"
#include "output/TemplateTexts.h"

namespace {

constexpr UINT kMissingDataForm = 117;
constexpr int kRowsPerPage = 41;
constexpr int kFirstRowField = 10;
constexpr int kLastRowField = kFirstRowField + kRowsPerPage - 1;

// The PDF sets a heading of the list a tenth larger than the form's size; the paper printer sets
// the form's size in whole points (9.5 at 10).
constexpr double kHeadingScale = 1.1;

// How the form's rows set a line: its face and the widest of the sizes the PDF and the paper set
// it at, so that a row fits its box on both.
struct RowForm {
    double width = 0;  // points; 0 when the form is missing: every line is one row
    double size = 0;

    bool operator==(const RowForm&) const = default;

    BoxMetrics MetricsFor(const CString& line) const {
        const MissingDataMark* mark = FindMissingDataMark(line);
        const double pdfSize = mark && mark->heading ? size * kHeadingScale : size;
        const double paperSize = std::round(size);
        return BoxMetrics{MeasuringDocument().TimesFont(mark != nullptr, mark && !mark->heading), std::max(pdfSize, paperSize),
                          width};
    }
};

RowForm FormOfRows() {
    const CFormTemplate* form = LoadFormTemplate(kMissingDataForm);
    if (!form) return {};
    for (const FormDraw& draw : form->Draws())
        if (draw.kind == FormDrawKind::Text && draw.field == kFirstRowField) return RowForm{draw.w, draw.fontSize};
    return {};
}

// The rows a line takes: each holds as many whole words as fit the row's width (a word wider than
// the row is broken), without the blank that ends it.
std::vector<CString> RowsOfLine(const RowForm& form, const CString& line) {
    if (form.width <= 0 || line.IsEmpty()) return {line};
    const std::string bytes = line.ToCp1250();
    const BoxRows set = SetIntoBox(form.MetricsFor(line), bytes);
    std::vector<CString> rows;
    for (size_t row = 0; row < set.rowStarts.size(); ++row) {
        const size_t start = set.rowStarts[row];
        const size_t end = row + 1 < set.rowStarts.size() ? set.rowStarts[row + 1] : bytes.size();
        std::string text = bytes.substr(start, end - start);
        text.erase(text.find_last_not_of(' ') + 1);
        rows.push_back(CString::FromCp1250(text));
    }
    return rows;
}

// The report's lines after its first (the text before the first line break), tabs shown as
// blanks, set into the form's rows. A line's rows stand together on one page: a line that would run
// over a page's foot begins the next page, the rows it leaves empty.
std::vector<CString> SetIntoRows(const RowForm& form, const CString& report) {
    std::vector<CString> rows;
    int start = report.Find(U'\n');
    while (start >= 0) {
        const int end = report.Find(U'\n', start + 1);
        CString line = end < 0 ? report.Mid(start + 1) : report.Mid(start + 1, end - start - 1);
        line.Replace(U'\t', U' ');
        const std::vector<CString> lineRows = RowsOfLine(form, line);
        const int count = static_cast<int>(lineRows.size());
        const int left = kRowsPerPage - static_cast<int>(rows.size()) % kRowsPerPage;
        if (count > left && count <= kRowsPerPage) rows.resize(rows.size() + static_cast<size_t>(left));
        rows.insert(rows.end(), lineRows.begin(), lineRows.end());
        start = end;
    }
    return rows;
}

// The rows of the report, set again only when the report or the form changes: every field of
// every page asks for them.
const std::vector<CString>& RowsOf(const CString& report) {
    static CString setReport;
    static RowForm setForm;
    static std::vector<CString> rows;
    static bool set = false;
    const RowForm form = FormOfRows();
    if (!set || form != setForm || report != setReport) {
        rows = SetIntoRows(form, report);
        setReport = report;
        setForm = form;
        set = true;
    }
    return rows;
}

}  // namespace

int CountMissingDataPages(const CString& report) {
    const int rows = static_cast<int>(RowsOf(report).size());
    return std::max(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
}

CString CTavrin::GetMissingDataFieldText(int pageIndex, int field) const {
    if (field == 1) return FormatOfferNumber();
    if (field == 2) return PartyName;
    if (field < kFirstRowField || field > kLastRowField || pageIndex < 0) return {};
    const std::vector<CString>& rows = RowsOf(MissingDataText);
    const size_t row = static_cast<size_t>(kRowsPerPage * pageIndex + field - kFirstRowField);
    return row < rows.size() ? rows[row] : CString();
}
