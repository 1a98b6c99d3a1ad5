// Reading and setting a dialog's check box by its id, for handlers that keep pairs of boxes
// exclusive. A dialog without that control reads as unticked and ignores the setting.
#pragma once

#include "platform/gui/CButton.h"

inline bool IsBoxTicked(const CWnd& dialog, int id) {
    const auto* box = static_cast<const CButton*>(dialog.GetDlgItem(id));
    return box && box->GetCheck() == BST_CHECKED;
}

inline void SetBoxTick(CWnd& dialog, int id, bool ticked) {
    if (auto* box = static_cast<CButton*>(dialog.GetDlgItem(id))) box->SetCheck(ticked ? BST_CHECKED : BST_UNCHECKED);
}
