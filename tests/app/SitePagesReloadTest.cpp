// Loading an offer into a window that already shows sites: the site pages the new offer still needs
// are kept, and each of them shows the new offer exactly as a page made for it would (every
// control's text, state, items and place, the scroll position and the focus), whatever the person
// did on it before; a page the offer no longer needs leaves the window in one step.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemModel>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WindowDescription.h"
#include "ShellFixture.h"
#include "app/shell/MainWindowIds.h"
#include "bench/LargestOffer.h"
#include "document/OfferFile.h"
#include "app/pages/COfferPage.h"
#include "app/shell/PageTransfer.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/testing/TestServices.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace shell_test;
using namespace site_sheet;
using control_description::DescribeWindow;
using control_description::Differences;

using main_window::kLoadButton;

CTavTabCtrl& TabsOf(CDialog& window) { return static_cast<CTavrinDlg&>(window).Tabs(); }

// The offer as a save would write it: every page's working copy taken into it.
std::string OfferAsSaved(CDialog& window, const fs::path& file) {
    CopyAllPagesToDocument(TabsOf(window));
    SaveOfferFile(file.string().c_str());
    return ReadFileBytes(file);
}

class SitePagesReload : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
        StartFromFolder("");
    }
    void TearDown() override {
        doubles::FileDialogs().Finish();
        doubles::MessageBoxes().Finish();
        ShellTest::TearDown();
    }

    // The offer "B" that the window is compared on: the largest offer's sites, as many as given.
    fs::path WriteOfferB(int sites) const {
        FillLargestOffer();
        g_Offer.SiteCount = sites;
        g_Offer.PartyName = "Béta Bt";
        g_Offer.Sites[0].Address.Name = "Első telep";
        g_Offer.Sites[1].EquipmentCategory = {0, 0, 0, 0};
        return WriteOfferAndReset("b.tvd");
    }

    // A different offer "A": other activities, rows and choices.
    fs::path WriteOfferA(int sites) const {
        g_Offer.ResetAll();
        g_Offer.SiteCount = sites;
        g_Offer.PartyName = "Alfa Kft";
        for (int index = 0; index < sites; ++index) {
            CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
            site.ActivityIndex = ActivityRowOfCode(index % 2 ? "5610" : "4711");
            site.Address.Name = "Alfa telep";
            site.Address.Street = "Fő utca 1.";
            site.BuildingOwn = 7'000 + index;
            site.EquipmentCategory = {2, 0, 5, 0};
            site.EquipmentSum = {40, 0, 10, 0};
            site.GlassKind = {0, 3, 0, 1};
            site.GlassArea = {0, 4, 0, 1};
        }
        return WriteOfferAndReset("a.tvd");
    }

    static void Load(CDialog& window, const fs::path& path) {
        doubles::FileDialogs().ExpectPath(path.string().c_str());
        ui::Click(window, kLoadButton);
        QApplication::processEvents();
    }

    // A new program's window: `script` runs in it, then it closes without a question.
    static void InNewWindow(const std::function<void(CDialog&)>& script) {
        g_Offer.ResetAll();
        g_SavedOffer.ResetAll();
        g_Offer.LoadVersion = g_SavedOffer.LoadVersion = 0;
        RunMainWindow([&script](CDialog& window) {
            script(window);
            g_SavedOffer.CopyFrom(g_Offer);
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }

    // What a person does with the pages of offer A before the load: types, chooses, ticks,
    // scrolls, and leaves the focus in a field of the last site.
    static void WorkThePages(CDialog& window) {
        CTavTabCtrl& tabs = TabsOf(window);
        for (int tab = 1; tab <= tabs.GetSiteCount(); ++tab) {
            ui::ClickTab(tabs, tab);
            CWnd& page = *tabs.GetPage(tab);
            ui::Type(page, kSiteNameId, " és társa");
            ui::ChooseItem(page, kEquipmentCategoryIds[1], 3);
            ui::Type(page, kPropertySumIds[2], "123");
            ui::Click(page, kNoBurglaryCoverBoxId);
            ui::TurnWheel(page, -120);
            ui::TurnWheel(page, -120);
            ui::Focus(page, kStreetId);
        }
    }

    // Compares the window after loading B into a window that showed A (worked by the person) with
    // the window after loading B into a new one.
    void ExpectReloadAsFreshLoad(int sitesOfA, int sitesOfB) {
        const fs::path offerA = WriteOfferA(sitesOfA);
        const fs::path offerB = WriteOfferB(sitesOfB);
        std::vector<std::string> fresh, reloaded;
        std::string freshOffer, reloadedOffer;
        InNewWindow([&](CDialog& window) {
            Load(window, offerB);
            fresh = DescribeWindow(window);
            freshOffer = OfferAsSaved(window, folder / "fresh.tvd");
        });
        InNewWindow([&](CDialog& window) {
            Load(window, offerA);
            WorkThePages(window);
            doubles::MessageBoxes().Expect(IDNO, "Kívánja menteni");  // the changes to A are not saved
            Load(window, offerB);
            reloaded = DescribeWindow(window);
            reloadedOffer = OfferAsSaved(window, folder / "reloaded.tvd");
        });
        EXPECT_TRUE(reloadedOffer == freshOffer) << "the pages' working copies differ from a fresh load's";
        for (const std::string& difference : Differences(fresh, reloaded)) ADD_FAILURE() << difference;
    }
};

}  // namespace

TEST_F(SitePagesReload, AKeptPageShowsTheNewOfferAsANewPageDoes) {
    ExpectReloadAsFreshLoad(3, 3);
}

TEST_F(SitePagesReload, PagesAreAddedOrTakenAwayToTheNewOffersSites) {
    for (const auto& [a, b] : {std::pair{2, 3}, std::pair{4, 2}}) {
        SCOPED_TRACE(std::to_string(a) + " -> " + std::to_string(b));
        ExpectReloadAsFreshLoad(a, b);
    }
}

// A kept page's choice list that offers the same items for the new offer keeps them: the list is
// not emptied and filled again.
TEST_F(SitePagesReload, AKeptPagesListsKeepTheItemsTheyOfferAlike) {
    const fs::path offerB = WriteOfferB(3);
    InNewWindow([&](CDialog& window) {
        Load(window, offerB);
        struct Watched {
            QComboBox* list;
            QStringList items;
            int removed = 0;
        };
        std::vector<std::unique_ptr<Watched>> lists;
        for (int tab = 1; tab <= TabsOf(window).GetSiteCount(); ++tab) {
            for (QComboBox* list : TabsOf(window).GetPage(tab)->m_hWnd->widget->findChildren<QComboBox*>()) {
                auto& watched = *lists.emplace_back(std::make_unique<Watched>(Watched{list, {}}));
                for (int i = 0; i < list->count(); ++i) watched.items << list->itemText(i);
                QObject::connect(list->model(), &QAbstractItemModel::rowsRemoved, [&watched] { ++watched.removed; });
            }
        }
        CopyAllPagesToDocument(TabsOf(window));
        g_SavedOffer.CopyFrom(g_Offer);
        Load(window, offerB);
        int alike = 0;
        for (const auto& watched : lists) {
            QStringList items;
            for (int i = 0; i < watched->list->count(); ++i) items << watched->list->itemText(i);
            if (items != watched->items || items.isEmpty()) continue;
            ++alike;
            EXPECT_EQ(watched->removed, 0) << "list " << HWND__::Of(watched->list)->id << " emptied";
        }
        EXPECT_GE(alike, 3 * 15) << "each page's lists";
    });
}

// The page taken away leaves its parent as one window: its controls go with it, not one by one.
TEST_F(SitePagesReload, APageThatGoesAwayLeavesTheWindowInOneStep) {
    const fs::path offerA = WriteOfferA(3);
    const fs::path offerB = WriteOfferB(2);
    InNewWindow([&](CDialog& window) {
        Load(window, offerA);
        QWidget* leaving = TabsOf(window).GetPage(3)->m_hWnd->widget;
        struct Departures : QObject {
            QWidget* page;
            int ofPage = 0, fromPage = 0;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() != QEvent::ChildRemoved) return false;
                auto* child = static_cast<QChildEvent*>(event)->child();
                if (child == page) ++ofPage;
                else if (watched == page && child->isWidgetType()) ++fromPage;
                return false;
            }
        } departures;
        departures.page = leaving;
        CopyAllPagesToDocument(TabsOf(window));
        g_SavedOffer.CopyFrom(g_Offer);  // as if just saved: no question
        qApp->installEventFilter(&departures);
        Load(window, offerB);
        qApp->removeEventFilter(&departures);
        EXPECT_EQ(departures.ofPage, 1);
        EXPECT_EQ(departures.fromPage, 0) << "controls taken out of the page one by one";
        EXPECT_EQ(TabsOf(window).GetSiteCount(), 2);
    });
}

// A load shows the busy cursor while it reads the file and fills the pages, also when it makes no
// page, and gives it back.
TEST_F(SitePagesReload, ALoadWorksUnderTheBusyCursor) {
    const fs::path offerB = WriteOfferB(1);
    InNewWindow([&](CDialog& window) {
        doubles::BusyCursor().Reset();
        Load(window, offerB);
        EXPECT_GE(doubles::BusyCursor().Begun(), 2) << "reading, then filling the pages";
        EXPECT_EQ(doubles::BusyCursor().Depth(), 0);
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [b.tvd]");
    });
}
