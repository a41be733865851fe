#pragma once

#include "logic/core/line_file.h"
#include "logic/filters/filter_set.h"

#include <functional>
#include <string>
#include <vector>

// The filter set built from the controls, or the message of the first checked
// filter (in run order) whose text is not a valid expression.
struct FilterSetResult {
    FilterSet set;
    std::string formatError; // shown in the plain box; empty when the set is good
};

// Parses every checked metric filter's trimmed text and, when "Delete Drawings:"
// is checked, collects the drawings of its span from the history file (nothing
// when the file is missing). A line of the span that is not a drawing throws
// ConvertError naming the file, the line number and the line.
FilterSetResult buildFilterSet(const FilterControls& controls, const std::string& historyPath,
                               int digitCount);

// The checked metric filters of a set, ready to decide tickets one by one: the
// one place where a ticket's values meet a filter's allowed values.
class MetricTests {
public:
    MetricTests(const FilterSet& set, int digitCount);
    ~MetricTests();
    MetricTests(const MetricTests&) = delete;
    MetricTests& operator=(const MetricTests&) = delete;

    // The checked metric filters (0..14), in run order.
    const std::vector<int>& filters() const { return filters_; }
    // Whether a ticket's digits (the game's count, as ticketDigits reads them)
    // pass filters()[i].
    bool passes(size_t i, const std::vector<int>& values) const;

private:
    class Allowed;
    std::vector<int> filters_;
    std::vector<Allowed> allowed_;
    int digitCount_;
};

// The tickets that pass every checked filter, unchanged and in order. A line
// that is not exactly the game's count of digits throws AppError naming its line number. `progress`
// is told each ticket done.
Lines filterTickets(const FilterSet& set, const Lines& tickets, int digitCount,
                    const std::function<void(int done)>& progress = {});
