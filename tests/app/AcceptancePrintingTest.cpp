// Printing as the agent meets it on the main window: an offer loaded from its file stops at the
// print gate with the first check it fails; once the missing data are typed on the site page, the
// print dialog writes the full offer and opens it.
#include <string>

#include "FormTestSupport.h"
#include "PrintableOffer.h"
#include "ShellFixture.h"
#include "app/pages/COfferPage.h"
#include "document/OfferFile.h"
#include "engine/PagePremiums.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;

constexpr int kLoadButton = 1016;
constexpr int kPrintButton = 1000;
constexpr int kPremiumLabel = 1116;
constexpr UINT kMissingDataDialog = 142;
constexpr int kMissingDataText = 530;
constexpr UINT kPrintDialog = 522;
constexpr int kOfferPdfButton = 1250;
constexpr int kActivityDescription = 1143;
constexpr int kStreet = 1065;

const char* const kNoActivityDescription = "Hiányzik a tevékenység pontos megnevezése.";

bool Contains(const CString& text, const char* part) { return text.Find(part) >= 0; }

// The last column of the text's line that starts with the caption (columns stand two or more
// spaces apart).
std::string LastColumnOf(const std::string& text, const char* caption) {
    const size_t start = text.find(caption);
    if (start == std::string::npos) return "";
    const std::string line = text.substr(start, text.find('\n', start) - start);
    return line.substr(line.rfind("  ") + 2);
}

// The missing-data list that comes before the gate's checks: what it says is kept, and it is
// confirmed as a person does.
void ExpectMissingDataList(CString& shown, const char* screenshot = nullptr) {
    doubles::Dialogs().Expect(kMissingDataDialog, [&shown, screenshot](CDialog& list) {
        shown = list.GetDlgItem(kMissingDataText)->GetWindowText();
        if (screenshot) {
            EXPECT_TRUE(ui::SaveScreenshot(list, CString(CORVA_TEST_OUTPUT_DIR "/") + screenshot));
        }
        ui::Click(list, IDOK);
    });
}

class AcceptancePrinting : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StartFromFolder("");
    }
    void TearDown() override {
        doubles::Dialogs().Finish();
        doubles::FileDialogs().Finish();
        doubles::MessageBoxes().Finish();
        doubles::Shell().Reset();
        ShellTest::TearDown();
    }
};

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
        doubles::FileDialogs().ExpectPath(offerFile.string().c_str());
        ui::Click(window, kLoadButton);

        // Both data are missing: the gate names the first check's, the activity's description.
        ExpectMissingDataList(firstList, "acceptance_missing_data_142.png");
        doubles::MessageBoxes().ExpectExactly(IDOK, "Hiányzik a tevékenység pontos megnevezése a(z) 1 sorszámú részletezőn.");
        ui::Click(window, kPrintButton);
        EXPECT_EQ(doubles::Dialogs().Shown().back(), kMissingDataDialog) << "no print dialog";

        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        ui::ClickTab(tabs, 1);
        CDialog& sitePage = *tabs.GetPage(1);
        ui::Type(sitePage, kActivityDescription, "élelmiszer-kiskereskedelem");
        ui::Type(sitePage, kStreet, "Fő utca 1.");
        shownPremium = window.GetDlgItem(kPremiumLabel)->GetWindowText();

        ExpectMissingDataList(secondList);
        // The site has no cash sum: a reminder, not a stop.
        doubles::MessageBoxes().ExpectExactly(IDOK, "Az alábbi vagyontárgyakra nem adott meg biztosítási összeget:\n\n"
                                                    "készpénz a(z) 1. részletezőn;");
        doubles::Dialogs().Expect(kPrintDialog, [&](CDialog& print) {
            EXPECT_TRUE(ui::SaveScreenshot(print, CORVA_TEST_OUTPUT_DIR "/acceptance_print_522.png"));
            doubles::FileDialogs().ExpectPath(pdf.c_str());
            ui::Click(print, kOfferPdfButton);
            ui::Click(print, IDCANCEL);
        });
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
