/*
 * Builds a filter's caption and its two messages from filterInfo, and counts a set's checked
 * boxes, Delete Drawings included.
 */
#include "logic/filters/filter_set.h"

#include "logic/core/text_util.h"

#include <algorithm>

std::string filterCaption(Filter filter) {
    return trimmed(filterInfo(filter).caption);
}

std::string formatErrorMessage(Filter filter) {
    return filterCaption(filter) +
           ": Format error! Use numbers and ranges separated by blanks, for example " +
           filterInfo(filter).example;
}

std::string tooManyValuesMessage(Filter filter) {
    // The limit is written out in the message text, so this fails to compile if kMaxRangeValues
    // changes.
    static_assert(kMaxRangeValues == 1000000, "the message states the limit");
    return filterCaption(filter) + ": a range may hold at most 1,000,000 values";
}

int FilterSet::checkedCount() const {
    return int(std::count(checked.begin(), checked.end(), true));
}
