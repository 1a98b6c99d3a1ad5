// A loaded offer depends on its file alone: every lock, tick, caption, note and list of every page,
// the main window's premium and a save without a change are what a new run of the program shows
// and writes for the same file, whichever offers the run showed before. And the load takes the
// offer as every page takes it when it is made or first shown: what that changes in a priced or
// chosen value is named in one notice right after the load, what changes no figure is done
// silently, and the offer then counts as saved.
#include <span>
#include <string>
#include <vector>

#include "AcceptanceFixture.h"
#include "WindowDescription.h"
#include "app/pages/OfferPageIds.h"
#include "bench/LargestOffer.h"
#include "document/FlagSet.h"
#include "document/OfferFile.h"
#include "site/SiteHandlerRules.h"
#include "tests/document/LoadNoticeText.h"

namespace {

using namespace acceptance_test;
using control_description::DescribeWindow;
using control_description::Differences;

using offer_page::kLessorClauseBit;

void SetActivity(CTelephely& site, const char* code) {
    site.ActivityIndex = ActivityRowOfCode(code);
    const ActivityClasses classes = ActivityClassesOf(site.ActivityIndex);
    site.HazardClass = classes.HazardClass;
    site.ClassRate = classes.ClassRate;
}

// One site of the given activity with buildings, and the liabilities priced on a turnover.
void FillOffer(const char* activity) {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 1;
    CTelephely& site = g_Offer.Sites[0];
    SetActivity(site, activity);
    site.BuildingOwn = 12'000;
    site.Address.PostalCode = 1051;
    CAjanlat& header = g_Offer.Header;
    header.Turnover = 40'000;
    header.EmployeeCount = 6;
    header.ProductLiabilityLimitChoice = 1;
    header.NoProductLiability = 0;
}

struct LoadedFile {
    const char* name;
    void (*fill)();
    // What the offer page shows for it: box 1099 ticked and enabled, note 1214 shown, the
    // turnover's caption.
    bool declinedTicked;
    bool declinedEnabled;
    bool officeNote;
    const char* turnoverCaption;
    // The notice of the load, or null.
    const char* notice = nullptr;
};

const LoadedFile kFiles[] = {
    {"forgalom_nelkul.tvd",
     [] {
         FillOffer("5530");
         g_Offer.NoTurnover = 1;
         g_Offer.Header.Turnover = 300;  // m2
         g_Offer.Header.NoProductLiability = 1;
     },
     true, false, false, "Igénybe vett terület (m2)"},
    {"iroda_zaradek_nelkul.tvd",
     [] {
         FillOffer("0000");
         g_Offer.Header.NoProductLiability = 1;
     },
     true, false, true, "Nettó éves forgalom (eFt)"},
    // Written by another program: product liability taken with every activity an office and no
    // lessor's clause. The load declines it, and says so.
    {"iroda_pipa_nelkul.tvd",
     [] { FillOffer("0000"); },
     true, false, true, "Nettó éves forgalom (eFt)",
     "Az ajánlat betöltésekor a program az alábbi adatokat módosította, mert az állományban tárolt értéküket az "
     "ajánlat nem engedi meg:\n\n• Ajánlat – Nem köt termék/szolgáltatói felelősség biztosítást: bejelölve (forgalom "
     "nélkül, illetve csak irodai tevékenységnél bérbeadói záradék nélkül nem köthető).\n\nEllenőrizze ezeket az "
     "adatokat!"},
    {"iroda_zaradekkal_limit_nelkul.tvd",
     [] {
         FillOffer("0000");
         SetBit(&g_Offer.Header.ClauseFlags, kLessorClauseBit, true);
         g_Offer.Header.NoProductLiability = 1;
         g_Offer.Header.ProductLiabilityLimitChoice = -1;
     },
     true, true, false, "Nettó éves forgalom (eFt)"},
    {"iroda_zaradekkal_limittel.tvd",
     [] {
         FillOffer("0000");
         SetBit(&g_Offer.Header.ClauseFlags, kLessorClauseBit, true);
         g_Offer.Header.NoProductLiability = 1;
     },
     true, true, false, "Nettó éves forgalom (eFt)"},
    {"munkaltatoi_limit.tvd",
     [] {
         FillOffer("5530");
         g_Offer.Header.EmployerLiabilityLimitChoice = 6;  // "25 M Ft/kár; 75 M Ft/év": above the 3 items offered
     },
     false, true, false, "Nettó éves forgalom (eFt)"},
};

class LoadedOfferAlone : public AcceptanceTest {
protected:
    struct Seen {
        std::vector<std::string> window;
        std::string saved;
    };

    // The file loaded through the main window's button, its notice answered.
    static void LoadFile(CDialog& window, const fs::path& path, const LoadedFile& file) {
        if (file.notice) doubles::MessageBoxes().ExpectExactly(IDOK, file.notice);
        Load(window, path);
    }

    // The window as the file's load leaves it, and the bytes a save without a change writes.
    Seen SeeAndSave(CDialog& window, const fs::path& saveAs) {
        Seen seen{DescribeWindow(window), {}};
        Save(window, saveAs);
        seen.saved = ReadFileBytes(saveAs);
        return seen;
    }
};

}  // namespace

TEST_F(LoadedOfferAlone, ShowsAndSavesEachFileAsANewRunDoesWhicheverFileCameBefore) {
    std::vector<fs::path> paths;
    for (const LoadedFile& file : kFiles) {
        file.fill();
        paths.push_back(WriteOfferAndReset(file.name));
    }
    std::vector<Seen> fresh;
    for (size_t f = 0; f < paths.size(); ++f) {
        SCOPED_TRACE(kFiles[f].name);
        StartAgain("");
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            LoadFile(window, paths[f], kFiles[f]);
            CWnd& offerPage = *tabs.GetPage(0);
            auto& box = static_cast<CButton&>(*offerPage.GetDlgItem(offer_page::kNoProductLiability));
            EXPECT_EQ(box.GetCheck() == BST_CHECKED, kFiles[f].declinedTicked);
            EXPECT_EQ(box.IsWindowEnabled() != FALSE, kFiles[f].declinedEnabled);
            EXPECT_EQ((offerPage.GetDlgItem(offer_page::kOfficeNote)->GetStyle() & WS_VISIBLE) != 0, kFiles[f].officeNote);
            EXPECT_EQ(TextOf(offerPage, offer_page::kTurnoverCaption), kFiles[f].turnoverCaption);
            // The employer's limit priced is the one its list shows.
            auto& employer = static_cast<CComboBox&>(*offerPage.GetDlgItem(offer_page::kEmployerLimit));
            EXPECT_EQ(employer.GetCurSel(), g_Offer.Header.EmployerLiabilityLimitChoice);
            fresh.push_back(SeeAndSave(window, folder / "uj_futas.tvd"));
            ui::Click(window, IDCANCEL);
        });
    }
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl&) {
        for (size_t before = 0; before < paths.size(); ++before) {
            for (size_t f = 0; f < paths.size(); ++f) {
                if (f == before) continue;
                SCOPED_TRACE(std::string(kFiles[f].name) + " after " + kFiles[before].name);
                LoadFile(window, paths[before], kFiles[before]);
                LoadFile(window, paths[f], kFiles[f]);
                const Seen seen = SeeAndSave(window, folder / "masodik.tvd");
                for (const std::string& difference : Differences(fresh[f].window, seen.window)) ADD_FAILURE() << difference;
                EXPECT_TRUE(seen.saved == fresh[f].saved) << "saved bytes";
            }
        }
        ui::Click(window, IDCANCEL);
    });
}

// 10 000 eFt of machinery against burglary at a first-risk share of 5 %: a limit of 500 eFt, under
// the 2 MFt the site sheet takes. The load sets the share back to none and says so, once; the
// premium is that of the same offer at no share, after the load and after every tab.
TEST_F(LoadedOfferAlone, SetsARefusedFirstRiskShareBackAtTheLoadAndSaysSoOnce) {
    const auto fill = [](int share) {
        FillOffer("5530");
        CTelephely& site = g_Offer.Sites[0];
        site.MachineryOwn = 10'000;
        site.BurglaryMachinery = 1;
        site.FirstRiskShare = share;
    };
    fill(0);
    const fs::path noShare = WriteOfferAndReset("hanyad_nelkul.tvd");
    fill(6);
    const fs::path share = WriteOfferAndReset("hanyad_5.tvd");
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        Load(window, noShare);
        const std::string figure = TextOf(window, kPremiumLabel);
        doubles::MessageBoxes().ExpectExactly(
            IDOK,
            "Az ajánlat betöltésekor a program az alábbi adatokat módosította, mert az állományban tárolt értéküket az "
        "ajánlat nem engedi meg:\n\n"
            "• Részletező_1 – Választott hányadrész (%): 5 helyett nincs (a kártérítési limit nem lehet kevesebb "
            "2 MFt-nál).\n\nEllenőrizze ezeket az adatokat!");
        Load(window, share);
        EXPECT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
        EXPECT_EQ(g_Offer.Sites[0].FirstRiskShare, 0);
        EXPECT_EQ(TextOf(window, kPremiumLabel), figure) << "after the load";
        for (int tab : {1, 0, 2, 3, 1}) {
            ui::ClickTab(tabs, tab);
            EXPECT_EQ(TextOf(window, kPremiumLabel), figure) << "tab " << tab;
        }
        EXPECT_EQ(doubles::MessageBoxes().Shown().size(), 1u) << "nothing asked at the tabs";
        ui::Click(window, IDCANCEL);  // the offer as loaded counts as saved: no question
    });
}

// A file written by another program: the party's address is not site 1's, though its tick says
// it is. The load takes site 1's address as the general-data page does, silently, and the exit
// right after the load asks nothing.
TEST_F(LoadedOfferAlone, TakesTheFirstSitesAddressUnderItsTickWithoutAQuestion) {
    FillOffer("5530");
    g_Offer.Sites[0].Address.Town = "Budapest";
    g_Offer.Sites[0].Address.Street = "Fő utca 1.";
    g_Offer.PartyAddressIsSite1 = 1;
    g_Offer.PartyPostalCode = 6720;
    g_Offer.PartyTown = "Szeged";
    g_Offer.PartyStreet = "Kárász utca 2.";
    const fs::path path = WriteOfferAndReset("cim_pipa.tvd");
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl&) {
        Load(window, path);
        EXPECT_EQ(g_Offer.PartyPostalCode, 1051);
        EXPECT_EQ(g_Offer.PartyTown, "Budapest");
        EXPECT_EQ(g_Offer.PartyStreet, "Fő utca 1.");
        EXPECT_TRUE(doubles::MessageBoxes().Shown().empty()) << "no notice: no figure changed";
        ui::Click(window, IDCANCEL);
    });
}

// 150 further buildings of 10 000 000 eFt each: the first 99 make 990 000 000 eFt, every later
// one would take the site beyond 999 999 999 eFt and is read as 0, which the notice names.
TEST_F(LoadedOfferAlone, NamesTheFurtherBuildingsReadAsZero) {
    FillOffer("5530");
    CTelephely& site = g_Offer.Sites[0];
    site.SeveralBuildings = 1;
    site.BuildingCount = CTelephely::kMaxBuildings;
    site.Buildings.resize(CTelephely::kMaxBuildings);
    for (int n = 1; n <= CTelephely::kMaxBuildings; ++n) {
        site.Buildings[static_cast<size_t>(n - 1)].Number = n;
        site.Buildings[static_cast<size_t>(n - 1)].BuildingOwn = 10'000'000;
    }
    site.BuildingOwn = 0;
    const fs::path path = WriteOfferAndReset("sok_epulet.tvd");
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        doubles::MessageBoxes().ExpectExactly(
            IDOK, LoadNoticeOf({"Részletező_1 – Épületek, építmények (saját tulajdonú): a(z) 100–150. további épület "
                                "összege 10 000 000 eFt helyett 0 eFt (az összesen nem lehet több 999 999 999 eFt-nál)"})
                      .c_str());
        Load(window, path);
        const CTelephely& loaded = g_Offer.Sites[0];
        EXPECT_EQ(loaded.Buildings[98].BuildingOwn, 10'000'000);
        EXPECT_EQ(loaded.Buildings[99].BuildingOwn, 0);
        EXPECT_EQ(loaded.BuildingOwn, 990'000'000);
        ui::ClickTab(tabs, 1);
        EXPECT_EQ(TextOf(*tabs.GetPage(1), kBuildingSum), "990,000,000");
        ui::Click(window, IDCANCEL);
    });
}

// A file written elsewhere: a site of several buildings that also holds equipment rows 1 and 3 and
// computer row 2 of its own. The further buildings give the site's sums, so its own rows give way,
// and the notice names the rows it cleared; the building's sum stays the site's.
TEST_F(LoadedOfferAlone, NamesTheOwnRowsASiteOfSeveralBuildingsGivesUp) {
    FillOffer("5530");
    CTelephely& site = g_Offer.Sites[0];
    site.SeveralBuildings = 1;
    site.BuildingCount = 1;
    site.Buildings.resize(1);
    site.Buildings[0].Number = 1;
    site.Buildings[0].BuildingOwn = 20'000;
    site.EquipmentCategory[0] = 1;
    site.EquipmentSum[0] = 500;
    site.EquipmentName[2] = "Pénztárgép";
    site.ComputerSum[1] = 300;
    const fs::path path = WriteOfferAndReset("sorok.tvd");
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl&) {
        const char* why = "(több épület esetén a részletező biztosítási összegeit a további épületek adják)";
        doubles::MessageBoxes().ExpectExactly(
            IDOK, LoadNoticeOf({std::string("Részletező_1 – Elektromos berendezések 1. és 3. sora: törölve ") + why,
                                std::string("Részletező_1 – Számítógépek 2. sora: törölve ") + why})
                      .c_str());
        Load(window, path);
        const CTelephely& loaded = g_Offer.Sites[0];
        EXPECT_EQ(loaded.EquipmentSum[0], 0);
        EXPECT_TRUE(loaded.EquipmentName[2].IsEmpty());
        EXPECT_EQ(loaded.ComputerSum[1], 0);
        EXPECT_EQ(loaded.BuildingOwn, 20'000);
        ui::Click(window, IDCANCEL);
    });
}

// A file another program wrote: own buildings of 1 500 000 000 eFt on site 1, a single further
// building of as much on site 2, a loyalty discount outside its list and a courier multiplier of
// 5 000. Each is named in the one notice, with the file's value and the value taken, and the offer
// is priced with the values taken: no building cover, no discount, and the courier's 4 000 eFt at
// the tariff's 7.50 per mille times 1: 30 000 Ft, the offer's only premium, yearly, after the load
// and on every tab. The offer as loaded counts as saved.
TEST_F(LoadedOfferAlone, NamesEveryValueTheLoadTakesBackAndPricesTheValuesTaken) {
    g_Offer.ResetAll();
    g_Offer.SiteCount = 2;
    for (CTelephely& site : std::span(g_Offer.Sites).first(2)) SetActivity(site, "5530");
    g_Offer.Sites[0].BuildingOwn = 1'500'000'000;
    CTelephely& second = g_Offer.Sites[1];
    second.SeveralBuildings = 1;
    second.BuildingCount = 1;
    second.Buildings.resize(1);
    second.Buildings[0].Number = 1;
    second.Buildings[0].BuildingOwn = 1'500'000'000;
    CAjanlat& header = g_Offer.Header;
    header.PaymentFrequency = 3;  // yearly
    header.GeneralLiabilityLimitChoice = header.EmployerLiabilityLimitChoice = header.ProductLiabilityLimitChoice = -1;
    header.NoProductLiability = 1;
    header.CourierRobberySum = 4'000;
    header.CourierRobberyMultiplier = 5'000;
    header.LoyaltyDiscountChoice = 9;
    const fs::path path = WriteOfferAndReset("tiz_jegy.tvd");
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        doubles::MessageBoxes().ExpectExactly(
            IDOK,
            LoadNoticeOf({"Ajánlat – Hűség engedmény: 9 helyett 0 % (a választható lehetőségek között nincs ilyen)",
                          "Ajánlat – Belső szorzó (Küldöttrablás): 5000 helyett 1 (a szorzó 0 és 999 között lehet)",
                          "Részletező_1 – Épületek, építmények (saját tulajdonú): 1 500 000 000 eFt helyett 0 eFt (az "
                          "összeg nem lehet több 999 999 999 eFt-nál)",
                          "Részletező_2 – Épületek, építmények (saját tulajdonú): a(z) 1. további épület összege "
                          "1 500 000 000 eFt helyett 0 eFt (az összeg nem lehet több 999 999 999 eFt-nál)"})
                .c_str());
        Load(window, path);
        EXPECT_EQ(g_Offer.Sites[0].BuildingOwn, 0);
        EXPECT_EQ(g_Offer.Sites[1].Buildings[0].BuildingOwn, 0);
        EXPECT_EQ(g_Offer.Sites[1].BuildingOwn, 0);
        EXPECT_EQ(g_Offer.Header.LoyaltyDiscountChoice, 0);
        EXPECT_EQ(g_Offer.Header.CourierRobberyMultiplier, 1.0);
        EXPECT_EQ(TextOf(window, kPremiumLabel), "Díj:30.000") << "after the load";
        for (int tab : {1, 2, 0}) {
            ui::ClickTab(tabs, tab);
            EXPECT_EQ(TextOf(window, kPremiumLabel), "Díj:30.000") << "tab " << tab;
        }
        CWnd& offerPage = *tabs.GetPage(0);
        EXPECT_EQ(TextOf(offerPage, offer_page::kCourierTariffRate), "7.50");
        EXPECT_EQ(TextOf(offerPage, offer_page::kCourierMultiplierButton), "1.00");
        EXPECT_EQ(TextOf(offerPage, offer_page::kCourierPremium), "30.000");
        ui::ClickTab(tabs, 1);
        EXPECT_EQ(TextOf(*tabs.GetPage(1), kBuildingSum), "") << "as a sum never typed";
        ui::ClickTab(tabs, 2);
        EXPECT_EQ(TextOf(*tabs.GetPage(2), kBuildingSum), "0") << "the further buildings' total";
        EXPECT_EQ(doubles::MessageBoxes().Shown().size(), 1u) << "one notice, nothing asked at the tabs";
        ui::Click(window, IDCANCEL);
    });
}
