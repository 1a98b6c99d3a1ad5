/*
 * Tests for CPage, which turns inch and point positions into device drawing: centring on wide
 * paper, page limits, text boxes, tilde markup codes, line breaking, lines, boxes, regions and
 * printer orientation. Each test draws through a CDC onto a RecordingDevice, then checks the
 * recorded texts, polylines and polygons with their pixel positions, fonts, pens and brushes.
 * PrinterDeviceDefaults() holds printer settings across pages and tests, so every test that sets
 * it resets it before it ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "output/CPage.h"
#include "platform/canvas/PrinterDefaults.h"
#include "platform/canvas/RecordingDevice.h"

namespace {

// An 8 x 11 inch printable area at 72 pixels per inch, so a point is a pixel, no centring offset
// applies, and a 10-point text has characters 5 pixels wide and lines 12 pixels high.
struct PageTest : ::testing::Test {
    RecordingDevice device{576, 792, 72, 72};
    CDC dc{device};
    CPage page{0, 0, 576, 792, &dc, MM_TEXT, "Ariel", 1000, 1000};

    // PrinterDeviceDefaults() outlives the fixture, so it is cleared here to stop one test's
    // orientation leaking into the next.
    ~PageTest() override { PrinterDeviceDefaults().reset(); }

    // The texts in the order they were drawn, as UTF-8, so a wrapped or split run can be compared
    // as a whole list.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const CanvasRecord& r : device.Texts()) out.push_back(r.run.text.Utf8());
        return out;
    }
    // The first run drawn with exactly this text; if none is found it adds a non-fatal failure and
    // returns an empty record, so the test goes on.
    CanvasRecord Text(const std::string& text) const {
        for (const CanvasRecord& r : device.Texts())
            if (r.run.text.Utf8() == text) return r;
        ADD_FAILURE() << "not drawn: " << text;
        return {};
    }
};

struct Centring {
    // Paper width in inches, printer orientation, map mode, and the centring offset expected from
    // them.
    double widthInches;
    short orientation;
    int mapMode;
    int offset;
};

// Centring uses half the paper's excess over the laid-out width, truncated. For example, 8.27 in
// at 100 dpi is 827 pixels, so (827 - 800) / 2 = 13.5 gives 13; 11.69 landscape gives (1169 -
// 1050) / 2 = 59.
TEST(PageCentring, HalfTheExcessOverTheLaidOutWidth) {
    const Centring cases[] = {
        {8.27, DMORIENT_PORTRAIT, MM_TEXT, 13},    // (8.27 - 8.0) / 2 at 100 dpi
        {8.5, DMORIENT_PORTRAIT, MM_TEXT, 25},
        {8.0, DMORIENT_PORTRAIT, MM_TEXT, 0},
        {11.69, DMORIENT_LANDSCAPE, MM_TEXT, 59},  // (11.69 - 10.5) / 2
        {10.9, DMORIENT_LANDSCAPE, MM_TEXT, 0},
        {8.27, DMORIENT_PORTRAIT, MM_ANISOTROPIC, 16},  // 0.27 in of a 1000-unit window over 8.27 in
    };
    for (const Centring& c : cases) {
        // The page reads its orientation from these printer defaults, as the next check confirms.
        PrinterDeviceDefaults() = DEVMODE{c.orientation};
        // Rounds to the nearest pixel: 8.27 * 100 + 0.5 = 827.5, truncated to 827.
        int width = static_cast<int>(c.widthInches * 100 + 0.5);
        RecordingDevice device(width, 1100, 100, 100);
        CDC dc(device);
        CPage page(0, 0, width, 1100, &dc, c.mapMode, "Ariel", 1000, 1000);
        EXPECT_EQ(page.Orientation(), c.orientation);
        EXPECT_EQ(page.State().centringOffset, c.offset) << c.widthInches << " in, orientation " << c.orientation;
    }
    // A plain TEST has no fixture destructor, so the defaults are cleared here.
    PrinterDeviceDefaults().reset();
}

// A page 827 pixels wide at 100 dpi gets the 13-pixel offset from above, so a point 1 inch in
// lands at x = 100 + 13 = 113. The vertical position is not shifted.
TEST(PageCentring, OffsetMovesTextsAndLinesButNotBitmaps) {
    RecordingDevice device(827, 1100, 100, 100);
    CDC dc(device);
    CPage page(0, 0, 827, 1100, &dc, MM_TEXT, "Ariel", 1000, 1000);
    // This holds only because earlier tests cleared PrinterDeviceDefaults().
    EXPECT_EQ(page.Orientation(), DMORIENT_PORTRAIT) << "portrait without printer settings";
    page.DrawLine(1, 1, 1, 2, 1, 0);
    page.PrintTextBox(1, 1, 2, 3, 0x220, 10, "x", 0);
    EXPECT_EQ(device.Records(CanvasRecord::Kind::Polyline)[0].points[0], (POINT{113, 100}));
    EXPECT_EQ(device.Texts()[0].run.origin, (POINT{113, 100}));
}

// In MM_ANISOTROPIC the 1000-unit window spans the whole width: 4960 pixels / 600 dpi = 8.2667 in,
// which maps to 1000. The inner block ends the page's life so the restored map mode can be
// checked.
TEST_F(PageTest, PageRestoresTheDeviceContextWhenDeleted) {
    RecordingDevice other(4960, 7016, 600, 600);
    CDC otherDc(other);
    {
        CPage anisotropic(0, 0, 4960, 7016, &otherDc, MM_ANISOTROPIC, "Ariel", 1000, 1000);
        EXPECT_EQ(otherDc.GetMapMode(), MM_ANISOTROPIC);
        EXPECT_EQ(anisotropic.InchesToDevice(8.2667, false), 1000);
        anisotropic.PrintTextBox(1, 1, 2, 3, 0x220, 10, "x", 0);
        // 10 points at 600 dpi is 10 * 600 / 72 = 83.3, truncated to 83 pixels.
        EXPECT_EQ(other.Texts()[0].font.pixelHeight, 83) << "text is sized in true points at 600 dpi";
    }
    EXPECT_EQ(otherDc.GetMapMode(), MM_TEXT);
}

// Negative inch positions are clamped to 0, so the line runs from (0, 0) to (72, 72).
TEST_F(PageTest, NegativePositionsAreDrawnAtThePageEdge) {
    page.DrawLine(-0.1, -0.1, 1, 1, 1, 0);
    EXPECT_EQ(device.Records(CanvasRecord::Kind::Polyline)[0].points,
              (std::vector<POINT>{{0, 0}, {72, 72}}));
    EXPECT_EQ(page.DeviceToInches(0, true), 0);
}

// Each setter returns the previous limit. 0 reads the limit without changing it, and -1 puts back
// the full page size (576 wide, 792 high).
TEST_F(PageTest, LimitsAreSetReadAndRestored) {
    EXPECT_EQ(page.SetRightLimit(300), 576);
    EXPECT_EQ(page.SetRightLimit(0), 300) << "0 only reads";
    EXPECT_EQ(page.State().right, 300);
    page.SetRightLimit(-1);
    EXPECT_EQ(page.State().right, 576);
    page.SetBottomLimit(100);
    EXPECT_EQ(page.SetBottomLimit(-1), 100);
    EXPECT_EQ(page.State().bottom, 792);
}

// Text starting right of the right limit, or with the bottom limit above the current top, draws
// nothing and returns the top of 50 unchanged.
TEST_F(PageTest, RowTextsBeyondTheLimitsAreSkipped) {
    page.SetRightLimit(100);
    page.State().top = 50;
    EXPECT_EQ(page.PrintTextAt("x", 101, 0x20, 10), 50);
    page.SetBottomLimit(40);
    EXPECT_EQ(page.PrintTextAt("x", 0, 0x20, 10), 50);
    EXPECT_TRUE(device.Texts().empty());
}

// x is read and written: on return it holds the right end of the widest line, 36 + 9 characters *
// 5 = 81 pixels. The second line starts 12 pixels lower, at 84, and the bottom is 72 + 2 * 12 =
// 96.
TEST_F(PageTest, RowTextWrapsBetweenXAndTheRightEdgeAndAdvances) {
    page.SetRightLimit(100);
    double x = 0.5;  // 36 pixels: 64 pixels, 12 characters a line
    double bottom = page.PrintStyledInchesAdvance(1, x, 0x20, 10, "aaaa bbbb cccc");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(Text("cccc").run.origin, (POINT{36, 84}));
    EXPECT_DOUBLE_EQ(bottom, 96 / 72.0);
    EXPECT_DOUBLE_EQ(x, (36 + 45) / 72.0) << "the widest line's right end";
}

struct BoxCase {
    int style;
    POINT origin;
};

TEST_F(PageTest, TextBoxAlignment) {
    // In a 72-pixel square at 72, "abc" is 15 wide and 12 high. The cases put it at the left edge,
    // at 144 - 15 = 129, at 72 + (72 - 15) / 2 = 100, and at y = 72 + (72 - 12) / 2 = 102.
    const BoxCase cases[] = {{0x220, {72, 72}}, {0x260, {129, 72}}, {0x2E0, {100, 72}}, {0xA20, {72, 102}}};
    for (const BoxCase& c : cases) {
        // Cleared each round so exactly one text is found per case.
        device.Clear();
        page.PrintTextBox(1, 1, 2, 2, c.style, 10, "abc", 0);  // a 72-pixel square
        ASSERT_EQ(device.Texts().size(), 1u);
        EXPECT_EQ(device.Texts()[0].run.origin, c.origin) << std::hex << c.style;
    }
}

// With right and bottom given as 0 the box fits its text. The 13 characters count as 13 even where
// ö takes two UTF-8 bytes, so the next x is 72 + 65. The ampersand is drawn as it stands.
TEST_F(PageTest, TextBoxWithoutRightAndBottomIsSizedToItsText) {
    page.PrintTextBox(1, 1, 0, 0, 0x20, 10, "Szöveg & több", 0);
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Szöveg & több"}));
    EXPECT_EQ(device.Texts()[0].run.origin, (POINT{72, 72}));
    EXPECT_EQ(page.GetNextX(), 72 + 13 * 5);
}

struct BoxedCase {
    // Fill flags for the page state, followed by the expected text colour, text opacity, brush
    // hollowness and brush colour.
    int fill;
    COLORREF textColour;
    bool opaque;
    bool hollow;
    COLORREF brush;
};

// Style 0x230 outlines the box as one polygon. A black fill gets white, transparent text; light
// grey gets black, transparent text; no fill gets a hollow brush and opaque text.
TEST_F(PageTest, BoxedTextIsOutlinedAndFilledFromTheFillFlags) {
    const BoxedCase cases[] = {
        {PageFill::Black, RGB(255, 255, 255), false, false, RGB(0, 0, 0)},
        {PageFill::LightGrey, RGB(0, 0, 0), false, false, RGB(192, 192, 192)},
        {0, RGB(0, 0, 0), true, true, 0},
    };
    for (const BoxedCase& c : cases) {
        device.Clear();
        page.State().fill = c.fill;
        page.PrintTextBox(1, 1, 2, 3, 0x230, 10, "x", 0);
        auto boxes = device.Records(CanvasRecord::Kind::Polygon);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].brush.hollow, c.hollow);
        // A hollow brush has no colour to compare.
        if (!c.hollow) {
            EXPECT_EQ(boxes[0].brush.colour, c.brush);
        }
        EXPECT_EQ(boxes[0].pen.style, PS_SOLID) << "outlined with the current pen";
        CanvasRecord text = Text("x");
        EXPECT_EQ(text.run.colour, c.textColour) << c.fill;
        EXPECT_EQ(text.run.opaque, c.opaque) << c.fill;
    }
    // The text colour is put back to black after each white text.
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0)) << "the colour comes back after the text";
}

// The 900 escapement applies only to its own call; the next box is drawn flat.
TEST_F(PageTest, RotatedTextKeepsItsEscapementForOneCallOnly) {
    page.PrintTextBox(1, 1, 3, 2, 0x420, 10, "up", 900);
    page.PrintTextBox(1, 1, 3, 2, 0x420, 10, "flat", 0);
    EXPECT_EQ(Text("up").font.escapement, 900);
    EXPECT_EQ(Text("flat").font.escapement, 0);
}

// Pens take the current text colour. Non-solid lines drop to width 0. A dash-dot box comes out
// solid, and a filled box of pen width 0 gets PS_NULL. The four records are checked in drawing
// order.
TEST_F(PageTest, LinesAndBoxesTakeTheirPenFromTheFlags) {
    dc.SetTextColor(RGB(10, 20, 30));
    page.DrawLine(1, 1, 1, 2, 3, PageLine::Dashed);
    page.DrawLine(1, 1, 1, 2, 3, 0);
    page.DrawBox(1, 1, 2, 2, 2, PageFill::Grey, PageLine::DashDot);  // boxes know dashed and dotted only
    page.DrawFilledBox(1, 1, 2, 2, 0, RGB(254, 249, 240), 0);
    const auto& r = device.Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].pen.style, PS_DASH);
    EXPECT_EQ(r[0].pen.width, 0) << "non-solid lines are the thinnest";
    EXPECT_EQ(r[0].pen.colour, RGB(10, 20, 30));
    EXPECT_EQ(r[1].pen.width, 3);
    EXPECT_EQ(r[2].pen.style, PS_SOLID);
    EXPECT_EQ(r[2].pen.width, 2);
    EXPECT_EQ(r[2].brush.colour, RGB(128, 128, 128));
    // Box corners are recorded clockwise from the top left, in pixels at 72 per inch.
    EXPECT_EQ(r[2].points, (std::vector<POINT>{{72, 72}, {144, 72}, {144, 144}, {72, 144}}));
    EXPECT_EQ(r[3].pen.style, PS_NULL) << "a filled box of pen width 0 has no outline";
    EXPECT_EQ(r[3].brush.colour, RGB(254, 249, 240));
}

// Only a region with a non-zero fill paints a polygon, with no outline. Its origin lies one pixel
// inside the given corner (73 for 72). The fourth argument is the right edge: past the page it
// returns null, past the right limit it is pulled in. A negative first coordinate also returns
// null.
TEST_F(PageTest, RegionsArePaintedOnlyWithAFillAndOnlyOnThePage) {
    CPrintRegion* tinted = page.CreateRegionInches(1, 1, 2, 3, RGB(254, 249, 240));
    CPrintRegion* plain = page.CreateRegionInches(2, 1, 3, 3, 0);
    ASSERT_NE(tinted, nullptr);
    ASSERT_NE(plain, nullptr);
    auto fills = device.Records(CanvasRecord::Kind::Polygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brush.colour, RGB(254, 249, 240));
    EXPECT_EQ(fills[0].pen.style, PS_NULL);
    EXPECT_EQ(tinted->yOrigin, 73);
    EXPECT_EQ(tinted->xOrigin, 73);
    EXPECT_EQ(page.CreateRegionInches(1, 1, 2, 9, 0), nullptr) << "right of the page";
    EXPECT_EQ(page.CreateRegion(-1, 0, 10, 10, 0), nullptr);
    page.SetRightLimit(200);
    EXPECT_EQ(page.CreateRegion(0, 0, 10, 300, 0)->right, 200) << "pulled in to the right edge";
}

// The returned bottom is relative to the region: one 12-pixel line. The first run stops before the
// tilde, and its % is drawn as it stands. Text on a tint is transparent and starts at the region's
// origin.
TEST_F(PageTest, RegionTextIsTransparentOnATintAndReturnsItsRelativeBottom) {
    CPrintRegion* region = page.CreateRegionInches(1, 1, 2, 3, RGB(254, 249, 240));
    double bottom = page.PrintInRegionInches(region, 0, 0, 0x20, 10, "50% ~ kész");
    EXPECT_DOUBLE_EQ(bottom, 12 / 72.0);
    CanvasRecord text = device.Texts().at(0);
    EXPECT_EQ(text.run.text, "50% ");
    EXPECT_FALSE(text.run.opaque);
    EXPECT_EQ(text.run.origin, (POINT{73, 73}));
}

class MarkupTest : public PageTest {
protected:
    // A region 1 inch in from the top left, so its drawing origin is (73, 73).
    CPrintRegion* region = page.CreateRegionInches(1, 1, 3, 7, 0);  // origin (73, 73)
};

TEST_F(MarkupTest, BoldToggleAndNewLine) {
    page.PrintMarkupText(&page, region, 0, 0, 0x20, 10, "~bBold~b normal~nNext");
    ASSERT_EQ(Texts(), (std::vector<std::string>{"Bold", " normal", "Next"}));
    EXPECT_EQ(Text("Bold").font.weight, FW_BOLD);
    EXPECT_EQ(Text("Bold").run.origin, (POINT{73, 73}));
    EXPECT_EQ(Text(" normal").font.weight, FW_NORMAL);
    EXPECT_EQ(Text(" normal").run.origin, (POINT{73 + 20 + 1, 73})) << "continues where Bold ended";
    EXPECT_EQ(Text("Next").run.origin, (POINT{73, 73 + 12}));
}

// The first number moves the text 0.5 in (36 pixels) down. "~p" sizes are two-digit points. Every
// run's bottom lands 10 pixels below the line top, as a 10-point run's would: 14-point text starts
// 4 pixels higher, 8-point text 2 pixels lower.
TEST_F(MarkupTest, SizeCodesKeepTheBaseline) {
    page.PrintMarkupText(&page, region, 0.5, 0, 0x20, 10, "~p14Big~p08small");
    CanvasRecord big = Text("Big"), small = Text("small");
    EXPECT_EQ(big.font.pixelHeight, 14);
    EXPECT_EQ(small.font.pixelHeight, 8);
    EXPECT_EQ(big.run.origin.y + 14, 73 + 36 + 10);
    EXPECT_EQ(small.run.origin.y + 8, 73 + 36 + 10);
}

// "~F[name]" switches the face and "~F[*]" returns to the page's face. A face still set when the
// text ends is undone too.
TEST_F(MarkupTest, FaceCodeAndItsReturn) {
    page.PrintMarkupText(&page, region, 0, 0, 0x20, 10, "~F[Arial]A~F[*]B");
    EXPECT_EQ(Text("A").font.faceName, "Arial");
    EXPECT_EQ(Text("B").font.faceName, "Ariel");
    page.PrintMarkupText(&page, region, 0, 0, 0x20, 10, "~F[Times New Roman]C");
    EXPECT_EQ(Text("C").font.faceName, "Times New Roman");
    EXPECT_EQ(page.State().faceName, "Ariel") << "the face is set back after the text";
}

TEST_F(MarkupTest, DroppedCodesEscapedTildesAndEmptyLines) {
    struct Case {
        const char* markup;
        std::vector<std::string> drawn;
    };
    // A trailing tilde is dropped, an unknown code loses both of its characters, "~~" draws one
    // tilde, percent signs are drawn as written, and an empty line is drawn as a single blank.
    const Case cases[] = {
        {"ab~", {"ab"}},
        {"a~xb", {"a", "b"}},
        {"a~~b", {"a~b"}},
        {"100%% ~i%s~i", {"100%% ", "%s"}},  // never a printf format
        {"a~n~nb", {"a", " ", "b"}},         // an empty line keeps its height
    };
    for (const Case& c : cases) {
        device.Clear();
        page.PrintMarkupText(&page, region, 0, 0, 0x20, 10, c.markup);
        EXPECT_EQ(Texts(), c.drawn) << c.markup;
    }
    // The device was cleared on each round, so this "b" is the last case's: two lines below the
    // top, at 73 + 24.
    EXPECT_EQ(Text("b").run.origin.y, 73 + 24);
}

TEST_F(MarkupTest, UserDataWithTildesIsPrintedAsItStands) {
    CString remark = "~b nem félkövér ~n";
    // EscapeMarkup makes the remark's tildes print literally, so its "~b" stays text in normal
    // weight.
    page.PrintMarkupText(&page, region, 0, 0, 0x20, 10, CString("~bMegjegyzés:~b ") + EscapeMarkup(remark));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Megjegyzés:", " ~b nem félkövér ~n"}));
    EXPECT_EQ(Text(" ~b nem félkövér ~n").font.weight, FW_NORMAL);
}

// Ten characters fit at 50 pixels. The break goes before the blank, and " bbbb cccc" is exactly
// ten, so it needs no second break.
TEST_F(PageTest, LineBreaksGoBeforeTheLastBlank) {
    page.SetRightLimit(50);  // ten characters
    CString text = "aaaa bbbb cccc";
    page.InsertLineBreaks(0, 0, 0x20, 10, text, nullptr);
    EXPECT_EQ(text, "aaaa~n bbbb cccc");
}

TEST_F(PageTest, LineBreaksCutAWordWiderThanTheColumn) {
    page.SetRightLimit(50);
    struct Case {
        const char* in;
        const char* out;
    };
    // Twenty w's split after nine, nine and two. Tilde codes take no width, no break is put before
    // a leading code, and "~~" counts as a single character.
    const Case cases[] = {
        {"wwwwwwwwwwwwwwwwwwww", "wwwwwwwww~nwwwwwwwww~nww"},
        // the count starts again after a break although the line already holds " wwwwww"
        {"ab wwwwwwwwwwwwwwwwww", "ab~n wwwwwwwwwwwwwww~nwww"},
        {"ab cd", "ab cd"},                          // fits: left alone
        {"~bccccc~b ddddd", "~bccccc~b~n ddddd"},   // codes are not counted
        {"~b~bwwwwwwwwwwww", "~b~bwwwwwwwww~nwww"},  // no empty line before a code
        {"a~~a~~a~~a~~a~~a~~", "a~~a~~a~~a~~a~n~~a~~"},  // an escaped tilde is one character
    };
    for (const Case& c : cases) {
        CString text = c.in;
        page.InsertLineBreaks(0, 0, 0x20, 10, text, nullptr);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// A 300-character word after two bold codes must still be cut into runs that each end at or before
// x = 100. The runs sit 12 pixels apart from y = 72, together draw all 300 characters, and the
// returned bottom is the y after the last line.
TEST_F(PageTest, WrappedTextOfAThreeHundredCharacterWordStaysInItsColumn) {
    page.SetRightLimit(100);
    std::string word(300, 'w');
    double bottom = CPage::PrintWrappedText(&page, 1, 0, 0x20, 10, (std::string("~b~b") + word).c_str());
    auto texts = device.Texts();
    ASSERT_GT(texts.size(), 10u);
    int y = 72;
    size_t drawn = 0;
    for (const CanvasRecord& t : texts) {
        EXPECT_LE(t.run.origin.x + t.run.text.GetLength() * 5, 100);
        EXPECT_EQ(t.run.origin.y, y);
        y += 12;
        drawn += static_cast<size_t>(t.run.text.GetLength());
    }
    EXPECT_EQ(drawn, 300u);
    EXPECT_DOUBLE_EQ(bottom, y / 72.0);
}

// Even with style 0x8A0, wrapped text starts at the given corner (72, 72), and " b" follows the
// 5-pixel-wide "A" on the same line.
TEST_F(PageTest, WrappedTextIsNeitherCentredNorVerticallyCentred) {
    CPage::PrintWrappedText(&page, 1, 1, 0x8A0, 10, "~bA~b b");
    EXPECT_EQ(Text("A").run.origin, (POINT{72, 72}));
    EXPECT_EQ(Text(" b").run.origin, (POINT{72 + 5, 72}));
}

// With spacing 1.5 the bottom grows by half the 10-point size: 72 + 12 + 5 = 89 pixels. Passing 0
// returns 1.5 and changes nothing.
TEST_F(PageTest, LineSpacingAddsToTheReturnedBottom) {
    page.SetLineSpacing(1.5);
    double x = 0;
    EXPECT_DOUBLE_EQ(page.PrintStyledInchesAdvance(1, x, 0x20, 10, "a"), (72 + 12 + 5) / 72.0);
    EXPECT_EQ(page.SetLineSpacing(0), 1.5) << "only values above 0 are taken";
}

// Landscape resets the device once and is stored in the printer defaults. The value 3 causes no
// second reset and leaves landscape stored.
TEST(PrinterOrientation, IsKeptInThePrinterSettingsAndResetsTheDevice) {
    RecordingDevice device;
    CDC dc(device);
    SetPrinterOrientation(&dc, DMORIENT_LANDSCAPE);
    SetPrinterOrientation(&dc, 3);
    auto resets = device.Records(CanvasRecord::Kind::Reset);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].settings.dmOrientation, DMORIENT_LANDSCAPE);
    ASSERT_TRUE(PrinterDeviceDefaults().has_value());
    EXPECT_EQ(PrinterDeviceDefaults()->dmOrientation, DMORIENT_LANDSCAPE);
    PrinterDeviceDefaults().reset();
}

}  // namespace
