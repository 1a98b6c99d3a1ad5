// The site sheet's refresh helpers: the question of an activity change and the multipliers it
// resets, the risk location by town, the deductible lists by approval, the electricity-production
// rule with the table locks it must keep, the activity display, and the colours of the page's boxes.
#include <string>

#include "SiteSheetFixture.h"
#include "site/SiteSheetIds.h"
#include "app/controls/CQVNCurrencyEdit.h"
#include "document/ActivityTable.h"
#include "platform/canvas/CDC.h"
#include "platform/canvas/GdiObjects.h"
#include "platform/canvas/RecordingDevice.h"
#include "platform/gui/CButtonST.h"
#include "platform/gui/CComboBox.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace site_sheet_test;
using namespace site_sheet;

// The exact text the scripted message box must receive when a change of activity code would reset
// multipliers; ExpectExactly matches it, so any change to the page's wording fails the cases that
// script an answer.
constexpr const char* kQuestion =
    "A TEAOR-kód módosítása miatt az új kódhoz tartozó belső szorzók a kalkulált díj változását okozhatják.\n"
    "Megváltoztatja a TEAOR-t?";

// Scans the activity table from its last row down and returns the first row whose code equals the
// text, so with duplicate codes the highest row wins; -1 means no row matched, which callers must
// check before storing it.
int RowOfActivityCode(const char* code) {
    for (int row = kActivityRowCount - 1; row >= 0; --row)
        if (GetActivityCode(row) == code) return row;
    return -1;
}

// The caller must pass the id of a combo box that exists on the page, because the control is cast
// without a check.
CComboBox& ListOf(CWnd& page, int id) { return *static_cast<CComboBox*>(page.GetDlgItem(id)); }

using SiteSheetHelpers = SiteSheetTest;

}  // namespace

// Each case sets the site's multipliers, optionally scripts the user's answer, then calls
// ConfirmActivityCodeChange(from, to) and checks its return value and the Basic, Extended and
// Burglary slots afterwards.
TEST_F(SiteSheetHelpers, ActivityChangeResetsTheMultipliersOrAsksFirst) {
    struct Case {
        const char* name;
        int from;
        int to;
        double basic;          // m0 and m5 before
        double burglary;       // m1 before
        bool cashBoxTicked;
        FileOrigin origin;
        int answer;            // 0: no question
        // The expected return value: it is 0 only in the case where the user answers No and the
        // code change is refused.
        int result;
        double basicAfter;
        double burglaryAfter;
    };
    // Leaving 6512 sets basic to 0.85 and burglary to 0.6 without asking, and entering 6512 sets
    // both to 1.0 unless the cash box is ticked. A from of -1, a predecessor file or an unchanged
    // code changes nothing, while a basic of 0.9 raises the question.
    const Case cases[] = {
        {"from 6512, silently", 6512, 4711, 1.0, 1.0, false, FileOrigin::OwnFile, 0, 1, 0.85, 0.6},
        {"to 6512", 4711, 6512, 0.85, 0.6, false, FileOrigin::OwnFile, 0, 1, 1.0, 1.0},
        {"to 6512, cash box ticked", 4711, 6512, 0.85, 0.6, true, FileOrigin::OwnFile, 0, 1, 1.0, 0.6},
        {"a new offer asks nothing", -1, 4711, 0.85, 0.6, false, FileOrigin::OwnFile, 0, 1, 0.85, 0.6},
        {"0.9 asks, No keeps it", 4711, 5510, 0.9, 0.6, false, FileOrigin::OwnFile, IDNO, 0, 0.9, 0.6},
        {"0.9 asks, Yes resets", 4711, 5510, 0.9, 0.6, false, FileOrigin::OwnFile, IDYES, 1, 0.85, 0.6},
        {"never after a predecessor file", 4711, 5510, 0.9, 0.5, false, FileOrigin::PredecessorFile, 0, 1, 0.9, 0.5},
        {"the same code", 5510, 5510, 0.9, 0.5, false, FileOrigin::OwnFile, 0, 1, 0.9, 0.5},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Clears the offer before each case so that multipliers set by the previous case cannot
        // leak into this one.
        g_Offer.ResetAll();
        // The origin is a global that the page reads during the call, so it is restored once the
        // loop ends.
        g_FileOrigin = each.origin;
        Run([&each](CDialog&, CTavTabCtrl& tabs) {
            CDlgTelephely& page = SitePage(tabs, 0);
            auto& m = g_Offer.Sites[0].Multiplier;
            m[SiteMultiplierSlot::Basic] = m[SiteMultiplierSlot::Extended] = each.basic;
            m[SiteMultiplierSlot::Burglary] = each.burglary;
            g_Offer.Header.InterruptionMultiplier = 0.85;
            // The Yes case starts transit at 0.5 so the check below can see that answering Yes
            // writes 0.7; every other case starts at 0.7 and leaves it unchecked.
            g_Offer.Header.TransitMultiplier = each.answer == IDYES ? 0.5 : 0.7;
            // Only the "to 6512, cash box ticked" case ticks the box, and in that case burglary
            // keeps its 0.6 while basic still goes to 1.0.
            static_cast<CButton*>(page.GetDlgItem(kCashMultiplierBoxId))->SetCheck(each.cashBoxTicked ? BST_CHECKED : BST_UNCHECKED);
            // A case with an answer of 0 scripts no box, so a question the page asks unexpectedly
            // shows up in the count check below.
            if (each.answer) doubles::MessageBoxes().ExpectExactly(each.answer, kQuestion);
            // Counts the boxes shown so far, so the check after the call can require exactly one
            // new box when an answer was scripted and none otherwise.
            const size_t shownBefore = doubles::MessageBoxes().Shown().size();

            EXPECT_EQ(page.ConfirmActivityCodeChange(each.from, each.to), each.result);
            EXPECT_EQ(m[SiteMultiplierSlot::Basic], each.basicAfter);
            // Basic and Extended always move together: both start at the case's basic value and
            // both must end at basicAfter.
            EXPECT_EQ(m[SiteMultiplierSlot::Extended], each.basicAfter);
            EXPECT_EQ(m[SiteMultiplierSlot::Burglary], each.burglaryAfter);
            if (each.answer == IDYES) {
                EXPECT_EQ(g_Offer.Header.TransitMultiplier, 0.7);
            }
            EXPECT_EQ(doubles::MessageBoxes().Shown().size(), shownBefore + (each.answer ? 1 : 0));
        });
    }
    // Puts the global origin back to its default so that later tests do not run as a predecessor
    // file.
    g_FileOrigin = FileOrigin::OwnFile;
}

// The settlement field against the town of the code; the hidden list and the working copy follow.
TEST_F(SiteSheetHelpers, RiskLocationFollowsTheTownOfThePostalCode) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        // Gives the hidden list two items so the selection the page sets, 0 or 1, has an item to
        // land on.
        for (const char* item : {"város", "vidék"}) ListOf(page, kBurglaryLocationId).AddString(item);
        struct Case {
            int code;
            const char* town;
            int location;
        };
        // Each pair of cases differs in one input. The same code 1052 with a longer town name
        // gives 1 instead of 0, and the same town with code 2001 instead of 2000 also gives 1.
        for (const Case& each : {Case{1052, "Budapest", 0}, Case{1052, "Budapest V. kerület", 1},
                                 Case{2000, "Szentendre", 0}, Case{2001, "Szentendre", 1},
                                 Case{7200, "Dombóvár", 0}}) {
            // The town is written into its field first, because SetRiskLocationFromTown reads the
            // town from the page and takes only the code as its argument.
            page.SetDlgItemText(kTownId, each.town);
            page.SetRiskLocationFromTown(each.code);
            EXPECT_EQ(page.m_Fields.BurglaryLocation, each.location) << each.code << " " << each.town;
            // The list's selection must match the working copy's value, not only the field.
            EXPECT_EQ(ListOf(page, kBurglaryLocationId).GetCurSel(), each.location);
        }
    });
}

// The eighth deductible "0" comes and goes with its approval bit; a choice of it goes back to the
// first item, in the list and in the working copy.
TEST_F(SiteSheetHelpers, DeductibleListsFollowTheirApprovalBits) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        // With no approval bits set, both lists are built with seven items.
        for (const int id : {kPropertyDeductibleListId, kBurglaryDeductibleListId}) EXPECT_EQ(ListOf(page, id).GetCount(), 7) << id;  // as the page made them
        // Bit 26 governs the basic cover's list and bit 27 the burglary list, and both are set
        // here so each Extend call adds its "0".
        g_ApprovalFlagsA = (1 << 26) | (1 << 27);
        page.ExtendBasicDeductibleList();
        page.ExtendBurglaryDeductibleList();
        // A second call must not append another "0", so each list stays at eight items.
        page.ExtendBasicDeductibleList();  // nothing twice
        for (const int id : {kPropertyDeductibleListId, kBurglaryDeductibleListId}) {
            ASSERT_EQ(ListOf(page, id).GetCount(), 8) << id;
            CString last;
            ListOf(page, id).GetLBText(7, last);
            EXPECT_EQ(last.Utf8(), "0");
        }
        // Property selects item 7, the appended "0", and burglary selects item 6, an ordinary
        // item; UpdateData(FALSE) pushes both choices into the lists.
        page.m_Fields.PropertyDeductible = 7;
        page.m_Fields.BurglaryDeductible = 6;
        page.UpdateData(FALSE);

        // With the bits cleared the eighth items are removed. Only the property choice pointed at
        // a removed item, so it falls back to 0 in both the field and the list, while burglary
        // keeps 6.
        g_ApprovalFlagsA = 0;
        page.ExtendBasicDeductibleList();
        page.ExtendBurglaryDeductibleList();
        EXPECT_EQ(ListOf(page, kPropertyDeductibleListId).GetCount(), 7);
        EXPECT_EQ(ListOf(page, kBurglaryDeductibleListId).GetCount(), 7);
        EXPECT_EQ(page.m_Fields.PropertyDeductible, 0);
        EXPECT_EQ(ListOf(page, kPropertyDeductibleListId).GetCurSel(), 0);
        EXPECT_EQ(page.m_Fields.BurglaryDeductible, 6);
    });
}

// Electricity production takes the property covers away and gives them back; the computer rows of
// a site in computer-table mode stay locked when it is taken off, while table data without the mode
// locks nothing.
TEST_F(SiteSheetHelpers, ElectricityProductionOnAndOffKeepsTheTableLocks) {
    // Both passes put a row in the computer table, and only ComputersInTable differs between them,
    // so any difference in the locks comes from the mode alone.
    for (const bool tableMode : {true, false}) {
        SCOPED_TRACE(tableMode ? "computer-table mode" : "table data without the mode");
        g_Offer.ResetAll();
        Run([tableMode](CDialog&, CTavTabCtrl& tabs) {
            CDlgTelephely& page = SitePage(tabs, 0);
            CTelephely& site = g_Offer.Sites[0];
            site.ComputerTable.Rows[0].Name = "Szerver";
            site.ComputerTable.Rows[0].SumInsured = 800;
            site.ComputersInTable = tableMode;
            // Fills one value in each cover group so the rule has something to zero in every
            // group.
            page.m_Fields.BuildingOwn = 5000;
            page.m_Fields.EquipmentCategory[0] = 3;
            page.m_Fields.EquipmentSum[0] = 400;
            page.m_Fields.GlassKind[1] = 2;
            page.m_Fields.GlassArea[1] = 12;
            page.m_Fields.ComputerSum[0] = 300;
            page.UpdateData(FALSE);
            // In table mode the first computer sum is locked because its row is held in the table;
            // without the mode it stays editable even though the table has data.
            page.LockRowsHeldInTables(0);
            EXPECT_EQ(IsEnabled(page, kComputerSumIds[0]), !tableMode);

            // Switching the rule on disables every listed control, zeroes the sums, categories and
            // glass rows, and shows the first property sum as "0".
            page.ApplyElectricityProductionRule(-1, 1);
            for (const int id : {kPropertySumIds[0], kBuildingProvisionListId, kExtendedCoverBoxId, kPropertyDeductibleListId, kShareListId, kBurglaryMachineryBoxId, kEquipmentCategoryIds[0], kEquipmentCategoryIds[3], kComputerSumIds[0], kComputerPiecesIds[0], kEquipmentDeductibleListId, kDataRecoveryButtonId, kGlassKindIds[0], kGlassKindIds[3]})
                EXPECT_FALSE(IsEnabled(page, id)) << id;
            EXPECT_EQ(TextOf(page, kPropertySumIds[0]), "0");
            EXPECT_EQ(page.m_Fields.BuildingOwn, 0);
            EXPECT_EQ(page.m_Fields.EquipmentCategory[0], 0);
            EXPECT_EQ(page.m_Fields.EquipmentSum[0], 0);
            EXPECT_EQ(page.m_Fields.GlassKind[1], 0);
            EXPECT_EQ(page.m_Fields.GlassArea[1], 0);
            EXPECT_EQ(page.m_Fields.ComputerSum[0], 0);

            // Switching it off re-enables the covers but leaves the zeroed values at 0. The
            // computer row stays locked only in table mode, and the equipment sum and glass area
            // stay closed because their category and kind are now 0.
            page.ApplyElectricityProductionRule(-1, 0);
            for (const int id : {kPropertySumIds[0], kBuildingProvisionListId, kExtendedCoverBoxId, kPropertyDeductibleListId, kBurglaryMachineryBoxId, kEquipmentCategoryIds[0], kEquipmentCategoryIds[3], kEquipmentDeductibleListId, kDataRecoveryButtonId, kGlassKindIds[0], kGlassKindIds[3]})
                EXPECT_TRUE(IsEnabled(page, id)) << id;
            // The share list follows the movables, which are 0 now.
            EXPECT_FALSE(IsEnabled(page, kShareListId));
            EXPECT_EQ(page.m_Fields.BuildingOwn, 0);  // the zeroed sums stay 0
            for (const int id : {kComputerSumIds[0], kComputerPiecesIds[0], kComputerNameIds[0], kComputerYearIds[0]}) EXPECT_EQ(IsEnabled(page, id), !tableMode) << id;
            // Rows follow their choices again: no category, no glass kind, nothing to type.
            EXPECT_FALSE(IsEnabled(page, kEquipmentSumIds[0]));
            EXPECT_FALSE(IsEnabled(page, kGlassAreaIds[1]));
        });
    }
}

// Each page applies the rule by its own site's activity, whichever site tab is selected.
TEST_F(SiteSheetHelpers, ApprovalsAreAppliedByThePagesOwnSite) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        // Inserts a second site so that two site pages exist.
        ui::Click(window, kInsertSiteButton);
        g_Offer.Sites[1].ActivityIndex = RowOfActivityCode("3511");
        // Stops the test if "3511" has no row, since -1 would otherwise be stored as the activity.
        ASSERT_GE(g_Offer.Sites[1].ActivityIndex, 0);
        // Tabs run one ahead of the site index, with tab 0 being the offer's, so this selects the
        // first site's page and leaves the second site's page off screen when its rule runs.
        Select(tabs, 1);
        SitePage(tabs, 0).ApplyApprovals();
        SitePage(tabs, 1).ApplyApprovals();
        EXPECT_TRUE(IsEnabled(SitePage(tabs, 0), kPropertySumIds[0]));
        // Only the second site, whose activity is 3511, loses the property sum, which shows that
        // each page reads its own site rather than the selected one.
        EXPECT_FALSE(IsEnabled(SitePage(tabs, 1), kPropertySumIds[0]));
    });
}

TEST_F(SiteSheetHelpers, ActivityClassesAndTheirLabels) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        page.ShowActivityClasses();
        EXPECT_EQ(TextOf(page, kActivityButtonId), "Tev.kód: ????");
        EXPECT_EQ(TextOf(page, kFireClassLabelId), "Veszélyosztály (?)");
        EXPECT_EQ(TextOf(page, kBurglaryClassLabelId), "Veszélyosztály (?)");

        // The KVX shopping centre without its classes yet takes them from its row.
        page.m_Fields.ActivityIndex = 416;
        page.ShowActivityClasses();
        // The classes are taken from the row as {3, 2, 1}. The second rate must equal
        // CTavrin::GetClassRate(1, 2), and the fire and burglary labels show the first and second
        // of these classes.
        EXPECT_EQ(page.m_Fields.HazardClass, (std::array<int, 3>{3, 2, 1}));
        EXPECT_EQ(page.m_Fields.ClassRate[1], CTavrin::GetClassRate(1, 2));
        EXPECT_EQ(TextOf(page, kActivityButtonId), "Tev.kód: 5200");
        EXPECT_EQ(TextOf(page, kActivityNameId), "Pláza");
        EXPECT_EQ(TextOf(page, kFireClassLabelId), "Veszélyosztály (3)");
        EXPECT_EQ(TextOf(page, kBurglaryClassLabelId), "Veszélyosztály (2)");
    });
}

// The page's check boxes on the page colour, the cash box in red, with the one brush kept.
TEST_F(SiteSheetHelpers, CheckBoxesAreDrawnOnThePageColour) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        const CBrush* brushes[2] = {};
        const COLORREF texts[] = {RGB(0, 0, 0), RGB(200, 0, 0)};
        const int boxes[] = {kFlammableStructureBoxId, kCashMultiplierBoxId};
        for (int i = 0; i < 2; ++i) {
            // A fresh device and DC for each box, so a text colour set for one box cannot carry
            // over to the next.
            RecordingDevice device(10, 10, 96, 96, false);
            CDC dc(device);
            // WM_CTLCOLORSTATIC is sent directly with the box's window handle, and the brush
            // handle it returns is read back as a CBrush pointer.
            brushes[i] = reinterpret_cast<const CBrush*>(page.SendMessage(
                WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(page.GetDlgItem(boxes[i])->m_hWnd)));
            ASSERT_NE(brushes[i], nullptr);
            // Both boxes get the page colour RGB(119, 203, 230), while the text colour differs:
            // black for the flammable-structure box and RGB(200, 0, 0) for the cash box.
            EXPECT_EQ(brushes[i]->Colour(), RGB(119, 203, 230));
            EXPECT_EQ(dc.GetTextColor(), texts[i]);
        }
        // Equal pointers mean the page hands back the same brush object for every box rather than
        // making a new one per message.
        EXPECT_EQ(brushes[0], brushes[1]);
    });
}

TEST_F(SiteSheetHelpers, InfoButtonTakesItsIcon) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CButtonST button;
        // The button is created as a child of the first site page with the info button's id before
        // SetupInfoButton runs on it.
        ASSERT_TRUE(
            button.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 20), &SitePage(tabs, 0), kComputerInfoButtonId));
        CDlgTelephely::SetupInfoButton(button, "Számítógépek biztosítás kiterjedése");
        // Setting the icon by its id again must return BTNST_OK, so the icon id must resolve for a
        // button set up this way.
        EXPECT_EQ(button.SetIcon(kInfoIconId), CButtonST::BTNST_OK);
    });
}

// With several buildings the sums insured are the building list's totals and cannot be typed in;
// without, they can again.
TEST_F(SiteSheetHelpers, BuildingListSumsTakeTheSumsInsured) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        CDlgTelephely& page = SitePage(tabs, 0);
        CTelephely& site = g_Offer.Sites[0];
        // The vector and BuildingCount are both set to 2 and kept in step.
        site.Buildings.resize(2);
        site.BuildingCount = 2;
        for (int i = 0; i < 2; ++i) {
            CKiterjesztett& building = site.Buildings[static_cast<size_t>(i)];
            building.Number = i + 1;
            // Building own values of 1000 and 2000 total 3000, and foreign stock of 7 each totals
            // 14, shown in the eighth property sum.
            building.BuildingOwn = 1000 * (i + 1);
            building.StockForeign = 7;
        }
        // With true, the totals go into both the edits and the working copy and the first edit
        // becomes read-only; false removes the read-only style again.
        page.ShowBuildingListSums(true, 0);
        auto& own = *static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(kPropertySumIds[0]));
        EXPECT_EQ(own.GetValue(), 3000.0);
        EXPECT_EQ(static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(kPropertySumIds[7]))->GetValue(), 14.0);
        EXPECT_EQ(page.m_Fields.BuildingOwn, 3000);
        EXPECT_EQ(page.m_Fields.StockForeign, 14);
        EXPECT_TRUE(own.GetStyle() & ES_READONLY);
        page.ShowBuildingListSums(false, 0);
        EXPECT_FALSE(own.GetStyle() & ES_READONLY);
    });
}
