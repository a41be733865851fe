#pragma once

#include "logic/filters/filter.h"
#include "logic/filters/range_expression.h"
#include "logic/games/drawing_range.h"

#include <array>
#include <string>
#include <vector>

// The filter's caption as messages and reports name it ("Thousand").
std::string filterCaption(Filter filter);

// The message for a filter text that is not a list of values: the filter's
// caption and the accepted form with an example ("Number Sum: Format error! Use
// numbers and ranges separated by blanks, for example 10-17 20").
std::string formatErrorMessage(Filter filter);

// The message for a filter text whose list would hold more values than a list
// may: the filter's caption and the limit ("Ten: a range may hold at most
// 1,000,000 values").
std::string tooManyValuesMessage(Filter filter);

// What the filter controls hold: the sixteen boxes, the fifteen edit texts (as
// typed) and the texts the two date lists of "Delete Drawings:" show.
struct FilterControls {
    std::array<bool, kFilterCount> checked{};
    std::array<std::string, kMetricFilterCount> texts;
    std::string from;
    std::string to;
    // Of a game drawn twice a day, the drawings of the span the filters use:
    // both, or only the midday or the evening ones.
    DrawChoice draw = DrawChoice::Whole;
};

// The filter set of one run: the allowed values of each checked metric filter
// and the drawings whose numbers the "Delete Drawings:" filter removes.
struct FilterSet {
    std::array<bool, kFilterCount> checked{};
    std::array<RangeExpression, kMetricFilterCount> allowed;
    std::vector<std::vector<int>> deleteDrawings;

    int checkedCount() const;
};
