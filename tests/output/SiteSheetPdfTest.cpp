// The site sheets and solar pages of a representative offer drawn with their field providers: the
// samples stay in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <utility>
#include <vector>

#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "output/CPdfDocument.h"
#include "output/CPrintList.h"
#include "output/RenderTemplatePdf.h"
#include "output/TemplateTexts.h"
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

// The largest figures the fields take: every sum insured 999 999 999 eFt, four equipment rows of
// that sum at an own rate of 30 per mille (29 999 999 970 Ft each), the computer rows at their
// approved limit, and four glass rows of the dearest kind whose area times unit price is the most
// a row takes, in both fields' widest forms.
void SetUpLargestFigures() {
    SetUpOneSiteOffer();
    CTelephely& site = g_Offer.Sites[0];
    for (int* sum : {&site.BuildingOwn, &site.MachineryOwn, &site.StockOwn, &site.CashSum, &site.AdditionalCosts,
                     &site.BuildingForeign, &site.MachineryForeign, &site.StockForeign})
        *sum = 999'999'999;
    site.Multiplier[SiteMultiplierSlot::ElectricalEquipment] = 1.0;
    for (size_t k = 0; k < 4; ++k) {
        site.EquipmentCategory[k] = 16;
        site.EquipmentOwnRate[k] = 30;
        site.EquipmentSum[k] = 999'999'999;
        site.EquipmentPiecesText[k] = "9999";
        site.EquipmentYear[k] = "2026";
    }
    site.ComputerSum = {1'000'000, 1'000'000, 1'000'000};
    const std::pair<int, int> glass[] = {{999'999'999, 1}, {1, 999'999'999}, {33'333, 30'000}, {31'622, 31'622}};
    for (size_t k = 0; k < 4; ++k) {
        site.GlassKind[k] = 1;
        site.GlassArea[k] = glass[k].first;
        site.GlassUnitPrice[k] = glass[k].second;
    }
}

// The words pdftotext reads on the page, each with its box (points, from the top left).
struct Word {
    double left, top, right, bottom;
    std::string text;
};

std::vector<Word> WordsOf(const std::string& path) {
    const std::string html = RunCommand("pdftotext -bbox '" + path + "' -").output;
    const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    return words;
}

// What the page shows inside the field's box: the words whose middle lies in it, in their order.
std::string TextInBox(const std::vector<Word>& words, const FieldBox& box, double pageHeight) {
    std::string text;
    for (const Word& w : words) {
        const double x = (w.left + w.right) / 2, y = pageHeight - (w.top + w.bottom) / 2;
        if (x < box.left || x > box.right || y > box.top || y < box.bottom) continue;
        text += (text.empty() ? "" : " ") + w.text;
    }
    return text;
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

// Every figure of the site sheets is printed whole in its own box, however wide: the field's text
// is read back from the page, box by box.
TEST_F(SiteSheetPdf, TheLargestFiguresArePrintedWholeInTheirBoxes) {
    SetUpLargestFigures();
    constexpr double kA4Height = 841.89;
    int figures = 0;
    std::set<std::string> seen;
    for (const int templateId : {107, 108, 138}) {
        SCOPED_TRACE(templateId);
        CProviderFormSource source;
        const std::string path = RenderPdfPage(source, {.templateId = templateId, .site = 0, .pageCount = 1},
                                               "largest_figures_" + std::to_string(templateId) + ".pdf");
        const std::vector<Word> words = WordsOf(path);
        ASSERT_FALSE(words.empty());
        std::set<int> asked;
        for (const FieldQuery& query : source.queries) asked.insert(query.field);
        for (const int field : asked) {
            const std::optional<FieldBox> box = FindFieldBox(static_cast<UINT>(templateId), field);
            if (!box) continue;
            FieldQuery query{.templateId = templateId, .field = field, .site = 0, .pageIndex = 0};
            const CString text = source.GetFieldText(query).text;
            if (!IsFigureText(text)) continue;
            ++figures;
            seen.insert(text.Utf8());
            EXPECT_EQ(TextInBox(words, *box, kA4Height), text.Utf8()) << "field " << field;
        }
    }
    // The widest figures were among them.
    for (const char* figure : {"999.999.999", "29.999.999.970", "119.999.999.880", "149.999.999.850"})
        EXPECT_TRUE(seen.count(figure)) << figure;
    EXPECT_GT(figures, 30);
}

}  // namespace
