// A head-office user fills two sites through the site pages' buttons as a person does: the first
// site's activity, its equipment in the table, a solar plant and a clause; the second site entered
// as two buildings, one with an equipment row. The offer is saved and loaded back, and both pages
// show what was left on them. Every dialog opened is photographed for the layout check.
#include "AcceptanceSteps.h"
#include "SiteHandlerFixture.h"
#include "platform/gui/CGridCtrl.h"
#include "platform/gui/testing/Screenshot.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/ClauseDialogIds.h"
#include "site/dialogs/FurtherBuildingIds.h"
#include "site/dialogs/SolarDialogIds.h"
#include "site/dialogs/TableEditorIds.h"

namespace {

using namespace site_handler_test;
using namespace site_sheet;

// Site reads g_Offer.Sites, where the pages and dialogs store what was entered, so checks against
// it see the document rather than the screen.
CTelephely& Site(int s) { return g_Offer.Sites[static_cast<size_t>(s)]; }
// The table editor's grid, found by its control id.
CGridCtrl& GridOf(CDialog& editor) { return *static_cast<CGridCtrl*>(editor.GetDlgItem(table_editor::kGridId)); }

// A failed screenshot is reported with its file name but does not stop the test.
void Photograph(CWnd& window, const char* name) {
    EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/") + name)) << name;
}

// What the first site's page shows once it is filled, before the save and after the load.
struct FirstSiteShows {
    std::string activity, equipmentSum, equipmentPremium, solarPremium, solarFactor, clauses;
};
// Read once before the save and once after the load, so the two can be compared field by field.
FirstSiteShows ReadFirstSite(CDlgTelephely& page) {
    return {TextOf(page, kActivityButtonId),        TextOf(page, kEquipmentSumLabelId),
            TextOf(page, kEquipmentPremiumLabelId), TextOf(page, kSolarPremiumLabelId),
            TextOf(page, kSolarMultiplierButtonId), TextOf(page, kClauseTextId)};
}

// The first site: 5530, five equipment rows of category 1 (14 per mille) in the table, a solar
// plant of 40 000 eFt with named perils, and the underinsurance clause.
void FillFirstSite(CDlgTelephely& page) {
    // The photograph comes first because ChooseActivity ends with OK, which closes the picker.
    doubles::Dialogs().Expect(kActivityPicker, [](CDialog& picker) {
        Photograph(picker, "site_handlers_160_activity_picker.png");
        ChooseActivity("5530")(picker);
    });
    ui::Click(page, kActivityButtonId);
    EXPECT_EQ(TextOf(page, kActivityButtonId), "Tev.kód: 5530");

    // Ticking the table box asks a question, matched by part of its text and answered yes; it is
    // registered before the click that raises it.
    doubles::MessageBoxes().Expect(IDYES, "több mint 4 tételt");
    ui::Click(page, kEquipmentTableBoxId);
    // Each of the five rows gets item 1 in column 1, "1" in column 2, a name in column 3 and 100,
    // 200 … 500 eFt in column 5.
    doubles::Dialogs().Expect(143, [](CDialog& editor) {
        CGridCtrl& grid = GridOf(editor);
        for (int row = 1; row <= 5; ++row) {
            ui::ChooseGridCellItem(grid, row, 1, 1);
            ui::EditGridCell(grid, row, 2, "1");
            ui::EditGridCell(grid, row, 3, ("Gép " + std::to_string(row)).c_str());
            ui::EditGridCell(grid, row, 5, std::to_string(100 * row).c_str());
        }
        // 500 eFt at 14 per mille times the site's 0.7.
        EXPECT_EQ(grid.GetItemText(5, 8), "4900");
        Photograph(editor, "site_handlers_143_equipment_table.png");
        ui::Click(editor, IDOK);
    });
    ui::Click(page, kEquipmentTableButtonId);
    // 100 + 200 + 300 + 400 + 500 eFt; 14 700 Ft = 1 500 eFt x 14 per mille x 0.7.
    EXPECT_EQ(TextOf(page, kEquipmentSumLabelId), "1.500");
    // These labels group thousands with a dot, while the second site's property sums show a comma.
    EXPECT_EQ(TextOf(page, kEquipmentPremiumLabelId), "14.700");

    // Solar dialog 541: a sum of 40 000, the named-perils module ticked and item 3 of the
    // fixed-deductible list; only a nonzero premium is checked, not its value.
    doubles::Dialogs().Expect(541, [](CDialog& solar) {
        ui::Type(solar, solar_dialog::kSumId, "40000");
        ui::Click(solar, solar_dialog::kNamedPerilsModuleBoxId);
        ui::ChooseItem(solar, solar_dialog::kFixedDeductibleListId, 3);
        Photograph(solar, "site_handlers_541_solar.png");
        ui::Click(solar, IDOK);
    });
    ui::Click(page, kSolarPlantButtonId);
    EXPECT_EQ(Site(0).Solar.SumInsured, 40'000);
    EXPECT_NE(TextOf(page, kSolarPremiumLabelId), "0");

    doubles::Dialogs().Expect(525, [](CDialog& host) {
        // The underinsurance box sits on the host's m_sitePage, so the click goes to that page
        // rather than to the host dialog.
        ui::Click(static_cast<CDlgZaradek&>(host).m_sitePage, site_clauses::kUnderinsuranceBoxId);
        Photograph(host, "site_handlers_525_clauses.png");
        ui::Click(host, IDOK);
    });
    ui::Click(page, kSiteClausesButtonId);
    EXPECT_EQ(Site(0).Clauses.UnderinsuranceClause, 1);
    EXPECT_NE(TextOf(page, kClauseTextId), "");
}

// The second site: two buildings of 20 000 and 8 000 eFt own building, the first with stock of
// 5 000 eFt and an equipment row of 500 eFt.
void FillSecondSite(CDlgTelephely& page) {
    // Ticking several buildings asks a question, answered yes.
    doubles::MessageBoxes().Expect(IDYES, "\"több épület\" üzemmódban");
    ui::Click(page, kSeveralBuildingsBoxId);
    // The expectations are nested: each dialog opens modally from inside the script of the one
    // before it, so its script is registered there, just before the click that opens it.
    doubles::Dialogs().Expect(118, [](CDialog& list) {
        doubles::Dialogs().Expect(119, [](CDialog& building) {
            ui::Type(building, building_editor::kNameId, "Raktár");
            ui::Type(building, building_editor::kBuildingOwnId, "20000");
            ui::Type(building, building_editor::kStockOwnId, "5000");
            doubles::Dialogs().Expect(143, [](CDialog& editor) {
                ui::ChooseGridCellItem(GridOf(editor), 1, 1, 1);
                ui::EditGridCell(GridOf(editor), 1, 3, "Kompresszor");
                ui::EditGridCell(GridOf(editor), 1, 5, "500");
                ui::Click(editor, IDOK);
            });
            // The building's equipment button opens the table editor; the row it saves belongs to
            // building 1, as ExpectSecondSiteAsLeft checks.
            ui::Click(building, building_editor::kEquipmentButtonId);
            Photograph(building, "site_handlers_119_building.png");
            ui::Click(building, IDOK);
        });
        ui::Click(list, building_list::kAddButtonId);
        doubles::Dialogs().Expect(119, [](CDialog& building) {
            ui::Type(building, building_editor::kNameId, "Iroda");
            ui::Type(building, building_editor::kBuildingOwnId, "8000");
            ui::Click(building, IDOK);
        });
        ui::Click(list, building_list::kAddButtonId);
        Photograph(list, "site_handlers_118_building_list.png");
        ui::Click(list, IDOK);
    });
    ui::Click(page, kBuildingListButtonId);
    // 28,000 is 20 000 + 8 000 summed over both buildings; the stock of 5,000 comes from the first
    // building alone.
    EXPECT_EQ(TextOf(page, kPropertySumIds[0]), "28,000");
    EXPECT_EQ(TextOf(page, kPropertySumIds[2]), "5,000");
}

// Used before the save and after the load: in several-buildings mode the property sums are
// read-only and the equipment table box is disabled.
void ExpectSecondSiteAsLeft(CDlgTelephely& page) {
    EXPECT_TRUE(IsTicked(page, kSeveralBuildingsBoxId));
    EXPECT_TRUE(IsEnabled(page, kBuildingListButtonId));
    EXPECT_EQ(TextOf(page, kPropertySumIds[0]), "28,000");
    EXPECT_EQ(TextOf(page, kPropertySumIds[2]), "5,000");
    for (const int id : {kPropertySumIds[0], kPropertySumIds[2], kPropertySumIds[5]})
        EXPECT_TRUE(IsReadOnly(page, id)) << id;
    EXPECT_FALSE(IsEnabled(page, kEquipmentTableBoxId));
    ASSERT_EQ(Site(1).BuildingCount, 2);
    EXPECT_EQ(Site(1).Buildings[0].Address.Name, "Raktár");
    EXPECT_EQ(Site(1).Buildings[1].Address.Name, "Iroda");
    EXPECT_EQ(Site(1).EquipmentTable.Rows[0].Name, "Kompresszor");
    EXPECT_EQ(Site(1).EquipmentTable.Rows[0].BuildingNumber, 1);
}

}  // namespace

TEST_F(SiteHandlerTest, TwoSitesFilledThroughTheirButtonsAreLoadedBackAsLeft) {
    // /adm on the command line; the head-office mode itself is set in prepare, before the pages
    // copy from the document.
    StartFromFolder("/adm");
    const fs::path file = folder / "ket_telephely.tvd";
    OnSites(2, 0, [] { g_UserMode = UserMode::HeadOffice; }, [&](CTavTabCtrl& tabs, CDlgTelephely& first) {
        // The tabs' parent is the main window, which the save and load steps work through.
        CDialog& window = static_cast<CDialog&>(*tabs.GetParent());
        FillFirstSite(first);
        const FirstSiteShows shown = ReadFirstSite(first);
        Photograph(first, "site_handlers_first_site_page.png");

        ui::ClickTab(tabs, 2);
        CDlgTelephely& second = SitePage(tabs, 1);
        FillSecondSite(second);
        ExpectSecondSiteAsLeft(second);

        acceptance::SaveOffer(window, file);
        // After the reset, the load must restore everything; it first asks about changes, matched
        // by part of its text and answered no.
        g_Offer.ResetAll();
        doubles::MessageBoxes().Expect(IDNO, "változásait");
        acceptance::LoadOffer(window, file);

        ui::ClickTab(tabs, 1);
        CDlgTelephely& firstAgain = SitePage(tabs, 0);
        const FirstSiteShows loaded = ReadFirstSite(firstAgain);
        EXPECT_EQ(loaded.activity, shown.activity);
        // The sums are compared with fixed texts, the other fields with what the page showed
        // before the save.
        EXPECT_EQ(loaded.equipmentSum, "1.500");
        EXPECT_EQ(loaded.equipmentPremium, "14.700");
        EXPECT_EQ(loaded.solarPremium, shown.solarPremium);
        EXPECT_EQ(loaded.solarFactor, shown.solarFactor);
        EXPECT_EQ(loaded.clauses, shown.clauses);
        // With the table in use, the table box is ticked and its button enabled, while the page's
        // own fields for the first equipment row stay disabled.
        EXPECT_TRUE(IsTicked(firstAgain, kEquipmentTableBoxId));
        EXPECT_TRUE(IsEnabled(firstAgain, kEquipmentTableButtonId));
        for (const int id : {kEquipmentCategoryIds[0], kEquipmentNameIds[0], kEquipmentSumIds[0]})
            EXPECT_FALSE(IsEnabled(firstAgain, id)) << id;
        EXPECT_EQ(Site(0).EquipmentTable.Rows[4].Name, "Gép 5");

        ui::ClickTab(tabs, 2);
        ExpectSecondSiteAsLeft(SitePage(tabs, 1));
    });
    // The fixture's TearDown finishes only message boxes and dialogs, so the file dialogs used by
    // the save and load steps are finished here.
    doubles::FileDialogs().Finish();
}
