// The amount edit the pages and dialogs hold: the numeric edit with its behaviour in one object.
#pragma once

#include "app/controls/CQVNEdit.h"
#include "platform/gui/DataExchange.h"

class CQVNNumericEdit : public CQVNEdit, public CQVNEdit::NumericBehavior {
protected:
    CQVNNumericEdit(int maxWholeDigits, int maxDecimalPlaces)
        : CQVNEdit::NumericBehavior(this, maxWholeDigits, maxDecimalPlaces) {}
};

// Nine whole digits, no decimals, grouped by threes, a sign allowed until the pages say
// otherwise, leading zeros removed when the field is left.
class CQVNCurrencyEdit : public CQVNNumericEdit {
public:
    CQVNCurrencyEdit();

    CString GetValidText() const override { return FilterText(); }

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnChar(UINT ch, UINT repeat, UINT flags) { OnCharFilter(ch, repeat, flags); }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) { OnKeyDownFilter(key, repeat, flags); }
    void OnKillFocus(CWnd* newFocus) { OnKillFocusCheck(newFocus); }
};

// Binds an amount edit to its control. Every amount of the program is a sum, a limit, a
// turnover or a premium, none of them below zero: the bound edit takes no negative sign.
void DDX_Control(CDataExchange* dx, int id, CQVNCurrencyEdit& edit);
