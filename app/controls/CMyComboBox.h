// The combo box of the long choice lists: its drop-down list is as wide as its widest item, and
// the mouse wheel never changes its choice. The wheel reaches a list only while it has the focus,
// and then changes nothing; without the focus the turn goes on to the page, which scrolls.
#pragma once

#include "platform/gui/CComboBox.h"

class CMyComboBox : public CComboBox {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    const MessageMap* GetMessageMap() const override;
    void OnCbnDropdown();
};
