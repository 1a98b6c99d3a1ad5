#include "document/Rounding.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "document/MoneyText.h"
#include "platform/core/CLocaleScope.h"

namespace {

// Truncation to 64 bits, where 0 stands for a value no 64-bit integer holds (and NaN).
std::int64_t TruncateOrZero(double x) {
    if (!(std::fabs(x) < 9.2e18)) return 0;
    return static_cast<std::int64_t>(x);
}

// Truncation to 64 bits, then the low 32 bits, as the rates were always converted.
int TruncateToInt(double x) { return static_cast<int>(static_cast<std::uint32_t>(TruncateOrZero(x))); }

// Below this magnitude y * 100 and its rounding error are exact doubles with room to spare, so the
// hundredth that "%.2f" would write is found by arithmetic.
constexpr double kArithmeticRoundingLimit = 1e12;

// floor(x) without a call into the maths library (the premiums round some thousand times per
// keystroke): truncation toward zero, one less below zero when it cut off a fraction. Exact for
// every double below 2^62 in magnitude; larger values, infinities and NaN go to std::floor.
double Floor(double x) {
    constexpr double kExactLimit = 4611686018427387904.0;  // 2^62
    if (!(std::fabs(x) < kExactLimit)) return std::floor(x);
    const double truncated = static_cast<double>(static_cast<std::int64_t>(x));
    return truncated > x ? truncated - 1.0 : truncated;
}

double Round2ViaFormattedText(double y) {
    CString text;
    FormatSmall(text, "%.2f", y);
    return AfxAtof(text);
}

}  // namespace

std::int64_t TruncateToInt64(double x) {
    constexpr auto kCeiling = static_cast<double>(kPremiumCeiling);  // exactly 10^18
    if (std::isnan(x)) return 0;
    if (x >= kCeiling) return kPremiumCeiling;
    if (x <= -kCeiling) return -kPremiumCeiling;
    return static_cast<std::int64_t>(x);
}

int RoundToInt(double x) { return TruncateToInt(x + 0.5); }

std::int64_t RoundToInt64(double x) { return TruncateToInt64(x + 0.5); }

int RoundHalfUp(double x) { return TruncateToInt(Floor(x + 0.5)); }

std::int64_t RoundHalfUp64(double x) { return TruncateToInt64(Floor(x + 0.5)); }

double Round2Decimals(double x) {
    double whole = 0.0;
    const double fraction = std::modf(x * 100.0 + 0.5, &whole);
    if (std::fabs(fraction - 1.0) < 1e-7) whole += 1.0;
    return whole / 100.0;
}

// Powers of ten up to 10^22 are exact doubles, the very values pow gives; the equipment rows round
// with them on every keystroke.
constexpr std::array<double, 23> kPowersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1.0;
    for (double& p : powers) {
        p = power;
        power *= 10.0;
    }
    return powers;
}();

double RoundDecimals(double x, int n) {
    const double p = n >= 0 && n < static_cast<int>(kPowersOfTen.size()) ? kPowersOfTen[static_cast<std::size_t>(n)]
                                                                          : std::pow(10.0, static_cast<double>(n));
    return Floor(p * x + 0.5) / p;
}

// The solar and winery premiums call this many times per keystroke, so the text round trip is
// replaced by the same decision made exactly: y * 100 = scaled + error without loss (fma), and
// the sign of (scaled - whole - 0.5) + error tells on which side of the half the exact value lies.
double Round2ViaText(double x) {
    const double y = x + 0.0001;
    if (!(std::fabs(y) < kArithmeticRoundingLimit)) return Round2ViaFormattedText(y);
    const double scaled = y * 100.0;
    const double error = std::fma(y, 100.0, -scaled);
    double hundredths = Floor(scaled);
    const double aboveHalf = ((scaled - hundredths) - 0.5) + error;
    const bool odd = static_cast<std::int64_t>(hundredths) % 2 != 0;  // below 1e14: an exact integer
    if (aboveHalf > 0 || (aboveHalf == 0 && odd)) hundredths += 1.0;
    if (hundredths == 0) return std::copysign(0.0, y);  // "-0.00" reads back as -0.0
    return hundredths / 100.0;
}

std::int64_t AddSaturated(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}
