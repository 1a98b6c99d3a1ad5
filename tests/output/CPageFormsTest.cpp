// The general forms of the page's operations on the recording canvas: row texts at logical and
// inch positions, texts by number, boxed texts, the region forms, check boxes, region titles and
// frames, limits in inches and bitmaps by name. Each case is worked out by hand on an 8 x 11 inch
// page at 72 pixels per inch: a point is a pixel, there is no centring offset, and a 10-point
// character is 5 pixels wide, its line 12 high and its widest character 10 wide.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "output/CPage.h"
#include "platform/canvas/RecordingDevice.h"

namespace {

// Style flags as the page's drawing calls take them; bold is added to the plain flag.
constexpr int kPlain = PageStyle::Plain;
constexpr int kBold = PageStyle::Plain | PageStyle::Bold;

// What was drawn, one line each: texts with their origin (bold marked), lines, polygons with
// their brush, images with their destination.
std::vector<std::string> Drawn(const RecordingDevice& device) {
    // Turns each canvas record into one comparable line, so a case can list in order what it
    // expects drawn.
    std::vector<std::string> out;
    for (const CanvasRecord& r : device.Records()) {
        std::ostringstream line;
        switch (r.kind) {
        case CanvasRecord::Kind::Text:
            line << "T " << r.run.text.Utf8() << " " << r.run.origin.x << "," << r.run.origin.y;
            if (r.font.weight == FW_BOLD) line << " bold";
            // Sizes other than the 10 pixels of a 10-point font on this page are written out, so
            // only changed sizes show in the expected lines.
            if (r.font.pixelHeight != 10) line << " " << r.font.pixelHeight << "px";
            break;
        case CanvasRecord::Kind::Polyline:
            line << "L";
            for (const POINT& p : r.points) line << " " << p.x << "," << p.y;
            break;
        case CanvasRecord::Kind::Polygon:
            line << "P";
            for (const POINT& p : r.points) line << " " << p.x << "," << p.y;
            if (!r.brush.hollow) line << " filled";
            break;
        case CanvasRecord::Kind::Image:
            line << "I " << r.dest.left << "," << r.dest.top << "," << r.dest.right << "," << r.dest.bottom;
            break;
        case CanvasRecord::Kind::Reset: line << "R"; break;
        }
        out.push_back(line.str());
    }
    return out;
}

struct PageFormsTest : ::testing::Test {
    RecordingDevice device{576, 792, 72, 72};
    CDC dc{device};
    // A page covering the whole 576 × 792 device, 8 × 11 inches at 72 pixels per inch, in text
    // mapping mode.
    CPage page{0, 0, 576, 792, &dc, MM_TEXT, "Ariel", 1000, 1000};
};

struct Case {
    const char* name;
    // Draws on the page and a region of it at (100, 100)-(300, 400) (top, left, bottom, right),
    // whose contents start at (101, 101); returns what the operation answered, as text.
    std::function<std::string(CPage&, CPrintRegion&)> draw;
    std::string answer;
    std::vector<std::string> drawn;
};

// Answers are compared as text, so each number prints through a stream: 84 stays "84" and 457/72
// keeps its fraction.
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

TEST_F(PageFormsTest, EveryFormDrawsWhereItsPositionAndLimitsSay) {
    const Case cases[] = {
        {"row text, logical", [](CPage& p, CPrintRegion&) { return Number(p.Print(100, 50, "Sor")); },
         "112", {"T Sor 50,100"}},
        {"row text, inches", [](CPage& p, CPrintRegion&) { return Number(p.PrintInches(1.0, 0.5, "Sor") * 72); },
         "84", {"T Sor 36,72"}},
        {"styled row text", [](CPage& p, CPrintRegion&) { return Number(p.PrintStyled(100, 50, kBold, 20, "Nagy")); },
         "125", {"T Nagy 50,100 bold 20px"}},
        {"styled row text moves x to its end",
         [](CPage& p, CPrintRegion&) {
             int x = 50;
             p.PrintStyledAdvance(100, x, kPlain, 10, "abc");
             // x moves past the text: 50 + 3 characters × 5 pixels = 65.
             return Number(x);
         },
         "65", {"T abc 50,100"}},
        {"row text right of the right edge is skipped",
         [](CPage& p, CPrintRegion&) {
             p.SetRightLimit(200);
             // With the right edge at 200, a text starting at 250 draws nothing and the answer
             // stays the row's own y of 100.
             return Number(p.Print(100, 250, "Kint"));
         },
         "100", {}},
        {"next x with the widest character",
         [](CPage& p, CPrintRegion&) {
             p.Print(100, 50, "abc");
             // After "abc" ends at 65, the widest-character form adds one 10-pixel character for
             // 75, while the inch form answers the end itself.
             return Number(p.GetNextX(true)) + " " + Number(p.GetNextXInches() * 72);
         },
         "75 65", {"T abc 50,100"}},
        {"limits in inches answer the old edge in inches",
         [](CPage& p, CPrintRegion&) {
             const double right = p.SetRightLimitInches(2.0);
             const double bottom = p.SetBottomLimitInches(-1);
             // Each setter answers the old edge: 8 and 11 inches are the page's own edges, 144 is
             // the 2 inches just set, and 792 shows that −1 inches left the bottom at the page's
             // foot.
             return Number(right) + " " + Number(bottom) + " " + Number(p.SetRightLimit(0)) + " " + Number(p.SetBottomLimit(0));
         },
         "8 11 144 792", {}},
        {"boxed text, logical and inches",
         [](CPage& p, CPrintRegion&) {
             p.PrintBox(100, 50, 150, 300, kPlain, 10, "Doboz");
             // Box arguments go top, left, bottom, right, so the inch box starts at x 72 and y
             // 216.
             p.PrintBoxInches(3.0, 1.0, 4.0, 3.0, kPlain, 10, "Hüvelyk");
             return std::string();
         },
         "", {"T Doboz 50,100", "T Hüvelyk 72,216"}},
        {"boxed text whose corner lies beyond the limits is skipped",
         [](CPage& p, CPrintRegion&) {
             p.SetBottomLimit(300);
             p.PrintBox(301, 50, 350, 300, kPlain, 10, "Lent");
             // A box whose top lies on the bottom limit of 300 still draws; one pixel lower it is
             // skipped.
             p.PrintBox(300, 50, 350, 300, kPlain, 10, "Szélen");
             return std::string();
         },
         "", {"T Szélen 50,300"}},
        {"text in a region, logical",
         [](CPage& p, CPrintRegion& r) { return Number(p.PrintInRegion(&r, 10, 20, kPlain, 10, "Régió")); },
         "22", {"T Régió 121,111"}},
        {"text in a rectangle of a region, cut at its right",
         [](CPage& p, CPrintRegion& r) {
             p.PrintBoxInRegionInches(&r, 0, 0, 1, 10, kPlain, 10, "Régiódoboz");
             return std::string();
         },
         "", {"T Régiódoboz 101,101"}},
        {"line in a region, cut at its right",
         [](CPage& p, CPrintRegion& r) {
             // The first line would run to x 101 + 500 and is cut at the region's right at 400;
             // the inch line runs one inch down, from 101 to 173.
             p.DrawLineInRegion(&r, 10, 20, 10, 500, 1, 0);
             p.DrawLineInRegionInches(&r, 0, 0, 1, 0, 1, 0);
             return std::string();
         },
         "", {"L 121,111 400,111", "L 101,101 101,173"}},
        {"box in a region, cut at its bottom",
         [](CPage& p, CPrintRegion& r) {
             // A bottom of 1000 is cut at the region's bottom at 300.
             p.DrawBoxInRegion(&r, 0, 0, 1000, 50, 1, 0, 0);
             return std::string();
         },
         "", {"P 101,101 151,101 151,300 101,300"}},
        {"box in a region in inches, filled",
         [](CPage& p, CPrintRegion& r) {
             // Half an inch is 36 pixels: the box runs from 101 + 36 = 137 to 101 + 72 = 173.
             p.DrawBoxInRegionInches(&r, 0.5, 0.5, 1.0, 1.0, 1, PageFill::Black, 0);
             return std::string();
         },
         "", {"P 137,137 173,137 173,173 137,173 filled"}},
        {"check box, crossed, text after it",
         [](CPage& p, CPrintRegion&) {
             // With the text after the box, the 10-pixel box stands at 50 and the text starts 10
             // pixels past its right edge, at 70; a checked box without fill flags is crossed by
             // its two diagonals.
             p.CheckBox("Igen", 1, 100, 50, 10, 0, 1, 0, kPlain);
             return std::string();
         },
         "", {"T Igen 70,100", "P 50,100 60,100 60,110 50,110", "L 50,100 60,110", "L 50,110 60,100"}},
        {"check box, text first, not checked",
         [](CPage& p, CPrintRegion&) {
             // With the text first, "Nem" ends at 50 + 15 = 65 and the box follows 10 pixels
             // later, at 75; unchecked, only its frame is drawn.
             p.CheckBoxInches("Nem", 0, 100 / 72.0, 50 / 72.0, 10, 1, 1, 0, kPlain);
             return std::string();
         },
         "", {"T Nem 50,100", "P 75,100 85,100 85,110 75,110"}},
        {"check box, filled when checked with fill flags",
         [](CPage& p, CPrintRegion&) {
             // With fill flags, a checked box gets a filled square over its frame instead of the
             // cross.
             p.CheckBox("Kész", 1, 100, 50, 10, 0, 1, PageFill::Black, kPlain);
             return std::string();
         },
         "", {"T Kész 70,100", "P 50,100 60,100 60,110 50,110", "P 50,100 60,100 60,110 50,110 filled"}},
        {"check box in a region",
         [](CPage& p, CPrintRegion& r) {
             p.CheckBoxInRegionInches(&r, "Régióban", 1, 0, 0, 10, 0, 1, PageFill::Grey, kPlain);
             return std::string();
         },
         "", {"T Régióban 121,101", "P 101,101 111,101 111,111 101,111", "P 101,101 111,101 111,111 101,111 filled"}},
        {"region title, then a text under it",
         [](CPage& p, CPrintRegion& r) {
             // The title is drawn at the region's outer left at 100; the text at region row 0 then
             // lands at y 121, 20 pixels below the contents' top, while its answer stays 12.
             r.PrintTitle("Cím", 10, kBold, 0);
             return Number(p.PrintInRegion(&r, 0, 0, kPlain, 10, "Alatta"));
         },
         "12", {"T Cím 100,104 bold", "T Alatta 101,121"}},
        {"region frame",
         [](CPage&, CPrintRegion& r) {
             // The frame follows the region's outer edges, 100 to 400 across and 100 to 300 down,
             // not its contents.
             r.DrawFrame(1);
             return std::string();
         },
         "", {"P 100,100 400,100 400,300 100,300"}},
        {"bitmap by its number, stretched whole",
         [](CPage& p, CPrintRegion&) {
             // "#144" and "144" both name the same bitmap; the inch form takes top 1, left 1,
             // bottom 2, right 3 inches, recorded as left, top, right, bottom: 72,72,216,144.
             p.DrawBitmapByName(1, 1, 2, 3, "#144");
             p.DrawBitmapByNameDevice(10, 20, 30, 60, "144");
             return std::string();
         },
         "", {"I 72,72,216,144", "I 20,10,60,30"}},
        {"bitmap of an unknown name draws nothing",
         [](CPage& p, CPrintRegion&) {
             // Names that do not resolve, the empty name and a null pointer each draw nothing and
             // do not fail.
             for (const char* name : {"logo", "#0", "999", "", "#14a"}) p.DrawBitmapByName(1, 1, 2, 3, name);
             p.DrawBitmapByName(1, 1, 2, 3, nullptr);
             return std::string();
         },
         "", {}},
    };
    for (const Case& c : cases) {
        // A fresh device, page and region for each case, so no limit, title or state carries over
        // from an earlier case.
        RecordingDevice device(576, 792, 72, 72);
        CDC dc(device);
        CPage page(0, 0, 576, 792, &dc, MM_TEXT, "Ariel", 1000, 1000);
        CPrintRegion* region = page.CreateRegion(100, 100, 300, 400, 0);
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(c.draw(page, *region), c.answer) << c.name;
        EXPECT_EQ(Drawn(device), c.drawn) << c.name;
    }
}

TEST_F(PageFormsTest, TextsByNumberNeedACallback) {
    CPrintRegion* region = page.CreateRegion(100, 100, 300, 400, 0);
    // Without a text callback every by-number call answers 0 and draws nothing, as the empty
    // record list confirms.
    EXPECT_EQ(page.PrintId(100, 50, 7), 0);
    EXPECT_EQ(page.PrintIdInches(1, 1, 7), 0);
    EXPECT_EQ(page.PrintIdStyled(100, 50, kBold, 12, 7), 0);
    EXPECT_EQ(page.PrintIdStyledInches(1, 1, kBold, 12, 7), 0);
    EXPECT_EQ(page.PrintIdInRegion(region, 0, 0, kPlain, 10, 7), 0);
    EXPECT_EQ(page.PrintIdInRegionInches(region, 0, 0, kPlain, 10, 7), 0);
    page.PrintIdBox(100, 50, 150, 300, kPlain, 10, 7);
    page.PrintIdBoxInches(1, 1, 2, 3, kPlain, 10, 7);
    page.PrintIdBoxInRegion(region, 0, 0, 50, 50, kPlain, 10, 7);
    page.PrintIdBoxInRegionInches(region, 0, 0, 1, 1, kPlain, 10, 7);
    EXPECT_TRUE(device.Records().empty());

    // The callback turns a number into the text drawn for it; the answers then match the plain
    // forms, e.g. 200 + 25 = 225 for 20 points.
    page.SetTextCallback([](int id) { return CString("Szöveg ") + CString(std::to_string(id)); });
    EXPECT_EQ(page.PrintId(100, 50, 7), 112);
    EXPECT_EQ(page.PrintIdStyled(200, 50, kBold, 20, 8), 225);
    EXPECT_EQ(page.PrintIdInRegion(region, 10, 20, kPlain, 10, 9), 22);
    page.PrintIdBox(400, 50, 450, 300, kPlain, 10, 10);
    page.PrintIdBoxInRegionInches(region, 0.5, 0, 1, 1, kPlain, 10, 11);
    // Row texts keep the size and style of the last row in the state: bold 20 points, a line of 25 pixels.
    EXPECT_DOUBLE_EQ(page.PrintIdInches(6, 1, 12), 457 / 72.0);
    EXPECT_EQ(Drawn(device), (std::vector<std::string>{"T Szöveg 7 50,100", "T Szöveg 8 50,200 bold 20px",
                                                        "T Szöveg 9 121,111", "T Szöveg 10 50,400",
                                                        "T Szöveg 11 101,137", "T Szöveg 12 72,432 bold 20px"}));
}

TEST_F(PageFormsTest, AFilledRegionDrawsItsTextsTransparentAndItsDarkTextsBlackAgain) {
    // A non-zero colour makes a filled region; Clear drops its fill so only the texts drawn next
    // are checked.
    CPrintRegion* tinted = page.CreateRegion(100, 100, 300, 400, static_cast<int>(RGB(200, 220, 240)));
    ASSERT_NE(tinted, nullptr);
    device.Clear();
    page.PrintInRegion(tinted, 0, 0, kPlain, 10, "Átlátszó");
    page.CheckBoxInRegion(tinted, "Fehér", 0, 20, 0, 10, 0, 1, 0, kPlain);
    const std::vector<CanvasRecord> texts = device.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(texts[0].run.opaque);
    EXPECT_FALSE(texts[1].run.opaque);
    EXPECT_EQ(texts[1].run.colour, RGB(255, 255, 255)) << "a dark region's check box text is white";
    page.Print(400, 50, "Utána");
    // The white check-box text must not carry over: a text drawn on the page afterwards is black.
    EXPECT_EQ(device.Texts().back().run.colour, RGB(0, 0, 0)) << "and the page's texts black again";
}

TEST_F(PageFormsTest, TableCellsTakeATextFormattedFromTheCallersFormat) {
    PrintTableDesc desc;
    desc.columns = 2;
    desc.rows = 1;
    desc.top = 100;
    desc.left = 50;
    desc.right = 250;
    desc.equalWidths = true;
    desc.column[0].header = "Tétel";
    desc.column[1].header = "Darab";
    // PrintTable builds the table the cell call needs; the records it draws are cleared so only
    // the cell's text remains.
    page.PrintTable(&desc);
    ASSERT_TRUE(desc.table);
    device.Clear();
    // The format works as printf: %d and %.1f take the extra arguments, and %% gives a literal
    // percent sign.
    page.PrintTableCellFormat(&desc, 0, 1, 0, kPlain, "%d db, %.1f%%", 3, 12.5);
    ASSERT_EQ(device.Texts().size(), 1u);
    EXPECT_EQ(device.Texts()[0].run.text.Utf8(), "3 db, 12.5%");
}

}  // namespace
