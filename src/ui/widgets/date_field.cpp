/*
 * Pairs a line edit with a tool button whose menu holds a calendar. The text is the only store of
 * the date: it is read through parseDrawingDate and written through drawingDateText.
 */
#include "ui/widgets/date_field.h"

#include "logic/core/drawing_date.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_edits.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

DateField::DateField(QWidget* parent) : QWidget(parent) {
    edit_ = new QLineEdit(this);
    edit_->setObjectName("DateText");
    edit_->setPlaceholderText("M/D/YYYY");
    calendarButton_ = new QToolButton(this);
    calendarButton_->setObjectName("CalendarButton");
    calendarButton_->setArrowType(Qt::DownArrow);
    calendarButton_->setToolTip("Calendar");
    calendarButton_->setPopupMode(QToolButton::InstantPopup);

    popup_ = new QMenu(this);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setObjectName("Calendar");
    calendar_->setFirstDayOfWeek(Qt::Sunday);
    calendar_->setGridVisible(true);
    auto* action = new QWidgetAction(popup_);
    action->setDefaultWidget(calendar_);
    popup_->addAction(action);
    calendarButton_->setMenu(popup_);

    // Before the menu opens, a date the text parses to is selected in the calendar; unparsable
    // text leaves the calendar on whatever it showed last.
    connect(popup_, &QMenu::aboutToShow, this, [this] {
        if (date().isValid())
            calendar_->setSelectedDate(date());
    });
    // A clicked day replaces the text, closes the menu and returns focus to the text, so typing
    // can go on at once.
    connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        setDate(d);
        popup_->close();
        edit_->setFocus();
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit_, 1);
    layout->addWidget(calendarButton_);
    // Focus given to the field as a whole goes to the line edit.
    setFocusProxy(edit_);
}

QDate DateField::date() const {
    return parseDrawingDate(edit_->text().trimmed().toStdString());
}

void DateField::setDate(const QDate& date) {
    edit_->setText(QString::fromStdString(drawingDateText(date)));
}
