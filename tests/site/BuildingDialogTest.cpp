// The building characteristics: three numbers as digit texts, the structure and occupancy lists;
// OK refuses a year of construction outside 1000..the current year, but takes none (0 or empty).
#include <gtest/gtest.h>

#include <functional>

#include "document/ProgramGlobals.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/BuildingCharacteristicsIds.h"
#include "site/dialogs/CDlgEpuletjellemzok.h"

namespace {

// What Cancel asks once something was typed or changed.
constexpr const char* kDropCharacteristics = "Az épületjellemzők elvesznek. Kilép a módosítások mentése nélkül?";

using namespace building_characteristics;

constexpr UINT kTemplate = 531;

CString TextOf(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }

// Empties the edit and types the text, as a person selecting the field's text and typing over it.
void Retype(CDialog& dialog, int id, const char* text) {
    dialog.GetDlgItem(id)->SetWindowText("");
    ui::Type(dialog, id, text);
}

class BuildingDialog : public ::testing::Test {
protected:
    void SetUp() override { g_CurrentYear = 2031; }
    void TearDown() override { g_CurrentYear = m_savedYear; }

    int Run(const std::function<void(CDialog&)>& script) {
        doubles::Dialogs().Expect(kTemplate, script);
        const int result = static_cast<int>(m_dialog.DoModal());
        doubles::Dialogs().Finish();
        return result;
    }

    CDlgEpuletjellemzok m_dialog;
    int m_savedYear = g_CurrentYear;
};

}  // namespace

// The years OK takes and refuses; a refused year names 1000 and the current year and keeps the
// dialog open, so that a second, good year can still be given.
TEST_F(BuildingDialog, YearOfConstructionFromOneThousandToTheCurrentYear) {
    struct Case {
        const char* typed;
        bool accepted;
        UINT stored;
    } cases[] = {
        {"0", true, 0}, {"", true, 0}, {"999", false, 0}, {"1000", true, 1000},
        {"2031", true, 2031}, {"2032", false, 0}, {"9999", false, 0},
    };
    for (const Case& c : cases) {
        m_dialog.m_ConstructionYear = 1975;
        const int result = Run([&](CDialog& dlg) {
            Retype(dlg, kConstructionYearId, c.typed);
            if (!c.accepted) {
                doubles::MessageBoxes().Expect(IDOK, "Az épület építési évének 1000 és 2031 közé kell esnie.");
                ui::Click(dlg, IDOK);
                EXPECT_FALSE(dlg.HasEnded()) << c.typed;
                Retype(dlg, kConstructionYearId, "1990");
            }
            ui::Click(dlg, IDOK);
        });
        EXPECT_EQ(result, IDOK) << c.typed;
        EXPECT_EQ(m_dialog.m_ConstructionYear, c.accepted ? c.stored : 1990u) << c.typed;
    }
}

// The stored values are shown with "%u" (0 as 0) and the lists' texts; the fields take at most 2,
// 5 and 4 digits; OK hands everything back.
TEST_F(BuildingDialog, ShowsTheRecordAndHandsBackWhatWasTyped) {
    m_dialog.m_FloorCount = 0;
    m_dialog.m_FloorArea = 1250;
    m_dialog.m_ConstructionYear = 1984;
    m_dialog.m_Structure = 17;
    m_dialog.m_PermanentlyOccupied = 1;
    const int result = Run([](CDialog& dlg) {
        EXPECT_EQ(TextOf(dlg, kFloorCountId), "0");
        EXPECT_EQ(TextOf(dlg, kFloorAreaId), "1250");
        EXPECT_EQ(TextOf(dlg, kConstructionYearId), "1984");
        EXPECT_EQ(TextOf(dlg, kStructureListId), "szabadban tárolt (nincs épület)");
        EXPECT_EQ(TextOf(dlg, kOccupiedListId), "igen");
        EXPECT_TRUE(ui::SaveScreenshot(dlg, CORVA_TEST_OUTPUT_DIR "/dialog_531_building.png"));
        Retype(dlg, kFloorCountId, "123");
        Retype(dlg, kFloorAreaId, "9876543");
        Retype(dlg, kConstructionYearId, "20101");
        EXPECT_EQ(TextOf(dlg, kFloorCountId), "12");
        EXPECT_EQ(TextOf(dlg, kFloorAreaId), "98765");
        EXPECT_EQ(TextOf(dlg, kConstructionYearId), "2010");
        ui::ChooseItem(dlg, kStructureListId, 2);
        ui::ChooseItem(dlg, kOccupiedListId, 2);
        ui::Click(dlg, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_dialog.m_FloorCount, 12u);
    EXPECT_EQ(m_dialog.m_FloorArea, 98765u);
    EXPECT_EQ(m_dialog.m_ConstructionYear, 2010u);
    EXPECT_EQ(m_dialog.m_Structure, 2);
    EXPECT_EQ(m_dialog.m_PermanentlyOccupied, 2);
}

// "Mégse" after editing hands nothing back.
TEST_F(BuildingDialog, CancelKeepsTheCallersValues) {
    m_dialog.m_FloorArea = 80;
    const int result = Run([](CDialog& dlg) {
        Retype(dlg, kFloorAreaId, "120");
        ui::ChooseItem(dlg, kStructureListId, 3);
        doubles::MessageBoxes().ExpectExactly(IDYES, kDropCharacteristics);
        ui::Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_dialog.m_FloorArea, 80u);
    EXPECT_EQ(m_dialog.m_Structure, 0);
}

// An area written with a decimal comma or point is refused whole, never read as the digits on
// both sides of the separator (85,5 m2 as 855 m2); a whole number typed then is taken.
TEST_F(BuildingDialog, AnAreaWithDecimalsIsRefusedNotJoined) {
    for (const char* typed : {"85,5", "85.5"}) {
        SCOPED_TRACE(typed);
        m_dialog.m_FloorArea = 80;
        const int result = Run([typed](CDialog& dlg) {
            Retype(dlg, kFloorAreaId, typed);
            EXPECT_EQ(TextOf(dlg, kFloorAreaId), typed);
            doubles::MessageBoxes().ExpectExactly(IDOK, "Adjon meg egy egész számot.");
            ui::Click(dlg, IDOK);
            doubles::MessageBoxes().Finish();
            EXPECT_FALSE(dlg.HasEnded());
            EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(kFloorAreaId));
            Retype(dlg, kFloorAreaId, "85");
            ui::Click(dlg, IDOK);
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(m_dialog.m_FloorArea, 85u);
    }
}
