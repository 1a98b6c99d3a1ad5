// Fixed limits that only the head office may exceed, the cap on the tariff discounts, and the
// minimums the print gate and the offer page check.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "document/CTavrin.h"
#include "document/FixedTerm.h"
#include "engine/OfferSites.h"
#include "engine/TariffTables.h"
#include "engine/UnderwritingThresholds.h"
#include "engine/PageValues.h"

namespace {

constexpr int kCourierRobberyLimit = 2'000;
constexpr int kTransitLimitPerVehicle = 5'000;
constexpr std::int64_t kInterruptionLimit = 100'000;
constexpr std::int64_t kElectricalLimit = 100'000;
constexpr double kTariffDiscountCap = 55;
constexpr int kInstalmentMinimum = 5'000;

// Large risks: the report of missing data reminds of the documents they need.
constexpr std::int64_t kLargeTotalSum = 400'000;
constexpr std::int64_t kLargeMovables = 200'000;
constexpr std::int64_t kLargeElectrical = 100'000;
constexpr int kLargeTurnover = 1'000'000;
constexpr int kLargeInterruptionBasis = 100'000;

// The quantity discount the offer's premium allows: each row gives the first discount index that
// a total annual premium below the bound does not allow.
struct QuantityDiscountBound {
    ULONGLONG PremiumBelow;
    int FirstDisallowedIndex;
};
constexpr std::array<QuantityDiscountBound, 3> kQuantityDiscountBounds{{{100'000, 3}, {500'000, 4}, {1'000'000, 5}}};
constexpr int kFirstQuantityDiscountNeedingPremium = 2;

}  // namespace

int CTavrin::IsCourierRobberySumOverLimit() const { return HeaderOf(*this).CourierRobberySum > kCourierRobberyLimit; }

int CTavrin::IsTransitSumOverLimit() const {
    return HeaderOf(*this).TransitValue1 > kTransitLimitPerVehicle || HeaderOf(*this).TransitValue2 > kTransitLimitPerVehicle ||
           HeaderOf(*this).TransitValue3 > kTransitLimitPerVehicle;
}

int CTavrin::IsInterruptionLimitOverLimit() const {
    return static_cast<std::int64_t>(GetInterruptionLimit(HeaderOf(*this).InterruptionBasis, HeaderOf(*this).InterruptionPeriodChoice)) >
           kInterruptionLimit;
}

int CTavrin::IsElectricalSumOverLimit() const { return ElectricalSums(*this) > kElectricalLimit; }

int CTavrin::IsLargeRisk() const {
    return TotalSum(*this) > kLargeTotalSum || MovablesSum(*this) > kLargeMovables ||
           ElectricalSums(*this) > kLargeElectrical || HeaderOf(*this).Turnover > kLargeTurnover ||
           HeaderOf(*this).InterruptionBasis > kLargeInterruptionBasis;
}

int CTavrin::TariffDiscountExceedsCap() const {
    // Every component of the tariff discount but the agent's (component 4), with its stored choice.
    const std::array<std::pair<ULONGLONG, int>, 9> components{{{0, HeaderOf(*this).TermDiscount},
                                                              {1, HeaderOf(*this).StartUpDiscount},
                                                              {2, HeaderOf(*this).QuantityDiscountChoice},
                                                              {3, HeaderOf(*this).LoyaltyDiscountChoice},
                                                              {5, HeaderOf(*this).PriorityTradeDiscountChoice},
                                                              {6, BusinessPolicyDiscountOf(*this)},
                                                              {7, HeaderOf(*this).SpecialistDiscountChoice},
                                                              {8, HeaderOf(*this).RiskDiscountChoice},
                                                              {9, HeaderOf(*this).DirectDebitDiscountChoice}}};
    double percent = 0;
    for (const auto& [component, choice] : components) percent += GetDiscountComponent(component, choice);
    return percent > kTariffDiscountCap;
}

// The offer page does not check its discount inputs against the cap; the approval rule does.
int CTavrin::DiscountInputsExceedCap() const { return 0; }

bool AllowsQuantityDiscount(ULONGLONG annualPremium) { return annualPremium >= kQuantityDiscountBounds[0].PremiumBelow; }

int CTavrin::IsQuantityDiscountNotAllowed() {
    return HeaderOf(*this).QuantityDiscountChoice >= kFirstQuantityDiscountNeedingPremium &&
           !AllowsQuantityDiscount(GetTotalAnnualPremium());
}

int CTavrin::GetDisallowedQuantityDiscount() {
    const ULONGLONG premium = GetTotalAnnualPremium();
    int disallowed = 0;
    for (const QuantityDiscountBound& bound : kQuantityDiscountBounds)
        if (premium < bound.PremiumBelow && HeaderOf(*this).QuantityDiscountChoice >= bound.FirstDisallowedIndex)
            disallowed = bound.FirstDisallowedIndex;
    return disallowed;
}

namespace {

// The instalment to pay: for a fixed term the term's single premium.
ULONGLONG PayableInstalment(CTavrin& offer) {
    return IsFixedTerm(HeaderOf(offer).TermKind) ? offer.GetFixedTermPremium() : offer.GetInstalmentAmount();
}

}  // namespace

ULONGLONG CTavrin::GetInstalmentBelowMinimum() {
    const ULONGLONG instalment = PayableInstalment(*this);
    return instalment < kInstalmentMinimum ? instalment : 0;
}

int CTavrin::IsComputerMinimumPremiumApplied() const {
    std::int64_t premiums = 0, extras = 0, flaggedSums = 0, bases = 0, sums = 0;
    for (const CTelephely& site : SitesOf(*this)) {
        premiums += site.GetComputerPremium();
        extras += site.GetComputerExtraPremium();
        flaggedSums += site.GetFlaggedComputerSum();
        bases += site.GetComputerBasePremium();
        sums += site.GetComputerSum();
    }
    const std::int64_t withMinimums = static_cast<std::int64_t>(ApplyComputerMinimumB(extras, flaggedSums)) +
                                      ApplyComputerMinimum(bases, sums);
    return premiums != withMinimums;
}
