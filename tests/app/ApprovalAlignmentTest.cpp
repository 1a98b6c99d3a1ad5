// The main window's "ZIZ" button: the sheet on the offer, the printable tick through it, and the
// offer brought into line with the approvals only when they came back changed.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "ApprovalSheetDriver.h"
#include "FormTestSupport.h"
#include "SampleOffers.h"
#include "ShellFixture.h"
#include "app/dialogs/ApprovalRequestIds.h"
#include "app/dialogs/ApprovalSheetIds.h"
#include "app/dialogs/RemarksDialogIds.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/MainWindowIds.h"
#include "site/SiteSheetIds.h"
#include "app/dialogs/CDlgAdmin.h"
#include "app/pages/COfferPage.h"
#include "app/shell/MainWindowApprovals.h"
#include "document/ActivityTable.h"
#include "document/CKKVZaradek.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CPrintPreview.h"
#include "platform/gui/CWinApp.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"

namespace {

using approval_test::ActivityRowOf;
using approval_test::ClickRule;
using shell_test::ShellTest;

constexpr UINT kSheet = CDlgAdmin::IDD;
using main_window::kApprovalsButton;
constexpr int kCloseButton = 8;
// Masks into the offer's two approval flag words, each beside the approval it goes with; those
// marked "set B" belong in ApprovalFlagsB and the others in ApprovalFlagsA, so a mask must be
// tested against its own word.
constexpr int kZeroPropertyDeductibleBit = 1 << 26;    // approval 5
constexpr int kZeroBurglaryDeductibleBit = 1 << 27;    // approval 6
constexpr int kOffTariffCategoryBit = 1 << 24;         // approval 27
constexpr int kPriorityTradeFifteenBit = 1 << 28;      // approval 43
constexpr int kLoyaltyFifteenBit = 1 << 4;             // approval 40, set B
constexpr int kRiskTwentyBit = 1 << 6;                 // approval 3, set B

// Each case starts from one site with no approval granted, both flag words empty and the KVX mode
// off; the table-driven test calls SetUp again before every case so that no case inherits
// another's grants.
class ApprovalAlignment : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpOneSiteOffer();
        g_Offer.Sites[0].EquipmentCategory[0] = 1;
        // The approval list and the flag words are cleared together because the cases grant
        // through both, and either one left over would lengthen the lists that the next case
        // measures.
        g_OfferApprovals.ClearApprovals();
        g_Offer.ApprovalFlagsA = 0;
        g_Offer.ApprovalFlagsB = 0;
        g_Offer.KvxMode = 0;
    }
    // The whole offer is reset so that tests run later in the same binary start from an empty
    // offer.
    void TearDown() override { g_Offer.ResetAll(); }
};

}  // namespace

// The approvals before and after a visit to the sheet, and what the offer keeps of its choices.
TEST_F(ApprovalAlignment, ChoicesThatOnlyAnApprovalAllowedGoWithIt) {
    CTelephely& site = g_Offer.Sites[0];
    CAjanlat& header = g_Offer.Header;
    // A case sets a choice in before, changes the approvals in after, and reads the field back
    // through value once the offer has been aligned.
    struct Case {
        const char* name;
        std::function<void()> before, after;
        // The territorial case folds three fields into one int: 1 is what remains only when bit 15
        // of ClauseFlags is cleared, bit 0 is kept and both texts are emptied.
        std::function<int()> value;
        int expected;
    };
    // Returns a lambda, so one call can serve directly as a case's after step or be invoked with
    // () inside a before step; it lists the approval and ORs its bits into both words.
    const auto grant = [](int id, int bitsA, int bitsB) {
        return [=] {
            g_OfferApprovals.AddGrantedApproval(id);
            g_Offer.ApprovalFlagsA |= bitsA;
            g_Offer.ApprovalFlagsB |= bitsB;
        };
    };
    // In the KVX mode ApprovalFlagsA falls back to 0x1E000000, not 0; that mask covers bits 25 to
    // 28, among them kPriorityTradeFifteenBit, which is why the KVX case keeps priority choice 3.
    const auto withdraw = [] {
        g_OfferApprovals.ClearApprovals();
        g_Offer.ApprovalFlagsA = g_Offer.KvxMode ? 0x1E000000 : 0;
        g_Offer.ApprovalFlagsB = 0;
    };
    // Used where the approval was never granted: the alignment alone must drop a value that the
    // current approvals do not allow.
    const auto nothing = [] {};
    // Worked pairs: with 5 granted, a property deductible of 7 or of 3 both end at 0 once 5 goes,
    // while granting 5 keeps 3; granting loyalty 15 % sends choice 2 to 0.
    const Case cases[] = {
        {"removing 5: the eighth deductible goes", [&] { grant(5, kZeroPropertyDeductibleBit, 0)(); site.PropertyDeductible = 7; },
         withdraw, [&] { return site.PropertyDeductible; }, 0},
        {"removing 5: the list is cut back to its first item", [&] { grant(5, kZeroPropertyDeductibleBit, 0)(); site.PropertyDeductible = 3; },
         withdraw, [&] { return site.PropertyDeductible; }, 0},
        {"granting 5 keeps the choice", [&] { site.PropertyDeductible = 3; }, grant(5, kZeroPropertyDeductibleBit, 0),
         [&] { return site.PropertyDeductible; }, 3},
        {"removing 6", [&] { grant(6, kZeroBurglaryDeductibleBit, 0)(); site.BurglaryDeductible = 7; }, withdraw,
         [&] { return site.BurglaryDeductible; }, 0},
        {"removing 43 trims the priority trades", [&] { grant(43, kPriorityTradeFifteenBit, 0)(); header.PriorityTradeDiscountChoice = 3; },
         withdraw, [&] { return header.PriorityTradeDiscountChoice; }, 0},
        {"removing 43 in the KVX mode keeps the mode's choice",
         [&] { g_Offer.KvxMode = 1; grant(43, 0x1E000000, 0)(); header.PriorityTradeDiscountChoice = 3; }, withdraw,
         [&] { return header.PriorityTradeDiscountChoice; }, 3},
        {"the quantity list is never cut back", [&] { grant(42, 1 << 29, 0)(); header.QuantityDiscountChoice = 4; }, withdraw,
         [&] { return header.QuantityDiscountChoice; }, 4},
        {"granting the loyalty 15 %", [&] { header.LoyaltyDiscountChoice = 2; }, grant(40, 0, kLoyaltyFifteenBit),
         [&] { return header.LoyaltyDiscountChoice; }, 0},
        {"removing the risk 20 %", [&] { grant(3, 0, kRiskTwentyBit)(); header.RiskDiscountChoice = 4; }, withdraw,
         [&] { return header.RiskDiscountChoice; }, 0},
        {"removing 9 trims the glass limits", [&] { grant(9, 0, 0)(); header.GlassLimitChoice = 5; }, withdraw,
         [&] { return header.GlassLimitChoice; }, 0},
        {"without 39 no business-policy discount", [&] { g_Offer.BusinessPolicyDiscount = 10; }, nothing,
         [&] { return g_Offer.BusinessPolicyDiscount; }, 0},
        {"39 granted keeps it", [&] { g_Offer.BusinessPolicyDiscount = 10; }, grant(39, 0, 1 << 1),
         [&] { return g_Offer.BusinessPolicyDiscount; }, 10},
        {"without 45 no territorial extension",
         [&] { header.ClauseFlags = (1 << 15) | 1; header.ExtensionCover = "Európa"; header.ExtensionTerritory = "EU"; }, nothing,
         [&] { return header.ClauseFlags + header.ExtensionCover.GetLength() + header.ExtensionTerritory.GetLength(); }, 1},
        {"45 listed keeps it",
         [&] { header.ClauseFlags = (1 << 15) | 1; header.ExtensionCover = "Európa"; }, [] { g_OfferApprovals.GrantApproval(45); },
         [&] { return header.ClauseFlags; }, (1 << 15) | 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.before();
        // The lengths are taken between before and after because the alignment compares the lists
        // the choices were made against with what the approvals now allow; measured after the
        // change, there would be nothing to trim.
        const ApprovalChoiceLengths lengths = ApprovalChoiceLengths::Current();
        c.after();
        AlignOfferWithApprovals(g_Offer, lengths);
        EXPECT_EQ(c.value(), c.expected);
    }
}

// Withdrawing the off-tariff category clears the rows that had it; the rows of tariff categories
// keep everything. With several buildings the equipment table's rows lose the category too.
TEST_F(ApprovalAlignment, OffTariffEquipmentRowsGoWithTheirApproval) {
    // Row 0 holds off-tariff category 16 and row 1 tariff category 3; SeveralBuildings is set so
    // that the equipment table's rows are aligned as well.
    CTelephely& site = g_Offer.Sites[0];
    site.EquipmentCategory = {16, 3, 0, 0};
    site.EquipmentSum = {800, 1'200, 0, 0};
    site.EquipmentOwnRate = {25, 0, 0, 0};
    site.EquipmentName = {"Présgép", "Hűtőpult", "", ""};
    site.EquipmentYear = {"2019", "2021", "", ""};
    site.EquipmentPiecesText = {"2", "1", "", ""};
    site.SeveralBuildings = 1;
    site.EquipmentTable.Rows[0].Category = 16;
    site.EquipmentTable.Rows[0].SumInsured = 300;
    site.EquipmentTable.Rows[1].Category = 5;
    g_OfferApprovals.AddGrantedApproval(27);
    g_Offer.ApprovalFlagsA = kOffTariffCategoryBit;
    const ApprovalChoiceLengths lengths = ApprovalChoiceLengths::Current();
    // With 27 granted the category list has 17 items, which makes 16 a valid choice when the
    // lengths are taken.
    EXPECT_EQ(lengths.EquipmentCategories, 17);
    g_OfferApprovals.ClearApprovals();
    g_Offer.ApprovalFlagsA = 0;
    // The stored lengths still say 17, but 27 is gone, so row 0 loses its category, sum, own rate,
    // name and year, while row 1 keeps all of its data.
    AlignOfferWithApprovals(g_Offer, lengths);

    EXPECT_EQ(site.EquipmentCategory, (std::array<int, 4>{0, 3, 0, 0}));
    EXPECT_EQ(site.EquipmentSum, (std::array<int, 4>{0, 1'200, 0, 0}));
    EXPECT_EQ(site.EquipmentOwnRate[0], 0);
    EXPECT_EQ(site.EquipmentName[0], "");
    EXPECT_EQ(site.EquipmentName[1], "Hűtőpult");
    EXPECT_EQ(site.EquipmentYear[0], "");
    EXPECT_EQ(site.EquipmentPiecesText[1], "1");
    EXPECT_EQ(site.EquipmentTable.Rows[0].Category, 0);
    // In the equipment table only the category goes; the row keeps its sum of 300.
    EXPECT_EQ(site.EquipmentTable.Rows[0].SumInsured, 300);
    EXPECT_EQ(site.EquipmentTable.Rows[1].Category, 5);
}

// Every site takes its activity's burglary and liability classes and their rates; two activities
// without a class get one of their own (5050 burglary class 4, 7511 liability class 1).
TEST_F(ApprovalAlignment, SitesTakeTheirActivitiesClasses) {
    // A class of -1 means the test expects whatever the activity table gives for that code.
    struct Case {
        const char* code;
        int burglary, liability;
    };
    for (const Case c : {Case{"5050", 4, -1}, Case{"7511", -1, 1}, Case{"5530", -1, -1}}) {
        SCOPED_TRACE(c.code);
        CTelephely& site = g_Offer.Sites[0];
        site.ActivityIndex = ActivityRowOf(c.code);
        // Classes of 9 and rates of 0 mark the fields, so any value the alignment writes shows;
        // fire is left at 9 to prove that it is not touched.
        site.HazardClass = {9, 9, 9};
        site.ClassRate = {0, 0, 0};
        const ApprovalChoiceLengths lengths = ApprovalChoiceLengths::Current();
        // The same lengths go in for before and after, so nothing is trimmed and only the classes
        // are tested.
        AlignSiteWithApprovals(site, lengths, lengths);
        const int burglary = c.burglary >= 0 ? c.burglary : GetActivityHazardClass(HazardBurglary, site.ActivityIndex, 1);
        const int liability = c.liability >= 0 ? c.liability : GetActivityHazardClass(HazardLiability, site.ActivityIndex, 1);
        // For 5050 the table's burglary class is 0, so the 4 must come from the alignment itself
        // and not from the table.
        if (c.burglary >= 0) {
            EXPECT_EQ(GetActivityHazardClass(HazardBurglary, site.ActivityIndex, 1), 0);
        }
        EXPECT_EQ(site.HazardClass[HazardFire], 9) << "the fire class is not the approvals' business";
        EXPECT_EQ(site.HazardClass[HazardBurglary], burglary);
        EXPECT_EQ(site.HazardClass[HazardLiability], liability);
        // Each rate must be the one CTavrin gives for the class that was set, so a class and its
        // rate cannot drift apart.
        EXPECT_EQ(site.ClassRate[HazardBurglary], CTavrin::GetClassRate(HazardBurglary, burglary));
        EXPECT_EQ(site.ClassRate[HazardLiability], CTavrin::GetClassRate(HazardLiability, liability));
    }
}

namespace {

// Runs the real main window in head-office mode; the business-policy discount of 5 without
// approval 39 is the sign that an alignment took place.
class ApprovalButton : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
        g_UserMode = UserMode::HeadOffice;
        // Business policy without approval 39: whatever brings the offer into line sets it to 0.
        g_Offer.BusinessPolicyDiscount = 5;
    }
    void TearDown() override {
        // Cleared so that no later test inherits the flag.
        g_CheckListNotify = 0;
        doubles::MessageBoxes().Finish();
        ShellTest::TearDown();
    }
    // The main window with the sheet opened from its "ZIZ" button and worked by the script.
    static void RunSheetFromMainWindow(const std::function<void(CDialog&)>& sheet) {
        RunMainWindow(
            [&](CDialog& window) {
                doubles::Dialogs().Expect(kSheet, sheet);
                ui::Click(window, kApprovalsButton);
                window.EndDialog(IDCANCEL);
            },
            nullptr);
    }
};

}  // namespace

// Nothing changed, or a row ticked and cleared again: the offer and its pages are left alone.
// A change brings them into line.
TEST_F(ApprovalButton, OnlyAChangedStateBringsTheOfferIntoLine) {
    // Closed without a click: the discount stays at 5 although 39 is missing, so no alignment ran.
    RunSheetFromMainWindow([](CDialog& d) { ui::Click(d, kCloseButton); });
    EXPECT_EQ(g_Offer.BusinessPolicyDiscount, 5);
    // Ticked and cleared again, the state matches the one at the start, so the offer is still left
    // alone and no approval is counted.
    RunSheetFromMainWindow([](CDialog& d) {
        ClickRule(d, 5);
        ClickRule(d, 5);
        ui::Click(d, kCloseButton);
    });
    EXPECT_EQ(g_Offer.BusinessPolicyDiscount, 5);
    EXPECT_EQ(g_OfferApprovals.CountApprovals(), 0);

    g_Offer.SmeClauseFlags.Flags[10] = 1;  // no computer row with the option: it follows the sites
    RunSheetFromMainWindow([](CDialog& d) {
        ClickRule(d, 5);
        ui::Click(d, kCloseButton);
    });
    // A real change aligns everything: the discount drops to 0 and clause flag 10 is cleared with
    // it.
    EXPECT_EQ(g_Offer.BusinessPolicyDiscount, 0);
    EXPECT_EQ(g_Offer.SmeClauseFlags.Flags[10], 0);
    EXPECT_EQ(g_OfferApprovals.GetApprovalGranted(5), 1);
    EXPECT_EQ(g_Offer.ApprovalFlagsA & kZeroPropertyDeductibleBit, kZeroPropertyDeductibleBit);
}

// The printable tick goes into the sheet from the offer and comes back from the request.
TEST_F(ApprovalButton, ThePrintableTickGoesThroughTheSheet) {
    // Bit 0 of ApprovalFlagsB is the printable tick, and the sheet reads it into m_Printable when
    // it opens.
    g_Offer.ApprovalFlagsB = 1;
    RunSheetFromMainWindow([](CDialog& d) {
        EXPECT_EQ(static_cast<CDlgAdmin&>(d).m_Printable, 1);
        // The justification button opens the request, where a click on kPrintable turns the tick
        // from 1 to 0; OK hands it back to the sheet, and closing the sheet writes it into bit 0.
        doubles::Dialogs().Expect(537, [](CDialog& request) {
            ui::Click(request, approval_request::kPrintable);
            ui::Click(request, IDOK);
        });
        ui::Click(d, approval_sheet::kJustificationButton);
        EXPECT_EQ(static_cast<CDlgAdmin&>(d).m_Printable, 0);
        ui::Click(d, kCloseButton);
    });
    EXPECT_EQ(g_Offer.ApprovalFlagsB & 1, 0);
}

namespace {

// Joins the texts of the preview's page 0 with spaces, so that a phrase can be found with a single
// search.
std::string ShownText(const CPrintPreview& preview) {
    std::string joined;
    for (const CString& text : preview.GetShownPageTexts(0)) joined += std::string(text.GetString()) + " ";
    return joined;
}

}  // namespace

// Head office grants two approvals, writes the request with a remark, previews and prints the
// approval form, is stopped by a conflicting pair, and closes.
TEST_F(ApprovalButton, HeadOfficeGrantsRequestsPreviewsAndCloses) {
    const std::string pdf = (folder / "approval_form.pdf").string();
    RunMainWindow(
        [&](CDialog& window) {
            // The preview takes the app's main window while it is shown; setting it here is what
            // lets the test check after closing that the main window is back.
            AfxGetApp()->m_pMainWnd = &window;
            doubles::Dialogs().Expect(kSheet, [&](CDialog& d) {
                ClickRule(d, 5);
                ClickRule(d, 39);

                // The request and, within it, the remarks dialog are scripted before the buttons
                // that open them, because each opens modally inside the other's script.
                doubles::Dialogs().Expect(537, [](CDialog& request) {
                    ui::Type(request, approval_request::kJustification, "Régi ügyfél, kármentes évek.");
                    doubles::Dialogs().Expect(528, [](CDialog& remarks) {
                        // Both remark boxes are ticked, giving RemarkFlags 0b11; the request's
                        // remark is the first box's fixed sentence, then CRLF, then the free text.
                        ui::Click(remarks, remarks_dialog::kFirstRemarkBox);
                        ui::Click(remarks, remarks_dialog::kFreeTextBox);
                        ui::Type(remarks, remarks_dialog::kFreeText, "Csak a raktárra.");
                        EXPECT_TRUE(ui::SaveScreenshot(remarks, CORVA_TEST_OUTPUT_DIR "/dialog_528_remarks.png"));
                        ui::Click(remarks, IDOK);
                    });
                    ui::Click(request, approval_request::kRemarksButton);
                    EXPECT_EQ(request.GetDlgItem(approval_request::kRemarks)->GetWindowText(),
                              "A biztosítás megköthető a mellékelt fájl szerinti tartalommal, a hiányzó adatok kitöltése után.\r\n"
                              "Csak a raktárra.");
                    EXPECT_TRUE(ui::SaveScreenshot(request, CORVA_TEST_OUTPUT_DIR "/dialog_537_approval_request_head_office.png"));
                    ui::Click(request, IDOK);
                });
                ui::Click(d, approval_sheet::kJustificationButton);

                // Reset so that the counts below cover only the preview.
                doubles::BusyCursor().Reset();
                ui::Click(d, approval_sheet::kPreviewButton);
                // The whole of the preview's making under the busy cursor, and the drawing of its
                // page within it.
                EXPECT_EQ(doubles::BusyCursor().Begun(), 2);
                EXPECT_EQ(doubles::BusyCursor().Depth(), 0);
                auto* preview = dynamic_cast<CPrintPreview*>(AfxGetMainWnd());
                ASSERT_NE(preview, nullptr);
                const std::string shown = ShownText(*preview);
                EXPECT_NE(shown.find("önrész nélküli alap- és kibővített fedezet"), std::string::npos) << shown;
                EXPECT_NE(shown.find("üzletpolitikai engedmény"), std::string::npos) << shown;
                // Closing the preview must hand the main window back to the app.
                ui::Click(*preview, AFX_ID_PREVIEW_CLOSE);
                EXPECT_EQ(AfxGetMainWnd(), &window);

                // The print dialog double writes the approval form to this file, which is searched
                // after the run.
                doubles::PrintDialogs().ExpectFile(pdf.c_str());
                ui::Click(d, approval_sheet::kPrintButton);

                // Rules 10 and 34 conflict: on close the conflict box appears and the sheet stays
                // open, and only once 34 is cleared again does the close go through.
                ClickRule(d, 10);
                ClickRule(d, 34);
                doubles::Dialogs().Expect(540, [](CDialog& box) {
                    EXPECT_TRUE(ui::SaveScreenshot(box, CORVA_TEST_OUTPUT_DIR "/dialog_540_conflicting_approvals.png"));
                    ui::Click(box, IDOK);
                });
                ui::Click(d, kCloseButton);
                // Stops here if the sheet had ended, because the clicks below would then go to a
                // closed dialog.
                ASSERT_FALSE(d.HasEnded());
                ClickRule(d, 34);
                ui::Click(d, kCloseButton);
            });
            ui::Click(window, kApprovalsButton);
            window.EndDialog(IDCANCEL);
        },
        nullptr);
    doubles::PrintDialogs().Finish();

    EXPECT_EQ(g_Offer.ApprovalJustification, "Régi ügyfél, kármentes évek.");
    EXPECT_EQ(g_Offer.RemarkFlags, 0b11);
    EXPECT_EQ(g_Offer.RemarkText, "Csak a raktárra.");
    std::vector<int> entries;
    // Empty slots, with a RuleId of 0, are skipped; the entries come out as 5, 10, 39 although
    // they were clicked as 5, 39, 10.
    for (const ApprovalEntry& entry : g_OfferApprovals.GetEntries())
        if (entry.RuleId) entries.push_back(entry.RuleId);
    EXPECT_EQ(entries, (std::vector<int>{5, 10, 39}));
    EXPECT_EQ(g_Offer.BusinessPolicyDiscount, 5) << "39 is granted";
    const std::string printed = PdfText(pdf);
    EXPECT_NE(printed.find("önrész nélküli alap- és kibővített fedezet"), std::string::npos) << printed;
    EXPECT_NE(printed.find("üzletpolitikai engedmény"), std::string::npos) << printed;
}

namespace {

// A choice list of a page as it stands: how many items it offers and which one is chosen.
struct ListState {
    // Defaulted equality lets EXPECT_EQ compare whole states, and PrintTo makes a failure print
    // the count and the selection.
    int count;
    int selection;
    bool operator==(const ListState&) const = default;
    friend void PrintTo(const ListState& list, std::ostream* out) {
        *out << list.count << " items, item " << list.selection << " chosen";
    }
};

// Reads the combo box's item count and its current selection; no selection reads as the box's own
// GetCurSel result.
ListState StateOf(CWnd& page, int id) {
    const auto& list = *static_cast<CComboBox*>(page.GetDlgItem(id));
    return {list.GetCount(), list.GetCurSel()};
}

// Head office opens the sheet from the main window and clicks the rules' boxes.
void ClickRulesOnTheSheet(CDialog& window, std::initializer_list<int> rules) {
    doubles::Dialogs().Expect(CDlgAdmin::IDD, [rules](CDialog& d) {
        for (const int rule : rules) ClickRule(d, rule);
        ui::Click(d, kCloseButton);
    });
    ui::Click(window, kApprovalsButton);
}

}  // namespace

// The approvals that lengthen the pages' lists are granted, and their extra items chosen on two
// site pages and the offer page; withdrawn again (all but 6), every page's list loses its extra
// items and a choice among them goes back to the first item, while the other choices stay. The
// business-policy discount goes out of sight with its approval.
TEST_F(ApprovalButton, WithdrawnApprovalsTrimThePagesOwnLists) {
    using main_window::kInsertSiteButton;
    using namespace site_sheet;
    using offer_page::kBusinessPolicyList;
    using offer_page::kLoyaltyList;
    using offer_page::kPriorityTradeList;
    using offer_page::kRiskList;
    const std::initializer_list<int> lengthening{5, 6, 27, 43, 40, 3, 39};
    // The same rules as above except 6, so the burglary deductible keeps its 8 items and its
    // choice 7.
    const std::initializer_list<int> withdrawn{5, 27, 43, 40, 3, 39};
    struct Row {
        const char* name;
        int tab, id;
        ListState granted, afterwards;
    };
    // Worked states: the property deductible goes from 8 items with 7 chosen to 7 items with 0;
    // the risk list shrinks from 5 items to 3; the business-policy list keeps its 51 items but
    // falls back to choice 0.
    const Row rows[] = {
        {"site 1 property deductible", 1, kPropertyDeductibleListId, {8, 7}, {7, 0}},
        {"site 1 burglary deductible, 6 kept", 1, kBurglaryDeductibleListId, {8, 7}, {8, 7}},
        {"site 1 off-tariff row", 1, kEquipmentCategoryIds[0], {17, 16}, {16, 0}},
        {"site 1 tariff row", 1, kEquipmentCategoryIds[1], {17, 3}, {16, 3}},
        {"site 1 empty row", 1, kEquipmentCategoryIds[2], {17, 0}, {16, 0}},
        {"site 2 property deductible", 2, kPropertyDeductibleListId, {8, 7}, {7, 0}},
        {"site 2 fourth row, off-tariff", 2, kEquipmentCategoryIds[3], {17, 16}, {16, 0}},
        {"priority trades", 0, kPriorityTradeList, {4, 3}, {3, 0}},
        {"loyalty", 0, kLoyaltyList, {4, 3}, {3, 0}},
        {"risk", 0, kRiskList, {5, 4}, {3, 0}},
        {"business policy", 0, kBusinessPolicyList, {51, 2}, {51, 0}},
    };
    RunMainWindow(
        [&](CDialog& window) {
            CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
            // A second site is inserted so that tab 2 is a site page too.
            ui::Click(window, kInsertSiteButton);
            ClickRulesOnTheSheet(window, lengthening);
            for (const Row& row : rows) {
                // Each page's tab is clicked before choosing, so the choice is made on a shown
                // page as a person would make it.
                ui::ClickTab(tabs, row.tab);
                ui::ChooseItem(*tabs.GetPage(row.tab), row.id, row.granted.selection);
            }
            // Checked only after every choice has been made, which proves that no later click
            // undid an earlier one.
            for (const Row& row : rows) EXPECT_EQ(StateOf(*tabs.GetPage(row.tab), row.id), row.granted) << row.name;
            EXPECT_TRUE(tabs.GetPage(0)->GetDlgItem(kBusinessPolicyList)->IsWindowVisible());

            ClickRulesOnTheSheet(window, withdrawn);
            for (const Row& row : rows) EXPECT_EQ(StateOf(*tabs.GetPage(row.tab), row.id), row.afterwards) << row.name;
            EXPECT_FALSE(tabs.GetPage(0)->GetDlgItem(kBusinessPolicyList)->IsWindowVisible());
            // The emptied row takes no input and no own rate.
            CWnd& first = *tabs.GetPage(1);
            EXPECT_FALSE(first.GetDlgItem(kEquipmentSumIds[0])->IsWindowEnabled());
            EXPECT_TRUE(static_cast<CEdit*>(first.GetDlgItem(kOwnRateIds[0]))->GetStyle() & ES_READONLY);
            window.EndDialog(IDCANCEL);
        },
        nullptr);

    // The offer's data agree with the pages: both sites' off-tariff rows end at category 0, the
    // tariff row keeps 3, and the withheld 6 keeps the burglary deductible at 7.
    const CTelephely& site1 = g_Offer.Sites[0];
    EXPECT_EQ(site1.PropertyDeductible, 0);
    EXPECT_EQ(site1.BurglaryDeductible, 7);
    EXPECT_EQ(site1.EquipmentCategory, (std::array<int, 4>{0, 3, 0, 0}));
    EXPECT_EQ(g_Offer.Sites[1].EquipmentCategory, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(g_Offer.Header.PriorityTradeDiscountChoice, 0);
    EXPECT_EQ(g_Offer.Header.LoyaltyDiscountChoice, 0);
    EXPECT_EQ(g_Offer.Header.RiskDiscountChoice, 0);
    EXPECT_EQ(g_Offer.BusinessPolicyDiscount, 0);
}
