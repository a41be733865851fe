/*
 * Writes a chosen statistics page as CSV over a span of the drawing history, in these steps:
 * history, selection, dates, draw, line check, page. Each date is checked only when it is applied.
 * The `last` selection is made without the draw choice, and the page comes straight from its table
 * entry's build function.
 */
#include "logic/stats/stats_command.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_history.h"
#include "logic/games/drawing_range.h"
#include "logic/stats/pattern_pages.h"
#include "logic/stats/stats_table.h"

void WriteStatsPage(std::ostream& out, const StatsCommand& command, const std::string& historyPath,
                    int digitCount) {
    const std::string& path = historyPath;
    const int digits = digitCount;
    const SharedHistory history = ReadDrawingHistory(path, digits);
    if (!history)
        throw AppError("there is no drawing history " +
                       displayPath(path).toLocal8Bit().toStdString());
    const DrawingHistory& h = *history;
    // Scans every record for an exact date match. The lambda returns true or throws, so a given
    // date is either used or stops the command.
    const auto dated = [&](const DrawingDate& date) {
        for (const DrawingRecord& d : h)
            if (d.Date == date)
                return true;
        throw AppError("no drawing is dated " + date.text());
    };
    std::optional<DrawingDate> from;
    DrawingDate to;
    RangeSelection chosen;
    // The count goes to LastDrawingsSelection without the draw, which is read only further down.
    if (command.last)
        chosen = LastDrawingsSelection(h, size_t(*command.last));
    else if (!command.from && !command.to)
        chosen = DefaultRangeSelection(h.size());
    if (chosen.from)
        from = h[size_t(*chosen.from)].Date;
    if (chosen.to)
        to = h[size_t(*chosen.to)].Date;
    if (command.from && dated(DrawingDate(*command.from)))
        from = DrawingDate(*command.from);
    else if (command.to && !h.empty())
        from = h.front().Date;
    if (command.to && dated(DrawingDate(*command.to)))
        to = DrawingDate(*command.to);
    else if (command.from && !h.empty())
        to = h.back().Date;
    DrawChoice draw = DrawChoice::Whole;
    if (command.draw && *command.draw != "all") {
        if (!HoldsTwoDrawingsADate(h))
            throw AppError("--draw " + *command.draw + ": the history holds one drawing a date");
        draw = ParseDrawChoice(*command.draw).value_or(DrawChoice::Whole);
    }
    if (from) {
        const auto [first, end] = DrawingSpanLines(h, *from, to);
        RequireDrawings(path, h, first, end, digits);
    }
    const DrawingRange range = SelectDrawingRange(h, from, to, draw);
    // build is called directly, so an empty range gets whatever that page's build function makes
    // of it.
    out << StatsPageCsv(statsPageInfo(command.page).build(range, digits));
}
