// Every field of the three clause dialogs, worked as a person works them in the main window (the
// site sheet's and the offer page's buttons, boxes clicked, texts typed, OK), followed into the
// offer and onto the paper: each chosen clause is printed once in the offer's PDF file with what
// the user typed in it.
#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "OfferPageFixture.h"
#include "app/pages/OfferPageIds.h"
#include "document/FlagSet.h"
#include "output/PdfDocumentBuilders.h"
#include "platform/core/CommandLine.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"
#include "site/CDlgTelephely.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/CDlgZaradekAjanlat.h"
#include "site/dialogs/CDlgZaradekKKV.h"
#include "site/dialogs/ClauseDialogIds.h"

namespace {

using namespace offer_page_test;
using offer_page::kClausesButton;
using offer_page::kSmeClausesButton;

// The templates of the three clause dialogs; each test hands one to doubles::Dialogs().Expect so
// that its script runs while the dialog of that template is open.
constexpr UINT kSiteClauses = 525;
constexpr UINT kOfferClauses = 526;
constexpr UINT kSmeClauses = 538;

// One input of a clause: the control, the record's text it fills, and what the user types.
template <class Record>
struct TypedInput {
    int id;
    // A pointer to a CString member of Record, so one table row both names the input to type into
    // and reads the stored text back afterwards with `stored.*field`.
    CString Record::*field;
    const char* typed;
};

// Loads string resource `id` and returns it as UTF-8, the encoding the folded PDF text is compared
// in; the rows whose clause prints a fixed text take their expectation from here.
std::string StringText(UINT id) {
    CString text;
    text.LoadString(id);
    return text.Utf8();
}

// Blanks and line breaks folded into one blank: the paper breaks lines where its box ends.
std::string Folded(const std::string& text) {
    // Each run of blanks becomes one space and the trailing space is dropped: "a \n\n b  " gives
    // "a b". A blank at the very start adds nothing, since `folded` is still empty then.
    std::string folded;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (!blank) folded += c;
        else if (!folded.empty() && folded.back() != ' ') folded += ' ';
    }
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

// Counts matches that do not overlap: each search resumes after the end of the match just found,
// so "aaa" holds "aa" once, not twice.
int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The full offer of g_Offer as its PDF file, read back in reading order with its blanks folded.
std::string PrintedOffer(const char* fileName) {
    // `forms` lives until this function returns, so it spans both the PDF build and the text read
    // back from it.
    ResourcesWithStandIns forms(kEveryForm);
    // The party, offer number and check digit printed on the paper; the clause sheet heading
    // checked in the offer test contains this number followed by this check digit.
    g_Offer.PartyName = "Minta Kereskedelmi Kft.";
    g_Offer.OfferNumber = "12345";
    g_Offer.OfferCheckDigit = "6";
    const std::string path = TestOutputPath(fileName);
    // EXPECT rather than ASSERT, so a failed build still reaches pdftotext and the clause checks
    // that follow show what is missing.
    EXPECT_EQ(BuildOfferPdf(CString(path)), 0);
    // The path is quoted because the tests' file names hold spaces and accented letters; "-" makes
    // pdftotext write the text to its output, which RunCommand captures.
    const CommandResult text = RunCommand("pdftotext '" + path + "' -");
    EXPECT_TRUE(text.succeeded);
    // Folded, so no comparison depends on where the PDF broke its lines.
    return Folded(text.output);
}

void ExpectPrintedOnce(const std::string& paper, const std::string& clause, const char* name) {
    // The clause is folded the same way as the paper; an expected count of exactly 1 catches a
    // clause left out as well as one printed twice.
    EXPECT_EQ(Occurrences(paper, Folded(clause)), 1) << name << ": " << clause;
}

// Only BST_CHECKED counts as ticked, so a box in the indeterminate state reads as not ticked.
bool Ticked(CWnd& page, int id) { return static_cast<CButton*>(page.GetDlgItem(id))->GetCheck() == BST_CHECKED; }

// Clicks the box so that it ends ticked; a box that opens ticked is clicked off and on again.
void Tick(CWnd& page, int id) {
    // The box is always clicked, never set, so the dialog's own click handling runs as it would
    // for a person. A box that opens unticked gets one click; one that opens ticked gets two, and
    // each ends ticked.
    if (Ticked(page, id)) {
        ui::Click(page, id);
        EXPECT_FALSE(Ticked(page, id)) << id;
    }
    ui::Click(page, id);
    EXPECT_TRUE(Ticked(page, id)) << id;
}

// A site of the second liability class with 200 000 Ft of basic cover.
void SetLiableSite(CTelephely& site, const char* activity) {
    SetPropertyPremium(site, 200'000);
    // The activity is found by its code, so callers pass codes such as "9303" or "5231" rather
    // than row numbers.
    site.ActivityIndex = RowOfActivity(activity);
    site.HazardClass = {3, 3, 2};
}

class ClausesOnPaper : public OfferPage {
protected:
    void SetUp() override {
        OfferPage::SetUp();
        // Every test of the fixture starts with "/adm"; the offer clauses' test replaces it with
        // "/adm /kvx".
        CommandLine::Set("corvalinde", "/adm");
    }
    void TearDown() override {
        // Both scripts are finished before the command line is reset and the base fixture tears
        // down.
        doubles::Dialogs().Finish();
        doubles::MessageBoxes().Finish();
        CommandLine::Set("corvalinde", "");
        OfferPage::TearDown();
    }
};

// ---- The site's clauses ----

struct SiteClauseRow {
    const char* name;
    // A row with no box to click: the record's flag is set before the dialog opens, and the dialog
    // is only checked to show it ticked.
    int box;  // 0: the record's to set, shown and kept
    // Read back after the run as `stored.*row.flag` and expected to be 1 for every row.
    int CZaradek::*flag;
    std::vector<TypedInput<CZaradek>> inputs;
    // Expected exactly once both in the site sheet's clause box and in the PDF.
    std::string printed;
};

// A function-local static, built on the first call; the test walks it three times and so sees the
// same rows in the same order each time.
const std::vector<SiteClauseRow>& SiteClauseRows() {
    using namespace site_clauses;
    using Z = CZaradek;
    // Rows with inputs spell the expected text out with what is typed. The outdoor items' "12500"
    // shows as "12.500 eFt", so the amount is printed with a thousands separator; the storm
    // limit's "2500" shows unchanged.
    static const std::vector<SiteClauseRow> rows = {
        {"unfinished building", kUnfinishedBuildingBoxId, &Z::UnfinishedBuildingClause, {}, StringText(657)},
        {"underinsurance", kUnderinsuranceBoxId, &Z::UnderinsuranceClause, {}, StringText(663)},
        {"own investments", kForeignBuildingBoxId, &Z::ForeignBuildingClause,
         {{kForeignBuildingCostsId, &Z::ForeignBuildingCosts, "bérlői gépészet"}},
         "Az épület idegen tulajdon, a biztosítási összeg megfelel a saját beruházásoknak, tartalmazza a(z) bérlői "
         "gépészet költségeit."},
        {"deviation from the terms", kTermsDeviationBoxId, &Z::TermsDeviationClause,
         {{kTermsDeviationPointId, &Z::TermsDeviationPoint, "2.3"},
          {kTermsDeviationGroupId, &Z::TermsDeviationGroup, "gépek"},
          {kTermsDeviationItemsId, &Z::TermsDeviationItems, "szerszámok"}},
         "Vállalkozói vagyonbiztosítások általános feltétele 2.3 pontjától eltérően biztosítottak a gépek "
         "vagyontárgy-csoportban feladott szerszámok is."},
        {"outdoor items", kOutdoorItemsBoxId, &Z::OutdoorItemsClause,
         {{kOutdoorItemsGroupId, &Z::OutdoorItemsGroup, "építőanyag"},
          {kOutdoorItemsAmountId, &Z::OutdoorItemsAmount, "12500"}},
         "A építőanyag vagyontárgyak között szabadban tárolt vagyontárgyak is biztosítottak 12.500 eFt értékben."},
        {"free clause", kFreeTextBoxId, &Z::FreeTextClause,
         {{kFreeTextId, &Z::FreeText, "A raktár kulcsát a portán kell őrizni."}},
         "A raktár kulcsát a portán kell őrizni."},
        {"prescriptions", kPrescriptionsBoxId, &Z::PrescriptionsClause,
         {{kPrescriptionsAmountId, &Z::PrescriptionsAmount, "1500"}},
         "A mellékköltségek fent meghatározott biztosítási összege tartalmazza 1.500 eFt értékben első kockázatra a "
         "vények, receptek biztosítási összegét."},
        {"storm and hail", kStormHailBoxId, &Z::StormHailClause, {{kStormHailLimitId, &Z::StormHailLimitText, "2500"}},
         "Vonatkozó feltételünktől eltérően a biztosító megtéríti a szabadban elhelyezett vagyontárgyakban "
         "keletkezett, a feltételünkben meghatározott vihar és jégverés káreseményekből eredő károkat is. Az első "
         "kockázatra szóló biztosítási összeg/kártérítési limit a fenti két káreseményre együttesen 2500 eFt "
         "káronként és biztosítási időszakonként. A levonásos önrész a kárösszeg 20%-a, de minimum az "
         "alap/kibővített fedezet választott önrésze, káreseményenként."},
        {"cold store", kColdStoreBoxId, &Z::ColdStoreClause, {}, StringText(673)},
        {"burglary security", kSecurityBoxId, &Z::SecurityClause,
         {{kSecurityLevelId, &Z::SecurityLevelText, "III. szintű"}},
         "Biztosító mentesül a kárkifizetés kötelezettsége alól, ha betöréses lopás káresemény bekövetkeztekor nem "
         "teljesültek együttesen a feltételeink szerinti, legalább III. szintű védelmi előírások."},
        {"robbery security", kRobberyBoxId, &Z::RobberyClause, {{kRobberyLimitId, &Z::RobberyLimitText, "3000"}},
         "Kártérítési limit rablás esetében: 3000 eFt/kár/év. Biztosító mentesül a kárkifizetés kötelezettsége "
         "alól, ha rablás bekövetkeztekor nem teljesültek az alábbi előírások: vagyonvédelmi szervezetnél "
         "(kivonuló szolgálatnál) jelző pánik riasztó megléte, annak a rablás során történő igazolt működtetése, és "
         "a támadást rögzítő technika (videókamera) alkalmazása."},
        {"works of art", kWorksOfArtBoxId, &Z::WorksOfArtClause, {}, StringText(676)},
        {"flood exclusion", kFloodExclusionBoxId, &Z::FloodExclusionClause, {}, StringText(679)},
        {"insufficient security", kInsufficientSecurityBoxId, &Z::InsufficientSecurityClause, {}, StringText(680)},
        {"used vehicles", kUsedVehiclesBoxId, &Z::UsedVehiclesClause, {}, StringText(681)},
        {"valuables", kHighValueItemsBoxId, &Z::HighValueItemsClause, {}, StringText(682)},
        {"KVX lightning", 0, &Z::LightningClause, {}, StringText(667)},
    };
    return rows;
}

TEST_F(ClausesOnPaper, EverySiteClauseFieldReachesTheSiteAndThePaper) {
    std::string clauseBox;
    Run([&clauseBox](CDialog& window, CDlgAjanlat&) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        ui::ClickTab(tabs, 1);
        auto& sitePage = static_cast<CDlgTelephely&>(*tabs.GetPage(1));
        // A pharmacy, whose site may carry the prescriptions clause; the KVX clause comes from the
        // offer page.
        sitePage.m_Fields.ActivityIndex = RowOfActivity("5231");
        // Pushes m_Fields into the page's controls, so the pharmacy is in place before the clause
        // button is clicked.
        sitePage.UpdateData(FALSE);
        // Set on the stored site, not through the page, which is why the lightning row has box 0
        // and is only checked to show ticked.
        g_Offer.Sites[0].Clauses.LightningClause = 1;
        // Registered before the click at the end, since the dialog opens modally inside that click
        // and the script runs while it is open.
        doubles::Dialogs().Expect(kSiteClauses, [](CDialog& dialog) {
            // The boxes and inputs are on the dialog's site page, so Tick and Type work on it,
            // while OK is clicked on the dialog itself.
            CDlgZaradekV& page = static_cast<CDlgZaradek&>(dialog).m_sitePage;
            for (const SiteClauseRow& row : SiteClauseRows()) {
                SCOPED_TRACE(row.name);
                if (row.box == 0) {
                    EXPECT_TRUE(Ticked(page, site_clauses::kLightningBoxId));
                    continue;
                }
                Tick(page, row.box);
                for (const auto& input : row.inputs) ui::Type(page, input.id, input.typed);
            }
            ui::Click(dialog, IDOK);
        });
        ui::Click(sitePage, site_sheet::kSiteClausesButtonId);
        // Read once the click has returned, that is after OK closed the dialog and the site sheet
        // took the clauses.
        clauseBox = TextOf(sitePage, site_sheet::kClauseTextId);
    });
    // Checked after Run returns, on the site record itself rather than on any control.
    const CZaradek& stored = g_Offer.Sites[0].Clauses;
    for (const SiteClauseRow& row : SiteClauseRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(stored.*row.flag, 1);
        for (const auto& input : row.inputs) EXPECT_EQ((stored.*input.field).Utf8(), input.typed);
        // Both sides folded, as the clause box may break lines differently from the table.
        EXPECT_EQ(Occurrences(Folded(clauseBox), Folded(row.printed)), 1) << "the site sheet's clause box";
    }
    const std::string paper = PrintedOffer("telephelyi záradékok minden mezővel.pdf");
    for (const SiteClauseRow& row : SiteClauseRows()) ExpectPrintedOnce(paper, row.printed, row.name);
}

// ---- The offer's clauses ----

struct OfferClauseRow {
    const char* name;
    int box;  // 0: the offer page's to set, shown and kept
    // The bit in Header.ClauseFlags that the clause sets.
    int bit;  // -1: the solar plants' liability clause
    std::vector<TypedInput<CAjanlat>> inputs;
    // A row with an empty text is still expected set but is left out of the paper check.
    std::string printed;  // empty: never printed
};

const std::vector<OfferClauseRow>& OfferClauseRows() {
    using namespace offer_clauses;
    using A = CAjanlat;
    // The free clause uses bit 0. Rows with box 0 are set without the dialog: the three KVX
    // clauses by the offer page, bit 10 by the test.
    static const std::vector<OfferClauseRow> rows = {
        {"landlord", kLandlordBoxId, 1, {}, StringText(656)},
        {"revision", kRevisionBoxId, 2, {{kRevisionReasonId, &A::RevisionReason, "Új telephely"}},
         "Az átdolgozás oka: Új telephely"},
        {"operator's liability", kOperatorLiabilityBoxId, 3, {}, StringText(651)},
        {"unfinished building", kUnfinishedBuildingBoxId, 4, {}, StringText(652)},
        {"underinsurance", kUnderinsuranceBoxId, 5, {}, StringText(663)},
        {"co-insurance", kCoInsuranceBoxId, 6,
         {{kLeadShareId, &A::LeadShare, "70"}, {kCoInsurerNameId, &A::CoInsurerName, "Gamma"},
          {kCoInsurerShareId, &A::CoInsurerShare, "30"}},
         "Ajánlatunk nyílt együttbiztosításként érvényes, ahol vezető biztosító: TALVOR EMBRA Biztosító Zrt. 70% "
         "részesedéssel, követő biztosító: Gamma Biztosító Zrt. 30% részesedéssel."},
        {"free clause", kFreeTextBoxId, 0,
         {{kFreeTextId, &A::SpecialAgreementFreeText, "A szerződő a raktár riasztóját évente felülvizsgáltatja."}},
         "A szerződő a raktár riasztóját évente felülvizsgáltatja."},
        {"notice of non-payment", kNonPaymentNoticeBoxId, 9, {}, StringText(669)},
        {"funeral services", kFuneralLiabilityBoxId, 11, {}, StringText(671)},
        {"ATM limit", kAtmBoxId, 12,
         {{kAtmPerClaimId, &A::AtmLimitPerClaim, "50"}, {kAtmPerYearId, &A::AtmLimitPerYear, "200"}},
         "Az ATM automaták rongálási káraira vonatkozó kártérítési limit 50 eFt káreseményenként és 200 eFt "
         "biztosítási időszakonként, az összes biztosított ATM automatára vonatkozóan."},
        {"vandalism", kVandalismBoxId, 14, {{kVandalismLimitId, &A::VandalismLimit, "100"}},
         "A biztosítási védelem kiterjed az alapfedezetre biztosított vagyontárgyak rongálási káraira is. Kártérítési "
         "limit 100 eFt/kár/év. Nem biztosítottak a tisztán esztétikai károsodás formájában jelentkező károk, pl. "
         "karcolások, rajzok, grafitik, burkolatok eldeformálódásai, stb."},
        {"territorial extension", kExtensionBoxId, 15,
         {{kExtensionCoverId, &A::ExtensionCover, "vagyon"}, {kExtensionTerritoryId, &A::ExtensionTerritory, "Ausztria"}},
         "A vagyonbiztosítás területi hatálya vonatkozó feltételünktől eltérően kiterjed Ausztria területére is."},
        {"solar plants' liability", kSolarBoxId, -1, {},
         "A felelősségbiztosítási fedezet nem terjed ki a napelemes energiaátalakító egységek és erőművek által "
         "okozott káreseményekre."},
        {"KVX small losses", 0, 7, {}, StringText(665)},
        {"KVX chemical products", 0, 8, {}, StringText(666)},
        {"KVX lightning", 0, 13, {}, StringText(678)},
        {"liability premium basis (hidden)", 0, 10, {}, ""},
    };
    return rows;
}

TEST_F(ClausesOnPaper, EveryOfferClauseFieldReachesTheOfferAndThePaper) {
    // A KVX offer: the offer page gives it its three KVX clauses.
    CommandLine::Set("corvalinde", "/adm /kvx");
    Run([](CDialog&, CDlgAjanlat& page) {
        // A funeral site with product and service liability, the extended cover and a solar plant:
        // every clause can be chosen; approvals 45 and 47 open the territorial extension and the
        // vandalism clause. The liability premium basis is an older file's, kept hidden.
        SetLiableSite(g_Offer.Sites[0], "9303");
        g_Offer.Sites[0].ExtendedCover = 1;
        SetSolarPlant(g_Offer.Sites[0]);
        g_Offer.KvxMode = 1;
        g_Offer.Header.Turnover = 12'000;
        g_Offer.Header.NoProductLiability = 0;
        for (int rule : {45, 47}) g_OfferApprovals.GrantApproval(rule);
        // Set directly since its row has no box; its empty printed text keeps it out of the paper
        // check.
        SetBit(&g_Offer.Header.ClauseFlags, 10, true);
        Reload(page);
        doubles::Dialogs().Expect(kOfferClauses, [](CDialog& dialog) {
            CDlgZaradekAjanlatV& clauses = static_cast<CDlgZaradekAjanlat&>(dialog).m_offerPage;
            for (const OfferClauseRow& row : OfferClauseRows()) {
                SCOPED_TRACE(row.name);
                // Rows with box 0 are skipped here; their bits are checked after the run, and the
                // three KVX boxes are checked ticked just below.
                if (row.box == 0) continue;
                Tick(clauses, row.box);
                for (const auto& input : row.inputs) ui::Type(clauses, input.id, input.typed);
            }
            for (int box : {offer_clauses::kKvxSmallLossBoxId, offer_clauses::kKvxChemicalsBoxId,
                            offer_clauses::kKvxLightningBoxId}) {
                EXPECT_TRUE(Ticked(clauses, box)) << box;
            }
            // A single click rather than Tick, so OfferClausePage ends 1 only if the box opens
            // unticked.
            ui::Click(dialog, clause_pages::kSeparatePageBoxId);
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kClausesButton);
    });
    for (const OfferClauseRow& row : OfferClauseRows()) {
        SCOPED_TRACE(row.name);
        // Rows with a bit are checked in ClauseFlags; the solar row, bit -1, is checked through
        // SolarLiabilityExclusion.
        if (row.bit >= 0) EXPECT_TRUE(IsBitSet(g_Offer.Header.ClauseFlags, row.bit));
        else EXPECT_EQ(g_Offer.Header.SolarLiabilityExclusion, 1);
        for (const auto& input : row.inputs) EXPECT_EQ((g_Offer.Header.*input.field).Utf8(), input.typed);
    }
    EXPECT_EQ(g_Offer.OfferClausePage, 1) << "the clauses on a sheet of their own";
    const std::string paper = PrintedOffer("ajánlati záradékok minden mezővel.pdf");
    for (const OfferClauseRow& row : OfferClauseRows()) {
        if (!row.printed.empty()) ExpectPrintedOnce(paper, row.printed, row.name);
    }
    // The heading of the separate clause sheet chosen in the dialog, expected once.
    EXPECT_EQ(Occurrences(paper, "Záradékok az 532123456 sorszámú ajánlathoz"), 1) << "the clause sheet's heading";
}

// ---- The SME clauses ----

struct SmeClauseRow {
    // The index of the clause's entry in CKKVZaradek::Flags.
    int flag;
    int box;
    const char* printedName;
    // The string resource printed under the clause's name.
    UINT text;
};

// The sixteen clauses of the dialog with the names the paper gives them.
constexpr SmeClauseRow kSmeClauseRows[] = {
    {0, sme_clauses::kGlassBoxId, "ÜVEG ZÁRADÉK", 685},
    {1, sme_clauses::kVandalismBoxId, "VANDALIZMUS ZÁRADÉK", 686},
    {2, sme_clauses::kSoftwareBoxId, "SZOFTVEREK BIZTOSÍTÁSÁNAK ZÁRADÉKA", 691},
    {3, sme_clauses::kLeakedWaterBoxId, "ELFOLYT VÍZ ZÁRADÉK", 692},
    {4, sme_clauses::kStockThawBoxId, "KÉSZLET KIOLVADÁS ZÁRADÉK", 693},
    {5, sme_clauses::kShowcaseBoxId, "KIRAKATSZEKRÉNY ZÁRADÉK", 694},
    {6, sme_clauses::kGuestsPropertyBoxId, "ÜGYFELEK, VENDÉGEK VAGYONTÁRGYAINAK BIZTOSÍTÁSI ZÁRADÉKA", 700},
    {7, sme_clauses::kOutdoorItemsBoxId, "SZABADBAN TÁROLT VAGYONTÁRGYAK ZÁRADÉKA", 687},
    {8, sme_clauses::kAdditionalCostsBoxId, "MELLÉKKÖLTSÉGEK ZÁRADÉKA", 688},
    {9, sme_clauses::kBuildingServicesBoxId, "ÉPÜLETGÉPÉSZET ELSŐ KOCKÁZATRA, BETÖRÉSES LOPÁSRA", 689},
    {10, sme_clauses::kLaptopTransportBoxId, "LAPTOPOK SZÁLLÍTÁSÁNAK ZÁRADÉK", 690},
    {11, sme_clauses::kPharmacyLiabilityBoxId, "GYÓGYSZERTÁRAK TERMÉKFELELŐSSÉGÉNEK ZÁRADÉKA", 695},
    {12, sme_clauses::kPrescriptionsBoxId, "VÉNYEK, RECEPTEK BIZTOSÍTÁSI ZÁRADÉKA", 696},
    {13, sme_clauses::kHospitalityBoxId, "VENDÉGLÁTÁSI ZÁRADÉK", 697},
    {14, sme_clauses::kFoodPoisoningBoxId, "ÉTELMÉRGEZÉSI ZÁRADÉK", 698},
    {15, sme_clauses::kHairDyeBoxId, "HAJFESTÉSI ZÁRADÉK", 699},
};

TEST_F(ClausesOnPaper, EverySmeClauseReachesTheOfferAndThePaper) {
    Run([](CDialog&, CDlgAjanlat& page) {
        // A pharmacy with a laptop carried about: the offer page ticks the prescriptions and the
        // laptops' clauses itself. The outdoor items' texts are kept, never shown.
        SetLiableSite(g_Offer.Sites[0], "5231");
        g_Offer.Sites[0].ComputerSum[0] = 700;
        g_Offer.Sites[0].ComputerKind[0] = 2;
        g_Offer.Sites[0].ComputerTransport[0] = 1;
        // Set before Reload and expected unchanged after OK, as the dialog keeps these texts
        // without showing them.
        g_Offer.SmeClauseFlags.OutdoorItemsAmount = "300";
        g_Offer.SmeClauseFlags.OutdoorItemsGroup = "készletek";
        Reload(page);
        doubles::Dialogs().Expect(kSmeClauses, [](CDialog& dialog) {
            CDlgZaradekKKVV& clauses = static_cast<CDlgZaradekKKV&>(dialog).m_smePage;
            for (const SmeClauseRow& row : kSmeClauseRows) {
                SCOPED_TRACE(row.printedName);
                // Tick also covers the prescriptions' and the laptops' boxes, which the offer page
                // has already ticked: they are clicked off and on.
                Tick(clauses, row.box);
            }
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kSmeClausesButton);
    });
    const CKKVZaradek& stored = g_Offer.SmeClauseFlags;
    // `flag` is cast to size_t to index Flags; every one of the sixteen entries is expected to be
    // 1.
    for (const SmeClauseRow& row : kSmeClauseRows) EXPECT_EQ(stored.Flags[static_cast<size_t>(row.flag)], 1) << row.printedName;
    EXPECT_EQ(stored.OutdoorItemsAmount, "300");
    EXPECT_EQ(stored.OutdoorItemsGroup, "készletek");
    const std::string paper = PrintedOffer("KKV záradékok mind.pdf");
    for (const SmeClauseRow& row : kSmeClauseRows) {
        // The name and its text joined by "\n", which Folded turns into one blank, so each
        // clause's name is expected directly before its text.
        ExpectPrintedOnce(paper, std::string(row.printedName) + "\n" + StringText(row.text), row.printedName);
    }
}

}  // namespace
