// Offer files holding values that no tariff row holds, as a damaged or foreign file may: a file the
// program wrote, its bytes changed by the test, loaded through the load button. The offer comes
// back with those values taken back as the load's range check takes them (a multiplier of 0 is
// kept), every page shows a number wherever it shows a figure, and the main window's premium is
// the same after each tab has been shown as it was after the load. So with a file whose winery
// limit awaits an approval the agent has not got: every page leaves the offer's winery premiums out.
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "AcceptanceFixture.h"
#include "ControlDescription.h"
#include "app/pages/OfferPageIds.h"
#include "document/OfferFile.h"
#include "site/SiteHandlerRules.h"
#include "tests/document/LoadNoticeText.h"
#include "tests/document/RecordFileSupport.h"

namespace {

using namespace acceptance_test;

template <class T>
std::string BytesOf(const T& value) {
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// Puts `to` over the start of the one place where the file holds `from`.
void Patch(std::string& bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.find(from, at + 1), std::string::npos) << "the bytes stand once in the file";
    bytes.replace(at, to.size(), to);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kSecondSiteTab = 2;

// Two sites with an activity each, property and liability covers; the second site's values are
// the ones the cases change, each standing in the file beside bytes that make it unique there.
void FillOffer() {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 2;
    const char* codes[] = {"5530", "5231"};
    for (int index = 0; index < 2; ++index) {
        CTelephely& site = g_Offer.Sites[index];
        site.ActivityIndex = ActivityRowOf(codes[index]);
        const ActivityClasses classes = ActivityClassesOf(site.ActivityIndex);
        site.HazardClass = classes.HazardClass;
        site.ClassRate = classes.ClassRate;
        site.BuildingOwn = 25'000 + 15'000 * index;
        site.MachineryOwn = 5'000 + index;
        site.CashSum = 800;
    }
    CTelephely& second = g_Offer.Sites[1];
    second.Address.PostalCode = 7391;
    second.Address.Name = "Raktar";
    second.Multiplier = {0.91, 0.61, 0.71, 0.72, 1.01, 0.92, 1.02, 1.03, 1.0, 1.0};
    CAjanlat& h = g_Offer.Header;
    h.Turnover = 80'000;
    h.EmployeeCount = 12;
    h.PupilCount = 20;
    h.CourierRobberySum = 1'000;
    h.InterruptionBasis = 20'000;
    h.TransitValue1 = 3'000;
    h.GeneralLiabilityLimitChoice = 1;
    h.EmployerLiabilityLimitChoice = 1;
    h.ProductLiabilityLimitChoice = 1;
    h.NoProductLiability = 0;
    double distinct = 1.11;
    for (double CAjanlat::*multiplier : CAjanlat::Multipliers) h.*multiplier = (distinct += 0.01);
}

// Answers the notice the next load shows, when it names anything.
void ExpectNotice(const std::vector<std::string>& lines) {
    if (!lines.empty()) doubles::MessageBoxes().ExpectExactly(IDOK, LoadNoticeOf(lines).c_str());
}

struct Case {
    const char* name;
    std::vector<std::string> notice;  // its lines; none when nothing is named
    std::function<void(std::string& bytes)> damage;
    std::function<void()> expectRead;                     // the offer as loaded
    std::function<void(CTavTabCtrl& tabs)> expectShown;  // what the pages show of it
    std::function<void()> prepare = [] {};              // the offer's own values before it is written
};

// Both sites wineries, the second with a limit of 20 000 eFt and more that awaits its approval,
// which an agent has not got: until it is given no winery premium of the offer is counted.
void MakeWineriesAwaitingApproval() {
    for (int index = 0; index < 2; ++index) {
        CTelephely& site = g_Offer.Sites[index];
        site.ActivityIndex = ActivityRowOf("1593");
        const ActivityClasses classes = ActivityClassesOf(site.ActivityIndex);
        site.HazardClass = classes.HazardClass;
        site.ClassRate = classes.ClassRate;
        site.StockOwn = 400'000;
        site.Winery.Amount = 400'000;
    }
    g_Offer.Sites[0].Winery.LimitIndex = 3;
    g_Offer.Sites[1].Winery.LimitIndex = 6;
}

std::string MultipliersOf(const CAjanlat& header) {
    std::string bytes;
    for (double CAjanlat::*multiplier : CAjanlat::Multipliers) bytes += BytesOf(header.*multiplier);
    return bytes;
}

std::vector<Case> Cases() {
    const CTelephely& second = g_Offer.Sites[1];
    const std::string classes = BytesOf(second.HazardClass) + BytesOf(second.ClassRate);
    const std::string activity = BytesOf(second.ActivityIndex) + BytesOf(second.BuildingOwn) + BytesOf(second.MachineryOwn);
    const std::string postalCode = BytesOf(second.Address.PostalCode) + "\x06Raktar";
    const std::string siteMultipliers = BytesOf(second.Multiplier);
    const std::string offerMultipliers = MultipliersOf(g_Offer.Header);
    const CAjanlat fresh;
    const double glass = g_Offer.Header.GlassMultiplier;
    return {
        {"offer multipliers of 0",
         {},
         [=](std::string& bytes) { Patch(bytes, offerMultipliers, std::string(offerMultipliers.size(), '\0')); },
         [] {
             for (double CAjanlat::*multiplier : CAjanlat::Multipliers) EXPECT_EQ(g_Offer.Header.*multiplier, 0.0);
         },
         [](CTavTabCtrl& tabs) {
             CWnd& page = *tabs.GetPage(0);
             // The rates before the multiplier are the tariff's own: fire class 4, liability class 2.
             for (const auto& [id, text] : {std::pair{offer_page::kCourierTariffRate, "7.50"},
                                            {offer_page::kInterruptionTariffRate, "1.68"},
                                            {offer_page::kGeneralTariffRate, "0.55"},
                                            {offer_page::kEmployerTariffRate, "1200"},
                                            {offer_page::kPupilRate, "1500"},
                                            {offer_page::kCourierPremium, "0"}})
                 EXPECT_EQ(TextOf(page, id), text) << id;
         }},
        {"multipliers below 0, above 999, not a number",
         {"Ajánlat – Belső szorzó (Küldöttrablás): -1 helyett 1 (a szorzó 0 és 999 között lehet)",
          "Ajánlat – Belső szorzó (Üzemszünet): nem szám helyett 0.85 (a szorzó nem véges szám)",
          "Ajánlat – Belső szorzó (Szállítmány): mínusz végtelen helyett 0.7 (a szorzó nem véges szám)",
          "Részletező_2 – Belső szorzó (Alapfedezet): 1000 helyett 0.85 (a szorzó 0 és 999 között lehet)",
          "Részletező_2 – Belső szorzó (Betöréses lopás és rablás): 999.5 helyett 0.6 (a szorzó 0 és 999 között "
          "lehet)"},
         [=](std::string& bytes) {
             std::string offer = offerMultipliers;
             offer.replace(8, 8, BytesOf(-1.0));
             offer.replace(16, 8, BytesOf(kNaN));
             offer.replace(24, 8, BytesOf(-kInfinity));
             Patch(bytes, offerMultipliers, offer);
             Patch(bytes, siteMultipliers, BytesOf(1000.0) + BytesOf(999.5));
         },
         [=] {
             const CAjanlat& h = g_Offer.Header;
             EXPECT_EQ(h.CourierRobberyMultiplier, fresh.CourierRobberyMultiplier);
             EXPECT_EQ(h.InterruptionMultiplier, fresh.InterruptionMultiplier);
             EXPECT_EQ(h.TransitMultiplier, fresh.TransitMultiplier);
             EXPECT_EQ(h.GlassMultiplier, glass);
             EXPECT_EQ(g_Offer.Sites[1].Multiplier[0], CTelephely().Multiplier[0]);
             EXPECT_EQ(g_Offer.Sites[1].Multiplier[1], CTelephely().Multiplier[1]);
             EXPECT_EQ(g_Offer.Sites[1].Multiplier[2], 0.71);
         },
         [](CTavTabCtrl& tabs) { EXPECT_EQ(TextOf(*tabs.GetPage(0), offer_page::kCourierMultiplierButton), "1.00"); }},
        {"a fire class of 774",
         {"Részletező_2 – Veszélyosztály (alapfedezet): 774 helyett 0 (a díjszabásban nincs ilyen veszélyosztály)",
          "Részletező_2 – Díjtétel (alapfedezet): 0.94 helyett 0 (a díjtételt a veszélyosztály határozza meg)",
          "Részletező_2 – Díjtétel (betöréses lopás és rablás): 2.3 helyett 2.1 (a díjtételt a veszélyosztály "
          "határozza meg)"},
         [=](std::string& bytes) { Patch(bytes, classes, BytesOf(std::array<int, 3>{774, 1, 3})); },
         [] {
             EXPECT_EQ(g_Offer.Sites[1].HazardClass, (std::array<int, 3>{0, 1, 3}));
             EXPECT_EQ(g_Offer.Sites[1].ClassRate, (std::array<double, 3>{0.0, 2.1, 0.65}));
         },
         [](CTavTabCtrl& tabs) {
             EXPECT_EQ(TextOf(*tabs.GetPage(kSecondSiteTab), site_sheet::kFireClassLabelId), "Veszélyosztály (0)");
         }},
        {"an activity on a heading",
         {"Részletező_2 – Tevékenység: 41 helyett nincs kiválasztva (a tevékenységjegyzék főcsoportja nem választható)"},
         [=](std::string& bytes) { Patch(bytes, activity, BytesOf(ActivityRowOf("41"))); },
         [] { EXPECT_EQ(g_Offer.Sites[1].ActivityIndex, -1); },
         [](CTavTabCtrl& tabs) {
             EXPECT_EQ(TextOf(*tabs.GetPage(kSecondSiteTab), site_sheet::kActivityButtonId), "Tev.kód: ????");
         }},
        {"a negative postal code",
         {"Részletező_2 – Irányítószám: -5 helyett nincs (az irányítószám nem lehet negatív)"},
         [=](std::string& bytes) { Patch(bytes, postalCode, BytesOf(-5)); },
         [] { EXPECT_EQ(g_Offer.Sites[1].Address.PostalCode, 0); },
         [](CTavTabCtrl& tabs) { EXPECT_EQ(TextOf(*tabs.GetPage(kSecondSiteTab), site_sheet::kPostalCodeId), "0"); }},
        {"a postal code of five digits",
         {"Részletező_2 – Irányítószám: 12345 helyett nincs (az irányítószám legfeljebb négyjegyű)"},
         [=](std::string& bytes) { Patch(bytes, postalCode, BytesOf(12345)); },
         [] { EXPECT_EQ(g_Offer.Sites[1].Address.PostalCode, 0); },
         [](CTavTabCtrl& tabs) { EXPECT_EQ(TextOf(*tabs.GetPage(kSecondSiteTab), site_sheet::kPostalCodeId), "0"); }},
        {"a four-digit postal code the directory lacks",
         {},
         [=](std::string& bytes) { Patch(bytes, postalCode, BytesOf(9998)); },
         [] { EXPECT_EQ(g_Offer.Sites[1].Address.PostalCode, 9998); },
         [](CTavTabCtrl& tabs) { EXPECT_EQ(TextOf(*tabs.GetPage(kSecondSiteTab), site_sheet::kPostalCodeId), "9998"); }},
        {"a winery limit awaiting its approval",
         {},
         [](std::string&) {},
         [] { EXPECT_EQ(g_Offer.Sites[1].Winery.LimitIndex, 6); },
         [](CTavTabCtrl& tabs) {
             EXPECT_EQ(TextOf(*tabs.GetPage(kSecondSiteTab), site_sheet::kWineryPremiumLabelId), "0");
             EXPECT_EQ(TextOf(*tabs.GetPage(0), offer_page::kSummaryWineryPremium), "0");
         },
         MakeWineriesAwaitingApproval},
    };
}

class LoadedValuesOutsideTheTariff : public AcceptanceTest {
protected:
    // Writes the offer as it is, as a program that kept other values would.
    fs::path Write(const char* name) const {
        const fs::path path = folder / name;
        SaveOfferFile(path.string().c_str());
        return path;
    }

    // What a person sees of the offer a file holds, loaded through the load button in a new run of
    // the program: every control of every page and the main window's premium, each tab shown in
    // turn. `read` looks at the offer as the load left it, before any page showed it.
    std::vector<std::string> SeenAfterLoading(const fs::path& path, const std::function<void()>& read,
                                              const std::vector<std::string>& notice = {}) {
        std::vector<std::string> seen;
        StartAgain("");
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            ExpectNotice(notice);
            Load(window, path);
            read();
            seen.push_back(TextOf(window, kPremiumLabel));
            for (int tab = 0; tab < tabs.GetPageCount(); ++tab) {
                ui::ClickTab(tabs, tab);
                control_description::DescribeTree(*tabs.GetPage(tab)->m_hWnd->widget, seen);
                seen.push_back(TextOf(window, kPremiumLabel));
            }
            window.EndDialog(IDCANCEL);
        });
        doubles::MessageBoxes().Finish();
        return seen;
    }
};

// The ticks that a record of the offer holds, given the values other than 0 and 1 that a file may
// hold: 5 and -1 in turn.
void SetTicks(int five, int minusOne) {
    CTavrin& o = g_Offer;
    o.HadPreviousClaims = five;
    o.NoTurnover = minusOne;
    o.Header.NoProductLiability = 1;  // as the program saves an offer without turnover
    o.Header.TermDiscount = five;
    o.Header.TransitTheft = minusOne;
    CTelephely& site = o.Sites[1];
    site.FlammableStructure = five;
    site.BurglaryCash = minusOne;
    site.Clauses.LightningClause = five;
    site.Clauses.UnderinsuranceClause = minusOne;
    site.Solar.Answers[2] = five;
    site.Solar.NamedPerilsModule = minusOne;
    site.Solar.SumInsured = 40'000;
    site.Solar.FixedDeductibleChoice = 3;
    site.ActivityIndex = ActivityRowOf("1593");
    site.Winery.Amount = 26'000;
    site.Winery.LimitIndex = 1;
    site.Winery.AutoMinimum = minusOne;
    o.SmeClauseFlags.Flags[3] = five;
}

// A winery on the second site (26 000 eFt at the limit of 1 000 eFt, 4 per mille: 104 000 Ft) and
// a solar plant on the first (40 000 eFt, named perils, deductible "100 000 Ft": 64 000 Ft), their
// automatic minimums off, with the premium factors given.
void SetModuleFactors(double winery, double solar) {
    CTelephely& vineyard = g_Offer.Sites[1];
    vineyard.ActivityIndex = ActivityRowOf("1593");
    const ActivityClasses classes = ActivityClassesOf(vineyard.ActivityIndex);
    vineyard.HazardClass = classes.HazardClass;
    vineyard.ClassRate = classes.ClassRate;
    vineyard.Multiplier[SiteMultiplierSlot::Winery] = 1.0;
    vineyard.Winery.Amount = 26'000;
    vineyard.Winery.LimitIndex = 1;
    vineyard.Winery.AutoMinimum = 0;
    vineyard.Winery.PremiumFactor = winery;
    CTelephely& plant = g_Offer.Sites[0];
    plant.Multiplier[SiteMultiplierSlot::Solar] = 1.0;
    plant.Solar.NamedPerilsModule = 1;
    plant.Solar.FixedDeductibleChoice = 3;
    plant.Solar.SumInsured = 40'000;
    plant.Solar.AutoMinimum = 0;
    plant.Solar.PremiumFactor = solar;
}

}  // namespace

// A tick of every record of the offer holding 5 or -1, as a file from elsewhere may: each reads as
// ticked, and the offer shows and prices on every page as the same offer with those ticks 1.
TEST_F(LoadedValuesOutsideTheTariff, TicksOtherThanZeroReadAsTicked) {
    FillOffer();
    SetTicks(1, 1);
    const fs::path ticked = Write("pipa.tvd");
    SetTicks(5, -1);
    const fs::path odd = Write("mas_pipa.tvd");
    const std::vector<std::string> seen = SeenAfterLoading(odd, [] {
        const CTavrin& o = g_Offer;
        const CTelephely& site = o.Sites[1];
        for (const int tick : {o.HadPreviousClaims, o.NoTurnover, o.Header.TermDiscount, o.Header.TransitTheft,
                               site.FlammableStructure, site.BurglaryCash, site.Clauses.LightningClause,
                               site.Clauses.UnderinsuranceClause, site.Solar.Answers[2], site.Solar.NamedPerilsModule,
                               site.Winery.AutoMinimum, o.SmeClauseFlags.Flags[3]})
            EXPECT_EQ(tick, 1);
    });
    EXPECT_EQ(seen, SeenAfterLoading(ticked, [] {}));
}

// A winery factor of -1 and a solar factor of 1 500 with the automatic minimums off, which no
// dialog takes, read as 1.0: every page shows the winery's 104 000 Ft and the same figures as the
// same offer with both factors 1.0; no premium of the offer is lowered.
TEST_F(LoadedValuesOutsideTheTariff, ModuleFactorsOutsideTheirRangeReadAsOne) {
    FillOffer();
    SetModuleFactors(1.0, 1.0);
    const fs::path plain = Write("tenyezo.tvd");
    SetModuleFactors(-1.0, 1'500.0);
    const fs::path odd = Write("mas_tenyezo.tvd");
    const std::vector<std::string> notice{
        "Részletező_1 – Belső szorzó (Naperőmű): 1500 helyett 1 (a szorzó 0 és 999 között lehet)",
        "Részletező_2 – Belső szorzó (Borászati záradék): -1 helyett 1 (a szorzó 0 és 999 között lehet)"};
    const std::vector<std::string> seen = SeenAfterLoading(
        odd,
        [] {
            EXPECT_EQ(g_Offer.Sites[1].Winery.PremiumFactor, 1.0);
            EXPECT_EQ(g_Offer.Sites[0].Solar.PremiumFactor, 1.0);
        },
        notice);
    EXPECT_EQ(seen, SeenAfterLoading(plain, [] {}));
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        ExpectNotice(notice);
        Load(window, odd);
        ui::ClickTab(tabs, kSecondSiteTab);
        EXPECT_EQ(TextOf(*tabs.GetPage(kSecondSiteTab), site_sheet::kWineryPremiumLabelId), "104.000");
        EXPECT_EQ(TextOf(*tabs.GetPage(kSecondSiteTab), site_sheet::kSummaryWineryPremiumId), "104.000");
        ui::ClickTab(tabs, 0);
        EXPECT_EQ(TextOf(*tabs.GetPage(0), offer_page::kSummaryWineryPremium), "104.000");
        window.EndDialog(IDCANCEL);
    });
}

// A solar plant of 20 000 eFt with the automatic minimum on, its premium factor from the file too
// large for the minimum to move it: 1e300 priced the plant at 0, 1e7 at 969 408 000 000 Ft. Each
// is taken from 1.0 to the factor the minimum sets, which the notice names: at 1.0 the plant's
// 1.60 per mille gives 32 000 Ft, below the 50 000 Ft minimum; 1.56 gives 1.60 × 1.56 = 2.496,
// 2.50 per mille, 50 000 Ft (1.55 gives 2.48, 49 600 Ft). The site page, the offer page and the
// premium show it as for the same file holding 1.56, as the program saves it (to head office; the
// agent sees "****" for them).
TEST_F(LoadedValuesOutsideTheTariff, SolarFactorsTheMinimumCannotMoveReadAsOneAndTheMinimumSetsThem) {
    const auto writePlant = [this](double factor, const char* name) {
        FillOffer();
        SetModuleFactors(1.0, factor);
        CTelephely& plant = g_Offer.Sites[0];
        plant.Solar.SumInsured = 20'000;
        plant.Solar.AutoMinimum = 1;
        return Write(name);
    };
    const fs::path plain = writePlant(1.56, "napelem.tvd");
    const std::vector<std::string> expected = SeenAfterLoading(plain, [] {});
    for (const auto& [factor, asNamed] : {std::pair{1e300, "1e+300"}, {1e7, "10000000"}}) {
        SCOPED_TRACE(factor);
        const fs::path odd = writePlant(factor, "napelem_tenyezo.tvd");
        const std::vector<std::string> notice{std::string("Részletező_1 – Belső szorzó (Naperőmű): ") + asNamed +
                                              " helyett 1.56 (ekkora szorzót az automatikus számítás sem állít be)"};
        EXPECT_EQ(SeenAfterLoading(odd, [] { EXPECT_EQ(g_Offer.Sites[0].Solar.PremiumFactor, 1.56); }, notice), expected);
        StartAgain("");
        g_UserMode = UserMode::HeadOffice;  // the solar premiums are shown to head office alone
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            ExpectNotice(notice);
            Load(window, odd);
            ui::ClickTab(tabs, 1);
            CWnd& sitePage = *tabs.GetPage(1);
            EXPECT_EQ(TextOf(sitePage, site_sheet::kSolarPremiumLabelId), "50.000");
            EXPECT_EQ(TextOf(sitePage, site_sheet::kSummarySolarPremiumId), "50.000");
            ui::ClickTab(tabs, 0);
            EXPECT_EQ(TextOf(*tabs.GetPage(0), offer_page::kSummarySolarPremium), "50.000");
            window.EndDialog(IDCANCEL);
        });
        doubles::MessageBoxes().Finish();
    }
}

TEST_F(LoadedValuesOutsideTheTariff, AreReadAsTheRangeCheckTakesThemAndShowNumbersOnEveryPage) {
    FillOffer();
    const std::vector<Case> cases = Cases();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillOffer();
        c.prepare();
        const fs::path written = folder / "irt.tvd";
        SaveOfferFile(written.string().c_str());
        std::string bytes = ReadFileBytes(written);
        c.damage(bytes);
        const fs::path path = folder / "serult.tvd";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        StartAgain("");
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            ExpectNotice(c.notice);
            Load(window, path);
            c.expectRead();
            const std::string premium = TextOf(window, kPremiumLabel);
            EXPECT_NE(premium, "Díj:0");
            for (int tab : {0, 2, 3, 4, 1, 0}) {
                ui::ClickTab(tabs, tab);
                EXPECT_EQ(TextOf(window, kPremiumLabel), premium) << "tab " << tab;
                EXPECT_EQ(control_description::NotANumberTexts(*tabs.GetPage(tab)->m_hWnd->widget), std::vector<std::string>{})
                    << "tab " << tab;
            }
            c.expectShown(tabs);
            window.EndDialog(IDCANCEL);
        });
        doubles::MessageBoxes().Finish();
    }
}
