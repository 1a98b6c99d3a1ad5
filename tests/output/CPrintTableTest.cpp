/*
 * Tests for CPage::PrintTable and PrintTableCell. PrintTable draws a table from a PrintTableDesc
 * and writes back its bottom, row height and a table handle. PrintTableCell then places clipped
 * text in a cell using that handle, so it must follow PrintTable.
 */
#include <gtest/gtest.h>

#include "output/CPage.h"
#include "platform/canvas/RecordingDevice.h"

namespace {

// 72 pixels per inch: a point is a pixel; a 10-point row is 15 pixels high.
struct TableTest : ::testing::Test {
    RecordingDevice device{576, 792, 72, 72};
    CDC dc{device};
    CPage page{0, 0, 576, 792, &dc, MM_TEXT, "Ariel", 1000, 1000};
    // Describes a table 3 inches wide at (1, 1) in inches, with two columns of 1.5 and 1 inch
    // under "Fedezet" and a right-aligned "Díj", and three rows.
    PrintTableDesc desc;

    TableTest() {
        desc.inches = true;
        desc.top = 1;
        desc.left = 1;
        desc.right = 4;
        desc.columns = 2;
        desc.rows = 3;
        desc.column[0] = {1.5, "Fedezet", 0, 0};
        desc.column[1] = {1.0, "Díj", 0, PageStyle::Right};
    }

    // Point lists of every record of one kind, in drawing order.
    std::vector<std::vector<POINT>> Shapes(CanvasRecord::Kind kind) const {
        std::vector<std::vector<POINT>> out;
        for (const CanvasRecord& r : device.Records(kind)) out.push_back(r.points);
        return out;
    }
};

// Box corners clockwise from the top left, in the order the device records them.
std::vector<POINT> Box(int left, int top, int right, int bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The header takes 72 to 87 and the rows follow at 15 pixels each, so the bottom is 72 + 4 * 15 =
// 132. The column rule sits at 72 + 1.5 * 72 = 180. Header texts are 2 pixels below the top. The
// right-aligned "Díj" ends at 288 rather than at 252, because the last column is widened to the
// table's right edge.
TEST_F(TableTest, RulesHeaderOutlineRowsAndColumns) {
    page.PrintTable(&desc);
    ASSERT_NE(desc.table, nullptr);
    EXPECT_DOUBLE_EQ(desc.bottom, 132 / 72.0);
    EXPECT_DOUBLE_EQ(desc.rowHeightInches, 15 / 72.0);
    EXPECT_EQ(Shapes(CanvasRecord::Kind::Polygon),
              (std::vector<std::vector<POINT>>{Box(72, 72, 288, 87), Box(72, 72, 288, 132)}));
    EXPECT_EQ(Shapes(CanvasRecord::Kind::Polyline),
              (std::vector<std::vector<POINT>>{{{72, 87}, {288, 87}},
                                               {{72, 102}, {288, 102}},
                                               {{72, 117}, {288, 117}},
                                               {{180, 87}, {180, 132}}}));
    auto headers = device.Texts();
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].run.origin, (POINT{72, 74}));
    EXPECT_EQ(headers[1].run.text, "Díj");
    EXPECT_EQ(headers[1].run.origin, (POINT{288 - 15, 74})) << "the last column reaches the right edge";
}

// Cell (row 1, column 1) starts 2 pixels inside its corner (180, 102). The requested 12 points is
// drawn at 10, and the text is clipped 2 pixels inside the cell on every side. A row or column
// index past the table draws nothing.
TEST_F(TableTest, CellTextsAreInsetSingleLineAndKeptToTheDefaultSize) {
    page.PrintTable(&desc);
    device.Clear();
    page.PrintTableCell(&desc, 1, 1, 12, 0x20, "x");
    page.PrintTableCell(&desc, 3, 0, 0, 0x20, "beyond the last row");
    page.PrintTableCell(&desc, 0, 2, 0, 0x20, "beyond the last column");
    auto cells = device.Texts();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].run.origin, (POINT{182, 104}));
    EXPECT_EQ(cells[0].font.pixelHeight, 10);
    EXPECT_TRUE(cells[0].run.clipped);
    EXPECT_EQ(cells[0].run.clip, (RECT{182, 104, 286, 115}));
}

// A shaded column adds one fill per row after the header and outline. With rule interval 2 only
// one row rule is drawn. Text in the black column is white and transparent, and the colour goes
// back to black after it.
TEST_F(TableTest, ShadedColumnsAndWhiteTextOnDarkShading) {
    desc.column[0].shading = PageFill::Black;
    desc.rowLineInterval = 2;
    page.PrintTable(&desc);
    auto fills = device.Records(CanvasRecord::Kind::Polygon);
    ASSERT_EQ(fills.size(), 2u + 3u);
    EXPECT_EQ(fills[2].brush.colour, RGB(0, 0, 0));
    EXPECT_EQ(fills[2].points, Box(72, 87, 180, 102));
    EXPECT_EQ(Shapes(CanvasRecord::Kind::Polyline).size(), 1u + 1u) << "row 1 of every two, and one column line";
    page.PrintTableCell(&desc, 0, 0, 0, 0x20, "x");
    EXPECT_EQ(device.Texts().back().run.colour, RGB(255, 255, 255));
    EXPECT_FALSE(device.Texts().back().run.opaque);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

// Without header or frame the rows start at the table top, so the bottom is 72 + 3 * 15. Cells are
// inset by 1 pixel instead of 2.
TEST_F(TableTest, FramelessTableDrawsNoRulesAndInsetsLess) {
    desc.frameless = true;
    desc.noHeader = true;
    page.PrintTable(&desc);
    EXPECT_TRUE(device.Records(CanvasRecord::Kind::Polyline).empty());
    EXPECT_TRUE(device.Records(CanvasRecord::Kind::Polygon).empty());
    EXPECT_DOUBLE_EQ(desc.bottom, (72 + 45) / 72.0);
    page.PrintTableCell(&desc, 0, 0, 0, 0x20, "x");
    EXPECT_EQ(device.Texts().back().run.origin, (POINT{73, 73}));
}

// A right limit of 200 cuts into the 288-pixel table, so nothing is drawn, desc.table stays null,
// and later cells draw nothing either.
TEST_F(TableTest, TableRightOfTheRightEdgeIsNotDrawn) {
    page.SetRightLimit(200);
    page.PrintTable(&desc);
    EXPECT_EQ(desc.table, nullptr);
    EXPECT_TRUE(device.Records().empty());
    page.PrintTableCell(&desc, 0, 0, 0, 0x20, "x");
    EXPECT_TRUE(device.Records().empty());
}

}  // namespace
