// Sums over the sites in use of an offer, and premium totals that never wrap.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "document/CTavrin.h"
#include "document/Rounding.h"
#include "engine/PageValues.h"

// A premium total held in 64 bits; a negative one counts as 0.
inline ULONGLONG SaturatedPremium(std::int64_t total) { return total < 0 ? 0 : static_cast<ULONGLONG>(total); }
inline ULONGLONG SaturatedPremium(std::uint64_t total) { return total; }

// The largest total (forints, or eFt for sums): a total that would go beyond it stays at it.
inline constexpr std::uint64_t kLargestTotal = kPremiumCeiling;

// a + b, held at the largest total instead of wrapping.
inline std::uint64_t AddToTotal(std::uint64_t a, std::uint64_t b) {
    return a >= kLargestTotal || b >= kLargestTotal - a ? kLargestTotal : a + b;
}

// Premiums of one site or one row of a summary added in 64 bits.
inline ULONGLONG AddPremiums(std::initializer_list<ULONGLONG> premiums) {
    std::uint64_t total = 0;
    for (ULONGLONG premium : premiums) total = AddToTotal(total, premium);
    return SaturatedPremium(total);
}

// A rate that the tariff gives with a cover's internal multiplier in it, shown without it: divided
// back by the multiplier, or, where a multiplier of 0 leaves nothing to divide, the tariff's own
// rate.
inline double RateBeforeMultiplier(double rate, double multiplier, double tariffRate) {
    return multiplier != 0 ? rate / multiplier : tariffRate;
}

// value(site) added in 64 bits over the sites in use, leaving out site number except (1-based; 0
// leaves out none); the total stays at the largest instead of wrapping.
template <class Offer, class Value>
std::uint64_t SumSites(Offer& offer, Value value, int except = 0) {
    std::uint64_t total = 0;
    for (int index = 0; index < offer.SitesInUse(); ++index)
        if (index + 1 != except) total = AddToTotal(total, static_cast<std::uint64_t>(value(SiteOf(offer, index))));
    return total;
}

// A site getter added over the sites in use, leaving out site number except.
template <class Offer, class Result>
std::uint64_t SumSites(Offer& offer, Result (CTelephely::*getter)() const, int except = 0) {
    return SumSites(offer, [getter](const CTelephely& site) { return (site.*getter)(); }, except);
}

// Sums insured (eFt) add up in 64 bits: the sites' largest sums go beyond 32.
inline ULONGLONG SumSiteAmounts(const CTavrin& offer, ULONGLONG (CTelephely::*sum)() const, int except = 0) {
    return SumSites(offer, sum, except);
}

// Premiums add up without wrapping.
inline ULONGLONG SumSitePremiums(const CTavrin& offer, ULONGLONG (CTelephely::*premium)() const, int except = 0) {
    return SaturatedPremium(SumSites(offer, premium, except));
}

// The sums of all sites that band the site premiums (offer size, burglary size, computer band).
// Every site premium asks for them, so while one answer prices the whole offer they are computed
// once, when the answer begins, and dropped when it is given; nothing outlives the answer.
class BandingSumsScope {
public:
    // An answer that asks for the offer's premium many times over (the check of the printed pages)
    // may keep the offer's premium lines as well: worked out on the first question asked while no
    // page's values stand in for the offer's, and given again to every such question after it.
    enum class Keeps { Sums, SumsAndPremiumLines };
    using PremiumLines = std::array<ULONGLONG, 12>;

    explicit BandingSumsScope(const CTavrin& offer, Keeps keeps = Keeps::Sums);
    ~BandingSumsScope();
    BandingSumsScope(const BandingSumsScope&) = delete;
    BandingSumsScope& operator=(const BandingSumsScope&) = delete;

    // The scope of the answer now pricing offer, or null.
    static const BandingSumsScope* Of(const CTavrin& offer);
    // Where an answer now pricing offer keeps its premium lines, or null.
    static std::optional<PremiumLines>* PremiumLinesKeptFor(const CTavrin& offer);

    const ULONGLONG PropertySums;
    const ULONGLONG BurglarySums;
    const ULONGLONG ComputerSums;

private:
    const CTavrin& m_offer;
    const Keeps m_keeps;
    mutable std::optional<PremiumLines> m_premiumLines;
    const BandingSumsScope* m_outer;
};
