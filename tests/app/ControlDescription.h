// Everything a person can see of a window's controls, one line per control, so that two windows
// reached by different routes can be compared control by control.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <regex>
#include <string>
#include <vector>

#include "platform/gui/CWnd.h"
#include "platform/gui/qt/WindowRecord.h"

namespace control_description {

// One line of everything a person can see of a control, or use of it.
inline std::string Describe(HWND record) {
    QWidget* w = record->widget;
    const QRect g = w->geometry();
    std::string line = std::to_string(record->id) + " [" + std::to_string(g.x()) + "," + std::to_string(g.y()) + " " +
                       std::to_string(g.width()) + "x" + std::to_string(g.height()) + "] \"" +
                       CWnd::FromHandle(record)->GetWindowText().Utf8() + "\"";
    if (!w->isEnabled()) line += " disabled";
    if (w->isHidden()) line += " hidden";
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
        line += button->isChecked() ? " checked" : " unchecked";
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        line += " selected " + std::to_string(combo->currentIndex()) + " of";
        for (int i = 0; i < combo->count(); ++i) line += " |" + combo->itemText(i).toStdString();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->isReadOnly()) line += " read-only";
        line += " caret " + std::to_string(edit->cursorPosition()) + " max " + std::to_string(edit->maxLength());
    }
    if (auto* label = qobject_cast<QLabel*>(w)) line += " colour " + label->palette().color(QPalette::WindowText).name().toStdString();
    return line;
}

inline void DescribeTree(QWidget& parent, std::vector<std::string>& lines) {
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) continue;
        if (HWND record = HWND__::Of(widget)) lines.push_back(Describe(record));
        DescribeTree(*widget, lines);
    }
}

// The controls whose text shows what printf writes for a figure that is no number: "nan" or "inf",
// with or without a sign.
inline std::vector<std::string> NotANumberTexts(QWidget& parent) {
    static const std::regex kNotANumber("(^|[^a-z])-?(nan|inf)([^a-z]|$)", std::regex::icase);
    std::vector<std::string> lines, found;
    DescribeTree(parent, lines);
    for (const std::string& line : lines)
        if (std::regex_search(line, kNotANumber)) found.push_back(line);
    return found;
}

}  // namespace control_description
