/*
 * Tests bitmap decoding and drawing with BMP files built in memory. Bmp writes the headers, an
 * optional palette and bottom-up rows, and DecodeBmp must read them back top row first. The
 * BitmapTest fixture serves two such files as bitmap resources to a page drawing on a recording
 * device, whose image records give the rectangles. The last test checks the order in which the
 * bitmap printer reports what is missing, and how it cuts a long document name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "output/CPage.h"
#include "output/GBitmapPrinter.h"
#include "platform/canvas/BmpImage.h"
#include "platform/canvas/RecordingDevice.h"
#include "platform/core/Resources.h"

namespace {

void Put(std::vector<BYTE>& b, size_t at, std::uint32_t v, int bytes) {
    // Writes v little-endian, low byte first, as BMP header fields are stored.
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<BYTE>(v >> (8 * i));
}

// A bottom-up BMP file; pixel(x, y) gives the colour of the pixel y rows from the top.
template <typename Pixel>
std::vector<BYTE> Bmp(int width, int height, int bits, Pixel pixel, std::vector<COLORREF> palette = {}) {
    // Each row is padded to a multiple of 4 bytes: 3 pixels at 24 bits need 9 bytes and get 12.
    size_t stride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    // 54 bytes of file and info headers, then 4 bytes for each palette entry in blue, green, red,
    // reserved order.
    size_t offset = 54 + 4 * palette.size();
    std::vector<BYTE> b(offset + stride * height);
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    Put(b, 10, static_cast<std::uint32_t>(offset), 4);
    Put(b, 14, 40, 4);
    Put(b, 18, width, 4);
    Put(b, 22, height, 4);
    Put(b, 26, 1, 2);
    Put(b, 28, bits, 2);
    Put(b, 46, static_cast<std::uint32_t>(palette.size()), 4);
    for (size_t i = 0; i < palette.size(); ++i) {
        b[54 + 4 * i] = static_cast<BYTE>(GetBValue(palette[i]));
        b[55 + 4 * i] = static_cast<BYTE>(GetGValue(palette[i]));
        b[56 + 4 * i] = static_cast<BYTE>(GetRValue(palette[i]));
    }
    for (int y = 0; y < height; ++y) {
        // Row y from the top is stored height - 1 - y rows into the pixel data, so the top row
        // comes last.
        size_t row = offset + stride * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            COLORREF c = pixel(x, y);
            if (bits == 8) {
                b[row + x] = static_cast<BYTE>(c);  // a palette index
            } else {
                b[row + 3 * x] = static_cast<BYTE>(GetBValue(c));
                b[row + 3 * x + 1] = static_cast<BYTE>(GetGValue(c));
                b[row + 3 * x + 2] = static_cast<BYTE>(GetRValue(c));
            }
        }
    }
    return b;
}

TEST(DecodeBmp, ReadsTrueColourAndPaletteBitmapsTopRowFirst) {
    auto rgb = Bmp(3, 2, 24, [](int x, int y) { return RGB(x, y, 200); });
    std::optional<BmpImage> image = DecodeBmp(rgb);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bitsPerPixel, 24);
    EXPECT_EQ(image->image.width, 3);
    EXPECT_EQ(image->image.height, 2);
    // The output is red, green and blue for each pixel, top row first: red is x and green is y, as
    // the generator set them.
    EXPECT_EQ(image->image.rgb, (std::vector<std::uint8_t>{0, 0, 200, 1, 0, 200, 2, 0, 200,  //
                                                           0, 1, 200, 1, 1, 200, 2, 1, 200}));

    auto indexed = Bmp(2, 1, 8, [](int x, int) { return static_cast<COLORREF>(x); }, {RGB(9, 8, 7), RGB(1, 2, 3)});
    image = DecodeBmp(indexed);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->image.rgb, (std::vector<std::uint8_t>{9, 8, 7, 1, 2, 3}));

    // One byte short of the last row must fail, as must ten bytes, which cannot hold a full
    // header.
    rgb.resize(rgb.size() - 1);
    EXPECT_FALSE(DecodeBmp(rgb)) << "cut short";
    EXPECT_FALSE(DecodeBmp(std::vector<BYTE>(10, 'B')));
}

struct BitmapTest : ::testing::Test {
    std::vector<BYTE> logo = Bmp(1063, 143, 24, [](int, int) { return RGB(1, 2, 3); });
    std::vector<BYTE> indexed = Bmp(4, 4, 8, [](int, int) { return COLORREF{0}; }, {RGB(0, 0, 0)});
    // The resources point into logo and indexed, so those two members must be declared, and
    // therefore built, before data.
    std::vector<DataResource> data{{ResourceKind::Bitmap, 144, logo.data(), logo.size()},
                                   {ResourceKind::Bitmap, 146, indexed.data(), indexed.size()}};
    ResourceTable table{{}, data, {}, {}};
    ResourceTableOverride resources{table};

    RecordingDevice device{827, 1169, 100, 100};  // a centring offset of 13 pixels
    CDC dc{device};
    CPage page{0, 0, 827, 1169, &dc, MM_TEXT, "Ariel", 1000, 1000};
};

TEST_F(BitmapTest, LogoFillsTheLowerPartOfItsRectangleWithoutTheCentringOffset) {
    page.DrawBitmap(0.36, 5.0, 0.82, 7.66, "talvor0.bmp", 144);  // 266 x 46 pixels
    auto images = device.Records(CanvasRecord::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].imageSize, (SIZE{1063, 143}));
    EXPECT_EQ(images[0].source, (RECT{0, 0, 1063, 143}));
    // Each expected edge is an argument times 100: left 500, top 36, right 766, bottom 82. The top
    // then moves down by MulDiv(41, 46, 184), which is 41 * 46 / 184 = 10.25 rounded to 10.
    EXPECT_EQ(images[0].dest, (RECT{500, 36 + MulDiv(41, 46, 184), 766, 82})) << "the top 41/184 untouched";
}

TEST_F(BitmapTest, PaletteBitmapFillsItsRectangleAndAMissingOneDrawsNothing) {
    page.DrawBitmap(1, 1, 2, 2, "", 146);
    // No resource has id 999, so this call must add no image record.
    page.DrawBitmap(1, 1, 2, 2, "", 999);
    auto images = device.Records(CanvasRecord::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].dest, (RECT{100, 100, 200, 200}));
}

}  // namespace

// The bitmap printer refuses, with its own texts, to draw without a bitmap, a page or a target.
TEST(GBitmapPrinter, RefusesWhatItCannotDraw) {
    auto indexed = Bmp(4, 4, 8, [](int, int) { return COLORREF{0}; }, {RGB(0, 0, 0)});
    RecordingDevice device;
    CDC dc(device);
    const auto error = [](const std::function<void()>& draw) {
        try {
            draw();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    printer::GBitmapPrinter bitmapPrinter;
    // The checks come in order: the bitmap before the device context, and the device context
    // before the target rectangle.
    EXPECT_EQ(error([&] { bitmapPrinter.PrintOnPage(&dc); }), "No bitmap defined.");
    bitmapPrinter.SetBitmap(*DecodeBmp(indexed));
    EXPECT_EQ(error([&] { bitmapPrinter.PrintOnPage(nullptr); }), "Invalid printer DC.");
    EXPECT_EQ(error([&] { bitmapPrinter.PrintOnPage(&dc); }), "Invalid target rectangle.");
    bitmapPrinter.SetTargetRect(RECT{10, 20, 50, 60});
    EXPECT_EQ(error([&] { bitmapPrinter.PrintOnPage(&dc); }), "");

    bitmapPrinter.SetDocName(CString(U'ő', 300));
    // A name of 300 copies of one character is kept to 259.
    EXPECT_EQ(bitmapPrinter.GetDocName().GetLength(), 259);
}
