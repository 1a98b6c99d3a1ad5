// The print gate's checks run in order over an offer: a printable base offer passes them all,
// and each case changes the base so that exactly its row is the first to stop printing.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "PrintableOffer.h"
#include "SampleOffers.h"
#include "app/shell/PrintGate.h"
#include "document/FlagSet.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CommandLine.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// The gate is always given this fixed day, never the clock, so the date rules give the same result
// on every run. A cover start on this day stops at row 88, and one on the following day passes
// (see the edges).
const COleDateTime kToday(2026, 12, 14, 0, 0, 0);

// The gate reads the global offer and its saved copy. It returns the first stop, which carries the
// row that fired and its message, or nothing when every check passes. The agent level is the
// default because most rows are tested at that level.
std::optional<PrintStop> Gate(UserMode level = UserMode::Agent) {
    // The saved copy is what the approval rows compare against. Granting approval 3 without saving
    // stops at row 7 for an agent and at row 10 at head office (see the edges).
    return FindPrintStop(PrintGateInput{g_Offer, g_SavedOffer, level, kToday});
}

// Every case below rebuilds the printable offer from scratch. So each case is one change away from
// a passing offer, and no case depends on another.
class PrintGate : public ::testing::Test {
protected:
    void SetUp() override {
        // The switches are cleared before the offer is built. Cases set "/kvx" to reach row 3 and
        // "/adm" to get past rows 1 and 85, and those switches must not carry into the next case.
        CommandLine::Set("corvalinde", "");
        SetUpPrintableOffer();
    }
    // The switches are cleared again on the way out. The row-list and warning tests do not use
    // this fixture and never reset them themselves.
    void TearDown() override { CommandLine::Set("corvalinde", ""); }
};

TEST_F(PrintGate, ThePrintableBaseOfferPassesEveryCheck) {
    const std::optional<PrintStop> stop = Gate();
    // The row and message are streamed only so that a failure shows which check fired. The
    // conditionals keep the stream from dereferencing an empty optional.
    EXPECT_FALSE(stop.has_value()) << "row " << (stop ? stop->row : 0) << ": " << (stop ? stop->message.GetString() : "");
}

// The rows are numbered where they stand, 1 to 88 in the order they run, so that a moved or a
// new check cannot shift the numbers of the others.
TEST(PrintGateRows, NumberedOneToEightyEightInTheOrderTheyRun) {
    // The vector holds 1, 2, ..., 88. The equality fails on any gap, duplicate or out-of-order row
    // in the gate's list.
    std::vector<int> expected(88);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(ListPrintGateRows(), expected);
}


// An approval granted both now and at the last save, with the printable tick: the base for the
// offer-number rows, which look at granted approvals of a policy group.
void GrantListedApproval(int id) {
    // The approval is granted and bit 0 of ApprovalFlagsB, the printable tick, is set. Only then
    // is the offer copied into the saved copy, so the approvals at save match the approvals now.
    // Copying earlier would leave row 7 firing.
    g_Offer.Approvals.AddGrantedApproval(id);
    g_Offer.ApprovalFlagsB |= 1;
    g_SavedOffer.CopyFrom(g_Offer);
}

// Every approval the changed offer needs, granted and saved with the printable tick, and an offer
// number of the prefix that the granted approvals' policy group asks for: a check behind the
// blocking approvals is reached only so.
void GrantNeededApprovals() {
    // RefreshRequiredApprovals rebuilds the entries from the offer as it is now. The case's change
    // must therefore be made before this helper runs, or the approvals it needs would not be
    // listed.
    CEngedelyezes& approvals = g_Offer.Approvals;
    approvals.RefreshRequiredApprovals();
    for (ApprovalEntry& entry : approvals.GetEntries())
        if (entry.RuleId != 0) entry.Granted = 1;
    g_Offer.ApprovalFlagsB |= 1;
    // When the granted approvals belong to policy group 2 alone, the number is switched to 60012
    // with check digit 9, the one row 31 accepts. In every other case the base number stays, and
    // it already carries the prefix group 1 asks for (see the passing-reference test).
    if (approvals.CountApprovalsInGroup(1) == 0 && approvals.CountApprovalsInGroup(2) != 0) {
        g_Offer.OfferNumber = "60012";
        g_Offer.OfferCheckDigit = "9";
    }
    // The saved copy is taken last, so it holds the grants, the tick and any new number. Otherwise
    // the gate would stop at row 7.
    g_SavedOffer.CopyFrom(g_Offer);
}

// A site of the given activity with no property sums: its electrical equipment alone keeps it a
// property site.
void EquipmentOnlySite(CTelephely& site, const char* activity) {
    // Only building, machinery and stock are zeroed. EquipmentSum is left alone, so the site still
    // counts as a property site and row 4 does not fire. Callers that want no property at all zero
    // EquipmentSum[0] themselves.
    site.ActivityIndex = ActivityRowOf(activity);
    site.BuildingOwn = site.MachineryOwn = site.StockOwn = 0;
}

// The offer's total annual premium made exactly `total` forints by a winery priced with a premium
// factor of its own (no automatic minimum): 5 000 eFt of wine at the 1 000 eFt limit, 4 per mille,
// is 20 000 Ft at factor 1.
void SetTotalAnnualPremium(unsigned total) {
    // The premium is steered through a winery on site 0 because its premium factor scales that
    // site's premium without any minimum being applied.
    CTelephely& site = g_Offer.Sites[0];
    AddWinery(site);
    // Stock equal to the winery amount keeps row 12 quiet, since that row fires only when the
    // winery amount is above the stock.
    site.StockOwn = 5'000;
    site.Winery.AutoMinimum = 0;
    // Limit index 1 is the 1 000 eFt limit. A fifth of 5 000 eFt of wine is exactly 1 000 eFt, so
    // row 16, which fires only when the limit is above a fifth, stays quiet.
    site.Winery.LimitIndex = 1;
    site.Winery.Amount = 5'000;
    // A factor of 0 leaves the winery out of the price, so the next line measures everything else
    // in the offer.
    site.Winery.PremiumFactor = 0;
    const unsigned others = g_Offer.GetTotalAnnualPremium();
    // The winery must supply the rest of the total. For example, with others at 30 000 Ft and a
    // total of 250 000 Ft, the factor is 220 000 / 20 000 = 11. The glass-limit test asserts that
    // the sum comes out exact.
    site.Winery.PremiumFactor = static_cast<double>(total - others) / 20'000;
}

// This ending is appended with CString + so the expected message matches the gate's text character
// for character.
const char* const kNotPrintable = "\nAjánlat/Kalkuláció nem nyomtatható.";

// Each case names the row expected to stop first and the change that triggers it. It also holds
// the exact message and the user level, which defaults to agent; the name only labels failures.
struct RowCase {
    int row;
    const char* name;
    std::function<void()> change;
    CString message;
    UserMode level = UserMode::Agent;
};

// The cases do not follow row order. Each case is rebuilt on its own, so it shows the first row
// its single change reaches.
TEST_F(PrintGate, EachRowStopsWithItsOwnMessageBeforeAnyLaterCheck) {
    CTelephely& site = g_Offer.Sites[0];
    CAjanlat& h = g_Offer.Header;
    const RowCase cases[] = {
        {1, "older approval bits without the printable tick", [] { g_Offer.ApprovalFlagsA = 1 << 5; },
         "A nyomtatáshoz ZIZ/szakreferensi engedély szükséges."},
        {2, "solar plant printed by an agent", [&] { AddSolarPlant(site); },
         "Az ajánlat tartalmaz naperőmű biztosítást is, a nyomtatása ZIZ felhasználó által lehetséges."},
        {3, "KVX glass limit of 200 thousand under 400 000 Ft of premium",
         [&] { CommandLine::Set("corvalinde", "/kvx"); h.GlassCoverKind = 1; h.GlassLimitChoice = 3; },
         "Az első kockázati üvegbiztosítás limite túl magas.\nA nyomtatáshoz ZIZ engedély szükséges."},
        {4, "a site without property sums",
         [&] { site.BuildingOwn = site.MachineryOwn = site.StockOwn = 0; site.EquipmentSum[0] = 0; },
         "Van olyan telephely (pl.: 1. sorszámú részletező), ahol az épület, berendezés, készlet, számítógép, elber "
         "módozatok közül egyik sem kerül biztosításra.\nAjánlat/kalkulcáció nem nyomtatható."},
        {5, "solar interruption on the electrical module no plant has",
         [&] { AddSolarPlant(site); h.SolarInterruption.Amount = 12'000; h.SolarInterruption.CoverKind = 1; h.SolarInterruption.PeriodIndex = 1; },
         "A Naperőmű üzemszünetbiztosításához választott modul nem szerepel egyik telephelyi részletezőhöz tartozó "
         "Naperőmű biztosítás esetén sem.", UserMode::HeadOffice},
        {6, "off-tariff equipment without its approval", [&] { site.EquipmentCategory[0] = 16; site.EquipmentOwnRate[0] = 20; },
         "Van olyan korlátozó feltétel, amely nem került feloldásra (lásd ZIZ), engedélyeztesse szakreferensével."},
        {7, "an approval granted since the last save", [] { g_Offer.Approvals.AddGrantedApproval(3); },
         "Megváltoztak az engedélyek, az ajánlat nem nyomtatható.\nIsmételten engedélyeztesse szakreferensével."},
        {10, "a listed approval without the printable tick",
         [] { g_Offer.Approvals.AddGrantedApproval(3); g_SavedOffer.CopyFrom(g_Offer); },
         "Hiányzik a nyomtatható \"pipa\"\n(lásd a ZIZ / Indoklás űrlapon)"},
        // 1 January 2027 to 2 January 2028 is 366 days.
        {11, "a fixed term of 366 days",
         [&] { h.TermKind = 1; h.FixedTermStart = COleDateTime(2027, 1, 1, 0, 0, 0); h.FixedTermEnd = COleDateTime(2028, 1, 2, 0, 0, 0); },
         "Határozott időtartamú ajánlat hossza maximum 1 év lehet."},
        {12, "a winery insured above its stock", [&] { AddWinery(site); site.Winery.Amount = 3'000; },
         "A(z) 1. sorszámú részletezőn a borászat biztosítási összege meghaladja a telephelyhez tartozó \"Készletek, áruk\" "
         "biztosítási összegét.\nAjánlat/kalkulcáció nem nyomtatható."},
        {17, "no product liability limit and not declined",
         [&] { h.ProductLiabilityLimitChoice = -1; h.NoProductLiability = 0; },
         "Ellenőrizze az ajánlati szintű adatoknál a termék/szolgáltatói felelősségbiztosításhoz tartozó kártérítési limit "
         "értékét\nvagy jelölje, ha nem kíván ilyen módozatot kötni.\nAjánlat/kalkulcáció nem nyomtatható."},
        {18, "a business-policy discount without approval 39", [] { g_Offer.BusinessPolicyDiscount = 5; },
         "Üzletpolitikai engedmény került beállításra, de hiányzik a megfelelő ZIZ engedély."},
        {19, "a fixed term paid by direct debit",
         [&] { h.TermKind = 1; h.FixedTermStart = COleDateTime(2027, 1, 1, 0, 0, 0); h.FixedTermEnd = COleDateTime(2027, 12, 31, 0, 0, 0); h.PaymentMethod = 0; },
         "Határozott tartamú biztosítás esetén nem adható szakreferensi, kockázati és inkasszó engedmény, illetve a "
         "díjfizetés módja nem lehet inkasszó!"},
        {20, "a fixed term ending when it starts",
         [&] { h.TermKind = 1; h.FixedTermStart = h.FixedTermEnd = COleDateTime(2027, 3, 1, 0, 0, 0); },
         "A határozott tartamú biztosításhoz tartozó kezdő- és végidőpont megadása nem megfelelő!"},
        {21, "no intermediary", [] { g_Offer.BrokerName = "  "; },
         "A nyomtatáshoz a szerződő és a biztosításközvetítő nevének megadása kötelező (lásd Fedlap)!"},
        {22, "no activity description", [&] { site.ActivityDescription = ""; },
         "Hiányzik a tevékenység pontos megnevezése a(z) 1 sorszámú részletezőn."},
        {23, "no street", [&] { site.Address.Street = " "; }, "Hiányzik az utca megadása a(z) 1 sorszámú részletezőn."},
        {24, "no floor area", [&] { site.Building.FloorArea = 0; },
         "Hiányosak az épületjellemzők a 1 sorszámú részletezőn.\nAz épület területének megadása kötelező, ha köt "
         "épületbiztosítást!"},
        {25, "occupancy not answered", [&] { site.Building.PermanentlyOccupied = 0; },
         "Hiányosak az épületjellemzők a 1 sorszámú részletezőn.\nBetörés modul kötése esetén kötelező megadni, hogy az "
         "épület állandóan lakott-e vagy sem!"},
        {27, "no payment rule", [&] { h.PaymentRule = 0; },
         "Nem rendelkezett a fizetési szabályról (első díjas/halasztott díjfizetésű).\nAjánlat/Kalkuláció nem nyomtatható."},
        {28, "a wrong check digit", [] { g_Offer.OfferCheckDigit = "4"; }, "Hibás a megadott ajánlatszám."},
        {29, "granted approvals and no offer number",
         [] { GrantListedApproval(5); g_Offer.OfferNumber = ""; g_Offer.OfferCheckDigit = ""; },
         "Nem adott, vagy nem megfelelő az ajánlatszám.\nAjánlat/Kalkuláció nem nyomtatható."},
        // 532 60012 9: doubling from the right, 4+1+0+0+3+2+6+5 = 21, so 9.
        {30, "a group-1 approval and a number starting 6",
         [] { GrantListedApproval(5); g_Offer.OfferNumber = "60012"; g_Offer.OfferCheckDigit = "9"; },
         "Az ajánlatnál alkalmazott ZIZ engedélyek alapján a megadott kötvényszámnak \"5329\"-cel kell kezdődnie!"},
        {31, "only a group-2 approval and a number starting 9", [] { GrantListedApproval(53); },
         "Az ajánlatnál alkalmazott ZIZ engedélyek alapján a megadott kötvényszámnak \"5326\"-tal kell kezdődnie!"},
        {32, "a revision without its reason", [] { g_Offer.ContractKind = 1; g_Offer.RevisedPolicyNumber = "123"; },
         "\"Az átdolgozás oka\" záradék (lásd ajánlati oldal záradék rovata!) kitöltése kötelező!"},
        {33, "a loan maturing before it starts",
         [] { g_Offer.HasLoanBeneficiary = 1; g_Offer.LoanAmount = 100;
              // The amount is nonzero, so only the order of the two dates is wrong, and row 33
              // fires rather than row 34.
              g_Offer.LoanStartDate = COleDateTime(2027, 5, 1, 0, 0, 0); g_Offer.LoanEndDate = COleDateTime(2027, 1, 1, 0, 0, 0); },
         "A hitel lejáratának későbbinek kell lennie, mint a hitel kezdetének."},
        {34, "a loan of nothing",
         [] { g_Offer.HasLoanBeneficiary = 1; g_Offer.LoanAmount = 0;
              // The dates are in order, so only the zero amount is wrong, and the stop is row 34.
              g_Offer.LoanStartDate = COleDateTime(2027, 1, 1, 0, 0, 0); g_Offer.LoanEndDate = COleDateTime(2030, 1, 1, 0, 0, 0); },
         "Ha van hitelfedezeti kedvezményezett, akkor a hitel összegének nagyobbnak kell lennie nullánál."},
        {36, "an offer without sites", [] { g_Offer.SiteCount = 0; },
         CString("Legalább egy telephely esetében meg adni az irányítószámot és a tevékenységi kódot.") + kNotPrintable},
        {37, "a vandalism clause without its approval",
         [&] { SetBit(&h.ClauseFlags, 14, true); h.VandalismLimit = "100"; },
         "A vandalizmus záradék alkalmazása ZIZ/kiemelt szakreferesi engedélyhez kötött."},
        // A deductible of 1 000 000 Ft against a site of 100 eFt in all.
        {8, "a deductible above the site's sum",
         [&] { site.BuildingOwn = 100; site.MachineryOwn = site.StockOwn = 0; site.PropertyDeductible = 6; },
         "A(z) 1. sorszámú részletezőn az alap biztosítára vonatkozó önrész magasabb értékű, mint a biztosítási összeg."
         "\nAjánlat/kalkulcáció nem nyomtatható."},
        {9, "a burglary deductible above the movables",
         [&] { site.MachineryOwn = 1; site.StockOwn = 0; site.BurglaryDeductible = 6; },
         "A(z) 1. sorszámú részletezőn a betöréses lopásra vonatkozó önrész magasabb értékű, mint a biztosítási összeg."
         "\nAjánlat/kalkulcáció nem nyomtatható."},
        {35, "a site without its postal code", [&] { site.Address.PostalCode = 0; },
         CString("Van olyan telephelyi részletező, ahol az irányítószám vagy a tevékenységi kód nem került megadásra.\n"
                 "Kérem törölje a részletezőt vagy pótolja a hiányzó adatot.") + kNotPrintable},
        {75, "an employer's limit above the general one",
         [&] { h.GeneralLiabilityLimitChoice = 0; h.EmployerLiabilityLimitChoice = 1; h.ProductLiabilityLimitChoice = 0; },
         CString("Az általános felelősség limiténél nem lehet magasabb a munkáltatói/termék limit értéke.") + kNotPrintable},
        {71, "first-loss glass without a limit", [&] { h.GlassCoverKind = 1; h.GlassLimitChoice = 9; },
         "Nem került beállításra a kockázati üvegbiztosítás limitje.\n(lásd az ajánlati adatoknál)"},
        {49, "monthly instalments under 5 000 Ft", [&] { h.PaymentMethod = 0; h.PaymentFrequency = 0; site.BuildingOwn = 5'000; },
         "A fizetési gyakoriság szerinti díjrészlet nem lehet kevesebb, mint 5 000 Ft! Kérjük, szíveskedjen módosítani a "
         "fizetési ütemet félévesre vagy évesre!"},
        {83, "monthly instalments without direct debit", [&] { h.PaymentFrequency = 0; site.BuildingOwn = 200'000; },
         "Havi díjfizetés csak inkasszó fizetési mód esetén választható!", UserMode::HeadOffice},
        {87, "a revision without the previous policy number",
         [&] { g_Offer.ContractKind = 1; h.RevisionReason = "díjcsökkentés"; SetBit(&h.ClauseFlags, 2, true); },
         "Átdolgozás esetén az előző kötvényszám(ok) megadása kötelező!"},
        {88, "cover starting today",
         [] { g_Offer.CoverStartKnown = 1; g_Offer.CoverStartDate = kToday; },
         "A kockázatviselés kezdete nem megfelelő: a biztosítási védelem legkorábban a nyomtatást követő nap 0. órájával "
         "léphet életbe!"},
        {13, "a winery priced below its minimum premium", [&] { AddWinery(site); site.Winery.AutoMinimum = 0; },
         "A(z) 1. sorszámú részletezőn a borászat díja nem éri el a díjminimum értékét.\nAjánlat/kalkulcáció nem nyomtatható."},
        // 5 000 eFt of limit against a fifth of 2 000 eFt of wine.
        {16, "a winery limit above a fifth of the wine", [&] { AddWinery(site); },
         "A(z) 1. sorszámú részletezőn a borászat kártérítési limite meghaladja a készletérték 20%-át.\n"
         "Ajánlat/kalkulcáció nem nyomtatható."},
        // 1 000 eFt is 1 000 000 Ft, above the offer's annual premium; approval 46 stays listed.
        {38, "a vandalism limit above the annual premium",
         [&] { SetBit(&h.ClauseFlags, 14, true); h.VandalismLimit = "1000"; g_Offer.Approvals.AddGrantedApproval(46); GrantNeededApprovals(); },
         CString("A vandalizmus záradék limite meghaladja a kiemelt szakreferensi jogosultságot.") + kNotPrintable},
        // 4 294 968 000 Ft: in 32 bits the product wraps round to 704 Ft and the check would pass.
        {38, "a vandalism limit whose forints need 64 bits",
         [&] { SetBit(&h.ClauseFlags, 14, true); h.VandalismLimit = "4294968"; g_Offer.Approvals.AddGrantedApproval(46); GrantNeededApprovals(); },
         CString("A vandalizmus záradék limite meghaladja a kiemelt szakreferensi jogosultságot.") + kNotPrintable},
        {41, "cash the only asset", [&] { EquipmentOnlySite(site, "5212"); site.CashSum = 1'000; },
         "Csak készpénz vagyontárgy esetén az Ajánlat/Kalkuláció nem nyomtatható."},
        {52, "employees without general liability", [&] { h.Turnover = 0; h.EmployeeCount = 5; },
         CString("Munkáltatói felelősségbiztosítás nem köthető általános felelősségbiztosítás nélkül.") + kNotPrintable},
        // Approval 53 granted instead of 22: the activity rules let the offer through, row 53 does not.
        {53, "product liability for an office (0000)",
         [&] { site.ActivityIndex = ActivityRowOf("0000"); h.Turnover = 15'000; h.NoProductLiability = 0; h.ProductLiabilityLimitChoice = 0;
               // GrantNeededApprovals runs after the activity change, so it grants whatever the
               // new activity requires and sets the group-2 number. Every approval row passes, and
               // row 53 is the first stop.
               g_Offer.Approvals.AddGrantedApproval(53); GrantNeededApprovals(); },
         CString("Termék/szolgáltatói felelősségbiztosítás tevékenységi kód 0000 esetén nem köthető.") + kNotPrintable},
        // The waiver silences the liability-class rule 20, not this search of every cover.
        {61, "pupils' liability of a liability-listed activity under the waiver",
         [&] { site.ActivityIndex = ActivityRowOf("2462"); g_Offer.ActivityApprovalWaiver = 1; h.Turnover = 0; h.PupilCount = 30;
               // Granting every needed approval clears the activity approval rows. The search over
               // every cover is what still stops the offer.
               GrantNeededApprovals(); },
         CString("Felelősségbiztosítás nem köthető ZIZ engedély nélkül\na következő tevékenységi kódok esetén:2462.") + kNotPrintable},
        {62, "an insurance agency with general liability and no property premium",
         [&] { EquipmentOnlySite(site, "6512"); h.Turnover = 15'000; h.NoProductLiability = 1; GrantNeededApprovals(); },
         CString("A 6512 tevékenységi kód esetén általános felelősségbiztosítás nem köthető ZIZ engedély nélkül!") + kNotPrintable},
        {63, "an insurance agency with product liability and no property premium",
         [&] { EquipmentOnlySite(site, "6512"); h.Turnover = 15'000; h.NoProductLiability = 0; h.ProductLiabilityLimitChoice = 0;
               // Approval 53 is granted, as in row 53's case, so the product liability cover
               // passes the approval rows and is stopped by the row specific to 6512.
               g_Offer.Approvals.AddGrantedApproval(53); GrantNeededApprovals(); },
         CString("A 6512 tevékenységi kód esetén termék felelősségbiztosítás nem köthető ZIZ engedély nélkül!") + kNotPrintable},
        {67, "funeral services above 10 million Ft of turnover at the lowest limit pair",
         [&] { site.ActivityIndex = ActivityRowOf("9303"); h.Turnover = 15'000; h.NoProductLiability = 0; h.ProductLiabilityLimitChoice = 0;
               // The turnover of 15 000 eFt is above 10 million Ft, and
               // ProductLiabilityLimitChoice 0 is the lowest limit pair the row rejects.
               GrantNeededApprovals(); },
         CString("10 millió Ft-nál magasabb árbevétel esetén a kártérítési limit nem lehet kisebb az 5/15-ös limitpárnál.") + kNotPrintable},
        {76, "computers of 50 eFt", [&] { site.ComputerSum[0] = 50; },
         "A 1. sorszámú részletezőn a számítógépek biztosítási összege nem éri el a szükséges 50.001 Ft-ot"},
        {77, "a solar plant of 6 000 eFt", [&] { AddSolarPlant(site); },
         "A 1. sorszámú részletezőn a naperőmű biztosítási összege nem éri el a szükséges 10.000.000 Ft minimumot.\n"
         "Az ajánlat nem nyomtatható.", UserMode::HeadOffice},
        {78, "a solar plant of 10 000 eFt priced below 50 000 Ft",
         [&] { AddSolarPlant(site); site.Solar.SumInsured = 10'000; site.Solar.AutoMinimum = 0; },
         "A 1. sorszámú részletezőn a naperőmű biztosítás díja nem éri el a minimális 50.000 Ft díjminimumot.\n"
         "Az ajánlat nem nyomtatható.", UserMode::HeadOffice},
        // An activity approval bit of a file, no entries and no tick; "/adm" lets row 1 by.
        {80, "an old activity approval bit without the printable tick",
         [] { CommandLine::Set("corvalinde", "/adm"); g_Offer.ApprovalFlagsA = 1 << 8; },
         "ZIZ/szakreferensi engedmények kerültek megadásra, de a nyomtatás nem került engedélyezésre!"},
        {81, "a quantity discount above 5 % under 100 000 Ft", [&] { h.QuantityDiscountChoice = 2; GrantNeededApprovals(); },
         "5%-nál magasabb mennyiségi engedmény csak akkor adható, ha \"Telephelyek éves díja összesen\" bruttó díj "
         "meghaladja a 100.000 Ft-ot."},
        {82, "a quantity discount of 20 % under 500 000 Ft",
         [&] { h.QuantityDiscountChoice = 4; SetTotalAnnualPremium(250'000); GrantNeededApprovals(); },
         "A mennyiségi engedmény mértéke a \"Telephelyek éves díja összesen\" bruttó díjtól függ,\n\n 100.000 Ft-tól 15%,\n"
         " 500.000 Ft-tól 20%,\n 1.000.000 Ft-tól 25% kedvezmény adható!\n\nA jelenlegi díj: 250000 Ft, a választott "
         "mennyiségi engedmény: 20 %."},
        {84, "a priority-trade discount for a trade not on the list", [&] { h.PriorityTradeDiscountChoice = 1; GrantNeededApprovals(); },
         "Nem mindegyik részletezőn teljesül a kiemelt szakmák engedmény alkalmazhatósága!"},
        // Activity 3511 keeps a site without property sums printable; liability is all it pays.
        {85, "liability the only premium",
         [&] { EquipmentOnlySite(site, "3511"); site.EquipmentSum[0] = 0; h.Turnover = 15'000; h.NoProductLiability = 1; },
         "Felelősségbiztosítás önmagában nem köthető!"},
        {85, "liability the only premium, at head office",
         [&] { EquipmentOnlySite(site, "3511"); site.EquipmentSum[0] = 0; h.Turnover = 15'000; h.NoProductLiability = 1; },
         "Felelősségbiztosítás önmagában nem köthető!", UserMode::HeadOffice},
    };
    // Each case starts from a fresh offer with no switches. Cases 3 and 80 set a switch, so it has
    // to be cleared for the next case.
    for (const RowCase& c : cases) {
        // The case name is attached to every failure inside this iteration, since several cases
        // share a row number.
        SCOPED_TRACE(c.name);
        CommandLine::Set("corvalinde", "");
        SetUpPrintableOffer();
        c.change();
        const std::optional<PrintStop> stop = Gate(c.level);
        // A passing offer is itself the failure. The continue keeps the next lines from
        // dereferencing an empty optional.
        if (!stop) {
            ADD_FAILURE() << "the offer passes every check";
            continue;
        }
        // The row is compared first and the message is streamed with it, so a wrong row shows
        // which check fired instead.
        EXPECT_EQ(stop->row, c.row) << stop->message.GetString();
        // The message is compared in full, including line breaks and the appended endings.
        EXPECT_EQ(stop->message, c.message);
    }
}


// Each change on the edge of a row: 0 when the offer still passes every check.
TEST_F(PrintGate, EdgesOfTheRows) {
    CAjanlat& h = g_Offer.Header;
    // Row 0 stands for an offer that still passes every check, so cases that stop and cases that
    // pass share one table.
    struct Edge {
        const char* name;
        std::function<void()> change;
        UserMode level;
        int row;
    };
    const Edge edges[] = {
        {"approvals changed, head office", [] { g_Offer.Approvals.AddGrantedApproval(3); }, UserMode::HeadOffice, 10},
        {"approvals changed, agent", [] { g_Offer.Approvals.AddGrantedApproval(3); }, UserMode::Agent, 7},
        {"a fixed term of 365 days",
         [&] { h.TermKind = 1; h.FixedTermStart = COleDateTime(2027, 1, 1, 0, 0, 0); h.FixedTermEnd = COleDateTime(2028, 1, 1, 0, 0, 0); },
         UserMode::Agent, 0},
        {"an open-ended offer with a risk discount", [&] { h.RiskDiscountChoice = 1; }, UserMode::Agent, 0},
        {"a fixed term with a risk discount",
         [&] { h.TermKind = 1; h.FixedTermStart = COleDateTime(2027, 1, 1, 0, 0, 0); h.FixedTermEnd = COleDateTime(2027, 6, 1, 0, 0, 0);
               // The same risk discount passes on an open-ended offer but stops a fixed term at
               // row 19. The discount rule therefore applies only to fixed terms.
               h.RiskDiscountChoice = 1; },
         UserMode::Agent, 19},
        {"cover starting tomorrow", [] { g_Offer.CoverStartKnown = 1; g_Offer.CoverStartDate = COleDateTime(2026, 12, 15, 0, 0, 0); },
         UserMode::Agent, 0},
        {"cover start not given", [] { g_Offer.CoverStartDate = kToday; }, UserMode::Agent, 0},
        {"no offer number at all", [] { g_Offer.OfferNumber = ""; g_Offer.OfferCheckDigit = ""; }, UserMode::Agent, 0},
        {"KVX glass limit of 150 thousand", [&] { CommandLine::Set("corvalinde", "/kvx"); h.GlassCoverKind = 1; h.GlassLimitChoice = 2; },
         UserMode::Agent, 0},
    };
    // The loop repeats the per-case reset of the row table, with a fresh offer and no switches for
    // each edge.
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        CommandLine::Set("corvalinde", "");
        SetUpPrintableOffer();
        e.change();
        const std::optional<PrintStop> stop = Gate(e.level);
        // A passing offer is mapped to row 0 so it can be compared with the table directly.
        EXPECT_EQ(stop ? stop->row : 0, e.row) << (stop ? stop->message.GetString() : "");
    }
}

// A KVX offer chooses its first-loss glass limit by its annual premium; above 400 thousand Ft of
// limit only the printable tick lets it through.
TEST_F(PrintGate, KvxGlassLimitsAgainstTheAnnualPremium) {
    struct Case {
        int limitChoice;
        unsigned premium;
        bool tick;
        int row;
    };
    // The premium thresholds are inclusive: 399 999 Ft stops at row 3 and 400 000 Ft passes for
    // limit choice 3, and the same holds at 600 000 Ft for choice 4. For choice 6 the premium does
    // not matter; only the tick decides.
    const Case cases[] = {
        {3, 399'999, true, 3}, {3, 400'000, true, 0},   // 200 thousand Ft
        {4, 599'999, true, 3}, {4, 600'000, true, 0},   // 300 thousand Ft
        {6, 400'000, false, 3}, {6, 400'000, true, 0},  // 500 thousand Ft
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limitChoice << ", " << c.premium << " Ft, tick " << c.tick);
        SetUpPrintableOffer();
        // The switch is set after the offer is rebuilt. The glass rule is read with it on.
        CommandLine::Set("corvalinde", "/kvx");
        g_Offer.Header.GlassCoverKind = 1;
        g_Offer.Header.GlassLimitChoice = c.limitChoice;
        // The premium is set before GrantNeededApprovals because adding the winery can change
        // which approvals the offer needs.
        SetTotalAnnualPremium(c.premium);
        GrantNeededApprovals();
        if (!c.tick) {
            // An approval still listed without the tick would stop at row 10 instead.
            g_Offer.ApprovalFlagsB &= ~1;
            // The offer is saved again after the tick is cleared, so the gate sees no change since
            // the save and row 7 cannot fire first.
            g_SavedOffer.CopyFrom(g_Offer);
        }
        // This checks that the factor computed by SetTotalAnnualPremium lands exactly on the
        // premium the case names.
        ASSERT_EQ(g_Offer.GetTotalAnnualPremium(), c.premium);
        const std::optional<PrintStop> stop = Gate();
        EXPECT_EQ(stop ? stop->row : 0, c.row) << (stop ? stop->message.GetString() : "");
    }
}

// Granted approvals of policy group 1 ask for a number of 5329, of group 2 alone for 5326; a number
// that passes its own check gets its reference either way.
TEST_F(PrintGate, OfferNumberPrefixesAndTheReference) {
    struct Case {
        const char* part1;
        const char* part2;
        int approval;  // granted, of group 1 (5) or 2 (53)
        int row;
        const char* reference;
    };
    // 532600129 doubled from the right: 9+2+2+0+0+6+4+3+1 = 27, so the reference ends in 3.
    const Case cases[] = {
        {"90012", "3", 5, 0, "5329001233"},
        {"60012", "9", 5, 30, "5326001293"},
        {"60012", "9", 53, 0, "5326001293"},
        {"90012", "3", 53, 31, "5329001233"},
        {"90012", "4", 5, 28, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part1 << c.part2 << " with approval " << c.approval);
        SetUpPrintableOffer();
        g_Offer.OfferNumber = c.part1;
        g_Offer.OfferCheckDigit = c.part2;
        // The reference is cleared so that its value afterwards can only come from the gate.
        g_Offer.OfferReference = "";
        GrantListedApproval(c.approval);
        const std::optional<PrintStop> stop = Gate();
        EXPECT_EQ(stop ? stop->row : 0, c.row) << (stop ? stop->message.GetString() : "");
        // The reference is written whenever the number passes its own check digit, even when row
        // 30 or 31 then stops on the prefix. A wrong check digit, row 28, leaves it empty.
        EXPECT_EQ(g_Offer.OfferReference, c.reference);
    }
}

// Liability alone may be printed only with "/adm", at every level.
TEST_F(PrintGate, LiabilityAloneNeedsTheAdministratorSwitch) {
    // Every level is tried with and without the switch, so the result can depend only on the
    // switch.
    for (const char* commandLine : {"", "/adm"}) {
        for (UserMode level : {UserMode::Agent, UserMode::Specialist, UserMode::SeniorSpecialist, UserMode::HeadOffice}) {
            SCOPED_TRACE(testing::Message() << "\"" << commandLine << "\", level " << static_cast<int>(level));
            SetUpPrintableOffer();
            CommandLine::Set("corvalinde", commandLine);
            EquipmentOnlySite(g_Offer.Sites[0], "3511");
            g_Offer.Sites[0].EquipmentSum[0] = 0;
            g_Offer.Header.Turnover = 15'000;
            g_Offer.Header.NoProductLiability = 1;
            // This guards the premise that liability is the whole premium: the site's zero sums
            // must leave no property premium.
            ASSERT_EQ(g_Offer.GetLiabilityPremiumTotal(), g_Offer.GetTotalAnnualPremium());
            const std::optional<PrintStop> stop = Gate(level);
            // *commandLine is nonzero only for "/adm". So "/adm" must pass and the empty switch
            // must stop at row 85 at every level.
            EXPECT_EQ(stop ? stop->row : 0, *commandLine ? 0 : 85) << (stop ? stop->message.GetString() : "");
        }
    }
}

// 532900123 doubled from the right: 6+2+2+0+0+9+4+3+1 = 27, so the reference ends in 3.
TEST_F(PrintGate, APassingOfferNumberWritesItsReference) {
    // The reference is cleared so that the check below sees what the gate writes for the base
    // number.
    g_Offer.OfferReference = "";
    EXPECT_FALSE(Gate().has_value());
    EXPECT_EQ(g_Offer.OfferReference, "5329001233");
}

TEST(PrintGateWarnings, UnderinsuranceAndAssetsWithoutSums) {
    // Sites are reported by index plus one, so Sites[1] appears as the 2nd site and Sites[2] as
    // the 3rd in the warning.
    SetUpOneSiteOffer();
    SetUpPropertySite(1, 20'000);
    SetUpPropertySite(2, 10'000);
    // All three sites must count before the warning can name sites 2 and 3.
    g_Offer.SiteCount = 3;
    g_Offer.Sites[1].StockOwn = 0;
    g_Offer.Sites[2].MachineryOwn = 0;
    g_Offer.Sites[2].StockOwn = 0;
    g_Offer.Sites[1].BuildingOwn = 0;
    // The warning gives one line per asset kind, in the fixed order building, machinery, stock,
    // cash. Each line lists the sites missing that sum, and a kind that no site lacks gets no
    // line.
    EXPECT_EQ(BuildAssetsWithoutSumWarning(g_Offer),
              "Az alábbi vagyontárgyakra nem adott meg biztosítási összeget:\n"
              "\népület a(z) 2. részletezőn;"
              "\ngépek, berendezések a(z) 3. részletezőn;"
              "\nkészletek, áruk a(z) 2., 3. részletezőn;"
              "\nkészpénz a(z) 1., 2., 3. részletezőn;");
    g_Offer.Sites[1].BuildingOwn = 1;
    g_Offer.Sites[1].StockOwn = 1;
    g_Offer.Sites[2].MachineryOwn = 1;
    g_Offer.Sites[2].StockOwn = 1;
    // A sum of 1 counts as given. Once no site lacks any kind, the warning is the empty string.
    for (CTelephely& site : g_Offer.Sites) site.CashSum = 1;
    EXPECT_EQ(BuildAssetsWithoutSumWarning(g_Offer), "");
}

// Site 1 of several buildings names its second building, site 2 is insured well, site 3 names
// itself: under 100 000 Ft of building sum per square metre a building may be underinsured.
TEST(PrintGateWarnings, UnderinsuranceNamesBuildingsAndSites) {
    SetUpOneSiteOffer();
    SetUpPropertySite(1, 30'000);
    SetUpPropertySite(2, 10'000);
    g_Offer.SiteCount = 3;
    CTelephely& several = g_Offer.Sites[0];
    several.SeveralBuildings = 1;
    several.BuildingCount = 2;
    several.Buildings.resize(2);
    several.Buildings[0].BuildingOwn = 20'000;   // 20 000 000 Ft on 100 m²
    several.Buildings[0].Building.FloorArea = 100;
    several.Buildings[1].BuildingOwn = 1'000;    // 1 000 000 Ft on 100 m²
    several.Buildings[1].Building.FloorArea = 100;
    several.Building.FloorArea = 1;              // the site's own figures do not count here
    g_Offer.Sites[1].Building.FloorArea = 200;   // 150 000 Ft/m²
    g_Offer.Sites[2].Building.FloorArea = 200;   // 50 000 Ft/m²
    // The building on a several-buildings site is named as site/building, as in 1/2. The first
    // building, at 200 000 Ft/m², is not named, and neither is site 2.
    EXPECT_EQ(BuildUnderinsuranceWarning(g_Offer),
              "Lehetséges, hogy a 1/2., 3. sorszámú részletezőn (vagy a részletezőhöz tartozó \"Több épület\" táblázatban) "
              "az épület alul van biztosítva!\nKérjük, hívja fel erre a szerződő figyelmét (záradék)!");
    // 10 000 eFt on 100 m² is exactly 100 000 Ft/m², and it is not warned. So only sums strictly
    // below the limit are warned.
    g_Offer.Sites[2].Building.FloorArea = 100;   // 100 000 Ft/m² exactly
    // 10 000 eFt on 100 m² also brings the second building to exactly 100 000 Ft/m², so the
    // warning becomes empty.
    several.Buildings[1].BuildingOwn = 10'000;
    EXPECT_EQ(BuildUnderinsuranceWarning(g_Offer), "");
}

// A break folds only between two plain characters, and the text's last character never folds.
// The list starts with its break, which stays beside the header's own.
TEST(PrintGateWarnings, WhichBreaksFold) {
    // FoldMissingDataText builds this header from the party name and offer number and places it
    // before the list.
    const CString header = "\nSzerződő neve: A\n\nAjánlatszám: 532900123\n";
    // Breaks between two plain characters fold to spaces, and punctuation such as "." and "("
    // counts as plain. A break next to an accented letter stays, and so does a trailing break.
    const std::pair<const char*, const char*> cases[] = {
        {"\na\nb", "\na b"},
        {"\na\nő", "\na\nő"},
        {"\né\nb", "\né\nb"},
        {"\na.\n(b", "\na. (b"},
        {"\na\n", "\na\n"},
    };
    for (const auto& [list, shown] : cases) {
        SCOPED_TRACE(list);
        const FoldedText folded = FoldMissingDataText("A", "532900123", list);
        EXPECT_EQ(folded.text, header + shown);
        // The folded form keeps enough to undo itself: RestoreLineBreaks turns the folded spaces
        // back into the original breaks.
        EXPECT_EQ(RestoreLineBreaks(folded, folded.text), header + list);
    }
}

TEST(PrintGateWarnings, FoldingKeepsEveryBreakToRestore) {
    CString list;
    // Each line ends "hiányzik\n" and the next starts with a digit, so every break between lines
    // sits between two plain characters.
    for (int line = 1; line <= 12; ++line) list.AppendFormat("%d. hiányzik\n", line);
    list += "ő\nx\nő";
    const FoldedText folded = FoldMissingDataText("Alfa Bt.", "532900123", list);
    // headerLength is the length of the unfolded header. Folding swaps one character for one, so
    // this length is also where the list starts in the folded text.
    EXPECT_EQ(folded.headerLength, CString("\nSzerződő neve: Alfa Bt.\n\nAjánlatszám: 532900123\n").GetLength());
    EXPECT_EQ(folded.text.Left(folded.headerLength), "\nSzerződő neve: Alfa Bt.\n\nAjánlatszám: 532900123 ")
        << "the first character is never folded, nor a break beside another break";
    // Offset headerLength and length 25 pick out the first two items and the start of the third,
    // with their breaks folded to spaces.
    EXPECT_EQ(folded.text.Mid(folded.headerLength, 25), "1. hiányzik 2. hiányzik 3");
    EXPECT_EQ(folded.text.Right(18), "12. hiányzik\nő\nx\nő") << "a break beside an accented letter stays";
    EXPECT_EQ(folded.foldedBreaks.size(), 12u) << "the header's last break and eleven of the list";
    // Restoring with the twelve recorded positions gives back the header and the list exactly, so
    // no break is lost in folding.
    EXPECT_EQ(RestoreLineBreaks(folded, folded.text), CString("\nSzerződő neve: Alfa Bt.\n\nAjánlatszám: 532900123\n") + list);
}

}  // namespace
