// The site sheet as it is made: its lists by the offer's approvals, the first state of its rows and
// amounts, the 46 controls it makes beside its template's with their font, states and texts, the
// cash multiplier's box, and a page that reads its own site whichever tab is selected.
#include <memory>
#include <string>

#include "RestaurantSitePage.h"
#include "SiteSheetFixture.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/testing/Screenshot.h"
#include "site/SiteSheetIds.h"
#include "tests/document/RecordFileSupport.h"

namespace {

using namespace site_sheet_test;
using namespace site_sheet;


// The id must name a combo box on the page, because the cast is not checked.
int ItemCount(CWnd& page, int id) { return static_cast<CComboBox*>(page.GetDlgItem(id))->GetCount(); }

// Returns the item's text as UTF-8 so it can be compared directly with string literals.
std::string ItemText(CWnd& page, int id, int item) {
    CString text;
    static_cast<CComboBox*>(page.GetDlgItem(id))->GetLBText(item, text);
    return text.Utf8();
}

// Shown by its own state, whether or not its page is on screen.
bool IsShown(CWnd& page, int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

// Only height, weight and face name are compared; width, charset and the other LOGFONT fields are
// ignored.
bool SameFont(const LOGFONT& a, const LOGFONT& b) {
    return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && CString(a.lfFaceName) == CString(b.lfFaceName);
}

// A page made for site index s as the tab control makes one, outside the tabs.
std::unique_ptr<CDlgTelephely> MakePage(CTavTabCtrl& tabs, int s) {
    // The page is given its own site index and created with the tab control as parent, while the
    // returned pointer owns the object.
    auto page = std::make_unique<CDlgTelephely>(s);
    page->Create(CDlgTelephely::IDD, &tabs);
    return page;
}

}  // namespace

TEST_F(SiteSheetTest, ANewPageShowsEmptyAmountsAndClosedRows) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        for (const int id : kPropertySumIds) EXPECT_EQ(TextOf(page, id), "") << id;
        // Four rows of equipment and glass, each empty and disabled until a category or kind is
        // chosen; the own rates are only required to be empty.
        for (size_t row = 0; row < 4; ++row) {
            for (const int id : {kEquipmentSumIds[row], kEquipmentPiecesIds[row], kEquipmentNameIds[row],
                                 kEquipmentYearIds[row], kGlassPriceIds[row], kGlassAreaIds[row]}) {
                EXPECT_EQ(TextOf(page, id), "") << id;
                EXPECT_FALSE(IsEnabled(page, id)) << id;
            }
            EXPECT_EQ(TextOf(page, kOwnRateIds[row]), "") << kOwnRateIds[row];
        }
        for (const int id : kComputerSumIds) EXPECT_EQ(TextOf(page, id), "") << id;
    });
}

TEST_F(SiteSheetTest, ListsOfferWhatTheApprovalsAllow) {
    struct Case {
        const char* name;
        int flagsA;
        int grantedApproval;  // 0 none
        int basicDeductibles, burglaryDeductibles, categories;
    };
    const Case cases[] = {
        {"no approval", 0, 0, 7, 7, 16},
        {"bit 26: the basic cover's \"0\"", 1 << 26, 0, 8, 7, 16},
        {"bit 27: the burglary's \"0\"", 1 << 27, 0, 7, 8, 16},
        {"bit 24: \"99 Egyéb\"", 1 << 24, 0, 7, 7, 17},
        {"approval 48: \"99 Egyéb\"", 0, 48, 7, 7, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run([&c](CDialog& window, CTavTabCtrl& tabs) {
            // Flags and approvals are set before the site is inserted, because the lists are
            // filled when the page is made, and the new page is site 1.
            g_ApprovalFlagsA = c.flagsA;
            // Granted approval 48 has the same effect on the categories as bit 24, namely a
            // seventeenth item.
            if (c.grantedApproval) g_OfferApprovals.AddGrantedApproval(c.grantedApproval);
            ui::Click(window, kInsertSiteButton);  // a page made now
            CDlgTelephely& page = SitePage(tabs, 1);
            EXPECT_EQ(ItemCount(page, kPropertyDeductibleListId), c.basicDeductibles);
            // The last basic deductible is "0" when the list was extended and "1 MFt" otherwise.
            EXPECT_EQ(ItemText(page, kPropertyDeductibleListId, c.basicDeductibles - 1),
                      c.basicDeductibles == 8 ? "0" : "1 MFt");
            EXPECT_EQ(ItemCount(page, kBurglaryDeductibleListId), c.burglaryDeductibles);
            for (const int id : kEquipmentCategoryIds) EXPECT_EQ(ItemCount(page, id), c.categories) << id;
            // Only the first three characters of the last category are checked: "99 " with
            // seventeen items, otherwise "15 ".
            EXPECT_EQ(ItemText(page, kEquipmentCategoryIds[0], c.categories - 1).substr(0, 3),
                      c.categories == 17 ? "99 " : "15 ");
            EXPECT_EQ(ItemText(page, kEquipmentCategoryIds[0], 0), "---");
            // These lists do not depend on approvals, so every case must give the same counts and
            // texts.
            EXPECT_EQ(ItemCount(page, kShareListId), 9);
            EXPECT_EQ(ItemText(page, kBuildingValuationListId, 2), "könyv szerinti értéken");
            EXPECT_EQ(ItemCount(page, kGlassKindIds[0]), 24);
            EXPECT_EQ(ItemText(page, kWineryLimitListId, 7), "50.000 eFt/kár/év");
        });
        // Granted approvals persist beyond Run, so they are cleared after each case; the flags are
        // simply overwritten by the next case.
        g_OfferApprovals.ClearApprovals();
    }
}

TEST_F(SiteSheetTest, TheControlsMadeAtRunTime) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        // The reference font is read from a label in the page's template; every captioned run-time
        // control must match it.
        const LOGFONT labelFont = page.GetDlgItem(site_sheet::kRuntimeFontLabelId)->GetFont()->GetLogFont();
        const int made[] = {
            kBuildingCharacteristicsButtonId, kEquipmentTableButtonId, kEquipmentTableBoxId, kComputerTableButtonId,
            kComputerTableBoxId, kBaseDataTableButtonId, kLaptopListIds[0], kTransportBoxIds[0], kLaptopListIds[1],
            kTransportBoxIds[1], kLaptopListIds[2], kTransportBoxIds[2], kComputerInfoButtonId,
            kSummaryPropertyCaptionId, kSummaryBurglaryCaptionId, kSummaryEquipmentCaptionId, kSummaryGlassCaptionId,
            kSummaryWineryCaptionId, kSummarySolarCaptionId, kSummaryPropertySumId, kSummaryBurglaryLimitId,
            kSummaryEquipmentSumId, kSummaryGlassSumId, kSummaryWineryLimitId, kSummarySolarSumId,
            kGlassSumLabelIds[0], kGlassRateLabelIds[0], kGlassPremiumLabelIds[0], kGlassSumLabelIds[1],
            kGlassRateLabelIds[1], kGlassPremiumLabelIds[1], kGlassSumLabelIds[2], kGlassRateLabelIds[2],
            kGlassPremiumLabelIds[2], kGlassSumLabelIds[3], kGlassRateLabelIds[3], kGlassPremiumLabelIds[3],
            kBasicMultiplierButtonId, kBurglaryMultiplierButtonId, kElectricalMultiplierButtonId,
            kGlassMultiplierButtonId, kComputerMultiplierButtonId, kWineryMultiplierButtonId,
            kSolarMultiplierButtonId, kBuildingListButtonId, kSeveralBuildingsBoxId};
        for (const int id : made) {
            CWnd* control = page.GetDlgItem(id);
            // ASSERT stops the test before a missing control would be dereferenced.
            ASSERT_NE(control, nullptr) << id;
            // The three boxes without a caption keep the page's own font.
            const bool captionless = id == kSeveralBuildingsBoxId || id == kEquipmentTableBoxId || id == kComputerTableBoxId;
            if (!captionless) {
                EXPECT_TRUE(SameFont(control->GetFont()->GetLogFont(), labelFont)) << id;
            }
        }
        EXPECT_EQ(TextOf(page, kBuildingCharacteristicsButtonId), "Épületjellemzők");
        EXPECT_TRUE(IsEnabled(page, kBuildingCharacteristicsButtonId));
        // The equipment table, computer table and building list buttons all start disabled on a
        // new page.
        for (const int id : {kEquipmentTableButtonId, kComputerTableButtonId, kBuildingListButtonId}) EXPECT_FALSE(IsEnabled(page, id)) << id;
        EXPECT_EQ(TextOf(page, kBuildingListButtonId), "Több épület");
        // The base-data table button is created but hidden.
        EXPECT_FALSE(IsShown(page, kBaseDataTableButtonId));
        // Each of the three laptop rows has three kinds with "laptop" third, starts on item 0, and
        // has its transport box disabled.
        for (size_t row = 0; row < 3; ++row) {
            auto* laptop = static_cast<CComboBox*>(page.GetDlgItem(kLaptopListIds[row]));
            EXPECT_EQ(laptop->GetCount(), 3);
            EXPECT_EQ(ItemText(page, kLaptopListIds[row], 2), "laptop");
            // The new site's row kind, "---", as the same site saved and loaded shows it.
            EXPECT_EQ(laptop->GetCurSel(), 0);
            EXPECT_FALSE(IsEnabled(page, kTransportBoxIds[row]));
            EXPECT_EQ(TextOf(page, kTransportBoxIds[row]), "szállítási fedezet");
        }
        EXPECT_EQ(TextOf(page, kSummaryBurglaryCaptionId), "Betöréses lopás és rablás biztosítás");
        EXPECT_EQ(TextOf(page, kSummarySolarCaptionId), "Naperőmű biztosítás");
        // An agent sees every multiplier button with its value; the glass button says "1.00" until
        // the buttons are relabelled.
        const std::pair<int, const char*> multipliers[] = {{kBasicMultiplierButtonId, "0.85 (a) / 0.85 (k)"},
                                                           {kBurglaryMultiplierButtonId, "0.60"},
                                                           {kElectricalMultiplierButtonId, "0.70"},
                                                           {kGlassMultiplierButtonId, "1.00"},
                                                           {kComputerMultiplierButtonId, "0.70"},
                                                           {kWineryMultiplierButtonId, "1.00"},
                                                           {kSolarMultiplierButtonId, "1.00"}};
        // Every multiplier button must be shown and enabled as well as carry its text.
        for (const auto& [id, text] : multipliers) {
            EXPECT_EQ(TextOf(page, id), text) << id;
            EXPECT_TRUE(IsShown(page, id)) << id;
            EXPECT_TRUE(IsEnabled(page, id)) << id;
        }
        // Each beside its reference: the summary's names and sums on their premium's row.
        CRect premium, name, sum;
        // Window rectangles are compared. The name shares the premium's top, the sum shares its
        // bottom, and left to right they run name, sum, premium.
        page.GetDlgItem(kSummaryEquipmentPremiumId)->GetWindowRect(&premium);
        page.GetDlgItem(kSummaryEquipmentCaptionId)->GetWindowRect(&name);
        page.GetDlgItem(kSummaryEquipmentSumId)->GetWindowRect(&sum);
        EXPECT_EQ(name.top, premium.top);
        EXPECT_EQ(sum.bottom, premium.bottom);
        EXPECT_LT(name.right, sum.left);
        EXPECT_LT(sum.right, premium.left);
    });
}

// A page made while another tab is selected reads its own site: its multipliers, its winery
// factor and its cash.
TEST_F(SiteSheetTest, APageMadeElsewhereReadsItsOwnSite) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        // Two inserts make site index 2 exist, so a page can be made for it while other tabs are
        // selected.
        ui::Click(window, kInsertSiteButton);
        ui::Click(window, kInsertSiteButton);
        g_UserMode = UserMode::HeadOffice;
        // Head-office mode and approval 19 are set together with the cash sum, and together they
        // show the cash box.
        g_OfferApprovals.AddGrantedApproval(19);
        CTelephely& own = g_Offer.Sites[2];
        own.Multiplier[SiteMultiplierSlot::Burglary] = 0.75;
        own.Multiplier[SiteMultiplierSlot::Computers] = 0.9;
        own.Winery.PremiumFactor = 1.37;
        own.CashSum = 500;
        own.ActivityIndex = ActivityRowOf("6512");
        // Site 0 gets a different burglary multiplier, so a page that read the wrong site would
        // show 0.50 instead of 0.75.
        g_Offer.Sites[0].Multiplier[SiteMultiplierSlot::Burglary] = 0.5;
        for (const int selected : {0, 1}) {  // the offer tab, then site 1's tab
            SCOPED_TRACE(selected);
            Select(tabs, selected);
            // A fresh page for site 2 on each pass, destroyed at the end of the pass so the next
            // pass starts clean.
            const auto page = MakePage(tabs, 2);
            EXPECT_EQ(TextOf(*page, kBurglaryMultiplierButtonId), "0.75");
            // Values are shown with two decimals, so 0.9 appears as "0.90".
            EXPECT_EQ(TextOf(*page, kComputerMultiplierButtonId), "0.90");
            EXPECT_EQ(TextOf(*page, kWineryMultiplierButtonId), "1.37");
            EXPECT_TRUE(IsShown(*page, site_sheet::kCashMultiplierBoxId));
            EXPECT_TRUE(IsEnabled(*page, site_sheet::kCashMultiplierBoxId));
            page->DestroyWindow();
        }
        // Without cash, or for any other user, the box stays hidden.
        own.CashSum = 0;
        EXPECT_FALSE(IsShown(*MakePage(tabs, 2), site_sheet::kCashMultiplierBoxId));
        own.CashSum = 500;
        g_UserMode = UserMode::Specialist;
        EXPECT_FALSE(IsShown(*MakePage(tabs, 2), site_sheet::kCashMultiplierBoxId));
        // Puts the user mode back to Agent for later tests.
        g_UserMode = UserMode::Agent;
    });
}

// The whole page with its controls made at run time and a site's figures, for the eye.
TEST_F(SiteSheetTest, TheWholePageWithItsRunTimeControls) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        FillRestaurant(page.m_Fields);
        page.UpdateData(FALSE);
        // The size is in dialog units and is mapped to pixels before the move, so the whole page
        // fits in the screenshot.
        CRect whole(0, 0, 465, 1316);
        page.MapDialogRect(&whole);
        page.MoveWindow(&whole);
        EXPECT_EQ(TextOf(page, kGlassSumLabelIds[0]), "204");      // 12 m² × 17 eFt
        EXPECT_EQ(TextOf(page, kSummaryEquipmentSumId), "1.515");  // 150 + 1 010 + 355
        // The screenshot is written to the test output directory, and the test requires the save
        // to succeed.
        EXPECT_TRUE(ui::SaveScreenshot(page, CORVA_TEST_OUTPUT_DIR "/dialog_521_site_sheet_run_time_controls.png"));
    });
}
