// Whether a sum, limit, turnover or age of the offer lies above what an authority level may
// accept. The lower level's answer yields to a granted approval of the higher level, so that only
// one of the two rules is asked for.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "document/CTavrin.h"
#include "engine/OfferSites.h"
#include "engine/PageValues.h"
#include "engine/UnderwritingThresholds.h"

namespace {

using enum UserMode;

// Liability limit indexes, counted from 0 in the order of the liability limit table.
constexpr int kHighestSpecialistLimit = 12;
// In the specialist band, general liability runs from index 7 to 12 and employer's liability from
// 3 to 12. Above 12 only the head office may accept.
constexpr int kFirstSpecialistGeneralLimit = 7;
constexpr int kFirstSpecialistEmployerLimit = 3;
// Product liability reaches the specialist only at exactly index 3; any index above 3 goes to the
// head office.
constexpr int kSpecialistProductLimit = 3;

constexpr std::int64_t kHeadOfficeTurnover = 3'000'000;
constexpr std::int64_t kSpecialistTurnover = 1'000'000;
constexpr std::int64_t kHeadOfficeSum = 1'400'000;
constexpr std::int64_t kSeniorTotalSum = 400'000;
constexpr std::int64_t kSeniorMovables = 200'000;
constexpr std::int64_t kHeadOfficeComputerSum = 100'000;
constexpr std::int64_t kSpecialistComputerSum = 10'000;
constexpr std::int64_t kHeadOfficeGlassLimit = 1'000;
constexpr std::int64_t kSpecialistGlassLimit = 150;
constexpr std::int64_t kHeadOfficeUnlistedEquipment = 50'000;
// This threshold is compared with the vandalism limit multiplied by 1,000, not with the text's own
// number.
constexpr std::int64_t kVandalismLimitFt = 1'000'000;
constexpr ULONGLONG kVandalismMinimumPremium = 100'000;
// The annual premium a KVX offer needs for its first-loss glass limit choices 0 to 5.
constexpr std::array<ULONGLONG, 6> kKvxGlassLimitPremiums{0, 0, 0, 400'000, 600'000, 800'000};
constexpr std::int64_t kHeadOfficeFireClass7Sum = 200'000;
constexpr std::int64_t kSenior6512Sum = 100'000;
constexpr int kFireClass7 = 7;
constexpr int kExhibitionActivity = 1;  // "0001"

// The answer is read from the shared approval list, g_OfferApprovals.
bool NotGranted(int rule) { return !g_OfferApprovals.GetApprovalGranted(rule); }

// Both ends are inclusive, so InRange(v, 151, 1000) accepts both 151 and 1,000.
bool InRange(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

// The leading decimal number of a text (blanks and a sign before it allowed), kept in 64 bits and
// held at the 64-bit bounds, so that a long text of digits never wraps into a small limit.
std::int64_t LeadingNumber(const CString& text) {
    const std::string& bytes = text.Utf8();
    // Text that is empty or all blanks reads as 0.
    std::size_t at = bytes.find_first_not_of(" \t\r\n");
    if (at == std::string::npos) return 0;
    const bool negative = bytes[at] == '-';
    // A lone sign or a sign before a non-digit also reads as 0; "  -12abc" reads as -12.
    if (bytes[at] == '-' || bytes[at] == '+') ++at;
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
        const int digit = bytes[at] - '0';
        // Once another digit would pass the maximum, the value stays at the maximum; a string of
        // 25 digits reads as the int64 maximum.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return negative ? -value : value;
}

// Product liability with the limit of the fourth row, below what only the head office grants.
bool ProductLimitNeedsSpecialist(const CTavrin& offer) {
    // Rule 37 decides. If it has been granted, the specialist's rule is no longer asked for.
    if (HeaderOf(offer).NoProductLiability || HeaderOf(offer).ProductLiabilityLimitChoice != kSpecialistProductLimit)
        return false;
    return NotGranted(37);
}

}  // namespace

// The pointer argument is unused. The specialist answer needs the limit in the specialist band and
// rule 35 not granted; other levels answer 0.
int CTavrin::IsGeneralLiabilityLimitOverAuthority(UserMode level, int*) const {
    const int limit = HeaderOf(*this).GeneralLiabilityLimitChoice;
    if (level == HeadOffice) return limit > kHighestSpecialistLimit;
    if (level == Specialist)
        return InRange(limit, kFirstSpecialistGeneralLimit, kHighestSpecialistLimit) && NotGranted(35);
    return 0;
}

int CTavrin::IsEmployerLiabilityLimitOverAuthority(UserMode level, int*) const {
    const int limit = HeaderOf(*this).EmployerLiabilityLimitChoice;
    if (level == HeadOffice) return limit > kHighestSpecialistLimit;
    if (level == Specialist)
        return InRange(limit, kFirstSpecialistEmployerLimit, kHighestSpecialistLimit) && NotGranted(36);
    return 0;
}

// The head-office answer looks only at the limit, while the senior answer is just the exact-index
// test with rule 37.
int CTavrin::IsProductLiabilityLimitOverAuthority(UserMode level, int*) const {
    switch (level) {
    case HeadOffice:
        return !HeaderOf(*this).NoProductLiability && HeaderOf(*this).ProductLiabilityLimitChoice > kSpecialistProductLimit;
    case Specialist:
        // The activity rules 22 and 53 cover this limit themselves.
        return ProductLimitNeedsSpecialist(*this) && NotGranted(53) &&
               (g_OfferApprovals.GetApprovalGranted(22) || !g_OfferApprovals.EvaluateRule(22)) &&
               !g_OfferApprovals.EvaluateRule(53);
    // The senior specialist's answer ignores rules 22 and 53.
    case SeniorSpecialist: return ProductLimitNeedsSpecialist(*this);
    default: return 0;
    }
}

int CTavrin::IsGlassLimitOverAuthority(UserMode level) const {
    // Without a glass cover kind, or with a zero glass premium, no level is asked.
    if (HeaderOf(*this).GlassCoverKind == 0 || GetGlassPremium(HeaderOf(*this).GlassCoverKind, HeaderOf(*this).GlassLimitChoice) == 0) return 0;
    const std::int64_t limit = GetGlassLimit(HeaderOf(*this).GlassCoverKind, HeaderOf(*this).GlassLimitChoice);
    if (level == HeadOffice) return limit > kHeadOfficeGlassLimit;
    // A limit of 150 or less needs neither level, while 151 to 1,000 needs the specialist unless
    // rule 30 is granted.
    if (level == Specialist) return InRange(limit, kSpecialistGlassLimit + 1, kHeadOfficeGlassLimit) && NotGranted(30);
    return 0;
}

int CTavrin::IsTurnoverOverAuthority(UserMode level) const {
    if (level == HeadOffice) return HeaderOf(*this).Turnover > kHeadOfficeTurnover;
    // The turnover test checks no approval, so it answers the same whatever has been granted.
    if (level == Specialist) return InRange(HeaderOf(*this).Turnover, kSpecialistTurnover + 1, kHeadOfficeTurnover);
    return 0;
}

int CTavrin::IsTotalSumOverAuthority(UserMode level) const {
    const std::int64_t total = TotalSum(*this);
    if (level == HeadOffice) return total > kHeadOfficeSum;
    // Totals from 400,001 to 1,400,000 need the senior specialist unless rule 23 is granted.
    if (level == SeniorSpecialist) return InRange(total, kSeniorTotalSum + 1, kHeadOfficeSum) && NotGranted(23);
    return 0;
}

int CTavrin::IsMovablesSumOverAuthority(UserMode level) const {
    const std::int64_t movables = MovablesSum(*this);
    if (level == HeadOffice) return movables > kHeadOfficeSum;
    // Movables from 200,001 to 1,400,000 need the senior specialist unless rule 24 is granted.
    if (level == SeniorSpecialist) return InRange(movables, kSeniorMovables + 1, kHeadOfficeSum) && NotGranted(24);
    return 0;
}

int CTavrin::IsComputerSumOverAuthority(UserMode level) const {
    const std::int64_t computers = ComputerSums(*this);
    if (level == HeadOffice) return computers > kHeadOfficeComputerSum;
    // Computer sums from 10,001 to 100,000 need the specialist unless rule 28 is granted.
    if (level == Specialist)
        return InRange(computers, kSpecialistComputerSum + 1, kHeadOfficeComputerSum) && NotGranted(28);
    return 0;
}

int CTavrin::IsComputerAgeOverAuthority(UserMode level) const {
    if (level == HeadOffice) return HasComputerOfAge(1);
    // The specialist is asked only when no computer is older than 5 years but some computer is 4
    // or 5 years old.
    if (level == Specialist) return !HasComputerOfAge(1) && HasComputerOfAge(2) && NotGranted(29);
    return 0;
}

int CTavrin::IsUnlistedEquipmentOverAuthority(UserMode level) const {
    // Without unlisted equipment, or without any electrical premium, no level is asked.
    if (!HasUnlistedEquipment()) return 0;
    if (SumSiteElectricalPremiums() == 0) return 0;
    const std::int64_t equipment = ElectricalSums(*this);
    if (level == HeadOffice) return equipment > kHeadOfficeUnlistedEquipment;
    if (level == Specialist) return InRange(equipment, 1, kHeadOfficeUnlistedEquipment) && NotGranted(27);
    return 0;
}

// limit × 1000 > premium, without the product: for whole numbers that is limit > premium / 1000.
bool IsVandalismLimitAbovePremium(std::int64_t limitEft, ULONGLONG annualPremium) {
    // For whole numbers, limit × 1000 > premium holds exactly when limit > floor(premium / 1000).
    // A limit of 150 is above a premium of 149,999 (149) but not above 150,999 (150).
    return limitEft > static_cast<std::int64_t>(annualPremium / 1000);
}

bool AllowsVandalismApproval(ULONGLONG annualPremium) { return annualPremium >= kVandalismMinimumPremium; }

// A choice outside 0 to 5 gives no value.
std::optional<ULONGLONG> KvxGlassLimitMinimumPremium(int choice) {
    if (choice < 0 || choice >= static_cast<int>(kKvxGlassLimitPremiums.size())) return std::nullopt;
    return kKvxGlassLimitPremiums[static_cast<std::size_t>(choice)];
}

int CTavrin::IsVandalismLimitOverAuthority(UserMode level) {
    const std::int64_t limitEft = LeadingNumber(HeaderOf(*this).VandalismLimit);
    // The limit text is read in thousands. A zero, or a text with no leading number, asks no
    // level.
    if (limitEft == 0) return 0;
    // Held at the bounds: a limit beyond them is far above every threshold anyway.
    constexpr std::int64_t kBound = std::numeric_limits<std::int64_t>::max() / 1000;
    // Clamping first keeps the multiplication by 1,000 inside int64.
    const std::int64_t limit = std::clamp(limitEft, -kBound, kBound) * 1000;
    if (level == HeadOffice) return limit > kVandalismLimitFt;
    // For example, "1000" becomes 1,000,000, which stays below the head office. With a total
    // premium of 1,200,000, 1000 is not above 1,200, so the senior specialist is asked unless rule
    // 47 is granted.
    if (level == SeniorSpecialist)
        return limit <= kVandalismLimitFt && !IsVandalismLimitAbovePremium(limitEft, GetTotalAnnualPremium()) &&
               NotGranted(47);
    return 0;
}

int CTavrin::IsFireClass7Activity(UserMode level) const {
    if (level != HeadOffice && level != SeniorSpecialist) return 0;
    const bool found = std::ranges::any_of(SitesOf(*this), [level](const CTelephely& site) {
        const int code = SiteActivityCode(site);
        // Sites without an activity, exhibition sites (code 1) and sites whose first hazard class
        // is not 7 are skipped.
        if (code < 0 || code == kExhibitionActivity || site.HazardClass[0] != kFireClass7) return false;
        const std::int64_t sum = SiteSumInsured(site);
        return level == HeadOffice ? sum > kHeadOfficeFireClass7Sum : InRange(sum, 1, kHeadOfficeFireClass7Sum);
    });
    // Only the senior specialist's answer yields to rule 17.
    return found && (level == HeadOffice || NotGranted(17));
}

int CTavrin::IsActivity6512WithPropertyCover(UserMode level) const {
    if (level != HeadOffice && level != SeniorSpecialist) return 0;
    for (const CTelephely& site : SitesOf(*this)) {
        // Only sites carrying activity 6512 with a nonzero property premium are looked at.
        if (!SiteHasActivity(site, 6512) || site.GetPropertyPremium() == 0) continue;
        const std::int64_t sum = SiteSumInsured(site);
        // A nonzero sum above 100,000 reaches only the head office, while 1 to 100,000 answers yes
        // for both levels. No approval is consulted here.
        if (sum != 0 && (level == HeadOffice || sum <= kSenior6512Sum)) return 1;
    }
    return 0;
}
