// The printed clause texts of the offer: the offer-level block, the site blocks, the whole clause
// sheet and the two flags the form renderer sets.
#include <gtest/gtest.h>

#include <functional>

#include "document/CZaradekAjanlat.h"
#include "tests/engine/OfferBuilder.h"

namespace {

// Loads a resource string by id. The expected SME clause texts come from the string table, for
// example 685 for glass.
CString StringTableText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// The texts are compared whole, so spacing and line endings must match. kInterruptionExclusion
// even keeps a double space.
const CString kLoanNotice =
    "Szerződő/biztosított hozzájárul ahhoz, hogy a biztosítási szerződés díjfizetési kötelezettségének "
    "elmulasztása vagy a biztosítási szerződés bármely okból történő megszűnése esetén a TALVOR EMBRA Biztosító "
    "Zrt. a kedvezményezett hitelnyújtót írásban értesítheti.";
const CString kUnderinsurance = "Szerződő/biztosított tudomásul veszi az esetleges alulbiztosítottság következményeit.";
const CString kLightning =
    "Villámcsapás másodlagos hatása káresemény esetében kártérítésünk felső határa vagyontárgy-csoportonként a "
    "feltételeinktől eltérően a vagyontárgy-csoport Alapfedezetre feladott biztosítási összegének 25%-a.";
// Each of the three questions ends with CR LF.
const CString kQuestions =
    "Mérleg főösszege meghaladja az 1,5 milliárd forintot?      igen / nem\r\n"
    "Nettó üzleti forgalom meghaladja a 3 milliárd forintot?      igen / nem\r\n"
    "Átlagos alkalmazotti létszám meghaladja az 1000 főt?     igen / nem\r\n";
const CString kAllGroupsExcluded =
    "Szerződő/biztosított kijelenti, hogy az alábbi vagyontárgy-csoport(ok)ra nem kíván biztosítást kötni: "
    "épületek, építmények; gépek, berendezések; készletek, áruk; pénz- és értékkészlet (első kockázatra); "
    "mellékköltségek (első kockázatra).";
const CString kInterruptionExclusion =
    "Mivel van olyan épület/telephely, amelyre a kibővített fedezet nem terjed ki, ezért a vonatkozó feltételtől "
    "eltérően az ezen épületben/telephelyen bekövetkezett vezetékesvíz-kár  vagy tűzoltó berendezés kilyukadása "
    "következtében keletkező üzemszüneti veszteség nem minősül biztosítási eseménynek.";
// Appears only in the sheet form (argument 0) of the offer-level block, and on the whole clause
// sheet.
const CString kOfferHeading = "\nAjánlati szintű záradékok : \n\n";

// The number is 1-based, so site slot 2 gets heading 3.
CString SiteHeading(int number) {
    CString heading;
    heading.Format("\n\nZáradékok a(z) %d. sorszámú részletezőhöz:\n\n", number);
    return heading;
}

// The SME clause of row as the clause sheet prints it: name, then text.
CString SmeClause(const char* name, UINT textId) { return "\n\n" + CString(name) + "\n" + StringTableText(textId); }

// A nonzero sum in every asset group, so no excluded-groups sentence arises.
void InsureEverything(CTelephely& site) {
    site.BuildingOwn = site.MachineryOwn = site.StockOwn = site.CashSum = site.AdditionalCosts = 1'000;
}

constexpr int kActivityApprovalBit = 1 << 8;  // an activity the agent may not grant

// Resets both the offer and the two flags of g_ClauseTexts around each test.
class ClauseTexts : public ::testing::Test {
protected:
    void SetUp() override {
        offer::Reset();
        g_ClauseTexts.ResetFlags();
    }
    void TearDown() override {
        offer::Reset();
        g_ClauseTexts.ResetFlags();
    }
    static CAjanlat& Header() { return g_Offer.Header; }
    // Only ticks rows and never clears them.
    static void ChooseSme(std::initializer_list<int> rows) {
        for (int row : rows) g_Offer.SmeClauseFlags.Flags[static_cast<size_t>(row)] = 1;
    }
};

// The second argument chooses the form. 0 adds the site heading; 1 omits it and adds the
// excluded-groups text.
TEST_F(ClauseTexts, SiteBlocks) {
    struct Case {
        const char* what;
        std::function<void(CTelephely&)> prepare;
        int withExcluded;
        CString expected;
    } cases[] = {
        {"no clause", InsureEverything, 0, ""},
        {"no clause, nothing excluded", InsureEverything, 1, ""},
        {"one clause", [](CTelephely& s) { InsureEverything(s), s.Clauses.LightningClause = 1; }, 0,
         SiteHeading(3) + kLightning},
        {"one clause in the site's box",
         [](CTelephely& s) { InsureEverything(s), s.Clauses.LightningClause = 1; }, 1, kLightning},
        {"excluded groups only", [](CTelephely&) {}, 1, kAllGroupsExcluded},
        {"excluded groups are not on the sheet", [](CTelephely&) {}, 0, ""},
        {"excluded groups and a clause, a line apart", [](CTelephely& s) { s.Clauses.LightningClause = 1; }, 1,
         kAllGroupsExcluded + "\r\n" + kLightning},
        {"an SME clause of the site level only",
         [](CTelephely& s) { InsureEverything(s), g_Offer.SmeClauseFlags.Flags[8] = 1; }, 0,
         SiteHeading(3) + SmeClause("MELLÉKKÖLTSÉGEK ZÁRADÉKA", 688)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer::Reset();
        // Each case runs on slot 2 after a fresh reset, which is why the expected heading is 3.
        c.prepare(offer::Site(2));
        EXPECT_EQ(g_ClauseTexts.GetSiteClauses(2, c.withExcluded), c.expected);
    }
    // Site 0 gets a clause so that the out-of-range indexes -1 and kSiteSlots are shown to return
    // empty rather than another site's text.
    offer::Site(0).Clauses.LightningClause = 1;
    for (int site : {-1, CTavrin::kSiteSlots}) {
        EXPECT_EQ(g_ClauseTexts.GetSiteClauses(site, 0), "") << site;
        EXPECT_EQ(g_ClauseTexts.GetSiteClauses(site, 1), "") << site;
        EXPECT_EQ(g_ClauseTexts.GetExcludedGroupsText(site), "") << site;
    }
}

TEST_F(ClauseTexts, SiteClauseTextIsRebuiltAndTrimmed) {
    CTelephely& site = offer::Site(0);
    // The earlier text is overwritten when the site text is rebuilt.
    site.ClauseText = "an earlier text";
    site.Clauses.FreeTextClause = 1;
    site.Clauses.FreeText = " \r\n Szabad szöveg %1 \r\n";
    // Spaces and CR LF at both ends are trimmed, and the %1 placeholder is kept as is.
    EXPECT_EQ(g_ClauseTexts.GetSiteClauseText(0), "Szabad szöveg %1");
    EXPECT_EQ(site.ClauseText, site.Clauses.FreeText) << "the site keeps its untrimmed text";
}

TEST_F(ClauseTexts, OfferExtraClauses) {
    struct Case {
        const char* what;
        int loanBeneficiary;
        int clauseFlags;
        bool solar;
        bool interruptionExclusion;
        CString expected;
    } cases[] = {
        {"none", 0, 0, false, false, ""},
        {"loan beneficiary", 1, 0, false, false, kLoanNotice + "\r\n\r\n"},
        {"the special agreement already tells the lender", 1, 1 << 9, false, false, ""},
        {"solar exclusion", 0, 0, true, false, StringTableText(702) + "\r\n\r\n"},
        {"all three", 1, 0, true, true,
         kLoanNotice + "\r\n" + StringTableText(702) + "\r\n" + kInterruptionExclusion + "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        offer::Reset();
        // A single item is followed by two CR LF pairs. Several items are joined by one pair, and
        // the last is still followed by two.
        g_Offer.HasLoanBeneficiary = c.loanBeneficiary;
        // Bit 9 suppresses the loan notice even when a loan beneficiary is set.
        Header().ClauseFlags = c.clauseFlags;
        // Solar cover on site 1 adds string 702.
        if (c.solar) {
            offer::Site(1).HazardClass[2] = 2;
            Header().Turnover = 10'000;
            CNaperomu& solar = offer::Site(1).Solar;
            solar.SumInsured = 20'000;
            solar.ElectricalModule = 1;
            solar.PctDeductibleChoice = 2;
        }
        // Site 0 without extended cover, plus an interruption basis, adds the interruption
        // exclusion.
        if (c.interruptionExclusion) {
            offer::Site(0).HazardClass[0] = 2;
            offer::Site(0).ExtendedCover = 0;
            Header().InterruptionBasis = 5'000;
        }
        EXPECT_EQ(g_ClauseTexts.GetOfferExtraClauses(), c.expected);
    }
}

// The questions appear for a turnover above 1'000'000, or when bit 8 or bit 2 of ApprovalFlagsA is
// set.
TEST_F(ClauseTexts, SmeQuestionsForALargeRiskOrAnApproval) {
    EXPECT_EQ(g_ClauseTexts.GetSmeQuestionsText(), "");
    Header().Turnover = 1'000'001;
    EXPECT_EQ(g_ClauseTexts.GetSmeQuestionsText(), kQuestions);
    Header().Turnover = 0;
    g_Offer.ApprovalFlagsA = kActivityApprovalBit;
    EXPECT_EQ(g_ClauseTexts.GetSmeQuestionsText(), kQuestions);
    g_Offer.ApprovalFlagsA = 1 << 2;
    EXPECT_EQ(g_ClauseTexts.GetSmeQuestionsText(), kQuestions);
}

TEST_F(ClauseTexts, SmeClausesByGroup) {
    EXPECT_EQ(g_ClauseTexts.GetSmeGroup10Texts(), "");
    EXPECT_EQ(g_ClauseTexts.GetSmeGroup11Texts(), "");

    // A shopping centre gets its clause with no clause ticked, and loses it with the activity.
    offer::SiteWithActivity(1, "5200");
    EXPECT_EQ(g_ClauseTexts.GetSmeGroup10Texts(), "");
    EXPECT_EQ(g_ClauseTexts.GetSmeGroup11Texts(), SmeClause("BEVÁSÁRLÓ KÖZPONTOK ZÁRADÉKA", 701));
    offer::Site(1).ActivityIndex = -1;
    EXPECT_EQ(g_ClauseTexts.GetSmeGroup11Texts(), "");

    // The four ticked rows split between the two groups. Inside a group, texts follow one another
    // with only SmeClause's own leading line breaks.
    ChooseSme({6, 0, 7, 15});
    EXPECT_EQ(g_ClauseTexts.GetSmeGroup10Texts(),
              SmeClause("ÜVEG ZÁRADÉK", 685) +
                  SmeClause("ÜGYFELEK, VENDÉGEK VAGYONTÁRGYAINAK BIZTOSÍTÁSI ZÁRADÉKA", 700));
    EXPECT_EQ(g_ClauseTexts.GetSmeGroup11Texts(),
              SmeClause("SZABADBAN TÁROLT VAGYONTÁRGYAK ZÁRADÉKA", 687) + SmeClause("HAJFESTÉSI ZÁRADÉK", 699));
}

TEST_F(ClauseTexts, OfferLevelBlock) {
    EXPECT_EQ(g_ClauseTexts.GetOfferLevelClauses(0), "");
    EXPECT_EQ(g_ClauseTexts.GetOfferLevelClauses(1), "");

    // The sheet form (0) leaves out the questions.
    Header().Turnover = 1'000'001;  // a large risk: the questions, for the offer page only
    EXPECT_EQ(g_ClauseTexts.GetOfferLevelClauses(1), kQuestions);
    EXPECT_EQ(g_ClauseTexts.GetOfferLevelClauses(0), "");

    g_Offer.HasLoanBeneficiary = 1;
    // Bit 5 of ClauseFlags adds the underinsurance sentence.
    Header().ClauseFlags = 1 << 5;
    Header().SpecialAgreementText = "a stale text";
    ChooseSme({0, 7});
    const CString agreements = kUnderinsurance + SmeClause("ÜVEG ZÁRADÉK", 685);
    // The offer-page form runs loan notice, blank line, questions, then agreements. The sheet form
    // puts its heading first and skips the questions.
    EXPECT_EQ(g_ClauseTexts.GetOfferLevelClauses(1), kLoanNotice + "\r\n\r\n" + kQuestions + agreements);
    EXPECT_EQ(g_ClauseTexts.GetOfferLevelClauses(0), kOfferHeading + kLoanNotice + "\r\n\r\n" + agreements);
    // Building the block rewrites SpecialAgreementText from the flags, replacing the stale text.
    // The SME clause is not stored there.
    EXPECT_EQ(Header().SpecialAgreementText, kUnderinsurance);
}

TEST_F(ClauseTexts, ClauseSheetWithSeveralClauses) {
    g_Offer.HasLoanBeneficiary = 1;
    Header().Turnover = 1'000'001;
    Header().ClauseFlags = 1 << 5;
    ChooseSme({0, 7});
    CTelephely& first = offer::Site(0);
    InsureEverything(first);
    first.Clauses.ForeignBuildingClause = 1;
    first.Clauses.ForeignBuildingCosts = "bérlő";
    first.Clauses.OutdoorItemsClause = 1;
    first.Clauses.OutdoorItemsGroup = "gépek, berendezések";
    // The amount string "1500" is printed as "1.500".
    first.Clauses.OutdoorItemsAmount = "1500";
    first.Clauses.LightningClause = 1;
    InsureEverything(offer::Site(1));
    offer::Site(2).Clauses.LightningClause = 1;  // a slot not in use
    // Only slots 0 and 1 are counted. The lightning clause on slot 2 therefore never prints.
    g_Offer.SiteCount = 2;

    // The outdoor clause is row 7, an SME clause at site level. It is repeated in each in-use site
    // block, and is the only text of site 2.
    const CString outdoor = SmeClause("SZABADBAN TÁROLT VAGYONTÁRGYAK ZÁRADÉKA", 687);
    EXPECT_EQ(g_ClauseTexts.GetAllClauses(),
              kOfferHeading + kLoanNotice + "\r\n\r\n" + kUnderinsurance + SmeClause("ÜVEG ZÁRADÉK", 685) +
                  SiteHeading(1) +
                  "Az épület idegen tulajdon, a biztosítási összeg megfelel a saját beruházásoknak, tartalmazza a(z) "
                  "bérlő költségeit.\n\n"
                  "A gépek, berendezések vagyontárgyak között szabadban tárolt vagyontárgyak is biztosítottak 1.500 "
                  "eFt értékben.\n\n" +
                  kLightning + outdoor + SiteHeading(2) + outdoor);
}

TEST_F(ClauseTexts, ClauseSheetFlags) {
    EXPECT_FALSE(g_ClauseTexts.IsClausePageNeeded());
    EXPECT_FALSE(g_ClauseTexts.IsMultiPart());
    // The form renderer sets these fields directly, and the accessors read them back.
    g_ClauseTexts.ClausePageNeeded = 1;
    g_ClauseTexts.MultiPart = 1;
    EXPECT_TRUE(g_ClauseTexts.IsClausePageNeeded());
    EXPECT_TRUE(g_ClauseTexts.IsMultiPart());
    g_ClauseTexts.ResetFlags();
    EXPECT_FALSE(g_ClauseTexts.IsClausePageNeeded());
    EXPECT_FALSE(g_ClauseTexts.IsMultiPart());
    // OfferClausePage makes the page needed even after ResetFlags has cleared ClausePageNeeded.
    g_Offer.OfferClausePage = 1;  // the user asked for the sheet
    EXPECT_TRUE(g_ClauseTexts.IsClausePageNeeded());
}

}  // namespace
