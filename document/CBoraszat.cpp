/*
 * Holds a site's winery clause and prices it. The base premium is the amount times the rate of the
 * chosen limit row. When AutoMinimum is set, CalcPremium replaces PremiumFactor with the factor
 * that lifts the base premium to 100 000 Ft. The remaining members test the limit against the
 * user, approvals, the amount and the site's activity code.
 */
#include "document/CBoraszat.h"

#include <cmath>

#include "document/ActivityTable.h"
#include "document/CTavrin.h"
#include "document/RecordProtocol.h"
#include "document/Rounding.h"
#include "document/ShellGlobals.h"
#include "document/TableAt.h"

// The columns are text, rate per mille and limit in eFt; row 0 means no cover.
const std::array<WineryLimitRow, 8> g_WineryLimitTable{{
    {"---", 0, 0},
    {"1.000 eFt/kár/év", 4, 1'000},
    {"2.000 eFt/kár/év", 5, 2'000},
    {"5.000 eFt/kár/év", 6, 5'000},
    {"10.000 eFt/kár/év", 8, 10'000},
    {"20.000 eFt/kár/év", 10, 20'000},
    {"30.000 eFt/kár/év", 10, 30'000},
    {"50.000 eFt/kár/év", 10, 50'000},
}};

namespace {

// Out-of-range indexes read this row.
constexpr WineryLimitRow kNoLimit{"", 0, 0};
constexpr int kAutoMinimumVersion = 67;
constexpr double kFactorTolerance = 0.0001;
constexpr int kHighestOrdinaryLimit = 4;  // above it the limit is 20 000 eFt or more
constexpr double kLargestLimitShare = 0.2;
constexpr int kWineryCodes[] = {1593, 1594};

WineryLimitRow LimitRow(int index) { return TableAt(g_WineryLimitTable, index, kNoLimit); }

}  // namespace

CBoraszat& CBoraszat::CopyFrom(const CBoraszat& other) {
    *this = other;
    return *this;
}

int CBoraszat::CountDifferences(const CBoraszat& other) const {
    const int differences =
        record::CountDifferences(*this, other, &CBoraszat::LimitIndex, &CBoraszat::Amount, &CBoraszat::AutoMinimum);
    // The factor is compared with a tolerance, not exactly.
    return differences + (std::fabs(PremiumFactor - other.PremiumFactor) > kFactorTolerance ? 1 : 0);
}

void CBoraszat::Reset() { *this = CBoraszat(); }

void CBoraszat::Serialize(CArchive& ar) {
    record::ExchangeAll(ar, LimitIndex, Amount, PremiumFactor);
    // From version 67 on, the file stores the flag after the factor.
    if (record::Carries(ar, kAutoMinimumVersion))
        record::Exchange(ar, AutoMinimum);
    else
        AutoMinimum = 1;
}

double CBoraszat::GetLimitRate(int index) { return LimitRow(index).Rate; }

CString CBoraszat::GetLimitText(int index) { return LimitRow(index).Text; }

CString CBoraszat::GetDeductibleText() { return "20%, min. 100.000 Ft"; }

ULONGLONG CBoraszat::GetMinimumPremium() { return kMinimumPremium; }

ULONGLONG CBoraszat::CalcBasePremium(ULONGLONG amount, int index) {
    // Amount in eFt times a per-mille rate gives forints: 10 000 eFt at index 4 (rate 8) gives 80
    // 000 Ft.
    return static_cast<ULONGLONG>(RoundToInt64(amount * GetLimitRate(index)));
}

double CBoraszat::CalcMinimumPremiumFactor(ULONGLONG amount, int index) {
    const ULONGLONG base = CalcBasePremium(amount, index);
    if (base == 0 || base >= kMinimumPremium) return 1.0;
    // For example, a base of 30 000 gives 3.33, but 30 000 × 3.33 = 99 900 is short, so the next
    // hundredth, 3.34, is used and gives 100 200.
    const double factor = Round2ViaText(static_cast<double>(kMinimumPremium) / base);
    if (static_cast<ULONGLONG>(RoundToInt64(base * factor)) < kMinimumPremium) return Round2ViaText(factor + 0.01);
    return factor;
}

double CBoraszat::CalcFactorKeepingMinimum(ULONGLONG amount, int index, double factor) {
    const std::int64_t premium = RoundToInt64(CalcBasePremium(amount, index) * factor);
    // A premium at or above the minimum keeps the factor set by hand.
    if (premium >= static_cast<int>(kMinimumPremium)) return factor;
    return CalcMinimumPremiumFactor(amount, index);
}

// A negative factor, which only a damaged file can hold, prices the module at 0.
ULONGLONG CBoraszat::CalcPremium(ULONGLONG amount, int index) {
    // Returns before the factor is touched, so PremiumFactor keeps its value for an empty or
    // uncovered module.
    if (amount == 0 || index == 0) return 0;
    const ULONGLONG base = CalcBasePremium(amount, index);
    // This writes the member, so each call under the automatic minimum overwrites any factor set
    // by hand; this is why GetPremium is not const.
    if (AutoMinimum != 0) PremiumFactor = base >= kMinimumPremium ? 1.0 : CalcMinimumPremiumFactor(amount, index);
    const std::int64_t premium = RoundToInt64(base * PremiumFactor);
    return premium < 0 ? 0 : static_cast<ULONGLONG>(premium);
}

ULONGLONG CBoraszat::GetPremium() { return CalcPremium(static_cast<ULONGLONG>(Amount), LimitIndex); }

int CBoraszat::IsHighLimit() const { return LimitIndex > kHighestOrdinaryLimit ? 1 : 0; }

int CBoraszat::IsHighLimitForUser(int index) {
    // Head office users are never flagged, whatever the limit.
    return g_UserMode != UserMode::HeadOffice && index > kHighestOrdinaryLimit ? 1 : 0;
}

int CBoraszat::IsHighLimitApproved(int index) {
    constexpr int kHighLimitRule = 51;
    return IsHighLimitForUser(index) != 0 && g_Offer.Approvals.HasApproval(kHighLimitRule) != 0 &&
                   g_Offer.GetPrintApproval() != 0
               ? 1
               : 0;
}

int CBoraszat::ExceedsAmount(int value) const { return value < Amount ? 1 : 0; }

int CBoraszat::IsLimitAboveFifthOfAmount() const { return LimitAboveFifthOfAmount(Amount, LimitIndex); }

int CBoraszat::LimitAboveFifthOfAmount(int amount, int index) {
    if (amount == 0 || index < 1) return 0;
    // For example, an amount of 40 000 eFt at index 5 has a limit of 20 000 eFt, above its fifth
    // of 8 000, so the result is 1.
    return amount * kLargestLimitShare < LimitRow(index).Limit ? 1 : 0;
}

int CBoraszat::IsWineryActivity(int activity) {
    const int code = GetActivityCodeNumber(activity);
    return code == kWineryCodes[0] || code == kWineryCodes[1] ? 1 : 0;
}

int CBoraszat::IsNotWineryActivity(int activity) { return IsWineryActivity(activity) ? 0 : 1; }

int CBoraszat::IsNotWineryActivityOfSite(int site) {
    const CTelephely* owner = g_Offer.SiteAt(site);
    // A missing site is passed as activity -1.
    return IsNotWineryActivity(owner ? owner->ActivityIndex : -1);
}
