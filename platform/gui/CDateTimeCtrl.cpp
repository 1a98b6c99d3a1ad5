/*
 * Backs CDateTimeCtrl with a DateWidget that can show no date. Each change of the widget's date
 * becomes a DTN_DATETIMECHANGE notification to the parent, flagged with whether a date is shown.
 * GetTime and SetTime convert between COleDateTime and QDate by the day.
 */
#include "platform/gui/CDateTimeCtrl.h"

#include "platform/gui/qt/ControlWidgets.h"
#include "platform/gui/qt/WindowFactory.h"

QWidget* CreateDateTimeWidget(const ControlSpec&, QWidget* parent) { return new DateWidget(parent); }

void WireDateTime(HWND hwnd, const ControlSpec&) {
    auto* field = static_cast<DateWidget*>(hwnd->widget);
    QObject::connect(field, &QDateEdit::dateChanged, hwnd, [hwnd, field] {
        NMDATETIMECHANGE change{};
        // GDT_NONE when the field was emptied, so the parent can tell a cleared date from a new
        // one.
        change.dwFlags = field->HasDate() ? GDT_VALID : GDT_NONE;
        NotifyParent(hwnd, change.nmhdr, DTN_DATETIMECHANGE);
    });
}

BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysDateTimePick32", "", style, rect, parent, id);
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& time) const {
    auto* field = WidgetOf<DateWidget>(m_hWnd);
    if (!field) return FALSE;
    field->FinishTyping();
    if (!field->HasDate()) {
        time = COleDateTime();
        time.SetStatus(COleDateTime::null);
        return TRUE;
    }
    const QDate date = field->date();
    time = COleDateTime(date.year(), date.month(), date.day(), 0, 0, 0);
    return TRUE;
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& time) {
    auto* field = WidgetOf<DateWidget>(m_hWnd);
    if (!field) return FALSE;
    const QDate date = time.GetStatus() == COleDateTime::valid ? QDate(time.GetYear(), time.GetMonth(), time.GetDay()) : QDate();
    // A date not after DateWidget::NoDate() is shown as no date, and so is a COleDateTime without
    // valid status, which gives an invalid QDate.
    field->SetShownDate(date.isValid() && date > DateWidget::NoDate() ? date : DateWidget::NoDate());
    return TRUE;
}
