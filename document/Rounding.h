// The rounding rules of the premiums. Each premium names the rule it uses; they differ on negative
// values and on halves that binary doubles cannot hold exactly, and stored offers were priced with
// exactly these, so none of them may be "improved".
#pragma once

#include <cstdint>

// x truncated toward zero to a signed 64-bit integer; values no 64-bit integer holds (and NaN) give
// 0. A premium that the tariff truncates is this.
std::int64_t TruncateToInt64(double x);
// x + 0.5 truncated toward zero (2.5 gives 3, -0.7 gives 0, -2.6 gives -2).
int RoundToInt(double x);
// The same in 64 bits: every premium is rounded with it, so that none wraps.
std::int64_t RoundToInt64(double x);
// floor(x + 0.5) (-0.7 gives -1).
int RoundHalfUp(double x);
// The same in 64 bits: sums insured and premiums are rounded with it, so that none wraps.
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
