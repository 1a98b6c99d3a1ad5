/*
 * Checks that CPrintPage keeps a growable schedule of pages (kind, site, sub-page, page count),
 * and that page kinds map to template numbers and orientation.
 */
#include <gtest/gtest.h>

#include "output/CPrintPage.h"

namespace {

TEST(CPrintPage, HoldsTheBuildingListsOfFifteenSites) {
    CPrintPage schedule;
    schedule.Append(PageKind::OfferPage1, 0);
    for (int site = 0; site < 15; ++site) {
        // 1 + 15 * 19 = 286 entries. Index 285 is the last one: the 19th page of site 14.
        for (int page = 0; page < 19; ++page) schedule.Append(PageKind::SiteBuildingList, site, page, 19);
    }
    // Setting index 300 extends the schedule to 301 entries.
    schedule.SetEntry(300, PageKind::ClauseSheet2, -1, 2, -1);  // the list grows to hold it

    EXPECT_EQ(schedule.GetSize(), 301);
    EXPECT_EQ(schedule.GetKind(285), PageKind::SiteBuildingList);
    EXPECT_EQ(schedule.GetSite(285), 14);
    EXPECT_EQ(schedule.GetSub(285), 18);
    EXPECT_EQ(schedule.GetCount(285), 19);
    EXPECT_EQ(schedule.GetKind(300), PageKind::ClauseSheet2);
    EXPECT_EQ(schedule.GetSite(301), -1);  // beyond the schedule: an empty entry

    schedule.Reset();
    EXPECT_EQ(schedule.GetSize(), 0);
}

TEST(CPrintPage, KnowsTheTemplateOfEachKindOfPage) {
    EXPECT_EQ(GetPageTemplate(PageKind::OfferPage1), 110u);
    EXPECT_EQ(GetPageTemplate(PageKind::ClauseSheet2), 1934u);
    EXPECT_EQ(GetPageTemplate(PageKind::SolarConditions6), 125u);
    // A kind with no template gives 0.
    EXPECT_EQ(GetPageTemplate(static_cast<PageKind>(13)), 0u);  // there is no kind 13
    EXPECT_TRUE(IsLandscapePage(PageKind::SiteBuildingList));
    EXPECT_FALSE(IsLandscapePage(PageKind::CoverLetter));
}

}  // namespace
