// The start makes the window of the page it shows and no other; each other page is made when it is
// first shown or asked for, and is then the page the start would have made: after the same steps
// of the person, every control as on pages made before the person acted.
#include <QApplication>

#include <algorithm>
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
#include "app/shell/PageTransfer.h"
#include "bench/LargestOffer.h"
#include "document/OfferFile.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"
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

// Which pages have their windows: one mark a page, in tab order.
std::string MadePages(const CTavTabCtrl& tabs) {
    std::string made;
    for (int index = 0; index < tabs.GetPageCount(); ++index) made += tabs.GetPage(index)->m_hWnd ? '+' : '-';
    return made;
}

class PagesOnFirstShow : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
        StartFromFolder("");
    }
    void TearDown() override {
        doubles::FileDialogs().Finish();
        ShellTest::TearDown();
    }

    // A four-site offer whose sites differ: one without equipment, one with a name of its own.
    fs::path WriteFourSiteOffer() const {
        FillLargestOffer();
        g_Offer.SiteCount = 4;
        g_Offer.Sites[2].EquipmentCategory = {0, 0, 0, 0};
        g_Offer.Sites[3].Address.Name = "Negyedik telep";
        const fs::path path = folder / "negy.tvd";
        SaveOfferFile(path.string().c_str());
        g_Offer.ResetAll();
        g_Offer.LoadVersion = 0;
        return path;
    }

    // The offer as a save writes it: every page's working copy taken into it.
    std::string OfferAsSaved(CTavTabCtrl& tabs) const {
        CopyAllPagesToDocument(tabs);
        const fs::path saved = folder / "mentett.tvd";
        SaveOfferFile(saved.string().c_str());
        return ReadFileBytes(saved);
    }

    // The offer loaded into a new window, a sum typed on the first site, then each other tab
    // clicked: the label and the page it shows, and the offer as a save writes it, right after the
    // load and at the end.
    // makeAfterLoad runs right after the load, before the person acts; the pages the load made
    // are noted first.
    std::vector<std::string> LoadAndWalkTheTabs(const fs::path& offer, std::string& madeByTheLoad,
                                                const std::function<void(CTavTabCtrl&)>& makeAfterLoad) const {
        std::vector<std::string> seen;
        g_Offer.ResetAll();
        g_SavedOffer.ResetAll();
        RunMainWindow(
            [&](CDialog& window) {
                CTavTabCtrl& tabs = TabsOf(window);
                doubles::FileDialogs().ExpectPath(offer.string().c_str());
                ui::Click(window, main_window::kLoadButton);
                QApplication::processEvents();
                madeByTheLoad = MadePages(tabs);
                makeAfterLoad(tabs);
                seen.push_back("loaded " + PremiumLabel(window));
                seen.push_back("saved at once " + OfferAsSaved(tabs));
                ui::Type(*tabs.GetPage(kFirstSiteTab), kOwnBuildings, "25000");
                for (int tab : {2, 3, 4, 0, 5, 6, 3, 1}) {
                    ui::ClickTab(tabs, tab);
                    seen.push_back("tab " + std::to_string(tab) + " " + PremiumLabel(window));
                    for (std::string& line : DescribeShownPage(tabs)) seen.push_back(std::move(line));
                }
                seen.push_back("saved " + OfferAsSaved(tabs));
                g_SavedOffer.CopyFrom(g_Offer);
                window.EndDialog(IDCANCEL);
            },
            nullptr);
        return seen;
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

// A site page that a load adds is made when first shown, and is then the page the load would have
// made: every control's value, state and text, the premium label, and the offer a save writes.
TEST_F(PagesOnFirstShow, ASitePageALoadAddsIsMadeWhenFirstShownAsTheLoadWouldHaveMadeIt) {
    const fs::path offer = WriteFourSiteOffer();
    std::string madeAtOnce, madeWhenShown;
    const std::vector<std::string> allAtOnce = LoadAndWalkTheTabs(offer, madeAtOnce, [](CTavTabCtrl& tabs) {
        for (int index = 0; index < tabs.GetPageCount(); ++index) tabs.GetPage(index);
    });
    const std::vector<std::string> eachWhenShown = LoadAndWalkTheTabs(offer, madeWhenShown, [](CTavTabCtrl&) {});
    // The load made the offer page, the first site's, the cover sheet and the general data.
    EXPECT_EQ(madeWhenShown, "++---++");
    ASSERT_EQ(eachWhenShown.size(), allAtOnce.size());
    int differences = 0;
    for (size_t line = 0; line < allAtOnce.size() && differences < 20; ++line) {
        if (eachWhenShown[line] == allAtOnce[line]) continue;
        ++differences;
        ADD_FAILURE() << "line " << line << "\n  made at once:    " << allAtOnce[line]
                      << "\n  made when shown: " << eachWhenShown[line];
    }
    // The walk reached the other sites' own data.
    const auto shows = [&](const char* text) {
        return std::ranges::any_of(eachWhenShown, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(shows("Negyedik telep"));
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
