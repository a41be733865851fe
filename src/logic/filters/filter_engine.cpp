/*
 * Builds a FilterSet from the controls and runs it over a ticket list. buildFilterSet parses each
 * checked metric filter's text in run order and, for Delete Drawings, collects the drawings of its
 * span. MetricTests turns the set's lists into Allowed lookups paired with their filter numbers.
 * filterTickets keeps a ticket only when every tested filter allows its measure and, with Delete
 * Drawings checked, its digits are not among those drawings.
 */
#include "logic/filters/filter_engine.h"

#include "logic/core/errors.h"
#include "logic/core/number_metrics.h"
#include "logic/core/text_util.h"
#include "logic/filters/delete_drawings.h"
#include "logic/games/drawing_check.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

// Membership in one filter's allowed list: a bit mask for the values every
// measure takes (0..63) and the other values sorted, so that a list of a
// million values costs a search per ticket, not a scan.
class MetricTests::Allowed {
public:
    // For example, the list 5 70 -1 sets bit 5 and keeps 70 and -1 in others_, sorted for binary
    // search; a value listed twice costs nothing extra.
    explicit Allowed(const RangeExpression& values) {
        for (int v : values) {
            if (v >= 0 && v < 64)
                mask_ |= std::uint64_t(1) << v;
            else
                others_.push_back(v);
        }
        std::sort(others_.begin(), others_.end());
    }
    bool contains(long long v) const {
        if (v >= 0 && v < 64)
            return (mask_ >> v) & 1;
        return std::binary_search(others_.begin(), others_.end(), v);
    }

private:
    std::uint64_t mask_ = 0;
    std::vector<int> others_;
};

// filters_ and allowed_ are filled together, so index i in passes names the same filter in both.
MetricTests::MetricTests(const FilterSet& set, int digitCount) : digitCount_(digitCount) {
    for (int f = 0; f < kMetricFilterCount; ++f) {
        if (!set.checked[size_t(f)])
            continue;
        filters_.push_back(f);
        allowed_.emplace_back(set.allowed[size_t(f)]);
    }
}

MetricTests::~MetricTests() = default;

bool MetricTests::passes(size_t i, const std::vector<int>& values) const {
    return allowed_[i].contains(filterInfo(Filter(filters_[i])).measure(values, digitCount_));
}

namespace {

// The key is the ints' raw bytes as a string, so equal digit lists give equal keys in the hash
// set.
std::string key(const std::vector<int>& digits) {
    return std::string(reinterpret_cast<const char*>(digits.data()), digits.size() * sizeof(int));
}

} // namespace

FilterSetResult buildFilterSet(const FilterControls& controls, const std::string& historyPath,
                               int digitCount) {
    FilterSetResult result;
    FilterSet& set = result.set;
    for (int f = 0; f < kMetricFilterCount; ++f) {
        if (!controls.checked[size_t(f)])
            continue;
        RangeFault fault;
        auto values = parseRangeExpression(trimmed(controls.texts[size_t(f)]), &fault);
        // The first bad text in run order ends the build, leaving in the set only the filters
        // parsed before it.
        if (!values) {
            result.formatError = fault == RangeFault::TooManyValues
                                     ? tooManyValuesMessage(Filter(f))
                                     : formatErrorMessage(Filter(f));
            return result;
        }
        set.allowed[size_t(f)] = std::move(*values);
        set.checked[size_t(f)] = true;
    }
    if (controls.checked[kDeleteDrawingsFilter]) {
        // The box counts as checked even when the history file is missing; deleteDrawings then
        // stays empty, so the filter removes nothing.
        set.checked[kDeleteDrawingsFilter] = true;
        if (auto history = readDrawingHistory(historyPath, digitCount)) {
            const auto [first, end] = drawingSpanLines(*history, controls.from, controls.to);
            // The span's lines are checked first, so a broken line throws ConvertError before any
            // drawing is collected.
            requireDrawings(historyPath, *history, first, end, digitCount);
            set.deleteDrawings = collectDeleteDrawings(*history, controls.from, controls.to,
                                                       digitCount, controls.draw);
        }
    }
    return result;
}

Lines filterTickets(const FilterSet& set, const Lines& tickets, int digitCount,
                    const std::function<void(int done)>& progress) {
    const MetricTests tests(set, digitCount);
    const bool deleteDrawings = set.checked[kDeleteDrawingsFilter];
    std::unordered_set<std::string> drawn;
    for (const auto& d : set.deleteDrawings)
        drawn.insert(key(d));

    Lines kept;
    for (size_t i = 0; i < tickets.size(); ++i) {
        const std::string& line = tickets[i];
        const auto digits = ticketDigits(line, digitCount);
        // A bad line throws before anything is returned, so no partial list reaches the caller.
        if (!digits)
            throw AppError("Ticket line " + std::to_string(i + 1) + " (\"" + quotedLine(line) +
                           "\") is not a ticket of " + std::to_string(digitCount) +
                           " digits; the ticket list was not changed.");
        bool pass = true;
        // The tests stop at the first filter that fails; the drawings are looked up only for a
        // ticket that every metric filter keeps.
        for (size_t t = 0; pass && t < tests.filters().size(); ++t)
            pass = tests.passes(t, *digits);
        if (pass && deleteDrawings && drawn.count(key(*digits)))
            pass = false;
        if (pass)
            kept.push_back(line);
        if (progress)
            progress(int(i + 1));
    }
    return kept;
}
