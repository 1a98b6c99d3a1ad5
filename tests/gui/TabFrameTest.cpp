// A tab control draws its frame whole at its first paint after a change and copies the spots of a
// later paint from the frame it keeps: both come to the same picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "ControlsDialog.h"
#include "GuiTestResources.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/ScriptedDialogs.h"
#include "platform/gui/testing/UserInput.h"

using TabFrame = WithTestDialogs;

namespace {
// The control's own drawing (its frame, without the tab strip) over a white ground, drawn in the
// given spots of the control one after the other.
QImage Drawn(QWidget& control, const std::vector<QRect>& spots) {
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    for (const QRect& spot : spots) control.render(&image, spot.topLeft(), QRegion(spot), {});
    return image;
}
}  // namespace

TEST_F(TabFrame, DrawnWholeOrInSpotsTheFrameLooksTheSame) {
    CControlsDialog dialog;
    doubles::Dialogs().Expect(900, [](CDialog& d) {
        auto& tabs = static_cast<CControlsDialog&>(d).m_tabs;
        QWidget& control = *tabs.m_hWnd->widget;
        const QRect whole = control.rect();
        const int w = whole.width() / 2;
        const int h = whole.height() / 2;
        const std::vector<QRect> quarters{QRect(0, 0, w, h), QRect(w, 0, whole.width() - w, h),
                                          QRect(0, h, w, whole.height() - h),
                                          QRect(w, h, whole.width() - w, whole.height() - h)};
        for (const int tab : {1, 2}) {
            SCOPED_TRACE(tab);
            tabs.SetCurSel(tab);  // the selected tab's gap in the frame moves
            const QImage first = Drawn(control, {whole});
            const QImage inQuarters = Drawn(control, quarters);
            EXPECT_NE(first, Drawn(control, {}));
            EXPECT_TRUE(first == inQuarters);
            EXPECT_TRUE(first == Drawn(control, {whole}));
        }
        ui::Click(d, IDCANCEL);
    });
    dialog.DoModal();
}
