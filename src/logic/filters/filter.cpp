/*
 * Holds the fixed table of filters, each with a title, a default range text, a flag, a measure
 * function and the statistics page its graph opens. The wrappers plain, wide and positional adapt
 * measures of three signatures to one shape taking the digits and the digit count, so every entry
 * can hold one kind of function pointer. filterInfo finds an entry by the position runIndex gives.
 */
#include "logic/filters/filter.h"

namespace {

// The position filters open "Number Frequency" and plot nothing; the others
// plot their measure's column of "Base Analyze" or "AC Analyze".
constexpr FilterGraphTarget kFrequency{StatsPageKind::Frequency, {}};

constexpr FilterGraphTarget base(std::string_view column) {
    return {StatsPageKind::Base, column};
}

// plain and wide ignore the digit count; only positional passes it on.
template <int (*Metric)(Digits)> long long plain(Digits d, int) {
    return Metric(d);
}
template <long long (*Metric)(Digits)> long long wide(Digits d, int) {
    return Metric(d);
}
template <int (*Metric)(Digits, int)> long long positional(Digits d, int digitCount) {
    return Metric(d, digitCount);
}

// Entries are found by position through runIndex, so their order carries meaning; the last has no
// measure and no graph target.
const std::array<FilterInfo, kFilterCount> kFilters{{
    {"Thousand ", "1-3 7", false, plain<thousand>, kFrequency},
    {"Hundred", "1-3 7", false, positional<hundred>, kFrequency},
    {"Ten", "1-3 7", false, positional<ten>, kFrequency},
    {"Units", "1-3 7", false, positional<units>, kFrequency},
    {"Small Number Count", "0-1 3", false, plain<smallNumberCount>, base("Small Number Count")},
    {"Big Number Count", "0-1 3", false, plain<bigNumberCount>, base("Big Number Count")},
    {"Max Number", "4 6-9", false, plain<maxNumber>, base("Max Number")},
    {"Min Number", "0-3 5", false, plain<minNumber>, base("Min Number")},
    {"Number Sum", "10-17 20", false, wide<numberSum>, base("Numbers Sum")},
    {"Small Number Sum", "2-8 10", false, wide<smallNumberSum>, base("Small Numbers Sum")},
    {"Big Number Sum", "5-14 18", false, wide<bigNumberSum>, base("Big Numbers Sum")},
    {"Odd Number Count", "0-1 3", false, plain<oddNumberCount>, base("Odd Numbers Sum")},
    {"Even Number Count", "0-1 3", false, plain<evenNumberCount>, base("Even Numbers Sum")},
    {"Different Num Count", "2-3", false, plain<differentNumCount>, base("Different Num Count")},
    {"AC Value", "1-2 4", true, plain<acValue>, FilterGraphTarget{StatsPageKind::AC, "AC Value"}},
    {"Delete Drawings:", "", true, nullptr, std::nullopt},
}};

} // namespace

const FilterInfo& filterInfo(Filter filter) {
    return kFilters[runIndex(filter)];
}
