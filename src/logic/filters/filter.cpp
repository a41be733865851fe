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
    {"Thousand ", "Thousand Numbers: Format error!", false, plain<Thousand>, kFrequency},
    {"Hundred", "Hundred Numbers: Format error!", false, positional<Hundred>, kFrequency},
    {"Ten", "Ten Numbers: Format error!", false, positional<Ten>, kFrequency},
    {"Units", "Units Numberrs: Format error!", false, positional<Units>, kFrequency},
    {"Small Number Count", "Small Number Count: Format error!", false, plain<SmallNumberCount>,
     base(2)},
    {"Big Number Count", "Big Number Count: Format error!", false, plain<BigNumberCount>, base(3)},
    {"Max Number", "Max Numbers: Format error!", false, plain<MaxNumber>, base(4)},
    {"Min Number", "Min Numbers: Format error!", false, plain<MinNumber>, base(5)},
    {"Number Sum", "Numbers Sum: Format error!", false, wide<NumberSum>, base(6)},
    {"Small Number Sum", "Small Numbers Sum: Format error!", false, wide<SmallNumberSum>, base(7)},
    {"Big Number Sum", "Big Numbers Sum: Format error!", false, wide<BigNumberSum>, base(8)},
    {"Odd Number Count", "Odd Numbers Count: Format error!", false, plain<OddNumberCount>, base(9)},
    {"Even Number Count", "Even Numbers Count: Format error!", false, plain<EvenNumberCount>,
     base(10)},
    {"Different Num Count", "Different Num Count: Format error!", false, plain<DifferentNumCount>,
     base(11)},
    {"AC Value", "AC Value: Format error!", true, plain<ACValue>, FilterGraphTarget{kACAnalyze, 2}},
    {"Delete Drawings:", "", true, nullptr, std::nullopt},
}};

} // namespace

const FilterInfo& filterInfo(Filter filter) {
    return kFilters[runIndex(filter)];
}
