/*
 * Small wrappers over CString's trim, search, delete and case operations; each works either in
 * place or on a copy that it returns.
 */
#include "document/TextHelpers.h"

#include <string>
#include <string_view>

void TrimBoth(CString& text) { text.Trim(); }

CString GetTrimmed(const CString& text) {
    CString copy(text);
    copy.Trim();
    return copy;
}

void AppendOnNewLine(CString& text, const CString& piece) {
    if (piece.IsEmpty()) return;
    if (!text.IsEmpty()) text += "\r\n";
    text += piece;
}

BOOL IsBlankText(const CString& text) { return GetTrimmed(text).IsEmpty() ? TRUE : FALSE; }

void TrimControlChars(CString& text) {
    // Every character trimmed here is ASCII, so the UTF-8 bytes can be trimmed directly.
    static constexpr std::string_view kTrimmed("\0\t\n\f\r ", 6);
    const std::string& bytes = text.Utf8();
    const size_t first = bytes.find_first_not_of(kTrimmed);
    // A text made only of the trimmed characters is emptied.
    if (first == std::string::npos) {
        text.Empty();
        return;
    }
    const size_t last = bytes.find_last_not_of(kTrimmed);
    // last is looked for only once first exists, so the length is at least 1.
    text = CString(bytes.substr(first, last - first + 1));
}

CString GetCharAt(const CString& text, int position) {
    const CString trimmed = GetTrimmed(text);
    // For example, " ab " trims to "ab" (length 2), so position 2 fails 2 < 3 and gives an empty
    // text.
    if (position < 0 || trimmed.GetLength() < position + 1) return CString();
    return trimmed.Mid(position, 1);
}

CString StripBracketedText(const CString& text) {
    const int open = text.Find(U'[');
    if (open < 0) return text;
    CString result(text);
    const int close = text.Find(U']', open);
    // An "[" with no "]" after it deletes nothing, but the result is still trimmed.
    if (close >= 0) result.Delete(open, close - open + 1);
    result.Trim();
    return result;
}

void RemoveBlanksLower(CString& text) {
    text.Trim();
    // Only blanks are removed here; tabs inside the text stay.
    text.Remove(U' ');
    text.MakeLower();
}
