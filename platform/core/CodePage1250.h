// The Windows-1250 code page at the boundaries where the program's files use it.
// Inside the program every text is UTF-8; these functions convert at the edge.
#pragma once

#include <string>
#include <string_view>

namespace cp1250 {

// Every byte has its character: the five bytes the code page leaves undefined stand for the control
// characters U+0081, U+0083, U+0088, U+0090 and U+0098, so that they come back unchanged.
extern const char32_t kToUnicode[256];
extern const unsigned char kToLower[256];
extern const unsigned char kToUpper[256];

// The byte of a Unicode character, or -1 when the code page cannot hold it.
int FromUnicode(char32_t ch);

// Is every character of the UTF-8 text representable in Windows-1250?
bool CanEncode(std::string_view utf8);

// UTF-8 to Windows-1250 bytes; a character the code page cannot hold becomes '?'.
std::string FromUtf8(std::string_view utf8);

// Windows-1250 bytes to UTF-8.
std::string ToUtf8(std::string_view bytes);
// The same into out, replacing what it held and keeping its storage: a loaded file's texts are
// read one after another into texts that already have room.
void ToUtf8(std::string_view bytes, std::string& out);

// UTF-16 code units (as read from a file's wide text) to UTF-8 restricted to the code page:
// characters the code page cannot hold become '?', as the 8-bit conversion of the framework did.
std::string Utf16ToUtf8InCodePage(const std::u16string& text);

}  // namespace cp1250

namespace utf8 {

// Decodes the character starting at s[i]; advances i. Invalid bytes decode as themselves (one byte each).
char32_t Decode(std::string_view s, size_t& i);
void Append(std::string& out, char32_t ch);
size_t CharCount(std::string_view s);

}  // namespace utf8
