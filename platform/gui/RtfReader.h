// Reads the small subset of rich text that the program's information texts are written in:
// \rtf1, \ansicpg1250, the font and colour tables, \f, \fs, \b, \i, \ul, \ulnone, \cf, \plain,
// \pard, \par, \line, \tab, \tx, \ql/\qc/\qr/\qj, \li, \fi, \'xx (Windows-1250), \uN with \ucN.
// Groups nest; destinations it does not know ({\*...}, \info, \stylesheet, \pict ...) are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AfxTypes.h"

struct RtfCharFormat {
    int font = 0;          // index into the font table
    int halfPoints = 24;   // \fs
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;        // index into the colour table; 0 is the automatic colour
    friend bool operator==(const RtfCharFormat&, const RtfCharFormat&) = default;
};

struct RtfRun {
    std::string text;  // UTF-8; "\t" for tabs, "\n" for line breaks within the paragraph
    RtfCharFormat format;
};

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfParagraph {
    std::vector<RtfRun> runs;
    std::vector<int> tabStops;  // twips
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0;         // twips
    int firstIndent = 0;        // twips, relative to the left indent
};

struct RtfDocument {
    std::vector<std::string> fonts;   // by \fN number
    std::vector<COLORREF> colours;    // entry 0 is the automatic colour
    std::vector<RtfParagraph> paragraphs;
};

bool LooksLikeRtf(std::string_view text);
// The document of an RTF text; text outside any group or after the last brace is ignored.
RtfDocument ReadRtf(std::string_view rtf);
