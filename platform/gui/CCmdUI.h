// What a command's update handler sets on the control that issues the command: its text and
// whether it is enabled.
#pragma once

#include "platform/gui/CWnd.h"

class CCmdUI {
public:
    CCmdUI(UINT id, CWnd* control) : m_nID(id), m_pOther(control) {}

    void SetText(LPCTSTR text) {
        if (m_pOther) m_pOther->SetWindowText(text);
    }
    void Enable(BOOL on = TRUE) {
        if (m_pOther) m_pOther->EnableWindow(on);
    }

    UINT m_nID;
    CWnd* m_pOther;
};
