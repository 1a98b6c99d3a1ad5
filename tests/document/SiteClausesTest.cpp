// A site's clause choices: their block at every version gate, the clause text printed from them
// (word for word), and the underinsurance test of a site and of its further buildings.
#include <gtest/gtest.h>

#include <memory>

#include "document/CTavrin.h"
#include "document/CZaradek.h"
#include "tests/document/BlockBytes.h"

namespace {

// The clause block as a file of that version holds it; flags are written as 1, texts as "t1", ...
std::vector<BYTE> ClauseBlock(int version) {
    // Writes the clause block group by group, in file order, starting each group only at its
    // version. Every flag is 1 and the texts are numbered t1, t2, ... in the order they appear, so
    // a test can tell which text landed in which field.
    blocks::BlockWriter w;
    int text = 0;
    auto flags = [&w](int count) {
        for (int i = 0; i < count; ++i) w.Int(1);
    };
    auto texts = [&w, &text](int count) {
        for (int i = 0; i < count; ++i) w.Text(CString("t") + CString(std::to_string(++text)));
    };
    // The comma operator runs these calls left to right. The result is four flags and texts t1–t5,
    // which every version has.
    flags(1), texts(1), flags(1), texts(2), flags(1), texts(1), flags(1), texts(1);
    // From version 6, one flag and t6.
    if (version >= 6) flags(1), texts(1);
    // From 18, two flags. From 19, the texts t7–t9.
    if (version >= 18) flags(2);
    if (version >= 19) texts(3);
    // From 25, t10 and t11 and then six flags. From 32, t12. From 34, one flag. From 38, three
    // flags.
    if (version >= 25) texts(2), flags(6);
    if (version >= 32) texts(1);
    if (version >= 34) flags(1);
    if (version >= 38) flags(3);
    return w.Bytes();
}

// Every flag set and every text filled: what a read of an older file must clear.
void FillAll(CZaradek& c) {
    // The block never writes 9 or "régi". A field that still holds one of them after a read was
    // therefore neither read nor cleared.
    for (int CZaradek::*flag :
         {&CZaradek::ForeignBuildingClause, &CZaradek::OutdoorItemsClause, &CZaradek::ColdStoreClause,
          &CZaradek::FreeTextClause, &CZaradek::PrescriptionsClause, &CZaradek::LightningClause,
          &CZaradek::TermsDeviationClause, &CZaradek::FloodExclusionClause, &CZaradek::UnfinishedBuildingClause,
          &CZaradek::UnderinsuranceClause, &CZaradek::SecurityClause, &CZaradek::RobberyClause,
          &CZaradek::WorksOfArtClause, &CZaradek::StormHailClause, &CZaradek::InsufficientSecurityClause,
          &CZaradek::UsedVehiclesClause, &CZaradek::HighValueItemsClause})
        c.*flag = 9;
    for (CString CZaradek::*text :
         {&CZaradek::ForeignBuildingCosts, &CZaradek::OutdoorItemsGroup, &CZaradek::OutdoorItemsAmount,
          &CZaradek::ReservedClauseText, &CZaradek::FreeText, &CZaradek::PrescriptionsAmount,
          &CZaradek::TermsDeviationPoint, &CZaradek::TermsDeviationGroup, &CZaradek::TermsDeviationItems,
          &CZaradek::SecurityLevelText, &CZaradek::RobberyLimitText, &CZaradek::StormHailLimitText})
        c.*text = "régi";
}

}  // namespace

TEST(SiteClauseBlock, FirstItemsInFileOrder) {
    CZaradek c;
    blocks::Read(ClauseBlock(70), 70, c);
    EXPECT_EQ(c.ForeignBuildingCosts, "t1");
    EXPECT_EQ(c.OutdoorItemsGroup, "t2");
    EXPECT_EQ(c.OutdoorItemsAmount, "t3");
    EXPECT_EQ(c.ReservedClauseText, "t4");
    EXPECT_EQ(c.FreeText, "t5");
    EXPECT_EQ(c.PrescriptionsAmount, "t6");
    // t7 and t8 are not checked by field here. t9 is the third text of the version-19 group.
    EXPECT_EQ(c.TermsDeviationItems, "t9");
    EXPECT_EQ(c.SecurityLevelText, "t10");
    EXPECT_EQ(c.RobberyLimitText, "t11");
    EXPECT_EQ(c.StormHailLimitText, "t12");
}

// Each group is read from its version on; a file before it leaves its flags 0 and texts empty,
// whatever the record held before the read.
TEST(SiteClauseBlock, GroupsOfLaterVersions) {
    // Each flag column turns true at the version where ClauseBlock starts writing that group. The
    // rows sit on both sides of each gate, for example 17 and 18, and 24 and 25.
    struct Case {
        int version;
        bool prescriptions, lightningAndDeviation, deviationTexts, securityGroup, stormHailLimit, flood, lastThree;
    } cases[] = {
        {5, false, false, false, false, false, false, false},  {6, true, false, false, false, false, false, false},
        {17, true, false, false, false, false, false, false},  {18, true, true, false, false, false, false, false},
        {19, true, true, true, false, false, false, false},    {24, true, true, true, false, false, false, false},
        {25, true, true, true, true, false, false, false},     {31, true, true, true, true, false, false, false},
        {32, true, true, true, true, true, false, false},      {33, true, true, true, true, true, false, false},
        {34, true, true, true, true, true, true, false},       {37, true, true, true, true, true, true, false},
        {38, true, true, true, true, true, true, true},        {70, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CZaradek read;
        // Filling first means an absent group must come out cleared, not left at 9 or "régi".
        FillAll(read);
        blocks::Read(ClauseBlock(c.version), c.version, read);
        EXPECT_EQ(read.ForeignBuildingClause, 1);
        EXPECT_EQ(read.FreeTextClause, 1);
        // Taken together with the next line, the prescriptions flag and its text are either 1 and
        // filled or 0 and empty. A leftover 9 or "régi" fails both checks.
        EXPECT_EQ(read.PrescriptionsClause == 1 && !read.PrescriptionsAmount.IsEmpty(), c.prescriptions);
        EXPECT_EQ(read.PrescriptionsClause == 0 && read.PrescriptionsAmount.IsEmpty(), !c.prescriptions);
        EXPECT_EQ(read.LightningClause, c.lightningAndDeviation ? 1 : 0);
        EXPECT_EQ(read.TermsDeviationClause, c.lightningAndDeviation ? 1 : 0);
        EXPECT_EQ(read.TermsDeviationPoint.IsEmpty(), !c.deviationTexts);
        EXPECT_EQ(read.TermsDeviationItems.IsEmpty(), !c.deviationTexts);
        EXPECT_EQ(read.SecurityLevelText.IsEmpty(), !c.securityGroup);
        EXPECT_EQ(read.RobberyLimitText.IsEmpty(), !c.securityGroup);
        for (int CZaradek::*flag :
             {&CZaradek::UnfinishedBuildingClause, &CZaradek::UnderinsuranceClause, &CZaradek::SecurityClause,
              &CZaradek::RobberyClause, &CZaradek::WorksOfArtClause, &CZaradek::StormHailClause})
            EXPECT_EQ(read.*flag, c.securityGroup ? 1 : 0);
        EXPECT_EQ(read.StormHailLimitText.IsEmpty(), !c.stormHailLimit);
        EXPECT_EQ(read.FloodExclusionClause, c.flood ? 1 : 0);
        for (int CZaradek::*flag :
             {&CZaradek::InsufficientSecurityClause, &CZaradek::UsedVehiclesClause, &CZaradek::HighValueItemsClause})
            EXPECT_EQ(read.*flag, c.lastThree ? 1 : 0);
    }
}

TEST(SiteClauseBlock, StoredBlockReadsBackUnchanged) {
    CZaradek c;
    FillAll(c);
    c.FreeText = "Első sor\r\nmásodik sor";
    CZaradek back;
    // Stores a block and reads it back at version 70. The multi-line FreeText with CR LF must come
    // back unchanged, along with everything else.
    blocks::Read(blocks::Store(c), 70, back);
    EXPECT_EQ(back.CountDifferences(c), 0);
}

TEST(SiteClauses, TheOfferClearsThemWithTheWholeSlot) {
    auto offer = std::make_unique<CTavrin>();
    offer->SiteCount = 3;
    offer->Sites[2].Clauses.RobberyClause = 1;
    offer->Sites[1].Clauses.FreeText = "törölt telephely";
    // Removing site 1 moves site 2 down into slot 1.
    offer->RemoveSite(1);
    EXPECT_EQ(offer->Sites[1].Clauses.RobberyClause, 1) << "moved down with its site";
    // The slot left empty at the top must hold default clauses, not a stale copy of the site that
    // moved.
    EXPECT_EQ(offer->Sites[2].Clauses.CountDifferences(CZaradek()), 0) << "vacated slot";

    offer->Sites[1].Reset();
    // CTelephely::Reset keeps the clause choices, and only the offer's ResetAll clears them.
    EXPECT_EQ(offer->Sites[1].Clauses.RobberyClause, 1) << "the site's own reset keeps them";
    offer->ResetAll();
    EXPECT_EQ(offer->Sites[1].Clauses.RobberyClause, 0);
}

TEST(SiteClauseText, EveryClauseWordForWordInItsOrder) {
    auto site = std::make_unique<CTelephely>();
    CZaradek& c = site->Clauses;
    // All flags are 9 after FillAll, and the expected text shows that any nonzero flag prints its
    // clause.
    FillAll(c);
    c.ForeignBuildingCosts = "bérlő";
    c.OutdoorItemsGroup = "gépek, berendezések";
    c.OutdoorItemsAmount = "1500";
    c.FreeText = "Egyedi megállapodás.";
    c.TermsDeviationPoint = "3.2";
    c.TermsDeviationGroup = "gépek";
    c.TermsDeviationItems = "targoncák";
    c.PrescriptionsAmount = "250";
    // "%1" is printed literally in the expected text, so the user text is inserted without
    // substituting anything into it.
    c.SecurityLevelText = "II. %1";  // a user text is inserted as it stands
    c.RobberyLimitText = "2 000";
    c.StormHailLimitText = "500";
    // The old ClauseText is replaced, not appended to.
    site->ClauseText = "régi szöveg";
    site->BuildSiteClauseText();
    // Clauses are joined by a blank line, with none after the last one. The amount 1500 is printed
    // as 1.500. The order is the builder's own: the terms deviation clause comes before
    // prescriptions, although the prescriptions flag comes earlier in the file. ReservedClauseText
    // still holds "régi", yet it appears nowhere in the text.
    EXPECT_EQ(
        site->ClauseText,
        "Az épület idegen tulajdon, a biztosítási összeg megfelel a saját beruházásoknak, tartalmazza a(z) bérlő "
        "költségeit.\n\n"
        "A gépek, berendezések vagyontárgyak között szabadban tárolt vagyontárgyak is biztosítottak 1.500 eFt "
        "értékben.\n\n"
        "Egyedi megállapodás.\n\n"
        "Vállalkozói vagyonbiztosítások általános feltétele 3.2 pontjától eltérően biztosítottak a gépek "
        "vagyontárgy-csoportban feladott targoncák is.\n\n"
        "A mellékköltségek fent meghatározott biztosítási összege tartalmazza 250 eFt értékben első kockázatra a "
        "vények, receptek biztosítási összegét.\n\n"
        "Villámcsapás másodlagos hatása káresemény esetében kártérítésünk felső határa vagyontárgy-csoportonként a "
        "feltételeinktől eltérően a vagyontárgy-csoport Alapfedezetre feladott biztosítási összegének 25%-a.\n\n"
        "A biztosító nem téríti meg az árukban, készletekben keletkezett kiolvadási károkat, valamint azon károkat, "
        "amelyek füst- és koromszennyeződésből származnak.\n\n"
        "Vonatkozó feltételünktől eltérően az árvíz biztosítási esemény fedezete nem terjed ki a kockázatviselési "
        "helyre.\n\n"
        "Az építési munkálatokból következő, illetve azokkal ok-okozati összefüggésbe hozható káresemények nem "
        "minősülnek biztosítási eseménynek.\n\n"
        "Szerződő/biztosított tudomásul veszi az esetleges alulbiztosítottság következményeit.\n\n"
        "Biztosító mentesül a kárkifizetés kötelezettsége alól, ha betöréses lopás káresemény bekövetkeztekor nem "
        "teljesültek együttesen a feltételeink szerinti, legalább II. %1 védelmi előírások.\n\n"
        "Kártérítési limit rablás esetében: 2 000 eFt/kár/év. Biztosító mentesül a kárkifizetés kötelezettsége alól, "
        "ha rablás bekövetkeztekor nem teljesültek az alábbi előírások: vagyonvédelmi szervezetnél (kivonuló "
        "szolgálatnál) jelző pánik riasztó megléte, annak a rablás során történő igazolt működtetése, és a "
        "támadást rögzítő technika (videókamera) alkalmazása.\n\n"
        "A biztosító mentesül képzőművészeti alkotások esetében a kárkifizetés kötelezettsége alól, ha a káresemény "
        "időpontjában szerződő nem rendelkezik fenti vagyontárgyakról szakmai zsűri, lektorátus által kiállított "
        "értékbecsléssel.\n\n"
        "Vonatkozó feltételünktől eltérően a biztosító megtéríti a szabadban elhelyezett vagyontárgyakban "
        "keletkezett, a feltételünkben meghatározott vihar és jégverés káreseményekből eredő károkat is. Az első "
        "kockázatra szóló biztosítási összeg/kártérítési limit a fenti két káreseményre együttesen 500 eFt "
        "káronként és biztosítási időszakonként. A levonásos önrész a kárösszeg 20%-a, de minimum az "
        "alap/kibővített fedezet választott önrésze, káreseményenként.\n\n"
        "Szerződő tudomásul veszi, hogy jelenleg a II. védelem szerinti vagyonvédelmi előírások sem valósulnak meg. "
        "Amennyiben fenti előírások később sem teljesülnek egy, a jövőben esetlegesen bekövetkező behatolás helyén "
        "és időpontjában, a Biztosító mentesül a kártérítési kötelezettsége alól.\n\n"
        "Az idegen tulajdonú használt gépjárművek esetében a bekövetkezett kárt a Biztosító csak akkor téríti meg, "
        "ha a kártérítésre más hatályos biztosítás alapján nem kerülhet sor. A kockázatviselés nem terjed ki a "
        "telephelyi illetve a próbaút során bekövetkezett töréskárokra.\n\n"
        "Betöréses lopás és rablás kockázatokra ékszerek, nemesfém tárgyak, érmék, műtárgyak, képzőművészeti "
        "alkotások vagy antik tárgyak esetében ugyanazok a vagyonvédelmi előírások, megállapodások érvényesek, mint "
        "a készpénzre.");
}

// The amount cases: empty leaves two spaces before "eFt". Digits are grouped by threes with dots,
// so 12345678 becomes 12.345.678. "25 eFt" gets no second "eFt".
TEST(SiteClauseText, AmountsAndEmptyChoices) {
    struct Case {
        const char* amount;
        const char* text;
    } cases[] = {
        {"", "A gépek vagyontárgyak között szabadban tárolt vagyontárgyak is biztosítottak  eFt értékben."},
        {"12345678", "A gépek vagyontárgyak között szabadban tárolt vagyontárgyak is biztosítottak 12.345.678 eFt "
                     "értékben."},
        {"25 eFt", "A gépek vagyontárgyak között szabadban tárolt vagyontárgyak is biztosítottak 25 eFt értékben."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        CTelephely site;
        site.Clauses.OutdoorItemsClause = 1;
        site.Clauses.OutdoorItemsGroup = "gépek";
        site.Clauses.OutdoorItemsAmount = c.amount;
        site.BuildSiteClauseText();
        EXPECT_EQ(site.ClauseText, c.text);
    }

    CTelephely none;
    none.ClauseText = "régi";
    none.Clauses.FreeText = "nem választott";
    // No flag is set, so the text becomes empty: FreeText without its flag is ignored and the old
    // "régi" is gone.
    none.BuildSiteClauseText();
    EXPECT_EQ(none.ClauseText, "");
}

// The threshold is 100 000 Ft per m². The building sum in eFt times 1000 over the floor area gives
// 99 999 Ft/m² for the first case, which is flagged. The value provision raises the sum, and a
// zero area, a zero sum or any of the three clauses means no flag. In the last case 2 000 000 eFt
// over 30 000 m² gives 66 667 Ft/m².
TEST(Underinsurance, SiteAndFurtherBuilding) {
    struct Case {
        const char* what;
        int buildingEft, provision, area, offerClause, siteClause, foreign;
        int expected;
    } cases[] = {
        {"99 999 Ft/m2", 99'999, 0, 1'000, 0, 0, 0, 1},
        {"100 000 Ft/m2 is enough", 100'000, 0, 1'000, 0, 0, 0, 0},
        {"the value provision counts", 96'000, 2, 1'000, 0, 0, 0, 0},  // 96 000 + 10 % = 105 600
        {"no floor area", 50'000, 0, 0, 0, 0, 0, 0},
        {"no building sum", 0, 0, 1'000, 0, 0, 0, 0},
        {"offer-level clause", 50'000, 0, 1'000, 1, 0, 0, 0},
        {"site clause", 50'000, 0, 1'000, 0, 1, 0, 0},
        {"building owned by others", 50'000, 0, 1'000, 0, 0, 1, 0},
        {"large sums do not overflow", 2'000'000, 0, 30'000, 0, 0, 0, 1},  // 66 667 Ft/m2
    };
    // g_Offer is shared, so its ClauseFlags are saved here and restored at the end.
    const int clauseFlags = g_Offer.Header.ClauseFlags;  // the offer-level clause is the current offer's
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Bit 5 (value 32) of the offer's ClauseFlags is what the test treats as the offer-level
        // underinsurance clause.
        g_Offer.Header.ClauseFlags = c.offerClause ? 1 << 5 : 0;
        CTelephely site;
        site.BuildingProvision = c.provision;
        site.Clauses.UnderinsuranceClause = c.siteClause;
        site.Clauses.ForeignBuildingClause = c.foreign;

        site.BuildingOwn = c.buildingEft;
        site.Building.FloorArea = c.area;
        EXPECT_EQ(site.IsPossiblyUnderinsured(), c.expected) << "site";

        CKiterjesztett building;
        // The further building splits the sum into own and foreign halves. It must still get the
        // same verdict, so both halves count toward it.
        building.BuildingOwn = c.buildingEft / 2;
        building.BuildingForeign = c.buildingEft - c.buildingEft / 2;
        building.Building.FloorArea = c.area;
        // The site's own sum and area are zeroed so that only the further building's figures
        // decide. The clauses and the provision still come from the site.
        site.BuildingOwn = 0;
        site.Building.FloorArea = 0;
        EXPECT_EQ(building.IsPossiblyUnderinsured(site), c.expected) << "further building";
    }
    g_Offer.Header.ClauseFlags = clauseFlags;
}
