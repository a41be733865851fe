#pragma once

#include "logic/filters/filter.h"
#include "logic/filters/range_expression.h"

#include <array>
#include <string>
#include <vector>

// The message for a filter text whose list would hold more values than a list
// may: the filter's name as its format message gives it, and the limit
// ("Ten Numbers: a range may hold at most 1,000,000 values").
std::string TooManyValuesMessage(Filter filter);

// What the filter controls hold: the sixteen boxes, the fifteen edit texts (as
// typed) and the texts the two date lists of "Delete Drawings:" show.
struct FilterControls {
    std::array<bool, kFilterCount> checked{};
    std::array<std::string, kMetricFilterCount> texts;
    std::string from;
    std::string to;
};

// The filter set of one run: the allowed values of each checked metric filter
// and the drawings whose numbers the "Delete Drawings:" filter removes.
struct FilterSet {
    std::array<bool, kFilterCount> checked{};
    std::array<RangeExpression, kMetricFilterCount> allowed;
    std::vector<std::vector<int>> DeleteDrawings;

    int checkedCount() const;
};
