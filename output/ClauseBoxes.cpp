#include "output/ClauseBoxes.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "output/BoxText.h"
#include "output/CPdfDocument.h"
#include "output/RenderTemplatePdf.h"

namespace {

enum class ClauseKind { OfferLevel, Site, Sheet };

// A clause box holds as many rows as its height gives at the leading the renderer sets.
struct ClauseBox {
    UINT templateId;
    const char* name;
    ClauseKind kind;
};

constexpr UINT kClauseSheet = 131;
constexpr UINT kClauseSheetContinued = 1934;
constexpr const char* kSheetBox = "T2";

constexpr ClauseBox kClauseBoxes[] = {
    {112, "T269", ClauseKind::OfferLevel},
    {108, "T330", ClauseKind::Site},
    {138, "T330", ClauseKind::Site},
    {127, "T330", ClauseKind::Site},
    {kClauseSheet, kSheetBox, ClauseKind::Sheet},
    {kClauseSheetContinued, kSheetBox, ClauseKind::Sheet},
};

const char* const kClauseSheetNote = "\n\nTovábbi feljegyzések, megállapodások a mellékelt záradék lapon!";

const ClauseBox* FindClauseBox(UINT templateId, const char* name) {
    for (const ClauseBox& box : kClauseBoxes) {
        if (box.templateId == templateId && std::strcmp(box.name, name) == 0) return &box;
    }
    return nullptr;
}

// Clause texts lose the line breaks and blanks around them (single bytes in either encoding, so
// they are cut from the converted text: the clause sheets ask for long texts many times).
std::string Trimmed(const CString& text) {
    std::string bytes = text.ToCp1250();
    const auto isControlOrBlank = [](char ch) { return ch >= 1 && ch <= ' '; };
    const auto last = std::find_if_not(bytes.rbegin(), bytes.rend(), isControlOrBlank);
    bytes.erase(last.base(), bytes.end());
    bytes.erase(bytes.begin(), std::find_if_not(bytes.begin(), bytes.end(), isControlOrBlank));
    return bytes;
}

BoxMetrics MetricsOf(CPdfDocument& document, const FormDraw& box) {
    return BoxMetrics{document.TimesFont(box.bold, box.italic), box.fontSize, box.w};
}

int RowsOf(CPdfDocument& document, const FormDraw& box) { return RowCapacity(MetricsOf(document, box), box.h); }

const FormDraw* SheetBox(UINT templateId) {
    const CFormTemplate* form = LoadFormTemplate(templateId);
    return form ? form->Find(kSheetBox) : nullptr;
}

// A box too small for its clauses shows this instead and sends them to the clause sheet.
ClauseBoxText Fill(std::string clauses, const BoxMetrics& metrics, int limit, bool sheetAsked, const CString& instead) {
    if (clauses.empty()) return {};
    if (!sheetAsked && !TextExceedsLineLimit(metrics, limit, clauses)) return {std::move(clauses), false};
    return {(instead + kClauseSheetNote).ToCp1250(), true};
}

}  // namespace

bool IsClauseBox(UINT templateId, const FormDraw& box) { return FindClauseBox(templateId, box.name.Utf8().c_str()) != nullptr; }

std::vector<std::string> ClauseSheetParts(CPdfDocument& document, CFormDataSource& source) {
    std::string clauses = Trimmed(source.GetAllClauses());
    if (clauses.empty()) return {};
    const FormDraw* first = SheetBox(kClauseSheet);
    if (!first) return {clauses};
    const FormDraw* rest = SheetBox(kClauseSheetContinued);
    if (!rest) rest = first;
    // Both sheets' boxes are of one height; the smaller of the two keeps every row on paper.
    const int rows = std::min(RowsOf(document, *first), RowsOf(document, *rest));
    // Every clause sheet of a document asks for the same split: it is worked out once for a text
    // and the faces, sizes and widths of the two boxes.
    using SplitKey = std::tuple<std::string, bool, bool, double, double, bool, bool, double, double, int>;
    static std::pair<SplitKey, std::vector<std::string>> s_last;
    SplitKey key{std::move(clauses), first->bold, first->italic, first->fontSize, first->w,
                 rest->bold,         rest->italic, rest->fontSize, rest->w,       rows};
    if (key != s_last.first) {
        s_last.second = SplitClauseText(std::get<0>(key), MetricsOf(document, *first), MetricsOf(document, *rest), rows);
        s_last.first = std::move(key);
    }
    return s_last.second;
}

std::optional<ClauseBoxText> FillClauseBox(CPdfDocument& document, CFormDataSource& source, UINT templateId,
                                           const FormDraw& draw, int site, int sheetNumber) {
    const ClauseBox* box = FindClauseBox(templateId, draw.name);
    if (!box) return std::nullopt;
    BoxMetrics metrics = MetricsOf(document, draw);
    switch (box->kind) {
    case ClauseKind::OfferLevel:
        return Fill(Trimmed(source.GetOfferLevelClauses()), metrics, RowsOf(document, draw), source.IsOfferClausePage(),
                    source.GetSmeQuestionsText());
    case ClauseKind::Site:
        return Fill(Trimmed(source.GetSiteClauses(site)), metrics, RowsOf(document, draw), false,
                    source.GetExcludedGroupsText(site));
    case ClauseKind::Sheet: {
        std::vector<std::string> parts = ClauseSheetParts(document, source);
        size_t index = static_cast<size_t>(sheetNumber > 1 ? sheetNumber - 1 : 0);
        ClauseBoxText text;
        if (index < parts.size()) text.text = std::move(parts[index]);
        text.overflow = parts.size() > 1;
        return text;
    }
    }
    return std::nullopt;
}

bool ClauseBoxOverflows(CPdfDocument& document, CFormDataSource& source, UINT templateId, int site) {
    for (const ClauseBox& box : kClauseBoxes) {
        if (box.templateId != templateId || box.kind == ClauseKind::Sheet) continue;
        const CFormTemplate* form = LoadFormTemplate(templateId);
        const FormDraw* draw = form ? form->Find(box.name) : nullptr;
        if (!draw) return false;
        return FillClauseBox(document, source, templateId, *draw, site, 1)->overflow;
    }
    return false;
}
