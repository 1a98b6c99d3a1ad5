// The site sheets and solar pages of a representative offer drawn with their field providers: the
// samples stay in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <fstream>

#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "output/CPdfDocument.h"
#include "output/CPrintList.h"
#include "output/RenderTemplatePdf.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// A winery site with several buildings, full equipment and computer rows, glass, data recovery and
// a solar plant with the named-perils module and two supplementary risks.
void SetUpFullSite() {
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    site.Address.Name = "Pincészet és palackozó";
    site.ActivityIndex = ActivityRowOf("1593");
    site.ActivityDescription = "bortermelés, palackozás, borkimérés";
    site.SeveralBuildings = 1;
    site.BuildingCount = 3;
    site.Buildings.resize(3);
    for (int i = 0; i < 3; ++i) site.Buildings[static_cast<size_t>(i)].Building.FloorArea = 150 * (i + 1);
    site.Building.FloorArea = 900;
    site.CashSum = 600;
    site.AdditionalCosts = 300;
    site.FirstRiskShare = 2;
    const char* equipment[] = {"pénztárgép", "hűtőkamra vezérlés", "palackozó gépsor vezérlése", "riasztórendszer"};
    for (size_t k = 0; k < 4; ++k) {
        site.EquipmentCategory[k] = k == 0 ? 16 : static_cast<int>(k + 2);
        site.EquipmentOwnRate[k] = 20;
        site.EquipmentSum[k] = 1'000 + 500 * static_cast<int>(k);
        site.EquipmentName[k] = equipment[k];
        site.EquipmentPiecesText[k] = "2 db";
        site.EquipmentYear[k] = "2016";
    }
    const char* computers[] = {"irodai számítógépek", "laptopok", "szerver"};
    for (size_t k = 0; k < 3; ++k) {
        site.ComputerSum[k] = 800 * static_cast<int>(k + 1);
        site.ComputerName[k] = computers[k];
        site.ComputerPiecesText[k] = "3 db";
        site.ComputerYear[k] = "2019";
    }
    site.ComputerTransport[1] = 1;
    site.DataRecovery.RowCover = {1, 2, 1, 0};
    site.DataRecovery.RowPieces = {2, 1, 3, 0};
    for (size_t k = 0; k < 4; ++k) {
        site.GlassKind[k] = static_cast<int>(k + 1);
        site.GlassArea[k] = 6 + 2 * static_cast<int>(k);
        site.GlassUnitPrice[k] = 25;
    }
    site.Winery.Amount = 40'000;
    site.Winery.LimitIndex = 2;
    site.Solar.SumInsured = 30'000;
    site.Solar.NamedPerilsModule = 1;
    site.Solar.FixedDeductibleChoice = 3;
    site.Solar.Answers = {0, 1, 0, 1, 0, 0, 1};
    site.Solar.Limits = {1, 2, 0, 0, 0, 1};
    site.Multiplier[SiteMultiplierSlot::Solar] = 1.1;
}

std::string RenderPages(const char* fileName, std::initializer_list<int> templates) {
    CProviderFormSource source;
    CPdfDocument document;
    const int count = static_cast<int>(templates.size());
    int index = 0;
    for (int templateId : templates) {
        FillSolarRiskLines(0);
        HPDF_Page page = document.AddA4Page(false);
        for (int pass : {0, 1})
            RenderTemplatePdf(document, page, source,
                              {.templateId = templateId, .site = 0, .pass = pass, .pageIndex = index, .pageCount = count});
        ++index;
    }
    std::vector<BYTE> bytes;
    EXPECT_TRUE(document.SaveToMemory(bytes));
    const std::string path = TestOutputPath(fileName);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

class SiteSheetPdf : public ::testing::Test {
protected:
    void TearDown() override {
        g_Offer.ResetAll();
        g_CoverSheetSettings.Clear();
    }
};

TEST_F(SiteSheetPdf, FullSiteOnTheLongSolarPages) {
    SetUpFullSite();
    const std::string path = RenderPages("site_sheets_solar_long.pdf", {107, 126, 127});
    EXPECT_TRUE(QpdfCheckClean(path));
    EXPECT_EQ(PdfPageCount(path), 3);
    const std::string text = PdfText(path);
    for (const char* expected : {"Pincészet és palackozó", "Épületszerkezet: lásd táblázat", "palackozó gépsor vezérlése",
                                 "a tétel laptop szállítási fedezetet is tartalmaz", "Naperőmű biztosítás",
                                 "megnevezett veszélynemekre szóló modul", "önresz: 100 000 Ft", "kockázati szorzó:1.10",
                                 "jégverés kockázata: 20 MFt/kár/év", "vandalizmus: 1 MFt/kár, 3 MFt/év", "Borászati záradék",
                                 "3. oldal, összesen: 3"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // The site's annual premium on the summary page.
    EXPECT_NE(text.find(g_Offer.GetSiteSheet2FieldText(0, 147).GetString()), std::string::npos);
}

TEST_F(SiteSheetPdf, PlainAndOnePageSolarSheets) {
    SetUpFullSite();
    g_Offer.Sites[0].ActivityIndex = ActivityRowOf("5212");
    const std::string path = RenderPages("site_sheets.pdf", {107, 108, 138});
    EXPECT_TRUE(QpdfCheckClean(path));
    const std::string text = PdfText(path);
    for (const char* expected : {"Iparcikk jellegű bolti vegyes kiskereskedelem", "25 %", "Naperőmű biztosítás",
                                 "Elektromos berendezések és számítógépek biztosítása+Adatmentes"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

}  // namespace
