/*
 * Tests of CDC drawing onto a RecordingDevice, checked against what the device records:
 * logical-to-device mapping, saved and restored states, font scaling, DrawText line layout and
 * measuring, text fit counts, pen and brush on shapes, stretched images and face-name mapping. The
 * Canvas fixture gives each test a fresh device with a CDC on it, and most text tests first select
 * a 10-pixel font, whose 5-pixel characters and 12-pixel lines yield the expected coordinates.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/CDC.h"
#include "platform/canvas/RecordingDevice.h"

namespace {

// A 72-dpi device: a 10-pixel font has characters 5 pixels wide and lines 12 pixels high.
struct Canvas : ::testing::Test {
    // Declared before `dc`, since members are built in declaration order and the CDC is handed
    // this device by reference.
    RecordingDevice device{1000, 1000, 72, 72};
    CDC dc{device};

    // A negative lfHeight asks for the character height rather than the cell height; "Ariel" is
    // one of the layout faces that InstalledFaceName maps to an installed face.
    void SelectFont(int height, const char* face = "Ariel", LONG weight = FW_NORMAL) {
        LOGFONT lf;
        lf.lfHeight = -height;
        lf.lfWeight = weight;
        lf.lfFaceName = face;
        CFont font;
        font.CreateFontIndirect(&lf);
        dc.SelectObject(font);
    }

    std::vector<std::string> TextsDrawn() const {
        std::vector<std::string> out;
        // One string per recorded text run, in drawing order, so wrapped text shows as one entry
        // per line.
        for (const CanvasRecord& r : device.Texts()) out.push_back(r.run.text.Utf8());
        return out;
    }
};

// Traced: x 250 scaled by 4000/1000 is 1000, plus origin 50 gives 1050; y 500 scaled by 6000/1000
// is 3000, plus 100 gives 3100; DPtoLP undoes both steps exactly.
TEST_F(Canvas, AnisotropicWindowMapsOntoViewportAndBack) {
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportOrg(50, 100);
    dc.SetViewportExt(4000, 6000);
    POINT p{250, 500};
    dc.LPtoDP(&p);
    EXPECT_EQ(p, (POINT{1050, 3100}));
    dc.DPtoLP(&p);
    EXPECT_EQ(p, (POINT{250, 500}));
    // A mode the CDC does not support returns 0 and leaves the current mode as it was.
    EXPECT_EQ(dc.SetMapMode(3), 0) << "only the two mapping modes the layout uses";
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
}

TEST_F(Canvas, RestoreDCReturnsToTheSavedMappingAndColours) {
    int outer = dc.SaveDC();
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(2000, 2000);
    dc.SetTextColor(RGB(255, 0, 0));
    dc.SaveDC();
    dc.SetTextColor(RGB(0, 255, 0));
    // -1 returns to the most recent save, so only the green text colour is undone and the red one
    // stays.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
    // Restoring the outer save also drops the inner one, bringing back MM_TEXT and black text.
    EXPECT_TRUE(dc.RestoreDC(outer));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_FALSE(dc.RestoreDC(outer)) << "a restored state is gone";
}

TEST_F(Canvas, FontHeightFollowsTheVerticalScale) {
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    // The vertical scale is 2000/1000 = 2, so the 10-unit font is drawn 20 device pixels high,
    // while the horizontal scale is 0.5.
    dc.SetViewportExt(500, 2000);
    SelectFont(10);
    RECT r{0, 0, 1000, 1000};
    dc.DrawText("A", &r, DT_NOPREFIX);
    ASSERT_EQ(device.Texts().size(), 1u);
    EXPECT_EQ(device.Texts()[0].font.pixelHeight, 20);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmHeight, 13) << "25 device pixels are 12.5 logical units";
    // A 20-pixel font has 10-pixel characters, and dividing by the 0.5 horizontal scale gives 20
    // logical units.
    EXPECT_EQ(tm.tmAveCharWidth, 10 * 1000 / 500);
}

struct DrawCase {
    const char* name;
    const char* text;
    RECT box;
    UINT format;
    // Each expected line matches one recorded run, whose origin is the entry at the same index in
    // `origins`.
    std::vector<std::string> lines;  // as drawn, one run per line
    std::vector<POINT> origins;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawTextCases : public Canvas, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawTextCases, LaysOutLinesAsDrawTextDoes) {
    const DrawCase& c = GetParam();
    SelectFont(10);
    RECT box = c.box;
    dc.DrawText(c.text, &box, c.format | DT_NOPREFIX);
    EXPECT_EQ(TextsDrawn(), c.lines);
    std::vector<POINT> origins;
    for (const CanvasRecord& r : device.Texts()) origins.push_back(r.run.origin);
    EXPECT_EQ(origins, c.origins);
}

// Worked numbers with 5-pixel characters: Right puts "abc" (15 wide) at 110-15 = 95; centring
// gives 10 + 85/2 = 52, truncated; VCENTER gives 20 + (60-12)/2 = 44; a 30-wide box holds 6
// characters, so 16 x's split 6, 6, 4; "\n\r" counts as two breaks, which puts "c" at 36 rather
// than 24; a tab stop lies at 8 x 5 = 40.
INSTANTIATE_TEST_SUITE_P(
    Formats, DrawTextCases,
    ::testing::Values(
        DrawCase{"Left", "abc", {10, 20, 110, 80}, DT_SINGLELINE, {"abc"}, {{10, 20}}},
        DrawCase{"Right", "abc", {10, 20, 110, 80}, DT_SINGLELINE | DT_RIGHT, {"abc"}, {{95, 20}}},
        DrawCase{"CentreWinsOverRight", "abc", {10, 20, 110, 80}, DT_SINGLELINE | DT_CENTER | DT_RIGHT, {"abc"},
                 {{52, 20}}},
        DrawCase{"VerticallyCentred", "abc", {10, 20, 110, 80}, DT_SINGLELINE | DT_VCENTER, {"abc"}, {{10, 44}}},
        DrawCase{"SingleLineIgnoresBreaks", "ab\r\ncd", {0, 0, 100, 100}, DT_SINGLELINE, {"abcd"}, {{0, 0}}},
        DrawCase{"WrapsAtBlanksAndDropsThem", "aaaa bbbb cccc", {0, 0, 40, 100}, DT_WORDBREAK,
                 {"aaaa", "bbbb", "cccc"}, {{0, 0}, {0, 12}, {0, 24}}},
        DrawCase{"WrappedLinesAlignEachOnItsOwn", "aaaa bb", {0, 0, 30, 100}, DT_WORDBREAK | DT_RIGHT,
                 {"aaaa", "bb"}, {{10, 0}, {20, 12}}},
        DrawCase{"WordWiderThanTheBoxIsBroken", "xxxxxxxxxxxxxxxx yy", {0, 0, 30, 100}, DT_WORDBREAK,
                 {"xxxxxx", "xxxxxx", "xxxx", "yy"}, {{0, 0}, {0, 12}, {0, 24}, {0, 36}}},
        DrawCase{"CrLfIsOneBreakLfCrTwo", "a\r\nb\n\rc", {0, 0, 100, 100}, DT_WORDBREAK, {"a", "b", "c"},
                 {{0, 0}, {0, 12}, {0, 36}}},
        DrawCase{"TabsExpandToEightAverageWidths", "a\tb", {0, 0, 200, 100}, DT_EXPANDTABS | DT_SINGLELINE,
                 {"a", "b"}, {{0, 0}, {40, 0}}},
        DrawCase{"LeadingBlanksOfAParagraphStay", "  ab", {0, 0, 100, 100}, DT_WORDBREAK, {"  ab"}, {{0, 0}}},
        DrawCase{"BoxWithoutWidthDoesNotWrap", "aaaa bbbb", {0, 0, 0, 0}, DT_WORDBREAK | DT_NOCLIP,
                 {"aaaa bbbb"}, {{0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Canvas, AThreeHundredCharacterWordFillsWholeLines) {
    SelectFont(10);
    std::string word(300, 'w');
    RECT box{0, 0, 100, 0};
    int height = dc.DrawText(CString(word), &box, DT_WORDBREAK | DT_CALCRECT);
    // 100/5 = 20 characters a line, so 300 characters take 15 lines of 12.
    EXPECT_EQ(height, 15 * 12) << "20 characters a line";
    EXPECT_EQ(box.right, 100);
    EXPECT_EQ(box.bottom, 180);
    EXPECT_TRUE(device.Records().empty()) << "measuring draws nothing";
}

TEST_F(Canvas, BoxNarrowerThanOneCharacterStillMakesProgress) {
    SelectFont(10);
    RECT box{0, 0, 2, 100};
    // Each line still takes one character even when that character is wider than the 2-unit box,
    // so wrapping ends.
    dc.DrawText("abc", &box, DT_WORDBREAK);
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Canvas, CalcRectSizesASingleLineToItsText) {
    SelectFont(10);
    RECT box{10, 10, 0, 0};
    dc.DrawText("Árvíztűrő", &box, DT_SINGLELINE | DT_CALCRECT);
    // Nine characters of 5 give 45, although the UTF-8 text is longer in bytes; 22 is the top 10
    // plus one 12-high line.
    EXPECT_EQ(box, (RECT{10, 10, 10 + 9 * 5, 22})) << "characters, not bytes";
}

TEST_F(Canvas, ClippingAndBackgroundGoWithTheRun) {
    SelectFont(10);
    RECT box{0, 0, 20, 20};
    // Default state: an opaque background, with the run clipped to the box.
    dc.DrawText("a", &box, DT_SINGLELINE);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.DrawText("b", &box, DT_SINGLELINE | DT_NOCLIP);
    auto texts = device.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].run.clipped);
    EXPECT_TRUE(texts[0].run.opaque);
    EXPECT_EQ(texts[0].run.clip, box);
    EXPECT_FALSE(texts[1].run.clipped);
    EXPECT_FALSE(texts[1].run.opaque);
    EXPECT_EQ(texts[1].run.colour, RGB(255, 255, 255));
}

TEST_F(Canvas, FitCountIsInCharacters) {
    SelectFont(10);
    int fit = -1;
    SIZE size;
    // 12 is the width limit: two 5-wide characters (10) fit and a third (15) would not, while the
    // size still covers all five characters.
    dc.GetTextExtentExPoint("őőőőő", 12, &fit, &size);
    EXPECT_EQ(fit, 2);
    EXPECT_EQ(size, (SIZE{25, 12}));
    // The first character is already 5 wide, over the limit of 4; a null size is accepted.
    dc.GetTextExtentExPoint("abc", 4, &fit, nullptr);
    EXPECT_EQ(fit, 0);
}

TEST_F(Canvas, ShapesUseTheSelectedPenAndBrush) {
    dc.SelectObject(CPen(PS_DASH, 0, RGB(1, 2, 3)));
    POINT line[2] = {{0, 0}, {10, 10}};
    dc.Polyline(line, 2);
    dc.SelectStockObject(LTGRAY_BRUSH);
    dc.Rectangle(1, 2, 3, 4);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(1, 2, 3, 4);
    const auto& r = device.Records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, CanvasRecord::Kind::Polyline);
    EXPECT_EQ(r[0].pen.style, PS_DASH);
    EXPECT_EQ(r[0].pen.width, 0);
    EXPECT_EQ(r[0].pen.colour, RGB(1, 2, 3));
    // A rectangle is recorded as its four corners, clockwise from the top left.
    EXPECT_EQ(r[1].points, (std::vector<POINT>{{1, 2}, {3, 2}, {3, 4}, {1, 4}}));
    EXPECT_FALSE(r[1].brush.hollow);
    EXPECT_EQ(r[1].brush.colour, RGB(192, 192, 192));
    EXPECT_TRUE(r[2].brush.hollow);
}

TEST_F(Canvas, StretchDIBitsLeavesRowsTheImageDoesNotHave) {
    // A 10 x 6 image drawn from a 10 x 8 source: its rows fill the lower 6/8 of the rectangle.
    CanvasImage image{10, 6, std::vector<std::uint8_t>(10 * 6 * 3)};
    int rows = dc.StretchDIBits(0, 0, 100, 80, 0, 0, 10, 8, image);
    EXPECT_EQ(rows, 6);
    auto images = device.Records(CanvasRecord::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    // The two missing source rows, 2 x 10 = 20 units, stay empty at the top of the rectangle.
    EXPECT_EQ(images[0].dest, (RECT{0, 20, 100, 80}));
    EXPECT_EQ(images[0].source, (RECT{0, 0, 10, 6}));
}

TEST(InstalledFaceName, MapsTheLayoutFacesToInstalledOnes) {
    EXPECT_STREQ(InstalledFaceName("Ariel"), "Liberation Sans");
    EXPECT_STREQ(InstalledFaceName("arial"), "Liberation Sans");
    EXPECT_STREQ(InstalledFaceName("Times New Roman"), "Liberation Serif");
    // An empty or null face name falls back to the sans face, the same one "Ariel" and "arial" map
    // to.
    EXPECT_STREQ(InstalledFaceName(""), "Liberation Sans");
    EXPECT_STREQ(InstalledFaceName(nullptr), "Liberation Sans");
}

}  // namespace
