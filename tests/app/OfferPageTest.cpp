// The offer page in the main window: a new page's defaults and lists, the rates and premiums of
// its exchange, the premium summary and the main window's premium label against the engine, the
// approval-dependent lists and the control states.
#include <string>

#include "ShellFixture.h"
#include "app/pages/CDlgAjanlat.h"
#include "document/ActivityTable.h"
#include "document/FlagSet.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/testing/Screenshot.h"

namespace {

using namespace shell_test;

constexpr int kYearly = 3;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

CDlgAjanlat& OfferPageOf(CDialog& window) {
    return static_cast<CDlgAjanlat&>(*static_cast<CTavrinDlg&>(window).Tabs().GetPage(0));
}

std::string TextOf(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText().Utf8(); }

COLORREF ColourOf(CWnd& dialog, int id) { return static_cast<CLabel*>(dialog.GetDlgItem(id))->GetTextColor(); }

CComboBox& ListOf(CWnd& dialog, int id) { return *static_cast<CComboBox*>(dialog.GetDlgItem(id)); }

std::string ItemsOf(CWnd& dialog, int id) {
    CComboBox& list = ListOf(dialog, id);
    std::string items;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetLBText(i, text);
        items += (i ? "|" : "") + text.Utf8();
    }
    return items;
}

bool IsChecked(CWnd& dialog, int id) { return static_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
bool IsEnabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

int RowOfActivity(const char* code) {
    for (int row = 0; row < kActivityRowCount; ++row)
        if (GetActivityCode(row) == code) return row;
    return -1;
}

// A site whose basic cover costs exactly 1 Ft per eFt insured and nothing else.
void SetPropertyPremium(CTelephely& site, int premium) {
    site.BuildingOwn = premium;
    site.ClassRate[0] = 1.0;
    site.Multiplier[SiteMultiplierSlot::Basic] = 1.0;
    site.ExtendedCover = 0;
}

// An electrical equipment row at an own rate of 1 per mille: the premium in forints is the sum.
void SetElectricalPremium(CTelephely& site, int premium) {
    site.Multiplier[SiteMultiplierSlot::ElectricalEquipment] = 1.0;
    site.EquipmentCategory[0] = 16;
    site.EquipmentOwnRate[0] = 1;
    site.EquipmentSum[0] = premium;
}

void SetSolarPlant(CTelephely& site) {
    site.Solar.ElectricalModule = 1;
    site.Solar.PctDeductibleChoice = 1;
    site.Solar.SumInsured = 20'000;
}

class OfferPage : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }
    // The main window with the "Ajánlat" tab clicked.
    static void Run(const std::function<void(CDialog&, CDlgAjanlat&)>& script) {
        RunMainWindow([&script](CDialog& window) {
            ui::ClickTab(static_cast<CTavrinDlg&>(window).Tabs(), 0);
            script(window, OfferPageOf(window));
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }
    // The offer as the test left it, copied into the page as a load does.
    static void Reload(CDlgAjanlat& page) {
        page.ApplyApprovals();
        page.CopyFromDocument(true);
        page.UpdateData(FALSE);
        page.UpdateControlStates();
    }
};

}  // namespace

TEST_F(OfferPage, ANewPageShowsItsDefaultsAndTheShortLists) {
    Run([](CDialog&, CDlgAjanlat& page) {
        const COleDateTime today = COleDateTime::GetCurrentTime();
        EXPECT_TRUE(IsChecked(page, 1005));
        EXPECT_FALSE(IsChecked(page, 1004));
        EXPECT_EQ(ItemsOf(page, 1006), "50 000 Ft/év|100 000 Ft/év|150 000 Ft/év");
        EXPECT_EQ(ListOf(page, 1006).GetCurSel(), 0);
        EXPECT_EQ(ItemsOf(page, 1015), "12 hónap|9 hónap|6 hónap|3 hónap");
        EXPECT_EQ(ListOf(page, 1015).GetCurSel(), 3);
        EXPECT_TRUE(IsChecked(page, 1038));
        EXPECT_TRUE(IsChecked(page, 1039));
        EXPECT_EQ(ListOf(page, 1056).GetCurSel(), 0);
        struct Limits {
            int id;
            int count;
        };
        for (const Limits& limits : {Limits{1057, 7}, Limits{1092, 3}, Limits{1093, 3}}) {
            SCOPED_TRACE(limits.id);
            EXPECT_EQ(ListOf(page, limits.id).GetCount(), limits.count);
            EXPECT_EQ(ListOf(page, limits.id).GetCurSel(), 1);
        }
        CString limit;
        ListOf(page, 1057).GetLBText(1, limit);
        EXPECT_EQ(limit.Utf8(), "5 M Ft/kár; 15 M Ft/év");
        EXPECT_TRUE(IsChecked(page, 1099));
        EXPECT_EQ(ListOf(page, 1090).GetCurSel(), 1);  // "Negyedéves"
        EXPECT_EQ(ListOf(page, 1091).GetCurSel(), 1);  // "Csekk"
        EXPECT_EQ(ListOf(page, 1112).GetCurSel(), 0);  // "---"
        for (const COleDateTime* date : {&page.m_InsuranceStart, &page.m_InsuranceEnd, &page.m_CoverStart}) {
            EXPECT_EQ(date->GetYear(), today.GetYear());
            EXPECT_EQ(date->GetDayOfYear(), today.GetDayOfYear());
        }
        // The priority-trade values 0, 10 and 5, formatted with a blank before the sign; the
        // resource lists without one.
        EXPECT_EQ(ItemsOf(page, 1102), "0 %|10 %|5 %");
        EXPECT_EQ(ListOf(page, 1103).GetCount(), 6);
        EXPECT_EQ(ItemsOf(page, 1070), "0%|5%|10%");
        EXPECT_EQ(ItemsOf(page, 1091), "Inkasszó|Csekk|Átutalás");
        EXPECT_EQ(ListOf(page, 1101).GetCount(), 51);
        for (int id : {1490, 1491, 1492, 1493, 1497, 1503, 1505, 1499}) EXPECT_EQ(TextOf(page, id), "0.00") << id;
        // The multipliers of a new offer, and the courier-robbery rate before its multiplier.
        EXPECT_EQ(TextOf(page, 1108), "0.85");
        EXPECT_EQ(TextOf(page, 1203), "0.70");
        for (int id : {1107, 1202, 1204, 1205, 1206, 1207}) EXPECT_EQ(TextOf(page, id), "1.00") << id;
        EXPECT_EQ(TextOf(page, 1024), "7.50");
        EXPECT_FALSE(page.GetDlgItem(1123)->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(1106)->IsWindowVisible());
        EXPECT_FALSE(page.GetDlgItem(1101)->IsWindowVisible());
    });
}

TEST_F(OfferPage, Screenshots) {
    Run([](CDialog& window, CDlgAjanlat& page) {
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/offer_page_517_top.png")));
        ui::DragVerticalThumb(page, 600);
        EXPECT_TRUE(ui::SaveScreenshot(window, CString(CORVA_TEST_OUTPUT_DIR "/offer_page_517_middle.png")));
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
        const char* property;      // 1305
        COLORREF propertyColour;
        const char* total;         // 1327
        const char* contract;      // 1331 and the main window's label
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
            EXPECT_EQ(TextOf(page, 1305), c.property);
            EXPECT_EQ(ColourOf(page, 1305), c.propertyColour);
            EXPECT_EQ(TextOf(page, 1327), c.total);
            EXPECT_EQ(TextOf(page, 1331), c.contract);
            EXPECT_EQ(ColourOf(page, 1331), c.contractColour);
            EXPECT_EQ(TextOf(window, 1116), std::string("Díj:") + c.contract);
            EXPECT_EQ(ColourOf(window, 1116), c.contractColour);
        }
    });
}
