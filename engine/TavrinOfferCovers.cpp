// The offer-level covers besides liability: business interruption, courier robbery, goods in
// transit, glass (first loss, or the itemised glass of the sites) and the solar plants' business
// interruption.
#include "document/CTavrin.h"
#include "document/Rounding.h"
#include "document/TableAt.h"
#include "engine/SiteSums.h"
#include "engine/TariffTables.h"

namespace {

enum TransitRatePart { TransitBase = 0, TransitLoading = 1, TransitTheft = 2 };

unsigned Amount(int stored) { return static_cast<unsigned>(stored); }

}  // namespace

// The full amount is priced; the period gives the factor (and the limit shown).
unsigned CTavrin::GetInterruptionPremium() const {
    const double rate =
        Round2Decimals(GetInterruptionRatioFactor(Header.InterruptionPeriodChoice) * GetInterruptionRate(GetMaxFireClass()));
    return static_cast<unsigned>(RoundToInt(rate * Amount(Header.InterruptionBasis)));
}

unsigned CTavrin::GetCourierRobberyPremium() const { return CalcCourierRobberyPremium(Amount(Header.CourierRobberySum)); }

// Truncated, not rounded.
unsigned CTavrin::CalcCourierRobberyPremium(unsigned sum) const {
    return static_cast<unsigned>(TruncateToInt64(GetCourierRobberyRate() * sum));
}

unsigned CTavrin::GetTransitPremium() const {
    const double rate = GetTransitRate(TransitBase) + (Header.TransitLoading ? GetTransitRate(TransitLoading) : 0.0) +
                        (Header.TransitTheft ? GetTransitRate(TransitTheft) : 0.0);
    const double carried = static_cast<double>(Amount(Header.TransitValue1)) + Amount(Header.TransitValue2) +
                           Amount(Header.TransitValue3);
    return static_cast<unsigned>(RoundToInt(carried * rate));
}

unsigned CTavrin::GetGlassPremium(int firstLoss, int limitIndex) const {
    return GetGlassPremiumExcept(firstLoss, limitIndex, 0);
}

// The first-loss premium does not depend on the sites.
unsigned CTavrin::GetGlassPremiumExcept(int firstLoss, int limitIndex, int site) const {
    if (!firstLoss) return SumSitePremiums(*this, &CTelephely::GetItemisedGlassPremium, site);
    if (!CAjanlat::IsValidGlassLimitIndex(limitIndex)) return 0;
    return static_cast<unsigned>(RoundHalfUp(TableAt(g_GlassFirstLossPremiumTable, limitIndex) * Header.GlassMultiplier));
}

unsigned CTavrin::GetSolarInterruptionPremium() const { return Header.SolarInterruption.GetPremium(); }
