// The rounding rules of the premiums. Each premium names the rule it uses; they differ on negative
// values and on halves that binary doubles cannot hold exactly, and stored offers were priced with
// exactly these, so none of them may be "improved".
#pragma once

#include <cstdint>

// The largest amount of money (forints, or eFt for sums) the program works with: far beyond any
// offer's premium, and small enough that the offer's total with its discount and surcharge is still
// a signed 64-bit number. Totals and the 64-bit conversions stay at it instead of wrapping.
inline constexpr std::int64_t kPremiumCeiling = 1'000'000'000'000'000'000;

// x truncated toward zero to a signed 64-bit integer, held within the premium ceiling on either
// side (NaN gives 0). A premium that the tariff truncates is this.
std::int64_t TruncateToInt64(double x);
// x + 0.5 truncated toward zero (2.5 gives 3, -0.7 gives 0, -2.6 gives -2); a value past 32 bits
// keeps its low 32 bits, and one that no 64-bit integer holds (or NaN) gives 0.
int RoundToInt(double x);
// The same in 64 bits, held within the premium ceiling: every premium is rounded with it, so that
// none wraps.
std::int64_t RoundToInt64(double x);
// floor(x + 0.5) (-0.7 gives -1), in 32 bits as RoundToInt.
int RoundHalfUp(double x);
// The same in 64 bits, held within the premium ceiling: sums insured and premiums are rounded with
// it, so that none wraps.
std::int64_t RoundHalfUp64(double x);
// Two decimals by scaling; a fraction short of 1 only by binary representation counts as 1, so that
// 1.005 gives 1.01.
double Round2Decimals(double x);
// floor(x * 10^n + 0.5) / 10^n.
double RoundDecimals(double x, int n);
// x + 0.0001 written with two decimals and read back: the double nearest to the two-decimal
// number that "%.2f" writes (an exact half goes to the even hundredth).
double Round2ViaText(double x);

// a + b, held at the largest or smallest 64-bit value instead of overflowing: sums of amounts
// multiplied by amounts (glass areas by unit prices) can leave the 64-bit range.
std::int64_t AddSaturated(std::int64_t a, std::int64_t b);
