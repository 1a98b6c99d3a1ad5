/*
 * Holds the numeric input rules that the edit hands its typed characters, Delete key and loss of
 * focus to. After the control changes its text, ReformatText runs FilterText, which applies the
 * sign rule and the digit limits, then regroups through InsertGrouping and moves the caret by the
 * change in grouping symbols. The locale's sign, decimal and grouping symbols are read once, in
 * the constructor. GetValue, SetValue and FormatValue convert between the text and a double
 * without regard to the locale's number rules.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/controls/CQVNEdit.h"
#include "platform/core/LocaleSymbols.h"
#include "platform/core/VirtualKeys.h"

namespace {

// Works in code points, so a grouping symbol such as a no-break space counts as one position,
// matching the selection positions.
std::u32string CharsOf(const CString& text) {
    std::u32string chars;
    const int length = text.GetLength();
    chars.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) chars += text.GetAt(i);
    return chars;
}

CString TextOf(const std::u32string& chars) {
    CString text;
    for (const char32_t ch : chars) text += ch;
    return text;
}

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// The main window's exit button: leaving an amount for it must not rewrite the amount.
bool IsExitButton(CWnd* window) {
    CWnd* mainWindow = AfxGetMainWnd();
    return window && mainWindow && window->GetDlgCtrlID() == IDCANCEL && window->GetParent() == mainWindow;
}

}  // namespace

CQVNEdit::NumericBehavior::NumericBehavior(CQVNEdit* owner, int maxWholeDigits, int maxDecimalPlaces)
    : Behavior(owner),
      m_maxWholeDigits(std::abs(maxWholeDigits)),
      m_maxDecimalPlaces(maxDecimalPlaces),
      m_minimum(std::numeric_limits<double>::lowest()),
      m_maximum(std::numeric_limits<double>::max()) {
    // Only the sign of maxWholeDigits carries the no-sign rule; the digit limit itself is its
    // absolute value.
    if (maxWholeDigits < 0) m_options |= NoNegativeSign;
    const LocaleSymbols symbols = GetLocaleSymbols();
    // A symbol the locale leaves as 0 falls back to the "C" symbol.
    m_negativeSign = symbols.negativeSign ? symbols.negativeSign : U'-';
    m_decimalSymbol = symbols.decimalSymbol ? symbols.decimalSymbol : U'.';
    m_groupingSymbol = symbols.groupingSymbol ? symbols.groupingSymbol : U',';
    // The two symbols must differ or the text could not be read back; for example, both ',' leaves
    // grouping '.'.
    if (m_groupingSymbol == m_decimalSymbol) m_groupingSymbol = m_decimalSymbol == U',' ? U'.' : U',';
}

CString CQVNEdit::NumericBehavior::StripGrouping(const CString& text, bool normalise) const {
    std::u32string kept;
    bool negative = false;
    bool decimal = false;
    // Drops grouping symbols, any decimal symbol after the first, and the sign wherever it stands;
    // for example, "1 234,5-" with ',' as the decimal symbol gives "-1234,5", or "-1234.5" when
    // normalised.
    for (const char32_t ch : CharsOf(text)) {
        if (IsDigit(ch)) {
            kept += ch;
        } else if (ch == m_decimalSymbol && !decimal) {
            kept += normalise ? U'.' : m_decimalSymbol;
            decimal = true;
        } else if (ch == m_negativeSign) {
            negative = true;
        }
    }
    if (negative) kept.insert(kept.begin(), normalise ? U'-' : m_negativeSign);
    return TextOf(kept);
}

int CQVNEdit::NumericBehavior::CountGroupSymbols(const CString& text) const {
    const std::u32string chars = CharsOf(text);
    return static_cast<int>(std::count(chars.begin(), chars.end(), m_groupingSymbol));
}

CString CQVNEdit::NumericBehavior::InsertGrouping(const CString& text) const {
    const std::u32string stripped = CharsOf(StripGrouping(text, false));
    const size_t decimalAt = stripped.find(m_decimalSymbol);
    std::u32string whole = stripped.substr(0, decimalAt);
    const std::u32string decimals = decimalAt == std::u32string::npos ? std::u32string() : stripped.substr(decimalAt);
    const size_t firstDigit = !whole.empty() && whole[0] == m_negativeSign ? 1 : 0;
    if (m_digitsInGroup > 0) {
        const size_t group = static_cast<size_t>(m_digitsInGroup);
        // Inserts from the right, never in front of the first digit; for example, "1234567"
        // becomes "1,234,567", and "-123" stays ungrouped because the sign does not count as a
        // digit.
        for (size_t at = whole.size(); at >= firstDigit + group + 1; at -= group) whole.insert(at - group, 1, m_groupingSymbol);
    }
    if (whole.empty() && decimalAt == std::u32string::npos) return CString();
    return m_prefix + TextOf(whole + decimals);
}

CString CQVNEdit::NumericBehavior::FilterText() const {
    std::u32string kept;
    bool negative = false;
    bool decimal = false;
    int wholeDigits = 0;
    int decimalPlaces = 0;
    // Signs anywhere in the text set one leading sign, digits past the limits are dropped, and
    // grouping and any other characters vanish.
    for (const char32_t ch : CharsOf(m_owner->GetWindowText())) {
        if (ch == m_negativeSign && IsNegativeAllowed()) {
            negative = true;
        } else if (IsDigit(ch)) {
            int& count = decimal ? decimalPlaces : wholeDigits;
            // For example, "1234567890" with nine whole digits keeps "123456789".
            if (count < (decimal ? m_maxDecimalPlaces : m_maxWholeDigits)) kept += ch, ++count;
        } else if (ch == m_decimalSymbol) {
            // With no decimals allowed, everything from the decimal symbol on is cut, so "12,50"
            // becomes "12".
            if (m_maxDecimalPlaces == 0) break;
            if (!decimal) kept += ch;
            decimal = true;
        }
    }
    if (negative) kept.insert(kept.begin(), m_negativeSign);
    return InsertGrouping(TextOf(kept));
}

void CQVNEdit::NumericBehavior::OnCharFilter(UINT ch, UINT, UINT) {
    if (IsReadOnly()) {
        // Nothing is typed into it, but Tab goes on from it to the next control.
        if (ch == U'\t') PassToControl();
        return;
    }
    const std::u32string text = CharsOf(m_owner->GetWindowText());
    int start = 0;
    int end = 0;
    m_owner->GetSel(start, end);
    const char32_t typed = static_cast<char32_t>(ch);
    if (typed == m_negativeSign && IsNegativeAllowed()) {
        OnSignTyped(ch, text, start, end);
    } else if (IsDigit(typed)) {
        OnDigitTyped(ch, text, start, end);
    } else if (typed < 0x20 && OwnerShouldEnterChar(ch)) {
        // Backspace and the Ctrl keys of the clipboard and of undo; any printable character
        // other than a digit or the sign, the decimal symbol included, is refused.
        const int groups = CountGroupSymbols(TextOf(text));
        PassToControl();
        ReformatText(groups);
    }
}

// At the front the sign is typed as any character (over an existing sign it changes nothing);
// anywhere else it turns the number's sign over and the selection moves with the text.
void CQVNEdit::NumericBehavior::OnSignTyped(UINT ch, const std::u32string& text, int start, int end) {
    const bool negative = !text.empty() && StripGrouping(TextOf(text), false).GetAt(0) == m_negativeSign;
    if (!OwnerShouldEnterChar(ch)) return;
    if (start == 0) {
        // When the sign is already there and the selection does not reach the end, the sign is
        // selected so the typed sign replaces it rather than adding a second.
        if (negative && end < static_cast<int>(text.size())) m_owner->SetSel(0, 1);
        PassToControl();
        return;
    }
    std::u32string toggled = text;
    // The selection follows the characters it covered as the sign appears or disappears in front
    // of them.
    const int shift = negative ? -1 : 1;
    if (negative) toggled.erase(0, 1);
    else toggled.insert(toggled.begin(), m_negativeSign);
    m_owner->SetWindowText(TextOf(toggled));
    m_owner->SetSel(std::max(0, start + shift), std::max(0, end + shift));
}

// A full whole part takes no more digits behind its last one and overwrites elsewhere.
void CQVNEdit::NumericBehavior::OnDigitTyped(UINT ch, const std::u32string& text, int start, int end) {
    const CString stripped = StripGrouping(TextOf(text), false);
    const int sign = stripped.GetAt(0) == m_negativeSign ? 1 : 0;
    const int groups = CountGroupSymbols(TextOf(text));
    const int decimalAt = stripped.Find(m_decimalSymbol);
    const int wholeDigits = (decimalAt < 0 ? stripped.GetLength() : decimalAt) - sign;
    // The caret right behind the last whole digit allowed takes nothing; for example,
    // "123,456,789" with the caret at 11 (9 digits, 2 groups).
    if (start == m_maxWholeDigits + sign + groups) return;
    if (!OwnerShouldEnterChar(ch)) return;
    if (wholeDigits >= m_maxWholeDigits) {
        const int length = static_cast<int>(text.size());
        int at = start;
        // A digit never takes the place of the sign or of a grouping symbol: it goes behind them.
        if (at == 0 && sign) ++at;
        if (at < length && text[static_cast<size_t>(at)] == m_groupingSymbol) ++at;
        // Selects one character so the typed digit overwrites it, unless a non-empty selection
        // already runs to the end.
        m_owner->SetSel(at, end == length && end > start ? end : std::min(at + 1, length));
    }
    PassToControl();
    ReformatText(groups);
}

void CQVNEdit::NumericBehavior::ReformatText(int previousGroupSymbols) {
    int start = 0;
    int end = 0;
    m_owner->GetSel(start, end);
    const CString valid = FilterText();
    if (valid != m_owner->GetWindowText()) m_owner->SetWindowText(valid);
    const int groups = CountGroupSymbols(valid);
    // For example, "999" with the caret at 3: after typing 9 the control holds "9999" with the
    // caret at 4, and "9,999" moves it to 5, still behind the new digit; when no grouping symbol
    // remains, the caret stays where the control put it.
    if (groups > 0 && groups != previousGroupSymbols && start >= m_prefix.GetLength()) {
        start = std::max(0, start + groups - previousGroupSymbols);
        end = std::max(0, end + groups - previousGroupSymbols);
    }
    m_owner->SetSel(start, end);
}

// Delete in front of a grouping symbol removes the symbol and the digit behind it. The grouping
// symbols are counted after the symbol is gone, so that the caret stays behind its digit.
void CQVNEdit::NumericBehavior::OnKeyDownFilter(UINT key, UINT, UINT) {
    if (key != VK_DELETE || IsReadOnly()) {
        PassToControl();
        return;
    }
    int start = 0;
    int end = 0;
    m_owner->GetSel(start, end);
    const std::u32string text = CharsOf(m_owner->GetWindowText());
    if (start == end && start < static_cast<int>(text.size()) && text[static_cast<size_t>(start)] == m_groupingSymbol) {
        m_owner->SetSel(start, start + 1);
        m_owner->ReplaceSel("");
    }
    const int groups = CountGroupSymbols(m_owner->GetWindowText());
    PassToControl();
    ReformatText(groups);
    // When the selection ran to the end of the text, the caret is set to where the selection
    // began.
    if (end == static_cast<int>(text.size())) m_owner->SetSel(start, start);
}

// Leading zeros go when the field is left ("0012" becomes "12", "000" becomes "0"); the range
// is not looked at.
void CQVNEdit::NumericBehavior::OnKillFocusCheck(CWnd* newFocus) {
    PassToControl();
    // The rewrite is skipped for the exit button and for edits without the option.
    if (IsExitButton(newFocus) || !HasOption(RemoveLeadingZerosOnKillFocus)) return;
    const CString stripped = StripGrouping(m_owner->GetWindowText(), false);
    if (stripped.IsEmpty()) return;
    std::u32string number = CharsOf(stripped);
    const bool negative = number[0] == m_negativeSign;
    if (negative) number.erase(0, 1);
    // When no character other than zero is found, npos is clamped to the length and everything is
    // erased: "000" becomes "" and then "0", and "00,5" becomes ",5" and then "0,5".
    number.erase(0, std::min(number.find_first_not_of(U'0'), number.size()));
    if (number.empty() || number[0] == m_decimalSymbol) number.insert(number.begin(), U'0');
    if (negative) number.insert(number.begin(), m_negativeSign);
    // Compared with the text stripped of grouping, so text that differs only in its grouping is
    // not rewritten.
    if (TextOf(number) == stripped) return;
    int start = 0;
    int end = 0;
    m_owner->GetSel(start, end);
    // Written without grouping; the edit's WM_SETTEXT handler then replaces the text with its
    // valid form, which is regrouped.
    m_owner->SetWindowText(TextOf(number));
    m_owner->SetSel(start, end);
}

double CQVNEdit::NumericBehavior::GetValue() const {
    // Normalising to '.' and '-' lets from_chars read the text in any locale; an empty field or a
    // lone sign fails to parse and gives 0.
    const std::string number = StripGrouping(m_owner->GetWindowText(), true).Utf8();
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) return 0;
    return value;
}

void CQVNEdit::NumericBehavior::SetValue(double value, bool trim) {
    // Any value below 1 in magnitude empties the field; for example, 0.75 or -0.2.
    const bool zero = !(std::fabs(std::trunc(value)) > 0);  // NaN shows as nothing too
    m_owner->SetWindowText(zero ? CString() : FormatValue(value, trim));
}

CString CQVNEdit::NumericBehavior::FormatValue(double value, bool trim) const {
    char buffer[400];
    // Fixed notation with six decimals; the largest double needs about 309 whole digits, so 400
    // bytes hold any value.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    std::u32string text(buffer, written.ptr);
    std::replace(text.begin(), text.end(), U'.', m_decimalSymbol);
    if (trim && text.find(m_decimalSymbol) != std::u32string::npos) {
        while (!text.empty() && text.back() == U'0') text.pop_back();
        if (!text.empty() && text.back() == m_decimalSymbol) text.pop_back();
    }
    return TextOf(text);
}

void CQVNEdit::NumericBehavior::SetRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    // The text is rewritten to its valid form, although the limits play no part in it.
    RevalidateOwner();
}

void CQVNEdit::NumericBehavior::GetRange(double* minimum, double* maximum) const {
    if (minimum) *minimum = m_minimum;
    if (maximum) *maximum = m_maximum;
}

void CQVNEdit::NumericBehavior::SetNegativeAllowed(bool allowed) {
    const DWORD sign = NoNegativeSign;
    // Revalidates only when the option actually changed; forbidding the sign turns "-5" into "5".
    if (ModifyOptions(allowed ? 0 : sign, allowed ? sign : 0)) RevalidateOwner();
}
