/*
 * Lays text out into lines for DrawText. Paragraphs splits the text at hard breaks, WrapParagraph
 * breaks each paragraph greedily at blanks, and LineBuilder cuts each line at its tabs and places
 * the pieces at tab stops. Every width comes from the caller's TextMeasure, and wrapping measures
 * candidate lines through LineBuilder, so tab stops count when deciding whether a word fits.
 */
#include "platform/canvas/TextLayout.h"

#include "platform/core/CodePage1250.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Byte offsets of the character boundaries of a text, its end included.
std::vector<size_t> CharacterBoundaries(std::string_view text) {
    // The vector starts with 0, so entry n is the byte offset after n characters.
    std::vector<size_t> bounds{0};
    for (size_t i = 0; i < text.size();) {
        utf8::Decode(text, i);
        bounds.push_back(i);
    }
    return bounds;
}

class LineBuilder {
public:
    LineBuilder(const TextLayoutRules& rules, const TextMeasure& measure) : m_rules(rules), m_measure(measure) {}

    // A line cut into its tab-separated pieces, each placed at its tab stop.
    TextLine Build(std::string_view line) const {
        TextLine out;
        // Without expansion the line stays one piece and its tabs are measured and drawn as
        // blanks.
        bool expand = (m_rules.format & DT_EXPANDTABS) && m_rules.tabStop > 0;
        int x = 0;
        size_t start = 0;
        while (true) {
            size_t tab = expand ? line.find('\t', start) : std::string_view::npos;
            std::string piece(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
            if (!expand)
                for (char& c : piece)
                    if (c == '\t') c = ' ';
            // An empty piece, as between two tabs in a row, adds nothing but still lets x move on
            // to the next stop.
            int w = piece.empty() ? 0 : m_measure(piece);
            if (!piece.empty()) out.pieces.push_back({std::move(piece), x});
            x += w;
            if (tab == std::string_view::npos) break;
            // Moves to the next stop beyond x: with tabStop 80, an x of 79 goes to 80 and an x of
            // 80 goes to 160.
            x = (x / m_rules.tabStop + 1) * m_rules.tabStop;
            start = tab + 1;
        }
        out.width = x;
        return out;
    }

    int Width(std::string_view line) const { return Build(line).width; }

private:
    const TextLayoutRules& m_rules;
    const TextMeasure& m_measure;
};

std::string_view TrimTrailingBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

int CountFitting(std::string_view text, int maxWidth, const TextMeasure& measure, const std::vector<size_t>& bounds) {
    // Invariant: a prefix of lo characters fits and one of hi + 1 characters does not; the search
    // relies on width growing with length. Rounding mid up keeps each step moving.
    size_t lo = 0, hi = bounds.size() - 1;  // characters: lo fit, hi + 1 do not
    while (lo < hi) {
        size_t mid = (lo + hi + 1) / 2;
        if (measure(text.substr(0, bounds[mid])) <= maxWidth)
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<int>(lo);
}

// The bytes of the word's longest beginning that fits on the line after prefix.
size_t FittingWordPrefix(const std::string& prefix, std::string_view word, int maxWidth, const LineBuilder& lines) {
    std::vector<size_t> bounds = CharacterBoundaries(word);
    auto width = [&](std::string_view part) { return lines.Width(prefix + std::string(part)); };
    return bounds[CountFitting(word, maxWidth, width, bounds)];
}

// Greedy word wrapping of one paragraph. Blanks where a line is broken are dropped; a word that
// does not fit an empty line is cut where it stops fitting (at least one character per line), so
// every pass makes progress.
std::vector<std::string> WrapParagraph(std::string_view para, int maxWidth, const LineBuilder& lines) {
    std::vector<std::string> out;
    std::string line;
    // atBreak drops the blanks at the start of a line that follows a break; blanks at the very
    // start of the paragraph are kept.
    bool atBreak = false;
    size_t i = 0;
    while (i < para.size()) {
        size_t j = i;
        if (IsBlank(para[i])) {
            while (j < para.size() && IsBlank(para[j])) ++j;
            if (!atBreak) line.append(para.substr(i, j - i));
            i = j;
            continue;
        }
        while (j < para.size() && !IsBlank(para[j])) ++j;
        std::string_view word = para.substr(i, j - i);
        atBreak = false;
        if (lines.Width(line + std::string(word)) <= maxWidth) {
            line.append(word);
            i = j;
            continue;
        }
        // The word does not fit after the text so far. The line is emitted without its trailing
        // blanks, and the same word is retried on an empty line, because i is not advanced.
        if (!TrimTrailingBlanks(line).empty()) {
            out.emplace_back(TrimTrailingBlanks(line));
            line.clear();
            atBreak = true;
            continue;
        }
        size_t cut = FittingWordPrefix(line, word, maxWidth, lines);
        // The kept leading blanks leave no room for even one character, so they are dropped and
        // the word is retried.
        if (cut == 0 && !line.empty()) {  // not even one character after the leading blanks
            line.clear();
            continue;
        }
        // At least one character is taken even when it does not fit, so the loop advances; with
        // maxWidth 5 and characters 10 wide, each line gets one character.
        if (cut == 0) cut = CharacterBoundaries(word)[1];
        out.push_back(line + std::string(word.substr(0, cut)));
        line.clear();
        i += cut;
        atBreak = true;
    }
    // An empty paragraph still yields one empty line.
    if (!line.empty() || out.empty()) out.push_back(line);
    return out;
}

std::vector<std::string_view> Paragraphs(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        out.push_back(text.substr(start, i - start));
        // CR LF counts as one break, and a lone CR or LF counts as one break each, so "a\r\n\nb"
        // gives three paragraphs with an empty one in the middle.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    out.push_back(text.substr(start));
    return out;
}

}  // namespace

std::vector<TextLine> LayOutText(std::string_view text, const TextLayoutRules& rules, const TextMeasure& measure) {
    std::vector<TextLine> out;
    if (text.empty()) return out;
    LineBuilder lines(rules, measure);
    if (rules.format & DT_SINGLELINE) {
        std::string flat;
        // CR and LF are removed rather than replaced, so the text on either side of a break joins
        // directly.
        for (char c : text)
            if (c != '\r' && c != '\n') flat.push_back(c);
        out.push_back(lines.Build(flat));
        return out;
    }
    bool wrap = (rules.format & DT_WORDBREAK) && rules.maxWidth > 0;
    for (std::string_view para : Paragraphs(text)) {
        if (!wrap) {
            out.push_back(lines.Build(para));
            continue;
        }
        for (const std::string& line : WrapParagraph(para, rules.maxWidth, lines))
            out.push_back(lines.Build(line));
    }
    return out;
}

int CountFittingCharacters(std::string_view text, int maxWidth, const TextMeasure& measure) {
    // The result is 0 when even the first character is wider than maxWidth.
    return CountFitting(text, maxWidth, measure, CharacterBoundaries(text));
}
