#include "tools/textdoc/TextRtf.h"

#include <cstdio>

namespace {

// The Windows-1250 text with the characters rich text reserves escaped, and the letters above
// ASCII written as \'xx, so that the file is plain ASCII.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (byte >= 0x80) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// The paragraph and character formats of each kind of block.
const char* FormatOf(BlockKind kind) {
    switch (kind) {
    case BlockKind::Title: return "\\pard\\plain\\f0\\fs32\\b\\cf1 ";
    case BlockKind::Subtitle: return "\\pard\\plain\\f0\\fs22\\i\\cf1 ";
    case BlockKind::Heading: return "\\pard\\plain\\f0\\fs24\\b\\cf1 ";
    case BlockKind::Paragraph: return "\\pard\\plain\\f0\\fs20 ";
    case BlockKind::ListItem: return "\\pard\\plain\\li360\\fi-240\\tx360\\f0\\fs20 \\'96\\tab ";
    }
    return "\\pard\\plain\\f0\\fs20 ";
}

// An empty line before headings and paragraphs, as the printed version leaves space there.
bool SpacedFrom(BlockKind previous, BlockKind kind) {
    if (kind == BlockKind::Heading) return true;
    if (kind == BlockKind::Paragraph) return previous != BlockKind::Heading && previous != BlockKind::Title;
    return kind == BlockKind::ListItem && previous == BlockKind::Paragraph;
}

}  // namespace

std::string TextRtf(const std::vector<Block>& blocks) {
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
        "{\\colortbl;\\red11\\green58\\blue110;}\n";
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        if (i > 0 && SpacedFrom(blocks[i - 1].kind, block.kind)) rtf += "\\pard\\plain\\f0\\fs20\\par\n";
        rtf += FormatOf(block.kind);
        rtf += Escaped(block.text);
        rtf += "\\par\n";
    }
    rtf += "}\n";
    return rtf;
}
