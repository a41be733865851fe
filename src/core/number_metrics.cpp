/*
 * Computes the per-number statistics the filters test, working from a drawing's digit list.
 * Positional digits count from the right of a digitCount-digit number, while the counts and sums
 * treat the list as a whole; digits 0 to 4 are small and 5 to 9 are big. distinct counts different
 * values with a bit mask and falls back to sorting when a value lies outside 0 to 63. ACValue
 * applies the same idea to pairwise differences, and ComputeNumberMetrics gathers every metric
 * into one NumberMetrics.
 */
#include "core/number_metrics.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The digit `fromRight` places before the last position of a `digitCount`-digit
// number; 0 when the list does not reach it.
int at(Digits d, int digitCount, int fromRight) {
    // For 3 digits, fromRight 0, 1 and 2 give indexes 2, 1 and 0; for 4 digits they give 3, 2 and
    // 1. A negative index, or one past the end of the list, gives 0.
    const int index = digitCount - 1 - fromRight;
    return index >= 0 && size_t(index) < d.size() ? d[size_t(index)] : 0;
}

template <class Pred> int countIf(Digits d, Pred p) {
    return int(std::count_if(d.begin(), d.end(), p));
}

template <class Pred> int sumIf(Digits d, Pred p) {
    int s = 0;
    for (int v : d)
        if (p(v))
            s += v;
    return s;
}

// Every value is either small or big, so the two counts add up to the list length; a negative
// value counts as small.
bool small(int v) {
    return v < 5;
}
bool big(int v) {
    return v > 4;
}

// Number of distinct values. Digits and their differences fit a 64-bit mask;
// other values (from hand-edited lines) fall back to a sort.
template <class It> int distinct(It first, It last) {
    std::uint64_t mask = 0;
    bool fits = true;
    for (It it = first; it != last && fits; ++it) {
        // The first value outside 0 to 63 stops the loop and sends all the values to the sort.
        if (*it < 0 || *it > 63)
            fits = false;
        else
            mask |= std::uint64_t(1) << *it;
    }
    // For example, 1, 1, 5 sets bits 1 and 5, giving 2.
    if (fits)
        return std::popcount(mask);
    std::vector<int> v(first, last);
    std::sort(v.begin(), v.end());
    return int(std::unique(v.begin(), v.end()) - v.begin());
}

} // namespace

int Thousand(Digits d) {
    // This is always the first digit, whatever digitCount is, so on a 3-digit number it equals
    // Hundred.
    return d.empty() ? 0 : d[0];
}
int Hundred(Digits d, int digitCount) {
    return at(d, digitCount, 2);
}
int Ten(Digits d, int digitCount) {
    return at(d, digitCount, 1);
}
int Units(Digits d, int digitCount) {
    return at(d, digitCount, 0);
}
int SmallNumberCount(Digits d) {
    return countIf(d, small);
}
int BigNumberCount(Digits d) {
    return countIf(d, big);
}
int MaxNumber(Digits d) {
    // An empty list gives 0 for both the maximum and the minimum.
    return d.empty() ? 0 : *std::max_element(d.begin(), d.end());
}
int MinNumber(Digits d) {
    return d.empty() ? 0 : *std::min_element(d.begin(), d.end());
}
int NumberSum(Digits d) {
    return sumIf(d, [](int) { return true; });
}
int SmallNumberSum(Digits d) {
    return sumIf(d, small);
}
int BigNumberSum(Digits d) {
    return sumIf(d, big);
}
int OddNumberCount(Digits d) {
    // The remainder test also counts negative odd values, since -3 % 2 is -1.
    return countIf(d, [](int v) { return v % 2 != 0; });
}
int EvenNumberCount(Digits d) {
    return countIf(d, [](int v) { return v % 2 == 0; });
}
int DifferentNumCount(Digits d) {
    return distinct(d.begin(), d.end());
}

int ACValue(Digits d) {
    std::uint64_t mask = 0;
    std::vector<int> others; // differences beyond 63, only from hand-edited lines
    // Each unordered pair is taken once, so a list of fewer than two digits gives 0.
    for (size_t i = 0; i + 1 < d.size(); ++i)
        for (size_t j = i + 1; j < d.size(); ++j) {
            // Widening to long long keeps the difference of any two ints from overflowing.
            const long long diff = std::llabs((long long)d[i] - d[j]);
            if (diff < 64)
                mask |= std::uint64_t(1) << diff;
            else
                others.push_back(int(std::min<long long>(diff, INT32_MAX)));
        }
    // A difference of 0 counts as a value too: 1, 1, 5 gives differences 0, 4 and 4, and so an AC
    // value of 2.
    return std::popcount(mask) + distinct(others.begin(), others.end());
}

NumberMetrics ComputeNumberMetrics(Digits d, int digitCount) {
    NumberMetrics m;
    m.Thousand = Thousand(d);
    m.Hundred = Hundred(d, digitCount);
    m.Ten = Ten(d, digitCount);
    m.Units = Units(d, digitCount);
    m.SmallNumberCount = SmallNumberCount(d);
    m.BigNumberCount = BigNumberCount(d);
    m.MaxNumber = MaxNumber(d);
    m.MinNumber = MinNumber(d);
    m.NumberSum = NumberSum(d);
    m.SmallNumberSum = SmallNumberSum(d);
    m.BigNumberSum = BigNumberSum(d);
    m.OddNumberCount = OddNumberCount(d);
    m.EvenNumberCount = EvenNumberCount(d);
    m.DifferentNumCount = DifferentNumCount(d);
    m.ACValue = ACValue(d);
    return m;
}
