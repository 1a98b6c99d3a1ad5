// Opening the approval sheet on the largest offer with all 300 approval entries used: the refresh
// of the required approvals, the three lists filled with their rules and warning marks, and the
// ticks set from the entries. It should open well under 100 ms.
#include <benchmark/benchmark.h>

#include "app/dialogs/CDlgAdmin.h"
#include "bench/DialogBench.h"
#include "bench/LargestOffer.h"
#include "platform/core/Service.h"

namespace {

// Every entry used: the active rules granted, the rest of the list filled with rules that stay
// listed by hand, so that the refresh and the ticking walk all 300.
void FillEveryApprovalEntry() {
    CEngedelyezes& approvals = g_OfferApprovals;
    approvals.ClearApprovals();
    ApprovalEntryList& entries = approvals.GetEntries();
    for (size_t index = 0; index < entries.size(); ++index) {
        entries[index].RuleId = 1 + static_cast<int>(index % kApprovalRuleCount);
        entries[index].Granted = index % 2 == 0 ? 1 : 0;
    }
}

}  // namespace

static void OpenSheetOnTheLargestOffer(benchmark::State& state) {
    SetUpGui();
    FillLargestOffer();
    g_UserMode = UserMode::HeadOffice;
    CloseAtOnce loop;
    ScopedService<ModalLoopService> installed(loop);
    for (auto _ : state) {
        state.PauseTiming();
        FillEveryApprovalEntry();
        state.ResumeTiming();
        {
            CDlgAdmin sheet;
            benchmark::DoNotOptimize(sheet.DoModal());
        }
        FreeClosedWindowsUntimed(state);
    }
    g_CheckListNotify = 0;
}
BENCHMARK(OpenSheetOnTheLargestOffer)->Unit(benchmark::kMillisecond);
