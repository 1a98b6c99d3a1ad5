// Printing as the agent meets it on the main window: an offer loaded from its file stops at the
// print gate with the first check it fails; once the missing data are typed on the site page, the
// print dialog writes the full offer and opens it.
#include <string>

#include "AcceptanceSteps.h"
#include "FormTestSupport.h"
#include "PrintableOffer.h"
#include "document/OfferFile.h"
#include "engine/PagePremiums.h"
#include "site/SiteSheetIds.h"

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
