// The scrolling of the tall pages, on a tall test page (template 962) inside its host (961): the
// page hands its wheel, scroll-bar and size messages to the shared handlers, as the offer page,
// the general-data page, the site sheet and the clause pages do.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "app/controls/ScrollForm.h"
#include "platform/core/Resources.h"
#include "platform/core/VirtualKeys.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"

// Checks the shared scroll-form handlers on a 1000-pixel page, template 962, shown inside host 961
// at a smaller view height. CTallPage sends its wheel, scroll-bar and size messages to
// ScrollFormByWheel, ScrollFormByBar and ResizeScrollForm, and it records which wheel and
// scroll-bar messages reach its default processing. Each test drives the page through RunPage with
// scripted input. After every step it compares the form's position P, the scroll bar and the
// middle row's place. The page must start at the top, because TakeSteps measures the row there.
extern const ResourceTable g_AppTestResources;

namespace {

// The form's full height. With a 600-pixel view the range R is 1000 − 600 = 400.
constexpr int kFormHeight = 1000;
constexpr int kTopEdit = 1100;
constexpr int kMiddleEdit = 1101;

class CTallPage : public CDialog {
public:
    CTallPage() : CDialog(962) {}

    ScrollForm m_scrollForm;
    // The wheel and scroll-bar messages that went on to the page's default processing.
    std::vector<UINT> m_passedOn;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The form is made exactly as tall as the page of the scrolling table.
        CRect rect;
        GetWindowRect(&rect);
        // The page is resized before Init so that the scroll form takes 1000 pixels as its height,
        // which the steps test checks through Height().
        SetWindowPos(nullptr, 0, 0, rect.Width(), kFormHeight, SWP_NOMOVE | SWP_NOZORDER);
        m_scrollForm.Init(*this);
        return TRUE;
    }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only messages the handlers let through arrive here. An empty record means a handler took
        // the message and stopped it, as the bar's handler does at either end.
        if (message == WM_MOUSEWHEEL || message == WM_VSCROLL) m_passedOn.push_back(message);
        return CDialog::DefWindowProc(message, wParam, lParam);
    }

    // Where the middle row of the form is now, in the page's client coordinates.
    int MiddleRowTop() const {
        CRect rect;
        GetDlgItem(kMiddleEdit)->GetWindowRect(&rect);
        // Window rectangles are in screen coordinates. In client coordinates the value falls by
        // exactly P as the content scrolls.
        ScreenToClient(&rect);
        return rect.top;
    }

protected:
    const MessageMap* GetMessageMap() const override {
        // The map is built once and chained to CDialog's map, so every other message keeps the
        // dialog's own handling.
        static const MessageMap map(CDialog::GetMessageMap(), {
            ON_WM_MOUSEWHEEL(&CTallPage::OnMouseWheel),
            ON_WM_VSCROLL(&CTallPage::OnVScroll),
            ON_WM_SIZE(&CTallPage::OnSize),
        });
        return &map;
    }

private:
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) {
        return ScrollFormByWheel(*this, m_scrollForm, flags, delta, point);
    }
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) { ScrollFormByBar(*this, m_scrollForm, code, position, bar); }
    void OnSize(UINT type, int width, int height) { ResizeScrollForm(*this, m_scrollForm, type, width, height); }
};

class ScrollFormTest : public ::testing::Test {
protected:
    // Shows the page in its host with a view of that height and runs the script on it.
    void RunPage(int viewHeight, const std::function<void(CTallPage&)>& script) {
        CDialog host(961);
        // The page is made inside the host's scripted showing, so it lives as a child of the
        // running modal host. Ending the host with IDOK lets DoModal below return.
        doubles::Dialogs().Expect(961, [&](CDialog& d) {
            CTallPage page;
            ASSERT_TRUE(page.Create(962, &d));
            CRect rect;
            page.GetWindowRect(&rect);
            // Setting the view height here goes through OnSize to ResizeScrollForm, so the range
            // is set before the script runs.
            page.MoveWindow(0, 0, rect.Width(), viewHeight);
            page.ShowWindow(SW_SHOW);
            script(page);
            page.DestroyWindow();
            d.EndDialog(IDOK);
        });
        host.DoModal();
    }

    // Makes the test resource table current for each test, so templates 961 and 962 can be found.
    ResourceTableOverride m_resources{g_AppTestResources};
};

enum class Input {
    // Wheel turns over the bar and elsewhere are kept apart to show that both move by the same
    // line step.
    WheelUp, WheelDown, WheelDownSixNotches, WheelUpOverBar, WheelDownOverBar, LineUp, LineDown, PageUp, PageDown, Top, Bottom, Thumb,
    Tab, ShiftTab, ClickMiddleRow
};

struct ScrollStep {
    const char* what;
    Input input;
    // The thumb position to drag to; it is read only for Input::Thumb.
    int thumb;
    int position;                 // P afterwards
    std::vector<UINT> passedOn;   // the messages that went on to the default processing
};

void Use(CTallPage& page, const ScrollStep& step) {
    switch (step.input) {
    // 120 is one wheel notch, so −720 is six notches sent in a single message.
    case Input::WheelUp: ui::TurnWheel(page, 120); break;
    case Input::WheelDown: ui::TurnWheel(page, -120); break;
    case Input::WheelDownSixNotches: ui::TurnWheel(page, -720); break;
    case Input::WheelUpOverBar: ui::TurnWheelOverVerticalBar(page, 120); break;
    case Input::WheelDownOverBar: ui::TurnWheelOverVerticalBar(page, -120); break;
    case Input::LineUp: ui::UseVerticalScrollBar(page, SB_LINEUP); break;
    case Input::LineDown: ui::UseVerticalScrollBar(page, SB_LINEDOWN); break;
    case Input::PageUp: ui::UseVerticalScrollBar(page, SB_PAGEUP); break;
    case Input::PageDown: ui::UseVerticalScrollBar(page, SB_PAGEDOWN); break;
    case Input::Top: ui::UseVerticalScrollBar(page, SB_TOP); break;
    case Input::Bottom: ui::UseVerticalScrollBar(page, SB_BOTTOM); break;
    case Input::Thumb: ui::DragVerticalThumb(page, step.thumb); break;
    case Input::Tab: ui::PressKey(VK_TAB); break;
    case Input::ShiftTab: ui::PressKey(VK_TAB, false, true); break;
    case Input::ClickMiddleRow: ui::Click(page, kMiddleEdit); break;
    }
}

// Takes the steps one after another from the top of the form: after each, P, the scroll bar, the
// controls and the messages that went on to the default processing.
void TakeSteps(CTallPage& page, std::span<const ScrollStep> steps) {
    // The row is measured at P = 0, so the steps must start with the form at its top.
    const int middleTop = page.MiddleRowTop();
    for (const ScrollStep& step : steps) {
        SCOPED_TRACE(step.what);
        // The record is cleared first, so each step's record holds only its own messages.
        page.m_passedOn.clear();
        Use(page, step);
        EXPECT_EQ(page.m_scrollForm.position, step.position);
        EXPECT_EQ(page.GetScrollPos(SB_VERT), step.position) << "the scroll bar shows P";
        EXPECT_EQ(page.MiddleRowTop(), middleTop - step.position) << "the controls moved with the content";
        EXPECT_EQ(page.m_passedOn, step.passedOn);
    }
}

}  // namespace

TEST(ScrollSteps, ATwentiethAndATenthOfTheRangeAtLeastFivePixels) {
    struct StepCase {
        int range, line, page;
    };
    // The line step is R / 20 and the page step R / 10, both truncated and raised to at least 5.
    // So 119 gives 5 (not 5.95) and 11, and 60 gives 3, raised to 5, and 6. An empty or negative
    // range gives 5 and 5.
    const StepCase cases[] = {{1000 - 600, 20, 40}, {119, 5, 11}, {100, 5, 10}, {60, 5, 6}, {59, 5, 5}, {0, 5, 5}, {-200, 5, 5}};
    for (const StepCase& c : cases) {
        EXPECT_EQ(ScrollLineStep(c.range), c.line) << c.range;
        EXPECT_EQ(ScrollPageStep(c.range), c.page) << c.range;
    }
}

TEST_F(ScrollFormTest, WheelAndScrollBarMoveTheContentByTheirSteps) {
    const UINT wheel = WM_MOUSEWHEEL;
    const UINT bar = WM_VSCROLL;
    // The steps start at P = 0 with R = 400, line step 20 and page step 40. A step that would pass
    // either end stops there, as page down from 390 stops at 400. A wheel message goes on even
    // when nothing moves, while a bar message that moves nothing is stopped. SB_TOP and SB_BOTTOM
    // leave P at 400.
    const ScrollStep steps[] = {
        {"the wheel up at the top scrolls nothing but goes on", Input::WheelUp, 0, 0, {wheel}},
        {"the line up at the top does nothing and stops", Input::LineUp, 0, 0, {}},
        {"the page up at the top likewise", Input::PageUp, 0, 0, {}},
        {"one notch down is one line step", Input::WheelDown, 0, 20, {wheel}},
        {"six notches in one message are one line step too", Input::WheelDownSixNotches, 0, 40, {wheel}},
        {"one notch down over the scroll bar is the page's line step too", Input::WheelDownOverBar, 0, 60, {wheel}},
        {"line down", Input::LineDown, 0, 80, {bar}},
        {"page down", Input::PageDown, 0, 120, {bar}},
        {"line up", Input::LineUp, 0, 100, {bar}},
        {"page up", Input::PageUp, 0, 60, {bar}},
        {"the wheel up over the scroll bar", Input::WheelUpOverBar, 0, 40, {wheel}},
        {"the wheel up", Input::WheelUp, 0, 20, {wheel}},
        {"the thumb dragged and let go: track, position, end of scroll", Input::Thumb, 390, 390, {bar, bar}},
        {"a page down near the end stops at the end", Input::PageDown, 0, 400, {bar}},
        {"the wheel down at the end scrolls nothing but goes on", Input::WheelDown, 0, 400, {wheel}},
        {"the line down at the end does nothing and stops", Input::LineDown, 0, 400, {}},
        {"the page down at the end likewise", Input::PageDown, 0, 400, {}},
        {"to the top: nothing, and the message stops", Input::Top, 0, 400, {}},
        {"to the bottom: nothing, and the message stops", Input::Bottom, 0, 400, {}},
        {"the thumb dragged back up", Input::Thumb, 150, 150, {bar, bar}},
    };
    RunPage(600, [&](CTallPage& page) {
        EXPECT_EQ(page.m_scrollForm.Height(), kFormHeight);
        EXPECT_EQ(page.m_scrollForm.Range(), 400);
        TakeSteps(page, steps);
    });
}

TEST_F(ScrollFormTest, AResizeKeepsThePositionUntilTheViewReachesPastTheEnd) {
    struct ResizeCase {
        int viewHeight;
        int position;  // P afterwards
    };
    // P starts at 100. A 700 view gives R = 300 and keeps 100. A 950 view gives R = 50, so P drops
    // to 50. A 1100 view gives a negative range and P = 0. Shrinking to 500 keeps 0, because the
    // earlier place is not brought back.
    const ResizeCase cases[] = {{700, 100}, {600, 100}, {950, 50}, {1100, 0}, {500, 0}};
    RunPage(600, [&](CTallPage& page) {
        const int middleTop = page.MiddleRowTop();
        ui::DragVerticalThumb(page, 100);
        ASSERT_EQ(page.m_scrollForm.position, 100);
        for (const ResizeCase& c : cases) {
            SCOPED_TRACE(c.viewHeight);
            CRect rect;
            page.GetWindowRect(&rect);
            page.MoveWindow(0, 0, rect.Width(), c.viewHeight);
            EXPECT_EQ(page.m_scrollForm.visibleHeight, c.viewHeight);
            EXPECT_EQ(page.m_scrollForm.position, c.position);
            EXPECT_EQ(page.MiddleRowTop(), middleTop - c.position);
            // Only cbSize and the mask are set, the rest is zeroed. The mask passed to
            // GetScrollInfo chooses which fields are read.
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
            ASSERT_TRUE(page.GetScrollInfo(SB_VERT, &info, SIF_RANGE | SIF_PAGE | SIF_POS));
            EXPECT_EQ(info.nMin, 0);
            // The bar's range spans the whole form, 0 to 1000, and its page is the view, so nPos
            // tracks P.
            EXPECT_EQ(info.nMax, kFormHeight);
            EXPECT_EQ(info.nPage, static_cast<UINT>(c.viewHeight));
            EXPECT_EQ(info.nPos, c.position) << "the scroll bar shows where the content is";
        }
    });
}

// The top row stands at 12 to 33 pixels of the form, the middle row at 537 to 558; the view is 300
// pixels high (R = 700, line step 35).
TEST_F(ScrollFormTest, AControlTakingTheKeyboardIsScrolledIntoViewByTheLeastAmount) {
    const UINT wheel = WM_MOUSEWHEEL;
    const UINT bar = WM_VSCROLL;
    // Tab to the middle row puts its bottom, 558, at the view's bottom: P = 558 − 300 = 258. At P
    // = 252 the row ends at 306, below the 300-pixel view, so the click moves P to 258. At 260 the
    // row spans 277 to 298 and nothing moves. The wheel and the bar each add 35 and are passed on,
    // while focus moves pass nothing on.
    const ScrollStep steps[] = {
        {"Tab to the middle row below the view: its bottom at the view's bottom", Input::Tab, 0, 558 - 300, {}},
        {"Shift+Tab to the top row above the view: its top at the view's top", Input::ShiftTab, 0, 12, {}},
        {"Tab down again", Input::Tab, 0, 258, {}},
        {"the wheel moves on past the control with the keyboard", Input::WheelDown, 0, 293, {wheel}},
        {"and so does the bar", Input::LineDown, 0, 328, {bar}},
        {"Shift+Tab up again", Input::ShiftTab, 0, 12, {}},
        {"the thumb leaves the middle row's lower edge below the view", Input::Thumb, 252, 252, {bar, bar}},
        {"a click on the row's shown part shows it whole", Input::ClickMiddleRow, 0, 258, {}},
        {"Shift+Tab to the top row, now above the view", Input::ShiftTab, 0, 12, {}},
        {"the thumb brings the middle row whole into the view", Input::Thumb, 260, 260, {bar, bar}},
        {"a click on a control wholly in view moves nothing", Input::ClickMiddleRow, 0, 260, {}},
    };
    RunPage(300, [&](CTallPage& page) {
        // Focus starts on the top row, which is already in view, so giving it focus must leave P
        // at 0.
        ui::Focus(page, kTopEdit);
        ASSERT_EQ(page.m_scrollForm.position, 0) << "the top row was in view";
        TakeSteps(page, steps);
    });
}
