// An agent's offer from an empty start: the general data with a postal code of several
// settlements, the site's address and sums, the liability covers on the offer page. After every
// keystroke the main window's premium label shows the engine's contract premium of the offer as
// the pages hold it. Saved, left without a question, started again and loaded: every page shows
// what was typed and every premium the same.
#include <QAbstractButton>

#include <algorithm>
#include <map>
#include <string>

#include "AcceptanceSteps.h"
#include "SiteHandlerFixture.h"
#include "platform/gui/CGridCtrl.h"
#include "site/dialogs/CDlgKiterjesztettL.h"
#include "app/shell/PageTransfer.h"
#include "engine/PagePremiums.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/qt/WindowRecord.h"
#include "app/pages/CoverSheetIds.h"
#include "app/pages/GeneralDataPageIds.h"
#include "app/pages/OfferPageIds.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/FurtherBuildingIds.h"
#include "site/dialogs/SolarDialogIds.h"
#include "site/dialogs/TableEditorIds.h"

namespace {

using namespace acceptance;

constexpr int kOfferTab = 0;
constexpr int kSiteTab = 1;
constexpr int kCoverSheetTab = 2;
constexpr int kGeneralDataTab = 3;

// The settlement and activity pickers, the building list and dialog, and the table editor.
constexpr UINT kSettlementPicker = 109;
constexpr int kSettlementList = 1106;
constexpr UINT kActivityPicker = 160;
constexpr UINT kBuildingList = 118;
constexpr UINT kBuildingDialog = 119;
constexpr UINT kTableEditor = 143;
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
        ui::Click(general, general_data_page::kPartyAddressIsSite1);
        doubles::Dialogs().Expect(kSettlementPicker, [](CDialog& picker) {
            auto* list = static_cast<CListBox*>(picker.GetDlgItem(kSettlementList));
            ASSERT_EQ(list->GetCount(), 3);
            EXPECT_TRUE(ui::SaveScreenshot(picker, Screenshot("acceptance_settlements_109.png")));
            ui::ClickRow(picker, kSettlementList, 1);
            ui::Click(picker, IDOK);
        });
        ui::Focus(general, general_data_page::kPartyPostalCode);
        ui::PressKey(VK_DELETE);  // a new offer's code shows as "0"
        ui::Type(general, general_data_page::kPartyPostalCode, "7914");
        ui::Focus(general, general_data_page::kPartyPhone);
        ui::ProcessPostedMessages();
        EXPECT_EQ(general.GetDlgItem(general_data_page::kPartyTown)->GetWindowText(), "Bánfa");
        ui::Type(general, general_data_page::kPartyPhone, "+36 73 555 010");
        ui::Type(general, general_data_page::kRepresentativeName, "Kovács Anna");

        COfferPage& cover = OpenPage(window, kCoverSheetTab);
        ui::Type(cover, cover_sheet::kPartyName, "Bánfai Pékség Kft.");

        // The site: its address, its activity from the picker and its sums; then the site turns
        // to several buildings, and a further building with its sums and an equipment table holds
        // its property.
        COfferPage& site = OpenPage(window, kSiteTab);
        ui::Focus(site, site_sheet::kPostalCodeId);
        ui::PressKey(VK_DELETE);
        TypeWatchingPremium(window, site, site_sheet::kPostalCodeId, "6720");
        TypeWatchingPremium(window, site, site_sheet::kStreetId, "Kárász utca 5.");
        doubles::Dialogs().Expect(kActivityPicker, [](CDialog& picker) {
            EXPECT_TRUE(ui::SaveScreenshot(picker, Screenshot("acceptance_activity_picker_160.png")));
            site_handler_test::ChooseActivity("5530")(picker);
        });
        ui::Click(site, site_sheet::kActivityButtonId);
        EXPECT_EQ(ShownPremium(window).Utf8(), ExpectedLabel(window)) << "after the activity";
        TypeWatchingPremium(window, site, site_sheet::kActivityDescriptionId, "étterem és cukrászda");
        TypeWatchingPremium(window, site, kPropertySums[0], "30000");
        TypeWatchingPremium(window, site, kPropertySums[1], "6000");
        TypeWatchingPremium(window, site, kPropertySums[2], "4000");
        TypeWatchingPremium(window, site, kPropertySums[3], "800");

        doubles::MessageBoxes().Expect(IDYES, "\"több épület\" üzemmódban?");
        ui::Click(site, site_sheet::kSeveralBuildingsBoxId);
        EXPECT_EQ(ShownPremium(window).Utf8(), ExpectedLabel(window)) << "after several buildings";
        doubles::Dialogs().Expect(kBuildingList, [](CDialog& list) {
            doubles::Dialogs().Expect(kBuildingDialog, [](CDialog& building) {
                ui::Type(building, building_editor::kNameId, "Konyha");
                ui::Type(building, building_editor::kBuildingOwnId, "20000");
                ui::Type(building, building_editor::kMachineryOwnId, "5000");
                doubles::Dialogs().Expect(kTableEditor, [](CDialog& editor) {
                    CGridCtrl& grid = *static_cast<CGridCtrl*>(editor.GetDlgItem(table_editor::kGridId));
                    ui::ChooseGridCellItem(grid, 1, 1, 1);
                    ui::EditGridCell(grid, 1, 2, "1");
                    ui::EditGridCell(grid, 1, 3, "Kemence");
                    ui::EditGridCell(grid, 1, 5, "500");
                    EXPECT_TRUE(ui::SaveScreenshot(editor, Screenshot("acceptance_equipment_table_143.png")));
                    ui::Click(editor, IDOK);
                });
                ui::Click(building, building_editor::kEquipmentButtonId);
                // 500 eFt at 14 per mille times the site's equipment multiplier of 0.7.
                EXPECT_EQ(building.GetDlgItem(building_editor::kEquipmentPremiumLabelId)->GetWindowText(), "4.900");
                EXPECT_TRUE(ui::SaveScreenshot(building, Screenshot("acceptance_building_119.png")));
                ui::Click(building, IDOK);
            });
            ui::Click(list, building_list::kAddButtonId);
            EXPECT_TRUE(ui::SaveScreenshot(list, Screenshot("acceptance_building_list_118.png")));
            ui::Click(list, IDOK);
        });
        ui::Click(site, site_sheet::kBuildingListButtonId);
        EXPECT_EQ(ShownPremium(window).Utf8(), ExpectedLabel(window)) << "after the building list";

        // The liability covers on the offer page.
        COfferPage& offer = OpenPage(window, kOfferTab);
        TypeWatchingPremium(window, offer, offer_page::kTurnover, "50000");
        ChooseWatchingPremium(window, offer, offer_page::kGeneralLimit, 1);
        TypeWatchingPremium(window, offer, offer_page::kEmployees, "5");
        ChooseWatchingPremium(window, offer, offer_page::kEmployerLimit, 1);
        ChooseWatchingPremium(window, offer, offer_page::kProductLimit, 1);

        // 37 000 + 11 700 + 4 900 Ft for the site, 14 500 Ft of liability: 68 100 Ft a year, and
        // 4 086 Ft for paying quarterly.
        EXPECT_EQ(ShownPremium(window), "Díj:72.186");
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
        EXPECT_EQ(ShownPremium(window).Utf8(), ExpectedLabel(window)) << "after the load";
        // The further building with its equipment row, as the building list shows it.
        COfferPage& site = OpenPage(window, kSiteTab);
        doubles::Dialogs().Expect(kBuildingList, [](CDialog& list) {
            CCheckListCtrl& buildings = static_cast<CDlgKiterjesztettL&>(list).m_list;
            ASSERT_EQ(buildings.GetItemCount(), 1);
            EXPECT_EQ(buildings.GetItemText(0, 1), "Konyha");
            ui::Click(list, IDCANCEL);
        });
        ui::Click(site, site_sheet::kBuildingListButtonId);
        const EquipmentRow& row = g_Offer.Sites[0].EquipmentTable.Rows[0];
        EXPECT_EQ(row.Name, "Kemence");
        EXPECT_EQ(row.SumInsured, 500);
        EXPECT_EQ(row.BuildingNumber, 1);
        ui::Click(window, IDCANCEL);
        EXPECT_TRUE(window.HasEnded()) << "just loaded: no question";
    });
    // What was typed, as the loaded pages show it (amounts grouped as the test locale groups them).
    const struct {
        int tab;
        UINT id;
        const char* text;
    } typed[] = {
        {kGeneralDataTab, general_data_page::kPartyPostalCode, "7914"}, {kGeneralDataTab, general_data_page::kPartyTown, "Bánfa"},
        {kGeneralDataTab, general_data_page::kPartyPhone, "+36 73 555 010"}, {kGeneralDataTab, general_data_page::kRepresentativeName, "Kovács Anna"},
        {kCoverSheetTab, cover_sheet::kPartyName, "Bánfai Pékség Kft."}, {kSiteTab, site_sheet::kPostalCodeId, "6720"}, {kSiteTab, site_sheet::kTownId, "Szeged"},
        {kSiteTab, site_sheet::kStreetId, "Kárász utca 5."}, {kSiteTab, site_sheet::kActivityDescriptionId, "étterem és cukrászda"},
        {kSiteTab, site_sheet::kActivityButtonId, "Tev.kód: 5530"}, {kSiteTab, site_sheet::kActivityNameId, "Éttermi vendéglátás"},
        {kSiteTab, kPropertySums[0], "20,000"}, {kSiteTab, kPropertySums[1], "5,000"},
        {kOfferTab, offer_page::kTurnover, "50,000"}, {kOfferTab, offer_page::kEmployees, "5"},
    };
    for (const auto& t : typed) EXPECT_EQ(after.controls[t.tab][t.id], t.text) << "tab " << t.tab << ", control " << t.id;
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(testing::Message() << "tab " << tab);
        EXPECT_EQ(after.labels[tab], before.labels[tab]);
        for (const auto& [id, text] : before.controls[tab]) {
            EXPECT_EQ(after.controls[tab][id], text) << "control " << id;
        }
    }
}

// A solar plant on the site: its premium is not the agent's to see, so from the dialog's OK the
// main window's label hides the contract premium at every key on the site page and the offer page;
// taken off again, the label shows the engine's figure.
TEST_F(AcceptanceAgentOffer, ASolarPlantHidesTheContractPremiumFromTheAgent) {
    constexpr UINT kSolarDialog = 541;
    Run([&](CDialog& window) {
        COfferPage& site = OpenPage(window, kSiteTab);
        TypeWatchingPremium(window, site, kPropertySums[0], "30000");

        doubles::Dialogs().Expect(kSolarDialog, [](CDialog& solar) {
            ui::Type(solar, solar_dialog::kSumId, "40000");
            ui::Click(solar, solar_dialog::kNamedPerilsModuleBoxId);
            ui::ChooseItem(solar, solar_dialog::kFixedDeductibleListId, 1);  // "100 000 Ft"
            ui::Click(solar, IDOK);
        });
        ui::Click(site, site_sheet::kSolarPlantButtonId);
        EXPECT_EQ(ShownPremium(window), "Díj:****") << "after the solar plant";
        for (const char* key : {"5", "0"}) {
            ui::Type(site, kPropertySums[1], key);
            EXPECT_EQ(ShownPremium(window), "Díj:****") << "site amount after " << key;
        }
        COfferPage& offer = OpenPage(window, kOfferTab);
        EXPECT_EQ(ShownPremium(window), "Díj:****") << "after the tab change";
        for (const char* key : {"2", "0", "0", "0", "0"}) {
            ui::Type(offer, offer_page::kTurnover, key);
            EXPECT_EQ(ShownPremium(window), "Díj:****") << "turnover after " << key;
        }

        OpenPage(window, kSiteTab);
        doubles::Dialogs().Expect(kSolarDialog, [](CDialog& solar) {
            ui::Click(solar, solar_dialog::kNamedPerilsModuleBoxId);  // the module taken off: no solar premium
            ui::Click(solar, IDOK);
        });
        ui::Click(site, site_sheet::kSolarPlantButtonId);
        EXPECT_EQ(g_Offer.SumSiteSolarPremiums(), 0u);
        TypeWatchingPremium(window, site, kPropertySums[1], "0");
        EXPECT_NE(ShownPremium(window), "Díj:****");
        doubles::MessageBoxes().Expect(IDNO, "változásait?");
        ui::Click(window, IDCANCEL);
    });
}
