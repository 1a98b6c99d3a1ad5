// The print gate's checks run in order over an offer: a printable base offer passes them all,
// and each case changes the base so that exactly its row is the first to stop printing.
#include <gtest/gtest.h>

#include <functional>

#include "SampleOffers.h"
#include "app/shell/PrintGate.h"
#include "document/FlagSet.h"
#include "engine/CEngedelyezes.h"
#include "platform/core/CommandLine.h"

namespace {

const COleDateTime kToday(2026, 12, 14, 0, 0, 0);

// The one-site sample with its equipment in a tariff category, a payment rule chosen and the
// building's characteristics given.
void SetUpPrintableOffer() {
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.EquipmentCategory[0] = 1;
    site.EquipmentOwnRate[0] = 0;
    site.ActivityDescription = "élelmiszer-kiskereskedelem";
    site.Building.FloorArea = 240;
    site.Building.PermanentlyOccupied = 1;
    g_Offer.Header.PaymentRule = 1;
    // 532 90012 3: the Luhn sum of 5329001 2 doubling from the right is 4+1+0+0+9+2+6+5 = 27, so 3.
    g_Offer.OfferNumber = "90012";
    g_Offer.OfferCheckDigit = "3";
    g_SavedOffer.CopyFrom(g_Offer);
}

std::optional<PrintStop> Gate(UserMode level = UserMode::Agent) {
    return FindPrintStop(PrintGateInput{g_Offer, g_SavedOffer, level, kToday});
}

class PrintGate : public ::testing::Test {
protected:
    void SetUp() override {
        CommandLine::Set("corvalinde", "");
        SetUpPrintableOffer();
    }
    void TearDown() override { CommandLine::Set("corvalinde", ""); }
};

TEST_F(PrintGate, ThePrintableBaseOfferPassesEveryCheck) {
    const std::optional<PrintStop> stop = Gate();
    EXPECT_FALSE(stop.has_value()) << "row " << (stop ? stop->row : 0) << ": " << (stop ? stop->message.GetString() : "");
}


// An approval granted both now and at the last save, with the printable tick: the base for the
// offer-number rows, which look at granted approvals of a policy group.
void GrantListedApproval(int id) {
    g_Offer.Approvals.AddGrantedApproval(id);
    g_Offer.ApprovalFlagsB |= 1;
    g_SavedOffer.CopyFrom(g_Offer);
}

const char* const kNotPrintable = "\nAjánlat/Kalkuláció nem nyomtatható.";

struct RowCase {
    int row;
    const char* name;
    std::function<void()> change;
    CString message;
    UserMode level = UserMode::Agent;
};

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
              g_Offer.LoanStartDate = COleDateTime(2027, 5, 1, 0, 0, 0); g_Offer.LoanEndDate = COleDateTime(2027, 1, 1, 0, 0, 0); },
         "A hitel lejáratának későbbinek kell lennie, mint a hitel kezdetének."},
        {34, "a loan of nothing",
         [] { g_Offer.HasLoanBeneficiary = 1; g_Offer.LoanAmount = 0;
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
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        CommandLine::Set("corvalinde", "");
        SetUpPrintableOffer();
        c.change();
        const std::optional<PrintStop> stop = Gate(c.level);
        ASSERT_TRUE(stop.has_value());
        EXPECT_EQ(stop->row, c.row);
        EXPECT_EQ(stop->message, c.message);
    }
}


// Each change on the edge of a row: 0 when the offer still passes every check.
TEST_F(PrintGate, EdgesOfTheRows) {
    CAjanlat& h = g_Offer.Header;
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
               h.RiskDiscountChoice = 1; },
         UserMode::Agent, 19},
        {"cover starting tomorrow", [] { g_Offer.CoverStartKnown = 1; g_Offer.CoverStartDate = COleDateTime(2026, 12, 15, 0, 0, 0); },
         UserMode::Agent, 0},
        {"cover start not given", [] { g_Offer.CoverStartDate = kToday; }, UserMode::Agent, 0},
        {"no offer number at all", [] { g_Offer.OfferNumber = ""; g_Offer.OfferCheckDigit = ""; }, UserMode::Agent, 0},
        {"KVX glass limit of 150 thousand", [&] { CommandLine::Set("corvalinde", "/kvx"); h.GlassCoverKind = 1; h.GlassLimitChoice = 2; },
         UserMode::Agent, 0},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        CommandLine::Set("corvalinde", "");
        SetUpPrintableOffer();
        e.change();
        const std::optional<PrintStop> stop = Gate(e.level);
        EXPECT_EQ(stop ? stop->row : 0, e.row) << (stop ? stop->message.GetString() : "");
    }
}

// 532900123 doubled from the right: 6+2+2+0+0+9+4+3+1 = 27, so the reference ends in 3.
TEST_F(PrintGate, APassingOfferNumberWritesItsReference) {
    g_Offer.OfferReference = "";
    EXPECT_FALSE(Gate().has_value());
    EXPECT_EQ(g_Offer.OfferReference, "5329001233");
}

TEST(PrintGateWarnings, UnderinsuranceAndAssetsWithoutSums) {
    SetUpOneSiteOffer();
    SetUpPropertySite(1, 20'000);
    SetUpPropertySite(2, 10'000);
    g_Offer.SiteCount = 3;
    g_Offer.Sites[1].StockOwn = 0;
    g_Offer.Sites[2].MachineryOwn = 0;
    g_Offer.Sites[2].StockOwn = 0;
    g_Offer.Sites[1].BuildingOwn = 0;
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
    for (CTelephely& site : g_Offer.Sites) site.CashSum = 1;
    EXPECT_EQ(BuildAssetsWithoutSumWarning(g_Offer), "");
}

TEST(PrintGateWarnings, FoldingKeepsEveryBreakToRestore) {
    CString list;
    for (int line = 1; line <= 12; ++line) list.AppendFormat("%d. hiányzik\n", line);
    list += "ő\nx\nő";
    const FoldedText folded = FoldMissingDataText("Alfa Bt.", "532900123", list);
    EXPECT_EQ(folded.headerLength, CString("\nSzerződő neve: Alfa Bt.\n\nAjánlatszám: 532900123\n").GetLength());
    EXPECT_EQ(folded.text.Left(folded.headerLength), "\nSzerződő neve: Alfa Bt.\n\nAjánlatszám: 532900123 ")
        << "the first character is never folded, nor a break beside another break";
    EXPECT_EQ(folded.text.Mid(folded.headerLength, 25), "1. hiányzik 2. hiányzik 3");
    EXPECT_EQ(folded.text.Right(18), "12. hiányzik\nő\nx\nő") << "a break beside an accented letter stays";
    EXPECT_EQ(folded.foldedBreaks.size(), 12u) << "the header's last break and eleven of the list";
    EXPECT_EQ(RestoreLineBreaks(folded, folded.text), CString("\nSzerződő neve: Alfa Bt.\n\nAjánlatszám: 532900123\n") + list);
}

}  // namespace
