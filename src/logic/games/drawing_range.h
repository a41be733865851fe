#pragma once

#include "logic/games/drawing_history.h"

#include <optional>
#include <string>
#include <vector>

// The drawings chosen by the statistics window's From and To lists: two parallel
// lists in file order. Entry i of both belongs to the same drawing.
struct DrawingRange {
    std::vector<std::string> numberTexts; // each drawing's digitSlice (" 1 2 3")
    std::vector<std::string> dateTexts;   // each drawing's date as the file writes it

    size_t size() const { return numberTexts.size(); }
    bool empty() const { return numberTexts.empty(); }
    void clear() {
        numberTexts.clear();
        dateTexts.clear();
    }
};

// How many of the last drawings the lists choose when the window opens.
inline constexpr int kDefaultRangeLength = 30;

// The entries the lists select when the window opens, as indexes into the list
// of every drawing's date: From count - 30 (the first entry when there are
// fewer) and To count - 1; no value when the list is empty.
struct RangeSelection {
    std::optional<int> from;
    std::optional<int> to;
};
RangeSelection defaultRangeSelection(size_t count);

// The entries "Last N drawings" selects: From on the first entry of the date of
// the N-th newest drawing, To on the newest. A span takes every drawing of its
// From date, so where the N-th newest is the second drawing of its date the
// span holds N + 1; a count of at least the history's size selects it all.
// Nothing is selected in an empty history.
RangeSelection lastDrawingsSelection(const DrawingHistory& history, size_t count);

// What the span of lines [first, end) holds, as the span label says it:
// "30 drawings, 8/7/2026 to 8/21/2026 evening", "1 drawing, 8/21/2026", "No
// drawings in this span". In a history that holds some date twice (midday
// written first), the last drawing is named by its draw (lineDraws): midday,
// evening, or "(draw not known)".
std::string spanText(const DrawingHistory& history, std::pair<size_t, size_t> lines);

// The drawings from the first one dated `from` through every drawing of the
// `to` date (drawingSpan). A From list with no entry chosen (`from` without
// value) chooses no drawing.
DrawingRange selectDrawingRange(const DrawingHistory& history,
                                const std::optional<DrawingDate>& from, const DrawingDate& to);

// Which drawings of a game drawn twice a day a span takes: all of them, or
// only the midday or only the evening ones.
enum class DrawChoice { Whole, Midday, Evening };

// Whether a history holds some date on two lines (a game drawn twice a day).
bool holdsTwoDrawingsADate(const DrawingHistory& history);
// The draw of each line of a history. The two lines of a date are its midday
// and evening drawings in that order (the importer writes midday first). A
// line alone on its date has the draw its import said (DrawingRecord::said);
// where none said, one before the history's first date of two is an evening
// drawing (a game drawn once a day before it drew twice draws in the
// evening), and the newest line, at or after it, the midday drawing whose
// evening has not come. Any other date of one line after the first date of two
// has lost a drawing, and nothing says which: its draw is not known.
enum class LineDraw { Midday, Evening, Unknown };
std::vector<LineDraw> lineDraws(const DrawingHistory& history);

// The lines of [first, end) that hold drawings of `draw`, in file order (all of
// them for Whole; a line whose draw is not known is neither midday nor evening).
std::vector<size_t> drawLines(const DrawingHistory& history, std::pair<size_t, size_t> lines,
                              DrawChoice draw);
// The lines of the newest `count` drawings of `draw` (all of them when the
// history holds fewer), in file order.
std::vector<size_t> newestDrawLines(const DrawingHistory& history, size_t count, DrawChoice draw);
// lastDrawingsSelection counting only the drawings of `draw`: From on the
// date of the `count`-th newest of them, so that the span, kept to `draw`,
// holds `count` of them (all of them when the history holds fewer).
RangeSelection lastDrawingsSelection(const DrawingHistory& history, size_t count, DrawChoice draw);
// "midday" or "evening", as the command line and the filter file write the
// choice; empty for Whole. parseDrawChoice takes those words back, and nothing
// else.
std::string drawChoiceWord(DrawChoice draw);
std::optional<DrawChoice> parseDrawChoice(const std::string& word);

// spanText of the drawings of `draw` among the span's: "15 evening drawings,
// 8/7/2026 to 8/21/2026", "No midday drawings in this span", followed by "; 2
// drawings of unknown draw left out" where the span holds such lines; the plain
// spanText for Whole.
std::string spanText(const DrawingHistory& history, std::pair<size_t, size_t> lines,
                     DrawChoice draw);

// selectDrawingRange, keeping only the drawings of `draw` among the span's.
DrawingRange selectDrawingRange(const DrawingHistory& history,
                                const std::optional<DrawingDate>& from, const DrawingDate& to,
                                DrawChoice draw);
