#include "document/Rounding.h"

#include <cmath>
#include <cstdint>

#include "document/MoneyText.h"
#include "platform/core/CLocaleScope.h"

namespace {

// Truncation to 64 bits, then the low 32 bits, as the premium code always converted. Values that no
// 64-bit integer holds (and NaN) give 0 instead of undefined behaviour.
int TruncateToInt(double x) {
    if (!(std::fabs(x) < 9.2e18)) return 0;
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(x)));
}

}  // namespace

int RoundToInt(double x) { return TruncateToInt(x + 0.5); }

int RoundHalfUp(double x) { return TruncateToInt(std::floor(x + 0.5)); }

double Round2Decimals(double x) {
    double whole = 0.0;
    const double fraction = std::modf(x * 100.0 + 0.5, &whole);
    if (std::fabs(fraction - 1.0) < 1e-7) whole += 1.0;
    return whole / 100.0;
}

double RoundDecimals(double x, int n) {
    const double p = std::pow(10.0, static_cast<double>(n));
    return std::floor(p * x + 0.5) / p;
}

double Round2ViaText(double x) {
    CString text;
    FormatSmall(text, "%.2f", x + 0.0001);
    return AfxAtof(text);
}
