#pragma once

#include <optional>

// What a filter's "Show Graph" button (filter index 0 to 14, BitBtn1 to
// BitBtn15) shows in the statistics window: a page and the column of the page's
// table to plot; column -1 for the four position filters, which open the
// "Number Frequency" page and plot nothing.
struct FilterGraphTarget {
    int page = 0;
    int column = -1;
    bool operator==(const FilterGraphTarget&) const = default;
};
// No value for an index outside 0 to 14.
std::optional<FilterGraphTarget> FilterGraph(int filterIndex);
