// The site sheet's input handlers, worked as a person works a site page of the main window: typed
// amounts, the rows that a choice enables or clears, the limit checks with their messages, the
// postal code with the settlement picker, the information button and the keys.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>

#include <map>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/controls/CQVNCurrencyEdit.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CEdit.h"
#include "platform/gui/CListBox.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/testing/TestServices.h"
#include "app/shell/PageTransfer.h"
#include "document/CTavrin.h"
#include "site/CDlgTelephely.h"
#include "site/SiteSheetIds.h"
#include "app/shell/MainWindowIds.h"
#include "tests/document/RecordFileSupport.h"

namespace {

using namespace shell_test;
using namespace site_sheet;
using main_window::kInsertSiteButton;

// What the editors say of an entry that would take a sum beyond the largest a site holds.
constexpr const char* kSumBeyondTheLargest =
    "Egy biztosítási összeg legfeljebb 999.999.999 eFt lehet.\n"
    "A beírt értékkel az összeg ezt meghaladná, ezért a program nem vette fel.";


std::string TextOf(const CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text.Utf8();
}

bool IsEnabled(const CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
bool IsReadOnly(const CWnd& page, int id) { return (page.GetDlgItem(id)->GetStyle() & ES_READONLY) != 0; }
bool IsTicked(const CWnd& page, int id) { return static_cast<CButton*>(page.GetDlgItem(id))->GetCheck() == BST_CHECKED; }
int SelectionOf(const CWnd& page, int id) { return static_cast<CComboBox*>(page.GetDlgItem(id))->GetCurSel(); }
double ValueOf(CWnd& page, int id) { return static_cast<CQVNCurrencyEdit*>(page.GetDlgItem(id))->GetValue(); }

class SiteInput : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_ProductInfoShown = 1;
    }
    void TearDown() override {
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
        ShellTest::TearDown();
    }

    // The main window with `sites` sites; `prepare` fills the records before the pages show them.
    // The script gets the page of site `site`, its tab selected as a person would.
    static void OnSitePage(int sites, int site, const std::function<void()>& prepare,
                           const std::function<void(CDialog&, CDlgTelephely&)>& script) {
        RunMainWindow([&](CDialog& window) {
            CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
            for (int i = 1; i < sites; ++i) ui::Click(window, kInsertSiteButton);
            if (prepare) prepare();
            for (int i = 0; i < sites; ++i) {
                auto& page = static_cast<CDlgTelephely&>(*tabs.GetPage(i + 1));
                page.CopyFromDocument(true);
                page.UpdateData(FALSE);
            }
            ui::ClickTab(tabs, site + 1);
            script(window, static_cast<CDlgTelephely&>(*tabs.GetPage(site + 1)));
            if (!window.HasEnded()) window.EndDialog(IDCANCEL);
        }, nullptr);
    }
    static void OnSitePage(const std::function<void(CDialog&, CDlgTelephely&)>& script) {
        OnSitePage(1, 0, nullptr, script);
    }
};

}  // namespace

// ---- Amounts ----

// Every amount typed key by key reaches its own field of the working copy whole (the re-show after
// each key leaves the edit and its caret alone), and an amount the program empties stores 0.
TEST_F(SiteInput, TypedAmountsReachTheirFieldsAndAnEmptiedEditStoresZero) {
    struct Field {
        int id;
        const char* name;
        int& (*of)(SiteSheetFields&);
    };
    const Field fields[] = {
        {kPropertySumIds[0], "own building", [](SiteSheetFields& f) -> int& { return f.BuildingOwn; }},
        {kPropertySumIds[1], "own machinery", [](SiteSheetFields& f) -> int& { return f.MachineryOwn; }},
        {kPropertySumIds[2], "own stock", [](SiteSheetFields& f) -> int& { return f.StockOwn; }},
        {kPropertySumIds[3], "cash", [](SiteSheetFields& f) -> int& { return f.CashSum; }},
        {kPropertySumIds[4], "incidental costs", [](SiteSheetFields& f) -> int& { return f.AdditionalCosts; }},
        {kPropertySumIds[5], "foreign building", [](SiteSheetFields& f) -> int& { return f.BuildingForeign; }},
        {kPropertySumIds[6], "foreign machinery", [](SiteSheetFields& f) -> int& { return f.MachineryForeign; }},
        {kPropertySumIds[7], "foreign stock", [](SiteSheetFields& f) -> int& { return f.StockForeign; }},
        {kComputerSumIds[0], "computer row 1", [](SiteSheetFields& f) -> int& { return f.ComputerSum[0]; }},
        {kComputerSumIds[2], "computer row 3", [](SiteSheetFields& f) -> int& { return f.ComputerSum[2]; }},
    };
    OnSitePage([&](CDialog&, CDlgTelephely& page) {
        for (const Field& each : fields) {
            SCOPED_TRACE(each.name);
            ui::Type(page, each.id, "1234567");
            EXPECT_EQ(each.of(page.m_Fields), 1234567);
            EXPECT_EQ(ValueOf(page, each.id), 1234567.0);
            page.SetDlgItemText(each.id, "");
            EXPECT_EQ(each.of(page.m_Fields), 0);
        }
    });
}

// While an amount is typed the page shows only what changed: the site's name and address, whose
// texts stay as they were, are neither drawn again nor given their texts anew (which would put
// their carets back to the start), while the row's sum and the main window's premium follow every
// key and are drawn.
TEST_F(SiteInput, TypingAnAmountLeavesTheUnchangedTextsAlone) {
    OnSitePage(1, 0, [] {
        CTelephely& site = g_Offer.Sites[0];
        site.Address.Name = "Kovács és Társa Bt";
        site.Address.Street = "Fő utca 12.";
        site.Address.Town = "Szeged";
        site.Address.PostalCode = 6720;
    }, [](CDialog& window, CDlgTelephely& page) {
        struct Paints : QObject {
            std::map<QObject*, int> count;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint) ++count[watched];
                return false;
            }
        } paints;
        const int unchanged[] = {kSiteNameId, kStreetId, kTownId, kPostalCodeId};
        std::map<int, std::string> texts;
        for (const int id : unchanged) {
            texts[id] = TextOf(page, id);
            WidgetOf<QLineEdit>(page.GetDlgItem(id))->setCursorPosition(3);
            page.GetDlgItem(id)->m_hWnd->widget->installEventFilter(&paints);
        }
        QWidget* stockSum = page.GetDlgItem(kStockSumLabelId)->m_hWnd->widget;
        stockSum->installEventFilter(&paints);
        QApplication::processEvents();
        paints.count.clear();
        const CString premium = window.GetDlgItem(main_window::kPremiumLabel)->GetWindowText();

        ui::Type(page, kPropertySumIds[2], "25");
        QApplication::processEvents();

        EXPECT_EQ(TextOf(page, kStockSumLabelId), "25");
        EXPECT_GT(paints.count[stockSum], 0) << "the row's sum is drawn";
        EXPECT_NE(window.GetDlgItem(main_window::kPremiumLabel)->GetWindowText(), premium);
        for (const int id : unchanged) {
            SCOPED_TRACE(id);
            QWidget* edit = page.GetDlgItem(id)->m_hWnd->widget;
            EXPECT_EQ(paints.count[edit], 0);
            EXPECT_EQ(static_cast<QLineEdit*>(edit)->cursorPosition(), 3);
            EXPECT_EQ(TextOf(page, id), texts[id]);
        }
    });
}

// A keystroke in an amount draws anew only the spots that changed (the typed amount, the figures
// that follow it, with the tab's frame and the section boxes under them): what the window then
// shows is exactly what drawing the whole window at once shows, for sums in different sections.
TEST_F(SiteInput, TypingAnAmountShowsWhatTheWholeWindowDrawnAtOnceShows) {
    OnSitePage([](CDialog& window, CDlgTelephely& page) {
        const int flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);  // a caret that does not blink between two pictures
        QWidget* top = window.m_hWnd->widget->window();
        auto shown = [top] {
            QApplication::processEvents();
            return top->screen()->grabWindow(top->winId()).toImage();
        };
        auto wholeDrawn = [top, &shown] {
            top->repaint();
            return shown();
        };
        using namespace site_sheet;
        for (const int id : {kPropertySumIds[2], kPropertySumIds[0], kPropertySumIds[3], kComputerSumIds[0]}) {
            SCOPED_TRACE(id);
            const QImage before = wholeDrawn();
            ui::Type(page, id, "25");
            const QImage typed = shown();
            EXPECT_NE(typed, before) << "the typed amount and its figures are drawn";
            EXPECT_TRUE(typed == wholeDrawn());
            if (id == kPropertySumIds[2]) typed.save(CORVA_TEST_OUTPUT_DIR "/site_page_typed_amount.png");
        }
        QApplication::setCursorFlashTime(flashTime);
    });
}

// A computer sum brings the data-recovery premium back as the computer row now prices it: 2 pieces
// of the basic package 3 at 9 570 Ft are 19 140 Ft while the computers have a premium, 0 without.
// The winery amount relabels the winery's multiplier button from the site's record.
TEST_F(SiteInput, ComputerSumsAndTheWineryAmountRefreshTheirModuleLabels) {
    OnSitePage(1, 0, [] {
        CTelephely& site = g_Offer.Sites[0];
        site.ActivityIndex = ActivityRowOf("1593");
        site.DataRecovery.RowCover[0] = 1;
        site.DataRecovery.RowPieces[0] = 2;
    }, [](CDialog&, CDlgTelephely& page) {
        ui::Type(page, kComputerSumIds[0], "500");
        EXPECT_EQ(TextOf(page, kDataRecoveryPremiumLabelId), "19.140");
        page.SetDlgItemText(kComputerSumIds[0], "");
        EXPECT_EQ(TextOf(page, kDataRecoveryPremiumLabelId), "0");

        g_Offer.Sites[0].Winery.PremiumFactor = 1.25;  // as the module dialog leaves it
        page.ApplyApprovals();  // the winery's fields open for its activity, as after a load
        ui::Type(page, kWineryAmountId, "1000");
        EXPECT_EQ(page.m_Fields.WineryAmount, 1000);
        EXPECT_EQ(TextOf(page, kWineryMultiplierButtonId), "1.25");
    });
}

// ---- Rows enabled by a choice ----

// Row 2 of the equipment: the off-tariff category opens the own rate at "0" and takes what is
// typed there; a tariff category locks it at 0 and ignores changes; "---" empties the row.
TEST_F(SiteInput, EquipmentCategoryEnablesTheRowAndTheOwnRateOnlyOffTariff) {
    g_ApprovalFlagsA |= 1 << 24;  // "99 Egyéb" offered
    OnSitePage([](CDialog&, CDlgTelephely& page) {
        const SiteSheetFields& f = page.m_Fields;
        const int row[] = {kEquipmentSumIds[1], kEquipmentPiecesIds[1], kEquipmentNameIds[1], kEquipmentYearIds[1]};
        ui::ChooseItem(page, kEquipmentCategoryIds[1], 16);
        for (const int id : row) EXPECT_TRUE(IsEnabled(page, id)) << id;
        EXPECT_FALSE(IsReadOnly(page, kOwnRateIds[1]));
        EXPECT_EQ(TextOf(page, kOwnRateIds[1]), "0");
        page.SetDlgItemText(kOwnRateIds[1], "");
        ui::Type(page, kOwnRateIds[1], "35");
        EXPECT_EQ(f.EquipmentCategory[1], 16);
        EXPECT_EQ(f.EquipmentOwnRate[1], 35);

        ui::ChooseItem(page, kEquipmentCategoryIds[1], 3);
        EXPECT_TRUE(IsReadOnly(page, kOwnRateIds[1]));
        EXPECT_EQ(f.EquipmentCategory[1], 3);
        EXPECT_EQ(f.EquipmentOwnRate[1], 0);
        page.SetDlgItemText(kOwnRateIds[1], "12");  // a tariff row's rate is not the user's
        EXPECT_EQ(f.EquipmentOwnRate[1], 0);

        ui::Type(page, kEquipmentSumIds[1], "800");
        ui::Type(page, kEquipmentPiecesIds[1], "2");
        ui::Type(page, kEquipmentNameIds[1], "Hűtőkamra");
        ui::Type(page, kEquipmentYearIds[1], "2019");
        EXPECT_EQ(f.EquipmentSum[1], 800);
        EXPECT_EQ(f.EquipmentName[1].Utf8(), "Hűtőkamra");

        ui::ChooseItem(page, kEquipmentCategoryIds[1], 0);
        EXPECT_EQ(f.EquipmentCategory[1], 0);
        EXPECT_EQ(f.EquipmentSum[1], 0);
        EXPECT_EQ(f.EquipmentPiecesText[1], "");
        EXPECT_EQ(f.EquipmentName[1], "");
        EXPECT_EQ(f.EquipmentYear[1], "");
        EXPECT_EQ(f.EquipmentOwnRate[1], 0);
        for (const int id : row) {
            EXPECT_FALSE(IsEnabled(page, id)) << id;
            EXPECT_EQ(TextOf(page, id), "") << id;
        }
        EXPECT_TRUE(IsReadOnly(page, kOwnRateIds[1]));
        // The other rows keep what they had.
        EXPECT_EQ(f.EquipmentCategory[0], 0);
        EXPECT_FALSE(IsEnabled(page, kEquipmentSumIds[0]));
    });
    g_ApprovalFlagsA = 0;
}

// A glass kind opens the row's area and unit price; "---" sets both to 0 and closes them.
TEST_F(SiteInput, GlassKindOpensAndClearsItsRow) {
    OnSitePage([](CDialog&, CDlgTelephely& page) {
        const SiteSheetFields& f = page.m_Fields;
        ui::ChooseItem(page, kGlassKindIds[1], 1);  // row 2
        EXPECT_TRUE(IsEnabled(page, kGlassAreaIds[1]));
        EXPECT_TRUE(IsEnabled(page, kGlassPriceIds[1]));
        ui::Type(page, kGlassAreaIds[1], "12");
        ui::Type(page, kGlassPriceIds[1], "30");
        EXPECT_EQ(f.GlassKind[1], 1);
        EXPECT_EQ(f.GlassArea[1], 12);
        EXPECT_EQ(f.GlassUnitPrice[1], 30);

        ui::ChooseItem(page, kGlassKindIds[1], 0);
        EXPECT_EQ(f.GlassKind[1], 0);
        EXPECT_EQ(f.GlassArea[1], 0);
        EXPECT_EQ(f.GlassUnitPrice[1], 0);
        EXPECT_FALSE(IsEnabled(page, kGlassAreaIds[1]));
        EXPECT_FALSE(IsEnabled(page, kGlassPriceIds[1]));
        EXPECT_EQ(TextOf(page, kGlassAreaIds[1]), "");
        EXPECT_EQ(TextOf(page, kGlassPriceIds[1]), "");
    });
}

// A glass row's area times its unit price is a sum insured of 999 999 999 eFt at the most: the key
// that would take it beyond is refused, with the message, and the field and the row go back to
// what the field held when this entry began (when it took the focus), not to the digits typed
// before the refused key; the row's sum shows whole.
TEST_F(SiteInput, AGlassRowStaysWithinTheLargestSum) {
    OnSitePage([](CDialog&, CDlgTelephely& page) {
        const SiteSheetFields& f = page.m_Fields;
        ui::ChooseItem(page, kGlassKindIds[0], 1);
        ui::Type(page, kGlassAreaIds[0], "999999999");
        ui::Type(page, kGlassPriceIds[0], "1");
        EXPECT_EQ(TextOf(page, kGlassSumLabelIds[0]), "999.999.999");
        ui::Focus(page, kGlassAreaIds[0]);
        ui::Focus(page, kGlassPriceIds[0]);
        ui::PressKey(VK_END);
        doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
        ui::Type(page, kGlassPriceIds[0], "0");
        EXPECT_EQ(f.GlassUnitPrice[0], 1);
        EXPECT_EQ(ValueOf(page, kGlassPriceIds[0]), 1.0);
        EXPECT_EQ(f.GlassArea[0], 999'999'999);

        ui::ChooseItem(page, kGlassKindIds[1], 1);
        ui::Type(page, kGlassPriceIds[1], "999999999");
        doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
        ui::Type(page, kGlassAreaIds[1], "9");
        EXPECT_EQ(f.GlassArea[1], 0);
        EXPECT_EQ(f.GlassUnitPrice[1], 999'999'999);
        EXPECT_EQ(TextOf(page, kGlassSumLabelIds[1]), "0");

        // 10 m² at 999 999 999: the ninth key is refused and the price is empty again, as when
        // the entry began.
        ui::ChooseItem(page, kGlassKindIds[2], 1);
        ui::Type(page, kGlassAreaIds[2], "10");
        doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
        ui::Type(page, kGlassPriceIds[2], "999999999");
        EXPECT_EQ(f.GlassUnitPrice[2], 0);
        EXPECT_EQ(ValueOf(page, kGlassPriceIds[2]), 0.0);
        EXPECT_EQ(TextOf(page, kGlassSumLabelIds[2]), "0");

        // 20 m² at 5, then the price taken up again and nines typed after the 5: at 59 999 999
        // the row would hold 1 199 999 980; the price is 5 again, the row 100.
        ui::ChooseItem(page, kGlassKindIds[3], 1);
        ui::Type(page, kGlassPriceIds[3], "5");
        ui::Type(page, kGlassAreaIds[3], "20");
        ui::Focus(page, kGlassPriceIds[3]);
        ui::PressKey(VK_END);
        doubles::MessageBoxes().ExpectExactly(IDOK, kSumBeyondTheLargest);
        ui::Type(page, kGlassPriceIds[3], "9999999");
        EXPECT_EQ(f.GlassUnitPrice[3], 5);
        EXPECT_EQ(ValueOf(page, kGlassPriceIds[3]), 5.0);
        EXPECT_EQ(TextOf(page, kGlassSumLabelIds[3]), "100");
    });
}

// A laptop row may carry the transport cover; "nem laptop" takes it away, tick and flag.
TEST_F(SiteInput, OnlyALaptopRowKeepsItsTransportCover) {
    OnSitePage(1, 0, [] {
        CTelephely& site = g_Offer.Sites[0];
        site.ComputerKind = {2, 2, 0};
        site.ComputerTransport = {1, 1, 0};
    }, [](CDialog&, CDlgTelephely& page) {
        const SiteSheetFields& f = page.m_Fields;
        page.ApplyApprovals();  // the laptop rows from the record, as after a load
        ASSERT_TRUE(IsTicked(page, kTransportBoxIds[0]));
        ASSERT_TRUE(IsEnabled(page, kTransportBoxIds[0]));

        ui::ChooseItem(page, kLaptopListIds[0], 1);  // "nem laptop"
        EXPECT_FALSE(IsTicked(page, kTransportBoxIds[0]));
        EXPECT_FALSE(IsEnabled(page, kTransportBoxIds[0]));
        EXPECT_EQ(f.ComputerKind[0], 1);
        EXPECT_EQ(f.ComputerTransport[0], 0);
        EXPECT_EQ(f.ComputerTransport[1], 1);  // row 2 untouched

        ui::ChooseItem(page, kLaptopListIds[2], 2);  // row 3 becomes a laptop: the box opens, unticked
        EXPECT_TRUE(IsEnabled(page, kTransportBoxIds[2]));
        ui::Click(page, kTransportBoxIds[2]);
        EXPECT_EQ(f.ComputerKind[2], 2);
        EXPECT_EQ(f.ComputerTransport[2], 1);
        ui::Click(page, kTransportBoxIds[2]);
        EXPECT_EQ(f.ComputerTransport[2], 0);
    });
}

// ---- Limits checked on choosing ----

// The first-loss share judges its new choice against the covered machinery and stock (cash never
// counts): 40 % of 5 000 is kept, 25 % of it refused with the framework's warning and the 40 %
// back in the list.
TEST_F(SiteInput, BurglaryShareBelowTwoMillionIsRefused) {
    struct Case {
        const char* what;
        int machinery, stock, cash;
        bool refused;  // 25 %
    };
    const Case cases[] = {
        {"5 000: 1 250", 2000, 3000, 0, true},
        {"8 000: 2 000", 2000, 6000, 0, false},
        {"cash does not count", 0, 5000, 100000, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OnSitePage(1, 0, [&each] {
            CTelephely& site = g_Offer.Sites[0];
            site.MachineryOwn = each.machinery;
            site.StockOwn = each.stock;
            site.CashSum = each.cash;
        }, [&each](CDialog&, CDlgTelephely& page) {
            ui::ChooseItem(page, kShareListId, 1);  // 40 %
            EXPECT_EQ(page.m_Fields.FirstRiskShare, 1);
            if (each.refused) doubles::MessageBoxes().ExpectExactly(IDOK, "A kártérítési limit nem lehet kevesebb 2 MFt-nál!");
            ui::ChooseItem(page, kShareListId, 2);  // 25 %
            if (each.refused) {
                ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
                EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
            }
            doubles::MessageBoxes().Finish();
            EXPECT_EQ(page.m_Fields.FirstRiskShare, each.refused ? 1 : 2);
            EXPECT_EQ(SelectionOf(page, kShareListId), each.refused ? 1 : 2);
        });
    }
}

// The winery limit may be at most a fifth of the stock value: with no stock value every limit is
// taken; 5 000 eFt on 10 000 is refused and the list goes back to "---".
TEST_F(SiteInput, WineryLimitAboveAFifthOfTheStockIsRefused) {
    struct Case {
        const char* what;
        int amount;
        std::vector<int> choices;
        bool refused;
    };
    const Case cases[] = {
        {"no stock value", 0, {1, 2, 3, 4, 5, 6, 7}, false},
        {"5 000 on 10 000", 10000, {3}, true},
        {"2 000 on 10 000", 10000, {2}, false},
    };
    g_UserMode = UserMode::HeadOffice;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OnSitePage(1, 0, [&each] {
            CTelephely& site = g_Offer.Sites[0];
            site.ActivityIndex = ActivityRowOf("1593");
            site.Winery.Amount = each.amount;
        }, [&each](CDialog&, CDlgTelephely& page) {
            page.ApplyApprovals();  // the winery's fields open for its activity, as after a load
            for (const int choice : each.choices) {
                if (each.refused)
                    doubles::MessageBoxes().ExpectExactly(IDOK, "A kártérítési limit maximum a készletérték 20%-a lehet.");
                ui::ChooseItem(page, kWineryLimitListId, choice);
                doubles::MessageBoxes().Finish();
                EXPECT_EQ(page.m_Fields.WineryLimit, each.refused ? 0 : choice);
                EXPECT_EQ(SelectionOf(page, kWineryLimitListId), each.refused ? 0 : choice);
            }
        });
    }
}

// Above 20 000 eFt a limit waits for head office: an agent sees no rate and no premium for it.
TEST_F(SiteInput, AnAgentSeesNoRateForAHighWineryLimit) {
    OnSitePage(1, 0, [] {
        CTelephely& site = g_Offer.Sites[0];
        site.ActivityIndex = ActivityRowOf("1593");
        site.Winery.Amount = 1000000;
    }, [](CDialog&, CDlgTelephely& page) {
        page.ApplyApprovals();  // the winery's fields open for its activity, as after a load
        ui::ChooseItem(page, kWineryLimitListId, 5);
        EXPECT_EQ(page.m_Fields.WineryLimit, 5);
        EXPECT_EQ(TextOf(page, kWineryRateLabelId), "0.00");
        EXPECT_EQ(TextOf(page, kWineryPremiumLabelId), "0");
    });
}

// The winery's limit is in thousands of forints: the page names each limit chosen as the printed
// site sheet does.
TEST_F(SiteInput, TheWineryLimitReadsAsPrinted) {
    g_UserMode = UserMode::HeadOffice;
    OnSitePage(1, 0, [] {
        CTelephely& site = g_Offer.Sites[0];
        site.ActivityIndex = ActivityRowOf("1593");
        site.Winery.Amount = 1'000'000;  // every limit within a fifth of the stock
    }, [](CDialog& window, CDlgTelephely& page) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        page.ApplyApprovals();  // the winery's fields open for its activity, as after a load
        for (int limit = 1; limit <= 7; ++limit) {
            ui::ChooseItem(page, kWineryLimitListId, limit);
            CopyPageToDocument(tabs, 1, true);
            const CString printed = g_Offer.GetSiteSheet2FieldText(0, 205);
            EXPECT_EQ(printed.Right(10), "eFt/kár/év") << limit;
            EXPECT_EQ(TextOf(page, kSummaryWineryLimitId), printed.Utf8()) << limit;
        }
        // The site's summary, at the page's end, with the longest limit.
        for (int step = 0; step < 40; ++step) ui::UseVerticalScrollBar(page, SB_PAGEDOWN);
        EXPECT_TRUE(ui::SaveScreenshot(page, CORVA_TEST_OUTPUT_DIR "/site_page_winery_limit.png"));
    });
}

// ---- Postal code ----

namespace postal {

constexpr UINT kPicker = 109;
constexpr int kPickerList = 1106;
constexpr const char* kUnknown = "A megadott irányítószámhoz nem tartozik település.";
constexpr const char* kBefore = "Régi";  // the settlement before each case, in a town ("város")

enum class Picker { None, Choose, Esc };

struct Step {
    const char* typed;  // typed key by key into the emptied field; nullptr: entered and left only
    Picker picker;
    int row;            // the picker's row chosen
    const char* message;
    const char* code;
    const char* settlement;
    int location;       // 0 "város", 1 "vidék"
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

// Leaves the postal code for the street; the lookup runs once the focus has settled.
void Leave(CWnd& page) {
    ui::Focus(page, kStreetId);
    ui::ProcessPostedMessages();
}

}  // namespace postal

// Leaving the postal code looks it up: one settlement fills the field and sets the risk location
// by the town; several open the picker under the settlement field only for a code typed anew; a
// code without a settlement leaves the site with code 0, no settlement and "vidék", with the
// message for a code above 0. The working copy takes what the fields then show.
TEST_F(SiteInput, LeavingThePostalCodeLooksUpTheSettlementAndTheRiskLocation) {
    using namespace postal;
    const std::vector<Case> cases = {
        {"one settlement, a town", {{"1052", Picker::None, 0, nullptr, "1052", "Budapest", 0}}},
        {"one settlement, a village", {{"7011", Picker::None, 0, nullptr, "7011", "Alap", 1}}},
        {"typed anew, several: the picker; leaving again keeps the choice",
         {{"7914", Picker::Choose, 1, nullptr, "7914", "Bánfa", 1}, {nullptr, Picker::None, 0, nullptr, "7914", "Bánfa", 1}}},
        {"Esc keeps the settlement, and leaving again offers the picker again",
         {{"7914", Picker::Esc, 0, nullptr, "7914", kBefore, 1}, {nullptr, Picker::Choose, 2, nullptr, "7914", "Katádfa", 1}}},
        {"an unknown code", {{"9999", Picker::None, 0, kUnknown, "0", "", 1}}},
        {"a code beyond the int range", {{"99999999999", Picker::None, 0, kUnknown, "0", "", 1}}},
        {"0", {{"0", Picker::None, 0, nullptr, "0", "", 1}}},
        {"empty", {{"", Picker::None, 0, nullptr, "0", "", 1}}},
    };
    OnSitePage([&cases](CDialog&, CDlgTelephely& page) {
        const SiteSheetFields& f = page.m_Fields;
        for (const Case& each : cases) {
            SCOPED_TRACE(each.name);
            page.m_Fields.BurglaryLocation = 0;
            page.UpdateData(FALSE);
            page.SetDlgItemText(kTownId, kBefore);
            page.SetDlgItemText(kPostalCodeId, "");
            for (const Step& step : each.steps) {
                if (step.picker != Picker::None) {
                    CRect field;
                    page.GetDlgItem(kTownId)->GetWindowRect(&field);
                    doubles::Dialogs().Expect(kPicker, [field, &step](CDialog& picker) {
                        CRect window;
                        picker.GetWindowRect(&window);
                        EXPECT_EQ(window.TopLeft(), CPoint(field.left, field.bottom));
                        auto* list = static_cast<CListBox*>(picker.GetDlgItem(kPickerList));
                        ASSERT_EQ(list->GetCount(), 3);
                        EXPECT_EQ(list->GetCurSel(), 0);
                        if (step.picker == Picker::Esc) return ui::PressKey(VK_ESCAPE);
                        ui::ClickRow(picker, kPickerList, step.row);
                        ui::Click(picker, IDOK);
                    });
                }
                if (step.message) doubles::MessageBoxes().ExpectExactly(IDOK, step.message);
                if (step.typed) ui::Type(page, kPostalCodeId, step.typed);
                else ui::Focus(page, kPostalCodeId);
                Leave(page);
                doubles::Dialogs().Finish();
                doubles::MessageBoxes().Finish();
                EXPECT_EQ(TextOf(page, kPostalCodeId), step.code);
                EXPECT_EQ(TextOf(page, kTownId), step.settlement);
                EXPECT_EQ(SelectionOf(page, kBurglaryLocationId), step.location);
                EXPECT_EQ(f.PostalCode, atoi(step.code));
                EXPECT_EQ(f.Town.Utf8(), step.settlement);
                EXPECT_EQ(f.BurglaryLocation, step.location);
            }
        }
    });
}

// A code that arrives whole never opens the picker, and with several settlements the settlement
// stays: the site's own code shown from the record, or a code put into the field at once.
TEST_F(SiteInput, ACodeThatArrivesWholeOpensNoPicker) {
    using namespace postal;
    OnSitePage(1, 0, [] {
        g_Offer.Sites[0].Address.PostalCode = 7914;
        g_Offer.Sites[0].Address.Town = "Katádfa";
    }, [](CDialog& window, CDlgTelephely& page) {
        // Something typed earlier armed the lookup; loading the offer disarms it.
        page.SetDlgItemText(kPostalCodeId, "");
        CopyDocumentToPage(static_cast<CTavrinDlg&>(window).Tabs(), 1, true);
        ui::Focus(page, kPostalCodeId);
        Leave(page);
        EXPECT_EQ(TextOf(page, kPostalCodeId), "7914");
        EXPECT_EQ(TextOf(page, kTownId), "Katádfa");

        page.SetDlgItemText(kPostalCodeId, "7914");  // pasted over itself
        ui::Focus(page, kPostalCodeId);
        Leave(page);
        EXPECT_EQ(TextOf(page, kTownId), "Katádfa");
        EXPECT_EQ(page.m_Fields.Town, "Katádfa");
    });
}

// The picker opens under the settlement field of the page, in the main window.
TEST_F(SiteInput, PickerUnderTheSettlementFieldScreenshot) {
    using namespace postal;
    OnSitePage([](CDialog& window, CDlgTelephely& page) {
        ui::Type(page, kSiteNameId, "Raktár");
        ui::Type(page, kStreetId, "Fő utca 1.");
        doubles::Dialogs().Expect(kPicker, [&window](CDialog& picker) {
            EXPECT_TRUE(ui::SaveScreenshotWithPopup(window, picker, CORVA_TEST_OUTPUT_DIR "/site_page_settlement_picker.png"));
            ui::Click(picker, IDOK);
        });
        page.SetDlgItemText(kPostalCodeId, "");
        ui::Type(page, kPostalCodeId, "7914");
        Leave(page);
        doubles::Dialogs().Finish();
        EXPECT_EQ(TextOf(page, kTownId), "Rózsafa");
    });
}

// ---- A person's work on a site page ----

// On the second of two site pages: a code of three settlements typed and left, one of them
// chosen; sums typed; an equipment category and a glass kind chosen and their rows filled; the
// machinery cover of burglary taken off, so that the stock alone carries no share; the cover
// ticked again, a share too small refused and a share the movables carry taken. Switching to the
// offer tab leaves all of it in the second site's record, and the first site's record as it was.
TEST_F(SiteInput, APersonsWorkOnASitePageReachesItsSiteRecord) {
    OnSitePage(2, 1, nullptr, [](CDialog& window, CDlgTelephely& page) {
        doubles::Dialogs().Expect(109, [](CDialog& picker) {
            ui::ClickRow(picker, postal::kPickerList, 1);
            ui::Click(picker, IDOK);
        });
        page.SetDlgItemText(kPostalCodeId, "");
        ui::Type(page, kPostalCodeId, "7914");
        postal::Leave(page);
        doubles::Dialogs().Finish();
        EXPECT_EQ(TextOf(page, kTownId), "Bánfa");
        ui::Type(page, kStreetId, "Malom utca 3.");

        ui::Type(page, kPropertySumIds[0], "20000");
        ui::Type(page, kPropertySumIds[1], "3000");
        ui::Type(page, kPropertySumIds[2], "2000");
        ui::ChooseItem(page, kEquipmentCategoryIds[0], 3);
        ui::Type(page, kEquipmentSumIds[0], "800");
        ui::ChooseItem(page, kGlassKindIds[0], 1);
        ui::Type(page, kGlassAreaIds[0], "12");
        ui::Type(page, kGlassPriceIds[0], "30");

        ui::Click(page, kBurglaryMachineryBoxId);  // machinery off: the stock's 2 000 carries no share
        EXPECT_FALSE(IsEnabled(page, kShareListId));
        EXPECT_EQ(SelectionOf(page, kShareListId), 0);
        ui::Click(page, kBurglaryMachineryBoxId);  // machinery on: 25 % of 5 000 is 1 250
        EXPECT_TRUE(IsEnabled(page, kShareListId));
        doubles::MessageBoxes().ExpectExactly(IDOK, "A kártérítési limit nem lehet kevesebb 2 MFt-nál!");
        ui::ChooseItem(page, kShareListId, 2);
        doubles::MessageBoxes().Finish();
        EXPECT_EQ(SelectionOf(page, kShareListId), 0);
        ui::ChooseItem(page, kShareListId, 1);  // 40 % of 5 000 is 2 000

        ui::ClickTab(static_cast<CTavrinDlg&>(window).Tabs(), 0);
        const CTelephely& site = g_Offer.Sites[1];
        EXPECT_EQ(site.Address.PostalCode, 7914);
        EXPECT_EQ(site.Address.Town, "Bánfa");
        EXPECT_EQ(site.Address.Street, "Malom utca 3.");
        EXPECT_EQ(site.BurglaryLocation, 1);
        EXPECT_EQ(site.BuildingOwn, 20000);
        EXPECT_EQ(site.MachineryOwn, 3000);
        EXPECT_EQ(site.StockOwn, 2000);
        EXPECT_EQ(site.EquipmentCategory[0], 3);
        EXPECT_EQ(site.EquipmentSum[0], 800);
        EXPECT_EQ(site.GlassKind[0], 1);
        EXPECT_EQ(site.GlassArea[0], 12);
        EXPECT_EQ(site.GlassUnitPrice[0], 30);
        EXPECT_EQ(site.BurglaryMachinery, 1);
        EXPECT_EQ(site.BurglaryStock, 1);
        EXPECT_EQ(site.FirstRiskShare, 1);

        const CTelephely& first = g_Offer.Sites[0];
        EXPECT_EQ(first.Address.PostalCode, 0);
        EXPECT_EQ(first.Address.Town, "");
        EXPECT_EQ(first.BuildingOwn, 0);
        EXPECT_EQ(first.EquipmentCategory[0], 0);
        EXPECT_EQ(first.GlassKind[0], 0);
        EXPECT_EQ(first.FirstRiskShare, 0);
    });
}

// ---- Information, keys ----

TEST_F(SiteInput, TheInformationButtonTellsWhatComputerCoverIncludes) {
    OnSitePage([](CDialog&, CDlgTelephely& page) {
        doubles::MessageBoxes().ExpectExactly(IDOK,
            "Biztosítható: számítógépek, laptopok, számítástechnikai berendezések\n"
            "Kivéve: Tablet, navigációs berendezések, okos telefonok, mobiltelefonok");
        ui::Click(page, kComputerInfoButtonId);
        doubles::MessageBoxes().Finish();
        EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(kComputerPiecesIds[0]));
    });
}


// Enter and Esc neither close the main window nor press a button on a site page. The clause text
// is the one field that gets Enter: a multi-line edit takes it as a new line.
TEST_F(SiteInput, EnterAndEscDoNothingButEnterGoesToTheClauseText) {
    OnSitePage([](CDialog& window, CDlgTelephely& page) {
        ui::Type(page, kSiteNameId, "Raktár");
        for (const int id : {kSiteNameId, kPropertySumIds[0], kClauseTextId}) {
            for (const WORD key : {VK_RETURN, VK_ESCAPE}) {
                ui::Focus(page, id);
                ui::PressKey(key);
                EXPECT_FALSE(window.HasEnded()) << id << " " << key;
                EXPECT_TRUE(page.IsWindowVisible());
            }
        }
        EXPECT_EQ(TextOf(page, kSiteNameId), "Raktár");

        // The clause text is read-only and rebuilt from the site's clauses on every exchange; opened
        // and cut off from the site here, it shows where Enter goes.
        auto* clause = static_cast<CEdit*>(page.GetDlgItem(kClauseTextId));
        clause->SetReadOnly(FALSE);
        page.SetSiteIndex(5);
        clause->SetWindowText("");
        ui::Type(*clause, "A");
        ui::PressKey(VK_RETURN);
        ui::Type(*clause, "B");
        EXPECT_EQ(TextOf(page, kClauseTextId), "A\r\nB");
        EXPECT_FALSE(window.HasEnded());
        page.SetSiteIndex(0);
    });
}
