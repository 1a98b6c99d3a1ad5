// The notice of a load fits the screen: however many values the load changed, the box stands
// wholly inside the screen's work area with its OK button on it, and a list taller than the screen
// scrolls inside the box, every line of it reachable, and no line breaks inside a number. Run on the
// headless screen of 800 pixels and again, as LoadNoticeOnAScreenOf1000Pixels, on one of 1 000.
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>

#include <string>
#include <vector>

#include "AcceptanceFixture.h"
#include "ToolkitDialogDriver.h"
#include "bench/LargestOffer.h"
#include "platform/gui/qt/QtServices.h"

namespace {

using namespace acceptance_test;

std::string Described(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at " + std::to_string(rect.x()) + "," +
           std::to_string(rect.y());
}

// Fifteen sites as large as the program takes them, each with eleven values the load changes and
// names: its further buildings' own buildings, machinery and stock each pass 999 999 999 eFt
// together, and the 100th to the 150th are read as 0; its own equipment and computer rows and its
// tables' ticks give way to the building list, whose totals replace four of its sums.
void FillFifteenSitesTheLoadChanges() {
    FillLargestOffer();
    for (int index = 0; index < g_Offer.SiteCount; ++index) {
        CTelephely& site = g_Offer.Sites[static_cast<size_t>(index)];
        site.SeveralBuildings = 1;
        for (CKiterjesztett& building : site.Buildings)
            building.BuildingOwn = building.MachineryOwn = building.StockOwn = 10'000'000;
    }
}

// Where the label breaks its text into lines, as the toolkit lays it out at the label's width: the
// places in the text at which each line after the first begins.
std::vector<qsizetype> LineStarts(const QLabel& label) {
    QString text = label.text();
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<qsizetype> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        if (line.textStart() > 0) starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

// A break between a number's groups of digits: "... helyett 1" at a line's end, "500 eFt" below.
bool BreaksInsideANumber(const QString& text, qsizetype start) {
    const auto digitsAt = [&text](qsizetype from, qsizetype count) {
        if (from < 0 || from + count > text.size()) return false;
        for (qsizetype at = from; at < from + count; ++at)
            if (!text[at].isDigit()) return false;
        return true;
    };
    return digitsAt(start - 2, 1) && text[start - 1].isSpace() && digitsAt(start, 3) &&
           !digitsAt(start + 3, 1);
}

class LoadNotice : public AcceptanceTest {
protected:
    void SetUp() override {
        AcceptanceTest::SetUp();
        // A folder for each screen: the same test runs at once on screens of two heights.
        const int height = QGuiApplication::primaryScreen()->availableGeometry().height();
        folder = FreshTestFolder(("shell-screen-" + std::to_string(height)).c_str());
    }

    QtMessageBoxes boxes;
    ScopedService<MessageBoxService> realBoxes{boxes};
    toolkit_test::ToolkitDialogDriver driver;
};

}  // namespace

TEST_F(LoadNotice, FitsTheScreenWithItsListScrollingAndItsButtonOnIt) {
    FillFifteenSitesTheLoadChanges();
    const fs::path offer = WriteOfferAndReset("tizenot_modositott.tvd");
    StartAgain("");
    Run([&](CDialog& window, CTavTabCtrl&) {
        bool seen = false;
        driver.Expect([&](QWidget* shown) {
            seen = true;
            auto* box = qobject_cast<QMessageBox*>(shown);
            EXPECT_TRUE(box) << "the notice is a message box";
            if (!box) return false;
            for (int site = 1; site <= 15; ++site) {
                const QString line = QStringLiteral("• Részletező_%1 – ").arg(site);
                EXPECT_EQ(box->text().count(line), 11) << "site " << site;
            }
            const QRect area = box->screen()->availableGeometry();
            // For a developer's look at the box on its screen.
            box->grab().save(QStringLiteral(CORVA_TEST_OUTPUT_DIR "/load_notice_%1.png").arg(area.height()));
            const QRect frame = box->frameGeometry();
            EXPECT_TRUE(area.contains(frame)) << "the box " << Described(frame) << " on a work area of " << Described(area);

            // OK stands inside the box, on the screen, and takes a click.
            QAbstractButton* ok = nullptr;
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                if (button->isVisible() && button->text() == QLatin1String("OK")) ok = button;
            EXPECT_TRUE(ok) << "no OK button";
            if (!ok) return false;
            const QRect button(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            EXPECT_TRUE(box->geometry().contains(button) && area.contains(button)) << "OK at " << Described(button);

            // The whole text, taller than the room, scrolls: at the scroll's end its last line
            // stands inside the view.
            auto* scroll = box->findChild<QScrollArea*>();
            EXPECT_TRUE(scroll) << "the text does not scroll";
            if (scroll) {
                auto* text = qobject_cast<QLabel*>(scroll->widget());
                EXPECT_TRUE(text && text->text() == box->text()) << "the scrolled text is not the notice";
                QScrollBar* bar = scroll->verticalScrollBar();
                EXPECT_TRUE(bar->isVisible() && bar->maximum() > 0) << "the text fits; the test shows nothing";
                bar->setValue(bar->maximum());
                QApplication::processEvents();
                if (text) {
                    // No line breaks inside a number, whose figures read as written.
                    int wrapped = 0;
                    for (const qsizetype start : LineStarts(*text)) {
                        wrapped += text->text()[start - 1] != u'\n';
                        EXPECT_FALSE(BreaksInsideANumber(text->text(), start))
                            << "a line begins with " << text->text().mid(start, 20).toStdString() << " after "
                            << text->text().mid(start - 20, 20).toStdString();
                    }
                    EXPECT_GT(wrapped, 100) << "few lines wrap; the test shows nothing";
                    EXPECT_TRUE(text->text().contains(QStringLiteral("10 000 000").replace(u' ', QChar(0x00A0))));
                    const QRect shownText(text->mapTo(scroll->viewport(), QPoint(0, 0)), text->size());
                    EXPECT_EQ(shownText.bottom(), scroll->viewport()->rect().bottom()) << "the text's end is out of reach";
                    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "the label cuts the text";
                }
            }
            QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
            return true;
        });
        Load(window, offer);
        EXPECT_TRUE(seen) << "no notice";
        EXPECT_TRUE(driver.Unexpected().empty());
        ui::Click(window, IDCANCEL);
    });
}
