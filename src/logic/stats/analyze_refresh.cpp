#include "logic/stats/analyze_refresh.h"

#include "logic/core/line_file.h"
#include "logic/games/drawing_check.h"
#include "logic/stats/analyses.h"
#include "logic/stats/pattern_pages.h"
#include "logic/store/result_store.h"
#include "logic/store/table_fill.h"

QString AnalyzeTable(int page, int digitCount) {
    switch (page) {
    case kDistributionPage:
        return digitCount == 3 ? "disp3" : "disp4";
    case kBasePage:
        return "BaseAnalyze";
    case kACPage:
        return "AC";
    case kFrequencyPage:
        return "NumbersFrequency";
    default:
        return {};
    }
}

namespace {

void chooseRange(const DrawingHistory& history, const std::string& historyPath, int digitCount,
                 const RangeChoice& choice, DrawingRange& range,
                 const std::function<void(size_t)>& showCount) {
    range.clear();
    if (choice.from) {
        const auto [first, end] = DrawingSpanLines(history, *choice.from, choice.to);
        RequireDrawings(historyPath, history, first, end, digitCount);
    }
    range = SelectDrawingRange(history, choice.from, choice.to, choice.draw);
    if (showCount)
        showCount(range.size());
}

} // namespace

bool RefreshAnalyzePage(StoreQuery& query, int page, const std::string& historyPath, int digitCount,
                        const RangeChoice& choice, DrawingRange& range,
                        const std::function<void(size_t)>& showCount) {
    const QString table = AnalyzeTable(page, digitCount);
    if (table.isEmpty())
        return false;
    const SharedHistory history = ReadDrawingHistory(historyPath, digitCount);
    if (!history)
        return false;
    TableFill fill = ResetTable(query, table);
    chooseRange(*history, historyPath, digitCount, choice, range, showCount);
    switch (page) {
    case kDistributionPage:
        AnalyzeDistribution(fill, range, digitCount);
        break;
    case kBasePage:
        AnalyzeBase(fill, range, digitCount);
        break;
    case kACPage:
        AnalyzeAC(fill, range, digitCount);
        break;
    case kFrequencyPage:
        AnalyzeFrequency(fill, range, digitCount);
        break;
    }
    fill.end();
    return true;
}

std::optional<StatsPage> RefreshStatsPage(int page, const std::string& historyPath, int digitCount,
                                          const RangeChoice& choice, DrawingRange& range,
                                          const std::function<void(size_t)>& showCount) {
    if (page < kPairsPage || page >= kAnalyzePageCount)
        return std::nullopt;
    const SharedHistory history = ReadDrawingHistory(historyPath, digitCount);
    if (!history)
        return std::nullopt;
    chooseRange(*history, historyPath, digitCount, choice, range, showCount);
    return BuildStatsPage(StatsPageKind(page), range, digitCount);
}
