#include "output/RenderTemplateGdi.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "output/BoxText.h"
#include "output/CPdfDocument.h"
#include "output/RenderTemplatePdf.h"
#include "output/TemplateTexts.h"
#include "platform/core/CLocaleScope.h"
#include "platform/core/WaitCursor.h"

namespace {

constexpr int kPremiumCalculation = 106;
constexpr int kOfferPage3 = 112;
constexpr int kMissingDataList = 117;
constexpr int kClauseSheet = 131;
constexpr int kDirectDebitMandate = 169;
constexpr int kBuildingList = 171;

constexpr double kPointsPerInch = 72;

// The face the PDF renderer sets the forms in; the printers' Times New Roman has its letters' widths.
constexpr const char* kTimesFace = "Times New Roman";

// The templates are laid out for the PDF page; the printer's page starts at its printable area.
struct Offset {
    double x, y;
};

Offset OffsetOf(const PaperPageRequest& request) {
    if (request.templateId != kBuildingList) return {-0.15, -0.08};
    return request.preview ? Offset{-0.5, 0.25} : Offset{0.125, 0.125};
}

// ---- Fixed drawings ----------------------------------------------------------------------------

constexpr int kLogoBitmap = 144;
constexpr double kLogoLeft = 5.0517, kLogoRight = 7.731, kLogoHeight = 0.45;

struct LogoPlacement {
    int templateId;
    double top;
};
constexpr LogoPlacement kLogos[] = {{kPremiumCalculation, 0.36}, {110, 0.06}, {kClauseSheet, 0.06}, {kDirectDebitMandate, 0.06}};

struct RulePlacement {
    int templateId;
    double y1, x1, y2, x2;
};
constexpr RulePlacement kRules[] = {{kDirectDebitMandate, 1.4, 0.02, 1.44, 8.02}, {kClauseSheet, 0.56, 0.6, 0.56, 7.52}};
constexpr int kRulePen = 3;
constexpr int kSolid = 0;

void DrawFixedDrawings(CPage& page, int templateId) {
    for (const LogoPlacement& logo : kLogos) {
        if (logo.templateId != templateId) continue;
        page.DrawBitmap(logo.top, kLogoLeft, logo.top + kLogoHeight, kLogoRight, "talvor0.bmp", kLogoBitmap);
    }
    for (const RulePlacement& rule : kRules) {
        if (rule.templateId == templateId) page.DrawLine(rule.y1, rule.x1, rule.y2, rule.x2, kRulePen, kSolid);
    }
}

// ---- Texts -------------------------------------------------------------------------------------

// The templates whose numbered fields have a provider on paper; the others' fields stay empty.
constexpr int kTemplatesWithFields[] = {106, 107, 108, 110, 111, 112, 113, 115, 117, 126, 127,
                                        129, 136, 137, 138, 139, 140, 141, 154, 169, 171};

bool HasFields(int templateId) {
    return std::find(std::begin(kTemplatesWithFields), std::end(kTemplatesWithFields), templateId) !=
           std::end(kTemplatesWithFields);
}

// The font and alignment of a text; a text that names none keeps the previous text's.
struct TextStyle {
    double size = 0;  // 0: the page's size
    bool bold = false, italic = false;
    int alignment = PageStyle::Plain;
};

int AlignmentOf(const CString& hAlign) {
    if (hAlign == "center") return PageStyle::Centre;
    if (hAlign == "right") return PageStyle::Right;
    return PageStyle::Plain;
}

// A provider's alignment, given as the PDF library's.
int AlignmentOf(int providerAlignment) {
    if (providerAlignment == HPDF_TALIGN_CENTER) return PageStyle::Centre;
    if (providerAlignment == HPDF_TALIGN_RIGHT) return PageStyle::Right;
    return PageStyle::Plain;
}

void ApplyProviderStyle(const FieldText& field, TextStyle& style) {
    if (field.alignment >= 0) style.alignment = AlignmentOf(field.alignment);
    if (field.bold >= 0) style.bold = field.bold != 0;
    if (field.italic >= 0) style.italic = field.italic != 0;
}

// The sizes written are the PDF's; a size too small to mean anything stands for 10 points.
constexpr double kSmallestSize = 0.5;
constexpr double kDefaultSize = 10;

// A text's box in inches on the page.
struct Area {
    double top, left, bottom, right;
};

class PaperRenderer {
public:
    PaperRenderer(CPage& page, CFormDataSource& source, const PaperPageRequest& request)
        : m_page(page), m_source(source), m_request(request), m_offset(OffsetOf(request)) {
        if (request.templateId == kBuildingList) {
            // The building list's rows are wider than the printable area; nothing of them is cut.
            constexpr int kWideRows = 15000;
            m_page.State().pageWidth = kWideRows;
            m_page.SetRightLimit(kWideRows);
        }
    }

    void Draw(const FormDraw& draw) {
        if (draw.name.IsEmpty() || !IsFormDrawShown(m_source, QueryFor(0), draw.name)) return;
        switch (draw.name.GetAt(0)) {
        case U'N': DrawFrame(AreaOf(draw)); break;
        case U'R': DrawRectangle(draw); break;
        case U'L': DrawLine(draw); break;
        case U'T': DrawText(draw); break;
        default: break;
        }
    }

private:
    int TemplateId() const { return m_request.templateId; }

    Area AreaOf(const FormDraw& draw) const {
        const double left = draw.x / kPointsPerInch + m_offset.x;
        const double top = draw.y / kPointsPerInch + m_offset.y;
        return Area{top, left, top + draw.h / kPointsPerInch, left + draw.w / kPointsPerInch};
    }

    bool IsLeftOut(const FormDraw& draw) const {
        return TemplateId() == kClauseSheet && IsLeftOutSignature(draw.name, m_request.site);
    }

    void DrawFrame(const Area& a) {
        m_page.DrawLine(a.top, a.left, a.top, a.right, 1, kSolid);
        m_page.DrawLine(a.bottom, a.left, a.bottom, a.right, 1, kSolid);
        m_page.DrawLine(a.top, a.left, a.bottom, a.left, 1, kSolid);
        m_page.DrawLine(a.top, a.right, a.bottom, a.right, 1, kSolid);
    }

    // Filled in its colour without an outline, or outlined when it has no fill; a black fill
    // draws nothing.
    void DrawRectangle(const FormDraw& draw) {
        // The mandate's frame: the printed form has its own rule instead.
        if (TemplateId() == kDirectDebitMandate && draw.name == "Rectangle1") return;
        const Area a = AreaOf(draw);
        if (!draw.fillGiven) {
            m_page.DrawBox(a.top, a.left, a.bottom, a.right, 1, 0, kSolid);
            return;
        }
        const COLORREF colour = PrintColour(draw.lastColor);
        if (colour != RGB(0, 0, 0)) m_page.DrawFilledBox(a.top, a.left, a.bottom, a.right, 0, colour, kSolid);
    }

    COLORREF PrintColour(const FormColor& color) {
        COLORREF colour = RGB(color.red, color.green, color.blue);
        SubstituteTint(m_source, colour);
        return colour;
    }

    void DrawLine(const FormDraw& draw) {
        if (IsLeftOut(draw)) return;
        constexpr double kThickerThan = 0.009;  // inches
        int pen = draw.lineEdgeGiven && draw.lineThicknessInches > kThickerThan ? 2 : 1;
        if (TemplateId() == kOfferPage3) GetEmphasisPenWidthGdi(draw.name, m_source.GetPaymentRule(), pen);
        const Area a = AreaOf(draw);
        m_page.DrawLine(a.top, a.left, a.bottom, a.right, pen, kSolid);
    }

    // The font and alignment a text names carry over to the texts after it.
    void TakeTemplateStyle(const FormDraw& draw) {
        if (draw.fontGiven) {
            m_style.size = draw.fontSize < kSmallestSize ? kDefaultSize : draw.fontSize;
            m_style.bold = draw.bold;
            m_style.italic = draw.italic;
        }
        if (draw.paraGiven) m_style.alignment = AlignmentOf(draw.hAlign);
    }

    FieldQuery QueryFor(int field) const {
        FieldQuery query;
        query.templateId = TemplateId();
        query.field = field;
        query.site = m_request.site;
        query.pageIndex = m_request.pageNumber - 1;
        query.sub = m_request.sub;
        query.count = m_request.count;
        query.variant = m_request.site == -1 ? 2 : 1;
        return query;
    }

    // The text of a numbered field, as it stands; false when the field stays empty. The
    // provider's style (the building list's alignment and weight, the approval request's bold
    // headings) carries over like a template's.
    bool ResolveField(int field, CString& text, TextStyle& style, bool& underline) {
        m_ownText = false;
        if (auto own = RendererFieldText(m_source, TemplateId(), field, m_request.pageNumber, m_request.pageCount)) {
            text = *own;
            m_ownText = true;
            return true;
        }
        if (!HasFields(TemplateId())) return false;
        const FieldText answer = m_source.GetFieldText(QueryFor(field));
        if (!answer.present || answer.text.IsEmpty()) return false;
        text = answer.text;
        ApplyProviderStyle(answer, m_style);
        ApplyProviderStyle(answer, style);
        UndoublePercentSigns(TemplateId(), field, text);
        if (TemplateId() == kMissingDataList) MarkMissingDataLine(text, style, underline);
        return true;
    }

    static void MarkMissingDataLine(CString& text, TextStyle& style, bool& underline) {
        const MissingDataMark* mark = FindMissingDataMark(text);
        if (!mark) return;
        style.bold = true;
        underline = mark->heading;
        style.italic = !mark->heading;
        if (mark->dropsLeadingBlank && text.GetAt(0) == U' ') text.Delete(0);
    }

    static int StyleFlags(const TextStyle& style, bool underline) {
        return (style.bold ? PageStyle::Bold : 0) | (style.italic ? PageStyle::Italic : 0) |
               (underline ? PageStyle::Underline : 0) | style.alignment;
    }

    int PointSizeOf(const FormDraw& draw, const TextStyle& style) const {
        double size = style.size;
        if (TemplateId() == kDirectDebitMandate || (TemplateId() == kOfferPage3 && draw.name == "T300")) size -= 1;
        return static_cast<int>(std::lround(size));
    }

    void DrawText(const FormDraw& draw) {
        if (IsLeftOut(draw)) return;
        TakeTemplateStyle(draw);
        TextStyle style = m_style;
        bool underline = false;
        CString text;
        const bool isField = draw.text.GetLength() > 0 && draw.text.GetAt(0) == U'$';
        if (isField) {
            if (!ResolveField(FieldNumber(draw.text), text, style, underline)) return;
        } else {
            text = StaticText(draw.text);
        }
        const Area a = AreaOf(draw);
        int size = PointSizeOf(draw, style);
        if (isField && draw.rotate != 90) FitIntoItsBox(draw, style, size, text);
        if (draw.rotate == 90) {
            constexpr double kRotatedMargin = 0.03937;
            m_page.PrintTextBox(a.top - kRotatedMargin, a.left, a.bottom + kRotatedMargin, a.right, PageStyle::NoClip,
                                size, text, 900);
            return;
        }
        const int background = draw.background ? static_cast<int>(PrintColour(*draw.background)) : 0;
        CPrintRegion* region = m_page.CreateRegionInches(a.top, a.left, a.bottom, a.right, background);
        if (!region) return;  // off the page
        const int flags = StyleFlags(style, underline);
        if (DrawRowsAsInThePdf(draw, style, *region, flags, size, text)) return;
        const int shown = IsFigureText(text) ? FigureSizeIn(*region, flags, size, text) : size;
        // A field's text is printed as it stands: the offer's data must not switch the markup.
        if (isField) text = EscapeMarkup(text);
        CPage::PrintMarkupText(&m_page, region, 0, 0, flags, shown, text);
    }

    // A field's text its box cannot hold is printed as the PDF sets it: smaller, or cut with "…",
    // here in whole points. In another face than the PDF's the printer's own measure decides.
    void FitIntoItsBox(const FormDraw& draw, const TextStyle& style, int& size, CString& text) const {
        if (IsFigureText(text) || m_page.SetFontName(nullptr) != kTimesFace) return;
        const size_t keptTail = m_ownText && FieldNumber(draw.text) == kPrintStampField ? kPrintStampDateLength : 0;
        const BoxFit fit = FitIntoBox(MeasuringDocument().TimesFont(style.bold, style.italic), size, draw.w, draw.h,
                                      text.ToCp1250(), keptTail, true);
        if (!fit.cut && fit.size == size) return;
        size = static_cast<int>(std::lround(fit.size));
        if (fit.cut) text = CString::FromCp1250(fit.text);
    }

    // The point size, at most the text's own, at which a figure stands whole on one line of the
    // region: a figure is printed smaller rather than cut.
    int FigureSizeIn(const CPrintRegion& region, int style, int size, const CString& figure) {
        for (; size > 1; --size) {
            m_page.SaveState();
            DrawState& state = m_page.State();
            state.text = figure;
            state.pointSize = size;
            state.style = style;
            state.top = region.yOrigin;
            state.left = region.xOrigin;
            state.right = region.right;
            state.bottom = region.bottom;
            const int fit = m_page.Printer().MeasureText(state);
            m_page.RestoreState();
            if (fit >= figure.GetLength()) break;
        }
        return size;
    }

    // A text of more than one row in the PDF's face shows the rows the PDF file shows, at its
    // pitch, each whole: the printer's own line breaks and line height would show other lines, the
    // last one cut by the box's edge. False for a text of one row or in another face.
    bool DrawRowsAsInThePdf(const FormDraw& draw, const TextStyle& style, CPrintRegion& region, int flags, int size,
                            const CString& text) {
        if (m_page.SetFontName(nullptr) != kTimesFace) return false;
        const BoxMetrics box{MeasuringDocument().TimesFont(style.bold, style.italic), static_cast<double>(size), draw.w};
        const ShownRows shown = RowsShown(box, draw.h, text.ToCp1250());
        if (shown.set < 2) return false;
        // Each row on a line of its own, held to the box's width as the PDF's rows are.
        flags |= PageStyle::SingleLine | PageStyle::NoClip;
        for (size_t row = 0; row < shown.rows.size(); ++row) {
            m_page.PrintPlainInRegion(region, static_cast<double>(row) * shown.leading / kPointsPerInch, 0, flags, size,
                                      CString::FromCp1250(shown.rows[row]));
        }
        return true;
    }

    CPage& m_page;
    CFormDataSource& m_source;
    const PaperPageRequest& m_request;
    Offset m_offset;
    TextStyle m_style;
    bool m_ownText = false;  // the field's text is the renderer's own, not its provider's
};

}  // namespace

void RenderTemplateGdi(CPage& page, CFormDataSource& source, const PaperPageRequest& request) {
    CWaitCursor busy;
    DrawFixedDrawings(page, request.templateId);
    if (const CFormTemplate* form = LoadPaperFormTemplate(static_cast<UINT>(request.templateId))) {
        RenderFormTemplateGdi(page, source, *form, request);
    }
}

void RenderFormTemplateGdi(CPage& page, CFormDataSource& source, const CFormTemplate& form,
                           const PaperPageRequest& request) {
    PaperRenderer renderer(page, source, request);
    for (const FormDraw& draw : form.Draws()) renderer.Draw(draw);
}

PaperFormReach GetPaperFormReach(int templateId) {
    constexpr double kA4Width = 8.27, kA4Height = 11.69;  // inches
    const CFormTemplate* form = LoadPaperFormTemplate(static_cast<UINT>(templateId));
    if (!form) return {kA4Width, kA4Height};
    PaperFormReach reach;
    const auto take = [&reach](double right, double bottom) {
        reach.right = std::max(reach.right, right);
        reach.bottom = std::max(reach.bottom, bottom);
    };
    for (const LogoPlacement& logo : kLogos) {
        if (logo.templateId == templateId) take(kLogoRight, logo.top + kLogoHeight);
    }
    for (const RulePlacement& rule : kRules) {
        if (rule.templateId == templateId) take(std::max(rule.x1, rule.x2), std::max(rule.y1, rule.y2));
    }
    PaperPageRequest request;
    request.templateId = templateId;
    const Offset offset = OffsetOf(request);
    for (const FormDraw& draw : form->Draws()) {
        if (draw.name.IsEmpty() || std::u32string_view(U"NRLT").find(draw.name.GetAt(0)) == std::u32string_view::npos)
            continue;
        take((draw.x + std::max(draw.w, 0.0)) / kPointsPerInch + offset.x,
             (draw.y + std::max(draw.h, 0.0)) / kPointsPerInch + offset.y);
    }
    return reach;
}

void GetEmphasisPenWidthGdi(const CString& name, int paymentRule, int& penWidth) {
    if (name.GetLength() != 4 || name.GetAt(0) != U'L') return;
    const int line = AfxAtol(name.Mid(1));
    if (line >= 190 && line <= 193) {
        penWidth = paymentRule == 1 ? 2 : 1;
    } else if (line >= 194 && line <= 197) {
        penWidth = paymentRule == 2 ? 2 : 1;
    }
}
