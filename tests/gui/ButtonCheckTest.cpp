// A tick taken off a button among many others has every effect the toolkit's own unchecking has
// (the state, the repaint, the signals, the assistive tools' event), in the same order, and the
// button publishes its later states as before; buttons of an exclusive group still keep theirs.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/qt/ControlWidgets.h"

namespace {

std::vector<std::string>* g_Log = nullptr;

// Assistive tools hear of the change only while one is attached (never offscreen); then the log
// holds it too.
void LogAccessibility(QAccessibleEvent* event) {
    if (!g_Log || event->type() != QAccessible::StateChanged) return;
    const auto* change = static_cast<QAccessibleStateChangeEvent*>(event);
    g_Log->push_back(std::string("accessible ") + event->object()->objectName().toStdString() +
                     (change->changedStates().checked ? " checked-state" : " other-state"));
}

// Paints of the watched button.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A shown parent with a hundred check boxes and the button under test among them; what the
// button says and gets while `change` runs, up to the paints that follow.
std::vector<std::string> EffectsOf(const std::function<QAbstractButton*(QWidget*)>& make,
                                   const std::function<void(QAbstractButton&)>& change) {
    QWidget parent;
    parent.resize(400, 400);
    for (int i = 0; i < 100; ++i) new QCheckBox(QString::number(i), &parent);
    QAbstractButton* button = make(&parent);
    button->setObjectName("watched");
    button->setCheckable(true);
    button->setChecked(true);
    std::vector<std::string> log;
    QObject::connect(button, &QAbstractButton::toggled, [&log](bool on) { log.push_back("toggled " + std::to_string(on)); });
    if (auto* box = qobject_cast<QCheckBox*>(button))
        QObject::connect(box, &QCheckBox::stateChanged, [&log](int state) { log.push_back("state " + std::to_string(state)); });
    parent.show();
    QApplication::processEvents();
    parent.repaint();  // nothing left to paint before the change
    PaintCounter counter;
    button->installEventFilter(&counter);
    g_Log = &log;
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&LogAccessibility);
    change(*button);
    log.push_back(std::string("checked ") + (button->isChecked() ? "yes" : "no"));
    QApplication::processEvents();
    log.push_back(counter.paints > 0 ? "repainted" : "not repainted");
    // Ticked again by the person's click: a check box publishes its new state again.
    button->click();
    log.push_back(std::string("clicked, checked ") + (button->isChecked() ? "yes" : "no"));
    QAccessible::installUpdateHandler(previous);
    g_Log = nullptr;
    return log;
}

struct Kind {
    const char* name;
    std::function<QAbstractButton*(QWidget*)> make;
};

}  // namespace

TEST(ButtonCheck, UncheckingHasTheToolkitsEffectsInItsOrder) {
    const Kind kinds[] = {
        {"check box", [](QWidget* p) { return new CheckBoxWidget(p, true); }},
        {"push-like box", [](QWidget* p) { return new ButtonWidget(p, true, false); }},
        {"radio button", [](QWidget* p) { return new RadioWidget(p, true); }},
        {"plain check box", [](QWidget* p) { return new QCheckBox(p); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto expected = EffectsOf(kind.make, [](QAbstractButton& b) { b.setChecked(false); });
        const auto effects = EffectsOf(kind.make, [](QAbstractButton& b) { SetButtonChecked(b, false); });
        EXPECT_EQ(effects, expected);
        EXPECT_NE(std::find(effects.begin(), effects.end(), "checked no"), effects.end());
        EXPECT_NE(std::find(effects.begin(), effects.end(), "repainted"), effects.end());
        EXPECT_NE(std::find(effects.begin(), effects.end(), "toggled 0"), effects.end());
    }
}

TEST(ButtonCheck, ACheckBoxPublishesEveryStateItIsGiven) {
    const auto effects = EffectsOf([](QWidget* p) { return new CheckBoxWidget(p, true); },
                                   [](QAbstractButton& b) {
                                       SetButtonChecked(b, false);
                                       SetButtonChecked(b, true);
                                       SetButtonChecked(b, false);
                                   });
    const std::vector<std::string> states = [&] {
        std::vector<std::string> s;
        for (const std::string& line : effects)
            if (line.rfind("state ", 0) == 0) s.push_back(line);
        return s;
    }();
    EXPECT_EQ(states, (std::vector<std::string>{"state 0", "state 2", "state 0", "state 2"}));
}

// The checked button of an exclusive group, or of an automatically exclusive run, stays checked
// as the toolkit keeps it.
TEST(ButtonCheck, AnExclusiveGroupsCheckedButtonStaysChecked) {
    QWidget parent;
    auto* first = new QRadioButton("a", &parent);
    auto* second = new QRadioButton("b", &parent);
    first->setChecked(true);
    SetButtonChecked(*first, false);
    EXPECT_TRUE(first->isChecked()) << "automatically exclusive";
    EXPECT_FALSE(second->isChecked());

    QButtonGroup group;
    auto* grouped = new QCheckBox("c", &parent);
    auto* other = new QCheckBox("d", &parent);
    group.addButton(grouped);
    group.addButton(other);
    grouped->setChecked(true);
    SetButtonChecked(*grouped, false);
    EXPECT_TRUE(grouped->isChecked()) << "in an exclusive group";
    EXPECT_EQ(group.checkedButton(), grouped);
}
