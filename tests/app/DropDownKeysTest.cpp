// The drop-down lists worked from the keyboard, with the keys as the window system hands them over
// (on an X display the X server's own, pressed with xdotool): F4, Alt+Down and Alt+Up open the list
// with the choice as it was, and Esc closes it again, in every list of every page of the main
// window. Run headless and on an X display of its own, without a window manager and again under one.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QTest>

#include "OfferPageFixture.h"
#include "app/pages/OfferPageIds.h"
#include "app/shell/CTavrinDlg.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/RealInput.h"
#include "site/SiteSheetIds.h"

namespace {

using namespace offer_page_test;
using namespace real_input;

constexpr Key kF4{"F4", Qt::Key_F4};
constexpr Key kAltDown{"alt+Down", Qt::Key_Down, Qt::AltModifier};
constexpr Key kAltUp{"alt+Up", Qt::Key_Up, Qt::AltModifier};

// The drop-down lists of a page that a person can reach: shown and enabled.
std::vector<HWND> ListsOf(CWnd& page) {
    std::vector<HWND> lists;
    for (QObject* child : page.m_hWnd->widget->children())
        if (HWND record = HWND__::Of(child);
            record && record->kind == WindowKind::ComboBox && record->widget->isVisible() && record->widget->isEnabled())
            lists.push_back(record);
    return lists;
}

// Each key opens the list with the choice untouched; Esc closes it and the keyboard stays in it.
void OpenByEachKey(CWnd& page, HWND list) {
    auto* combo = qobject_cast<QComboBox*>(list->widget);
    ASSERT_TRUE(combo);
    ui::Focus(page, static_cast<int>(list->id));
    WaitForTheKeyboard(combo->window());
    const int choice = combo->currentIndex();
    const auto open = [combo] { return combo->view()->isVisible(); };
    for (const Key& key : {kF4, kAltDown, kAltUp}) {
        SCOPED_TRACE(key.name);
        PressUntil(key, open);
        EXPECT_TRUE(open()) << "the list opens";
        EXPECT_EQ(combo->currentIndex(), choice) << "opening it changes no choice";
        PressUntil(kEsc, [&open] { return !open(); });
        EXPECT_FALSE(open()) << "Esc closes the list";
        EXPECT_EQ(combo->currentIndex(), choice);
        EXPECT_EQ(QApplication::focusWidget(), combo) << "the keyboard is back in the list";
    }
}

class DropDownKeys : public OfferPage {};

}  // namespace

// "Fizetési mód" on "Ajánlat", a computer row's laptop list on the site page, and every other list
// of every page.
TEST_F(DropDownKeys, EveryListOfThePagesOpensFromTheKeyboard) {
    Run([](CDialog& window, CDlgAjanlat&) {
        CTavTabCtrl& tabs = static_cast<CTavrinDlg&>(window).Tabs();
        std::vector<std::pair<int, int>> walked;  // page, list
        for (int index = 0; index < tabs.GetPageCount(); ++index) {
            ui::ClickTab(tabs, index);
            CWnd& page = *tabs.GetPage(index);
            for (HWND list : ListsOf(page)) {
                SCOPED_TRACE("page " + std::to_string(index) + ", list " + std::to_string(list->id));
                OpenByEachKey(page, list);
                walked.emplace_back(index, static_cast<int>(list->id));
            }
        }
        const auto walkedList = [&walked](int page, int id) { return std::ranges::count(walked, std::make_pair(page, id)) == 1; };
        EXPECT_TRUE(walkedList(0, offer_page::kMethodList)) << "Fizetési mód";
        EXPECT_TRUE(walkedList(1, site_sheet::kLaptopListIds[0])) << "the first computer row's laptops";
        EXPECT_GE(walked.size(), 10u);
    });
}
