#include "platform/core/CodePage1250.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Reverse map, built once from the forward table: texts are converted character by character on
// every save and for every text of a printed page. The accented letters of the languages the code
// page serves lie below U+0300 and are looked up directly; the signs above by a binary search.
struct ReverseMap {
    static constexpr char32_t kDirectLimit = 0x300;
    std::array<short, kDirectLimit> direct{};
    std::array<std::pair<char32_t, unsigned char>, 128> entries{};
    size_t count = 0;
    ReverseMap() {
        for (char32_t ch = 0; ch < kDirectLimit; ++ch) direct[ch] = static_cast<short>(ch < 0x80 ? ch : -1);
        for (int b = 0x80; b < 256; ++b) {
            entries[count++] = {cp1250::kToUnicode[b], static_cast<unsigned char>(b)};
            if (cp1250::kToUnicode[b] < kDirectLimit) direct[cp1250::kToUnicode[b]] = static_cast<short>(b);
        }
        std::sort(entries.begin(), entries.begin() + count);
    }
    int Find(char32_t ch) const {
        if (ch < kDirectLimit) return direct[ch];
        const auto end = entries.begin() + count;
        const auto found = std::lower_bound(entries.begin(), end, ch, [](const auto& entry, char32_t c) { return entry.first < c; });
        return found != end && found->first == ch ? found->second : -1;
    }
};

const ReverseMap& Reverse() {
    static const ReverseMap map;
    return map;
}

// Every byte's character, already in UTF-8: a loaded file's texts are converted byte by byte. An
// entry is one word: the character's bytes (three at most) in memory order, then its length, so
// that a byte is converted by one load and one store of four bytes, whatever its character.
struct ForwardMap {
    static constexpr int kLengthShift = std::endian::native == std::endian::little ? 24 : 0;
    std::array<std::uint32_t, 256> entries{};
    ForwardMap() {
        for (int b = 0; b < 256; ++b) {
            std::string text;
            utf8::Append(text, cp1250::kToUnicode[b]);
            char entry[4] = {};
            std::copy(text.begin(), text.end(), entry);
            entry[3] = static_cast<char>(text.size());
            std::memcpy(&entries[static_cast<size_t>(b)], entry, 4);
        }
    }
    // Writes the byte's character at to, with four bytes of room there; the end of the character.
    char* Put(unsigned char byte, char* to) const {
        const std::uint32_t entry = entries[byte];
        std::memcpy(to, &entry, 4);
        return to + ((entry >> kLengthShift) & 0xFF);
    }
};

const ForwardMap& Forward() {
    static const ForwardMap map;
    return map;
}

// The top bit of each byte of a word: a byte above ASCII has it set.
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Converts the bytes into to, which has room for three bytes per byte and one more; the end of
// the text written. Eight bytes are looked at together: eight ASCII bytes are copied as they are,
// in one word, and eight holding a letter above go through the table one by one, as do the last
// bytes of the text.
char* ConvertToUtf8(std::string_view text, char* to) {
    const ForwardMap& map = Forward();
    const unsigned char* from = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* const end = from + text.size();
    for (; end - from >= 8; from += 8) {
        std::uint64_t word;
        std::memcpy(&word, from, 8);
        if ((word & kHighBits) == 0) {
            std::memcpy(to, from, 8);
            to += 8;
            continue;
        }
        for (int i = 0; i < 8; ++i) to = map.Put(from[i], to);
    }
    for (; from != end; ++from) to = map.Put(*from, to);
    return to;
}

}  // namespace

namespace cp1250 {

int FromUnicode(char32_t ch) { return Reverse().Find(ch); }

bool CanEncode(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t start = i;
        const char32_t ch = utf8::Decode(s, i);
        if (ch >= 0x80 && (i - start == 1 || FromUnicode(ch) < 0)) return false;
    }
    return true;
}

std::string FromUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    const ReverseMap& map = Reverse();
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {  // ASCII is its own byte
            out.push_back(s[i++]);
            continue;
        }
        const int b = map.Find(utf8::Decode(s, i));
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    ToUtf8(bytes, out);
    return out;
}

void ToUtf8(std::string_view bytes, std::string& out) {
    // The texts of a file are mostly short: they are converted on the stack and copied once. A
    // longer one is converted in place, into room for its longest form.
    constexpr size_t kShortText = 256;
    char converted[3 * kShortText + 1];
    char* to = converted;
    if (bytes.size() > kShortText) {
        out.resize(3 * bytes.size() + 1);
        to = out.data();
    }
    const char* const end = ConvertToUtf8(bytes, to);
    if (to == converted)
        out.assign(converted, static_cast<size_t>(end - converted));
    else
        out.resize(static_cast<size_t>(end - to));
}

std::string Utf16ToUtf8InCodePage(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        if (ch >= 0xD800 && ch < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            ch = 0x10000 + ((ch - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        utf8::Append(out, FromUnicode(ch) < 0 ? U'?' : ch);
    }
    return out;
}

}  // namespace cp1250

namespace utf8 {

char32_t Decode(std::string_view s, size_t& i) {
    const unsigned char b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t ch = 0;
    if (b0 < 0x80) { ++i; return b0; }
    if ((b0 & 0xE0) == 0xC0) { extra = 1; ch = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; ch = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; ch = b0 & 0x07; }
    else { ++i; return b0; }
    if (i + extra >= s.size()) { ++i; return b0; }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) { ++i; return b0; }
        ch = (ch << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return ch;
}

void Append(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

size_t CharCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Decode(s, i);
    return n;
}

}  // namespace utf8
