// The main window's premium label is written by whichever page is selected: a site sheet from its
// own working copy, the offer page from its summary. For the same offer both must show the same
// contract premium, the one the printed offer shows, with the same colour.
#include <ostream>
#include <string>

#include "SiteSheetFixture.h"
#include "app/pages/CDlgAjanlat.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PageTransfer.h"
#include "document/MoneyText.h"
#include "engine/PagePremiums.h"
#include "platform/gui/CLabel.h"
#include "site/SiteSheetIds.h"
#include "tests/engine/PagePremiumFixture.h"

namespace {

using namespace site_sheet_test;

using offer_page::kLoyaltyList;
using offer_page::kSummaryContractPremium;
constexpr int kTenPercent = 2;
constexpr int kYearly = 3;
constexpr int kOffTariffBit = 1 << 24;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

COLORREF ColourOf(CWnd& window, int id) { return static_cast<CLabel*>(window.GetDlgItem(id))->GetTextColor(); }

struct Shown {
    std::string text;
    COLORREF colour;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* out) {
        *out << shown.text << (shown.colour == kRed ? " red" : shown.colour == kBlack ? " black" : " other colour");
    }
};

class ContractPremiumLabel : public SiteSheetTest {};

}  // namespace

// Two sites loaded as from a file and a 10 % loyalty discount chosen on the offer page; the second
// site's equipment sum is typed on its page. What its page writes into the label while the sum is still only in the
// page equals what the offer page shows in its summary and in the label once the tab is left, and
// the figure worked out by hand.
TEST_F(ContractPremiumLabel, BothPagesShowTheSameContractPremium) {
    struct Case {
        const char* name;
        int firstSiteProperty;
        int firstSiteEquipment;
        const char* typedEquipment;  // on the second site's page
        Shown expected;
    };
    const Case cases[] = {
        // 4 000 + 5 000 of equipment, less 10 %: 8 100; nothing but equipment on the whole offer,
        // so the smaller minimum of 10 000 applies.
        {"equipment on both sites", 0, 4'000, "5000", {"Díj:10.000", kRed}},
        // 12 000 basic cover + 8 000 equipment, less 10 %: 18 000. The second site holds nothing
        // but equipment, yet the offer does not: the minimum is 20 000.
        {"basic cover on one site, equipment on the other", 12'000, 0, "8000", {"Díj:20.000", kRed}},
        // 30 000 + 8 000, less 10 %: 34 200, above every minimum.
        {"above every minimum", 30'000, 0, "8000", {"Díj:34.200", kBlack}},
    };
    g_UserMode = UserMode::HeadOffice;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        g_ProductInfoShown = 1;
        g_UserMode = UserMode::HeadOffice;
        Shown onSitePage, onOfferPage, inSummary;
        unsigned engine = 0;
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            ui::Click(window, kInsertSiteButton);
            g_Offer.Header.PaymentFrequency = kYearly;
            g_Offer.ApprovalFlagsA |= kOffTariffBit;  // the own-rate category is offered
            SetPropertyPremium(g_Offer.Sites[0], c.firstSiteProperty);
            if (c.firstSiteEquipment) SetElectricalPremium(g_Offer.Sites[0], c.firstSiteEquipment);
            SetElectricalPremium(g_Offer.Sites[1], 0);
            for (int page = 0; page < tabs.GetPageCount(); ++page) {
                ApplyApprovalsToPage(tabs, page);
                CopyDocumentToPage(tabs, page, true);
                UpdatePageControlStates(tabs, page);
            }

            ui::ClickTab(tabs, 0);
            ui::ChooseItem(*tabs.GetPage(0), kLoyaltyList, kTenPercent);
            ui::ClickTab(tabs, 2);
            CDlgTelephely& second = SitePage(tabs, 1);
            ASSERT_TRUE(IsEnabled(second, site_sheet::kEquipmentSumIds[0]));
            EXPECT_EQ(TextOf(second, site_sheet::kEquipmentSumIds[0]), "");
            ui::Type(second, site_sheet::kEquipmentSumIds[0], c.typedEquipment);
            onSitePage = {TextOf(window, main_window::kPremiumLabel), ColourOf(window, main_window::kPremiumLabel)};

            ui::ClickTab(tabs, 0);
            CWnd& offerPage = *tabs.GetPage(0);
            onOfferPage = {TextOf(window, main_window::kPremiumLabel), ColourOf(window, main_window::kPremiumLabel)};
            inSummary = {"Díj:" + TextOf(offerPage, kSummaryContractPremium),
                         ColourOf(offerPage, kSummaryContractPremium)};
            engine = GetPageContractPremium(g_Offer).Premium;
        });
        EXPECT_EQ(onSitePage, c.expected);
        EXPECT_EQ(onOfferPage, c.expected);
        EXPECT_EQ(inSummary, c.expected);
        EXPECT_EQ("Díj:" + FormatAmount(engine, false).Utf8(), c.expected.text);
    }
}
