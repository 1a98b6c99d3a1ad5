// Form templates printed on paper, drawn on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "RecordedTexts.h"
#include "SampleOffers.h"
#include "document/CTavrin.h"
#include "output/COfferFormSource.h"
#include "output/RenderTemplateGdi.h"
#include "platform/canvas/RecordingDevice.h"
#include "platform/testing/TestServices.h"

namespace {

// Wraps the draws in a minimal XDP document with one template and one subform, the shape every
// test here hands to CFormTemplate::Parse.
std::string Template(const std::string& draws) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xdp:xdp xmlns:xdp=\"http://ns.adobe.com/xdp/\"><template>"
           "<subform>" + draws + "</subform></template></xdp:xdp>";
}

// A text one inch from the left and two from the top of the template, 3 x 0.5 in.
std::string Text(const std::string& name, const std::string& text, const std::string& properties = "",
                 const std::string& at = R"(x="1in" y="2in" w="3in" minH="0.5in")") {
    // The name comes first because the renderer chooses what to do by its first letter; properties
    // such as para and font follow the value.
    return "<draw name=\"" + name + "\" " + at + "><value><text>" + text + "</text></value>" + properties + "</draw>";
}

// Left-aligned 10-point text: at 100 pixels an inch, 10 points are 13.9 pixels, drawn 14 high.
const std::string kPlain10 = R"(<para hAlign="left"/><font size="10pt"/>)";

// Placed at 1 in, 1 in and 2 × 1 in; on template 110 the 0.15 in left and 0.08 in up offset puts
// its corners at 85,92 and 285,192.
std::string Rectangle(const std::string& name, const std::string& content) {
    return "<draw name=\"" + name + R"(" x="1in" y="1in" w="2in" h="1in"><value><rectangle>)" + content +
           "</rectangle></value></draw>";
}

std::string Line(const std::string& name, const std::string& edge) {
    return "<draw name=\"" + name + R"(" x="1in" y="3in" w="4in" h="0in"><value><line>)" + edge +
           "</line></value></draw>";
}

// A page of 8 x 12 inches at 100 pixels per inch: an inch is 100 pixels; a text in a region
// starts one pixel inside it.
class RenderTemplateGdiTest : public ::testing::Test {
protected:
    void Render(const std::string& draws, const PaperPageRequest& request) {
        // Every render here passes true as the second argument.
        const std::optional<CFormTemplate> form = CFormTemplate::Parse(Template(draws), true);
        // The ASSERT only leaves this helper, so a test whose template fails to parse goes on with
        // an empty recording.
        ASSERT_TRUE(form);
        RenderFormTemplateGdi(page, source, *form, request);
    }
    // Template 110 unless a test names another.
    void Render(const std::string& draws, int templateId = 110) { Render(draws, PaperPageRequest{templateId}); }

    // Fails the test when the text was drawn more than once or not at all.
    CanvasRecord Run(const std::string& text) const { return OnlyRunOf(device, text); }
    // Kept in drawing order, which the list comparisons rely on.
    std::vector<std::string> TextsDrawn() const {
        std::vector<std::string> texts;
        for (const CanvasRecord& r : device.Texts()) texts.push_back(r.run.text.Utf8());
        return texts;
    }
    std::vector<CanvasRecord> Lines() const { return device.Records(CanvasRecord::Kind::Polyline); }
    std::vector<CanvasRecord> Boxes() const { return device.Records(CanvasRecord::Kind::Polygon); }

    // 800 × 1200 pixels at 100 pixels an inch: the 8 × 12 in page of the class comment.
    RecordingDevice device{800, 1200, 100, 100};
    CDC dc{device};
    CPage page{0, 0, 800, 1200, &dc, MM_TEXT, "Ariel", 1000, 1000};
    // The fake answers field queries from its maps, records each query, and supplies the tints,
    // payment rule and party name that the tests set.
    CFakeFormSource source;
};

// Text at 1 in, 2 in lands at 100 − 15 + 1 = 86 and 200 − 8 + 1 = 193 on template 110, preview or
// not; template 171 moves 12.5 px right and down to 113 and 213, and its preview 50 px left and 25
// px down to 51 and 226.
TEST_F(RenderTemplateGdiTest, OffsetsPlaceTheTemplateOnThePrintersPage) {
    struct Case {
        int templateId;
        bool preview;
        POINT origin;
    } cases[] = {
        {110, false, {86, 193}},  // 0.15 in left, 0.08 in up
        {110, true, {86, 193}},
        {171, false, {113, 213}},  // the building list 0.125 in right and down
        {171, true, {51, 226}},    // and in the preview 0.5 in left, 0.25 in down
    };
    for (const Case& c : cases) {
        // Each case starts from an empty recording, so Run finds exactly one Abc.
        device.Clear();
        PaperPageRequest request{c.templateId};
        request.preview = c.preview;
        Render(Text("T1", "Abc", kPlain10), request);
        EXPECT_EQ(Run("Abc").run.origin, c.origin) << c.templateId << (c.preview ? " preview" : "");
    }
}

// A name starting with N draws only a frame, one starting with T draws its text, and names
// starting with X, Q or A draw nothing.
TEST_F(RenderTemplateGdiTest, ElementsAreChosenByTheFirstLetterOfTheirName) {
    Render(Rectangle("N1", "") +                               // a frame: four lines
           Text("N2", "a frame, whatever it holds") +          // geometry 1, 2, 3 x 0.5 in
           Text("X1", "skipped", kPlain10) + Rectangle("Q1", "") + Line("A1", "") +
           Text("T1", "drawn", kPlain10, R"(x="1in" y="5in" w="3in" minH="0.5in")") +
           Text("T2", "rotated", kPlain10, R"(x="1in" y="6in" w="3in" minH="0.5in" rotate="90")"));

    // Neither N2's text nor anything of X1, Q1 or A1 appears.
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"drawn", "rotated"}));
    // N1's frame is recorded as four polylines, not as a polygon.
    EXPECT_TRUE(Boxes().empty());
    const std::vector<CanvasRecord> lines = Lines();
    // Eight lines: the four edges of each N element's frame, N1's first.
    ASSERT_EQ(lines.size(), 8u);
    // N1 spans 85 to 285 across and 92 to 192 down; the edges come in the order top, bottom, left,
    // right.
    const std::vector<std::vector<POINT>> frame = {
        {{85, 92}, {285, 92}}, {{85, 192}, {285, 192}}, {{85, 92}, {85, 192}}, {{285, 92}, {285, 192}}};
    for (size_t index = 0; index < 4; ++index) {
        EXPECT_EQ(lines[index].points, frame[index]) << "edge " << index;
        EXPECT_EQ(lines[index].pen.width, 1);
    }
    // N2's top edge lies 2 in down, at 200 − 8 = 192, and runs from 85 to 85 + 300.
    EXPECT_EQ(lines[4].points, (std::vector<POINT>{{85, 192}, {385, 192}})) << "the frame of N2";

    const CanvasRecord rotated = Run("rotated");
    // rotate 90 becomes an escapement of 900, counted in tenths of a degree, and the rotated run
    // is not clipped to its box.
    EXPECT_EQ(rotated.font.escapement, 900);
    EXPECT_FALSE(rotated.run.clipped);
}

TEST_F(RenderTemplateGdiTest, RectanglesAreFilledInTheirPrintColourOrOutlined) {
    // The tint case's template colour is replaced by the source's tints[1], the colour it prints
    // in.
    const COLORREF tint = source.tints[1];
    struct Case {
        const char* name;
        std::string content;
        bool drawn;
        bool filled;
        COLORREF colour;
    } cases[] = {
        {"tint", R"(<edge presence="hidden"/><fill><color value="251,236,199"/></fill>)", true, true, tint},
        {"own colour", R"(<fill><color value="10,20,30"/></fill>)", true, true, RGB(10, 20, 30)},
        {"fill after edge", R"(<edge><color value="255,0,0"/></edge><fill><color value="0,0,255"/></fill>)", true,
         true, RGB(0, 0, 255)},
        {"no fill", R"(<edge thickness="2pt"><color value="255,0,0"/></edge>)", true, false, 0},
        {"empty", "", true, false, 0},
        {"fill not a colour", R"(<fill><color value="12,34"/></fill>)", true, false, 0},
        {"black fill", R"(<fill><color value="0,0,0"/></fill>)", false, false, 0},
    };
    for (const Case& c : cases) {
        device.Clear();
        Render(Rectangle("R1", c.content));
        const std::vector<CanvasRecord> boxes = Boxes();
        // A black fill draws no box at all.
        ASSERT_EQ(boxes.size(), c.drawn ? 1u : 0u) << c.name;
        if (!c.drawn) continue;
        EXPECT_EQ(boxes[0].points[0], (POINT{85, 92})) << c.name;
        // A filled box has no outline pen; an unfilled one is outlined 1 pixel wide even with a 2
        // pt edge, and a fill colour that is not three numbers counts as no fill.
        EXPECT_EQ(!boxes[0].brush.hollow, c.filled) << c.name;
        if (c.filled) {
            EXPECT_EQ(boxes[0].brush.colour, c.colour) << c.name;
            EXPECT_EQ(boxes[0].pen.style, PS_NULL) << c.name << ": no outline";
        } else {
            EXPECT_EQ(boxes[0].pen.width, 1) << c.name;
        }
    }

    // A tint printed in black leaves the box out.
    device.Clear();
    // Turning the tint itself black shows that the rule follows the printed colour, not the
    // template's colour.
    source.tints[1] = RGB(0, 0, 0);
    Render(Rectangle("R1", cases[0].content));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RenderTemplateGdiTest, LinePenWidthsFollowTheEdgeAndThePaymentRule) {
    struct Case {
        int templateId;
        const char* name;
        std::string edge;
        int paymentRule;
        // Pen widths follow the edge thickness: no edge, a bare edge or 0.2 mm give 1, while 0.3
        // mm gives 2.
        int pen;
    } cases[] = {
        {110, "L1", "", 0, 1},
        {110, "L1", R"(<edge thickness="0.2mm"/>)", 0, 1},  // 0.0079 in
        {110, "L1", R"(<edge thickness="0.3mm"/>)", 0, 2},  // 0.0118 in
        {110, "L1", R"(<edge/>)", 0, 1},
        {110, "L190", "", 1, 1},  // the emphasis is offer page 3's only
        {112, "L190", "", 1, 2},
        {112, "L193", R"(<edge thickness="0.6mm"/>)", 2, 1},
        {112, "L197", "", 2, 2},
    };
    for (const Case& c : cases) {
        device.Clear();
        // The payment rule matters only for the named L19x lines of template 112; on template 110
        // L190 stays at 1 whatever the rule.
        source.paymentRule = c.paymentRule;
        Render(Line(c.name, c.edge), c.templateId);
        const std::vector<CanvasRecord> lines = Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].points, (std::vector<POINT>{{85, 292}, {485, 292}}));
        EXPECT_EQ(lines[0].pen.width, c.pen) << c.templateId << " " << c.name << " " << c.edge;
    }
}

// Rule 1 widens L190 and L193 to 2, and rule 2 widens L194 and L197 to 2; the other rule's lines
// are set to 1, and any other name, such as T190, L189, L198 or L1900, leaves the width it was
// given.
TEST(GetEmphasisPenWidthGdi, ChosenRulesLinesAreWide) {
    struct Case {
        const char* name;
        int paymentRule;
        int pen;
    } cases[] = {
        {"L190", 1, 2}, {"L193", 1, 2}, {"L190", 2, 1}, {"L193", 0, 1}, {"L194", 2, 2}, {"L197", 2, 2},
        {"L194", 1, 1}, {"L197", 0, 1}, {"L189", 1, 5}, {"L198", 2, 5}, {"T190", 1, 5}, {"L1900", 1, 5},
    };
    for (const Case& c : cases) {
        // No rule sets a width of 5, so an untouched pen still reads 5.
        int pen = 5;
        GetEmphasisPenWidthGdi(c.name, c.paymentRule, pen);
        EXPECT_EQ(pen, c.pen) << c.name << " rule " << c.paymentRule;
    }
}

// A 3 × 0.5 in box 1 in across at the given depth; std::to_string writes six decimals, such as
// 1.000000in.
std::string At(double yInches) {
    return "x=\"1in\" y=\"" + std::to_string(yInches) + "in\" w=\"3in\" minH=\"0.5in\"";
}

// A text without para or font takes the alignment and font of the last text that named them.
TEST_F(RenderTemplateGdiTest, FontAndAlignmentCarryOverToTextsThatNameNone) {
    Render(Text("T1", "first", "", At(1)) +
           Text("T2", "sized", R"(<para hAlign="right"/><font size="14pt" weight="bold" posture="italic"/>)", At(2)) +
           Text("T3", "kept", "", At(3)) +
           Text("T4", "centred", R"(<para hAlign="center"/>)", At(4)) +
           Text("T5", "regular", R"(<font size="14pt"/>)", At(5)));

    // The page's own size and style until a text names its font.
    const CanvasRecord first = Run("first");
    // 10 points at 100 px an inch are 13.9 px, drawn 14; x is 100 − 15 + 1 = 86.
    EXPECT_EQ(first.font.pixelHeight, 14) << "the page's 10 points";
    EXPECT_EQ(first.font.weight, FW_NORMAL);
    EXPECT_EQ(first.run.origin.x, 86);

    const CanvasRecord sized = Run("sized");
    const CanvasRecord kept = Run("kept");
    // 14 pt is 19.4 px, drawn 19.
    EXPECT_EQ(sized.font.pixelHeight, 19);
    for (const CanvasRecord& r : {sized, kept}) {
        EXPECT_EQ(r.font.pixelHeight, sized.font.pixelHeight) << r.run.text.Utf8();
        EXPECT_EQ(r.font.weight, FW_BOLD) << r.run.text.Utf8();
        EXPECT_TRUE(r.font.italic) << r.run.text.Utf8();
        // A right-aligned text ends one pixel inside the box's right edge, at 85 + 300 − 1 = 384;
        // the 2-pixel tolerance allows for the recorder's character width.
        EXPECT_NEAR(r.run.origin.x + r.run.text.GetLength() * RecordingDevice::CharWidth(r.font.pixelHeight), 384, 2)
            << r.run.text.Utf8() << ": right-aligned";
    }
    const CanvasRecord centred = Run("centred");
    EXPECT_EQ(centred.font.weight, FW_BOLD);
    // The centre of 85..385 is 235; 7 is the length of both centred and regular.
    EXPECT_NEAR(centred.run.origin.x + 7 * RecordingDevice::CharWidth(19) / 2.0, 235, 2);
    const CanvasRecord regular = Run("regular");
    // A font element resets the weight and posture to normal while the centred alignment carried
    // over from T4 stays.
    EXPECT_EQ(regular.font.weight, FW_NORMAL);
    EXPECT_FALSE(regular.font.italic);
    EXPECT_NEAR(regular.run.origin.x + 7 * RecordingDevice::CharWidth(19) / 2.0, 235, 2) << "still centred";
}

// Static template text maps its bracket and brace characters to the accented letters shown, while
// a field's value from the provider prints as given, brackets included.
TEST_F(RenderTemplateGdiTest, StaticTextsWriteTheHungarianLettersAndFieldsStandAsGiven) {
    source.fields[{110, 7}] = "[Kft.]";
    // $7 names field 7 of the template being rendered.
    Render(Text("T1", "szerz[d[ {} t]z", kPlain10, At(1)) + Text("T2", "$7", kPlain10, At(2)));
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"szerződő ŐŰ tűz", "[Kft.]"}));
}

// A figure wider than its box is printed smaller, whole on one line inside the box; a text that is
// no figure keeps its size, broken and cut by the box as before.
TEST_F(RenderTemplateGdiTest, AFigureWiderThanItsBoxIsPrintedSmallerAndWhole) {
    // Fourteen characters cannot fit in 49 pixels at 14 px height, so the figure is shrunk; the
    // word field is no figure and keeps its 14 px.
    source.fields[{110, 5}] = "29.999.999.970";
    source.fields[{110, 6}] = "huszonkilenc";
    // Half an inch: 50 pixels, the text starting one pixel inside.
    Render(Text("T1", "$5", kPlain10, R"(x="1in" y="2in" w="0.5in" minH="0.2in")") +
           Text("T2", "$6", kPlain10, R"(x="1in" y="3in" w="0.5in" minH="0.2in")"));
    const CanvasRecord figure = Run("29.999.999.970");
    // The width uses the recorder's fixed per-character width at the height that was chosen.
    const int width = 14 * RecordingDevice::CharWidth(figure.font.pixelHeight);
    // The 50 px box less the one-pixel inset leaves 49.
    EXPECT_LE(width, 49) << figure.font.pixelHeight;
    // The 30 px floor checks that the figure was not shrunk further than it needs.
    EXPECT_GE(width, 30) << "no smaller than it needs";
    // When the run is clipped, the clip must not cut into the figure.
    if (figure.run.clipped) {
        EXPECT_LE(figure.run.origin.x + width, figure.run.clip.right);
    }
    for (const CanvasRecord& text : device.Texts())
        if (text.run.text.Utf8() != "29.999.999.970") {
            EXPECT_EQ(text.font.pixelHeight, 14) << text.run.text.Utf8();
        }
}

TEST_F(RenderTemplateGdiTest, RendererFillsStampTitleAndPageNumber) {
    // The stamp takes its date from the test clock, written in brackets as a two-digit year, month
    // and day.
    doubles::TestClock().Set(COleDateTime(2026, 3, 4, 9, 0, 0));
    // $160 is the stamp, $161 the title and $162 the page number; $162XXX also prints the page
    // number.
    const std::string footer = Text("T1", "$160", kPlain10, At(1)) + Text("T2", "$161", kPlain10, At(2)) +
                               Text("T3", "$162XXX", kPlain10, At(3));
    Render(footer, PaperPageRequest{110});
    EXPECT_EQ(TextsDrawn(),
              (std::vector<std::string>{"Próba Kft. (260304)", "Corvalinde V1.37.1", "1. oldal, összesen: 1 "}));

    device.Clear();
    // The page number and the page count come from the request.
    PaperPageRequest page4{117};
    page4.pageNumber = 4;
    page4.pageCount = 7;
    Render(footer, page4);
    EXPECT_EQ(TextsDrawn().back(), "4. oldal, összesen: 7   ");
    // The renderer fills these three fields itself, so the source records no query.
    EXPECT_TRUE(source.queries.empty()) << "no provider is asked for them";

    // The building list's fields of those numbers are its provider's.
    device.Clear();
    // On template 171 field 162 goes to the provider like any other field.
    source.fields[{171, 162}] = "épület";
    Render(Text("T1", "$162", kPlain10), PaperPageRequest{171});
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"épület"}));
}

TEST_F(RenderTemplateGdiTest, FieldQueryCarriesThePage) {
    // The query carries the request's site, sub and count, the page index counted from 0 (page 9
    // is index 8), and variant 1 because a site is given.
    source.fields[{171, 5}] = "x";
    PaperPageRequest request{171};
    request.site = 2;
    request.pageNumber = 9;
    request.pageCount = 12;
    request.sub = 1;
    request.count = 3;
    Render(Text("T1", "$5", kPlain10), request);
    ASSERT_EQ(source.queries.size(), 1u);
    const FieldQuery& q = source.queries[0];
    EXPECT_EQ(q.field, 5);
    EXPECT_EQ(q.site, 2);
    EXPECT_EQ(q.pageIndex, 8);
    EXPECT_EQ(q.sub, 1);
    EXPECT_EQ(q.count, 3);
    EXPECT_EQ(q.variant, 1);

    source.queries.clear();
    // PaperPageRequest{110, -1} sets the site to −1.
    Render(Text("T1", "$5", kPlain10), PaperPageRequest{110, -1});
    ASSERT_EQ(source.queries.size(), 1u);
    EXPECT_EQ(source.queries[0].variant, 2) << "no site: the cover sheet's variant";
}

TEST_F(RenderTemplateGdiTest, OnlyTemplatesWithPaperFieldsAskTheirProvider) {
    // Every template gets a field 1, so only whether the template asks decides what is printed.
    for (int id : {131, 1934, 1945, 999, 110, 137, 154}) {
        source.fields[{id, 1}] = "field of " + CString(std::to_string(id).c_str());
    }
    for (int id : {131, 1934, 1945, 999}) {
        device.Clear();
        // These templates ask no provider, so field 1 stays blank and only the renderer's own page
        // number shows.
        Render(Text("T1", "$1", kPlain10, At(1)) + Text("T2", "$162", kPlain10, At(2)), id);
        EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"1. oldal, összesen: 1 "})) << id;
    }
    for (int id : {110, 137, 154}) {
        device.Clear();
        Render(Text("T1", "$1", kPlain10), id);
        EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"field of " + std::to_string(id)})) << id;
    }
}

TEST_F(RenderTemplateGdiTest, PercentSignsPrintOnceAndTheCalculationsDoubledOnesAsOne) {
    // Template 106's doubled percent signs collapse to one; on template 110 and in static text a
    // single sign prints as it is.
    source.fields[{110, 1}] = "10% kedvezmény";
    source.fields[{106, 37}] = "10%% önrész, 100%";
    Render(Text("T1", "$1", kPlain10, At(1)) + Text("T2", "5% felár", kPlain10, At(2)), 110);
    // The second render goes onto the same recording, so all three texts appear in order.
    Render(Text("T1", "$37", kPlain10, At(3)), 106);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"10% kedvezmény", "5% felár", "10% önrész, 100%"}));
}

TEST_F(RenderTemplateGdiTest, FieldTextsCannotSwitchTheMarkup) {
    // The party name reaches the stamp ($160) with the same tilde sequence.
    source.partyName = "A~bB";
    source.fields[{110, 1}] = "~bfélkövér~b ~n sor";
    Render(Text("T1", "$1", kPlain10, At(1)) + Text("T2", "$160", kPlain10, At(2)));
    const CanvasRecord field = Run("~bfélkövér~b ~n sor");
    // ~b in a field value does not switch to bold, and ~n breaks no line: the whole text comes out
    // as one run.
    EXPECT_EQ(field.font.weight, FW_NORMAL);
    EXPECT_EQ(device.Texts().size(), 2u);
    // The stamp starts with the party name as given, tilde included.
    EXPECT_EQ(device.Texts()[1].run.text.Utf8().rfind("A~bB (", 0), 0u);
}

// On template 117 field 3, a line that starts with a space and holds a heading's words is printed
// bold and underlined, and a reminder bold and italic; one leading space is dropped, so two spaces
// leave one.
TEST_F(RenderTemplateGdiTest, MissingDataListMarksItsHeadingsAndReminders) {
    struct Case {
        const char* text;
        const char* printed;
        bool underline, italic;
    } cases[] = {
        {" Kötelezően kitöltendő adatok (biztosított)", "Kötelezően kitöltendő adatok (biztosított)", true, false},
        {"  Ajánlott, nem kötelező adatok (x)", " Ajánlott, nem kötelező adatok (x)", true, false},
        {" Kérjük, ne felejtsék el kitölteni a lapot", "Kérjük, ne felejtsék el kitölteni a lapot", false, true},
        {" az ajánlatot és a nyilatkozatot aláírni", " az ajánlatot és a nyilatkozatot aláírni", false, true},
    };
    for (const Case& c : cases) {
        device.Clear();
        source.fields[{117, 3}] = c.text;
        Render(Text("T1", "$3", R"(<para/><font size="9pt"/>)", R"(x="1in" y="2in" w="7in" minH="0.5in")"), 117);
        ASSERT_EQ(device.Texts().size(), 1u) << c.text;
        const CanvasRecord r = device.Texts()[0];
        EXPECT_EQ(r.run.text.Utf8(), c.printed) << c.text;
        EXPECT_EQ(r.font.weight, FW_BOLD) << c.text;
        EXPECT_EQ(r.font.underline, c.underline) << c.text;
        EXPECT_EQ(r.font.italic, c.italic) << c.text;
        // 9 pt at 100 px an inch is 12.5 px, drawn 13; the marking keeps the size.
        EXPECT_EQ(r.font.pixelHeight, 13) << c.text << ": size kept";
    }

    // A short line holding the words is an ordinary line.
    device.Clear();
    source.fields[{117, 3}] = "Záradékok, megállapodások";
    Render(Text("T1", "$3", kPlain10), 117);
    EXPECT_EQ(Run("Záradékok, megállapodások").font.weight, FW_NORMAL);
}

TEST_F(RenderTemplateGdiTest, ProviderStylesOfTheApprovalRequestAndTheBuildingList) {
    // FieldText::Of gives a text with no style; setting bold lets the provider's style decide the
    // weight.
    FieldText heading = FieldText::Of("Fejezet");
    heading.bold = 1;
    source.styledFields[{139, 101}] = heading;
    // A plain field next to it stays normal, so on template 139 the bold does not carry over.
    source.fields[{139, 102}] = "sor";
    Render(Text("T1", "$101", kPlain10, At(1)) + Text("T2", "$102", kPlain10, At(2)), 139);
    EXPECT_EQ(Run("Fejezet").font.weight, FW_BOLD);
    EXPECT_EQ(Run("sor").font.weight, FW_NORMAL);

    // The building list's alignment applies to its own cell and carries over to the cells after it.
    device.Clear();
    FieldText cell = FieldText::Of("jobbra");
    cell.alignment = HPDF_TALIGN_RIGHT;
    cell.italic = 1;
    source.styledFields[{171, 20}] = cell;
    // T2 names no font or alignment, so it takes the italic right alignment of the styled cell
    // before it.
    Render(Text("T1", "$20", kPlain10, At(1)) + Text("T2", "utána", "", At(2)), 171);
    for (const char* text : {"jobbra", "utána"}) {
        const CanvasRecord r = Run(text);
        EXPECT_TRUE(r.font.italic) << text;
        // Template 171 is shifted 12.5 px right, so a right-aligned text ends at 112 + 300 − 1,
        // one pixel inside the box.
        EXPECT_NEAR(r.run.origin.x + r.run.text.GetLength() * RecordingDevice::CharWidth(r.font.pixelHeight),
                    112 + 300 - 1, 2)
            << text << ": right-aligned";
    }
}

TEST_F(RenderTemplateGdiTest, SizesBackgroundsAndTextsOffThePage) {
    // A border fill draws a shaded box behind the text, coloured with the source's tints[0] rather
    // than the template's colour.
    const std::string shaded = R"(<para/><font size="12pt"/><border><fill><color value="254,249,240"/></fill></border>)";
    // T2 sits 20 in down, beyond the 12 in page, so it is not drawn.
    Render(Text("T1", "árnyékolt", shaded, At(1)) +
           Text("T2", "lapon kívül", kPlain10, R"(x="1in" y="20in" w="3in" minH="0.5in")") +
           Text("T300", "kisebb", kPlain10, At(2)), 110);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"árnyékolt", "kisebb"}));
    const std::vector<CanvasRecord> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].brush.colour, source.tints[0]);
    // On template 110 T300 keeps the page's 14 px.
    EXPECT_EQ(Run("kisebb").font.pixelHeight, 14);

    // The mandate's texts, and "T300" of offer page 3, one point smaller.
    for (int id : {169, 112}) {
        device.Clear();
        Render(Text("T300", "kisebb", kPlain10), id);
        EXPECT_EQ(Run("kisebb").font.pixelHeight, 13) << id;
    }

    // The building list's page is wide enough for its rows.
    device.Clear();
    // 9 in across is beyond the 8 in page of template 110 but fits the wider page of template 171.
    Render(Text("T1", "levágva", kPlain10, R"(x="9in" y="1in" w="2in" minH="0.5in")"), 110);
    Render(Text("T1", "széles", kPlain10, R"(x="9in" y="1in" w="2in" minH="0.5in")"), 171);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"széles"}));
}

TEST_F(RenderTemplateGdiTest, MandateLeavesItsFrameOut) {
    // Of the mandate's two rectangles, only one is drawn.
    Render(Rectangle("R1", "") + Rectangle("Rectangle1", ""), 169);
    EXPECT_EQ(Boxes().size(), 1u);
}

// ---- The program's templates ----

class RenderProgramTemplateTest : public RenderTemplateGdiTest {
protected:
    // These tests fill g_Offer through the sample offers, so it is reset after each one.
    void TearDown() override { g_Offer.ResetAll(); }
    // Renders the program's own template by its id through RenderTemplateGdi, instead of a test
    // template parsed from text.
    void Render(int templateId, int site = 0) {
        PaperPageRequest request{templateId, site};
        RenderTemplateGdi(page, source, request);
    }
    bool Drawn(const std::string& text) const {
        // Accepts any number of runs, unlike Run, which wants exactly one.
        return std::ranges::any_of(device.Texts(), [&](const CanvasRecord& r) { return r.run.text.Utf8() == text; });
    }
};

// A logo is an image placed at the given left and bottom; a rule is a 3-pixel line drawn before
// anything else; template 113 has neither.
TEST_F(RenderProgramTemplateTest, LogoAndRulesOfTheFormsThatHaveThem) {
    struct Case {
        int templateId;
        POINT logo;  // left and bottom; no logo when 0
        std::vector<POINT> rule;
    } cases[] = {
        {106, {505, 81}, {}},
        {110, {505, 51}, {}},
        {131, {505, 51}, {{60, 56}, {752, 56}}},
        {169, {505, 51}, {{2, 140}, {802, 144}}},
        {113, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        device.Clear();
        Render(c.templateId);
        const std::vector<CanvasRecord> images = device.Records(CanvasRecord::Kind::Image);
        if (c.logo.x == 0) {
            EXPECT_TRUE(images.empty()) << c.templateId;
        } else {
            ASSERT_EQ(images.size(), 1u) << c.templateId;
            EXPECT_EQ((POINT{images[0].dest.left, images[0].dest.bottom}), c.logo) << c.templateId;
        }
        const std::vector<CanvasRecord> lines = Lines();
        // A width of 3 singles out the rule among the template's other lines.
        const bool ruled = std::ranges::any_of(lines, [&](const CanvasRecord& r) { return r.pen.width == 3; });
        EXPECT_EQ(ruled, !c.rule.empty()) << c.templateId;
        if (!c.rule.empty()) {
            EXPECT_EQ(lines[0].points, c.rule) << c.templateId << ": drawn first";
        }
    }
}

TEST_F(RenderProgramTemplateTest, ClauseSheetOfTheCoverLetterHasNoSignatures) {
    // Site −1 leaves out the signature block: three lines fewer and no Kelt: label.
    Render(131, 0);
    const size_t linesWithSignatures = Lines().size();
    EXPECT_TRUE(Drawn("Kelt:"));
    device.Clear();
    Render(131, -1);
    EXPECT_EQ(Lines().size(), linesWithSignatures - 3);
    EXPECT_FALSE(Drawn("Kelt:"));
}

TEST_F(RenderProgramTemplateTest, MissingOrBrokenTemplateDrawsOnlyTheFixedDrawings) {
    // For this scope, template 169's resource is replaced with text that cannot be parsed.
    TestResources broken({{169, "<draw"}});
    Render(169);
    // The heading rule is drawn by code, so it stays when the template cannot be read.
    EXPECT_EQ(Lines().size(), 1u) << "the heading rule";
    EXPECT_TRUE(device.Texts().empty());
    device.Clear();
    // Template 998 has neither a resource nor fixed drawings, so nothing is recorded.
    Render(998);
    EXPECT_TRUE(device.Records().empty());
}

TEST_F(RenderProgramTemplateTest, ApprovalRequestOfASampleOffer) {
    SetUpOneSiteOffer();
    CEngedelyezes& approvals = g_Offer.Approvals;
    approvals.ClearApprovals();
    // Six granted approvals are added, sorted by authority and turned into list text before
    // rendering, so the list fields have text to show.
    for (int id = 1; id <= 6; ++id) approvals.AddGrantedApproval(id);
    approvals.SortApprovalsByAuthority();
    approvals.BuildApprovalListText();
    // Here the offer's own form source answers the fields, not the fake.
    COfferFormSource offer;
    PaperPageRequest request{139, -1};
    request.sub = 1;
    RenderTemplateGdi(page, offer, request);

    EXPECT_TRUE(Drawn("Engedélykérés a központ részére"));
    // The party beside its label (102 mm, 20 mm on the form), bold as the form sets it.
    const CanvasRecord party = Run("Minta Kereskedelmi Kft.");
    // 102 mm and 20 mm are about 402 and 79 pixels; taking off the 15 and 8 pixel offset and
    // adding the one-pixel inset gives 387, 71.
    EXPECT_EQ(party.run.origin, (POINT{387, 71}));
    EXPECT_EQ(party.font.weight, FW_BOLD);
    // The list starts with its first authority's heading, bold from the provider.
    const CanvasRecord heading = Run(approvals.GetApprovalListText(0).Utf8());
    EXPECT_EQ(heading.font.weight, FW_BOLD);
    EXPECT_TRUE(Drawn(approvals.GetApprovalListText(1).Utf8()));
    EXPECT_TRUE(Drawn("1. oldal, összesen: 1 "));
}

}  // namespace
