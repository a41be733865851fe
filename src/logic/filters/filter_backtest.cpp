#include "logic/filters/filter_backtest.h"

#include "logic/core/errors.h"
#include "logic/filters/delete_drawings.h"
#include "logic/filters/filter_engine.h"
#include "logic/games/drawing_check.h"

#include <algorithm>

size_t BackTestResult::keptBy(int filter) const {
    const auto at = std::find(filters.begin(), filters.end(), filter);
    return at == filters.end() ? drawings : kept[size_t(at - filters.begin())];
}

namespace {

// `historyPath`, when given, names the file in the message about a span line
// that is not a drawing, as the other readers of a span do.
BackTestResult backTest(const FilterControls& controls, const DrawingHistory& history,
                        const std::vector<size_t>& span, int digitCount,
                        const std::string& historyPath) {
    BackTestResult result;
    if (!span.empty()) {
        result.from = history[span.front()].DateText;
        result.to = history[span.back()].DateText;
    }
    FilterControls metrics = controls;
    metrics.checked[kDeleteDrawingsFilter] = false;
    result.deleteDrawingsLeftOut = controls.checked[kDeleteDrawingsFilter];
    const FilterSetResult built = BuildFilterSet(metrics, std::string(), digitCount);
    if (!built.formatError.empty()) {
        result.formatError = built.formatError;
        return result;
    }
    const MetricTests tests(built.set, digitCount);
    result.filters = tests.filters();
    result.kept.assign(result.filters.size(), 0);

    if (!historyPath.empty() && !span.empty())
        RequireDrawings(historyPath, history, span.front(), span.back() + 1, digitCount);
    for (size_t i : span) {
        const DrawingRecord& drawing = history[i];
        const std::vector<int> values = DrawingNumbers(drawing, digitCount);
        ++result.drawings;
        std::vector<int> removedBy;
        for (size_t t = 0; t < result.filters.size(); ++t) {
            if (tests.passes(t, values))
                ++result.kept[t];
            else
                removedBy.push_back(result.filters[t]);
        }
        if (removedBy.empty())
            ++result.keptBySet;
        else
            result.removed.push_back({drawing.DateText, drawing.NumberText, std::move(removedBy)});
    }
    return result;
}

} // namespace

BackTestResult BackTestFilters(const FilterControls& controls, const DrawingHistory& history,
                               int digitCount) {
    return backTest(
        controls, history,
        DrawLines(history, DrawingSpanLines(history, controls.from, controls.to), controls.draw),
        digitCount, std::string());
}

BackTestResult BackTestNewest(const FilterControls& controls, const std::string& historyPath,
                              int digitCount, size_t newest) {
    static const DrawingHistory none;
    const auto read = ReadDrawingHistory(historyPath, digitCount);
    const DrawingHistory& history = read ? *read : none;
    return backTest(controls, history, NewestDrawLines(history, newest, controls.draw), digitCount,
                    historyPath);
}

std::string BackTestKeptText(size_t kept, size_t drawings) {
    return std::to_string(kept) + "/" + std::to_string(drawings);
}

std::string BackTestFigure(size_t kept, size_t drawings) {
    if (drawings <= 999)
        return BackTestKeptText(kept, drawings);
    return std::to_string(std::min(kept, drawings) * 100 / drawings) + "%";
}

bool BackTestRemovesMuch(size_t kept, size_t drawings) {
    return 3 * (drawings - std::min(kept, drawings)) > drawings;
}

namespace {

std::string padded(std::string text, size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

} // namespace

std::string BackTestReport(const BackTestResult& r) {
    std::string out = "Drawings tested: " + r.from + " to " + r.to + ", " +
                      std::to_string(r.drawings) + (r.drawings == 1 ? " drawing" : " drawings") +
                      "\n\n";
    if (r.filters.empty()) {
        out += "No filter with a range is checked.\n";
    } else {
        constexpr size_t width = 22;
        out += padded("Filter", width) + "Kept\n";
        for (size_t t = 0; t < r.filters.size(); ++t) {
            out += padded(FilterCaption(Filter(r.filters[t])), width) +
                   BackTestKeptText(r.kept[t], r.drawings);
            if (BackTestRemovesMuch(r.kept[t], r.drawings))
                out += "   removes more than a third";
            out += "\n";
        }
        out +=
            padded("All checked filters", width) + BackTestKeptText(r.keptBySet, r.drawings) + "\n";
    }
    if (r.deleteDrawingsLeftOut)
        out += "\nDelete Drawings is not tested: its span is the span tested.\n";
    out += "\n";
    if (r.removed.empty()) {
        out += "No drawing would have been removed.\n";
    } else {
        out +=
            "Drawings the filters would have removed: " + std::to_string(r.removed.size()) + "\n";
        for (const auto& d : r.removed) {
            out += d.date + "\t" + d.number + "\t";
            for (size_t k = 0; k < d.filters.size(); ++k)
                out += (k ? ", " : "") + FilterCaption(Filter(d.filters[k]));
            out += "\n";
        }
    }
    return out;
}
