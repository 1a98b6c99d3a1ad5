// The internal risk multiplier of one cover module, changed by head-office users and senior
// specialists. The dialog works on the caller's copy of the ten multipliers of the offer or the
// site; the caller takes the copy back only after OK. A senior specialist may not go below the
// module's default multiplier.
#pragma once

#include "platform/canvas/GdiObjects.h"
#include "platform/gui/CDialog.h"

class CDlgExtra : public CDialog {
public:
    explicit CDlgExtra(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_Caption;         // the module's name
    int m_Module = 0;          // the row of g_ModuleTable
    int m_ActivityCode = -1;   // the site's activity code; the dialog does not read it
    double m_Multipliers[10] = {};
    double m_Value = 1.0;      // the multiplier
    double m_ExtraValue = 1.0; // the extended cover's multiplier, module 0 only
    int m_AutoCalc = 0;        // automatic correction (winery and solar plant)

protected:
    void DoDataExchange(CDataExchange* dx) override;
    const MessageMap* GetMessageMap() const override;

private:
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    // TRUE when a senior specialist's value lies below the module's default (the message shown).
    bool RefusedBelowDefault() const;

    CFont m_BoldFont;
};

// The multiplier slot the value edit edits for each module: modules 0-4, 13 and 14 in the site's
// array, modules 5-12 in the offer's.
int ExtraMultiplierSlot(int module);
