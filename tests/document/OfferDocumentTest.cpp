// The offer as a whole: comparing offers, new offers, and emptying and removing site slots.
#include <gtest/gtest.h>

#include <memory>

#include "document/CFedlap.h"
#include "document/CKonfig.h"
#include "document/CTavrin.h"
#include "document/ShellGlobals.h"

namespace {

std::unique_ptr<CTavrin> NewOffer() { return std::make_unique<CTavrin>(); }

// The status is set after construction, so an invalid or null date keeps its year, month and day
// values.
COleDateTime Date(int year, int month, int day, int hour = 0, COleDateTime::DateTimeStatus status = COleDateTime::valid) {
    COleDateTime date(year, month, day, hour, 0, 0);
    date.SetStatus(status);
    return date;
}

// Puts something into every part of a site slot that a later site could inherit.
void FillSite(CTelephely& site, const char* town) {
    site.StockOwn = 500;
    site.ActivityDescription = "pékség";
    site.Multiplier[SiteMultiplierSlot::Basic] = 1.3;
    site.Address.Town = town;
    site.Address.PostalCode = 6720;
    site.Building.FloorArea = 120;
    site.Clauses.FreeTextClause = 1;
    site.Clauses.FreeText = "A kirakat biztosított.";
}

}  // namespace

// Dates compare by calendar day. Any two non-valid statuses count as equal whatever their values,
// while a valid date differs from an invalid one with the same value.
TEST(OfferComparison, DatesCompareByCalendarDay) {
    struct Case {
        const char* what;
        COleDateTime a, b;
        bool differ;
    } cases[] = {
        {"same day, other time", Date(2018, 5, 1, 8), Date(2018, 5, 1, 17), false},
        {"another day", Date(2018, 5, 1), Date(2018, 5, 2), true},
        {"both invalid, other values", Date(2018, 5, 1, 0, COleDateTime::invalid), Date(2000, 1, 1, 0, COleDateTime::invalid), false},
        {"invalid and null", Date(2018, 5, 1, 0, COleDateTime::invalid), Date(2018, 5, 1, 0, COleDateTime::null), false},
        {"valid and invalid, same value", Date(2018, 5, 1), Date(2018, 5, 1, 0, COleDateTime::invalid), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = NewOffer(), b = NewOffer();
        a->LoanEndDate = c.a;
        b->LoanEndDate = c.b;
        EXPECT_EQ(a->DiffersFrom(*b), c.differ);
    }
}

// Case and a trailing space both make the names differ.
TEST(OfferComparison, TextsCompareByteForByte) {
    auto a = NewOffer(), b = NewOffer();
    a->PartyName = "Kovács Kft.";
    b->PartyName = "Kovács KFT.";
    EXPECT_TRUE(a->DiffersFrom(*b));
    b->PartyName = "Kovács Kft. ";
    EXPECT_TRUE(a->DiffersFrom(*b)) << "no trimming";
}

// The offer reference and the missing-data text and count are left out of the comparison, so
// setting them marks no change.
TEST(OfferComparison, PrintingTheOfferReferenceIsNoChange) {
    auto offer = NewOffer(), saved = NewOffer();
    saved->CopyFrom(*offer);
    offer->OfferReference = "532123456";
    offer->MissingDataText = "Hiányzó adatok";
    offer->MissingDataCount = 3;
    EXPECT_FALSE(offer->DiffersFrom(*saved));
}

// With three sites in use, slot 3 is ignored, but a change in slot 2 counts.
TEST(OfferComparison, OnlyTheSitesInUseAreCompared) {
    auto a = NewOffer(), b = NewOffer();
    a->SiteCount = b->SiteCount = 3;
    b->Sites[3].StockOwn = 1;
    EXPECT_FALSE(a->DiffersFrom(*b));
    b->Sites[2].StockOwn = 1;
    EXPECT_TRUE(a->DiffersFrom(*b));
}

// CopyFrom copies only the source's used slots, so the copy's slot 2 keeps its own site.
TEST(OfferCopy, SlotsAboveTheSiteCountKeepTheirContent) {
    auto source = NewOffer(), copy = NewOffer();
    FillSite(copy->Sites[2], "Szeged");
    source->SiteCount = 2;
    FillSite(source->Sites[1], "Pécs");
    copy->CopyFrom(*source);
    EXPECT_EQ(copy->Sites[1].Address.Town, "Pécs");
    EXPECT_EQ(copy->Sites[2].Address.Town, "Szeged");
}

// InitDefaults must leave the header values, the site slots and the load version as they were.
TEST(NewOffer, InitDefaultsLeavesTheHeaderAndTheSitesAlone) {
    auto offer = NewOffer();
    offer->Header.Turnover = 5000;
    FillSite(offer->Sites[0], "Győr");
    offer->LoadVersion = 40;
    offer->InitDefaults();
    EXPECT_EQ(offer->Header.Turnover, 5000);
    EXPECT_EQ(offer->Sites[0].StockOwn, 500);
    EXPECT_EQ(offer->LoadVersion, 40);
}

// Every slot, not just the ones in use, must match a fresh offer's slot.
TEST(NewOffer, ResetAllEmptiesEverySiteSlot) {
    auto offer = NewOffer(), fresh = NewOffer();
    for (CTelephely& site : offer->Sites) FillSite(site, "Győr");
    offer->ResetAll();
    for (int i = 0; i < CTavrin::kSiteSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(offer->Sites[i].CountDifferences(fresh->Sites[i]), 0);
    }
}

TEST(SiteSlots, ClearingASlotLeavesNothingOfItsSite) {
    auto offer = NewOffer(), fresh = NewOffer();
    CTelephely& site = offer->Sites[4];
    FillSite(site, "Eger");
    // Designated initializers fill one equipment row; the other members of the row take their
    // defaults.
    site.EquipmentTable.Rows[3] = {.Category = 2, .SumInsured = 40, .Name = "hűtőpult"};
    site.ComputerTable.Rows[0].SumInsured = 300;
    site.BaseDataTable.Rows[1].Town = "Eger";
    site.BuildingCount = 1;
    site.Buildings.resize(1);
    site.Buildings[0].Address.Town = "Eger";
    offer->ClearSiteSlot(4);
    // The town and the building list are checked directly as well as through CountDifferences.
    // After clearing, the equipment table is back to 50 rows with the reserved flag at 1.
    EXPECT_EQ(site.CountDifferences(fresh->Sites[4]), 0);
    EXPECT_EQ(site.Address.Town, "");
    EXPECT_TRUE(site.Buildings.empty());
    EXPECT_EQ(site.EquipmentTable.RowCount, 50);
    EXPECT_EQ(site.EquipmentTable.ReservedFlag, 1);
}

// Later sites move down one slot, the count drops by one, and the slot left free at the end is
// emptied.
TEST(SiteSlots, RemovingASiteMovesTheLaterSitesDown) {
    auto offer = NewOffer();
    offer->SiteCount = 3;
    FillSite(offer->Sites[0], "Pécs");
    FillSite(offer->Sites[1], "Szeged");
    FillSite(offer->Sites[2], "Eger");
    offer->RemoveSite(1);
    EXPECT_EQ(offer->SiteCount, 2);
    EXPECT_EQ(offer->Sites[0].Address.Town, "Pécs");
    EXPECT_EQ(offer->Sites[1].Address.Town, "Eger");
    EXPECT_EQ(offer->Sites[1].StockOwn, 500);
    EXPECT_EQ(offer->Sites[2].Address.Town, "");
}

// Because removal empties the freed slot, raising the count afterwards exposes an empty site, not
// the removed one.
TEST(SiteSlots, ASiteInsertedAfterADeletionStartsEmpty) {
    auto offer = NewOffer(), fresh = NewOffer();
    offer->SiteCount = 2;
    FillSite(offer->Sites[1], "Szeged");
    offer->RemoveSite(1);
    ++offer->SiteCount;  // the site sheet's insert
    EXPECT_EQ(offer->Sites[1].CountDifferences(fresh->Sites[1]), 0);
    EXPECT_EQ(offer->Sites[1].Address.Town, "");
    EXPECT_EQ(offer->Sites[1].Address.PostalCode, 0);
}

TEST(SiteSlots, RemovingOutsideTheSitesInUseChangesNothing) {
    auto offer = NewOffer(), before = NewOffer();
    offer->SiteCount = 2;
    FillSite(offer->Sites[1], "Szeged");
    before->CopyFrom(*offer);
    // Indexes below zero or at or above the site count leave the offer unchanged.
    for (int index : {-1, 2, 15, 16}) {
        offer->RemoveSite(index);
        EXPECT_FALSE(offer->DiffersFrom(*before)) << index;
    }
}

// At program start the working and saved offers are equal and hold one site. The approval flags
// and the KVX mode globals share their addresses with members of the working offer.
TEST(ProgramStart, TwoEqualNewOffersAndTheShellsStartValues) {
    EXPECT_EQ(g_Offer.SiteCount, 1);
    EXPECT_FALSE(g_Offer.DiffersFrom(g_SavedOffer));
    EXPECT_EQ(&g_ApprovalFlagsA, &g_Offer.ApprovalFlagsA);
    EXPECT_EQ(&g_KvxMode, &g_Offer.KvxMode);
    EXPECT_EQ(g_UserMode, UserMode::Agent);
    EXPECT_EQ(g_FileOrigin, FileOrigin::OwnFile);
    EXPECT_EQ(g_PrintApproved, 0);
    EXPECT_EQ(g_OfferFileName, "Corvalinde1.tvd");
    EXPECT_EQ(g_OfferFilePath, "");
    EXPECT_EQ(g_CoverSheetSettings.PrintColours[2], RGB(130, 215, 255));
    EXPECT_EQ(g_Config.ApproverName1, "");
}
