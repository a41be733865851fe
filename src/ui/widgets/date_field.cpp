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
    edit = new QLineEdit(this);
    edit->setObjectName("DateText");
    edit->setPlaceholderText("M/D/YYYY");
    calendarButton = new QToolButton(this);
    calendarButton->setObjectName("CalendarButton");
    calendarButton->setArrowType(Qt::DownArrow);
    calendarButton->setToolTip("Calendar");
    calendarButton->setPopupMode(QToolButton::InstantPopup);

    popup_ = new QMenu(this);
    calendar = new QCalendarWidget(popup_);
    calendar->setObjectName("Calendar");
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setGridVisible(true);
    auto* action = new QWidgetAction(popup_);
    action->setDefaultWidget(calendar);
    popup_->addAction(action);
    calendarButton->setMenu(popup_);

    connect(popup_, &QMenu::aboutToShow, this, [this] {
        if (date().isValid())
            calendar->setSelectedDate(date());
    });
    connect(calendar, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        setDate(d);
        popup_->close();
        edit->setFocus();
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit, 1);
    layout->addWidget(calendarButton);
    setFocusProxy(edit);
}

QDate DateField::date() const {
    return parseDrawingDate(edit->text().trimmed().toStdString());
}

void DateField::setDate(const QDate& date) {
    edit->setText(QString::fromStdString(drawingDateText(date)));
}
