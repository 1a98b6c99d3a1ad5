// The clause sheets' heading, and the clause sheet with its continuation drawn for a long list of
// clauses.
#include <gtest/gtest.h>

#include "OfferPdfSamples.h"
#include "SampleOffers.h"
#include "document/CTavrin.h"
#include "document/CZaradekAjanlat.h"
#include "document/MoneyText.h"

namespace {

class ClauseSheetFieldTexts : public ::testing::Test {
protected:
    // Each test starts from a one-site sample offer with the clause flags cleared; TearDown clears
    // both globals again.
    void SetUp() override {
        SetUpOneSiteOffer();
        g_ClauseTexts.ResetFlags();
    }
    void TearDown() override {
        g_ClauseTexts.ResetFlags();
        g_Offer.ResetAll();
    }
};

TEST_F(ClauseSheetFieldTexts, Heading) {
    const struct {
        const char* name;
        bool multiPart;
        bool offerNumber;
        int documentKind;
        int sheet;
        const char* expected;
    } cases[] = {
        {"full offer", false, true, 1, 1, "Záradékok az 532123456 sorszámú ajánlathoz"},
        {"cover sheet", false, true, 2, 1, "Záradékok az 532123456 sorszámú díjkalkulációhoz"},
        {"full offer, first of two sheets", true, true, 1, 1, "Záradékok az 532123456 sorszámú ajánlathoz (1):"},
        {"cover sheet, continuation", true, true, 2, 2, "Záradékok az 532123456 sorszámú díjkalkulációhoz (2):"},
        {"third sheet", true, true, 1, 3, "Záradékok az 532123456 sorszámú ajánlathoz (3):"},
        {"no offer number", false, false, 1, 1, "Záradékok az  sorszámú ajánlathoz"},
    };
    for (const auto& c : cases) {
        g_ClauseTexts.MultiPart = c.multiPart;
        g_Offer.OfferNumber = c.offerNumber ? "12345" : "";
        // Field 1 is the heading. Document kind 2 names the premium calculation instead of the
        // offer, and a multi-part set adds the sheet number and a colon. An empty offer number
        // leaves a double space.
        EXPECT_EQ(g_Offer.GetClauseSheetFieldText(1, c.documentKind, c.sheet, 0), c.expected) << c.name;
    }
    EXPECT_EQ(g_Offer.GetClauseSheetFieldText(2, 1, 1, 0), "");  // the renderer fills the clause box
    EXPECT_EQ(g_Offer.GetClauseSheetFieldText(3, 1, 1, 0), "");
}

// Clauses that need two sheets: numbered paragraphs of a few rows each.
CString LongClauses() {
    // Thirty long numbered paragraphs separated by blank lines, enough to need two sheets.
    CString clauses;
    for (int n = 1; n <= 30; ++n) {
        clauses += "Záradék " + IntToString(n) + ". A biztosító kockázatviselése a felek megállapodása szerint "
                   "kiterjed a telephelyen tárolt vagyontárgyakra is, a feltételekben meghatározott limitig és "
                   "önrészesedéssel, a kizárások figyelembevételével.\n\n";
    }
    return clauses;
}

TEST_F(ClauseSheetFieldTexts, LongClausesRunOverOntoTheContinuationSheet) {
    // Renders template 131 and then template 1934 as sub-page 2 for site 0. The expected texts
    // include both numbered headings, the first and last clause, the signature caption and the
    // total of two pages.
    std::string path = RenderOfferSample("clause_sheets.pdf", {{.templateId = 131, .site = 0}, {.templateId = 1934, .site = 0, .sub = 2}},
                                         LongClauses());
    std::string text = PdfText(path);
    EXPECT_TRUE(g_ClauseTexts.IsMultiPart());
    for (const char* expected : {"Záradékok az 532123456 sorszámú ajánlathoz (1):", "Záradékok az 532123456 sorszámú ajánlathoz (2):",
                                 "Záradék 1.", "Záradék 30.", "szerződő aláírása", "2. oldal, összesen: 2"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    EXPECT_TRUE(QpdfCheckClean(path));
}

TEST_F(ClauseSheetFieldTexts, CoverSheetsClauseSheetHasNoSignatures) {
    // Site -1 gives the cover sheet's single clause sheet: its heading names the premium
    // calculation, has no sheet number and carries no signature lines.
    std::string path = RenderOfferSample("clause_sheet_cover.pdf", {{.templateId = 131, .site = -1}},
                                         "Záradék 1. Rövid záradék.");
    std::string text = PdfText(path);
    EXPECT_NE(text.find("Záradékok az 532123456 sorszámú díjkalkulációhoz"), std::string::npos);
    EXPECT_EQ(text.find("(1):"), std::string::npos);
    EXPECT_EQ(text.find("aláírása"), std::string::npos);
}

}  // namespace
