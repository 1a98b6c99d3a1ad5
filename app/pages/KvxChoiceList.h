// The choice lists that the KVX mode lengthens: the offer page's priority-trade discounts and
// first-loss glass limits, the first site's two deductible lists.
#pragma once

#include "platform/gui/CComboBox.h"

// Brings a list to the number of items the offer now allows. A shorter list gets the missing items
// at its end (true is returned); a longer one is cut back to its ordinary items, and its choice goes
// back to the first item, both on screen and in the page's value.
inline bool FitKvxChoiceList(CComboBox& list, int allowed, int ordinary, CString (*text)(int), int& choice) {
    const int count = list.GetCount();
    if (count < allowed) {
        for (int item = count; item < allowed; ++item) list.AddString(text(item));
        return true;
    }
    if (count > allowed) {
        for (int item = count - 1; item >= ordinary; --item) list.DeleteString(static_cast<UINT>(item));
        list.SetCurSel(0);
        choice = 0;
    }
    return false;
}
