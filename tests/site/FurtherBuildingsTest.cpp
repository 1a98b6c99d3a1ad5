// The further buildings of a site, worked through the list (118) and the building dialog (119).
#include <gtest/gtest.h>

#include "document/CTavrin.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgKiterjesztettL.h"

namespace {

CTelephely& Site() { return g_Offer.Sites[0]; }

EquipmentRow RowOf(int building, const char* name) {
    EquipmentRow row;
    row.Category = 1;
    row.SumInsured = 100;
    row.Name = name;
    row.BuildingNumber = building;
    return row;
}

class FurtherBuildings : public ::testing::Test {
protected:
    void SetUp() override {
        g_Offer.ResetAll();
        g_Offer.SiteCount = 1;
        Site().BuildingCount = 3;
        Site().Buildings.resize(3);
        for (int i = 0; i < 3; ++i) {
            CKiterjesztett& b = Site().Buildings[static_cast<size_t>(i)];
            b.Number = i + 1;
            b.Address.Name.Format("Épület %d", i + 1);
            b.Building.FloorArea = 100 * (i + 1);
            b.BuildingOwn = 1000 * (i + 1);
        }
        Site().EquipmentTable.Rows[0] = RowOf(0, "telephely");
        Site().EquipmentTable.Rows[1] = RowOf(2, "második");
        Site().EquipmentTable.Rows[2] = RowOf(3, "harmadik");
        Site().ComputerTable.Rows[0] = RowOf(3, "harmadik gép");
    }
    void TearDown() override { g_Offer.ResetAll(); }
};

}  // namespace

// Deleting the second of three renumbers the third to 2 in the list and in both tables; its rows
// go, the site's own rows stay; a building added with its sums shows the totals; OK stores the
// list and copies the first building's floor area into the site, whose own was 0.
TEST_F(FurtherBuildings, DeleteAddAndOk) {
    doubles::Dialogs().Expect(118, [](CDialog& dialog) {
        auto& list = static_cast<CDlgKiterjesztettL&>(dialog).m_list;
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(dialog.GetDlgItem(1255)->GetWindowText(), "Terület összesen: 600 nm");
        EXPECT_TRUE(ui::SaveScreenshot(dialog, CORVA_TEST_OUTPUT_DIR "/dialog_118_buildings.png"));
        ui::ClickRow(dialog, 1210, 1);
        ui::Click(dialog, 1102);
        EXPECT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(1, 0), "2");
        EXPECT_EQ(list.GetItemText(1, 1), "Épület 3");
        EXPECT_EQ(dialog.GetDlgItem(1255)->GetWindowText(), "Terület összesen: 400 nm");

        doubles::Dialogs().Expect(119, [](CDialog& building) {
            EXPECT_EQ(building.GetDlgItem(1245)->GetWindowText(), "3");
            ui::Type(building, 168, "Raktár");
            ui::Type(building, 1232, "2000");
            ui::Type(building, 1237, "500");
            ui::Type(building, 1235, "-30");
            EXPECT_EQ(building.GetDlgItem(1458)->GetWindowText(), "2.500");
            EXPECT_EQ(building.GetDlgItem(1464)->GetWindowText(), "2.030");
            EXPECT_EQ(building.GetDlgItem(1463)->GetWindowText(), "2.530");
            ui::Type(building, 1242, "250");
            EXPECT_TRUE(ui::SaveScreenshot(building, CORVA_TEST_OUTPUT_DIR "/dialog_119_building.png"));
            ui::Click(building, IDOK);
        });
        ui::Click(dialog, 1045);
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetItemText(2, 1), "Raktár");
        ui::Click(dialog, IDOK);
    });
    CDlgKiterjesztettL list;
    list.m_siteIndex = 0;
    list.m_buildingCount = Site().BuildingCount;
    EXPECT_EQ(list.DoModal(), IDOK);
    doubles::Dialogs().Finish();

    ASSERT_EQ(Site().BuildingCount, 3);
    EXPECT_EQ(Site().Buildings[1].Address.Name, "Épület 3");
    EXPECT_EQ(Site().Buildings[1].Number, 2);
    EXPECT_EQ(Site().Buildings[2].BuildingOwn, 2000);
    EXPECT_EQ(Site().Buildings[2].CashSum, 30) << "no negative sign";
    EXPECT_EQ(Site().Building.FloorArea, 100);
    const auto& rows = Site().EquipmentTable.Rows;
    EXPECT_EQ(rows[0].Name, "telephely");
    EXPECT_EQ(rows[1].Name, "harmadik");
    EXPECT_EQ(rows[1].BuildingNumber, 2);
    EXPECT_EQ(rows[2].Name, "");
    EXPECT_EQ(Site().ComputerTable.Rows[0].BuildingNumber, 2);
}
