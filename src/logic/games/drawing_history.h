#pragma once

#include "logic/core/drawing_date.h"
#include "logic/core/line_file.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The draw an import said a drawing was, for a game drawn twice a day. A
// history line has no room for it: the history's draw notes keep it beside the
// history (drawNotesPath) for a line alone on its date, where the order of a
// date's lines cannot tell.
enum class SaidDraw : unsigned char { None, Midday, Evening };

// One line of a drawing history as the readers see it.
struct DrawingRecord {
    DrawingDate date;               // the text before the first space; empty when there is none
    std::string numberText;         // after the first space; the whole line when there is none
    std::string digitSlice;         // 2 x digitCount characters from the first space on
    SaidDraw said = SaidDraw::None; // from the draw notes, as readDrawingHistory finds them
};

// The file's lines in order: index 0 is the first line, the oldest drawing.
using DrawingHistory = std::vector<DrawingRecord>;

DrawingRecord parseDrawingLine(const std::string& line, int digitCount);
// Every line of a history file, in order.
DrawingHistory parseDrawingLines(const Lines& lines, int digitCount);

// A history as read, shared by the windows that show it.
using SharedHistory = std::shared_ptr<const DrawingHistory>;

// The history's draw notes: "DATA/<file name>.draws" beside "<file name>.dat".
// One line per drawing whose draw an import said: the history line, a space,
// and "midday" or "evening" ("3/22/2026 8 6 7 evening").
std::string drawNotesPath(const std::string& historyPath);

// A new history line and the draw its import said.
struct SaidLine {
    std::string line;
    SaidDraw draw;
};
// Writes the draw notes that go with `lines`, the history about to be
// written: the notes kept so far and `said`, each while its line stands alone
// on its date in `lines`. Writes nothing where there is no note to keep and no
// notes file. Throws FileError as writeLines does.
void writeDrawNotes(const std::string& historyPath, const Lines& lines,
                    const std::vector<SaidLine>& said);

// Null when the file does not exist; throws FileError when it cannot be read.
// The lines its draw notes name get their SaidDraw; notes that cannot be read
// are no notes.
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
