// The attachment edit, the wide combo boxes and the separators on the controls' test form.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>

#include "ControlsTestDialog.h"
#include "document/ShellGlobals.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/UserInput.h"
#include "platform/testing/TestServices.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own with an attachment, and an offer file's folder with another.
class AttachmentEdit : public ControlsForm {
protected:
    // Each test gets its own root, which is emptied first so files left by an earlier run cannot
    // change what is found. The offer path is a global, so it is saved here and restored in
    // TearDown. Only the offer file's folder matters: Corvalinde1.tvd itself is never created.
    void SetUp() override {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "eredeti");
        // A folder whose name ends in .pdf: a path that exists but is not a file.
        fs::create_directories(m_root / "ajánlatok" / "mappa.pdf");
        std::ofstream(m_root / "eredeti" / "kárfelvétel.pdf") << "%PDF";
        std::ofstream(m_root / "ajánlatok" / "melléklet.pdf") << "%PDF";
        m_savedOfferPath = g_OfferFilePath;
        g_OfferFilePath = Path("ajánlatok/Corvalinde1.tvd");
    }
    void TearDown() override {
        g_OfferFilePath = m_savedOfferPath;
        fs::remove_all(m_root);
    }
    // Builds the absolute paths that the expectations compare with what the shell was asked to
    // open.
    CString Path(const char* relative) const { return CString((m_root / relative).string()); }

    // Writes the text into the attachment edit and double-clicks it.
    void DoubleClickWith(CControlsTestDialog& form, const CString& text) {
        form.m_attachment.SetWindowText(text);
        // The double-click opens the file, and the text must already be in the edit when it does.
        ui::DoubleClick(form.m_attachment);
    }

    // A folder per test: the tests run side by side.
    const fs::path m_root = fs::path(CORVA_TEST_OUTPUT_DIR) / "attachment_edit" /
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    CString m_savedOfferPath;
};

// Drops alpha so that a pixel compares equal to RGB values and to GetSysColor results.
COLORREF PixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace

// Expects three opens, in this order. The first strips the blanks around an existing path. The
// second falls back to the offer file's folder, ajánlatok, for a path that exists nowhere. The
// third does the same for a path in the real eredeti folder that lacks that file.
TEST_F(AttachmentEdit, OpensTheFileWhereItIsOrBesideTheOfferFile) {
    RunForm([&](CControlsTestDialog& form) {
        DoubleClickWith(form, "  " + Path("eredeti/kárfelvétel.pdf") + " ");
        DoubleClickWith(form, "C:\\Dokumentumok\\melléklet.pdf");
        DoubleClickWith(form, Path("eredeti/melléklet.pdf"));
        const std::vector<CString> expected{Path("eredeti/kárfelvétel.pdf"), Path("ajánlatok/melléklet.pdf"),
                                            Path("ajánlatok/melléklet.pdf")};
        EXPECT_EQ(doubles::Shell().Opened(), expected);
    });
}

TEST_F(AttachmentEdit, ToldWhereItWasLookedForWhenFoundNowhere) {
    // The second place searched is the offer file's folder joined with the typed file name; the
    // message names only that one.
    const CString second = Path("ajánlatok/hiányzó.pdf");
    doubles::MessageBoxes().Expect(IDOK, "A melléklet nem található meg sem az eredeti elérési úton sem a betöltött "
                                         "Corvalinde adatfile könyvtárában\n(" + second + ").");
    // Neither /nincs/ilyen nor ajánlatok holds hiányzó.pdf, so nothing is opened.
    RunForm([&](CControlsTestDialog& form) { DoubleClickWith(form, "/nincs/ilyen/hiányzó.pdf"); });
    EXPECT_TRUE(doubles::Shell().Opened().empty());
    ASSERT_EQ(doubles::MessageBoxes().Shown().size(), 1u);
    EXPECT_EQ(doubles::MessageBoxes().Shown()[0].text,
              "A melléklet nem található meg sem az eredeti elérési úton sem a betöltött Corvalinde adatfile "
              "könyvtárában\n(" + second + ").");
    EXPECT_EQ(doubles::MessageBoxes().Shown()[0].type, MB_OK | MB_ICONEXCLAMATION) << "no icon asked for: the default one";
}

TEST_F(AttachmentEdit, OpensNothingForAnEmptyFieldOrAFolder) {
    // Only the folder gets a message box. The blank field is trimmed to nothing and gets no
    // message and no open.
    doubles::MessageBoxes().Expect(IDOK, "mappa.pdf");
    RunForm([&](CControlsTestDialog& form) {
        DoubleClickWith(form, "   ");
        DoubleClickWith(form, Path("ajánlatok/mappa.pdf"));
    });
    EXPECT_TRUE(doubles::Shell().Opened().empty());
}

TEST_F(AttachmentEdit, TheDoubleClickStillSelectsAWord) {
    RunForm([&](CControlsTestDialog& form) {
        DoubleClickWith(form, Path("eredeti/kárfelvétel.pdf"));
        int start = 0;
        int end = 0;
        form.m_attachment.GetSel(start, end);
        // A non-empty selection after opening: the edit's own word selection still happened.
        EXPECT_LT(start, end);
    });
}

using WideComboBox = ControlsForm;

TEST_F(WideComboBox, DropsDownAsWideAsItsWidestItemAndNeverNarrower) {
    RunForm([](CControlsTestDialog& form) {
        auto* activity = WidgetOf<QComboBox>(&form.m_activity);
        auto* frequency = WidgetOf<QComboBox>(&form.m_frequency);
        const QFontMetrics metrics(activity->font());
        // Item 1 is the long one. The assert keeps the test meaningful: if the item fit, a
        // drop-down at the combo's width would pass too.
        const int longest = metrics.horizontalAdvance(activity->itemText(1));
        ASSERT_GT(longest, activity->width()) << "the long item is wider than the combo";

        form.m_activity.ShowDropDown();
        // Text width plus scroll bar plus one digit's width. For example, 300 + 17 + 8 gives 325,
        // with 1 pixel allowed for rounding.
        const int expected = longest + GetSystemMetrics(SM_CXVSCROLL) + metrics.horizontalAdvance("0");
        EXPECT_NEAR(form.m_activity.GetDroppedWidth(), expected, 1);
        // The list actually drawn, not just the stored width, must fit the text beside a scroll
        // bar.
        EXPECT_GE(activity->view()->width(), longest + GetSystemMetrics(SM_CXVSCROLL));
        form.m_activity.ShowDropDown(FALSE);

        form.m_frequency.ShowDropDown();
        // Its items fit, so the dropped width stays the combo's own width and never goes narrower.
        EXPECT_EQ(form.m_frequency.GetDroppedWidth(), frequency->width());
        form.m_frequency.ShowDropDown(FALSE);

        form.m_activity.ResetContent();  // measured again at every drop-down
        form.m_activity.AddString("Bolt");
        form.m_activity.ShowDropDown();
        // With only a short item, the width falls back to the combo's own width.
        EXPECT_EQ(form.m_activity.GetDroppedWidth(), activity->width());
        form.m_activity.ShowDropDown(FALSE);
    });
}

TEST_F(WideComboBox, TheWheelOverAClosedComboLeavesItsChoice) {
    RunForm([](CControlsTestDialog& form) {
        // An ordinary combo, the control group: it shows that wheel messages reach combos at all.
        CComboBox& plain = *static_cast<CComboBox*>(form.GetDlgItem(kPlainCombo));
        plain.SetCurSel(1);
        ui::TurnWheel(plain, -120);
        EXPECT_EQ(plain.GetCurSel(), 1) << "an ordinary combo box without the focus leaves the turn to its window";
        ui::Focus(form, kPlainCombo);
        ui::TurnWheel(plain, -120);
        // If this failed, the unchanged selections below would prove nothing.
        ASSERT_NE(plain.GetCurSel(), 1) << "an ordinary combo box with the focus follows the wheel";

        form.m_frequency.SetCurSel(1);
        // Unfocused first, then focused; the focus stays for the rest of the loop.
        for (const bool focused : {false, true}) {
            if (focused) ui::Focus(form, kShortCombo);
            // One notch (120) each way, then three notches each way; the selection must stay at 1
            // after every turn.
            for (const int delta : {-120, 120, -360, 360}) {
                ui::TurnWheel(form.m_frequency, delta);
                EXPECT_EQ(form.m_frequency.GetCurSel(), 1) << delta << (focused ? " with the focus" : "");
            }
        }
    });
}

using Separator = ControlsForm;

TEST_F(Separator, DrawsAnEtchedLineWithItsCaptionOnIt) {
    RunForm([](CControlsTestDialog& form) {
        EXPECT_TRUE(ui::SaveScreenshot(form, CORVA_TEST_OUTPUT_DIR "/controls_960_form.png"));
        const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
        // Where the line shows along each horizontal separator: its first, middle and last pixels.
        struct LineCase {
            int index;
            bool left, middle, right;
        };
        const LineCase cases[] = {
            {0, true, false, true},   // centred caption
            {1, false, true, true},   // left
            {2, true, true, false},   // right
            {3, false, true, true},   // empty caption: two blanks at the left
        };
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.index);
            CSeparator& separator = form.m_separators[c.index];
            const QImage picture = separator.m_hWnd->widget->grab().toImage();
            EXPECT_TRUE(picture.save(QString(CORVA_TEST_OUTPUT_DIR "/separator_%1.png").arg(c.index)));
            const int w = picture.width();
            // The black row sits just above the middle and the highlight row just below it. For a
            // height of 16, the rows are 7 and 8.
            const int y = picture.height() / 2 - 1;
            // One pixel in from each edge, plus the middle.
            const int xs[3] = {1, w / 2, w - 2};
            const bool shows[3] = {c.left, c.middle, c.right};
            // The line: black above the highlight; the caption's glyphs and background are neither.
            auto lineAt = [&](int x) { return PixelAt(picture, x, y) == RGB(0, 0, 0) && PixelAt(picture, x, y + 1) == light; };
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(xs[i]);
                if (shows[i]) {
                    EXPECT_TRUE(lineAt(xs[i]));
                } else {
                    // A hidden spot is checked over five pixels, clamped to the image. At xs 1
                    // that is x 0 to 3.
                    for (int x = std::max(xs[i] - 2, 0); x <= std::min(xs[i] + 2, w - 1); ++x)
                        EXPECT_FALSE(lineAt(x)) << "the caption and its background hide the line at " << x;
                }
            }
        }
        // Separator 4 is the vertical one. Its shadow column sits just left of the middle and its
        // highlight column right beside it, checked at the top, the middle and the second-to-last
        // row.
        const QImage vertical = form.m_separators[4].m_hWnd->widget->grab().toImage();
        EXPECT_TRUE(vertical.save(CORVA_TEST_OUTPUT_DIR "/separator_vertical.png"));
        const int x = vertical.width() / 2 - 1;
        for (const int y : {0, vertical.height() / 2, vertical.height() - 2}) {
            EXPECT_EQ(PixelAt(vertical, x, y), GetSysColor(COLOR_BTNSHADOW)) << y;
            EXPECT_EQ(PixelAt(vertical, x + 1, y), light) << y;
        }
    });
}
