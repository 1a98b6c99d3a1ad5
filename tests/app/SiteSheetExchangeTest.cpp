// The site sheet's fields and its data exchange: each page shows and reads its own site whatever
// tab is selected, the direction rules of the amounts, own rates, choice lists and texts, and the
// working copy's transfers with the site record.
#include <string>

#include "SiteSheetFixture.h"
#include "site/SiteSheetIds.h"
#include "app/controls/CQVNCurrencyEdit.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CEdit.h"

namespace {

using namespace site_sheet_test;

using namespace site_sheet;

class SiteSheetExchange : public SiteSheetTest {
protected:
    // Sites 0 .. count - 1, each with its own name and building sum, copied into their pages.
    static void FillSites(CDialog& window, CTavTabCtrl& tabs, int count) {
        for (int i = 1; i < count; ++i) ui::Click(window, kInsertSiteButton);
        for (int site = 0; site < count; ++site) {
            CTelephely& record = g_Offer.Sites[static_cast<size_t>(site)];
            record.Address.Name.Format("Telephely %d", site + 1);
            record.BuildingOwn = 1000 * (site + 1);
            CDlgTelephely& page = SitePage(tabs, site);
            page.CopyFromDocument(true);
            page.UpdateData(FALSE);
        }
    }
};

}  // namespace

// A page re-shown while another tab is selected (the approval sheet re-shows every page) still
// shows and reads its own site.
TEST_F(SiteSheetExchange, EachPageExchangesItsOwnSiteWhateverTabIsSelected) {
    struct Case {
        const char* selected;
        int sites;
        int page;
        int tab;  // -1: the general-data tab
    };
    const Case cases[] = {
        {"another site tab", 3, 1, 3},
        {"the offer tab", 3, 2, 0},
        {"the general-data tab of 15 sites", 15, 13, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.selected);
        g_Offer.ResetAll();
        Run([&each](CDialog& window, CTavTabCtrl& tabs) {
            FillSites(window, tabs, each.sites);
            Select(tabs, each.tab < 0 ? tabs.GetPageCount() - 1 : each.tab);
            CDlgTelephely& page = SitePage(tabs, each.page);
            page.UpdateData(FALSE);
            EXPECT_EQ(TextOf(page, kSiteNameId), "Telephely " + std::to_string(each.page + 1));
            EXPECT_EQ(static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(kPropertySumIds[0]))->GetValue(),
                      1000.0 * (each.page + 1));

            page.SetDlgItemText(kSiteNameId, "Új név");
            ASSERT_TRUE(page.UpdateData(TRUE));
            page.CopyToDocument(false);
            for (int site = 0; site < each.sites; ++site)
                EXPECT_EQ(g_Offer.Sites[static_cast<size_t>(site)].Address.Name.Utf8(),
                          site == each.page ? std::string("Új név") : "Telephely " + std::to_string(site + 1));
        });
    }
}

// A page whose index names no site in use leaves its controls and the offer alone.
TEST_F(SiteSheetExchange, APageWithoutASiteInUseDoesNothing) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        page.SetDlgItemText(kSiteNameId, "marad");
        g_Offer.Sites[0].Address.Name = "rekord";
        page.SetSiteIndex(1);  // the offer has one site
        page.m_Fields.Name = "munkapéldány";
        page.UpdateData(FALSE);
        EXPECT_EQ(TextOf(page, kSiteNameId), "marad");
        page.CopyToDocument(true);
        page.CopyFromDocument(true);
        EXPECT_EQ(page.m_Fields.Name.Utf8(), "munkapéldány");
        EXPECT_EQ(g_Offer.Sites[0].Address.Name.Utf8(), "rekord");
    });
}

TEST_F(SiteSheetExchange, PostalCodeTakesTheLeadingNumber) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        for (const auto& [typed, stored] : {std::pair{"12x", 12}, {"", 0}, {"1052", 1052}, {"x12", 0}}) {
            page.SetDlgItemText(kPostalCodeId, typed);
            ASSERT_TRUE(page.UpdateData(TRUE));
            EXPECT_EQ(page.m_Fields.PostalCode, stored) << typed;
        }
        page.m_Fields.PostalCode = 2000;
        page.UpdateData(FALSE);
        EXPECT_EQ(TextOf(page, kPostalCodeId), "2000");
    });
}

// The amounts are shown only where they differ, so that an exchange on every keystroke leaves the
// caret alone; reading never takes them from the field.
TEST_F(SiteSheetExchange, AmountsAreShownOnlyWhereTheyDifferAndNeverRead) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        auto& edit = *static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(kPropertySumIds[0]));
        page.m_Fields.BuildingOwn = 12345;
        page.UpdateData(FALSE);
        EXPECT_EQ(edit.GetValue(), 12345.0);
        const std::string shown = TextOf(page, kPropertySumIds[0]);

        edit.SetSel(2, 2);
        page.UpdateData(FALSE);
        int start = -1;
        int end = -1;
        edit.GetSel(start, end);
        EXPECT_EQ(start, 2);
        EXPECT_EQ(end, 2);
        EXPECT_EQ(TextOf(page, kPropertySumIds[0]), shown);

        page.m_Fields.BuildingOwn = 0;
        page.UpdateData(FALSE);
        EXPECT_EQ(TextOf(page, kPropertySumIds[0]), "");  // 0 shows as an empty field

        edit.SetValue(500);  // the edit's own change handler stores it
        page.m_Fields.BuildingOwn = 77;
        ASSERT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(page.m_Fields.BuildingOwn, 77);
        // No amount of the page takes a sign.
        for (const int id :
             {kPropertySumIds[0],  kPropertySumIds[1],  kPropertySumIds[2], kPropertySumIds[3],  kPropertySumIds[4],
              kPropertySumIds[5],  kPropertySumIds[6],  kPropertySumIds[7], kEquipmentSumIds[0], kEquipmentSumIds[1],
              kEquipmentSumIds[2], kEquipmentSumIds[3], kOwnRateIds[0],     kOwnRateIds[1],      kOwnRateIds[2],
              kOwnRateIds[3],      kComputerSumIds[0],  kComputerSumIds[1], kComputerSumIds[2],  kGlassAreaIds[0],
              kGlassAreaIds[1],    kGlassAreaIds[2],    kGlassAreaIds[3],   kGlassPriceIds[0],   kGlassPriceIds[1],
              kGlassPriceIds[2],   kGlassPriceIds[3],   kWineryAmountId})
            EXPECT_FALSE(static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(id))->IsNegativeAllowed()) << id;
    });
}

// Only an off-tariff row (category 16) shows the user's own rate from the working copy.
TEST_F(SiteSheetExchange, OwnRateIsShownOnlyForTheOffTariffCategory) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        page.m_Fields.EquipmentCategory = {16, 3, 0, 0};
        page.m_Fields.EquipmentOwnRate = {27, 55, 0, 0};
        page.UpdateData(FALSE);
        EXPECT_EQ(static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(kOwnRateIds[0]))->GetValue(), 27.0);
        EXPECT_NE(static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(kOwnRateIds[1]))->GetValue(), 55.0);
    });
}

// Reading a list without a selection keeps the working copy's choice.
TEST_F(SiteSheetExchange, AListWithoutASelectionKeepsTheChoice) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        page.m_Fields.PropertyDeductible = 3;
        static_cast<CComboBox*>(page.GetDlgItem(kPropertyDeductibleListId))->SetCurSel(-1);
        ASSERT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(page.m_Fields.PropertyDeductible, 3);
    });
}

TEST_F(SiteSheetExchange, TextLimitsAreSetWhenShowing) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        page.UpdateData(FALSE);
        const std::pair<int, UINT> limits[] = {
            {kStreetId, 60},           {kEquipmentPiecesIds[0], 4}, {kEquipmentNameIds[0], 40},
            {kEquipmentYearIds[0], 4}, {kComputerPiecesIds[0], 4},  {kComputerNameIds[0], 45},
            {kComputerYearIds[0], 4},  {kEquipmentYearIds[3], 4}};
        for (const auto& [id, limit] : limits)
            EXPECT_EQ(static_cast<CEdit*>(page.GetDlgItem(id))->GetLimitText(), limit) << id;
        // The third computer row's count has none: a long text is kept whole.
        page.SetDlgItemText(kComputerPiecesIds[2], "123456789");
        ASSERT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(page.m_Fields.ComputerPiecesText[2].Utf8(), "123456789");
    });
}

TEST_F(SiteSheetExchange, ComputerSumLimitsFollowTheApprovalBit) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        auto range = [&page](int id) {
            double low = -1;
            double high = -1;
            static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(id))->GetRange(&low, &high);
            return std::pair{low, high};
        };
        g_ApprovalFlagsA = 0;
        page.UpdateData(FALSE);
        for (const int id : kComputerSumIds) EXPECT_EQ(range(id), std::pair(50.0, 20000.0)) << id;
        g_ApprovalFlagsA = 1 << 13;
        page.UpdateData(FALSE);
        for (const int id : kComputerSumIds) EXPECT_EQ(range(id), std::pair(0.0, 1000000.0)) << id;
        g_ApprovalFlagsA = 0;
    });
}

// The counts, names and years of the equipment and computer rows travel only with a full transfer.
TEST(SiteSheetFieldsTransfer, RowTextsTravelOnlyWithAFullTransfer) {
    CTelephely site;
    SiteSheetFields page;
    page.Name = "Raktár";
    page.BuildingOwn = 500;
    page.EquipmentName[1] = "Szerver";
    page.ComputerYear[2] = "2020";
    page.CopyToSite(site, false);
    EXPECT_EQ(site.Address.Name.Utf8(), "Raktár");
    EXPECT_EQ(site.BuildingOwn, 500);
    EXPECT_TRUE(site.EquipmentName[1].IsEmpty());
    EXPECT_TRUE(site.ComputerYear[2].IsEmpty());
    page.CopyToSite(site, true);
    EXPECT_EQ(site.EquipmentName[1].Utf8(), "Szerver");
    EXPECT_EQ(site.ComputerYear[2].Utf8(), "2020");

    SiteSheetFields back;
    back.CopyFromSite(site, false);
    EXPECT_EQ(back.BuildingOwn, 500);
    EXPECT_TRUE(back.EquipmentName[1].IsEmpty());
    back.CopyFromSite(site, true);
    EXPECT_EQ(back.EquipmentName[1].Utf8(), "Szerver");
}

TEST(SiteSheetFieldsTransfer, ANewPageHoldsTheDefaults) {
    const SiteSheetFields page;
    EXPECT_EQ(page.ActivityIndex, -1);
    EXPECT_EQ(page.BasicCover, 1);
    EXPECT_EQ(page.ExtendedCover, 1);
    EXPECT_EQ(page.BurglaryLocation, 1);
    EXPECT_EQ(page.BurglaryMachinery + page.BurglaryStock + page.BurglaryCash, 3);
    EXPECT_EQ(page.PropertyDeductible + page.NoBurglaryCover + page.SeveralBuildings, 0);
}
