// Every dialog template and page of the program, laid out with the program's own fonts on a screen
// of 1280 x 800 pixels: no control lies across another, every caption shows whole, and every
// dialog opens inside the screen wherever its owner stands. A fault fails the check unless it is
// named below with the reason it is what the user should see.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QScreen>

#include "LayoutCheck.h"
#include "app/shell/CDlgIPID.h"
#include "platform/core/Resources.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "site/SiteSheetIds.h"
#include "site/dialogs/CDlgNaperomu.h"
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

bool IsAccepted(const Fault& fault) {
    for (const Accepted& accepted : kAccepted)
        if (fault.window == accepted.window && fault.control == accepted.control &&
            fault.what.rfind(accepted.what, 0) == 0)
            return true;
    return false;
}

using main_window::kPremiumLabel;
// The widest contract premium the label shows: ten digits with their group dots.
constexpr const char* kWidestPremium = "Díj:8.888.888.888";

// A dialog whose class hides some of its template's controls as it opens is checked as the
// program opens it; the others are what their templates lay out.
std::unique_ptr<CDialog> OpenedAsTheProgramOpensIt(UINT id, CWnd& owner) {
    switch (id) {
    case 236: return std::make_unique<CDlgIPID>(&owner);
    case 541: return std::make_unique<CDlgNaperomu>(&owner);
    default: return std::make_unique<CDialog>(id, &owner);
    }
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

class LayoutCheck : public SiteSheetTest {
protected:
    // The window's faults; its picture is kept for a developer to look at.
    void Check(CWnd& window, const std::string& name) {
        for (Fault& fault : layout_check::FaultsOf(window, name)) m_faults.push_back(std::move(fault));
        std::string file = "layout " + name + ".png";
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
        }
    }

    // A dialog template opened over the main window, in each corner of the screen.
    void CheckDialog(CDialog& window, const DialogTemplate& dialog) {
        const std::string name = std::to_string(dialog.id);
        for (bool topLeft : {true, false}) {
            MoveToCorner(window, topLeft);
            doubles::Dialogs().Expect(dialog.id, [&](CDialog& opened) {
                CheckPlacement(opened, name + (topLeft ? " (owner top left)" : " (owner bottom right)"), &window);
                if (topLeft) Check(opened, name);
                opened.EndDialog(IDCANCEL);
            });
            OpenedAsTheProgramOpensIt(dialog.id, window)->DoModal();
        }
    }

    // A page template on its own, as the template lays it out.
    void CheckPageTemplate(CDialog& window, const DialogTemplate& dialog) {
        CDialog page;
        ASSERT_TRUE(page.Create(dialog.id, &window)) << dialog.id;
        Check(page, std::to_string(dialog.id));
        page.DestroyWindow();
    }

    std::vector<Fault> m_faults;
};

}  // namespace

TEST_F(LayoutCheck, EveryWindowShowsItsControlsWholeAndOpensInsideTheScreen) {
    Run([&](CDialog& window, CTavTabCtrl& tabs) {
        ASSERT_EQ(ScreenArea(window), QRect(0, 0, 1280, 800)) << "the screen of tests/layout/screen.json";
        CheckPlacement(window, "102 main window");
        MoveToCorner(window, true);
        window.SetDlgItemText(kPremiumLabel, kWidestPremium);
        Check(window, "102 main window");
        CheckPages(tabs);
        for (const DialogTemplate& dialog : CurrentResourceTable().dialogs) {
            if (dialog.id == 102) continue;
            if (IsChildTemplate(dialog)) CheckPageTemplate(window, dialog);
            else CheckDialog(window, dialog);
        }
    });
    std::string report;
    for (const Fault& fault : m_faults)
        if (!IsAccepted(fault)) report += layout_check::Describe(fault) + "\n";
    EXPECT_EQ(report, "");
}
