// The SME clause rules: titles and conditions, the activity/clause matrix, the binding conditions
// of an offer, and the report of the clauses that may not be granted.
#include <gtest/gtest.h>

#include <set>

#include "document/CTavrin.h"
#include "document/CZaradekKKV.h"
#include "tests/document/RecordFileSupport.h"

namespace {

// Each test starts from and leaves a fully reset offer, because the helpers write straight into
// g_Offer.
class ClausePermission : public ::testing::Test {
protected:
    void SetUp() override { g_Offer.ResetAll(); }
    void TearDown() override { g_Offer.ResetAll(); }

    // Only sets flags and never clears them. Tests empty Flags before choosing a new set.
    static void Choose(std::initializer_list<int> clauses) {
        for (int clause : clauses) g_Offer.SmeClauseFlags.Flags[static_cast<size_t>(clause)] = 1;
    }
    // Asks about -1 through 17. The three indexes outside the clause rows (-1, 16 and 17) never
    // show up in the expected sets, so they count as met.
    static std::set<int> UnmetClauses() {
        std::set<int> unmet;
        for (int clause = -1; clause <= 17; ++clause)
            if (CZaradekKKV::IsConditionUnmet(g_Offer, clause)) unmet.insert(clause);
        return unmet;
    }
};

// A site with a building under basic and extended cover and nothing else.
void CoverBuilding(CTelephely& site) {
    // Hazard class 4 in the first slot, with the class rate taken from the tariff for that class.
    site.BuildingOwn = 10'000;
    site.HazardClass[0] = 4;
    site.ClassRate[0] = CTavrin::GetClassRate(0, 4);
}

// Product liability on a turnover, for a site of liability class 1.
void TakeProductLiability(CTelephely& site) {
    // Zero means product liability is taken. The turnover and liability class 1 give it a premium,
    // which the pharmacy test asserts is nonzero.
    g_Offer.Header.NoProductLiability = 0;
    g_Offer.Header.Turnover = 50'000;
    site.HazardClass[2] = 1;
}

// Pins both the report's titles and the table's titles, since they differ in letter case.
TEST_F(ClausePermission, TitlesAndConditionsAreTheReportsOwn) {
    // They differ from the printed clause names, as they always have.
    EXPECT_EQ(CZaradekKKV::GetClauseTitle(7), "SZABADBAN TÁROLT VAGYONTÁRGYAK záradéka");
    EXPECT_STREQ(g_SmeClauseTable[7].Title, "SZABADBAN TÁROLT VAGYONTÁRGYAK ZÁRADÉKA");
    EXPECT_EQ(CZaradekKKV::GetClauseTitle(10), "LAPTOPOK SZÁLLÍTÁSÁNAK ZÁRADÉKA");
    EXPECT_STREQ(g_SmeClauseTable[10].Title, "LAPTOPOK SZÁLLÍTÁSÁNAK ZÁRADÉK");
    // Conditions 2 and 10 differ only in the case of one word, and each must stay as it is.
    EXPECT_EQ(CZaradekKKV::GetConditionText(2), "Számítógépbizt. esetén");
    EXPECT_EQ(CZaradekKKV::GetConditionText(10), "Számítógépbizt. Esetén");
    // Indexes outside the table give empty strings rather than failing.
    for (int clause : {-1, 16, 17}) {
        EXPECT_EQ(CZaradekKKV::GetClauseTitle(clause), "") << clause;
        EXPECT_EQ(CZaradekKKV::GetConditionText(clause), "") << clause;
    }
}

TEST_F(ClausePermission, ActivityClauseMatrix) {
    struct Case {
        const char* code;
        // FindActivityClauseRow returns a 1-based row, with 0 meaning none. Flags are therefore
        // read at row - 1; 5211 is row 1, read as index 0.
        int row;  // matrix row + 1
        std::set<int> allowed;
    } cases[] = {
        {"5211", 1, {0, 1, 2, 3, 4, 8, 9, 10, 14}},
        {"5227", 6, {0, 1, 2, 3, 4, 8, 9, 10, 14}},
        {"5224", 7, {0, 1, 2, 3, 4, 8, 9, 10, 13, 14}},
        {"5510", 8, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 13, 14}},
        {"5552", 15, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 13, 14}},
        {"9302", 16, {0, 1, 2, 3, 8, 9, 10, 15}},
        {"5232", 18, {0, 1, 2, 3, 4, 8, 9, 10, 11, 12}},
        {"5241", 19, {0, 1, 2, 3, 5, 8, 9, 10}},
        {"5200", 22, {0, 1, 2, 3, 5, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(CZaradekKKV::FindActivityClauseRow(ActivityRowOf(c.code)), c.row);
        // std::set::count gives 0 or 1, which matches the flag exactly for each ruled clause.
        for (int clause = 0; clause < kSmeRuledClauseCount; ++clause)
            EXPECT_EQ(CZaradekKKV::GetActivityClauseFlag(c.row - 1, clause), c.allowed.count(clause)) << clause;
    }
    // An activity the matrix does not hold, or none, has no row; a row or clause outside allows nothing.
    EXPECT_EQ(CZaradekKKV::FindActivityClauseRow(ActivityRowOf("6512")), 0);
    EXPECT_EQ(CZaradekKKV::FindActivityClauseRow(-1), 0);
    // Index 22 lies past the last row, since 1-based row 22 is index 21.
    EXPECT_EQ(CZaradekKKV::GetActivityClauseFlag(22, 0), 0);
    EXPECT_EQ(CZaradekKKV::GetActivityClauseFlag(-1, 0), 0);
    // Clause 16 is outside the ruled clauses.
    EXPECT_EQ(CZaradekKKV::GetActivityClauseFlag(0, 16), 0);
}

// With no sites in use, clauses 8 and 11 are the only ones met.
TEST_F(ClausePermission, ConditionsOfAnOfferWithoutSites) {
    g_Offer.SiteCount = 0;
    g_Offer.Sites[0].ActivityIndex = ActivityRowOf("5231");  // a slot not in use counts for nothing
    CoverBuilding(g_Offer.Sites[0]);
    EXPECT_EQ(UnmetClauses(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15}));
    g_Offer.Header.GlassCoverKind = 1;
    // First-loss glass alone meets clause 0.
    EXPECT_EQ(UnmetClauses().count(0), 0u);
}

// A building on site 1 also meets clauses 1, 3, 5 and 9. Site 0 stays empty and does not stop
// them.
TEST_F(ClausePermission, ConditionsMetBySomeSite) {
    g_Offer.SiteCount = 3;
    CTelephely& property = g_Offer.Sites[1];
    CoverBuilding(property);
    EXPECT_EQ(UnmetClauses(), (std::set<int>{0, 2, 4, 6, 7, 10, 12, 13, 14, 15}));

    // Stock meets clause 7 and foreign machinery meets clause 6. Each is checked on its own.
    property.StockOwn = 500;
    EXPECT_EQ(UnmetClauses().count(7), 0u) << "machinery or stock";
    property.MachineryForeign = 300;
    EXPECT_EQ(UnmetClauses().count(6), 0u) << "machinery, own or foreign";

    // Equipment and computers on another site meet clauses 2 and 4. Clause 10 still waits for the
    // computer kind and transport cover.
    CTelephely& equipment = g_Offer.Sites[2];
    equipment.EquipmentCategory[0] = 1;
    equipment.EquipmentSum[0] = 2'000;
    equipment.ComputerSum[0] = 3'000;
    EXPECT_EQ(UnmetClauses(), (std::set<int>{0, 10, 12, 13, 14, 15}));
    equipment.ComputerKind[0] = 2;
    equipment.ComputerTransport[0] = 1;
    EXPECT_EQ(UnmetClauses().count(10), 0u) << "computers with their transport cover";
}

// Watches only the liability-related clauses 11 to 15.
TEST_F(ClausePermission, PharmacyAndLiabilityConditions) {
    g_Offer.SiteCount = 2;
    CTelephely& pharmacy = g_Offer.Sites[1];
    pharmacy.ActivityIndex = ActivityRowOf("5231");
    const std::set<int> liability = {11, 12, 13, 14, 15};
    auto unmetOfThem = [&liability] {
        std::set<int> unmet;
        for (int clause : UnmetClauses())
            if (liability.count(clause)) unmet.insert(clause);
        return unmet;
    };
    EXPECT_EQ(unmetOfThem(), (std::set<int>{11, 12, 13, 14, 15})) << "a pharmacy without product liability";
    // Additional costs on the pharmacy meet clause 12.
    pharmacy.AdditionalCosts = 100;
    EXPECT_EQ(unmetOfThem(), (std::set<int>{11, 13, 14, 15})) << "prescriptions need additional costs";
    // Taking product liability meets clauses 11, 13, 14 and 15. The assertion guards against the
    // premium coming out as zero.
    TakeProductLiability(pharmacy);
    ASSERT_NE(g_Offer.GetEffectiveProductPremium(), 0u);
    EXPECT_EQ(unmetOfThem(), (std::set<int>{}));

    // Clause 12 becomes unmet again once the activity is not a pharmacy, although AdditionalCosts
    // is still 100.
    g_Offer.Header.NoProductLiability = 1;
    pharmacy.ActivityIndex = ActivityRowOf("5211");
    EXPECT_EQ(unmetOfThem(), (std::set<int>{12, 13, 14, 15})) << "no pharmacy: clause 11 is met";
}

// Activity 5211 with a covered building. The returned count and the full report text are checked
// together.
TEST_F(ClausePermission, ReportOfTheRefusedClauses) {
    CTelephely& site = g_Offer.Sites[0];
    site.ActivityIndex = ActivityRowOf("5211");
    CoverBuilding(site);
    Choose({1, 4, 5, 8, 14});  // 4: no electrical cover; 14: no product cover; 5: not for groceries
    // The earlier content is replaced rather than appended to, as the expected text shows.
    CString text = "előző";
    // The count is 3: clauses 4 and 14 fail their conditions and clause 5 is not allowed. Clauses
    // 1 and 8 pass both checks.
    EXPECT_EQ(g_Offer.BuildClausePermissionText(text), 3);
    // Each unmet clause appears as a blank line, the title with "feltétele:", and the condition. A
    // double line break then separates the list of clauses not allowed.
    EXPECT_EQ(text,
              "Az alábbi záradékok a kötési feltétel megsértése miatt nem alkalmazhatók:\n"
              "\nKÉSZLET KIOLVADÁS ZÁRADÉK feltétele:\nRendelkezzen ELBER fedezettel\n"
              "\nÉTELMÉRGEZÉSI ZÁRADÉK feltétele:\nTermék / szolgáltatói felelősségbiztosítási fedezettel "
              "rendelkeznie kell\n"
              "\n\n"
              "Az alábbi záradékok nem engedélyezettek:\n"
              "\nKIRAKATSZEKRÉNY ZÁRADÉK");

    // With a second site the activity's matrix is not consulted.
    g_Offer.SiteCount = 2;
    text = "előző";
    // With two sites only the two condition failures remain. The trailing line breaks before the
    // absent second part are still written.
    EXPECT_EQ(g_Offer.BuildClausePermissionText(text), 2);
    EXPECT_EQ(text.Right(20), "rendelkeznie kell\n\n\n");

    // Nothing refused: the text stays as it was.
    g_Offer.SmeClauseFlags.Flags = {};
    Choose({1, 8, 16});  // the shopping-centre clause is never tested here
    text = "előző";
    // Zero refusals leaves the text exactly as it was passed in.
    EXPECT_EQ(g_Offer.BuildClausePermissionText(text), 0);
    EXPECT_EQ(text, "előző");
}

TEST_F(ClausePermission, EachPartOfTheReportStandsAlone) {
    // Activity 9302 is the hairdresser row, where clause 12 is not allowed.
    g_Offer.Sites[0].ActivityIndex = ActivityRowOf("9302");
    Choose({8, 12});  // 12: no pharmacy with additional costs, and not allowed for hairdressers
    CString text;
    // Clause 12 is counted twice, once as unmet and once as not allowed. A clause can therefore
    // appear in both parts.
    EXPECT_EQ(g_Offer.BuildClausePermissionText(text), 2);
    EXPECT_EQ(text,
              "Az alábbi záradékok a kötési feltétel megsértése miatt nem alkalmazhatók:\n"
              "\nVÉNYEK, RECEPTEK BIZTOSÍTÁSI ZÁRADÉKA feltétele:\nMellékköltség bizt. összeg feladása szükséges\n"
              "\n\n"
              "Az alábbi záradékok nem engedélyezettek:\n"
              "\nVÉNYEK, RECEPTEK BIZTOSÍTÁSI ZÁRADÉKA");

    g_Offer.SmeClauseFlags.Flags = {};
    Choose({3});
    g_Offer.Sites[0].ActivityIndex = ActivityRowOf("5241");
    CoverBuilding(g_Offer.Sites[0]);
    // Starts from an empty string so that the next report shows its exact shape.
    text.Empty();
    EXPECT_EQ(g_Offer.BuildClausePermissionText(text), 0) << "allowed and met";
    g_Offer.Sites[0].ActivityIndex = ActivityRowOf("5211");
    g_Offer.SmeClauseFlags.Flags = {};
    Choose({5});  // met by the building, not for groceries
    // With only a refused clause, the text starts with the separating line breaks and has no
    // condition heading.
    EXPECT_EQ(g_Offer.BuildClausePermissionText(text), 1);
    EXPECT_EQ(text, "\n\nAz alábbi záradékok nem engedélyezettek:\n\nKIRAKATSZEKRÉNY ZÁRADÉK");
}

}  // namespace
