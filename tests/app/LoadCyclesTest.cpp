// The largest offer the program takes (fifteen sites, each with full tables and 150 further
// buildings), loaded again and again, each time into a newly started program: its main window with
// every page, the declaration, the fourteen further site pages made for the offer and taken away
// with the window. Nothing of it may stay behind. Every start must leave exactly the windows,
// widgets and window objects the start before it left, counted one by one; LeakSanitizer looks for
// lost memory when the test ends; and the sanitizer's allocator, whose count of bytes in use is
// exact, shows that nothing else piles up while still reachable.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "ShellFixture.h"
#include "app/shell/MainWindowIds.h"
#include "bench/LargestOffer.h"
#include "document/OfferFile.h"
#include "platform/gui/testing/LiveWindows.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;

using main_window::kLoadButton;

// How many starts and loads the test makes: CORVA_LOAD_CYCLES when set (a long run: 100 take about
// twenty minutes in the sanitizer build), else nine.
int CycleCount() {
    const char* text = std::getenv("CORVA_LOAD_CYCLES");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 9;
}

std::string Described(const ui::LiveWindows& live) {
    return std::to_string(live.widgets) + " widgets, " + std::to_string(live.windows) + " windows, " +
           std::to_string(live.objects) + " window objects";
}

class LoadCycles : public ShellTest {
protected:
    void TearDown() override {
        doubles::FileDialogs().Finish();
        doubles::MessageBoxes().Finish();
        ShellTest::TearDown();
    }

    // The program started afresh: a new offer, the declaration accepted, the largest offer loaded
    // through the load button and the window closed. Gives the site tabs the window showed.
    int StartAndLoad(const fs::path& offer) {
        g_Offer.ResetAll();
        g_SavedOffer.ResetAll();
        // A reset keeps the version of the file last read; a new offer has none.
        g_Offer.LoadVersion = g_SavedOffer.LoadVersion = 0;
        g_ProductInfoShown = 0;
        int siteTabs = 0;
        ExpectMainWindow([&](CDialog& window) {
            doubles::FileDialogs().ExpectPath(offer.string().c_str());
            ui::Click(window, kLoadButton);
            siteTabs = static_cast<CTavrinDlg&>(window).Tabs().GetSiteCount();
            window.EndDialog(IDCANCEL);
        });
        app.InitInstance();
        return siteTabs;
    }
};

TEST_F(LoadCycles, LoadingTheLargestOfferIntoNewStartsLeavesNothingBehind) {
    StartFromFolder("");
    const fs::path offer = folder / "legnagyobb.tvd";
    FillLargestOffer();
    SaveOfferFile(offer.string().c_str());

    const int cycles = CycleCount();
    std::vector<ui::LiveWindows> live;
    std::vector<long long> inUse;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        ASSERT_EQ(StartAndLoad(offer), 15) << "start " << cycle + 1;
        ASSERT_EQ(g_Offer.Sites[14].BuildingCount, CTelephely::kMaxBuildings) << "start " << cycle + 1;
        live.push_back(ui::CountLiveWindows());
#if defined(__SANITIZE_ADDRESS__)
        inUse.push_back(static_cast<long long>(__sanitizer_get_current_allocated_bytes()));
#endif
    }
    // Counted after each start, these are exact: from the second start on, a start leaves exactly
    // what the first left, and a page, a control or a dialog object left behind is one more.
    for (int cycle = 1; cycle < cycles; ++cycle) {
        EXPECT_EQ(Described(live[cycle]), Described(live[0])) << "after start " << cycle + 1;
    }
    RecordProperty("starts", cycles);
    RecordProperty("widgets", live.back().widgets);
    RecordProperty("window_objects", live.back().objects);
    // Memory that is still reachable but grows, counted where the count is exact: the sanitizer's
    // allocator counts the bytes of each block in use. (The C library's own figure also counts the
    // freed blocks each thread keeps for reuse and moves with the timing of the toolkit's threads.)
    // The first starts fill what the program and Qt keep for the whole run (fonts, styles, the
    // caches of formatted amounts, the accessibility tables); those caches still take some 10 to
    // 30 KB in each of the first five starts.
    constexpr int kWarmUp = 5;
    if (inUse.empty() || cycles <= kWarmUp) return;
    // Something left behind by every start shows in every start's growth, while Qt's own tables
    // (the accessibility cache among them) still take a few kilobytes now and then as the ids of
    // the windows move on. The smallest growth of a start is what the program itself leaves.
    long long smallest = LLONG_MAX;
    std::string growth;
    for (int cycle = kWarmUp; cycle < cycles; ++cycle) {
        const long long grown = inUse[cycle] - inUse[cycle - 1];
        smallest = std::min(smallest, grown);
        growth += " " + std::to_string(grown);
    }
    RecordProperty("bytes_in_use_after_warm_up", static_cast<int>(inUse[kWarmUp - 1]));
    RecordProperty("bytes_in_use_at_end", static_cast<int>(inUse.back()));
    // The main window with its eighteen pages holds some 480 KB while it is open: a site page left
    // behind is some 25 KB.
    EXPECT_LT(smallest, 16384) << "bytes in use grew by" << growth << " in the starts after the first " << kWarmUp;
}

}  // namespace
