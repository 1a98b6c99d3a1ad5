// One keystroke in an amount of a site page of the largest offer, as the user meets it, from the key
// press to the drawing of the edited row's total label: the edit's change handler takes the value
// into the page's working copy, the page shows what changed with every cover row and premium label
// recomputed, the main window's premium label shows the contract premium with the new value, and
// the row's total label is painted. The keystrokes alternate between a digit typed at the end of
// the stock value and Backspace. The program runs at head office's level, so that the label shows
// the premium (below it the offer's solar plants mask it).
// The baseline, BareWindowKeystroke: a bare Qt window with one edit and twelve labels that follow
// it, the same keystrokes, to the drawing of its last label.
// Run the two alternating, several times each, and compare their minima and medians:
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_SiteInput
//     --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

#include "MainWindowBench.h"
#include "PaintWatch.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavTabCtrl.h"
#include "app/shell/CTavrinDlg.h"
#include "app/shell/MainWindowIds.h"
#include "document/ShellGlobals.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/UserInput.h"
#include "site/SiteSheetIds.h"

namespace {

constexpr int kStockOwnId = site_sheet::kPropertySumIds[2];  // stock own, the third of the eight sums
constexpr int kSiteTab = 8;
CTavrinDlg* g_Window = nullptr;

// The keystrokes of a benchmark: a digit, then Backspace, and so on, each to the focused widget
// and until the label is painted; an even count, so that every run starts from the same value.
void AlternateKeystrokes(benchmark::State& state, QWidget& label) {
    PaintWatch watch(label);
    PaintCounter paints;
    bool typedDigit = false;
    for (auto _ : state) {
        if (typedDigit) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        else QTest::keyClick(QApplication::focusWidget(), Qt::Key_7, Qt::NoModifier);
        ui::ProcessPostedMessages();
        if (!watch.WaitForPaint()) {
            state.SkipWithError("the label was not painted after the keystroke");
            break;
        }
        typedDigit = !typedDigit;
    }
    state.counters["widgets_painted"] = benchmark::Counter(paints.Count(), benchmark::Counter::kAvgIterations);
    if (typedDigit) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QApplication::processEvents();
}

void KeystrokeInAnAmount(benchmark::State& state) {
    CWnd& page = *g_Window->Tabs().GetPage(kSiteTab);
    CWnd& amount = *page.GetDlgItem(kStockOwnId);
    const CWnd& premium = *g_Window->GetDlgItem(main_window::kPremiumLabel);
    ui::Focus(page, kStockOwnId);

    // The figure counts only if a keystroke reaches the main window's label.
    const CString before = premium.GetWindowText();
    ui::Type(amount, "7");
    const CString typed = premium.GetWindowText();
    ui::PressKey(VK_BACK);
    if (typed == before || premium.GetWindowText() != before) {
        state.SkipWithError("a keystroke in the stock value does not change the main window's premium label");
        return;
    }
    AlternateKeystrokes(state, *page.GetDlgItem(site_sheet::kStockSumLabelId)->m_hWnd->widget);
}

// One edit and twelve labels that show figures worked out from its number.
class BareWindow : public QWidget {
public:
    BareWindow() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&m_edit);
        for (std::size_t i = 0; i < m_labels.size(); ++i) {
            m_labels[i].setAlignment(Qt::AlignRight);
            layout->addWidget(&m_labels[i]);
        }
        connect(&m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            const double value = text.toDouble();
            for (std::size_t i = 0; i < m_labels.size(); ++i)
                m_labels[i].setText(QString::number(value * (1.0 + 0.13 * static_cast<double>(i)), 'f', 0));
        });
        m_edit.setText("12345");
    }
    QLineEdit& Edit() { return m_edit; }
    QLabel& LastLabel() { return m_labels.back(); }

private:
    QLineEdit m_edit;
    std::array<QLabel, 12> m_labels;
};

void BareWindowKeystroke(benchmark::State& state) {
    BareWindow window;
    window.show();
    window.activateWindow();
    window.Edit().setFocus();
    window.Edit().end(false);
    QApplication::processEvents();
    AlternateKeystrokes(state, window.LastLabel());
    // The main window gets the keys again.
    ui::Focus(*g_Window->Tabs().GetPage(kSiteTab), kStockOwnId);
}

double Minimum(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

BENCHMARK(KeystrokeInAnAmount)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);
BENCHMARK(BareWindowKeystroke)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Minimum);

}  // namespace

// The largest offer on fifteen site pages, with the benchmarked site's tab selected.
int main(int argc, char** argv) {
    g_UserMode = UserMode::HeadOffice;
    return RunBenchmarksInMainWindow(argc, argv, [](CTavrinDlg& window) {
        g_Window = &window;
        PutLargestOfferOnFifteenSitePages(window);
        ui::ClickTab(window.Tabs(), kSiteTab);
    });
}
