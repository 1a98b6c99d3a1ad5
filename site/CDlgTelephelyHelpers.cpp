#include "site/CDlgTelephely.h"

#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace site_sheet;

// The approval that lets head office apply the burglary multiplier to cash, and its activity.
constexpr int kCashMultiplierApproval = 19;
constexpr int kCashMultiplierActivity = 6512;

void EnableItem(CWnd& page, int id, bool enable) {
    if (CWnd* control = page.GetDlgItem(id)) control->EnableWindow(enable);
}

bool IsItemEnabled(CWnd& page, int id) {
    CWnd* control = page.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

}  // namespace

int IsCashInternalMultiplierAllowed(int siteIndex) {
    if (siteIndex < 0 || siteIndex >= g_Offer.SitesInUse()) return 0;
    const CTelephely& site = g_Offer.Sites[static_cast<size_t>(siteIndex)];
    return g_UserMode == UserMode::HeadOffice && g_OfferApprovals.HasApproval(kCashMultiplierApproval) &&
           site.CashSum != 0 && GetActivityCodeNumber(site.ActivityIndex) == kCashMultiplierActivity;
}

void CDlgTelephely::EnableGlassRows(bool enable) {
    for (size_t row = 0; row < 4; ++row) {
        const bool listEnabled = IsItemEnabled(*this, kGlassKindIds[row]);
        if (enable && !listEnabled) {
            EnableItem(*this, kGlassKindIds[row], true);
            if (m_Fields.GlassKind[row] > 0) {
                EnableItem(*this, kGlassAreaIds[row], true);
                EnableItem(*this, kGlassPriceIds[row], true);
            }
        } else if (!enable && listEnabled) {
            for (const int id : {kGlassKindIds[row], kGlassAreaIds[row], kGlassPriceIds[row]})
                EnableItem(*this, id, false);
        }
    }
}

void CDlgTelephely::UpdateCashMultiplierCheck() {
    CWnd* box = GetDlgItem(kCashMultiplierBoxId);
    if (!box) return;
    const bool allowed = IsCashInternalMultiplierAllowed(m_SiteIndex) != 0;
    if (allowed && !box->IsWindowEnabled()) {
        box->ShowWindow(SW_SHOW);
        box->EnableWindow(TRUE);
    } else if (!allowed && box->IsWindowEnabled()) {
        box->ShowWindow(SW_HIDE);
        box->EnableWindow(FALSE);
    }
}

void CDlgTelephely::RefreshSiteClauseText(int siteIndex) {
    m_Fields.ClauseText.Empty();
    if (siteIndex < 0 || siteIndex >= g_Offer.SitesInUse()) return;
    CTelephely& site = g_Offer.Sites[static_cast<size_t>(siteIndex)];
    site.BuildSiteClauseText();
    m_Fields.ClauseText = site.ClauseText;
}
