// Reads the tokens of a resource script across its #include files, keeps the names of its
// #define lines (and the style, key and button names every script knows), and evaluates the
// number expressions of the script: numbers and names joined by | + - & with NOT, ~ and parentheses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/rc/ScriptLexer.h"

class ScriptReader {
public:
    explicit ScriptReader(std::vector<std::filesystem::path> searchDirs);

    // Starts reading a script, from its file or from a text (the text's includes are looked up
    // beside the name given).
    void OpenFile(const std::filesystem::path& script, const SourceLocation& includedFrom = {});
    void OpenText(std::string text, const std::filesystem::path& name);

    const Token& Peek();
    Token Take();
    bool AtEnd() { return Peek().kind == Token::Kind::End; }

    // Is the next token this keyword (case-insensitive)? TakeKeyword consumes it when it is.
    bool IsKeyword(const char* keyword);
    bool TakeKeyword(const char* keyword);
    void ExpectPunct(char punct, const char* context);
    bool TakePunct(char punct);
    std::string ExpectText(const char* context);   // adjacent texts are joined

    // An expression; its terms are ORed into start and a NOT term clears its bits from the value.
    std::int64_t ParseExpression(std::int64_t start = 0);
    // An expression whose value must lie in [low, high].
    std::int64_t ParseNumber(const char* what, std::int64_t low, std::int64_t high);

    // A script-relative file: beside the file being read, then in the search folders.
    std::filesystem::path FindFile(const std::string& name, const SourceLocation& where) const;
    // Every script read so far.
    const std::vector<std::string>& FilesRead() const { return m_filesRead; }

    [[noreturn]] void Fail(const std::string& message);
    [[noreturn]] static void Fail(const SourceLocation& where, const std::string& message);

private:
    struct OpenScript {
        ScriptLexer lexer;
        std::filesystem::path folder;
    };

    Token Fetch();
    void HandleDirective(const Token& directive);
    std::vector<Token> RestOfDirective();
    std::int64_t ParseSum();
    std::int64_t ParseUnary();
    std::int64_t ParsePrimary();

    std::vector<std::filesystem::path> m_searchDirs;
    std::vector<OpenScript> m_open;
    std::vector<Token> m_pending;   // tokens of a #define value, read before the files
    std::optional<Token> m_lookahead;
    SourceLocation m_lastWhere;
    std::map<std::string, std::int64_t> m_names;
    std::map<std::string, SourceLocation> m_definedAt;
    std::vector<std::string> m_filesRead;
};

// Describes a token for an error message: its text, or "end of file".
std::string Describe(const Token& token);
