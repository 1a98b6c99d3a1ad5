// A form template: the drawable items of an XFA form-template document as the renderers read
// them. Only `draw` elements are read (anywhere in the document, in document order); each holds a
// line, a rectangle or a text, with its geometry, its name and, for texts, alignment and font.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/CString.h"

enum class FormDrawKind { None, Line, Rectangle, Text };

struct FormColor {
    int red = 0, green = 0, blue = 0;
    bool IsBlack() const { return red == 0 && green == 0 && blue == 0; }
};

struct FormDraw {
    CString name;
    // In points, on the template's frame: y grows downwards from the top of the page.
    double x = 0, y = 0, w = 0, h = 0;
    int rotate = 0;
    bool invisible = false;  // presence "invisible" or "hidden"

    FormDrawKind kind = FormDrawKind::None;

    // Line: the edge's thickness in inches (a line without an edge is a thick one for the PDF; the
    // paper printer draws it thin).
    double lineThicknessInches = 0.6;
    bool lineEdgeGiven = false;

    // Rectangle: the edge's thickness as the bare number written, whether the edge shows, and the fill.
    double edgeThickness = 0;
    bool edgeHidden = false;
    FormColor fill;
    // For the paper printer: whether the fill names a colour, and the colour it prints in — the
    // last colour written, the fill's after the edge's.
    bool fillGiven = false;
    FormColor lastColor;

    // Text: the characters as written, and how they are set. A text with a "$" names a field: its
    // number, read once with the template.
    CString text;
    std::optional<int> field;
    CString hAlign;
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Whether the text names its font and alignment (the paper printer keeps the previous text's
    // otherwise), and the colour of its background, if any.
    bool fontGiven = false;
    bool paraGiven = false;
    std::optional<FormColor> background;
};

class CFormTemplate {
public:
    // Reads a template's text; no value when it is not well-formed XML. Text properties (`para`,
    // `font`) are taken from the children after the `value`: a `para` first and a `font` after it,
    // or, for a template whose properties stand in any order, every `para` and `font` there.
    static std::optional<CFormTemplate> Parse(std::string_view xml, bool propertiesInAnyOrder = false);

    const std::vector<FormDraw>& Draws() const { return m_draws; }
    // The first draw of that name, or nullptr.
    const FormDraw* Find(const char* name) const;
    // The first text that shows the numbered field, or nullptr.
    const FormDraw* FindField(int field) const;

private:
    std::vector<FormDraw> m_draws;
    // Each field's first text, by its place in the draws: sorted by field.
    std::vector<std::pair<int, size_t>> m_fieldTexts;
};
