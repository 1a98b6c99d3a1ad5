// Which activity of which site makes the offer need a specialist's, a senior specialist's or the
// head office's approval, and the activity lists behind those findings.
#include <algorithm>
#include <array>

#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "engine/OfferSites.h"
#include "engine/PriorityTrades.h"
#include "engine/PageValues.h"

namespace {

using enum UserMode;

// Codes are compared as numbers, so the office code is 0 and counts as a real activity. A site
// without an activity reports a negative code, and every search below skips negative codes.
constexpr int kOffice = 0;             // "0000"
constexpr std::array<int, 2> kPharmacies{5231, 5232};
constexpr int kCashHandling = 5050;
constexpr int kInsuranceAgency = 6512;
constexpr std::array<int, 2> kWineries{1593, 1594};
// This limit splits the burglary findings between the two levels. Stock of 50,001 or more goes to
// the head office. Stock from 1 to 50,000 goes to the senior specialist, so 30,000 own plus 20,000
// foreign stays with the senior specialist.
constexpr int kBurglaryStockLimit = 50'000;

// These values are the kind passed to GetLiabilityPremium, so their order must match what that
// method expects.
enum LiabilityKind { GeneralLiability = 0, EmployerLiability = 1, ProductLiability = 2 };

// Results that name the cover of the finding (the print gate words its message by them).
constexpr int kClassListedLiability = 2;
// Both FindLiabilityClassActivity and FindAgency6512WithPremium return this value when an
// insurance-agency site is what triggered the finding.
constexpr int kAgency6512 = 32;

// Some of these lists share codes. For example, 4030 and 4100 are in group B and also in the
// product-liability list, so one site can feed several findings.
constexpr std::array<int, 2> kSpecialistActivities{5540, 9212};
constexpr std::array<int, 4> kGeneralLiabilityGroupA{8010, 8021, 8022, 8030};
constexpr std::array<int, 2> kGeneralLiabilityGroupB{4030, 4100};

// Listed for liability but never reported as a liability-class finding.
constexpr std::array<int, 12> kLiabilityExceptions{3310, 3520, 6512, 8041, 8042, 8511,
                                                   8512, 8513, 8514, 8520, 9213, 9261};

// This list also holds 5050 and 6512, so cash-handling and agency sites count here as well as in
// their own searches.
constexpr std::array<int, 33> kProductLiabilityApprovalActivities{
    1,    2661, 3310, 3320, 3330, 3340, 3511, 3512, 3543, 4030, 4100, 4531, 4532, 4533, 4534, 4541, 4542,
    4543, 4544, 4545, 5020, 5040, 5050, 6512, 7511, 8041, 8042, 8511, 8512, 8513, 8514, 9213, 9261};

// The template takes any array length, so lists of different sizes share one search.
template <std::size_t N>
bool IsAmong(int code, const std::array<int, N>& codes) {
    // A negative code is rejected before the search, so a site without an activity never matches,
    // whatever the list holds.
    return code >= 0 && std::ranges::find(codes, code) != codes.end();
}

// The parameter is auto so the array length is deduced here and passed on to IsAmong.
bool SiteIsAmong(const CTelephely& site, const auto& codes) { return IsAmong(SiteActivityCode(site), codes); }

// The site must be class-listed for the liability hazard and must not be an exception. A
// class-listed 6512 site is never reported here; FindLiabilityClassActivity reports it separately
// as the agency finding.
bool IsClassListedLiabilityFinding(const CTelephely& site) {
    return IsClassListedActivity(site, HazardLiability) && !SiteIsAmong(site, kLiabilityExceptions);
}

// The stock a site insures, own and owned by others.
std::int64_t SiteStock(const CTelephely& site) { return std::int64_t{site.StockOwn} + site.StockForeign; }

// The head-office burglary findings of a site: 1 cash of a cash-handling business, 2 an insurance
// agency, 3 a class-listed activity with much stock; 0 none.
int HeadOfficeBurglaryFinding(const CTelephely& site) {
    // Without a burglary premium a site yields no head-office finding, whatever its activity.
    if (site.GetBurglaryPremium() == 0) return 0;
    const int code = SiteActivityCode(site);
    // A cash-handling site with no cash cover does not stop here. It falls through to the
    // class-listed stock test and can still return 3.
    if (code == kCashHandling && site.BurglaryCash && site.CashSum != 0) return 1;
    if (code == kInsuranceAgency) return 2;
    // The stock must be strictly above the limit: 50,000 gives no head-office finding, 50,001
    // does.
    if (IsClassListedActivity(site, HazardBurglary) && SiteStock(site) > kBurglaryStockLimit) return 3;
    return 0;
}

// This is the senior specialist's counterpart of the head-office finding. Cash-handling and agency
// sites never qualify here. A class-listed site needs stock from 1 to 50,000, so a site with no
// stock at all yields nothing.
int SeniorBurglaryFinding(const CTelephely& site) {
    const int code = SiteActivityCode(site);
    if (code == kCashHandling || code == kInsuranceAgency || site.GetBurglaryPremium() == 0) return 0;
    const std::int64_t stock = SiteStock(site);
    return IsClassListedActivity(site, HazardBurglary) && stock >= 1 && stock <= kBurglaryStockLimit ? 3 : 0;
}

// The first site with a finding: the finding, and its activity in *activity.
template <class Finding>
int FirstSiteFinding(const CTavrin& offer, int* activity, Finding finding) {
    // Sites are tried in the order SitesOf gives, and the search stops at the first nonzero
    // finding. In this respect it differs from the searches below, where a later site overwrites
    // an earlier one.
    for (const CTelephely& site : SitesOf(offer)) {
        if (SiteActivityCode(site) < 0) continue;
        if (const int found = finding(site)) {
            *activity = SiteActivityCode(site);
            return found;
        }
    }
    // On no finding, *activity keeps what the caller put there; every caller in this file sets it
    // to -1 first.
    return 0;
}

// Whether some site has one of the head-office liability activities, while the cover has a premium.
int FindHeadOfficeListedActivity(const CTavrin& offer, int kind, int* activity) {
    *activity = -1;
    // If the given cover has no premium, there is no finding and *activity stays -1.
    if (offer.GetLiabilityPremium(kind) == 0) return 0;
    int found = 0;
    // The loop does not stop early, so the code of the last matching site ends up in *activity.
    for (const CTelephely& site : SitesOf(offer)) {
        const int code = SiteActivityCode(site);
        if (code >= 0 && IsSpecialRiskActivityCode(code)) {
            found = 1;
            *activity = code;
        }
    }
    return found;
}

// The approval waiver or a zero premium for the cover rules out the finding. Otherwise any site
// carrying activity 6512 gives 32 with activity 6512.
int FindAgency6512WithPremium(const CTavrin& offer, int kind, int* activity) {
    *activity = -1;
    if (offer.ActivityApprovalWaiver || offer.GetLiabilityPremium(kind) == 0) return 0;
    if (!std::ranges::any_of(SitesOf(offer), [](const CTelephely& s) { return SiteHasActivity(s, kInsuranceAgency); }))
        return 0;
    *activity = kInsuranceAgency;
    return kAgency6512;
}

// Bit 1 of the offer clauses: the landlord's clause, under which product liability needs no
// activity approval.
constexpr int kLandlordClauseBit = 1 << 1;
// Bit 21 of the old approval bit set A: the product-liability activity approval.
constexpr int kProductActivityApprovalBit = 1 << 21;

// Sites without an activity are ignored. At least one site must have an activity, and every such
// site must be the office. Codes {-1, 0, 0} give true, {-1, -1} false and {0, 5050} false.
bool AllSiteActivitiesAreOffice(const CTavrin& offer) {
    bool anyActivity = false;
    for (const CTelephely& site : SitesOf(offer)) {
        const int code = SiteActivityCode(site);
        if (code < 0) continue;
        if (code != kOffice) return false;
        anyActivity = true;
    }
    return anyActivity;
}

}  // namespace

// Neither the waiver nor any premium is consulted here. The result is 1 with the last matching
// site's code, or 0.
int CTavrin::FindSpecialistApprovalActivity(int* activity) const {
    *activity = -1;
    int found = 0;
    for (const CTelephely& site : SitesOf(*this)) {
        if (SiteIsAmong(site, kSpecialistActivities)) {
            found = 1;
            *activity = SiteActivityCode(site);
        }
    }
    return found;
}

// Only the head office and the senior specialist have burglary findings. The waiver answers 0 for
// both levels.
int CTavrin::FindBurglaryApprovalActivity(UserMode level, int* activity) const {
    *activity = -1;
    if (ActivityApprovalWaiver || (level != HeadOffice && level != SeniorSpecialist)) return 0;
    // The head-office search runs for both levels, because the senior answer depends on whether it
    // found anything.
    const int headOffice = FirstSiteFinding(*this, activity, HeadOfficeBurglaryFinding);
    if (level == HeadOffice) return headOffice;
    // A site that belongs to the head office makes the senior specialist's approval pointless.
    if (headOffice) return 0;
    // The senior search returns 3 or 0.
    return FirstSiteFinding(*this, activity, SeniorBurglaryFinding);
}

// A later site overwrites an earlier one. Within one site the agency test comes second, so 32
// beats 2. For example, an agency site followed by a class-listed site ends as 2 with the second
// site's code.
int CTavrin::FindLiabilityClassActivity(int* activity) const {
    *activity = -1;
    if (ActivityApprovalWaiver) return 0;
    // The class finding needs a premium on any liability cover, but the agency finding needs the
    // general-liability premium.
    const bool anyLiabilityPremium = GetLiabilityPremiumTotal() != 0;
    const bool generalPremium = GetLiabilityPremium(GeneralLiability) != 0;
    int found = 0;
    for (const CTelephely& site : SitesOf(*this)) {
        if (anyLiabilityPremium && IsClassListedLiabilityFinding(site)) {
            found = kClassListedLiability;
            *activity = SiteActivityCode(site);
        }
        if (generalPremium && SiteHasActivity(site, kInsuranceAgency)) {
            found = kAgency6512;
            *activity = kInsuranceAgency;
        }
    }
    return found;
}

// *activity takes the last site that belongs to either group, whether or not the answer turns out
// nonzero. The groups are only combined after the loop.
int CTavrin::FindGeneralLiabilityApprovalActivity(int* activity) const {
    *activity = -1;
    bool groupA = false, groupB = false;
    for (const CTelephely& site : SitesOf(*this)) {
        const bool inA = SiteIsAmong(site, kGeneralLiabilityGroupA);
        const bool inB = SiteIsAmong(site, kGeneralLiabilityGroupB);
        if (inA || inB) *activity = SiteActivityCode(site);
        groupA = groupA || inA;
        groupB = groupB || inB;
    }
    const bool general = GetLiabilityPremium(GeneralLiability) != 0;
    // Group A needs the approval for employer's or product liability taken without general liability.
    const bool answerA = groupA && !general && GetLiabilityPremiumTotal() != 0 &&
                         (GetLiabilityPremium(EmployerLiability) != 0 || GetLiabilityPremium(ProductLiability) != 0);
    // Group B needs the approval only when general liability has a premium.
    const bool answerB = groupB && general;
    // The answer is 1 or 0, never an activity code.
    return answerA || answerB;
}

// The three listed-activity searches share one activity test, IsSpecialRiskActivityCode. They
// differ only in which cover's premium must be nonzero.
int CTavrin::FindGeneralLiabilityListedActivity(int* activity) const {
    return FindHeadOfficeListedActivity(*this, GeneralLiability, activity);
}

int CTavrin::FindEmployerLiabilityListedActivity(int* activity) const {
    return FindHeadOfficeListedActivity(*this, EmployerLiability, activity);
}

int CTavrin::FindProductLiabilityListedActivity(int* activity) const {
    return FindHeadOfficeListedActivity(*this, ProductLiability, activity);
}

// General liability has no counterpart here; its agency finding comes from
// FindLiabilityClassActivity.
int CTavrin::FindEmployerLiability6512(int* activity) const {
    return FindAgency6512WithPremium(*this, EmployerLiability, activity);
}

int CTavrin::FindProductLiability6512(int* activity) const {
    return FindAgency6512WithPremium(*this, ProductLiability, activity);
}

// The employer's counterpart of the liability-class finding is switched off.
int CTavrin::FindEmployerLiabilityClassActivity(int* activity) const {
    *activity = -1;
    // The answer is always 0, with *activity at -1.
    return 0;
}

// When the offer has no product liability, or carries the landlord's clause, the answer is 0
// before any site is looked at.
int CTavrin::FindProductLiabilityApprovalActivity(int* activity) const {
    *activity = -1;
    if (HeaderOf(*this).NoProductLiability || (HeaderOf(*this).ClauseFlags & kLandlordClauseBit)) return 0;
    // The premium is not 0 exactly when the tariff gives one or the minimum of funeral services
    // applies (some site of activity 9303 and a turnover).
    const bool needsApproval = GetLiabilityPremium(ProductLiability) != 0;
    // The result is 1 with the last matching site's code, or 0.
    int found = 0;
    for (const CTelephely& site : SitesOf(*this)) {
        if (needsApproval && SiteIsAmong(site, kProductLiabilityApprovalActivities)) {
            found = 1;
            *activity = SiteActivityCode(site);
        }
    }
    return found;
}

// Every activity must be the office, and the product-liability activity approval bit must be clear
// in set A.
int CTavrin::AllActivitiesAre0000() const {
    return AllSiteActivitiesAreOffice(*this) && !(ApprovalFlagsA & kProductActivityApprovalBit);
}

// *activity is 0 when no site has an activity and -1 otherwise. The answer needs at least one
// activity, all of them the office, and no landlord's clause. An offer with no activities
// therefore answers 0 with activity 0.
int CTavrin::IsProductLiabilityBlockedFor0000(int* activity) const {
    const bool anyActivity = std::ranges::any_of(SitesOf(*this), [](const CTelephely& s) {
        return SiteActivityCode(s) >= 0;
    });
    *activity = anyActivity ? -1 : 0;
    return AllSiteActivitiesAreOffice(*this) && !(HeaderOf(*this).ClauseFlags & kLandlordClauseBit);
}

// The building sum is widened to 64 bits before it is compared with kLargeOfficeBuildingSum.
int CTavrin::HasLarge0000Site() const {
    return std::ranges::any_of(SitesOf(*this), [](const CTelephely& site) {
        return SiteHasActivity(site, kOffice) && static_cast<std::int64_t>(site.GetBuildingSum()) >= kLargeOfficeBuildingSum;
    });
}

// The searches short-circuit, so *activity holds the code from the first search that succeeds. If
// none succeeds, FindProductLiability6512 runs last and leaves -1.
int CTavrin::ProductLiabilityNeedsHeadOffice(int* activity) const {
    return FindProductLiabilityListedActivity(activity) || FindProductLiabilityApprovalActivity(activity) ||
           IsProductLiabilityBlockedFor0000(activity) || FindProductLiability6512(activity);
}

// Results: 2 class-listed liability, 1 class-listed burglary, 34 cash of a cash-handling business,
// 31 agency with burglary, 33 agency with property, and 35, 36 or 37 agency with employer's,
// general or product liability and no property premium. Within a site the last applicable test
// wins, and a later site overwrites an earlier one.
int CTavrin::FindApprovalActivityAnyCover(int* activity) const {
    *activity = -1;
    const bool anyLiabilityPremium = GetLiabilityPremiumTotal() != 0;
    int result = 0;
    for (const CTelephely& site : SitesOf(*this)) {
        const int code = SiteActivityCode(site);
        if (code < 0) continue;
        auto found = [&](int kind) {
            result = kind;
            *activity = code;
        };
        // The state before this site is kept so that a cash-handling site without cash cover can
        // undo its own findings.
        const int earlierResult = result;
        const int earlierActivity = *activity;
        const bool burglaryPremium = site.GetBurglaryPremium() != 0;
        if (anyLiabilityPremium && IsClassListedLiabilityFinding(site)) found(2);
        if (burglaryPremium && IsClassListedActivity(site, HazardBurglary)) found(1);
        // Undoing also drops this site's class-listed findings, because they were recorded under
        // the same code.
        if (code == kCashHandling) {
            if (burglaryPremium && site.BurglaryCash && site.CashSum != 0) {
                found(34);
            } else {
                // Without cash cover this site needs nothing: it takes back only what it found
                // itself, so an earlier site's finding is reported whatever the order of the sites.
                result = earlierResult;
                *activity = earlierActivity;
            }
        }
        // An agency site with a burglary and a property premium ends as 33. Without a property
        // premium, the offer-wide liability premiums are tried in order, so product liability's 37
        // wins when it has a premium.
        if (code == kInsuranceAgency) {
            if (burglaryPremium) found(31);
            if (site.GetPropertyPremium() != 0) {
                found(33);
            } else {
                if (GetLiabilityPremium(EmployerLiability) != 0) found(35);
                if (GetLiabilityPremium(GeneralLiability) != 0) found(36);
                if (GetLiabilityPremium(ProductLiability) != 0) found(37);
            }
        }
    }
    return result;
}

// The date is ignored. The office code counts as a priority trade only when some office site is
// large.
int CTavrin::IsPriorityTrade(int code, const COleDateTime&) const {
    if (code < 0) return 0;
    const bool listed = std::ranges::any_of(g_PriorityTradeTable, [code](const PriorityTrade& t) { return t.Code == code; });
    return listed && (code != kOffice || HasLarge0000Site());
}

// A site without an activity fails this test, because IsPriorityTrade answers 0 for negative
// codes. An empty list of sites answers true.
int CTavrin::AllSitesArePriorityTrades() const {
    return std::ranges::all_of(SitesOf(*this), [this](const CTelephely& site) {
        return IsPriorityTrade(SiteActivityCode(site), COleDateTime());
    });
}

// All four arguments are ignored. Each site is tested with a default date.
int CTavrin::AnySiteIsPriorityTrade(int, int, const COleDateTime&, const COleDateTime&) const {
    return std::ranges::any_of(SitesOf(*this), [this](const CTelephely& site) {
        return IsPriorityTrade(SiteActivityCode(site), COleDateTime());
    });
}

// The term and start values are passed on, but the callee does not use them.
int CTavrin::AnySiteIsPriorityTradeAtStart() const {
    return AnySiteIsPriorityTrade(HeaderOf(*this).TermKind, CoverStartKnown, CoverStartDate, HeaderOf(*this).FixedTermStart);
}

// HasActivity compares numerically, so a code text of "5200" matches.
int CTavrin::HasActivity5200() const { return HasActivity(5200); }

// A pharmacy site counts only when it also has additional costs.
int CTavrin::HasActivity5231Or5232() const {
    return std::ranges::any_of(SitesOf(*this), [](const CTelephely& site) {
        return site.AdditionalCosts != 0 && SiteIsAmong(site, kPharmacies);
    });
}

// A winery site needs a nonzero amount and a limit index above 0.
int CTavrin::HasWinery1593Or1594() const {
    return std::ranges::any_of(SitesOf(*this), [](const CTelephely& site) {
        return SiteIsAmong(site, kWineries) && site.Winery.Amount != 0 &&
               site.Winery.LimitIndex > 0;
    });
}
