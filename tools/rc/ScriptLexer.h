// Splits one resource-script file into tokens: names, numbers, quoted texts (escapes decoded),
// punctuation, and the preprocessor lines "#include" and "#define", whose tokens end with an
// EndOfDirective token at the end of their line. Comments are skipped.
#pragma once

#include <cstdint>
#include <string>

#include "tools/rc/ScriptError.h"

struct Token {
    enum class Kind { Name, Number, Text, Punct, Directive, EndOfDirective, End };
    Kind kind = Kind::End;
    std::string text;          // name, decoded text, punctuation character or directive name
    std::int64_t number = 0;
    SourceLocation where;
};

class ScriptLexer {
public:
    ScriptLexer(std::string source, std::string fileName);

    Token Next();
    const std::string& FileName() const { return m_where.file; }

private:
    void SkipBlanksAndComments();
    Token Make(Token::Kind kind, std::string text) const;
    Token ReadName();
    Token ReadNumber();
    Token ReadText();
    Token ReadDirective();
    char32_t ReadEscape();

    std::string m_source;
    std::size_t m_pos = 0;
    SourceLocation m_where;
    bool m_lineStart = true;
    bool m_inDirective = false;
};
