// The approval sheet: its three lists, who may tick which row, the ticks stored into the offer's
// entries and older bit sets, partners recoloured, the rule-54 hint, the diagnostics box, and the
// checks that keep it open however it is closed.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QStyle>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ApprovalSheetDriver.h"
#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/dialogs/CDlgAdmin.h"
#include "app/dialogs/CDlgAdminRules.h"
#include "app/dialogs/WarningBoxIds.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"
#include "platform/core/CommandLine.h"
#include "platform/core/VirtualKeys.h"
#include "document/DateHelpers.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"

namespace {

using approval_test::ClickRule;
using approval_test::SetActivity;
using namespace approval_sheet;


CDlgAdmin& Sheet(CDialog& d) { return static_cast<CDlgAdmin&>(d); }

// The rows' rule ids of a list, top to bottom.
std::vector<int> RulesOf(CCheckListCtrl& list) {
    std::vector<int> ids;
    for (int row = 0; row < list.GetItemCount(); ++row) ids.push_back(RuleIdOfRowData(list.GetItemData(row)));
    return ids;
}

bool Ticked(CDialog& d, int rule) {
    const int row = Sheet(d).FindApprovalRow(rule);
    return row >= 0 && Sheet(d).ListOf(CEngedelyezes::GetRuleAuthority(rule)).GetCheck(row);
}

DWORD_PTR DataOf(CDialog& d, int rule) {
    return Sheet(d).ListOf(CEngedelyezes::GetRuleAuthority(rule)).GetItemData(Sheet(d).FindApprovalRow(rule));
}

// Whether the row's item data asks the list to draw its box greyed.
bool Greyed(CDialog& d, int rule) { return (DataOf(d, rule) & 0xFF000000u) != 0; }

// The ids of the used entries, in entry order, and whether every one of them is granted.
std::vector<int> EntryIds() {
    std::vector<int> ids;
    for (const ApprovalEntry& entry : g_OfferApprovals.GetEntries())
        if (entry.RuleId != 0) ids.push_back(entry.RuleId);
    return ids;
}

// Product liability for an activity that the head office (22) or the senior specialist (53)
// accepts: each of the two applies until the other is granted.
void HeadOfficeProductActivity() {
    SetActivity(g_Offer.Sites[0], "2462");
    g_Offer.Header.Turnover = 50'000;
    g_Offer.Header.NoProductLiability = 0;
}

class ApprovalSheet : public ::testing::Test {
protected:
    void SetUp() override {
        CommandLine::Set("corvalinde", "");
        SetUpOneSiteOffer();
        // A tariff category: the sample's off-tariff equipment would need an approval.
        g_Offer.Sites[0].EquipmentCategory[0] = 1;
        g_OfferApprovals.ClearApprovals();
        g_Offer.ApprovalFlagsA = 0;
        g_Offer.ApprovalFlagsB = 0;
        g_UserMode = UserMode::HeadOffice;
    }
    void TearDown() override {
        g_UserMode = UserMode::Agent;
        g_CheckListNotify = 0;
        CommandLine::Set("corvalinde", "");
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
        g_Offer.ResetAll();
    }

    // The sheet as the main window runs it: the printable tick in, the script, the tick back.
    static INT_PTR RunSheet(const std::function<void(CDialog&)>& script) {
        CDlgAdmin sheet;
        sheet.m_Printable = g_Offer.ApprovalFlagsB & 1;
        doubles::Dialogs().Expect(CDlgAdmin::IDD, script);
        const INT_PTR result = sheet.DoModal();
        doubles::Dialogs().Finish();
        g_Offer.ApprovalFlagsB = (g_Offer.ApprovalFlagsB & ~1) | (sheet.m_Printable ? 1 : 0);
        return result;
    }
};

}  // namespace

// Each active rule stands in the list of the lowest level that grants it, in the order of the
// rule table; a row's item data holds its id, its warning mark and its row; granted entries are
// ticked; filling the lists stores nothing.
TEST_F(ApprovalSheet, TheListsHoldTheActiveRulesByWhoGrantsThem) {
    g_Offer.Header.Turnover = 1'000'001;  // rule 10 applies and stops printing
    g_OfferApprovals.AddGrantedApproval(39);
    g_OfferApprovals.GrantApproval(3);
    g_OfferApprovals.GetEntries()[1].Granted = 0;  // 3 listed, not granted
    RunSheet([](CDialog& d) {
        EXPECT_EQ(g_CheckListNotify, 1);
        EXPECT_EQ(RulesOf(Sheet(d).ListOf(ApprovalAuthority::Specialist)),
                  (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 48, 49, 50}));
        EXPECT_EQ(RulesOf(Sheet(d).ListOf(ApprovalAuthority::SeniorSpecialist)), (std::vector<int>{12, 13, 15, 16, 46, 53}));
        std::vector<int> headOffice;
        for (int id = 17; id <= 45; ++id)
            if (id != 44) headOffice.push_back(id);
        for (int id : {47, 51, 54}) headOffice.push_back(id);
        EXPECT_EQ(RulesOf(Sheet(d).ListOf(ApprovalAuthority::HeadOffice)), headOffice);

        EXPECT_EQ(DataOf(d, 10), (9u << 16) | 0x100u | 10u) << "blocking, applies, not granted";
        EXPECT_EQ(DataOf(d, 3), (2u << 16) | 3u) << "not blocking";
        EXPECT_EQ(DataOf(d, 54), (30u << 16) | 54u);
        EXPECT_TRUE(Ticked(d, 39));
        EXPECT_FALSE(Ticked(d, 3));
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_527_approval_sheet.png"));
        ui::Click(d, kCloseButton);
    });
    EXPECT_EQ(g_CheckListNotify, 0);
    EXPECT_EQ(EntryIds(), (std::vector<int>{39})) << "closing stored the ticks";
}

// A user grants at or below the proven level only; a click on the box of a row above it says who
// grants it and changes neither the tick nor the entries.
TEST_F(ApprovalSheet, EachLevelTicksOnlyTheRowsAtOrBelowIt) {
    struct Case {
        UserMode level;
        bool specialist, senior, headOffice;  // may tick 5, 15, 39 and 43
    };
    const Case cases[] = {
        {UserMode::Agent, false, false, false},
        {UserMode::Specialist, true, false, false},
        {UserMode::SeniorSpecialist, true, true, false},
        {UserMode::HeadOffice, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        SetUp();
        g_UserMode = c.level;
        g_OfferApprovals.AddGrantedApproval(43);  // granted by head office before
        RunSheet([&](CDialog& d) {
            const struct {
                int rule;
                bool may;
                const char* whoGrants;
            } clicks[] = {
                {5, c.specialist, "Ezt az engedélyt a szakreferens, a kiemelt szakreferens vagy a központ adhatja meg."},
                {15, c.senior, "Ezt az engedélyt a kiemelt szakreferens vagy a központ adhatja meg."},
                {39, c.headOffice, "Ezt az engedélyt a központ adhatja meg."},
                {43, c.headOffice, "Ezt az engedélyt a központ adhatja meg."},
            };
            for (const auto& [rule, may, whoGrants] : clicks) {
                if (!may) doubles::MessageBoxes().ExpectExactly(IDOK, whoGrants);
                ClickRule(d, rule);
                doubles::MessageBoxes().Finish();
                EXPECT_EQ(Greyed(d, rule), !may) << rule;
            }
            EXPECT_EQ(Ticked(d, 5), c.specialist);
            EXPECT_EQ(Ticked(d, 15), c.senior);
            EXPECT_EQ(Ticked(d, 39), c.headOffice);
            EXPECT_EQ(Ticked(d, 43), !c.headOffice) << "only head office clears it";
            EXPECT_EQ(g_OfferApprovals.HasApproval(5) != 0, c.specialist);
            EXPECT_EQ(g_OfferApprovals.HasApproval(15) != 0, c.senior);
            EXPECT_EQ(g_OfferApprovals.HasApproval(39) != 0, c.headOffice);
            EXPECT_EQ(g_OfferApprovals.GetApprovalGranted(43) != 0, !c.headOffice);
            ui::Click(d, kCloseButton);
        });
    }
}

// The ticks go into the bit sets as the older files keep them; bits of no tick stay as they were.
TEST_F(ApprovalSheet, StoringWritesTheThirtyFiveBits) {
    const auto all = [](int) { return 1; };
    const auto none = [](int) { return 0; };
    struct Case {
        const char* name;
        std::function<int(int)> tick;
        int printable, kvx;
        unsigned a, b;  // before
        unsigned expectedA, expectedB;
    };
    const Case cases[] = {
        // A: bits 3, 4, 8 to 22 and 24 to 31 written; 0, 1, 2, 5, 6, 7 and 23 kept. B: bits 0 to 9.
        {"every tick", all, 1, 0, 0x00000081u, 0, 0xFF7FFF99u, 0x000003FFu},
        {"no tick", none, 0, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x008000E7u, 0xFFFFFC00u},
        {"no tick in KVX mode", none, 0, 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x1E8000E7u, 0xFFFFFC00u},
        {"only 23", [](int id) { return int(id == 23); }, 0, 0, 0, 0, 1u << 3, 0},
        {"only 41", [](int id) { return int(id == 41); }, 0, 0, 0, 0, 0, 1u << 8},
        {"only 14", [](int id) { return int(id == 14); }, 0, 0, 0, 0, 0, 1u << 9},
        {"only 43", [](int id) { return int(id == 43); }, 0, 0, 0, 0, 1u << 28, 0},
        {"19 while 13 does not apply", [](int id) { return int(id == 19); }, 0, 0, 0, 0, 1u << 10, 0},
        {"13 while it does not apply", [](int id) { return int(id == 13); }, 0, 0, 0, 0, 0, 0},
        {"the printable tick alone", none, 1, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Offer.ApprovalFlagsA = static_cast<int>(c.a);
        g_Offer.ApprovalFlagsB = static_cast<int>(c.b);
        g_Offer.KvxMode = c.kvx;
        StoreApprovalBits(g_Offer, c.tick, c.printable);
        EXPECT_EQ(static_cast<unsigned>(g_Offer.ApprovalFlagsA), c.expectedA);
        EXPECT_EQ(static_cast<unsigned>(g_Offer.ApprovalFlagsB), c.expectedB);
    }
    EXPECT_EQ(g_SheetApprovalBits.size(), 35u);

    // Stock of 50 000 eFt for a jeweller under burglary cover: rule 13 applies and bit 10 is its.
    SetActivity(g_Offer.Sites[0], "5248");
    g_Offer.Sites[0].StockOwn = 50'000;
    g_Offer.Sites[0].NoBurglaryCover = 0;
    g_Offer.ApprovalFlagsA = 0;
    g_Offer.KvxMode = 0;
    StoreApprovalBits(g_Offer, [](int id) { return int(id == 19); }, 0);
    EXPECT_EQ(g_Offer.ApprovalFlagsA, 0);
    StoreApprovalBits(g_Offer, [](int id) { return int(id == 13); }, 0);
    EXPECT_EQ(g_Offer.ApprovalFlagsA, 1 << 10);
}

// The entries become the ticked rows, granted, the specialist's list first, then the senior
// specialist's and the head office's, each from the top, whatever order they were ticked in;
// a rule the refresh listed but nobody ticked leaves the entries.
TEST_F(ApprovalSheet, TheEntriesAreTheTickedRowsInListOrder) {
    g_Offer.Header.Turnover = 1'000'001;  // lists 10
    g_Offer.KvxMode = 1;
    g_Offer.ApprovalFlagsA = 0x1E000000;
    RunSheet([](CDialog& d) {
        for (int rule : {39, 5, 46, 1, 7, 7}) ClickRule(d, rule);
        EXPECT_EQ(EntryIds(), (std::vector<int>{1, 5, 46, 39}));
        for (const ApprovalEntry& entry : g_OfferApprovals.GetEntries())
            if (entry.RuleId != 0) {
                EXPECT_EQ(entry.Granted, 1);
            }
        ClickRule(d, 5);
        EXPECT_EQ(g_Offer.ApprovalFlagsA & 0x1E000000, 0x1E000000) << "the KVX mode's bits stay";
        ui::Click(d, kCloseButton);
    });
    EXPECT_EQ(EntryIds(), (std::vector<int>{1, 46, 39}));
    EXPECT_EQ(g_Offer.ApprovalFlagsB & (1 << 5), 1 << 5) << "rule 1";
    EXPECT_EQ(g_Offer.ApprovalFlagsB & (1 << 1), 1 << 1) << "rule 39";
}

TEST_F(ApprovalSheet, PartnersAreRecolouredWithTheChangedRow) {
    struct Case {
        int id;
        std::vector<int> rows;
    };
    const Case cases[] = {{14, {14, 37, 52}}, {52, {14, 37, 52}}, {49, {35, 49}},     {36, {36, 50}}, {48, {27, 48}},
                          {12, {12, 17}},     {23, {15, 23}},     {16, {16, 24}},     {47, {46, 47}}, {7, {7, 28}},
                          {29, {8, 29}},      {9, {9, 30}},       {22, {22, 53, 14}}, {53, {22, 53, 14}}, {5, {5}}};
    for (const Case& c : cases) EXPECT_EQ(ApprovalRowsToRecolour(c.id), c.rows) << c.id;

    // Granting 22 takes 53's condition away: its row loses the warning mark with 22's.
    HeadOfficeProductActivity();
    RunSheet([](CDialog& d) {
        EXPECT_EQ(WarningOfRowData(DataOf(d, 22)), 1);
        EXPECT_EQ(WarningOfRowData(DataOf(d, 53)), 1);
        ClickRule(d, 22);
        EXPECT_EQ(WarningOfRowData(DataOf(d, 22)), 0);
        EXPECT_EQ(WarningOfRowData(DataOf(d, 53)), 0);
        ClickRule(d, 22);
        EXPECT_EQ(WarningOfRowData(DataOf(d, 22)), 1);
        EXPECT_EQ(WarningOfRowData(DataOf(d, 53)), 1);
        ui::Click(d, kCloseButton);
    });
}

// Clearing rule 54's row reminds head office that one kind of interruption cover goes on a
// contract; ticking it or another row says nothing, and a click the level may not make only says
// who grants it.
TEST_F(ApprovalSheet, ClearingRule54RemindsOfOneInterruptionKind) {
    g_OfferApprovals.AddGrantedApproval(54);
    RunSheet([](CDialog& d) {
        ClickRule(d, 39);
        doubles::MessageBoxes().Expect(IDOK, "Egy szerződésen csak egy típusú üzemszünet köthető(naperőmű üzemszünet vagy klasszikus üzemszünet)");
        ClickRule(d, 54);
        EXPECT_FALSE(Ticked(d, 54));
        doubles::MessageBoxes().Finish();
        ClickRule(d, 54);
        EXPECT_TRUE(Ticked(d, 54));
        ui::Click(d, kCloseButton);
    });
    g_UserMode = UserMode::SeniorSpecialist;
    g_OfferApprovals.ClearApprovals();
    RunSheet([](CDialog& d) {
        doubles::MessageBoxes().ExpectExactly(IDOK, "Ezt az engedélyt a központ adhatja meg.");
        ClickRule(d, 54);
        EXPECT_FALSE(Ticked(d, 54));
        ui::Click(d, kCloseButton);
    });
}

// With "/adm" a double click shows the row's item data and the rule's policy group.
TEST_F(ApprovalSheet, AdministratorsSeeARowsDataOnDoubleClick) {
    HeadOfficeProductActivity();
    RunSheet([](CDialog& d) {
        ui::DoubleClickRow(d, kSeniorList, 4);  // nothing without the switch
        CommandLine::Set("corvalinde", "/adm");
        doubles::MessageBoxes().Expect(IDOK, "blokk:2 sor:5 engID:53 szinezés:1 kvszam:5326");
        ui::DoubleClickRow(d, kSeniorList, 5);
        doubles::MessageBoxes().Expect(IDOK, "blokk:1 sor:0 engID:1 szinezés:0 kvszam:5325");
        ui::DoubleClickRow(d, kSpecialistList, 0);
        doubles::MessageBoxes().Expect(IDOK, "blokk:3 sor:22 engID:39 szinezés:0 kvszam:5329");
        ui::DoubleClickRow(d, kHeadOfficeList, 22);
        ui::Click(d, kCloseButton);
    });
}

TEST_F(ApprovalSheet, ConflictTextsNameBothApprovals) {
    EXPECT_EQ(ConflictingApprovalsText(10, 34),
              "Egyszerre nem választható ki a szakreferensi\n"
              "   - \"nettó forgalom 1 milliárd Ft feletti, de legfeljebb 3 milliárd Ft (felelősségbiztosítás)\"\n\n"
              "és a ZIZ\n   - \"nettó forgalom 3 milliárd Ft feletti (felelősségbiztosítás)\"\n\nengedély!");
    EXPECT_EQ(ConflictingApprovalsText(22, 53),
              "Egyszerre nem választható ki a ZIZ\n   - \"tevékenység ZIZ-engedélyes (termék/szolgáltatói felelősség)\"\n\n"
              "és a kiemelt szakreferensi\n   - \"termék/szolgáltatói felelősség ZIZ engedélyes tevékenység esetén, de a "
              "limite max 10 MFt/kár és 30 MFt/év\"\n\nengedély!")
        << "the bracketed hint of 22 is left out";
    EXPECT_EQ(ConflictingApprovalsText(53, 53),
              "A kiemelt szakreferensi \n   - \"termék/szolgáltatói felelősség ZIZ engedélyes tevékenység esetén, de a "
              "limite max 10 MFt/kár és 30 MFt/év\"\nengedély\n\nnem párosítható az alábbi engedélyekkel:\n"
              "   - \"termék/szolgáltatói felelősség limite meghaladja a biztosításközvetítői jogosultságot, de max 25 "
              "MFt/kár és 50 MFt/év\"\n"
              "   - \"termék/szolgáltatói felelősség limit meghaladja a kiemelt szakreferensi jogosultságot\"\n"
              "   - \"termék/szolgáltatói felelősség limite meghaladja a szakreferensi jogosultságot, de max 25 MFt/kár "
              "és 50 MFt/év\"");
}

// A conflicting pair comes first; a vandalism approval needs 100 000 Ft of gross annual premium.
TEST_F(ApprovalSheet, ClosingChecksPairsThenTheVandalismPremium) {
    struct Case {
        const char* name;
        std::vector<int> granted;
        unsigned premium;
        bool refused, warningBox;
    };
    const Case cases[] = {
        {"46 at 99 999 Ft", {46}, 99'999, true, false},
        {"46 at 100 000 Ft", {46}, 100'000, false, false},
        {"47 at 99 999 Ft", {47}, 99'999, true, false},
        {"neither", {5}, 0, false, false},
        {"a pair before the premium", {46, 47}, 0, true, true},
        {"53 with 14", {14, 53}, 500'000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEngedelyezes approvals;
        for (int id : c.granted) approvals.AddGrantedApproval(id);
        const auto refusal = CheckApprovalsBeforeClose(approvals, c.premium);
        ASSERT_EQ(refusal.has_value(), c.refused);
        if (!refusal) continue;
        EXPECT_EQ(refusal->warningBox, c.warningBox);
        if (!c.warningBox) {
            EXPECT_EQ(refusal->text, "A vandlizmus záradék engedélyezéséhez minimum 100 eFt bruttó éves díj szükséges.");
        }
    }
}

// "Bezár", Esc and the close box all refuse to close over a conflicting pair or an unbacked
// vandalism approval, and all close once the ticks allow it.
TEST_F(ApprovalSheet, EveryWayOfClosingRunsTheChecks) {
    struct Way {
        const char* name;
        std::function<void(CDialog&)> close;
        INT_PTR result;
    };
    const Way ways[] = {
        {"Bezár", [](CDialog& d) { ui::Click(d, kCloseButton); }, IDOK},
        {"Esc", [](CDialog& d) { ui::Focus(d, kSpecialistList); ui::PressKey(VK_ESCAPE); }, IDCANCEL},
        {"close box", [](CDialog& d) { d.SendMessage(WM_SYSCOMMAND, SC_CLOSE); }, IDCANCEL},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        SetUp();
        ASSERT_LT(g_Offer.GetTotalAnnualPremium(), 100'000u);
        g_Offer.Header.VandalismLimit = "500";
        g_Offer.Header.ClauseFlags = (1 << 14) | 1;
        const INT_PTR result = RunSheet([&](CDialog& d) {
            ClickRule(d, 10);
            ClickRule(d, 34);
            doubles::Dialogs().Expect(540, [](CDialog& box) {
                EXPECT_EQ(box.GetDlgItem(warning_box::kMessage)->GetWindowText(), ConflictingApprovalsText(10, 34));
                ui::Click(box, IDOK);
            });
            way.close(d);
            EXPECT_FALSE(d.HasEnded());
            EXPECT_EQ(g_CheckListNotify, 1);

            ClickRule(d, 34);
            ClickRule(d, 46);
            doubles::MessageBoxes().Expect(IDOK, "A vandlizmus záradék engedélyezéséhez minimum 100 eFt bruttó éves díj szükséges.");
            way.close(d);
            EXPECT_FALSE(d.HasEnded());
            EXPECT_EQ(g_Offer.Header.VandalismLimit, "500");

            ClickRule(d, 46);
            way.close(d);
            EXPECT_TRUE(d.HasEnded());
        });
        EXPECT_EQ(result, way.result);
        EXPECT_EQ(g_CheckListNotify, 0);
        EXPECT_EQ(EntryIds(), std::vector<int>{10});
        EXPECT_EQ(g_Offer.Header.VandalismLimit, "") << "neither 46 nor 47: the clause goes";
        EXPECT_EQ(g_Offer.Header.ClauseFlags, 1);
    }
}

// 53 with 14: the senior specialist's pairing warning, all four texts readable in the box.
TEST_F(ApprovalSheet, FiftyThreeWithFourteenShowsThePairingWarning) {
    RunSheet([](CDialog& d) {
        ClickRule(d, 53);
        ClickRule(d, 14);
        doubles::Dialogs().Expect(540, [](CDialog& box) {
            EXPECT_EQ(box.GetDlgItem(warning_box::kMessage)->GetWindowText(), ConflictingApprovalsText(53, 53));
            EXPECT_TRUE(ui::SaveScreenshot(box, CORVA_TEST_OUTPUT_DIR "/dialog_540_pairing_warning.png"));
            ui::Click(box, IDOK);
        });
        ui::Click(d, kCloseButton);
        EXPECT_FALSE(d.HasEnded());
        ClickRule(d, 14);
        ui::Click(d, kCloseButton);
    });
    EXPECT_EQ(EntryIds(), std::vector<int>{53});
}

namespace {

constexpr const char* kOldComputers = "számítógépek 3 évnél idősebbek, de legfeljebb 5 évesek";  // rule 8, specialist
constexpr const char* kOldEquipment = "elektromos berendezések 5 évnél idősebbek";                 // rule 26, head office

// Computers of four years (rule 8) and electrical equipment of six (rule 26).
void OldComputersAndEquipment() {
    CTelephely& site = g_Offer.Sites[0];
    site.ComputerYear[0].Format("%d", GetCurrentYear() - 4);
    site.ComputerSum[0] = 2'000;
    site.EquipmentYear[0].Format("%d", GetCurrentYear() - 6);
    site.EquipmentSum[0] = 3'000;
}

// The lines of the printed text, each with its runs of blanks made one and without blanks at its
// ends; empty lines left out.
std::vector<std::string> PrintedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    auto end = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) lines.push_back(line);
        line.clear();
    };
    for (const char c : text) {
        if (c == '\n' || c == '\f') {
            end();
        } else if (c != ' ' || (!line.empty() && line.back() != ' ')) {
            line += c;
        }
    }
    end();
    return lines;
}

// The printed approval list page by page: on each page, the lines between the list's column
// headings and the remarks or the page's foot.
std::vector<std::vector<std::string>> RequestedPages(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pages;
    bool inList = false;
    for (const std::string& line : lines) {
        if (line == "Központi megjegyzések" || line.find("oldal, összesen:") != std::string::npos) inList = false;
        if (inList) pages.back().push_back(line);
        if (line == "megadva engedély (a jogosultsági szint szerint csoportosítva)") {
            inList = true;
            pages.emplace_back();
        }
    }
    return pages;
}

// The same lines, the pages one after the other.
std::vector<std::string> RequestedLines(const std::vector<std::string>& lines) {
    std::vector<std::string> list;
    for (const std::vector<std::string>& page : RequestedPages(lines)) list.insert(list.end(), page.begin(), page.end());
    return list;
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

int CountHolding(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// A rule's line on the request: its text without the bracketed note.
std::string ListedText(int rule) {
    std::string text = CEngedelyezes::GetRuleText(CEngedelyezes::FindRuleRow(rule)).GetString();
    text = text.substr(0, text.find('['));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Ticks the rows and prints the request from the sheet into the file; the entries are the ticked
// rows, granted, before and after the print.
std::vector<std::string> PrintRequest(CDialog& d, const std::vector<int>& ticks, const std::string& pdf) {
    for (int rule : ticks) ClickRule(d, rule);
    EXPECT_EQ(EntryIds(), ticks);
    const ApprovalEntryList stored = g_OfferApprovals.GetEntries();
    doubles::PrintDialogs().ExpectFile(pdf.c_str());
    ui::Click(d, kPrintButton);
    doubles::PrintDialogs().Finish();
    EXPECT_EQ(g_OfferApprovals.GetEntries(), stored) << "the print leaves the entries as the ticks stored them";
    return PrintedLines(PdfText(pdf));
}

}  // namespace

// The request printed from the sheet names every approval the offer needs under its level's
// heading, "X" beside the granted ones only; the offer's entries stay the ticked rows.
TEST_F(ApprovalSheet, TheRequestNamesWhatItAsksForAndMarksWhatIsGranted) {
    struct Case {
        const char* name;
        UserMode level;
        std::vector<int> ticks;
        std::vector<std::string> list;
    };
    const Case cases[] = {
        {"a specialist asks head office", UserMode::Specialist, {8},
         {"ZIZ engedélyek:", kOldEquipment, "Szakreferensi engedélyek:", std::string("X ") + kOldComputers}},
        {"head office grants both", UserMode::HeadOffice, {8, 26},
         {"ZIZ engedélyek:", std::string("X ") + kOldEquipment, "Szakreferensi engedélyek:", std::string("X ") + kOldComputers}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g_UserMode = c.level;
        OldComputersAndEquipment();
        const std::string pdf = TestOutputPath(std::string("approval_request_") + std::to_string(c.ticks.size()) + ".pdf");
        RunSheet([&](CDialog& d) {
            const std::vector<std::string> lines = PrintRequest(d, c.ticks, pdf);
            EXPECT_EQ(RequestedLines(lines), c.list);
            EXPECT_EQ(CountHolding(lines, "1. oldal, összesen: 1"), 1);
            ui::Click(d, kCloseButton);
        });
        EXPECT_EQ(EntryIds(), c.ticks);
    }
}

// A request longer than a page goes on to the next one, every approval once, page 2 under the
// heading of the level it goes on with: head office grants the approvals that stay listed once
// ticked, and the two the offer needs besides stand unmarked.
TEST_F(ApprovalSheet, ALongRequestGoesOnToTheNextPage) {
    OldComputersAndEquipment();
    const std::vector<int> ticks{3, 5, 6, 9, 14, 48, 49, 50, 46, 53, 27, 30, 35, 36, 37, 38, 39, 40, 42, 43, 45, 47, 54};
    RunSheet([&](CDialog& d) {
        const std::vector<std::string> lines = PrintRequest(d, ticks, TestOutputPath("approval_request_two_pages.pdf"));
        const std::vector<std::string> list = RequestedLines(lines);
        EXPECT_EQ(list.size(), 29u) << "three headings and 25 approvals, the specialist's heading again on page 2";
        for (int rule : ticks) EXPECT_EQ(Count(list, "X " + ListedText(rule)), 1) << rule;
        for (const char* line : {kOldEquipment, kOldComputers, "ZIZ engedélyek:", "Kiemelt szakreferensi engedélyek:"})
            EXPECT_EQ(Count(list, line), 1) << line;
        // Page 2 goes on with the specialist's approvals under their heading.
        const std::vector<std::vector<std::string>> pages = RequestedPages(lines);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].size(), 24u);
        EXPECT_EQ(Count(pages[0], "Szakreferensi engedélyek:"), 1);
        ASSERT_EQ(pages[1].size(), 5u) << "the heading and four approvals";
        EXPECT_EQ(pages[1].front(), "Szakreferensi engedélyek:");
        EXPECT_EQ(CountHolding(lines, "1. oldal, összesen: 2"), 1);
        EXPECT_EQ(CountHolding(lines, "2. oldal, összesen: 2"), 1);
        for (int rule : ticks)
            if (rule != 54) ClickRule(d, rule);  // no pair that may not stand together is left
        ui::Click(d, kCloseButton);
    });
}

// A request over two pages: a page that goes on with a level's approvals opens with the level's
// heading, and every approval stands once. Every rule granted on the sample offer: the head
// office's 13 approvals, the senior specialist's 2 and the first 6 of the specialist's fill page 1
// under their headings (24 rows); page 2 goes on under "Szakreferensi engedélyek:" with the
// specialist's other two and the granted one of a rule the sheet shows no row for, which the sheet
// keeps as the offer holds it.
TEST_F(ApprovalSheet, APageThatGoesOnWithALevelsApprovalsOpensWithItsHeading) {
    for (int id = 1; id <= kApprovalRuleCount; ++id) g_OfferApprovals.AddGrantedApproval(id);
    RunSheet([&](CDialog& d) {
        const std::string pdf = TestOutputPath("approval_request_every_rule.pdf");
        doubles::PrintDialogs().ExpectFile(pdf.c_str());
        ui::Click(d, kPrintButton);
        doubles::PrintDialogs().Finish();
        const std::vector<std::string> lines = PrintedLines(PdfText(pdf));
        const std::vector<std::vector<std::string>> pages = RequestedPages(lines);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(CountHolding(lines, "1. oldal, összesen: 2"), 1);
        EXPECT_EQ(CountHolding(lines, "2. oldal, összesen: 2"), 1);
        EXPECT_EQ(pages[0].size(), 24u);
        EXPECT_EQ(pages[0].front(), "ZIZ engedélyek:");
        EXPECT_EQ(Count(pages[0], "Kiemelt szakreferensi engedélyek:"), 1);
        EXPECT_EQ(Count(pages[0], "Szakreferensi engedélyek:"), 1);
        EXPECT_NE(pages[0].back(), "Szakreferensi engedélyek:");
        ASSERT_EQ(pages[1].size(), 4u) << "the heading and three approvals";
        EXPECT_EQ(pages[1].front(), "Szakreferensi engedélyek:");

        const std::vector<std::string> list = RequestedLines(lines);
        const CEngedelyezes& approvals = g_OfferApprovals;
        int listed = 0;
        for (int line = 0; line < approvals.GetApprovalListLineCount(); ++line) {
            CString text = approvals.GetApprovalListText(line);
            text.Trim();
            if (text.IsEmpty() || approvals.IsApprovalListHeading(line)) continue;
            ++listed;
            const std::string printed = (approvals.GetApprovalListMark(line).IsEmpty() ? "" : "X ") + std::string(text.GetString());
            EXPECT_EQ(Count(list, printed), 1) << printed;
        }
        EXPECT_EQ(listed, 24 - 3 + 3);
        // No pair that may not stand together is left; the solar plant's interruption (54) stays.
        for (int id = 1; id <= kApprovalRuleCount; ++id)
            if (id != 54 && Ticked(d, id)) ClickRule(d, id);
        ui::Click(d, kCloseButton);
    });
}

namespace {

// A row of a list as the screen shows it: the inside of its check box (away from the tick) and
// whether its text has a pixel of the colour.
struct ShownRow {
    QColor boxInside;
    bool textIn(QColor colour) const {
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x) {
                const QColor pixel = text.pixelColor(x, y);
                if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                        std::abs(pixel.blue() - colour.blue()) < 60)
                    return true;
            }
        return false;
    }
    QImage text;
};

ShownRow RowOnScreen(CDialog& d, int rule) {
    CCheckListCtrl& list = Sheet(d).ListOf(CEngedelyezes::GetRuleAuthority(rule));
    const int row = Sheet(d).FindApprovalRow(rule);
    list.EnsureVisible(row, FALSE);
    auto* view = static_cast<QAbstractItemView*>(list.m_hWnd->widget);
    const QImage image = view->viewport()->grab().toImage();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(view->model()->index(row, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    const QRect text = option.rect.adjusted(box.right() + 4 - option.rect.left(), 0, 0, 0);
    return {image.pixelColor(box.left() + 2, box.bottom() - 2), image.copy(text)};
}

}  // namespace

// Rows above the level show it: their boxes greyed as the toolkit draws a disabled box, their texts
// in their colours (blue not granted, green granted). They can still be selected to be read. Head
// office sees no row greyed.
TEST_F(ApprovalSheet, RowsTheLevelMayNotGrantShowTheirBoxesGreyed) {
    const QColor blue(0, 0, 255), green(0x46, 0xAA, 0x46);
    g_UserMode = UserMode::Specialist;
    g_OfferApprovals.AddGrantedApproval(43);
    RunSheet([&](CDialog& d) {
        const QPalette palette = Sheet(d).ListOf(ApprovalAuthority::HeadOffice).m_hWnd->widget->palette();
        const QColor enabledBox = palette.color(QPalette::Active, QPalette::Base);
        const QColor greyedBox = palette.color(QPalette::Disabled, QPalette::Base);
        ASSERT_NE(enabledBox, greyedBox);
        EXPECT_EQ(RowOnScreen(d, 5).boxInside, enabledBox);
        for (int rule : {15, 39, 43}) {
            SCOPED_TRACE(rule);
            EXPECT_EQ(RowOnScreen(d, rule).boxInside, greyedBox);
        }
        EXPECT_TRUE(RowOnScreen(d, 39).textIn(blue));
        EXPECT_TRUE(RowOnScreen(d, 43).textIn(green));
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_527_approval_sheet_specialist.png"));

        ui::ClickRow(d, kHeadOfficeList, Sheet(d).FindApprovalRow(39));
        EXPECT_EQ(Sheet(d).ListOf(ApprovalAuthority::HeadOffice).GetSelectedCount(), 1) << "a greyed row is read";
        EXPECT_FALSE(Ticked(d, 39));
        ui::Click(d, kCloseButton);
    });

    SetUp();
    RunSheet([&](CDialog& d) {
        for (int id = 1; id <= kApprovalRuleCount; ++id)
            if (Sheet(d).FindApprovalRow(id) >= 0) {
                EXPECT_FALSE(Greyed(d, id)) << id;
            }
        const QColor enabledBox = Sheet(d).ListOf(ApprovalAuthority::HeadOffice).m_hWnd->widget->palette().color(QPalette::Active, QPalette::Base);
        for (int rule : {5, 15, 39}) EXPECT_EQ(RowOnScreen(d, rule).boxInside, enabledBox) << rule;
        ui::Click(d, kCloseButton);
    });
}
