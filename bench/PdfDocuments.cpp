// Writing the offer's PDF documents: the form templates drawn with every field filled, the clause
// texts of a large offer spread over the clause sheets, and the full offer of the largest offer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LargestOffer.h"
#include "LibharuRecording.h"
#include "output/BoxText.h"
#include "output/CPdfDocument.h"
#include "output/CPrintPage.h"
#include "output/PdfDocumentBuilders.h"
#include "output/RenderTemplatePdf.h"
#include "tools/textdoc/TextPdf.h"

namespace {

// Answers every field with a sample text and gives the offer long clause texts.
class SampleSource : public CFormDataSource {
public:
    FieldText GetFieldText(const FieldQuery&) override { return FieldText::Of("1.234.567 minta szöveg"); }
    void DrawOfferField(CPdfDocument&, HPDF_Page, const FieldQuery&, const FieldBox&) override {}
    CString GetContractingPartyName() override { return "Minta Kereskedelmi Kft."; }
    CString GetAppTitle() override { return "Corvalinde"; }
    CString GetAppVersion() override { return "1.37.1"; }
    CString GetDataProtectionUrl() override { return ""; }
    int GetPaymentRule() override { return 1; }
    bool HasBuildingRow(int, int, int) override { return true; }
    bool HasProductGroup() override { return true; }
    UINT GetProductGroupPicture() override { return 551; }
    double GetProductGroupValue(int kind) override { return kind == 0 ? 0.06 : 0.034; }
    CString GetOfferLevelClauses() override { return Clauses(6); }
    CString GetSmeQuestionsText() override { return "Mérleg főösszege meghaladja az 1,5 milliárd forintot?"; }
    CString GetSiteClauses(int) override { return Clauses(4); }
    CString GetExcludedGroupsText(int) override { return ""; }
    CString GetAllClauses() override { return Clauses(150); }
    bool IsOfferClausePage() override { return false; }
    void SetClausePageNeeded() override {}
    void SetMultiPart() override {}
    COLORREF GetPrintTint(int) override { return RGB(204, 238, 255); }

    static CString Clauses(int count) {
        std::string text = "\nAjánlati szintű záradékok : \n\n";
        for (int clause = 1; clause <= count; ++clause) {
            text += "\n\n" + std::to_string(clause) +
                    ". A biztosító kockázatviselése a telephelyen tárolt készletekre csak akkor terjed ki, ha a "
                    "készleteket a padlószinttől legalább 10 cm magasan tárolják, és a tárolás módja megfelel a "
                    "vonatkozó előírásoknak.";
        }
        return CString(text);
    }
};

}  // namespace

// The offer's own pages as the full offer draws them: two passes each, saved to memory.
static void OfferPagesDocument(benchmark::State& state) {
    SampleSource source;
    const int templates[] = {110, 111, 112, 113, 117, 129, 1945};
    for (auto _ : state) {
        CPdfDocument document;
        int index = 0;
        for (int templateId : templates) {
            HPDF_Page page = document.AddA4Page(false);
            for (int pass : {0, 1}) {
                RenderTemplatePdf(document, page, source,
                                  {.templateId = templateId, .pass = pass, .pageIndex = index, .pageCount = 7});
            }
            ++index;
        }
        std::vector<BYTE> bytes;
        benchmark::DoNotOptimize(document.SaveToMemory(bytes));
    }
}
BENCHMARK(OfferPagesDocument)->Unit(benchmark::kMillisecond);

// 150 clauses (about 34,000 characters) over the clause sheet and its continuations.
static void SplitLongClauses(benchmark::State& state) {
    CPdfDocument document;
    const std::string clauses = SampleSource::Clauses(150).ToCp1250();
    const BoxMetrics box{document.TimesFont(false, false), 9, 481};
    for (auto _ : state) benchmark::DoNotOptimize(SplitClauseText(clauses, box, box, 58));
}
BENCHMARK(SplitLongClauses)->Unit(benchmark::kMillisecond);

namespace {

// The largest offer with long clauses of the offer and of every site.
void FillLargestOfferWithClauses() {
    FillLargestOffer();
    g_Offer.Header.ClauseFlags = 1;
    g_Offer.Header.SpecialAgreementFreeText = SampleSource::Clauses(30);
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        site.SeveralBuildings = 1;
        site.Clauses.FreeTextClause = 1;
        site.Clauses.FreeText = SampleSource::Clauses(8);
    }
}

std::string TempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// What the full offer of the largest offer hands the PDF library, and what the product information
// (the pages appended to it) was set with: the pages of the finished file, recorded once.
const std::vector<libharu_recording::Recording>& LargestOfferFileRecording() {
    static const std::vector<libharu_recording::Recording> recorded = [] {
        libharu_recording::Recorder recorder;
        libharu_recording::g_Recorder = &recorder;
        FillLargestOfferWithClauses();
        const std::string offer = TempPath("corvalinde-bench-recorded.pdf");
        BuildOfferPdf(CString(offer));
        std::ifstream source(CORVA_SOURCE_DIR "/resources/productinfo/termekismerteto.txt");
        const PdfLook look{CORVA_SOURCE_DIR "/resources/pictures/logo.jpg",
                           "TALVOR EMBRA Biztosító – Vállalkozói vagyon- és felelősségbiztosítás – Termékismertető",
                           "Termekismerteto"};
        const std::string information = TempPath("corvalinde-bench-information.pdf");
        WriteTextPdf(ReadTextSource(source), look, information);
        libharu_recording::g_Recorder = nullptr;
        std::filesystem::remove(offer);
        std::filesystem::remove(information);
        return recorder.saved;
    }();
    return recorded;
}

}  // namespace

// The full offer of the largest offer: fifteen sites with every cover and 150 further buildings
// each, long clauses of the offer and of every site; drawn, saved, the product information
// appended and written to a file.
static void OfferPdfOfLargestOffer(benchmark::State& state) {
    FillLargestOfferWithClauses();
    const std::string path = TempPath("corvalinde-bench-ajanlat.pdf");
    for (auto _ : state) {
        if (BuildOfferPdf(CString(path)) != 0) state.SkipWithError("the offer was not written");
    }
    state.counters["pages"] = g_PageSchedule.GetSize();
    if (!std::getenv("CORVA_BENCH_KEEP_PDF")) std::filesystem::remove(path);
}
BENCHMARK(OfferPdfOfLargestOffer)->Unit(benchmark::kMillisecond);

// Its baseline: a bare program writing the same pages (the offer's and the product information's)
// with the same texts, fonts, pictures and compression through plain library calls, to a file.
static void BareLibharuOfferPdf(benchmark::State& state) {
    const auto& recorded = LargestOfferFileRecording();
    const std::string path = TempPath("corvalinde-bench-bare.pdf");
    size_t pages = 0;
    for (const auto& recording : recorded) pages += recording.pages;
    for (auto _ : state) {
        if (!libharu_recording::WriteRecorded(recorded, path.c_str())) state.SkipWithError("nothing was written");
    }
    state.counters["pages"] = static_cast<double>(pages);
    if (!std::getenv("CORVA_BENCH_KEEP_PDF")) std::filesystem::remove(path);
}
BENCHMARK(BareLibharuOfferPdf)->Unit(benchmark::kMillisecond);
