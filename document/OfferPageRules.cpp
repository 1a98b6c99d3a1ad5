#include "document/OfferPageRules.h"

#include "document/CAjanlat.h"

namespace {

constexpr int kMonthly = 0;      // "Havi" in the frequency list
constexpr int kDirectDebit = 0;  // "Inkasszó" in the method list
constexpr int kThreeMonths = 3;  // "3 hónap" in the period list

}  // namespace

bool TakeMonthlyPaymentByDirectDebit(CAjanlat& header) {
    if (header.PaymentFrequency != kMonthly || header.PaymentMethod == kDirectDebit) return false;
    header.PaymentMethod = kDirectDebit;
    return true;
}

void KeepOneBusinessInterruption(CAjanlat& header, bool solarGranted) {
    if (solarGranted) {
        header.InterruptionPeriodChoice = kThreeMonths;
        header.InterruptionBasis = 0;
    } else {
        header.SolarInterruption.Amount = 0;
        header.SolarInterruption.PeriodIndex = 0;
        header.SolarInterruption.CoverKind = 0;
    }
}
