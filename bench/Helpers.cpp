// The helpers that run on every keystroke of the offer and site pages: money texts, the amount in
// words of the mandate, the postal-code look-up of the settlement field and the activity classes.
#include <benchmark/benchmark.h>

#include "document/ActivityTable.h"
#include "document/AmountInWords.h"
#include "document/MoneyText.h"
#include "document/PostalCodes.h"
#include "document/Rounding.h"

static void FormatAmountWithCurrency(benchmark::State& state) {
    double x = 1234567.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatAmount(x, true));
        x += 1.0;
    }
}
BENCHMARK(FormatAmountWithCurrency);

static void AmountInWords(benchmark::State& state) {
    unsigned int amount = 1234567;
    for (auto _ : state) benchmark::DoNotOptimize(FormatAmountInWords(amount++));
}
BENCHMARK(AmountInWords);

static void RateViaText(benchmark::State& state) {
    double x = 1.2345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Round2ViaText(x));
        x += 0.0001;
    }
}
BENCHMARK(RateViaText);

static void PostalCodeLookup(benchmark::State& state) {
    int code = 1000;
    for (auto _ : state) {
        int count = 0, first = 0;
        benchmark::DoNotOptimize(LookupPostalCode(code, count, first));
        code = code >= 9985 ? 1000 : code + 7;
    }
}
BENCHMARK(PostalCodeLookup);

static void HazardClassOfEveryRow(benchmark::State& state) {
    for (auto _ : state)
        for (int row = 0; row < kActivityRowCount; ++row) benchmark::DoNotOptimize(GetActivityHazardClass(HazardLiability, row, 1));
}
BENCHMARK(HazardClassOfEveryRow);
