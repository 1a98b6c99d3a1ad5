#include <gtest/gtest.h>

#include <clocale>

#include "platform/core/CLocaleScope.h"
#include "platform/core/CString.h"
#include "platform/core/CodePage1250.h"

TEST(CString, CountsAndCutsCharactersNotBytes) {
    const CString text("Árvíztűrő tükörfúrógép");
    EXPECT_EQ(text.GetLength(), 22);
    EXPECT_EQ(text.Left(9), "Árvíztűrő");
    EXPECT_EQ(text.Mid(10, 5), "tükör");
    EXPECT_EQ(text.Right(3), "gép");
    EXPECT_EQ(text.GetAt(7), U'r');
    EXPECT_EQ(text.GetAt(8), U'ő');
    EXPECT_EQ(text.Find("tükör"), 10);
    EXPECT_EQ(text.Find(U'ő'), 8);
    EXPECT_EQ(text.ReverseFind(U'ó'), 18);
}

TEST(CString, OutOfRangeArgumentsAreClamped) {
    const CString text("őű");
    EXPECT_EQ(text.Mid(-3, 1), "ő");
    EXPECT_EQ(text.Mid(5, 2), "");
    EXPECT_EQ(text.Mid(1, 100), "ű");
    EXPECT_EQ(text.Mid(0, -1), "");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Left(10), "őű");
    EXPECT_EQ(text.Right(10), "őű");
    EXPECT_EQ(text.Right(-2), "");
    EXPECT_EQ(text.GetAt(2), 0u);
    EXPECT_EQ(text.GetAt(-1), 0u);
    EXPECT_EQ(text.Find("x", 7), -1);
}

TEST(CString, EditingOperations) {
    CString text("  Kovács Ödön  ");
    text.Trim();
    EXPECT_EQ(text, "Kovács Ödön");
    text.Insert(6, "né");
    EXPECT_EQ(text, "Kovácsné Ödön");
    text.Delete(6, 2);
    EXPECT_EQ(text, "Kovács Ödön");
    text.SetAt(7, U'Ő');
    EXPECT_EQ(text, "Kovács Ődön");
    EXPECT_EQ(text.Replace("ő", "o"), 0);
    EXPECT_EQ(text.Replace(U'Ő', U'O'), 1);
    EXPECT_EQ(text.Remove(U' '), 1);
    EXPECT_EQ(text, "KovácsOdön");
    CString dots("..a..");
    EXPECT_EQ(dots.Trim("."), "a");
}

TEST(CString, HungarianCase) {
    CString text("ÁRVÍZTŰRŐ tükörfúrógép");
    EXPECT_EQ(CString(text).MakeLower(), "árvíztűrő tükörfúrógép");
    EXPECT_EQ(CString(text).MakeUpper(), "ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP");
    EXPECT_EQ(CString("Őz").CompareNoCase("őZ"), 0);
    EXPECT_LT(CString("a").Compare("b"), 0);
    EXPECT_GT(CString("á").Compare("z"), 0);   // code-page order: 0xE1 after 'z'
    EXPECT_EQ(CString("x").Compare("x"), 0);
}

TEST(CString, FormatUsesTheCLocaleWhateverTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    const bool hungarian = std::setlocale(LC_NUMERIC, "hu_HU.UTF-8") != nullptr;
    CString text;
    text.Format("%.2f|%d|%s", 1234.5, -7, "ő");
    EXPECT_EQ(text, "1234.50|-7|ő");
    EXPECT_DOUBLE_EQ(AfxAtof("12.75"), 12.75);
    text.AppendFormat("%05.1f", 2.25);
    EXPECT_EQ(text, "1234.50|-7|ő002.2");
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!hungarian) GTEST_LOG_(INFO) << "hu_HU locale not installed; ran in the C locale";
}

TEST(CString, AtolSaturatesAtThirtyTwoBits) {
    EXPECT_EQ(AfxAtol("  42abc"), 42);
    EXPECT_EQ(AfxAtol("99999999999"), 2147483647);
    EXPECT_EQ(AfxAtol("-99999999999"), -2147483647 - 1);
    EXPECT_EQ(AfxAtol("x"), 0);
}

TEST(CodePage1250, EveryByteRoundTrips) {
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string text = cp1250::ToUtf8(byte);
        EXPECT_TRUE(cp1250::CanEncode(text)) << b;
        EXPECT_EQ(cp1250::FromUtf8(text), byte) << b;
    }
    // The bytes the code page leaves undefined stand for the control characters of their numbers.
    EXPECT_EQ(cp1250::ToUtf8("\x81\x83\x88\x90\x98"), "\u0081\u0083\u0088\u0090\u0098");
}

// Runs of ASCII are taken several bytes at a time: every byte above them, wherever it stands in
// a run, at either end or between two, converts as it does alone, in short and long texts alike.
TEST(CodePage1250, TextsConvertByteForByteWhereverTheirLettersStand) {
    const auto expected = [](const std::string& bytes) {
        std::string text;
        for (const char byte : bytes) text += cp1250::ToUtf8(std::string(1, byte));
        return text;
    };
    std::string everyByte;
    for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
    EXPECT_EQ(cp1250::ToUtf8(everyByte), expected(everyByte));
    EXPECT_EQ(cp1250::ToUtf8(everyByte + everyByte), expected(everyByte + everyByte));
    std::string reused = "előző szöveg, hosszabb";
    for (const int length : {1, 7, 8, 9, 15, 16, 17, 24, 255, 256, 257, 300}) {
        for (const char letter : {'\xF5', '\x80', '\xE1'}) {  // ő, € and á: two and three bytes
            for (int at = 0; at < length; ++at) {
                std::string bytes(static_cast<size_t>(length), 'k');
                bytes[static_cast<size_t>(at)] = letter;
                if (at + 3 < length) bytes[static_cast<size_t>(at + 3)] = letter;
                SCOPED_TRACE(::testing::Message() << length << " bytes, letter at " << at);
                cp1250::ToUtf8(bytes, reused);
                ASSERT_EQ(reused, expected(bytes));
            }
        }
    }
    EXPECT_EQ(cp1250::ToUtf8(cp1250::FromUtf8("Hűtőkamra kompresszorral, Győr")), "Hűtőkamra kompresszorral, Győr");
}

// Texts of nothing but three-byte signs or accented letters, on both sides of the length converted
// on the stack, fill the room set aside for their longest form, into a text that held a longer one.
TEST(CodePage1250, TextsOfOnlySignsOrAccentedLettersFillTheirRoom) {
    std::string reused(2000, 'x');
    for (const size_t length : {1, 3, 8, 255, 256, 257}) {
        for (const auto& [byte, utf8] : {std::pair{'\x80', "€"}, std::pair{'\x99', "™"}, std::pair{'\xFB', "ű"}}) {
            std::string expected;
            for (size_t i = 0; i < length; ++i) expected += utf8;
            cp1250::ToUtf8(std::string(length, byte), reused);
            EXPECT_EQ(reused, expected) << length << " bytes of " << utf8;
        }
    }
}

// A text is stored and reaches the PDF fonts in its Windows-1250 bytes: ASCII taken over, the
// accented letters, the code page's signs above U+0300, '?' for a character it lacks and for each
// byte of a broken sequence.
TEST(CodePage1250, GivesTheCodePagesBytesOfEveryCharacter) {
    const struct {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"1.234.567 Ft", "1.234.567 Ft"},
        {"Árvíztűrő tükörfúrógép ŐŰ", "\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p \xD5\xDB"},
        {"§ 2 – „idézet” ‰ €", "\xA7 2 \x96 \x84id\xE9zet\x94 \x89 \x80"},
        {"→ ✓ ñ", "? ? ?"},
        {"a\xC3" "b\xFF" "c", "a?b?c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CString(c.text).ToCp1250(), c.bytes);
    }
}

TEST(CodePage1250, UnstorableCharactersAreReported) {
    EXPECT_TRUE(CString("Árvíztűrő – „idézet”").CanEncodeCp1250());
    EXPECT_FALSE(CString("ñandú").CanEncodeCp1250());          // ñ is not in the code page
    EXPECT_FALSE(CString("€ and ₿").CanEncodeCp1250());        // € is, ₿ is not
    EXPECT_EQ(CString("ñő").ToCp1250(), std::string("?\xF5"));
    EXPECT_EQ(cp1250::Utf16ToUtf8InCodePage(u"ő\u00F1"), "ő?");
}
