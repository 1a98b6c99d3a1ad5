// Every dialog template and page of the program, laid out with the program's own fonts on a screen
// of 1280 x 800 pixels, and again on one of 1920 x 1080 pixels at 150 %: no control lies across another, every caption, notice and fixed text shows
// whole in the font it is shown in (hidden controls and the texts handlers write included), and
// every dialog opens inside the screen wherever its owner stands. A fault fails the check unless it is
// named below with the reason it is what the user should see.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QThread>

#include "LayoutCheck.h"
#include "app/dialogs/CDlgAdmin.h"
#include "app/pages/OfferPageIds.h"
#include "app/pages/OfferPageSummaryTexts.h"
#include "app/shell/PageTransfer.h"
#include "app/shell/CDlgIPID.h"
#include "platform/core/Resources.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "engine/TariffTables.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/CDlgExtra.h"
#include "site/dialogs/CDlgNaperomu.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/CDlgZaradekAjanlat.h"
#include "site/dialogs/CDlgZaradekKKV.h"
#include "site/dialogs/ModuleMultiplierIds.h"
#include "site/dialogs/SolarDialogIds.h"
#include "tests/app/SiteSheetFixture.h"

namespace {

using namespace site_sheet_test;
using layout_check::Fault;
using namespace site_sheet;

struct Accepted {
    const char* window;
    int control;
    std::string what;  // how the fault's description starts
    const char* reason;
};

std::string Across(int control) { return "lies across " + std::to_string(control); }

constexpr const char* kOnTheBand =
    "the heading band of the equipment or computer table runs across the page; the page puts the table's "
    "check box and button, its multiplier and the information button on the band, left and right of the "
    "centred heading";
const Accepted kAccepted[] = {
    {"521 site sheet", kEquipmentHeadingId, Across(kEquipmentTableButtonId), kOnTheBand},
    {"521 site sheet", kEquipmentHeadingId, Across(kEquipmentTableBoxId), kOnTheBand},
    {"521 site sheet", kEquipmentHeadingId, Across(kElectricalMultiplierButtonId), kOnTheBand},
    {"521 site sheet", kComputerHeadingId, Across(kComputerTableButtonId), kOnTheBand},
    {"521 site sheet", kComputerHeadingId, Across(kComputerTableBoxId), kOnTheBand},
    {"521 site sheet", kComputerHeadingId, Across(kComputerInfoButtonId), kOnTheBand},
    {"521 site sheet", kComputerHeadingId, Across(kComputerMultiplierButtonId), kOnTheBand},
    {"541", solar_dialog::kPercentDeductibleListId, Across(solar_dialog::kFixedDeductibleListId),
     "the two deductible lists share one place: a module's tick shows its own list and hides the other; with "
     "neither module both stand there disabled on \"-\""},
};

// Controls that stay hidden for good, so that no user reads their texts: the invisible print host
// through which the main window and the preview print, the print dialog's buttons that only its
// code presses, the information dialog's link placeholder that it hides as it opens, and the
// offer page's "no turnover" box, which the page keeps without ever showing it.
struct NeverShown {
    const char* window;
    std::vector<int> controls;
};
const NeverShown kNeverShown[] = {
    {"102 main window", {1003}},
    {"527", {1003}},
    {"522", {1101, 1102, 1103, 1104, 1107, 1109, 1169, 1170, 1209, 162, 1272}},
    {"236", {1474}},
    {"517 offer page", {offer_page::kNoTurnover}},
    {"517", {offer_page::kNoTurnover}},
};

bool IsAccepted(const Fault& fault) {
    // A window checked in another state is named after it: "521 site sheet, ...".
    for (const Accepted& accepted : kAccepted)
        if (fault.window.rfind(accepted.window, 0) == 0 && fault.control == accepted.control &&
            fault.what.rfind(accepted.what, 0) == 0)
            return true;
    for (const NeverShown& hidden : kNeverShown)
        if (fault.window == hidden.window && fault.what.rfind("text cut", 0) == 0 &&
            std::find(hidden.controls.begin(), hidden.controls.end(), fault.control) != hidden.controls.end())
            return true;
    return false;
}

using main_window::kPremiumLabel;
// The widest contract premium the label shows: ten digits with their group dots.
constexpr const char* kWidestPremium = "Díj:8.888.888.888";

// A dialog whose class hides some of its template's controls or gives them fonts as it opens is
// checked as the program opens it; the others are what their templates lay out.
std::unique_ptr<CDialog> OpenedAsTheProgramOpensIt(UINT id, CWnd& owner) {
    switch (id) {
    case 236: return std::make_unique<CDlgIPID>(&owner);
    case 527: return std::make_unique<CDlgAdmin>(&owner);
    case 541: return std::make_unique<CDlgNaperomu>(&owner);
    case 529: {
        auto dialog = std::make_unique<CDlgExtra>(&owner);
        dialog->m_Module = ModuleBasicExtended;
        return dialog;
    }
    case 525: {
        auto dialog = std::make_unique<CDlgZaradek>(&owner);
        dialog->m_sitePage.LoadFrom(g_Offer.Sites[0].Clauses);
        return dialog;
    }
    case 526: {
        auto dialog = std::make_unique<CDlgZaradekAjanlat>(&owner);
        dialog->m_offerPage.LoadFromOffer(g_Offer);
        return dialog;
    }
    case 538: {
        auto dialog = std::make_unique<CDlgZaradekKKV>(&owner);
        dialog->m_smePage.LoadFromOffer(g_Offer);
        return dialog;
    }
    default: return std::make_unique<CDialog>(id, &owner);
    }
}

// The pages of clauses, checked inside the dialogs that show them.
struct HostedPage {
    UINT host;
    UINT page;
};
constexpr HostedPage kHostedPages[] = {{525, 536}, {526, 533}, {538, 539}};

const HostedPage* HostedPageOf(UINT id, bool asHost) {
    for (const HostedPage& hosted : kHostedPages)
        if ((asHost ? hosted.host : hosted.page) == id) return &hosted;
    return nullptr;
}

// The page a host dialog shows over its frame.
CWnd* PageShownBy(CWnd& host) {
    for (QObject* child : host.m_hWnd->widget->children())
        if (HWND record = HWND__::Of(child); record && record->kind == WindowKind::Dialog) return CWnd::FromHandle(record);
    return nullptr;
}

// The fixed texts handlers write into labels and buttons once a window is open, as the offer
// changes (what a window writes as it opens, it shows when it is checked). Each is measured in the
// control that shows it, in that control's font.
struct WrittenText {
    const char* window;
    int control;
    const char* text;
};
const WrittenText kWrittenTexts[] = {
    {"517 offer page", offer_page::kContractCaption, "Szerződés egy összegben fizetendő díja"},
    {"517 offer page", offer_page::kContractCaption, "Szerződés éves díja összesen"},
    {"517 offer page", offer_page::kSurchargeCaption, "Határozott idejű biztosítás tartam engedménye (70 %)"},
    {"517 offer page", offer_page::kSurchargeCaption, "Díjfizetési ütem miatti módosítás (9 %)"},
    {"517 offer page", offer_page::kTurnoverCaption, "Igénybe vett terület (m2)"},
    {"517 offer page", offer_page::kGeneralRateCaption, "Ft/m2"},
    {"517 offer page", offer_page::kProductRateCaption, "Ft/m2"},
    {"517 offer page", offer_page::kDiscountCaption, "Engedmények összesen: 88.88 %"},
    {"521 site sheet", kFireClassLabelId, "Veszélyosztály (?)"},
    {"521 site sheet", kBurglaryClassLabelId, "Veszélyosztály (?)"},
    {"142", IDCANCEL, "Bezár"},
};

// The summary's row captions in every form they take: each cover with a premium and each choice
// that names it.
std::vector<SummaryLabel> EverySummaryCaption() {
    std::vector<SummaryLabel> captions;
    OfferPagePremiums premiums;
    premiums.Glass = premiums.Interruption = premiums.SolarInterruption = premiums.Transit = 1;
    premiums.General = premiums.Employer = premiums.Product = premiums.Pupils = premiums.Liability = 1;
    premiums.DataBackup = 1;
    for (int state = 0; state < 3; ++state)
        for (int scope = 0; scope < 2; ++scope)
            for (int transit = 0; transit < 4; ++transit) {
                premiums.ComputerCoverState = state;
                premiums.BasicCoverOnly = scope == 0;
                OfferSummaryChoices choices;
                choices.GlassScope = scope;
                choices.InterruptionPeriod = 0;
                choices.SolarPeriod = 4;
                choices.TransitLoading = transit & 1;
                choices.TransitTheft = transit >> 1;
                for (SummaryLabel& caption : BuildSummaryCaptions(premiums, choices)) captions.push_back(std::move(caption));
            }
    return captions;
}

bool IsChildTemplate(const DialogTemplate& dialog) { return (dialog.style & WS_CHILD) != 0; }

QRect ScreenArea(CWnd& window) { return window.m_hWnd->widget->screen()->availableGeometry(); }

// The main window moved so that its frame stands in that corner of the screen.
void MoveToCorner(CWnd& window, bool topLeft) {
    QWidget* widget = window.m_hWnd->widget;
    const QRect screen = ScreenArea(window);
    const QSize frame = widget->frameGeometry().size();
    widget->move(topLeft ? screen.topLeft() : screen.bottomRight() - QPoint(frame.width() - 1, frame.height() - 1));
}

// What a page shows as it opens: where it stands in the tab control, how far it is scrolled, where
// each of its controls stands on it, and on an X display the whole window as the screen shows it
// (the tabs and the strip under them included).
struct PageView {
    QRect place;
    int position = 0;
    std::vector<std::string> controls;
    QImage picture;
};

// The window's pixels on the screen once everything pending is painted: two pictures alike in a row.
QImage ScreenPicture(CWnd& window) {
    QWidget* top = window.m_hWnd->widget->window();
    QImage last;
    for (int round = 0; round < 40; ++round) {
        QApplication::processEvents();
        QThread::msleep(25);
        const QRect frame = top->frameGeometry();
        QImage now = top->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
        if (!last.isNull() && now == last) break;
        last = std::move(now);
    }
    return last;
}

PageView ViewOf(CTavTabCtrl& tabs, int tab) {
    CWnd& page = *tabs.GetPage(tab);
    QWidget* widget = page.m_hWnd->widget;
    PageView view{widget->geometry(), page.GetScrollPos(SB_VERT), {}, {}};
    // Taken first: the colours below are those the page's painting left.
    if (ui::OnXDisplay()) view.picture = ScreenPicture(tabs);
    for (QObject* child : widget->children()) {
        const HWND control = HWND__::Of(child);
        if (!control || control->widget->isWindow()) continue;
        const QRect at = control->widget->geometry();
        const QPalette& colours = control->widget->palette();
        view.controls.push_back(std::to_string(control->id) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) +
                                (control->widget->isVisible() ? "" : " hidden") + (control->widget->isEnabled() ? "" : " disabled") + " on " +
                                (control->widget->autoFillBackground() ? colours.color(QPalette::Window).name().toStdString() : "its parent") +
                                ", text " + colours.color(QPalette::WindowText).name().toStdString() + " on " +
                                colours.color(QPalette::Base).name().toStdString());
    }
    return view;
}

// How many pixels differ; where any do (or CORVA_KEEP_PICTURES is set), both pictures and the
// differing pixels (red) are kept for a developer.
int DifferingPixels(const QImage& before, const QImage& after, const std::string& name) {
    if (before.size() != after.size()) return before.width() * before.height();
    QImage marked = after.convertToFormat(QImage::Format_RGB32);
    const QImage first = before.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != marked.pixel(x, y)) {
                marked.setPixel(x, y, qRgb(255, 0, 0));
                ++count;
            }
    if (count > 0 || std::getenv("CORVA_KEEP_PICTURES")) {
        const QString base = QString::fromStdString(std::string(CORVA_TEST_OUTPUT_DIR "/") + name);
        first.save(base + " before.png");
        after.save(base + " after plain.png");
        marked.save(base + " after.png");
    }
    return count;
}

// The lines of the first list that the second has not, and the second's that the first has not.
std::string ChangedLines(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::string changes;
    for (const std::string& line : before)
        if (std::find(after.begin(), after.end(), line) == after.end()) changes += "was: " + line + "\n";
    for (const std::string& line : after)
        if (std::find(before.begin(), before.end(), line) == before.end()) changes += "now: " + line + "\n";
    return changes;
}

// On an X display, the pointer and the wheel as the X server moves and turns them (xdotool).
void XServerPointer(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(5000) && tool.exitCode() == 0) << "xdotool " << arguments.join(' ').toStdString();
}

// Moves the X server's pointer to a point of the widget: the server counts the screen's own pixels,
// the toolkit's scaled ones.
void PointerTo(QWidget* widget, QPoint point) {
    const QPointF at = QPointF(widget->mapToGlobal(point)) * widget->screen()->devicePixelRatio();
    XServerPointer({QStringLiteral("mousemove"), QString::number(qRound(at.x())), QString::number(qRound(at.y()))});
}

// The pointer away from the program's windows, in the screen's far corner: no control under it
// shows itself pointed at.
void PointerAway(CWnd& window) {
    if (!ui::OnXDisplay()) return;
    QScreen* screen = window.m_hWnd->widget->screen();
    const QSize pixels = screen->size() * screen->devicePixelRatio();
    XServerPointer({QStringLiteral("mousemove"), QString::number(pixels.width() - 1), QString::number(pixels.height() - 1)});
}

// The page turned to its end with the wheel, notch by notch as a person turns it: on an X display
// the X server's own wheel (button 5) with the pointer over the page's middle, else the toolkit's
// wheel event there.
int ScrollToEnd(CWnd& page) {
    QWidget* widget = page.m_hWnd->widget;
    if (ui::OnXDisplay()) PointerTo(widget, widget->rect().center());
    for (int notch = 0; notch < 100; ++notch) {
        const int position = page.GetScrollPos(SB_VERT);
        if (ui::OnXDisplay()) {
            XServerPointer({QStringLiteral("click"), QStringLiteral("5")});
            (void)QTest::qWaitFor([&] { return page.GetScrollPos(SB_VERT) != position; }, 1000);
        } else {
            ui::TurnWheel(page, -120);
        }
        if (page.GetScrollPos(SB_VERT) == position) break;
    }
    return page.GetScrollPos(SB_VERT);
}

class LayoutCheck : public SiteSheetTest {
protected:
    // The window's faults; its picture is kept for a developer to look at.
    void Check(CWnd& window, const std::string& name) {
        for (Fault& fault : layout_check::FaultsOf(window, name)) m_faults.push_back(std::move(fault));
        // The scaled screen's run keeps pictures of its own, beside those of the first.
        const bool scaled = window.m_hWnd->widget->screen()->devicePixelRatio() > 1;
        std::string file = "layout " + name + (scaled ? " 150%" : "") + ".png";
        std::replace(file.begin(), file.end(), ' ', '_');
        EXPECT_TRUE(ui::SaveScreenshot(window, CString((std::string(CORVA_TEST_OUTPUT_DIR "/") + file).c_str())));
    }
    void CheckPlacement(CWnd& window, const std::string& name, CWnd* owner = nullptr) {
        for (Fault& fault : layout_check::PlacementFaultsOf(window, name, owner)) m_faults.push_back(std::move(fault));
    }

    // Each of the main window's pages as the user opens it with its tab.
    void CheckPages(CTavTabCtrl& tabs) {
        const char* names[] = {"517 offer page", "521 site sheet", "105 cover sheet", "104 general data"};
        for (int tab = 0; tab < 4; ++tab) {
            ui::ClickTab(tabs, tab);
            COfferPage* page = tabs.GetPage(tab);
            ASSERT_NE(page, nullptr) << names[tab];
            Check(*page, names[tab]);
            CheckWrittenTexts(*page, names[tab]);
        }
    }

    // A dialog template opened over the main window, in each corner of the screen.
    void CheckDialog(CDialog& window, const DialogTemplate& dialog) {
        const std::string name = std::to_string(dialog.id);
        for (bool topLeft : {true, false}) {
            MoveToCorner(window, topLeft);
            doubles::Dialogs().Expect(dialog.id, [&](CDialog& opened) {
                CheckPlacement(opened, name + (topLeft ? " (owner top left)" : " (owner bottom right)"), &window);
                if (topLeft) {
                    Check(opened, name);
                    CheckWrittenTexts(opened, name);
                }
                if (const HostedPage* hosted = HostedPageOf(dialog.id, true); hosted && topLeft) {
                    CWnd* page = PageShownBy(opened);
                    ASSERT_NE(page, nullptr) << name;
                    Check(*page, std::to_string(hosted->page));
                }
                opened.EndDialog(IDCANCEL);
            });
            OpenedAsTheProgramOpensIt(dialog.id, window)->DoModal();
        }
    }

    // The texts handlers write into the window, each in the control that shows it.
    void CheckWrittenTexts(CWnd& window, const std::string& name) {
            auto check = [&](int control, const CString& text) {
            if (auto fault = layout_check::WrittenTextFault(window, name, control, text)) m_faults.push_back(std::move(*fault));
        };
        for (const WrittenText& written : kWrittenTexts)
            if (name == written.window) check(written.control, written.text);
        if (name == "517 offer page")
            for (const SummaryLabel& caption : EverySummaryCaption()) check(caption.Id, caption.Text);
        // The multiplier dialog names its module, bold.
        if (name == "529")
            for (const ModuleEntry& module : g_ModuleTable) check(module_multiplier::kModuleNameId, module.Name);
    }

    // A page template on its own, as the template lays it out.
    void CheckPageTemplate(CDialog& window, const DialogTemplate& dialog) {
        CDialog page;
        ASSERT_TRUE(page.Create(dialog.id, &window)) << dialog.id;
        Check(page, std::to_string(dialog.id));
        page.DestroyWindow();
    }

    // A page opens as it opened before another page was scrolled: in its place under the tabs, at the
    // top, every control where it stood in its colours and, on an X display, the window the same to the
    // pixel. The scrolled page keeps its own position. The tall page is scrolled to its end in a main
    // window of its own, started as the program starts, at its own size, as a person would before
    // opening the other pages.
    static void ExpectPagesAsBeforeAfterScrolling(int scrolled) {
        const char* names[] = {"offer page", "site sheet", "cover sheet", "general data"};
        SCOPED_TRACE(std::string(names[scrolled]) + " scrolled to its end");
        // The program as it starts: the declaration is made over the main window first.
        g_ProductInfoShown = 0;
        RunMainWindow([&](CDialog& window) {
            CTavTabCtrl& tabs = TabsOf(window);
            // Each page as it shows once every page was made and shown.
            PointerAway(tabs);
            for (int tab = 0; tab < 4; ++tab) ui::ClickTab(tabs, tab);
            std::vector<PageView> before;
            for (int tab = 0; tab < 4; ++tab) {
                ui::ClickTab(tabs, tab);
                before.push_back(ViewOf(tabs, tab));
            }
            ui::ClickTab(tabs, scrolled);
            CWnd& page = *tabs.GetPage(scrolled);
            const int end = ScrollToEnd(page);
            ASSERT_GT(end, 100) << "a tall page";
            PointerAway(tabs);
            for (int tab = 0; tab < 4; ++tab) {
                if (tab == scrolled) continue;
                SCOPED_TRACE(names[tab]);
                ui::ClickTab(tabs, tab);
                const PageView after = ViewOf(tabs, tab);
                EXPECT_EQ(after.place, before[tab].place);
                EXPECT_EQ(after.position, 0);
                EXPECT_EQ(ChangedLines(before[tab].controls, after.controls), "");
                const std::string name = std::string("pages after scrolling ") + names[scrolled] + ", " + names[tab];
                EXPECT_EQ(DifferingPixels(before[tab].picture, after.picture, name), 0) << "see " << name << " before/after.png";
            }
            ui::ClickTab(tabs, scrolled);
            EXPECT_EQ(page.GetScrollPos(SB_VERT), end) << "the page keeps its own position";
            window.EndDialog(IDCANCEL);
        });
    }

    std::vector<Fault> m_faults;
};

}  // namespace

TEST_F(LayoutCheck, EveryWindowShowsItsControlsWholeAndOpensInsideTheScreen) {
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        ASSERT_TRUE(ScreenArea(window) == QRect(0, 0, 1280, 800) || ScreenArea(window) == QRect(0, 0, 1280, 720))
            << "the screen of tests/layout/screen.json, or screen-150.json's 1920 x 1080 pixels at 150 %";
        CheckPlacement(window, "102 main window");
        MoveToCorner(window, true);
        window.SetDlgItemText(kPremiumLabel, kWidestPremium);
        Check(window, "102 main window");
        CheckPages(tabs);
        for (const DialogTemplate& dialog : CurrentResourceTable().dialogs) {
            if (dialog.id == 102) continue;
            if (HostedPageOf(dialog.id, false)) continue;
            if (IsChildTemplate(dialog)) CheckPageTemplate(window, dialog);
            else CheckDialog(window, dialog);
        }
    });
    std::string report;
    for (const Fault& fault : m_faults)
        if (!IsAccepted(fault)) report += layout_check::Describe(fault) + "\n";
    EXPECT_EQ(report, "");
}

// The site sheet with the largest figures its fields take: four equipment rows of 999 999 999 eFt
// at an own rate of 30 per mille (29 999 999 970 Ft each) and four glass rows of the dearest kind
// whose area times unit price is the most a row takes, at the highest glass multiplier. Every label
// shows its figure whole and none that grows for it covers another control.
TEST_F(LayoutCheck, TheSiteSheetShowsTheLargestFiguresWholeBesideTheirNeighbours) {
    g_UserMode = UserMode::HeadOffice;
    Run([&](CDialog&, CTavTabCtrl& tabs) {
        constexpr int kOffTariffBit = 1 << 24;
        g_Offer.ApprovalFlagsA |= kOffTariffBit;
        CTelephely& site = g_Offer.Sites[0];
        site.Multiplier[SiteMultiplierSlot::ElectricalEquipment] = 1.0;
        for (size_t row = 0; row < 4; ++row) {
            site.EquipmentCategory[row] = 16;
            site.EquipmentOwnRate[row] = 30;
            site.EquipmentSum[row] = 999'999'999;
        }
        const std::pair<int, int> glass[] = {{999'999'999, 1}, {1, 999'999'999}, {33'333, 30'000}, {31'622, 31'622}};
        site.Multiplier[SiteMultiplierSlot::ItemisedGlass] = 999;
        for (size_t row = 0; row < 4; ++row) {
            site.GlassKind[row] = 1;
            site.GlassArea[row] = glass[row].first;
            site.GlassUnitPrice[row] = glass[row].second;
        }
        for (int page = 0; page < tabs.GetPageCount(); ++page) ShowOfferOnPage(tabs, page);
        ui::ClickTab(tabs, 1);
        CWnd& sheet = *tabs.GetPage(1);
        for (const int id : kEquipmentPremiumLabelIds) EXPECT_EQ(TextOf(sheet, id), "29.999.999.970") << id;
        Check(sheet, "521 site sheet, largest figures");
        // The equipment and glass rows, for a person to look at.
        for (const auto& [file, notches] : {std::pair{"/layout_largest_figures_equipment.png", 10},
                                            std::pair{"/layout_largest_figures_glass.png", 5}}) {
            for (int notch = 0; notch < notches; ++notch) ui::TurnWheel(sheet, -120);
            EXPECT_TRUE(ui::SaveScreenshot(sheet, CString((std::string(CORVA_TEST_OUTPUT_DIR) + file).c_str())));
        }
    });
    std::string report;
    for (const Fault& fault : m_faults)
        if (!IsAccepted(fault)) report += layout_check::Describe(fault) + "\n";
    EXPECT_EQ(report, "");
}

// The approval sheet is taller than a scaled screen: its lists give up the height and scroll, and
// its buttons stand whole inside the sheet and on the screen, below the last list.
TEST_F(LayoutCheck, TheApprovalSheetsButtonsStayOnTheScreen) {
    Run([&](CDialog& window, CTavTabCtrl&) {
        doubles::Dialogs().Expect(CDlgAdmin::IDD, [&](CDialog& sheet) {
            const QRect screen = ScreenArea(sheet);
            CRect client;
            sheet.GetClientRect(&client);
            sheet.ClientToScreen(&client);
            CRect lastList;
            sheet.GetDlgItem(1212)->GetWindowRect(&lastList);
            for (const int id : {1164, 1156, 1157, 8}) {
                SCOPED_TRACE(id);
                CRect button;
                sheet.GetDlgItem(id)->GetWindowRect(&button);
                EXPECT_GE(button.top, lastList.bottom);
                EXPECT_LE(button.bottom, client.bottom) << "inside the sheet";
                EXPECT_LE(button.bottom, screen.bottom() + 1) << "on the screen";
            }
            EXPECT_GE(lastList.Height(), 60);
            sheet.EndDialog(IDCANCEL);
        });
        CDlgAdmin sheet(&window);
        sheet.DoModal();
    });
}

TEST_F(LayoutCheck, PagesOpenAsBeforeAfterTheOfferPageWasScrolled) { ExpectPagesAsBeforeAfterScrolling(0); }

TEST_F(LayoutCheck, PagesOpenAsBeforeAfterTheSiteSheetOrTheGeneralDataWasScrolled) {
    ExpectPagesAsBeforeAfterScrolling(1);
    ExpectPagesAsBeforeAfterScrolling(3);
}
