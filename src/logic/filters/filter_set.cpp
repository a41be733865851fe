#include "logic/filters/filter_set.h"

#include <algorithm>

std::string TooManyValuesMessage(Filter filter) {
    static_assert(kMaxRangeValues == 1000000, "the message states the limit");
    const std::string message = filterInfo(filter).message;
    return message.substr(0, message.find(": ")) + ": a range may hold at most 1,000,000 values";
}

int FilterSet::checkedCount() const {
    return int(std::count(checked.begin(), checked.end(), true));
}
