// The start makes the window of the page it shows and no other; each other page is made when it is
// first shown or asked for, and is then the page the start would have made: after the same steps
// of the person, every control as on pages made before the person acted.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ControlDescription.h"
#include "ShellFixture.h"
#include "app/pages/CDlgAjanlat.h"
#include "app/pages/CDlgCimek.h"
#include "app/pages/CDlgKalkulacio.h"
#include "app/pages/COfferPage.h"
#include "app/shell/MainWindowIds.h"
#include "platform/gui/testing/Screenshot.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace shell_test;

constexpr int kFirstSiteTab = 1;
constexpr int kOwnBuildings = site_sheet::kPropertySumIds[0];
constexpr int kCash = site_sheet::kPropertySumIds[3];

CTavTabCtrl& TabsOf(CDialog& window) { return static_cast<CTavrinDlg&>(window).Tabs(); }

std::string PremiumLabel(CDialog& window) {
    return control_description::Describe(window.GetDlgItem(main_window::kPremiumLabel)->m_hWnd);
}

// The selected tab's page, every control of it.
std::vector<std::string> DescribeShownPage(CTavTabCtrl& tabs) {
    CWnd& page = *tabs.GetPage(tabs.GetCurSel());
    std::vector<std::string> lines{"page " + std::to_string(tabs.GetCurSel()) + (page.IsWindowVisible() ? " shown" : " hidden")};
    control_description::DescribeTree(*page.m_hWnd->widget, lines);
    return lines;
}

class PagesOnFirstShow : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
        StartFromFolder("");
    }

    // The main window's premium label at the start, then, after sums typed on the first site,
    // each other tab clicked in turn: the label and the page it shows. makeFirst runs as the
    // window opens, before the person acts.
    static std::vector<std::string> WalkTheTabs(const std::function<void(CTavTabCtrl&)>& makeFirst) {
        std::vector<std::string> seen;
        RunMainWindow(
            [&](CDialog& window) {
                CTavTabCtrl& tabs = TabsOf(window);
                makeFirst(tabs);
                seen.push_back("start " + PremiumLabel(window));
                CWnd& site = *tabs.GetPage(kFirstSiteTab);
                ui::Type(site, kOwnBuildings, "25000");
                ui::Type(site, kCash, "800");
                for (int tab : {0, 2, 3, 0}) {
                    ui::ClickTab(tabs, tab);
                    seen.push_back("tab " + std::to_string(tab) + " " + PremiumLabel(window));
                    for (std::string& line : DescribeShownPage(tabs)) seen.push_back(std::move(line));
                }
                window.EndDialog(IDCANCEL);
            },
            nullptr);
        return seen;
    }
};

}  // namespace

TEST_F(PagesOnFirstShow, TheStartMakesOnlyTheShownPage) {
    RunMainWindow(
        [](CDialog& window) {
            const CTavTabCtrl& tabs = TabsOf(window);
            for (int index = 0; index < tabs.GetPageCount(); ++index)
                EXPECT_EQ(tabs.GetPage(index)->m_hWnd != nullptr, index == kFirstSiteTab) << index;
            EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/main_window_102_start.png")));
            window.EndDialog(IDCANCEL);
        },
        nullptr);
}

TEST_F(PagesOnFirstShow, APageMadeWhenFirstShownIsThePageTheStartWouldHaveMade) {
    const std::vector<std::string> madeAtStart = WalkTheTabs([](CTavTabCtrl& tabs) {
        for (int index = 0; index < tabs.GetPageCount(); ++index) tabs.GetPage(index);
    });
    ShellTest::ResetProgramState();
    g_ProductInfoShown = 1;
    StartFromFolder("");
    const std::vector<std::string> madeWhenShown = WalkTheTabs([](CTavTabCtrl&) {});
    EXPECT_EQ(madeWhenShown, madeAtStart);
    // The steps reached the premium: the label does not still show the empty offer's.
    ASSERT_GT(madeAtStart.size(), 2U);
    EXPECT_NE(madeAtStart.front().substr(6), madeAtStart[1].substr(6));
}

// A page made later leaves the offer as it is by now; the start's making of it changed nothing of
// the untouched offer either, so that both come to the same.
TEST_F(PagesOnFirstShow, MakingAPageLeavesAnUntouchedOfferAsItIs) {
    RunMainWindow(
        [](CDialog& window) {
            const auto untouched = std::make_unique<CTavrin>();
            untouched->CopyFrom(g_Offer);
            CDlgAjanlat offerPage;
            CDlgKalkulacio coverSheet;
            CDlgCimek generalData;
            for (COfferPage* page : {static_cast<COfferPage*>(&offerPage), static_cast<COfferPage*>(&coverSheet),
                                     static_cast<COfferPage*>(&generalData)}) {
                ASSERT_TRUE(page->Create(page->GetTemplateId(), &TabsOf(window)));
                EXPECT_FALSE(g_Offer.DiffersFrom(*untouched)) << page->GetTemplateId();
                page->DestroyWindow();
            }
            window.EndDialog(IDCANCEL);
        },
        nullptr);
}
