// The offer page in the main window: a new page's defaults and lists, the rates and premiums of
// its exchange, the premium summary and the main window's premium label against the engine, the
// approval-dependent lists and the control states.
#include <string>

#include "OfferPageFixture.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/PageTransfer.h"
#include "document/ActivityTable.h"
#include "document/FlagSet.h"
#include "document/MoneyText.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/testing/Screenshot.h"

namespace {

using namespace offer_page_test;
using namespace offer_page;

constexpr int kYearly = 3;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

}  // namespace

TEST_F(OfferPage, ANewPageShowsItsDefaultsAndTheShortLists) {
    Run([](CDialog&, CDlgAjanlat& page) {
        const COleDateTime today = COleDateTime::GetCurrentTime();
        EXPECT_TRUE(IsChecked(page, kGlassItemised));
        EXPECT_FALSE(IsChecked(page, kGlassFirstLoss));
        EXPECT_EQ(ItemsOf(page, kGlassLimitList), "50 000 Ft/év|100 000 Ft/év|150 000 Ft/év");
        EXPECT_EQ(ListOf(page, kGlassLimitList).GetCurSel(), 0);
        EXPECT_EQ(ItemsOf(page, kInterruptionPeriod), "12 hónap|9 hónap|6 hónap|3 hónap");
        EXPECT_EQ(ListOf(page, kInterruptionPeriod).GetCurSel(), 3);
        EXPECT_TRUE(IsChecked(page, kTransitLoading));
        EXPECT_TRUE(IsChecked(page, kTransitTheft));
        EXPECT_EQ(ListOf(page, kLiabilityDeductible).GetCurSel(), 0);
        struct Limits {
            int id;
            int count;
        };
        for (const Limits& limits : {Limits{kGeneralLimit, 7}, Limits{kEmployerLimit, 3}, Limits{kProductLimit, 3}}) {
            SCOPED_TRACE(limits.id);
            EXPECT_EQ(ListOf(page, limits.id).GetCount(), limits.count);
            EXPECT_EQ(ListOf(page, limits.id).GetCurSel(), 1);
        }
        CString limit;
        ListOf(page, kGeneralLimit).GetLBText(1, limit);
        EXPECT_EQ(limit.Utf8(), "5 M Ft/kár; 15 M Ft/év");
        EXPECT_TRUE(IsChecked(page, kNoProductLiability));
        EXPECT_EQ(ListOf(page, kFrequencyList).GetCurSel(), 1);  // "Negyedéves"
        EXPECT_EQ(ListOf(page, kMethodList).GetCurSel(), 1);  // "Csekk"
        EXPECT_EQ(ListOf(page, kPaymentRuleList).GetCurSel(), 0);  // "---"
        for (const COleDateTime* date : {&page.m_InsuranceStart, &page.m_InsuranceEnd, &page.m_CoverStart}) {
            EXPECT_EQ(date->GetYear(), today.GetYear());
            EXPECT_EQ(date->GetDayOfYear(), today.GetDayOfYear());
        }
        // The priority-trade values 0, 10 and 5, formatted with a blank before the sign; the
        // resource lists without one.
        EXPECT_EQ(ItemsOf(page, kPriorityTradeList), "0 %|10 %|5 %");
        EXPECT_EQ(ListOf(page, kQuantityList).GetCount(), 6);
        EXPECT_EQ(ItemsOf(page, kLoyaltyList), "0%|5%|10%");
        EXPECT_EQ(ItemsOf(page, kMethodList), "Inkasszó|Csekk|Átutalás");
        EXPECT_EQ(ListOf(page, kBusinessPolicyList).GetCount(), 51);
        for (int id : {kTermDiscountValue, kStartUpDiscountValue, kLoyaltyDiscountValue, kQuantityDiscountValue,
                       kPriorityTradeDiscountValue, kRiskDiscountValue, kDirectDebitDiscountValue, kDiscountTotal})
            EXPECT_EQ(TextOf(page, id), "0.00") << id;
        // The multipliers of a new offer, and the courier-robbery rate before its multiplier.
        EXPECT_EQ(TextOf(page, kMultiplierButtons[2]), "0.85");
        EXPECT_EQ(TextOf(page, kMultiplierButtons[3]), "0.70");
        for (size_t index : {0, 1, 4, 5, 6, 7}) EXPECT_EQ(TextOf(page, kMultiplierButtons[index]), "1.00") << index;
        EXPECT_EQ(TextOf(page, kCourierTariffRate), "7.50");
        EXPECT_FALSE(page.GetDlgItem(kNoTurnover)->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(kSpecialistList)->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(kBusinessPolicyList)->IsWindowVisible());
    });
}

TEST_F(OfferPage, Screenshots) {
    Run([](CDialog& window, CDlgAjanlat& page) {
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/offer_page_517_top.png")));
        ui::DragVerticalThumb(page, 600);
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/offer_page_517_middle.png")));
        ui::DragVerticalThumb(page, 1350);
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/offer_page_517_discounts.png")));
        ui::UseVerticalScrollBar(page, SB_BOTTOM);
        ui::DragVerticalThumb(page, 100000);
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/offer_page_517_bottom.png")));
    });
}

// Every figure worked out by hand; the page is head office's unless the case says otherwise, and
// every offer pays yearly, so that no surcharge hides a minimum.
TEST_F(OfferPage, TheSummaryAppliesTheMinimumPremiumsAsTheEngineDoes) {
    struct Case {
        const char* name;
        std::function<void()> offer;
        const char* property;      // kSummaryPropertyPremium
        COLORREF propertyColour;
        const char* total;         // kSummaryTotal
        const char* contract;      // kSummaryContractPremium and the main window's label
        COLORREF contractColour;
    };
    const auto funeral = [](int turnover) {
        return [turnover] {
            SetPropertyPremium(g_Offer.Sites[0], 25'000);
            g_Offer.Sites[0].ActivityIndex = RowOfActivity("9303");
            g_Offer.Header.Turnover = turnover;
        };
    };
    const Case cases[] = {
        {"no premium at all stays 0, black", [] {}, "0", kBlack, "0", "0", kBlack},
        // 2 000 of equipment is 3 000 in the total; nothing but equipment: at least 10 000
        {"equipment only", [] { SetElectricalPremium(g_Offer.Sites[0], 2'000); }, "0", kBlack, "3.000", "10.000", kRed},
        // the basic minimum makes the row 10 000, the offer's minimum the contract 20 000
        {"basic cover of 5 000", [] { SetPropertyPremium(g_Offer.Sites[0], 5'000); }, "10.000", kRed, "10.000", "20.000",
         kRed},
        {"funeral services, turnover 10 000 eFt", funeral(10'000), "25.000", kBlack, "25.000", "30.000", kRed},
        {"funeral services, turnover 10 001 eFt", funeral(10'001), "25.000", kBlack, "25.000", "40.000", kRed},
        {"above every minimum", [] { SetPropertyPremium(g_Offer.Sites[0], 50'000); }, "50.000", kBlack, "50.000", "50.000",
         kBlack},
    };
    g_UserMode = UserMode::HeadOffice;
    Run([&cases](CDialog& window, CDlgAjanlat& page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            g_Offer.ResetAll();
            g_Offer.Header.PaymentFrequency = kYearly;
            c.offer();
            Reload(page);
            EXPECT_EQ(TextOf(page, kSummaryPropertyPremium), c.property);
            EXPECT_EQ(ColourOf(page, kSummaryPropertyPremium), c.propertyColour);
            EXPECT_EQ(TextOf(page, kSummaryTotal), c.total);
            EXPECT_EQ(TextOf(page, kSummaryContractPremium), c.contract);
            EXPECT_EQ(ColourOf(page, kSummaryContractPremium), c.contractColour);
            EXPECT_EQ(TextOf(window, main_window::kPremiumLabel), std::string("Díj:") + c.contract);
            EXPECT_EQ(ColourOf(window, main_window::kPremiumLabel), c.contractColour);
        }
    });
}

namespace {

// A site with premiums in every site cover it can have without tables: basic cover, equipment and
// the hazard classes the offer-level covers are priced by.
void SetClassedSite(CTelephely& site, int property) {
    SetPropertyPremium(site, property);
    site.HazardClass = {3, 3, 2};
}

// The offer-level covers of the header, all of them.
void SetEveryOfferCover(CAjanlat& h) {
    h.GlassCoverKind = 1;
    h.GlassLimitChoice = 2;
    h.CourierRobberySum = 1'500;
    h.InterruptionBasis = 20'000;
    h.InterruptionPeriodChoice = 1;
    h.TransitValue1 = 1'000;
    h.TransitValue2 = 2'500;
    h.TransitValue3 = 4'000;
    h.Turnover = 80'000;
    h.EmployeeCount = 12;
    h.PupilCount = 30;
    h.NoProductLiability = 0;
    h.GeneralLiabilityLimitChoice = 2;
}

std::string AmountText(unsigned amount) { return FormatAmountCached(amount).Utf8(); }

}  // namespace

// Head office sees every amount; after a full transfer the summary's figures are the engine's,
// which the printed offer shows.
TEST_F(OfferPage, TheSummaryAgreesWithTheEngineToTheForint) {
    struct Case {
        const char* name;
        std::function<void()> offer;
    };
    const Case cases[] = {
        {"one site", [] { SetClassedSite(g_Offer.Sites[0], 123'457); }},
        {"three sites, every cover, monthly",
         [] {
             g_Offer.SiteCount = 3;
             for (int i = 0; i < 3; ++i) SetClassedSite(g_Offer.Sites[static_cast<size_t>(i)], 40'001 + 7'777 * i);
             SetElectricalPremium(g_Offer.Sites[1], 4'321);
             SetEveryOfferCover(g_Offer.Header);
             g_Offer.Header.PaymentFrequency = 0;
             g_Offer.Header.PaymentMethod = 0;
             g_Offer.Header.LoyaltyDiscountChoice = 2;
         }},
        {"a funeral-services site",
         [] {
             SetClassedSite(g_Offer.Sites[0], 8'000);
             g_Offer.Sites[0].ActivityIndex = RowOfActivity("9303");
             g_Offer.Header.Turnover = 12'000;
             g_Offer.Header.NoProductLiability = 0;
         }},
        {"fixed term",
         [] {
             SetClassedSite(g_Offer.Sites[0], 61'111);
             SetEveryOfferCover(g_Offer.Header);
             g_Offer.Header.TermKind = 1;
             g_Offer.Header.FixedTermStart = COleDateTime(2026, 1, 1, 0, 0, 0);
             g_Offer.Header.FixedTermEnd = COleDateTime(2026, 7, 15, 0, 0, 0);
         }},
        {"equipment and pupils only",
         [] {
             SetElectricalPremium(g_Offer.Sites[0], 2'500);
             g_Offer.Sites[0].HazardClass = {0, 0, 1};
             g_Offer.Header.PupilCount = 20;
         }},
        {"discounts above 100 %",
         [] {
             SetClassedSite(g_Offer.Sites[0], 90'000);
             CAjanlat& h = g_Offer.Header;
             h.TermDiscount = 1;
             h.StartUpDiscount = 1;
             h.QuantityDiscountChoice = 5;
             h.LoyaltyDiscountChoice = 3;
             h.AgentDiscountChoice = 4;
             h.PriorityTradeDiscountChoice = 1;
             h.RiskDiscountChoice = 4;
             h.DirectDebitDiscountChoice = 1;
             g_Offer.BusinessPolicyDiscount = 30;
         }},
    };
    g_UserMode = UserMode::HeadOffice;
    CommandLine::Set("corvalinde", "/adm");
    Run([&cases](CDialog& window, CDlgAjanlat& page) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            g_Offer.ResetAll();
            c.offer();
            Reload(page);
            CopyPageToDocument(tabs, 0, true);
            page.UpdateData(FALSE);
            const bool fixed = g_Offer.Header.TermKind != 0;
            const unsigned total = g_Offer.GetTotalAnnualPremium();
            const unsigned discount = g_Offer.GetDiscountAmount();
            ASSERT_NE(total, 0u);
            EXPECT_EQ(TextOf(page, kSummaryTotal), AmountText(total));
            EXPECT_EQ(TextOf(page, kSummaryDiscount), AmountText(discount));
            EXPECT_EQ(TextOf(page, kSummaryDiscounted), AmountText(total > discount ? total - discount : 0));
            if (fixed) {
                const unsigned discounted = total - discount;
                EXPECT_EQ(TextOf(page, kSummarySurchargeOrReduction),
                          AmountText(discounted - g_Offer.CalcFixedTermPremium(1, g_Offer.Header.ShortTermChoice, discounted, 0)));
                EXPECT_EQ(TextOf(page, kSummaryContractPremium), AmountText(g_Offer.GetFixedTermPremium()));
            } else {
                EXPECT_EQ(TextOf(page, kSummarySurchargeOrReduction), AmountText(g_Offer.GetInstalmentSurcharge()));
                EXPECT_EQ(TextOf(page, kSummaryContractPremium), AmountText(g_Offer.GetDiscountedAnnualPremium()));
            }
            EXPECT_EQ(TextOf(page, kInstalmentValue), AmountText(g_Offer.GetInstalmentAmount()));
            EXPECT_EQ(TextOf(window, main_window::kPremiumLabel), "Díj:" + TextOf(page, kSummaryContractPremium));
        }
    });
}

namespace {

double RangeMaximum(CWnd& page, int id) {
    double minimum = 0;
    double maximum = 0;
    dynamic_cast<CQVNEdit::NumericBehavior&>(*page.GetDlgItem(id)).GetRange(&minimum, &maximum);
    return maximum;
}

}  // namespace

TEST_F(OfferPage, TheExchangeShowsTheRatesAndLocksOfTheOfferLevelCovers) {
    Run([](CDialog&, CDlgAjanlat& page) {
        CAjanlat& h = g_Offer.Header;
        // Itemised glass shows no first-loss premium, whatever limit is chosen.
        h.GlassLimitChoice = 2;
        Reload(page);
        EXPECT_EQ(TextOf(page, kFirstLossGlassPremium), "0");

        // Transit without extensions: the basic rate alone, 22 × 0.70 in the total.
        h.TransitLoading = h.TransitTheft = 0;
        Reload(page);
        EXPECT_EQ(TextOf(page, kTransitRates[0]), "22.00");
        EXPECT_EQ(TextOf(page, kTransitRates[1]), "0.00");
        EXPECT_EQ(TextOf(page, kTransitRates[2]), "0.00");
        EXPECT_EQ(TextOf(page, kTransitTotalRate), "15.40");

        // A courier-robbery sum above 2 000 eFt is priced as typed; the approval of rule 31 widens
        // the stored range and its withdrawal narrows it again. 7.5 ‰ of 3 000 eFt.
        h.CourierRobberySum = 3'000;
        Reload(page);
        EXPECT_EQ(TextOf(page, kCourierPremium), "22.500");
        EXPECT_EQ(RangeMaximum(page, kCourierSum), 2'000);
        SetBit(&g_ApprovalFlagsA, 15, true);
        page.UpdateData(FALSE);
        EXPECT_EQ(RangeMaximum(page, kCourierSum), 1'000'000);
        SetBit(&g_ApprovalFlagsA, 15, false);
        page.UpdateData(FALSE);
        EXPECT_EQ(RangeMaximum(page, kCourierSum), 2'000);

        // Funeral services: the product/service premium is at least 10 000 with any turnover.
        g_Offer.Sites[0].ActivityIndex = RowOfActivity("9303");
        h.NoProductLiability = 0;
        h.Turnover = 1;
        Reload(page);
        EXPECT_EQ(TextOf(page, kProductPremium), "10.000");
        h.Turnover = 0;
        Reload(page);
        EXPECT_EQ(TextOf(page, kProductPremium), "0");

        // A fixed term whose end is not after its start has the first short-term row.
        h.TermKind = 1;
        h.ShortTermChoice = 5;
        h.FixedTermStart = h.FixedTermEnd = COleDateTime(2026, 3, 1, 0, 0, 0);
        Reload(page);
        EXPECT_EQ(page.m_ShortTermIndex, 0);
        EXPECT_EQ(TextOf(page, kSurchargeCaption), "Határozott idejű biztosítás tartam engedménye (70 %)");

        // The employer's rate per head is shown in whole forints, its factors with four decimals.
        g_Offer.Sites[0].HazardClass = {0, 0, 2};
        h.EmployeeCount = 7;
        Reload(page);
        EXPECT_EQ(TextOf(page, kEmployerRate).find('.'), std::string::npos);
        EXPECT_EQ(TextOf(page, kHeadcountFactor).size() - TextOf(page, kHeadcountFactor).find('.'), 5u);
        EXPECT_EQ(TextOf(page, kEmployerModifier).size() - TextOf(page, kEmployerModifier).find('.'), 5u);
    });
}

// The liability, interruption and transit rows of two sites' offer, worked by hand: the highest
// classes are the second site's (fire 5, liability 3). The turnover and the employees typed into
// the page are priced at once, while the offer keeps the stored values until the page's transfer.
TEST_F(OfferPage, TheOfferLevelCoversShowTheFiguresOfThePagesValues) {
    Run([](CDialog&, CDlgAjanlat& page) {
        g_Offer.SiteCount = 2;
        for (int i = 0; i < 2; ++i) g_Offer.Sites[static_cast<size_t>(i)].ActivityIndex = RowOfActivity("5530");
        g_Offer.Sites[0].HazardClass = {3, 0, 2};
        g_Offer.Sites[1].HazardClass = {5, 0, 3};
        CAjanlat& h = g_Offer.Header;
        h.Turnover = 10'000;
        h.EmployeeCount = 20;
        h.PupilCount = 30;
        h.NoProductLiability = 0;
        h.LiabilityDeductibleChoice = 1;
        h.InterruptionBasis = 10'000;
        h.InterruptionPeriodChoice = 1;
        h.TransitValue1 = 1'000;
        h.TransitValue2 = 2'000;
        Reload(page);
        // 10 000 eFt has no degression: 0.95 × 0.65 = 0.6175 → 0.62.
        EXPECT_EQ(TextOf(page, kDegression), "1.00");
        EXPECT_EQ(TextOf(page, kGeneralPremium), "6.200");

        for (const auto& [id, text] : {std::pair{offer_page::kTurnover, "25000"}, std::pair{offer_page::kEmployees, "30"}}) {
            ui::Focus(page, id);
            ui::PressKey('A', /*control=*/true);
            ui::Type(page, id, text);
        }
        const std::pair<int, const char*> expected[] = {
            // General: degression 0.70 × deductible 0.95 × limit 1.00 = 0.6650; × 0.65 = 0.43225
            // → 0.43 on 25 000.
            {kDegression, "0.70"}, {kLiabilityDeductibleFactor, "0.95"}, {kGeneralLimitFactor, "1.00"},
            {kLiabilityClass, "3"}, {kGeneralTariffRate, "0.65"}, {kGeneralModifier, "0.6650"},
            {kGeneralRate, "0.43"}, {kGeneralPremium, "10.750"},
            // Employer's: 1.00 × 0.95 × 0.90 (30 heads) = 0.8550; × 1 600 = 1 368 a head.
            {kEmployerLimitFactor, "1.00"}, {kEmployerTariffRate, "1600"}, {kHeadcountFactor, "0.9000"},
            {kEmployerModifier, "0.8550"}, {kEmployerRate, "1368"}, {kEmployerPremium, "41.040"},
            // Product/service: 0.6650 × 1.30 = 0.8645 → 0.86 on 25 000.
            {kProductLimitFactor, "1.00"}, {kProductTariffRate, "1.30"}, {kProductModifier, "0.6650"},
            {kProductRate, "0.86"}, {kProductPremium, "21.500"},
            // Pupils: 30 at 1 600; the four together.
            {kPupilRate, "1600"}, {kPupilPremium, "48.000"}, {offer_page::kLiabilityTotal, "121.290"},
            // Interruption: class 5 at 2.24 × 0.85 = 1.904, × 0.85 for nine months = 1.6184 → 1.62.
            {kFireClass, "5"}, {kInterruptionTariffRate, "2.24"}, {kInterruptionRate, "1.62"},
            {kInterruptionLimit, "7.500"}, {kInterruptionPremium, "16.200"},
            // Transit: (22 + 4 + 4) × 0.70 = 21 on 3 000.
            {kTransitRates[0], "22.00"}, {kTransitRates[1], "4.00"}, {kTransitRates[2], "4.00"},
            {kTransitTotalRate, "21.00"}, {kTransitSum, "3.000"}, {kTransitPremium, "63.000"},
        };
        for (const auto& [id, text] : expected) EXPECT_EQ(TextOf(page, id), text) << "label " << id;
        EXPECT_EQ(h.Turnover, 10'000) << "the offer waits for the page's transfer";
        EXPECT_EQ(h.EmployeeCount, 20);

        // The employer's rate a head is the one the premium is made of: 0.75 × 0.85 (60 heads) ×
        // 4 000 (class 5) × 0.05 is 127.5 in decimals; the premium rounds it to 128, and so does
        // the label.
        g_Offer.Sites[1].HazardClass = {5, 0, 5};
        h.EmployerLiabilityMultiplier = 0.05;
        h.EmployerLiabilityLimitChoice = 0;
        h.LiabilityDeductibleChoice = 0;
        h.EmployeeCount = 60;
        Reload(page);
        EXPECT_EQ(TextOf(page, kEmployerTariffRate), "4000");
        EXPECT_EQ(TextOf(page, kEmployerModifier), "0.6375");
        EXPECT_EQ(TextOf(page, kEmployerRate), "128");
        EXPECT_EQ(TextOf(page, kEmployerPremium), "7.680");
    });
}

// Every site an office, no lessor's clause: product/service liability is locked out until the
// lessor's clause is chosen; approval rule 38 unlocks it, unticked, once.
TEST_F(OfferPage, OfficesAloneLockTheProductLiability) {
    Run([](CDialog&, CDlgAjanlat& page) {
        CAjanlat& h = g_Offer.Header;
        g_Offer.Sites[0].ActivityIndex = RowOfActivity("0000");
        page.m_NoProductLiability = 0;
        page.UpdateData(FALSE);
        EXPECT_TRUE(IsChecked(page, kNoProductLiability));
        EXPECT_FALSE(IsEnabled(page, kNoProductLiability));
        EXPECT_FALSE(IsEnabled(page, kProductLimit));
        EXPECT_EQ(page.m_NoProductLiability, 1);
        SetBit(&h.ClauseFlags, 1, true);
        page.UpdateData(FALSE);
        EXPECT_FALSE(IsChecked(page, kNoProductLiability));
        EXPECT_TRUE(IsEnabled(page, kNoProductLiability));
        EXPECT_TRUE(IsEnabled(page, kProductLimit));
        EXPECT_EQ(page.m_NoProductLiability, 0);
        SetBit(&h.ClauseFlags, 1, false);
        page.UpdateData(FALSE);
        EXPECT_TRUE(IsChecked(page, kNoProductLiability));
        SetBit(&g_ApprovalFlagsB, 2, true);
        page.UpdateData(FALSE);
        EXPECT_FALSE(IsChecked(page, kNoProductLiability));
        EXPECT_TRUE(IsEnabled(page, kNoProductLiability));
        EXPECT_EQ(page.m_NoProductLiability, 0);
        // Under the approval the user's tick stays at every exchange; without it the box locks.
        ui::Click(page, kNoProductLiability);
        page.UpdateData(FALSE);
        EXPECT_TRUE(IsChecked(page, kNoProductLiability));
        EXPECT_TRUE(IsEnabled(page, kNoProductLiability));
        EXPECT_EQ(page.m_NoProductLiability, 1);
        ui::Click(page, kNoProductLiability);
        SetBit(&g_ApprovalFlagsB, 2, false);
        page.UpdateData(FALSE);
        EXPECT_TRUE(IsChecked(page, kNoProductLiability));
        EXPECT_FALSE(IsEnabled(page, kNoProductLiability));
    });
}

// While the box "no product liability" is ticked and locked, its limit list stays greyed at every
// exchange the user's changes bring: with every site an office, and without a turnover.
TEST_F(OfferPage, ALockedNoProductLiabilityKeepsItsLimitGreyed) {
    struct Case {
        const char* name;
        void (*set)();
    } cases[] = {
        {"offices alone", [] { g_Offer.Sites[0].ActivityIndex = RowOfActivity("0000"); }},
        {"no turnover", [] { g_Offer.NoTurnover = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        g_ProductInfoShown = 1;
        Run([&c](CDialog&, CDlgAjanlat& page) {
            c.set();
            Reload(page);
            for (int change = 0; change < 3; ++change) {
                ui::Click(page, kTransitTheft);
                EXPECT_TRUE(IsChecked(page, kNoProductLiability)) << change;
                EXPECT_FALSE(IsEnabled(page, kNoProductLiability)) << change;
                EXPECT_FALSE(IsEnabled(page, kProductLimit)) << change;
            }
        });
    }
}

// A new offer pays by cheque: its direct-debit discount and the mandate button are greyed from the
// start, and follow the method the user chooses.
TEST_F(OfferPage, TheDirectDebitControlsFollowTheMethodFromTheStart) {
    Run([](CDialog&, CDlgAjanlat& page) {
        ASSERT_EQ(ListOf(page, kMethodList).GetCurSel(), 1);  // "Csekk"
        EXPECT_FALSE(IsEnabled(page, kDirectDebitList));
        EXPECT_FALSE(IsEnabled(page, kDirectDebitButton));
        ui::ChooseItem(page, kMethodList, 0);  // "Inkasszó"
        EXPECT_TRUE(IsEnabled(page, kDirectDebitList));
        EXPECT_TRUE(IsEnabled(page, kDirectDebitButton));
        ui::ChooseItem(page, kMethodList, 2);  // "Átutalás"
        EXPECT_FALSE(IsEnabled(page, kDirectDebitList));
        EXPECT_FALSE(IsEnabled(page, kDirectDebitButton));
    });
}

TEST_F(OfferPage, TheApprovalsDecideTheLists) {
    Run([](CDialog&, CDlgAjanlat& page) {
        // Rule 35 gives all 15 general limits; rule 49 is looked at first and gives 13.
        g_OfferApprovals.GrantApproval(35);
        page.ApplyApprovals();
        EXPECT_EQ(ListOf(page, kGeneralLimit).GetCount(), 15);
        g_OfferApprovals.GrantApproval(49);
        page.ApplyApprovals();
        EXPECT_EQ(ListOf(page, kGeneralLimit).GetCount(), 13);

        // Without a limit approval a general limit beyond the 7 items falls back to the first.
        g_OfferApprovals.ClearApprovals();
        page.m_GeneralLimit = 10;
        page.FillLiabilityLimitLists();
        EXPECT_EQ(ListOf(page, kGeneralLimit).GetCount(), 7);
        EXPECT_EQ(page.m_GeneralLimit, 0);
        EXPECT_EQ(ListOf(page, kGeneralLimit).GetCurSel(), 0);

        // Without rule 9 or 30 listed the glass list keeps its three items and the page item 0;
        // the offer's own index is left.
        g_Offer.Header.GlassLimitChoice = 5;
        page.m_GlassLimit = 5;
        page.FillGlassLimitList();
        EXPECT_EQ(ListOf(page, kGlassLimitList).GetCount(), 3);
        EXPECT_EQ(ListOf(page, kGlassLimitList).GetCurSel(), 0);
        EXPECT_EQ(page.m_GlassLimit, 0);
        EXPECT_EQ(g_Offer.Header.GlassLimitChoice, 5);

        // With the printing tick and rule 35 granted the limit lists lock by the command line.
        SetBit(&g_ApprovalFlagsB, 0, true);
        g_OfferApprovals.GrantApproval(35);
        struct Lock {
            const char* switches;
            bool enabled;
        };
        for (const Lock& lock : {Lock{"/kszf", false}, Lock{"/adm", true}, Lock{"", false}}) {
            SCOPED_TRACE(lock.switches);
            CommandLine::Set("corvalinde", lock.switches);
            page.ApplyUserModeToLiabilityLists();
            for (int id : {kGeneralLimit, kEmployerLimit, kProductLimit}) EXPECT_EQ(IsEnabled(page, id), lock.enabled) << id;
        }

        // Rule 54 turns the interruption into its solar-plant form and back.
        page.m_InterruptionBase = 500;
        page.m_InterruptionPeriod = 0;
        g_OfferApprovals.GrantApproval(54);
        page.ApplySolarBusinessInterruption();
        EXPECT_FALSE(IsEnabled(page, kInterruptionPeriod));
        EXPECT_FALSE(IsEnabled(page, kInterruptionBase));
        EXPECT_TRUE(IsEnabled(page, kSolarBase));
        EXPECT_EQ(ListOf(page, kInterruptionPeriod).GetCurSel(), 3);
        EXPECT_EQ(page.m_InterruptionBase, 0);
        EXPECT_EQ(g_Offer.Header.InterruptionPeriodChoice, 3);
        page.m_SolarBase = 700;
        page.m_SolarCoverKind = 2;
        g_OfferApprovals.RemoveApproval(54);
        page.ApplySolarBusinessInterruption();
        EXPECT_TRUE(IsEnabled(page, kInterruptionPeriod));
        EXPECT_FALSE(IsEnabled(page, kSolarBase));
        EXPECT_EQ(TextOf(page, kSolarBase), "");
        EXPECT_EQ(ListOf(page, kSolarPeriod).GetCurSel(), 0);
        EXPECT_EQ(ListOf(page, kSolarCoverKind).GetCurSel(), 0);
        EXPECT_EQ(page.m_SolarBase, 0);
        EXPECT_EQ(page.m_SolarCoverKind, 0);

        // Monthly payment in a loaded offer forces direct debit and locks the method.
        g_Offer.Header.PaymentFrequency = 0;
        g_Offer.Header.PaymentMethod = 2;
        page.UpdatePaymentControls();
        EXPECT_EQ(ListOf(page, kMethodList).GetCurSel(), 0);
        EXPECT_FALSE(IsEnabled(page, kMethodList));
        EXPECT_EQ(page.m_PaymentMethod, 0);
        EXPECT_EQ(g_Offer.Header.PaymentMethod, 0);
        EXPECT_TRUE(IsEnabled(page, kDirectDebitButton));
    });
}

TEST(OfferPageNotes, QuantityDiscountNoteByLevel) {
    EXPECT_EQ(CDlgAjanlat::GetQuantityDiscountNote(2).Utf8(), "");
    EXPECT_EQ(CDlgAjanlat::GetQuantityDiscountNote(3).Utf8(), "(ha a bruttó díj min. 100.000 Ft)");
    EXPECT_EQ(CDlgAjanlat::GetQuantityDiscountNote(4).Utf8(), "(ha a bruttó díj min. 500.000 Ft)");
    EXPECT_EQ(CDlgAjanlat::GetQuantityDiscountNote(5).Utf8(), "(ha a bruttó díj min. 1.000.000 Ft)");
}

// A user at work: the offer tab clicked, first-loss glass for all sites with the 150 000 Ft limit,
// a courier-robbery sum and a turnover typed. Quarterly payment adds 6 %.
TEST_F(OfferPage, AUserPricesFirstLossGlassAndCourierRobbery) {
    Run([](CDialog& window, CDlgAjanlat& page) {
        ui::Click(page, kGlassFirstLoss);
        EXPECT_TRUE(IsEnabled(page, kGlassLimitList));
        ui::ChooseItem(page, kGlassLimitList, 2);
        EXPECT_EQ(TextOf(page, kFirstLossGlassPremium), "30.000");
        EXPECT_EQ(TextOf(page, kSummaryGlassCaption), "Üvegbiztosítás (első kockázatra)");
        EXPECT_EQ(TextOf(page, kSummaryGlassLimit), "150");
        // 30 000 + 6 % = 31 800
        EXPECT_EQ(TextOf(window, main_window::kPremiumLabel), "Díj:31.800");

        ui::Type(page, kCourierSum, "1000");
        EXPECT_EQ(TextOf(page, kCourierPremium), "7.500");
        EXPECT_EQ(TextOf(page, kSummaryCourierSum), "1.000");
        ui::Type(page, kTurnover, "50000");
        EXPECT_EQ(TextOf(page, kDegression), FormatFixed(CTavrin::GetTurnoverDegression(50'000, 0), 2).Utf8());
        // 37 500, surcharge 2 250
        EXPECT_EQ(TextOf(page, kSummaryTotal), "37.500");
        EXPECT_EQ(TextOf(page, kSummarySurchargeOrReduction), "2.250");
        EXPECT_EQ(TextOf(page, kSummaryContractPremium), "39.750");
        EXPECT_EQ(TextOf(page, kInstalmentValue), "9.938");
        EXPECT_EQ(TextOf(window, main_window::kPremiumLabel), "Díj:39.750");
        EXPECT_EQ(ColourOf(window, main_window::kPremiumLabel), kBlack);
        EXPECT_EQ(page.m_Turnover, 50'000);
    });
}

namespace {

std::string LabelText(const std::vector<SummaryLabel>& labels, int id) {
    for (const SummaryLabel& label : labels)
        if (label.Id == id) return label.Text.Utf8();
    return "(none)";
}

}  // namespace

TEST(OfferSummaryTexts, CaptionsNameTheCoversThatCarryAPremium) {
    OfferPagePremiums p;
    OfferSummaryChoices c;
    p.Pupils = p.Liability = 1'000;
    EXPECT_EQ(LabelText(BuildSummaryCaptions(p, c), kSummaryLiabilityCaption), "Felelősségbiztosítás (tanulói)");
    EXPECT_EQ(LabelText(BuildSummaryValues(p, c), kSummaryLimitPerClaim), "2");
    EXPECT_EQ(LabelText(BuildSummaryValues(p, c), kSummaryLimitPerYear), "2");
    // General and product cover: the general cover's limits (index 1: 5 and 15 million).
    p = {};
    p.General = 3'000;
    p.Product = 2'000;
    p.Liability = 5'000;
    EXPECT_EQ(LabelText(BuildSummaryCaptions(p, c), kSummaryLiabilityCaption),
              "Felelősségbiztosítás (általános, termék/szolg.)");
    EXPECT_EQ(LabelText(BuildSummaryValues(p, c), kSummaryLimitPerClaim), "5");
    EXPECT_EQ(LabelText(BuildSummaryValues(p, c), kSummaryLimitPerYear), "15");
    p = {};
    EXPECT_EQ(LabelText(BuildSummaryCaptions(p, c), kSummaryLiabilityCaption), "Felelősségbiztosítás");

    p.Transit = 700;
    c.TransitLoading = 0;
    EXPECT_EQ(LabelText(BuildSummaryCaptions(p, c), kSummaryTransitCaption),
              "Szállítmánybiztosítás (alapfedezet és rablás, lopás)");
    c.TransitTheft = 0;
    EXPECT_EQ(LabelText(BuildSummaryCaptions(p, c), kSummaryTransitCaption), "Szállítmánybiztosítás (alapfedezet)");

    EXPECT_EQ(LabelText(BuildSummaryValues(p, c), kDiscountCaption), "Engedmények összesen: 0 %");
    p.DiscountPercent = 15;
    EXPECT_EQ(LabelText(BuildSummaryValues(p, c), kDiscountCaption), "Engedmények összesen: 15.00 %");

    // Data backup beside computers: the caption says so and the row shows the engine's figure, black.
    p.Equipment = p.EquipmentWithMinimum = 4'000;
    p.DataBackup = 9'570;
    p.Totals.EquipmentRow = 13'570;
    p.ComputerCoverState = 1;
    EXPECT_EQ(LabelText(BuildSummaryCaptions(p, c), kSummaryEquipmentCaption), "Számítógépek biztosítása+Adatmentés");
    const std::vector<SummaryLabel> values = BuildSummaryValues(p, c);
    EXPECT_EQ(LabelText(values, kSummaryEquipmentPremium), "13.570");
    for (const SummaryLabel& label : values)
        if (label.Id == kSummaryEquipmentPremium) {
            EXPECT_FALSE(label.Red);
        }
}

TEST(OfferSummaryTexts, SolarPremiumsAreMaskedForEveryoneButHeadOffice) {
    OfferPagePremiums p;
    OfferSummaryChoices c;
    p.Solar = 60'000;
    p.SolarSum = 20'000;
    p.Totals = {0, 80'000, 8'000, 72'000, 4'320, 0, 76'320, 19'080, false};
    const std::vector<int> masked{kSummarySolarPremium,         kSummaryTotal,           kSummaryDiscounted,
                                  kSummarySurchargeOrReduction, kSummaryContractPremium, kInstalmentValue};
    for (UserMode mode : {UserMode::Agent, UserMode::Specialist, UserMode::SeniorSpecialist, UserMode::HeadOffice}) {
        g_UserMode = mode;
        const bool hidden = mode != UserMode::HeadOffice;
        SCOPED_TRACE(static_cast<int>(mode));
        const std::vector<SummaryLabel> values = BuildSummaryValues(p, c);
        for (int id : masked) EXPECT_EQ(LabelText(values, id) == "****", hidden) << id;
        EXPECT_EQ(LabelText(values, kSummaryDiscount), "8.000");
        EXPECT_EQ(LabelText(values, kSummarySolarSum), "20.000");
        EXPECT_EQ(BuildMainWindowPremium(p).Text.Utf8(), hidden ? "Díj:****" : "Díj:76.320");
    }
    g_UserMode = UserMode::Agent;
}

// A stored index beyond a list that a load built shorter shows no selection; reading the page
// keeps the index instead of storing -1. No amount of the page takes a sign.
TEST_F(OfferPage, ReadingKeepsAnIndexBeyondItsListAndAmountsTakeNoSign) {
    Run([](CDialog&, CDlgAjanlat& page) {
        page.m_GeneralLimit = 10;
        page.UpdateData(FALSE);
        EXPECT_EQ(ListOf(page, kGeneralLimit).GetCurSel(), -1);
        page.UpdateData(TRUE);
        EXPECT_EQ(page.m_GeneralLimit, 10);

        for (int id : {kCourierSum, kInterruptionBase, kVehicleValues[0], kVehicleValues[1], kVehicleValues[2], kTurnover, kEmployees, kPupils}) {
            SCOPED_TRACE(id);
            ui::Type(page, id, "-12");
            EXPECT_EQ(TextOf(page, id), "12");
        }
        EXPECT_EQ(page.m_Turnover, 12);
        EXPECT_EQ(page.m_VehicleValues[2], 12);
    });
}

// A KVX offer carries its own clauses: underinsurance (7) always, chemical products (8) with a
// product premium, and the extended cover's clause (13) while the first site has that cover; the
// exchange brings each bit to its value, and an ordinary offer carries none of them.
TEST_F(OfferPage, KvxOffersCarryTheirOwnClauses) {
    StartFromFolder("/kvx");
    Run([](CDialog&, CDlgAjanlat& page) {
        CAjanlat& h = g_Offer.Header;
        g_Offer.KvxMode = 1;
        g_Offer.Sites[0].ExtendedCover = 1;
        page.UpdateData(FALSE);
        EXPECT_TRUE(IsBitSet(h.ClauseFlags, 7));
        EXPECT_TRUE(IsBitSet(h.ClauseFlags, 13));

        g_Offer.Sites[0].ExtendedCover = 0;
        page.UpdateData(FALSE);
        EXPECT_TRUE(IsBitSet(h.ClauseFlags, 7));
        EXPECT_FALSE(IsBitSet(h.ClauseFlags, 13));

        g_Offer.KvxMode = 0;
        page.UpdateData(FALSE);
        EXPECT_FALSE(IsBitSet(h.ClauseFlags, 7));
        EXPECT_FALSE(IsBitSet(h.ClauseFlags, 8));
        EXPECT_FALSE(IsBitSet(h.ClauseFlags, 13));
    });
}
