/*
 * Runs the checked metric filters over a span of past drawings as if each drawing were a ticket,
 * then turns the counts into text. backTestFilters and backTestNewest choose the span's history
 * lines and pass them to backTest. backTest builds the set with Delete Drawings unchecked, tests
 * every combination of the game and then every drawing with one MetricTests, and fills a
 * BackTestResult. backTestReport, backTestFigure and edgeVerdict only read counts, so they also
 * work on a result that stopped at a format error.
 */
#include "logic/filters/filter_backtest.h"

#include "logic/core/errors.h"
#include "logic/filters/delete_drawings.h"
#include "logic/filters/filter_engine.h"
#include "logic/games/drawing_check.h"

#include <algorithm>
#include <cmath>

size_t BackTestResult::keptBy(int filter) const {
    // filters holds each tested filter once, in run order; a filter not among them removed
    // nothing, so it counts as keeping the whole span.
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
        result.from = history[span.front()].date.text();
        result.to = history[span.back()].date.text();
    }
    // Delete Drawings is unchecked on a copy, since over its own span it would remove every
    // drawing; with it unchecked buildFilterSet reads no history file, so an empty path is enough.
    FilterControls metrics = controls;
    metrics.checked[kDeleteDrawingsFilter] = false;
    result.deleteDrawingsLeftOut = controls.checked[kDeleteDrawingsFilter];
    const FilterSetResult built = buildFilterSet(metrics, std::string(), digitCount);
    // A bad text ends the test before anything is counted: every count stays zero, and only from,
    // to (when the span has drawings) and deleteDrawingsLeftOut are set.
    if (!built.formatError.empty()) {
        result.formatError = built.formatError;
        return result;
    }
    const MetricTests tests(built.set, digitCount);
    result.filters = tests.filters();
    result.kept.assign(result.filters.size(), 0);

    // Only backTestNewest passes a path; a span line that is not a drawing then throws
    // ConvertError before any drawing is counted.
    if (!historyPath.empty() && !span.empty())
        requireDrawings(historyPath, history, span.front(), span.back() + 1, digitCount);
    // Every combination of the game, as the drawings are judged.
    result.keptCombinations.assign(result.filters.size(), 0);
    // There are 1000 combinations for three digits, else 10000. Each number is split into digits,
    // most significant first, with leading zeros kept: with 4 digits, 307 gives 0 3 0 7.
    const int all = digitCount == 3 ? 1000 : 10000;
    std::vector<int> values(size_t(digitCount), 0);
    for (int number = 0; number < all; ++number) {
        for (int k = digitCount - 1, v = number; k >= 0; --k, v /= 10)
            values[size_t(k)] = v % 10;
        ++result.combinations;
        bool keptByAll = true;
        for (size_t t = 0; t < result.filters.size(); ++t) {
            const bool passes = tests.passes(t, values);
            result.keptCombinations[t] += passes ? 1 : 0;
            keptByAll = keptByAll && passes;
        }
        result.combinationsBySet += keptByAll ? 1 : 0;
    }
    for (size_t i : span) {
        const DrawingRecord& drawing = history[i];
        const std::vector<int> values = drawingNumbers(drawing, digitCount);
        ++result.drawings;
        std::vector<int> removedBy;
        // Every filter is tried rather than stopping at the first failure, so a removed drawing
        // lists all the filters that remove it.
        for (size_t t = 0; t < result.filters.size(); ++t) {
            if (tests.passes(t, values))
                ++result.kept[t];
            else
                removedBy.push_back(result.filters[t]);
        }
        if (removedBy.empty())
            ++result.keptBySet;
        else
            result.removed.push_back(
                {drawing.date.text(), drawing.numberText, std::move(removedBy)});
    }
    return result;
}

} // namespace

BackTestResult backTestFilters(const FilterControls& controls, const DrawingHistory& history,
                               int digitCount) {
    return backTest(
        controls, history,
        drawLines(history, drawingSpanLines(history, controls.from, controls.to), controls.draw),
        digitCount, std::string());
}

BackTestResult backTestNewest(const FilterControls& controls, const std::string& historyPath,
                              int digitCount, size_t newest) {
    // When readDrawingHistory gives nothing, the empty history makes an empty span, so only the
    // combinations are counted.
    static const DrawingHistory none;
    const auto read = readDrawingHistory(historyPath, digitCount);
    const DrawingHistory& history = read ? *read : none;
    return backTest(controls, history, newestDrawLines(history, newest, controls.draw), digitCount,
                    historyPath);
}

std::string backTestKeptText(size_t kept, size_t drawings) {
    return std::to_string(kept) + "/" + std::to_string(drawings);
}

// Up to 999 drawings the count fits the room of "999/999". Beyond that the share is rounded down:
// 1199 of 1200 gives 119900 / 1200 = 99, shown as "99%". min keeps the share at 100 at most.
std::string backTestFigure(size_t kept, size_t drawings) {
    if (drawings <= 999)
        return backTestKeptText(kept, drawings);
    return std::to_string(std::min(kept, drawings) * 100 / drawings) + "%";
}

// Strictly more than a third must be removed. Of 30 drawings, keeping 20 removes 10, and 30 > 30
// fails; keeping 19 removes 11, and 33 > 30 holds. min keeps the removed count from wrapping below
// zero.
bool backTestRemovesMuch(size_t kept, size_t drawings) {
    return 3 * (drawings - std::min(kept, drawings)) > drawings;
}

namespace {

std::string padded(std::string text, size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// The share is counted in tenths of a percent, rounded to nearest by adding half the whole: 1 of 3
// gives (1000 + 1) / 3 = 333, shown as "33.3%", and 2 of 3 gives 667, shown as "66.7%".
std::string shareText(size_t part, size_t whole) {
    if (whole == 0)
        return "-";
    const size_t tenths = (part * 1000 + whole / 2) / whole;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

} // namespace

std::string edgeVerdict(size_t keptDrawings, size_t drawings, size_t keptCombinations,
                        size_t combinations) {
    if (drawings == 0 || combinations == 0)
        return "No drawing was tested: nothing can be said of an edge.";
    const double pc = double(keptCombinations) / double(combinations);
    const double pd = double(keptDrawings) / double(drawings);
    std::string text = "They keep " + shareText(keptCombinations, combinations) +
                       " of the combinations and kept " + shareText(keptDrawings, drawings) +
                       " of the drawings: ";
    // This is the standard error of a share of `drawings` draws when each is kept with chance pc.
    // For pc 0.5 over 100 drawings it is 0.05, so a drawings' share of 0.62 gives z = 2.4, which
    // is beyond chance.
    const double error = std::sqrt(pc * (1 - pc) / double(drawings));
    // When pc is 0 or 1 the error is zero: an equal share is no edge, and any difference is made
    // large enough to count as beyond chance.
    const double z = error > 0 ? (pd - pc) / error : (pd == pc ? 0.0 : (pd > pc ? 1e9 : -1e9));
    if (std::fabs(z) < 2)
        return text + "no edge; the drawings' share is within chance of the combinations'.";
    if (z > 0)
        return text + "more of the drawings than chance would keep, over " +
               std::to_string(drawings) + " drawings.";
    return text + "fewer of the drawings than chance would keep: they remove drawn numbers more "
                  "often than others.";
}

// Both tables list the same filters in the same order. Only the kept-count table marks a filter
// that removes more than a third, and the verdict judges the whole set, not single filters.
std::string backTestReport(const BackTestResult& r) {
    std::string out = "Drawings tested: " + r.from + " to " + r.to + ", " +
                      std::to_string(r.drawings) + (r.drawings == 1 ? " drawing" : " drawings") +
                      "\n\n";
    if (r.filters.empty()) {
        out += "No filter with a range is checked.\n";
    } else {
        constexpr size_t width = 22;
        out += padded("Filter", width) + "Kept\n";
        for (size_t t = 0; t < r.filters.size(); ++t) {
            out += padded(filterCaption(Filter(r.filters[t])), width) +
                   backTestKeptText(r.kept[t], r.drawings);
            if (backTestRemovesMuch(r.kept[t], r.drawings))
                out += "   removes more than a third";
            out += "\n";
        }
        out +=
            padded("All checked filters", width) + backTestKeptText(r.keptBySet, r.drawings) + "\n";
        out += "\n" + padded("Share kept", width) + "Drawings  Combinations\n";
        for (size_t t = 0; t < r.filters.size(); ++t)
            out += padded(filterCaption(Filter(r.filters[t])), width) +
                   padded(shareText(r.kept[t], r.drawings), 10) +
                   shareText(r.keptCombinations[t], r.combinations) + "\n";
        out += padded("All checked filters", width) +
               padded(shareText(r.keptBySet, r.drawings), 10) +
               shareText(r.combinationsBySet, r.combinations) + "\n";
        out += edgeVerdict(r.keptBySet, r.drawings, r.combinationsBySet, r.combinations) + "\n";
    }
    if (r.deleteDrawingsLeftOut)
        out += "\nDelete Drawings is not tested: its span is the span tested.\n";
    out += "\n";
    if (r.removed.empty()) {
        out += "No drawing would have been removed.\n";
    } else {
        out +=
            "Drawings the filters would have removed: " + std::to_string(r.removed.size()) + "\n";
        // Each removed drawing gets one tab-separated line: its date, its number as written, then
        // the captions of the filters that remove it.
        for (const auto& d : r.removed) {
            out += d.date + "\t" + d.number + "\t";
            for (size_t k = 0; k < d.filters.size(); ++k)
                out += (k ? ", " : "") + filterCaption(Filter(d.filters[k]));
            out += "\n";
        }
    }
    return out;
}
