// A "/kvx" user's shopping-centre offer, as the user meets it in the main window: the KVX box
// switched on with the one site, the mode's choices taken, the offer saved and loaded back in a
// later run with "/kvx"; a run without the switch refuses the same file and keeps its own offer.
#include <string>

#include "AcceptanceFixture.h"
#include "app/pages/OfferPageIds.h"
#include "document/MoneyText.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/testing/Screenshot.h"

namespace {

using namespace acceptance_test;

using main_window::kKvxBox;
using offer_page::kKvxBaseNote;
using site_sheet::kActivityButtonId;
using site_sheet::kActivityNameId;
using site_sheet::kPropertyDeductibleListId;
constexpr const char* kOneSiteOnly = "Az \"KVX\" üzemmód csak egy telephelyi részletező esetén alkalmazható!";

CComboBox& ListOf(CWnd& page, int id) { return static_cast<CComboBox&>(*page.GetDlgItem(id)); }
bool IsChecked(CDialog& window, int id) { return static_cast<CButton*>(window.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
CString Screenshot(const char* name) { return CString(CORVA_TEST_OUTPUT_DIR "/") + name; }

using AcceptanceKvx = AcceptanceTest;

}  // namespace

TEST_F(AcceptanceKvx, AShoppingCentresOfferTravelsOnlyWithTheSwitch) {
    const fs::path file = folder / "Pláza Kft.tvd";
    std::string premiumShown;

    StartAgain("/kvx");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        CWnd& site = *tabs.GetPage(1);
        CWnd& offer = *tabs.GetPage(0);
        ui::Type(site, kBuildingSum, "80000");
        ui::Click(window, kKvxBox);
        EXPECT_TRUE(IsChecked(window, kKvxBox));
        EXPECT_EQ(TextOf(site, kActivityButtonId), "Tev.kód: 5200");
        EXPECT_EQ(TextOf(site, kActivityNameId), "Pláza");
        EXPECT_FALSE(IsEnabled(site, kActivityButtonId));
        // The mode's own choice: no deductible for the building's cover.
        ASSERT_EQ(ListOf(site, kPropertyDeductibleListId).GetCount(), 8);
        ui::ChooseItem(site, kPropertyDeductibleListId, 7);
        EXPECT_TRUE(ui::SaveScreenshot(window, Screenshot("kvx_site_page_top.png")));
        ui::DragVerticalThumb(site, 560);
        EXPECT_TRUE(ui::SaveScreenshot(window, Screenshot("kvx_site_page_deductibles.png")));

        // A KVX offer keeps its one site.
        doubles::MessageBoxes().ExpectExactly(IDOK, kOneSiteOnly);
        ui::Click(window, kInsertSiteButton);
        EXPECT_EQ(tabs.GetItemCount(), 4);

        ui::ClickTab(tabs, 0);
        EXPECT_TRUE(offer.GetDlgItem(kKvxBaseNote)->IsWindowVisible());
        EXPECT_EQ(TextOf(offer, kKvxBaseNote), "A díjszámítás alapja KVX módban a nettó éves forgalom.");
        ui::DragVerticalThumb(offer, 700);
        EXPECT_TRUE(ui::SaveScreenshot(window, Screenshot("kvx_offer_page_note.png")));

        ui::ClickTab(tabs, tabs.GetPageCount() - 2);
        ui::Type(CoverSheet(tabs), kPartyName, "Pláza Kft");
        ui::ClickTab(tabs, 1);
        premiumShown = TextOf(window, kPremiumLabel);
        EXPECT_EQ(premiumShown, "Díj:" + FormatAmount(g_Offer.GetDiscountedAnnualPremium(), false).Utf8());
        EXPECT_NE(g_Offer.GetDiscountedAnnualPremium(), 0u);

        doubles::FileDialogs().ExpectPath(file.string().c_str());
        ui::Click(window, kSaveButton);
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [Pláza Kft.tvd]");
        ui::Click(window, IDCANCEL);  // just saved: no question
    });
    const std::string saved = ReadFileBytes(file);
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(saved.substr(0, 4), std::string("\x11\x00\x00\x10", 4)) << "the file is marked as a KVX offer";

    // A later "/kvx" run: the offer as it was left, the mode on and its choices in place.
    StartAgain("/kvx");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        Load(window, file);
        CWnd& site = *tabs.GetPage(1);
        EXPECT_EQ(tabs.GetItemCount(), 4);
        EXPECT_TRUE(IsChecked(window, kKvxBox));
        EXPECT_EQ(TextOf(site, kActivityButtonId), "Tev.kód: 5200");
        EXPECT_EQ(TextOf(site, kActivityNameId), "Pláza");
        EXPECT_FALSE(IsEnabled(site, kActivityButtonId));
        EXPECT_EQ(DigitsOf(site, kBuildingSum), "80000");
        ASSERT_EQ(ListOf(site, kPropertyDeductibleListId).GetCount(), 8);
        EXPECT_EQ(ListOf(site, kPropertyDeductibleListId).GetCurSel(), 7);
        EXPECT_EQ(TextOf(window, kPremiumLabel), premiumShown);
        ui::ClickTab(tabs, 0);
        EXPECT_TRUE(tabs.GetPage(0)->GetDlgItem(kKvxBaseNote)->IsWindowVisible());
        EXPECT_EQ(TextOf(window, kPremiumLabel), premiumShown);
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [Pláza Kft.tvd]");
        ui::Click(window, IDCANCEL);  // just loaded: no question
    });

    // A run without the switch refuses the file and keeps its new offer.
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        doubles::MessageBoxes().ExpectExactly(IDOK, "A file visszatöltése csak bizonyos üzemmódokban lehetséges!");
        Load(window, file);
        CWnd& site = *tabs.GetPage(1);
        EXPECT_EQ(g_KvxMode, 0);
        EXPECT_FALSE(window.GetDlgItem(kKvxBox)->IsWindowVisible());
        EXPECT_EQ(TextOf(site, kActivityButtonId), "Tev.kód: ????");
        EXPECT_TRUE(IsEnabled(site, kActivityButtonId));
        EXPECT_EQ(TextOf(site, kBuildingSum), "");
        EXPECT_EQ(g_Offer.PartyName, "");
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [Corvalinde1.tvd]");
        ui::Click(window, IDCANCEL);  // nothing was loaded or changed: no question
    });
    EXPECT_EQ(ReadFileBytes(file), saved);
}
