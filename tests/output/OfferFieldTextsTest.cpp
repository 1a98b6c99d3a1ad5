// The field texts of offer page 1, the declaration, the missing-data list, the cover letter and
// the winery clause, read from the current offer.
#include <gtest/gtest.h>

#include "SampleOffers.h"
#include "document/CFedlap.h"
#include "document/MoneyText.h"
#include "output/TemplateFieldProviders.h"
#include "platform/testing/TestServices.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// Builds a date at midnight, so the date fields print only the calendar day.
COleDateTime Date(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

// Month 13 and day 40 are out of range, so SetDate fails and leaves the date not valid. The tests
// use this to check that date fields print nothing for such a date.
COleDateTime InvalidDate() {
    COleDateTime date;
    date.SetDate(2018, 13, 40);
    return date;
}

// g_Offer and g_CoverSheetSettings are globals shared by every test. TearDown resets both so that
// no test sees values another test left behind.
class OfferFieldTexts : public ::testing::Test {
protected:
    void SetUp() override { SetUpParties(); }
    void TearDown() override {
        g_Offer.ResetAll();
        g_CoverSheetSettings.Clear();
    }
    // Always passes 0 as the first argument, so only the field number varies between checks.
    static CString Page1(int field) { return g_Offer.GetOfferPage1FieldText(0, field); }
};

TEST_F(OfferFieldTexts, OfferPage1) {
    // Each case names itself, changes the offer from the SetUpParties state, and gives a field and
    // the text it must print. Fields 27 and 93 are not answered and print empty. Several fields
    // print only under a second flag: field 60 needs ContractKind 1 and field 38 needs
    // HadPreviousInsurance. When neither VAT flag nor claims flag is set, fields 65 and 46 print a
    // blank form with both boxes. Field 37 joins the three account parts with " - " even when the
    // last part is empty.
    const FieldCase cases[] = {
        {"unknown field", [](CTavrin&) {}, 27, ""},
        {"unknown field above", [](CTavrin&) {}, 93, ""},
        {"party's name", [](CTavrin&) {}, 7, "Minta Kereskedelmi Kft."},
        {"offer number", [](CTavrin&) {}, 6, "532123456"},
        {"postal code", [](CTavrin&) {}, 9, "6720"},
        {"postal code 0 prints nothing", [](CTavrin& o) { o.InsuredPostalCode = 0; }, 24, ""},
        {"new contract", [](CTavrin&) {}, 2, "új szerződés"},
        {"rework", [](CTavrin& o) { o.ContractKind = 1; }, 2, "átdolgozás, előző kötvényszám:"},
        {"previous policy of a rework", [](CTavrin& o) { o.ContractKind = 1; o.RevisedPolicyNumber = "K-998"; }, 60, "K-998"},
        {"previous policy without rework", [](CTavrin& o) { o.RevisedPolicyNumber = "K-998"; }, 60, ""},
        {"birth date", [](CTavrin& o) { o.RepresentativeBirthDate = Date(1970, 5, 4); }, 19, "1970.05.04."},
        {"birth date not valid", [](CTavrin& o) { o.RepresentativeBirthDate = InvalidDate(); }, 19, ""},
        {"open-ended term", [](CTavrin&) {}, 28, "határozatlan"},
        {"waiver of the open-ended", [](CTavrin& o) { o.Header.TermDiscount = 1; }, 30, "felmondási jog kizárása 3 évre"},
        {"payment method", [](CTavrin& o) { o.Header.PaymentMethod = 0; }, 31, "inkasszó"},
        {"payment frequency", [](CTavrin& o) { o.Header.PaymentFrequency = 2; }, 32, "féléves"},
        {"payment method outside the list", [](CTavrin& o) { o.Header.PaymentMethod = 3; }, 31, ""},
        {"tax number", [](CTavrin& o) { o.PartyTaxNumber = "12345678"; o.PartyTaxNumber2 = "2"; o.PartyTaxNumber3 = "06"; }, 67,
         "12345678-2-06"},
        {"no tax number", [](CTavrin&) {}, 33, ""},
        {"account number",
         [](CTavrin& o) { o.InsuredAccount1 = "11773016"; o.InsuredAccount2 = "01234567"; o.InsuredAccount3 = ""; }, 37,
         "11773016 - 01234567 - "},
        {"VAT refund", [](CTavrin& o) { o.PartyVatEntitled = 1; }, 61, "ÁFA-visszatérítésre jogosult"},
        {"no VAT refund", [](CTavrin& o) { o.InsuredVatNotEntitled = 1; }, 65, "ÁFA-visszatérítésre nem jogosult"},
        {"VAT blank form", [](CTavrin&) {}, 65, "O  ÁFA-visszatérítésre jogosult    O  ÁFA-visszatérítésre nem jogosult"},
        {"no claims", [](CTavrin& o) { o.NoPreviousClaims = 1; }, 46, "korábbi kár: nem volt"},
        {"claims", [](CTavrin& o) { o.HadPreviousClaims = 1; }, 46, "korábbi kár: volt"},
        {"claims blank form", [](CTavrin&) {}, 46, "korábbi kár: O  volt         O  nem volt"},
        {"previous insurer", [](CTavrin& o) { o.HadPreviousInsurance = 1; o.PreviousInsurer1 = "Első Biztosító"; }, 38,
         "Első Biztosító"},
        {"previous insurance not marked", [](CTavrin& o) { o.PreviousInsurer1 = "Első Biztosító"; }, 38, ""},
        {"previous policy without insurer",
         [](CTavrin& o) { o.HadPreviousInsurance = 1; o.PreviousPolicyNumber2 = "P-1"; }, 43, ""},
        {"previous expiry",
         [](CTavrin& o) { o.HadPreviousInsurance = 1; o.PreviousInsurer2 = "X"; o.PreviousExpiry2 = Date(2017, 12, 31); },
         44, "2017. december 31."},
        {"why it ended",
         [](CTavrin& o) { o.HadPreviousInsurance = 1; o.PreviousInsurer1 = "X"; o.PreviousEndReason1 = 3; }, 41,
         "díjnemfizetés"},
        {"loan amount", [](CTavrin& o) { o.HasLoanBeneficiary = 1; o.LoanAmount = 25'000; }, 57, "25.000 eFt"},
        {"loan amount 0", [](CTavrin& o) { o.HasLoanBeneficiary = 1; }, 57, ""},
        {"loan without beneficiary", [](CTavrin& o) { o.LenderName = "Hitel Bank"; }, 53, ""},
        {"loan start", [](CTavrin& o) { o.HasLoanBeneficiary = 1; o.LoanStartDate = Date(2018, 3, 1); }, 92,
         "2018. március 1."},
        {"loan end not valid", [](CTavrin& o) { o.HasLoanBeneficiary = 1; o.LoanEndDate = InvalidDate(); }, 58, ""},
        {"e-mail of the representative", [](CTavrin& o) { o.RepresentativeEmail = "kepviselo@minta.hu"; }, 73,
         "kepviselo@minta.hu"},
        {"no product group: default title", [](CTavrin&) {}, 90, "vállalkozói vagyon- és felelősségbiztosítási ajánlat"},
        {"no product group: payer reference label", [](CTavrin&) {}, 91, "befizetőazonosító:"},
        {"no product group: payer reference", [](CTavrin& o) { o.OfferReference = "5321234561"; }, 5, "5321234561"},
    };
    // SetUpParties runs again before every case, so one case's changes never reach the next. The
    // case name is streamed into the failure message to tell the cases apart.
    for (const FieldCase& c : cases) {
        SetUpParties();
        c.set(g_Offer);
        EXPECT_EQ(Page1(c.field), c.expected) << c.name;
    }
}

// Activity "5211" on the first site gives field 90 a product-group title. It also empties fields
// 91 and 5, which without a product group print the payer reference label and OfferReference.
TEST_F(OfferFieldTexts, OfferPage1ProductGroupReplacesThePayerReference) {
    g_Offer.OfferReference = "5321234561";
    g_Offer.Sites[0].ActivityIndex = ActivityRowOf("5211");
    EXPECT_EQ(Page1(90), "Vállalkozói vagyonbiztosítási ajánlat élelmiszerkereskedések részére");
    EXPECT_EQ(Page1(91), "");
    EXPECT_EQ(Page1(5), "");
}

// With TermKind 1 the term fields switch to the fixed term. Field 28 prints the end date instead
// of "határozatlan", and field 32 prints "egyszeri". Field 30, the open-ended waiver text, stays
// empty even though TermDiscount is 1.
TEST_F(OfferFieldTexts, OfferPage1FixedTerm) {
    g_Offer.Header.TermKind = 1;
    g_Offer.Header.TermDiscount = 1;
    g_Offer.Header.FixedTermStart = Date(2018, 3, 15);
    g_Offer.Header.FixedTermEnd = Date(2018, 9, 14);
    EXPECT_EQ(Page1(28), "2018. szeptember 14.");
    EXPECT_EQ(Page1(59), "0 óra");
    EXPECT_EQ(Page1(32), "egyszeri");
    EXPECT_EQ(Page1(30), "");
    // The start of cover, one character a box.
    const char* digits = "20180315";
    // Fields 80 to 87 each take one character of the start date as yyyymmdd. For 15 March 2018 the
    // text is "20180315": box 0 prints "2" and box 7 prints "5".
    for (int box = 0; box < 8; ++box) EXPECT_EQ(Page1(80 + box), CString(std::string(1, digits[box]))) << box;

    // The same invalid-date rule holds for the fixed-term end: field 28 goes empty.
    g_Offer.Header.FixedTermEnd = InvalidDate();
    EXPECT_EQ(Page1(28), "");
    // Back on the open-ended term, the boxes no longer take FixedTermStart, although it is still
    // set.
    g_Offer.Header.TermKind = 0;
    EXPECT_EQ(Page1(80), "");  // no known start of cover
}

// Claim details print only when HadPreviousClaims is set. Fields 47–49 show the first claim, 50–52
// the second and 68–70 the third. Each claim needs its nature (the "kind") before its date prints.
// Amounts print with dots between thousands and " Ft" after them, so 1 234 567 prints as
// "1.234.567 Ft".
TEST_F(OfferFieldTexts, OfferPage1ClaimsNeedTheMarkAndAKind) {
    g_Offer.ClaimDate1 = Date(2016, 7, 9);
    g_Offer.ClaimNature1 = "vízkár";
    g_Offer.ClaimAmount1 = 1'234'567;
    g_Offer.ClaimNature3 = "betörés";
    g_Offer.ClaimAmount3 = 90'000;
    // Without the mark, every one of the nine claim fields stays empty, even for the two claims
    // whose data is filled in.
    for (int field : {47, 48, 49, 50, 51, 52, 68, 69, 70}) EXPECT_EQ(Page1(field), "") << field;

    g_Offer.HadPreviousClaims = 1;
    EXPECT_EQ(Page1(47), "2016. július 9.");
    EXPECT_EQ(Page1(48), "vízkár");
    EXPECT_EQ(Page1(49), "1.234.567 Ft");
    EXPECT_EQ(Page1(50), "");  // no kind for the second claim
    EXPECT_EQ(Page1(68), "");  // a claim without a valid date
    EXPECT_EQ(Page1(70), "90.000 Ft");
}

// With AdvertisingConsentNo set, declaration field 502 prints "X" and fields 501 and 503 stay
// empty. Field 500 prints the offer number. The winery clause's second argument picks the closing
// word: 1 gives "ajánlathoz", 2 gives "díjkalkulációhoz". A first argument of 2 prints nothing. An
// empty offer number leaves a double blank in the sentence instead of failing.
TEST_F(OfferFieldTexts, DeclarationAndWineryClause) {
    g_Offer.AdvertisingConsentNo = 1;
    EXPECT_EQ(g_Offer.GetDeclarationFieldText(500), "532123456");
    EXPECT_EQ(g_Offer.GetDeclarationFieldText(501), "");
    EXPECT_EQ(g_Offer.GetDeclarationFieldText(502), "X");
    EXPECT_EQ(g_Offer.GetDeclarationFieldText(503), "");

    EXPECT_EQ(g_Offer.GetWineryClauseFieldText(1, 1), "Kiegészítő záradék borászatoknak\naz 532123456 sorszámú ajánlathoz");
    EXPECT_EQ(g_Offer.GetWineryClauseFieldText(1, 2),
              "Kiegészítő záradék borászatoknak\naz 532123456 sorszámú díjkalkulációhoz");
    EXPECT_EQ(g_Offer.GetWineryClauseFieldText(2, 1), "");
    g_Offer.OfferNumber.Empty();
    EXPECT_EQ(g_Offer.GetWineryClauseFieldText(1, 1), "Kiegészítő záradék borászatoknak\naz  sorszámú ajánlathoz");
}

// The test clock is fixed so that field 6 always prints 2018.02.05. Fields 3 and 8 are not set in
// this test body. Field 5 joins "Tisztelt", the salutation name and the text for SalutationTitle
// 1, then ends with "!". Field 13 prints empty.
TEST_F(OfferFieldTexts, CoverLetter) {
    doubles::TestClock().Set(COleDateTime(2018, 2, 5, 9, 30, 0));
    g_Offer.AddresseeName = "Minta Kereskedelmi Kft.";
    g_Offer.AddresseeFax = "62/555-123";
    g_Offer.SalutationName = "Kovács";
    g_Offer.SalutationTitle = 1;
    g_CoverSheetSettings.Email = "kiss.julia@biztosito.hu";

    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(2), "532123456");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(3), "Tóth Ügynökség Bt.");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(4), "Kovács");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(5), "Tisztelt Kovács Úrhölgy!");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(6), "2018.02.05");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(7), "62/555-123");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(8), "Kiss Júlia");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(11), "kiss.julia@biztosito.hu");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(12), "Minta Kereskedelmi Kft.");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(13), "");

    // Without a name, the salutation keeps "Tisztelt " with its trailing blank and drops the
    // title. An empty offer number empties field 2.
    g_Offer.SalutationName.Empty();
    g_Offer.OfferNumber.Empty();
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(5), "Tisztelt ");
    EXPECT_EQ(g_Offer.GetCoverLetterFieldText(2), "");
}

TEST_F(OfferFieldTexts, MissingDataListPrintsEachLineOnce) {
    CString report;
    // Every line starts with a newline and a tab, so the report begins with a line break and no
    // line is empty.
    for (int line = 1; line <= 100; ++line) report += "\n\tsor " + IntToString(line);
    g_Offer.MissingDataText = report;

    EXPECT_EQ(g_Offer.GetMissingDataFieldText(0, 1), "532123456");
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(0, 2), "Minta Kereskedelmi Kft.");
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(0, 10), " sor 1");  // the tab printed as a blank
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(0, 50), " sor 41");
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(1, 10), " sor 42");
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(1, 50), " sor 82");
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(2, 10), " sor 83");
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(2, 27), " sor 100");
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(2, 28), "");
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(0, 9), "");
    EXPECT_EQ(g_Offer.GetMissingDataFieldText(0, 51), "");
}

// GetTemplateFieldText picks a provider by templateId. Template 110 is answered like page 1, and
// 1945 like the winery clause with its variant. An unanswered field makes present false rather
// than giving empty text. A template with no provider returns the field number itself as text.
TEST_F(OfferFieldTexts, TemplatesWithoutAProviderShowTheFieldNumber) {
    EXPECT_EQ(GetTemplateFieldText(g_Offer, {.templateId = 110, .field = 7}).text, "Minta Kereskedelmi Kft.");
    EXPECT_FALSE(GetTemplateFieldText(g_Offer, {.templateId = 110, .field = 27}).present);
    EXPECT_EQ(GetTemplateFieldText(g_Offer, {.templateId = 1945, .field = 1, .variant = 2}).text.Right(16),
              "díjkalkulációhoz");
    EXPECT_EQ(GetTemplateFieldText(g_Offer, {.templateId = 9999, .field = 42}).text, "42");
}

}  // namespace
