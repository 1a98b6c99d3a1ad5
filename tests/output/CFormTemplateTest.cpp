/*
 * Reads an XDP form template into a flat list of draws: positions and sizes in points, drawing
 * kind, visibility, edge and fill of rectangles, and text with its paragraph and font settings.
 * The tests parse a fixed form and look draws up by position in the list, by name through Find and
 * by shown field number through FindField. A second Parse argument makes font and paragraph be
 * read in any order, and text that is not well-formed XML yields no template.
 */
#include <gtest/gtest.h>

#include "output/CFormTemplate.h"

namespace {

// Lengths come in millimetres and inches, some draws carry minH or minW, and T2 gives its font
// before its paragraph so the two parse modes can be told apart.
constexpr const char* kForm = R"(<?xml version="1.0" encoding="UTF-8"?>
<xdp:xdp xmlns:xdp="http://ns.adobe.com/xdp/"><template><subform><subform>
  <draw name="G1" x="20mm" y="1in" w="8.263in" h="5mm" minH="7mm"/>
  <draw name="G2" x="0.5in" y="0" w="10mm" minW="30mm" presence="hidden"/>
  <draw name="L1" x="1in" y="1in" w="2in" h="0in"><value><line/></value></draw>
  <draw name="L2" x="1in" y="1in" w="2in" h="0in"><value><line><edge thickness="0.508mm"/></line></value></draw>
  <draw name="R1" x="1in" y="1in" w="2in" h="1in" presence="invisible"><value><rectangle>
    <edge thickness="2" presence="hidden"/><fill><color value="251,236,199"/></fill></rectangle></value></draw>
  <draw name="T1" x="1in" y="1in" w="2in" h="1in"><value><text>részletez[</text></value>
    <para hAlign="right" vAlign="middle"/><font size="8pt" weight="bold" posture="italic" underline="1"/></draw>
  <draw name="T2" x="1in" y="1in" w="2in" h="1in"><value><text>$89XXX</text></value>
    <font size="14pt" weight="bold"/><para hAlign="center"/></draw>
  <draw name="T3" x="1in" y="1in" w="2in" h="1in"><value><text>x</text></value><para/><font size="0pt"/></draw>
  <field name="F1" x="1in" y="1in" w="2in" h="1in"><caption><value><text>mező</text></value></caption></field>
</subform></subform></template></xdp:xdp>)";

TEST(CFormTemplate, ReadsTheDrawsOfTheFormInDocumentOrder) {
    std::optional<CFormTemplate> form = CFormTemplate::Parse(kForm);
    ASSERT_TRUE(form);
    // Eight draws from nine elements: the field F1 adds none, so Find("F1") later answers null.
    ASSERT_EQ(form->Draws().size(), 8u);  // the field draws nothing

    const FormDraw& g1 = form->Draws()[0];
    // Millimetres go to points through 0.03937 inches per millimetre, then 72 points per inch: 20
    // mm gives about 56.69.
    EXPECT_NEAR(g1.x, 20 * 0.03937 * 72, 1e-9);
    EXPECT_NEAR(g1.y, 72, 1e-9);
    EXPECT_NEAR(g1.w, 8.263 * 72, 1e-9);
    EXPECT_NEAR(g1.h, 7 * 0.03937 * 72, 1e-9);  // a minimum height stands in for the height
    EXPECT_FALSE(g1.invisible);
    EXPECT_EQ(g1.kind, FormDrawKind::None);
    const FormDraw& g2 = form->Draws()[1];
    // The minimum width of 30 mm wins over the declared 10 mm, as minH did for G1.
    EXPECT_NEAR(g2.w, 30 * 0.03937 * 72, 1e-9);
    // Presence "hidden" counts as invisible, as "invisible" does for R1.
    EXPECT_TRUE(g2.invisible);

    EXPECT_EQ(form->Draws()[2].kind, FormDrawKind::Line);
    EXPECT_EQ(form->Draws()[2].lineThicknessInches, 0.6);  // a line without an edge
    // An edge of 0.508 mm is about 0.02 inches (0.508 × 0.03937 ≈ 0.0200).
    EXPECT_NEAR(form->Draws()[3].lineThicknessInches, 0.02, 1e-4);

    const FormDraw& r1 = *form->Find("R1");
    EXPECT_EQ(r1.kind, FormDrawKind::Rectangle);
    EXPECT_TRUE(r1.invisible);
    EXPECT_TRUE(r1.edgeHidden);
    EXPECT_EQ(r1.edgeThickness, 2);
    EXPECT_EQ(r1.fill.red, 251);
    EXPECT_EQ(r1.fill.green, 236);
    EXPECT_EQ(r1.fill.blue, 199);

    const FormDraw& t1 = *form->Find("T1");
    EXPECT_EQ(t1.text, "részletez[");
    EXPECT_EQ(t1.hAlign, "right");
    EXPECT_EQ(t1.fontSize, 8);
    EXPECT_TRUE(t1.bold && t1.italic && t1.underline);
    // A font before the paragraph is not seen.
    const FormDraw& t2 = *form->Find("T2");
    EXPECT_EQ(t2.hAlign, "center");
    EXPECT_EQ(t2.fontSize, 10);
    EXPECT_FALSE(t2.bold);
    EXPECT_EQ(form->Find("T3")->fontSize, 10);  // size 0 means the default
    EXPECT_EQ(form->Find("F1"), nullptr);
}

TEST(CFormTemplate, ReadsTextPropertiesInAnyOrderWhenAsked) {
    // The true argument reads T2's font though it comes before the paragraph, so size and weight
    // are now those in its font element.
    std::optional<CFormTemplate> form = CFormTemplate::Parse(kForm, true);
    ASSERT_TRUE(form);
    const FormDraw& t2 = *form->Find("T2");
    EXPECT_EQ(t2.fontSize, 14);
    EXPECT_TRUE(t2.bold);
    EXPECT_EQ(t2.hAlign, "center");
}

TEST(CFormTemplate, FindsTheFirstTextThatShowsAField) {
    std::optional<CFormTemplate> form = CFormTemplate::Parse(R"(<xdp:xdp><template><subform>
      <draw name="T1" x="0" y="0" w="1in" h="1in"><value><text>$7</text></value></draw>
      <draw name="T2" x="0" y="0" w="1in" h="1in"><value><text>$3 Ft</text></value></draw>
      <draw name="T3" x="0" y="0" w="1in" h="1in"><value><text>$7</text></value></draw>
      <draw name="T4" x="0" y="0" w="1in" h="1in"><value><text>5</text></value></draw>
    </subform></template></xdp:xdp>)");
    ASSERT_TRUE(form);
    // T1 and T3 both show "$7"; the first in document order is returned, and text after the number
    // ("$3 Ft") still names field 3.
    EXPECT_EQ(form->FindField(7), form->Find("T1"));
    EXPECT_EQ(form->FindField(3), form->Find("T2"));
    EXPECT_EQ(form->FindField(5), nullptr) << "a text without a field";
}

TEST(CFormTemplate, RefusesTextThatIsNotWellFormed) {
    // An unclosed element and an empty text both yield an empty optional instead of a partial
    // template.
    EXPECT_FALSE(CFormTemplate::Parse("<xdp:xdp><draw name=\"T1\"></xdp:xdp>"));
    EXPECT_FALSE(CFormTemplate::Parse(""));
}

}  // namespace
