// Dialog data exchange and validation: DoDataExchange moves values between a dialog's controls
// and its members, in the direction UpdateData asks for. A failed conversion or validation
// shows its message, puts the focus on the offending control and stops the exchange there
// (by throwing CUserException, which UpdateData turns into FALSE).
#pragma once

#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"
#include "platform/gui/CWnd.h"

// The framework's messages of data exchange, by string-table number.
inline constexpr UINT AFX_IDP_PARSE_INT = 0xF110;
inline constexpr UINT AFX_IDP_PARSE_REAL = 0xF111;
inline constexpr UINT AFX_IDP_PARSE_INT_RANGE = 0xF112;
inline constexpr UINT AFX_IDP_PARSE_REAL_RANGE = 0xF113;
inline constexpr UINT AFX_IDP_PARSE_STRING_SIZE = 0xF114;
inline constexpr UINT AFX_IDP_PARSE_UINT = 0xF117;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control of that id, remembered as the one a following validation concerns; nullptr
    // when the dialog has no such control (the exchange of that id is then skipped).
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Focus (and, for an edit, the whole text selected) to the last control; throws CUserException.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    UINT m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The index of the checked button of the group that starts with control `id`; -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
// A null or invalid date shows no date; a picker without a date gives a null date.
void DDX_DateTimeCtrl(CDataExchange* dx, int id, COleDateTime& value);
// Attaches the member to its control on the first exchange.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

// Sets the last control's text limit, which stops typing and pasting; a longer text already in
// the control is kept and read whole.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
// A text member that holds a whole number ("" for none): its edit keeps a decimal separator typed
// into it, and reading fails with the framework's whole-number message when the text holds
// anything but digits, so that "5,5" is never taken as 55.
void DDV_WholeNumber(CDataExchange* dx, const CString& value);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum);

// A string-table text with "%1" (and "%2") replaced.
CString AfxFormatString1(UINT id, const char* first);
CString AfxFormatString2(UINT id, const char* first, const char* second);
