#include "logic/filters/filter.h"

namespace {

// The position filters open "Number Frequency" and plot nothing; the others
// plot their measure's column of "Base Analyze" or "AC Analyze".
constexpr FilterGraphTarget kFrequency{StatsPageKind::Frequency, {}};

constexpr FilterGraphTarget base(std::string_view column) {
    return {StatsPageKind::Base, column};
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
    {"Small Number Count", "0-1 3", false, plain<SmallNumberCount>, base("Small Number Count")},
    {"Big Number Count", "0-1 3", false, plain<BigNumberCount>, base("Big Number Count")},
    {"Max Number", "4 6-9", false, plain<MaxNumber>, base("Max Number")},
    {"Min Number", "0-3 5", false, plain<MinNumber>, base("Min Number")},
    {"Number Sum", "10-17 20", false, wide<NumberSum>, base("Numbers Sum")},
    {"Small Number Sum", "2-8 10", false, wide<SmallNumberSum>, base("Small Numbers Sum")},
    {"Big Number Sum", "5-14 18", false, wide<BigNumberSum>, base("Big Numbers Sum")},
    {"Odd Number Count", "0-1 3", false, plain<OddNumberCount>, base("Odd Numbers Sum")},
    {"Even Number Count", "0-1 3", false, plain<EvenNumberCount>, base("Even Numbers Sum")},
    {"Different Num Count", "2-3", false, plain<DifferentNumCount>, base("Different Num Count")},
    {"AC Value", "1-2 4", true, plain<ACValue>, FilterGraphTarget{StatsPageKind::AC, "AC Value"}},
    {"Delete Drawings:", "", true, nullptr, std::nullopt},
}};

} // namespace

const FilterInfo& filterInfo(Filter filter) {
    return kFilters[runIndex(filter)];
}
