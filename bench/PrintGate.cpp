// The print gate on the largest offer: every check in order and the two reminders, as the main
// window's print button runs them.
#include <benchmark/benchmark.h>

#include "app/shell/PrintGate.h"
#include "bench/LargestOffer.h"
#include "engine/CEngedelyezes.h"

// Every approval the offer needs granted and the printable tick set, so that the checks run as
// far as they can; the row it stops at (0 for none) is reported.
static void PrintGateOnTheLargestOffer(benchmark::State& state) {
    FillLargestOffer();
    g_Offer.Approvals.RefreshRequiredApprovals();
    for (ApprovalEntry& entry : g_Offer.Approvals.GetEntries())
        if (entry.RuleId != 0) entry.Granted = 1;
    g_Offer.ApprovalFlagsB |= 1;
    g_SavedOffer.CopyFrom(g_Offer);
    const PrintGateInput input{g_Offer, g_SavedOffer, UserMode::HeadOffice, COleDateTime(2026, 12, 14, 0, 0, 0)};
    int row = 0;
    for (auto _ : state) {
        const std::optional<PrintStop> stop = FindPrintStop(input);
        row = stop ? stop->row : 0;
        benchmark::DoNotOptimize(BuildUnderinsuranceWarning(g_Offer));
        benchmark::DoNotOptimize(BuildAssetsWithoutSumWarning(g_Offer));
    }
    state.counters["stopped at row"] = row;
}
BENCHMARK(PrintGateOnTheLargestOffer)->Unit(benchmark::kMillisecond);
