// Where the keyboard goes as a person works with Tab: on a new site page it follows the screen,
// frame by frame and line by line, the controls the page makes for itself included; from a postal
// code it passes the settlement the directory fills and stops in the street, so that a street
// typed on is kept, whether or not the settlement picker came in between.
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SiteSheetFixture.h"
#include "app/dialogs/CDlgDijfizeto.h"
#include "app/dialogs/MandateDialogIds.h"
#include "app/dialogs/SettlementPickerIds.h"
#include "app/pages/CDlgCimek.h"
#include "app/pages/GeneralDataPageIds.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/CDlgKiterjesztettR.h"
#include "site/dialogs/CDlgZaradek.h"
#include "site/dialogs/FurtherBuildingIds.h"

namespace {

using namespace site_sheet_test;
using namespace site_sheet;

constexpr int kOfferTab = 0;
constexpr int kGeneralDataTab = 3;
constexpr UINT kPicker = 109;

// The frames of the site page: its sections and the frames inside them.
constexpr int kFrames[] = {kSiteDataSectionId,     kSumsSectionId,         kBasicCoverSectionId,
                           kBurglarySectionId,     kEquipmentSectionId,    kDataRecoverySectionId,
                           kSolarSectionId,        kGlassSectionId,        kWinerySectionId,
                           kSummarySectionId,      kClausesSectionId,      kBuildingValuationFrameId,
                           kMachineryValuationFrameId, kSumsFrameId,       kPropertyFactorsFrameId,
                           kBurglaryFactorsFrameId, kPropertyTotalFrameId, kEquipmentAndComputerTotalFrameId};

CRect PlaceOf(CWnd& page, int id) {
    CRect rect;
    page.GetDlgItem(id)->GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    return rect;
}

// The innermost frame a control stands in, 0 for none; its outermost, the section.
int FrameOf(CWnd& page, const CRect& control, bool innermost) {
    int found = 0;
    long long foundArea = 0;
    for (const int frame : kFrames) {
        const CRect r = PlaceOf(page, frame);
        if (control.left < r.left || control.right > r.right || control.top < r.top || control.bottom > r.bottom) continue;
        const long long area = static_cast<long long>(r.Width()) * r.Height();
        if (!found || (innermost ? area < foundArea : area > foundArea)) {
            found = frame;
            foundArea = area;
        }
    }
    return found;
}

// b stands after a as one reads the screen: on a lower line, or further right on the same line.
bool ReadAfter(const CRect& a, const CRect& b) {
    const int aMiddle = (a.top + a.bottom) / 2;
    const int bMiddle = (b.top + b.bottom) / 2;
    const bool sameLine = (bMiddle >= a.top && bMiddle < a.bottom) || (aMiddle >= b.top && aMiddle < b.bottom);
    return sameLine ? b.left > a.left : bMiddle > aMiddle;
}

// The page's controls that Tab stops on now: shown, enabled, tab stops.
std::set<int> TabStopsOf(CWnd& page) {
    std::set<int> ids;
    for (QObject* child : page.m_hWnd->widget->children()) {
        const HWND__* record = HWND__::Of(child);
        if (record && record->widget->isVisible() && record->widget->isEnabled() &&
            (record->widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            ids.insert(static_cast<int>(record->id));
    }
    return ids;
}

// The page's controls in the order Tab (or Shift+Tab) reaches them, from `first` round to it
// again; each is handed to `reached` as the keyboard comes to it.
std::vector<int> TabChain(CWnd& page, int first, bool back = false, const std::function<void(int)>& reached = {}) {
    ui::Focus(page, first);
    std::vector<int> chain{first};
    for (int step = 0; step < 600; ++step) {
        ui::PressKey(VK_TAB, false, back);
        CWnd* focus = CWnd::GetFocus();
        if (!focus) {
            ADD_FAILURE() << "Tab left the keyboard nowhere after " << chain.back();
            break;
        }
        if (focus->GetParent() != &page) continue;  // the main window's own row, a dialog's buttons
        if (focus->GetDlgCtrlID() == first) break;
        chain.push_back(focus->GetDlgCtrlID());
        if (reached) reached(chain.back());
    }
    return chain;
}

// Tab round a tall page from its topmost control, and Shift+Tab round it: wherever the keyboard
// comes, the control stands whole in the page's view, and the rounds went through the part of the
// page below its first view.
void TabKeepsTheKeyboardInSight(CWnd& page) {
    const std::set<int> stops = TabStopsOf(page);
    ASSERT_FALSE(stops.empty());
    const int first = *std::ranges::min_element(stops, {}, [&page](int id) { return PlaceOf(page, id).top; });
    CRect view;
    page.GetClientRect(&view);
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "Shift+Tab" : "Tab");
        int lowest = 0;
        TabChain(page, first, back, [&](int id) {
            const CRect control = PlaceOf(page, id);
            EXPECT_TRUE(control.top >= 0 && control.bottom <= view.bottom)
                << id << " stands at " << control.top << " to " << control.bottom << " of a view " << view.bottom << " high";
            lowest = std::max(lowest, page.GetScrollPos(SB_VERT));
        });
        EXPECT_GT(lowest, 0) << "the page scrolled down as the keyboard went below its first view";
    }
}

// Types on where the keyboard is, without giving any control the focus first, once the window
// system has settled what a closed window left behind.
void TypeOnKeyboard(const char* text) {
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);  // checked below
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus) << "no window has the keyboard";
    QTest::keyClicks(focus, QString::fromUtf8(text));
    ui::ProcessPostedMessages();
}

int After(const std::vector<int>& chain, int id) {
    const auto at = std::ranges::find(chain, id);
    return at == chain.end() || at + 1 == chain.end() ? 0 : *(at + 1);
}

class KeyboardOrder : public SiteSheetTest {
protected:
    void TearDown() override {
        doubles::Dialogs().Finish();
        SiteSheetTest::TearDown();
    }
};

// What a person types into a postal code before Tab, and how the picker is answered when the code
// has several settlements.
enum class Answer { None, Enter, DoubleClick };

struct CodeCase {
    const char* code;
    Answer answer;
    const char* settlement;
};

// One settlement; several answered with Enter (the first) and with a double-click on the second.
constexpr CodeCase kCodeCases[] = {
    {"1052", Answer::None, "Budapest"},
    {"2655", Answer::Enter, "Kétbodony"},
    {"2655", Answer::DoubleClick, "Kisecset"},
};

struct AddressFields {
    const char* name;
    int code, settlement, street;
};

// The code typed, Tab, the street typed on where the keyboard then is: the street holds it, the
// settlement what the directory or the picker gave.
void TypeCodeTabStreet(CWnd& window, const AddressFields& address) {
    for (const CodeCase& c : kCodeCases) {
        SCOPED_TRACE(std::string(address.name) + " / " + c.code + " / " + c.settlement);
        window.SetDlgItemText(address.code, "");
        window.SetDlgItemText(address.street, "");
        if (c.answer != Answer::None) {
            doubles::Dialogs().Expect(kPicker, [&c](CDialog& picker) {
                // A person answers the picker once it is on the screen with the keyboard, as the
                // window system says: the toolkit's own idea of the active window is the one the
                // scripted dialog gave it, and on a busy display the picker may not even be mapped.
                if (ui::OnXDisplay()) {
                    QWidget* window = picker.m_hWnd->widget;
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 5000));
                    const auto hasKeys = [window] { return QGuiApplication::focusWindow() == window->windowHandle(); };
                    EXPECT_TRUE(QTest::qWaitFor(hasKeys, 5000)) << "the picker has the keyboard";
                }
                if (c.answer == Answer::Enter) return ui::PressKey(VK_RETURN);
                ui::DoubleClickRow(picker, settlement_picker::kSettlementList, 1);
                EXPECT_TRUE(picker.HasEnded()) << "a double-click chooses";
            });
        }
        ui::Type(window, address.code, c.code);
        ui::PressKey(VK_TAB);
        doubles::Dialogs().Finish();
        TypeOnKeyboard("Kossuth utca 1.");
        EXPECT_EQ(TextOf(window, address.street), "Kossuth utca 1.");
        EXPECT_EQ(TextOf(window, address.settlement), c.settlement);
        EXPECT_EQ(CWnd::GetFocus(), window.GetDlgItem(address.street));
    }
}

}  // namespace

// Tab on a new site page goes through every control it can stop on once, frame by frame from the
// top and in each frame line by line, each line from the left: the controls the page makes for
// itself (the building characteristics, the laptop lists, the multiplier buttons ...) where they
// stand, not after all the others.
TEST_F(KeyboardOrder, TabOnANewSitePageFollowsTheScreen) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        ui::ClickTab(tabs, 1);
        CDlgTelephely& page = SitePage(tabs, 0);
        std::vector<int> chain = TabChain(page, kSiteNameId);
        // The round as it starts at the top of the page, where Tab goes on from the page's last
        // control: after the one step back to an earlier section.
        const auto sectionTop = [&page](int id) { return PlaceOf(page, FrameOf(page, PlaceOf(page, id), false)).top; };
        for (std::size_t i = 1; i < chain.size(); ++i) {
            if (sectionTop(chain[i]) < sectionTop(chain[i - 1])) {
                std::rotate(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(i), chain.end());
                break;
            }
        }

        const std::set<int> visited(chain.begin(), chain.end());
        EXPECT_EQ(visited.size(), chain.size()) << "no control twice in one round";
        EXPECT_EQ(visited, TabStopsOf(page)) << "every control Tab can stop on, in one round";

        std::vector<int> sectionsLeft;
        std::set<int> framesLeft;
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const int a = chain[i - 1];
            const int b = chain[i];
            SCOPED_TRACE(std::to_string(a) + " -> " + std::to_string(b));
            const CRect ra = PlaceOf(page, a);
            const CRect rb = PlaceOf(page, b);
            const int frameA = FrameOf(page, ra, true);
            const int frameB = FrameOf(page, rb, true);
            if (frameA == frameB) {
                EXPECT_TRUE(ReadAfter(ra, rb)) << "in one frame, the next control stands after it";
            } else {
                framesLeft.insert(frameA);
                EXPECT_FALSE(framesLeft.contains(frameB)) << "a frame is gone through at once";
            }
            const CRect sectionA = PlaceOf(page, FrameOf(page, ra, false));
            const CRect sectionB = PlaceOf(page, FrameOf(page, rb, false));
            EXPECT_GE(sectionB.top, sectionA.top) << "the sections from the top";
        }
        // What a person met: the building characteristics after the activity's description, and
        // each computer row's laptop list after its sum (its transport box waits for a laptop).
        EXPECT_EQ(After(chain, kActivityDescriptionId), kBuildingCharacteristicsButtonId);
        EXPECT_EQ(After(chain, kComputerSumIds[0]), kLaptopListIds[0]);
        EXPECT_EQ(After(chain, kLaptopListIds[0]), 1167) << "the second computer row's count";
        EXPECT_EQ(After(chain, kPostalCodeId), kStreetId);
    });
}

// A field no user can change takes no Tab stop: the activity's name beside "Tev.kód", and an
// equipment row's own rate while its category is a tariff one; with the off-tariff category the
// own rate is a stop, where it stands on its line, and it is passed again once the row goes back
// to a tariff category.
TEST_F(KeyboardOrder, AFieldNoUserCanChangeIsPassed) {
    g_ApprovalFlagsA |= 1 << 24;  // the off-tariff category offered
    Run([](CDialog&, CTavTabCtrl& tabs) {
        ui::ClickTab(tabs, 1);
        CDlgTelephely& page = SitePage(tabs, 0);
        const auto passed = [&page](const std::vector<int>& chain, int id) {
            return std::ranges::find(chain, id) == chain.end() && !TabStopsOf(page).contains(id);
        };
        std::vector<int> chain = TabChain(page, kSiteNameId);
        EXPECT_EQ(After(chain, kActivityButtonId), kActivityDescriptionId);
        for (const int id : {kActivityNameId, kOwnRateIds[0], kOwnRateIds[1], kOwnRateIds[2], kOwnRateIds[3]})
            EXPECT_TRUE(passed(chain, id)) << id;

        const struct {
            int category;
            bool ownRateStop;
        } rows[] = {{kOwnRateCategory, true}, {3, false}, {kOwnRateCategory, true}, {0, false}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.category);
            ui::ChooseItem(page, kEquipmentCategoryIds[1], row.category);
            chain = TabChain(page, kSiteNameId);
            EXPECT_EQ(passed(chain, kOwnRateIds[1]), !row.ownRateStop);
            if (row.ownRateStop) {
                EXPECT_EQ(After(chain, kEquipmentSumIds[1]), kOwnRateIds[1]) << "after the row's sum";
                EXPECT_EQ(After(chain, kOwnRateIds[1]), kEquipmentCategoryIds[2]) << "before the next row";
            } else if (row.category) {
                EXPECT_EQ(After(chain, kEquipmentSumIds[1]), kEquipmentCategoryIds[2]);
            }
        }
    });
}

TEST_F(KeyboardOrder, AStreetTypedAfterTheSitesPostalCodeAndTabStaysInTheStreet) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        ui::ClickTab(tabs, 1);
        TypeCodeTabStreet(SitePage(tabs, 0), {"site", kPostalCodeId, kTownId, kStreetId});
    });
}

TEST_F(KeyboardOrder, AStreetTypedAfterAPostalCodeOfTheGeneralDataAndTabStaysInTheStreet) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        ui::ClickTab(tabs, kGeneralDataTab);
        CWnd& page = *tabs.GetPage(kGeneralDataTab);
        ui::Click(page, general_data_page::kPartyAddressIsSite1);  // the party's own address, not the first site's
        using namespace general_data_page;
        for (const AddressFields& address : {AddressFields{"party", kPartyPostalCode, kPartyTown, kPartyStreet},
                                             AddressFields{"mailing", kMailingPostalCode, kMailingTown, kMailingStreet},
                                             AddressFields{"insured", kInsuredPostalCode, kInsuredTown, kInsuredStreet}})
            TypeCodeTabStreet(page, address);
    });
}

TEST_F(KeyboardOrder, AStreetTypedAfterTheMandatesPostalCodeAndTabStaysInTheStreet) {
    CInkasszo mandate;
    mandate.Reset();
    mandate.PayerChoice = CDlgDijfizeto::kOtherPays;
    doubles::Dialogs().Expect(CDlgDijfizeto::IDD, [](CDialog& dialog) {
        using namespace mandate_dialog;
        TypeCodeTabStreet(dialog, {"mandate", kHolderPostalCode, kHolderTown, kHolderStreet});
        dialog.EndDialog(IDCANCEL);
    });
    CDlgDijfizeto dialog;
    dialog.LoadFrom(mandate);
    dialog.DoModal();
}

// The building dialog opens with the keyboard in its name: its number, which no user changes, is
// no Tab stop.
TEST_F(KeyboardOrder, TheBuildingDialogStartsInTheFirstFieldAUserCanChange) {
    doubles::Dialogs().Expect(119, [](CDialog& dialog) {
        namespace b = building_editor;
        EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(b::kNameId));
        const std::vector<int> chain = TabChain(dialog, b::kNameId);
        EXPECT_EQ(std::ranges::find(chain, b::kNumberId), chain.end());
        EXPECT_EQ(After(chain, b::kPostalCodeId), b::kStreetId);
        dialog.EndDialog(IDCANCEL);
    });
    CDlgKiterjesztettR dialog;
    dialog.DoModal();
}

TEST_F(KeyboardOrder, AStreetTypedAfterAFurtherBuildingsPostalCodeAndTabStaysInTheStreet) {
    doubles::Dialogs().Expect(119, [](CDialog& dialog) {
        TypeCodeTabStreet(dialog, {"further building", building_editor::kPostalCodeId, building_editor::kTownId,
                                   building_editor::kStreetId});
        dialog.EndDialog(IDCANCEL);
    });
    CDlgKiterjesztettR dialog;
    dialog.DoModal();
}

// The tall pages in the main window's own size, and the site clause dialog: the page follows the
// keyboard down and up.
TEST_F(KeyboardOrder, TabAndShiftTabKeepTheControlWithTheKeyboardInSight) {
    Run([](CDialog&, CTavTabCtrl& tabs) {
        for (const int tab : {kOfferTab, 1, kGeneralDataTab}) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            ui::ClickTab(tabs, tab);
            TabKeepsTheKeyboardInSight(*tabs.GetPage(tab));
        }
    });
    doubles::Dialogs().Expect(525, [](CDialog& dialog) {
        SCOPED_TRACE("site clauses");
        TabKeepsTheKeyboardInSight(static_cast<CDlgZaradek&>(dialog).m_sitePage);
        dialog.EndDialog(IDCANCEL);
    });
    CDlgZaradek clauses;
    clauses.m_Site = 0;
    clauses.m_sitePage.LoadFrom(g_Offer.Sites[0].Clauses);
    clauses.DoModal();
}
