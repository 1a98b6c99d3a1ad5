// A rich edit that colours its text as a script editor does: comments, quoted strings, numbers
// and the words of two word lists each in their own colour and weight. It re-colours only the
// lines an edit touched, with window updates frozen, and formats each colour's pieces as one
// edit without moving the selection, so typing stays quick and a long text is coloured at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/gui/CRichEditCtrl.h"

// One coloured piece of a scanned text, as character positions within it.
struct ScriptToken {
    enum Kind { Plain, Comment, String, Number, Constant, Keyword };
    int start;
    int end;
    Kind kind;
};

class CZQScriptEdit : public CRichEditCtrl {
public:
    void InitFormat();
    void SetCaseSensitive(int caseSensitive);
    void SetCommentChar(char32_t first, char32_t second = 0);
    void SetCommentKeyword(const CString& keyword);
    void SetStringQuotes(const CString& quotes);
    void AddConstants(const CString& words);
    void AddKeywords(const CString& words);
    // The word's position in its list, -1 when it is not there.
    int IsConstant(const CString& word) const;
    int IsKeyword(const CString& word) const;

    void ColourAll();
    void ColourLines(int from, int to);
    void ColourRange(int start, int end);

    // The pieces of a text by the control's settings; what is not listed is plain text.
    std::vector<ScriptToken> Scan(const std::u32string& text) const;

    // The kinds of the last edit, as the protected-text notification reports them.
    enum EditKind { NoEdit, OtherEdit, Typing, DeleteKey, Backspace, Cut, Paste, PasteAfterCut };
    int GetLastEditKind() const { return m_editKind; }

protected:
    const MessageMap* GetMessageMap() const override;

private:
    struct Look {
        COLORREF colour;
        bool bold;
    };
    Look LookOf(ScriptToken::Kind kind) const;
    using PiecesByKind = std::array<std::vector<CHARRANGE>, ScriptToken::Keyword + 1>;
    void ReadPieces(int start, int end, PiecesByKind& pieces);
    int Lookup(const CString& list, const CString& word) const;
    CString Lowered(const CString& text) const;

    void OnEnProtected(NMHDR* header, LRESULT* result);
    void OnEnChange();
    void OnChar(UINT ch, UINT repeat, UINT flags);
    UINT OnGetDlgCode();
    LRESULT OnSetText(WPARAM, LPARAM);

    int m_caseSensitive = 0;
    int m_respell = 1;
    char32_t m_comment[2] = {0, 0};
    CString m_commentKeyword;
    CString m_quotes = "\"";
    CString m_constants, m_constantsLower;
    CString m_keywords, m_keywordsLower;
    bool m_colouring = false;
    int m_editKind = NoEdit;
    int m_editStart = 0;
    int m_editEnd = 0;
};
