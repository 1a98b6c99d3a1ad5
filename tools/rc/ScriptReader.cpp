/*
 * Turns a script and its includes into one token stream for the parser, with a single token of
 * lookahead. Fetch serves queued #define tokens first, then the innermost open file; directives go
 * to HandleDirective, and a finished include is popped so that only the outermost file's end
 * reaches the caller. Names from #define lines share one map with the built-in style, key and
 * button names, and the expression parser resolves names from that map. Expressions are parsed by
 * descent: ParseExpression folds | and NOT terms, ParseSum joins + - & left to right, ParseUnary
 * handles prefix - and ~, and ParsePrimary reads numbers, names and parentheses. Every script
 * error is thrown as a ScriptError at a source location.
 */
#include "tools/rc/ScriptReader.h"

#include <fstream>
#include <sstream>
#include <strings.h>

#include "platform/core/VirtualKeys.h"
#include "platform/core/WindowStyles.h"

namespace {

// The ids of the standard buttons and of controls that need none.
constexpr std::pair<const char*, std::int64_t> kStandardIds[] = {
    {"IDOK", 1}, {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDRETRY", 4}, {"IDIGNORE", 5},
    {"IDYES", 6}, {"IDNO", 7},    {"IDCLOSE", 8}, {"IDHELP", 9},  {"IDC_STATIC", -1},
};

// Counts every open script, the outermost one included, so a file that includes itself stops after
// this many levels.
constexpr std::size_t kMaxIncludeDepth = 32;

// Reads in binary mode so the text reaches the lexer byte for byte. OpenFile calls it only after
// probing that the file opens.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Names, numbers and punctuation are all quoted by their text; only end markers, texts and
// directives get their own wording.
std::string Describe(const Token& token) {
    switch (token.kind) {
    case Token::Kind::End: return "end of file";
    case Token::Kind::EndOfDirective: return "end of line";
    case Token::Kind::Text: return "text \"" + token.text + "\"";
    case Token::Kind::Directive: return "#" + token.text;
    default: return "'" + token.text + "'";
    }
}

// The tables are loaded as styles, then keys, then standard ids, so a later table overwrites an
// earlier one on a shared name. None of these names gets an m_definedAt entry, and HandleDirective
// relies on that to tell a built-in name from a defined one.
ScriptReader::ScriptReader(std::vector<std::filesystem::path> searchDirs) : m_searchDirs(std::move(searchDirs)) {
    for (const WindowStyleName& style : kWindowStyleNames)
        m_names[style.name] = style.value;
    for (const VirtualKeyName& key : kVirtualKeyNames)
        m_names[key.name] = key.value;
    for (const auto& [name, value] : kStandardIds)
        m_names[name] = value;
}

// Reports at the next token, which Peek may fetch first, so an error found while looking ahead
// points at the offending token.
void ScriptReader::Fail(const std::string& message) { Fail(Peek().where, message); }

void ScriptReader::Fail(const SourceLocation& where, const std::string& message) {
    throw ScriptError(where, message);
}

// The outermost script has an empty includedFrom, so its read failure is a plain runtime_error
// without a location, while an include failure is reported at its #include line. The depth check
// comes after the probe, so an unreadable file is reported as such even when nesting is too deep.
void ScriptReader::OpenFile(const std::filesystem::path& script, const SourceLocation& includedFrom) {
    std::ifstream probe(script, std::ios::binary);
    if (!probe) {
        if (includedFrom.file.empty())
            throw std::runtime_error(script.string() + ": cannot read the file");
        Fail(includedFrom, "cannot read \"" + script.string() + "\"");
    }
    probe.close();
    if (m_open.size() >= kMaxIncludeDepth)
        Fail(includedFrom, "#include nests too deep (does a file include itself?)");
    OpenText(ReadWholeFile(script), script);
}

// Every opened name is recorded in order, repeats included. The folder kept here is where FindFile
// looks first for this file's own includes.
void ScriptReader::OpenText(std::string text, const std::filesystem::path& name) {
    m_filesRead.push_back(name.string());
    m_open.push_back({ScriptLexer(std::move(text), name.string()), name.parent_path()});
}

// Tries the innermost open script's folder, then each search folder in order, and takes the first
// regular file found. With no script open, only the search folders are tried. For example, while
// reading a/x.rc the name b.h tries a/b.h first.
std::filesystem::path ScriptReader::FindFile(const std::string& name, const SourceLocation& where) const {
    std::vector<std::filesystem::path> folders;
    if (!m_open.empty())
        folders.push_back(m_open.back().folder);
    folders.insert(folders.end(), m_searchDirs.begin(), m_searchDirs.end());
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path candidate = folder / name;
        if (std::filesystem::is_regular_file(candidate))
            return candidate;
    }
    Fail(where, "file \"" + name + "\" not found");
}

// Repeated calls return the same token until Take consumes it.
const Token& ScriptReader::Peek() {
    if (!m_lookahead)
        m_lookahead = Fetch();
    return *m_lookahead;
}

// Remembers where the consumed token lay, so a fallback end token from Fetch points at the last
// real token.
Token ScriptReader::Take() {
    Peek();
    Token token = std::move(*m_lookahead);
    m_lookahead.reset();
    m_lastWhere = token.where;
    return token;
}

// Once an include ends, reading resumes in the file that included it. The outermost file's End is
// returned while that file stays open. The fallback end token below is reached only when no file
// is open at all.
Token ScriptReader::Fetch() {
    if (!m_pending.empty()) {
        Token token = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        return token;
    }
    while (!m_open.empty()) {
        Token token = m_open.back().lexer.Next();
        if (token.kind == Token::Kind::Directive) {
            HandleDirective(token);
            continue;
        }
        if (token.kind != Token::Kind::End || m_open.size() == 1)
            return token;
        m_open.pop_back();
    }
    Token end;
    end.where = m_lastWhere;
    return end;
}

// Reads straight from the innermost lexer, bypassing the lookahead and the queued tokens, and
// drops the end-of-directive marker.
std::vector<Token> ScriptReader::RestOfDirective() {
    std::vector<Token> tokens;
    for (Token token = m_open.back().lexer.Next(); token.kind != Token::Kind::EndOfDirective;
         token = m_open.back().lexer.Next())
        tokens.push_back(std::move(token));
    return tokens;
}

// The whole directive line is read first, so the lexer is already past it before an include opens
// or a value is parsed.
void ScriptReader::HandleDirective(const Token& directive) {
    std::vector<Token> rest = RestOfDirective();
    if (directive.text == "include") {
        if (rest.size() != 1 || rest[0].kind != Token::Kind::Text)
            Fail(directive.where, "#include needs one quoted file name");
        OpenFile(FindFile(rest[0].text, directive.where), directive.where);
        return;
    }
    if (directive.text != "define")
        Fail(directive.where, "unsupported directive #" + directive.text);
    if (rest.size() < 2 || rest[0].kind != Token::Kind::Name)
        Fail(directive.where, "#define needs a name and a number");
    const Token name = rest[0];
    // The value's tokens are read next, then an end marker that stops the expression.
    m_pending.assign(rest.begin() + 1, rest.end());
    Token end;
    end.where = directive.where;
    m_pending.push_back(end);
    // ParseExpression reads through Peek and Fetch, which serve m_pending before any file, so it
    // sees only the value. For example, #define IDC_X (100+5) queues ( 100 + 5 ) End and yields
    // 105.
    const std::int64_t value = ParseExpression();
    // Tokens left over before the end marker, such as a second value, are an error.
    if (Peek().kind != Token::Kind::End)
        Fail("unexpected " + Describe(Peek()) + " in #define " + name.text);
    // Drops the end marker from the lookahead and any queued leftovers, so the next Fetch reads
    // the file again.
    m_lookahead.reset();
    m_pending.clear();
    const auto known = m_names.find(name.text);
    // Redefining a name with the same value is accepted. A different value fails, citing the first
    // definition or, when none is recorded, calling it a built-in name.
    if (known != m_names.end() && known->second != value) {
        const auto at = m_definedAt.find(name.text);
        Fail(directive.where, name.text + " defined again with another value" +
                                  (at != m_definedAt.end() ? " (first at " + at->second.file + ":" +
                                                                 std::to_string(at->second.line) + ")"
                                                           : std::string(" (a built-in name)")));
    }
    m_names[name.text] = value;
    // emplace keeps the first location when a name is defined again with the same value.
    m_definedAt.emplace(name.text, directive.where);
}

// Only Name tokens match, compared with strcasecmp, so begin matches BEGIN.
bool ScriptReader::IsKeyword(const char* keyword) {
    const Token& token = Peek();
    return token.kind == Token::Kind::Name && strcasecmp(token.text.c_str(), keyword) == 0;
}

bool ScriptReader::TakeKeyword(const char* keyword) {
    if (!IsKeyword(keyword))
        return false;
    Take();
    return true;
}

// Only the first character of a punctuation token is compared.
bool ScriptReader::TakePunct(char punct) {
    const Token& token = Peek();
    if (token.kind != Token::Kind::Punct || token.text[0] != punct)
        return false;
    Take();
    return true;
}

void ScriptReader::ExpectPunct(char punct, const char* context) {
    if (!TakePunct(punct))
        Fail(std::string("expected '") + punct + "' " + context + ", found " + Describe(Peek()));
}

std::string ScriptReader::ExpectText(const char* context) {
    if (Peek().kind != Token::Kind::Text)
        Fail(std::string("expected a quoted text ") + context + ", found " + Describe(Peek()));
    std::string text;
    while (Peek().kind == Token::Kind::Text)
        text += Take().text;
    return text;
}

// Terms are folded left to right, and NOT clears only bits set so far. For example, with start
// 0x0F, NOT 0x03 | 0x10 gives 0x0C and then 0x1C.
std::int64_t ScriptReader::ParseExpression(std::int64_t start) {
    std::int64_t value = start;
    do {
        const bool clear = TakeKeyword("NOT");
        const std::int64_t term = ParseSum();
        value = clear ? (value & ~term) : (value | term);
    } while (TakePunct('|'));
    return value;
}

// +, - and & share one level and apply left to right: 6 & 3 + 1 is (6&3)+1 = 3.
std::int64_t ScriptReader::ParseSum() {
    std::int64_t value = ParseUnary();
    for (;;) {
        if (TakePunct('+'))
            value += ParseUnary();
        else if (TakePunct('-'))
            value -= ParseUnary();
        else if (TakePunct('&'))
            value &= ParseUnary();
        else
            return value;
    }
}

// ~ is masked to 32 bits, so ~0 gives 0xFFFFFFFF rather than -1, while unary minus keeps the full
// 64-bit value.
std::int64_t ScriptReader::ParseUnary() {
    if (TakePunct('-'))
        return -ParseUnary();
    if (TakePunct('~'))
        return ~ParseUnary() & 0xFFFFFFFF;
    return ParsePrimary();
}

// The token is taken before the checks, so errors point at it. An unknown name fails at once
// rather than counting as zero.
std::int64_t ScriptReader::ParsePrimary() {
    const Token token = Take();
    if (token.kind == Token::Kind::Number)
        return token.number;
    if (token.kind == Token::Kind::Name) {
        const auto found = m_names.find(token.text);
        if (found == m_names.end())
            Fail(token.where, "unknown name '" + token.text + "' (#define it before use)");
        return found->second;
    }
    if (token.kind == Token::Kind::Punct && token.text == "(") {
        const std::int64_t value = ParseExpression();
        ExpectPunct(')', "to close the parenthesis");
        return value;
    }
    Fail(token.where, "expected a number, found " + Describe(token));
}

// The location is taken before parsing, so a range error points at the expression's start. For
// example, 70000 checked against 0..65535 reports that 70000 is outside 0..65535.
std::int64_t ScriptReader::ParseNumber(const char* what, std::int64_t low, std::int64_t high) {
    const SourceLocation where = Peek().where;
    const std::int64_t value = ParseExpression();
    if (value < low || value > high)
        Fail(where, std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                        ".." + std::to_string(high));
    return value;
}
