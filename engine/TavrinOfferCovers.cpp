// The offer-level covers besides liability: business interruption, courier robbery, goods in
// transit, glass (first loss, or the itemised glass of the sites) and the solar plants' business
// interruption.
#include <array>
#include <cstdint>

#include "document/CTavrin.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "engine/PrintedPremiums.h"
#include "engine/SiteSums.h"
#include "engine/TariffTables.h"

namespace {

// The parts index both the array that TransitRatesTaken returns and the transit rate tables, so
// base, loading and theft always sit at positions 0, 1 and 2.
enum TransitRatePart { TransitBase = 0, TransitLoading = 1, TransitTheft = 2 };

// Widens a stored amount to ULONGLONG, so that it is multiplied by a rate or added to another
// amount as a 64-bit value rather than as an int.
ULONGLONG Amount(int stored) { return static_cast<ULONGLONG>(stored); }

// The period factor times the fire class's rate is rounded to two decimals before any basis is
// applied, and GetOfferCoverFigures shows this same rounded rate.
double InterruptionRate(const CTavrin& offer, int fireClass) {
    return Round2Decimals(CTavrin::GetInterruptionRatioFactor(HeaderOf(offer).InterruptionPeriodChoice) *
                          offer.GetInterruptionRate(fireClass));
}

// The base rate, and the loading and theft rates when they are taken (0 otherwise): rate(part).
template <class Rate>
std::array<double, 3> TransitRatesTaken(const CTavrin& offer, Rate rate) {
    // The base rate is always taken; loading and theft give 0.0 unless ticked in the header, so
    // callers can add or index all three parts without checks.
    const CAjanlat& h = HeaderOf(offer);
    return {rate(TransitBase), h.TransitLoading ? rate(TransitLoading) : 0.0, h.TransitTheft ? rate(TransitTheft) : 0.0};
}

std::array<double, 3> TransitRatesTaken(const CTavrin& offer) {
    // The offer's own transit rates are the default source; GetOfferCoverFigures passes the tariff
    // table instead to get the rates before the multiplier.
    return TransitRatesTaken(offer, [&offer](int part) { return offer.GetTransitRate(part); });
}

// The three vehicles' values, which the transit premium is charged on.
double TransitValues(const CTavrin& offer) {
    const CAjanlat& h = HeaderOf(offer);
    // Each value is turned into a double before it is added, so this sum is a double and is not
    // saturated.
    return static_cast<double>(Amount(h.TransitValue1)) + Amount(h.TransitValue2) + Amount(h.TransitValue3);
}

}  // namespace

// The full amount is priced; the period gives the factor (and the limit shown).
ULONGLONG CTavrin::GetInterruptionPremium() const {
    // For example, a rounded rate of 0.15 on a basis of 1,000,000 gives 150,000.
    return static_cast<ULONGLONG>(RoundToInt64(InterruptionRate(*this, GetMaxFireClass()) * Amount(HeaderOf(*this).InterruptionBasis)));
}

ULONGLONG CTavrin::GetCourierRobberyPremium() const { return CalcCourierRobberyPremium(Amount(HeaderOf(*this).CourierRobberySum)); }

// Truncated, not rounded.
ULONGLONG CTavrin::CalcCourierRobberyPremium(ULONGLONG sum) const {
    // For example, a product of 1234.9 gives 1234.
    return static_cast<ULONGLONG>(TruncateToInt64(GetCourierRobberyRate() * sum));
}

ULONGLONG CTavrin::GetTransitPremium() const {
    const std::array<double, 3> rates = TransitRatesTaken(*this);
    // The three parts are added before one multiplication and one rounding, so this premium can
    // differ by a unit from the sum of GetTransitPartPremiums, which rounds each part on its own.
    const double rate = rates[TransitBase] + rates[TransitLoading] + rates[TransitTheft];
    return static_cast<ULONGLONG>(RoundToInt64(TransitValues(*this) * rate));
}

ULONGLONG CTavrin::GetGlassPremium(int firstLoss, int limitIndex) const {
    return GetGlassPremiumExcept(firstLoss, limitIndex, 0);
}

// The first-loss premium does not depend on the sites.
ULONGLONG CTavrin::GetGlassPremiumExcept(int firstLoss, int limitIndex, int site) const {
    // Itemised glass adds every site's glass premium except the given site and ignores the limit
    // index.
    if (!firstLoss) return SumSitePremiums(*this, &CTelephely::GetItemisedGlassPremium, site);
    // An invalid limit choice prices first-loss glass at 0 instead of reading outside the table.
    if (!CAjanlat::IsValidGlassLimitIndex(limitIndex)) return 0;
    return static_cast<ULONGLONG>(RoundHalfUp64(TableAt(g_GlassFirstLossPremiumTable, limitIndex) * HeaderOf(*this).GlassMultiplier));
}

ULONGLONG CTavrin::GetSolarInterruptionPremium() const { return HeaderOf(*this).SolarInterruption.GetPremium(); }

std::array<ULONGLONG, 3> GetTransitPartPremiums(const CTavrin& offer) {
    const std::array<double, 3> rates = TransitRatesTaken(offer);
    std::array<ULONGLONG, 3> parts{};
    // Each part is rounded and saturated separately, and untaken parts come out as 0.
    for (std::size_t i = 0; i < rates.size(); ++i) parts[i] = SaturatedPremium(RoundToInt64(TransitValues(offer) * rates[i]));
    return parts;
}

OfferCoverFigures CTavrin::GetOfferCoverFigures() const {
    const CAjanlat& h = HeaderOf(*this);
    OfferCoverFigures f;
    // Each tariff rate is found by RateBeforeMultiplier from the offer's rate, the cover's header
    // multiplier and the base rate from the table.
    f.CourierTariffRate = RateBeforeMultiplier(GetCourierRobberyRate(), h.CourierRobberyMultiplier, g_CourierRobberyRate);
    f.FireClass = GetMaxFireClass();
    f.InterruptionTariffRate = RateBeforeMultiplier(GetInterruptionRate(f.FireClass), h.InterruptionMultiplier,
                                                    TableAt(g_InterruptionClassRateTable, f.FireClass));
    f.InterruptionRate = InterruptionRate(*this, f.FireClass);
    const std::array<double, 3> rates = TransitRatesTaken(*this);
    // The table rates follow the same taken or untaken rule, so an untaken part is 0 in both
    // arrays.
    const std::array<double, 3> tariffRates =
        TransitRatesTaken(*this, [](int part) { return TableAt(g_TransitRateTable, part); });
    for (std::size_t i = 0; i < rates.size(); ++i)
        f.TransitTariffRates[i] = RateBeforeMultiplier(rates[i], h.TransitMultiplier, tariffRates[i]);
    // This is the same summed rate that GetTransitPremium multiplies by the vehicle values.
    f.TransitRate = rates[TransitBase] + rates[TransitLoading] + rates[TransitTheft];
    // Unlike TransitValues, which adds in double, this total adds the three values in 64 bits and
    // saturates.
    f.TransitSum = SaturatedPremium(std::uint64_t{Amount(h.TransitValue1)} + Amount(h.TransitValue2) +
                                    Amount(h.TransitValue3));
    return f;
}
