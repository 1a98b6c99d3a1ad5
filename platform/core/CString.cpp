/*
 * Stores UTF-8 text, while every index and count is in characters. ByteOffset walks the text from
 * its start to turn a character index into a byte offset, so each indexed call is linear in the
 * text. Searching and replacing work on the encoded bytes, and byte positions are converted back
 * into character counts. Case mapping and ordering go through the Windows-1250 code page.
 * Formatting runs inside a CLocaleScope.
 */
#include "platform/core/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/CLocaleScope.h"
#include "platform/core/CodePage1250.h"

namespace {

// Only these six ASCII blanks; a no-break space is kept.
bool IsSpace(char32_t ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

bool Contains(const char* chars, char32_t ch) {
    // A null set holds no characters.
    const std::string_view set(chars ? chars : "");
    for (size_t i = 0; i < set.size();)
        if (utf8::Decode(set, i) == ch) return true;
    return false;
}

// Applies a byte map of the code page to every character the code page holds.
std::string MapCase(const std::string& text, const unsigned char* map) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t ch = utf8::Decode(text, i);
        const int b = cp1250::FromUnicode(ch);
        // A character outside the code page passes through unchanged; otherwise its byte indexes
        // the map and the mapped byte is turned back into Unicode.
        utf8::Append(out, b < 0 ? ch : cp1250::kToUnicode[map[b]]);
    }
    return out;
}

int CompareBytes(const std::string& a, const std::string& b) {
    // memcmp compares as unsigned bytes, so code page letters above 0x7F sort after ASCII; when
    // one text is a prefix of the other, the shorter one comes first.
    const int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (r != 0) return r < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

CString::CString(char32_t ch, int repeat) {
    for (int i = 0; i < repeat; ++i) utf8::Append(m_text, ch);
}

size_t CString::ByteOffset(int charIndex) const {
    size_t i = 0;
    // Stops at the end, so any index past the last character gives the byte length.
    for (int n = 0; n < charIndex && i < m_text.size(); ++n) utf8::Decode(m_text, i);
    return i;
}

int CString::GetLength() const { return static_cast<int>(utf8::CharCount(m_text)); }

char32_t CString::GetAt(int index) const {
    if (index < 0) return 0;
    size_t i = ByteOffset(index);
    return i < m_text.size() ? utf8::Decode(m_text, i) : 0;
}

void CString::SetAt(int index, char32_t ch) {
    if (index < 0) return;
    const size_t start = ByteOffset(index);
    if (start >= m_text.size()) return;
    size_t end = start;
    utf8::Decode(m_text, end);
    std::string repl;
    utf8::Append(repl, ch);
    // The new character may encode to a different number of bytes than the old one.
    m_text.replace(start, end - start, repl);
}

// GetLength as the count always reaches the end.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    first = std::max(first, 0);
    if (count <= 0) return CString();
    const size_t start = ByteOffset(first);
    size_t end = start;
    for (int n = 0; n < count && end < m_text.size(); ++n) utf8::Decode(m_text, end);
    return CString(m_text.substr(start, end - start));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
    const int length = GetLength();
    // "abc".Right(5) is Mid(0, 3); a negative count gives an empty text.
    count = std::clamp(count, 0, length);
    return Mid(length - count, count);
}

int CString::Find(char32_t ch, int start) const {
    std::string needle;
    utf8::Append(needle, ch);
    return Find(needle.c_str(), start);
}

int CString::Find(const char* sub, int start) const {
    if (start < 0) start = 0;
    const size_t from = ByteOffset(start);
    // A start equal to the length is allowed, so only an empty needle can be found there; any
    // start beyond it gives -1.
    if (from > m_text.size() || (from == m_text.size() && start > GetLength())) return -1;
    const size_t pos = m_text.find(sub ? sub : "", from);
    if (pos == std::string::npos) return -1;
    // Counts the characters before the matched byte position.
    return static_cast<int>(utf8::CharCount(std::string_view(m_text).substr(0, pos)));
}

int CString::ReverseFind(char32_t ch) const {
    int found = -1, index = 0;
    for (size_t i = 0; i < m_text.size(); ++index)
        if (utf8::Decode(m_text, i) == ch) found = index;
    return found;
}

int CString::FindOneOf(const char* chars) const {
    int index = 0;
    for (size_t i = 0; i < m_text.size(); ++index)
        if (Contains(chars, utf8::Decode(m_text, i))) return index;
    return -1;
}

int CString::Replace(const char* oldText, const char* newText) {
    const std::string from(oldText ? oldText : ""), to(newText ? newText : "");
    if (from.empty()) return 0;
    int count = 0;
    std::string out;
    size_t pos = 0;
    // Matches are found left to right without overlap: "aaa" with "aa" replaced by "b" becomes
    // "ba", count 1.
    for (size_t hit; (hit = m_text.find(from, pos)) != std::string::npos; pos = hit + from.size(), ++count)
        out.append(m_text, pos, hit - pos).append(to);
    // With no match the text is left untouched.
    if (count == 0) return 0;
    out.append(m_text, pos, std::string::npos);
    m_text = std::move(out);
    return count;
}

int CString::Replace(char32_t oldCh, char32_t newCh) {
    std::string from, to;
    utf8::Append(from, oldCh);
    utf8::Append(to, newCh);
    return Replace(from.c_str(), to.c_str());
}

int CString::Remove(char32_t ch) {
    std::string from;
    utf8::Append(from, ch);
    return Replace(from.c_str(), "");
}

int CString::Insert(int index, const char* text) {
    const size_t at = ByteOffset(std::max(index, 0));
    // An index past the end appends.
    m_text.insert(std::min(at, m_text.size()), text ? text : "");
    return GetLength();
}

int CString::Insert(int index, char32_t ch) {
    std::string s;
    utf8::Append(s, ch);
    return Insert(index, s.c_str());
}

int CString::Delete(int index, int count) {
    // A negative index shortens the count: Delete(-2, 3) removes only the first character.
    if (index < 0) { count += index; index = 0; }
    if (count > 0) {
        const size_t start = ByteOffset(index);
        size_t end = start;
        for (int n = 0; n < count && end < m_text.size(); ++n) utf8::Decode(m_text, end);
        m_text.erase(start, end - start);
    }
    return GetLength();
}

CString& CString::TrimLeft() {
    size_t i = 0, keep = 0;
    while (i < m_text.size() && IsSpace(utf8::Decode(m_text, i))) keep = i;
    m_text.erase(0, keep);
    return *this;
}

CString& CString::TrimRight() {
    size_t end = 0;
    for (size_t i = 0; i < m_text.size();)
        if (!IsSpace(utf8::Decode(m_text, i))) end = i;
    m_text.erase(end);
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft(const char* chars) {
    size_t i = 0, keep = 0;
    while (i < m_text.size() && Contains(chars, utf8::Decode(m_text, i))) keep = i;
    m_text.erase(0, keep);
    return *this;
}

CString& CString::TrimRight(const char* chars) {
    size_t end = 0;
    for (size_t i = 0; i < m_text.size();)
        if (!Contains(chars, utf8::Decode(m_text, i))) end = i;
    m_text.erase(end);
    return *this;
}

CString& CString::Trim(const char* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft(char32_t ch) {
    std::string s;
    utf8::Append(s, ch);
    return TrimLeft(s.c_str());
}

CString& CString::TrimRight(char32_t ch) {
    std::string s;
    utf8::Append(s, ch);
    return TrimRight(s.c_str());
}

CString& CString::MakeLower() { m_text = MapCase(m_text, cp1250::kToLower); return *this; }
CString& CString::MakeUpper() { m_text = MapCase(m_text, cp1250::kToUpper); return *this; }

int CString::Compare(const char* other) const {
    // The comparison runs on Windows-1250 bytes, not on UTF-8.
    return CompareBytes(cp1250::FromUtf8(m_text), cp1250::FromUtf8(other ? other : ""));
}

int CString::CompareNoCase(const char* other) const {
    // Both sides are lowered with the code page rules before the byte comparison.
    CString a(*this), b(other);
    return a.MakeLower().Compare(b.MakeLower().GetString());
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args) {
    m_text.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args) {
    CLocaleScope cLocale;
    va_list copy;
    // The sizing pass consumes its va_list, so it runs on a copy and the original is kept for the
    // real pass.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error or an empty result leaves the text as it was; after FormatV the text is
    // then empty.
    if (needed <= 0) return;
    // One extra byte for the terminator vsnprintf writes; only needed bytes are appended.
    std::vector<char> buffer(static_cast<size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    m_text.append(buffer.data(), static_cast<size_t>(needed));
}

bool CString::CanEncodeCp1250() const { return cp1250::CanEncode(m_text); }
std::string CString::ToCp1250() const { return cp1250::FromUtf8(m_text); }
CString CString::FromCp1250(std::string_view bytes) { return CString(cp1250::ToUtf8(bytes)); }

CString& CString::operator+=(char32_t ch) {
    // Encoded as UTF-8, whereas the char overload appends one raw byte.
    utf8::Append(m_text, ch);
    return *this;
}
