/*
 * Runs the --stats command: it reads the history, checks the given dates and the draw, turns the
 * choice into a span of drawings and writes the chosen page as CSV. A `last` count or the default
 * span is picked first as history indices. Dates given by the user then replace either end, and a
 * single given date is completed with the oldest or newest drawing.
 */
#include "logic/stats/stats_choice.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_history.h"
#include "logic/games/drawing_range.h"
#include "logic/stats/pattern_pages.h"
#include "logic/stats/stats_table.h"

void writeStatsPage(std::ostream& out, const StatsChoice& choice, const std::string& historyPath,
                    int digitCount) {
    const SharedHistory history = readDrawingHistory(historyPath, digitCount);
    if (!history)
        throw AppError("there is no drawing history " +
                       displayPath(historyPath).toLocal8Bit().toStdString());
    const DrawingHistory& h = *history;
    // The lambda either returns true or throws, so fromDated and toDated are false only when that
    // date was not given.
    const auto dated = [&](const DrawingDate& date) {
        if (!holdsDrawingOn(h, date))
            throw AppError("no drawing is dated " + date.text());
        return true;
    };
    // A date no drawing has is said before a choice of draw the history cannot give.
    const bool fromDated = choice.from && dated(DrawingDate(*choice.from));
    const bool toDated = choice.to && dated(DrawingDate(*choice.to));
    DrawChoice draw = DrawChoice::Whole;
    // An absent draw or "all" keeps the whole history, and a text that parseDrawChoice rejects
    // also falls back to Whole.
    if (choice.draw && *choice.draw != "all") {
        if (!holdsTwoDrawingsADate(h))
            throw AppError("--draw " + *choice.draw + ": the history holds one drawing a date");
        draw = parseDrawChoice(*choice.draw).value_or(DrawChoice::Whole);
    }
    std::optional<DrawingDate> from;
    DrawingDate to;
    RangeSelection chosen;
    // The `last` count is taken within the chosen draw, which is why the draw is settled first.
    if (choice.last)
        chosen = lastDrawingsSelection(h, size_t(*choice.last), draw);
    else if (!choice.from && !choice.to)
        chosen = defaultRangeSelection(h.size());
    // The selection holds indices into the history, and they become dates here so that the given
    // dates below can replace either end.
    if (chosen.from)
        from = h[size_t(*chosen.from)].date;
    if (chosen.to)
        to = h[size_t(*chosen.to)].date;
    if (fromDated)
        from = DrawingDate(*choice.from);
    else if (choice.to && !h.empty())
        from = h.front().date;
    if (toDated)
        to = DrawingDate(*choice.to);
    else if (choice.from && !h.empty())
        to = h.back().date;
    // Only a span with a start is checked; requireDrawings looks at the history lines between
    // first and end before any figure is computed.
    if (from) {
        const auto [first, end] = drawingSpanLines(h, *from, to);
        requireDrawings(historyPath, h, first, end, digitCount);
    }
    const DrawingRange range = selectDrawingRange(h, from, to, draw);
    out << statsPageCsv(buildStatsPage(choice.page, range, digitCount));
}
