/*
 * Reads a UTF-8 source line by line into blocks, converting each kept line to Windows-1250 before
 * checking its prefix. A flag records whether the last block is a paragraph or list item still
 * open, so a following plain line joins onto it. Empty lines and prefixed lines close it.
 */
#include "tools/textdoc/TextSource.h"

#include "platform/core/CodePage1250.h"

std::vector<Block> ReadTextSource(std::istream& source) {
    std::vector<Block> blocks;
    bool joining = false;  // the last block is a paragraph or list item still being joined
    for (std::string line; std::getline(source, line);) {
        // Drops a trailing CR so CRLF files read the same as LF files.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Comment lines leave the joining state as it was.
        if (line.rfind('#', 0) == 0) continue;
        if (line.empty()) {
            joining = false;
            continue;
        }
        std::string text = cp1250::FromUtf8(line);
        if (text.rfind("== ", 0) == 0) {
            blocks.push_back({BlockKind::Heading, text.substr(3)});
            joining = false;
        } else if (text.rfind("= ", 0) == 0) {
            blocks.push_back({BlockKind::Title, text.substr(2)});
            joining = false;
        } else if (text.rfind("~ ", 0) == 0) {
            blocks.push_back({BlockKind::Subtitle, text.substr(2)});
            joining = false;
        } else if (text.rfind("- ", 0) == 0) {
            blocks.push_back({BlockKind::ListItem, text.substr(2)});
            joining = true;
        } else if (joining) {
            blocks.back().text += " " + text;
        } else {
            blocks.push_back({BlockKind::Paragraph, text});
            joining = true;
        }
    }
    return blocks;
}
