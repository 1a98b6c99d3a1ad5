// The current offer as a new offer with no approvals, paid yearly, for the tests of what the pages
// show of the premium; the program runs at head office unless a test says otherwise.
#pragma once

#include <gtest/gtest.h>

#include "document/CTavrin.h"
#include "document/ShellGlobals.h"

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
