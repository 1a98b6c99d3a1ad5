// Whether the offer carries a premium or an option of a kind: the offer page, the site sheets and
// the form texts show or hide their parts by these.
#include <algorithm>
#include <cstdint>

#include "document/CTavrin.h"
#include "engine/OfferSites.h"
#include "engine/PageValues.h"

namespace {

// The index that GetLiabilityPremium takes for each liability kind; only general and employer
// liability are read in this file.
enum LiabilityKind { GeneralLiability = 0, EmployerLiability = 1, ProductLiability = 2 };

// A site counts as carrying a premium when any of its property, burglary, extended cover or
// itemised glass premiums is nonzero. Electrical, computer, solar and winery premiums are not
// looked at here.
bool HasSitePremium(const CTelephely& site) {
    return site.GetPropertyPremium() != 0 || site.GetBurglaryPremium() != 0 || site.GetExtendedCoverPremium() != 0 ||
           site.GetItemisedGlassPremium() != 0;
}

}  // namespace

int CTavrin::HasEmployerLiabilityWithoutGeneral() const {
    return GetLiabilityPremium(GeneralLiability) == 0 && GetLiabilityPremium(EmployerLiability) != 0;
}

// Compares limit choice indexes, not amounts. For example, general choice 2 with product choice 3
// gives 1, even when employer liability's choice is 0.
int CTavrin::IsLiabilityLimitAboveGeneral() const {
    return HeaderOf(*this).GeneralLiabilityLimitChoice < HeaderOf(*this).EmployerLiabilityLimitChoice ||
           HeaderOf(*this).GeneralLiabilityLimitChoice < HeaderOf(*this).ProductLiabilityLimitChoice;
}

int CTavrin::IsCashOnlyOffer() const {
    // Both totals are kept in 64 bits so that the int sums of many sites can't wrap. The result is
    // 1 only when some cash is insured and buildings, machinery, stock and additional costs are
    // zero on every site in use. An offer with no sites gives 0.
    std::int64_t cash = 0, others = 0;
    for (const CTelephely& site : SitesOf(*this)) {
        cash += site.CashSum;
        others += static_cast<std::int64_t>(site.GetBuildingSum()) + site.GetMachinerySum() + site.GetStockSum() +
                  site.GetAdditionalCostsSum();
    }
    return cash != 0 && others == 0;
}

// skip is a 0-based site index, and a value outside the range checks every site. With no sites in
// use the result is 1.
int CTavrin::OtherSitesHaveNoPremium(int skip) const {
    const auto sites = SitesOf(*this);
    for (std::size_t index = 0; index < sites.size(); ++index)
        if (static_cast<int>(index) != skip && HasSitePremium(sites[index])) return 0;
    return 1;
}

// Uses the same test as OtherSitesHaveNoPremium, with no site left out. An offer with no sites
// gives 1.
int CTavrin::AllSitesHaveNoPremium() const { return std::ranges::none_of(SitesOf(*this), HasSitePremium); }

int CTavrin::IsBasicCoverOnly() const {
    return std::ranges::none_of(SitesOf(*this), [](const CTelephely& site) { return site.ExtendedCover != 0; });
}

int CTavrin::HasGeneralLiabilityPremium() const { return GetLiabilityPremium(GeneralLiability) != 0; }

int CTavrin::HasDataBackupPremium() const { return SumSiteDataBackupPremiums() != 0; }

// A site counts only when its activity is a winery activity and its winery premium is nonzero.
// HasWineryModule asks only the first of these.
int CTavrin::HasWineryPremium() const {
    return std::ranges::any_of(SitesOf(*this), [](const CTelephely& site) {
        return CBoraszat::IsWineryActivity(site.ActivityIndex) && SiteWineryPremium(site) != 0;
    });
}

int CTavrin::HasWineryModule() const {
    return std::ranges::any_of(SitesOf(*this),
                               [](const CTelephely& site) { return CBoraszat::IsWineryActivity(site.ActivityIndex) != 0; });
}

int CTavrin::HasSolarPremium() const {
    return std::ranges::any_of(SitesOf(*this), [](const CTelephely& site) { return SiteSolarPremium(site) != 0; });
}

int CTavrin::HasUnlistedEquipment() const {
    return std::ranges::any_of(SitesOf(*this), [](const CTelephely& site) { return site.HasOtherCategoryEquipment(); });
}

int CTavrin::HasComputerRowOption() const {
    return std::ranges::any_of(SitesOf(*this), [](const CTelephely& site) {
        // A site counts when any one of its ComputerTransport row flags is set.
        return std::ranges::any_of(site.ComputerTransport, [](int flag) { return flag != 0; });
    });
}

int CTavrin::WineryLimitNeedsApproval() const {
    // Head-office users never need this approval, so the result is 0 for them whatever the limits.
    return g_UserMode != UserMode::HeadOffice &&
           std::ranges::any_of(SitesOf(*this), [](const CTelephely& site) { return site.Winery.IsHighLimit() != 0; });
}

int CTavrin::HasWineryApprovalTick() const {
    // Needs all three: a user who isn't head office, approval rule 51 listed in g_OfferApprovals,
    // and a nonzero GetPrintApproval.
    return g_UserMode != UserMode::HeadOffice && g_OfferApprovals.HasApproval(51) && GetPrintApproval();
}

int CTavrin::HasLiabilityLimitApproval() const {
    // The result is 1 as soon as any one of these approval rules has been granted; their order
    // makes no difference.
    return std::ranges::any_of(std::array{49, 50, 14, 35, 36, 37},
                               [](int rule) { return g_OfferApprovals.GetApprovalGranted(rule) != 0; });
}
