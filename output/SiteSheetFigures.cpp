/*
 * Works out a site's property and burglary tariff figures from the offer and the site, and turns
 * amounts and multipliers into the sheet's texts. Each builder takes the factors from CTavrin's
 * tariff tables, multiplies them into one combined factor and rounds the rates to two decimals.
 * The premium methods then round sum times rate to a whole number. The burglary builder stops
 * early when the site has no burglary cover, leaving the other figures at their defaults.
 */
#include "output/SiteSheetFigures.h"

#include <cmath>

#include "document/CTavrin.h"
#include "document/MoneyText.h"
#include "document/Rounding.h"

namespace {

// A multiplier this close to 1 is no multiplier.
constexpr double kMultiplierTolerance = 0.0001;

}  // namespace

// Both rates are added before rounding, so the premium is rounded only once; for example a total
// of 1000 with rates 1.23 and 0.10 gives 1330.
double SitePropertyFigures::Premium() const {
    return static_cast<double>(RoundToInt64(totalSum * (basicRate + extendedRate)));
}

// Percent of the movables, for example 50 of 2,000,000 gives 1,000,000.
double SiteBurglaryFigures::MovablesLimit() const { return Movables() * firstRiskPercent / 100; }

double SiteBurglaryFigures::MovablesPremium() const { return static_cast<double>(RoundToInt64(rate * Movables())); }

double SiteBurglaryFigures::CashPremium() const { return static_cast<double>(RoundToInt64(cashRate * cash)); }

SitePropertyFigures PropertyFiguresOf(const CTavrin& offer, const CTelephely& site) {
    SitePropertyFigures f;
    f.totalSum = site.GetTotalSumInsured();
    // The size factor is looked up with the sum of all sites' property sums, not this site's
    // alone.
    f.sizeFactor = CTavrin::GetBasicTariffFactor(0, 0, offer.SumSitePropertySums());
    f.flammableFactor = CTavrin::GetBasicTariffFactor(1, site.FlammableStructure, f.totalSum);
    f.pipeFactor = CTavrin::GetBasicTariffFactor(2, site.ExtensivePipeNetwork, f.totalSum);
    f.deductibleFactor = CTavrin::GetBasicTariffFactor(3, site.PropertyDeductible, f.totalSum);
    // The factors are multiplied in the order the site premium multiplies them.
    f.combinedFactor = f.deductibleFactor * (f.flammableFactor * f.sizeFactor * f.pipeFactor);
    f.basicRate = Round2Decimals(site.ClassRate[0] * f.combinedFactor * site.Multiplier[SiteMultiplierSlot::Basic]);
    f.extendedRate = Round2Decimals(site.Multiplier[SiteMultiplierSlot::Extended] *
                                    (CTavrin::GetBooleanFactor(site.ExtendedCover) * f.combinedFactor));
    return f;
}

SiteBurglaryFigures BurglaryFiguresOf(const CTavrin& offer, const CTelephely& site) {
    SiteBurglaryFigures f;
    f.applies = !site.NoBurglaryCover && site.GetBurglarySum() != 0;
    // A site without burglary cover keeps every other figure at its default value.
    if (!f.applies) return f;
    // Each part counts only when its own flag on the site is set, and is 0 otherwise.
    f.machinery = site.BurglaryMachinery ? site.GetMachinerySum() : 0;
    f.stock = site.BurglaryStock ? site.GetStockSum() : 0;
    f.cash = site.BurglaryCash ? static_cast<ULONGLONG>(site.CashSum) : 0;
    f.firstRiskPercent = CTavrin::GetFirstRiskPercent(site.FirstRiskShare);
    f.sizeFactor = CTavrin::GetBurglaryTariffFactor(0, 0, offer.SumSiteBurglarySums());
    f.deductibleFactor = CTavrin::GetBurglaryTariffFactor(2, site.BurglaryDeductible, 0);
    f.firstRiskFactor = CTavrin::GetBurglaryTariffFactor(3, site.FirstRiskShare, 0);
    const double location = CTavrin::GetBurglaryTariffFactor(1, site.BurglaryLocation, 0);
    f.combinedFactor = f.firstRiskFactor * (location * f.sizeFactor * f.deductibleFactor);
    const double multiplier = site.Multiplier[SiteMultiplierSlot::Burglary];
    f.rate = Round2Decimals(multiplier * f.combinedFactor * site.ClassRate[1]);
    // The cash rate is not built from the combined factor; the offer scales it, passing the
    // multiplier and the site's cash sum.
    f.cashRate = offer.GetBurglaryRateScale(multiplier, site.CashUsesMultiplier, site.ActivityIndex, site.CashSum);
    return f;
}

// Only an amount of exactly 0 gives an empty text.
CString AmountOrEmpty(double amount) { return amount == 0 ? CString() : AmountAlsoZero(amount); }

CString AmountAlsoZero(double amount) {
    CString text;
    SetAmountText(text, amount);
    return text;
}

CString MultiplierNote(double multiplier) {
    // A multiplier of 1.00005 prints nothing; 1.2 prints "kockázati szorzó:1.20".
    if (std::fabs(multiplier - 1.0) <= kMultiplierTolerance) return {};
    return "kockázati szorzó:" + FormatFixed(multiplier, 2);
}
