// The offer page worked by a person in the main window: the multiplier buttons under each
// command line, the information buttons, the amounts, the liability limits with their refusals,
// the term and payment choices, the mandate, the clauses and the keys that must close nothing.
// Every dialog the page opens is scripted by its template number.
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ControlDescription.h"
#include "OfferPageFixture.h"
#include "app/dialogs/CDlgInfoEngedely.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/MainWindowIds.h"
#include "app/dialogs/MandateDialogIds.h"
#include "app/shell/UserLevel.h"
#include "document/FlagSet.h"
#include "engine/TariffTables.h"
#include "platform/canvas/CDC.h"
#include "platform/canvas/RecordingDevice.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/testing/TestServices.h"
#include "site/dialogs/CDlgZaradekAjanlat.h"
#include "site/dialogs/CDlgZaradekKKV.h"
#include "site/dialogs/ClauseDialogIds.h"
#include "site/dialogs/ModuleMultiplierIds.h"

namespace {

using namespace offer_page_test;
using namespace offer_page;

// Template numbers that doubles::Dialogs().Expect is keyed on. Each script below runs when the
// page opens the dialog with that number, so a script must be registered before the click that
// opens its dialog.
constexpr UINT kModuleDialog = 529;
constexpr UINT kInfoViewer = 146;
constexpr UINT kMandateDialog = 167;
constexpr UINT kOfferClauses = 526;
constexpr UINT kSmeClauses = 538;
// Item indexes of the payment method list. The tests also compare them with m_PaymentMethod, so
// the list index and the stored method are the same number: 0 direct debit, 1 cheque, 2 transfer.
constexpr int kDirectDebit = 0;
constexpr int kCheque = 1;
constexpr int kTransfer = 2;
// Compared whole by ExpectExactly wherever a fixed term and direct debit meet, whichever of the
// two is chosen second.
constexpr const char* kFixedTermDirectDebit = "Határozott tartamú szerződés esetén inkasszó fizetési mód nem alkalmazható";

// Replaces what the field holds, as a person selects all and types.
void Retype(CWnd& dialog, int id, const char* text) {
    // The field must hold the focus before Ctrl+A, or the select-all goes to whatever control held
    // it. The typed text then replaces the selection instead of joining what the field already
    // showed.
    ui::Focus(dialog, id);
    ui::PressKey('A', /*control=*/true);
    ui::Type(dialog, id, text);
}

// Loads the string resource by its number and gives it back as UTF-8, so the expected texts follow
// the resource table rather than a copy kept in the test.
std::string StringText(UINT id) {
    CString text;
    text.LoadString(id);
    return text.Utf8();
}

// Replaces only the first occurrence of the placeholder. Texts with two placeholders are filled by
// nesting calls, for example Replaced(Replaced(text, "%1", "50"), "%2", "200").
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
    text.replace(text.find(placeholder), placeholder.size(), value);
    return text;
}

// An amount as the page shows it, without its grouping dots.
std::string Digits(const std::string& text) {
    // Keeps only the characters '0' to '9', so "15.000" gives "15000" and "Díj: 140.000 Ft" gives
    // "140000". The result can then go through std::stoll.
    std::string digits;
    for (const char ch : text)
        if (ch >= '0' && ch <= '9') digits += ch;
    return digits;
}

// A multi-line edit gives every line break back as "\r\n".
std::string WithCrLf(const std::string& text) {
    // Puts a '\r' before each '\n' that lacks one, so "a\nb" becomes "a\r\nb" while "a\r\nb" stays
    // as it is. A "\n\r\n" in the expected clause text becomes "\r\n\r\n".
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) lines += '\r';
        lines += text[i];
    }
    return lines;
}

// A site of the second liability class with 200 000 Ft of basic cover. The offer page's tests set
// sites up once the page is shown: leaving the site's tab copies the site page into the offer.
void SetLiableSite(CTelephely& site, const char* activity = nullptr) {
    // The activity is looked up by its code in the activity table, and RowOfActivity gives -1 for
    // a code the table lacks. Without an activity the site keeps its default row.
    SetPropertyPremium(site, 200'000);
    if (activity) site.ActivityIndex = RowOfActivity(activity);
    site.HazardClass = {3, 3, 2};
}

// Used beside the fixture's IsEnabled and IsChecked for the controls the term choice shows and
// hides.
bool IsVisible(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }

// The offer's ten internal multipliers as one array.
std::vector<double> OfferMultipliers() {
    // CAjanlat::Multipliers holds member pointers into the offer header, so the vector follows
    // their order. Its index is the slot the first multiplier test names: 1 for courier robbery, 3
    // for transit, 7 for pupils.
    std::vector<double> values;
    for (const auto member : CAjanlat::Multipliers) values.push_back(g_Offer.Header.*member);
    return values;
}

void FinishScripts() {
    // Called after Run so that, once the main window has closed, both scripted doubles check that
    // every expected dialog and message box was consumed.
    doubles::Dialogs().Finish();
    doubles::MessageBoxes().Finish();
}

}  // namespace

// ---- The command line as start-up leaves it ----

TEST(MultiplierAuthority, OnlyHeadOfficeAndSeniorSpecialistsChangeMultipliers) {
    // Only the exact lower-case switches "/ksz", "/kszf" and "/adm" allow changes. "/szf /adm"
    // shows that one allowed switch among several is enough. "/ADM" shows that the match is
    // case-sensitive.
    struct Case {
        const char* commandLine;
        bool may;
    } cases[] = {{"", false}, {"/szf", false}, {"/kvx", false}, {"/ksz", true}, {"/kszf", true}, {"/adm", true},
                 {"/szf /adm", true}, {"/ADM", false}};
    for (const Case& c : cases) {
        // The first argument is the program name and the second the switches;
        // CommandLineAllowsMultipliers reads what Set stored.
        CommandLine::Set("corvalinde", c.commandLine);
        EXPECT_EQ(CommandLineAllowsMultipliers(), c.may) << c.commandLine;
    }
    // The command line is cleared so that the tests after this one start without switches.
    CommandLine::Set("", "");
}

// ---- Multipliers ----

// Each case presses one button of a new offer with a courier-robbery sum of 1 000 eFt (7 500 Ft at
// the multiplier 1.00); the dialog is given the module's name and the offer's values.
TEST_F(OfferPage, MultiplierButtonsOpenTheDialogOnlyForTheSwitchesThatMayChangeThem) {
    struct Case {
        const char* commandLine;
        int button;
        // Index into OfferMultipliers of the multiplier this button edits; it is the only value
        // allowed to change.
        size_t slot;
        const char* typed;  // nullptr: the dialog is cancelled
        bool opens;
        const char* caption;
        const char* courierPremium;
    } cases[] = {
        {"", kCourierMultiplierButton, 1, "2", false, "1.00", "7.500"},
        {"/szf", kCourierMultiplierButton, 1, "2", false, "1.00", "7.500"},
        {"/ksz", kCourierMultiplierButton, 1, "2", true, "2.00", "15.000"},
        {"/kszf", kTransitMultiplierButton, 3, "0.9", true, "0.90", "7.500"},
        {"/adm", kPupilMultiplierButton, 7, "1.25", true, "1.25", "7.500"},
        {"/adm", kCourierMultiplierButton, 1, nullptr, true, "1.00", "7.500"},
    };
    // Each case starts from a reset offer, because g_Offer is shared and the previous case may
    // have left a changed multiplier.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " " + std::to_string(c.button));
        g_Offer.ResetAll();
        CommandLine::Set("corvalinde", c.commandLine);
        // Snapshot taken before the page opens; every slot except the edited one must still hold
        // this value at the end.
        const std::vector<double> before = OfferMultipliers();
        Run([&c, &before](CDialog&, CDlgAjanlat& page) {
            // At the multiplier 1.00, 1 000 eFt gives 7 500 Ft. A courier multiplier of 2 doubles
            // it to 15.000, while the transit and pupil multipliers leave it unchanged.
            ui::Type(page, kCourierSum, "1000");
            ASSERT_EQ(TextOf(page, kCourierPremium), "7.500");
            if (c.opens) {
                doubles::Dialogs().Expect(kModuleDialog, [&c](CDialog& dialog) {
                    // The dialog's name field must show module table entry 5 + slot, which is
                    // entry 6 for the courier slot 1.
                    EXPECT_EQ(TextOf(dialog, module_multiplier::kModuleNameId), g_ModuleTable[5 + c.slot].Name);
                    if (!c.typed) {
                        ui::Click(dialog, IDCANCEL);
                        return;
                    }
                    Retype(dialog, module_multiplier::kValueId, c.typed);
                    ui::Click(dialog, IDOK);
                });
            }
            // Without one of the allowed switches ("" and "/szf") no Expect is registered and the
            // button's caption stays "1.00".
            ui::Click(page, c.button);
            EXPECT_EQ(TextOf(page, c.button), c.caption);
            EXPECT_EQ(TextOf(page, kCourierPremium), c.courierPremium);
        });
        FinishScripts();
        std::vector<double> expected = before;
        // Only a confirmed dialog changes a value. A cancelled one (typed == nullptr) and one that
        // never opened leave every slot as the snapshot had it.
        if (c.opens && c.typed) expected[c.slot] = std::stod(c.typed);
        EXPECT_EQ(OfferMultipliers(), expected);
    }
}

// Head office may set every multiplier of the offer to 0: the premiums become 0, and each rate
// shown before the multiplier is the tariff's own, a number (it cannot be divided back out of 0).
TEST_F(OfferPage, MultipliersOf0TypedByHeadOfficeLeaveEveryRateANumber) {
    // Both the switch and the head-office user mode are set before Run, so the page opens with the
    // multiplier buttons usable.
    CommandLine::Set("corvalinde", "/adm");
    g_UserMode = UserMode::HeadOffice;
    Run([](CDialog&, CDlgAjanlat& page) {
        SetLiableSite(g_Offer.Sites[0], "5530");  // fire class 3, liability class 2
        g_Offer.Header.NoProductLiability = 0;
        g_Offer.Header.TransitLoading = 1;
        g_Offer.Header.TransitTheft = 0;
        // The site and header values above are written straight into g_Offer, so Reload is needed
        // to copy them into the page's controls.
        Reload(page);
        // One amount for each premium row, so that every multiplier button scales a premium that
        // is not already 0.
        for (const auto& [id, amount] : {std::pair{kCourierSum, "1000"}, {kInterruptionBase, "20000"},
                                         {kVehicleValues[0], "3000"}, {kTurnover, "80000"}, {kEmployees, "12"},
                                         {kPupils, "20"}})
            ui::Type(page, id, amount);
        ui::ChooseItem(page, kGeneralLimit, 1);
        ui::ChooseItem(page, kEmployerLimit, 1);
        // Each button gets a scripted dialog that retypes the value as "0" and confirms; its
        // caption must then read "0.00".
        for (int button : kMultiplierButtons) {
            doubles::Dialogs().Expect(kModuleDialog, [](CDialog& dialog) {
                Retype(dialog, module_multiplier::kValueId, "0");
                ui::Click(dialog, IDOK);
            });
            ui::Click(page, button);
            EXPECT_EQ(TextOf(page, button), "0.00");
        }
        // ExtraMultiplier1 and ExtraMultiplier2 are left out of the check; every other multiplier
        // of the offer must now be exactly 0.
        for (double CAjanlat::*multiplier : CAjanlat::Multipliers)
            if (multiplier != &CAjanlat::ExtraMultiplier1 && multiplier != &CAjanlat::ExtraMultiplier2) {
                EXPECT_EQ(g_Offer.Header.*multiplier, 0.0);
            }
        // With every multiplier at 0 each rate must still show the tariff's own figure, and only
        // the courier premium is checked to read "0".
        const struct {
            int id;
            const char* text;
        } rates[] = {
            {kCourierTariffRate, "7.50"},     {kInterruptionTariffRate, "1.28"}, {kTransitRates[0], "22.00"},
            {kTransitRates[1], "4.00"},       {kTransitRates[2], "0.00"},        {kGeneralTariffRate, "0.55"},
            {kEmployerTariffRate, "1200"},    {kProductTariffRate, "1.10"},      {kPupilRate, "1500"},
            {kCourierPremium, "0"},
        };
        for (const auto& rate : rates) EXPECT_EQ(TextOf(page, rate.id), rate.text) << rate.id;
        // No control text on the page may be a not-a-number. That is what a rate worked back out
        // of a premium of 0 through a multiplier of 0 would show.
        EXPECT_EQ(control_description::NotANumberTexts(*page.m_hWnd->widget), std::vector<std::string>{});
    });
    FinishScripts();
}

// ---- Information ----

TEST_F(OfferPage, InformationButtonsShowTheirTexts) {
    Run([](CDialog&, CDlgAjanlat& page) {
        struct Viewer {
            int button;
            const char* caption;
            int text;
        };
        // Both viewers are the same dialog template, so the scripted check tells them apart by
        // caption and by the document id the viewer was given.
        for (const Viewer& v : {Viewer{kDiscountInfo, "Információk az engedményekről", kDiscountsText},
                                Viewer{kPriorityTradeInfo, "Kiemelt szakmák listája", kPriorityTradesText}}) {
            doubles::Dialogs().Expect(kInfoViewer, [&v](CDialog& dialog) {
                EXPECT_EQ(dialog.GetWindowText().Utf8(), v.caption);
                EXPECT_EQ(static_cast<CDlgInfoEngedely&>(dialog).m_DocumentId, v.text);
                ui::Click(dialog, IDOK);
            });
            ui::Click(page, v.button);
        }
        // The interruption base's information comes as a message box, not as a viewer, and it has
        // to be answered with OK.
        doubles::MessageBoxes().ExpectExactly(IDOK, "éves nyereség + folyamatos éves üzemi költségek");
        ui::Click(page, kInterruptionBaseInfo);
        // Exactly one box is shown, and only its icon bits are compared (MB_ICONMASK), so the
        // button flags do not affect the check.
        ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
        EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    });
    FinishScripts();
}

// ---- Amounts ----

TEST_F(OfferPage, TypedAmountsGoIntoTheirOwnFields) {
    struct Case {
        int id;
        // Reads the page member the edit is bound to, so a case checks the member and not the
        // control's text.
        int (*field)(const CDlgAjanlat&);
        bool solarInterruption;  // the edit belongs to the interruption of solar plants
    } cases[] = {
        {kCourierSum, [](const CDlgAjanlat& p) { return p.m_CourierSum; }, false},
        {kInterruptionBase, [](const CDlgAjanlat& p) { return p.m_InterruptionBase; }, false},
        {kVehicleValues[0], [](const CDlgAjanlat& p) { return p.m_VehicleValues[0]; }, false},
        {kVehicleValues[1], [](const CDlgAjanlat& p) { return p.m_VehicleValues[1]; }, false},
        {kVehicleValues[2], [](const CDlgAjanlat& p) { return p.m_VehicleValues[2]; }, false},
        {kTurnover, [](const CDlgAjanlat& p) { return p.m_Turnover; }, false},
        {kEmployees, [](const CDlgAjanlat& p) { return p.m_Employees; }, false},
        {kPupils, [](const CDlgAjanlat& p) { return p.m_Pupils; }, false},
        {kSolarBase, [](const CDlgAjanlat& p) { return p.m_SolarBase; }, true},
    };
    Run([&cases](CDialog&, CDlgAjanlat& page) {
        // Each case types a value one higher than the last (1001, 1002, and so on). Counting how
        // many members hold the current value then shows that it reached exactly one field.
        int typed = 1'001;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            if (c.solarInterruption) {
                // The grant is followed by ApplyApprovals so that the page takes it up before the
                // solar base is typed. The grant stays in force because this is the last case.
                g_OfferApprovals.GrantApproval(54);
                page.ApplyApprovals();
            }
            ui::Type(page, c.id, std::to_string(typed).c_str());
            // In its own field and in no other.
            EXPECT_EQ(c.field(page), typed);
            int holding = 0;
            for (const Case& other : cases) holding += other.field(page) == typed ? 1 : 0;
            EXPECT_EQ(holding, 1);
            ++typed;
        }
    });
}

// The solar plants' liability exclusion follows the general liability that the turnover gives.
TEST_F(OfferPage, TheTurnoverAddsAndRemovesTheSolarLiabilityExclusion) {
    // Loaded before Run; the whole clause box is later compared with this one string.
    const std::string exclusion = StringText(702);
    Run([&exclusion](CDialog&, CDlgAjanlat& page) {
        SetLiableSite(g_Offer.Sites[0]);
        SetSolarPlant(g_Offer.Sites[0]);
        Reload(page);
        // Precondition: the site has a solar premium, so the exclusion depends only on whether
        // general liability has a premium.
        ASSERT_NE(g_Offer.HasSolarPremium(), 0);
        // Before any turnover there is no general liability premium, so the exclusion is absent
        // and FindClauseMarker gives 0.
        EXPECT_EQ(TextOf(page, kClauseBox).find(exclusion), std::string::npos);
        EXPECT_EQ(page.FindClauseMarker(), 0);
        // A turnover of 5000 gives general liability a premium. The clause box then holds exactly
        // the exclusion, and the marker is 1.
        ui::Type(page, kTurnover, "5000");
        EXPECT_NE(g_Offer.HasGeneralLiabilityPremium(), 0);
        EXPECT_EQ(TextOf(page, kClauseBox), exclusion);
        EXPECT_EQ(page.FindClauseMarker(), 1);
        // Emptying the field by select-all and Delete, as a person would. The turnover drops to 0
        // and the exclusion goes with it.
        ui::Focus(page, kTurnover);
        ui::PressKey('A', /*control=*/true);
        ui::PressKey(VK_DELETE);
        EXPECT_EQ(page.m_Turnover, 0);
        EXPECT_EQ(g_Offer.HasGeneralLiabilityPremium(), 0);
        EXPECT_EQ(TextOf(page, kClauseBox), "");
        EXPECT_EQ(page.FindClauseMarker(), 0);
    });
}

// ---- Liability limits ----

TEST_F(OfferPage, ALowerGeneralLimitBringsTheOtherLimitsDownByListIndex) {
    struct Case {
        const char* name;
        bool longLists;  // the limit approvals granted
        // Pairs of list id and item index, chosen in this order; the last pair is always the
        // general limit being lowered.
        std::vector<std::pair<int, int>> choices;
        int employer;
        int product;
    } cases[] = {
        {"8 to 2 with employer 5 and product 1", true,
         {{kGeneralLimit, 8}, {kEmployerLimit, 5}, {kProductLimit, 1}, {kGeneralLimit, 2}}, 2, 1},
        {"lowered to 5 with an employer's index of 2 of 3", false,
         {{kGeneralLimit, 6}, {kEmployerLimit, 2}, {kGeneralLimit, 5}}, 2, 1},
        {"lowered to 1 with an employer's index of 2 of 3", false,
         {{kGeneralLimit, 6}, {kEmployerLimit, 2}, {kProductLimit, 2}, {kGeneralLimit, 1}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Offer.ResetAll();
        // The approvals are granted before Run, so the page opens with the longer limit lists.
        if (c.longLists)
            for (int rule : {35, 36, 37}) g_OfferApprovals.GrantApproval(rule);
        Run([&c](CDialog&, CDlgAjanlat& page) {
            Reload(page);
            if (!c.longLists) {
                // Without the approvals the employer list has three items, so index 2 is its
                // highest.
                ASSERT_EQ(ListOf(page, kEmployerLimit).GetCount(), 3);
            }
            for (const auto& [id, item] : c.choices) ui::ChooseItem(page, id, item);
            // The final general limit comes from the last choice; the other two lists must be at
            // or below its index.
            const int general = c.choices.back().second;
            EXPECT_EQ(page.m_GeneralLimit, general);
            EXPECT_EQ(g_Offer.Header.GeneralLiabilityLimitChoice, general);
            EXPECT_EQ(page.m_EmployerLimit, c.employer);
            EXPECT_EQ(g_Offer.Header.EmployerLiabilityLimitChoice, c.employer);
            // All three places must agree: the page member, the offer header and the list's
            // selection.
            EXPECT_EQ(ListOf(page, kEmployerLimit).GetCurSel(), c.employer);
            EXPECT_EQ(page.m_ProductLimit, c.product);
            EXPECT_EQ(g_Offer.Header.ProductLiabilityLimitChoice, c.product);
            EXPECT_EQ(ListOf(page, kProductLimit).GetCurSel(), c.product);
        });
    }
}

TEST_F(OfferPage, ALimitAboveTheGeneralLimitIsRefusedAndThePreviousOneRestored) {
    struct Case {
        int list;
        const char* message;
        // Member pointer to the header field that must keep the earlier choice after a refusal.
        int CAjanlat::* stored;
    } cases[] = {
        {kEmployerLimit, "A munkáltatói felelősség kártérítési limite nem lehet magasabb, mint az általános felelősség kártérítési limite.",
         &CAjanlat::EmployerLiabilityLimitChoice},
        {kProductLimit,
         "A termék/szolgáltatói felelősség kártérítési limite nem lehet magasabb, mint az általános felelősség kártérítési limite.",
         &CAjanlat::ProductLiabilityLimitChoice},
    };
    Run([&cases](CDialog&, CDlgAjanlat& page) {
        SetLiableSite(g_Offer.Sites[0], "9303");
        // A liable funeral site with product liability switched on, so both the employer and the
        // product limit lists are usable.
        g_Offer.Header.NoProductLiability = 0;
        Reload(page);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.list);
            ASSERT_TRUE(IsEnabled(page, c.list));
            // Index 0 is chosen first as the baseline that the refusal must restore.
            ui::ChooseItem(page, c.list, 0);
            doubles::MessageBoxes().ExpectExactly(IDOK, c.message);
            // Index 2 is above the general limit, so a message box is shown and the choice is
            // refused.
            ui::ChooseItem(page, c.list, 2);  // the general limit is 1
            ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
            // No icon of its own: the framework's default.
            EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
            doubles::MessageBoxes().Finish();
            // The refused choice is undone in the list, in the offer and in the page member alike.
            EXPECT_EQ(ListOf(page, c.list).GetCurSel(), 0);
            EXPECT_EQ(g_Offer.Header.*c.stored, 0);
            EXPECT_EQ(c.list == kEmployerLimit ? page.m_EmployerLimit : page.m_ProductLimit, 0);
        }
    });
}

// Funeral services above 10 million forints of turnover are warned below the 5/15 limit pair; the
// choice stays.
TEST_F(OfferPage, FuneralServicesAboveTenMillionAreWarnedBelowTheFiveFifteenPair) {
    struct Case {
        const char* activity;
        const char* turnover;
        bool warned;
    } cases[] = {{"9303", "10001", true}, {"9303", "10000", false}, {"5530", "20000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.activity) + " " + c.turnover);
        g_Offer.ResetAll();
        Run([&c](CDialog&, CDlgAjanlat& page) {
            SetLiableSite(g_Offer.Sites[0], c.activity);
            g_Offer.Header.NoProductLiability = 0;
            Reload(page);
            ui::Type(page, kTurnover, c.turnover);
            // The warning is expected only when c.warned is set; in the other cases Finish finds
            // no box shown.
            if (c.warned)
                doubles::MessageBoxes().ExpectExactly(
                    IDOK, "10 millió Ft-nál magasabb árbevétel esetén a kártérítési limit nem lehet kisebb az 5/15-ös limitpárnál.");
            ui::ChooseItem(page, kProductLimit, 0);
            doubles::MessageBoxes().Finish();
            // Warned or not, product limit index 0 is kept in the page and in the offer.
            EXPECT_EQ(page.m_ProductLimit, 0);
            EXPECT_EQ(g_Offer.Header.ProductLiabilityLimitChoice, 0);
        });
    }
}

// ---- Term and payment ----

TEST_F(OfferPage, AFixedTermTakesTheDiscountsAwayAndTellsAboutDirectDebit) {
    for (const int method : {kDirectDebit, kCheque}) {
        SCOPED_TRACE(method);
        g_Offer.ResetAll();
        Run([method](CDialog&, CDlgAjanlat& page) {
            ui::ChooseItem(page, kMethodList, method);
            // A direct-debit discount is chosen first, so that its removal by the fixed term can
            // be seen.
            if (method == kDirectDebit) ui::ChooseItem(page, kDirectDebitList, 1);
            ui::Click(page, kTermDiscount);
            ASSERT_TRUE(IsChecked(page, kTermDiscount));

            // Only direct debit brings the message about a fixed term; with a cheque no box may be
            // shown.
            if (method == kDirectDebit) doubles::MessageBoxes().ExpectExactly(IDOK, kFixedTermDirectDebit);
            ui::Click(page, kTermFixed);
            EXPECT_EQ(doubles::MessageBoxes().Shown().size(), method == kDirectDebit ? 1u : 0u);
            doubles::MessageBoxes().Finish();
            // m_TermKind 1 is the fixed term. The payment method itself is not changed by it.
            EXPECT_EQ(page.m_TermKind, 1);
            EXPECT_EQ(ListOf(page, kMethodList).GetCurSel(), method);
            EXPECT_EQ(page.m_PaymentMethod, method);
            // The fixed term both disables these three lists and sets them back to their first
            // item.
            for (int id : {kSpecialistList, kRiskList, kDirectDebitList}) {
                EXPECT_FALSE(IsEnabled(page, id)) << id;
                EXPECT_EQ(ListOf(page, id).GetCurSel(), 0) << id;
            }
            EXPECT_EQ(page.m_DirectDebitDiscount, 0);
            // The payment rule is forced to item 1 and its list locked.
            EXPECT_EQ(ListOf(page, kPaymentRuleList).GetCurSel(), 1);
            EXPECT_EQ(page.m_PaymentRule, 1);
            // Only a fixed term opens the start and end dates of the insurance.
            for (int id : {kInsuranceStart, kInsuranceEnd, kInsuranceStartCaption, kInsuranceEndCaption})
                EXPECT_TRUE(IsEnabled(page, id)) << id;
            for (int id : {kFrequencyList, kPaymentRuleList, kStartKnown, kCoverStart, kTermDiscount, kTermDiscountCaption})
                EXPECT_FALSE(IsEnabled(page, id)) << id;
            EXPECT_FALSE(IsChecked(page, kTermDiscount));
            EXPECT_EQ(page.m_TermDiscount, 0);
            // The instalment line disappears, because a fixed term is paid in one sum, as the
            // contract caption says.
            EXPECT_FALSE(IsVisible(page, kInstalmentCaption));
            EXPECT_FALSE(IsVisible(page, kInstalmentValue));
            EXPECT_EQ(TextOf(page, kContractCaption), "Szerződés egy összegben fizetendő díja");
            EXPECT_EQ(TextOf(page, kSurchargeCaption), "Határozott idejű biztosítás tartam engedménye (70 %)");

            // Going back to an indefinite term restores the lists, but the direct-debit list comes
            // back only when direct debit is the method.
            ui::Click(page, kTermIndefinite);
            EXPECT_EQ(page.m_TermKind, 0);
            for (int id : {kSpecialistList, kRiskList, kFrequencyList, kPaymentRuleList, kStartKnown, kTermDiscount,
                           kTermDiscountCaption})
                EXPECT_TRUE(IsEnabled(page, id)) << id;
            EXPECT_EQ(IsEnabled(page, kDirectDebitList), method == kDirectDebit);
            // The cover start stays disabled because the start-known box is unchecked.
            for (int id : {kInsuranceStart, kInsuranceEnd, kInsuranceStartCaption, kInsuranceEndCaption, kCoverStart})
                EXPECT_FALSE(IsEnabled(page, id)) << id;
            EXPECT_TRUE(IsVisible(page, kInstalmentCaption));
            EXPECT_TRUE(IsVisible(page, kInstalmentValue));
            EXPECT_EQ(TextOf(page, kContractCaption), "Szerződés éves díja összesen");
            EXPECT_EQ(TextOf(page, kSurchargeCaption), "Díjfizetési ütem miatti módosítás (6 %)");
            // Switching back to the indefinite term shows no message box of its own.
            EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
        });
    }
}

// Choosing direct debit asks for the mandate in three copies; another method takes the
// direct-debit discount and the mandate button away. A fixed term is told about it, the
// choice stays.
TEST_F(OfferPage, ThePaymentMethodDecidesTheDirectDebitDiscountAndTheMandate) {
    // Starts at 0, so the 1 seen later can only come from choosing direct debit.
    g_Offer.Mandate.PrintThreeCopies = 0;
    Run([](CDialog&, CDlgAjanlat& page) {
        // With a transfer the mandate button is disabled.
        ui::ChooseItem(page, kMethodList, kTransfer);
        EXPECT_FALSE(IsEnabled(page, kDirectDebitButton));
        ui::ChooseItem(page, kMethodList, kDirectDebit);
        EXPECT_TRUE(IsEnabled(page, kDirectDebitList));
        EXPECT_TRUE(IsEnabled(page, kDirectDebitButton));
        EXPECT_EQ(g_Offer.Mandate.PrintThreeCopies, 1);
        ui::ChooseItem(page, kDirectDebitList, 1);
        EXPECT_EQ(page.m_DirectDebitDiscount, 1);

        // Leaving direct debit sets the discount back to 0 and locks both its list and the mandate
        // button.
        ui::ChooseItem(page, kMethodList, kTransfer);
        EXPECT_FALSE(IsEnabled(page, kDirectDebitList));
        EXPECT_EQ(ListOf(page, kDirectDebitList).GetCurSel(), 0);
        EXPECT_EQ(page.m_DirectDebitDiscount, 0);
        EXPECT_FALSE(IsEnabled(page, kDirectDebitButton));
        EXPECT_EQ(page.m_PaymentMethod, kTransfer);

        // From here a fixed term is in force when direct debit is chosen.
        ui::Click(page, kTermFixed);
        // Cleared again so that the next choice of direct debit must set three copies once more.
        g_Offer.Mandate.PrintThreeCopies = 0;
        doubles::MessageBoxes().ExpectExactly(IDOK, kFixedTermDirectDebit);
        ui::ChooseItem(page, kMethodList, kDirectDebit);
        doubles::MessageBoxes().Finish();
        EXPECT_EQ(page.m_PaymentMethod, kDirectDebit);
        // Under a fixed term, direct debit is kept and the mandate button opens, but the discount
        // list stays disabled.
        EXPECT_FALSE(IsEnabled(page, kDirectDebitList));
        EXPECT_TRUE(IsEnabled(page, kDirectDebitButton));
        EXPECT_EQ(g_Offer.Mandate.PrintThreeCopies, 1);
    });
}

// Monthly payment forces direct debit in the method list; the mandate button stays as it was.
TEST_F(OfferPage, MonthlyPaymentForcesDirectDebitButLeavesTheMandateButton) {
    Run([](CDialog&, CDlgAjanlat& page) {
        // Transfer and then cheque, so that the mandate button is disabled by a method other than
        // direct debit.
        ui::ChooseItem(page, kMethodList, kTransfer);
        ui::ChooseItem(page, kMethodList, kCheque);
        ASSERT_FALSE(IsEnabled(page, kDirectDebitButton));
        // Item 0 of the frequency list (monthly) forces the method list to direct debit and locks
        // it.
        ui::ChooseItem(page, kFrequencyList, 0);
        EXPECT_EQ(ListOf(page, kMethodList).GetCurSel(), kDirectDebit);
        EXPECT_EQ(page.m_PaymentMethod, kDirectDebit);
        EXPECT_FALSE(IsEnabled(page, kMethodList));
        EXPECT_TRUE(IsEnabled(page, kDirectDebitList));
        // The discount list opens with the forced method, while the mandate button stays disabled.
        EXPECT_FALSE(IsEnabled(page, kDirectDebitButton));
        EXPECT_EQ(TextOf(page, kSurchargeCaption), "Díjfizetési ütem miatti módosítás (9 %)");

        // Frequency item 3 unlocks the method list and its surcharge caption reads 0 %.
        ui::ChooseItem(page, kFrequencyList, 3);
        EXPECT_TRUE(IsEnabled(page, kMethodList));
        EXPECT_EQ(page.m_PaymentFrequency, 3);
        EXPECT_EQ(TextOf(page, kSurchargeCaption), "Díjfizetési ütem miatti módosítás (0 %)");
    });
}

TEST_F(OfferPage, TheKnownStartOfCoverEnablesItsDate) {
    Run([](CDialog&, CDlgAjanlat& page) {
        EXPECT_FALSE(IsEnabled(page, kCoverStart));
        // Each click toggles both the member and the date control's enabled state.
        ui::Click(page, kStartKnown);
        EXPECT_EQ(page.m_CoverStartKnown, 1);
        EXPECT_TRUE(IsEnabled(page, kCoverStart));
        ui::Click(page, kStartKnown);
        EXPECT_EQ(page.m_CoverStartKnown, 0);
        EXPECT_FALSE(IsEnabled(page, kCoverStart));
    });
}

TEST_F(OfferPage, ADatePickedInTheCalendarIsReadAtOnce) {
    Run([](CDialog&, CDlgAjanlat& page) {
        // A cheque, so that switching to the fixed term brings no direct-debit message box.
        ui::ChooseItem(page, kMethodList, kCheque);
        ui::Click(page, kTermFixed);  // a fixed term opens its two dates
        struct Case { int id; COleDateTime CDlgAjanlat::*member; int year, month, day; };
        // The second date is a leap day, so the picked date must come through unchanged.
        for (const Case c : {Case{kInsuranceStart, &CDlgAjanlat::m_InsuranceStart, 2027, 3, 1},
                             Case{kInsuranceEnd, &CDlgAjanlat::m_InsuranceEnd, 2028, 2, 29}}) {
            SCOPED_TRACE(c.id);
            // The member is checked straight after picking, with no UpdateData in between.
            ui::ChooseDate(page, c.id, c.year, c.month, c.day);
            const COleDateTime& date = page.*c.member;
            EXPECT_EQ(date.GetYear(), c.year);
            EXPECT_EQ(date.GetMonth(), c.month);
            EXPECT_EQ(date.GetDay(), c.day);
        }
    });
}

// The start of a fixed term typed as it is written, over the date shown: at Enter (the caret stays
// in the field and the page stays open) or at Tab (the caret goes on to the term's end), the term's
// reduction, the contract premium and the main window's "Díj:" follow it. Up to 2026.07.15 the
// term from 2026.01.01 counts 7 months (30 %), from 2026.06.01 2 months (70 %), from 2026.03.01
// 5 (50 %).
TEST_F(OfferPage, AStartTypedAsWrittenSetsTheTermReductionAndThePremium) {
    Run([](CDialog& window, CDlgAjanlat& page) {
        // Gives the offer a property premium, so the discounted total is above 0.
        SetPropertyPremium(g_Offer.Sites[0], 200'000);
        ui::ChooseItem(page, kMethodList, kCheque);
        ui::Click(page, kTermFixed);
        auto typeDate = [&page](int id, const char* typed, WORD key) {
            ui::Focus(page, id);
            ui::Type(page, id, typed);
            ui::PressKey(key);
        };
        // The end date is typed first; every start below is measured against 2026.07.15.
        typeDate(kInsuranceEnd, "2026.07.15", VK_TAB);
        const struct {
            const char* typed;
            int month;
            int reduction;
        } cases[] = {{"2026.01.01", 1, 30}, {"2026. 06. 01.", 6, 70}, {"20260301", 3, 50}, {"2026.6.1", 6, 70}};
        // Each case runs under Enter first and then under Tab, so each spelling is typed over the
        // date the previous case left.
        for (const WORD key : {VK_RETURN, VK_TAB})
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.typed) + (key == VK_TAB ? " and Tab" : " and Enter"));
                typeDate(kInsuranceStart, c.typed, key);
                // With Enter the caret stays in the start field; with Tab it moves on to the end
                // field.
                EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(key == VK_TAB ? kInsuranceEnd : kInsuranceStart));
                // Enter in the date field must not close the main window.
                ASSERT_FALSE(window.HasEnded());
                EXPECT_EQ(page.m_InsuranceStart.GetYear(), 2026);
                EXPECT_EQ(page.m_InsuranceStart.GetMonth(), c.month);
                EXPECT_EQ(page.m_InsuranceStart.GetDay(), 1);
                EXPECT_EQ(TextOf(page, kSurchargeCaption),
                          "Határozott idejű biztosítás tartam engedménye (" + std::to_string(c.reduction) + " %)");
                const long long discounted = std::stoll(Digits(TextOf(page, kSummaryDiscounted)));
                ASSERT_GT(discounted, 0);
                // Reduction applied with rounding half up. 200 000 at 30 % gives (200000 × 70 +
                // 50) / 100 = 140 000. 12 345 at 70 % gives (370350 + 50) / 100 = 3 704.
                const long long contract = (discounted * (100 - c.reduction) + 50) / 100;
                EXPECT_EQ(std::stoll(Digits(TextOf(page, kSummaryContractPremium))), contract);
                const std::string premium = TextOf(window, main_window::kPremiumLabel);
                // The main window's label must start with "Díj:", and its digits must equal the
                // contract premium.
                EXPECT_EQ(premium.rfind("Díj:", 0), 0u) << premium;
                EXPECT_EQ(std::stoll(Digits(premium)), contract);
            }
    });
}

// ---- Mandate ----

TEST_F(OfferPage, TheMandateGoesIntoTheOfferAndItsOlderPayerFieldsOnlyWithOk) {
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        g_Offer.ResetAll();
        // A reference taken after ResetAll, so both the setup and the later checks read the
        // offer's own mandate.
        CInkasszo& m = g_Offer.Mandate;
        m.PayerChoice = 1;
        m.HolderName = "Régi Név";
        m.HolderPostalCode = 7621;
        m.HolderTown = "Pécs";
        m.PaymentStart = COleDateTime(2026, 6, 1, 0, 0, 0);
        // Copy taken before Run; after a cancel the mandate must match it field for field.
        const CInkasszo before = m;
        Run([answer](CDialog&, CDlgAjanlat& page) {
            // Choosing direct debit comes first, so that the mandate button is usable.
            ui::ChooseItem(page, kMethodList, kDirectDebit);
            doubles::Dialogs().Expect(kMandateDialog, [answer](CDialog& dialog) {
                ui::Click(dialog, mandate_dialog::kOtherPayerBox);
                // The name is retyped over the one already held; the street and accounts are typed
                // into empty fields.
                Retype(dialog, mandate_dialog::kHolderName, "Kovács Ilona");
                ui::Type(dialog, mandate_dialog::kHolderStreet, "Király utca 5.");
                ui::Type(dialog, mandate_dialog::kAccount1, "11773016");
                ui::Type(dialog, mandate_dialog::kAccount2, "12345678");
                ui::Type(dialog, mandate_dialog::kAccount3, "00000000");
                ui::Type(dialog, 164, "Gamma Bank");
                ui::Type(dialog, 165, "Pécs, Bank tér 1.");
                // Cancelling after changes asks for confirmation; Yes leaves without saving.
                if (answer == IDCANCEL)
                    doubles::MessageBoxes().ExpectExactly(IDYES, "Az inkasszó adatai elvesznek. Kilép a módosítások mentése nélkül?");
                ui::Click(dialog, answer);
            });
            ui::Click(page, kDirectDebitButton);
        });
        FinishScripts();
        // After a cancel the mandate is unchanged, and the offer's own payer fields stay empty.
        if (answer == IDCANCEL) {
            EXPECT_EQ(g_Offer.Mandate.CountDifferences(before), 0);
            EXPECT_EQ(g_Offer.MandateHolderName, "");
            EXPECT_EQ(g_Offer.MandatePayerChoice, 0);
            continue;
        }
        // After OK the payer choice becomes 3. The offer's fields take the new values and keep the
        // postal code, town and start date that were never retyped.
        EXPECT_EQ(m.PayerChoice, 3);
        EXPECT_EQ(m.HolderName, "Kovács Ilona");
        EXPECT_EQ(m.BankName, "Gamma Bank");
        EXPECT_EQ(m.PrintThreeCopies, 1);
        EXPECT_EQ(g_Offer.MandatePayerChoice, 3);
        EXPECT_EQ(g_Offer.MandateHolderName, "Kovács Ilona");
        EXPECT_EQ(g_Offer.MandateHolderStreet, "Király utca 5.");
        EXPECT_EQ(g_Offer.MandateHolderPostalCode, 7621);
        EXPECT_EQ(g_Offer.MandateHolderTown, "Pécs");
        EXPECT_EQ(g_Offer.MandateAccount1, "11773016");
        EXPECT_EQ(g_Offer.MandateAccount2, "12345678");
        EXPECT_EQ(g_Offer.MandateAccount3, "00000000");
        EXPECT_EQ(g_Offer.MandateBankName, "Gamma Bank");
        EXPECT_EQ(g_Offer.MandateBankAddress, "Pécs, Bank tér 1.");
        EXPECT_EQ(g_Offer.MandateStartDate.GetYear(), 2026);
        EXPECT_EQ(g_Offer.MandateStartDate.GetMonth(), 6);
        EXPECT_EQ(g_Offer.MandateStartDate.GetDay(), 1);
    }
}

// ---- Clauses ----

namespace {

// The box of each clause bit in the offer's clause dialog, bit 0 to 15.
constexpr int kBoxOfBit[16] = {
    offer_clauses::kFreeTextBoxId,           offer_clauses::kLandlordBoxId,
    offer_clauses::kRevisionBoxId,           offer_clauses::kOperatorLiabilityBoxId,
    offer_clauses::kUnfinishedBuildingBoxId, offer_clauses::kUnderinsuranceBoxId,
    offer_clauses::kCoInsuranceBoxId,        offer_clauses::kKvxSmallLossBoxId,
    offer_clauses::kKvxChemicalsBoxId,       offer_clauses::kNonPaymentNoticeBoxId,
    offer_clauses::kLiabilityBasisBoxId,     offer_clauses::kFuneralLiabilityBoxId,
    offer_clauses::kAtmBoxId,                offer_clauses::kKvxLightningBoxId,
    offer_clauses::kVandalismBoxId,          offer_clauses::kExtensionBoxId};

// The text the co-insurance clause builds from what ChooseClauses types: a lead share of 70, a
// co-insurer named "Gamma" and its share of 30.
const std::string kCoInsurance =
    "Ajánlatunk nyílt együttbiztosításként érvényes, ahol vezető biztosító: TALVOR EMBRA Biztosító Zrt. 70% részesedéssel, "
    "követő biztosító: Gamma Biztosító Zrt. 30% részesedéssel.";

// Ticks the bits' boxes and fills the texts they carry, as the user does.
void ChooseClauses(CDlgZaradekAjanlatV& page, std::initializer_list<int> bits, const char* extensionCover = "vagyon") {
    // Each bit's box is clicked and then the fields its clause reads are filled; bits without
    // fields are only ticked.
    for (int bit : bits) {
        ui::Click(page, kBoxOfBit[bit]);
        switch (bit) {
        case 0: ui::Type(page, offer_clauses::kFreeTextId, "Saját megállapodás"); break;
        case 2: ui::Type(page, offer_clauses::kRevisionReasonId, "Új telephely"); break;
        case 6:
            ui::Type(page, offer_clauses::kLeadShareId, "70");
            ui::Type(page, offer_clauses::kCoInsurerNameId, "Gamma");
            ui::Type(page, offer_clauses::kCoInsurerShareId, "30");
            break;
        case 12:
            ui::Type(page, offer_clauses::kAtmPerClaimId, "50");
            ui::Type(page, offer_clauses::kAtmPerYearId, "200");
            break;
        case 14: ui::Type(page, offer_clauses::kVandalismLimitId, "100"); break;
        case 15:
            // The extension cover comes from the caller, so that a case can type a placeholder
            // such as "%2" into it.
            ui::Type(page, offer_clauses::kExtensionCoverId, extensionCover);
            ui::Type(page, offer_clauses::kExtensionTerritoryId, "Ausztria");
            break;
        default: break;
        }
    }
}

}  // namespace

// The clause text is rebuilt from the chosen clauses in the order of the special agreements; a
// clause's values fill its text, and what the user typed is never read as a placeholder.
TEST_F(OfferPage, TheClauseTextIsRebuiltFromTheChosenClauses) {
    // The expected text for every bit. The clauses follow the order of the special agreements, not
    // the bit order, and are joined by "\r\n". The revision line ends with a bare "\n" of its own
    // before that separator.
    const std::string everything =
        StringText(656) + "\r\n" + StringText(663) + "\r\nSaját megállapodás\r\nAz átdolgozás oka: Új telephely\n\r\n" +
        kCoInsurance + "\r\n" + StringText(651) + "\r\n" + StringText(652) + "\r\n" + StringText(669) + "\r\n" +
        StringText(671) + "\r\n" + Replaced(Replaced(StringText(677), "%1", "50"), "%2", "200") + "\r\n" +
        Replaced(StringText(683), "%1", "100") + "\r\n" +
        Replaced(Replaced(StringText(684), "%1", "vagyon"), "%2", "Ausztria");
    struct Case {
        const char* name;
        bool funeralSite;
        // Bits 7, 8, 10 and 13 are never ticked, so their clauses stay out of the text of every
        // case.
        std::initializer_list<int> bits;
        const char* extensionCover;
        std::string text;
    } cases[] = {
        {"bits 0 and 6", false, {0, 6}, "", "Saját megállapodás\r\n" + kCoInsurance},
        // The funeral clause an older file carries stays out while no funeral site allows its box.
        {"no bit", false, {}, "", ""},
        {"every bit", true, {0, 1, 2, 3, 4, 5, 6, 9, 11, 12, 14, 15}, "vagyon", everything},
        {"a placeholder typed into the territorial extension", false, {15}, "vagyon%2",
         "A vagyon%2biztosítás területi hatálya vonatkozó feltételünktől eltérően kiterjed Ausztria területére is."},
    };
    // Head-office switch, so that the clause dialog is used as head office uses it.
    CommandLine::Set("corvalinde", "/adm");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_Offer.ResetAll();
        Run([&c](CDialog&, CDlgAjanlat& page) {
            SetLiableSite(g_Offer.Sites[0], c.funeralSite ? "9303" : nullptr);
            if (c.funeralSite) {
                // With a funeral site the turnover and product liability are set, and the funeral
                // box must be enabled in that case.
                g_Offer.Header.Turnover = 12'000;
                g_Offer.Header.NoProductLiability = 0;
            }
            for (int rule : {45, 47}) g_OfferApprovals.GrantApproval(rule);
            // An older file may carry the funeral clause for an offer without funeral services.
            if (!c.funeralSite) SetBit(&g_Offer.Header.ClauseFlags, 11, true);
            Reload(page);
            doubles::Dialogs().Expect(kOfferClauses, [&c](CDialog& dialog) {
                auto& host = static_cast<CDlgZaradekAjanlat&>(dialog);
                // The funeral clause's box is enabled only when the offer has a funeral site.
                EXPECT_EQ(IsEnabled(host.m_offerPage, kBoxOfBit[11]), c.funeralSite);
                if (!c.funeralSite) {
                    EXPECT_FALSE(IsChecked(host.m_offerPage, kBoxOfBit[11]));
                }
                ChooseClauses(host.m_offerPage, c.bits, c.extensionCover);
                ui::Click(dialog, IDOK);
            });
            ui::Click(page, kClausesButton);
            FinishScripts();
            // The offer stores the text as it was built; the clause box shows it with every line
            // break as "\r\n".
            EXPECT_EQ(g_Offer.OfferClauseText.Utf8(), c.text);
            EXPECT_EQ(TextOf(page, kClauseBox), WithCrLf(c.text));
        });
    }
}

// Cancel leaves the clauses and the clause text; the separate sheet and the page's product/service
// choice go into the offer.
TEST_F(OfferPage, TheClauseDialogTakesThePagesChoiceAndGivesBackTheSeparateSheet) {
    CommandLine::Set("corvalinde", "/adm");
    Run([](CDialog&, CDlgAjanlat& page) {
        SetLiableSite(g_Offer.Sites[0], "9303");
        g_Offer.Header.SpecialAgreementFreeText = "Régi szöveg";
        SetBit(&g_Offer.Header.ClauseFlags, 0, true);
        Reload(page);
        // A funeral site loads with the product-liability exclusion checked; the click then
        // unchecks it.
        ASSERT_TRUE(IsChecked(page, kNoProductLiability));
        ui::Click(page, kNoProductLiability);
        EXPECT_EQ(g_Offer.Header.NoProductLiability, 1);
        const std::string clauseText = TextOf(page, kClauseBox);
        EXPECT_EQ(clauseText, "Régi szöveg");
        doubles::Dialogs().Expect(kOfferClauses, [](CDialog& dialog) {
            // The page's choice is already in the offer when the clause dialog opens.
            EXPECT_EQ(g_Offer.Header.NoProductLiability, 0);
            auto& host = static_cast<CDlgZaradekAjanlat&>(dialog);
            ui::Click(host.m_offerPage, kBoxOfBit[0]);
            ui::Click(dialog, clause_pages::kSeparatePageBoxId);
            // The Cancel button asks for confirmation because a box was unticked and the separate
            // sheet changed.
            doubles::MessageBoxes().ExpectExactly(IDYES, "A záradékokon végzett módosítások elvesznek. Kilép a módosítások mentése nélkül?");
            ui::Click(dialog, IDCANCEL);
        });
        ui::Click(page, kClausesButton);
        // After the confirmed cancel the text, the separate sheet and bit 0 are all as they were
        // before the dialog.
        EXPECT_EQ(TextOf(page, kClauseBox), clauseText);
        EXPECT_EQ(g_Offer.OfferClausePage, 0);
        EXPECT_TRUE(IsBitSet(g_Offer.Header.ClauseFlags, 0));

        doubles::Dialogs().Expect(kOfferClauses, [](CDialog& dialog) {
            // This time the separate sheet is ticked and confirmed with OK, so it reaches the
            // offer while the clause text stays the same.
            ui::Click(dialog, clause_pages::kSeparatePageBoxId);
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kClausesButton);
        EXPECT_EQ(g_Offer.OfferClausePage, 1);
        EXPECT_EQ(TextOf(page, kClauseBox), clauseText);
    });
    FinishScripts();
}

// The SME clauses are opened after the page is read back; their dialog keeps its own choices.
TEST_F(OfferPage, TheSmeClausesAreOpenedOnTheOffersFlags) {
    // Set before Run, so the page opens with this flag already in the offer.
    g_Offer.SmeClauseFlags.Flags[3] = 1;
    Run([](CDialog&, CDlgAjanlat& page) {
        ui::Type(page, kLoyaltyPolicyNumber, "12345");
        doubles::Dialogs().Expect(kSmeClauses, [&page](CDialog& dialog) {
            // The typed number is already in the page member when the dialog opens, so the page
            // has been read back before it.
            EXPECT_EQ(page.m_LoyaltyPolicyNumber, "12345");
            auto& host = static_cast<CDlgZaradekKKV&>(dialog);
            EXPECT_EQ(host.m_smePage.m_Flags[3], 1);
            // The glass box sets flag 0, as the check after Run shows, while flag 3 keeps its
            // loaded 1.
            ui::Click(host.m_smePage, sme_clauses::kGlassBoxId);
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kSmeClausesButton);
    });
    FinishScripts();
    EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[0], 1);
    EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[3], 1);
}

// ---- Colours ----

// The page's check boxes and radio buttons stand on its light blue, all painted with the one brush
// that the page keeps while it lives.
TEST_F(OfferPage, CheckBoxesAndRadiosArePaintedWithThePagesOneBrush) {
    Run([](CDialog&, CDlgAjanlat& page) {
        const CBrush* first = nullptr;
        // All the page's check boxes and radio buttons; each must be answered with the same brush
        // object.
        for (int id : {kGlassItemised, kGlassFirstLoss, kTermIndefinite, kTermFixed, kTransitLoading, kTransitTheft,
                       kTermDiscount, kStartUpDiscount, kNoTurnover, kStartKnown, kNoProductLiability}) {
            RecordingDevice device(10, 10, 96, 96, false);
            CDC dc(device);
            // The page's WM_CTLCOLORSTATIC handler returns the brush to paint with, and sets the
            // device context's background colour as it does so.
            const auto* brush = reinterpret_cast<const CBrush*>(page.SendMessage(
                WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->m_hWnd)));
            ASSERT_NE(brush, nullptr) << id;
            EXPECT_EQ(brush->Colour(), RGB(119, 203, 230)) << id;
            EXPECT_EQ(dc.GetBkColor(), RGB(119, 203, 230)) << id;
            // The first brush returned is remembered, and every later control must get the very
            // same pointer.
            if (!first) first = brush;
            EXPECT_EQ(brush, first) << id;
        }
    });
}

// The page's light blue is the ground the controls stand on each time the page draws them (their
// colours are asked as they are drawn): beside a radio button's and a check box's text, behind a
// disabled figure, and at the corner of a multiplier button, outside its face.
TEST_F(OfferPage, ControlsStandOnThePagesLightBlueEachTimeTheyAreDrawn) {
    Run([](CDialog&, CDlgAjanlat& page) {
        const QColor lightBlue(119, 203, 230);
        // Which corner or edge point of the grabbed control is sampled.
        enum class Where { TopLeft, TopRight, MiddleLeft, MiddleRight };
        struct Spot {
            int id;
            const char* what;
            Where where;  // a pixel of the control's ground, inside its edge
        };
        for (const Spot& spot : {Spot{kGlassItemised, "radio button", Where::MiddleRight},
                                 Spot{kTransitLoading, "check box", Where::TopRight},
                                 Spot{kSolarInterruptionAmount, "disabled figure", Where::MiddleLeft},
                                 Spot{kGlassMultiplierButton, "multiplier button", Where::TopLeft}}) {
            QWidget* widget = page.GetDlgItem(spot.id)->m_hWnd->widget;
            // Precondition: the solar interruption figure is disabled, so its disabled drawing is
            // what gets sampled.
            if (spot.id == kSolarInterruptionAmount) {
                ASSERT_FALSE(widget->isEnabled());
            }
            // The control brought into the page's view.
            ui::DragVerticalThumb(page, std::max(page.GetScrollPos(SB_VERT) + widget->y() - 100, 0));
            // Grabbed twice, so that the colour must hold on each repaint and not only on the
            // first.
            for (const char* drawing : {"one drawing", "the next"}) {
                const QImage picture = page.m_hWnd->widget->grab(widget->geometry()).toImage();
                // Three pixels in from the right edge and at half height, so the sample falls
                // inside the control's border.
                const int right = picture.width() - 3, middle = picture.height() / 2;
                const QPoint at = spot.where == Where::TopLeft      ? QPoint(0, 0)
                                  : spot.where == Where::TopRight   ? QPoint(right, 0)
                                  : spot.where == Where::MiddleLeft ? QPoint(3, middle)
                                                                    : QPoint(right, middle);
                // Compared as "#rrggbb" names, which leaves alpha out of the comparison.
                EXPECT_EQ(QColor(picture.pixel(at)).name().toStdString(), lightBlue.name().toStdString())
                    << spot.what << ", " << drawing;
            }
        }
    });
}

// ---- Keys ----

TEST_F(OfferPage, EnterAndEscCloseNothing) {
    Run([](CDialog& window, CDlgAjanlat& page) {
        // Text is typed into a field first, so that Enter and Esc arrive while an edit has the
        // focus.
        ui::Type(page, kVehicleNames[0], "Teherautó");
        ui::PressKey(VK_RETURN);
        ui::PressKey(VK_ESCAPE);
        EXPECT_FALSE(window.HasEnded());
        EXPECT_TRUE(page.IsWindowVisible());
        EXPECT_EQ(page.m_VehicleNames[0], "Teherautó");
        // The offer tab stays the current one, and the typed vehicle name is kept.
        EXPECT_EQ(static_cast<CTavrinDlg&>(window).Tabs().GetCurrent(), 0);
    });
}

// ---- A person works through the page of a filled offer ----

namespace {

void Screenshot(CWnd& window, const char* name) {
    // Files are named after the step under the test output directory; a failed save fails the test
    // but does not stop it.
    EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/offer_page_scenario_") + name + ".png"));
}

}  // namespace

// A restaurant's offer at head office: the courier-robbery multiplier raised, both information
// texts read, the amounts typed, the limits chosen, direct debit with its mandate, the SME clauses
// looked at and a clause of the offer's own written. Every dialog is shot as the person sees it.
TEST_F(OfferPage, APersonWorksThroughAFilledOffer) {
    CommandLine::Set("corvalinde", "/adm");
    g_UserMode = UserMode::HeadOffice;
    Run([](CDialog& window, CDlgAjanlat& page) {
        SetLiableSite(g_Offer.Sites[0], "5530");
        g_Offer.Header.NoProductLiability = 0;
        // Frequency item 3, whose surcharge is 0 %, as the monthly payment test shows.
        g_Offer.Header.PaymentFrequency = 3;
        // Two of the three limit approvals, so the employer list reaches item 3 below.
        for (int rule : {35, 36}) g_OfferApprovals.GrantApproval(rule);
        Reload(page);
        Screenshot(window, "1_page");

        // The courier robbery at 1 000 eFt: 7 500 Ft, doubled by its multiplier.
        ui::Type(page, kCourierSum, "1000");
        doubles::Dialogs().Expect(kModuleDialog, [](CDialog& dialog) {
            Retype(dialog, module_multiplier::kValueId, "2");
            Screenshot(dialog, "2_multiplier_529");
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kCourierMultiplierButton);
        EXPECT_EQ(TextOf(page, kCourierMultiplierButton), "2.00");
        // The courier premium doubles from 7.500 to 15.000 with the multiplier of 2.
        EXPECT_EQ(TextOf(page, kCourierPremium), "15.000");

        for (int button : {kDiscountInfo, kPriorityTradeInfo}) {
            doubles::Dialogs().Expect(kInfoViewer, [button](CDialog& dialog) {
                Screenshot(dialog, button == kDiscountInfo ? "3_discounts_146" : "4_priority_trades_146");
                ui::Click(dialog, IDOK);
            });
            ui::Click(page, button);
        }
        doubles::MessageBoxes().ExpectExactly(IDOK, "éves nyereség + folyamatos éves üzemi költségek");
        ui::Click(page, kInterruptionBaseInfo);

        ui::Type(page, kTurnover, "80000");
        ui::Type(page, kEmployees, "12");
        ui::ChooseItem(page, kGeneralLimit, 4);
        ui::ChooseItem(page, kEmployerLimit, 3);
        EXPECT_EQ(g_Offer.Header.GeneralLiabilityLimitChoice, 4);
        EXPECT_EQ(g_Offer.Header.EmployerLiabilityLimitChoice, 3);
        // Lowering the general limit to 2 brings the employer's 3 down to 2.
        ui::ChooseItem(page, kGeneralLimit, 2);
        EXPECT_EQ(ListOf(page, kEmployerLimit).GetCurSel(), 2);

        ui::ChooseItem(page, kMethodList, kDirectDebit);
        doubles::Dialogs().Expect(kMandateDialog, [](CDialog& dialog) {
            ui::Click(dialog, mandate_dialog::kOtherPayerBox);
            ui::Type(dialog, mandate_dialog::kHolderName, "Kovács Ilona");
            ui::Type(dialog, mandate_dialog::kAccount1, "11773016");
            ui::Type(dialog, mandate_dialog::kAccount2, "12345678");
            ui::Type(dialog, mandate_dialog::kAccount3, "00000000");
            // The text typed into control 229 must come back as the mandate's SignedAt.
            ui::Type(dialog, 229, "Szeged");
            Screenshot(dialog, "5_mandate_167");
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kDirectDebitButton);
        EXPECT_EQ(g_Offer.Mandate.SignedAt, "Szeged");
        EXPECT_EQ(g_Offer.MandateAccount1, "11773016");
        EXPECT_EQ(g_Offer.MandatePayerChoice, 3);

        doubles::Dialogs().Expect(kSmeClauses, [](CDialog& dialog) {
            Screenshot(dialog, "6_sme_clauses_538");
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kSmeClausesButton);

        doubles::Dialogs().Expect(kOfferClauses, [](CDialog& dialog) {
            auto& host = static_cast<CDlgZaradekAjanlat&>(dialog);
            // Bits given as 1 and then 0; the text still puts clause 656 before the free text,
            // because the order follows the special agreements, not the ticking.
            ChooseClauses(host.m_offerPage, {1, 0});
            Screenshot(dialog, "7_offer_clauses_526");
            ui::Click(dialog, IDOK);
        });
        ui::Click(page, kClausesButton);
        EXPECT_EQ(TextOf(page, kClauseBox), StringText(656) + "\r\nSaját megállapodás");

        // Scroll positions chosen for the three screenshots of the page's lower parts.
        ui::DragVerticalThumb(page, 1350);
        Screenshot(window, "8_page_discounts");
        ui::UseVerticalScrollBar(page, SB_BOTTOM);
        ui::DragVerticalThumb(page, 100000);
        Screenshot(window, "9_page_summary");
        ui::UseVerticalScrollBar(page, SB_PAGEUP);
        Screenshot(window, "10_page_clauses");
    });
    // Checks that the mandate, viewers, module, SME and clause dialogs and the one message box
    // were all consumed.
    FinishScripts();
}
