#pragma once

#include "logic/games/drawing_history.h"

#include <QDate>

#include <optional>
#include <string>

// What a history line must hold for every reader to use it: a date without
// blanks, one blank, then the game's digits 0-9, each after one blank
// ("7/4/2006 1 2 3"); trailing blanks are tolerated.

// The typed number as the history stores it: exactly `digitCount` digits 0-9,
// written with or without blanks ("1234" and "1 2 3 4" give "1 2 3 4"). No value
// for anything else.
std::optional<std::string> NormalizedDrawnNumber(const std::string& typed, int digitCount);

// The digits as the history writes them, each after the first following one
// blank: "123" gives "1 2 3".
std::string SpacedDigits(const std::string& digits);

// The message for a number that NormalizedDrawnNumber refuses.
std::string DrawnNumberMessage(int digitCount);

// Why the line is not a drawing of `digitCount` digits; no value when it is one.
std::optional<std::string> DrawingLineFault(const std::string& line, int digitCount);

// The first line that is not a drawing, as the user reads it: the file, the line
// number (1-based) and the line. No value when every line is a drawing.
std::optional<std::string> FirstBrokenLine(const std::string& path, const Lines& lines,
                                           int digitCount);

// The same for the lines [first, end) of a history as read.
std::optional<std::string> FirstBrokenDrawing(const std::string& path,
                                              const DrawingHistory& history, size_t first,
                                              size_t end, int digitCount);

// Throws ConvertError with FirstBrokenLine's text for the first of the lines
// [first, end) of the history that is not a drawing.
void RequireDrawings(const std::string& path, const DrawingHistory& history, size_t first,
                     size_t end, int digitCount);

// A history date, M/D/YYYY (leading zeros allowed); an invalid QDate otherwise.
QDate ParseDrawingDate(const std::string& text);
