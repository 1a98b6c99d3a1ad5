/*
 * A rich edit control built on a QTextEdit. CreateRichEditWidget builds the widget from the style
 * bits, and WireRichEdit turns the widget's signals into parent notifications, gated by an event
 * mask kept as a widget property. The CRichEditCtrl methods read and change text, selection and
 * formats through the widget's document, using character positions that exclude the document's
 * closing paragraph separator. Formatting many ranges first drops the ranges that already show the
 * format, with one cached check per document format. It then asks RichEditAllows once for the span
 * of what is left and applies all of it in one edit block.
 */
#include "platform/gui/CRichEditCtrl.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/canvas/CanvasDevice.h"
#include "platform/core/CString.h"
#include "platform/gui/qt/EditInput.h"
#include "platform/gui/qt/RichText.h"
#include "platform/gui/qt/WindowFactory.h"
#include "platform/gui/qt/WindowText.h"

namespace {
// The event mask is kept on the widget itself, so SetEventMask, GetEventMask and the signal
// handlers share it. A property never set reads as 0, which turns every notification off.
const char* const kEventMaskProperty = "corvaEventMask";
// Message number handed to RichEditAllows whenever a character format is about to be set.
constexpr UINT EM_SETCHARFORMAT = 0x0444;

DWORD EventMaskOf(HWND hwnd) { return hwnd->widget->property(kEventMaskProperty).toUInt(); }

// characterCount includes the paragraph separator a document always ends with, so one less is the
// text's length and its last caret position. An empty document gives 0.
int LastPosition(const QTextEdit* edit) { return edit->document()->characterCount() - 1; }

// Bytes of a stream: UTF-8 when they are, else Windows-1250 as the program's files hold text.
std::string ReadStream(EDITSTREAM& stream) {
    std::string bytes;
    BYTE buffer[4096];
    // Reading stops at the callback's first error or at a read of no bytes, and dwError keeps the
    // callback's last answer. A null callback reads nothing.
    while (stream.pfnCallback) {
        LONG read = 0;
        stream.dwError = stream.pfnCallback(stream.dwCookie, buffer, static_cast<LONG>(sizeof buffer), &read);
        if (stream.dwError != 0 || read <= 0) break;
        bytes.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(read));
    }
    // Text ends at the first NUL byte; anything the stream sent after it is dropped.
    if (const size_t end = bytes.find('\0'); end != std::string::npos) bytes.resize(end);
    return bytes;
}

// Whether a format shows everything `wanted` names in its mask, as GetSelectionCharFormat reads it.
bool Shows(const CHARFORMAT& format, const CHARFORMAT& wanted) {
    const DWORD mask = wanted.dwMask;
    constexpr DWORD kEffects = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED;
    // XOR keeps only the bits where the two effects differ. Only those both named by the mask and
    // among the effect flags fail the check, which relies on each CFM_ effect bit matching its
    // CFE_ bit.
    if ((format.dwEffects ^ wanted.dwEffects) & mask & kEffects) return false;
    if ((mask & CFM_SIZE) && format.yHeight != wanted.yHeight) return false;
    // The face read back is compared with the name InstalledFaceName gives for the wanted face,
    // not with the wanted name as written.
    if ((mask & CFM_FACE) && std::strcmp(format.szFaceName, InstalledFaceName(wanted.szFaceName)) != 0) return false;
    // Automatic colour counts as black here.
    const COLORREF colour = wanted.dwEffects & CFE_AUTOCOLOR ? RGB(0, 0, 0) : wanted.crTextColor;
    return !(mask & CFM_COLOR) || format.crTextColor == colour;
}

// The fragments of a document's text (runs of one format) in order, with their positions.
class FragmentWalk {
public:
    explicit FragmentWalk(const QTextDocument& document) : m_document(document) {}
    // A new walk is invalid until MoveTo, and it turns invalid again once it steps past the last
    // block.
    bool Valid() const { return m_block.isValid(); }
    int Position() const { return m_position; }
    int End() const { return m_position + m_it.fragment().length(); }
    QTextFragment Fragment() const { return m_it.fragment(); }
    void Next() {
        m_position = End();
        // When a block's fragments run out, the walk enters the next block at m_blockEnd. That end
        // includes the separator, and Enter skips empty lines.
        if ((++m_it).atEnd()) {
            m_block = m_block.next();
            Enter(m_blockEnd);
        }
    }
    // Goes to the fragment that holds `position`, stepping within its line, else jumping.
    void MoveTo(int position) {
        // A jump through findBlock happens when the walk is unset, when the target lies before the
        // current fragment, or when it lies past this block. Otherwise the walk steps forward, so
        // ascending positions stay cheap.
        if (!Valid() || position < m_position || position >= m_blockEnd) {
            m_block = m_document.findBlock(position);
            // A position outside the document gives an invalid block, so Enter does nothing and
            // the walk stays invalid.
            Enter(m_block.isValid() ? m_block.position() : 0);
        }
        while (Valid() && End() <= position) Next();
    }

private:
    // The first fragment of the block, which starts at `position`, or of a later one: an empty
    // line has none.
    void Enter(int position) {
        // The given position must be the block's start; each empty block skipped adds its length,
        // separator included.
        for (; m_block.isValid(); m_block = m_block.next()) {
            m_position = position;
            m_blockEnd = position + m_block.length();
            m_it = m_block.begin();
            if (!m_it.atEnd()) return;
            position = m_blockEnd;
        }
    }
    const QTextDocument& m_document;
    QTextBlock m_block;
    QTextBlock::iterator m_it;
    int m_position = 0;
    int m_blockEnd = 0;
};

// Whether text shows a format, read once for each of the document's formats.
class FormatCheck {
public:
    FormatCheck(const QTextDocument& document, const CHARFORMAT& wanted) : m_walk(document), m_wanted(wanted) {}
    // Whether every character from `from` to `to` shows the format. The walk stays in the last
    // fragment read, where the next range may begin.
    bool Shown(int from, int to) {
        // A fragment that starts before `from` still counts, so ranges are judged by whole
        // fragments. A range that reaches past the document's text reads as shown.
        for (m_walk.MoveTo(from); m_walk.Valid() && m_walk.Position() < to; m_walk.Next()) {
            if (!Shows(m_walk.Fragment())) return false;
            // Without this break, Next would leave a fragment that may also hold the next range,
            // and the next call would have to jump back through findBlock.
            if (m_walk.End() >= to) break;
        }
        return true;
    }

private:
    bool Shows(const QTextFragment& fragment) {
        // Answers are cached by the document's format index, so each distinct format is converted
        // and compared once, however many fragments share it.
        const auto [at, added] = m_shows.try_emplace(fragment.charFormatIndex());
        if (added) at->second = ::Shows(FromQtFormat(fragment.charFormat()), m_wanted);
        return at->second;
    }
    FragmentWalk m_walk;
    // Only a reference is held, so the wanted format must outlive the check.
    const CHARFORMAT& m_wanted;
    std::unordered_map<int, bool> m_shows;
};

// The ranges within the text, empty ones left out.
std::vector<CHARRANGE> RangesWithin(const std::vector<CHARRANGE>& ranges, int last) {
    std::vector<CHARRANGE> within;
    within.reserve(ranges.size());
    for (const CHARRANGE& range : ranges) {
        // cpMin is clamped into 0..last, and a negative cpMax means the end. With last 10, {-3,
        // -1} becomes {0, 10}, while {12, 15} becomes {10, 10} and is dropped.
        const CHARRANGE part{std::clamp<LONG>(range.cpMin, 0, last), range.cpMax < 0 ? last : std::min<LONG>(range.cpMax, last)};
        if (part.cpMin < part.cpMax) within.push_back(part);
    }
    return within;
}

QString PlainText(const std::string& bytes) {
    const QString utf8 = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode with replacement characters, which sends them through
    // Windows-1250 instead. UTF-8 text that itself holds U+FFFD takes that path too.
    return utf8.contains(QChar::ReplacementCharacter) ? ToQt(CString::FromCp1250(bytes)) : utf8;
}
}  // namespace

QWidget* CreateRichEditWidget(const ControlSpec& spec, QWidget* parent) {
    auto* edit = new QTextEdit(parent);
    edit->setReadOnly((spec.style & ES_READONLY) != 0);
    // Pasted or dropped text arrives plain; formatting changes only through this class.
    edit->setAcceptRichText(false);
    edit->setVerticalScrollBarPolicy(spec.style & WS_VSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(spec.style & WS_HSCROLL ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // WS_HSCROLL both allows the horizontal bar and stops wrapping, so long lines scroll instead
    // of wrapping at the widget's width.
    edit->setLineWrapMode(spec.style & WS_HSCROLL ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    // Tab moves the focus on instead of inserting a tab character.
    edit->setTabChangesFocus(true);
    edit->document()->setDocumentMargin(2);
    return edit;
}

void WireRichEdit(HWND hwnd, const ControlSpec& spec) {
    auto* edit = static_cast<QTextEdit*>(hwnd->widget);
    // hwnd is the context object, so these connections end with it. The mask is read at each
    // signal, so SetEventMask takes effect at once.
    QObject::connect(edit, &QTextEdit::textChanged, hwnd, [hwnd] {
        if (EventMaskOf(hwnd) & ENM_CHANGE) NotifyParent(hwnd, EN_CHANGE);
    });
    QObject::connect(edit, &QTextEdit::cursorPositionChanged, hwnd, [hwnd, edit] {
        if (!(EventMaskOf(hwnd) & ENM_SELCHANGE)) return;
        SELCHANGE change{};
        // The selection is sent as start and end, with the start never above the end, whichever
        // way it was made.
        change.chrg = {static_cast<LONG>(edit->textCursor().selectionStart()), static_cast<LONG>(edit->textCursor().selectionEnd())};
        NotifyParent(hwnd, change.nmhdr, EN_SELCHANGE);
    });
    // The template's text is set after the signals are wired; a null or empty text leaves the
    // document empty.
    if (spec.text && *spec.text) SetRichText(hwnd, CString(spec.text));
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("RichEdit20A", "", style, rect, parent, id);
}

DWORD CRichEditCtrl::SetEventMask(DWORD mask) {
    // Without a window nothing is stored and 0 comes back; otherwise the previous mask is
    // returned.
    if (!m_hWnd) return 0;
    const DWORD previous = EventMaskOf(m_hWnd);
    m_hWnd->widget->setProperty(kEventMaskProperty, static_cast<uint>(mask));
    return previous;
}

DWORD CRichEditCtrl::GetEventMask() const { return m_hWnd ? EventMaskOf(m_hWnd) : 0; }

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return FALSE;
    // The window's style bit is kept in step with the widget, so code reading ES_READONLY from the
    // style sees the change.
    m_hWnd->style = readOnly ? (m_hWnd->style | ES_READONLY) : (m_hWnd->style & ~ES_READONLY);
    edit->setReadOnly(readOnly != FALSE);
    return TRUE;
}

void CRichEditCtrl::LimitText(LONG maxChars) {
    if (m_hWnd) SetTextLimit(m_hWnd, static_cast<int>(maxChars));
}

LONG CRichEditCtrl::GetTextLength() const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    return edit ? LastPosition(edit) : 0;
}

int CRichEditCtrl::GetLineCount() const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    // Each paragraph counts as one line, whatever wrapping shows; an empty control has one line.
    return edit ? edit->document()->blockCount() : 0;
}

void CRichEditCtrl::SetSel(LONG start, LONG end) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return;
    const int last = LastPosition(edit);
    QTextCursor cursor = edit->textCursor();
    // A negative start drops the selection and leaves the caret in place, and a negative end
    // selects to the end. Both are capped at the length, so SetSel(5, 100) on 20 characters
    // selects 5 to 20.
    if (start < 0) {
        cursor.clearSelection();
    } else {
        cursor.setPosition(std::min<int>(start, last));
        cursor.setPosition(end < 0 ? last : std::min<int>(end, last), QTextCursor::KeepAnchor);
    }
    edit->setTextCursor(cursor);
}

void CRichEditCtrl::GetSel(LONG& start, LONG& end) const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    start = edit ? edit->textCursor().selectionStart() : 0;
    end = edit ? edit->textCursor().selectionEnd() : 0;
}

void CRichEditCtrl::ReplaceSel(LPCTSTR text, BOOL) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    // When RichEditAllows answers false, the text is left as it was.
    if (!edit || !RichEditAllows(m_hWnd, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text))) return;
    // The text replaces the selection, or goes in at the caret when nothing is selected.
    edit->textCursor().insertText(ToWidgetLines(CString(text)));
}

void CRichEditCtrl::HideSelection(BOOL hide, BOOL) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return;
    QPalette palette = edit->palette();
    const QPalette standard;
    // Hiding paints the highlight in the base colour and drops the highlighted-text brush, so the
    // selection stays but is invisible. Showing restores the default palette's colours, not
    // earlier custom ones.
    palette.setColor(QPalette::Highlight, hide ? palette.color(QPalette::Base) : standard.color(QPalette::Highlight));
    palette.setBrush(QPalette::HighlightedText, hide ? QBrush(Qt::NoBrush) : standard.brush(QPalette::HighlightedText));
    edit->setPalette(palette);
}

int CRichEditCtrl::GetTextRange(int first, int last, CString& text) const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    text.Empty();
    if (!edit) return 0;
    // A negative last means the end, and a negative first starts at 0. So (3, -1) on 10 characters
    // reads 7 characters. An empty or reversed range returns 0 with the text emptied.
    const int end = last < 0 ? LastPosition(edit) : std::min(last, LastPosition(edit));
    if (first >= end) return 0;
    QTextCursor cursor(edit->document());
    cursor.setPosition(std::max(first, 0));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QString range = cursor.selectedText();
    // selectedText gives paragraph breaks as U+2029; each comes back as one CR, so it counts as
    // one character, as its position does.
    range.replace(QChar::ParagraphSeparator, u'\r');
    text = FromQt(range);
    return text.GetLength();
}

LONG CRichEditCtrl::LineFromChar(LONG index) const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return 0;
    // A negative index means the selection's start.
    const int pos = index < 0 ? edit->textCursor().selectionStart() : static_cast<int>(index);
    return edit->document()->findBlock(pos).blockNumber();
}

int CRichEditCtrl::LineIndex(int line) const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return -1;
    // A negative line means the caret's line, and a line past the last gives -1.
    const QTextBlock block = line < 0 ? edit->textCursor().block() : edit->document()->findBlockByNumber(line);
    return block.isValid() ? block.position() : -1;
}

LONG CRichEditCtrl::StreamIn(int format, EDITSTREAM& stream) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return 0;
    const std::string bytes = ReadStream(stream);
    const int before = LastPosition(edit);
    QTextCursor cursor = edit->textCursor();
    // Without SFF_SELECTION the whole document is replaced and insertion starts at 0. With it, the
    // current selection is replaced.
    if (!(format & SFF_SELECTION)) {
        edit->clear();
        cursor = QTextCursor(edit->document());
    }
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    cursor.removeSelectedText();
    // RTF is parsed only when SF_RTF is asked for and the bytes look like RTF; anything else goes
    // in as plain text.
    if ((format & SF_RTF) && LooksLikeRtf(bytes)) InsertRtf(cursor, ReadRtf(bytes));
    else cursor.insertText(PlainText(bytes));
    // Returns the characters added. For a selection, 50 characters with 10 selected and 7 inserted
    // give 47 - (50 - 10) = 7.
    return static_cast<LONG>(LastPosition(edit) - ((format & SFF_SELECTION) ? before - selected : 0));
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& format) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return FALSE;
    const QTextCharFormat qt = ToQtFormat(format);
    // Signals are blocked, so the change raises neither EN_CHANGE nor EN_SELCHANGE.
    const QSignalBlocker block(edit);
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(qt);
    // The format goes onto all existing text and into the format for typing, and the default font
    // then covers later text that has no format of its own.
    edit->mergeCurrentCharFormat(qt);
    QFont font = edit->document()->defaultFont();
    if (format.dwMask & CFM_FACE) font.setFamilies(qt.fontFamilies().toStringList());
    // yHeight is in twips, twenty per point, so 240 gives 12 pt.
    if (format.dwMask & CFM_SIZE) font.setPointSizeF(format.yHeight / 20.0);
    edit->document()->setDefaultFont(font);
    return TRUE;
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& format) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit || !RichEditAllows(m_hWnd, EM_SETCHARFORMAT, 0, reinterpret_cast<LPARAM>(&format))) return FALSE;
    const QSignalBlocker block(edit);
    QTextCursor cursor = edit->textCursor();
    if (cursor.hasSelection()) cursor.mergeCharFormat(ToQtFormat(format));
    else edit->mergeCurrentCharFormat(ToQtFormat(format));
    edit->viewport()->update();
    return TRUE;
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& format) const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return 0;
    QTextCursor cursor = edit->textCursor();
    // A cursor reports the format of the character to its left, so stepping one past the start
    // reads the first selected character, not the one before it.
    if (cursor.hasSelection()) cursor.setPosition(cursor.selectionStart() + 1);
    format = FromQtFormat(cursor.charFormat());
    return format.dwMask;
}

int CRichEditCtrl::SetRangesCharFormat(const std::vector<CHARRANGE>& ranges, CHARFORMAT& format) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return 0;
    // Every range is read before any changes; ranges of one format cannot spoil each other.
    QTextDocument& document = *edit->document();
    std::vector<CHARRANGE> toFormat = RangesWithin(ranges, LastPosition(edit));
    FormatCheck check(document, format);
    // Ranges whose every character already shows the format are dropped; they are neither changed
    // nor asked about.
    std::erase_if(toFormat, [&check](const CHARRANGE& range) { return check.Shown(range.cpMin, range.cpMax); });
    if (toFormat.empty()) return 0;
    CHARRANGE all = toFormat.front();
    // RichEditAllows gets one span, from the lowest start to the highest end, so {2,5} and {9,12}
    // give {2,12}.
    for (const CHARRANGE& range : toFormat) all = {std::min(all.cpMin, range.cpMin), std::max(all.cpMax, range.cpMax)};
    if (!RichEditAllows(m_hWnd, EM_SETCHARFORMAT, 0, reinterpret_cast<LPARAM>(&format), all)) return 0;

    const QTextCharFormat qt = ToQtFormat(format);
    const QSignalBlocker block(edit);
    QTextCursor cursor(&document);
    // One edit block makes the whole change a single undo step. The return counts the ranges
    // changed.
    cursor.beginEditBlock();
    for (const CHARRANGE& range : toFormat) {
        cursor.setPosition(range.cpMin);
        cursor.setPosition(range.cpMax, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(qt);
    }
    cursor.endEditBlock();
    edit->viewport()->update();
    return static_cast<int>(toFormat.size());
}

BOOL CRichEditCtrl::SetParaFormat(PARAFORMAT& format) {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit) return FALSE;
    QTextBlockFormat block;
    if (format.dwMask & PFM_TABSTOPS) {
        QList<QTextOption::Tab> tabs;
        // At most MAX_TAB_STOPS tabs are taken, and a negative count gives none. Twips divided by
        // 15 are pixels at 96 dpi, so 1440 gives 96.
        for (int i = 0; i < std::clamp<int>(format.cTabCount, 0, MAX_TAB_STOPS); ++i)
            tabs.append(QTextOption::Tab(format.rgxTabs[i] / 15.0, QTextOption::LeftTab));
        block.setTabPositions(tabs);
    }
    if (format.dwMask & PFM_ALIGNMENT)
        block.setAlignment(format.wAlignment == PFA_RIGHT ? Qt::AlignRight : format.wAlignment == PFA_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
    if (format.dwMask & PFM_STARTINDENT) block.setLeftMargin(format.dxStartIndent / 15.0);
    const QSignalBlocker quiet(edit);
    QTextCursor cursor = edit->textCursor();
    // With no selection the format goes to the caret's paragraph, and an empty document is
    // selected whole.
    if (!cursor.hasSelection() && edit->document()->isEmpty()) cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(block);
    return TRUE;
}

LONG CRichEditCtrl::FindText(DWORD flags, FINDTEXTEX* find) const {
    auto* edit = WidgetOf<QTextEdit>(m_hWnd);
    if (!edit || !find || !find->lpstrText) return -1;
    QTextDocument::FindFlags options;
    if (flags & FR_MATCHCASE) options |= QTextDocument::FindCaseSensitively;
    if (flags & FR_WHOLEWORD) options |= QTextDocument::FindWholeWords;
    // The search starts at cpMin (negative as 0) and goes forward. A match ending past a
    // non-negative cpMax counts as not found.
    const QTextCursor found = edit->document()->find(ToQt(find->lpstrText), std::max<int>(find->chrg.cpMin, 0), options);
    if (found.isNull()) return -1;
    if (find->chrg.cpMax >= 0 && found.selectionEnd() > find->chrg.cpMax) return -1;
    // chrgText receives the match's span, and its start is returned.
    find->chrgText = {static_cast<LONG>(found.selectionStart()), static_cast<LONG>(found.selectionEnd())};
    return found.selectionStart();
}

// The flags are not applied anywhere; they come back as given.
UINT CRichEditCtrl::SetOptions(WORD, DWORD flags) { return flags; }
