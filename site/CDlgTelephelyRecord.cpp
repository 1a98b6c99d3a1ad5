// The site sheet's own site record: the record of a site index in use, and the site's clause text
// rebuilt from it.
#include "site/CDlgTelephely.h"

#include "document/CTavrin.h"

CTelephely* CDlgTelephely::SiteOf(int s) const {
    return s >= 0 && s < g_Offer.SitesInUse() ? &g_Offer.Sites[static_cast<size_t>(s)] : nullptr;
}

CTelephely* CDlgTelephely::OwnSite() const { return SiteOf(m_SiteIndex); }

// ---- Clause text ----

void CDlgTelephely::RefreshSiteClauseText(int siteIndex) {
    m_Fields.ClauseText.Empty();
    CTelephely* site = SiteOf(siteIndex);
    if (!site) return;
    site->BuildSiteClauseText();
    m_Fields.ClauseText = site->ClauseText;
}
