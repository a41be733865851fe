#pragma once

#include <QDate>

#include <string>
#include <string_view>

// The one place where a drawing's date is read from text and written as text.
// A history writes M/D/YYYY without leading zeros (7/4/2006); every date typed
// or read elsewhere (the command line, the editor, a filter file, a prize table,
// a result file) is read here, so 07/04/2006 and 7/4/2006 are the same day.

// A history date, M/D/YYYY with or without leading zeros (a four-digit year);
// an invalid QDate for anything else, a day the calendar lacks included.
QDate parseDrawingDate(std::string_view text);

// The date as the history writes it: M/D/YYYY, no leading zeros (7/4/2006).
std::string drawingDateText(const QDate& date);

// A date field of a result file: M/D/YYYY, MM/DD/YY, M-D-YYYY, YYYY-MM-DD or
// YYYY/MM/DD (also with '.'), followed by nothing, a blank or "T" and a time
// of day. A two-digit year is the latest year ending in those digits that is
// not after `thisYear`. Invalid before 1900 or when the field starts otherwise.
QDate parseResultDate(std::string_view field, int thisYear);
// The line with each date written with its month's name ("Dec 11, 2026",
// "December 11 2026") written YYYY-MM-DD instead, so that no separator of the
// result file splits it and parseResultDate reads it.
std::string withIsoMonthDates(const std::string& line);

// The date of one line of a drawing history: its text before the line's first
// blank, kept as the file writes it (the lists and reports show it so, and the
// file is written back unchanged), and the day that text names.
//
// Two dates are equal when they name the same day, however they are written;
// texts that name no day ("", a line broken by hand) are equal only to the same
// text. Every span and every From/To choice compares dates this way.
class DrawingDate {
public:
    DrawingDate() = default;
    // A date typed or read as text (a From/To choice, an option, a history
    // line's date): parsed with parseDrawingDate, the text kept as it is.
    DrawingDate(std::string text);
    DrawingDate(const char* text) : DrawingDate(std::string(text)) {}
    // A day, written as the history writes it.
    explicit DrawingDate(const QDate& day);

    // The day; invalid when the text names none.
    const QDate& day() const { return day_; }
    bool isValid() const { return day_.isValid(); }
    // The text as it was given.
    const std::string& text() const { return text_; }
    bool isEmpty() const { return text_.empty(); }

    friend bool operator==(const DrawingDate& a, const DrawingDate& b) {
        return a.day_.isValid() && b.day_.isValid() ? a.day_ == b.day_ : a.text_ == b.text_;
    }

private:
    std::string text_;
    QDate day_;
};
