// The solar plant module and the solar business-interruption cover as records: members, defaults,
// comparison, and their file blocks.
#include <gtest/gtest.h>

#include "document/CNaperomu.h"
#include "document/CNaperomuUzemszunet.h"
#include "tests/document/BlockBytes.h"
#include "tests/document/RecordMembers.h"

// Each entry names a member and the value a new record must hold for it, so AutoMinimum starts at
// 1, PremiumFactor at 1.0 and every other number at 0. The two lambda entries take the place of a
// macro for the date, whose default is checked by status and by day value, not by one comparison.
TEST(RecordMembers, SolarModule) {
    members::ExpectMemberProtocol<CNaperomu>({
        INT_MEMBER(SumInsured, 0),
        INT_MEMBER(NamedPerilsModule, 0),
        INT_MEMBER(ElectricalModule, 0),
        INT_MEMBER(Answers[0], 0),
        INT_MEMBER(Answers[6], 0),
        INT_MEMBER(Limits[0], 0),
        INT_MEMBER(Limits[5], 0),
        INT_MEMBER(PctDeductibleChoice, 0),
        INT_MEMBER(FixedDeductibleChoice, 0),
        INT_MEMBER(Reserved1, 0),
        INT_MEMBER(AutoMinimum, 1),
        INT_MEMBER(Reserved2, 0),
        INT_MEMBER(Reserved3, 0),
        INT_MEMBER(Reserved4, 0),
        INT_MEMBER(Reserved5, 0),
        DOUBLE_MEMBER(ReservedDouble, 0.0),
        DOUBLE_MEMBER(PremiumFactor, 1.0),
        {"CommissioningDate", [](CNaperomu& r) { r.CommissioningDate = members::kAnotherDay; },
         [](const CNaperomu& r) {
             // A new record's date has a null status and a day value of exactly 2.0, so both have
             // to match.
             return r.CommissioningDate.GetStatus() == COleDateTime::null && r.CommissioningDate.m_dt == 2.0;
         }},
        // Two dates that are not valid are the same day; the status still tells them apart.
        {"CommissioningDate status", [](CNaperomu& r) { r.CommissioningDate.SetStatus(COleDateTime::invalid); },
         [](const CNaperomu& r) { return r.CommissioningDate.GetStatus() == COleDateTime::null; }},
        TEXT_MEMBER(Text),
    });
}

// The business-interruption cover has only three whole-number members, and each starts at 0.
TEST(RecordMembers, SolarInterruption) {
    members::ExpectMemberProtocol<CNaperomuUzemszunet>({
        INT_MEMBER(Amount, 0),
        INT_MEMBER(PeriodIndex, 0),
        INT_MEMBER(CoverKind, 0),
    });
}

// The checks below show what the writer produces: Ints(24) gives 1 to 24 in turn and Doubles(2)
// gives 0.5 and 1.5. Each value therefore shows which slot of the file it was read from.
TEST(SolarModuleBlock, ItemsStandInTheirFileOrder) {
    const COleDateTime commissioned(2017, 11, 30, 0, 0, 0);
    blocks::BlockWriter w;
    // sum insured, reserved 5, named perils, electrical, seven answers, six limits, the two
    // deductibles, reserved 4, reserved 1, automatic minimum, reserved 2 and 3
    w.Ints(24).Doubles(2).Date(commissioned).Text("Tető, 50 kW");
    CNaperomu module;
    blocks::Read(w.Bytes(), 70, module);
    EXPECT_EQ(module.SumInsured, 1);
    // Reserved5 is read second, so the file order differs from the order in which the members are
    // named.
    EXPECT_EQ(module.Reserved5, 2);
    EXPECT_EQ(module.NamedPerilsModule, 3);
    EXPECT_EQ(module.ElectricalModule, 4);
    EXPECT_EQ(module.Answers[0], 5);
    EXPECT_EQ(module.Answers[6], 11);
    EXPECT_EQ(module.Limits[0], 12);
    EXPECT_EQ(module.Limits[5], 17);
    EXPECT_EQ(module.PctDeductibleChoice, 18);
    EXPECT_EQ(module.FixedDeductibleChoice, 19);
    // Reserved4 comes before Reserved1 in the file, which is why they hold 20 and 21.
    EXPECT_EQ(module.Reserved4, 20);
    EXPECT_EQ(module.Reserved1, 21);
    EXPECT_EQ(module.AutoMinimum, 22);
    EXPECT_EQ(module.Reserved2, 23);
    EXPECT_EQ(module.Reserved3, 24);
    EXPECT_EQ(module.ReservedDouble, 0.5);
    EXPECT_EQ(module.PremiumFactor, 1.5);
    EXPECT_EQ(module.CommissioningDate, commissioned);
    EXPECT_EQ(module.Text, "Tető, 50 kW");

    CNaperomu back;
    // Storing the record and reading it back must give a record that CountDifferences finds equal
    // in every member.
    blocks::Read(blocks::Store(module), 70, back);
    EXPECT_EQ(back.CountDifferences(module), 0);
}

TEST(SolarInterruptionBlock, AmountPeriodKind) {
    blocks::BlockWriter w;
    // The three values stand in the file as amount, period index and cover kind.
    w.Int(1'000).Int(4).Int(1);
    CNaperomuUzemszunet cover;
    blocks::Read(w.Bytes(), 70, cover);
    EXPECT_EQ(cover.Amount, 1'000);
    EXPECT_EQ(cover.PeriodIndex, 4);
    EXPECT_EQ(cover.CoverKind, 1);
}
