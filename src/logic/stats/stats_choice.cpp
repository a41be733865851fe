#include "logic/stats/stats_choice.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_history.h"
#include "logic/games/drawing_range.h"
#include "logic/stats/pattern_pages.h"
#include "logic/stats/stats_table.h"

void WriteStatsPage(std::ostream& out, const StatsChoice& choice, const std::string& historyPath,
                    int digitCount) {
    const std::string& path = historyPath;
    const int digits = digitCount;
    const SharedHistory history = ReadDrawingHistory(path, digits);
    if (!history)
        throw AppError("there is no drawing history " +
                       displayPath(path).toLocal8Bit().toStdString());
    const DrawingHistory& h = *history;
    const auto dated = [&](const DrawingDate& date) {
        for (const DrawingRecord& d : h)
            if (d.Date == date)
                return true;
        throw AppError("no drawing is dated " + date.text());
    };
    std::optional<DrawingDate> from;
    DrawingDate to;
    RangeSelection chosen;
    if (choice.last)
        chosen = LastDrawingsSelection(h, size_t(*choice.last));
    else if (!choice.from && !choice.to)
        chosen = DefaultRangeSelection(h.size());
    if (chosen.from)
        from = h[size_t(*chosen.from)].Date;
    if (chosen.to)
        to = h[size_t(*chosen.to)].Date;
    if (choice.from && dated(DrawingDate(*choice.from)))
        from = DrawingDate(*choice.from);
    else if (choice.to && !h.empty())
        from = h.front().Date;
    if (choice.to && dated(DrawingDate(*choice.to)))
        to = DrawingDate(*choice.to);
    else if (choice.from && !h.empty())
        to = h.back().Date;
    DrawChoice draw = DrawChoice::Whole;
    if (choice.draw && *choice.draw != "all") {
        if (!HoldsTwoDrawingsADate(h))
            throw AppError("--draw " + *choice.draw + ": the history holds one drawing a date");
        draw = ParseDrawChoice(*choice.draw).value_or(DrawChoice::Whole);
    }
    if (from) {
        const auto [first, end] = DrawingSpanLines(h, *from, to);
        RequireDrawings(path, h, first, end, digits);
    }
    const DrawingRange range = SelectDrawingRange(h, from, to, draw);
    out << StatsPageCsv(statsPageInfo(choice.page).build(range, digits));
}
