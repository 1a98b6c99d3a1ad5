// The activity-code picker: its search of the activity names (every press of "Keresés" reads all
// 523 rows) and opening it on a site's activity (building the tree of the whole table, selecting
// and scrolling to the row). Both must feel instant: well under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/core/Service.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/ModalLoop.h"
#include "platform/gui/qt/GuiSetup.h"
#include "site/dialogs/ActivityPickerTexts.h"
#include "site/dialogs/CTEAORDlg.h"

namespace {

// Qt headless, as the program sets it up, once for the whole run.
void SetUpGui() {
    static int argc = 1;
    static char name[] = "bench_ActivityPicker";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static GuiSetup gui(argc, argv);
}

// A modal loop that closes every dialog as soon as it is shown.
class CloseAtOnce : public ModalLoopService {
public:
    void Run(CDialog& dialog) override { dialog.EndDialog(IDCANCEL); }
    void Ended(CDialog&) override {}
};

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
    Service<ModalLoopService>::Install(&loop);
    for (auto _ : state) {
        CTEAORDlg picker(2);
        picker.m_SelectedRow = 416;  // "5200" Pláza, deep in the tree
        benchmark::DoNotOptimize(picker.DoModal());
    }
}
BENCHMARK(OpenPickerOnAnActivity)->Unit(benchmark::kMillisecond);
