// The site sheet's small reads and writes of its controls by id; a control the page lacks reads
// as unticked and disabled, and takes nothing.
#pragma once

#include "platform/gui/CButton.h"
#include "platform/gui/CWnd.h"

namespace site_sheet {

inline bool IsTicked(const CWnd& page, int id) {
    const auto* box = static_cast<const CButton*>(page.GetDlgItem(id));
    return box && box->GetCheck() == BST_CHECKED;
}

inline void SetTick(const CWnd& page, int id, int check) {
    if (auto* box = static_cast<CButton*>(page.GetDlgItem(id))) box->SetCheck(check);
}

inline void EnableItem(const CWnd& page, int id, bool enable) {
    if (CWnd* control = page.GetDlgItem(id)) control->EnableWindow(enable ? TRUE : FALSE);
}

inline bool IsItemEnabled(const CWnd& page, int id) {
    const CWnd* control = page.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

}  // namespace site_sheet
