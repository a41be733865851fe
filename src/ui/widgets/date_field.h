#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QMenu;
class QToolButton;

// A drawing's date, typed as the history writes it (7/4/2006; leading zeros
// allowed) or picked in a drop-down calendar whose weeks start on Sunday, as
// US lottery calendars do.
class DateField : public QWidget {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    // The typed date; invalid when the text is not a date.
    QDate date() const;
    void setDate(const QDate& date);

private:
    // Tests find the controls by their object names.
    QLineEdit* edit_;
    QToolButton* calendarButton_;
    QCalendarWidget* calendar_;
    QMenu* popup_;
};
