#pragma once

#include "logic/core/number_metrics.h"
#include "logic/stats/stats_pages.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The sixteen filters of the tickets window, in run order: the order of the
// controls, of the lines of a filter file and of a run.
enum class Filter {
    Thousand,
    Hundred,
    Ten,
    Units,
    SmallNumberCount,
    BigNumberCount,
    MaxNumber,
    MinNumber,
    NumberSum,
    SmallNumberSum,
    BigNumberSum,
    OddNumberCount,
    EvenNumberCount,
    DifferentNumCount,
    ACValue,
    DeleteDrawings,
};

inline constexpr int kFilterCount = 16;
// The filters before "Delete Drawings:" test a measure of the ticket against an
// edit's values.
inline constexpr int kMetricFilterCount = 15;
inline constexpr int kDeleteDrawingsFilter = int(Filter::DeleteDrawings);

// The position of a filter in run order, for the arrays that hold one entry a filter.
constexpr std::size_t runIndex(Filter filter) {
    return std::size_t(filter);
}

// What a filter's "Show Graph" shows in the statistics window: the page, and
// the column of the page's table to plot by its name, empty for none.
struct FilterGraphTarget {
    StatsPageKind page = StatsPageKind::Base;
    std::string_view column;
    bool operator==(const FilterGraphTarget&) const = default;
};

// Everything the program knows of a filter beyond its widgets.
struct FilterInfo {
    const char* caption; // "Thousand " .. "Delete Drawings:"
    const char* example; // allowed values as an edit may hold them, for the format message
    bool advanced;       // on the page "Advanced Filters"
    // The value of a ticket's digits the filter tests; none for "Delete Drawings:".
    long long (*measure)(Digits digits, int digitCount);
    // None for "Delete Drawings:", which has no graph.
    std::optional<FilterGraphTarget> graph;
};

const FilterInfo& filterInfo(Filter filter);

// The target of a filter's "Show Graph"; none for "Delete Drawings:".
inline std::optional<FilterGraphTarget> filterGraph(Filter filter) {
    return filterInfo(filter).graph;
}
