// Small text operations shared by the document, the field texts and the dialogs.
#pragma once

#include "platform/core/AfxTypes.h"
#include "platform/core/CString.h"

// White space removed at both ends, in place.
void TrimBoth(CString& text);
CString GetTrimmed(const CString& text);
// Appends piece, after "\r\n" when text is not empty; an empty piece changes nothing.
void AppendOnNewLine(CString& text, const CString& piece);
// TRUE when nothing but white space is left after trimming.
BOOL IsBlankText(const CString& text);
// Drops NUL, tab, line feed, form feed, carriage return and blank at both ends, in place; a vertical
// tab and every other character stay.
void TrimControlChars(CString& text);
// Character position of the trimmed text as a one-character text; empty when there is none.
CString GetCharAt(const CString& text, int position);
// The text without the part from its first "[" to the next "]" (both included), trimmed; a text
// without "[" comes back unchanged.
CString StripBracketedText(const CString& text);
// Trimmed, every blank removed and lower-cased (Hungarian letters included), in place: the form in
// which two sites' addresses and activity descriptions are compared.
void RemoveBlanksLower(CString& text);
