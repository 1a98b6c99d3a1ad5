// The program's text type. It holds UTF-8 and counts, indexes and cuts in characters, so that
// every length rule written for the 8-bit code page holds unchanged.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/core/AfxTypes.h"
#include "platform/core/CodePage1250.h"

#if defined(__GNUC__)
#define AFX_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define AFX_PRINTF_FORMAT(fmt, args)
#endif

class CString {
public:
    CString() = default;
    CString(const char* utf8) : m_text(utf8 ? utf8 : "") {}
    CString(const char* utf8, int byteCount) : m_text(utf8 ? std::string(utf8, static_cast<size_t>(byteCount > 0 ? byteCount : 0)) : std::string()) {}
    CString(std::string utf8) : m_text(std::move(utf8)) {}
    CString(std::string_view utf8) : m_text(utf8) {}
    explicit CString(char32_t ch, int repeat = 1);

    // Characters, not bytes.
    int GetLength() const;
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char32_t GetAt(int index) const;          // 0 outside the text
    void SetAt(int index, char32_t ch);        // ignored outside the text
    char32_t operator[](int index) const { return GetAt(index); }

    CString Mid(int first) const;
    CString Mid(int first, int count) const;   // arguments clamped to the text
    CString Left(int count) const;
    CString Right(int count) const;

    int Find(char32_t ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int Find(const CString& sub, int start = 0) const { return Find(sub.GetString(), start); }
    int ReverseFind(char32_t ch) const;
    int FindOneOf(const char* chars) const;

    int Replace(const char* oldText, const char* newText);
    int Replace(char32_t oldCh, char32_t newCh);
    int Remove(char32_t ch);
    int Insert(int index, const char* text);
    int Insert(int index, char32_t ch);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(const char* chars);
    CString& TrimLeft(const char* chars);
    CString& TrimRight(const char* chars);
    CString& TrimLeft(char32_t ch);
    CString& TrimRight(char32_t ch);

    // Case rules of the Hungarian code page (á/Á, ő/Ő, ű/Ű, ...).
    CString& MakeLower();
    CString& MakeUpper();

    // Ordering of the code page's bytes, as the 8-bit compare of the run-time library gives.
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    // printf rules, always in the "C" locale.
    void Format(const char* format, ...) AFX_PRINTF_FORMAT(2, 3);
    void AppendFormat(const char* format, ...) AFX_PRINTF_FORMAT(2, 3);
    void FormatV(const char* format, va_list args);
    void AppendFormatV(const char* format, va_list args);

    // The text of a string-table entry; false and empty when there is none.
    BOOL LoadString(UINT id);

    // The Windows-1250 code page at the file boundaries.
    bool CanEncodeCp1250() const;
    std::string ToCp1250() const;
    static CString FromCp1250(std::string_view bytes);
    // Replaces the text with the bytes' characters, keeping the storage the text already has.
    void AssignCp1250(std::string_view bytes) {
        if (bytes.empty())
            m_text.clear();
        else
            cp1250::ToUtf8(bytes, m_text);
    }

    const char* GetString() const { return m_text.c_str(); }
    operator const char*() const { return m_text.c_str(); }
    const std::string& Utf8() const { return m_text; }
    int ByteLength() const { return static_cast<int>(m_text.size()); }

// GCC 12 takes the copy inside std::string's assignment for an overlapping one: a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    CString& operator=(const char* text) { m_text = text ? text : ""; return *this; }
#pragma GCC diagnostic pop
    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    CString& operator+=(const char* text) { if (text) m_text += text; return *this; }
    CString& operator+=(char ch) { m_text.push_back(ch); return *this; }
    CString& operator+=(char32_t ch);

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString(std::string(a ? a : "") + b.m_text); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b.GetString()) < 0; }

private:
    size_t ByteOffset(int charIndex) const;  // offset of a character; the byte length past the end

    std::string m_text;
};
