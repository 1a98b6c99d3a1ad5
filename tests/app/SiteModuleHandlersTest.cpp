// The site sheet's multiplier buttons and its activity button, worked on a site page of the main
// window: which command lines let the buttons act, the slots each button edits, the winery and
// solar factors, and everything an activity change does to the site, the offer and the offer page.
#include <cmath>
#include <vector>

#include "SiteHandlerFixture.h"
#include "app/pages/OfferPageIds.h"
#include "document/ActivityTable.h"
#include "document/FlagSet.h"
#include "engine/TariffTables.h"
#include "site/SiteHandlerRules.h"
#include "site/dialogs/ActivityPickerIds.h"
#include "site/dialogs/ModuleMultiplierIds.h"

namespace {

using namespace site_handler_test;
using namespace site_sheet;

constexpr const char* kSolarMultiplierRefused =
    "Naperőművek esetében a kockázati szorzó értékének módosítása csak ZIZ felhasználók számára engedélyezett.";
constexpr const char* kActivityQuestion = "Megváltoztatja a TEAOR-t?";

CTelephely& Site(int s) { return g_Offer.Sites[static_cast<size_t>(s)]; }

// ---- Multiplier buttons ----

struct ButtonCase {
    int id;
    int module;
    std::vector<int> slots;  // the slots the dialog's values land in
    const char* shown;       // the button after OK
};
const ButtonCase kButtons[] = {
    {kBasicMultiplierButtonId, 0, {0, 5}, "1.50 (a) / 1.60 (k)"},
    {kBurglaryMultiplierButtonId, 1, {1}, "1.50"},
    {kElectricalMultiplierButtonId, 2, {2}, "1.50"},
    {kGlassMultiplierButtonId, 3, {4}, "1.50"},     // itemised glass: slot 4
    {kComputerMultiplierButtonId, 4, {3}, "1.50"},  // computers: slot 3
    {kWineryMultiplierButtonId, 13, {6}, "1.50"},
    {kSolarMultiplierButtonId, 14, {7}, "1.50"},
};

// The dialog as a person fills it: the module's own value 1.5 (the extended cover 1.6), the
// automatic minimum off, so that the typed factor stands.
void FillMultiplierDialog(CDialog& dialog, const ButtonCase& c) {
    EXPECT_EQ(TextOf(dialog, module_multiplier::kModuleNameId), g_ModuleTable[static_cast<size_t>(c.module)].Name);
    dialog.SetDlgItemText(module_multiplier::kValueId, "1.5");
    if (c.module == 0) dialog.SetDlgItemText(module_multiplier::kExtraValueId, "1.6");
    if (c.module >= 13 && IsTicked(dialog, module_multiplier::kAutoCalcBoxId))
        ui::Click(dialog, module_multiplier::kAutoCalcBoxId);
    ui::Click(dialog, IDOK);
}

}  // namespace

// Which command lines let the buttons act. Without "/adm" or "/ksz" a click does nothing and says
// nothing; "/ksz" (and "/kszf", which holds it) bars the solar button, even beside "/adm".
TEST_F(SiteHandlerTest, CommandLinesDecideWhichMultiplierButtonsAct) {
    enum Outcome { Nothing, Opens, Refused };
    struct Line {
        const char* text;
        Outcome solar;     // the solar plant's button
        Outcome others;    // the other buttons
    } lines[] = {
        {"", Nothing, Nothing},           {"/szf", Nothing, Nothing},  {"/adm", Opens, Opens},
        {"/ksz", Refused, Opens},         {"/adm /ksz", Refused, Opens}, {"/kszf", Refused, Opens},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        ResetProgramState();
        g_ProductInfoShown = 1;
        CommandLine::Set("", line.text);
        OnSite(nullptr, [&](CTavTabCtrl&, CDlgTelephely& page) {
            const CTelephely before = Site(0);
            for (const ButtonCase& c : kButtons) {
                SCOPED_TRACE(c.id);
                const Outcome outcome = c.id == kSolarMultiplierButtonId ? line.solar : line.others;
                const std::string shownBefore = TextOf(page, c.id);
                const size_t dialogsBefore = doubles::Dialogs().Shown().size();
                if (outcome == Opens) doubles::Dialogs().Expect(kMultiplierDialog, [&c](CDialog& d) { FillMultiplierDialog(d, c); });
                if (outcome == Refused) doubles::MessageBoxes().ExpectExactly(IDOK, kSolarMultiplierRefused);
                ui::Click(page, c.id);
                EXPECT_EQ(doubles::Dialogs().Shown().size(), dialogsBefore + (outcome == Opens ? 1 : 0));
                if (outcome != Opens) {
                    EXPECT_EQ(TextOf(page, c.id), shownBefore);
                    continue;
                }
                EXPECT_EQ(TextOf(page, c.id), c.shown);
                EXPECT_DOUBLE_EQ(Site(0).Multiplier[static_cast<size_t>(c.slots[0])], 1.5);
                if (c.slots.size() == 2) {
                    EXPECT_DOUBLE_EQ(Site(0).Multiplier[static_cast<size_t>(c.slots[1])], 1.6);
                }
            }
            if (line.others == Nothing) {
                EXPECT_EQ(Site(0).Multiplier, before.Multiplier);
            }
            // Each module changed only its own slots: glass and computers did not touch each other's.
            if (line.others == Opens && line.solar == Refused) {
                EXPECT_DOUBLE_EQ(Site(0).Multiplier[SiteMultiplierSlot::Solar], before.Multiplier[SiteMultiplierSlot::Solar]);
                EXPECT_EQ(TextOf(page, kSolarMultiplierButtonId), "1.00");
            }
        });
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
    }
}

// A multiplier typed as a zero with a minus sign is 0: the button shows it without the sign, and the
// site holds +0.0, so that the offer file stores no sign either.
TEST_F(SiteHandlerTest, ANegativeZeroMultiplierIsZero) {
    for (const char* typed : {"-0", "-0,00", "-.0"}) {
        SCOPED_TRACE(typed);
        ResetProgramState();
        g_ProductInfoShown = 1;
        CommandLine::Set("", "/adm");
        OnSite(nullptr, [&](CTavTabCtrl&, CDlgTelephely& page) {
            doubles::Dialogs().Expect(kMultiplierDialog, [typed](CDialog& dialog) {
                ui::Focus(dialog, module_multiplier::kValueId);
                ui::PressKey('A', /*control=*/true);
                ui::Type(dialog, module_multiplier::kValueId, typed);
                ui::Click(dialog, IDOK);
            });
            ui::Click(page, kBasicMultiplierButtonId);
            EXPECT_EQ(TextOf(page, kBasicMultiplierButtonId), "0.00 (a) / 0.85 (k)");
            const double stored = Site(0).Multiplier[SiteMultiplierSlot::Basic];
            EXPECT_EQ(stored, 0.0);
            EXPECT_FALSE(std::signbit(stored));
        });
        doubles::Dialogs().Finish();
    }
}

// The winery's automatic minimum after OK on its button: a premium below 100 000 Ft lifts the factor to
// the minimum factor; a factor whose premium falls short on a base that reaches the minimum by
// itself becomes 1.0. Cancel leaves the winery factor shown in slot 6.
TEST_F(SiteHandlerTest, WineryFactorFollowsTheMinimumPremiumAfterTheMultiplierDialog) {
    struct Case {
        const char* name;
        int amount;     // eFt
        int limit;      // rate 4 per mille for 1, 5 for 2
        const char* typed;
        double factor;
        const char* shown;
    } cases[] = {
        // 10 000 eFt at 4 per mille: 40 000 Ft, lifted to 100 000 by 2.5.
        {"base 40 000 at 1.0", 10'000, 1, "1.0", 2.5, "2.50"},
        // 30 000 eFt at 5 per mille: 150 000 Ft; at 0.5 it is 75 000, and the base alone reaches 100 000.
        {"base 150 000 at 0.5", 30'000, 2, "0.5", 1.0, "1.00"},
    };
    CommandLine::Set("", "/adm");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnSite([&] {
            CTelephely& site = Site(0);
            site.ActivityIndex = ActivityRowOf("1593");
            site.Winery.Amount = c.amount;
            site.Winery.LimitIndex = c.limit;
        }, [&](CTavTabCtrl&, CDlgTelephely& page) {
            doubles::Dialogs().Expect(kMultiplierDialog, [&](CDialog& dialog) {
                EXPECT_EQ(TextOf(dialog, module_multiplier::kModuleNameId), "Borászati záradék");
                EXPECT_TRUE(IsTicked(dialog, module_multiplier::kAutoCalcBoxId));
                dialog.SetDlgItemText(module_multiplier::kValueId, c.typed);
                ui::Click(dialog, IDOK);
            });
            ui::Click(page, kWineryMultiplierButtonId);
            EXPECT_DOUBLE_EQ(Site(0).Winery.PremiumFactor, c.factor);
            EXPECT_DOUBLE_EQ(Site(0).Multiplier[SiteMultiplierSlot::Winery], c.factor);
            EXPECT_EQ(Site(0).Winery.AutoMinimum, 1);
            EXPECT_EQ(TextOf(page, kWineryMultiplierButtonId), c.shown);
        });
        doubles::Dialogs().Finish();
    }

    // Cancel: nothing taken back, but the slot already shows the winery's own factor.
    OnSite([] {
        Site(0).ActivityIndex = ActivityRowOf("1593");
        Site(0).Winery.PremiumFactor = 1.7;
        Site(0).Winery.AutoMinimum = 0;
        Site(0).Multiplier[SiteMultiplierSlot::Winery] = 1.0;
    }, [](CTavTabCtrl&, CDlgTelephely& page) {
        doubles::Dialogs().Expect(kMultiplierDialog, [](CDialog& dialog) {
            EXPECT_EQ(TextOf(dialog, module_multiplier::kValueId), "1.7");
            dialog.SetDlgItemText(module_multiplier::kValueId, "2.2");
            doubles::MessageBoxes().ExpectExactly(IDYES, "A szorzó módosításai elvesznek. Kilép a módosítások mentése nélkül?");
            ui::Click(dialog, IDCANCEL);
        });
        ui::Click(page, kWineryMultiplierButtonId);
        EXPECT_DOUBLE_EQ(Site(0).Multiplier[SiteMultiplierSlot::Winery], 1.7);
        EXPECT_DOUBLE_EQ(Site(0).Winery.PremiumFactor, 1.7);
    });
}

// ---- Activity ----

// The picker's answer on the site: the captions, the classes with the two corrections, and the site
// record written at once, "nincs" included, without a question on a new offer.
TEST_F(SiteHandlerTest, ActivityChoiceShowsItsClassesAndWritesTheSiteAtOnce) {
    struct Case {
        const char* code;          // null: "nincs"
        const char* button;
        std::array<int, 3> classes;
    } cases[] = {
        {"5530", "Tev.kód: 5530", {3, 3, 1}},
        {"5050", "Tev.kód: 5050", {5, 4, 1}},   // the burglary class comes from the correction
        {"7511", "Tev.kód: 7511", {1, 1, 1}},
        {nullptr, "Tev.kód: ????", {0, 0, 0}},
    };
    OnSite([] { Site(0).ActivityIndex = ActivityRowOf("5530"); }, [&](CTavTabCtrl&, CDlgTelephely& page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.button);
            PickActivity(page, c.code);
            EXPECT_EQ(TextOf(page, kActivityButtonId), c.button);
            const CTelephely& site = Site(0);
            EXPECT_EQ(site.ActivityIndex, c.code ? ActivityRowOf(c.code) : -1);
            EXPECT_EQ(site.HazardClass, c.classes);
            EXPECT_EQ(page.m_Fields.HazardClass, c.classes);
            for (const int kind : {0, 1, 2})
                EXPECT_DOUBLE_EQ(site.ClassRate[static_cast<size_t>(kind)],
                                 c.code ? CTavrin::GetClassRate(kind, c.classes[static_cast<size_t>(kind)]) : 0.0);
            if (c.code) {
                EXPECT_EQ(TextOf(page, kActivityNameId), GetActivityName(ActivityRowOf(c.code)).Utf8());
                EXPECT_EQ(TextOf(page, kFireClassLabelId), "Veszélyosztály (" + std::to_string(c.classes[0]) + ")");
                EXPECT_EQ(TextOf(page, kBurglaryClassLabelId), "Veszélyosztály (" + std::to_string(c.classes[1]) + ")");
            } else {
                EXPECT_EQ(TextOf(page, kActivityNameId), "");
                EXPECT_EQ(TextOf(page, kFireClassLabelId), "Veszélyosztály (?)");
                EXPECT_EQ(TextOf(page, kBurglaryClassLabelId), "Veszélyosztály (?)");
            }
        }
    });
    EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
}

// Funeral services over two sites: the offer's product liability at three times the tariff with its
// clause while one site has them, both gone with the last one, also when it is cleared to "nincs".
TEST_F(SiteHandlerTest, FuneralServicesSetAndClearTheOffersLiabilityRules) {
    OnSites(2, 0, nullptr, [](CTavTabCtrl& tabs, CDlgTelephely& first) {
        CDlgAjanlat& offer = OfferPageOf(tabs);
        CDlgTelephely& second = SitePage(tabs, 1);
        const CAjanlat& header = g_Offer.Header;
        auto expectFuneral = [&](bool on) {
            EXPECT_DOUBLE_EQ(header.ProductLiabilityMultiplier, on ? 3.0 : 1.0);
            EXPECT_EQ(TextOf(offer, offer_page::kMultiplierButtons[6]), on ? "3.00" : "1.00");
            EXPECT_EQ(IsBitSet(header.ClauseFlags, 11) != FALSE, on);
        };

        PickActivity(first, "9303");
        expectFuneral(true);
        EXPECT_EQ(header.NoProductLiability, 0);
        EXPECT_EQ(offer.m_NoProductLiability, 0);
        EXPECT_FALSE(IsTicked(offer, offer_page::kNoProductLiability));

        ui::ClickTab(tabs, 2);
        PickActivity(second, "9303");
        ui::ClickTab(tabs, 1);
        PickActivity(first, "7511");    // another site still has them
        expectFuneral(true);
        ui::ClickTab(tabs, 2);
        PickActivity(second, nullptr);  // the last one cleared
        expectFuneral(false);

        // A 3.0 set by hand goes back to 1.0 with any activity change while no site has 9303.
        g_Offer.Header.ProductLiabilityMultiplier = 3.0;
        PickActivity(second, "5530");
        expectFuneral(false);
    });
}

// The priority-trade discount goes when the offer's only priority-trade site left is cleared to
// "nincs", on the offer and on the offer page; it stays while another site keeps one.
TEST_F(SiteHandlerTest, PriorityTradeDiscountGoesWithTheLastPriorityTrade) {
    OnSites(2, 0, [] {
        Site(0).ActivityIndex = ActivityRowOf("5530");
        Site(1).ActivityIndex = ActivityRowOf("5530");
    }, [](CTavTabCtrl& tabs, CDlgTelephely& first) {
        CDlgAjanlat& offer = OfferPageOf(tabs);
        ui::ClickTab(tabs, 0);
        ui::ChooseItem(offer, offer_page::kPriorityTradeList, 2);
        ui::ClickTab(tabs, 1);
        ASSERT_EQ(g_Offer.Header.PriorityTradeDiscountChoice, 2);
        PickActivity(first, nullptr);
        EXPECT_EQ(g_Offer.Header.PriorityTradeDiscountChoice, 2);
        ui::ClickTab(tabs, 2);
        PickActivity(SitePage(tabs, 1), nullptr);
        EXPECT_EQ(g_Offer.Header.PriorityTradeDiscountChoice, 0);
        EXPECT_EQ(SelectionOf(offer, offer_page::kPriorityTradeList), 0);
        EXPECT_EQ(offer.m_PriorityTradeDiscount, 0);
    });
}

// Winery activities start their inputs afresh, choosing the same one again included; leaving them
// disables the inputs.
TEST_F(SiteHandlerTest, WineryInputsResetOnEveryWineryChange) {
    struct Case {
        const char* to;
        bool enabled;
    } cases[] = {{"1594", true}, {"1593", true}, {"1593", true}, {"5530", false}};
    OnSite([] {
        CTelephely& site = Site(0);
        site.ActivityIndex = ActivityRowOf("1593");
        site.Winery = {};
        site.Winery.Amount = 30'000;
        site.Winery.LimitIndex = 2;
        site.Winery.AutoMinimum = 0;
        site.Winery.PremiumFactor = 1.4;
    }, [&](CTavTabCtrl&, CDlgTelephely& page) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.to);
            Site(0).Winery.Amount = 30'000;
            Site(0).Winery.PremiumFactor = 1.4;
            page.m_Fields.WineryAmount = 30'000;
            PickActivity(page, c.to);
            const CBoraszat& winery = Site(0).Winery;
            EXPECT_EQ(winery.Amount, 0);
            EXPECT_EQ(winery.LimitIndex, 0);
            EXPECT_EQ(winery.AutoMinimum, 1);
            EXPECT_DOUBLE_EQ(winery.PremiumFactor, 1.0);
            EXPECT_DOUBLE_EQ(Site(0).Multiplier[SiteMultiplierSlot::Winery], 1.0);
            EXPECT_EQ(page.m_Fields.WineryAmount, 0);
            EXPECT_EQ(SelectionOf(page, kWineryLimitListId), 0);
            EXPECT_EQ(TextOf(page, kWineryMultiplierButtonId), "1.00");
            EXPECT_EQ(IsEnabled(page, kWineryLimitListId), c.enabled);
            EXPECT_EQ(IsEnabled(page, kWineryAmountId), c.enabled);
        }
    });
}

// Both rows of code 3511 take the property covers off; another code gives them back.
TEST_F(SiteHandlerTest, ElectricityProductionLocksThePropertyCoversByCode) {
    OnSite(nullptr, [](CTavTabCtrl&, CDlgTelephely& page) {
        for (const int row : {318, 522}) {
            SCOPED_TRACE(row);
            ui::Type(page, kPropertySumIds[0], "5000");
            doubles::Dialogs().Expect(kActivityPicker, [row](CDialog& picker) {
                auto& tree = dynamic_cast<CTreeCtrl&>(*picker.GetDlgItem(activity_picker::kTreeId));
                tree.SelectItem(FindActivityItem(tree, tree.GetRootItem(), row));
                ui::Click(picker, IDOK);
            });
            ui::Click(page, kActivityButtonId);
            EXPECT_FALSE(IsEnabled(page, kPropertySumIds[0]));
            EXPECT_EQ(page.m_Fields.BuildingOwn, 0);
            EXPECT_FALSE(IsEnabled(page, kEquipmentCategoryIds[0]));
            PickActivity(page, "5530");
            EXPECT_TRUE(IsEnabled(page, kPropertySumIds[0]));
            EXPECT_TRUE(IsEnabled(page, kEquipmentCategoryIds[0]));
        }
    });
}

// No to the question about the changed multipliers keeps the old activity and everything with it.
TEST_F(SiteHandlerTest, NoToTheActivityQuestionChangesNothing) {
    OnSite([] {
        Site(0).ActivityIndex = ActivityRowOf("5530");
        Site(0).Multiplier[SiteMultiplierSlot::Basic] = 0.9;
    }, [](CTavTabCtrl&, CDlgTelephely& page) {
        const CTelephely before = Site(0);
        doubles::MessageBoxes().Expect(IDNO, kActivityQuestion);
        PickActivity(page, "9303");
        EXPECT_EQ(Site(0).CountDifferences(before), 0);
        EXPECT_EQ(page.m_Fields.ActivityIndex, ActivityRowOf("5530"));
        EXPECT_EQ(TextOf(page, kActivityButtonId), "Tev.kód: 5530");
        EXPECT_FALSE(IsBitSet(g_Offer.Header.ClauseFlags, 11));
        EXPECT_DOUBLE_EQ(g_Offer.Header.ProductLiabilityMultiplier, 1.0);
        // A picker closed without OK changes nothing either.
        doubles::Dialogs().Expect(kActivityPicker, [](CDialog& picker) { ui::Click(picker, IDCANCEL); });
        ui::Click(page, kActivityButtonId);
        EXPECT_EQ(Site(0).CountDifferences(before), 0);
    });
    const std::vector<doubles::ShownMessageBox>& shown = doubles::MessageBoxes().Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
}
