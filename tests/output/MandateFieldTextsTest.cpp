// The field texts of the direct-debit mandate and the declaration pages, read from the current
// offer, and those pages drawn with the offer's own texts.
#include <gtest/gtest.h>

#include <functional>

#include "SampleOffers.h"
#include "document/CTavrin.h"
#include "output/TemplateFieldProviders.h"
#include "OfferPdfSamples.h"

namespace {

COleDateTime Date(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

// An offer paid by direct debit, with a pledgee, whose mandate the contracting party signs.
void SetUpDirectDebitOffer() {
    // Direct debit with the party as payer (PayerChoice 1) is the base for every case below.
    SetUpOneSiteOffer();
    g_Offer.Header.PaymentMethod = 0;
    g_Offer.HasLoanBeneficiary = 1;
    g_Offer.LenderName = "Hitel Bank Zrt.";
    g_Offer.PartyBankName = "Alföldi Takarék";
    // The first account group is padded with spaces, yet its first box (field 11) prints its first
    // digit.
    g_Offer.PartyAccount1 = " 11773016 ";
    g_Offer.PartyAccount2 = "01234567";
    g_Offer.PartyAccount3 = "00000000";
    CInkasszo& mandate = g_Offer.Mandate;
    mandate.PayerChoice = 1;
    mandate.HolderName = "Kovács Anna";
    mandate.BankName = "Duna Bank";
    mandate.Account1 = "10400017";
    mandate.PaymentStart = Date(2018, 3, 15);
    mandate.PaymentEnd = Date(2019, 3, 14);
    mandate.UpperLimit = "2021";
    mandate.SignedOn = Date(2018, 2, 22);
    mandate.SignedAt = "Szeged";
}

class MandateFieldTexts : public ::testing::Test {
protected:
    void SetUp() override { SetUpDirectDebitOffer(); }
    void TearDown() override { g_Offer.ResetAll(); }
};

// Month and day are out of range, so COleDateTime marks the date invalid and the end-date boxes
// print nothing.
COleDateTime InvalidDate() {
    COleDateTime date;
    date.SetDate(2018, 13, 40);
    return date;
}

// Each case's set changes the freshly built offer before field is read for copy. Copy -1 is the
// mandate printed alone; 1 to 3 are the three copies.
struct MandateCase {
    const char* name;
    std::function<void(CTavrin&)> set;
    int field;
    int copy;
    const char* expected;
};

TEST_F(MandateFieldTexts, Fields) {
    // The offer number 532123456 fills identifier boxes 60 to 68, so box 69 is blank. The upper
    // limit's boxes run from 93 to 100, eight digits: "2021" leaves 97 empty, and "123456789" is
    // cut at box 100, which shows its eighth digit, 8. "10000000" is the largest limit still
    // written in words.
    const MandateCase cases[] = {
        {"bank's copy", [](CTavrin&) {}, 50, 1, "Pénzintézet"},
        {"bank's copy suffix", [](CTavrin&) {}, 51, 1, "példánya"},
        {"client's copy", [](CTavrin&) {}, 50, 2, "Ügyfél"},
        {"insurer's copy", [](CTavrin&) {}, 50, 3, "TALVOR EMBRA"},
        {"insurer's copy suffix", [](CTavrin&) {}, 51, 3, "Biztosító Zrt. példánya"},
        {"printed alone: no keeper", [](CTavrin&) {}, 50, -1, ""},
        {"printed alone: no suffix", [](CTavrin&) {}, 51, -1, ""},
        {"copy outside the three", [](CTavrin&) {}, 50, 4, ""},
        {"party pays: name", [](CTavrin&) {}, 42, 1, "Minta Kereskedelmi Kft."},
        {"party pays: bank", [](CTavrin&) {}, 9, 1, "Alföldi Takarék"},
        {"party pays: account trimmed", [](CTavrin&) {}, 11, 1, "1"},
        {"party pays: last box of a group", [](CTavrin&) {}, 18, 1, "6"},
        {"second group", [](CTavrin&) {}, 20, 1, "1"},
        {"other person pays: name", [](CTavrin& o) { o.Mandate.PayerChoice = 3; }, 42, 1, "Kovács Anna"},
        {"other person pays: bank", [](CTavrin& o) { o.Mandate.PayerChoice = 3; }, 9, 1, "Duna Bank"},
        {"other person pays: account", [](CTavrin& o) { o.Mandate.PayerChoice = 3; }, 13, 1, "4"},
        {"other person: empty group", [](CTavrin& o) { o.Mandate.PayerChoice = 3; }, 19, 1, ""},
        {"no payer: name", [](CTavrin& o) { o.Mandate.PayerChoice = 0; }, 42, 1, ""},
        {"no payer: account", [](CTavrin& o) { o.Mandate.PayerChoice = 2; }, 11, 1, ""},
        {"no payer: party's block stays", [](CTavrin& o) { o.Mandate.PayerChoice = 0; }, 53, 1, "Minta Kereskedelmi Kft."},
        {"party's postal code", [](CTavrin&) {}, 56, 1, "6"},
        {"party's postal code, last box", [](CTavrin&) {}, 59, 1, "0"},
        {"party's town", [](CTavrin&) {}, 54, 1, "Szeged"},
        {"party's street", [](CTavrin&) {}, 55, 1, "Kárász utca 12."},
        {"identifier, first box", [](CTavrin&) {}, 60, 1, "5"},
        {"identifier, ninth box", [](CTavrin&) {}, 68, 1, "6"},
        {"identifier, tenth box", [](CTavrin&) {}, 69, 1, ""},
        {"identifier of ten characters", [](CTavrin& o) { o.OfferNumber = "123456"; }, 60, 1, ""},
        {"plan", [](CTavrin&) {}, 52, 1, "Corvalinde"},
        {"payment start year", [](CTavrin&) {}, 77, 1, "2"},
        {"payment start day", [](CTavrin&) {}, 84, 1, "5"},
        {"payment end month", [](CTavrin&) {}, 90, 1, "3"},
        {"payment end not valid", [](CTavrin& o) { o.Mandate.PaymentEnd = InvalidDate(); }, 85, 1, ""},
        {"upper limit boxes", [](CTavrin&) {}, 93, 1, "2"},
        {"upper limit shorter than its boxes", [](CTavrin&) {}, 97, 1, ""},
        {"upper limit in words", [](CTavrin&) {}, 110, 1, "kettőezer-huszonegy"},
        {"upper limit with a unit after it", [](CTavrin& o) { o.Mandate.UpperLimit = " 2021 Ft"; }, 110, 1,
         "kettőezer-huszonegy"},
        {"upper limit 0: no words", [](CTavrin& o) { o.Mandate.UpperLimit = "0"; }, 110, 1, ""},
        {"upper limit 0: its box", [](CTavrin& o) { o.Mandate.UpperLimit = "0"; }, 93, 1, "0"},
        {"upper limit not a number", [](CTavrin& o) { o.Mandate.UpperLimit = "sok"; }, 110, 1, ""},
        {"upper limit beyond its boxes: no words", [](CTavrin& o) { o.Mandate.UpperLimit = "4294967297"; }, 110, 1, ""},
        {"upper limit beyond its boxes: cut at the last", [](CTavrin& o) { o.Mandate.UpperLimit = "123456789"; }, 100,
         1, "8"},
        {"largest upper limit the boxes hold", [](CTavrin& o) { o.Mandate.UpperLimit = "10000000"; }, 110, 1,
         "tízmillió"},
        {"place of signing", [](CTavrin&) {}, 101, 1, "Szeged"},
        {"date of signing", [](CTavrin&) {}, 109, 1, "2"},
        {"no such field", [](CTavrin&) {}, 10, 1, ""},
        {"no such field above", [](CTavrin&) {}, 111, 1, ""},
    };
    // The offer is rebuilt before each case so one case's change cannot reach the next.
    for (const MandateCase& c : cases) {
        SetUpDirectDebitOffer();
        c.set(g_Offer);
        EXPECT_EQ(g_Offer.GetDirectDebitFieldText(c.field, c.copy), c.expected) << c.name;
    }
}

TEST_F(MandateFieldTexts, DeclarationPagesPrintTheOfferNumberOnly) {
    // Only field 1 carries the offer number; template 136 reaches the same text through
    // GetTemplateFieldText.
    EXPECT_EQ(g_Offer.GetOfferNumberFieldText(1), "532123456");
    EXPECT_EQ(g_Offer.GetOfferNumberFieldText(2), "");
    EXPECT_EQ(GetTemplateFieldText(g_Offer, {.templateId = 136, .field = 1}).text, "532123456");
}

TEST_F(MandateFieldTexts, PagesDrawnWithTheOffersTexts) {
    // Draws template 169 as copy 3 and looks for that copy's suffix, the limit in words and the
    // page-number text in poppler's text output.
    std::string mandate = RenderOfferSample("mandate_copy3.pdf", {{.templateId = 169, .sub = 3}});
    std::string text = PdfText(mandate);
    for (const char* expected : {"Biztosító Zrt. példánya", "kettőezer-huszonegy", "Minta Kereskedelmi Kft.",
                                 "Alföldi Takarék", "Corvalinde", "1. oldal, összesen: 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    EXPECT_TRUE(QpdfCheckClean(mandate));

    // Six pages go into one file, and the last one must read page 6 of 6, so the page count covers
    // the whole document.
    std::string declarations = RenderOfferSample(
        "declarations.pdf", {{.templateId = 136}, {.templateId = 137}, {.templateId = 153}, {.templateId = 1941, .sub = 1},
                             {.templateId = 1942, .sub = 2}, {.templateId = 1943, .sub = 3}});
    text = PdfText(declarations);
    for (const char* expected : {"532123456", "Zálogkötelezetti nyilatkozat", "37.065", "6. oldal, összesen: 6"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    EXPECT_TRUE(QpdfCheckClean(declarations));
}

}  // namespace
