// Offer pages 2 and 3 drawn with the offer's own field texts, checked in the written PDF and left
// in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <fstream>

#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "output/CPdfDocument.h"
#include "output/RenderTemplatePdf.h"
#include "output/TemplateFieldProviders.h"

namespace {

// The form source of the tests, with the numbered fields answered by the current offer.
class COfferFieldsSource : public CFakeFormSource {
public:
    // Numbered fields are answered by the template providers from the global g_Offer at the moment
    // each page is drawn, so the offer must be filled before rendering. The other fields come from
    // the CFakeFormSource members set by the caller.
    FieldText GetFieldText(const FieldQuery& query) override { return GetTemplateFieldText(g_Offer, query); }
};

// Draws templates 111 and 112 as pages 0 and 1 of a two-page document. Each page gets pass 0 and
// then pass 1 on the same HPDF page, so the second page's number reads "2. oldal, összesen: 2".
// The file is written to the test output folder under the given name, and its path is returned.
std::string RenderOfferPages(const char* fileName) {
    COfferFieldsSource source;
    source.paymentRule = g_Offer.Header.PaymentRule;
    source.offerClauses = "Az ajánlat különös megállapodásai: a szerződés a kockázatviselés kezdetétől érvényes.";
    CPdfDocument document;
    const int templates[] = {111, 112};
    for (int index = 0; index < 2; ++index) {
        HPDF_Page page = document.AddA4Page(false);
        for (int pass : {0, 1}) {
            RenderTemplatePdf(document, page, source,
                              {.templateId = templates[index], .pass = pass, .pageIndex = index, .pageCount = 2});
        }
    }
    std::vector<BYTE> bytes;
    // A failed save is only a non-fatal expectation, so the file is still written, possibly empty,
    // and its path is still returned.
    EXPECT_TRUE(document.SaveToMemory(bytes));
    const std::string path = TestOutputPath(fileName);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Values are chosen to show up as the texts checked below. For example, the multiplier 1.2 prints
// as "kockázati szorzó:1.20" and the loyalty policy number appears in the loyalty discount line.
// BuildDiscountTable comes last, after every choice and the site count are set.
void SetUpSampleOffer() {
    SetUpOfferLevelCovers();
    CAjanlat& h = g_Offer.Header;
    h.GeneralLiabilityMultiplier = 1.2;
    h.LoyaltyDiscountChoice = 2;
    h.QuantityDiscountChoice = 1;
    h.DirectDebitDiscountChoice = 1;
    h.PaymentRule = 2;
    g_Offer.LoyaltyPolicyNumber = "KV-700123";
    SetUpPropertySite(1, 18'000);
    g_Offer.SiteCount = 2;
    g_Offer.BuildDiscountTable();
}

TEST(OfferPagesPdf, PagesTwoAndThreeCarryTheOffersTexts) {
    SetUpSampleOffer();
    const std::string path = RenderOfferPages("offer_pages_2_3.pdf");
    // The global offer is cleared as soon as the file exists; every check below reads only the
    // written PDF.
    g_Offer.ResetAll();

    EXPECT_EQ(PdfPageCount(path), 2);
    EXPECT_TRUE(QpdfCheckClean(path));
    const std::string text = PdfText(path);
    for (const char* expected : {"kockázati szorzó:1.20", "Ford Transit", "5 M Ft/kár; 15 M Ft/év", "10%, de min. 100.000 Ft",
                                 "Hűség engedmény az KV-700123 kötvényszám alapján", "Engedmények összesen (20.00%)",
                                 "Szállítmánybiztosítás (alap- és kibővített fedezet)",
                                 "Felelősségbiztosítás (általános, munkáltatói, termék/szolg., tanulói)",
                                 "2. oldal, összesen: 2"}) {
        // Each fragment is searched for anywhere in the whole document's text; on a miss the
        // failure message names the fragment.
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

}  // namespace
