#pragma once

#include "logic/games/drawing_history.h"

#include <QDate>

#include <optional>
#include <string>

// What a history line must hold for every reader to use it: a date M/D/YYYY that
// is a day of the calendar, one blank, then the game's digits 0-9, each after one
// blank ("7/4/2006 1 2 3"); trailing blanks are tolerated.

// The typed number as the history stores it: exactly `digitCount` digits 0-9,
// written with or without blanks ("1234" and "1 2 3 4" give "1 2 3 4"). No value
// for anything else.
std::optional<std::string> normalizedDrawnNumber(const std::string& typed, int digitCount);

// The digits as the history writes them, each after the first following one
// blank: "123" gives "1 2 3".
std::string spacedDigits(const std::string& digits);

// The message for a number that normalizedDrawnNumber refuses.
std::string drawnNumberMessage(int digitCount);

// Why the line is not a drawing of `digitCount` digits; no value when it is one.
std::optional<std::string> drawingLineFault(const std::string& line, int digitCount);

// The lines that are not drawings, as the user reads them: the file, then each
// line's number (1-based), the line (its first 80 characters and "…" when
// longer) and why it is not a drawing; the first 20 of them and how many more
// there are. No value when every line is a drawing.
std::optional<std::string> brokenLines(const std::string& path, const Lines& lines, int digitCount);

// The same for the lines [first, end) of a history as read.
std::optional<std::string> brokenDrawings(const std::string& path, const DrawingHistory& history,
                                          size_t first, size_t end, int digitCount);

// Throws ConvertError with brokenDrawings' text when any of the lines [first,
// end) of the history is not a drawing.
void requireDrawings(const std::string& path, const DrawingHistory& history, size_t first,
                     size_t end, int digitCount);

// Why the editor asks before Add puts a drawing dated `date` at the end of the
// history: the date is earlier than the newest drawing's, or the history already
// holds that date while it holds no date twice (a game drawn once a day). No
// value when neither is so.
std::optional<std::string> addDrawingWarning(const DrawingHistory& history, const QDate& date);
