#pragma once

#include "logic/core/number_metrics.h"
#include "logic/filters/range_expression.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int kMetricFilterCount = 15;
inline constexpr int kFilterCount = 16;
inline constexpr int kDeleteDrawingsFilter = 15; // index of "Delete Drawings:"

// One of the sixteen filters of the tickets window, in run order.
struct FilterDef {
    const char* checkBox;    // CheckBox41 .. CheckBox56
    const char* caption;     // "Thousand " .. "Delete Drawings:"
    const char* edit;        // LMDEdit1 .. LMDEdit15; empty for "Delete Drawings:"
    const char* graphButton; // BitBtn1 .. BitBtn15; empty for "Delete Drawings:"
    const char* message;     // shown when the edit is not a valid expression
    bool advanced;           // on the page "Advanced Filters"
};

extern const std::array<FilterDef, kFilterCount> kFilters;

// The message for a filter text whose list would hold more values than a list
// may: the filter's name as its format message gives it, and the limit
// ("Ten Numbers: a range may hold at most 1,000,000 values").
std::string TooManyValuesMessage(const FilterDef& filter);

// The measure filter `index` (0..14) tests; the position filters use digitCount.
long long FilterMeasure(int index, Digits digits, int digitCount);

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
