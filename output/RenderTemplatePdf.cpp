#include "output/RenderTemplatePdf.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

#include "output/BoxText.h"
#include "output/TemplateFieldProviders.h"
#include "output/CPdfDocument.h"
#include "output/ClauseBoxes.h"
#include "output/TemplateTexts.h"
#include "platform/core/CLocaleScope.h"
#include "platform/core/Resources.h"
#include "platform/core/WaitCursor.h"

namespace {

// The page frame of the templates: y is flipped against a fixed page height, and the landscape
// building list is drawn with a margin.
constexpr UINT kBuildingListTemplate = 171;
constexpr double kPortraitHeight = 841.824;
constexpr double kLandscapeHeight = 595.296;
constexpr double kLandscapeMargin = 18;

// The numbered field the offer draws itself.
constexpr int kOfferDrawnField = 163;

constexpr UINT kLogo = 174;

struct PageFrame {
    double height;
    double margin;
};

PageFrame FrameOf(UINT templateId) {
    return templateId == kBuildingListTemplate ? PageFrame{kLandscapeHeight, kLandscapeMargin}
                                               : PageFrame{kPortraitHeight, 0};
}

struct Box {
    double left, top, right, bottom;
};

Box BoxOf(const FormDraw& draw, const PageFrame& frame) {
    double left = draw.x + frame.margin;
    double top = frame.height - (draw.y + frame.margin);
    return Box{left, top, left + draw.w, frame.height - (draw.y + frame.margin + draw.h)};
}

bool IsOneOf(const CString& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* each) { return name == each; });
}

// ---- Pictures ----------------------------------------------------------------------------------

struct LogoPlacement {
    UINT templateId;
    bool withProductGroup;  // the row applies with (or without) a product group
    bool either;            // the row applies in both cases
    double x, yBelowTop, scale;
};

constexpr LogoPlacement kLogoPlacements[] = {
    {110, false, true, 349, 60, 0.72},
    {131, false, true, 349, 60, 0.72},
    {1934, false, true, 349, 60, 0.72},
    {1945, false, true, 349, 60, 0.72},
    {106, true, false, 410, 60, 0.54},
    {106, false, false, 349, 68, 0.72},
    {129, false, true, 349, 70, 0.72},
    {130, false, true, 349, 70, 0.72},
    {169, false, true, 373, 54, 0.72 * 0.92},
    {153, false, true, 400, 54, 0.72 * 0.8},
};

// The forms whose logo moves up to make room for the product-group picture.
constexpr UINT kLogoRaisedWithProductGroup[] = {110, 131, 1934, 1945};
constexpr double kLogoRaise = 15;

// The forms with a black rule under the logo.
constexpr UINT kRuledForms[] = {131, 1934, 1945};

struct PicturePlacement {
    UINT templateId;
    int scaleKind;
    double x, yBelowTop;
};

constexpr PicturePlacement kPicturePlacements[] = {
    {110, 0, 470, 118},
    {106, 14, 361, 80},
    {129, 11, 518, 320},
};

template <typename Range>
bool Contains(const Range& ids, UINT templateId) {
    return std::find(std::begin(ids), std::end(ids), templateId) != std::end(ids);
}

void DrawImage(CPdfDocument& document, HPDF_Page page, UINT resourceId, double x, double y, double scale) {
    HPDF_Image image = document.JpegImage(resourceId);
    if (!image) return;
    HPDF_Page_DrawImage(page, image, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y),
                        static_cast<HPDF_REAL>(HPDF_Image_GetWidth(image) * scale),
                        static_cast<HPDF_REAL>(HPDF_Image_GetHeight(image) * scale));
}

void DrawRule(HPDF_Page page) {
    HPDF_Page_SetLineWidth(page, 2);
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    HPDF_Page_MoveTo(page, 54, 777.824f);
    HPDF_Page_LineTo(page, 554, 777.824f);
    HPDF_Page_Stroke(page);
}

void DrawPictures(CPdfDocument& document, HPDF_Page page, CFormDataSource& source, UINT templateId) {
    const double height = HPDF_Page_GetHeight(page);
    const bool productGroup = source.HasProductGroup();
    for (const LogoPlacement& logo : kLogoPlacements) {
        if (logo.templateId != templateId || !(logo.either || logo.withProductGroup == productGroup)) continue;
        double y = height - logo.yBelowTop;
        if (productGroup && Contains(kLogoRaisedWithProductGroup, templateId)) y += kLogoRaise;
        DrawImage(document, page, kLogo, logo.x, y, logo.scale);
        if (Contains(kRuledForms, templateId)) DrawRule(page);
        break;
    }
    UINT picture = productGroup ? source.GetProductGroupPicture() : 0;
    if (picture == 0) return;
    for (const PicturePlacement& place : kPicturePlacements) {
        if (place.templateId != templateId) continue;
        DrawImage(document, page, picture, place.x, height - place.yBelowTop, source.GetProductGroupValue(place.scaleKind));
    }
}

// ---- Lines and rectangles ----------------------------------------------------------------------

double LineWidthOf(double thicknessInches) {
    if (thicknessInches > 0.019) return 1.8;
    if (thicknessInches > 0.01) return 1.0;
    return 0;  // the thinnest line the viewer draws
}

void DrawLine(HPDF_Page page, CFormDataSource& source, UINT templateId, const FormDraw& draw, const Box& box) {
    double width = LineWidthOf(draw.lineThicknessInches);
    if (templateId == 112) GetEmphasisLineWidthPdf(draw.name, source.GetPaymentRule(), width);
    if (!(box.left > 0 && box.top > 0 && box.right > 0 && box.bottom > 0)) return;
    HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(width));
    HPDF_Page_SetRGBStroke(page, 0, 0, 0);
    // Corner to corner: a form's lines are horizontal or vertical boxes of no height or width.
    HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(box.left), static_cast<HPDF_REAL>(box.top));
    HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(box.right), static_cast<HPDF_REAL>(box.bottom));
    HPDF_Page_Stroke(page);
}

// A rectangle is filled (in its tint) or outlined, never both.
void DrawRectangle(HPDF_Page page, CFormDataSource& source, const FormDraw& draw, const Box& box) {
    const bool edgeShows = !draw.edgeHidden;
    if (edgeShows && !(box.left > 0 && box.bottom > 0 && draw.w > 0 && draw.h > 0)) return;
    const auto lineWidth = static_cast<HPDF_REAL>(draw.edgeThickness > 0.001 ? draw.edgeThickness : 1);
    const auto left = static_cast<HPDF_REAL>(box.left);
    const auto bottom = static_cast<HPDF_REAL>(box.bottom);
    if (!draw.fill.IsBlack()) {
        COLORREF colour = RGB(draw.fill.red, draw.fill.green, draw.fill.blue);
        SubstituteTint(source, colour);
        const auto red = static_cast<HPDF_REAL>(GetRValue(colour) / 255.0);
        const auto green = static_cast<HPDF_REAL>(GetGValue(colour) / 255.0);
        const auto blue = static_cast<HPDF_REAL>(GetBValue(colour) / 255.0);
        HPDF_Page_SetRGBFill(page, red, green, blue);
        HPDF_Page_SetLineWidth(page, lineWidth);
        HPDF_Page_SetRGBStroke(page, red, green, blue);
        HPDF_Page_Rectangle(page, left, bottom, static_cast<HPDF_REAL>(draw.w), static_cast<HPDF_REAL>(draw.h));
        HPDF_Page_Fill(page);
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
    } else if (edgeShows) {
        HPDF_Page_SetLineWidth(page, lineWidth);
        HPDF_Page_SetRGBStroke(page, 0, 0, 0);
        HPDF_Page_Rectangle(page, left, bottom, static_cast<HPDF_REAL>(draw.w), static_cast<HPDF_REAL>(draw.h));
        HPDF_Page_Stroke(page);
    }
}

// ---- Texts -------------------------------------------------------------------------------------

struct TextStyle {
    double size;
    bool bold, italic;
    int alignment;
};

HPDF_TextAlignment AlignmentOf(const CString& hAlign) {
    if (hAlign == "center") return HPDF_TALIGN_CENTER;
    if (hAlign == "right") return HPDF_TALIGN_RIGHT;
    if (hAlign == "justify") return HPDF_TALIGN_JUSTIFY;
    return HPDF_TALIGN_LEFT;
}

// The headings of the missing-data list stand a tenth larger.
constexpr double kMissingDataHeadingScale = 1.1;

// Field styles that follow from a field's text on particular forms.
void StyleField(UINT templateId, int field, CString& text, TextStyle& style) {
    const int length = text.GetLength();
    if (templateId == 106) {
        UndoublePercentSigns(templateId, field, text);
        if (field == 1 && length > 60) style.size = 10;
        if (field == 92 && length > 80) style.size = 9;
    } else if (templateId == 110) {
        if (field == 7 && length > 60) style.size = 10;
    } else if (templateId == 117) {
        if (const MissingDataMark* mark = FindMissingDataMark(text)) {
            style.bold = true;
            style.italic = !mark->heading;
            if (mark->heading) style.size *= kMissingDataHeadingScale;
            if (mark->dropsLeadingBlank && text.GetAt(0) == U' ') text.Delete(0);
        }
    }
}

void ApplyProviderStyle(const FieldText& field, TextStyle& style) {
    if (field.alignment >= 0) style.alignment = field.alignment;
    if (field.bold >= 0) style.bold = field.bold != 0;
    if (field.italic >= 0) style.italic = field.italic != 0;
}

// The size at which a figure fills no more than the width: its own when it fits, else a little
// under the exact fit, so that the library's own measure keeps it on one line.
double FigureSizeInBox(HPDF_Font font, double size, std::string_view cp1250, double width) {
    cp1250 = cp1250.substr(0, cp1250.find('\n'));
    const HPDF_TextWidth measured =
        HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(cp1250.data()), static_cast<HPDF_UINT>(cp1250.size()));
    const double wide = measured.width * size / 1000;
    constexpr double kUnderTheFit = 0.98;
    return wide <= width || wide <= 0 ? size : size * width / wide * kUnderTheFit;
}

// The style a text of the form starts from: its own font and alignment.
TextStyle StyleOf(const FormDraw& draw) { return TextStyle{draw.fontSize, draw.bold, draw.italic, AlignmentOf(draw.hAlign)}; }

// The bytes a text box is given: the text closed by a line break, no more than the library sets in
// one go (the rest would be cut anyway).
std::string BoxBytes(const CString& text) {
    std::string bytes = text.ToCp1250() + '\n';
    if (bytes.size() > HPDF_LIMIT_MAX_STRING_LEN) bytes.resize(HPDF_LIMIT_MAX_STRING_LEN);
    return bytes;
}

// The face and size a text is set in in its box: a figure wider than the box is set smaller.
BoxMetrics MetricsOf(CPdfDocument& document, const FormDraw& draw, TextStyle& style, const CString& text,
                     std::string_view bytes) {
    HPDF_Font font = document.TimesFont(style.bold, style.italic);
    if (draw.rotate != 90 && IsFigureText(text)) style.size = FigureSizeInBox(font, style.size, bytes, draw.w);
    return BoxMetrics{font, style.size, draw.w};
}

// A field's text set into its box: smaller, or cut with "…", when the box cannot hold it at its
// size; in whole points, as the printer sets it, so that paper and PDF show the same rows. A
// figure, already set smaller to fit one line, and a turned text are set as they are.
BoxFit FitField(const FormDraw& draw, BoxMetrics& metrics, const CString& text, size_t keptTail) {
    std::string bytes = text.ToCp1250();
    if (bytes.size() >= HPDF_LIMIT_MAX_STRING_LEN) bytes.resize(HPDF_LIMIT_MAX_STRING_LEN - 1);
    if (draw.rotate == 90 || IsFigureText(text)) {
        const size_t length = bytes.size();
        return BoxFit{metrics.size, std::move(bytes), false, length, length};
    }
    BoxFit fit = FitIntoBox(metrics.font, metrics.size, draw.w, draw.h, bytes, keptTail, true);
    metrics.size = fit.size;
    return fit;
}

// The part of a field's text that a cut leaves whole: the date after the party's name in the
// print stamp.
size_t KeptTailOf(int field, bool ownText) { return ownText && field == kPrintStampField ? kPrintStampDateLength : 0; }

class PageRenderer {
public:
    PageRenderer(CPdfDocument& document, HPDF_Page page, CFormDataSource& source, const PdfPageRequest& request)
        : m_document(document), m_page(page), m_source(source), m_request(request),
          m_templateId(static_cast<UINT>(request.templateId)), m_frame(FrameOf(m_templateId)) {}

    void Draw(const FormDraw& draw) {
        // Lines and rectangles are drawn in the first pass, texts in the second; a draw is looked
        // at only in its own pass.
        const bool figure = draw.kind == FormDrawKind::Line || draw.kind == FormDrawKind::Rectangle;
        if (m_request.pass == 0 ? !figure : draw.kind != FormDrawKind::Text) return;
        if (IsLeftOutSignature(draw.name, m_request.site)) return;
        if (!IsFormDrawShown(m_source, QueryFor(0), draw.name)) return;
        const Box box = BoxOf(draw, m_frame);
        if (draw.kind == FormDrawKind::Rectangle) {
            DrawRectangle(m_page, m_source, draw, box);
        } else if (IsVisible(draw)) {
            if (draw.kind == FormDrawKind::Line) DrawLine(m_page, m_source, m_templateId, draw, box);
            else DrawText(draw, box);
        }
    }

private:
    bool IsVisible(const FormDraw& draw) const {
        // The row lines of a building list show as far as the site has buildings for them.
        if (draw.name.GetAt(1) == U'X') {
            return m_source.HasBuildingRow(m_request.site, AfxAtol(draw.name.Mid(4, 3)), m_request.sub);
        }
        if (m_templateId == 110 && m_source.HasProductGroup() && IsOneOf(draw.name, {"L84", "L86", "L87", "L122"})) {
            return false;  // room for the product-group picture
        }
        return !draw.invisible;
    }

    FieldQuery QueryFor(int field) const {
        FieldQuery query;
        query.templateId = m_request.templateId;
        query.field = field;
        query.site = m_request.site;
        query.pageIndex = m_request.pageIndex;
        query.sub = m_request.sub;
        query.count = m_request.count;
        query.variant = m_request.site == -1 ? 2 : 1;
        return query;
    }

    // The text of a numbered field; false when the offer draws the field itself.
    bool ResolveField(int field, CString& text, TextStyle& style, const Box& box) {
        m_ownText = false;
        if (auto own = RendererFieldText(m_source, m_request.templateId, field, m_request.pageIndex + 1,
                                         m_request.pageCount)) {
            text = *own;
            m_ownText = true;
        } else if (field == kOfferDrawnField && (m_templateId == 129 || m_templateId == 130)) {
            m_source.DrawOfferField(m_document, m_page, QueryFor(field), FieldBox{box.left, box.top, box.right, box.bottom});
            return false;
        } else {
            FieldText answer = m_source.GetFieldText(QueryFor(field));
            text = answer.present ? answer.text : CString();
            StyleField(m_templateId, field, text, style);
            ApplyProviderStyle(answer, style);
        }
        return true;
    }

    void DrawText(const FormDraw& draw, const Box& box) {
        TextStyle style = StyleOf(draw);
        CString text;
        if (draw.field) {
            if (!ResolveField(*draw.field, text, style, box)) return;
        } else {
            text = StaticText(draw.text);
        }
        const int sheetNumber = m_templateId == 1934 ? std::max(m_request.sub, 2) : 1;
        const std::optional<ClauseBoxText> clauses =
            FillClauseBox(m_document, m_source, m_templateId, draw, m_request.site, sheetNumber);
        if (clauses && clauses->overflow) FlagOverflow();
        std::string bytes = BoxBytes(text);
        BoxMetrics metrics = MetricsOf(m_document, draw, style, text, bytes);
        if (clauses) {
            bytes = clauses->text;
        } else if (draw.field) {
            bytes = FitField(draw, metrics, text, KeptTailOf(*draw.field, m_ownText)).text + '\n';
            style.size = metrics.size;
        }
        BoxRows rows = SetIntoBox(metrics, bytes);

        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, metrics.font, static_cast<HPDF_REAL>(style.size));
        HPDF_Page_SetTextLeading(m_page, static_cast<HPDF_REAL>(clauses ? 0 : BoxLeading(rows, style.size)));

        HPDF_RGBColor textColour = HPDF_Page_GetRGBFill(m_page);
        if (draw.underline) HPDF_Page_SetRGBFill(m_page, 0, 116 / 255.0f, 200 / 255.0f);

        if (draw.rotate == 90) {
            HPDF_Page_SetTextMatrix(m_page, 0, 1, -1, 0, static_cast<HPDF_REAL>(box.left), static_cast<HPDF_REAL>(box.top));
        }
        // The library cuts what does not fit the box.
        if (rows.text.size() > HPDF_LIMIT_MAX_STRING_LEN) rows.text.resize(HPDF_LIMIT_MAX_STRING_LEN);
        HPDF_Page_TextRect(m_page, static_cast<HPDF_REAL>(box.left), static_cast<HPDF_REAL>(box.top),
                           static_cast<HPDF_REAL>(box.right), static_cast<HPDF_REAL>(box.bottom), rows.text.c_str(),
                           static_cast<HPDF_TextAlignment>(style.alignment), nullptr);

        if (draw.underline) {
            HPDF_Rect area{static_cast<HPDF_REAL>(box.left), static_cast<HPDF_REAL>(box.bottom),
                           static_cast<HPDF_REAL>(box.right), static_cast<HPDF_REAL>(box.top)};
            HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(m_page, area, m_source.GetDataProtectionUrl());
            if (link) HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
            HPDF_Page_SetRGBFill(m_page, textColour.r, textColour.g, textColour.b);
        }
        HPDF_Page_EndText(m_page);
    }

    void FlagOverflow() {
        if (m_templateId == 131 || m_templateId == 1934) {
            m_source.SetMultiPart();
        } else {
            m_source.SetClausePageNeeded();
        }
    }

    CPdfDocument& m_document;
    HPDF_Page m_page;
    CFormDataSource& m_source;
    const PdfPageRequest& m_request;
    UINT m_templateId;
    PageFrame m_frame;
    bool m_ownText = false;  // the field's text is the renderer's own, not its provider's
};

}  // namespace

namespace {

const CFormTemplate* LoadTemplate(UINT templateId, bool propertiesInAnyOrder) {
    // A document reads the same few forms for every page and pass (a building list can run to
    // hundreds of pages), and the check of the typed texts looks up thousands of fields: each form is
    // read once and then found by its number alone while the resources stay the same. When they
    // change (a test installs its own), the form is read again only if its text changed.
    struct ReadForm {
        std::optional<unsigned> tableChanges;  // when the resource was last looked at
        std::string text;
        std::optional<CFormTemplate> form;
    };
    static std::map<std::pair<UINT, bool>, ReadForm> s_read;
    ReadForm& read = s_read[{templateId, propertiesInAnyOrder}];
    const unsigned tableChanges = ResourceTableChanges();
    if (read.tableChanges != tableChanges) {
        std::span<const BYTE> bytes = FindRcData(templateId);
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        text = text.substr(0, text.find('\0'));
        if (read.text != text) {
            read.text = text;
            read.form = text.empty() ? std::nullopt : CFormTemplate::Parse(text, propertiesInAnyOrder);
        }
        read.tableChanges = tableChanges;
    }
    return read.form ? &*read.form : nullptr;
}

}  // namespace

const CFormTemplate* LoadFormTemplate(UINT templateId) {
    return LoadTemplate(templateId, templateId == kBuildingListTemplate);
}

const CFormTemplate* LoadPaperFormTemplate(UINT templateId) { return LoadTemplate(templateId, true); }

void RenderTemplatePdf(CPdfDocument& document, HPDF_Page page, CFormDataSource& source, const PdfPageRequest& request) {
    if (!page) return;
    CWaitCursor busy;
    if (request.pass == 0) DrawPictures(document, page, source, static_cast<UINT>(request.templateId));
    if (const CFormTemplate* form = LoadFormTemplate(static_cast<UINT>(request.templateId))) {
        RenderFormTemplate(document, page, source, *form, request);
    }
}

void RenderFormTemplate(CPdfDocument& document, HPDF_Page page, CFormDataSource& source, const CFormTemplate& form,
                        const PdfPageRequest& request) {
    PageFieldScope drawn;
    PageRenderer renderer(document, page, source, request);
    for (const FormDraw& draw : form.Draws()) renderer.Draw(draw);
}

namespace {

// The first text of the template that shows the numbered field; null when it has none.
const FormDraw* FindFieldDraw(UINT templateId, int field) {
    const CFormTemplate* form = LoadFormTemplate(templateId);
    return form ? form->FindField(field) : nullptr;
}

}  // namespace

std::optional<FieldBox> FindFieldBox(UINT templateId, int field) {
    const FormDraw* draw = FindFieldDraw(templateId, field);
    if (!draw) return std::nullopt;
    const Box box = BoxOf(*draw, FrameOf(templateId));
    return FieldBox{box.left, box.top, box.right, box.bottom};
}

FieldTextFit FitFormDrawText(UINT templateId, const FormDraw& draw, CString text, bool ownText) {
    TextStyle style = StyleOf(draw);
    const int field = draw.field.value_or(0);
    if (!ownText) StyleField(templateId, field, text, style);
    BoxMetrics metrics = MetricsOf(MeasuringDocument(), draw, style, text, BoxBytes(text));
    const BoxFit fit = FitField(draw, metrics, text, KeptTailOf(field, ownText));
    // Windows-1250 holds each character in one byte.
    return FieldTextFit{static_cast<int>(fit.length), static_cast<int>(fit.shown), fit.cut};
}

std::optional<FieldTextFit> FitFieldText(UINT templateId, int field, CString text) {
    const FormDraw* draw = FindFieldDraw(templateId, field);
    if (!draw) return std::nullopt;
    const bool ownText = templateId != kBuildingListTemplate && field == kPrintStampField;
    return FitFormDrawText(templateId, *draw, std::move(text), ownText);
}

int SubstituteTint(CFormDataSource& source, COLORREF& colour) {
    static constexpr COLORREF kTints[] = {RGB(254, 249, 240), RGB(251, 236, 199), RGB(245, 205, 104)};
    for (int index = 1; index <= 3; ++index) {
        if (colour != kTints[index - 1]) continue;
        colour = source.GetPrintTint(index);
        return index;
    }
    return 0;
}

void GetEmphasisLineWidthPdf(const CString& name, int paymentRule, double& width) {
    constexpr double kEmphasis = 1.8;
    if (IsOneOf(name, {"L190", "L191", "L192", "L193"})) {
        width = paymentRule == 1 ? kEmphasis : 0;
    } else if (IsOneOf(name, {"L194", "L195", "L196", "L197"})) {
        width = paymentRule == 2 ? kEmphasis : 0;
    }
}
