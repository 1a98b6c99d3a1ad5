// The largest offer the program takes (fifteen sites, each with full tables and 150 further
// buildings), loaded again and again, each time into a newly started program: its main window with
// every page, the declaration, the fourteen further site pages made for the offer and taken away
// with the window. Nothing of it may stay behind: LeakSanitizer looks for lost memory when the test
// ends, and the allocator's count of bytes in use shows that nothing piles up while still reachable.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own count (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "ShellFixture.h"
#include "app/shell/MainWindowIds.h"
#include "bench/LargestOffer.h"
#include "document/OfferFile.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;

using main_window::kLoadButton;

// How many starts and loads the test makes: CORVA_LOAD_CYCLES when set (a long run: 100 take about
// twenty minutes in the sanitizer build), else six.
int CycleCount() {
    const char* text = std::getenv("CORVA_LOAD_CYCLES");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 9;
}

std::size_t BytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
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
    // The first starts fill what the program and Qt keep for the whole run (fonts, styles, the
    // caches of formatted amounts, the accessibility tables); what is in use after them is the level
    // to stay at. Those caches still take some 10 to 30 KB in each of the first five starts.
    constexpr int kWarmUp = 5;
    std::vector<std::size_t> inUse;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        ASSERT_EQ(StartAndLoad(offer), 15) << "start " << cycle + 1;
        ASSERT_EQ(g_Offer.Sites[14].BuildingCount, CTelephely::kMaxBuildings) << "start " << cycle + 1;
        inUse.push_back(BytesInUse());
    }
    if (cycles <= kWarmUp) return;
    // Something left behind by every start shows in every start's growth, while Qt's own tables
    // (the accessibility cache among them) still take a few kilobytes now and then as the ids of
    // the windows move on. The smallest growth of a start is what the program itself leaves.
    long long smallest = LLONG_MAX;
    std::string growth;
    for (int cycle = kWarmUp; cycle < cycles; ++cycle) {
        const long long grown = static_cast<long long>(inUse[cycle]) - static_cast<long long>(inUse[cycle - 1]);
        smallest = std::min(smallest, grown);
        growth += " " + std::to_string(grown);
    }
    RecordProperty("starts", cycles);
    RecordProperty("bytes_in_use_after_warm_up", static_cast<int>(inUse[kWarmUp - 1]));
    RecordProperty("bytes_in_use_at_end", static_cast<int>(inUse.back()));
    // The main window with its eighteen pages holds some 480 KB while it is open: a site page left
    // behind is some 25 KB.
    EXPECT_LT(smallest, 16384) << "bytes in use grew by" << growth << " in the starts after the first " << kWarmUp;
}

}  // namespace
