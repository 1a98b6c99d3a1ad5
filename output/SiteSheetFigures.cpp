#include "output/SiteSheetFigures.h"

#include <cmath>

#include "document/MoneyText.h"

namespace {

// A multiplier this close to 1 is no multiplier.
constexpr double kMultiplierTolerance = 0.0001;

}  // namespace

CString AmountOrEmpty(double amount) { return amount == 0 ? CString() : AmountAlsoZero(amount); }

CString AmountAlsoZero(double amount) {
    CString text;
    SetAmountText(text, amount);
    return text;
}

CString MultiplierNote(double multiplier) {
    if (std::fabs(multiplier - 1.0) <= kMultiplierTolerance) return {};
    return "kockázati szorzó:" + FormatFixed(multiplier, 2);
}
