/*
 * Pins the byte format the archive writes and reads. Text lengths go in the shortest of a
 * one-byte, 16-bit, 32-bit or 64-bit prefix, and each longer form is marked by all ones in the
 * shorter one. A 0xFF 0xFFFE mark introduces UTF-16 text, and numbers and dates are little-endian.
 * Stored runs a storing lambda against a memory file and returns its bytes, LoadText reads one
 * text back from bytes, and ExpectArchiveError checks the cause of the exception that short or
 * damaged input raises. Reading must also survive archive buffers of any size cutting a text
 * anywhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CodePage1250.h"

namespace {

using Bytes = std::vector<BYTE>;

template <class Store>
Bytes Stored(Store store) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        // Close writes out the archive's buffer before the file is detached; the inner scope ends
        // the archive first.
        ar.Close();
    }
    return file.Detach();
}

CString LoadText(const Bytes& bytes) {
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CString text;
    ar >> text;
    return text;
}

Bytes Concat(Bytes prefix, const std::string& body) {
    prefix.insert(prefix.end(), body.begin(), body.end());
    return prefix;
}

// An exception of any other type is not caught here and reaches gtest as an error.
void ExpectArchiveError(const Bytes& bytes, int cause) {
    try {
        LoadText(bytes);
        ADD_FAILURE() << "no exception for " << bytes.size() << " bytes";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, cause);
    }
}

void ExpectEndOfFile(const Bytes& bytes) { ExpectArchiveError(bytes, CArchiveException::endOfFile); }

}  // namespace

TEST(CArchive, TextUsesTheShortestLengthPrefix) {
    struct Case {
        size_t length;
        Bytes prefix;
    };
    // Each length takes the shortest form that fits. 254 fits one byte. 255 is the escape byte
    // itself, so it moves to 0xFF plus a little-endian 16-bit count. 300 is 0x012C, stored as 2C
    // 01. 65533 is the largest 16-bit count. 65534 is 0xFFFE, which would read as the wide mark,
    // so it and 70000 (0x011170) take 0xFF 0xFFFF plus a 32-bit count.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        const std::string body(c.length, 'a');
        const Bytes bytes = Stored([&](CArchive& ar) { ar << CString(body); });
        EXPECT_EQ(bytes, Concat(c.prefix, body)) << c.length;
        EXPECT_EQ(LoadText(bytes), CString(body)) << c.length;
    }
}

TEST(CArchive, TextIsWindows1250OnDisk) {
    // Ő and ű are stored as one code-page byte each, so the prefix counts 3 characters, not the 5
    // UTF-8 bytes of the literal.
    const Bytes bytes = Stored([](CArchive& ar) { ar << CString("Ő ű"); });
    EXPECT_EQ(bytes, (Bytes{0x03, 0xD5, 0x20, 0xFB}));
    EXPECT_EQ(LoadText(bytes), "Ő ű");
}

// A reader must accept a length written wider than needed: 2 as a 16-bit and as a 32-bit count,
// and 1 as a 64-bit count behind 0xFF 0xFFFF 0xFFFFFFFF.
TEST(CArchive, ReadsLongerPrefixFormsThanNeeded) {
    EXPECT_EQ(LoadText({0xFF, 0x02, 0x00, 'a', 'b'}), "ab");
    EXPECT_EQ(LoadText({0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00, 'a', 'b'}), "ab");
    EXPECT_EQ(LoadText({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 'a'}), "a");
}

TEST(CArchive, WideTextIsConvertedToTheCodePage) {
    // "Őz中": the last character has no place in the code page.
    EXPECT_EQ(LoadText({0xFF, 0xFE, 0xFF, 0x03, 0x50, 0x01, 0x7A, 0x00, 0x2D, 0x4E}), "Őz?");
    // A wide text with a 16-bit length.
    Bytes longWide{0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01};
    // The wide form is FF, FE FF, then a length in UTF-16 units through the same escape chain;
    // here FF 2C 01 gives 300, and each E1 00 is U+00E1, so the last of the 300 characters is á.
    for (int i = 0; i < 300; ++i) longWide.insert(longWide.end(), {0xE1, 0x00});
    const CString text = LoadText(longWide);
    EXPECT_EQ(text.GetLength(), 300);
    EXPECT_EQ(text.GetAt(299), U'á');
}

TEST(CArchive, EveryTruncationIsEndOfFile) {
    const Bytes full{0xFF, 0xFE, 0xFF, 0x02, 0x41, 0x00, 0x42, 0x00};
    // Every proper prefix of a complete wide text, from zero bytes to one short of the last unit,
    // must fail with endOfFile.
    for (size_t n = 0; n < full.size(); ++n) ExpectEndOfFile(Bytes(full.begin(), full.begin() + n));
    // A 16-bit length of 300 followed by only two body bytes is also end of file.
    ExpectEndOfFile({0xFF, 0x2C, 0x01, 'a', 'b'});
}

// No file of ours holds a text above 1 MiB: a longer declared length is damage, found before
// anything is allocated for it.
TEST(CArchive, HugeDeclaredLengthIsDamagedWithoutAllocatingIt) {
    // These checks expect genericException for a length over the limit, kept apart from endOfFile
    // for data that runs out.
    const int damaged = CArchiveException::genericException;
    // 0xFFFFFFFE through the 32-bit form; the expected cause is damage, not end of file, so the
    // check comes before the missing body is noticed.
    ExpectArchiveError({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 'a'}, damaged);
    // The 64-bit form declaring 0x7FFFFFFFFFFFFFFF.
    ExpectArchiveError({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, damaged);
    ExpectArchiveError({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00, 'a', 0}, damaged);  // wide
    // The length itself cut short; exactly 1 MiB, but it is not there.
    ExpectEndOfFile({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // A 32-bit length of 0x00100000, which is 1048576 bytes or exactly 1 MiB, passes the limit, so
    // only the missing body fails: the limit is inclusive.
    ExpectEndOfFile({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x10, 0x00, 'a'});
}

TEST(CArchive, NumbersAndDatesAreLittleEndian) {
    const Bytes bytes = Stored([](CArchive& ar) {
        // One value of each type in order: -2 becomes FE FF FF FF, 0x01020304 is reversed, short
        // -3 becomes FD FF, then come the double 1.0, the float 1.5 and the date.
        ar << -2 << 0x01020304u << static_cast<short>(-3) << static_cast<WORD>(0xABCD) << static_cast<BYTE>(7) << 1.0
           << 1.5f << COleDateTime(2000, 1, 1, 0, 0, 0);
    });
    // A date takes twelve bytes: a four-byte status, zero for this valid date, then its day count
    // 36526.0 as a little-endian double.
    const Bytes expected{0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFD, 0xFF, 0xCD, 0xAB, 0x07,
                         0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0xC0, 0x3F,
                         0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xD5, 0xE1, 0x40};
    EXPECT_EQ(bytes, expected);

    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    int i = 0;
    UINT u = 0;
    short s = 0;
    WORD w = 0;
    BYTE b = 0;
    double d = 0;
    float f = 0;
    COleDateTime date;
    // Starting from null makes sure loading sets the status rather than keeping it.
    date.SetStatus(COleDateTime::null);
    ar >> i >> u >> s >> w >> b >> d >> f >> date;
    EXPECT_EQ(i, -2);
    EXPECT_EQ(u, 0x01020304u);
    EXPECT_EQ(s, -3);
    EXPECT_EQ(w, 0xABCD);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(date, COleDateTime(2000, 1, 1, 0, 0, 0));
    // All 37 bytes are used up (4+4+2+2+1+8+4+12), so one more extraction throws.
    EXPECT_THROW(ar >> i, CArchiveException);
}

TEST(CArchive, DateKeepsItsStatus) {
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    const Bytes bytes = Stored([&](CArchive& ar) { ar << null; });
    // A null date is stored with status 2 and a zero day count, and loading restores the status,
    // not just the number.
    EXPECT_EQ(bytes, (Bytes{0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    COleDateTime read;
    ar >> read;
    EXPECT_EQ(read.GetStatus(), COleDateTime::null);
}

TEST(CArchive, RawBytesCrossTheBuffer) {
    std::string data(10000, '\0');
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
    CMemFile file;
    {
        // With a 64-byte buffer, the 10000 bytes pass through the buffer about 157 times each way.
        CArchive ar(&file, CArchive::store, 64);
        ar.Write(data.data(), static_cast<UINT>(data.size()));
    }  // an archive going out of scope writes out its buffer
    const Bytes bytes = file.Detach();
    ASSERT_EQ(bytes.size(), data.size());
    CMemFile input(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&input, CArchive::load, 64);
    std::string read(data.size() + 5, '\0');
    // Read asks for 5 bytes more than exist and returns the 10000 it got, where operator>> throws
    // at end of file.
    EXPECT_EQ(ar.Read(read.data(), static_cast<UINT>(read.size())), data.size());
    EXPECT_EQ(read.substr(0, data.size()), data);
}

// Texts of every byte value and of lengths on both sides of the one-byte prefix, read one after
// another into the same text through buffers that cut them anywhere: each reads as the code page
// says, character by character, and stores back to the very same bytes.
TEST(CArchive, TextsReadBackByteForByteWhereverTheBufferEnds) {
    // The lengths straddle the one-byte prefix at 254 and 255, and they put empty texts amid the
    // others.
    const size_t lengths[] = {0, 1, 2, 7, 8, 9, 15, 16, 17, 63, 254, 255, 256, 257, 300, 1000, 5000, 3, 0, 40};
    std::vector<std::string> texts;
    size_t next = 0;
    for (const size_t length : lengths) {
        std::string bytes(length, '\0');
        // Because 7 shares no factor with 256, next * 7 % 256 runs through all 256 byte values in
        // every 256 bytes, and next carries over so the texts differ.
        for (char& byte : bytes) byte = static_cast<char>(next++ * 7 % 256);
        texts.push_back(bytes);
    }
    auto store = [](const std::vector<CString>& all) {
        return Stored([&](CArchive& ar) {
            for (const CString& text : all) ar << text;
        });
    };
    std::vector<CString> utf8;
    for (const std::string& bytes : texts) {
        std::string expected;
        // Each byte goes through the code-page table, giving the UTF-8 text that must store back
        // as that byte.
        for (const char byte : bytes) utf8::Append(expected, cp1250::kToUnicode[static_cast<unsigned char>(byte)]);
        utf8.emplace_back(expected);
    }
    const Bytes file = store(utf8);

    // 16 and 61 cut the stream at shifting offsets inside prefixes and bodies, while 4096 holds
    // several texts at once.
    for (const int bufferSize : {16, 61, 4096}) {
        SCOPED_TRACE(bufferSize);
        CMemFile input(file.data(), static_cast<UINT>(file.size()));
        CArchive ar(&input, CArchive::load, bufferSize);
        // Starting at 2000 characters checks that a shorter text read into it keeps none of the
        // old tail.
        CString text = CString(std::string(2000, 'x'));  // each text replaces the one before
        std::vector<CString> read;
        for (size_t i = 0; i < texts.size(); ++i) {
            ar >> text;
            EXPECT_EQ(text.Utf8(), utf8[i].Utf8()) << "text " << i << " of " << texts[i].size() << " bytes";
            read.push_back(text);
        }
        // Storing what was read must rebuild the original bytes exactly, prefixes included.
        EXPECT_EQ(store(read), file);
    }
}
