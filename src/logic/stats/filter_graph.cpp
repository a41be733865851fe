#include "logic/stats/filter_graph.h"

#include "logic/stats/analyze_refresh.h"

std::optional<FilterGraphTarget> FilterGraph(int filterIndex) {
    if (filterIndex >= 0 && filterIndex <= 3) // Thousand, Hundred, Ten, Units
        return FilterGraphTarget{kFrequencyPage, -1};
    if (filterIndex >= 4 && filterIndex <= 13) // "Small Number Count" to "Different Num Count"
        return FilterGraphTarget{kBasePage, filterIndex - 2};
    if (filterIndex == 14) // "AC Value"
        return FilterGraphTarget{kACPage, 2};
    return std::nullopt;
}
