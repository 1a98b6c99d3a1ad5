// A loaded offer depends on its file alone: every lock, tick, caption, note, list and scroll
// position of every page, the main window's premium and a save without a change are what a new run
// of the program shows and writes for the same file, whichever offers the run showed before, and
// what the file's offer calls for, worked out by hand. And the load takes the
// offer as every page takes it when it is made or first shown: what that changes in a priced or
// chosen value is named in one notice right after the load, what changes no figure is done
// silently, and the offer then counts as saved.
#include <span>
#include <string>
#include <vector>

#include "AcceptanceFixture.h"
#include "OneSiteOffer.h"
#include "ApprovalSheetDriver.h"
#include "WindowDescription.h"
#include "app/dialogs/ApprovalSheetIds.h"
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
using offer_page::kProductWithoutTurnoverBit;

// Approval rule 38, product/service liability without a turnover, granted as the sheet grants it.
void GrantProductLiabilityWithoutTurnover() {
    g_Offer.Approvals.AddGrantedApproval(38);
    SetBit(&g_Offer.ApprovalFlagsB, kProductWithoutTurnoverBit, true);
}

void FillNoTurnover() {
    FillOneSiteOffer("5530");
    g_Offer.NoTurnover = 1;
    g_Offer.Header.Turnover = 300;  // m2
}

void FillOfficesWithoutLessorsClause() { FillOneSiteOffer("0000"); }

void FillOfficesWithLessorsClause() {
    FillOneSiteOffer("0000");
    SetBit(&g_Offer.Header.ClauseFlags, kLessorClauseBit, true);
}

bool Ticked(CWnd& offerPage) {
    return static_cast<CButton*>(offerPage.GetDlgItem(offer_page::kNoProductLiability))->GetCheck() == BST_CHECKED;
}

void Declined(int limit) {
    g_Offer.Header.NoProductLiability = 1;
    g_Offer.Header.ProductLiabilityLimitChoice = limit;
}

struct LoadedFile {
    const char* name;
    void (*fill)();
    // What the offer page shows for it, worked out by hand: box 1099 ticked and enabled, note 1214
    // shown, the turnover's caption, the main window's premium; the cover-start picker enabled;
    // the business-policy discount's caption, list and value shown.
    bool declinedTicked;
    bool declinedEnabled;
    bool officeNote;
    const char* turnoverCaption;
    const char* premium;
    bool coverStartEnabled = false;
    bool businessPolicyShown = false;
    // The notice of the load, or null.
    const char* notice = nullptr;
    // The direct-debit discount's list enabled.
    bool directDebitDiscountEnabled = false;
};

const char* const kNoTurnover = "Igénybe vett terület (m2)";
const char* const kTurnover = "Nettó éves forgalom (eFt)";

// The premiums, paid quarterly (6 % added). The site: 12 000 eFt of buildings at 1.48 ‰ for the
// restaurant (5530), 17 760 Ft, or at 1.19 ‰ for an office (0000), 14 280 Ft. Liability, class 1
// for both: on 40 000 eFt of turnover the general 0.40 ‰ and the product/service 0.80 ‰, both
// times the degression 0.60, make 9 600 and 19 200 Ft; without turnover, on 300 m2, 30 and 60 Ft
// a m2 make 9 000 and 18 000 Ft; the employer's 900 Ft a head for 6 make 5 400 Ft.
// Offices, product liability declined: (14 280 + 9 600 + 5 400) × 1.06 = 31 036.8.
const char* const kOfficesDeclined = "Díj:31.037";
// Offices with product liability: (14 280 + 9 600 + 5 400 + 19 200) × 1.06 = 51 388.8.
const char* const kOffices = "Díj:51.389";
// No turnover, product liability declined: (17 760 + 9 000 + 5 400) × 1.06 = 34 089.6.
const char* const kNoTurnoverDeclined = "Díj:34.090";

const LoadedFile kFiles[] = {
    {"forgalom_nelkul.tvd", [] { FillNoTurnover(); Declined(1); }, true, false, false, kNoTurnover, kNoTurnoverDeclined},
    {"iroda_zaradek_nelkul.tvd", [] { FillOfficesWithoutLessorsClause(); Declined(1); }, true, false, true, kTurnover,
     kOfficesDeclined},
    // Written by another program: product liability taken with every activity an office and no
    // lessor's clause. The load declines it, and says why.
    {"iroda_pipa_nelkul.tvd", FillOfficesWithoutLessorsClause, true, false, true, kTurnover, kOfficesDeclined, false, false,
     "Az ajánlat betöltésekor a program az alábbi adatokat módosította, mert az állományban tárolt értéküket az "
     "ajánlat nem engedi meg:\n\n• Ajánlat – Nem köt termék/szolgáltatói felelősség biztosítást: bejelölve (csak "
     "irodai (0000) tevékenységnél bérbeadói záradék nélkül nem köthető).\n\nEllenőrizze ezeket az adatokat!"},
    {"forgalom_nelkul_pipa_nelkul.tvd", FillNoTurnover, true, false, false, kNoTurnover, kNoTurnoverDeclined, false, false,
     "Az ajánlat betöltésekor a program az alábbi adatokat módosította, mert az állományban tárolt értéküket az "
     "ajánlat nem engedi meg:\n\n• Ajánlat – Nem köt termék/szolgáltatói felelősség biztosítást: bejelölve (forgalom "
     "nélkül nem köthető).\n\nEllenőrizze ezeket az adatokat!"},
    {"iroda_zaradekkal_limit_nelkul.tvd", [] { FillOfficesWithLessorsClause(); Declined(-1); }, true, true, false,
     kTurnover, kOfficesDeclined},
    {"iroda_zaradekkal_limittel.tvd", [] { FillOfficesWithLessorsClause(); Declined(1); }, true, true, false, kTurnover,
     kOfficesDeclined},
    {"iroda_zaradekkal.tvd", FillOfficesWithLessorsClause, false, true, false, kTurnover, kOffices},
    {"munkaltatoi_limit.tvd",
     [] {
         FillOneSiteOffer("5530");
         g_Offer.Header.EmployerLiabilityLimitChoice = 6;  // "25 M Ft/kár; 75 M Ft/év": above the 3 items offered
     },
     // The employer's 900 Ft a head times the limit's 1.65: 1 485 Ft for 6 heads, 8 910 Ft;
     // (17 760 + 9 600 + 8 910 + 19 200) × 1.06 = 58 798.2.
     false, true, false, kTurnover, "Díj:58.798"},
    // Approval rule 38 lets an offer without turnover, or of offices without the lessor's clause,
    // have product liability: the box keeps the file's tick, with or without a limit.
    {"forgalom_nelkul_38_pipa.tvd", [] { FillNoTurnover(); GrantProductLiabilityWithoutTurnover(); Declined(1); }, true,
     true, false, kNoTurnover, kNoTurnoverDeclined},
    {"forgalom_nelkul_38_pipa_limit_nelkul.tvd",
     [] { FillNoTurnover(); GrantProductLiabilityWithoutTurnover(); Declined(-1); }, true, true, false, kNoTurnover,
     kNoTurnoverDeclined},
    // (17 760 + 9 000 + 5 400 + 18 000) × 1.06 = 53 169.6.
    {"forgalom_nelkul_38.tvd", [] { FillNoTurnover(); GrantProductLiabilityWithoutTurnover(); }, false, true, false,
     kNoTurnover, "Díj:53.170"},
    {"iroda_38_pipa.tvd",
     [] { FillOfficesWithoutLessorsClause(); GrantProductLiabilityWithoutTurnover(); Declined(1); }, true, true, true,
     kTurnover, kOfficesDeclined},
    {"iroda_38_pipa_limit_nelkul.tvd",
     [] { FillOfficesWithoutLessorsClause(); GrantProductLiabilityWithoutTurnover(); Declined(-1); }, true, true, true,
     kTurnover, kOfficesDeclined},
    {"iroda_38.tvd", [] { FillOfficesWithoutLessorsClause(); GrantProductLiabilityWithoutTurnover(); }, false, true,
     true, kTurnover, kOffices},
    // What a page kept from the offer before would show: the cover start known enables its picker,
    // a business-policy discount shows its caption, list and value; nothing hides them again.
    {"kezdet_ismert.tvd",
     [] {
         FillOneSiteOffer("5530");
         g_Offer.CoverStartKnown = 1;
         g_Offer.CoverStartDate = COleDateTime(2027, 3, 1, 0, 0, 0);
     },
     // (17 760 + 9 600 + 5 400 + 19 200) × 1.06 = 55 077.6.
     false, true, false, kTurnover, "Díj:55.078", true},
    {"uzletpolitikai_2.tvd",
     [] {
         FillOneSiteOffer("5530");
         g_Offer.BusinessPolicyDiscount = 2;
     },
     // 51 960 less 2 %, then 6 % added: 53 976.05.
     false, true, false, kTurnover, "Díj:53.976", false, true},
    // Paid by direct debit: its discount may be chosen for an open-ended term, not for a fixed one.
    {"inkasszo.tvd",
     [] {
         FillOneSiteOffer("5530");
         g_Offer.Header.PaymentMethod = 0;
     },
     false, true, false, kTurnover, "Díj:55.078", false, false, nullptr, true},
    {"hatarozott_inkasszo.tvd",
     [] {
         FillOneSiteOffer("5530");
         CAjanlat& h = g_Offer.Header;
         h.PaymentMethod = 0;
         h.TermKind = 1;
         h.FixedTermStart = COleDateTime(2027, 3, 1, 0, 0, 0);
         h.FixedTermEnd = COleDateTime(2027, 9, 1, 0, 0, 0);
     },
     // A fixed term is paid in one sum, without the surcharge, reduced by the short-term rate of
     // six months, 40 %: 51 960 × 0.60 = 31 176.
     false, true, false, kTurnover, "Díj:31.176"},
};

// Each file of the table is loaded in a new run of the program and after each other file, whose
// every page was shown and scrolled down first.
class LoadedOfferAlone : public AcceptanceTest {
protected:
    struct Seen {
        std::vector<std::string> window;
        std::string saved;
    };

    // Every file of the table written into the test's folder.
    std::vector<fs::path> WriteFiles() {
        std::vector<fs::path> paths;
        for (const LoadedFile& file : kFiles) {
            file.fill();
            paths.push_back(WriteOfferAndReset(file.name));
        }
        return paths;
    }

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

    // What the offer page and the main window show of the file, as the table states it.
    static void ExpectShown(CDialog& window, CTavTabCtrl& tabs, const LoadedFile& file) {
        CWnd& offerPage = *tabs.GetPage(0);
        const auto shown = [&offerPage](int id) { return (offerPage.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; };
        auto& box = static_cast<CButton&>(*offerPage.GetDlgItem(offer_page::kNoProductLiability));
        EXPECT_EQ(box.GetCheck() == BST_CHECKED, file.declinedTicked);
        EXPECT_EQ(box.IsWindowEnabled() != FALSE, file.declinedEnabled);
        EXPECT_EQ(offerPage.GetDlgItem(offer_page::kProductLimit)->IsWindowEnabled() != FALSE, file.declinedEnabled)
            << "the product limit list with the box";
        EXPECT_EQ(shown(offer_page::kOfficeNote), file.officeNote);
        EXPECT_EQ(TextOf(offerPage, offer_page::kTurnoverCaption), file.turnoverCaption);
        EXPECT_EQ(TextOf(window, kPremiumLabel), file.premium);
        EXPECT_EQ(offerPage.GetDlgItem(offer_page::kCoverStart)->IsWindowEnabled() != FALSE, file.coverStartEnabled);
        EXPECT_EQ(offerPage.GetDlgItem(offer_page::kDirectDebitList)->IsWindowEnabled() != FALSE,
                  file.directDebitDiscountEnabled);
        for (int id : {offer_page::kBusinessPolicyCaption, offer_page::kBusinessPolicyList, offer_page::kBusinessPolicyValue})
            EXPECT_EQ(shown(id), file.businessPolicyShown) << id;
        // The employer's limit priced is the one its list shows.
        auto& employer = static_cast<CComboBox&>(*offerPage.GetDlgItem(offer_page::kEmployerLimit));
        EXPECT_EQ(employer.GetCurSel(), g_Offer.Header.EmployerLiabilityLimitChoice);
    }

    // Every tab shown in turn, the table's figures checked on each; the tall pages scrolled down.
    static void ShowEveryTab(CDialog& window, CTavTabCtrl& tabs, const LoadedFile& file, bool scroll) {
        for (int tab = 0; tab < tabs.GetPageCount(); ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            ui::ClickTab(tabs, tab);
            CWnd& page = *tabs.GetPage(tab);
            if (scroll && page.GetStyle() & WS_VSCROLL)
                for (int step = 0; step < 3; ++step) ui::UseVerticalScrollBar(page, SB_PAGEDOWN);
            ExpectShown(window, tabs, file);
        }
    }
};

class EachLoadedFile : public LoadedOfferAlone, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(EachLoadedFile, ShowsAndSavesTheFileAsANewRunDoesWhicheverFileCameBefore) {
    const std::vector<fs::path> paths = WriteFiles();
    const size_t f = GetParam();
    const LoadedFile& file = kFiles[f];
    // A new run: the file's figures, every control of every page, and no question at the exit
    // right after the load and every tab.
    std::vector<std::string> fresh;
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        LoadFile(window, paths[f], file);
        ExpectShown(window, tabs, file);
        fresh = DescribeWindow(window);
        ShowEveryTab(window, tabs, file, false);
        ui::Click(window, IDCANCEL);
    });
    // A new run: the bytes of a save without a change.
    std::string freshSaved;
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl&) {
        LoadFile(window, paths[f], file);
        Save(window, folder / "uj_futas.tvd");
        freshSaved = ReadFileBytes(folder / "uj_futas.tvd");
        ui::Click(window, IDCANCEL);
    });
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        for (size_t before = 0; before < paths.size(); ++before) {
            if (before == f) continue;
            SCOPED_TRACE(std::string(file.name) + " after " + kFiles[before].name);
            LoadFile(window, paths[before], kFiles[before]);
            ShowEveryTab(window, tabs, kFiles[before], true);
            LoadFile(window, paths[f], file);
            const Seen seen = SeeAndSave(window, folder / "masodik.tvd");
            for (const std::string& difference : Differences(fresh, seen.window)) ADD_FAILURE() << difference;
            EXPECT_TRUE(seen.saved == freshSaved) << "saved bytes";
            ExpectShown(window, tabs, file);
        }
        ui::Click(window, IDCANCEL);
    });
}

INSTANTIATE_TEST_SUITE_P(LoadedOfferAlone, EachLoadedFile, ::testing::Range<size_t>(0, std::size(kFiles)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = kFiles[info.param].name;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

// Head office grants approval rule 38 on the sheet for an offer whose product liability is locked:
// the box opens, unticked, once. The user ticks it, and it keeps the tick when the sheet is closed
// after another approval changed, on every tab, through the program's own save and load (no
// question at the exit, the same bytes saved again) and in a new run. Withdrawing the approval
// locks the box ticked again.
TEST_F(LoadedOfferAlone, KeepsTheDeclinedProductLiabilityUnderApproval38AsTheUserTickedIt) {
    struct Case {
        const char* name;
        void (*fill)();
        const char* premium;
    } const cases[] = {
        {"no turnover", FillNoTurnover, kNoTurnoverDeclined},
        {"offices without the lessor's clause", FillOfficesWithoutLessorsClause, kOfficesDeclined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.fill();
        Declined(1);
        const fs::path locked = WriteOfferAndReset("zarolt.tvd");
        const fs::path own = folder / "sajat.tvd";
        const fs::path again = folder / "sajat_ujra.tvd";
        StartAgain("");
        g_UserMode = UserMode::HeadOffice;
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            CWnd& offerPage = *tabs.GetPage(0);
            const auto expectBox = [&](bool ticked, bool enabled, const char* when) {
                EXPECT_EQ(Ticked(offerPage), ticked) << when;
                EXPECT_EQ(IsEnabled(offerPage, offer_page::kNoProductLiability), enabled) << when;
                EXPECT_EQ(IsEnabled(offerPage, offer_page::kProductLimit), enabled) << when;
            };
            const auto onTheSheet = [&](int rule) {
                doubles::Dialogs().Expect(CDlgAdmin::IDD, [rule](CDialog& sheet) {
                    approval_test::ClickRule(sheet, rule);
                    ui::Click(sheet, approval_sheet::kCloseButton);
                });
                ui::Click(window, main_window::kApprovalsButton);
            };
            Load(window, locked);
            expectBox(true, false, "loaded");
            onTheSheet(38);
            expectBox(false, true, "38 granted");
            ui::ClickTab(tabs, 0);
            ui::Click(offerPage, offer_page::kNoProductLiability);
            expectBox(true, true, "ticked");
            onTheSheet(39);
            expectBox(true, true, "39 granted");
            EXPECT_EQ(TextOf(window, kPremiumLabel), c.premium);
            for (int tab = 0; tab < tabs.GetPageCount(); ++tab) {
                ui::ClickTab(tabs, tab);
                expectBox(true, true, ("tab " + std::to_string(tab)).c_str());
            }
            Save(window, own);
            EXPECT_EQ(g_Offer.Header.NoProductLiability, 1) << "as saved";
            Load(window, own);
            expectBox(true, true, "saved and loaded");
            EXPECT_EQ(TextOf(window, kPremiumLabel), c.premium);
            Save(window, again);
            EXPECT_TRUE(ReadFileBytes(again) == ReadFileBytes(own)) << "saved again unchanged";
            onTheSheet(38);
            expectBox(true, false, "38 withdrawn");
            EXPECT_EQ(TextOf(window, kPremiumLabel), c.premium);
            doubles::MessageBoxes().Expect(IDNO, "Kívánja menteni sajat_ujra.tvd változásait?");
            ui::Click(window, IDCANCEL);
        });
        StartAgain("");
        Run([&](CDialog& window, CTavTabCtrl& tabs) {
            Load(window, own);
            EXPECT_TRUE(Ticked(*tabs.GetPage(0)));
            EXPECT_TRUE(IsEnabled(*tabs.GetPage(0), offer_page::kNoProductLiability));
            ui::Click(window, IDCANCEL);  // no question
        });
    }
}

// A new offer's page is what the same offer shows saved and loaded in a new run: every control of
// the offer page, the glass limit list among them, greyed with its caption while the glass is
// itemised.
TEST_F(LoadedOfferAlone, ANewOfferShowsWhatTheSameOfferSavedAndLoadedShows) {
    const fs::path saved = folder / "uj_ajanlat.tvd";
    const auto describe = [](CTavTabCtrl& tabs) {
        std::vector<std::string> lines;
        control_description::DescribeTree(*tabs.GetPage(0)->m_hWnd->widget, lines);
        return lines;
    };
    std::vector<std::string> asNew;
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        asNew = describe(tabs);
        CWnd& offerPage = *tabs.GetPage(0);
        EXPECT_TRUE(Ticked(offerPage)) << "no product liability, as the new offer holds it";
        ASSERT_TRUE(static_cast<CButton*>(offerPage.GetDlgItem(offer_page::kGlassItemised))->GetCheck() == BST_CHECKED);
        EXPECT_FALSE(IsEnabled(offerPage, offer_page::kGlassLimitList));
        EXPECT_FALSE(IsEnabled(offerPage, offer_page::kGlassLimitCaption));
        Save(window, saved);
        ui::Click(window, IDCANCEL);
    });
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        Load(window, saved);
        for (const std::string& difference : Differences(asNew, describe(tabs))) ADD_FAILURE() << difference;
        ui::Click(window, IDCANCEL);
    });
}

// 10 000 eFt of machinery against burglary at a first-risk share of 5 %: a limit of 500 eFt, under
// the 2 MFt the site sheet takes. The load sets the share back to none and says so, once; the
// premium is that of the same offer at no share, after the load and after every tab.
TEST_F(LoadedOfferAlone, SetsARefusedFirstRiskShareBackAtTheLoadAndSaysSoOnce) {
    const auto fill = [](int share) {
        FillOneSiteOffer("5530");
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
    FillOneSiteOffer("5530");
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
// one would take the site beyond 999 999 999 eFt and is read as 0, which the notice names, and so
// is the site's own buildings' sum of the file, 0, which the list's total replaces.
TEST_F(LoadedOfferAlone, NamesTheFurtherBuildingsReadAsZero) {
    FillOneSiteOffer("5530");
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
            IDOK, LoadNoticeOf({"Részletező_1 – Több épület – Épületek, építmények (saját tulajdonú): a(z) 100–150. "
                                "további épület "
                                "összege 10 000 000 eFt helyett 0 eFt (az összeg nem lehet több 999 999 999 eFt-nál)",
                                "Részletező_1 – Épületek, építmények (saját tulajdonú): 0 eFt helyett 990 000 000 eFt "
                                "(több épület esetén a részletező biztosítási összegeit a további épületek adják)"})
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
// and the notice names the rows it cleared; the building's sum is the site's, named as it replaces
// the file's 12 000 eFt.
TEST_F(LoadedOfferAlone, NamesTheOwnRowsASiteOfSeveralBuildingsGivesUp) {
    FillOneSiteOffer("5530");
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
                                std::string("Részletező_1 – Számítógépek 2. sora: törölve ") + why,
                                std::string("Részletező_1 – Épületek, építmények (saját tulajdonú): 12 000 eFt helyett "
                                            "20 000 eFt ") + why})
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
                          "Részletező_2 – Több épület – Épületek, építmények (saját tulajdonú): a(z) 1. további "
                          "épület összege "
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
