// The main window (template 102) and the product-information declaration (template 236), built
// from the program's resource script: every control at its dialog-unit rectangle, its caption
// shown whole. Screenshots stay in the build folder for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

#include "platform/gui/CDialog.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/qt/WindowText.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"

namespace {

// One expected control: its id, its rectangle in dialog units, its caption as stored (with &
// mnemonic markers), and whether it is visible and enabled.
struct Placement {
    int id;
    int x, y, cx, cy;
    const char* caption;
    bool visible;
    bool enabled;
};

// Template 102's controls. The hidden 1212 and 1003 are checked for place and text but not for
// caption fit.
constexpr Placement kMainWindow[] = {
    {1116, 7, 7, 75, 13, "Static", true, true},
    {1017, 84, 7, 21, 13, "Sú&gó", true, true},
    {1171, 107, 7, 20, 13, "ZIZ", true, false},
    {1101, 129, 7, 20, 13, "BÖ", true, true},
    {1103, 151, 7, 72, 13, "Részletező beszúrás", true, true},
    {1102, 225, 7, 59, 13, "Részletező törlés", true, true},
    {1015, 287, 7, 36, 13, "&Mentés...", true, true},
    {1016, 326, 7, 49, 13, "&Visszatöltés...", true, true},
    {1000, 378, 7, 47, 13, "&Nyomtatás...", true, true},
    {1212, 409, 7, 16, 13, "KVX", false, false},
    {2, 427, 7, 41, 13, "&Kilépés", true, true},
    {1003, 56, 21, 9, 11, "PrintLabel", false, true},
    {1001, 7, 26, 460, 297, "", true, true},
};

// Template 236's controls; the long statements must wrap inside their statics' heights.
constexpr Placement kDeclaration[] = {
    {1459, 7, 7, 8, 8, "-", true, true},
    {1457, 20, 7, 276, 24,
     "Nyilatkozom, hogy az ügyfél igényeinek felmérését elvégeztem.\nA szerződés megkötése esetén az aláírt "
     "igényfelmérő dokumentumot a Biztosító részére eljuttatom.",
     true, true},
    {1458, 7, 33, 8, 8, "-", true, true},
    {1456, 20, 33, 276, 18,
     "Nyilatkozom továbbá arról, hogy a termékismertető dokumentumot a szerződőnek átadtam, tartalmáról a "
     "szerződéskötési folyamat előtt tájékoztattam az ügyfelet.",
     true, true},
    {1474, 20, 50, 42, 8, "(IPID link)", true, true},
    {1, 78, 63, 147, 12, "Nyilatkozat megtétele / Tovább", true, true},
    {1473, 78, 79, 147, 12, "Termékismertető dokumentum letöltése", true, true},
};

// Converts the control's screen rectangle to the dialog's client coordinates, the frame
// DialogRectToPixels gives its result in.
CRect ClientRectOfControl(CWnd& dialog, CWnd& control) {
    CRect rect;
    control.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

// The caption fits its control: one line across a button, the wrapped lines down a static.
void ExpectCaptionFits(CWnd& control) {
    QWidget* widget = control.m_hWnd->widget;
    const QFontMetrics metrics(widget->font());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // The mnemonic markers are removed before measuring, since they are not drawn:
        // "&Mentés..." is measured as "Mentés...". A further 6 pixels are allowed on top of the
        // text.
        const int needed = metrics.horizontalAdvance(WithoutMnemonics(button->text())) + 6;
        EXPECT_LE(needed, widget->width()) << "caption of " << control.GetDlgCtrlID() << " is cut";
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // The text is wrapped to the label's content width, so only the height it then needs is
        // compared with the content height.
        const QRect needed = metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap | int(label->alignment()), label->text());
        EXPECT_LE(needed.height(), label->contentsRect().height()) << "text of " << control.GetDlgCtrlID() << " is cut";
    }
}

template <size_t N>
void CheckTemplate(CDialog& dialog, const Placement (&placements)[N], const char* screenshot) {
    // The base units are read once, so every expected rectangle is converted with the same values.
    const DialogBaseUnits base = dialog.GetBaseUnits();
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.id);
        CWnd* control = dialog.GetDlgItem(p.id);
        ASSERT_TRUE(control);
        // Pixel rectangles must match exactly; any difference in rounding of dialog units shows up
        // here.
        EXPECT_EQ(ClientRectOfControl(dialog, *control), DialogRectToPixels(p.x, p.y, p.cx, p.cy, base));
        EXPECT_EQ(control->GetWindowText(), p.caption);
        // Comparing with FALSE turns the BOOL into a bool, whatever non-zero value is returned.
        EXPECT_EQ(control->IsWindowVisible() != FALSE, p.visible);
        EXPECT_EQ(control->IsWindowEnabled() != FALSE, p.enabled);
        if (p.visible) ExpectCaptionFits(*control);
    }
    // The screenshot is saved after all checks, and a failed save fails the test.
    EXPECT_TRUE(ui::SaveScreenshot(dialog, CString(CORVA_TEST_OUTPUT_DIR "/") + screenshot));
}

}  // namespace

TEST(MainWindowTemplate, TheMainWindowStandsAsItsTemplateGivesIt) {
    doubles::Dialogs().Expect(102, [](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Corvalinde 2009");
        CRect client;
        dialog.GetClientRect(&client);
        // The client area must be exactly the template's 475 by 330 dialog units in pixels.
        EXPECT_EQ(client.Size(), DialogRectToPixels(0, 0, 475, 330, dialog.GetBaseUnits()).Size());
        CheckTemplate(dialog, kMainWindow, "dialog_102_main_window.png");
        ui::Click(dialog, IDCANCEL);
    });
    CDialog mainWindow(102);
    EXPECT_EQ(mainWindow.DoModal(), IDCANCEL);
}

TEST(MainWindowTemplate, TheDeclarationStandsAsItsTemplateGivesIt) {
    doubles::Dialogs().Expect(236, [](CDialog& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "IPID");
        CheckTemplate(dialog, kDeclaration, "dialog_236_declaration.png");
        ui::Click(dialog, IDOK);
    });
    CDialog declaration(236);
    EXPECT_EQ(declaration.DoModal(), IDOK);
}
