// The inline markup of printed texts: drawing a markup text segment by segment, and breaking a
// markup text into lines for a column.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "output/CPage.h"
#include "platform/core/CodePage1250.h"

namespace {

constexpr char kTilde = '~';

// Where the segments of a markup text go: a region of the page, or the page with line breaks.
class MarkupTarget {
public:
    virtual ~MarkupTarget() = default;
    // Draws a segment at (y, x); moves x to where the next segment continues; returns the bottom.
    virtual double Draw(double y, double& x, int style, int pointSize, const CString& segment) = 0;
    // The top after a size change, kept inside the target.
    virtual double Limit(double y, int pointSize) const { (void)pointSize; return y; }
};

class RegionTarget : public MarkupTarget {
public:
    RegionTarget(CPage& page, CPrintRegion& region) : m_page(page), m_region(region) {}
    double Draw(double y, double& x, int style, int pointSize, const CString& segment) override {
        double bottom = m_page.PrintPlainInRegion(m_region, y, x, style, pointSize, segment);
        x = m_page.GetNextXInRegionInches(m_region);
        return bottom;
    }
    // A size change near the region's bottom keeps the text's top inside it.
    double Limit(double y, int pointSize) const override {
        double limit = m_page.DeviceToInches(m_region.bottom - m_region.yOrigin, true) - std::floor(pointSize / 72.0);
        return y >= limit ? limit : y;
    }

private:
    CPage& m_page;
    CPrintRegion& m_region;
};

class PageTarget : public MarkupTarget {
public:
    explicit PageTarget(CPage& page) : m_page(page) {}
    double Draw(double y, double& x, int style, int pointSize, const CString& segment) override {
        return m_page.PrintStyledInchesAdvance(y, x, style, pointSize, segment);
    }

private:
    CPage& m_page;
};

// The characters of a text one by one, as UTF-8 pieces.
class Characters {
public:
    explicit Characters(std::string_view text) : m_text(text) {}
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    std::string_view Next() {
        size_t start = m_pos;
        if (!AtEnd()) utf8::Decode(m_text, m_pos);
        return m_text.substr(start, m_pos - start);
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// The size of a "~p" code: the number its two characters begin with; 0 gives the call's size.
int SizeCode(Characters& chars, int callSize) {
    std::string digits;
    for (int i = 0; i < 2 && !chars.AtEnd(); ++i) digits += chars.Next();
    int size = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        size = size * 10 + (c - '0');
    }
    return size == 0 ? callSize : size;
}

// The bracketed name of a "~F[name]" code, or nothing when no bracket follows.
std::optional<std::string> FaceCode(Characters& chars) {
    if (chars.Peek() != '[') return std::nullopt;
    chars.Next();
    std::string name;
    while (!chars.AtEnd()) {
        std::string_view c = chars.Next();
        if (c == "]") break;
        name += c;
    }
    return name;
}

class MarkupWalk {
public:
    MarkupWalk(CPage& page, MarkupTarget& target, double y, double x, int style, int pointSize)
        : m_page(page), m_target(target), m_y(y), m_x(x), m_startX(x), m_lineBottom(y), m_style(style),
          m_callSize(pointSize), m_size(pointSize) {}

    double Run(std::string_view text) {
        Characters chars(text);
        while (!chars.AtEnd()) {
            std::string_view c = chars.Next();
            if (c[0] != kTilde) {
                m_segment += c;
            } else if (chars.Peek() == kTilde) {
                m_segment += chars.Next();
            } else {
                Code(chars);
            }
        }
        double result = m_lineBottom;
        if (!m_segment.empty()) result = DrawSegment(m_segment);
        if (m_rememberedFace) m_page.SetFontName(*m_rememberedFace);
        return result;
    }

private:
    double DrawSegment(const std::string& text) {
        double bottom = m_target.Draw(m_y, m_x, m_style, m_size, CString(text));
        m_lineBottom = std::max(m_lineBottom, bottom);
        m_segment.clear();
        return bottom;
    }

    void Code(Characters& chars) {
        if (chars.AtEnd()) return;  // a closing tilde is dropped
        char code = static_cast<char>(std::tolower(static_cast<unsigned char>(chars.Peek())));
        bool newLine = code == 'n';
        if (!m_segment.empty())
            DrawSegment(m_segment);
        else if (newLine)
            DrawSegment(" ");  // an empty line still has the height of its size
        chars.Next();
        switch (code) {
            case 'p': SetSize(SizeCode(chars, m_callSize)); break;
            case 'f': SetFace(chars); break;
            case 'b': m_style ^= PageStyle::Bold; break;
            case 'i': m_style ^= PageStyle::Italic; break;
            case 'u': m_style ^= PageStyle::Underline; break;
            case 'n':
                m_y = m_lineBottom;
                m_x = m_startX;
                break;
            default: break;
        }
    }

    // The baseline stays where it was: the top moves by the difference of the sizes.
    void SetSize(int size) {
        m_y = std::max(0.0, m_y + (m_size - size) / 72.0);
        m_y = m_target.Limit(m_y, size);
        m_size = size;
    }

    void SetFace(Characters& chars) {
        std::optional<std::string> name = FaceCode(chars);
        if (!name) return;
        if (*name == "*") {
            m_page.SetFontName(m_rememberedFace ? m_rememberedFace->GetString() : "");
            return;
        }
        CString previous = m_page.SetFontName(name->c_str());
        if (!m_rememberedFace) m_rememberedFace = previous;
    }

    CPage& m_page;
    MarkupTarget& m_target;
    double m_y, m_x, m_startX, m_lineBottom;
    int m_style, m_callSize, m_size;
    std::string m_segment;
    std::optional<CString> m_rememberedFace;
};

// Counts the visible characters of a markup text while copying it, and inserts "~n" where a line
// reaches the column's fit count.
class LineBreaker {
public:
    explicit LineBreaker(int fit) : m_fit(fit) {}

    std::string Run(std::string_view text) {
        Characters chars(text);
        while (!chars.AtEnd()) {
            std::string_view c = chars.Next();
            if (c[0] != kTilde) {
                if (c == " ") Candidate(m_out.size());
                m_out += c;
                Visible();
            } else if (chars.Peek() == kTilde) {
                m_out += c;
                m_out += chars.Next();
                Visible();
            } else {
                CopyCode(chars);
            }
        }
        return m_out;
    }

private:
    void CopyCode(Characters& chars) {
        size_t start = m_out.size();
        m_out += kTilde;
        if (chars.AtEnd()) return;
        char code = static_cast<char>(std::tolower(static_cast<unsigned char>(chars.Peek())));
        m_out += chars.Next();
        if (code == 'p')
            for (int i = 0; i < 2 && !chars.AtEnd(); ++i) m_out += chars.Next();
        if (code == 'f' && chars.Peek() == '[')
            while (!chars.AtEnd() && m_out.back() != ']') m_out += chars.Next();
        if (code == 'n') {
            StartLine();
            return;
        }
        Candidate(start);
    }

    // A break only goes where the line before it holds some text, so no line is left empty.
    void Candidate(size_t at) {
        if (m_lineHasText) m_candidate = at;
    }

    // After each visible character: a line that reaches the fit count breaks before its last
    // blank or code, or, in a word that fills the whole line, right here.
    void Visible() {
        m_lineHasText = true;
        ++m_count;
        if (m_count + 1 < m_fit) return;
        size_t at = (m_candidate && *m_candidate > m_lineStart) ? *m_candidate : m_out.size();
        bool moved = at < m_out.size();
        m_out.insert(at, "~n");
        m_lineStart = at + 2;
        m_candidate.reset();
        m_count = 0;
        m_lineHasText = moved;
    }

    void StartLine() {
        m_lineStart = m_out.size();
        m_candidate.reset();
        m_count = 0;
        m_lineHasText = false;
    }

    int m_fit;
    int m_count = 0;
    std::string m_out;
    size_t m_lineStart = 0;
    bool m_lineHasText = false;
    std::optional<size_t> m_candidate;
};

}  // namespace

double CPage::PrintMarkupText(CPage* page, CPrintRegion* region, double y, double x, int style, int pointSize,
                              const char* text) {
    RegionTarget target(*page, *region);
    return MarkupWalk(*page, target, y, x, style, pointSize).Run(text ? text : "");
}

double CPage::PrintWrappedText(CPage* page, double y, double x, int style, int pointSize, const char* text) {
    style &= ~(PageStyle::Centre | PageStyle::VCentre);
    CString lines = text ? text : "";
    page->InsertLineBreaks(y, x, style, pointSize, lines, nullptr);
    PageTarget target(*page);
    return MarkupWalk(*page, target, y, x, style, pointSize).Run(lines.Utf8());
}

void CPage::InsertLineBreaks(double y, double x, int style, int pointSize, CString& text, CPrintRegion* region) {
    SaveState();
    m_state.text = text;
    if (pointSize > 0) m_state.pointSize = pointSize;
    if (style != kKeepPageValue) m_state.style = style;
    m_state.top = InchesToDevice(y, true);
    m_state.left = InchesToDevice(x, false);
    if (region) {
        m_state.top += region->yOrigin;
        m_state.left += region->xOrigin;
        m_state.right = region->right;
        m_state.bottom = region->bottom;
    }
    int fit = m_printer.MeasureText(m_state);
    RestoreState();
    if (fit >= text.GetLength()) return;  // it all fits on one line
    text = CString(LineBreaker(fit).Run(text.Utf8()));
}
