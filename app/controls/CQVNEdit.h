// The edit of every amount the user types: a whole number of at most nine digits with an optional
// negative sign, grouped by threes with the grouping symbol of the user's locale.
//
// The input rules live in a behaviour that has no window of its own: the edit hands its typed
// characters, keys and loss of focus to it. Positions are character positions; the symbols may
// be any character (a no-break space groups the digits in some Hungarian locale data).
#pragma once

#include <string>

#include "platform/gui/CEdit.h"

class CQVNEdit : public CEdit {
public:
    class Behavior;
    class NumericBehavior;

    // When the window exists, replaces its text by the valid form of it (when that differs).
    virtual void Revalidate();
    // The window text reduced to what the control accepts; the plain edit accepts everything.
    virtual CString GetValidText() const;
    // Asked before a typed character is let through.
    virtual bool ShouldEnterChar(UINT ch);

    CString GetText() const { return GetWindowText(); }
    void SetText(LPCTSTR text) { SetWindowText(text); }

protected:
    const MessageMap* GetMessageMap() const override;

    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    LRESULT OnCut(WPARAM wParam, LPARAM lParam);
    LRESULT OnClear(WPARAM wParam, LPARAM lParam);
};

// The input rules of one edit.
class CQVNEdit::Behavior {
public:
    // The options this program uses.
    enum Option : DWORD {
        NoNegativeSign = 0x0001,          // the sign is neither accepted nor kept
        RemoveLeadingZerosOnKillFocus = 0x0002,
    };

    explicit Behavior(CQVNEdit* owner) : m_owner(owner) {}
    virtual ~Behavior() = default;
    Behavior(const Behavior&) = delete;
    Behavior& operator=(const Behavior&) = delete;

    virtual CString FilterText() const = 0;                      // the owner's valid text
    virtual void OnCharFilter(UINT ch, UINT repeat, UINT flags) = 0;     // WM_CHAR
    virtual void OnKeyDownFilter(UINT key, UINT repeat, UINT flags);     // WM_KEYDOWN
    virtual void OnKillFocusCheck(CWnd* newFocus);                       // WM_KILLFOCUS

    bool HasOption(DWORD option) const { return (m_options & option) != 0; }
    // Sets or clears options; true when the set changed.
    bool ModifyOptions(DWORD add, DWORD remove);

protected:
    // The message being handled goes to the edit's own processing.
    LRESULT PassToControl();
    void RevalidateOwner() { m_owner->Revalidate(); }
    bool OwnerShouldEnterChar(UINT ch) { return m_owner->ShouldEnterChar(ch); }

    CQVNEdit* m_owner;
    DWORD m_options = 0;
};

// Whole numbers (and, when asked for, decimals) with a sign, grouping and a stored range.
class CQVNEdit::NumericBehavior : public CQVNEdit::Behavior {
public:
    // A negative maxWholeDigits means that no negative sign is allowed.
    NumericBehavior(CQVNEdit* owner, int maxWholeDigits, int maxDecimalPlaces);

    CString FilterText() const override;
    void OnCharFilter(UINT ch, UINT repeat, UINT flags) override;
    void OnKeyDownFilter(UINT key, UINT repeat, UINT flags) override;
    void OnKillFocusCheck(CWnd* newFocus) override;

    // The number shown: grouping removed, read with the "C" rules; an empty field is 0.
    double GetValue() const;
    // A value whose whole part is 0 empties the field; any other value is shown without its
    // decimals (cut, not rounded), at most its first nine whole digits, grouped.
    void SetValue(double value, bool trim = true);
    // The value as "%lf" writes it, with the decimal symbol; trim drops trailing zeros and then
    // a trailing decimal symbol.
    CString FormatValue(double value, bool trim = true) const;

    // The limits are kept for the pages to read back; nothing typed or set is tested against them.
    void SetRange(double minimum, double maximum);
    void GetRange(double* minimum, double* maximum) const;
    void SetNegativeAllowed(bool allowed);
    bool IsNegativeAllowed() const { return !HasOption(NoNegativeSign); }

    void SetMaxDecimalPlaces(int places) { m_maxDecimalPlaces = places; }
    void SetDigitsInGroup(int digits) { m_digitsInGroup = digits; }

    char32_t GetNegativeSign() const { return m_negativeSign; }
    char32_t GetDecimalSymbol() const { return m_decimalSymbol; }
    char32_t GetGroupingSymbol() const { return m_groupingSymbol; }

    // Digits, the first decimal symbol and the sign in front; with normalise as '.' and '-'.
    CString StripGrouping(const CString& text, bool normalise) const;
    int CountGroupSymbols(const CString& text) const;
    CString InsertGrouping(const CString& text) const;

protected:
    // Filters the window text again after the control changed it; the caret stays at its digit
    // when grouping symbols appear or disappear in front of it.
    void ReformatText(int previousGroupSymbols);
    bool IsReadOnly() const { return (m_owner->GetStyle() & ES_READONLY) != 0; }

private:
    void OnSignTyped(UINT ch, const std::u32string& text, int start, int end);
    void OnDigitTyped(UINT ch, const std::u32string& text, int start, int end);

    int m_maxWholeDigits;
    int m_maxDecimalPlaces;
    char32_t m_negativeSign;
    char32_t m_decimalSymbol;
    char32_t m_groupingSymbol;
    int m_digitsInGroup = 0;
    CString m_prefix;
    double m_minimum;
    double m_maximum;
};
