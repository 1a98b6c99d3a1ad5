// An agent's offer from an empty start: the general data with a postal code of several
// settlements, the site's address and sums, the liability covers on the offer page. After every
// keystroke the main window's premium label shows the engine's contract premium of the offer as
// the pages hold it. Saved, left without a question, started again and loaded: every page shows
// what was typed and every premium the same.
#include <QAbstractButton>

#include <map>
#include <string>

#include "AcceptanceSteps.h"
#include "app/shell/PageTransfer.h"
#include "engine/PagePremiums.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/qt/WindowRecord.h"
#include "app/pages/OfferPageIds.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace acceptance;

constexpr int kOfferTab = 0;
constexpr int kSiteTab = 1;
constexpr int kCoverSheetTab = 2;
constexpr int kGeneralDataTab = 3;

// The general-data page, the cover sheet and the site page.
constexpr int kOwnAddressBox = 1122;
constexpr int kPartyPostalCode = 1111;
constexpr int kPartyTown = 1112;
constexpr int kPartyPhone = 1068;
constexpr int kContactName = 1077;
constexpr UINT kSettlementPicker = 109;
constexpr int kSettlementList = 1106;
constexpr int kPartyName = 1067;
constexpr int kSitePostalCode = 1064;
constexpr int kSiteStreet = 1065;
constexpr int kActivityDescription = 1143;
constexpr const int* kPropertySums = site_sheet::kPropertySumIds;

// An amount grouped by thousands with ".", as the program shows forints.
std::string Grouped(unsigned amount) {
    std::string digits = std::to_string(amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ".");
    return digits;
}

// The label as it must read for the offer the pages hold: every page copied into the offer as a
// save does, then the engine asked.
std::string ExpectedLabel(CDialog& window) {
    CopyAllPagesToDocument(TabsOf(window));
    const ContractPremium premium = GetContractPremium(g_Offer);
    return "Díj:" + Grouped(premium.Premium);
}

// Types the text key by key; after each key the premium label must be the engine's.
void TypeWatchingPremium(CDialog& window, CWnd& page, int id, const char* text) {
    for (const char* key = text; *key;) {
        const char* next = key + 1;
        while ((*next & 0xC0) == 0x80) ++next;  // the rest of a letter's UTF-8 bytes
        ui::Type(page, id, std::string(key, next).c_str());
        key = next;
        const std::string shown = ShownPremium(window).Utf8();
        EXPECT_EQ(shown, ExpectedLabel(window)) << "control " << id << " after \"" << std::string(text, key) << "\"";
    }
}

// What a page shows: the text of each of its controls with an id, and the tick of its buttons.
std::map<UINT, std::string> Shown(COfferPage& page) {
    std::map<UINT, std::string> shown;
    for (QWidget* widget : page.m_hWnd->widget->findChildren<QWidget*>()) {
        const HWND__* record = HWND__::Of(widget);
        if (!record || record->id == 0 || record->id == 0xFFFF || record->kind == WindowKind::Dialog) continue;
        CWnd* control = page.GetDlgItem(static_cast<int>(record->id));
        if (!control) continue;
        std::string text = control->GetWindowText().Utf8();
        if (const auto* box = qobject_cast<const QAbstractButton*>(widget); box && box->isCheckable())
            text += box->isChecked() ? " [x]" : " [ ]";
        shown[record->id] = text;
    }
    return shown;
}

// Every page shown in turn, as its tab is clicked: what it shows and the main window's label.
struct PagesShown {
    std::map<int, std::map<UINT, std::string>> controls;
    std::map<int, std::string> labels;
};

PagesShown ShowEveryPage(CDialog& window) {
    PagesShown pages;
    for (int tab = 0; tab < TabsOf(window).GetPageCount(); ++tab) {
        COfferPage& page = OpenPage(window, tab);
        pages.controls[tab] = Shown(page);
        pages.labels[tab] = ShownPremium(window).Utf8();
    }
    return pages;
}

// Chooses the item of the list; then the premium label must be the engine's.
void ChooseWatchingPremium(CDialog& window, CWnd& page, int id, int index) {
    ui::ChooseItem(page, id, index);
    EXPECT_EQ(ShownPremium(window).Utf8(), ExpectedLabel(window)) << "list " << id << " item " << index;
}

// A new page shows the surcharge caption of its template, "(6%)", until the payment state writes
// it as "(6 %)"; a new site page's laptop lists start on "nem laptop" while the rows hold "---",
// which a loaded offer shows.
bool ShowsTemplateUntilLoaded(int tab, UINT id) {
    return (tab == kOfferTab && id == 1323) || (tab == kSiteTab && id >= 1594 && id <= 1596);
}

// The page shown in the main window; a tall one scrolled to its top and to its bottom.
void ScreenshotTopAndBottom(CDialog& window, int tab) {
    static const char* const kNames[] = {"offer_page_517", "site_page_521", "cover_sheet_105", "general_data_104"};
    COfferPage& page = OpenPage(window, tab);
    if (tab == kCoverSheetTab) {
        EXPECT_TRUE(ui::SaveScreenshot(window, Screenshot(std::string("acceptance_") + kNames[tab] + ".png")));
        return;
    }
    ui::DragVerticalThumb(page, 0);
    EXPECT_TRUE(ui::SaveScreenshot(window, Screenshot(std::string("acceptance_") + kNames[tab] + "_top.png")));
    ui::DragVerticalThumb(page, 100'000);
    EXPECT_TRUE(ui::SaveScreenshot(window, Screenshot(std::string("acceptance_") + kNames[tab] + "_bottom.png")));
    ui::DragVerticalThumb(page, 0);
}

class AcceptanceAgentOffer : public AcceptanceTest {
protected:
    // The program started without switches and its declaration accepted; the script works the
    // main window and closes it.
    void Run(const std::function<void(CDialog&)>& script) {
        ResetProgramState();
        StartFromFolder("");
        ExpectMainWindow(script);
        app.InitInstance();
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        doubles::FileDialogs().Finish();
    }
};

}  // namespace

TEST_F(AcceptanceAgentOffer, WhatTheAgentTypesIsPricedAtEveryKeyAndComesBackWhole) {
    const fs::path offerFile = folder / "Bánfai Pékség.tvd";
    PagesShown before;
    Run([&](CDialog& window) {
        EXPECT_EQ(TabsOf(window).GetCurrent(), kSiteTab);
        EXPECT_EQ(ShownPremium(window), "Díj:0");

        // The general data: the party's own address, in a postal code of three settlements.
        COfferPage& general = OpenPage(window, kGeneralDataTab);
        ui::Click(general, kOwnAddressBox);
        doubles::Dialogs().Expect(kSettlementPicker, [](CDialog& picker) {
            auto* list = static_cast<CListBox*>(picker.GetDlgItem(kSettlementList));
            ASSERT_EQ(list->GetCount(), 3);
            EXPECT_TRUE(ui::SaveScreenshot(picker, Screenshot("acceptance_settlements_109.png")));
            ui::ClickRow(picker, kSettlementList, 1);
            ui::Click(picker, IDOK);
        });
        ui::Focus(general, kPartyPostalCode);
        ui::PressKey(VK_DELETE);  // a new offer's code shows as "0"
        ui::Type(general, kPartyPostalCode, "7914");
        ui::Focus(general, kPartyPhone);
        ui::ProcessPostedMessages();
        EXPECT_EQ(general.GetDlgItem(kPartyTown)->GetWindowText(), "Bánfa");
        ui::Type(general, kPartyPhone, "+36 73 555 010");
        ui::Type(general, kContactName, "Kovács Anna");

        COfferPage& cover = OpenPage(window, kCoverSheetTab);
        ui::Type(cover, kPartyName, "Bánfai Pékség Kft.");

        // The site: its address and sums.
        COfferPage& site = OpenPage(window, kSiteTab);
        ui::Focus(site, kSitePostalCode);
        ui::PressKey(VK_DELETE);
        TypeWatchingPremium(window, site, kSitePostalCode, "6720");
        TypeWatchingPremium(window, site, kSiteStreet, "Kárász utca 5.");
        TypeWatchingPremium(window, site, kActivityDescription, "pékség");
        TypeWatchingPremium(window, site, kPropertySums[0], "30000");
        TypeWatchingPremium(window, site, kPropertySums[1], "6000");
        TypeWatchingPremium(window, site, kPropertySums[2], "4000");
        TypeWatchingPremium(window, site, kPropertySums[3], "800");

        // The liability covers on the offer page.
        COfferPage& offer = OpenPage(window, kOfferTab);
        TypeWatchingPremium(window, offer, offer_page::kTurnover, "50000");
        ChooseWatchingPremium(window, offer, offer_page::kGeneralLimit, 1);
        TypeWatchingPremium(window, offer, offer_page::kEmployees, "5");
        ChooseWatchingPremium(window, offer, offer_page::kEmployerLimit, 1);
        ChooseWatchingPremium(window, offer, offer_page::kProductLimit, 1);

        for (int tab = 0; tab < 4; ++tab) ScreenshotTopAndBottom(window, tab);

        before = ShowEveryPage(window);
        SaveOffer(window, offerFile);
        ui::Click(window, IDCANCEL);
        EXPECT_TRUE(window.HasEnded()) << "saved: no question";
    });
    ASSERT_TRUE(fs::exists(offerFile));

    PagesShown after;
    Run([&](CDialog& window) {
        LoadOffer(window, offerFile);
        after = ShowEveryPage(window);
        ui::Click(window, IDCANCEL);
        EXPECT_TRUE(window.HasEnded()) << "just loaded: no question";
    });
    // What was typed, as the loaded pages show it (amounts grouped as the test locale groups them).
    const struct {
        int tab;
        UINT id;
        const char* text;
    } typed[] = {
        {kGeneralDataTab, kPartyPostalCode, "7914"}, {kGeneralDataTab, kPartyTown, "Bánfa"},
        {kGeneralDataTab, kPartyPhone, "+36 73 555 010"}, {kGeneralDataTab, kContactName, "Kovács Anna"},
        {kCoverSheetTab, kPartyName, "Bánfai Pékség Kft."}, {kSiteTab, kSitePostalCode, "6720"},
        {kSiteTab, kSiteStreet, "Kárász utca 5."}, {kSiteTab, kActivityDescription, "pékség"},
        {kSiteTab, 1145, "30,000"}, {kSiteTab, 1147, "6,000"}, {kSiteTab, 1148, "4,000"}, {kSiteTab, 1146, "800"},
        {kOfferTab, offer_page::kTurnover, "50,000"}, {kOfferTab, offer_page::kEmployees, "5"},
    };
    for (const auto& t : typed) EXPECT_EQ(after.controls[t.tab][t.id], t.text) << "tab " << t.tab << ", control " << t.id;
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(testing::Message() << "tab " << tab);
        EXPECT_EQ(after.labels[tab], before.labels[tab]);
        for (const auto& [id, text] : before.controls[tab]) {
            if (ShowsTemplateUntilLoaded(tab, id)) continue;
            EXPECT_EQ(after.controls[tab][id], text) << "control " << id;
        }
    }
}
