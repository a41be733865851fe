#include "logic/filters/filter.h"

namespace {

// The statistics window's tabs, as FilterGraphTarget numbers them.
constexpr int kBaseAnalyze = 1;
constexpr int kACAnalyze = 2;
constexpr int kNumberFrequency = 3;

// The position filters open "Number Frequency" and plot nothing; the others
// plot their measure's column of "Base Analyze" (after "Date" and "Drawings")
// or "AC Analyze".
constexpr FilterGraphTarget kFrequency{kNumberFrequency, -1};

constexpr FilterGraphTarget base(int column) {
    return {kBaseAnalyze, column};
}

template <int (*Metric)(Digits)> long long plain(Digits d, int) {
    return Metric(d);
}
template <long long (*Metric)(Digits)> long long wide(Digits d, int) {
    return Metric(d);
}
template <int (*Metric)(Digits, int)> long long positional(Digits d, int digitCount) {
    return Metric(d, digitCount);
}

const std::array<FilterInfo, kFilterCount> kFilters{{
    {"Thousand ", "1-3 7", false, plain<Thousand>, kFrequency},
    {"Hundred", "1-3 7", false, positional<Hundred>, kFrequency},
    {"Ten", "1-3 7", false, positional<Ten>, kFrequency},
    {"Units", "1-3 7", false, positional<Units>, kFrequency},
    {"Small Number Count", "0-1 3", false, plain<SmallNumberCount>, base(2)},
    {"Big Number Count", "0-1 3", false, plain<BigNumberCount>, base(3)},
    {"Max Number", "4 6-9", false, plain<MaxNumber>, base(4)},
    {"Min Number", "0-3 5", false, plain<MinNumber>, base(5)},
    {"Number Sum", "10-17 20", false, wide<NumberSum>, base(6)},
    {"Small Number Sum", "2-8 10", false, wide<SmallNumberSum>, base(7)},
    {"Big Number Sum", "5-14 18", false, wide<BigNumberSum>, base(8)},
    {"Odd Number Count", "0-1 3", false, plain<OddNumberCount>, base(9)},
    {"Even Number Count", "0-1 3", false, plain<EvenNumberCount>, base(10)},
    {"Different Num Count", "2-3", false, plain<DifferentNumCount>, base(11)},
    {"AC Value", "1-2 4", true, plain<ACValue>, FilterGraphTarget{kACAnalyze, 2}},
    {"Delete Drawings:", "", true, nullptr, std::nullopt},
}};

} // namespace

const FilterInfo& filterInfo(Filter filter) {
    return kFilters[runIndex(filter)];
}
