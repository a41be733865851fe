#pragma once

#include "logic/core/drawing_date.h"
#include "logic/core/line_file.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One line of a drawing history as the readers see it.
struct DrawingRecord {
    DrawingDate date;       // the text before the first space; empty when there is none
    std::string numberText; // after the first space; the whole line when there is none
    std::string digitSlice; // 2 x digitCount characters from the first space on
};

// The file's lines in order: index 0 is the first line, the oldest drawing.
using DrawingHistory = std::vector<DrawingRecord>;

DrawingRecord parseDrawingLine(const std::string& line, int digitCount);
// Every line of a history file, in order.
DrawingHistory parseDrawingLines(const Lines& lines, int digitCount);

// A history as read, shared by the windows that show it.
using SharedHistory = std::shared_ptr<const DrawingHistory>;

// Null when the file does not exist; throws FileError when it cannot be read.
// The file is read again only when it changed since the last read (another file
// in its place, as every save puts one, another size or modification time) or
// when it changed in the last 2 seconds: the windows ask for it with nearly
// every command.
SharedHistory readDrawingHistory(const std::string& path, int digitCount);

// Replaces the whole file with the lines, each followed by CR LF (atomically).
void writeDrawingHistory(const std::string& path, const Lines& lines);

// The drawings from the first line dated `from` through every line of the first
// later run of lines dated `to` (both drawings of a date drawn twice a day), in
// file order; From = To takes the lines of that date and no other. To the end
// when no line is dated `to`; empty when no line is dated `from`. A `to` found
// only before the first `from` throws SpanError naming both dates. Dates compare
// as days (DrawingDate), so 08/01/2026 finds the lines of 8/1/2026. Every
// reader of a From/To choice takes its drawings here.
DrawingHistory drawingSpan(const DrawingHistory& history, const DrawingDate& from,
                           const DrawingDate& to);
// The same lines as indices: [first, end), empty when no line is dated `from`.
std::pair<size_t, size_t> drawingSpanLines(const DrawingHistory& history, const DrawingDate& from,
                                           const DrawingDate& to);

// Whether a line of the history is dated `date` (as a day): a date given on
// the command line must name a drawing.
bool holdsDrawingOn(const DrawingHistory& history, const DrawingDate& date);

// "Total Drawings: " followed by the count.
std::string drawingCountText(size_t count);

// The entries of the From and To lists: every line's date as the file writes
// it, in file order.
std::vector<std::string> drawingDates(const DrawingHistory& history);

// The digit list of a drawing's number part, as a ticket line is read. A part
// that is not a valid number list throws ConvertError naming the drawing.
std::vector<int> drawingNumbers(const DrawingRecord& drawing, int digitCount);
