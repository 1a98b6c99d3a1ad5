// The offer header: its file block at every version gate, the conversions of older files and the
// special-agreements text.
#include <gtest/gtest.h>

#include "document/CAjanlat.h"
#include "document/FlagSet.h"
#include "tests/document/BlockBytes.h"

namespace {

// Values HeaderBlock writes at their own positions in the block; every other item is filler from
// the writer's Ints, Texts and Doubles runs. The default dates make a term running through 2018,
// and the conversion cases rely on that as the unchanged end.
struct TermValues {
    int termKind = 0;
    int shortTermChoice = 0;
    COleDateTime start{2018, 1, 1, 0, 0, 0};
    COleDateTime end{2018, 12, 31, 0, 0, 0};
    int specialistDiscount = 0;
    int paymentRule = 0;
    int vandalismChoice = 0;  // the older files' vandalism limit choice
};

// The header's block as a file of that version holds it.
std::vector<BYTE> HeaderBlock(int version, const TermValues& term = {}) {
    blocks::BlockWriter w;
    // Every version starts with 23 integers, the term kind, the start date, the short-term choice
    // and two more integers. The first test's expectations show the filler counters running on
    // across runs and gates: the 23 integers read back as 1 to 23, and the two after the term as
    // 24 and 25.
    w.Ints(23).Int(term.termKind).Date(term.start).Int(term.shortTermChoice).Ints(2);
    // Each gate appends its items after all earlier ones, so a block of version N holds the items
    // of every gate up to N, in gate order.
    if (version >= 2) w.Texts(6);
    if (version >= 4) w.Ints(1);
    // From version 7: the clause flags integer, five texts, the older vandalism choice, four
    // integers and the payment rule.
    if (version >= 7) w.Ints(1).Texts(5).Int(term.vandalismChoice).Ints(4).Int(term.paymentRule);
    if (version >= 14) w.Doubles(10);
    if (version >= 15) w.Texts(3);
    // The end date and the specialist's discount are written here, but the read is expected to
    // leave the discount at 0 (see ConversionsOfARead).
    if (version >= 23) w.Date(term.end).Int(term.specialistDiscount).Ints(2);
    if (version >= 32) w.Texts(2);
    if (version >= 38) w.Texts(1);
    if (version >= 70) w.Int(800).Int(4).Int(2);  // the solar plants' business interruption
    return w.Bytes();
}

}  // namespace

// At version 69 each filler value lands on the field its position names: integer 26 is the version
// 4 item, 27 the clause flags, texts s1 to s6 the version 2 run, and doubles 0.5 to 9.5 the
// version 14 run.
TEST(OfferHeaderBlock, ItemsStandInTheirFileOrder) {
    CAjanlat header;
    blocks::Read(HeaderBlock(69), 69, header);
    EXPECT_EQ(header.CourierRobberySum, 1);
    EXPECT_EQ(header.LegacyHeaderInt1, 21);
    EXPECT_EQ(header.AgentDiscountChoice, 23);
    EXPECT_EQ(header.PaymentFrequency, 25);
    EXPECT_EQ(header.TransitVehiclePlate1, "s1");
    EXPECT_EQ(header.TransitVehicleName3, "s6");
    EXPECT_EQ(header.LegacyHeaderInt2, 26);
    EXPECT_EQ(header.ClauseFlags, 27);
    EXPECT_EQ(header.SpecialAgreementText, "s7");
    EXPECT_EQ(header.ExtensionTerritory, "s11");
    // The block's vandalism choice defaults to 0, and from version 68 on the read keeps the stored
    // choice, so it reads back as 0.
    EXPECT_EQ(header.LegacyVandalismChoice, 0);
    EXPECT_EQ(header.LegacyHeaderInt3, 28);
    EXPECT_EQ(header.PriorityTradeDiscountChoice, 31);
    EXPECT_EQ(header.GlassMultiplier, 0.5);
    EXPECT_EQ(header.ExtraMultiplier2, 9.5);
    EXPECT_EQ(header.LeadShare, "s12");
    EXPECT_EQ(header.CoInsurerShare, "s14");
    EXPECT_EQ(header.DirectDebitDiscountChoice, 33);
    EXPECT_EQ(header.AtmLimitPerYear, "s16");
    EXPECT_EQ(header.VandalismLimit, "s17");
}

TEST(OfferHeaderBlock, SolarInterruptionFromVersion70) {
    CAjanlat header;
    blocks::Read(HeaderBlock(70), 70, header);
    EXPECT_EQ(header.SolarInterruption.Amount, 800);
    EXPECT_EQ(header.SolarInterruption.PeriodIndex, 4);
    EXPECT_EQ(header.SolarInterruption.CoverKind, 2);
    // Reading an older block into the same header must put the interruption back to a
    // default-constructed value rather than keep 800, 4 and 2 from the read before.
    blocks::Read(HeaderBlock(69), 69, header);
    EXPECT_EQ(header.SolarInterruption.CountDifferences(CNaperomuUzemszunet()), 0) << "an older file resets it";
}

TEST(OfferHeaderBlock, StoredBlockReadsBackUnchanged) {
    CAjanlat header;
    blocks::Read(HeaderBlock(69, {.termKind = 1}), 69, header);
    // Term kind 1 makes the term fixed, so Store recomputes the short-term index inside header
    // itself; the comparison is therefore made against header as it stands after Store.
    const std::vector<BYTE> bytes = blocks::Store(header);
    CAjanlat back;
    // The stored bytes are read back as version 70, so zero differences mean the round trip
    // neither loses nor shifts any item.
    blocks::Read(bytes, 70, back);
    EXPECT_EQ(back.CountDifferences(header), 0);
}

TEST(OfferHeaderBlock, OlderFilesLeaveOutTheItemsOfLaterVersions) {
    struct Case {
        int version;
        // A flag marks whether that version's block carries a group: vehicles from 2, clauses from
        // 7, multipliers from 14, co-insurance from 15, term end from 23, ATM limits from 32 and
        // the vandalism limit from 38. The rows test each gate and the version just below it.
        bool vehicles, clauses, multipliers, coInsurance, termEnd, atm, vandalism;
    } cases[] = {
        {0, false, false, false, false, false, false, false},  {1, false, false, false, false, false, false, false},
        {2, true, false, false, false, false, false, false},   {3, true, false, false, false, false, false, false},
        {4, true, false, false, false, false, false, false},   {6, true, false, false, false, false, false, false},
        {7, true, true, false, false, false, false, false},    {13, true, true, false, false, false, false, false},
        {14, true, true, true, false, false, false, false},    {15, true, true, true, true, false, false, false},
        {22, true, true, true, true, false, false, false},     {23, true, true, true, true, true, false, false},
        {31, true, true, true, true, true, false, false},      {32, true, true, true, true, true, true, false},
        {37, true, true, true, true, true, true, false},       {38, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CAjanlat header;
        // The texts are preset to a non-empty value, so a row that expects one empty proves that
        // an older file's read cleared it.
        header.AtmLimitPerClaim = header.VandalismLimit = header.RevisionReason = "left over";
        // Preset to 9 so the test can see that a block without the version 7 items keeps it, while
        // a version 7 block overwrites it from the file.
        header.QuantityDiscountChoice = 9;
        // The end is moved to 2030, so only a block that carries the end date (version 23 on) can
        // set that year.
        blocks::Read(HeaderBlock(c.version, {.end = COleDateTime(2030, 1, 1, 0, 0, 0)}), c.version, header);
        EXPECT_EQ(header.TransitVehiclePlate1.IsEmpty(), !c.vehicles);
        EXPECT_EQ(header.ClauseFlags != 0, c.clauses);
        EXPECT_EQ(header.RevisionReason.IsEmpty(), !c.clauses) << "emptied by an older file";
        EXPECT_EQ(header.SolarLiabilityExclusion != 0, c.clauses) << "0 from an older file";
        EXPECT_EQ(header.QuantityDiscountChoice == 9, !c.clauses) << "kept by an older file";
        // A block without the version 14 doubles is expected to leave the multiplier at 0.85, and
        // one with them to change it.
        EXPECT_EQ(header.InterruptionMultiplier != 0.85, c.multipliers);
        EXPECT_EQ(header.LeadShare.IsEmpty(), !c.coInsurance);
        EXPECT_EQ(header.FixedTermEnd.GetYear() == 2030, c.termEnd);
        EXPECT_EQ(header.AtmLimitPerClaim.IsEmpty(), !c.atm);
        EXPECT_EQ(header.VandalismLimit.IsEmpty(), !c.vandalism);
    }
}

TEST(OfferHeaderBlock, ConversionsOfARead) {
    struct Case {
        const char* what;
        int version;
        TermValues term;
        // The payment rule, specialist's discount, short-term index and term end expected after
        // the read.
        int paymentRule, specialistDiscount, shortTermChoice;
        COleDateTime end;
    } cases[] = {
        {"payment rule 0 of version 50 becomes 1", 50, {}, 1, 0, 0, {2018, 12, 31, 0, 0, 0}},
        {"payment rule 0 of version 51 stays", 51, {}, 0, 0, 0, {2018, 12, 31, 0, 0, 0}},
        {"a chosen payment rule stays", 50, {.paymentRule = 2}, 2, 0, 0, {2018, 12, 31, 0, 0, 0}},
        {"the specialist's discount is never read", 23, {.specialistDiscount = 3}, 1, 0, 0, {2018, 12, 31, 0, 0, 0}},
        {"a fixed term before version 23 ends its months less a day after its start", 22,
         {.termKind = 1, .shortTermChoice = 2, .start = {2010, 1, 31, 0, 0, 0}}, 1, 0, 2, {2010, 6, 29, 0, 0, 0}},
        {"the short-term index follows the stored dates", 23,
         {.termKind = 1, .shortTermChoice = 7, .start = {2018, 1, 1, 0, 0, 0}, .end = {2018, 4, 30, 0, 0, 0}}, 1, 0,
         1, {2018, 4, 30, 0, 0, 0}},
        {"an open-ended term keeps its index", 23, {.shortTermChoice = 7}, 1, 0, 7, {2018, 12, 31, 0, 0, 0}},
    };
    // Worked cases: a payment rule of 0 becomes 1 only in files before 51. A specialist's discount
    // of 3 at version 23 is still 0 after the read. From a version 22 file with choice 2 and a
    // start of 31 Jan 2010, the end is computed as 29 Jun 2010. From version 23, a fixed term of 1
    // Jan to 30 Apr 2018 turns a stored index of 7 into 1, while an open-ended term keeps 7.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAjanlat header;
        // Preset to the block's default end, so every case that doesn't compute a new end expects
        // 31 Dec 2018, whether or not its file carries the date.
        header.FixedTermEnd = COleDateTime(2018, 12, 31, 0, 0, 0);
        blocks::Read(HeaderBlock(c.version, c.term), c.version, header);
        EXPECT_EQ(header.PaymentRule, c.paymentRule);
        EXPECT_EQ(header.SpecialistDiscountChoice, c.specialistDiscount);
        EXPECT_EQ(header.ShortTermChoice, c.shortTermChoice);
        EXPECT_EQ(header.FixedTermEnd, c.end);
    }
}

TEST(OfferHeaderBlock, StoringRecomputesTheShortTermIndex) {
    CAjanlat header;
    header.TermKind = 1;
    header.FixedTermStart = COleDateTime(2018, 1, 1, 0, 0, 0);
    header.FixedTermEnd = COleDateTime(2018, 10, 31, 0, 0, 0);
    // The returned bytes are dropped: Store itself updates ShortTermChoice in the header. A term
    // of 1 Jan to 31 Oct 2018 gives 7, where 1 Jan to 30 Apr gave 1 on a read.
    blocks::Store(header);
    EXPECT_EQ(header.ShortTermChoice, 7);
}

TEST(OfferHeader, ChoiceTables) {
    CAjanlat header;
    EXPECT_EQ(header.GetInterruptionPeriodMonths(), 3);
    const int months[] = {12, 9, 6, 3};
    // InterruptionPeriodMonthsAt is static and maps choices 0 to 3 to ever shorter periods; the
    // per-header getter is checked only on a new header, which answers 3.
    for (int choice = 0; choice < 4; ++choice) EXPECT_EQ(CAjanlat::InterruptionPeriodMonthsAt(choice), months[choice]);
    const int minimums[] = {10000, 25000, 50000};
    for (int choice = 0; choice < 3; ++choice) {
        header.LiabilityDeductibleChoice = choice;
        EXPECT_EQ(header.GetLiabilityDeductibleMinimum(), minimums[choice]);
    }
    // The glass limit index is checked just outside and at each end: -1 and 9 fail, while 0 and 8
    // pass.
    for (int choice : {-1, 9}) EXPECT_FALSE(CAjanlat::IsValidGlassLimitIndex(choice)) << choice;
    for (int choice : {0, 8}) EXPECT_TRUE(CAjanlat::IsValidGlassLimitIndex(choice)) << choice;
}

TEST(OfferHeader, ChoicesOutsideTheirTablesAnswerZero) {
    CAjanlat header;
    // Choice 3 is one past the three deductible choices, and -1 and 4 lie on either side of the
    // four period choices; each is expected to answer 0.
    header.LiabilityDeductibleChoice = 3;
    EXPECT_EQ(header.GetLiabilityDeductibleMinimum(), 0);
    EXPECT_EQ(CAjanlat::InterruptionPeriodMonthsAt(-1), 0);
    EXPECT_EQ(CAjanlat::InterruptionPeriodMonthsAt(4), 0);
}

TEST(SpecialAgreements, PiecesStandInTheirFixedOrder) {
    // Loads a text from the program's string table by resource id; the clause pieces are compared
    // against these rather than against copies of their text.
    const auto text = [](UINT id) {
        CString s;
        s.LoadString(id);
        return s;
    };
    // Stops the test when the string table can't be loaded, since every expected text built from
    // text() would then be empty and the cases would check nothing.
    ASSERT_EQ(text(656).Left(22), "Jelen ajánlatban termé") << "the clause texts are in the string table";
    struct Case {
        const char* what;
        std::vector<int> bits;
        CString expected;
    } cases[] = {
        {"no clause", {}, ""},
        {"lessor's clause before the free text", {0, 1}, text(656) + "\r\n" + "szabad szöveg"},
        {"co-insurance before the operator's liability", {3, 6},
         "Ajánlatunk nyílt együttbiztosításként érvényes, ahol vezető biztosító: TALVOR EMBRA Biztosító Zrt. 60% "
         "részesedéssel, követő biztosító: Másik Biztosító Zrt. 40% részesedéssel.\r\n" + text(651)},
        {"revision reason", {2}, "Az átdolgozás oka: névváltozás\n"},
        {"KVX lightning before the non-payment notice", {9, 13}, text(678) + "\r\n" + text(669)},
        {"ATM limits", {12},
         "Az ATM automaták rongálási káraira vonatkozó kártérítési limit 500 eFt káreseményenként és 1500 eFt "
         "biztosítási időszakonként, az összes biztosított ATM automatára vonatkozóan."},
        {"vandalism and territorial extension last", {15, 14},
         "A biztosítási védelem kiterjed az alapfedezetre biztosított vagyontárgyak rongálási káraira is. Kártérítési "
         "limit 800 eFt/kár/év. Nem biztosítottak a tisztán esztétikai károsodás formájában jelentkező károk, pl. "
         "karcolások, rajzok, grafitik, burkolatok eldeformálódásai, stb.\r\nA vagyon biztosítás területi hatálya "
         "vonatkozó feltételünktől eltérően kiterjed Szlovákia területére is."},
        {"underinsurance, unfinished building, KVX clauses", {8, 7, 4, 5},
         text(663) + "\r\n" + text(652) + "\r\n" + text(665) + "\r\n" + text(666)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CAjanlat header;
        // Every case must replace this prior text: the no-clause case expects an empty result, so
        // building starts afresh rather than appending.
        header.SpecialAgreementText = "régi";
        header.SpecialAgreementFreeText = "szabad szöveg";
        header.RevisionReason = "névváltozás";
        // Every input is filled in for every case, so a piece appears only because its bit is set.
        header.LeadShare = "60";
        header.CoInsurerName = "Másik";
        header.CoInsurerShare = "40";
        header.AtmLimitPerClaim = "500";
        header.AtmLimitPerYear = "1500";
        header.VandalismLimit = "800";
        // The trailing space belongs to the value, since the expected territorial text runs it
        // straight into the next word.
        header.ExtensionCover = "vagyon ";
        header.ExtensionTerritory = "Szlovákia";
        // Flags carry no order, so the expected texts show the builder's own order: bits 15 and 14
        // give the vandalism piece before the territorial one. Pieces are joined by \r\n, while
        // the revision-reason piece on its own ends with a bare \n.
        for (int bit : c.bits) SetBit(&header.ClauseFlags, bit, true);
        header.BuildSpecialAgreementText();
        EXPECT_EQ(header.SpecialAgreementText, c.expected);
    }
}

TEST(SpecialAgreements, PlaceholdersAreFilledInTurn) {
    CAjanlat header;
    SetBit(&header.ClauseFlags, 12, true);
    header.AtmLimitPerClaim = "%2";  // typed text is not a placeholder for the second value
    header.AtmLimitPerYear = "9";
    // The per-claim value is itself "%2", yet the expected text keeps "%2" and then 9, so filling
    // one placeholder never rescans text it has just put in.
    header.BuildSpecialAgreementText();
    EXPECT_NE(header.SpecialAgreementText.Find("limit %2 eFt káreseményenként és 9 eFt"), -1)
        << header.SpecialAgreementText.GetString();
}

// Files before version 68 stored the vandalism limit as a choice of an older list.
TEST(OfferHeaderBlock, OlderVandalismChoiceBecomesTheLimitText) {
    // The version, the older choice in the block, the limit text expected after the read, and the
    // choice expected to remain.
    struct Case {
        int version;
        int choice;
        const char* limit;
        int choiceAfter;
    } cases[] = {
        {67, 2, "150", 0},
        {67, 3, "200", 0},
        {37, 1, "100", 0},
        {67, 0, "s17", 0},  // no choice: the stored limit stands
        {67, 9, "", 0},     // a choice outside the old list names no limit
        {68, 2, "s17", 2},
    };
    for (const Case& c : cases) {
        // Traced by both version and choice, since several rows share version 67.
        SCOPED_TRACE(testing::Message() << c.version << "/" << c.choice);
        CAjanlat header;
        // Before 68 the read turns choices 1, 2 and 3 into "100", "150" and "200" and clears the
        // choice. Choice 0 leaves the stored text s17, choice 9 empties it, and at 68 both choice
        // and text stand. Version 37 carries no limit text, so its "100" comes from the choice
        // alone.
        blocks::Read(HeaderBlock(c.version, {.vandalismChoice = c.choice}), c.version, header);
        EXPECT_EQ(header.VandalismLimit, c.limit);
        EXPECT_EQ(header.LegacyVandalismChoice, c.choiceAfter);
    }
}
