#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

#include "HungarianNumericLocale.h"
#include "document/Rounding.h"

TEST(Rounding, WholeForintRulesDifferOnNegativeValues) {
    struct Case {
        double x;
        int toInt;
        int halfUp;
    };
    const Case cases[] = {
        {2.5, 3, 3},     {2.4999, 2, 2}, {0.0, 0, 0},      {-0.7, 0, -1},   {-2.6, -2, -3},
        {-2.5, -2, -2},  {-0.5, 0, 0},   {1e9 + 0.5, 1000000001, 1000000001},
        // A value past 32 bits keeps its low 32 bits, as the 64-bit conversion did.
        {4294967296.0 + 7.0, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.x), c.toInt) << c.x;
        EXPECT_EQ(RoundHalfUp(c.x), c.halfUp) << c.x;
    }
}

TEST(Rounding, ValuesNoIntegerHoldsGiveZero) {
    EXPECT_EQ(RoundToInt(1e30), 0);
    EXPECT_EQ(RoundHalfUp(-1e30), 0);
    EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

// An amount of money beyond the premium ceiling of 10^18 stays at it, on either side, however far
// beyond (a premium factor of 1e300 from a damaged file); below it every whole number is kept. The
// 32-bit conversions of rates are not held: beyond 64 bits they still give 0.
TEST(Rounding, MoneyBeyondTheCeilingStaysAtIt) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr std::int64_t kCeiling = 1'000'000'000'000'000'000;
    struct Case {
        double x;
        std::int64_t expected;
    };
    const Case cases[] = {
        {999'999'999'999'999'872.0, 999'999'999'999'999'872},  // the double below 10^18
        {1e18, kCeiling},         {1.5e18, kCeiling},  {9.3e18, kCeiling},   {1e300, kCeiling},
        {kInfinity, kCeiling},    {-1e18, -kCeiling},  {-1e300, -kCeiling},  {-kInfinity, -kCeiling},
        {969'408'000'000.3, 969'408'000'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncateToInt64(c.x), c.expected) << c.x;
        EXPECT_EQ(RoundToInt64(c.x), c.expected) << c.x;
        EXPECT_EQ(RoundHalfUp64(c.x), c.expected) << c.x;
    }
    EXPECT_EQ(TruncateToInt64(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundToInt64(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundToInt(1e300), 0);
    EXPECT_EQ(RoundHalfUp(9.3e18), 0);
}

TEST(Rounding, TwoDecimalRules) {
    struct Case {
        double x;
        double round2;
        double viaText;
    };
    const Case cases[] = {
        {1.005, 1.01, 1.01},  // 100.49999999999999 after scaling: the tolerance lifts it
        {2.675, 2.68, 2.68},  // 2.67499999... in binary: the added 0.0001 lifts it
        {1.234, 1.23, 1.23},
        {0.125, 0.13, 0.13},
        {-1.234, -1.22, -1.23},  // scaling truncates toward zero after adding 0.5
        {0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Round2Decimals(c.x), c.round2) << c.x;
        EXPECT_DOUBLE_EQ(Round2ViaText(c.x), c.viaText) << c.x;
    }
}

TEST(Rounding, RoundDecimalsByPowerOfTen) {
    std::mt19937_64 random(7);
    for (int n = -3; n <= 25; ++n)
        for (int i = 0; i < 200; ++i) {
            const double x = std::uniform_real_distribution<double>(-1e6, 1e6)(random);
            const double p = std::pow(10.0, static_cast<double>(n));
            ASSERT_EQ(RoundDecimals(x, n), std::floor(p * x + 0.5) / p) << x << " " << n;
        }
    EXPECT_DOUBLE_EQ(RoundDecimals(1.23456, 2), 1.23);
    EXPECT_DOUBLE_EQ(RoundDecimals(1.235, 0), 1.0);
    EXPECT_DOUBLE_EQ(RoundDecimals(-1.5, 0), -1.0);
    EXPECT_DOUBLE_EQ(RoundDecimals(1.23456, 3), 1.235);
}

// The whole-number step of RoundDecimals and RoundHalfUp is floor(): bit for bit the library's
// on halves, on both sides of zero, at the ends of exact integers and beyond them.
TEST(Rounding, FloorStepAgreesWithTheLibraryOnHalvesAndLargeValues) {
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 0.49999999999999994, -0.49999999999999994, 1.5, -1.5, 2.5,
                                  -2.5, 1e-310, -1e-310, 4503599627370495.5, -4503599627370495.5, 4503599627370496.0,
                                  4611686018427387904.0, -4611686018427387904.0, 9.3e18, -9.3e18, 1e300, -1e300,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int k = -3000; k <= 3000; ++k) {
        const double half = k + 0.5;
        for (double x : {half, std::nextafter(half, -1e9), std::nextafter(half, 1e9), k / 100.0 + 0.005, k / 8.0})
            values.push_back(x);
    }
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); };
    for (double x : values) {
        for (int n : {0, 1, 2, 3}) {
            const double p = std::pow(10.0, n);
            ASSERT_TRUE(same(RoundDecimals(x, n), std::floor(p * x + 0.5) / p)) << std::setprecision(17) << x << " " << n;
        }
        // The 32-bit rule: the low 32 bits of the 64-bit integer, 0 where no 64-bit integer holds it.
        const double whole = std::floor(x + 0.5);
        const int halfUp = std::fabs(whole) < 9.2e18 ? static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(whole))) : 0;
        ASSERT_EQ(RoundHalfUp(x), halfUp) << std::setprecision(17) << x;
    }
}

TEST(Rounding, ViaTextIgnoresTheProcessLocale) {
    HungarianNumericLocale hungarian;
    EXPECT_DOUBLE_EQ(Round2ViaText(2.675), 2.68);
    EXPECT_DOUBLE_EQ(Round2ViaText(1234.5678), 1234.57);
    if (!hungarian.IsActive()) GTEST_LOG_(INFO) << "hu_HU locale not installed";
}

// The arithmetic decision must give bit for bit what writing "%.2f" and reading it back gives,
// also on exact halves (0.125 + 0.0001 - 0.0001 is not one, 0.1249 + 0.0001 may be) and on signs.
TEST(Rounding, ViaTextAgreesWithWritingAndReadingBack) {
    const auto viaText = [](double x) {
        char text[400];
        std::snprintf(text, sizeof text, "%.2f", x + 0.0001);
        return std::strtod(text, nullptr);
    };
    std::mt19937_64 random(20180222);
    std::vector<double> values;
    for (int k = -2000; k <= 2000; ++k) {
        const double half = (k + 0.5) / 100.0;  // near every half between two hundredths
        for (double x : {half - 0.0001, std::nextafter(half - 0.0001, 0.0), std::nextafter(half - 0.0001, 1e9),
                         half, k / 100.0, k / 100.0 - 0.0001})
            values.push_back(x);
    }
    for (int k = 0; k < 4000; ++k) values.push_back(k / 8.0 - 0.0001);  // exact binary halves
    for (int i = 0; i < 200000; ++i) {
        const double magnitude = std::ldexp(1.0, static_cast<int>(random() % 50) - 10);
        values.push_back((std::uniform_real_distribution<double>(-1.0, 1.0)(random)) * magnitude);
    }
    for (double x : {0.0, -0.0, -0.0001, -0.00015, 1e11, 4.5e13 + 0.3, 1e300, -1e300})
        values.push_back(x);
    for (double x : values) {
        const double expected = viaText(x);
        const double actual = Round2ViaText(x);
        ASSERT_EQ(std::memcmp(&expected, &actual, sizeof expected), 0) << std::setprecision(17) << x;
    }
}
