// The current offer as a new offer with no approvals, paid yearly, for the tests of what the pages
// show of the premium; the program runs at head office unless a test says otherwise.
#pragma once

#include <gtest/gtest.h>

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"

// A site whose basic cover costs exactly 1 Ft per eFt insured (up to 50 000 eFt) and nothing else.
inline void SetPropertyPremium(CTelephely& site, int premium) {
    site.BuildingOwn = premium;
    site.ClassRate[0] = 1.0;
    site.Multiplier[SiteMultiplierSlot::Basic] = 1.0;
    site.ExtendedCover = 0;
}

// An electrical equipment row of the off-tariff category at an own rate of 1 per mille: the
// premium in Ft is the sum in eFt.
inline void SetElectricalPremium(CTelephely& site, int premium) {
    site.Multiplier[SiteMultiplierSlot::ElectricalEquipment] = 1.0;
    site.EquipmentCategory[0] = 16;
    site.EquipmentOwnRate[0] = 1;
    site.EquipmentSum[0] = premium;
}

class PagePremiumFixture : public ::testing::Test {
protected:
    static constexpr int kYearly = 3;

    static void ResetOffer() {
        g_Offer.ResetAll();
        g_OfferApprovals.ClearApprovals();
        g_Offer.Header.PaymentFrequency = kYearly;
    }
    void SetUp() override {
        ResetOffer();
        g_UserMode = UserMode::HeadOffice;
    }
    void TearDown() override {
        g_Offer.ResetAll();
        g_OfferApprovals.ClearApprovals();
        g_UserMode = UserMode::Agent;
    }
};
