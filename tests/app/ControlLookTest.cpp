// Controls show what they are, read from the pictures the toolkit paints: a field that takes no
// input shows the dialog's face, a selected approval row stays readable, the remark sentences are
// not greyed beside clear boxes, the "KVX" switch shows when it is on, a flat button shows its frame
// while the information buttons keep their own look, the button, check box or radio button with the
// keyboard shows a mark that stands out (and a box's frame holds either way), a drop-down list
// opens from its arrow, and a page scrolled to its end shows its last control above the tab
// control's edge.
#include <algorithm>
#include <map>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "ApprovalSheetDriver.h"
#include "SampleOffers.h"
#include "SiteHandlerFixture.h"
#include "TickBoxMarks.h"
#include "app/dialogs/CDlgAdmin.h"
#include "app/dialogs/CDlgFeljegyzes.h"
#include "app/dialogs/RemarksDialogIds.h"
#include "app/pages/CoverSheetIds.h"
#include "app/shell/MainWindowIds.h"
#include "document/ShellGlobals.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/qt/KeyboardMark.h"
#include "platform/gui/testing/PixelContrast.h"
#include "platform/gui/testing/RealInput.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/ActivityPickerIds.h"
#include "site/dialogs/CTEAORDlg.h"

namespace {

using namespace site_handler_test;
using namespace site_sheet;
using namespace tick_box_marks;

constexpr int kCoverTab = 2;
constexpr int kSeveralBuildingsBox = kSeveralBuildingsBoxId;

QWidget* WidgetOf(CWnd& window, int id) { return window.GetDlgItem(id)->m_hWnd->widget; }

CString Screenshot(const char* name) { return CString(CORVA_TEST_OUTPUT_DIR "/") + name; }

// What a part of a picture shows: the colour most of it has, and the one that stands out most
// against it (the strokes of the text drawn on it).
struct Look {
    QColor background;
    QColor text;
};
Look LookOf(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    Look look;
    if (counts.empty()) return look;
    look.background = QColor(std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first);
    look.text = look.background;
    for (const auto& [pixel, count] : counts)
        if (ContrastRatio(QColor(pixel), look.background) > ContrastRatio(look.text, look.background))
            look.text = QColor(pixel);
    return look;
}

// A control's own face, inside its frame.
Look LookOf(CWnd& window, int id) {
    QWidget* widget = WidgetOf(window, id);
    return LookOf(widget->grab().toImage(), widget->rect().adjusted(3, 3, -3, -3));
}

std::string Rgb(const QColor& c) {
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

QColor Face() { return QApplication::palette().color(QPalette::Active, QPalette::Window); }
QColor Paper() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }

// A field that takes input shows the paper an edit is, one that takes none the dialog's face.
void ExpectTakesInputLook(CWnd& page, int id, bool takesInput) {
    const QColor shown = LookOf(page, id).background;
    EXPECT_EQ(Rgb(shown), Rgb(takesInput ? Paper() : Face())) << id << (takesInput ? " takes input" : " takes none");
}

// A restaurant on two buildings of the building list, off-tariff equipment allowed.
void RestaurantOnTwoBuildings() {
    g_OfferApprovals.AddGrantedApproval(48);  // the off-tariff equipment category with its own rate
    CTelephely& site = g_Offer.Sites[0];
    site.ActivityIndex = ActivityRowOf("5530");
    site.Buildings.resize(2);
    site.BuildingCount = 2;
    for (int i = 0; i < 2; ++i) {
        CKiterjesztett& building = site.Buildings[static_cast<size_t>(i)];
        building.Reset();
        building.Number = i + 1;
        building.BuildingOwn = 1000 * (i + 1);
    }
}

class ControlLook : public SiteHandlerTest {
protected:
    void TearDown() override {
        g_OfferApprovals.ClearApprovals();
        SiteHandlerTest::TearDown();
    }
};

}  // namespace

// Fields the program locks by what the user chose: the own rate of an equipment row beside its
// category, the eight sums while the building list gives them, and the cover sheet's addressee
// while it follows the party or the broker.
TEST_F(ControlLook, AFieldThatTakesNoInputShowsTheDialogsFace) {
    OnSite(RestaurantOnTwoBuildings, [](CTavTabCtrl& tabs, CDlgTelephely& page) {
        const int ownRate = kOwnRateIds[0];
        ExpectTakesInputLook(page, ownRate, false);
        ui::ChooseItem(page, kEquipmentCategoryIds[0], kOwnRateCategory);
        ASSERT_FALSE(IsReadOnly(page, ownRate));
        ExpectTakesInputLook(page, ownRate, true);
        ui::ChooseItem(page, kEquipmentCategoryIds[0], 1);
        ExpectTakesInputLook(page, ownRate, false);

        for (const int id : kPropertySumIds) ExpectTakesInputLook(page, id, true);
        doubles::MessageBoxes().Expect(IDYES, "több épület");
        ui::Click(page, kSeveralBuildingsBox);
        for (const int id : kPropertySumIds) ExpectTakesInputLook(page, id, false);
        EXPECT_TRUE(ui::SaveScreenshot(page, Screenshot("look_site_sums_from_buildings.png")));
        ui::Click(page, kSeveralBuildingsBox);
        for (const int id : kPropertySumIds) ExpectTakesInputLook(page, id, true);

        ui::ClickTab(tabs, kCoverTab);
        CWnd& cover = *tabs.GetPage(kCoverTab);
        ExpectTakesInputLook(cover, cover_sheet::kAddresseeName, false);
        EXPECT_TRUE(ui::SaveScreenshot(cover, Screenshot("look_cover_sheet_addressee.png")));
        ui::ChooseItem(cover, cover_sheet::kAddresseeKind, 2);  // "más": typed by the user
        ExpectTakesInputLook(cover, cover_sheet::kAddresseeName, true);
        ui::ChooseItem(cover, cover_sheet::kAddresseeKind, 1);
        ExpectTakesInputLook(cover, cover_sheet::kAddresseeName, false);
    });
}

namespace {

// A control's outermost lines as its page draws it, the pointer away from it: the colour in the
// middle of each of its four edges, and the page's own colour around it.
struct Edges {
    QColor around;
    QColor top, bottom, left, right;
};
Edges EdgesOf(QWidget* control) {
    const int margin = 3;
    const QRect area = control->geometry().adjusted(-margin, -margin, margin, margin);
    QImage image = control->parentWidget()->grab(area).toImage();
    image = image.scaled(area.size());
    const int w = control->width();
    const int h = control->height();
    Edges edges;
    edges.around = image.pixelColor(1, margin + h / 2);
    edges.top = image.pixelColor(margin + w / 2, margin);
    edges.bottom = image.pixelColor(margin + w / 2, margin + h - 1);
    edges.left = image.pixelColor(margin, margin + h / 2);
    edges.right = image.pixelColor(margin + w - 1, margin + h / 2);
    return edges;
}

// Scrolls a tall page by its bar's thumb until the control stands near the view's top.
void ScrollTo(CWnd& page, int id) {
    auto* bar = page.m_hWnd->widget->findChild<QScrollBar*>(QStringLiteral("corvaVerticalBar"), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(bar);
    const int top = WidgetOf(page, id)->y() + bar->value() - 20;
    ui::DragVerticalThumb(page, std::clamp(top, 0, bar->maximum()));
}

void ExpectFramed(QWidget* control, const char* what) {
    const Edges e = EdgesOf(control);
    for (const QColor& edge : {e.top, e.bottom, e.left, e.right})
        EXPECT_NE(Rgb(edge), Rgb(e.around)) << what << ": an edge without a frame";
}

}  // namespace

// A flat push button shows a thin frame at all times, so that it reads as a button: the building
// data and a module multiplier of a site. The information buttons keep their own look: the site's
// with the border it is given, the activity picker's shopping-centre button without any.
TEST_F(ControlLook, AFlatButtonShowsItsFrameAndTheInformationButtonsKeepTheirLook) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        ui::ClickTab(tabs, 1);
        CDlgTelephely& page = SitePage(tabs, 0);
        QWidget* building = WidgetOf(page, kBuildingCharacteristicsButtonId);
        ExpectFramed(building, "Épületjellemzők");
        EXPECT_TRUE(ui::SaveScreenshot(page, Screenshot("look_site_building_data_button.png")));
        // Pressed, it sinks as any button does; let go away from it, it is not clicked.
        const QImage atRest = building->grab().toImage();
        QTest::mousePress(building, Qt::LeftButton, Qt::NoModifier, building->rect().center());
        EXPECT_NE(building->grab().toImage(), atRest) << "pressed, the button shows it";
        EXPECT_TRUE(ui::SaveScreenshot(page, Screenshot("look_site_building_data_button_pressed.png")));
        QTest::mouseRelease(building, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
        EXPECT_EQ(building->grab().toImage(), atRest);
        // Reached by Tab, its frame shows the focus.
        QWidget* before = building->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isEnabled() || !before->isVisible())
            before = before->previousInFocusChain();
        ui::Click(HWND__::OwningInWindow(before)->Target());
        ui::PressKey(VK_TAB);
        ASSERT_TRUE(building->hasFocus());
        EXPECT_NE(building->grab().toImage(), atRest) << "the focus shows";
        EXPECT_TRUE(ui::SaveScreenshot(page, Screenshot("look_site_building_data_button_focused.png")));
        ScrollTo(page, kBasicMultiplierButtonId);
        ExpectFramed(WidgetOf(page, kBasicMultiplierButtonId), "the basic cover's multiplier");
        EXPECT_TRUE(ui::SaveScreenshot(page, Screenshot("look_site_multiplier_button.png")));
        ScrollTo(page, kComputerInfoButtonId);
        const Edges info = EdgesOf(WidgetOf(page, kComputerInfoButtonId));
        for (const QColor& edge : {info.top, info.bottom, info.left, info.right}) EXPECT_EQ(Rgb(edge), "120,120,120");
    });
    CTEAORDlg picker(2);
    picker.m_SelectedRow = ActivityRowOf("5200");
    doubles::Dialogs().Expect(160, [](CDialog& d) {
        QWidget* button = WidgetOf(d, activity_picker::kShoppingCentreButtonId);
        ASSERT_TRUE(button->isVisible());
        const Edges e = EdgesOf(button);
        for (const QColor& edge : {e.top, e.bottom, e.left, e.right}) EXPECT_EQ(Rgb(edge), Rgb(e.around));
        EXPECT_TRUE(ui::SaveScreenshot(d, Screenshot("look_activity_picker_shopping_centre_button.png")));
        ui::Click(d, IDCANCEL);
    });
    picker.DoModal();
    doubles::Dialogs().Finish();
}

namespace {

// The button and the page a few pixels around it, as the page draws them.
QImage ButtonOnItsPage(QWidget* button) {
    const QRect area = button->geometry().adjusted(-3, -3, 3, 3);
    return button->parentWidget()->grab(area).toImage().scaled(area.size());
}

// The button as it looks without the keyboard (on the control before it) and with it (reached
// by Tab): with it, a mark runs around inside its edge, at least 3:1 from what the same pixels
// show without it.
void ExpectKeyboardMark(CWnd& window, int id, const char* what) {
    QWidget* button = WidgetOf(window, id);
    QWidget* before = button->previousInFocusChain();
    while (!(before->focusPolicy() & Qt::TabFocus) || !before->isEnabled() || !before->isVisible())
        before = before->previousInFocusChain();
    ui::Focus(window, HWND__::OwningInWindow(before)->Target().GetDlgCtrlID());
    const QImage without = ButtonOnItsPage(button);
    ui::PressKey(VK_TAB);
    ASSERT_TRUE(button->hasFocus()) << what;
    const QImage with = ButtonOnItsPage(button);
    EXPECT_TRUE(ui::MarksAllAround(without, with, QRect(QPoint(3, 3), button->size()))) << what << ": no mark";
}

void ExpectFrameHolds(QWidget* control, const char* what) {
    const Edges e = EdgesOf(control);
    for (const QColor& edge : {e.top, e.bottom, e.left, e.right})
        EXPECT_GE(ContrastRatio(edge, e.around), 3) << what << ": " << Rgb(edge) << " on " << Rgb(e.around);
}

}  // namespace

// Where the keyboard is can be seen: a flat button's frame holds against the page and against a
// caption band, and the building data button, a multiplier on its band and the main window's
// default button "Kilépés" each show a mark when Tab reaches them.
TEST_F(ControlLook, TheButtonWithTheKeyboardShowsAMarkThatStandsOut) {
    Run([](CDialog& main, CTavTabCtrl& tabs) {
        ExpectKeyboardMark(main, IDCANCEL, "Kilépés");
        EXPECT_TRUE(ui::SaveScreenshot(main, Screenshot("look_main_window_default_button_focused.png")));
        ui::ClickTab(tabs, 1);
        CDlgTelephely& page = SitePage(tabs, 0);
        ExpectFrameHolds(WidgetOf(page, kBuildingCharacteristicsButtonId), "Épületjellemzők");
        ExpectKeyboardMark(page, kBuildingCharacteristicsButtonId, "Épületjellemzők");
        ScrollTo(page, kBasicMultiplierButtonId);
        ExpectFrameHolds(WidgetOf(page, kBasicMultiplierButtonId), "the basic cover's multiplier");
        ExpectKeyboardMark(page, kBasicMultiplierButtonId, "the basic cover's multiplier");
        EXPECT_TRUE(ui::SaveScreenshot(page, Screenshot("look_site_multiplier_button_focused.png")));
    });
}

namespace {

// Gives the keyboard to the page's first control that Tab stops at.
void FocusFirstControl(CWnd& page) {
    for (QWidget* next = page.m_hWnd->widget->nextInFocusChain(); next != page.m_hWnd->widget; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && next->isVisible() && next->isEnabled() &&
            next->parentWidget() == page.m_hWnd->widget) {
            ui::Focus(page, HWND__::Of(next)->id);
            return;
        }
    ADD_FAILURE() << "no control of the page takes the keyboard";
}

}  // namespace

// Check boxes and radio buttons on every page of the main window, on each ground they stand on:
// the site page's colour, the dark-blue band of "Több épület", the group boxes and the dialog's face.
TEST_F(ControlLook, TheBoxWithTheKeyboardShowsAMarkThatStandsOut) {
    OnSite(RestaurantOnTwoBuildings, [](CTavTabCtrl& tabs, CDlgTelephely&) {
        std::vector<BoxSeen> seen;
        for (int index = 0; index < tabs.GetPageCount(); ++index) {
            ui::ClickTab(tabs, index);
            FocusFirstControl(*tabs.GetPage(index));
            ExpectTickBoxMarks(tabs.GetPage(index)->m_hWnd->widget, index, seen);
        }
        const auto saw = [&seen](int page, int id) {
            return std::ranges::any_of(seen, [&](const BoxSeen& box) { return box.where == page && box.id == id; });
        };
        EXPECT_TRUE(saw(1, kSeveralBuildingsBox)) << "Több épület, on its band";
        EXPECT_TRUE(saw(1, kBasicCoverBoxId)) << "a box on the site page's colour";
        EXPECT_GE(seen.size(), 20u);
        ui::ClickTab(tabs, 1);
        ScrollTo(*tabs.GetPage(1), kSeveralBuildingsBox);
        ui::Focus(*tabs.GetPage(1), kSeveralBuildingsBox);
        EXPECT_TRUE(ui::SaveScreenshot(*tabs.GetPage(1), Screenshot("look_site_several_buildings_focused.png")));
    });
}

namespace {

// The text of a row of a report list, beside its check box: how it is drawn now.
Look LookOfRow(CWnd& dialog, int id, int row) {
    auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(dialog, id));
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    const QRect text(box.right() + 3, option.rect.top(), option.rect.right() - box.right() - 3, option.rect.height());
    return LookOf(view->viewport()->grab().toImage(), text);
}

class ApprovalLook : public ::testing::Test {
protected:
    void SetUp() override {
        CommandLine::Set("corvalinde", "");
        SetUpOneSiteOffer();
        g_Offer.Sites[0].EquipmentCategory[0] = 1;  // a tariff category: no approval for the equipment
        g_Offer.Header.Turnover = 1'000'001;  // rule 10 applies, blocks and is not granted: red
        g_OfferApprovals.ClearApprovals();
        g_OfferApprovals.AddGrantedApproval(39);  // granted: green
        g_Offer.ApprovalFlagsA = g_Offer.ApprovalFlagsB = 0;
        g_UserMode = UserMode::HeadOffice;
    }
    void TearDown() override {
        g_UserMode = UserMode::Agent;
        g_CheckListNotify = 0;
        doubles::MessageBoxes().Finish();
        doubles::Dialogs().Finish();
        g_Offer.ResetAll();
    }
};

}  // namespace

// Red, blue and green rows, selected with a click, read white on the dark selection; the row
// that stays selected in a list the user has left as well; an unselected row keeps its colour.
TEST_F(ApprovalLook, ASelectedRowKeepsItsTextReadable) {
    CDlgAdmin sheet;
    doubles::Dialogs().Expect(CDlgAdmin::IDD, [](CDialog& d) {
        auto& admin = static_cast<CDlgAdmin&>(d);
        struct Case {
            int rule;
            const char* colour;
            QColor unselected;
        };
        const Case cases[] = {{10, "red", QColor(255, 0, 0)}, {3, "blue", QColor(0, 0, 255)}, {39, "green", QColor(70, 170, 70)}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.colour);
            const int list = admin.ListOf(CEngedelyezes::GetRuleAuthority(c.rule)).GetDlgCtrlID();
            const int row = admin.FindApprovalRow(c.rule);
            EXPECT_EQ(Rgb(LookOfRow(d, list, row).text), Rgb(c.unselected));
            ui::ClickRow(d, list, row);
            const Look selected = LookOfRow(d, list, row);
            EXPECT_GE(ContrastRatio(selected.text, selected.background), 4.5)
                << Rgb(selected.text) << " on " << Rgb(selected.background);
            EXPECT_NE(Rgb(selected.background), Rgb(Paper())) << "the selection shows";
        }
        EXPECT_TRUE(ui::SaveScreenshot(d, Screenshot("look_approval_sheet_selected_rows.png")));
        // The specialist list's row stays selected while the head-office list has the focus.
        const int specialist = admin.ListOf(ApprovalAuthority::Specialist).GetDlgCtrlID();
        const Look left = LookOfRow(d, specialist, admin.FindApprovalRow(3));
        EXPECT_GE(ContrastRatio(left.text, left.background), 4.5) << Rgb(left.text) << " on " << Rgb(left.background);
        ui::Click(d, 8);
    });
    sheet.DoModal();
}

// The "KVX" switch pressed in wears the selection's light colour, its caption still readable;
// released, it is the plain button again.
TEST_F(ControlLook, TheKvxSwitchShowsWhenItIsOn) {
    StartFromFolder("/kvx");
    Run([](CDialog& window, CTavTabCtrl&) {
        const Look off = LookOf(window, main_window::kKvxBox);
        ui::Click(window, main_window::kKvxBox);
        ASSERT_EQ(static_cast<CButton*>(window.GetDlgItem(main_window::kKvxBox))->GetCheck(), BST_CHECKED);
        const Look on = LookOf(window, main_window::kKvxBox);
        EXPECT_TRUE(ui::SaveScreenshot(window, Screenshot("look_main_window_kvx_on.png")));
        EXPECT_GE(on.background.blue() - on.background.red(), 40) << Rgb(on.background) << " beside " << Rgb(off.background);
        EXPECT_GE(ContrastRatio(on.text, on.background), 4.5) << Rgb(on.text) << " on " << Rgb(on.background);
        ui::Click(window, main_window::kKvxBox);
        EXPECT_EQ(Rgb(LookOf(window, main_window::kKvxBox).background), Rgb(off.background));
    });
}

// A click on the arrow of a drop-down list opens its list, as on any drop-down list: nothing
// else stands over the arrow. The choice stays until an item is taken.
TEST_F(ControlLook, ADropDownListOpensFromItsArrow) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        ui::ClickTab(tabs, kCoverTab);
        CWnd& cover = *tabs.GetPage(kCoverTab);
        auto* combo = qobject_cast<QComboBox*>(WidgetOf(cover, cover_sheet::kAddresseeKind));
        ASSERT_TRUE(combo);
        const QPoint arrow = combo->mapTo(combo->window(), QPoint(combo->width() - 6, combo->height() / 2));
        QWidget* under = combo->window()->childAt(arrow);
        ASSERT_TRUE(under);
        EXPECT_EQ(under, combo) << "under the arrow: " << under->metaObject()->className();
        QApplication::setActiveWindow(combo->window());
        QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(combo->window(), arrow));
        EXPECT_TRUE(combo->view()->isVisible()) << "the list opened";
        EXPECT_TRUE(ui::SaveScreenshot(cover, Screenshot("look_cover_sheet_drop_down.png")));
        combo->hidePopup();
        EXPECT_EQ(combo->currentIndex(), 0);
    });
}

// Each page stands inside its tab control's frame, so that the end of a page scrolled down is seen.
TEST_F(ControlLook, APageScrolledToItsEndShowsItsLastControlInsideTheTabFrame) {
    Run([](CDialog& window, CTavTabCtrl& tabs) {
        QWidget* frame = tabs.m_hWnd->widget;
        for (int index = 0; index < tabs.GetPageCount(); ++index) {
            SCOPED_TRACE(index);
            ui::ClickTab(tabs, index);
            CWnd& page = *tabs.GetPage(index);
            QWidget* shown = page.m_hWnd->widget;
            EXPECT_LE(shown->geometry().bottom(), frame->height() - 2) << "the frame's bottom line stays";
            EXPECT_LE(shown->geometry().right(), frame->width() - 2) << "the frame's right line stays";
            if (auto* bar = shown->findChild<QScrollBar*>(QStringLiteral("corvaVerticalBar"), Qt::FindDirectChildrenOnly))
                ui::DragVerticalThumb(page, bar->maximum());
            int lowest = 0;
            for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible() && HWND__::Of(child)) lowest = std::max(lowest, child->mapTo(frame, QPoint(0, child->height())).y());
            EXPECT_LE(lowest, frame->height() - 1) << "the last control ends inside the frame";
        }
        EXPECT_TRUE(ui::SaveScreenshot(window, Screenshot("look_general_data_page_end.png")));
    });
}

// The sentences beside the remark boxes are the boxes' captions: with every box clear they are
// drawn in the dialog's own text colour, not greyed; a box opens only the field it fills.
TEST_F(ApprovalLook, TheRemarkSentencesReadAsCaptionsBesideClearBoxes) {
    CDlgFeljegyzes remarks(nullptr);
    remarks.LoadFrom(g_Offer);
    doubles::Dialogs().Expect(528, [](CDialog& d) {
        const QColor ink = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
        using namespace remarks_dialog;
        for (const int sentence : {kNewLineHint, kFirstRemarkCaption, kSecondRemarkCaption, kThirdRemarkCaption,
                                   kDiscountCaptionStart, kDiscountCaptionEnd, kComputerListCaption,
                                   kInspectionCaptionStart, kInspectionCaptionEnd}) {
            const Look look = LookOf(d, sentence);
            EXPECT_EQ(Rgb(look.text), Rgb(ink)) << sentence;
        }
        EXPECT_TRUE(ui::SaveScreenshot(d, Screenshot("look_remarks_528.png")));
        struct Box {
            int box, field;
        };
        for (const Box b : {Box{kFreeTextBox, kFreeText}, Box{kDiscountBox, kDiscountPercent},
                            Box{kInspectionBox, kInspectionSiteNumbers}}) {
            EXPECT_FALSE(d.GetDlgItem(b.field)->IsWindowEnabled()) << b.field;
            ui::Click(d, b.box);
            EXPECT_TRUE(d.GetDlgItem(b.field)->IsWindowEnabled()) << b.field;
            ui::Click(d, b.box);
            EXPECT_FALSE(d.GetDlgItem(b.field)->IsWindowEnabled()) << b.field;
        }
        ui::Click(d, IDCANCEL);
    });
    remarks.DoModal();
}
