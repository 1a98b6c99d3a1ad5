/*
 * Maps rich-edit content and formats between the framework's types and Qt's text documents. Parsed
 * RTF paragraphs become blocks with tabs, alignment and indents, and their runs become character
 * formats. CHARFORMAT converts to and from QTextCharFormat, with protection kept in a custom
 * property. Before a message changes text, RichEditAllows works out which characters it would
 * touch. If any of them is protected and the control's event mask asks for it, the parent gets
 * EN_PROTECTED, and its answer decides whether the edit goes ahead.
 */
#include "platform/gui/qt/RichText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/canvas/CanvasDevice.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/QtPainterDevice.h"
#include "platform/gui/qt/WindowText.h"

namespace {

// A custom property on character formats that marks protected text. ToQtFormat sets it and
// IsProtected reads it, and a format without it reads as not protected.
constexpr int kProtected = QTextFormat::UserProperty + 1;
constexpr UINT EM_SETCHARFORMAT = 0x0444;

// Twips (1/1440 inch) as pixels of the 96-dpi screen.
qreal TwipsToPixels(int twips) { return twips / 15.0; }

// A font index past the table gives an empty face name. Half-points halve to points, so 24 gives
// 12 pt. Colour index 0, the table's automatic entry, and indexes past the table both give black.
QTextCharFormat FormatOf(const RtfDocument& document, const RtfCharFormat& format) {
    QTextCharFormat qt;
    const size_t font = static_cast<size_t>(format.font);
    const std::string face = font < document.fonts.size() ? document.fonts[font] : std::string();
    qt.setFontFamilies({QString::fromUtf8(InstalledFaceName(face.c_str()))});
    qt.setFontPointSize(format.halfPoints / 2.0);
    qt.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    qt.setFontItalic(format.italic);
    qt.setFontUnderline(format.underline);
    const size_t colour = static_cast<size_t>(format.colour);
    qt.setForeground(colour > 0 && colour < document.colours.size() ? ToQColor(document.colours[colour]) : QColor(Qt::black));
    return qt;
}

// The alignment value indexes the four-entry table, so its order must stay left, centre, right,
// justify. All tab stops are left tabs, and 1440 twips come to 96 pixels.
QTextBlockFormat BlockFormatOf(const RtfParagraph& paragraph) {
    QTextBlockFormat block;
    QList<QTextOption::Tab> tabs;
    for (int stop : paragraph.tabStops) tabs.append(QTextOption::Tab(TwipsToPixels(stop), QTextOption::LeftTab));
    block.setTabPositions(tabs);
    static constexpr Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    block.setAlignment(kAlignments[static_cast<int>(paragraph.alignment)]);
    block.setLeftMargin(TwipsToPixels(paragraph.leftIndent));
    block.setTextIndent(TwipsToPixels(paragraph.firstIndent));
    return block;
}

// A cursor's charFormat is that of the character before its position, so the check sets the
// position to pos + 1 to test the character at pos. The end stops short of the document's closing
// separator. For example, 3 to 5 tests characters 3 and 4, and an empty range tests none.
bool RangeHasProtected(QTextDocument* document, int from, int to) {
    QTextCursor cursor(document);
    const int end = std::min(to, document->characterCount() - 1);
    for (int pos = std::max(from, 0); pos < end; ++pos) {
        cursor.setPosition(pos + 1);
        if (IsProtected(cursor.charFormat())) return true;
    }
    return false;
}

// The characters a message would change: the selection, or what Backspace and Delete remove,
// or the place a character goes in.
CHARRANGE AffectedRange(const QTextCursor& cursor, UINT message, WPARAM wParam) {
    // The range is cpMin to cpMax with cpMax exclusive. For example, with the caret at 7,
    // Backspace gives {6, 7} and Delete gives {7, 8}. At position 0 the start comes out as -1,
    // which RichEditAllows treats as asking about the caret's own format.
    LONG from = cursor.selectionStart();
    LONG to = cursor.selectionEnd();
    if (from != to) return {from, to};
    if (message == WM_KEYDOWN && wParam == VK_BACK) return {from - 1, from};
    if (message == WM_KEYDOWN && wParam == VK_DELETE) return {from, from + 1};
    // Typing or pasting takes the format of the character before the caret.
    return {from - 1, from};
}

// Control characters below space are not text, except carriage return and tab. Key presses other
// than Backspace and Delete never count as changes.
bool Changes(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_KEYDOWN: return wParam == VK_BACK || wParam == VK_DELETE;
    case WM_CHAR: return wParam >= 0x20 || wParam == U'\r' || wParam == U'\t';
    case WM_CUT: case WM_CLEAR: case WM_PASTE: case EM_REPLACESEL: case EM_SETCHARFORMAT: return true;
    default: return false;
    }
}

}  // namespace

bool IsProtected(const QTextCharFormat& format) { return format.boolProperty(kProtected); }

// The result carries only the properties that dwMask names, and the rest stay unset. yHeight is in
// twips, so 240 gives 12 pt; automatic colour gives black.
QTextCharFormat ToQtFormat(const CHARFORMAT& format) {
    QTextCharFormat qt;
    const DWORD mask = format.dwMask;
    if (mask & CFM_BOLD) qt.setFontWeight(format.dwEffects & CFE_BOLD ? QFont::Bold : QFont::Normal);
    if (mask & CFM_ITALIC) qt.setFontItalic((format.dwEffects & CFE_ITALIC) != 0);
    if (mask & CFM_UNDERLINE) qt.setFontUnderline((format.dwEffects & CFE_UNDERLINE) != 0);
    if (mask & CFM_STRIKEOUT) qt.setFontStrikeOut((format.dwEffects & CFE_STRIKEOUT) != 0);
    if (mask & CFM_PROTECTED) qt.setProperty(kProtected, (format.dwEffects & CFE_PROTECTED) != 0);
    if (mask & CFM_SIZE) qt.setFontPointSize(format.yHeight / 20.0);
    if (mask & CFM_FACE) qt.setFontFamilies({QString::fromUtf8(InstalledFaceName(format.szFaceName))});
    if (mask & CFM_COLOR)
        qt.setForeground(format.dwEffects & CFE_AUTOCOLOR ? QColor(Qt::black) : ToQColor(format.crTextColor));
    return qt;
}

// Every mask bit is reported, so each property is always read from the Qt format. A weight of Bold
// or heavier counts as bold. snprintf cuts a long face name to fit szFaceName and ends it with a
// terminating zero.
CHARFORMAT FromQtFormat(const QTextCharFormat& format) {
    CHARFORMAT cf{};
    cf.cbSize = sizeof(CHARFORMAT);
    cf.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED | CFM_SIZE | CFM_COLOR | CFM_FACE;
    if (format.fontWeight() >= QFont::Bold) cf.dwEffects |= CFE_BOLD;
    if (format.fontItalic()) cf.dwEffects |= CFE_ITALIC;
    if (format.fontUnderline()) cf.dwEffects |= CFE_UNDERLINE;
    if (format.fontStrikeOut()) cf.dwEffects |= CFE_STRIKEOUT;
    if (IsProtected(format)) cf.dwEffects |= CFE_PROTECTED;
    cf.yHeight = static_cast<LONG>(format.fontPointSize() * 20);
    const QColor colour = format.foreground().color();
    cf.crTextColor = RGB(colour.red(), colour.green(), colour.blue());
    const QByteArray face = format.fontFamilies().toStringList().value(0).toUtf8();
    std::snprintf(cf.szFaceName, sizeof cf.szFaceName, "%s", face.constData());
    return cf;
}

// The first paragraph goes into the cursor's current block, and each later one starts a new block.
// Line breaks inside a run become line separators, so they wrap within the paragraph and keep its
// block format.
void InsertRtf(QTextCursor& cursor, const RtfDocument& document) {
    bool first = true;
    for (const RtfParagraph& paragraph : document.paragraphs) {
        if (!first) cursor.insertBlock();
        first = false;
        cursor.setBlockFormat(BlockFormatOf(paragraph));
        for (const RtfRun& run : paragraph.runs) {
            QString text = QString::fromUtf8(run.text.data(), static_cast<int>(run.text.size()));
            text.replace(u'\n', QChar::LineSeparator);
            cursor.insertText(text, FormatOf(document, run.format));
        }
    }
}

// The window's widget must be a QTextEdit, because the cast is not checked. Rich text replaces the
// whole content, starting from an empty document.
void SetRichText(HWND hwnd, const CString& text) {
    auto* edit = static_cast<QTextEdit*>(hwnd->widget);
    if (!LooksLikeRtf(text.Utf8())) {
        edit->setPlainText(ToWidgetLines(text));
        return;
    }
    edit->clear();
    QTextCursor cursor(edit->document());
    InsertRtf(cursor, ReadRtf(text.Utf8()));
}

// Widgets that are not text edits are never refused. The affected range is taken from the current
// caret or selection.
bool RichEditAllows(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* edit = dynamic_cast<QTextEdit*>(hwnd->widget);
    if (!edit) return true;
    return RichEditAllows(hwnd, message, wParam, lParam, AffectedRange(edit->textCursor(), message, wParam));
}

// The edit is allowed unless three things hold: the widget's event mask includes ENM_PROTECTED,
// the message changes text, and the range holds a protected character. A negative start checks the
// caret's format instead. Any nonzero reply from the parent refuses the edit.
bool RichEditAllows(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, CHARRANGE range) {
    auto* edit = dynamic_cast<QTextEdit*>(hwnd->widget);
    if (!edit || !(hwnd->widget->property("corvaEventMask").toUInt() & ENM_PROTECTED) || !Changes(message, wParam))
        return true;
    const bool touches = range.cpMin < 0 ? IsProtected(edit->textCursor().charFormat())
                                         : RangeHasProtected(edit->document(), range.cpMin, range.cpMax);
    if (!touches) return true;
    ENPROTECTED question{};
    question.msg = message;
    question.wParam = wParam;
    question.lParam = lParam;
    question.chrg = range;
    return NotifyParent(hwnd, question.nmhdr, EN_PROTECTED) == 0;
}
