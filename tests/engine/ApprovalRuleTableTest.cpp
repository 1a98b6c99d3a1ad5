// The approval rule table whole: every column of every row against the rule list of the
// underwriting guide, typed out here, and the accessors that read the columns.
#include <gtest/gtest.h>

#include "engine/CEngedelyezes.h"

namespace {

// One expected row of the approval rule table. Its columns follow the ApprovalRule fields that the
// test below compares one by one. The Reserved column is not carried because every row must hold
// 1.
struct RuleRow {
    // The rule number. Rows run 1 to 54 in order, so a rule's row is Id - 1, and the FindRuleRow
    // check relies on that. For example, id 7 is row 6.
    int Id;
    // Either kRuleActive or kRuleWithdrawn. Ids 11, 44 and 52 are the withdrawn rows, and they
    // still occupy their positions in the table.
    int State;
    // Only 7, 5 and 1 occur in kRules. AuthorityOfMask turns each of them into the authority level
    // the engine must report.
    int Mask;          // 7 every level, 5 head office and senior specialist, 1 head office only
    // Group 4 occurs only on rules 1 to 4. GroupCode turns the group into the code that
    // GetRuleGroupCode must return.
    int PolicyGroup;   // 1, 2 or 4
    // A 0/1 flag, checked both on the raw row and through GetRuleBlockingAt.
    int Blocking;
    // Set on rules 9, 14, 27, 30, 35-37 and 46-50, and on the withdrawn 52 and on 53.
    int StaysListed;
    // Set on rules 1, 13, 19-22, 35-37, 49, 50, 52 and 53.
    int SetsTrigger;
    // Compared byte for byte with EXPECT_STREQ. The run of spaces and the bracketed note in rule
    // 22, and the spelling in rule 47, must therefore match the engine's table exactly.
    const char* Text;
};

// id, state, who may grant it, policy group, blocking, stays once listed, leaves its activity in
// the trigger detail, the text of the approval sheet and the printed request.
const RuleRow kRules[] = {
    {1, kRuleActive, 7, 4, 1, 0, 1,
     "tevékenység szakreferensi engedélyes (alap- és kibővített fedezet)"},
    {2, kRuleActive, 7, 4, 1, 0, 0,
     "betöréses lopás és rablás biztosítás nem állandóan lakott épületben"},
    {3, kRuleActive, 7, 4, 0, 0, 0,
     "10% feletti kockázati engedmény"},
    {4, kRuleActive, 7, 4, 1, 0, 0,
     "árvíz kockázat a vonatkozó TALinfo szerinti árvíz veszélyes településen"},
    {5, kRuleActive, 7, 1, 0, 0, 0,
     "önrész nélküli alap- és kibővített fedezet"},
    {6, kRuleActive, 7, 1, 0, 0, 0,
     "önrész nélküli betöréses lopás és rablás"},
    {7, kRuleActive, 7, 1, 1, 0, 0,
     "számítógépek biztosítási összege 10 MFt feletti, de legfeljebb 100 MFt"},
    {8, kRuleActive, 7, 1, 1, 0, 0,
     "számítógépek 3 évnél idősebbek, de legfeljebb 5 évesek"},
    {9, kRuleActive, 7, 1, 1, 1, 0,
     "üveg első kockázati limit 150 eFt feletti, de legfeljebb 1000 eFt"},
    {10, kRuleActive, 7, 1, 1, 0, 0,
     "nettó forgalom 1 milliárd Ft feletti, de legfeljebb 3 milliárd Ft (felelősségbiztosítás)"},
    {11, kRuleWithdrawn, 7, 1, 0, 0, 0,
     "munkáltatói felelősség limit meghaladja a biztosításközvetítői jogosultságot"},
    {12, kRuleActive, 5, 2, 1, 0, 0,
     "7-es tűz veszélyosztályú tevékenység 200 MFt biztosítási összegig"},
    {13, kRuleActive, 5, 2, 1, 0, 1,
     "tevékenység kiemelt szakreferensi engedélyes (betöréses lopás és rablás) 50 MFt készletig"},
    {14, kRuleActive, 7, 2, 1, 1, 0,
     "termék/szolgáltatói felelősség limite meghaladja a biztosításközvetítői jogosultságot, de max 25 MFt/kár és 50 MFt/év"},
    {15, kRuleActive, 5, 1, 1, 0, 0,
     "a teljes biztosítási összeg 400 MFt feletti, de legfeljebb 1400 MFt"},
    {16, kRuleActive, 5, 1, 1, 0, 0,
     "ingóságok biztosítási összege 200 MFt feletti, de legfeljebb 1400 MFt"},
    {17, kRuleActive, 1, 2, 1, 0, 0,
     "7-es tűz veszélyosztályú tevékenység 200 MFt biztosítási összeg felett"},
    {18, kRuleActive, 1, 2, 1, 0, 0,
     "tevékenység ZIZ-engedélyes (alap- és kibővített fedezet)"},
    {19, kRuleActive, 1, 2, 1, 0, 1,
     "tevékenység ZIZ-engedélyes (betöréses lopás és rablás)"},
    {20, kRuleActive, 1, 2, 1, 0, 1,
     "tevékenység ZIZ-engedélyes (általános felelősség)"},
    {21, kRuleActive, 1, 2, 1, 0, 1,
     "tevékenység ZIZ-engedélyes (munkáltatói felelősség)"},
    {22, kRuleActive, 1, 2, 1, 0, 1,
     "tevékenység ZIZ-engedélyes (termék/szolgáltatói felelősség)      [az engedélyezéséhez vagy ezt vagy a kiemelt szakref.-nél lévőt kell jelölni!]"},
    {23, kRuleActive, 1, 1, 1, 0, 0,
     "a teljes biztosítási összeg 1400 MFt feletti"},
    {24, kRuleActive, 1, 1, 1, 0, 0,
     "ingóságok biztosítási összege 1400 MFt feletti"},
    {25, kRuleActive, 1, 1, 1, 0, 0,
     "elektromos berendezések biztosítási összege 100 MFt feletti"},
    {26, kRuleActive, 1, 1, 1, 0, 0,
     "elektromos berendezések 5 évnél idősebbek"},
    {27, kRuleActive, 1, 1, 1, 1, 0,
     "a biztosítandó elektromos berendezés nem szerepel a tarifakönyvben (BÖ 50M Ft feletti)"},
    {28, kRuleActive, 1, 1, 1, 0, 0,
     "számítógépek biztosítási összege 100 MFt feletti"},
    {29, kRuleActive, 1, 1, 1, 0, 0,
     "számítógépek 5 évnél idősebbek"},
    {30, kRuleActive, 1, 1, 1, 1, 0,
     "üveg első kockázati limit 1000 eFt feletti"},
    {31, kRuleActive, 1, 1, 1, 0, 0,
     "küldöttrablás biztosítási összege 2 MFt feletti"},
    {32, kRuleActive, 1, 1, 1, 0, 0,
     "üzemszünet kártérítési limit 100 MFt feletti"},
    {33, kRuleActive, 1, 1, 1, 0, 0,
     "szállítmány biztosítási összege gépjárművenként 5 MFt feletti"},
    {34, kRuleActive, 1, 1, 1, 0, 0,
     "nettó forgalom 3 milliárd Ft feletti (felelősségbiztosítás)"},
    {35, kRuleActive, 1, 1, 1, 1, 1,
     "általános felelősség limite meghaladja a kiemelt szakreferensi jogosultságot"},
    {36, kRuleActive, 1, 1, 1, 1, 1,
     "munkáltatói felelősség limite meghaladja a kiemelt szakreferensi jogosultságot"},
    {37, kRuleActive, 1, 1, 1, 1, 1,
     "termék/szolgáltatói felelősség limit meghaladja a kiemelt szakreferensi jogosultságot"},
    {38, kRuleActive, 1, 1, 0, 0, 0,
     "termék/szolgáltatói felelősség engedélyezése, ha nincs forgalom"},
    {39, kRuleActive, 1, 1, 0, 0, 0,
     "üzletpolitikai engedmény"},
    {40, kRuleActive, 1, 1, 0, 0, 0,
     "hűség engedmény 15%"},
    {41, kRuleActive, 1, 1, 1, 0, 0,
     "a tarifális engedmények meghaladják a 55%-ot"},
    {42, kRuleActive, 1, 1, 0, 0, 0,
     "a mennyiségi engedmény (kompatibilitás miatt)"},
    {43, kRuleActive, 1, 1, 0, 0, 0,
     "kiemelt szakma"},
    {44, kRuleWithdrawn, 1, 1, 1, 0, 0,
     "5000 Ft alatti díjrészlet"},
    {45, kRuleActive, 1, 1, 0, 0, 0,
     "területi hatály kiterjesztése"},
    {46, kRuleActive, 5, 1, 1, 1, 0,
     "vandalizmus záradék és limit (max 1 MFt/év legfeljebb az ajánlat bruttó éves díja)"},
    {47, kRuleActive, 1, 1, 1, 1, 0,
     "vandalizmus záradék és limit (meghaladja a kiemelt szakrefernsi jogosultságot)"},
    {48, kRuleActive, 7, 1, 1, 1, 0,
     "a biztosítandó elektromos berendezés nem szerepel a tarifakönyvben (a BÖ legfeljebb 50 MFt)"},
    {49, kRuleActive, 7, 1, 1, 1, 1,
     "általános felelősség limite meghaladja a biztosításközvetítői jogosultságot, de max 100 MFt/kár és 200 MFt/év"},
    {50, kRuleActive, 7, 1, 1, 1, 1,
     "munkáltatói felelősség limite meghaladja a biztosításközvetítői jogosultságot, de max 100 MFt/kár és 200 MFt/év"},
    {51, kRuleActive, 1, 1, 1, 0, 0,
     "a borászati kártérítési limit eléri vagy meghaladja a 20 mFt kár/év értéket."},
    {52, kRuleWithdrawn, 5, 2, 1, 1, 1,
     "termék/szolgáltatói felelősség limite meghaladja a szakreferensi jogosultságot, de max 25 MFt/kár és 50 MFt/év"},
    {53, kRuleActive, 5, 2, 1, 1, 1,
     "termék/szolgáltatói felelősség ZIZ engedélyes tevékenység esetén, de a limite max 10 MFt/kár és 30 MFt/év"},
    {54, kRuleActive, 1, 1, 1, 0, 0,
     "üzemszünet biztosítása naperőművek esetén"},
};

// Maps a mask to the lowest level the engine should name as able to grant the rule. Rule 12 has
// mask 5, so GetRuleAuthority(12) must be SeniorSpecialist. Any mask other than 7 or 5 falls to
// HeadOffice, and in this table that means mask 1.
ApprovalAuthority AuthorityOfMask(int mask) {
    switch (mask) {
    case 7: return ApprovalAuthority::Specialist;
    case 5: return ApprovalAuthority::SeniorSpecialist;
    default: return ApprovalAuthority::HeadOffice;
    }
}

// Maps a policy group to the code GetRuleGroupCode must return. Group 1 gives 5329, group 2 gives
// 5326, and any other value gives 5325. Group 4 takes that last branch, so rule 1 expects 5325.
int GroupCode(int group) { return group == 1 ? 5329 : group == 2 ? 5326 : 5325; }

// Checks the engine's rule table column by column against kRules. It also checks every accessor
// that looks a rule up by row or by id, so the two lookup paths cannot drift apart.
TEST(ApprovalRuleTable, EveryColumnOfEveryRule) {
    // Catches a dropped or doubled row in the literal table before any indexing is done.
    ASSERT_EQ(std::size(kRules), 54u);
    // The engine must report the same count. ASSERT_EQ ends the test on failure, so the fixed
    // bound 54 in the loop is only reached once both tables hold 54 rows.
    ASSERT_EQ(CEngedelyezes::GetRuleCount(), 54);
    // The row index serves both arrays. This works because kRules and g_ApprovalRuleTable keep the
    // same order.
    for (int row = 0; row < 54; ++row) {
        const RuleRow& want = kRules[row];
        // Reads the global table by position. The cast to size_t is needed because the loop
        // counter is an int.
        const ApprovalRule& rule = g_ApprovalRuleTable[static_cast<size_t>(row)];
        // Tags every failure inside this iteration with the rule id, so a mismatch names its rule
        // and not its row.
        SCOPED_TRACE(want.Id);
        EXPECT_EQ(rule.Id, want.Id);
        EXPECT_EQ(rule.State, want.State);
        EXPECT_EQ(rule.AuthorityMask, want.Mask);
        EXPECT_EQ(rule.PolicyGroup, want.PolicyGroup);
        // Every row carries 1 in Reserved, so the expected value is a constant rather than a
        // column of kRules.
        EXPECT_EQ(rule.Reserved, 1);
        EXPECT_EQ(rule.Blocking, want.Blocking);
        EXPECT_EQ(rule.StaysListed, want.StaysListed);
        EXPECT_EQ(rule.SetsTrigger, want.SetsTrigger);
        EXPECT_STREQ(rule.Text, want.Text);
        // The accessors the approval sheet, the print gate and the request form read.
        EXPECT_EQ(CEngedelyezes::GetRuleIdAt(row), want.Id);
        // The inverse of GetRuleIdAt. With ids in ascending order from 1, id 54 must come back as
        // row 53.
        EXPECT_EQ(CEngedelyezes::FindRuleRow(want.Id), row);
        EXPECT_EQ(CEngedelyezes::GetRuleStateAt(row), want.State);
        EXPECT_EQ(CEngedelyezes::GetRuleAuthorityMaskAt(row), want.Mask);
        EXPECT_EQ(CEngedelyezes::GetRuleBlockingAt(row), want.Blocking);
        // Whatever type GetRuleText returns, it must compare equal to the C string from kRules.
        EXPECT_EQ(CEngedelyezes::GetRuleText(row), want.Text);
        // Looked up by id rather than row. Rule 17 has mask 1, so it must report HeadOffice.
        EXPECT_EQ(CEngedelyezes::GetRuleAuthority(want.Id), AuthorityOfMask(want.Mask));
        // Also keyed by id. Rule 1 is in group 4 and expects 5325; rule 12 is in group 2 and
        // expects 5326.
        EXPECT_EQ(CEngedelyezes::GetRuleGroupCode(want.Id), GroupCode(want.PolicyGroup));
        // No rule carries extra text, so every id must yield an empty string.
        EXPECT_EQ(CEngedelyezes::GetRuleExtraText(want.Id), "");
    }
}

}  // namespace
