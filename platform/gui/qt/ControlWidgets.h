// The Qt widgets behind the controls, where a plain Qt widget behaves differently from the
// control the program expects: buttons a click does not toggle, radio groups by WS_GROUP,
// multi-line button captions, combo boxes that announce their drop-down, a tab strip that asks
// before it changes, and a date field that can show no date.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "platform/core/AfxTypes.h"

// The button checked or not, with every effect of QAbstractButton::setChecked (the repaint, the
// toggled and state signals, the assistive tools' state event). Unchecking a button that belongs
// to no exclusive group skips the toolkit's search of all the parent's buttons for the group's
// checked one: a page of several hundred controls made it the dearest part of setting a tick.
void SetButtonChecked(QAbstractButton& button, bool checked);

// A push button, or a push-like check box or radio button.
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QWidget* parent, bool autoCheck, bool multiLine)
        : QPushButton(parent), m_autoCheck(autoCheck), m_multiLine(multiLine) {}

    // A flat push button as the system draws one: no shading, but a thin frame at all times, so
    // that it reads as a button; pressed, it sinks. Any push button with the keyboard shows a
    // dotted mark inside its edge.
    void MakeFlatWithFrame() {
        setFlat(true);
        m_framed = true;
    }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintButton(QPaintEvent* event);

    bool m_autoCheck;
    bool m_multiLine;
    bool m_framed = false;
};

// Check boxes and radio buttons draw their box's frame in a colour that stands out against the
// ground they stand on, as the caption does, and, with the keyboard, a dotted mark round the box
// and its caption in that colour: the style's own focus colour fades on a coloured band.
class CheckBoxWidget : public QCheckBox {
public:
    CheckBoxWidget(QWidget* parent, bool autoCheck) : QCheckBox(parent), m_autoCheck(autoCheck) {}

protected:
    void nextCheckState() override {
        if (m_autoCheck) QCheckBox::nextCheckState();
    }
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_autoCheck;
};

// An automatic radio button checks itself and clears the others of its group: the run of
// sibling controls from the last one with WS_GROUP up to the next one with it.
class RadioWidget : public QRadioButton {
public:
    RadioWidget(QWidget* parent, bool autoCheck) : QRadioButton(parent), m_autoCheck(autoCheck) {
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_autoCheck;
};

// F4, Alt+Down and Alt+Up open the list, as the desktop's drop-down lists do (the toolkit's
// takes Alt+Up as a step up).
bool OpensDropDown(const QKeyEvent& event);

class ComboBoxWidget : public QComboBox {
public:
    explicit ComboBoxWidget(QWidget* parent) : QComboBox(parent) {}
    void showPopup() override;
    void hidePopup() override;
    int droppedWidth = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The tab strip of a tab control: a change of the selected tab by the user (a click or a key; the
// wheel changes none) is announced (TCN_SELCHANGING, which may refuse it) before it happens.
class TabBarWidget : public QTabBar {
public:
    explicit TabBarWidget(QWidget* parent) : QTabBar(parent) {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool MayChangeTo(int index);
};

// The window of a tab control: the tab strip at the top, the frame below it; the program
// places its pages itself.
class TabControlWidget : public QWidget {
public:
    explicit TabControlWidget(QWidget* parent);
    TabBarWidget* bar;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The frame as last drawn, and what it was drawn for. A control that changes on a page (a
    // figure following a keystroke) has the frame under it drawn again; the style draws the whole
    // frame whatever part is asked for, so the spots are copied from the frame drawn once (made
    // at its second paint: the first, usually of the whole control, needs no copy).
    // Each is drawn or copied with a clip of one rectangle: under a clip of several (the control
    // minus its page), Qt's painter hands the frame's taller lines to a pool of threads, which
    // starts and waits for them at a cost far above the lines' own.
    QPixmap m_frame;
    QStyleOptionTabWidgetFrame m_frameDrawn;
    qint64 m_framePalette = 0;
    qreal m_frameRatio = 0;
};

// A date field that shows no date while it holds none (the earliest date stands for "none").
// A date is typed whole, as a person writes it (TypedDate.h), wherever the caret stands: the
// first character typed starts a new text in place of the date shown, a character that cannot
// lead to a date is refused with a word under the field, and the text becomes the field's date
// when the typing ends (Enter, leaving the field, a click, another key), announced to the page as
// DTN_USERSTRING. A text that is no whole date, or one some character of which was refused, then
// leaves the date as it was, and says so. Tab and Shift+Tab leave the field, as the system's date
// picker does; its parts are stepped with the arrow keys. F4 and Alt+Down open its calendar, as a
// click on its arrow does: Enter there takes the day, as a click on it does, and Esc closes it
// with the date as it was.
class DateWidget : public QDateEdit {
public:
    explicit DateWidget(QWidget* parent);
    static QDate NoDate();
    bool HasDate() const { return date() != NoDate(); }
    // The date given by the program; what was being typed is dropped.
    void SetShownDate(QDate date);
    // Takes what is being typed, as leaving the field does.
    void FinishTyping();

protected:
    // The calendar is made when the field is first pressed: making one loads the style's icons,
    // and a form of date fields would pay for every calendar before it shows.
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void MakeCalendar();
    void OpenCalendar();
    bool TypeCharacter(QChar ch);
    void ShowTyped();
    void EndTyping();
    bool m_calendarMade = false;
    bool m_typing = false;
    QString m_typed;
    // A character was refused in the text being typed: what stands may be another day than the
    // one meant ("2026.04.3" of "2026.04.31"), so it is not taken unless corrected.
    bool m_refusedWhileTyping = false;
};
