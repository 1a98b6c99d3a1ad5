// The start benchmark's like program's window, of plain Qt widgets: what the program's main window
// shows when it starts, without anything of the program behind it. Its row of controls (the
// premium label and the nine buttons) stands over a tab widget of 16 tabs, whose page shown holds
// as many controls of each kind as the program's first site page (268), with their texts, placed
// one by one on a tall page that scrolls as the site page does.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QTabWidget>
#include <QWidget>

// The first site page's controls by kind.
struct LikePageControls {
    int labels = 163;
    int edits = 56;
    int comboBoxes = 18;
    int groupBoxes = 18;
    int checkBoxes = 9;
    int buttons = 4;
    int Total() const { return labels + edits + comboBoxes + groupBoxes + checkBoxes + buttons; }
};

// Fills the window (of the program's main window's size) and returns the page shown.
inline QWidget* BuildLikeMainWindow(QWidget& window, int width, int height) {
    window.resize(width, height);
    constexpr int kRowHeight = 24;
    const char* const row[] = {"Súgó", "ZIZ", "BÖ", "Részletező beszúrás", "Részletező törlés", "Mentés...",
                               "Visszatöltés...", "Nyomtatás...", "Kilépés"};
    auto* premium = new QLabel(QStringLiteral("Díj: 1 234 567 Ft"), &window);
    premium->setGeometry(12, 12, 100, kRowHeight);
    int x = 120;
    for (const char* caption : row) {
        auto* button = new QPushButton(QString::fromUtf8(caption), &window);
        const int buttonWidth = button->sizeHint().width();
        button->setGeometry(x, 12, buttonWidth, kRowHeight);
        x += buttonWidth + 4;
    }
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(12, 44, width - 24, height - 56);
    QWidget* shown = nullptr;
    for (int tab = 0; tab < 16; ++tab) {
        auto* scroller = new QScrollArea;
        auto* page = new QWidget;
        if (tab == 1) {
            // The controls in rows of four cells, a group box around every fifteen or so.
            const LikePageControls controls;
            int cell = 0;
            const auto place = [&cell, page](QWidget* control) {
                control->setParent(page);
                control->setGeometry(10 + (cell % 4) * 190, 10 + (cell / 4) * 28, 180, 22);
                ++cell;
            };
            for (int n = 0; n < controls.groupBoxes; ++n) {
                auto* group = new QGroupBox(QStringLiteral("Csoport %1").arg(n + 1), page);
                group->setGeometry(4, 4 + n * 28 * 4, 770, 28 * 4 - 4);
            }
            for (int n = 0; n < controls.labels; ++n) place(new QLabel(QStringLiteral("Felirat %1:").arg(n + 1)));
            for (int n = 0; n < controls.edits; ++n) place(new QLineEdit(QString::number(1000 * (n + 1))));
            for (int n = 0; n < controls.comboBoxes; ++n) {
                auto* combo = new QComboBox;
                combo->addItems({QStringLiteral("Első"), QStringLiteral("Második"), QStringLiteral("Harmadik")});
                place(combo);
            }
            for (int n = 0; n < controls.checkBoxes; ++n) place(new QCheckBox(QStringLiteral("Jelölő %1").arg(n + 1)));
            for (int n = 0; n < controls.buttons; ++n) place(new QPushButton(QStringLiteral("Gomb %1").arg(n + 1)));
            page->setMinimumSize(780, 20 + ((cell + 3) / 4) * 28);
            shown = scroller;
        }
        scroller->setWidget(page);
        tabs->addTab(scroller, tab == 0 ? QStringLiteral("Ajánlat") : QStringLiteral("Részletező_%1").arg(tab));
    }
    tabs->setCurrentIndex(1);
    return shown;
}
