/*
 * Turns an XFA form-template document into a flat list of FormDraw items and indexes the texts
 * that name fields. Parse loads the XML, and Collect walks every element in document order. Each
 * `draw` element goes to ReadDraw, which reads its geometry and hands its content to the line,
 * rectangle or text readers. Parse then pairs each field number with the draw's index and sorts
 * the pairs by field. FindField relies on that order for its binary search, while Find scans the
 * draws by name.
 */
#include "output/CFormTemplate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <pugixml.hpp>

#include "output/TemplateTexts.h"
#include "platform/core/CLocaleScope.h"

namespace {

constexpr double kInchesPerMillimetre = 0.03937;
constexpr double kPointsPerInch = 72;

bool IsHidden(const char* presence) {
    return std::strcmp(presence, "invisible") == 0 || std::strcmp(presence, "hidden") == 0;
}

// A length as written ("8.263in", "12.5mm"), in inches.
double Inches(const char* value) {
    double number = AfxAtof(value);
    return std::strstr(value, "mm") ? number * kInchesPerMillimetre : number;
}

double Points(const char* value) { return Inches(value) * kPointsPerInch; }

// A non-empty minimum size stands in for the size.
const char* SizeOf(const pugi::xml_node& draw, const char* size, const char* minimum) {
    // pugixml returns an empty string for a missing attribute, so a draw with neither attribute
    // reads as an empty length.
    const char* value = draw.attribute(minimum).value();
    return *value ? value : draw.attribute(size).value();
}

FormColor ReadColor(const char* value) {
    FormColor color;
    int* parts[] = {&color.red, &color.green, &color.blue};
    // Reads up to three comma-separated numbers and stops at the first one not followed by a
    // comma, so "200,10" gives red 200, green 10 and blue 0.
    for (int* part : parts) {
        *part = AfxAtol(value);
        value = std::strchr(value, ',');
        if (!value) break;
        ++value;
    }
    return color;
}

// "r,g,b": three numbers and nothing else; no value for anything else.
std::optional<FormColor> ReadTriplet(const pugi::xml_node& color) {
    const char* value = color.attribute("value").value();
    int parts[3];
    int end = 0;
    // `%n` records how far the scan reached, so trailing text is rejected: "0,0,255" is accepted,
    // but "0,0,255 " and "0,0" give no value, as does a missing colour node.
    if (std::sscanf(value, "%d,%d,%d%n", &parts[0], &parts[1], &parts[2], &end) != 3 || value[end] != '\0') {
        return std::nullopt;
    }
    return FormColor{parts[0], parts[1], parts[2]};
}

void ReadLine(const pugi::xml_node& line, FormDraw& draw) {
    draw.kind = FormDrawKind::Line;
    if (pugi::xml_node edge = line.child("edge")) {
        draw.lineThicknessInches = Inches(edge.attribute("thickness").value());
        draw.lineEdgeGiven = edge.attribute("thickness") != nullptr;
    }
}

void ReadRectangle(const pugi::xml_node& rectangle, FormDraw& draw) {
    draw.kind = FormDrawKind::Rectangle;
    if (pugi::xml_node edge = rectangle.child("edge")) {
        draw.edgeThickness = AfxAtof(edge.attribute("thickness").value());
        draw.edgeHidden = IsHidden(edge.attribute("presence").value());
    }
    // The fill is always taken, even without a fill colour; only a well-formed triplet sets
    // fillGiven and lastColor.
    draw.fill = ReadColor(rectangle.child("fill").child("color").attribute("value").value());
    if (auto edgeColor = ReadTriplet(rectangle.child("edge").child("color"))) draw.lastColor = *edgeColor;
    if (auto fillColor = ReadTriplet(rectangle.child("fill").child("color"))) {
        draw.lastColor = *fillColor;
        draw.fillGiven = true;
    }
}

void ReadFont(const pugi::xml_node& font, FormDraw& draw) {
    draw.fontGiven = true;
    double size = AfxAtof(font.attribute("size").value());
    // A size whose whole part is 0 (missing, or "0.5") falls back to 10 points, while "8.5" stays
    // 8.5.
    draw.fontSize = static_cast<int>(size) == 0 ? 10 : size;
    draw.bold = std::strcmp(font.attribute("weight").value(), "bold") == 0;
    draw.italic = std::strcmp(font.attribute("posture").value(), "italic") == 0;
    draw.underline = std::strcmp(font.attribute("underline").value(), "1") == 0;
}

void ReadPara(const pugi::xml_node& para, FormDraw& draw) {
    draw.paraGiven = true;
    draw.hAlign = para.attribute("hAlign").value();
}

void ReadTextProperties(pugi::xml_node after, FormDraw& draw, bool anyOrder) {
    if (anyOrder) {
        // Every later sibling is read, so a repeated `para` or `font` overrides the earlier one.
        for (pugi::xml_node node = after.next_sibling(); node; node = node.next_sibling()) {
            if (std::strcmp(node.name(), "font") == 0) ReadFont(node, draw);
            if (std::strcmp(node.name(), "para") == 0) ReadPara(node, draw);
        }
        return;
    }
    // Only the first `para` after the value and the first `font` after that `para` are read, so a
    // `font` standing before the `para` is ignored.
    pugi::xml_node para = after.next_sibling("para");
    if (!para) return;
    ReadPara(para, draw);
    if (pugi::xml_node font = para.next_sibling("font")) ReadFont(font, draw);
}

FormDraw ReadDraw(const pugi::xml_node& node, bool anyOrder) {
    FormDraw draw;
    draw.name = node.attribute("name").value();
    draw.x = Points(node.attribute("x").value());
    draw.y = Points(node.attribute("y").value());
    draw.w = Points(SizeOf(node, "w", "minW"));
    draw.h = Points(SizeOf(node, "h", "minH"));
    draw.rotate = AfxAtol(node.attribute("rotate").value());
    draw.invisible = IsHidden(node.attribute("presence").value());

    pugi::xml_node value = node.first_child();
    // Only a draw whose first child is `value` gets content; pugixml gives an empty name for a
    // missing child, so such draws keep kind None. Only the first child of the `value` is
    // examined.
    if (std::strcmp(value.name(), "value") != 0) return draw;
    pugi::xml_node content = value.first_child();
    if (std::strcmp(content.name(), "line") == 0) {
        ReadLine(content, draw);
    } else if (std::strcmp(content.name(), "rectangle") == 0) {
        ReadRectangle(content, draw);
    } else if (std::strcmp(content.name(), "text") == 0) {
        draw.kind = FormDrawKind::Text;
        draw.text = content.child_value();
        if (draw.text.Find(U'$') >= 0) draw.field = FieldNumber(draw.text);
        ReadTextProperties(value, draw, anyOrder);
        draw.background = ReadTriplet(node.child("border").child("fill").child("color"));
    }
    return draw;
}

void Collect(const pugi::xml_node& parent, std::vector<FormDraw>& draws, bool anyOrder) {
    for (pugi::xml_node node : parent.children()) {
        // Non-element nodes such as text and comments are skipped. A `draw` is never descended
        // into, while any other element is searched recursively, which keeps the draws in document
        // order.
        if (node.type() != pugi::node_element) continue;
        if (std::strcmp(node.name(), "draw") == 0) {
            draws.push_back(ReadDraw(node, anyOrder));
        } else {
            Collect(node, draws, anyOrder);
        }
    }
}

}  // namespace

std::optional<CFormTemplate> CFormTemplate::Parse(std::string_view xml, bool propertiesInAnyOrder) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) return std::nullopt;
    CFormTemplate form;
    Collect(document, form.m_draws, propertiesInAnyOrder);
    for (size_t index = 0; index < form.m_draws.size(); ++index) {
        const FormDraw& draw = form.m_draws[index];
        // The pair stores the draw's index rather than a pointer, because m_draws is moved into
        // the returned optional.
        if (draw.kind == FormDrawKind::Text && draw.field) form.m_fieldTexts.emplace_back(*draw.field, index);
    }
    // Stable, so each field keeps its first text in front.
    std::ranges::stable_sort(form.m_fieldTexts, {}, &std::pair<int, size_t>::first);
    return form;
}

const FormDraw* CFormTemplate::FindField(int field) const {
    // This is a binary search over m_fieldTexts, which Parse left sorted by field number.
    const auto found = std::ranges::lower_bound(m_fieldTexts, field, {}, &std::pair<int, size_t>::first);
    return found != m_fieldTexts.end() && found->first == field ? &m_draws[found->second] : nullptr;
}

const FormDraw* CFormTemplate::Find(const char* name) const {
    for (const FormDraw& draw : m_draws) {
        if (draw.name == name) return &draw;
    }
    return nullptr;
}
