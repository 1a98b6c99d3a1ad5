/*
 * Splits a text into fields at delimiter characters, decoding it from UTF-8 one code point at a
 * time, and hands out the fields by 1-based number.
 */
#include "document/CFieldSplitter.h"

#include "platform/core/CodePage1250.h"

namespace {
constexpr int kMaxDelimiters = 9;
}  // namespace

CFieldSplitter::CFieldSplitter(const CString& text, const CString& delimiters, int quoteMode)
    : m_quoteMode(quoteMode), m_delimiters(delimiters.Left(kMaxDelimiters)), m_text(text) {
    Split();
}

int CFieldSplitter::Split() {
    m_fields.clear();
    CString field;
    const std::string& text = m_text.Utf8();
    for (size_t i = 0; i < text.size();) {
        // Decode moves i past the whole code point, so a multi-byte character is matched as one
        // delimiter or field character.
        const char32_t ch = utf8::Decode(text, i);
        if (m_delimiters.Find(ch) >= 0) {
            m_fields.push_back(field);
            field.Empty();
        } else if (!(m_quoteMode != 0 && ch == U'"')) {
            field += ch;
        }
    }
    m_fields.push_back(field);
    return 1;
}

CString CFieldSplitter::GetField(int n) const {
    if (n < 1 || n > GetFieldCount()) return CString();
    return m_fields[static_cast<size_t>(n - 1)];
}
