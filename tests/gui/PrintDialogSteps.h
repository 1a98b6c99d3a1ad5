// Steps a person takes in the toolkit's print dialog, each through the dialog's own widgets: the
// queue, the options, the printer's properties, and OK.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace print_dialog_steps {

template <class Widget>
Widget* Child(const QWidget* parent, const char* name) {
    return parent->findChild<Widget*>(QLatin1String(name));
}

// Whether a person can reach the control: it is there, shown and enabled. A step refuses any other.
inline ::testing::AssertionResult Reachable(const QWidget* control) {
    if (!control) return ::testing::AssertionFailure() << "no such control";
    const std::string name = control->objectName().isEmpty() ? control->metaObject()->className()
                                                              : control->objectName().toStdString();
    if (!control->isVisible()) return ::testing::AssertionFailure() << name << " is hidden";
    if (!control->isEnabled()) return ::testing::AssertionFailure() << name << " is disabled";
    return ::testing::AssertionSuccess();
}

inline void Click(QWidget* widget) {
    ASSERT_TRUE(Reachable(widget));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A radio button takes a click on its round indicator or its text, not on the room after the text.
inline void ClickRadio(QRadioButton* button) {
    ASSERT_TRUE(Reachable(button));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
    EXPECT_TRUE(button->isChecked()) << button->objectName().toStdString();
}

// Chooses an item of a drop-down list with the arrow keys, as a person does.
inline void ChooseItem(QComboBox* list, int wanted) {
    ASSERT_TRUE(Reachable(list));
    list->setFocus();
    while (list->currentIndex() != wanted) {
        const int before = list->currentIndex();
        QTest::keyClick(list, before < wanted ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(list->currentIndex(), before) << "the list does not move to item " << wanted;
    }
}

inline void ChooseItem(QComboBox* list, const char* text) {
    const int wanted = list->findText(QString::fromUtf8(text));
    ASSERT_GE(wanted, 0) << "no item " << text;
    ChooseItem(list, wanted);
}

// Types a text over the field's content.
inline void TypeOver(QWidget* field, const QString& text) {
    ASSERT_TRUE(Reachable(field));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

inline QPushButton* ButtonNamed(QWidget* dialog, const char* caption) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().remove(u'&').startsWith(QString::fromUtf8(caption))) return button;
    return nullptr;
}

// "Beállítások >>" shows the copies and options tabs.
inline void ShowOptions(QWidget* dialog) {
    QPushButton* options = ButtonNamed(dialog, "Beállítások");
    ASSERT_NE(options, nullptr);
    Click(options);
    ASSERT_TRUE(Child<QTabWidget>(dialog, "tabs")->isVisible());
}

// Opens the printer's properties, lets the action work them and closes them with OK.
inline void WorkProperties(QWidget* dialog, std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* properties = QApplication::activeModalWidget();
        ASSERT_NE(properties, nullptr);
        action(properties);
        auto* buttons = properties->findChild<QDialogButtonBox*>();
        Click(buttons->button(QDialogButtonBox::Ok));
    });
    Click(Child<QPushButton>(dialog, "properties"));
}

// The page sets the dialog offers, in its order.
enum class PageSet { All, Odd, Even };

// The driver's colour option among the printer's properties ("Speciális"): the list whose choices
// include the one named.
inline QComboBox* DriverOptionWithChoice(QWidget* properties, const char* choice) {
    for (QComboBox* list : properties->findChildren<QComboBox*>())
        if (list->findText(QString::fromUtf8(choice)) >= 0) return list;
    return nullptr;
}

// Grey, as a person chooses it for a queue: the driver's colour option ("Color") set to "Black and
// White" on the advanced tab of the printer's properties.
inline void ChooseGreyInProperties(QWidget* properties) {
    auto* tabs = Child<QTabWidget>(properties, "tabs");
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    const int advanced = tabs->indexOf(Child<QWidget>(properties, "cupsPropertiesPage"));
    ASSERT_GE(advanced, 0);
    ASSERT_TRUE(tabs->isTabEnabled(advanced)) << "the driver has options of its own";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(advanced).center());
    ASSERT_EQ(tabs->currentIndex(), advanced);
    ChooseItem(DriverOptionWithChoice(properties, "Black and White"), "Black and White");
}

// The options of a long job: two copies, last page first, the pages of the set only, double-sided
// and bound on the long edge.
inline void ChooseTwoCopiesLastFirstDoubleSided(QWidget* dialog, PageSet pages) {
    ShowOptions(dialog);
    TypeOver(Child<QSpinBox>(dialog, "copies"), QStringLiteral("2"));
    Click(Child<QAbstractButton>(dialog, "reverse"));
    ChooseItem(Child<QComboBox>(dialog, "pageSetCombo"), static_cast<int>(pages));
    QTabBar* tabs = Child<QTabWidget>(dialog, "tabs")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ClickRadio(Child<QRadioButton>(dialog, "duplexLong"));
}

// Works the print dialog with the action once the dialog is up; a dialog the action leaves open is
// cancelled.
inline void WhenPrintDialogShows(std::function<void(QPrintDialog*)> action) {
    QTimer::singleShot(0, [action] {
        auto* shown = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!shown) {
            ADD_FAILURE() << "no print dialog is shown";
            return;
        }
        QApplication::setActiveWindow(shown);
        action(shown);
        if (shown->isVisible()) shown->reject();
    });
}

}  // namespace print_dialog_steps
