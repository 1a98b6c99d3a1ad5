// The file blocks of the address, the building characteristics, the mandate and the SME flags.
#include <gtest/gtest.h>

#include "document/CCim.h"
#include "document/CEpuletjellemzok.h"
#include "document/CInkasszo.h"
#include "document/CKKVZaradek.h"
#include "tests/document/BlockBytes.h"

using blocks::BlockWriter;

// The address block is the postal code followed by three texts: name, street, town.
TEST(AddressBlock, StreetComesBeforeTown) {
    CCim address;
    blocks::Read(BlockWriter().Int(1051).Text("Budapest név").Text("Fő utca 1.").Text("Budapest").Bytes(), 70,
                 address);
    EXPECT_EQ(address.PostalCode, 1051);
    EXPECT_EQ(address.Name, "Budapest név");
    EXPECT_EQ(address.Street, "Fő utca 1.");
    EXPECT_EQ(address.Town, "Budapest");
}

// The code 6060 becomes 5464 only for a town that is exactly the name once spaces are trimmed,
// with matching case. Any other code is left alone. Storing also changes the record itself, not
// only the bytes it writes.
TEST(AddressBlock, TiszainokaGetsItsOwnPostalCodeWhenReadOrStored) {
    struct Case {
        int postalCode;
        const char* town;
        int expected;
    } cases[] = {
        {6060, "Tiszainoka", 5464},
        {6060, "  Tiszainoka  ", 5464},
        {6060, "Tiszainokai tanya", 6060},  // only begins with the name
        {6060, "tiszainoka", 6060},
        {6061, "Tiszainoka", 6061},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.town);
        CCim read;
        // Name and street are empty here; only the code and town matter to the repair.
        blocks::Read(BlockWriter().Int(c.postalCode).Text("").Text("").Text(c.town).Bytes(), 70, read);
        EXPECT_EQ(read.PostalCode, c.expected);

        CCim stored;
        stored.PostalCode = c.postalCode;
        stored.Town = c.town;
        const std::vector<BYTE> bytes = blocks::Store(stored);
        EXPECT_EQ(stored.PostalCode, c.expected);
        CCim back;
        blocks::Read(bytes, 70, back);
        EXPECT_EQ(back.PostalCode, c.expected) << "the file holds the repaired code";
    }
}

// Five integers are read in field order, from the structure choice to the floor area.
TEST(BuildingCharacteristicsBlock, FiveNumbersInOrder) {
    CEpuletjellemzok building;
    blocks::Read(BlockWriter().Ints(5).Bytes(), 70, building);
    EXPECT_EQ(building.StructureChoice, 1);
    EXPECT_EQ(building.PermanentlyOccupied, 2);
    EXPECT_EQ(building.ConstructionYear, 3);
    EXPECT_EQ(building.FloorCount, 4);
    EXPECT_EQ(building.FloorArea, 5);
}

// The mandate mixes dates, texts, integers and doubles. The expected values show where each lands:
// the two lone integers are 1 and 2, the eight texts after the first become the bank through the
// holder's town, and the doubles give 1.5 for the second spare amount.
TEST(MandateBlock, ReadsTheItemsInFileOrderAndWritesThemBack) {
    const COleDateTime start(2018, 3, 1, 0, 0, 0), end(2019, 2, 28, 0, 0, 0), signedOn(2018, 2, 20, 0, 0, 0),
        spare(2017, 1, 1, 0, 0, 0);
    const std::vector<BYTE> bytes = BlockWriter()
                                        .Date(start)
                                        .Ints(1)
                                        .Texts(8)
                                        .Ints(1)
                                        .Date(end)
                                        .Texts(1)
                                        .Date(signedOn)
                                        .Texts(3)
                                        .Doubles(2)
                                        .Ints(4)
                                        .Date(spare)
                                        .Ints(1)
                                        .Bytes();
    CInkasszo mandate;
    blocks::Read(bytes, 70, mandate);
    EXPECT_EQ(mandate.PaymentStart, start);
    EXPECT_EQ(mandate.PayerChoice, 1);
    EXPECT_EQ(mandate.BankName, "s1");
    EXPECT_EQ(mandate.HolderTown, "s8");
    EXPECT_EQ(mandate.HolderPostalCode, 2);
    EXPECT_EQ(mandate.PaymentEnd, end);
    EXPECT_EQ(mandate.UpperLimit, "s9");
    EXPECT_EQ(mandate.SignedOn, signedOn);
    EXPECT_EQ(mandate.SignedAt, "s10");
    EXPECT_EQ(mandate.SpareText2, "s12");
    EXPECT_EQ(mandate.SpareAmount2, 1.5);
    EXPECT_EQ(mandate.SpareInt4, 6);
    EXPECT_EQ(mandate.SpareDate, spare);
    EXPECT_EQ(mandate.PrintThreeCopies, 7);
    // Storing the read mandate must give back the exact bytes, so the writer keeps the reader's
    // order.
    EXPECT_EQ(blocks::Store(mandate), bytes);
}

// Below version 56 the block holds sixteen flags, and the seventeenth keeps whatever value it had
// before the read. From 56 on it is read. The two texts follow the flags, so the wrong count would
// misread them.
TEST(SmeClauseFlagsBlock, FilesBeforeVersion56HoldSixteenFlags) {
    struct Case {
        int version;
        int flagsInFile;
    } cases[] = {{53, 16}, {55, 16}, {56, 17}, {70, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CKKVZaradek flags;
        flags.Flags[16] = 5;  // as HasAnyClause may have set it before
        blocks::Read(BlockWriter().Ints(c.flagsInFile).Text("gépek").Text("300").Bytes(), c.version, flags);
        EXPECT_EQ(flags.Flags[0], 1);
        EXPECT_EQ(flags.Flags[15], 16);
        EXPECT_EQ(flags.Flags[16], c.flagsInFile == 17 ? 17 : 5);
        EXPECT_EQ(flags.OutdoorItemsGroup, "gépek");
        EXPECT_EQ(flags.OutdoorItemsAmount, "300");
    }
}

TEST(SmeClauseFlags, RowsOfTheClauseTable) {
    EXPECT_EQ(CKKVZaradek::GetClauseName(0), "ÜVEG ZÁRADÉK");
    EXPECT_EQ(CKKVZaradek::GetClauseName(10), "LAPTOPOK SZÁLLÍTÁSÁNAK ZÁRADÉK");
    EXPECT_EQ(CKKVZaradek::GetClauseName(16), "BEVÁSÁRLÓ KÖZPONTOK ZÁRADÉKA");
    int group10 = 0;
    // Each clause row belongs to exactly one of the two groups. Rows 0 to 6 are in group 10 and
    // the rest are in group 11.
    for (int row = 0; row < kSmeClauseCount; ++row) {
        EXPECT_NE(CKKVZaradek::IsGroup10Clause(row), CKKVZaradek::IsGroup11Clause(row));
        group10 += CKKVZaradek::IsGroup10Clause(row);
    }
    EXPECT_EQ(group10, 7);  // rows 0 to 6
    EXPECT_TRUE(CKKVZaradek::IsGroup10Clause(6));
    EXPECT_TRUE(CKKVZaradek::IsGroup11Clause(7));
}

// The texts keep their stored line breaks. The glass text holds a CR LF pair, while the shopping
// centre text holds a lone LF.
TEST(SmeClauseFlags, ClauseTextsComeFromTheStringTable) {
    EXPECT_EQ(CKKVZaradek::GetClauseText(3),
              "Megtéríti a biztosító a feltételek szerinti vezetékes vízkárok bekövetkezése esetén az igazoltan elfolyt "
              "víz költségét is káreseményenként és időszakonként 25.000,- Ft összegig.");
    const CString glass = CKKVZaradek::GetClauseText(0);
    EXPECT_NE(glass.Find("akváriumok üvegezése) a vonatkozó feltételek szerint.\r\nAmennyiben"), -1);
    const CString shoppingCentres = CKKVZaradek::GetClauseText(16);
    EXPECT_EQ(shoppingCentres.Left(40), "A szerződésben megjelölt bevásárló közpo");
    EXPECT_NE(shoppingCentres.Find("meghaladja,\nha a tevékenység"), -1);
}
