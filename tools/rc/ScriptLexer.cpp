/*
 * Turns one script's text into tokens on demand. Next skips blanks and comments, then picks a
 * reader by the first character: a directive, a name, a number, a quoted text or a single
 * punctuation mark. Its only state is the position, the current location and two flags.
 * m_lineStart lets '#' open a directive only as a line's first token. m_inDirective makes the
 * newline that ends a directive come back as an EndOfDirective token. Every fault throws
 * ScriptError with the current file and line.
 */
#include "tools/rc/ScriptLexer.h"

#include <cctype>

#include "platform/core/CodePage1250.h"

namespace {

// The casts to unsigned char keep bytes above 0x7F, such as those of UTF-8 texts, from reaching
// the <cctype> tests as negative values.
bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// The escapes of a quoted text besides octal codes and the doubled quote.
char SimpleEscape(char c) {
    // A zero result means no such escape; it can mark failure because none of the listed escapes
    // decodes to NUL.
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case 'a': return '\a';
    case '"': return '"';
    case '\\': return '\\';
    default: return 0;
    }
}

// Every byte sequence a UTF-8 encoder can produce, and nothing else.
bool IsValidUtf8(const std::string& text) {
    // Decode moves i past one character. The text passes only if re-encoding each decoded
    // character gives back exactly the bytes it was read from. An empty text passes.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t ch = utf8::Decode(text, i);
        std::string again;
        utf8::Append(again, ch);
        if (again != text.substr(start, i - start))
            return false;
    }
    return true;
}

}  // namespace

ScriptLexer::ScriptLexer(std::string source, std::string fileName) : m_source(std::move(source)) {
    m_where.file = std::move(fileName);
    m_where.line = 1;
    // The mark is skipped by starting past it, so it never reaches a token and the line count
    // stays 1.
    if (m_source.starts_with("\xEF\xBB\xBF"))   // byte-order mark of a UTF-8 file
        m_pos = 3;
}

Token ScriptLexer::Make(Token::Kind kind, std::string text) const {
    Token token;
    token.kind = kind;
    token.text = std::move(text);
    token.where = m_where;
    return token;
}

void ScriptLexer::SkipBlanksAndComments() {
    while (m_pos < m_source.size()) {
        const char c = m_source[m_pos];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++m_pos;
        } else if (c == '\n') {
            // Inside a directive the newline is left in place so Next can turn it into
            // EndOfDirective. Elsewhere each newline bumps the line and marks the next token as
            // first on its line.
            if (m_inDirective)
                return;
            ++m_pos;
            ++m_where.line;
            m_lineStart = true;
        } else if (m_source.compare(m_pos, 2, "//") == 0) {
            // The scan stops on the newline, not past it, so the newline branch still counts the
            // line or ends the directive.
            m_pos = m_source.find('\n', m_pos);
            if (m_pos == std::string::npos)
                m_pos = m_source.size();
        } else if (m_source.compare(m_pos, 2, "/*") == 0) {
            const std::size_t end = m_source.find("*/", m_pos + 2);
            if (end == std::string::npos)
                throw ScriptError(m_where, "comment not closed");
            // Newlines inside a block comment are counted so later tokens keep their line numbers.
            // m_lineStart is left as it was, and a block comment never ends a directive. An
            // unclosed one is reported at its opening line.
            for (std::size_t i = m_pos; i < end; ++i)
                m_where.line += m_source[i] == '\n';
            m_pos = end + 2;
        } else {
            return;
        }
    }
}

Token ScriptLexer::Next() {
    SkipBlanksAndComments();
    // At the end of input inside a directive, the first call yields EndOfDirective and clears the
    // flag, and the next call yields End. A directive on a last line without a newline therefore
    // still closes.
    if (m_pos >= m_source.size() || (m_inDirective && m_source[m_pos] == '\n')) {
        if (m_inDirective) {
            m_inDirective = false;
            return Make(Token::Kind::EndOfDirective, "");
        }
        return Make(Token::Kind::End, "");
    }
    // Any token clears the line-start flag, so a '#' later on the same line falls through to the
    // unexpected-character error.
    const bool lineStart = m_lineStart;
    m_lineStart = false;
    const char c = m_source[m_pos];
    if (c == '#' && lineStart)
        return ReadDirective();
    if (IsNameStart(c))
        return ReadName();
    if (std::isdigit(static_cast<unsigned char>(c)))
        return ReadNumber();
    if (c == '"')
        return ReadText();
    // A sign is its own token: numbers are read without one, so "-1" arrives as '-' then 1.
    if (std::string_view(",|(){}+-~&").find(c) != std::string_view::npos) {
        ++m_pos;
        return Make(Token::Kind::Punct, std::string(1, c));
    }
    throw ScriptError(m_where, std::string("unexpected character '") + c + "'");
}

Token ScriptLexer::ReadDirective() {
    // Blanks after '#' are allowed, so "# include" gives the name include. Setting m_inDirective
    // makes this line's tokens end with EndOfDirective.
    ++m_pos;
    while (m_pos < m_source.size() && (m_source[m_pos] == ' ' || m_source[m_pos] == '\t'))
        ++m_pos;
    const std::size_t start = m_pos;
    while (m_pos < m_source.size() && IsNameChar(m_source[m_pos]))
        ++m_pos;
    m_inDirective = true;
    return Make(Token::Kind::Directive, m_source.substr(start, m_pos - start));
}

Token ScriptLexer::ReadName() {
    const std::size_t start = m_pos;
    while (m_pos < m_source.size() && IsNameChar(m_source[m_pos]))
        ++m_pos;
    return Make(Token::Kind::Name, m_source.substr(start, m_pos - start));
}

// Without 0x, digits are decimal even with a leading zero: "010" gives 10 and "0x1F" gives 31. The
// check after each digit keeps value at most 0xFFFFFFFF, so the sum never overflows and the final
// cast loses nothing.
Token ScriptLexer::ReadNumber() {
    const std::size_t start = m_pos;
    const bool hex = m_source.compare(m_pos, 2, "0x") == 0 || m_source.compare(m_pos, 2, "0X") == 0;
    if (hex)
        m_pos += 2;
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (; m_pos < m_source.size(); ++m_pos, ++digits) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(m_source[m_pos])));
        int digit;
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            break;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (value > 0xFFFFFFFFu)
            throw ScriptError(m_where, "number too large: " + m_source.substr(start, m_pos + 1 - start));
    }
    // Any run of u, U, l and L is ignored. A name character right after it, as in "12ab" or "0xG",
    // makes the number malformed, as does 0x with no digit.
    while (m_pos < m_source.size() && std::string_view("uUlL").find(m_source[m_pos]) != std::string_view::npos)
        ++m_pos;
    if ((hex && digits == 0) || (m_pos < m_source.size() && IsNameChar(m_source[m_pos])))
        throw ScriptError(m_where, "malformed number '" + m_source.substr(start, m_pos + 1 - start) + "'");
    Token token = Make(Token::Kind::Number, m_source.substr(start, m_pos - start));
    token.number = static_cast<std::int64_t>(value);
    return token;
}

Token ScriptLexer::ReadText() {
    // Made first so errors point at the opening quote's line.
    Token token = Make(Token::Kind::Text, "");
    ++m_pos;
    for (;;) {
        if (m_pos >= m_source.size() || m_source[m_pos] == '\n')
            throw ScriptError(token.where, "text not closed by '\"' on its line");
        const char c = m_source[m_pos++];
        if (c == '"') {
            if (m_pos < m_source.size() && m_source[m_pos] == '"') {   // "" stands for one quote
                token.text += '"';
                ++m_pos;
                continue;
            }
            break;
        }
        if (c == '\\')
            token.text += static_cast<char>(ReadEscape());
        else
            token.text += c;
    }
    // Bytes outside escapes are copied unchanged, so the closed text is checked as a whole here.
    if (!IsValidUtf8(token.text))
        throw ScriptError(token.where, "text is not UTF-8 (save the script as UTF-8)");
    return token;
}

char32_t ScriptLexer::ReadEscape() {
    if (m_pos >= m_source.size())
        throw ScriptError(m_where, "text not closed");
    const char c = m_source[m_pos++];
    // Up to three octal digits are taken, so "\101" gives 65. Values above 0x7F are refused, which
    // keeps each escape one ASCII byte and lets ReadText narrow it to char.
    if (IsOctal(c)) {
        unsigned value = static_cast<unsigned>(c - '0');
        for (int i = 0; i < 2 && m_pos < m_source.size() && IsOctal(m_source[m_pos]); ++i)
            value = value * 8 + static_cast<unsigned>(m_source[m_pos++] - '0');
        if (value > 0x7F)
            throw ScriptError(m_where, "octal escape above \\177: write the character itself");
        return value;
    }
    if (const char simple = SimpleEscape(c))
        return static_cast<unsigned char>(simple);
    throw ScriptError(m_where, std::string("unknown escape '\\") + c + "'");
}
