// The text sources of the documents the program carries (the product information, the
// information texts): a few kinds of line, set as PDF and as rich text by the build-time tools.
//
// Lines: "= " title, "~ " subtitle, "== " heading, "- " list item; other lines join into
// paragraphs until an empty line; lines starting with "#" are comments.
#pragma once

#include <istream>
#include <string>
#include <vector>

enum class BlockKind { Title, Subtitle, Heading, Paragraph, ListItem };

struct Block {
    BlockKind kind;
    std::string text;  // Windows-1250
};

// The blocks of a UTF-8 source.
std::vector<Block> ReadTextSource(std::istream& source);
