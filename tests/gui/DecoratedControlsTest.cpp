// The controls with a look of their own (label, themed group box, icon button), colours asked
// with WM_CTLCOLOR, a dialog's own background, and painting with CPaintDC.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "GuiTestResources.h"
#include "platform/gui/CButtonST.h"
#include "platform/gui/CLabel.h"
#include "platform/gui/CPaintDC.h"
#include "platform/gui/CXPGroupBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/Screenshot.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"

namespace {

// The dialog's background is kDialog, the section's caption band is kTitle, its body and the
// labels are kClient, and kRed is the text colour of check box 2003; the test reads these same
// values back from pixels.
constexpr COLORREF kTitle = RGB(0, 84, 227);
constexpr COLORREF kClient = RGB(119, 203, 230);
constexpr COLORREF kDialog = RGB(230, 230, 204);
constexpr COLORREF kRed = RGB(200, 0, 0);

// The dialog from template 902, in which every decorated control is bound to a member and check
// box 2003 gets its colours through WM_CTLCOLOR.
class CDecoratedDialog : public CDialogEx {
public:
    CDecoratedDialog() : CDialogEx(902) {}
    CXPGroupBox m_section;
    CXPGroupBox m_inner;
    CLabel m_caption;
    CLabel m_value;
    CButtonST m_info;
    // Kept as a member so the brush handed back from OnCtlColor still exists when the control
    // paints with it.
    CBrush m_pageBrush{kClient};

    // Each member is attached to the control with that id, so the setters in OnInitDialog act on
    // the dialog's real controls.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, 2000, m_section);
        DDX_Control(dx, 2005, m_inner);
        DDX_Control(dx, 2001, m_caption);
        DDX_Control(dx, 2002, m_value);
        DDX_Control(dx, 2004, m_info);
    }

    BOOL OnInitDialog() override {
        CDialogEx::OnInitDialog();
        SetBackgroundColor(kDialog);
        m_section.SetStyle(CXPGroupBox::Window);
        // The setters return the group box, so calls chain; white caption text stands on the
        // kTitle band.
        m_section.SetCaptionBackgroundColor(kTitle).SetBackgroundColor(kClient).SetCaptionTextColor(RGB(255, 255, 255));
        m_section.SetFontBold(TRUE);
        m_inner.SetStyle(CXPGroupBox::Frame);
        m_inner.SetCaptionBackgroundColor(kClient).SetBackgroundColor(kClient).SetCaptionTextColor(RGB(0, 0, 0));
        m_inner.SetBorderColor(RGB(0, 0, 0)).SetFontBold(TRUE);
        m_caption.SetBkColor(kClient).SetFontBold(TRUE);
        m_value.SetBkColor(kClient).SetTextColor(RGB(255, 0, 0)).SetFontSize(12).SetFontBold(TRUE);
        m_info.SetIcon(300, CButtonST::BTNST_AUTO_GRAY);
        m_info.SetFlat(TRUE);
        m_info.DrawBorder(TRUE);
        m_info.SetColor(CButtonST::BTNST_COLOR_BK_OUT, RGB(245, 200, 35));
        m_info.SetColor(CButtonST::BTNST_COLOR_BK_IN, RGB(245, 200, 35));
        // The tooltip text is set only when the balloon tooltip could be turned on.
        if (m_info.EnableBalloonTooltip() == CButtonST::BTNST_OK) m_info.SetTooltipText("Számítógépek biztosítás kiterjedése");
        return TRUE;
    }

protected:
    const MessageMap* GetMessageMap() const override {
        // Built once and chained to CDialogEx's map, so every message not listed here still
        // reaches the base dialog.
        static const MessageMap map(CDialogEx::GetMessageMap(), {ON_WM_CTLCOLOR(&CDecoratedDialog::OnCtlColor)});
        return &map;
    }

private:
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
        // The base's brush is worked out first and returned for every control except 2003.
        HBRUSH brush = CDialogEx::OnCtlColor(dc, control, kind);
        // The control pointer is checked because it may be null.
        if (control && control->GetDlgCtrlID() == 2003) {
            dc->SetBkMode(TRANSPARENT);
            dc->SetBkColor(kClient);
            dc->SetTextColor(kRed);
            // With a transparent background the check box's red text lies on this kClient brush.
            return &m_pageBrush;
        }
        return brush;
    }
};

// Alpha is dropped so a pixel compares equal to an RGB constant.
COLORREF PixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

QImage Picture(CWnd& window) { return window.m_hWnd->widget->grab().toImage(); }

// The control's screen rectangle is mapped into dialog client coordinates and offset from its
// top-left corner; a control at client (10, 20) with dx 4 and dy 6 gives (14, 26).
CPoint Inside(CWnd& dialog, int id, int dx, int dy) {
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return CPoint(rect.left + dx, rect.top + dy);
}

// A window of its own that paints with CPaintDC.
class CSwatch : public CWnd {
protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CWnd::GetMessageMap(), {ON_WM_PAINT(&CSwatch::OnPaint)});
        return &map;
    }

private:
    // The null pen draws the rectangle without an outline, so the green covers the whole client
    // area; the transparent mode keeps the green behind the white text.
    void OnPaint() {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.SelectObject(CBrush(RGB(0, 128, 0)));
        dc.SelectObject(CPen(PS_NULL, 0, 0));
        dc.Rectangle(&client);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.SetBkMode(TRANSPARENT);
        CRect text = client;
        dc.DrawText("Árvíztűrő", &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

}  // namespace

using DecoratedControls = WithTestDialogs;

TEST_F(DecoratedControls, LabelsGroupBoxesIconButtonsAndColourRequestsPaintTheirColours) {
    CDecoratedDialog dialog;
    doubles::Dialogs().Expect(902, [](CDialog& d) {
        EXPECT_TRUE(ui::SaveScreenshot(d, CORVA_TEST_OUTPUT_DIR "/dialog_902_decorated.png"));
        const QImage picture = Picture(d);
        EXPECT_EQ(PixelAt(picture, 3, 3), kDialog) << "the dialog's own background";
        const CPoint band = Inside(d, 2000, 4, 6);
        EXPECT_EQ(PixelAt(picture, band.x, band.y), kTitle) << "the section's caption band";
        const CPoint body = Inside(d, 2000, 150, 45);
        EXPECT_EQ(PixelAt(picture, body.x, body.y), kClient) << "the section's body";
        const CPoint label = Inside(d, 2001, 1, 1);
        EXPECT_EQ(PixelAt(picture, label.x, label.y), kClient) << "a label's background";
        CWnd* box = d.GetDlgItem(2003);
        const QImage boxPicture = Picture(*box);
        // The scan stops at the first red pixel found in the check box's own picture.
        bool red = false;
        for (int x = 0; x < boxPicture.width() && !red; ++x)
            for (int y = 0; y < boxPicture.height() && !red; ++y) red = PixelAt(boxPicture, x, y) == kRed;
        EXPECT_TRUE(red) << "the check box's text in the colour its parent asked for";
        ui::Click(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(DecoratedControls, AWindowOfItsOwnPaintsWithCPaintDC) {
    CDialog dialog(901);
    doubles::Dialogs().Expect(901, [](CDialog& d) {
        CSwatch swatch;
        // A 120 by 30 pixel child of the dialog with id 3000, created while the dialog is shown,
        // so it is painted before the grab below.
        ASSERT_TRUE(swatch.Create("Swatch", "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 125, 35), &d, 3000));
        const QImage picture = Picture(swatch);
        EXPECT_EQ(PixelAt(picture, 2, 2), RGB(0, 128, 0));
        int light = 0;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y) light += picture.pixelColor(x, y).lightness() > 200;
        EXPECT_GT(light, 20) << "the white text is drawn on the green";
        EXPECT_TRUE(picture.save(CORVA_TEST_OUTPUT_DIR "/paintdc_swatch.png"));
        ui::Click(d, IDCANCEL);
    });
    // The result is not checked: the script ends the dialog with Cancel.
    dialog.DoModal();
}
