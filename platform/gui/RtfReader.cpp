/*
 * Parses an RTF string into an RtfDocument in one pass. Read walks the characters and pushes a
 * copy of the group state at each '{' and pops it at '}'. It hands control words to Word, which
 * either switches the group's destination or changes character or paragraph properties. Other
 * bytes go through Byte, which routes them to the font name, the colour table or, after UTF-8 or
 * Windows-1250 decoding, to Text, which appends to the current paragraph's runs. Font names and
 * incomplete UTF-8 bytes wait in members until a group or the input ends.
 */
#include "platform/gui/RtfReader.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/core/CString.h"
#include "platform/core/CodePage1250.h"

namespace {

// Where the current group's bytes go: document text, the font table, the colour table, or nowhere.
enum class Destination { Text, FontTable, ColourTable, Skip };

// One group's inherited state; Open pushes a copy and Close pops it, so a format or destination
// set inside braces ends with them.
struct GroupState {
    RtfCharFormat format;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

// Destinations whose content is not text of the document.
bool IsSkippedDestination(std::string_view word) {
    static constexpr std::string_view kSkipped[] = {"info", "stylesheet", "pict", "header", "footer", "headerl",
                                                    "headerr", "footerl", "footerr", "generator", "listtable",
                                                    "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata",
                                                    "colorschememapping", "latentstyles", "datastore", "object"};
    for (std::string_view skipped : kSkipped)
        if (word == skipped) return true;
    return false;
}

class Reader {
public:
    explicit Reader(std::string_view rtf) : m_rtf(rtf) {}

    RtfDocument Read() {
        // Begins with one empty paragraph so Paragraph() always has a last element to write to.
        m_document.paragraphs.emplace_back();
        while (m_pos < m_rtf.size()) {
            // Bytes are dispatched one at a time; CR and LF are dropped because line breaks in the
            // RTF source are not text.
            const char c = m_rtf[m_pos++];
            if (c == '{') Open();
            else if (c == '}') Close();
            else if (c == '\\') ControlWord();
            else if (c == '\r' || c == '\n') continue;
            else Byte(static_cast<unsigned char>(c));
        }
        // An unclosed font entry or an unfinished UTF-8 sequence at the end still reaches the
        // document.
        FlushFontName();
        FlushPendingBytes();
        // Guarantees that colour 0 exists, so a format with colour 0 always has an entry.
        if (m_document.colours.empty()) m_document.colours.push_back(RGB(0, 0, 0));
        // The last \par ends the document's last paragraph; it does not open an empty one.
        if (m_document.paragraphs.size() > 1 && m_document.paragraphs.back().runs.empty()) m_document.paragraphs.pop_back();
        return std::move(m_document);
    }

private:
    GroupState& State() { return m_groups.back(); }

    void Open() { m_groups.push_back(m_groups.back()); }

    // The font entry is flushed before its group is popped, because the group's end is what ends
    // it, as in {\f0 Arial;}.
    void Close() {
        if (State().destination == Destination::FontTable) FlushFontName();
        // The root state is never popped, so a stray '}' changes nothing.
        if (m_groups.size() > 1) m_groups.pop_back();
    }

    bool Skipping() const { return m_groups.back().destination == Destination::Skip || m_pendingSkip > 0; }

    void ControlWord() {
        if (m_pos >= m_rtf.size()) return;
        const char first = m_rtf[m_pos];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++m_pos;
            Symbol(first);
            return;
        }
        const size_t start = m_pos;
        while (m_pos < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_pos]))) ++m_pos;
        const std::string_view word = m_rtf.substr(start, m_pos - start);
        bool hasParameter = false;
        int parameter = 0;
        if (m_pos < m_rtf.size() && (m_rtf[m_pos] == '-' || std::isdigit(static_cast<unsigned char>(m_rtf[m_pos])))) {
            const size_t numberStart = m_pos++;
            while (m_pos < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[m_pos]))) ++m_pos;
            parameter = std::atoi(std::string(m_rtf.substr(numberStart, m_pos - numberStart)).c_str());
            hasParameter = true;
        }
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ') ++m_pos;
        // Without a number the value is 1 and hasValue is false, so \b turns bold on and \b0 turns
        // it off.
        Word(word, hasParameter ? parameter : 1, hasParameter);
    }

    void Symbol(char symbol) {
        switch (symbol) {
        case '\'': {
            if (m_pos + 2 > m_rtf.size()) return;
            const int value = std::strtol(std::string(m_rtf.substr(m_pos, 2)).c_str(), nullptr, 16);
            m_pos += 2;
            // Marked escaped so that a byte from \'e1 is read as Windows-1250 directly and never
            // joins a UTF-8 sequence.
            Byte(static_cast<unsigned char>(value), /*escaped=*/true);
            break;
        }
        case '*': State().destination = Destination::Skip; break;
        case '~': Text(U'\u00A0'); break;
        case '-': break;
        case '\\': case '{': case '}': Byte(static_cast<unsigned char>(symbol)); break;
        default: break;
        }
    }

    // Destination words are tested first, so \fN inside the font table starts an entry instead of
    // setting the run's font, and the remaining words inside the colour table go to Colour.
    void Word(std::string_view word, int value, bool hasValue) {
        GroupState& state = State();
        RtfCharFormat& f = state.format;
        if (word == "fonttbl") state.destination = Destination::FontTable;
        else if (word == "colortbl") state.destination = Destination::ColourTable;
        else if (IsSkippedDestination(word)) state.destination = Destination::Skip;
        else if (state.destination == Destination::FontTable && word == "f") StartFont(value);
        else if (state.destination == Destination::ColourTable) Colour(word, value);
        else if (word == "f") f.font = value;
        else if (word == "fs") f.halfPoints = value;
        else if (word == "b") f.bold = !hasValue || value != 0;
        else if (word == "i") f.italic = !hasValue || value != 0;
        else if (word == "ul") f.underline = !hasValue || value != 0;
        else if (word == "ulnone") f.underline = false;
        else if (word == "cf") f.colour = value;
        else if (word == "plain") f = RtfCharFormat{};
        else if (word == "pard") Paragraph() = ParagraphProperties();
        else if (word == "par") NewParagraph();
        else if (word == "line") Text(U'\n');
        else if (word == "tab") Text(U'\t');
        else if (word == "tx") Paragraph().tabStops.push_back(value);
        else if (word == "ql") Paragraph().alignment = RtfAlignment::Left;
        else if (word == "qc") Paragraph().alignment = RtfAlignment::Center;
        else if (word == "qr") Paragraph().alignment = RtfAlignment::Right;
        else if (word == "qj") Paragraph().alignment = RtfAlignment::Justify;
        else if (word == "li") Paragraph().leftIndent = value;
        else if (word == "fi") Paragraph().firstIndent = value;
        else if (word == "uc") state.unicodeSkip = value;
        else if (word == "u") Unicode(value);
    }

    // The paragraph being read; a \pard resets it without starting a new one.
    RtfParagraph& Paragraph() { return m_document.paragraphs.back(); }

    // Default alignment, indents and tab stops, but the runs already read are kept, so a \pard
    // mid-paragraph resets properties without losing text.
    RtfParagraph ParagraphProperties() {
        RtfParagraph properties;
        properties.runs = std::move(Paragraph().runs);
        return properties;
    }

    void NewParagraph() {
        // A \par inside a table or a skipped group starts no paragraph.
        if (Skipping() || State().destination != Destination::Text) return;
        RtfParagraph next;
        // Paragraph properties last until \pard, so the new paragraph copies them but not the
        // runs.
        next.tabStops = Paragraph().tabStops;
        next.alignment = Paragraph().alignment;
        next.leftIndent = Paragraph().leftIndent;
        next.firstIndent = Paragraph().firstIndent;
        m_document.paragraphs.push_back(std::move(next));
    }

    void Unicode(int value) {
        Text(static_cast<char32_t>(value < 0 ? value + 65536 : value));
        // Byte drops the next unicodeSkip bytes, which are the fallback text for readers without
        // Unicode.
        m_pendingSkip = State().unicodeSkip;
    }

    void StartFont(int number) {
        FlushFontName();
        m_fontNumber = number;
        m_fontName.clear();
    }

    void FlushFontName() {
        if (m_fontNumber < 0) return;
        // Trailing ';' and spaces are trimmed, so "Arial; " becomes "Arial".
        std::string name = m_fontName;
        while (!name.empty() && (name.back() == ';' || name.back() == ' ')) name.pop_back();
        // The list grows to fit the number, so a lone \f5 yields six names, five of them empty.
        if (m_document.fonts.size() <= static_cast<size_t>(m_fontNumber)) m_document.fonts.resize(static_cast<size_t>(m_fontNumber) + 1);
        m_document.fonts[static_cast<size_t>(m_fontNumber)] = name;
        m_fontNumber = -1;
    }

    void Colour(std::string_view word, int value) {
        if (word == "red") m_red = value;
        else if (word == "green") m_green = value;
        else if (word == "blue") m_blue = value;
        else return;
        m_colourSet = true;
    }

    // A byte of text: raw bytes are UTF-8 when they form it, else Windows-1250 as \'xx is.
    void Byte(unsigned char byte, bool escaped = false) {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        GroupState& state = State();
        if (state.destination == Destination::ColourTable) {
            // Each ';' ends an entry; an entry without components is the automatic colour.
            if (byte == ';') {
                // \red255\green0\blue0; gives RGB(255,0,0), and a bare ';' gives black.
                m_document.colours.push_back(m_colourSet ? RGB(m_red, m_green, m_blue) : RGB(0, 0, 0));
                m_red = m_green = m_blue = 0;
                m_colourSet = false;
            }
            return;
        }
        if (state.destination == Destination::FontTable) {
            m_fontName += static_cast<char>(byte);
            return;
        }
        if (state.destination == Destination::Skip) return;
        if (byte < 0x80) {
            FlushPendingBytes();
            Text(byte);
            return;
        }
        if (escaped) {
            Text(CString::FromCp1250(std::string(1, static_cast<char>(byte))).GetAt(0));
            return;
        }
        // A byte that cannot continue the pending sequence ends it, and the earlier bytes go out
        // as Windows-1250.
        if (!m_pendingUtf8.empty() && (byte & 0xC0) != 0x80) FlushPendingBytes();
        m_pendingUtf8.push_back(static_cast<char>(byte));
        const auto lead = static_cast<unsigned char>(m_pendingUtf8[0]);
        // Length from the lead byte: C2-DF two, E0-EF three, F0-F4 four; any other lead, a lone
        // continuation byte included, gives 0.
        const size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (length == 0) {
            FlushPendingBytes();
        } else if (m_pendingUtf8.size() == length) {
            size_t i = 0;
            Text(utf8::Decode(m_pendingUtf8, i));
            m_pendingUtf8.clear();
        }
    }

    // Bytes that did not make a UTF-8 character are Windows-1250 characters.
    void FlushPendingBytes() {
        for (char raw : m_pendingUtf8) Text(CString::FromCp1250(std::string(1, raw)).GetAt(0));
        m_pendingUtf8.clear();
    }

    void Text(char32_t ch) {
        if (Skipping() || State().destination != Destination::Text) return;
        std::vector<RtfRun>& runs = Paragraph().runs;
        // A new run starts only when the format changes: a{\b b}c gives three runs, abc gives one.
        if (runs.empty() || !(runs.back().format == State().format)) runs.push_back(RtfRun{{}, State().format});
        utf8::Append(runs.back().text, ch);
    }

    std::string_view m_rtf;
    size_t m_pos = 0;
    std::vector<GroupState> m_groups{GroupState{}};
    RtfDocument m_document;
    int m_pendingSkip = 0;
    int m_fontNumber = -1;
    std::string m_fontName;
    std::string m_pendingUtf8;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourSet = false;
};

}  // namespace

// Compares the first five characters only; shorter text never matches.
bool LooksLikeRtf(std::string_view text) { return text.substr(0, 5) == "{\\rtf"; }

RtfDocument ReadRtf(std::string_view rtf) { return Reader(rtf).Read(); }
