// The combo box of the long choice lists: its drop-down list is as wide as its widest item, and
// the mouse wheel never changes its choice (the page scrolls under the mouse instead of a list
// changing by accident).
#pragma once

#include "platform/gui/CComboBox.h"

class CMyComboBox : public CComboBox {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    const MessageMap* GetMessageMap() const override;
    void OnCbnDropdown();
};
