#include "platform/gui/DataExchange.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QLineEdit>
#include <QWidget>

#include "platform/core/CException.h"
#include "platform/core/CLocaleScope.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CDateTimeCtrl.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/qt/EditInput.h"
#include "platform/gui/qt/WindowRecord.h"

namespace {

bool OnlyBlanksFrom(const char* rest) {
    while (*rest == ' ' || *rest == '\t') ++rest;
    return *rest == '\0';
}

// A whole number with blanks around it and nothing else, within [minimum, maximum].
bool ParseInteger(const CString& text, long long minimum, long long maximum, bool allowSign, long long& value) {
    const CLocaleScope c;
    const char* start = text.GetString();
    while (*start == ' ' || *start == '\t') ++start;
    if (!allowSign && *start == '-') return false;
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(start, &end, 10);
    if (end == start || errno == ERANGE || !OnlyBlanksFrom(end) || parsed < minimum || parsed > maximum) return false;
    value = parsed;
    return true;
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The whole part of a number without its grouping: digits, or groups of three after a first group
// of one to three, parted by one of the grouping marks.
bool UngroupedWhole(std::string_view whole, std::string_view groupMarks, std::string& digits) {
    size_t groupStart = 0;
    for (size_t at = 0; at <= whole.size(); ++at) {
        if (at < whole.size() && groupMarks.find(whole[at]) == std::string_view::npos) continue;
        const std::string_view group = whole.substr(groupStart, at - groupStart);
        const bool first = groupStart == 0;
        const bool grouped = at < whole.size() || !first;
        if (!AllDigits(group) || (grouped && (group.empty() || group.size() > 3 || (!first && group.size() != 3))))
            return false;
        digits += group;
        groupStart = at + 1;
    }
    return true;
}

// The text with spaces for the no-break spaces a number may be grouped by, without the blanks
// around it.
std::string Trimmed(const CString& text) {
    std::string typed = text.GetString();
    for (const std::string_view wideSpace : {"\xC2\xA0", "\xE2\x80\xAF"})  // no-break, narrow no-break
        for (size_t at = typed.find(wideSpace); at != std::string::npos; at = typed.find(wideSpace, at)) {
// GCC 12 takes the copy inside std::string's replacement for an overlapping one: a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
            typed.replace(at, wideSpace.size(), " ");
#pragma GCC diagnostic pop
        }
    const size_t first = typed.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
}

// The decimal mark of a number: of the comma and the point the last one when both stand in it,
// else the one that stands once; none when the only mark stands more than once (it groups).
char DecimalMarkOf(std::string_view number) {
    const size_t comma = number.rfind(',');
    const size_t point = number.rfind('.');
    if (comma != std::string_view::npos && point != std::string_view::npos) return comma > point ? ',' : '.';
    if (comma != std::string_view::npos) return number.find(',') == comma ? ',' : '\0';
    if (point != std::string_view::npos) return number.find('.') == point ? '.' : '\0';
    return '\0';
}

// A decimal number as a person writes it, with the decimal comma or the point, the thousands
// grouped by the other mark or by spaces: "1,20", "1.20", "1.000,5", "1 000,5", "1,000.5", and
// "1.000.000". No exponent, no words: "1e4" and "nan" are no numbers here. The process locale
// plays no part.
bool ParseReal(const CString& text, double& value) {
    const std::string typed = Trimmed(text);
    std::string_view rest(typed);
    std::string number;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        if (rest.front() == '-') number = "-";
        rest.remove_prefix(1);
    }
    const char mark = DecimalMarkOf(rest);
    const size_t markAt = mark ? rest.rfind(mark) : std::string_view::npos;
    const std::string_view fraction = mark ? rest.substr(markAt + 1) : std::string_view();
    const size_t signLength = number.size();
    if (!UngroupedWhole(rest.substr(0, markAt), mark == ',' ? " ." : mark == '.' ? " ," : " ,.", number) ||
        !AllDigits(fraction) || (number.size() == signLength && fraction.empty()))
        return false;
    if (number.size() == signLength) number += '0';
    if (!fraction.empty()) number.append(".").append(fraction);
    double parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (error != std::errc() || end != number.data() + number.size()) return false;
    value = parsed == 0 ? 0.0 : parsed;  // "-0" is zero, kept without its sign
    return true;
}

CString Formatted(const char* format, auto value) {
    CString text;
    text.Format(format, value);
    return text;
}

CWnd* Control(CDataExchange* dx, int id) {
    HWND hwnd = dx->PrepareCtrl(id);
    return hwnd ? CWnd::FromHandle(hwnd) : nullptr;
}

template <class Number>
void ExchangeNumber(CDataExchange* dx, int id, Number& value, long long minimum, long long maximum, UINT failure,
                    const char* format) {
    HWND hwnd = dx->PrepareEditCtrl(id);
    if (!hwnd) return;
    hwnd->wholeNumber = true;
    CWnd* control = CWnd::FromHandle(hwnd);
    if (!dx->m_bSaveAndValidate) {
        control->SetWindowText(Formatted(format, value));
        return;
    }
    long long parsed = 0;
    if (!ParseInteger(control->GetWindowText(), minimum, maximum, minimum < 0, parsed)) {
        AfxMessageBox(failure, MB_ICONEXCLAMATION);
        dx->Fail();
    }
    value = static_cast<Number>(parsed);
}

void FailRange(CDataExchange* dx, UINT message, const CString& minimum, const CString& maximum) {
    AfxMessageBox(AfxFormatString2(message, minimum, maximum), MB_ICONEXCLAMATION);
    dx->Fail();
}

// The buttons of the radio group that starts at `first`: it and the following radio buttons up
// to the next control that starts a group.
std::vector<CButton*> RadioGroup(CWnd* dialog, CWnd* first) {
    std::vector<CButton*> group;
    bool inGroup = false;
    for (QObject* child : dialog->m_hWnd->widget->children()) {
        HWND record = HWND__::Of(child);
        if (!record) continue;
        if (record == first->m_hWnd) inGroup = true;
        else if (inGroup && (record->style & WS_GROUP)) break;
        if (!inGroup || record->kind != WindowKind::Button) continue;
        const DWORD type = record->style & BS_TYPEMASK;
        if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) group.push_back(static_cast<CButton*>(&record->Target()));
    }
    return group;
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!control) return nullptr;
    m_idLastControl = static_cast<UINT>(id);
    m_bEditLastControl = FALSE;
    return control->m_hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND hwnd = PrepareCtrl(id);
    if (hwnd) m_bEditLastControl = TRUE;
    return hwnd;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        if (CWnd* control = m_pDlgWnd->GetDlgItem(static_cast<int>(m_idLastControl))) {
            control->SetFocus();
            if (m_bEditLastControl) static_cast<CEdit*>(control)->SetSel(0, -1);
        }
    }
    throw CUserException();
}

// A text longer than the edit holds (the toolkit's line edit holds 32 767 characters) is shown cut.
// The edit remembers the whole text it was given and what it held of it: as long as it still holds
// exactly that, the text is unchanged and is read back whole; once the user changes it, the edit's
// own text is read, within its limit as typing left it.
void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND hwnd = dx->PrepareEditCtrl(id);
    if (!hwnd) return;
    CWnd* control = CWnd::FromHandle(hwnd);
    if (dx->m_bSaveAndValidate) {
        value = control->GetWindowText();
        if (hwnd->cutText && hwnd->cutText->held == value) value = hwnd->cutText->given;
        return;
    }
    control->SetWindowText(value);
    const CString held = control->GetWindowText();
    if (held != value) hwnd->cutText = HWND__::CutText{value, held};
    else hwnd->cutText.reset();
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    ExchangeNumber(dx, id, value, INT_MIN, INT_MAX, AFX_IDP_PARSE_INT, "%d");
}

void DDX_Text(CDataExchange* dx, int id, long& value) {
    ExchangeNumber(dx, id, value, LONG_MIN, LONG_MAX, AFX_IDP_PARSE_INT, "%ld");
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    ExchangeNumber(dx, id, value, 0, UINT_MAX, AFX_IDP_PARSE_UINT, "%u");
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
    HWND hwnd = dx->PrepareEditCtrl(id);
    if (!hwnd) return;
    CWnd* control = CWnd::FromHandle(hwnd);
    if (!dx->m_bSaveAndValidate) {
        CString text;
        text.Format("%.*g", DBL_DIG, value);
        control->SetWindowText(text);
        return;
    }
    if (!ParseReal(control->GetWindowText(), value)) {
        AfxMessageBox(AFX_IDP_PARSE_REAL, MB_ICONEXCLAMATION);
        dx->Fail();
    }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    auto* button = static_cast<CButton*>(Control(dx, id));
    if (!button) return;
    if (dx->m_bSaveAndValidate) value = button->GetCheck();
    else button->SetCheck(value);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    CWnd* first = Control(dx, id);
    if (!first) return;
    const std::vector<CButton*> group = RadioGroup(dx->m_pDlgWnd, first);
    if (dx->m_bSaveAndValidate) value = -1;
    for (size_t i = 0; i < group.size(); ++i) {
        if (dx->m_bSaveAndValidate) {
            if (group[i]->GetCheck() == BST_CHECKED) value = static_cast<int>(i);
        } else {
            group[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    auto* combo = static_cast<CComboBox*>(Control(dx, id));
    if (!combo) return;
    if (dx->m_bSaveAndValidate) index = combo->GetCurSel();
    else combo->SetCurSel(index);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    auto* list = static_cast<CListBox*>(Control(dx, id));
    if (!list) return;
    if (dx->m_bSaveAndValidate) index = list->GetCurSel();
    else list->SetCurSel(index);
}

void DDX_DateTimeCtrl(CDataExchange* dx, int id, COleDateTime& value) {
    auto* picker = static_cast<CDateTimeCtrl*>(Control(dx, id));
    if (!picker) return;
    if (dx->m_bSaveAndValidate) picker->GetTime(value);
    else picker->SetTime(value);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (control.m_hWnd) return;
    HWND hwnd = dx->PrepareCtrl(id);
    if (hwnd) control.SubclassWindow(hwnd);
}

// The limit is the edit's own: it stops typing and pasting beyond it. A text that is already
// longer (read from an offer file) is kept whole and never fails the exchange, so the fields
// after it are still read and nothing is saved stale.
void DDV_MaxChars(CDataExchange* dx, const CString&, int maxChars) {
    if (dx->m_idLastControl != 0 && dx->m_bEditLastControl)
        if (CWnd* control = dx->m_pDlgWnd->GetDlgItem(static_cast<int>(dx->m_idLastControl)))
            SetTextLimit(control->m_hWnd, maxChars);
}

// A text the user has not changed since it was shown (one read from an offer file) is read as it is.
void DDV_WholeNumber(CDataExchange* dx, const CString& value) {
    if (dx->m_idLastControl == 0 || !dx->m_bEditLastControl) return;
    CWnd* control = dx->m_pDlgWnd->GetDlgItem(static_cast<int>(dx->m_idLastControl));
    if (!control) return;
    control->m_hWnd->wholeNumber = true;
    const auto* line = qobject_cast<QLineEdit*>(control->m_hWnd->widget);
    if (!dx->m_bSaveAndValidate || !line || !line->isModified()) return;
    const std::string text = value.GetString();
    if (!std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        AfxMessageBox(AFX_IDP_PARSE_INT, MB_ICONEXCLAMATION);
        dx->Fail();
    }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
    if (dx->m_bSaveAndValidate && (value < minimum || value > maximum))
        FailRange(dx, AFX_IDP_PARSE_INT_RANGE, Formatted("%d", minimum), Formatted("%d", maximum));
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum) {
    if (dx->m_bSaveAndValidate && (value < minimum || value > maximum))
        FailRange(dx, AFX_IDP_PARSE_INT_RANGE, Formatted("%u", minimum), Formatted("%u", maximum));
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum) {
    if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
    CString low;
    CString high;
    low.Format("%.*g", DBL_DIG, minimum);
    high.Format("%.*g", DBL_DIG, maximum);
    FailRange(dx, AFX_IDP_PARSE_REAL_RANGE, low, high);
}

CString AfxFormatString1(UINT id, const char* first) { return AfxFormatString2(id, first, ""); }

CString AfxFormatString2(UINT id, const char* first, const char* second) {
    CString text;
    text.LoadString(id);
    text.Replace("%1", first);
    text.Replace("%2", second);
    return text;
}
