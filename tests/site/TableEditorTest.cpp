// The table editor, worked as a person works it: cells typed and chosen in the grid, OK and Cancel
// clicked; what the site's tables hold afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QGuiApplication>
#include <QTest>

#include "document/CTavrin.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/core/CException.h"
#include "platform/gui/testing/DropWorkQuestion.h"
#include "platform/gui/testing/RealInput.h"
#include "platform/gui/testing/RealQuestions.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgTablazat.h"
#include "site/dialogs/TableEditorIds.h"

namespace {

constexpr COLORREF kComputed = RGB(100, 230, 240);
// What "Mégse" asks of a grid that holds typed rows.
constexpr const char* kDropRows = "A táblázatba beírt sorok elvesznek. Kilép a módosítások mentése nélkül?";

CTelephely& Site() { return g_Offer.Sites[0]; }

EquipmentRow Row(int building, int category, int sum, const char* name, int ownRate = 0) {
    EquipmentRow row;
    row.Category = category;
    row.Pieces = 1;
    row.Year = 2020;
    row.SumInsured = sum;
    row.Name = name;
    row.OwnRate = ownRate;
    row.BuildingNumber = building;
    return row;
}

CGridCtrl& GridOf(CDialog& dialog) { return *static_cast<CGridCtrl*>(dialog.GetDlgItem(table_editor::kGridId)); }

std::vector<CString> RowTexts(CGridCtrl& grid, int row) {
    std::vector<CString> texts;
    for (int column = 0; column < grid.GetColumnCount(); ++column) texts.push_back(grid.GetItemText(row, column));
    return texts;
}

// Opens the editor on site 0 and lets the script work it; returns what it ended with.
INT_PTR RunEditor(CDlgTablazat& editor, const std::function<void(CDialog&, CGridCtrl&)>& script) {
    doubles::Dialogs().Expect(143, [&](CDialog& dialog) { script(dialog, GridOf(dialog)); });
    const INT_PTR result = editor.DoModal();
    doubles::Dialogs().Finish();
    return result;
}

INT_PTR RunEditor(int buildingMode, int kind, int building, const std::function<void(CDialog&, CGridCtrl&)>& script) {
    CDlgTablazat editor(buildingMode, kind, 0, 0, building);
    return RunEditor(editor, script);
}

std::vector<EquipmentRow> RowsOfBuilding(const CEquipmentTable& table, int building) {
    std::vector<EquipmentRow> rows;
    for (const EquipmentRow& row : table.Rows)
        if (row.HasData() && row.BuildingNumber == building) rows.push_back(row);
    return rows;
}

class TableEditor : public ::testing::Test {
protected:
    void SetUp() override {
        g_Offer.ResetAll();
        g_Offer.SiteCount = 1;
        Site().Multiplier[SiteMultiplierSlot::ElectricalEquipment] = 0.7;
    }
    void TearDown() override {
        g_OfferApprovals.ClearApprovals();
        g_Offer.ResetAll();
    }
};

}  // namespace

// The off-tariff category takes the typed rate: 12 per mille on 1000 eFt with multiplier 0.7 and
// factor 1.0; back to a tariff category the rate cell is read-only with the tariff's rate.
TEST_F(TableEditor, OwnRateRowAndBackToATariffCategory) {
    g_OfferApprovals.AddGrantedApproval(48);
    RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        EXPECT_EQ(dialog.GetWindowText(), "Elektromos berendezések");
        EXPECT_EQ(RowTexts(grid, 0), (std::vector<CString>{"", "Kód", "Darab", "Vagyontárgy megnevezése", "Gy.év",
                                                           "Bizt.össz.(eFt)", "Díjtétel (‰)", "Módosított", "Díj"}));
        EXPECT_EQ(RowTexts(grid, 5), (std::vector<CString>{"5", "---", "0", "", "0", "0", "0", "0.00", "0"}));
        EXPECT_EQ(grid.GetItemBkColour(1, 6), kComputed);

        ui::ChooseGridCellItem(grid, 1, 1, 16);
        EXPECT_EQ(grid.GetItemText(1, 1), "99 Egyéb");
        EXPECT_EQ(grid.GetItemState(1, 6) & GVIS_READONLY, 0u);
        EXPECT_EQ(grid.GetItemBkColour(1, 6), grid.GetItemBkColour(1, 5));
        ui::EditGridCell(grid, 1, 5, "1000");
        ui::EditGridCell(grid, 1, 6, "12");
        ui::EditGridCell(grid, 1, 3, "Szkenner");
        EXPECT_EQ(grid.GetItemText(1, 6), "12");
        EXPECT_EQ(grid.GetItemText(1, 7), "8.40");
        EXPECT_EQ(grid.GetItemText(1, 8), "8400");

        ui::ChooseGridCellItem(grid, 2, 1, 16);
        ui::EditGridCell(grid, 2, 6, "12");
        ui::EditGridCell(grid, 2, 5, "1000");
        ui::ChooseGridCellItem(grid, 2, 1, 3);
        EXPECT_NE(grid.GetItemState(2, 6) & GVIS_READONLY, 0u);
        EXPECT_EQ(grid.GetItemBkColour(2, 6), kComputed);
        EXPECT_EQ(grid.GetItemText(2, 6), "35");
        EXPECT_EQ(grid.GetItemText(2, 7), "24.50");
        EXPECT_EQ(grid.GetItemText(2, 8), "24500");
        ui::Click(dialog, IDOK);
    });
    const EquipmentRow& own = Site().EquipmentTable.Rows[0];
    EXPECT_EQ(own.Category, 16);
    EXPECT_EQ(own.OwnRate, 12);
    EXPECT_EQ(own.SumInsured, 1000);
    EXPECT_EQ(own.Name, "Szkenner");
    const EquipmentRow& tariff = Site().EquipmentTable.Rows[1];
    EXPECT_EQ(tariff.Category, 3);
    EXPECT_EQ(tariff.OwnRate, 0) << "a tariff row keeps its stored own rate";
    EXPECT_EQ(tariff.SumInsured, 1000);
}

// Without approval 27 or 48 the list stops at category 15; a stored off-tariff row shows "---",
// keeps its own rate and premium, and OK stores it with its category 16 (never "no category").
// Site mode stores every one of the 49 rows; the 50th is left alone.
TEST_F(TableEditor, WithoutTheApprovalAnOffTariffRowKeepsItsCategory) {
    Site().EquipmentTable.Rows[0] = Row(0, 16, 1000, "Klíma", 12);
    Site().EquipmentTable.Rows[1].Name = "régi";
    Site().EquipmentTable.Rows[49] = Row(0, 2, 50, "ötvenedik");
    doubles::MessageBoxes().Expect(IDOK, "nem tartozik díj");
    RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        EXPECT_EQ(RowTexts(grid, 1), (std::vector<CString>{"1", "---", "1", "Klíma", "2020", "1000", "12", "8.40", "8400"}));
        EXPECT_EQ(grid.GetItemState(1, 6) & GVIS_READONLY, 0u);
        ui::ChooseGridCellItem(grid, 3, 1, 16);
        EXPECT_EQ(grid.GetCellSelection(3, 1), 15) << "16 categories offered";
        ui::EditGridCell(grid, 2, 3, "");
        ui::Click(dialog, IDOK);
    });
    const auto& rows = Site().EquipmentTable.Rows;
    EXPECT_EQ(rows[0].Category, 16);
    EXPECT_EQ(rows[0].OwnRate, 12);
    EXPECT_EQ(rows[1].Name, "");
    EXPECT_EQ(rows[2].Category, 15);
    EXPECT_EQ(rows[3].Category, 0) << "an empty row stays 0";
    EXPECT_EQ(rows[49].Name, "ötvenedik");
}

// Rows with a category or a sum but no premium bring the warning once; the rows are stored.
TEST_F(TableEditor, RowsWithoutPremiumWarnOnce) {
    doubles::MessageBoxes().Expect(IDOK, "A táblázatban van olyan sor amelyhez nem tartozik díj,\n(a díj nélküli sor nem kerül nyomtatásra).");
    RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        ui::EditGridCell(grid, 1, 5, "300");
        ui::EditGridCell(grid, 4, 5, "200");
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(Site().EquipmentTable.Rows[0].SumInsured, 300);
    EXPECT_EQ(Site().EquipmentTable.Rows[3].SumInsured, 200);
    doubles::MessageBoxes().Finish();

    Site().EquipmentTable.Reset();
    RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        ui::ChooseGridCellItem(grid, 1, 1, 1);
        ui::EditGridCell(grid, 1, 5, "100");
        ui::Click(dialog, IDOK);
    });
    EXPECT_TRUE(doubles::MessageBoxes().Shown().empty()) << "every row priced";
}

// Building mode shows only the building's rows, from row 1; OK replaces them in rows that hold no
// data, so the site's rows and another building's stay; a row without premium is dropped.
TEST_F(TableEditor, BuildingModeReplacesOnlyTheBuildingsRows) {
    auto& rows = Site().EquipmentTable.Rows;
    rows[0] = Row(0, 1, 100, "telephely");
    rows[2] = Row(2, 2, 200, "másik épület");  // a hole before it
    rows[3] = Row(1, 3, 300, "első");
    rows[4] = Row(1, 4, 400, "második");
    doubles::MessageBoxes().Expect(IDOK, "nem tartozik díj");
    RunEditor(1, 0, 1, [](CDialog& dialog, CGridCtrl& grid) {
        EXPECT_EQ(grid.GetItemText(1, 3), "első");
        EXPECT_EQ(grid.GetItemText(2, 3), "második");
        EXPECT_EQ(grid.GetItemText(3, 3), "");
        ui::EditGridCell(grid, 2, 5, "0");
        ui::ChooseGridCellItem(grid, 3, 1, 5);
        ui::EditGridCell(grid, 3, 5, "50");
        ui::EditGridCell(grid, 3, 3, "harmadik");
        ui::EditGridCell(grid, 5, 3, "név, díj nélkül");
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(RowsOfBuilding(Site().EquipmentTable, 0), std::vector<EquipmentRow>{Row(0, 1, 100, "telephely")});
    EXPECT_EQ(RowsOfBuilding(Site().EquipmentTable, 2), std::vector<EquipmentRow>{Row(2, 2, 200, "másik épület")});
    const std::vector<EquipmentRow> building = RowsOfBuilding(Site().EquipmentTable, 1);
    ASSERT_EQ(building.size(), 2u);
    EXPECT_EQ(building[0].Name, "első");
    EXPECT_EQ(building[1].Name, "harmadik");
    EXPECT_EQ(building[1].Category, 5);
    EXPECT_EQ(building[1].SumInsured, 50);
}

// Computers in building mode: rows without a sum are dropped; no warning.
TEST_F(TableEditor, BuildingComputersKeepRowsWithASum) {
    Site().ComputerTable.Rows[0] = Row(0, 0, 500, "szerver");
    Site().ComputerTable.Rows[1] = Row(3, 0, 70, "laptop");
    RunEditor(1, 1, 3, [](CDialog& dialog, CGridCtrl& grid) {
        EXPECT_EQ(dialog.GetWindowText(), "Számítógépek");
        EXPECT_EQ(RowTexts(grid, 1), (std::vector<CString>{"1", "1", "laptop", "2020", "70"}));
        EXPECT_EQ(grid.GetItemText(2, 4), "0");
        ui::EditGridCell(grid, 2, 2, "monitor");
        ui::EditGridCell(grid, 3, 2, "nyomtató");
        ui::EditGridCell(grid, 3, 4, "30");
        ui::Click(dialog, IDOK);
    });
    const std::vector<EquipmentRow> building = RowsOfBuilding(Site().ComputerTable, 3);
    ASSERT_EQ(building.size(), 2u);
    EXPECT_EQ(building[0].Name, "laptop");
    EXPECT_EQ(building[1].Name, "nyomtató");
    EXPECT_EQ(building[1].SiteKey, 0);
    EXPECT_EQ(RowsOfBuilding(Site().ComputerTable, 0).size(), 1u);
}

// The building's rows that do not fit into the free rows (its own among them) are refused with
// the number of free rows; the table stays as it was and the editor stays open.
TEST_F(TableEditor, BuildingRowsThatDoNotFitAreRefused) {
    auto& rows = Site().EquipmentTable.Rows;
    for (int i = 0; i < 48; ++i) rows[static_cast<size_t>(i)] = Row(0, 1, 10 + i, "telephely");
    rows[48] = Row(1, 1, 100, "épület");
    const CTblEber before = Site().EquipmentTable;
    doubles::MessageBoxes().Expect(IDOK, "Az épület 3 sora nem fér el a táblázatban: csak 2 szabad sora van.");
    EXPECT_EQ(RunEditor(1, 0, 1, [&before](CDialog& dialog, CGridCtrl& grid) {
                  for (int row = 2; row <= 3; ++row) {
                      ui::ChooseGridCellItem(grid, row, 1, 2);
                      ui::EditGridCell(grid, row, 5, "10");
                  }
                  ui::Click(dialog, IDOK);
                  EXPECT_FALSE(dialog.HasEnded());
                  EXPECT_TRUE(Site().EquipmentTable.Rows == before.Rows);
                  ui::EditGridCell(grid, 3, 5, "0");
                  doubles::MessageBoxes().Expect(IDOK, "nem tartozik díj");
                  ui::Click(dialog, IDOK);
              }),
              IDOK);
    EXPECT_EQ(RowsOfBuilding(Site().EquipmentTable, 1).size(), 2u);
    EXPECT_EQ(RowsOfBuilding(Site().EquipmentTable, 0).size(), 48u);
}

TEST_F(TableEditor, CancelLeavesTheTablesAsTheyWere) {
    Site().EquipmentTable.Rows[0] = Row(0, 1, 100, "telephely");
    const CTelephely before = Site();
    for (const int kind : {0, 1, 2}) {
        EXPECT_EQ(RunEditor(0, kind, 0, [](CDialog& dialog, CGridCtrl& grid) {
                      ui::EditGridCell(grid, 1, 3, "más");
                      ui::EditGridCell(grid, 2, 4, "77");
                      doubles::MessageBoxes().ExpectExactly(IDYES, kDropRows);
                      ui::Click(dialog, IDCANCEL);
                  }),
                  IDCANCEL);
    }
    EXPECT_TRUE(Site().EquipmentTable.Rows == before.EquipmentTable.Rows);
    EXPECT_TRUE(Site().ComputerTable.Rows == before.ComputerTable.Rows);
    EXPECT_TRUE(Site().BaseDataTable.Rows == before.BaseDataTable.Rows);
}

// The base data: thirteen columns, every one of the 49 rows stored.
TEST_F(TableEditor, BaseDataStoresEveryRow) {
    Site().BaseDataTable.Rows[48].Name = "utolsó";
    Site().BaseDataTable.Rows[49].Name = "ötvenedik";
    RunEditor(0, 2, 0, [](CDialog& dialog, CGridCtrl& grid) {
        EXPECT_EQ(dialog.GetWindowText(), "Alapadatok");
        EXPECT_EQ(grid.GetColumnCount(), 13);
        EXPECT_EQ(grid.GetItemText(0, 12), "Mellékköltség");
        EXPECT_EQ(grid.GetItemText(49, 1), "utolsó");
        ui::EditGridCell(grid, 1, 1, "Raktár");
        ui::EditGridCell(grid, 1, 2, "7914");
        ui::EditGridCell(grid, 1, 3, "Rózsafa");
        ui::EditGridCell(grid, 1, 4, "Fő utca 1.");
        for (int column = 5; column <= 12; ++column) {
            CString amount;
            amount.Format("%d", column * 100);
            ui::EditGridCell(grid, 1, column, amount);
        }
        ui::EditGridCell(grid, 49, 1, "");
        ui::Click(dialog, IDOK);
    });
    const BaseDataRow& row = Site().BaseDataTable.Rows[0];
    EXPECT_EQ(row.Name, "Raktár");
    EXPECT_EQ(row.PostalCode, 7914);
    EXPECT_EQ(row.Town, "Rózsafa");
    EXPECT_EQ(row.Street, "Fő utca 1.");
    const int sums[] = {row.BuildingOwn, row.BuildingForeign, row.MachineryOwn, row.MachineryForeign,
                        row.StockOwn,    row.StockForeign,    row.CashSum,      row.AdditionalCosts};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(sums[i], (i + 5) * 100) << i;
    EXPECT_EQ(Site().BaseDataTable.Rows[48].Name, "");
    EXPECT_EQ(Site().BaseDataTable.Rows[49].Name, "ötvenedik");
}

constexpr const char* kSumBeyondTheLargest =
    "Egy biztosítási összeg legfeljebb 999.999.999 eFt lehet.\n"
    "A beírt értékkel az összeg ezt meghaladná, ezért a program nem vette fel.";

// A base-data column adds up to one of the site's sums, which holds 999 999 999 eFt at the most:
// an entry that would take the column beyond it is refused where it is typed (when the cell's edit
// ends), with the message, and the cell shows what it held when the entry began; an entry that
// keeps within it, or lowers the total, is taken.
TEST_F(TableEditor, BaseDataColumnsStayWithinTheLargestSum) {
    Site().BaseDataTable.Rows[5].StockOwn = 400;
    RunEditor(0, 2, 0, [](CDialog& dialog, CGridCtrl& grid) {
        ui::EditGridCell(grid, 1, 5, "999999999");  // own building
        for (int row : {2, 3}) {
            doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
            ui::EditGridCell(grid, row, 5, "999999999");
            EXPECT_EQ(grid.GetItemText(row, 5), "0");
        }
        ui::EditGridCell(grid, 1, 9, "999999599");  // own stock: with row 6's 400, the largest
        doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
        ui::EditGridCell(grid, 6, 9, "401");
        EXPECT_EQ(grid.GetItemText(6, 9), "400");
        ui::EditGridCell(grid, 1, 5, "999999000");
        ui::EditGridCell(grid, 2, 5, "999");
        // An entry over a sum typed before goes back to that sum, the cell's when the entry began.
        doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
        ui::EditGridCell(grid, 2, 5, "999999999");
        EXPECT_EQ(grid.GetItemText(2, 5), "999");
        doubles::MessageBoxes().Finish();
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CString(CORVA_TEST_OUTPUT_DIR "/table-editor-largest-base-sums.png")));
        ui::Click(dialog, IDOK);
    });
    const auto& rows = Site().BaseDataTable.Rows;
    EXPECT_EQ(rows[0].BuildingOwn, 999'999'000);
    EXPECT_EQ(rows[1].BuildingOwn, 999);
    EXPECT_EQ(rows[2].BuildingOwn, 0);
    EXPECT_EQ(Site().BaseDataTable.SumColumn(0), 999'999'999);
    EXPECT_EQ(Site().BaseDataTable.SumColumn(4), 999'999'999);
}

// What a person can type into each column of the three kinds: digits only in the numeric cells,
// any text in the text cells, nothing in the computed cells.
TEST_F(TableEditor, EachColumnTakesWhatItsKindAllows) {
    struct Case {
        int kind;
        const char* columns;  // per column from 1: n digits only, t any text, r read-only, c drop-down
    } cases[] = {
        {0, "cntnnrrr"},
        {1, "ntnn"},
        {2, "tnttnnnnnnnn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RunEditor(0, c.kind, 0, [&c](CDialog& dialog, CGridCtrl& grid) {
            ASSERT_EQ(grid.GetColumnCount(), static_cast<int>(std::strlen(c.columns)) + 1);
            for (int column = 1; column < grid.GetColumnCount(); ++column) {
                const char kind = c.columns[column - 1];
                if (kind == 'c') continue;
                const CString before = grid.GetItemText(3, column);
                ui::EditGridCell(grid, 3, column, "7a");
                const CString expected = kind == 'n' ? "7" : kind == 't' ? "7a" : before;
                EXPECT_EQ(grid.GetItemText(3, column), expected) << "column " << column;
            }
            doubles::MessageBoxes().ExpectExactly(IDYES, kDropRows);
            ui::Click(dialog, IDCANCEL);
        });
    }
}

// A number cell takes no more digits than the site sheet's field for the same figure: nine for a
// sum or an own rate (as the amount fields), four for a count, a year and a postal code. Twelve
// digits typed keep the first ones; OK stores what the cells show.
TEST_F(TableEditor, NumberCellsTakeNoMoreDigitsThanTheSiteSheetFields) {
    g_OfferApprovals.AddGrantedApproval(48);
    struct Case {
        int kind;
        std::vector<std::pair<int, const char*>> cells;  // column, what it shows after the typing
    };
    const Case cases[] = {
        {0, {{2, "1234"}, {4, "1234"}, {5, "123456789"}, {6, "123456789"}}},
        {1, {{1, "1234"}, {3, "1234"}, {4, "123456789"}}},
        {2, {{2, "1234"}, {5, "123456789"}, {6, "123456789"}, {7, "123456789"}, {8, "123456789"}, {9, "123456789"},
             {10, "123456789"}, {11, "123456789"}, {12, "123456789"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RunEditor(0, c.kind, 0, [&c](CDialog& dialog, CGridCtrl& grid) {
            if (c.kind == 0) ui::ChooseGridCellItem(grid, 1, 1, 16);  // the own rate is typed only here
            for (const auto& [column, shown] : c.cells) {
                ui::EditGridCell(grid, 1, column, "123456789012");
                EXPECT_EQ(grid.GetItemText(1, column), shown) << "column " << column;
            }
            ui::Click(dialog, IDOK);
        });
    }
    const EquipmentRow& equipment = Site().EquipmentTable.Rows[0];
    EXPECT_EQ(equipment.Pieces, 1234);
    EXPECT_EQ(equipment.Year, 1234);
    EXPECT_EQ(equipment.SumInsured, 123'456'789);
    EXPECT_EQ(equipment.OwnRate, 123'456'789);
    const EquipmentRow& computer = Site().ComputerTable.Rows[0];
    EXPECT_EQ(computer.Pieces, 1234);
    EXPECT_EQ(computer.Year, 1234);
    EXPECT_EQ(computer.SumInsured, 123'456'789);
    const BaseDataRow& base = Site().BaseDataTable.Rows[0];
    EXPECT_EQ(base.PostalCode, 1234);
    EXPECT_EQ(base.BuildingOwn, 123'456'789);
    EXPECT_EQ(base.AdditionalCosts, 123'456'789);
}

// The largest sum a cell takes, priced: 999 999 999 eFt of category 3 (35 per mille) with the
// multiplier 0.7 is 24.50 per mille, 24 499 999 975.5 Ft, rounded to 24 499 999 976; the premium
// column widens to show it whole.
TEST_F(TableEditor, TheLargestSumIsPricedWhole) {
    RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        ui::ChooseGridCellItem(grid, 1, 1, 3);
        ui::EditGridCell(grid, 1, 5, "999999999");
        EXPECT_EQ(grid.GetItemText(1, 7), "24.50");
        EXPECT_EQ(grid.GetItemText(1, 8), "24499999976");
        auto* table = qobject_cast<QTableWidget*>(grid.m_hWnd->widget);
        ASSERT_NE(table, nullptr);
        // The text and the cell's margins of three pixels either side, with room to spare.
        EXPECT_GE(table->columnWidth(8), table->fontMetrics().horizontalAdvance(QStringLiteral("24499999976")) + 10);
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CString(CORVA_TEST_OUTPUT_DIR "/table-editor-largest-sum.png")));
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(Site().EquipmentTable.Rows[0].SumInsured, 999'999'999);
    Site().EquipmentInTable = 1;
    EXPECT_EQ(Site().EquipmentTable.GetPremiumForBuilding(0, 0, 0.7), 24'499'999'976u);
}

// A letter that the offer file cannot hold is refused in a text cell where it is typed, the rest
// of the typing is taken, and a notice beside the cell says why.
TEST_F(TableEditor, TextCellsRefuseLettersTheFileCannotHold) {
    struct Case {
        int kind;
        int column;
        const char* typed;
        const char* kept;
        const char* notice;
    };
    const Case cases[] = {
        {0, 3, "Szkenner ñ", "Szkenner ",
         "Ez a karakter nem írható be: „ñ”\nA program csak közép-európai (Windows-1250) betűket tud menteni."},
        {1, 2, "Gép 中", "Gép ",
         "Ez a karakter nem írható be: „中”\nA program csak közép-európai (Windows-1250) betűket tud menteni."},
        {2, 3, "Győr", "Győr", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RunEditor(0, c.kind, 0, [&c](CDialog& dialog, CGridCtrl& grid) {
            ui::EditGridCell(grid, 2, c.column, c.typed);
            EXPECT_EQ(grid.GetItemText(2, c.column), c.kept);
            EXPECT_EQ(ui::ShownInputNotice(dialog), c.notice);
            ui::Click(dialog, IDOK);
        });
    }
    EXPECT_EQ(Site().EquipmentTable.Rows[1].Name, "Szkenner ");
    EXPECT_EQ(Site().ComputerTable.Rows[1].Name, "Gép ");
}

// Memory running out while the grid is set up: the standard message, and OK stores nothing.
TEST_F(TableEditor, AfterAFailedSetUpOkStoresNothing) {
    class FailingEditor : public CDlgTablazat {
    public:
        FailingEditor() : CDlgTablazat(0, 0, 0, 0, 0) {}

    protected:
        void SetUpGrid() override { throw CMemoryException(); }
    };
    Site().EquipmentTable.Rows[0] = Row(0, 1, 100, "telephely");
    const CTblEber before = Site().EquipmentTable;
    doubles::MessageBoxes().Expect(IDOK, "Out of memory.");
    FailingEditor editor;
    EXPECT_EQ(RunEditor(editor, [](CDialog& dialog, CGridCtrl&) { ui::Click(dialog, IDOK); }), IDOK);
    EXPECT_TRUE(Site().EquipmentTable.Rows == before.Rows);
}

// The grid takes the client area but the strip of OK and Cancel; resized by the program, it fills
// the dialog.
TEST_F(TableEditor, GridLayoutAndScreenshotsOfTheThreeKinds) {
    g_OfferApprovals.AddGrantedApproval(27);
    Site().EquipmentTable.Rows[0] = Row(0, 16, 1000, "Klímaberendezés a tárgyalóban", 12);
    Site().EquipmentTable.Rows[1] = Row(0, 7, 250, "Kávéfőző");
    Site().ComputerTable.Rows[0] = Row(0, 0, 700, "Irodai számítógépek");
    Site().BaseDataTable.Rows[0].Name = "Központi raktár";
    Site().BaseDataTable.Rows[0].BuildingOwn = 25'000;
    const char* names[] = {"dialog_143_equipment.png", "dialog_143_computers.png", "dialog_143_base_data.png"};
    for (const int kind : {0, 1, 2}) {
        RunEditor(0, kind, 0, [&](CDialog& dialog, CGridCtrl& grid) {
            CRect client, gridRect, ok;
            dialog.GetClientRect(&client);
            grid.GetWindowRect(&gridRect);
            dialog.ScreenToClient(&gridRect);
            dialog.GetDlgItem(IDOK)->GetWindowRect(&ok);
            dialog.ScreenToClient(&ok);
            EXPECT_EQ(gridRect.right, client.right - 80);
            EXPECT_GE(ok.left, gridRect.right) << "OK stands beside the grid";
            if (kind == 0) {
                EXPECT_EQ(grid.GetItemText(1, 1), "99 Egyéb") << "approval 27 offers the off-tariff category";
            }
            EXPECT_LE(ok.right, client.right);
            EXPECT_TRUE(ui::SaveScreenshot(dialog, CString(CORVA_TEST_OUTPUT_DIR "/") + names[kind]));
            dialog.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(900, 500));
            grid.GetWindowRect(&gridRect);
            EXPECT_EQ(gridRect.Width(), 900);
            EXPECT_EQ(gridRect.Height(), 500);
            ui::Click(dialog, IDCANCEL);
        });
    }
}

// A row the table does not fill shows the same in both modes: the site's own editor and the one a
// further building opens.
TEST_F(TableEditor, EmptyRowsShowTheirZerosInBothModes) {
    Site().EquipmentTable.Rows[0] = Row(1, 3, 300, "az épületé");
    Site().ComputerTable.Rows[0] = Row(1, 0, 700, "az épületé");
    struct EmptyRowCase {
        int kind;
        std::vector<CString> texts;  // of data row 10
    };
    const EmptyRowCase cases[] = {
        {0, {"10", "---", "0", "", "0", "0", "0", "0.00", "0"}},
        {1, {"10", "0", "", "0", "0"}},
    };
    for (const EmptyRowCase& c : cases)
        for (const int buildingMode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", building mode " << buildingMode);
            RunEditor(buildingMode, c.kind, buildingMode, [&](CDialog& dialog, CGridCtrl& grid) {
                EXPECT_EQ(RowTexts(grid, 10), c.texts);
                EXPECT_EQ(grid.GetItemText(1, c.kind == 0 ? 3 : 2), "az épületé");
                ui::Click(dialog, IDCANCEL);
            });
        }
}

// The header row stays above the rows however far they scroll; the category list opens wide
// enough for its longest name in its narrow column.
TEST_F(TableEditor, HeaderStaysInViewAndTheCategoryListIsWideEnough) {
    RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        auto* table = qobject_cast<QTableWidget*>(grid.m_hWnd->widget);
        auto* band = table->findChild<QTableView*>(QStringLiteral("corvaFixedRows"));
        ASSERT_TRUE(band) << "the fixed row has its band";
        for (int notch = 0; notch < 30; ++notch) ui::TurnWheel(grid, -120);
        const QRect view = table->viewport()->geometry();
        EXPECT_TRUE(table->visualItemRect(table->item(49, 3)).intersects(table->viewport()->rect())) << "the last row is in view";
        EXPECT_FALSE(table->visualItemRect(table->item(1, 3)).intersects(table->viewport()->rect())) << "the first has scrolled away";
        EXPECT_TRUE(band->isVisible());
        EXPECT_EQ(band->geometry().bottom() + 1, view.top()) << "the header stands right above the rows";
        EXPECT_GE(band->height(), 24);
        const QModelIndex header = band->model()->index(0, 1);
        EXPECT_EQ(header.data().toString(), QStringLiteral("Kód"));
        EXPECT_TRUE(band->visualRect(header).intersects(band->viewport()->rect())) << "\"Kód\" shows in the band";
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_143_scrolled.png"));

        table->scrollToTop();
        const QRect cell = table->visualItemRect(table->item(1, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        ui::PressKey(VK_F2);
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_TRUE(combo) << "the category cell opens its list";
        int widest = 0;
        for (int item = 0; item < combo->count(); ++item)
            widest = std::max(widest, combo->view()->fontMetrics().horizontalAdvance(combo->itemText(item)));
        combo->showPopup();
        EXPECT_LT(table->columnWidth(1), widest) << "the column is narrower than its names";
        EXPECT_GE(combo->view()->viewport()->width(), widest) << "every name shows whole";
        EXPECT_TRUE(combo->view()->window()->grab().save(CORVA_TEST_OUTPUT_DIR "/dialog_143_categories.png"));
        combo->hidePopup();
        ui::PressKey(VK_ESCAPE);
        ui::Click(dialog, IDCANCEL);
    });
}

namespace {

using namespace real_input;

constexpr Key kTab{"Tab", Qt::Key_Tab};
constexpr Key kShiftTab{"shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier};
constexpr Key kCtrlTab{"ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier};
constexpr Key kCtrlShiftTab{"ctrl+shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier};

QTableWidget& TableOf(CGridCtrl& grid) { return *qobject_cast<QTableWidget*>(grid.m_hWnd->widget); }

// A click on a cell of the grid, as a person clicks it.
void ClickCell(CGridCtrl& grid, int row, int column) {
    QTableWidget& table = TableOf(grid);
    const QModelIndex cell = table.model()->index(row, column);
    table.scrollTo(cell);
    ClickAt(table.viewport(), table.visualRect(cell).center());
}

// The cell the keyboard is on: row and column.
std::pair<int, int> CurrentCell(CGridCtrl& grid) {
    const QModelIndex cell = TableOf(grid).currentIndex();
    return {cell.row(), cell.column()};
}

bool HasTheKeyboard(CDialog& dialog, int id) { return QApplication::focusWidget() == dialog.GetDlgItem(id)->m_hWnd->widget; }

// The ways a person reaches the editor's "Mégse": Esc, a click on it, the close box.
enum class Way { Esc, Click, CloseBox };

void CancelBy(CDialog& editor, Way way) {
    switch (way) {
    case Way::Esc: return Press(kEsc);
    case Way::Click: return ClickControl(editor, IDCANCEL);
    case Way::CloseBox: return CloseByItsBox(editor.m_hWnd->widget);
    }
}

struct GridChange {
    const char* name;
    std::function<void(CGridCtrl&)> make;
    Way way;
    int row = 0, column = 0;  // the cell typed, and what it then shows
    const char* typed = "";
};

// Clicks the cell and types into it, with Enter after the text when the typing is finished.
void TypeIntoCell(CGridCtrl& grid, int row, int column, const char* text, bool finished = true) {
    ClickCell(grid, row, column);
    TypeCharacters(text);
    if (finished) Press(kReturn);
}

const GridChange kChanges[] = {
    {"a row typed, Esc", [](CGridCtrl& grid) { TypeIntoCell(grid, 2, 3, "Szkenner"); }, Way::Esc, 2, 3, "Szkenner"},
    {"the sum of the stored row changed, a click on Mégse", [](CGridCtrl& grid) { TypeIntoCell(grid, 1, 5, "2000"); },
     Way::Click, 1, 5, "2000"},
    {"a name still being typed, the close box", [](CGridCtrl& grid) { TypeIntoCell(grid, 2, 3, "Nyomtato", false); },
     Way::CloseBox, 2, 3, "Nyomtato"},
};

const GridChange kNoChanges[] = {
    {"nothing typed, Esc", [](CGridCtrl&) {}, Way::Esc},
    {"the sum typed over with the same figure, a click on Mégse", [](CGridCtrl& grid) { TypeIntoCell(grid, 1, 5, "1000"); },
     Way::Click},
};

// The editor with real keys and clicks: headless, and on an X display of its own with and without
// a window manager (WorkKeptFromStrayKeys* in tests/CMakeLists.txt).
class TableEditorKeys : public TableEditor {
protected:
    void SetUp() override {
        TableEditor::SetUp();
        Site().EquipmentTable.Rows[0] = Row(0, 3, 1000, "Klíma");
    }
};

}  // namespace

// Tab and Shift+Tab go from cell to cell and stay in the grid; Ctrl+Tab takes the keyboard to the
// control after the grid and Ctrl+Shift+Tab to the one before it, with the name being typed kept.
TEST_F(TableEditorKeys, TabStaysInTheGridAndCtrlTabLeavesIt) {
    RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        WaitForTheKeyboard(dialog.m_hWnd->widget);
        ClickCell(grid, 2, 3);
        Press(kTab);
        EXPECT_EQ(CurrentCell(grid), std::make_pair(2, 4));
        Press(kShiftTab);
        Press(kShiftTab);
        EXPECT_EQ(CurrentCell(grid), std::make_pair(2, 2));
        EXPECT_TRUE(HasTheKeyboard(dialog, table_editor::kGridId));

        TypeIntoCell(grid, 2, 3, "Szkenner", false);
        Press(kCtrlTab);
        EXPECT_TRUE(HasTheKeyboard(dialog, IDOK)) << "Ctrl+Tab goes on to OK";
        EXPECT_EQ(grid.GetItemText(2, 3), "Szkenner");

        ClickCell(grid, 1, 5);
        Press(kCtrlShiftTab);
        EXPECT_TRUE(HasTheKeyboard(dialog, IDCANCEL)) << "Ctrl+Shift+Tab goes back to Mégse";
        EXPECT_EQ(grid.GetItemText(1, 5), "1000");
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(Site().EquipmentTable.Rows[1].Name, "Szkenner");
}

// After rows were typed or changed, "Mégse" asks however it is reached: "Nem" keeps the editor
// open with every row as typed; "Igen" closes it and the site's rows are as before.
TEST_F(TableEditorKeys, MégseAsksBeforeDroppingTypedRows) {
    for (const GridChange& change : kChanges) {
        SCOPED_TRACE(change.name);
        SetUp();
        const CTblEber before = Site().EquipmentTable;
        const INT_PTR result = RunEditor(0, 0, 0, [&change](CDialog& dialog, CGridCtrl& grid) {
            WaitForTheKeyboard(dialog.m_hWnd->widget);
            change.make(grid);
            doubles::CancelAsksBeforeDroppingWork(dialog, kDropRows, [&] { CancelBy(dialog, change.way); }, [&] {
                EXPECT_EQ(grid.GetItemText(change.row, change.column), change.typed) << "the typing stays";
            });
        });
        doubles::MessageBoxes().Finish();
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(Site().EquipmentTable.Rows == before.Rows);
    }
}

// Esc after a row was typed, then Enter on the question, with the window system's keys: "Nem" has
// the keyboard and answers, and the editor stays open with the row, which its OK stores.
TEST_F(TableEditorKeys, EnterOnTheQuestionKeepsTheTypedRows) {
    const RealMessageBoxes realBoxes;
    const INT_PTR result = RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        WaitForTheKeyboard(dialog.m_hWnd->widget);
        TypeIntoCell(grid, 2, 3, "Szkenner");
        EnterOnTheQuestion([] { Press(kEsc); }, kDropRows);
        ASSERT_FALSE(dialog.HasEnded()) << "Enter dropped the rows";
        EXPECT_EQ(grid.GetItemText(2, 3), "Szkenner");
        ui::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Site().EquipmentTable.Rows[1].Name, "Szkenner");
}

// An editor left as it was closes at once.
TEST_F(TableEditorKeys, AnUnchangedGridClosesWithoutAQuestion) {
    for (const GridChange& change : kNoChanges) {
        SCOPED_TRACE(change.name);
        const INT_PTR result = RunEditor(0, 0, 0, [&change](CDialog& dialog, CGridCtrl& grid) {
            WaitForTheKeyboard(dialog.m_hWnd->widget);
            change.make(grid);
            CancelBy(dialog, change.way);
            EXPECT_TRUE(doubles::MessageBoxes().Shown().empty()) << "asked " << doubles::MessageBoxes().Shown().front().text;
            EXPECT_TRUE(dialog.HasEnded());
            if (!dialog.HasEnded()) dialog.EndDialog(IDOK);
        });
        doubles::MessageBoxes().Finish();
        EXPECT_EQ(result, IDCANCEL);
    }
}

// Tab and Shift+Tab stop only on the cells a person can change: never on the row numbers nor on
// "Módosított" and "Díj", and on "Díjtétel (‰)" only in the off-tariff row, whose rate is typed.
TEST_F(TableEditorKeys, TabSkipsTheRowNumbersAndTheComputedCells) {
    g_OfferApprovals.AddGrantedApproval(48);
    Site().EquipmentTable.Rows[1] = Row(0, 16, 500, "Szkenner", 12);
    RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        WaitForTheKeyboard(dialog.m_hWnd->widget);
        ASSERT_EQ(grid.GetItemText(2, 1), "99 Egyéb");
        // From the tariff row's "Kód" to the next row's beyond the off-tariff row's rate.
        const std::vector<std::pair<int, int>> stops = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 2},
                                                        {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 1}};
        ClickCell(grid, 1, 1);
        for (size_t at = 1; at < stops.size(); ++at) {
            Press(kTab);
            EXPECT_EQ(CurrentCell(grid), stops[at]) << "Tab number " << at;
        }
        for (size_t at = stops.size() - 1; at-- > 0;) {
            Press(kShiftTab);
            EXPECT_EQ(CurrentCell(grid), stops[at]) << "Shift+Tab back to stop " << at;
        }
        EXPECT_TRUE(HasTheKeyboard(dialog, table_editor::kGridId));
        ui::Click(dialog, IDCANCEL);
    });
}

// F4, Alt+Down and Alt+Up on a "Kód" cell open its list at once, as in a drop-down list of a form,
// with the category as it was; Esc closes it. A category chosen from the list opened so is taken.
TEST_F(TableEditorKeys, TheKeysOfADropDownListOpenTheCategoryCell) {
    RunEditor(0, 0, 0, [](CDialog& dialog, CGridCtrl& grid) {
        WaitForTheKeyboard(dialog.m_hWnd->widget);
        QTableWidget& table = TableOf(grid);
        const auto list = [&table] { return qobject_cast<QComboBox*>(table.indexWidget(table.currentIndex())); };
        const auto open = [&list] { return list() && list()->view()->isVisible(); };
        for (const Key& key : {Key{"F4", Qt::Key_F4}, Key{"alt+Down", Qt::Key_Down, Qt::AltModifier},
                               Key{"alt+Up", Qt::Key_Up, Qt::AltModifier}}) {
            SCOPED_TRACE(key.name);
            ClickCell(grid, 1, 1);
            PressUntil(key, open);
            ASSERT_TRUE(open()) << "the list opens from the cell";
            EXPECT_EQ(list()->currentText(), grid.GetItemText(1, 1)) << "opening it changes no category";
            PressUntil(kEsc, [&open] { return !open(); });
            EXPECT_FALSE(open()) << "Esc closes the list";
            Press(kEsc);
            EXPECT_FALSE(dialog.HasEnded()) << "Esc ends the cell's editing, not the editor";
            EXPECT_EQ(grid.GetCellSelection(1, 1), 3) << "category 3 stays";
        }
        ClickCell(grid, 2, 1);
        PressUntil(Key{"alt+Down", Qt::Key_Down, Qt::AltModifier}, open);
        ASSERT_TRUE(open());
        ASSERT_EQ(list()->currentIndex(), 0) << "an empty row shows no category";
        const QString next = list()->itemText(1);
        PressUntil(Key{"Down", Qt::Key_Down}, [&list] { return list()->view()->currentIndex().row() == 1; });
        PressUntil(kReturn, [&open] { return !open(); });
        Press(kTab);
        EXPECT_EQ(grid.GetItemText(2, 1), CString(next.toUtf8().constData())) << "the category chosen is taken";
        EXPECT_EQ(CurrentCell(grid), std::make_pair(2, 2));
        doubles::MessageBoxes().Expect(IDOK, "nem tartozik díj");  // the row has a category, no sum yet
        ui::Click(dialog, IDOK);
    });
    doubles::MessageBoxes().Finish();
    EXPECT_EQ(Site().EquipmentTable.Rows[1].Category, 1);
}
