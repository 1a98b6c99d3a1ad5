// The program's icons are read without the toolkit's image plugins: each picture comes out as the
// image reader gives it, and a file of another kind is left to the reader.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gui/qt/Icons.h"

namespace {

std::vector<BYTE> IconFile(const std::string& name) {
    std::ifstream file(CORVA_TEST_DATA_DIR "/../../resources/pictures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

QImage ReadByTheReader(const std::vector<BYTE>& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "ico");
    return reader.read();
}

}  // namespace

TEST(Icons, TheProgramsIconsReadAsTheImageReaderReadsThem) {
    for (const char* name : {"corvalinde.ico", "info.ico", "shopping-centre.ico"}) {
        SCOPED_TRACE(name);
        const std::vector<BYTE> bytes = IconFile(name);
        ASSERT_FALSE(bytes.empty());
        const QImage read = FirstIconPicture(bytes);
        ASSERT_FALSE(read.isNull());
        const QImage expected = ReadByTheReader(bytes);
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(read == expected);
    }
}

TEST(Icons, AFileOfAnotherKindOrCutShortIsLeftToTheReader) {
    const std::vector<BYTE> icon = IconFile("info.ico");
    ASSERT_EQ(icon.size(), 4286U);
    // The single picture's bitmap starts at 22: its header, then 32 rows of colours and the mask.
    struct Case {
        const char* what;
        std::size_t at;
        BYTE value;
        std::size_t keep;
    };
    const Case cases[] = {
        {"a cursor file", 2, 2, icon.size()},
        {"no pictures", 4, 0, icon.size()},
        {"the bitmap past the end", 22 - 4 + 1, 0x20, icon.size()},
        {"8 bits a point", 22 + 14, 8, icon.size()},
        {"a compressed bitmap", 22 + 16, 3, icon.size()},
        {"the mask cut off", 0, 0, icon.size() - 1},
        {"the directory only", 0, 0, 22},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<BYTE> bytes(icon.begin(), icon.begin() + static_cast<std::ptrdiff_t>(each.keep));
        if (each.at != 0) bytes[each.at] = each.value;
        EXPECT_TRUE(FirstIconPicture(bytes).isNull());
    }
    // Colours without alpha: their transparency is in the mask, which the reader applies.
    std::vector<BYTE> opaque = icon;
    for (std::size_t at = 22 + 40 + 3; at < 22 + 40 + 32 * 32 * 4; at += 4) opaque[at] = 0;
    EXPECT_TRUE(FirstIconPicture(opaque).isNull());
}
