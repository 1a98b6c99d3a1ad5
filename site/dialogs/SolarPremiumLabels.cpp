/*
 * Works out the solar dialog's premiums. The minimum premium may first move the record's factor;
 * then the base rate, the module premium for the sum and, for named perils, the supplementary
 * premium follow. Amounts become label texts by authority.
 */
#include "site/dialogs/SolarPremiumLabels.h"

#include <cmath>

#include "document/CAppData.h"
#include "document/MoneyText.h"

namespace {

// Example: a factor of 1.0005 counts as unchanged, 1.002 as raised.
constexpr double kFactorTolerance = 0.001;

bool HasChosenDeductible(const SolarChoices& c) {
    return (c.electrical && c.pctIndex != 0) || (c.namedPerils && c.fixedIndex != 0);
}

}  // namespace

bool IsSolarFactorRaised(double factor) { return std::fabs(factor - 1.0) > kFactorTolerance; }

bool RecalcSolarPremium(CNaperomu& record, const SolarChoices& c) {
    if (!record.AutoMinimum || c.sum == 0 || !HasChosenDeductible(c)) return false;
    // Without named perils the limits are passed as zero, so supplementary limits play no part in
    // the minimum.
    const CNaperomu::RiskLimits limits = c.namedPerils ? c.limits : CNaperomu::RiskLimits{};
    record.CalcPremiumWithMinimum(c.electrical, c.namedPerils, c.pctIndex, c.fixedIndex, c.sum, c.answers, limits);
    return IsSolarFactorRaised(record.PremiumFactor);
}

SolarPremiums CalcSolarPremiums(CNaperomu& record, const SolarChoices& c) {
    SolarPremiums premiums;
    // This runs first, so that every premium below is worked at the factor it may have moved.
    premiums.raised = RecalcSolarPremium(record, c);
    const double rate = record.CalcBaseRate(c.electrical, c.namedPerils, c.pctIndex, c.fixedIndex, c.answers);
    premiums.module = CNaperomu::CalcPremiumForRate(c.sum, rate);
    // Without named perils the supplementary premium stays 0 and the total equals the module
    // premium.
    if (c.namedPerils)
        premiums.supplementary = CNaperomu::CalcSupplementaryPremium(c.electrical, c.namedPerils, c.sum, rate, c.limits);
    premiums.total = premiums.module + premiums.supplementary;
    return premiums;
}

CString SolarPremiumLabelText(const char* caption, ULONGLONG amount, bool headOffice) {
    if (amount == 0) return CString();
    if (!headOffice) return g_AppData.GetMaskedText();
    return CString(caption) + " " + FormatAmountSpaced(amount);
}
