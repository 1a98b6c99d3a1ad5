/*
 * Colours a rich edit's text by kind. Scan splits text into comment, string, number and
 * listed-word tokens according to the Set and Add calls, ReadPieces turns the tokens into control
 * ranges grouped by kind, and ColourRange applies one format per kind. The protected default
 * format makes edits raise EN_PROTECTED first, where OnEnProtected records the edit's kind and
 * range for the EN_CHANGE that follows. OnEnChange then re-colours only the lines that edit
 * touched, and m_colouring keeps the control's own formatting edits out of this path.
 */
#include "app/controls/CZQScriptEdit.h"

#include <cstring>

#include "platform/core/VirtualKeys.h"
#include "platform/gui/MessageMap.h"

namespace {

constexpr UINT kSetCharFormat = 0x0444;   // EM_SETCHARFORMAT, as the protected-text notice names it
// 288 twips is a fifth of an inch, so the tab stops fall at 288, 576, 864 twips and so on.
constexpr int kTabStopTwips = 288;

bool IsLineEnd(char32_t c) { return c == U'\r' || c == U'\n'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsAccented(char32_t c) {
    // Á is the lowest letter in the list, so anything below it can return at once; the loop also
    // meets the literal's terminating zero, which the test skips.
    if (c < U'Á') return false;
    static constexpr char32_t kLetters[] = U"éÉáÁíÍóÓöÖőŐúÚüÜűŰ";
    for (char32_t letter : kLetters)
        if (letter != 0 && c == letter) return true;
    return false;
}

// Digits may only continue a word, so "x1" is one word while "1x" scans as the number 1 followed
// by the word x.
bool StartsWord(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_' || IsAccented(c);
}
bool ContinuesWord(char32_t c) { return StartsWord(c) || IsDigit(c); }

// Decodes the UTF-8 bytes one code point at a time, taking the sequence length from the lead byte
// (below 0x80 one, below 0xE0 two, below 0xF0 three, else four); each continuation byte adds its
// low six bits.
std::u32string ToU32(const CString& text) {
    std::u32string out;
    out.reserve(static_cast<size_t>(text.GetLength()));
    const std::string& bytes = text.Utf8();
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < length && i + k < bytes.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(length);
    }
    return out;
}

CString FromU32(const std::u32string& text) {
    CString out;
    for (char32_t c : text) out += c;
    return out;
}

}  // namespace

// CFE_PROTECTED on the default format, together with ENM_PROTECTED, makes edits raise EN_PROTECTED
// before they happen, which is how OnEnProtected learns what each edit was.
void CZQScriptEdit::InitFormat() {
    PARAFORMAT para{};
    para.cbSize = sizeof para;
    para.dwMask = PFM_TABSTOPS;
    para.cTabCount = MAX_TAB_STOPS;
    for (int i = 0; i < MAX_TAB_STOPS; ++i) para.rgxTabs[i] = (i + 1) * kTabStopTwips;
    SetParaFormat(para);

    CHARFORMAT chars{};
    chars.cbSize = sizeof chars;
    chars.dwMask = CFM_FACE | CFM_SIZE | CFM_CHARSET | CFM_BOLD | CFM_PROTECTED;
    chars.dwEffects = CFE_PROTECTED;
    // Heights are in twips, so 10 * 20 is a 10-point font.
    chars.yHeight = 10 * 20;
    chars.bCharSet = 238;   // East European
    std::strncpy(chars.szFaceName, "Courier New", sizeof chars.szFaceName - 1);
    SetDefaultCharFormat(chars);
    SetEventMask(ENM_CHANGE | ENM_SELCHANGE | ENM_PROTECTED);
}

// The lowered copies depend on this flag, so both are rebuilt here, whether the lists were added
// before or after.
void CZQScriptEdit::SetCaseSensitive(int caseSensitive) {
    m_caseSensitive = caseSensitive;
    m_constantsLower = Lowered(m_constants);
    m_keywordsLower = Lowered(m_keywords);
}

void CZQScriptEdit::SetCommentChar(char32_t first, char32_t second) {
    m_comment[0] = first;
    m_comment[1] = second;
}

void CZQScriptEdit::SetCommentKeyword(const CString& keyword) { m_commentKeyword = keyword; }
void CZQScriptEdit::SetStringQuotes(const CString& quotes) { m_quotes = quotes; }

// Each word of a list stands between blanks, so that a look-up finds whole words only.
void CZQScriptEdit::AddConstants(const CString& words) {
    if (words.IsEmpty()) return;
    m_constants += " " + words + " ";
    m_constantsLower = Lowered(m_constants);
}

void CZQScriptEdit::AddKeywords(const CString& words) {
    if (words.IsEmpty()) return;
    m_keywords += " " + words + " ";
    m_keywordsLower = Lowered(m_keywords);
}

CString CZQScriptEdit::Lowered(const CString& text) const {
    CString lower = text;
    if (!m_caseSensitive) lower.MakeLower();
    return lower;
}

// Returns the index of the blank before the word. With the case-insensitive list " true false "
// and the word "False", the search for " false " returns 5.
int CZQScriptEdit::Lookup(const CString& list, const CString& word) const {
    if (word.IsEmpty() || list.IsEmpty()) return -1;
    return list.Find(" " + Lowered(word) + " ");
}

int CZQScriptEdit::IsConstant(const CString& word) const { return Lookup(m_constantsLower, word); }
int CZQScriptEdit::IsKeyword(const CString& word) const { return Lookup(m_keywordsLower, word); }

// Tokens come out in increasing, non-overlapping order; the gaps between them are plain text, and
// a word in neither list yields no token.
std::vector<ScriptToken> CZQScriptEdit::Scan(const std::u32string& text) const {
    std::vector<ScriptToken> tokens;
    const int n = static_cast<int>(text.size());
    const auto lineEnd = [&](int from) {
        while (from < n && !IsLineEnd(text[static_cast<size_t>(from)])) ++from;
        return from;
    };
    const auto isCommentAt = [&](int at) {
        if (m_comment[0] == 0 || text[static_cast<size_t>(at)] != m_comment[0]) return false;
        return m_comment[1] == 0 || (at + 1 < n && text[static_cast<size_t>(at) + 1] == m_comment[1]);
    };
    const std::u32string quotes = ToU32(m_quotes);
    const bool listsEmpty = m_constantsLower.IsEmpty() && m_keywordsLower.IsEmpty();
    for (int at = 0; at < n;) {
        const char32_t c = text[static_cast<size_t>(at)];
        if (isCommentAt(at)) {
            const int end = lineEnd(at);
            tokens.push_back({at, end, ScriptToken::Comment});
            at = end;
        } else if (quotes.find(c) != std::u32string::npos) {
            int end = at + 1;
            while (end < n && text[static_cast<size_t>(end)] != c && !IsLineEnd(text[static_cast<size_t>(end)])) ++end;
            if (end < n && text[static_cast<size_t>(end)] == c) ++end;
            tokens.push_back({at, end, ScriptToken::String});
            at = end;
        } else if (IsDigit(c)) {
            int end = at;
            while (end < n && IsDigit(text[static_cast<size_t>(end)])) ++end;
            // A fraction needs a digit after the point: "12.5" is one Number of 4 characters,
            // while "12." gives the Number "12" followed by a plain point.
            if (end + 1 < n && text[static_cast<size_t>(end)] == U'.' && IsDigit(text[static_cast<size_t>(end) + 1])) {
                ++end;
                while (end < n && IsDigit(text[static_cast<size_t>(end)])) ++end;
            }
            tokens.push_back({at, end, ScriptToken::Number});
            at = end;
        } else if (StartsWord(c)) {
            int end = at + 1;
            while (end < n && ContinuesWord(text[static_cast<size_t>(end)])) ++end;
            if (listsEmpty) {   // no word is listed: every word is ordinary text
                at = end;
                continue;
            }
            const CString word = FromU32(text.substr(static_cast<size_t>(at), static_cast<size_t>(end - at)));
            if (IsConstant(word) >= 0) {
                // The comment keyword only works when it is also in the constants list, because
                // this test sits inside the constant branch; it then turns the rest of the line
                // into a comment.
                if (!m_commentKeyword.IsEmpty() && word.CompareNoCase(m_commentKeyword) == 0) {
                    const int lineStop = lineEnd(at);
                    tokens.push_back({at, lineStop, ScriptToken::Comment});
                    at = lineStop;
                    continue;
                }
                tokens.push_back({at, end, ScriptToken::Constant});
            } else if (IsKeyword(word) >= 0) {
                tokens.push_back({at, end, ScriptToken::Keyword});
            }
            at = end;
        } else {
            ++at;
        }
    }
    return tokens;
}

CZQScriptEdit::Look CZQScriptEdit::LookOf(ScriptToken::Kind kind) const {
    switch (kind) {
    case ScriptToken::Comment: return {RGB(0, 128, 0), false};
    case ScriptToken::Number:
    case ScriptToken::String: return {RGB(255, 0, 255), false};
    case ScriptToken::Constant: return {RGB(0, 0, 255), false};
    case ScriptToken::Keyword: return {RGB(0, 0, 0), true};
    case ScriptToken::Plain: break;
    }
    return {RGB(0, 0, 0), false};
}

// The pieces of the text from `start` to `end` by kind, each word of a list respelled as it
// stands there.
void CZQScriptEdit::ReadPieces(int start, int end, PiecesByKind& pieces) {
    CString piece;
    GetTextRange(start, end, piece);
    const std::u32string text = ToU32(piece);
    const auto add = [&](int from, int to, ScriptToken::Kind kind) {
        if (from < to) pieces[static_cast<size_t>(kind)].push_back({start + from, start + to});
    };
    int plainFrom = 0;
    for (const ScriptToken& token : Scan(text)) {
        add(plainFrom, token.start, ScriptToken::Plain);
        add(token.start, token.end, token.kind);
        const bool listed = token.kind == ScriptToken::Constant || token.kind == ScriptToken::Keyword;
        if (listed && !m_caseSensitive && m_respell) {
            // The word takes its list's spelling, letter for letter.
            const CString word = FromU32(text.substr(static_cast<size_t>(token.start), static_cast<size_t>(token.end - token.start)));
            const CString& list = token.kind == ScriptToken::Constant ? m_constants : m_keywords;
            // The lowered list differs from the original only in case, so this index is also the
            // blank before the word in m_constants or m_keywords. For the list " TRUE FALSE " and
            // the word "true", the index is 0 and Mid(1, 4) gives "TRUE".
            const int at = token.kind == ScriptToken::Constant ? IsConstant(word) : IsKeyword(word);
            const CString spelt = list.Mid(at + 1, word.GetLength());
            if (spelt != word) {
                // The replacement has the same length, so later positions in this piece stay
                // valid, and m_colouring, set by ColourRange, makes the notices this raises be
                // ignored.
                SetSel(start + token.start, start + token.end);
                ReplaceSel(spelt);
            }
        }
        plainFrom = token.end;
    }
    add(plainFrom, end - start, ScriptToken::Plain);
}

// The range is read a few hundred lines at a time, as no piece runs over the end of its line,
// and then formatted kind by kind, each kind as one edit, leaving the selection where it is. A
// piece is reformatted only when its colour or weight differs, so that a re-colouring that
// changes nothing touches nothing.
void CZQScriptEdit::ColourRange(int start, int end) {
    // The flag also blocks re-entry, since respelling and formatting below raise change notices of
    // their own.
    if (start >= end || m_colouring) return;
    m_colouring = true;
    LONG selStart = 0, selEnd = 0;
    GetSel(selStart, selEnd);
    SetRedraw(FALSE);
    HideSelection(TRUE, FALSE);

    constexpr int kLinesPerRead = 256;
    PiecesByKind pieces;
    for (int from = start; from < end;) {
        const int next = LineIndex(static_cast<int>(LineFromChar(from)) + kLinesPerRead);
        const int to = next < 0 || next > end ? end : next;
        ReadPieces(from, to, pieces);
        from = to;
    }
    // Plain is formatted too, so text that is no longer a token loses its old colour and weight.
    for (int kind = ScriptToken::Plain; kind <= ScriptToken::Keyword; ++kind) {
        const Look look = LookOf(static_cast<ScriptToken::Kind>(kind));
        CHARFORMAT format{};
        format.cbSize = sizeof format;
        format.dwMask = CFM_COLOR | CFM_BOLD;
        format.dwEffects = look.bold ? CFE_BOLD : 0;
        format.crTextColor = look.colour;
        SetRangesCharFormat(pieces[static_cast<size_t>(kind)], format);
    }

    SetSel(selStart, selEnd);
    HideSelection(FALSE, FALSE);
    SetRedraw(TRUE);
    Invalidate();
    m_colouring = false;
}

void CZQScriptEdit::ColourAll() { ColourRange(0, GetTextLength()); }

// Widens to whole lines: from the start of from's line to the start of the line after to's line,
// or to the text's end on the last line. Example: from 15 on a line starting at 10, and to 40 on a
// line whose next line starts at 50, give ColourRange(10, 50).
void CZQScriptEdit::ColourLines(int from, int to) {
    const int first = LineIndex(static_cast<int>(LineFromChar(from)));
    const int lastLine = static_cast<int>(LineFromChar(to));
    const int next = LineIndex(lastLine + 1);
    const int end = next < 0 ? GetTextLength() : next;
    ColourRange(first < 0 ? 0 : first, end);
}

// Every edit of the protected text is allowed; what it was decides how much is coloured again.
void CZQScriptEdit::OnEnProtected(NMHDR* header, LRESULT* result) {
    *result = 0;
    // Ignored while colouring, so the control's own edits don't overwrite the kind of the user's
    // edit.
    if (m_colouring) return;
    const auto* notice = reinterpret_cast<const ENPROTECTED*>(header);
    switch (notice->msg) {
    case WM_CHAR:
    case EM_REPLACESEL: m_editKind = Typing; break;
    case WM_KEYDOWN:
        m_editKind = notice->wParam == VK_BACK ? Backspace : notice->wParam == VK_DELETE ? DeleteKey : OtherEdit;
        break;
    case WM_CUT: m_editKind = Cut; break;
    // PasteAfterCut arises only when no EN_CHANGE came between the cut and the paste, because
    // OnEnChange resets the kind to NoEdit.
    case WM_PASTE: m_editKind = m_editKind == Cut ? PasteAfterCut : Paste; break;
    default: m_editKind = OtherEdit; break;
    }
    // A format notice or a paste after a cut keeps the recorded range, so the cut's range survives
    // for OnEnChange.
    if (notice->msg != kSetCharFormat && m_editKind != PasteAfterCut) {
        m_editStart = notice->chrg.cpMin;
        m_editEnd = notice->chrg.cpMax;
    }
}

void CZQScriptEdit::OnEnChange() {
    if (m_colouring) return;
    LONG selStart = 0, selEnd = 0;
    GetSel(selStart, selEnd);
    if (m_editKind == PasteAfterCut && selStart == selEnd) m_editKind = Paste;
    switch (m_editKind) {
    case NoEdit:
    case DeleteKey:
    case Backspace:
    case Cut: ColourLines(selStart, selEnd); break;
    case Typing:
    // From where the edit began to the end of the selection, covering every inserted line.
    case Paste: ColourLines(m_editStart, selEnd); break;
    case PasteAfterCut:
        ColourLines(selStart, selEnd);
        // Two places changed. The cut's place is coloured at its start when it lies before the
        // selection, and at its recorded end otherwise.
        if (m_editStart < selStart) ColourLines(m_editStart, m_editStart);
        else ColourLines(m_editEnd, m_editEnd);
        break;
    default: ColourAll(); break;
    }
    // The reset keeps a later paste from being taken for one that follows a cut.
    m_editKind = NoEdit;
}

void CZQScriptEdit::OnChar(UINT ch, UINT, UINT) {
    // A tab typed into an editable text is inserted as an undoable character instead of moving the
    // focus.
    if (ch == '\t' && !(GetStyle() & ES_READONLY)) {
        ReplaceSel("\t", TRUE);
        return;
    }
    Default();
}

// Arrows and characters always, Tab while the text can be typed into; every other key as a rich
// edit asks for it: all of them while the text can be typed into, while a read-only text (the
// summary, the missing-data list) leaves Tab, Return and Esc to its dialog, as the desktop's
// read-only text boxes do.
UINT CZQScriptEdit::OnGetDlgCode() {
    const UINT tab = GetStyle() & ES_READONLY ? 0 : DLGC_WANTTAB;
    return static_cast<UINT>(Default()) | DLGC_WANTARROWS | DLGC_WANTCHARS | tab;
}

LRESULT CZQScriptEdit::OnSetText(WPARAM, LPARAM) {
    const LRESULT result = Default();
    ColourAll();
    return result;
}

const MessageMap* CZQScriptEdit::GetMessageMap() const {
    // Reflection lets the control handle its own EN_PROTECTED and EN_CHANGE instead of its parent.
    static const MessageMap map(CRichEditCtrl::GetMessageMap(), {
        ON_NOTIFY_REFLECT(EN_PROTECTED, &CZQScriptEdit::OnEnProtected),
        ON_CONTROL_REFLECT(EN_CHANGE, &CZQScriptEdit::OnEnChange),
        ON_WM_CHAR(&CZQScriptEdit::OnChar),
        ON_WM_GETDLGCODE(&CZQScriptEdit::OnGetDlgCode),
        ON_MESSAGE(WM_SETTEXT, &CZQScriptEdit::OnSetText),
    });
    return &map;
}
