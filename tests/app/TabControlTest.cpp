// The main window's tabs and pages: the start, inserting sites up to the limit, deleting a site
// with its record, removing site tabs for a load, switching tabs, and the keys the tabs swallow.
// Each site page knows its own site record, whatever tab is selected.
#include <map>
#include <memory>
#include <string>

#include "ShellFixture.h"
#include "app/shell/MainWindowIds.h"
#include "site/SiteSheetIds.h"
#include "app/shell/PageTransfer.h"
#include "document/ActivityTable.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"
#include "site/CDlgTelephely.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/ClauseDialogIds.h"
#include "tests/offerfile/RandomOffer.h"

namespace {

using namespace shell_test;
using main_window::kInsertSiteButton;
using main_window::kDeleteSiteButton;


CTavTabCtrl& TabsOf(CDialog& window) { return static_cast<CTavrinDlg&>(window).Tabs(); }

CDlgTelephely& SitePageAt(CTavTabCtrl& tabs, int index) { return static_cast<CDlgTelephely&>(*tabs.GetPage(index)); }

int SiteIndexOf(CTavTabCtrl& tabs, int index) { return SitePageAt(tabs, index).GetSiteIndex(); }

std::string TabTexts(CTavTabCtrl& tabs) {
    std::string texts;
    for (int i = 0; i < tabs.GetItemCount(); ++i) texts += (i ? "|" : "") + tabs.GetItemText(i).Utf8();
    return texts;
}

// The page of the selected tab is the one shown, every other page is hidden.
void ExpectOnlyShown(CTavTabCtrl& tabs, int index) {
    EXPECT_EQ(tabs.GetCurSel(), index);
    EXPECT_EQ(tabs.GetCurrent(), index);
    EXPECT_EQ(GetCurrentTabIndex(), index);
    for (int i = 0; i < tabs.GetPageCount(); ++i) EXPECT_EQ(tabs.GetPage(i)->IsWindowVisible() != FALSE, i == index) << i;
}

void InsertSites(CDialog& window, int count) {
    for (int i = 0; i < count; ++i) ui::Click(window, kInsertSiteButton);
}

// What a page shows: the text of each of its controls, and whether it is enabled and shown.
std::map<int, std::string> ShownControls(CWnd& page) {
    std::map<int, std::string> shown;
    for (int id = 1; id < 3000; ++id)
        if (CWnd* control = page.GetDlgItem(id))
            shown[id] = control->GetWindowText().Utf8() + (control->IsWindowEnabled() ? "" : " [disabled]") +
                        (control->IsWindowVisible() ? "" : " [hidden]");
    return shown;
}

// The controls that two showings of a page show differently, as "id: now | before" lines.
std::string ChangedControls(const std::map<int, std::string>& now, const std::map<int, std::string>& before) {
    std::string changed;
    for (const auto& [id, shown] : now) {
        const auto other = before.find(id);
        const std::string was = other == before.end() ? "(none)" : other->second;
        if (shown != was) changed += std::to_string(id) + ": " + shown + " | " + was + "\n";
    }
    for (const auto& [id, shown] : before)
        if (!now.contains(id)) changed += std::to_string(id) + ": (none) | " + shown + "\n";
    return changed;
}

// The site record part by part, then as a whole.
void ExpectSameSite(const CTelephely& site, const CTelephely& expected) {
    EXPECT_EQ(site.Address.CountDifferences(expected.Address), 0) << "address";
    EXPECT_EQ(site.Building.CountDifferences(expected.Building), 0) << "building characteristics";
    EXPECT_EQ(site.Clauses.CountDifferences(expected.Clauses), 0) << "clauses";
    EXPECT_EQ(site.Clauses.ColdStoreClause, expected.Clauses.ColdStoreClause) << "cold-store clause";
    EXPECT_EQ(site.ClauseText, expected.ClauseText);
    EXPECT_EQ(site.DataRecovery.CountDifferences(expected.DataRecovery), 0) << "data recovery";
    EXPECT_EQ(site.Winery.CountDifferences(expected.Winery), 0) << "winery";
    EXPECT_EQ(site.Solar.CountDifferences(expected.Solar), 0) << "solar plant";
    EXPECT_EQ(site.EquipmentTable.CountDifferences(expected.EquipmentTable), 0) << "equipment table";
    EXPECT_EQ(site.ComputerTable.CountDifferences(expected.ComputerTable), 0) << "computer table";
    EXPECT_EQ(site.BaseDataTable.CountDifferences(expected.BaseDataTable), 0) << "base-data table";
    EXPECT_EQ(site.BuildingCount, expected.BuildingCount);
    EXPECT_EQ(site.Buildings.size(), expected.Buildings.size()) << "further buildings";
    EXPECT_EQ(site.CountDifferences(expected), 0) << "the whole record";
}

// The page's working copy, as the record it would make.
std::unique_ptr<CTelephely> SiteFromPage(const CDlgTelephely& page) {
    auto site = std::make_unique<CTelephely>();
    page.m_Fields.CopyToSite(*site, true);
    return site;
}

int RowOfActivityCode(const char* code) {
    for (int row = 0; row < kActivityRowCount; ++row)
        if (GetActivityCode(row) == code) return row;
    return -1;
}

class TabControl : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }
    static void Run(const std::function<void(CDialog&, CTavTabCtrl&)>& script) {
        RunMainWindow([&script](CDialog& window) {
            script(window, TabsOf(window));
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }
};

}  // namespace

TEST_F(TabControl, AtTheStartTheFirstSiteIsShown) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        EXPECT_EQ(tabs.GetPageCount(), 4);
        EXPECT_EQ(tabs.GetSiteCount(), 1);
        const UINT templates[] = {517, 521, 105, 104};
        const TabPageKind kinds[] = {TabPageKind::OfferPage, TabPageKind::SitePage, TabPageKind::CoverSheetPage,
                                     TabPageKind::GeneralDataPage};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(tabs.GetPage(i)->GetTemplateId(), templates[i]);
            EXPECT_EQ(tabs.GetKind(i), kinds[i]);
            EXPECT_EQ(tabs.GetPage(i)->GetParent(), &tabs);
        }
        EXPECT_EQ(tabs.GetKind(4), TabPageKind::Empty);
        EXPECT_EQ(SiteIndexOf(tabs, 1), 0);
        ExpectOnlyShown(tabs, 1);
        // Every page lies below the tab row, inside the control.
        CRect firstTab, page, control;
        tabs.GetItemRect(0, &firstTab);
        tabs.GetClientRect(&control);
        tabs.GetPage(1)->GetWindowRect(&page);
        tabs.ScreenToClient(&page);
        EXPECT_EQ(page.left, firstTab.left);
        EXPECT_EQ(page.top, firstTab.bottom + 5);
        EXPECT_EQ(page.right, control.right - 1);
    });
}

TEST_F(TabControl, SitesAreInsertedAfterTheLastUpToFifteen) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        ui::ClickTab(tabs, 0);  // the offer page is selected: the new site still knows its own record
        ui::Click(window, kInsertSiteButton);
        EXPECT_EQ(SiteIndexOf(tabs, 2), 1);
        ExpectOnlyShown(tabs, 2);
        InsertSites(window, 13);
        EXPECT_EQ(tabs.GetSiteCount(), 15);
        EXPECT_EQ(tabs.GetPageCount(), 18);
        EXPECT_EQ(g_Offer.SiteCount, 15);
        for (int site = 1; site <= 15; ++site) EXPECT_EQ(SiteIndexOf(tabs, site), site - 1);
        EXPECT_EQ(tabs.GetItemText(15), "Részletező_15");
        EXPECT_EQ(tabs.GetItemText(16), "Fedlap");
        EXPECT_EQ(tabs.GetKind(17), TabPageKind::GeneralDataPage);
        ExpectOnlyShown(tabs, 15);
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/main_window_102_fifteen_sites.png")));

        doubles::MessageBoxes().Expect(IDOK, "Maximum 15 részletező szúrható be.");
        ui::Click(window, kInsertSiteButton);
        ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
        EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type & MB_ICONMASK, MB_ICONINFORMATION);
        EXPECT_EQ(tabs.GetPageCount(), 18);
        EXPECT_EQ(g_Offer.SiteCount, 15);
    });
}

TEST_F(TabControl, NoSiteIsInsertedUnderKvx) {
    g_KvxMode = 1;
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        doubles::MessageBoxes().Expect(IDOK, "Az \"KVX\" üzemmód csak egy telephelyi részletező esetén alkalmazható!");
        ui::Click(window, kInsertSiteButton);
        EXPECT_EQ(tabs.GetPageCount(), 4);
        EXPECT_EQ(g_Offer.SiteCount, 1);
        ExpectOnlyShown(tabs, 1);
    });
}

// The third site's page and record become the second site's; the record left over is emptied.
TEST_F(TabControl, DeletingASiteMovesTheLaterSitesDown) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        InsertSites(window, 2);
        // What the pages hold reaches the records with the transfers around the deletion.
        for (int site = 0; site < 3; ++site) SitePageAt(tabs, site + 1).m_Fields.BuildingOwn = 100 * (site + 1);
        CDialog* thirdPage = tabs.GetPage(3);
        ui::ClickTab(tabs, 2);

        doubles::MessageBoxes().Expect(IDNO, "Biztos, hogy törölni akarja a részletezőt?");
        ui::Click(window, kDeleteSiteButton);
        EXPECT_EQ(tabs.GetSiteCount(), 3);

        doubles::MessageBoxes().Expect(IDYES, "Biztos, hogy törölni akarja a részletezőt?");
        ui::Click(window, kDeleteSiteButton);
        EXPECT_EQ(tabs.GetSiteCount(), 2);
        EXPECT_EQ(g_Offer.SiteCount, 2);
        EXPECT_EQ(tabs.GetPage(2), thirdPage);
        EXPECT_EQ(SiteIndexOf(tabs, 2), 1);
        EXPECT_EQ(TabTexts(tabs), "Ajánlat|Részletező_1|Részletező_2|Fedlap|Általános adatok");
        EXPECT_EQ(g_Offer.Sites[0].BuildingOwn, 100);
        EXPECT_EQ(g_Offer.Sites[1].BuildingOwn, 300);
        EXPECT_EQ(g_Offer.Sites[2].BuildingOwn, 0);
        EXPECT_EQ(tabs.GetKind(5), TabPageKind::Empty);
        ExpectOnlyShown(tabs, 2);
    });
}

TEST_F(TabControl, DeletingTheLastSiteSelectsTheCoverSheetAndEmptiesTheRecord) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        ui::Click(window, kInsertSiteButton);
        g_Offer.Sites[1].BuildingOwn = 500;
        g_Offer.Sites[1].HazardClass = {3, 2, 1};
        doubles::MessageBoxes().Expect(IDYES);
        ui::Click(window, kDeleteSiteButton);
        EXPECT_EQ(tabs.GetKind(2), TabPageKind::CoverSheetPage);
        ExpectOnlyShown(tabs, 2);
        EXPECT_EQ(g_Offer.Sites[1].BuildingOwn, 0);
        EXPECT_EQ(g_Offer.Sites[1].HazardClass, (std::array<int, 3>{0, 0, 0}));
        // A site inserted now starts empty.
        ui::Click(window, kInsertSiteButton);
        EXPECT_EQ(g_Offer.Sites[1].BuildingOwn, 0);
    });
}

// Whatever the last site held (a record with every value set, as a load gives it to its page, and a
// clause ticked in its clause dialog), the site inserted after deleting it is a new one.
TEST_F(TabControl, ASiteInsertedAfterDeletingTheLastIsANewOne) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        ui::Click(window, kInsertSiteButton);
        CopyAllPagesToDocument(tabs);
        const auto fresh = std::make_unique<CTelephely>(g_Offer.Sites[1]);
        const auto freshOnPage = SiteFromPage(SitePageAt(tabs, 2));
        const std::map<int, std::string> freshShown = ShownControls(*tabs.GetPage(2));

        auto filled = std::make_unique<CTavrin>();
        testfile::RandomOffer(43).Fill(*filled, 1);
        filled->Sites[0].Clauses.ColdStoreClause = 0;
        filled->Sites[0].BuildingCount = static_cast<int>(filled->Sites[0].Buildings.size());
        g_Offer.Sites[1].CopyFrom(filled->Sites[0]);
        ApplyApprovalsToPage(tabs, 2);
        CopyDocumentToPage(tabs, 2, true);
        UpdatePageControlStates(tabs, 2);
        doubles::Dialogs().Expect(525, [](CDialog& host) {
            ui::Click(static_cast<CDlgZaradek&>(host).m_sitePage, site_clauses::kColdStoreBoxId);
            ui::Click(host, IDOK);
        });
        ui::Click(*tabs.GetPage(2), site_sheet::kSiteClausesButtonId);  // "Záradékok"
        ASSERT_EQ(g_Offer.Sites[1].Clauses.ColdStoreClause, 1);
        ASSERT_FALSE(SitePageAt(tabs, 2).m_Fields.ClauseText.IsEmpty());

        doubles::MessageBoxes().Expect(IDYES, "Biztos, hogy törölni akarja a részletezőt?");
        ui::Click(window, kDeleteSiteButton);
        ASSERT_EQ(tabs.GetSiteCount(), 1);
        ui::Click(window, kInsertSiteButton);
        CopyAllPagesToDocument(tabs);
        {
            SCOPED_TRACE("in the document");
            ExpectSameSite(g_Offer.Sites[1], *fresh);
        }
        {
            SCOPED_TRACE("on its page");
            ExpectSameSite(*SiteFromPage(SitePageAt(tabs, 2)), *freshOnPage);
            EXPECT_EQ(ChangedControls(ShownControls(*tabs.GetPage(2)), freshShown), "");
        }
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/main_window_102_site_inserted_after_delete.png")));
    });
}

// Without a site tab selected, or with one site, the button does nothing and asks nothing.
TEST_F(TabControl, DeleteDoesNothingOffASiteTabOrWithOneSite) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        ui::Click(window, kDeleteSiteButton);  // one site
        ui::Click(window, kInsertSiteButton);
        ui::ClickTab(tabs, 0);
        ui::Click(window, kDeleteSiteButton);
        ui::ClickTab(tabs, 3);
        ui::Click(window, kDeleteSiteButton);
        EXPECT_EQ(tabs.GetSiteCount(), 2);
        EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
    });
}

// Loading an offer of one site takes the site tabs away from the last down to tab 2.
TEST_F(TabControl, SiteTabsAreRemovedForALoadWithoutTouchingTheDocument) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        InsertSites(window, 3);
        ui::ClickTab(tabs, 1);
        for (int index = 4; index >= 2; --index) static_cast<CTavrinDlg&>(window).RemoveSiteTab(index);
        EXPECT_EQ(tabs.GetPageCount(), 4);
        EXPECT_EQ(tabs.GetSiteCount(), 1);
        EXPECT_EQ(TabTexts(tabs), "Ajánlat|Részletező_1|Fedlap|Általános adatok");
        EXPECT_EQ(tabs.GetKind(2), TabPageKind::CoverSheetPage);
        EXPECT_EQ(tabs.GetKind(3), TabPageKind::GeneralDataPage);
        EXPECT_EQ(tabs.GetKind(4), TabPageKind::Empty);
        EXPECT_EQ(g_Offer.SiteCount, 4);
    });
}

// Choosing the offer tab brings its SME clause flags up to date with the sites.
TEST_F(TabControl, ATabChangeShowsThePageAndActivatesIt) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        // A pharmacy with additional costs, on the site's page: leaving the page copies it.
        SitePageAt(tabs, 1).m_Fields.ActivityIndex = RowOfActivityCode("5231");
        SitePageAt(tabs, 1).m_Fields.AdditionalCosts = 200;
        ASSERT_GE(SitePageAt(tabs, 1).m_Fields.ActivityIndex, 0);
        ui::ClickTab(tabs, 3);
        ExpectOnlyShown(tabs, 3);
        EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[12], 0);
        ui::ClickTab(tabs, 0);
        ExpectOnlyShown(tabs, 0);
        EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[12], 1);
    });
}

TEST_F(TabControl, EnterAndEscapeOnTheTabsDoNothing) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        ui::ClickTab(tabs, 2);
        tabs.SetFocus();
        ui::PressKey(VK_RETURN);
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(window.HasEnded());
        ExpectOnlyShown(tabs, 2);
    });
}

// Leaving a site page copies its address, sums and choices into its record; the texts of its equipment rows wait for
// the next full transfer (save, print, exit and the other commands of the main window).
TEST_F(TabControl, LeavingASitePageCopiesItsFieldsAndAFullTransferItsRowTexts) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& site = SitePageAt(tabs, 1);
        ui::Type(site, site_sheet::kStreetId, "Fő utca 1.");  // the street
        // The first equipment row, opened as choosing its category does.
        site.GetDlgItem(site_sheet::kEquipmentPiecesIds[0])->EnableWindow(TRUE);
        ui::Type(site, site_sheet::kEquipmentPiecesIds[0], "12");
        ui::ClickTab(tabs, 0);
        EXPECT_EQ(g_Offer.Sites[0].Address.Street, CString("Fő utca 1."));
        EXPECT_EQ(g_Offer.Sites[0].EquipmentPiecesText[0], CString(""));

        ui::ClickTab(tabs, 1);
        CopyAllPagesToDocument(tabs);
        EXPECT_EQ(g_Offer.Sites[0].EquipmentPiecesText[0], CString("12"));
        EXPECT_EQ(g_Offer.Sites[0].Address.Street, CString("Fő utca 1."));
    });
}
