// The site sheet's module dialogs, its several-buildings and table modes, the table editors, the
// building list and the clauses, worked on a site page of the main window: the refusals, the
// Yes/No questions, what each mode does to the page's rows and sums, and that every dialog works
// on the page's own site.
#include <vector>

#include "AcceptanceSteps.h"
#include "SiteHandlerFixture.h"
#include "app/shell/MainWindowIds.h"
#include "platform/gui/CGridCtrl.h"
#include "site/dialogs/CDlgKiterjesztettL.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/ClauseDialogIds.h"
#include "site/dialogs/DataRecoveryIds.h"
#include "site/dialogs/FurtherBuildingIds.h"
#include "site/dialogs/SolarDialogIds.h"
#include "site/dialogs/TableEditorIds.h"
#include "tests/engine/PagePremiumFixture.h"

namespace {

using namespace site_handler_test;
using namespace site_sheet;

constexpr UINT kDataRecoveryDialog = 153;
constexpr UINT kSolarDialog = 541;
constexpr UINT kCharacteristicsDialog = 531;
constexpr UINT kBuildingList = 118;
constexpr UINT kBuildingDialog = 119;
constexpr UINT kTableEditor = 143;
constexpr UINT kSiteClauses = 525;
constexpr int kYearly = 3;

constexpr const char* kSeveralBuildingsQuestion =
    "A részletezőhöz tartozó biztosítási összegek és épületjellemzők törlésre kerülnek.\n"
    "Folytatni szeretné az adatok rögzítését a \"több épület\" üzemmódban?";
constexpr const char* kEquipmentTableQuestion =
    "A részletezőhöz tartozó elektromos berendezések biztosítási összegi törlésre kerülnek.\n"
    "Az üzemmódot akkor célszerű használni, ha több mint 4 tételt kíván rögzíteni.\n"
    "Folytatni szeretné az adatok rögzítését a táblázatos üzemmódban?";
constexpr const char* kComputerTableQuestion =
    "A részletezőhöz tartozó számítógép biztosítási összegek törlésre kerülnek.\n"
    "Az üzemmódot akkor célszerű használni, ha több mint 3 tételt kíván rögzíteni.\n"
    "Folytatni szeretné az adatok rögzítését a táblázatos üzemmódban?";
constexpr const char* kBaseDataQuestion =
    "A táblázatos üzemmód során a részletezőn az alapbiztosításhoz tartozó biztosítási összegek bevitele "
    "tiltásra kerül. Ezt az üzemmódot akkor célszerű használni, ha egy részletezőn több azonos tevékenységgel "
    "bíró telephelyet kíván feltüntetni.\nKívánja táblázatos adatbevitellel folytatni?";

constexpr const char* kSolarRefused =
    "A naperőmű modul adatainak kezelése a jelenlegi önrész beállításokat figyelembe véve csak ZIZ felhasználó által "
    "engedélyezett.";

CTelephely& Site(int s) { return g_Offer.Sites[static_cast<size_t>(s)]; }
// What the editors say of an entry that would take a sum beyond the largest a site holds.
constexpr const char* kSumBeyondTheLargest =
    "Egy biztosítási összeg legfeljebb 999.999.999 eFt lehet.\n"
    "A beírt értékkel az összeg ezt meghaladná, ezért a program nem vette fel.";

CGridCtrl& GridOf(CDialog& editor) { return *static_cast<CGridCtrl*>(editor.GetDlgItem(table_editor::kGridId)); }

EquipmentRow TableRow(const char* name, int category, int sum, int building = 0) {
    EquipmentRow row;
    row.Name = name;
    row.Category = category;
    row.Pieces = 1;
    row.SumInsured = sum;
    row.BuildingNumber = building;
    return row;
}

// A restaurant with sums, an equipment row and a computer row typed on the page.
void FillRestaurantSite() {
    CTelephely& site = Site(0);
    site.ActivityIndex = ActivityRowOf("5530");
    site.BuildingOwn = 30'000;
    site.StockOwn = 4'000;
    site.EquipmentCategory[0] = 3;
    site.EquipmentSum[0] = 150;
    site.EquipmentName[0] = "Hűtőpult";
    site.ComputerSum[0] = 1'000;
    site.ComputerName[0] = "Pénztárgép";
    site.Building.FloorArea = 250;
    site.Building.FloorCount = 2;
}

void AddBuildings(CTelephely& site, int count) {
    site.Buildings.resize(static_cast<size_t>(count));
    site.BuildingCount = count;
    for (int i = 0; i < count; ++i) {
        CKiterjesztett& b = site.Buildings[static_cast<size_t>(i)];
        b.Reset();
        b.Number = i + 1;
        b.Address.Name.Format("Épület %d", i + 1);
        b.BuildingOwn = 1000 * (i + 1);
        b.StockForeign = 10 * (i + 1);
    }
}

}  // namespace

// Each refusal says exactly its words with the warning icon, opens no dialog and leaves the page and
// the site as they were; the solar plant refuses only other levels than head office, and only with
// the deductible choices that are head office's.
TEST_F(SiteHandlerTest, RefusalsOpenNoDialogAndChangeNothing) {
    struct Case {
        const char* name;
        int button;
        UserMode level;
        std::function<void(CTelephely&)> prepare;
        const char* message;   // null: the dialog opens (and is cancelled)
        UINT dialog;
    } cases[] = {
        {"data recovery without computers", kDataRecoveryButtonId, UserMode::Agent, nullptr,
         "Az adatmentés modul kötéséhez számítógép-biztosítás megléte szükséges.", 0},
        {"solar, named perils, fixed deductible 1", kSolarPlantButtonId, UserMode::Agent,
         [](CTelephely& s) {
             s.Solar.NamedPerilsModule = 1;
             s.Solar.FixedDeductibleChoice = 1;
         },
         kSolarRefused, 0},
        {"solar, named perils, fixed deductible 2, specialist", kSolarPlantButtonId, UserMode::SeniorSpecialist,
         [](CTelephely& s) {
             s.Solar.NamedPerilsModule = 1;
             s.Solar.FixedDeductibleChoice = 2;
         },
         kSolarRefused, 0},
        {"solar, electrical, percentage deductible 1", kSolarPlantButtonId, UserMode::Agent,
         [](CTelephely& s) {
             s.Solar.ElectricalModule = 1;
             s.Solar.PctDeductibleChoice = 1;
         },
         kSolarRefused, 0},
        {"solar, named perils, fixed deductible 3: opens", kSolarPlantButtonId, UserMode::Agent,
         [](CTelephely& s) {
             s.Solar.NamedPerilsModule = 1;
             s.Solar.FixedDeductibleChoice = 3;
         },
         nullptr, kSolarDialog},
        {"solar, head office: opens", kSolarPlantButtonId, UserMode::HeadOffice,
         [](CTelephely& s) {
             s.Solar.NamedPerilsModule = 1;
             s.Solar.FixedDeductibleChoice = 1;
         },
         nullptr, kSolarDialog},
        {"characteristics in several-buildings mode", kBuildingCharacteristicsButtonId, UserMode::Agent,
         [](CTelephely& s) { s.SeveralBuildings = 1; },
         "\"Több épület\" üzemmód alkalmazása esetén az egyes épületek jellemzői az épületeknél adhatók meg.", 0},
        {"characteristics of one building: opens", kBuildingCharacteristicsButtonId, UserMode::Agent, nullptr, nullptr,
         kCharacteristicsDialog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        g_ProductInfoShown = 1;
        OnSite([&] {
            g_UserMode = c.level;
            if (c.prepare) c.prepare(Site(0));
        }, [&](CTavTabCtrl&, CDlgTelephely& page) {
            const CTelephely before = Site(0);
            const SiteSheetFields fields = page.m_Fields;
            if (c.message) doubles::MessageBoxes().ExpectExactly(IDOK, c.message);
            else doubles::Dialogs().Expect(c.dialog, [](CDialog& d) { ui::Click(d, IDCANCEL); });
            const size_t dialogs = doubles::Dialogs().Shown().size();
            ui::Click(page, c.button);
            EXPECT_EQ(doubles::Dialogs().Shown().size(), dialogs + (c.message ? 0 : 1));
            EXPECT_EQ(Site(0).CountDifferences(before), 0);
            EXPECT_EQ(page.m_Fields.BuildingOwn, fields.BuildingOwn);
            if (c.message) {
                EXPECT_EQ(doubles::MessageBoxes().Shown().back().type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
            }
        });
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
    }
}

// The three mode boxes ask before they switch on, with the question icon; No unticks the box and
// leaves the rows, the sums and the record alone.
TEST_F(SiteHandlerTest, ModeBoxesAskFirstAndNoLeavesEverything) {
    struct Case {
        int box;
        const char* question;
    } cases[] = {{kSeveralBuildingsBoxId, kSeveralBuildingsQuestion},
                 {kEquipmentTableBoxId, kEquipmentTableQuestion},
                 {kComputerTableBoxId, kComputerTableQuestion}};
    OnSite(FillRestaurantSite, [&](CTavTabCtrl&, CDlgTelephely& page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box);
            const CTelephely before = Site(0);
            doubles::MessageBoxes().ExpectExactly(IDNO, c.question);
            ui::Click(page, c.box);
            EXPECT_EQ(doubles::MessageBoxes().Shown().back().type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
            EXPECT_FALSE(IsTicked(page, c.box));
            EXPECT_EQ(page.m_Fields.SeveralBuildings + page.m_Fields.EquipmentInTable + page.m_Fields.ComputersInTable, 0);
            EXPECT_EQ(Site(0).CountDifferences(before), 0);
            EXPECT_EQ(TextOf(page, kEquipmentNameIds[0]), "Hűtőpult");
            EXPECT_EQ(TextOf(page, kComputerNameIds[0]), "Pénztárgép");
            EXPECT_TRUE(IsEnabled(page, kEquipmentCategoryIds[0]));
            EXPECT_FALSE(IsReadOnly(page, kPropertySumIds[0]));
            for (const int button : {kEquipmentTableButtonId, kComputerTableButtonId, kBuildingListButtonId})
                EXPECT_FALSE(IsEnabled(page, button));
        }
    });
}

// Several buildings on: the list button, the buildings' sums locked in the eight fields, both tables
// emptied, the row labels "0", the characteristics 0 and the table boxes out of use. Off: the sums
// emptied and open to typing again, the table boxes back.
TEST_F(SiteHandlerTest, SeveralBuildingsModeTakesTheSumsFromTheBuildings) {
    OnSite([] {
        FillRestaurantSite();
        AddBuildings(Site(0), 2);
        Site(0).EquipmentTable.Rows[0] = TableRow("Kompresszor", 1, 500);
        Site(0).ComputerTable.Rows[0] = TableRow("Szerver", 0, 300);
    }, [](CTavTabCtrl&, CDlgTelephely& page) {
        doubles::MessageBoxes().Expect(IDYES, "több épület");
        ui::Click(page, kSeveralBuildingsBoxId);
        EXPECT_EQ(page.m_Fields.SeveralBuildings, 1);
        EXPECT_TRUE(IsEnabled(page, kBuildingListButtonId));
        // Building own 1000 + 2000, stock foreign 10 + 20.
        EXPECT_EQ(page.m_Fields.BuildingOwn, 3000);
        EXPECT_EQ(page.m_Fields.StockForeign, 30);
        EXPECT_EQ(page.m_Fields.StockOwn, 0);
        for (const int id : kPropertySumIds) EXPECT_TRUE(IsReadOnly(page, id)) << id;
        EXPECT_FALSE(Site(0).EquipmentTable.HasData());
        EXPECT_FALSE(Site(0).ComputerTable.HasData());
        for (const int id : {kComputerTariffRateLabelId, kComputerRateLabelId, kEquipmentSumLabelId,
                             kEquipmentPremiumLabelId, kComputerSumLabelId, kEquipmentAndComputerSumLabelId,
                             kComputerPremiumLabelId, kEquipmentAndComputerPremiumLabelId})
            EXPECT_EQ(TextOf(page, id), "0") << id;
        EXPECT_EQ(Site(0).Building.CountDifferences(CEpuletjellemzok{}), 0);
        for (const int id :
             {kEquipmentTableBoxId, kComputerTableBoxId, kEquipmentTableButtonId, kComputerTableButtonId})
            EXPECT_FALSE(IsEnabled(page, id)) << id;

        ui::Click(page, kSeveralBuildingsBoxId);  // off: no question
        EXPECT_EQ(page.m_Fields.SeveralBuildings, 0);
        EXPECT_FALSE(IsEnabled(page, kBuildingListButtonId));
        for (const int id : kPropertySumIds) {
            EXPECT_FALSE(IsReadOnly(page, id)) << id;
            EXPECT_EQ(TextOf(page, id), "") << id;
        }
        EXPECT_EQ(page.m_Fields.BuildingOwn, 0);
        EXPECT_TRUE(IsEnabled(page, kEquipmentTableBoxId));
        EXPECT_TRUE(IsEnabled(page, kComputerTableBoxId));
        ui::Type(page, kPropertySumIds[0], "700");
        EXPECT_EQ(page.m_Fields.BuildingOwn, 700);
    });
}

// Ticking several buildings empties the page's equipment and computer rows after the buildings'
// sums are shown: the premium the main window shows is worked out without the emptied rows. The
// buildings insure 10 000 + 20 000 eFt at 1 Ft per eFt; the equipment row of 8 000 Ft is gone.
TEST_F(SiteHandlerTest, SeveralBuildingsShowsThePremiumWithoutTheEmptiedRows) {
    g_UserMode = UserMode::HeadOffice;
    OnSite([] {
        g_Offer.Header.PaymentFrequency = kYearly;
        g_Offer.ApprovalFlagsA |= 1 << 24;  // the own-rate category is offered
        SetPropertyPremium(Site(0), 0);
        SetElectricalPremium(Site(0), 8'000);
        AddBuildings(Site(0), 2);
        for (CKiterjesztett& building : Site(0).Buildings) {
            building.BuildingOwn *= 10;
            building.StockForeign = 0;
        }
    }, [](CTavTabCtrl& tabs, CDlgTelephely& page) {
        CWnd& window = *tabs.GetParent();
        // Equipment alone: its 8 000 Ft are raised to the least premium of 10 000.
        ASSERT_EQ(TextOf(window, main_window::kPremiumLabel), "Díj:10.000");
        doubles::MessageBoxes().Expect(IDYES, "több épület");
        ui::Click(page, kSeveralBuildingsBoxId);
        EXPECT_EQ(page.m_Fields.BuildingOwn, 30'000);
        EXPECT_EQ(page.m_Fields.EquipmentSum[0], 0);
        EXPECT_EQ(TextOf(page, site_sheet::kEquipmentSumIds[0]), "");
        EXPECT_FALSE(IsEnabled(page, site_sheet::kEquipmentCategoryIds[0]));
        EXPECT_EQ(TextOf(window, main_window::kPremiumLabel), "Díj:30.000");
    });
}

// The building list: Cancel, confirmed, after a deletion and table edits puts both tables back; OK
// shows the new sums and, while the site has no postal code, takes the address but not the name.
TEST_F(SiteHandlerTest, BuildingListCancelKeepsTheTablesAndOkTakesTheAddress) {
    OnSite([] {
        CTelephely& site = Site(0);
        site.SeveralBuildings = 1;
        AddBuildings(site, 2);
        site.EquipmentTable.Rows[0] = TableRow("Kompresszor", 1, 500, 1);
        site.EquipmentTable.Rows[1] = TableRow("Hűtő", 1, 200, 2);
        site.ComputerTable.Rows[0] = TableRow("Szerver", 0, 300, 1);
        CCim& address = site.Buildings[0].Address;
        address.PostalCode = 7011;
        address.Town = "Alap";
        address.Street = "Gyár utca 2.";
    }, [](CTavTabCtrl&, CDlgTelephely& page) {
        const CTblEber equipment = Site(0).EquipmentTable;
        const CTblSzgep computers = Site(0).ComputerTable;
        doubles::Dialogs().Expect(kBuildingList, [](CDialog& list) {
            ui::ClickRow(list, building_list::kListId, 0);
            ui::Click(list, building_list::kDeleteButtonId);  // the first building deleted with its rows
            EXPECT_EQ(Site(0).EquipmentTable.Rows[0].Name, "Hűtő");
            doubles::Dialogs().Expect(kBuildingDialog, [](CDialog& building) {
                doubles::Dialogs().Expect(kTableEditor, [](CDialog& editor) {
                    ui::EditGridCell(GridOf(editor), 1, 2, "Laptopok");
                    ui::EditGridCell(GridOf(editor), 1, 4, "600");
                    ui::Click(editor, IDOK);
                });
                ui::Click(building, building_editor::kComputerButtonId);
                doubles::MessageBoxes().Expect(IDYES, "Az épület adatai elvesznek.");
                ui::Click(building, IDCANCEL);
            });
            ui::DoubleClickRow(list, building_list::kListId, 0);
            doubles::MessageBoxes().Expect(IDYES, "A listán végzett módosítások elvesznek.");
            ui::Click(list, IDCANCEL);
        });
        ui::Click(page, kBuildingListButtonId);
        EXPECT_EQ(Site(0).EquipmentTable.Rows, equipment.Rows);
        EXPECT_EQ(Site(0).ComputerTable.Rows, computers.Rows);
        EXPECT_EQ(Site(0).BuildingCount, 2);

        doubles::Dialogs().Expect(kBuildingList, [](CDialog& list) {
            doubles::Dialogs().Expect(kBuildingDialog, [](CDialog& building) {
                ui::Type(building, building_editor::kNameId, "Csarnok");
                ui::Type(building, building_editor::kStreetId, "Fő utca 9.");
                ui::Type(building, building_editor::kBuildingOwnId, "4000");
                ui::Click(building, IDOK);
            });
            ui::Click(list, building_list::kAddButtonId);
            ui::Click(list, IDOK);
        });
        ui::Click(page, kBuildingListButtonId);
        EXPECT_EQ(page.m_Fields.BuildingOwn, 1000 + 2000 + 4000);
        EXPECT_EQ(TextOf(page, kPropertySumIds[0]), "7,000");
        // The list gave the site the first building's address, name included; the page takes all
        // but the name.
        EXPECT_EQ(Site(0).Address.Name, "Épület 1");
        EXPECT_EQ(page.m_Fields.PostalCode, 7011);
        EXPECT_EQ(TextOf(page, kPostalCodeId), "7011");
        EXPECT_EQ(TextOf(page, kTownId), "Alap");
        EXPECT_EQ(TextOf(page, kStreetId), "Gyár utca 2.");
        EXPECT_EQ(TextOf(page, kSiteNameId), "");
    });
}

// A new site just set to several buildings: the building added to its list shows the premium of the
// rows typed into its tables at once, as it shows them once the offer is saved and loaded. 1 200 eFt
// of equipment at 14 per mille × 0.7 = 9.8 per mille: 11 760 Ft; 300 eFt of computers at 12 per mille
// × 0.7 = 8.4 per mille: 2 520 Ft.
TEST_F(SiteHandlerTest, ANewBuildingShowsThePremiumOfItsRowsAtOnce) {
    OnSite(nullptr, [](CTavTabCtrl&, CDlgTelephely& page) {
        doubles::MessageBoxes().Expect(IDYES, "több épület");
        ui::Click(page, kSeveralBuildingsBoxId);
        doubles::Dialogs().Expect(kBuildingList, [](CDialog& list) {
            doubles::Dialogs().Expect(kBuildingDialog, [](CDialog& building) {
                ui::Type(building, building_editor::kNameId, "Csarnok");
                doubles::Dialogs().Expect(kTableEditor, [](CDialog& editor) {
                    ui::ChooseGridCellItem(GridOf(editor), 1, 1, 1);
                    ui::EditGridCell(GridOf(editor), 1, 3, "Kompresszor");
                    ui::EditGridCell(GridOf(editor), 1, 5, "1200");
                    ui::Click(editor, IDOK);
                });
                ui::Click(building, building_editor::kEquipmentButtonId);
                doubles::Dialogs().Expect(kTableEditor, [](CDialog& editor) {
                    ui::EditGridCell(GridOf(editor), 1, 2, "Szerver");
                    ui::EditGridCell(GridOf(editor), 1, 4, "300");
                    ui::Click(editor, IDOK);
                });
                ui::Click(building, building_editor::kComputerButtonId);
                EXPECT_EQ(TextOf(building, building_editor::kEquipmentSumLabelId), "1.200");
                EXPECT_EQ(TextOf(building, building_editor::kEquipmentPremiumLabelId), "11.760");
                EXPECT_EQ(TextOf(building, building_editor::kComputerSumLabelId), "300");
                EXPECT_EQ(TextOf(building, building_editor::kComputerPremiumLabelId), "2.520");
                ui::Click(building, IDOK);
            });
            ui::Click(list, building_list::kAddButtonId);
            ui::Click(list, IDOK);
        });
        ui::Click(page, kBuildingListButtonId);
    });
}

// A table mode on empties the page's rows and locks them, its button opens the editor; whatever the
// editor returns the rows stay empty and locked, categories included.
TEST_F(SiteHandlerTest, TableModesAndTheirEditorsKeepThePageRowsEmpty) {
    OnSite(FillRestaurantSite, [](CTavTabCtrl&, CDlgTelephely& page) {
        doubles::MessageBoxes().Expect(IDYES, "elektromos berendezések");
        ui::Click(page, kEquipmentTableBoxId);
        EXPECT_EQ(Site(0).EquipmentInTable, 1);
        EXPECT_TRUE(IsEnabled(page, kEquipmentTableButtonId));
        EXPECT_EQ(TextOf(page, kEquipmentNameIds[0]), "");
        EXPECT_EQ(page.m_Fields.EquipmentSum[0], 0);
        EXPECT_FALSE(IsEnabled(page, kEquipmentCategoryIds[0]));

        doubles::MessageBoxes().Expect(IDYES, "számítógép");
        ui::Click(page, kComputerTableBoxId);
        EXPECT_EQ(Site(0).ComputersInTable, 1);
        EXPECT_TRUE(IsEnabled(page, kComputerTableButtonId));
        EXPECT_EQ(TextOf(page, kComputerNameIds[0]), "");
        EXPECT_FALSE(IsEnabled(page, kComputerSumIds[0]));

        for (const int result : {IDOK, IDCANCEL}) {
            doubles::Dialogs().Expect(kTableEditor, [result](CDialog& editor) {
                ui::ChooseGridCellItem(GridOf(editor), 1, 1, 3);
                ui::EditGridCell(GridOf(editor), 1, 3, "Klíma");
                ui::EditGridCell(GridOf(editor), 1, 5, "100");
                ui::Click(editor, result);
            });
            ui::Click(page, kEquipmentTableButtonId);
            EXPECT_EQ(Site(0).EquipmentTable.Rows[0].Name, "Klíma");  // the first OK stored it
            EXPECT_EQ(SelectionOf(page, kEquipmentCategoryIds[0]), 0);
            EXPECT_EQ(TextOf(page, kEquipmentNameIds[0]), "");
            for (const int id : {kEquipmentCategoryIds[0], kEquipmentPiecesIds[0], kEquipmentNameIds[0],
                                 kEquipmentYearIds[0], kEquipmentSumIds[0], kEquipmentCategoryIds[3]})
                EXPECT_FALSE(IsEnabled(page, id)) << id;

            doubles::Dialogs().Expect(kTableEditor, [result](CDialog& editor) {
                ui::EditGridCell(GridOf(editor), 1, 2, "Szerver");
                ui::EditGridCell(GridOf(editor), 1, 4, "300");
                ui::Click(editor, result);
            });
            ui::Click(page, kComputerTableButtonId);
            EXPECT_EQ(Site(0).ComputerTable.Rows[0].Name, "Szerver");
            for (const int id : {kComputerPiecesIds[0], kComputerNameIds[0], kComputerYearIds[0], kComputerSumIds[0],
                                 kComputerSumIds[2]})
                EXPECT_FALSE(IsEnabled(page, id)) << id;
        }
    });
}

// The hidden base-data button asks while the site's base-data table is unused; anything but Yes
// leaves the sums open. With Yes and OK the eight sums are the table's column sums.
TEST_F(SiteHandlerTest, BaseDataTableAsksAndTakesItsColumnSums) {
    OnSite(FillRestaurantSite, [](CTavTabCtrl&, CDlgTelephely& page) {
        EXPECT_FALSE(page.GetDlgItem(kBaseDataTableButtonId)->IsWindowVisible());
        doubles::MessageBoxes().ExpectExactly(IDNO, kBaseDataQuestion);
        page.OnBnClickedBaseDataTable();
        EXPECT_TRUE(IsEnabled(page, kPropertySumIds[0]));

        doubles::MessageBoxes().ExpectExactly(IDYES, kBaseDataQuestion);
        doubles::Dialogs().Expect(kTableEditor, [](CDialog& editor) {
            CGridCtrl& grid = GridOf(editor);
            for (int row : {1, 2}) {
                ui::EditGridCell(grid, row, 1, row == 1 ? "Bolt" : "Raktár");
                ui::EditGridCell(grid, row, 5, row == 1 ? "5000" : "7000");   // own building
            }
            ui::EditGridCell(grid, 1, 9, "300");                                // own stock
            ui::Click(editor, IDOK);
        });
        page.OnBnClickedBaseDataTable();
        for (const int id : kPropertySumIds) EXPECT_FALSE(IsEnabled(page, id)) << id;
        EXPECT_EQ(page.m_Fields.BuildingOwn, Site(0).BaseDataTable.SumColumn(0));
        EXPECT_EQ(page.m_Fields.StockOwn, Site(0).BaseDataTable.SumColumn(4));
        EXPECT_EQ(page.m_Fields.BuildingOwn, 12'000);
        EXPECT_EQ(page.m_Fields.StockOwn, 300);
        EXPECT_EQ(TextOf(page, kPropertySumIds[0]), "12,000");
    });
}

// Three base-data rows of 999 999 999 eFt of own buildings: the second and the third are refused
// where they are typed, so that the site's own buildings are 999 999 999 eFt, the largest sum a
// site holds, which the load takes as it is.
TEST_F(SiteHandlerTest, BaseDataRowsBeyondTheLargestSumAreRefused) {
    OnSite(FillRestaurantSite, [](CTavTabCtrl&, CDlgTelephely& page) {
        doubles::MessageBoxes().ExpectExactly(IDYES, kBaseDataQuestion);
        doubles::Dialogs().Expect(kTableEditor, [](CDialog& editor) {
            for (int row : {1, 2, 3}) {
                if (row > 1) doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
                ui::EditGridCell(GridOf(editor), row, 5, "999999999");
            }
            ui::Click(editor, IDOK);
        });
        page.OnBnClickedBaseDataTable();
        EXPECT_EQ(page.m_Fields.BuildingOwn, 999'999'999);
        EXPECT_EQ(TextOf(page, kPropertySumIds[0]), "999,999,999");
        EXPECT_EQ(TextOf(page, kBuildingSumLabelId), "999.999.999");
    });
}

// The data-recovery module's choices go into the site with OK and its premium shows at once:
// 3 devices of package 11 with its second cover, 3 x 17 925 Ft.
TEST_F(SiteHandlerTest, DataRecoveryChoicesReachTheSiteAndItsPremium) {
    OnSite(FillRestaurantSite, [](CTavTabCtrl&, CDlgTelephely& page) {
        ASSERT_NE(TextOf(page, kComputerPremiumLabelId), "0");
        doubles::Dialogs().Expect(kDataRecoveryDialog, [](CDialog& dialog) {
            ui::ChooseItem(dialog, data_recovery::kRowIds[1].cover, 2);
            ui::ChooseItem(dialog, data_recovery::kRowIds[1].pieces, 3);
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kDataRecoveryButtonId);
        EXPECT_EQ(Site(0).DataRecovery.RowPieces[1], 3);
        EXPECT_EQ(Site(0).DataRecovery.RowCover[1], 2);
        EXPECT_EQ(TextOf(page, kDataRecoveryPremiumLabelId), "53.775");
    });
}

// The solar dialog works the premium out on the site's record while it is open, which may move the
// factor under the automatic minimum: Cancel puts the factor back, OK keeps the choices.
TEST_F(SiteHandlerTest, SolarCancelPutsTheFactorBack) {
    OnSite([] {
        g_UserMode = UserMode::HeadOffice;
        Site(0).Solar.PremiumFactor = 1.3;
    }, [](CTavTabCtrl&, CDlgTelephely& page) {
        doubles::Dialogs().Expect(kSolarDialog, [](CDialog& dialog) {
            ui::Type(dialog, solar_dialog::kSumId, "10000");
            ui::Click(dialog, solar_dialog::kNamedPerilsModuleBoxId);
            ui::ChooseItem(dialog, solar_dialog::kFixedDeductibleListId, 3);
            EXPECT_NE(Site(0).Solar.PremiumFactor, 1.3) << "the minimum premium moved it";
            doubles::MessageBoxes().ExpectExactly(IDYES, "A naperőmű adatai elvesznek. Kilép a módosítások mentése nélkül?");
            ui::Click(dialog, IDCANCEL);
        });
        ui::Click(page, kSolarPlantButtonId);
        EXPECT_DOUBLE_EQ(Site(0).Solar.PremiumFactor, 1.3);
        EXPECT_EQ(Site(0).Solar.SumInsured, 0);
        EXPECT_EQ(TextOf(page, kSolarMultiplierButtonId), "1.00") << "the button shows the slot, as loaded";

        doubles::Dialogs().Expect(kSolarDialog, [](CDialog& dialog) {
            ui::Type(dialog, solar_dialog::kSumId, "10000");
            ui::Click(dialog, solar_dialog::kNamedPerilsModuleBoxId);
            ui::ChooseItem(dialog, solar_dialog::kFixedDeductibleListId, 3);
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kSolarPlantButtonId);
        EXPECT_EQ(Site(0).Solar.SumInsured, 10000);
        EXPECT_EQ(Site(0).Solar.NamedPerilsModule, 1);
        CString factor;
        factor.Format("%.2f", Site(0).Solar.PremiumFactor);
        EXPECT_GT(Site(0).Solar.PremiumFactor, 1.0);
        EXPECT_EQ(TextOf(page, kSolarMultiplierButtonId), factor.Utf8());
        EXPECT_NE(TextOf(page, kSolarPremiumLabelId), "0");
    });
}

// Leaving electricity production puts back the locks the site's modes hold: the computer table's
// rows, the building list's sums (a mode just ticked on the page included) and the first-loss glass.
TEST_F(SiteHandlerTest, LocksOfTheModesStayAfterElectricityProduction) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void(CDlgTelephely&)> onPage;
        std::function<void(CDlgTelephely&)> locked;
    } cases[] = {
        {"computer table",
         [] {
             Site(0).ComputersInTable = 1;
             Site(0).ComputerTable.Rows[0] = TableRow("Szerver", 0, 300);
         },
         nullptr,
         [](CDlgTelephely& page) {
             for (const int id : {kComputerPiecesIds[0], kComputerNameIds[0], kComputerYearIds[0], kComputerSumIds[0]})
                 EXPECT_FALSE(IsEnabled(page, id)) << id;
             EXPECT_TRUE(IsEnabled(page, kComputerTableButtonId));
             EXPECT_TRUE(IsTicked(page, kComputerTableBoxId));
         }},
        {"several buildings, loaded",
         [] {
             Site(0).SeveralBuildings = 1;
             AddBuildings(Site(0), 2);
         },
         nullptr,
         [](CDlgTelephely& page) {
             for (const int id : kPropertySumIds) EXPECT_TRUE(IsReadOnly(page, id)) << id;
             EXPECT_EQ(page.m_Fields.BuildingOwn, 3000);
             EXPECT_TRUE(IsEnabled(page, kBuildingListButtonId));
         }},
        {"several buildings, ticked on the page", [] { AddBuildings(Site(0), 2); },
         [](CDlgTelephely& page) {
             doubles::MessageBoxes().Expect(IDYES, "több épület");
             ui::Click(page, kSeveralBuildingsBoxId);
         },
         [](CDlgTelephely& page) {
             for (const int id : kPropertySumIds) EXPECT_TRUE(IsReadOnly(page, id)) << id;
             EXPECT_EQ(page.m_Fields.BuildingOwn, 3000);
             EXPECT_TRUE(IsEnabled(page, kBuildingListButtonId));
         }},
        {"first-loss glass", [] { g_Offer.Header.GlassCoverKind = 1; }, nullptr,
         [](CDlgTelephely& page) {
             for (const int id : {kGlassKindIds[0], kGlassKindIds[1], kGlassKindIds[2], kGlassKindIds[3],
                                  kGlassAreaIds[0], kGlassPriceIds[0]})
                 EXPECT_FALSE(IsEnabled(page, id)) << id;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        g_ProductInfoShown = 1;
        OnSite(c.prepare, [&](CTavTabCtrl&, CDlgTelephely& page) {
            if (c.onPage) c.onPage(page);
            c.locked(page);
            PickActivity(page, "3511");
            EXPECT_FALSE(IsEnabled(page, kPropertySumIds[0]));
            PickActivity(page, "5530");
            EXPECT_TRUE(IsEnabled(page, kEquipmentCategoryIds[0]) || c.name[0] == 's');
            c.locked(page);
        });
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
    }
}

// Unticking the equipment table mode opens the page's rows to typing, also while the table still
// holds rows, and they stay as typed and open after a save and a load.
TEST_F(SiteHandlerTest, RowsTypedAfterLeavingTheTableModeSurviveSaveAndLoad) {
    StartFromFolder("");
    const fs::path file = folder / "tablazat.tvd";
    OnSite([] {
        Site(0).ActivityIndex = ActivityRowOf("5530");
        Site(0).EquipmentInTable = 1;
        Site(0).EquipmentTable.Rows[0] = TableRow("Kompresszor", 1, 500);
    }, [&](CTavTabCtrl& tabs, CDlgTelephely& page) {
        EXPECT_FALSE(IsEnabled(page, kEquipmentCategoryIds[0]));
        ui::Click(page, kEquipmentTableBoxId);  // off: no question
        EXPECT_EQ(Site(0).EquipmentInTable, 0);
        EXPECT_FALSE(IsEnabled(page, kEquipmentTableButtonId));
        ASSERT_TRUE(IsEnabled(page, kEquipmentCategoryIds[0]));
        EXPECT_FALSE(IsEnabled(page, kEquipmentSumIds[0])) << "open once a category is chosen";
        ui::ChooseItem(page, kEquipmentCategoryIds[0], 3);
        ui::Type(page, kEquipmentPiecesIds[0], "2");
        ui::Type(page, kEquipmentNameIds[0], "Hűtőpult");
        ui::Type(page, kEquipmentSumIds[0], "150");
        CDialog& window = static_cast<CDialog&>(*tabs.GetParent());
        acceptance::SaveOffer(window, file);
        g_Offer.ResetAll();
        doubles::MessageBoxes().Expect(IDNO, "változásait");
        acceptance::LoadOffer(window, file);
        CDlgTelephely& loaded = SitePage(tabs, 0);
        ui::ClickTab(tabs, 1);
        EXPECT_EQ(SelectionOf(loaded, kEquipmentCategoryIds[0]), 3);
        EXPECT_EQ(TextOf(loaded, kEquipmentPiecesIds[0]), "2");
        EXPECT_EQ(TextOf(loaded, kEquipmentNameIds[0]), "Hűtőpult");
        EXPECT_EQ(TextOf(loaded, kEquipmentSumIds[0]), "150");
        for (const int id : {kEquipmentCategoryIds[0], kEquipmentPiecesIds[0], kEquipmentNameIds[0],
                             kEquipmentYearIds[0], kEquipmentSumIds[0]})
            EXPECT_TRUE(IsEnabled(loaded, id)) << id;
        EXPECT_FALSE(IsTicked(loaded, kEquipmentTableBoxId));
        EXPECT_EQ(Site(0).EquipmentTable.Rows[0].Name, "Kompresszor") << "the table keeps its rows";
    });
    doubles::FileDialogs().Finish();
}

// Every dialog of the page works on the page's own site, whichever tab is selected: here the second
// site's page while the first site's tab is the selected one.
TEST_F(SiteHandlerTest, DialogsWorkOnThePagesOwnSite) {
    OnSites(2, 0, [] {
        g_UserMode = UserMode::HeadOffice;
        Site(1).ComputerSum[0] = 1000;
    }, [](CTavTabCtrl& tabs, CDlgTelephely&) {
        CDlgTelephely& second = SitePage(tabs, 1);
        ASSERT_EQ(g_CurrentTab, 1);
        const CTelephely first = Site(0);
        doubles::Dialogs().Expect(kSiteClauses, [](CDialog& host) {
            ui::Click(static_cast<CDlgZaradek&>(host).m_sitePage, site_clauses::kUnderinsuranceBoxId);
            ui::Click(host, IDOK);
        });
        second.OnBnClickedClauses();
        EXPECT_EQ(Site(1).Clauses.UnderinsuranceClause, 1);
        EXPECT_NE(TextOf(second, kClauseTextId), "");

        doubles::Dialogs().Expect(kDataRecoveryDialog, [](CDialog& dialog) {
            ui::ChooseItem(dialog, data_recovery::kRowIds[1].cover, 2);
            ui::ChooseItem(dialog, data_recovery::kRowIds[1].pieces, 3);
            ui::Click(dialog, IDOK);
        });
        second.OnBnClickedDataRecovery();
        EXPECT_EQ(Site(1).DataRecovery.RowPieces[1], 3);

        doubles::Dialogs().Expect(kSolarDialog, [](CDialog& dialog) {
            ui::Type(dialog, solar_dialog::kSumId, "10000");
            ui::Click(dialog, IDOK);
        });
        second.OnBnClickedSolarPlant();
        EXPECT_EQ(Site(1).Solar.SumInsured, 10000);

        doubles::Dialogs().Expect(kTableEditor, [](CDialog& editor) {
            ui::EditGridCell(GridOf(editor), 1, 2, "Szerver");
            ui::EditGridCell(GridOf(editor), 1, 4, "300");
            ui::Click(editor, IDOK);
        });
        second.OnBnClickedComputerTable();
        EXPECT_EQ(Site(1).ComputerTable.Rows[0].Name, "Szerver");

        doubles::Dialogs().Expect(kBuildingList, [](CDialog& list) {
            doubles::Dialogs().Expect(kBuildingDialog, [](CDialog& building) {
                ui::Type(building, building_editor::kNameId, "Csarnok");
                ui::Click(building, IDOK);
            });
            ui::Click(list, building_list::kAddButtonId);
            ui::Click(list, IDOK);
        });
        second.OnBnClickedBuildingList();
        EXPECT_EQ(Site(1).BuildingCount, 1);

        EXPECT_EQ(Site(0).CountDifferences(first), 0);
        EXPECT_EQ(Site(0).ComputerTable.Rows, first.ComputerTable.Rows);
        EXPECT_EQ(Site(0).BuildingCount, 0);
    });
}
