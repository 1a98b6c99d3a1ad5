// The 54 approval rules. Each condition asks the current offer one underwriting question; rules
// "listed by hand" apply exactly while the approval sheet has put them on the list, so a refresh
// neither adds nor removes them.
#include "document/CTavrin.h"
#include "engine/CEngedelyezes.h"
#include "engine/PageValues.h"

namespace {

using enum UserMode;

// Row fields follow ApprovalRule's order: id, state, authority mask, policy group, reserved,
// blocking, stays listed, sets trigger, condition, extra text, text. Row 1, for instance, is group
// 4, blocking, not kept once listed, and reports its activity. Only rows with this state are ever
// evaluated, because EvaluateRule returns 0 for any other state without calling the condition.
constexpr int kActive = kRuleActive;
// Rules 11, 44 and 52 are withdrawn, so they never apply. A refresh therefore removes a listed 11
// or 44 entry, while a 52 entry, whose stays-listed column is 1, remains once listed.
constexpr int kWithdrawn = kRuleWithdrawn;
// Masks go through AuthorityOfMask, which tests the specialist bit first. 7 has that bit, so these
// count as specialist rules even though the senior and head-office bits are set too.
constexpr int kSpecialist = kMayGrantHeadOffice | kMayGrantSpecialist | kMayGrantSeniorSpecialist;  // 7
// 5 lacks the specialist bit and 5 & 6 is 4, the senior bit alone, so these are senior-specialist
// rules. In SortApprovalsByAuthority this mask sorts between 7 and 1.
constexpr int kSenior = kMayGrantHeadOffice | kMayGrantSeniorSpecialist;                             // 5
// 1 fails the specialist test, and 1 & 6 is 0 rather than 4, but 1 & 7 equals 1, so these are
// head-office rules. Among rules, mask 1 sorts last.
constexpr int kHeadOffice = kMayGrantHeadOffice;                                                     // 1

// Every row uses this, so GetRuleExtraText is empty for each rule. A printed approval line is
// therefore just the rule text with its bracketed part stripped.
CString NoExtraText() { return CString(); }

template <int Id>
int ListedByHand(int&) {
    // HasApproval counts an entry whether it is granted or not, so merely listing the rule makes
    // it apply. The activity argument is never written, and each row using this has the
    // sets-trigger column at 0.
    return g_OfferApprovals.HasApproval(Id);
}

// Only row 11 uses this. That row is withdrawn, and EvaluateRule stops before calling the
// condition of a withdrawn row, so this value is never asked for through EvaluateRule.
int Never(int&) { return 0; }

// Rules 22 and 53 name the same activities for two levels; each yields to the other's grant.
template <int OtherRule>
int ProductActivityNeedsApproval(int& activity) {
    // The checks short-circuit: when the header excludes product liability, neither later call
    // runs and activity keeps the -1 that EvaluateRule set. Worked case: once rule 53 is granted,
    // rule 22 stops applying, and since its row is not kept once listed, a refresh removes its
    // entry, granted or not. Granting 22 makes 53 stop applying, but 53's entry stays because its
    // row keeps it listed.
    return !HeaderOf(g_Offer).NoProductLiability && g_Offer.ProductLiabilityNeedsHeadOffice(&activity) &&
           !g_OfferApprovals.GetApprovalGranted(OtherRule);
}

}  // namespace

// clang-format off
const std::array<ApprovalRule, kApprovalRuleCount> g_ApprovalRuleTable{{
    {1, kActive, kSpecialist, 4, 1, 1, 0, 1,
     [](int& a) { return g_Offer.FindSpecialistApprovalActivity(&a); }, NoExtraText,
     "tevékenység szakreferensi engedélyes (alap- és kibővített fedezet)"},
    {2, kActive, kSpecialist, 4, 1, 1, 0, 0,
     [](int&) { return int(g_Offer.FindSiteNotPermanentlyOccupied() != 0); }, NoExtraText,
     "betöréses lopás és rablás biztosítás nem állandóan lakott épületben"},
    {3, kActive, kSpecialist, 4, 1, 0, 0, 0, ListedByHand<3>, NoExtraText,
     "10% feletti kockázati engedmény"},
    {4, kActive, kSpecialist, 4, 1, 1, 0, 0,
     [](int&) { CString sites; return g_Offer.ListFloodZoneSites(sites); }, NoExtraText,
     "árvíz kockázat a vonatkozó TALinfo szerinti árvíz veszélyes településen"},
    {5, kActive, kSpecialist, 1, 1, 0, 0, 0, ListedByHand<5>, NoExtraText,
     "önrész nélküli alap- és kibővített fedezet"},
    {6, kActive, kSpecialist, 1, 1, 0, 0, 0, ListedByHand<6>, NoExtraText,
     "önrész nélküli betöréses lopás és rablás"},
    {7, kActive, kSpecialist, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsComputerSumOverAuthority(Specialist); }, NoExtraText,
     "számítógépek biztosítási összege 10 MFt feletti, de legfeljebb 100 MFt"},
    {8, kActive, kSpecialist, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsComputerAgeOverAuthority(Specialist); }, NoExtraText,
     "számítógépek 3 évnél idősebbek, de legfeljebb 5 évesek"},
    {9, kActive, kSpecialist, 1, 1, 1, 1, 0,
     [](int&) { return g_Offer.IsGlassLimitOverAuthority(Specialist); }, NoExtraText,
     "üveg első kockázati limit 150 eFt feletti, de legfeljebb 1000 eFt"},
    {10, kActive, kSpecialist, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsTurnoverOverAuthority(Specialist); }, NoExtraText,
     "nettó forgalom 1 milliárd Ft feletti, de legfeljebb 3 milliárd Ft (felelősségbiztosítás)"},
    {11, kWithdrawn, kSpecialist, 1, 1, 0, 0, 0, Never, NoExtraText,
     "munkáltatói felelősség limit meghaladja a biztosításközvetítői jogosultságot"},
    {12, kActive, kSenior, 2, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsFireClass7Activity(SeniorSpecialist); }, NoExtraText,
     "7-es tűz veszélyosztályú tevékenység 200 MFt biztosítási összegig"},
    {13, kActive, kSenior, 2, 1, 1, 0, 1,
     [](int& a) { return g_Offer.FindBurglaryApprovalActivity(SeniorSpecialist, &a); }, NoExtraText,
     "tevékenység kiemelt szakreferensi engedélyes (betöréses lopás és rablás) 50 MFt készletig"},
    {14, kActive, kSpecialist, 2, 1, 1, 1, 0,
     [](int& a) { return g_Offer.IsProductLiabilityLimitOverAuthority(Specialist, &a); }, NoExtraText,
     "termék/szolgáltatói felelősség limite meghaladja a biztosításközvetítői jogosultságot, de max 25 MFt/kár és 50 MFt/év"},
    {15, kActive, kSenior, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsTotalSumOverAuthority(SeniorSpecialist); }, NoExtraText,
     "a teljes biztosítási összeg 400 MFt feletti, de legfeljebb 1400 MFt"},
    {16, kActive, kSenior, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsMovablesSumOverAuthority(SeniorSpecialist); }, NoExtraText,
     "ingóságok biztosítási összege 200 MFt feletti, de legfeljebb 1400 MFt"},
    {17, kActive, kHeadOffice, 2, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsFireClass7Activity(HeadOffice); }, NoExtraText,
     "7-es tűz veszélyosztályú tevékenység 200 MFt biztosítási összeg felett"},
    {18, kActive, kHeadOffice, 2, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsActivity6512WithPropertyCover(HeadOffice); }, NoExtraText,
     "tevékenység ZIZ-engedélyes (alap- és kibővített fedezet)"},
    {19, kActive, kHeadOffice, 2, 1, 1, 0, 1,
     [](int& a) { return g_Offer.FindBurglaryApprovalActivity(HeadOffice, &a); }, NoExtraText,
     "tevékenység ZIZ-engedélyes (betöréses lopás és rablás)"},
    {20, kActive, kHeadOffice, 2, 1, 1, 0, 1,
     [](int& a) {
         // The three searches run in order and the first non-zero result is returned, so a listed
         // activity wins over one found by the approval or class search. The last search's result
         // is returned as it is, zero included. Row 20 sets the trigger, so on a non-zero result
         // EvaluateRule copies a into the trigger detail.
         if (int found = g_Offer.FindGeneralLiabilityListedActivity(&a)) return found;
         if (int found = g_Offer.FindGeneralLiabilityApprovalActivity(&a)) return found;
         // This decides the rule only when neither earlier search found anything. Row 20 is
         // blocking, so an ungranted listing makes HasUngrantedBlockingApproval return 1, and it
         // counts under group 2 in CountApprovalsInGroup.
         return g_Offer.FindLiabilityClassActivity(&a);
     }, NoExtraText,
     "tevékenység ZIZ-engedélyes (általános felelősség)"},
    {21, kActive, kHeadOffice, 2, 1, 1, 0, 1,
     [](int& a) {
         // Rule 20's pattern applied to employer liability: the listed-activity search comes
         // first, then the class search, then FindEmployerLiability6512, and the first non-zero
         // result decides.
         if (int found = g_Offer.FindEmployerLiabilityListedActivity(&a)) return found;
         if (int found = g_Offer.FindEmployerLiabilityClassActivity(&a)) return found;
         // Row 21 is blocking and sets the trigger. A non-zero result here both lists the rule on
         // a refresh and leaves a in the trigger detail, which is read through GetTriggerDetail.
         return g_Offer.FindEmployerLiability6512(&a);
     }, NoExtraText,
     "tevékenység ZIZ-engedélyes (munkáltatói felelősség)"},
    {22, kActive, kHeadOffice, 2, 1, 1, 0, 1, ProductActivityNeedsApproval<53>, NoExtraText,
     "tevékenység ZIZ-engedélyes (termék/szolgáltatói felelősség)      [az engedélyezéséhez vagy ezt vagy a kiemelt szakref.-nél lévőt kell jelölni!]"},
    {23, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsTotalSumOverAuthority(HeadOffice); }, NoExtraText,
     "a teljes biztosítási összeg 1400 MFt feletti"},
    {24, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsMovablesSumOverAuthority(HeadOffice); }, NoExtraText,
     "ingóságok biztosítási összege 1400 MFt feletti"},
    {25, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsElectricalSumOverLimit(); }, NoExtraText,
     "elektromos berendezések biztosítási összege 100 MFt feletti"},
    {26, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return int(!g_Offer.AllElectricalEquipmentWithinAge()); }, NoExtraText,
     "elektromos berendezések 5 évnél idősebbek"},
    {27, kActive, kHeadOffice, 1, 1, 1, 1, 0,
     [](int&) { return g_Offer.IsUnlistedEquipmentOverAuthority(HeadOffice); }, NoExtraText,
     "a biztosítandó elektromos berendezés nem szerepel a tarifakönyvben (BÖ 50M Ft feletti)"},
    {28, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsComputerSumOverAuthority(HeadOffice); }, NoExtraText,
     "számítógépek biztosítási összege 100 MFt feletti"},
    {29, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsComputerAgeOverAuthority(HeadOffice); }, NoExtraText,
     "számítógépek 5 évnél idősebbek"},
    {30, kActive, kHeadOffice, 1, 1, 1, 1, 0,
     [](int&) { return g_Offer.IsGlassLimitOverAuthority(HeadOffice); }, NoExtraText,
     "üveg első kockázati limit 1000 eFt feletti"},
    {31, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsCourierRobberySumOverLimit(); }, NoExtraText,
     "küldöttrablás biztosítási összege 2 MFt feletti"},
    {32, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsInterruptionLimitOverLimit(); }, NoExtraText,
     "üzemszünet kártérítési limit 100 MFt feletti"},
    {33, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsTransitSumOverLimit(); }, NoExtraText,
     "szállítmány biztosítási összege gépjárművenként 5 MFt feletti"},
    {34, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.IsTurnoverOverAuthority(HeadOffice); }, NoExtraText,
     "nettó forgalom 3 milliárd Ft feletti (felelősségbiztosítás)"},
    {35, kActive, kHeadOffice, 1, 1, 1, 1, 1,
     [](int& a) { return g_Offer.IsGeneralLiabilityLimitOverAuthority(HeadOffice, &a); }, NoExtraText,
     "általános felelősség limite meghaladja a kiemelt szakreferensi jogosultságot"},
    {36, kActive, kHeadOffice, 1, 1, 1, 1, 1,
     [](int& a) { return g_Offer.IsEmployerLiabilityLimitOverAuthority(HeadOffice, &a); }, NoExtraText,
     "munkáltatói felelősség limite meghaladja a kiemelt szakreferensi jogosultságot"},
    {37, kActive, kHeadOffice, 1, 1, 1, 1, 1,
     [](int& a) { return g_Offer.IsProductLiabilityLimitOverAuthority(HeadOffice, &a); }, NoExtraText,
     "termék/szolgáltatói felelősség limit meghaladja a kiemelt szakreferensi jogosultságot"},
    {38, kActive, kHeadOffice, 1, 1, 0, 0, 0, ListedByHand<38>, NoExtraText,
     "termék/szolgáltatói felelősség engedélyezése, ha nincs forgalom"},
    {39, kActive, kHeadOffice, 1, 1, 0, 0, 0, ListedByHand<39>, NoExtraText,
     "üzletpolitikai engedmény"},
    {40, kActive, kHeadOffice, 1, 1, 0, 0, 0, ListedByHand<40>, NoExtraText,
     "hűség engedmény 15%"},
    {41, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return g_Offer.TariffDiscountExceedsCap(); }, NoExtraText,
     "a tarifális engedmények meghaladják a 55%-ot"},
    {42, kActive, kHeadOffice, 1, 1, 0, 0, 0, ListedByHand<42>, NoExtraText,
     "a mennyiségi engedmény (kompatibilitás miatt)"},
    {43, kActive, kHeadOffice, 1, 1, 0, 0, 0, ListedByHand<43>, NoExtraText,
     "kiemelt szakma"},
    {44, kWithdrawn, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return int(g_Offer.GetInstalmentBelowMinimum() != 0); }, NoExtraText,
     "5000 Ft alatti díjrészlet"},
    {45, kActive, kHeadOffice, 1, 1, 0, 0, 0, ListedByHand<45>, NoExtraText,
     "területi hatály kiterjesztése"},
    {46, kActive, kSenior, 1, 1, 1, 1, 0,
     [](int&) { return g_Offer.IsVandalismLimitOverAuthority(SeniorSpecialist); }, NoExtraText,
     "vandalizmus záradék és limit (max 1 MFt/év legfeljebb az ajánlat bruttó éves díja)"},
    {47, kActive, kHeadOffice, 1, 1, 1, 1, 0,
     [](int&) { return g_Offer.IsVandalismLimitOverAuthority(HeadOffice); }, NoExtraText,
     "vandalizmus záradék és limit (meghaladja a kiemelt szakrefernsi jogosultságot)"},
    {48, kActive, kSpecialist, 1, 1, 1, 1, 0,
     [](int&) { return g_Offer.IsUnlistedEquipmentOverAuthority(Specialist); }, NoExtraText,
     "a biztosítandó elektromos berendezés nem szerepel a tarifakönyvben (a BÖ legfeljebb 50 MFt)"},
    {49, kActive, kSpecialist, 1, 1, 1, 1, 1,
     [](int& a) { return g_Offer.IsGeneralLiabilityLimitOverAuthority(Specialist, &a); }, NoExtraText,
     "általános felelősség limite meghaladja a biztosításközvetítői jogosultságot, de max 100 MFt/kár és 200 MFt/év"},
    {50, kActive, kSpecialist, 1, 1, 1, 1, 1,
     [](int& a) { return g_Offer.IsEmployerLiabilityLimitOverAuthority(Specialist, &a); }, NoExtraText,
     "munkáltatói felelősség limite meghaladja a biztosításközvetítői jogosultságot, de max 100 MFt/kár és 200 MFt/év"},
    {51, kActive, kHeadOffice, 1, 1, 1, 0, 0,
     [](int&) { return int(g_Offer.FindSiteWineryLimitNeedsApproval() != 0); }, NoExtraText,
     "a borászati kártérítési limit eléri vagy meghaladja a 20 mFt kár/év értéket."},
    {52, kWithdrawn, kSenior, 2, 1, 1, 1, 1,
     [](int& a) { return g_Offer.IsProductLiabilityLimitOverAuthority(SeniorSpecialist, &a); }, NoExtraText,
     "termék/szolgáltatói felelősség limite meghaladja a szakreferensi jogosultságot, de max 25 MFt/kár és 50 MFt/év"},
    {53, kActive, kSenior, 2, 1, 1, 1, 1, ProductActivityNeedsApproval<22>, NoExtraText,
     "termék/szolgáltatói felelősség ZIZ engedélyes tevékenység esetén, de a limite max 10 MFt/kár és 30 MFt/év"},
    {54, kActive, kHeadOffice, 1, 1, 1, 0, 0, ListedByHand<54>, NoExtraText,
     "üzemszünet biztosítása naperőművek esetén"},
}};
// clang-format on
