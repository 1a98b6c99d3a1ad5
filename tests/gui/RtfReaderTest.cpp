/*
 * Checks that ReadRtf turns RTF text into font and colour tables and paragraphs of formatted runs,
 * and that LooksLikeRtf tells RTF from plain text. Raw bytes and damaged input are read too, and
 * each still gives at least one paragraph.
 */
#include <gtest/gtest.h>

#include "platform/gui/RtfReader.h"

namespace {

// The subset the information texts are written in: code page 1250 escapes, \u with its fallback,
// font and colour tables, character formats, tab stops, alignment and skipped destinations.
constexpr const char* kSample =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}{\\f1\\fmodern Courier New;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "\\pard\\tx360\\tx4200\\f0\\fs20 Els\\'f5 bekezd\\'e9s: {\\b f\\'e9lk\\'f6v\\'e9r} \\i d\\u337?lt\\i0\\par\r\n"
    "\\pard\\qc\\cf1\\ul Piros al\\'e1h\\'fazott\\ulnone\\cf0\\tab ut\\'e1na\\par\r\n"
    "{\\*\\generator Teszt;}V\\u233?ge \\{kapcsos\\}}";

// Joins a paragraph's runs, so its words can be checked however the formats split them.
std::string TextOf(const RtfParagraph& paragraph) {
    std::string text;
    for (const RtfRun& run : paragraph.runs) text += run.text;
    return text;
}

}  // namespace

TEST(RtfReader, ReadsTheInformationTextsSubset) {
    const RtfDocument document = ReadRtf(kSample);
    EXPECT_EQ(document.fonts, (std::vector<std::string>{"Arial", "Courier New"}));
    // The colour table's empty first entry comes back as black, so \cf1 names red.
    EXPECT_EQ(document.colours, (std::vector<COLORREF>{RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255)}));
    ASSERT_EQ(document.paragraphs.size(), 3u);

    const RtfParagraph& first = document.paragraphs[0];
    EXPECT_EQ(TextOf(first), "Első bekezdés: félkövér dőlt");
    EXPECT_EQ(first.tabStops, (std::vector<int>{360, 4200}));
    // The runs split at the bold group, at its end and at \i: the text before, "félkövér", the
    // space after the group, and "dőlt".
    ASSERT_EQ(first.runs.size(), 4u);
    EXPECT_EQ(first.runs[0].format.halfPoints, 20);
    EXPECT_TRUE(first.runs[1].format.bold);
    EXPECT_EQ(first.runs[1].text, "félkövér");
    EXPECT_FALSE(first.runs[2].format.bold) << "the group's bold ends with the group";
    EXPECT_TRUE(first.runs[3].format.italic);

    const RtfParagraph& second = document.paragraphs[1];
    EXPECT_EQ(second.alignment, RtfAlignment::Center);
    EXPECT_TRUE(second.tabStops.empty()) << "\\pard resets the tab stops";
    ASSERT_EQ(second.runs.size(), 2u);
    EXPECT_EQ(second.runs[0].text, "Piros aláhúzott");
    EXPECT_EQ(second.runs[0].format.colour, 1);
    EXPECT_TRUE(second.runs[0].format.underline);
    EXPECT_EQ(second.runs[1].text, "\tutána");
    EXPECT_EQ(second.runs[1].format.colour, 0);

    // The \* destination is skipped whole, and the escaped braces are read as text.
    EXPECT_EQ(TextOf(document.paragraphs[2]), "Vége {kapcsos}");
}

TEST(RtfReader, RawUtf8AndWindows1250BytesBothRead) {
    EXPECT_EQ(TextOf(ReadRtf("{\\rtf1 Árvíztűrő}").paragraphs[0]), "Árvíztűrő");
    // Raw bytes that form UTF-8 are kept. A high byte outside UTF-8, as here, is read in code page
    // 1250.
    EXPECT_EQ(TextOf(ReadRtf(std::string("{\\rtf1 T\xfck\xf6r}")).paragraphs[0]), "Tükör");
}

TEST(RtfReader, DamagedTextsEndWithoutHarm) {
    for (const char* damaged : {"{\\rtf1 {\\b nyitva", "{\\rtf1 \\'f", "}}}{\\rtf1 x}", "{\\rtf1 \\u", "{\\rtf1 \\", "",
                                "{\\rtf1{\\fonttbl{\\f9 Sok;}}\\f9 x}"}) {
        SCOPED_TRACE(damaged);
        const RtfDocument document = ReadRtf(damaged);
        EXPECT_FALSE(document.paragraphs.empty());
    }
    EXPECT_FALSE(LooksLikeRtf("sima szöveg"));
    EXPECT_TRUE(LooksLikeRtf("{\\rtf1}"));
}
