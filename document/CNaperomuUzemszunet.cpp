/*
 * Prices the business-interruption cover of an offer's solar plants and works out the part of the
 * insured amount that falls on its indemnity period. Every period lookup goes through PeriodRow,
 * which returns kNeutralSolarPeriodRow for an index outside g_SolarInterruptionPeriodTable. The
 * record protocol copies, compares, resets and serializes Amount, PeriodIndex and CoverKind.
 */
#include "document/CNaperomuUzemszunet.h"

#include "document/RecordProtocol.h"
#include "document/Rounding.h"
#include "document/SolarTables.h"
#include "document/TableAt.h"

namespace {

constexpr int kElectricalKind = 1;
constexpr int kNamedPerilsKind = 2;

SolarPeriodRow PeriodRow(int periodIndex) {
    return TableAt(g_SolarInterruptionPeriodTable, periodIndex, kNeutralSolarPeriodRow);
}

ULONGLONG TruncatedPremium(double x) { return static_cast<ULONGLONG>(TruncateToInt64(x)); }

}  // namespace

CNaperomuUzemszunet& CNaperomuUzemszunet::CopyFrom(const CNaperomuUzemszunet& other) {
    *this = other;
    return *this;
}

int CNaperomuUzemszunet::CountDifferences(const CNaperomuUzemszunet& other) const {
    using C = CNaperomuUzemszunet;
    return record::CountDifferences(*this, other, &C::Amount, &C::PeriodIndex, &C::CoverKind);
}

void CNaperomuUzemszunet::Reset() { *this = CNaperomuUzemszunet(); }

void CNaperomuUzemszunet::Serialize(CArchive& ar) { record::ExchangeAll(ar, Amount, PeriodIndex, CoverKind); }

// Electrical equipment takes precedence when both flags are set, and with neither flag the premium
// is 0. The period factor times the rate goes through Round2ViaText before it multiplies the
// amount, and the product is truncated.
ULONGLONG CNaperomuUzemszunet::CalcPremium(int electrical, int namedPerils, ULONGLONG amount, int periodIndex) {
    double rate = 0.0;
    if (electrical)
        rate = kSolarInterruptionElectricalRate;
    else if (namedPerils)
        rate = kSolarInterruptionNamedPerilsRate;
    else
        return 0;
    return TruncatedPremium(Round2ViaText(PeriodRow(periodIndex).Factor * rate) * amount);
}

ULONGLONG CNaperomuUzemszunet::GetPremium() const {
    // A CoverKind other than 1 or 2 sets neither flag, so the premium is 0.
    return CalcPremium(CoverKind == kElectricalKind, CoverKind == kNamedPerilsKind, static_cast<ULONGLONG>(Amount),
                       PeriodIndex);
}

ULONGLONG CNaperomuUzemszunet::CalcPeriodAmount(ULONGLONG amount, int periodIndex) {
    // For example, a 6-month period on 1 000 eFt gives 6 / 12 * 1 000 = 500.
    return TruncatedPremium(PeriodRow(periodIndex).Months / 12.0 * amount);
}

ULONGLONG CNaperomuUzemszunet::GetPeriodAmount() const {
    return CalcPeriodAmount(static_cast<ULONGLONG>(Amount), PeriodIndex);
}

int CNaperomuUzemszunet::GetPeriodMonths(int periodIndex) { return PeriodRow(periodIndex).Months; }

CString CNaperomuUzemszunet::GetPeriodText(int periodIndex) { return PeriodRow(periodIndex).Text; }
