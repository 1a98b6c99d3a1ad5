// The settlement picker: the small list that opens directly under a settlement field when the
// postal code typed beside it belongs to several settlements. It offers the settlements of the
// directory's entries first .. first + count - 1 in the directory's order; OK gives the chosen
// one, as does a double-click on a settlement; Esc closes it with no name chosen (the caller then
// keeps its settlement).
#pragma once

#include "platform/core/CString.h"
#include "platform/gui/CDialog.h"

class CDlgIrsz : public CDialog {
public:
    // fieldRect: the settlement field in screen coordinates; the picker opens under its left edge.
    CDlgIrsz(const CRect& fieldRect, int firstIndex, int count, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDblclkSettlement();
    const MessageMap* GetMessageMap() const override;

    int m_selection = 0;
    // After OK: the chosen settlement.
    CString m_settlement;

private:
    CRect m_fieldRect;
    int m_firstIndex;
    int m_count;
};
