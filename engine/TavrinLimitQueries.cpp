// Fixed limits that only the head office may exceed, the cap on the tariff discounts, and the
// minimums the print gate and the offer page check.
#include <array>
#include <cstdint>
#include <utility>

#include "document/CTavrin.h"
#include "engine/OfferSites.h"
#include "engine/TariffTables.h"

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
    unsigned PremiumBelow;
    int FirstDisallowedIndex;
};
constexpr std::array<QuantityDiscountBound, 3> kQuantityDiscountBounds{{{100'000, 3}, {500'000, 4}, {1'000'000, 5}}};
constexpr int kFirstQuantityDiscountNeedingPremium = 2;

}  // namespace

int CTavrin::IsCourierRobberySumOverLimit() const { return Header.CourierRobberySum > kCourierRobberyLimit; }

int CTavrin::IsTransitSumOverLimit() const {
    return Header.TransitValue1 > kTransitLimitPerVehicle || Header.TransitValue2 > kTransitLimitPerVehicle ||
           Header.TransitValue3 > kTransitLimitPerVehicle;
}

int CTavrin::IsInterruptionLimitOverLimit() const {
    return std::int64_t{GetInterruptionLimit(Header.InterruptionBasis, Header.InterruptionPeriodChoice)} >
           kInterruptionLimit;
}

int CTavrin::IsElectricalSumOverLimit() const { return ElectricalSums(*this) > kElectricalLimit; }

int CTavrin::IsLargeRisk() const {
    return TotalSum(*this) > kLargeTotalSum || MovablesSum(*this) > kLargeMovables ||
           ElectricalSums(*this) > kLargeElectrical || Header.Turnover > kLargeTurnover ||
           Header.InterruptionBasis > kLargeInterruptionBasis;
}

int CTavrin::TariffDiscountExceedsCap() const {
    // Every component of the tariff discount but the agent's (component 4), with its stored choice.
    const std::array<std::pair<unsigned, int>, 9> components{{{0, Header.TermDiscount},
                                                              {1, Header.StartUpDiscount},
                                                              {2, Header.QuantityDiscountChoice},
                                                              {3, Header.LoyaltyDiscountChoice},
                                                              {5, Header.PriorityTradeDiscountChoice},
                                                              {6, BusinessPolicyDiscount},
                                                              {7, Header.SpecialistDiscountChoice},
                                                              {8, Header.RiskDiscountChoice},
                                                              {9, Header.DirectDebitDiscountChoice}}};
    double percent = 0;
    for (const auto& [component, choice] : components) percent += GetDiscountComponent(component, choice);
    return percent > kTariffDiscountCap;
}

// The offer page does not check its discount inputs against the cap; the approval rule does.
int CTavrin::DiscountInputsExceedCap() const { return 0; }

int CTavrin::IsQuantityDiscountNotAllowed() {
    return Header.QuantityDiscountChoice >= kFirstQuantityDiscountNeedingPremium &&
           GetTotalAnnualPremium() < kQuantityDiscountBounds[0].PremiumBelow;
}

int CTavrin::GetDisallowedQuantityDiscount() {
    const unsigned premium = GetTotalAnnualPremium();
    int disallowed = 0;
    for (const QuantityDiscountBound& bound : kQuantityDiscountBounds)
        if (premium < bound.PremiumBelow && Header.QuantityDiscountChoice >= bound.FirstDisallowedIndex)
            disallowed = bound.FirstDisallowedIndex;
    return disallowed;
}

unsigned CTavrin::GetInstalmentBelowMinimum() {
    const unsigned instalment = Header.TermKind == 1 ? GetFixedTermPremium() : GetInstalmentAmount();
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
    const std::int64_t withMinimums = std::int64_t{ApplyComputerMinimumB(extras, flaggedSums)} +
                                      ApplyComputerMinimum(bases, sums);
    return premiums != withMinimums;
}
