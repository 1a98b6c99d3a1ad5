// A loaded offer is the same whichever site pages the program has made: a site page made for the
// first time takes nothing of the offer that the load had not taken already. With several buildings
// ticked, the building list's totals are the site's sums and its equipment and computer rows give
// way to the list; the site's clause text is the one its clause ticks make. So the main window's
// premium is the same after the load, after a click on the site's tab and after every tab, and a
// save without a change writes the same bytes in a new run of the program as in one that showed
// every tab of another offer first.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "AcceptanceFixture.h"
#include "bench/LargestOffer.h"
#include "tests/document/LoadNoticeText.h"
#include "document/OfferFile.h"
#include "site/SiteHandlerRules.h"

namespace {

using namespace acceptance_test;

constexpr int kSecondSiteTab = 2;

// Two sites; the second with "Több épület" ticked and no further building, 30 000 eFt of own
// buildings and an equipment row, which the building list (empty) replaces: the load names both.
void FillSeveralBuildingsOffer() {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 2;
    const char* codes[] = {"5530", "5231"};
    for (int index = 0; index < 2; ++index) {
        CTelephely& site = g_Offer.Sites[index];
        site.ActivityIndex = ActivityRowOfCode(codes[index]);
        const ActivityClasses classes = ActivityClassesOf(site.ActivityIndex);
        site.HazardClass = classes.HazardClass;
        site.ClassRate = classes.ClassRate;
        site.BuildingOwn = 25'000;
        site.CashSum = 800;
    }
    CTelephely& second = g_Offer.Sites[1];
    second.SeveralBuildings = 1;
    second.BuildingOwn = 30'000;
    second.CashSum = 0;
    second.EquipmentCategory[0] = 3;
    second.EquipmentSum[0] = 2'000;
    second.EquipmentName[0] = "Pénztárgép";
    g_Offer.Header.NoProductLiability = 1;
}

// Fifteen sites as large as the program takes them; every other one with several buildings whose
// list's totals are not the sums the file holds, and every site with clause ticks whose text the
// file does not hold. Two sites hold a first-risk share that the sheet sets back: site 1 a share of
// 5 % of 8 000 eFt (a limit under 2 MFt), site 2 a share of 25 % of no movables at all (its
// building list holds none).
void FillFifteenSites() {
    FillLargestOffer();
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        site.Address.PostalCode = 1051;
        site.Clauses.LightningClause = 1;
        site.Clauses.FreeTextClause = 1;
        site.Clauses.FreeText = "Saját záradék " + CString(std::to_string(index + 1).c_str());
        site.ClauseText = "régi szöveg";
        if (index % 2 == 1) site.SeveralBuildings = 1;
    }
    g_Offer.Sites[0].FirstRiskShare = 6;
    g_Offer.Sites[1].FirstRiskShare = 2;
}

// Why a site of several buildings gives up its own equipment and computer rows.
constexpr const char* kRowsGiveWay = "(több épület esetén a részletező biztosítási összegeit a további épületek adják)";

// What the load of the fifteen sites tells: the two shares set back, and on every site of several
// buildings its tables' ticks, its own equipment rows (the largest offer fills rows 1, 2 and 4) and
// computer rows given up to the building list, and the sums its list's totals replace: the list's
// 150 buildings of 100 eFt, and nothing else.
void ExpectSharesSetBack() {
    std::vector<std::string> lines{
        "Részletező_1 – Választott hányadrész (%): 5 helyett nincs (a kártérítési limit nem lehet kevesebb 2 MFt-nál)"};
    for (int site = 2; site <= 14; site += 2) {
        const std::string place = "Részletező_" + std::to_string(site) + " – ";
        lines.push_back(place + "Elektromos berendezések táblázata: a jelölés törölve " + kRowsGiveWay);
        lines.push_back(place + "Számítógépek táblázata: a jelölés törölve " + kRowsGiveWay);
        lines.push_back(place + "Elektromos berendezések 1., 2. és 4. sora: törölve " + kRowsGiveWay);
        lines.push_back(place + "Számítógépek 1–3. sora: törölve " + kRowsGiveWay);
        char own[16];  // the largest offer's own buildings: 20 000 eFt and the site's index
        std::snprintf(own, sizeof own, "20 %03d", site - 1);
        lines.push_back(place + "Épületek, építmények (saját tulajdonú): " + own + " eFt helyett 15 000 eFt " +
                        kRowsGiveWay);
        lines.push_back(place + "Gépek, berendezések (saját tulajdonú): 5 000 eFt helyett 0 eFt " + kRowsGiveWay);
        lines.push_back(place + "Készletek, áruk (saját tulajdonú): 3 000 eFt helyett 0 eFt " + kRowsGiveWay);
        lines.push_back(place + "Pénz- és értékkészlet: 500 eFt helyett 0 eFt " + kRowsGiveWay);
        if (site == 2)
            lines.push_back(place + "Választott hányadrész (%): 25 helyett nincs (a betöréses lopásra biztosított gépek "
                                    "és készletek összege 5 000 eFt alatti)");
    }
    doubles::MessageBoxes().ExpectExactly(IDOK, LoadNoticeOf(lines).c_str());
}

class LoadedOfferWhicheverPages : public AcceptanceTest {};

}  // namespace

// The figure is the building list's: the premium of the same offer whose second site holds what
// its empty list gives, no own buildings and no equipment row.
TEST_F(LoadedOfferWhicheverPages, HasOnePremiumAfterTheLoadAndAfterEveryTab) {
    FillSeveralBuildingsOffer();
    const fs::path offer = WriteOfferAndReset("tobb_epulet.tvd");
    FillSeveralBuildingsOffer();
    CTelephely& listed = g_Offer.Sites[1];
    listed.BuildingOwn = 0;
    listed.EquipmentCategory[0] = listed.EquipmentSum[0] = 0;
    listed.EquipmentName[0].Empty();
    const fs::path asListed = WriteOfferAndReset("lista_szerint.tvd");
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        Load(window, asListed);
        const std::string listFigure = TextOf(window, kPremiumLabel);
        doubles::MessageBoxes().ExpectExactly(
            IDOK, LoadNoticeOf({std::string("Részletező_2 – Elektromos berendezések 1. sora: törölve ") + kRowsGiveWay,
                                std::string("Részletező_2 – Épületek, építmények (saját tulajdonú): 30 000 eFt helyett "
                                            "0 eFt ") + kRowsGiveWay})
                      .c_str());
        Load(window, offer);
        EXPECT_EQ(TextOf(window, kPremiumLabel), listFigure) << "after the load";
        const CTelephely& second = g_Offer.Sites[1];
        EXPECT_EQ(second.BuildingOwn, 0);
        EXPECT_EQ(second.EquipmentCategory[0], 0);
        EXPECT_EQ(second.EquipmentSum[0], 0);
        ui::ClickTab(tabs, kSecondSiteTab);
        EXPECT_EQ(TextOf(window, kPremiumLabel), listFigure) << "after Részletező_2";
        for (int tab = 0; tab < tabs.GetPageCount(); ++tab) {
            ui::ClickTab(tabs, tab);
            EXPECT_EQ(TextOf(window, kPremiumLabel), listFigure) << "tab " << tab;
        }
        window.EndDialog(IDCANCEL);
    });
}

TEST_F(LoadedOfferWhicheverPages, IsSavedUnchangedAsTheSameBytesWhicheverTabsWereShownBefore) {
    FillFifteenSites();
    const fs::path offer = WriteOfferAndReset("tizenot.tvd");
    FillLargestOffer();
    g_Offer.Sites[3].Address.Name = "Másik ajánlat";
    const fs::path other = WriteOfferAndReset("masik.tvd");

    // A new run of the program: the offer loaded and saved at once.
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl&) {
        ExpectSharesSetBack();
        Load(window, offer);
        Save(window, folder / "uj_futas.tvd");
        window.EndDialog(IDCANCEL);
    });
    const std::string fresh = ReadFileBytes(folder / "uj_futas.tvd");

    // A run that showed every tab of another offer first, then of this one.
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        Load(window, other);
        for (int tab = 0; tab < tabs.GetPageCount(); ++tab) ui::ClickTab(tabs, tab);
        ExpectSharesSetBack();
        Load(window, offer);
        Save(window, folder / "lapok_utan.tvd");
        for (int tab = 0; tab < tabs.GetPageCount(); ++tab) ui::ClickTab(tabs, tab);
        Save(window, folder / "minden_ful_utan.tvd");
        window.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(ReadFileBytes(folder / "lapok_utan.tvd") == fresh) << "loaded after another offer's pages";
    EXPECT_TRUE(ReadFileBytes(folder / "minden_ful_utan.tvd") == fresh) << "after every tab";

    // The offer as saved: the building list's sums, the clause ticks' text.
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl&) {
        Load(window, folder / "uj_futas.tvd");
        const CTelephely& second = g_Offer.Sites[1];
        EXPECT_EQ(second.BuildingOwn, 150 * 100);
        EXPECT_EQ(second.EquipmentCategory, (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_EQ(second.EquipmentInTable, 0);
        EXPECT_EQ(g_Offer.Sites[0].BuildingOwn, 20'000);
        EXPECT_EQ(g_Offer.Sites[0].FirstRiskShare, 0);
        EXPECT_EQ(second.FirstRiskShare, 0);
        for (int index = 0; index < 15; ++index) {
            const CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
            EXPECT_EQ(site.ClauseText.Find("régi szöveg"), -1) << index;
            EXPECT_NE(site.ClauseText.Find("Saját záradék " + CString(std::to_string(index + 1).c_str())), -1) << index;
        }
        window.EndDialog(IDCANCEL);
    });
}
