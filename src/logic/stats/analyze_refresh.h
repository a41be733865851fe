#pragma once

#include "logic/games/drawing_range.h"
#include "logic/stats/stats_pages.h"
#include "logic/stats/stats_table.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class StoreQuery;

// What the From and To lists show: the From text only when an entry is chosen;
// and which drawings of a date drawn twice the span keeps.
struct RangeChoice {
    std::optional<std::string> from;
    std::string to;
    DrawChoice draw = DrawChoice::Whole;
};

// One refresh of a stored page (the others give false). When the history file does not exist,
// nothing changes and the answer is false. Otherwise the page's table is emptied, `range` is
// replaced by the drawings of the choice, `showCount` is told their number, the
// page's analysis appends its rows (none for no drawings) and the fill ends (one transaction, one
// model refresh). A line of the range that is not a drawing throws ConvertError
// naming the file, the line number and the line, before any row is stored; a
// failure inside the analysis keeps the rows stored before it and is passed on.
bool refreshAnalyzePage(StoreQuery& query, StatsPageKind page, const std::string& historyPath,
                        int digitCount, const RangeChoice& choice, DrawingRange& range,
                        const std::function<void(size_t)>& showCount = {});

// One refresh of a page computed as text: the range as
// refreshAnalyzePage chooses it, then the page. No value when the history file
// does not exist (nothing changes then).
std::optional<StatsPage> refreshStatsPage(StatsPageKind page, const std::string& historyPath,
                                          int digitCount, const RangeChoice& choice,
                                          DrawingRange& range,
                                          const std::function<void(size_t)>& showCount = {});
