#pragma once

#include "logic/games/drawing_range.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class StoreQuery;

// The statistics window's pages, in tab order.
enum AnalyzePage { kDistributionPage = 0, kBasePage = 1, kACPage = 2, kFrequencyPage = 3 };

// The table a page shows: "disp3" / "disp4" by the digit count, "BaseAnalyze",
// "AC", "NumbersFrequency"; empty for any other index.
QString AnalyzeTable(int page, int digitCount);

// What the From and To lists show: the From text only when an entry is chosen.
struct RangeChoice {
    std::optional<std::string> from;
    std::string to;
};

// One refresh of a page. When the history file does not exist, nothing changes
// and the answer is false. Otherwise the page's table is emptied, `range` is
// replaced by the drawings of the choice, `showCount` is told their number, the
// page's analysis appends its rows and the fill ends (one transaction, one
// model refresh). A line of the range that is not a drawing throws ConvertError
// naming the file, the line number and the line, before any row is stored; a
// failure inside the analysis keeps the rows stored before it and is passed on.
bool RefreshAnalyzePage(StoreQuery& query, int page, const std::string& historyPath, int digitCount,
                        const RangeChoice& choice, DrawingRange& range,
                        const std::function<void(size_t)>& showCount = {});
