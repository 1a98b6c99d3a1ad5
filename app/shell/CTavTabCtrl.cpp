#include "app/shell/CTavTabCtrl.h"

int g_CurrentTab = 0;

int GetCurrentTabIndex() { return g_CurrentTab; }

void CTavTabCtrl::CreatePages() {
    constexpr int kFirstSiteTab = 1;
    SetCurSel(kFirstSiteTab);
    HighlightItem(kFirstSiteTab);
    g_CurrentTab = kFirstSiteTab;
}
