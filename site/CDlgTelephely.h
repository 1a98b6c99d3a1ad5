// The site sheet ("Részletező_n"): one page per site of the offer, a modeless child page of the
// main window's tab control. It edits the site record of its own index, which the tab control gives
// it and renumbers when sites are inserted or deleted; its fields come with the site sheet's own
// work.
#pragma once

#include "app/pages/COfferPage.h"

class CDlgTelephely : public COfferPage {
public:
    static constexpr UINT IDD = 521;

    explicit CDlgTelephely(int siteIndex) : COfferPage(IDD), m_SiteIndex(siteIndex) {}

    // The 0-based index of the site record this page edits.
    int GetSiteIndex() const { return m_SiteIndex; }
    void SetSiteIndex(int siteIndex) { m_SiteIndex = siteIndex; }

private:
    int m_SiteIndex;
};
