// Printing as the agent meets it on the main window: an offer loaded from its file stops at the
// print gate with the first check it fails; once the missing data are typed on the site page, the
// print dialog writes the full offer and opens it.
#include <functional>
#include <string>

#include "AcceptanceSteps.h"
#include "FormTestSupport.h"
#include "PrintableOffer.h"
#include "app/pages/OfferPageIds.h"
#include "document/OfferFile.h"
#include "engine/PagePremiums.h"
#include "site/SiteHandlerRules.h"
#include "site/SiteSheetIds.h"
#include "tests/document/RecordFileSupport.h"

namespace {

using namespace acceptance;

const char* const kNoActivityDescription = "Hiányzik a tevékenység pontos megnevezése.";

bool Contains(const CString& text, const char* part) { return text.Find(part) >= 0; }

class AcceptancePrinting : public AcceptanceTest {};

}  // namespace

TEST_F(AcceptancePrinting, TheGateStopsUntilTheDataAreTypedThenTheFullOfferIsWritten) {
    // The offer as the agent saved it: the site's activity is not yet described, nor its street.
    SetUpPrintableOffer();
    g_Offer.Sites[0].ActivityDescription = "";
    g_Offer.Sites[0].Address.Street = "";
    const fs::path offerFile = folder / "Minta.tvd";
    SaveOfferFile(offerFile.string().c_str());
    ResetProgramState();
    StartFromFolder("");

    const std::string pdf = (folder / "Minta ajánlat.pdf").string();
    CString firstList, secondList, shownPremium;
    unsigned enginePremium = 0;
    RunMainWindow([&](CDialog& window) {
        LoadOffer(window, offerFile);

        // Both data are missing: the gate names the first check's, the activity's description.
        ExpectMissingDataList(firstList, "acceptance_missing_data_142.png");
        doubles::MessageBoxes().ExpectExactly(IDOK, "Hiányzik a tevékenység pontos megnevezése a(z) 1 sorszámú részletezőn.");
        ui::Click(window, kPrintButton);
        EXPECT_EQ(doubles::Dialogs().Shown().back(), kMissingDataDialog) << "no print dialog";

        COfferPage& sitePage = OpenPage(window, 1);
        ui::Type(sitePage, site_sheet::kActivityDescriptionId, "élelmiszer-kiskereskedelem");
        ui::Type(sitePage, site_sheet::kStreetId, "Fő utca 1.");
        shownPremium = ShownPremium(window);

        ExpectMissingDataList(secondList);
        // The site has no cash sum: a reminder, not a stop.
        doubles::MessageBoxes().ExpectExactly(IDOK, "Az alábbi vagyontárgyakra nem adott meg biztosítási összeget:\n\n"
                                                    "készpénz a(z) 1. részletezőn;");
        ExpectFullOfferWritten(pdf, "acceptance_print_522.png");
        ui::Click(window, kPrintButton);
        enginePremium = GetContractPremium(g_Offer).Premium;
        window.EndDialog(IDCANCEL);
    });

    EXPECT_TRUE(Contains(firstList, "Szerződő neve: Minta Kereskedelmi Kft."));
    EXPECT_TRUE(Contains(firstList, kNoActivityDescription)) << firstList.GetString();
    EXPECT_FALSE(Contains(secondList, kNoActivityDescription)) << secondList.GetString();

    // What the screen showed is the engine's contract premium: 76 910 Ft for the site and the 6 %
    // surcharge of quarterly payment, 4 615 Ft.
    EXPECT_EQ(enginePremium, 81'525u);
    EXPECT_EQ(shownPremium, "Díj:81.525");

    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_EQ(doubles::Shell().Opened(), std::vector<CString>{CString(pdf.c_str())});
    // Offer page 1, the site's two sheets, offer pages 2 and 3 and the declaration, each numbered
    // of six; then the two pages of the product information.
    EXPECT_EQ(PdfPageCount(pdf), 8);
    const std::string text = PdfText(pdf);
    for (int page = 1; page <= 6; ++page) {
        const std::string number = std::to_string(page) + ". oldal, összesen: 6";
        EXPECT_NE(text.find(number), std::string::npos) << number;
    }
    EXPECT_EQ(text.find("összesen: 7"), std::string::npos);
    EXPECT_NE(text.find("Minta Kereskedelmi Kft."), std::string::npos);
    EXPECT_NE(text.find("élelmiszer-kiskereskedelem"), std::string::npos);
    EXPECT_NE(text.find("Fő utca 1."), std::string::npos);
    EXPECT_EQ(LastColumnOf(text, "Szerződés éves díja összesen"), "81.525 Ft");
}

namespace {

// The premium as the screen and the two printed documents state it: the main window's "Díj:",
// the offer page's summary (the contract premium, the fixed term's reduction and the instalment),
// offer page 3 of the full offer (fields 144 and 145, each beside its caption) and the premium
// calculation (fields 33 and 34).
struct StatedPremium {
    std::string premiumLabel;
    std::string contract, reduction, instalment;
    std::string offerAnnual, offerPayment, calcAnnual, calcPayment;
};

// An offer of electrical equipment and pupils' liability: 250 eFt of category 1 equipment, raised
// to the equipment minimum of 3 000 Ft; three pupils, raised to the liability minimum of 5 000 Ft.
// Nothing else is insured, and the premium is paid once a year: 8 000 Ft.
void SetUpEquipmentAndPupils() {
    SetUpPrintableOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.BuildingOwn = site.MachineryOwn = site.StockOwn = 0;
    site.EquipmentSum[0] = 250;
    g_Offer.Header.PupilCount = 3;
    g_Offer.Header.PaymentFrequency = 3;
}

}  // namespace

// One contract premium on the screen and on paper: for each offer the figures of offer page 3 and
// of the premium calculation are the ones the offer page and the main window show, worked out by
// hand. Equipment and pupils' liability of 8 000 Ft take the one minimum of 10 000 Ft, with or
// without a funeral site (the equipment minimum comes first); equipment alone, 3 000 Ft, the same.
// A fixed term of 6 months (reduction 40 %) takes 8 000 × 0.4 = 3 200 Ft off and is paid at once:
// 10 000 × 0.6 = 6 000 Ft, raised to the 10 000 Ft minimum. Head office may price a building at
// basic cover multipliers of 0: the offer has no premium, which no minimum raises, and it prints.
TEST_F(AcceptancePrinting, OfferPageThreeAndThePremiumCalculationStateThePremiumTheScreenShows) {
    const char* const kNoPropertySum = "Az alábbi vagyontárgyakra nem adott meg biztosítási összeget:\n\n"
                                       "épület a(z) 1. részletezőn;\n"
                                       "gépek, berendezések a(z) 1. részletezőn;\n"
                                       "készletek, áruk a(z) 1. részletezőn;\n"
                                       "készpénz a(z) 1. részletezőn;";
    struct Case {
        const char* name;
        std::function<void()> setUp;  // on the equipment-and-pupils offer
        bool fixedTerm;
        unsigned total;       // the annual premium before the minimums
        const char* annual;   // field 144 / 33: the contract premium, or the term's reduction
        const char* payment;  // field 145 / 34: the instalment, or the single premium
        const char* reminder;
        UserMode level = UserMode::Agent;
    };
    const Case cases[] = {
        {"equipment and pupils", [] {}, false, 8'000, "10.000", "10.000", kNoPropertySum},
        {"equipment and pupils beside a funeral site",
         [] {
             CTelephely& site = g_Offer.Sites[0];
             site.ActivityIndex = ActivityRowOf("9303");
             const ActivityClasses classes = ActivityClassesOf(site.ActivityIndex);
             site.HazardClass = classes.HazardClass;
             site.ClassRate = classes.ClassRate;
         },
         false, 8'000, "10.000", "10.000", kNoPropertySum},
        {"equipment alone", [] { g_Offer.Header.PupilCount = 0; }, false, 3'000, "10.000", "10.000", kNoPropertySum},
        {"equipment and pupils for six months",
         [] {
             CAjanlat& h = g_Offer.Header;
             h.TermKind = 1;
             h.FixedTermStart = COleDateTime(2018, 3, 1, 0, 0, 0);
             h.FixedTermEnd = COleDateTime(2018, 9, 1, 0, 0, 0);
             h.ShortTermChoice = 3;
         },
         true, 8'000, "3.200", "10.000", kNoPropertySum},
        {"a building at head office's basic cover multipliers of 0",
         [] {
             CTelephely& site = g_Offer.Sites[0];
             site.BuildingOwn = 30'000;
             // The basic cover's multiplier button sets both of its multipliers, basic and extended.
             site.Multiplier[SiteMultiplierSlot::Basic] = site.Multiplier[SiteMultiplierSlot::Extended] = 0;
             site.EquipmentSum[0] = 0;
             g_Offer.Header.PupilCount = 0;
         },
         false, 0, "0", "0",
         "Az alábbi vagyontárgyakra nem adott meg biztosítási összeget:\n\n"
         "gépek, berendezések a(z) 1. részletezőn;\n"
         "készletek, áruk a(z) 1. részletezőn;\n"
         "készpénz a(z) 1. részletezőn;",
         UserMode::HeadOffice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpEquipmentAndPupils();
        c.setUp();
        ASSERT_EQ(g_Offer.GetTotalAnnualPremium(), c.total);
        g_SavedOffer.CopyFrom(g_Offer);
        const fs::path offerFile = folder / "Minta.tvd";
        SaveOfferFile(offerFile.string().c_str());
        ResetProgramState();
        // The level as start-up leaves it once proven.
        g_UserMode = c.level;
        StartFromFolder(c.level == UserMode::HeadOffice ? "/adm" : "");
        doubles::Shell().Reset();

        const std::string offerPdf = (folder / "Minta ajánlat.pdf").string();
        const std::string calcPdf = (folder / "Minta díjkalkuláció.pdf").string();
        StatedPremium stated;
        RunMainWindow([&](CDialog& window) {
            LoadOffer(window, offerFile);
            stated.premiumLabel = ShownPremium(window).Utf8();
            COfferPage& offerPage = OpenPage(window, 0);
            stated.contract = offerPage.GetDlgItem(offer_page::kSummaryContractPremium)->GetWindowText().Utf8();
            stated.reduction = offerPage.GetDlgItem(offer_page::kSummarySurchargeOrReduction)->GetWindowText().Utf8();
            stated.instalment = offerPage.GetDlgItem(offer_page::kInstalmentValue)->GetWindowText().Utf8();

            CString list;
            ExpectMissingDataList(list);
            // The sums the site does not insure: a reminder, not a stop.
            doubles::MessageBoxes().ExpectExactly(IDOK, c.reminder);
            doubles::Dialogs().Expect(kPrintDialog, [&](CDialog& print) {
                doubles::FileDialogs().ExpectPath(offerPdf.c_str());
                ui::Click(print, print_dialog::kOfferPdfButton);
                doubles::FileDialogs().ExpectPath(calcPdf.c_str());
                ui::Click(print, print_dialog::kPremiumCalcPdfButton);
                ui::Click(print, IDCANCEL);
            });
            ui::Click(window, kPrintButton);
            window.EndDialog(IDCANCEL);
        });
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        ASSERT_TRUE(fs::exists(offerPdf));
        ASSERT_TRUE(fs::exists(calcPdf));

        const char* annualCaption = c.fixedTerm ? "Tartam: 6 hónap, tartam engedménye: 40%" : "Szerződés éves díja összesen";
        // Not the line of the total before the discount, "Éves díj összesen (kedvezmények nélkül)".
        const char* calcAnnualCaption = c.fixedTerm ? annualCaption : "Éves díj összesen  ";
        const char* paymentCaption = c.fixedTerm ? "Határozott idejű szerződés egyszeri díja" : "Gyakoriság szerinti díjrészlet";
        const std::string offerText = PdfText(offerPdf);
        const std::string calcText = PdfText(calcPdf);
        stated.offerAnnual = LastColumnOf(offerText, annualCaption);
        stated.offerPayment = LastColumnOf(offerText, paymentCaption);
        stated.calcAnnual = LastColumnOf(calcText, calcAnnualCaption);
        stated.calcPayment = LastColumnOf(calcText, paymentCaption);

        const std::string annual = std::string(c.annual) + " Ft";
        const std::string payment = std::string(c.payment) + " Ft";
        EXPECT_EQ(stated.offerAnnual, annual);
        EXPECT_EQ(stated.offerPayment, payment);
        EXPECT_EQ(stated.calcAnnual, annual);
        EXPECT_EQ(stated.calcPayment, payment);
        // The screen: the contract premium is the instalment's premium, or the fixed term's single one.
        const std::string contract = c.fixedTerm ? c.payment : c.annual;
        EXPECT_EQ(stated.premiumLabel, "Díj:" + contract);
        EXPECT_EQ(stated.contract, contract);
        EXPECT_EQ(c.fixedTerm ? stated.reduction : stated.instalment, c.fixedTerm ? c.annual : c.payment);
    }
}
