// The offer-level items of files of every version, as a test writer lays them out, and the
// conversions a read makes of them. The bytes end after the offer-level items: the read stops
// there and the offer keeps what was read.
#include "tests/offerfile/OfferFileFixture.h"
#include "tests/offerfile/OfferFileWriter.h"

using testfile::OfferItemsOfVersion;
using testfile::With;
using T = CTavrin;

TEST_F(OfferFileTest, EveryVersionReadsTheItemsItCarriesInFileOrder) {
    // Each version that adds a group of items, and the one before it; versions 1 and 10 to 12, whose
    // reads convert an item, are in the table of version gates.
    for (int version : {2, 3, 9, 13, 15, 16, 17, 18, 20, 21, 32, 33, 34, 35, 36, 38, 39, 40, 41, 48, 49, 51, 52, 53, 69,
                        70}) {
        SCOPED_TRACE(version);
        g_Offer.ResetAll();
        ASSERT_EQ(ReadStartOfOffer(OfferItemsOfVersion(version)), CArchiveException::endOfFile);
        EXPECT_EQ(g_Offer.LoadVersion, version);
        testfile::ExpectOfferItems(g_Offer, version);
    }
}

TEST_F(OfferFileTest, ItemsOlderFilesDoNotCarryTakeTheirDefaults) {
    g_Offer.ApprovedFlagsA = g_Offer.ApprovedFlagsB = 9;
    g_Offer.PmlPercent = 80;
    g_Offer.PartyEmail = g_Offer.RepresentativeEmail = "a@b.hu";
    g_Offer.ApproverName1 = g_Offer.ApproverPosition2 = "Kiss Anna";
    g_Offer.LoanStartDate = COleDateTime(2012, 5, 6, 0, 0, 0);
    g_Offer.AddresseeKind = 1;

    ReadStartOfOffer(OfferItemsOfVersion(12));

    EXPECT_EQ(g_Offer.ApprovedFlagsA, 0);
    EXPECT_EQ(g_Offer.ApprovedFlagsB, 0);
    EXPECT_EQ(g_Offer.PmlPercent, 100);
    EXPECT_TRUE(g_Offer.PartyEmail.IsEmpty() && g_Offer.RepresentativeEmail.IsEmpty());
    EXPECT_TRUE(g_Offer.ApproverName1.IsEmpty() && g_Offer.ApproverPosition2.IsEmpty());
    EXPECT_EQ(g_Offer.LoanStartDate.m_dt, 0.0);
    EXPECT_EQ(g_Offer.LoanStartDate.GetStatus(), COleDateTime::null);
    EXPECT_EQ(g_Offer.AddresseeKind, 2) << "files before version 13 address the letter in the second way";
}

// Versions 0 and 1 kept the amounts as texts and the offer number whole: "532", serial, check digit.
TEST_F(OfferFileTest, Version1FilesSplitTheOfferNumberAndParseTheAmounts) {
    struct Case {
        const char* offerNumber;
        const char* expectedNumber;
        const char* expectedCheckDigit;
        const char* loanText;
        int expectedLoan;
    } cases[] = {
        {"532123456", "12345", "6", "1500", 1500},
        {"", "", "", "  250 eFt", 250},
        {"53212", "12", "2", "kb. 300", 0},
        {"5321234567", "12345", "7", "99999999999", 2147483647},
    };
    for (const Case& c : cases) {
        for (int version : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.offerNumber << " v" << version);
            g_Offer.ResetAll();
            g_Offer.ClaimAmount3 = 5;
            ReadStartOfOffer(OfferItemsOfVersion(version, With({{&T::OfferNumber, c.offerNumber},
                                                                 {&T::LegacyLoanAmountText, c.loanText},
                                                                 {&T::LegacyClaimAmountText1, "12"},
                                                                 {&T::LegacyClaimAmountText2, "-7"}})));
            EXPECT_EQ(g_Offer.OfferNumber, c.expectedNumber);
            EXPECT_EQ(g_Offer.OfferCheckDigit, c.expectedCheckDigit);
            EXPECT_EQ(g_Offer.LoanAmount, c.expectedLoan);
            EXPECT_EQ(g_Offer.ClaimAmount1, 12);
            EXPECT_EQ(g_Offer.ClaimAmount2, -7);
            EXPECT_EQ(g_Offer.ClaimAmount3, 0);
        }
    }
}

TEST_F(OfferFileTest, Version2KeepsTheOfferNumberAndAmountsAsStored) {
    ReadStartOfOffer(OfferItemsOfVersion(
        2, With({{&T::OfferNumber, "532123456"}, {&T::LegacyLoanAmountText, "1500"}, {&T::LoanAmount, 20}})));
    EXPECT_EQ(g_Offer.OfferNumber, "532123456");
    EXPECT_EQ(g_Offer.LoanAmount, 20);
}

// Own files of version 51 carry the attachments when the saving program was built on 21 December
// 2012 or later, as the end of the save stamp tells; other files of that version never do.
TEST_F(OfferFileTest, Version51ReadsTheAttachmentsByTheBuildDateOfTheSaveStamp) {
    struct Case {
        const char* saveStamp;
        FileOrigin origin;
        bool attachmentsRead;
    } cases[] = {
        {"2.5.1-(20121220)", FileOrigin::OwnFile, false},
        {"2.5.1-(20121221)", FileOrigin::OwnFile, true},
        {"2.6-(20130105)", FileOrigin::OwnFile, true},
        {"2.5.1-(20121221)", FileOrigin::PredecessorFile, false},
        {"(20121221)", FileOrigin::OwnFile, true},
        {"20121221", FileOrigin::OwnFile, false},
        {"", FileOrigin::OwnFile, false},
        {"ismeretlen verzió", FileOrigin::OwnFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.saveStamp << " origin " << static_cast<int>(c.origin));
        g_Offer.ResetAll();
        g_FileOrigin = c.origin;
        // The attachments stand where a file that carries them has them; the bytes end after them.
        std::vector<BYTE> bytes = OfferItemsOfVersion(51, With({{&T::SaveStamp, c.saveStamp}}));
        testfile::OfferFileWriter tail;
        tail.Text("C:\\melleklet1.pdf").Text("C:\\melleklet2.pdf");
        const std::vector<BYTE> attachments = tail.Finish();
        bytes.insert(bytes.end(), attachments.begin(), attachments.end());

        ReadStartOfOffer(bytes);

        EXPECT_EQ(g_Offer.AttachmentPath1, c.attachmentsRead ? "C:\\melleklet1.pdf" : "");
        EXPECT_EQ(g_Offer.AttachmentPath2, c.attachmentsRead ? "C:\\melleklet2.pdf" : "");
    }
}

// Up to version 68 the dates of a question answered "no" or left open are hidden (valid becomes
// null); from version 69 they are read as stored.
TEST_F(OfferFileTest, OlderFilesHideTheDatesOfQuestionsNotAnsweredYes) {
    struct Case {
        int negative;
        int positive;
        bool hidden;
    } answers[] = {{0, 1, false}, {1, 0, true}, {0, 0, true}, {1, 1, true}};
    struct Question {
        int T::*negative;
        int T::*positive;
        std::vector<COleDateTime T::*> dates;
    } questions[] = {
        {&T::NoPreviousClaims, &T::HadPreviousClaims, {&T::ClaimDate1, &T::ClaimDate2, &T::ClaimDate3}},
        {&T::NoPreviousInsurance, &T::HadPreviousInsurance, {&T::PreviousExpiry1, &T::PreviousExpiry2}},
        {&T::NoLoanBeneficiary, &T::HasLoanBeneficiary, {&T::LoanStartDate, &T::LoanEndDate}},
    };
    const COleDateTime day(2010, 3, 4, 0, 0, 0);
    COleDateTime invalidDay = day;
    invalidDay.SetStatus(COleDateTime::invalid);
    for (const Question& question : questions) {
        for (const Case& answer : answers) {
            for (int version : {68, 69}) {
                SCOPED_TRACE(::testing::Message() << "question " << (&question - questions) << " answers "
                                                  << answer.negative << answer.positive << " v" << version);
                g_Offer.ResetAll();
                std::vector<testfile::GivenItem> given = {{question.negative, answer.negative},
                                                          {question.positive, answer.positive}};
                for (COleDateTime T::*date : question.dates)
                    given.push_back({date, date == question.dates.back() ? invalidDay : day});  // not set stays so
                ReadStartOfOffer(OfferItemsOfVersion(version, With(given)));

                const bool hidden = answer.hidden && version <= 68;
                for (COleDateTime T::*date : question.dates) {
                    const COleDateTime& read = g_Offer.*date;
                    EXPECT_EQ(read.m_dt, day.m_dt);
                    const auto expected = date == question.dates.back() ? COleDateTime::invalid
                                          : hidden                      ? COleDateTime::null
                                                                        : COleDateTime::valid;
                    EXPECT_EQ(read.GetStatus(), expected);
                }
            }
        }
    }
}

// A tax number typed whole is split into its parts in files of every version; the third part is
// taken from the two digits after the second hyphen.
TEST_F(OfferFileTest, InsuredTaxNumberTypedWholeIsSplit) {
    struct Case {
        const char* stored;
        const char* first;
        const char* second;
        const char* third;
    } cases[] = {
        {"12345678", "12345678", "k2", "k3"},
        {"123456789", "12345678", "k2", "k3"},
        {"12345678-1", "12345678", "1", "k3"},
        {"12345678-X", "12345678", "", "k3"},
        {"12345678-1-", "12345678", "1", ""},
        {"12345678-1-2", "12345678", "1", "2"},
        {"12345678-1-23", "12345678", "1", "23"},
        {"12345678-1-2X", "12345678", "1", "2"},
        {"12345678-1-X3", "12345678", "1", "3"},
        {"1234567812233", "12345678", "2", "33"},
        {"12345678-1-234", "12345678", "1", "23"},
        {"őőőőőőőő-1-23", "őőőőőőőő", "1", "23"},
    };
    for (const Case& c : cases) {
        for (int version : {1, 70}) {
            SCOPED_TRACE(::testing::Message() << c.stored << " v" << version);
            g_Offer.ResetAll();
            g_Offer.InsuredTaxNumber2 = "k2";
            g_Offer.InsuredTaxNumber3 = "k3";
            ReadStartOfOffer(OfferItemsOfVersion(version, With({{&T::InsuredTaxNumber, c.stored},
                                                                 {&T::InsuredTaxNumber2, "k2"},
                                                                 {&T::InsuredTaxNumber3, "k3"}})));
            EXPECT_EQ(g_Offer.InsuredTaxNumber, c.first);
            EXPECT_EQ(g_Offer.InsuredTaxNumber2, c.second);
            EXPECT_EQ(g_Offer.InsuredTaxNumber3, c.third);
        }
    }
}
