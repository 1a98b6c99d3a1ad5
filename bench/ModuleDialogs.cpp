// The activity-code picker, the activity descriptions it opens and the solar plant dialog, as the
// user meets them: the picker's search of the activity names (every press of "Keresés" reads all
// 523 rows), opening the picker on a site's activity, the viewer's search through the whole of the
// descriptions, and the solar dialog's refresh on every keystroke of its sum. Each should feel
// instant: the searches well under 50 ms, a keystroke well under a frame (16 ms).
#include <benchmark/benchmark.h>

#include <iterator>

#include "app/dialogs/CDlgKSH.h"
#include "app/dialogs/InfoViewerIds.h"
#include "bench/DialogBench.h"
#include "document/CTavrin.h"
#include "platform/core/Service.h"
#include "site/dialogs/ActivityPickerTexts.h"
#include "site/dialogs/CDlgNaperomu.h"
#include "site/dialogs/CTEAORDlg.h"
#include "site/dialogs/SolarDialogIds.h"

namespace {

void Press(CDialog& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

}  // namespace

static void SearchActivityNamesOfEveryRow(benchmark::State& state) {
    const char* const words[] = {"gyártása", "bor", "xyz", "IRODA"};
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SearchActivityNames(words[next]));
        next = (next + 1) % std::size(words);
    }
}
BENCHMARK(SearchActivityNamesOfEveryRow)->Unit(benchmark::kMillisecond);

static void OpenPickerOnAnActivity(benchmark::State& state) {
    SetUpGui();
    CloseAtOnce loop;
    ScopedService<ModalLoopService> installed(loop);
    for (auto _ : state) {
        {
            CTEAORDlg picker(2);
            picker.m_SelectedRow = 416;  // "5200" Pláza, deep in the tree
            benchmark::DoNotOptimize(picker.DoModal());
        }
        FreeClosedWindowsUntimed(state);
    }
}
BENCHMARK(OpenPickerOnAnActivity)->Unit(benchmark::kMillisecond);

// A new search text searches the descriptions from the top; both words stand only in the table's
// last row, so each press reads nearly the whole text.
static void DescriptionsSearchToTheLastRow(benchmark::State& state) {
    SetUpGui();
    CDlgKSH viewer;
    viewer.Create(152);
    const char* const words[] = {"energia-átalakító", "Naperőművek"};
    size_t next = 0;
    for (auto _ : state) {
        viewer.GetDlgItem(info_viewer::kSearchText)->SetWindowText(words[next]);
        Press(viewer, info_viewer::kSearchButton);
        next = (next + 1) % std::size(words);
    }
}
BENCHMARK(DescriptionsSearchToTheLastRow)->Unit(benchmark::kMillisecond);

// The same text again: from its only hit to the end without a hit, then round from the top.
static void DescriptionsSearchWrapsRound(benchmark::State& state) {
    SetUpGui();
    CDlgKSH viewer;
    viewer.Create(152);
    viewer.GetDlgItem(info_viewer::kSearchText)->SetWindowText("energia-átalakító");
    Press(viewer, info_viewer::kSearchButton);
    for (auto _ : state) Press(viewer, info_viewer::kSearchButton);
}
BENCHMARK(DescriptionsSearchWrapsRound)->Unit(benchmark::kMillisecond);

// The sum typed from 1 to 10 000 eFt, digit by digit, with the automatic minimum on: at each
// keystroke the minimum premium moves the site's premium factor and the three premiums are shown.
static void SolarRefreshPerKeystroke(benchmark::State& state) {
    SetUpGui();
    g_Offer.Sites[0].Solar.Reset();
    g_Offer.Sites[0].Solar.AutoMinimum = 1;
    CDlgNaperomu dialog;
    dialog.m_SiteIndex = 0;
    dialog.m_ElectricalModule = 1;
    dialog.m_PctDeductible = 2;
    dialog.Create(541);
    const char* const typed[] = {"1", "10", "100", "1000", "10000"};
    size_t next = 0;
    for (auto _ : state) {
        dialog.GetDlgItem(solar_dialog::kSumId)->SetWindowText(typed[next]);
        next = (next + 1) % std::size(typed);
    }
    if (dialog.m_SumInsured == 0) state.SkipWithError("the sum did not reach the dialog");
    g_Offer.Sites[0].Solar.Reset();
}
BENCHMARK(SolarRefreshPerKeystroke)->Unit(benchmark::kMillisecond);
