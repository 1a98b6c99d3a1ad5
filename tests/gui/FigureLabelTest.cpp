// A label too narrow for a figure shows it whole: it grows where its row leaves room and covers no
// other control; hemmed in on both sides it is drawn smaller, and takes its own font again for a
// figure that fits.
#include <gtest/gtest.h>

#include <QLabel>

#include "GuiTestResources.h"
#include "platform/gui/CDialog.h"
#include "platform/gui/qt/WindowRecord.h"
#include "platform/gui/testing/ScriptedDialogs.h"

namespace {

QLabel& LabelOf(CDialog& dialog, int id) { return *qobject_cast<QLabel*>(dialog.GetDlgItem(id)->m_hWnd->widget); }

QRect PlaceOf(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->m_hWnd->widget->geometry(); }

// The text fits the label's inside as its font draws it.
bool ShowsWhole(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QRect ink = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, label.text());
    const int indent = label.frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
    return std::max(ink.width(), metrics.horizontalAdvance(label.text())) + indent <= label.contentsRect().width();
}

class FigureLabel : public WithTestDialogs {};

}  // namespace

TEST_F(FigureLabel, GrowsWhereItsRowLeavesRoomAndIsDrawnSmallerWhereItLeavesNone) {
    CDialog dialog(903);
    doubles::Dialogs().Expect(903, [](CDialog& d) {
        QLabel& hemmed = LabelOf(d, 3002);
        const QFont own = hemmed.font();
        d.SetDlgItemText(3002, "149.849.999.850.150");
        EXPECT_TRUE(ShowsWhole(hemmed));
        EXPECT_FALSE(hemmed.geometry().intersects(PlaceOf(d, 3001)));
        EXPECT_FALSE(hemmed.geometry().intersects(PlaceOf(d, 3003)));
        EXPECT_LT(QFontInfo(hemmed.font()).pixelSize(), QFontInfo(own).pixelSize()) << "drawn smaller";
        d.SetDlgItemText(3002, "12");
        EXPECT_EQ(hemmed.font(), own) << "a figure that fits takes the label's own font again";
        EXPECT_TRUE(ShowsWhole(hemmed));

        // With room beside it the label grows, away from the side its text keeps to, in its own font.
        QLabel& free = LabelOf(d, 3004);
        const QFont freeOwn = free.font();
        const QRect before = free.geometry();
        d.SetDlgItemText(3004, "29.999.999.970");
        EXPECT_TRUE(ShowsWhole(free));
        EXPECT_EQ(free.font(), freeOwn);
        EXPECT_EQ(free.geometry().right(), before.right());
        EXPECT_LT(free.geometry().left(), before.left());
        d.EndDialog(IDOK);
    });
    dialog.DoModal();
}
