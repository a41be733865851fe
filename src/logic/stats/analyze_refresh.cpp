/*
 * Runs one refresh of a statistics page. It reads the drawing history, checks and selects the
 * drawings of the From/To choice and reports their number. A stored page then has its table
 * emptied and refilled inside one fill; any other page is built as text.
 */
#include "logic/stats/analyze_refresh.h"

#include "logic/core/line_file.h"
#include "logic/games/drawing_check.h"
#include "logic/stats/analyses.h"
#include "logic/stats/pattern_pages.h"
#include "logic/store/result_store.h"
#include "logic/store/table_fill.h"

namespace {

void chooseRange(const DrawingHistory& history, const std::string& historyPath, int digitCount,
                 const RangeChoice& choice, DrawingRange& range,
                 const std::function<void(size_t)>& showCount) {
    // Cleared first, so a ConvertError from requireDrawings leaves range empty rather than holding
    // the previous selection.
    range.clear();
    // The span is checked only when a From entry is chosen: every line from its first drawing to
    // its end must be a drawing before any is selected.
    if (choice.from) {
        const auto [first, end] = drawingSpanLines(history, *choice.from, choice.to);
        requireDrawings(historyPath, history, first, end, digitCount);
    }
    range = selectDrawingRange(history, choice.from, choice.to, choice.draw);
    if (showCount)
        showCount(range.size());
}

} // namespace

bool refreshAnalyzePage(StoreQuery& query, StatsPageKind page, const std::string& historyPath,
                        int digitCount, const RangeChoice& choice, DrawingRange& range,
                        const std::function<void(size_t)>& showCount) {
    if (!isStoredPage(page))
        return false;
    const SharedHistory history = readDrawingHistory(historyPath, digitCount);
    if (!history)
        return false;
    // The table is reset before the range is chosen, so it is emptied even when the range turns
    // out empty.
    TableFill fill = resetTable(query, storeTable(page, digitCount));
    chooseRange(*history, historyPath, digitCount, choice, range, showCount);
    // A span without drawings leaves the table empty: no row of zeros and shares.
    if (!range.empty())
        statsPageInfo(page).store(fill, range, digitCount);
    fill.end();
    return true;
}

std::optional<StatsPage> refreshStatsPage(StatsPageKind page, const std::string& historyPath,
                                          int digitCount, const RangeChoice& choice,
                                          DrawingRange& range,
                                          const std::function<void(size_t)>& showCount) {
    // Stored pages go through refreshAnalyzePage instead; here they give no value.
    if (isStoredPage(page))
        return std::nullopt;
    const SharedHistory history = readDrawingHistory(historyPath, digitCount);
    if (!history)
        return std::nullopt;
    chooseRange(*history, historyPath, digitCount, choice, range, showCount);
    return buildStatsPage(page, range, digitCount);
}
