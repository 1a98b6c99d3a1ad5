// The main window as the user meets it: its buttons with and without "/kvx", the four tabs, the
// declaration asked for once per run, the about box on Ctrl+F12, the exit question, the KVX box and
// the print command that comes back from a print preview.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FormTestSupport.h"
#include "ShellFixture.h"
#include "app/pages/COfferPage.h"
#include "app/shell/CTavrinApp.h"
#include "app/shell/CViewPrintPreview.h"
#include "app/shell/MainWindowIds.h"
#include "app/shell/AboutBoxIds.h"
#include "app/shell/ProductInfoDialogIds.h"
#include "app/pages/OfferPageIds.h"
#include "site/SiteSheetIds.h"
#include "app/shell/PageTransfer.h"
#include "document/ActivityTable.h"
#include "document/MoneyText.h"
#include "platform/core/FileDialog.h"
#include "platform/core/ModulePath.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CButton.h"
#include "platform/gui/CComboBox.h"
#include "platform/gui/CMenu.h"
#include "platform/gui/CTabCtrl.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/ScriptedPrintDialogs.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/testing/TestServices.h"

namespace {

using namespace shell_test;

constexpr int kKvxBits = (1 << 25) | (1 << 26) | (1 << 27) | (1 << 28);

CRect PlacedRect(CWnd& dialog, int id) {
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

QWidget* WidgetOf(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->m_hWnd->widget; }

CString ScreenshotPath(const char* name) { return CString(CORVA_TEST_OUTPUT_DIR "/") + name; }

class MainWindow : public ShellTest {
protected:
    // The three buttons' template rectangles in pixels.
    static CRect TemplateRect(CDialog& dialog, int x, int cx) {
        return DialogRectToPixels(x, 7, cx, 13, dialog.GetBaseUnits());
    }
};

}  // namespace

TEST_F(MainWindow, WithoutKvxTheButtonsKeepTheirTemplateAndTheFirstSiteIsShown) {
    RunMainWindow([](CDialog& window) {
        EXPECT_EQ(window.GetWindowText(), "Corvalinde 2009 [Corvalinde1.tvd]");
        EXPECT_EQ(window.GetDlgItem(main_window::kSaveButton)->GetWindowText(), "&Mentés...");
        EXPECT_EQ(window.GetDlgItem(main_window::kLoadButton)->GetWindowText(), "&Visszatöltés...");
        EXPECT_EQ(window.GetDlgItem(main_window::kPrintButton)->GetWindowText(), "&Nyomtatás...");
        EXPECT_EQ(PlacedRect(window, main_window::kLoadButton), TemplateRect(window, 326, 49));
        EXPECT_EQ(PlacedRect(window, main_window::kPrintButton), TemplateRect(window, 378, 47));
        EXPECT_FALSE(window.GetDlgItem(main_window::kKvxBox)->IsWindowVisible());
        EXPECT_FALSE(window.GetDlgItem(main_window::kKvxBox)->IsWindowEnabled());
        // The approvals button is there for every level, the agent's too.
        EXPECT_TRUE(window.GetDlgItem(main_window::kApprovalsButton)->IsWindowVisible());
        EXPECT_TRUE(window.GetDlgItem(main_window::kApprovalsButton)->IsWindowEnabled());

        auto& tabs = static_cast<CTabCtrl&>(*window.GetDlgItem(main_window::kTabControl));
        ASSERT_EQ(tabs.GetItemCount(), 4);
        EXPECT_EQ(tabs.GetItemText(0), "Ajánlat");
        EXPECT_EQ(tabs.GetItemText(1), "Részletező_1");
        EXPECT_EQ(tabs.GetItemText(2), "Fedlap");
        EXPECT_EQ(tabs.GetItemText(3), "Általános adatok");
        EXPECT_EQ(tabs.GetCurSel(), 1);
        EXPECT_EQ(GetCurrentTabIndex(), 1);

        CMenu* systemMenu = window.GetSystemMenu(FALSE);
        ASSERT_TRUE(systemMenu);
        ASSERT_EQ(systemMenu->GetMenuItemCount(), 2);
        EXPECT_TRUE(systemMenu->Items()[0].flags & MF_SEPARATOR);
        EXPECT_EQ(systemMenu->Items()[1].id, IDM_ABOUTBOX);
        EXPECT_EQ(systemMenu->Items()[1].text, "Az Corvalinde névjegye");
        EXPECT_FALSE(window.m_hWnd->widget->windowIcon().isNull());
        const QFont premiumFont = WidgetOf(window, main_window::kPremiumLabel)->font();
        EXPECT_EQ(premiumFont.pointSize(), 12);
        EXPECT_TRUE(premiumFont.bold());
        EXPECT_TRUE(ui::SaveScreenshot(window, ScreenshotPath("main_window_102.png")));
        window.EndDialog(IDCANCEL);
    });
}

TEST_F(MainWindow, WithKvxTheThreeButtonsNarrowAndTheBoxFitsBeforeExit) {
    CommandLine::Set("corvalinde", "/kvx");
    RunMainWindow([](CDialog& window) {
        EXPECT_EQ(window.GetDlgItem(main_window::kSaveButton)->GetWindowText(), "Mentés");
        EXPECT_EQ(window.GetDlgItem(main_window::kLoadButton)->GetWindowText(), "Visszatöltés");
        EXPECT_EQ(window.GetDlgItem(main_window::kPrintButton)->GetWindowText(), "Nyomtatás");
        // Widths and shifts in whole pixels, cut toward zero.
        const CRect save = TemplateRect(window, 287, 36), load = TemplateRect(window, 326, 49), print = TemplateRect(window, 378, 47);
        const int loadShift = load.Width() * 12 / 100;
        const int printShift = print.Width() * 12 / 100 + loadShift;
        EXPECT_EQ(PlacedRect(window, main_window::kSaveButton), CRect(save.left, save.top, save.left + save.Width() * 88 / 100, save.bottom));
        EXPECT_EQ(PlacedRect(window, main_window::kLoadButton),
                  CRect(load.left - loadShift, load.top, load.left - loadShift + load.Width() * 88 / 100, load.bottom));
        EXPECT_EQ(PlacedRect(window, main_window::kPrintButton),
                  CRect(print.left - printShift, print.top, print.left - printShift + print.Width() * 88 / 100, print.bottom));
        EXPECT_TRUE(window.GetDlgItem(main_window::kKvxBox)->IsWindowVisible());
        EXPECT_TRUE(window.GetDlgItem(main_window::kKvxBox)->IsWindowEnabled());
        EXPECT_LE(PlacedRect(window, main_window::kPrintButton).right, PlacedRect(window, main_window::kKvxBox).left + 1);
        EXPECT_TRUE(ui::SaveScreenshot(window, ScreenshotPath("main_window_102_kvx.png")));
        window.EndDialog(IDCANCEL);
    });
}

TEST_F(MainWindow, TheDeclarationIsAskedForOncePerRun) {
    int declarations = 0;
    const auto declaration = [&declarations](CDialog& dialog) {
        ++declarations;
        EXPECT_EQ(dialog.GetWindowText(), "IPID");
        EXPECT_FALSE(dialog.GetDlgItem(product_info_dialog::kLinkLabel)->IsWindowVisible());
        const QFont labelFont = WidgetOf(dialog, product_info_dialog::kNeedsAssessedDeclaration)->font();
        EXPECT_EQ(labelFont.pointSize(), 16);
        EXPECT_FALSE(labelFont.bold());
        // In the large font each declaration keeps every line, above the buttons.
        for (int id : {product_info_dialog::kNeedsAssessedDeclaration, product_info_dialog::kDocumentHandedOverDeclaration}) {
            const auto* label = qobject_cast<QLabel*>(WidgetOf(dialog, id));
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << id;
        }
        EXPECT_LE(PlacedRect(dialog, product_info_dialog::kNeedsAssessedDeclaration).bottom,
                  PlacedRect(dialog, product_info_dialog::kDocumentHandedOverDeclaration).top);
        EXPECT_LE(PlacedRect(dialog, product_info_dialog::kDocumentHandedOverDeclaration).bottom, PlacedRect(dialog, IDOK).top);
        // Keys do nothing here: the dialog is worked with the mouse.
        ui::Focus(dialog, IDOK);
        for (WORD key : {VK_ESCAPE, VK_RETURN, VK_F1, VK_SPACE}) ui::PressKey(key);
        EXPECT_FALSE(dialog.HasEnded());
        EXPECT_TRUE(ui::SaveScreenshot(dialog, ScreenshotPath("declaration_236.png")));
        ui::Click(dialog, IDOK);
    };
    const auto close = [](CDialog& window) { window.EndDialog(IDCANCEL); };
    EXPECT_EQ(RunMainWindow(close, declaration), IDCANCEL);
    EXPECT_EQ(g_ProductInfoShown, 1);
    RunMainWindow(close, nullptr);
    EXPECT_EQ(declarations, 1);
}

// The start shows the main window drawn before the declaration is made over it.
TEST_F(MainWindow, TheWindowIsOnTheScreenBeforeTheDeclarationOpens) {
    bool shownFirst = false;
    const auto declaration = [&shownFirst](CDialog& dialog) {
        // The declaration belongs to the main window.
        const QWidget* owner = dialog.m_hWnd->widget->parentWidget();
        const QWindow* main = owner ? owner->windowHandle() : nullptr;
        shownFirst = main && main->isExposed();
        ui::Click(dialog, IDOK);
    };
    RunMainWindow([](CDialog& window) { window.EndDialog(IDCANCEL); }, declaration);
    EXPECT_TRUE(shownFirst);
}

// ... and drawn: the window, its premium and the site page it shows have been painted by then.
TEST_F(MainWindow, TheWindowIsPaintedBeforeTheDeclarationOpens) {
    struct Paints : QObject {
        std::set<QObject*> painted;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) painted.insert(watched);
            return false;
        }
    } paints;
    qApp->installEventFilter(&paints);
    std::vector<std::string> unpainted;
    const auto declaration = [&](CDialog& dialog) {
        CWnd& main = HWND__::Of(dialog.m_hWnd->widget->parentWidget())->Target();
        auto& tabs = static_cast<CTavrinDlg&>(main).Tabs();
        const std::pair<const char*, CWnd*> expected[] = {
            {"window", &main},
            {"premium", main.GetDlgItem(main_window::kPremiumLabel)},
            {"tabs", main.GetDlgItem(main_window::kTabControl)},
            {"site name", tabs.GetPage(1)->GetDlgItem(site_sheet::kSiteNameId)},
        };
        for (const auto& [name, wnd] : expected)
            if (!paints.painted.contains(wnd->m_hWnd->widget)) unpainted.emplace_back(name);
        ui::Click(dialog, IDOK);
    };
    RunMainWindow([](CDialog& window) { window.EndDialog(IDCANCEL); }, declaration);
    qApp->removeEventFilter(&paints);
    EXPECT_EQ(unpainted, std::vector<std::string>{});
}

// Closing the declaration ends the program at once: no exit question, even for a changed offer.
TEST_F(MainWindow, CancellingTheDeclarationEndsTheProgramUnasked) {
    g_Config.ApproverName1 = "Kovács Éva";  // the offer now differs from the saved one
    // Only the declaration is scripted: the main window ends before a person could work it.
    doubles::Dialogs().Expect(kDeclaration, [](CDialog& dialog) { dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE); });
    CTavrinDlg window;
    EXPECT_EQ(window.DoModal(), IDCANCEL);
    EXPECT_EQ(doubles::Dialogs().Shown(), (std::vector<UINT>{kMainWindow, kDeclaration}));
    EXPECT_TRUE(doubles::MessageBoxes().Shown().empty());
}

TEST_F(MainWindow, TheDeclarationSavesTheProductInformationAndOffersToOpenIt) {
    const std::string target = (folder / "termekismerteto.pdf").string();
    doubles::FileDialogs().ExpectPath(target.c_str());
    doubles::MessageBoxes().Expect(IDYES, "Megnyitja");
    RunMainWindow([](CDialog& window) { window.EndDialog(IDCANCEL); },
                  [](CDialog& dialog) {
                      ui::Click(dialog, product_info_dialog::kDownloadButton);
                      EXPECT_FALSE(dialog.HasEnded());
                      ui::Click(dialog, IDOK);
                  });
    ASSERT_EQ(doubles::FileDialogs().Requests().size(), 1u);
    const FileDialogRequest& request = doubles::FileDialogs().Requests()[0];
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.defExt, "pdf");
    EXPECT_EQ(request.filter, "Termékismertető (*.pdf)|*.pdf|");
    EXPECT_TRUE(request.flags & OFN_OVERWRITEPROMPT);
    // Proposed beside the executable, whatever folder the program was started from.
    const CString module = GetModulePath();
    EXPECT_EQ(request.fileName, module.Left(module.ReverseFind('/')) + "/Corvalinde_biztositasi_termekismerteto.PDF");
    ASSERT_EQ(doubles::Shell().Opened().size(), 1u);
    EXPECT_EQ(doubles::Shell().Opened()[0], target.c_str());
    EXPECT_NE(PdfText(target).find("Termékismertető"), std::string::npos);
}

TEST_F(MainWindow, CtrlF12OpensTheAboutBox) {
    g_AppTitle = "Corvalinde 20180222";
    g_AppVersion = "1.37.1";
    CommandLine::Set("corvalinde", "");
    doubles::Dialogs().Expect(kDeclaration, AcceptDeclaration);
    doubles::Dialogs().Expect(kMainWindow, [](CDialog& window) {
        doubles::Dialogs().Expect(kAboutBox, [](CDialog& about) {
            EXPECT_EQ(about.GetWindowText(), "Corvalinde névjegye");
            EXPECT_EQ(about.GetDlgItem(about_box::kVersionLine)->GetWindowText(), "Corvalinde 20180222 V1.37.1  (20180222)");
            EXPECT_EQ(about.GetDlgItem(about_box::kLevelName)->GetWindowText(), "Üzletkötői üzemmód");
            EXPECT_TRUE(ui::SaveScreenshot(about, ScreenshotPath("about_100.png")));
            ui::Click(about, IDOK);
        });
        ui::Focus(window, main_window::kSumsSummaryButton);
        ui::PressKey(VK_F12, true);
        EXPECT_EQ(doubles::Dialogs().Shown().back(), kAboutBox);
        // The system menu's own commands still reach the window; 0x100 is ignored.
        window.SendMessage(WM_SYSCOMMAND, 0x100);
        EXPECT_FALSE(window.HasEnded());
        window.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
        EXPECT_TRUE(window.HasEnded());
    });
    app.InitInstance();
}

// The exit question asks only about an offer that differs from the last one loaded or saved.
TEST_F(MainWindow, ExitAsksOnlyAboutChanges) {
    struct ExitCase {
        const char* name;
        bool changed;
        int answer;  // 0: no question
        bool closes;
    } cases[] = {
        {"unchanged after a load", false, 0, true},
        {"changed, Cancel stays", true, IDCANCEL, false},
        {"changed, No closes", true, IDNO, true},
        {"changed, Yes saves and closes", true, IDYES, true},
    };
    for (const ExitCase& exit : cases) {
        SCOPED_TRACE(exit.name);
        ResetProgramState();
        g_ProductInfoShown = 1;
        g_Offer.Header.EmployeeCount = 12;
        g_SavedOffer.CopyFrom(g_Offer);  // as a load leaves it
        if (exit.changed) g_Offer.Header.EmployeeCount = 13;
        if (exit.answer) doubles::MessageBoxes().Expect(exit.answer, "Kívánja menteni Corvalinde1.tvd változásait?");
        const fs::path saved = folder / "kilepes.tvd";
        if (exit.answer == IDYES) doubles::FileDialogs().ExpectPath(saved.string().c_str());
        RunMainWindow(
            [&exit](CDialog& window) {
                // The pages show the offer, as a load leaves them.
                CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
                for (int page = 0; page < tabs.GetPageCount(); ++page) CopyDocumentToPage(tabs, page, true);
                ui::Focus(window, main_window::kSumsSummaryButton);
                ui::PressKey(VK_ESCAPE);
                EXPECT_EQ(window.HasEnded(), exit.closes);
                if (!window.HasEnded()) window.EndDialog(IDCANCEL);
            },
            nullptr);
        if (exit.answer) {
            ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
            EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type & MB_TYPEMASK, MB_YESNOCANCEL);
        }
        EXPECT_EQ(fs::exists(saved), exit.answer == IDYES);
        doubles::MessageBoxes().Finish();
    }
}

// Kept as the program always did: approver texts from "Corvalinde.cfg" make a new, untouched offer
// differ from the defaults, so leaving asks.
TEST_F(MainWindow, ApproverSettingsMakeAnUntouchedOfferAsk) {
    g_Config.ApproverPosition2 = "igazgató";
    doubles::MessageBoxes().Expect(IDNO, "Kívánja menteni");
    RunMainWindow([](CDialog& window) { ui::Click(window, IDCANCEL); });
}

namespace {

// What the KVX mode shows on the two pages it touches: the first site's activity button and
// deductible lists, the offer page's priority-trade and glass-limit lists and its note.
struct KvxPages {
    bool activityLocked;
    int deductibleItems;     // the site's property and burglary deductible lists
    int priorityTradeItems;  // the offer page's priority trade list
    bool noteShown;          // the offer page's KVX note
};

CComboBox& ListOf(CWnd& page, int id) { return static_cast<CComboBox&>(*page.GetDlgItem(id)); }

void ExpectKvxPages(CDialog& window, const KvxPages& expected) {
    CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
    CWnd& site = *tabs.GetPage(1);
    CWnd& offer = *tabs.GetPage(0);
    EXPECT_EQ(site.GetDlgItem(site_sheet::kActivityButtonId)->IsWindowEnabled(), !expected.activityLocked);
    for (int id : {site_sheet::kPropertyDeductibleListId, site_sheet::kBurglaryDeductibleListId}) {
        CComboBox& list = ListOf(site, id);
        EXPECT_EQ(list.GetCount(), expected.deductibleItems) << id;
        CString last;
        list.GetLBText(list.GetCount() - 1, last);
        EXPECT_EQ(last, expected.deductibleItems == 8 ? "0" : "1 MFt") << id;
    }
    CComboBox& priorityTrade = ListOf(offer, offer_page::kPriorityTradeList);
    EXPECT_EQ(priorityTrade.GetCount(), expected.priorityTradeItems);
    CString last;
    priorityTrade.GetLBText(priorityTrade.GetCount() - 1, last);
    EXPECT_EQ(last, expected.priorityTradeItems == 4 ? "15 %" : "5 %");
    EXPECT_EQ(ListOf(offer, offer_page::kGlassLimitList).GetCount(), 3) << "the glass limits follow the approvals only";
    EXPECT_EQ((offer.GetDlgItem(offer_page::kKvxBaseNote)->GetStyle() & WS_VISIBLE) != 0, expected.noteShown);
    // The premium shown is the offer's after the mode's changes.
    EXPECT_EQ(window.GetDlgItem(main_window::kPremiumLabel)->GetWindowText(),
              "Díj:" + FormatAmount(g_Offer.GetDiscountedAnnualPremium(), false));
}

constexpr KvxPages kKvxOff{false, 7, 3, false};
constexpr KvxPages kKvxOn{true, 8, 4, true};

}  // namespace

TEST_F(MainWindow, KvxTurnsTheOneSiteIntoAShoppingCentreAndBack) {
    CommandLine::Set("corvalinde", "/kvx");
    RunMainWindow([](CDialog& window) {
        auto& box = static_cast<CButton&>(*window.GetDlgItem(main_window::kKvxBox));
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        CWnd& site = *tabs.GetPage(1);
        CWnd& offer = *tabs.GetPage(0);
        ExpectKvxPages(window, kKvxOff);

        ui::Click(window, main_window::kKvxBox);
        EXPECT_EQ(g_KvxMode, 1);
        EXPECT_EQ(box.GetCheck(), BST_CHECKED);
        const CTelephely& record = g_Offer.Sites[0];
        EXPECT_EQ(GetActivityCode(record.ActivityIndex), "5200");
        EXPECT_EQ(GetActivityName(record.ActivityIndex), "Pláza");
        // "5200" is of fire class 3, burglary class 2 and liability class 1.
        EXPECT_EQ(record.HazardClass, (std::array<int, 3>{3, 2, 1}));
        EXPECT_EQ(record.ClassRate[0], CTavrin::GetClassRate(0, 3));
        EXPECT_EQ(record.ClassRate[1], CTavrin::GetClassRate(1, 2));
        EXPECT_EQ(record.ClassRate[2], CTavrin::GetClassRate(2, 1));
        EXPECT_EQ(g_ApprovalFlagsA & kKvxBits, kKvxBits);
        ExpectKvxPages(window, kKvxOn);
        EXPECT_EQ(site.GetDlgItem(site_sheet::kActivityButtonId)->GetWindowText(), "Tev.kód: 5200");
        EXPECT_EQ(site.GetDlgItem(site_sheet::kActivityNameId)->GetWindowText(), "Pláza");
        EXPECT_EQ(site.GetDlgItem(site_sheet::kFireClassLabelId)->GetWindowText(), "Veszélyosztály (3)");
        EXPECT_EQ(site.GetDlgItem(site_sheet::kBurglaryClassLabelId)->GetWindowText(), "Veszélyosztály (2)");

        // The mode's own choices, taken as the user takes them; they reach the offer.
        ui::ChooseItem(site, site_sheet::kPropertyDeductibleListId, 7);
        ui::ChooseItem(site, site_sheet::kBurglaryDeductibleListId, 3);
        ui::ClickTab(tabs, 0);
        EXPECT_TRUE(offer.GetDlgItem(offer_page::kKvxBaseNote)->IsWindowVisible());
        ui::ChooseItem(offer, offer_page::kPriorityTradeList, 3);
        ui::ClickTab(tabs, 1);
        EXPECT_EQ(g_Offer.Sites[0].PropertyDeductible, 7);
        EXPECT_EQ(g_Offer.Sites[0].BurglaryDeductible, 3);
        EXPECT_EQ(g_Offer.Header.PriorityTradeDiscountChoice, 3);

        // Off, from the offer page: each list that lost its extra items is back on its first one,
        // on screen and in the offer.
        ui::ClickTab(tabs, 0);
        ui::Click(window, main_window::kKvxBox);
        EXPECT_EQ(g_KvxMode, 0);
        EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
        EXPECT_EQ(g_ApprovalFlagsA & kKvxBits, 0);
        ExpectKvxPages(window, kKvxOff);
        EXPECT_FALSE(offer.GetDlgItem(offer_page::kKvxBaseNote)->IsWindowVisible());
        for (int id : {site_sheet::kPropertyDeductibleListId, site_sheet::kBurglaryDeductibleListId}) EXPECT_EQ(ListOf(site, id).GetCurSel(), 0) << id;
        EXPECT_EQ(ListOf(offer, offer_page::kPriorityTradeList).GetCurSel(), 0);
        EXPECT_EQ(g_Offer.Sites[0].PropertyDeductible, 0);
        EXPECT_EQ(g_Offer.Sites[0].BurglaryDeductible, 0);
        EXPECT_EQ(g_Offer.Header.PriorityTradeDiscountChoice, 0);
        // The site stays a shopping centre, now open to another activity.
        EXPECT_EQ(GetActivityCode(g_Offer.Sites[0].ActivityIndex), "5200");
        EXPECT_EQ(site.GetDlgItem(site_sheet::kActivityButtonId)->GetWindowText(), "Tev.kód: 5200");
        window.EndDialog(IDCANCEL);
    });
}

// Two sites under KVX come only from a loaded file: a click then refuses and leaves the mode off,
// with the pages as switching off leaves them.
TEST_F(MainWindow, KvxWithTwoSitesIsRefusedAndLeavesTheModeOff) {
    CommandLine::Set("corvalinde", "/kvx");
    g_Offer.ApprovalFlagsA = 1 | (1 << 22);
    RunMainWindow([](CDialog& window) {
        auto& box = static_cast<CButton&>(*window.GetDlgItem(main_window::kKvxBox));
        CWnd& site = *static_cast<CTavrinDlg&>(window).Tabs().GetPage(1);
        ui::Click(window, main_window::kKvxBox);
        ASSERT_EQ(g_KvxMode, 1);
        ui::ChooseItem(site, site_sheet::kPropertyDeductibleListId, 7);
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        ui::ClickTab(tabs, 0);
        ui::ChooseItem(*tabs.GetPage(0), offer_page::kPriorityTradeList, 3);
        ui::ClickTab(tabs, 1);
        ASSERT_EQ(g_Offer.Header.PriorityTradeDiscountChoice, 3);
        g_Offer.SiteCount = 2;
        const int activity = g_Offer.Sites[0].ActivityIndex;
        doubles::MessageBoxes().Expect(IDOK, "Az \"KVX\" üzemmód csak egy telephelyi részletező esetén alkalmazható!");
        ui::Click(window, main_window::kKvxBox);
        EXPECT_EQ(g_KvxMode, 0);
        EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
        EXPECT_EQ(g_ApprovalFlagsA, 1 | (1 << 22));
        EXPECT_EQ(g_Offer.Sites[0].ActivityIndex, activity);
        ExpectKvxPages(window, kKvxOff);
        EXPECT_EQ(g_Offer.Sites[0].PropertyDeductible, 0);
        EXPECT_EQ(g_Offer.Header.PriorityTradeDiscountChoice, 0);
        ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
        EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type & MB_TYPEMASK, MB_OK);
        window.EndDialog(IDCANCEL);
    });
}

// While the mode is off, bits 26 to 28 are the approvals' own: a refused click takes nothing of
// theirs, neither the bits nor the choices they allow.
TEST_F(MainWindow, KvxRefusedWhileOffLeavesTheApprovalsChoices) {
    CommandLine::Set("corvalinde", "/kvx");
    const int approved = (1 << 26) | (1 << 27) | (1 << 28);
    g_Offer.ApprovalFlagsA = approved;
    RunMainWindow([&](CDialog& window) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        for (int page : {0, 1}) ApplyApprovalsToPage(tabs, page);  // as after the offer's load
        ui::Click(window, main_window::kInsertSiteButton);
        ASSERT_EQ(g_Offer.SiteCount, 2);
        ui::ClickTab(tabs, 1);  // the first site's sheet; the new site's is shown
        ui::ChooseItem(*tabs.GetPage(1), site_sheet::kPropertyDeductibleListId, 7);
        ui::ClickTab(tabs, 0);
        ui::ChooseItem(*tabs.GetPage(0), offer_page::kPriorityTradeList, 3);
        ui::ClickTab(tabs, 1);
        doubles::MessageBoxes().ExpectExactly(IDOK, "Az \"KVX\" üzemmód csak egy telephelyi részletező esetén alkalmazható!");
        ui::Click(window, main_window::kKvxBox);
        EXPECT_EQ(g_KvxMode, 0);
        EXPECT_EQ(static_cast<CButton*>(window.GetDlgItem(main_window::kKvxBox))->GetCheck(), BST_UNCHECKED);
        EXPECT_EQ(g_ApprovalFlagsA, approved);
        CWnd& site = *tabs.GetPage(1);
        CWnd& offer = *tabs.GetPage(0);
        EXPECT_TRUE(site.GetDlgItem(site_sheet::kActivityButtonId)->IsWindowEnabled());
        EXPECT_FALSE(offer.GetDlgItem(offer_page::kKvxBaseNote)->IsWindowVisible());
        EXPECT_EQ(ListOf(site, site_sheet::kPropertyDeductibleListId).GetCount(), 8);
        EXPECT_EQ(ListOf(site, site_sheet::kPropertyDeductibleListId).GetCurSel(), 7);
        EXPECT_EQ(ListOf(site, site_sheet::kBurglaryDeductibleListId).GetCount(), 8);
        EXPECT_EQ(ListOf(offer, offer_page::kPriorityTradeList).GetCount(), 4);
        EXPECT_EQ(ListOf(offer, offer_page::kPriorityTradeList).GetCurSel(), 3);
        EXPECT_EQ(g_Offer.Sites[0].PropertyDeductible, 7);
        EXPECT_EQ(g_Offer.Header.PriorityTradeDiscountChoice, 3);
        window.EndDialog(IDCANCEL);
    });
}

// The print preview's Print button arrives as the print command: without a preview of the main
// window's host it prints the approval request.
TEST_F(MainWindow, ThePrintCommandPrintsTheApprovalRequestWithoutAPreview) {
    const std::string pdf = (folder / "print_command.pdf").string();
    doubles::PrintDialogs().ExpectFile(pdf.c_str());
    RunMainWindow([](CDialog& window) {
        window.SendMessage(WM_COMMAND, ID_FILE_PRINT);
        window.EndDialog(IDCANCEL);
    });
    EXPECT_NE(PdfText(pdf).find("Engedélykérés a központ részére"), std::string::npos);
}

TEST_F(MainWindow, HelpShowsTheInformationViewer) {
    RunMainWindow([](CDialog& window) {
        doubles::Dialogs().Expect(146, [](CDialog& viewer) {
            EXPECT_EQ(viewer.GetWindowText(), "Corvalinde 2009 Információk");
            viewer.EndDialog(IDCANCEL);
        });
        ui::Click(window, main_window::kHelpButton);
        window.EndDialog(IDCANCEL);
    });
}
