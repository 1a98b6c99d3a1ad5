// The main window's tab control: the offer page, one page per site, the cover sheet and the
// general data, in that order of tabs.
#pragma once

#include "platform/gui/CTabCtrl.h"

class CTavTabCtrl : public CTabCtrl {
public:
    // Makes the pages' windows once the main window has inserted the four tabs; the first site's
    // tab is selected.
    void CreatePages();
};

// The index of the selected tab.
extern int g_CurrentTab;
int GetCurrentTabIndex();
