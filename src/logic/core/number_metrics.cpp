/*
 * Computes the measures of one number's digits, held as a span of ints, with one free function per
 * measure, and computeNumberMetrics gathers them into a NumberMetrics. The position measures read
 * through at(), which counts from the right end of a digitCount-digit number, so a list shorter
 * than digitCount gives 0 where it falls short. Counts and sums share the countIf and sumIf
 * helpers with the small and big tests. distinct and acValue keep values 0..63 in a 64-bit mask
 * and send any other value to a set. ticketDigits turns a text line into the digit list these
 * functions take.
 */
#include "logic/core/number_metrics.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace {

// The digit `fromRight` places before the last position of a `digitCount`-digit
// number; 0 when the list does not reach it.
int at(Digits d, int digitCount, int fromRight) {
    // Example: digitCount 4 and fromRight 1 give index 2, the third digit; digitCount 5 with a
    // three-digit list and fromRight 0 give index 4, past the list, so 0.
    const int index = digitCount - 1 - fromRight;
    return index >= 0 && size_t(index) < d.size() ? d[size_t(index)] : 0;
}

template <class Pred> int countIf(Digits d, Pred p) {
    return int(std::count_if(d.begin(), d.end(), p));
}

template <class Pred> long long sumIf(Digits d, Pred p) {
    long long s = 0;
    for (int v : d)
        if (p(v))
            s += v;
    return s;
}

// The two tests split 0..9 at 5; a negative value counts as small and a value above 9 counts as
// big.
bool small(int v) {
    return v < 5;
}
bool big(int v) {
    return v > 4;
}

// Number of distinct values: a 64-bit mask for the values digits and their
// differences take, a hash set for others (from hand-edited lines).
template <class It> int distinct(It first, It last) {
    std::uint64_t mask = 0;
    std::unordered_set<long long> others;
    for (It it = first; it != last; ++it) {
        // A value lands either in the mask or in the set, never both, so the two counts add up
        // without overlap; {3, 3, 70} sets bit 3 and holds {70}, giving 2.
        if (*it >= 0 && *it < 64)
            mask |= std::uint64_t(1) << *it;
        else
            others.insert(*it);
    }
    return std::popcount(mask) + int(others.size());
}

} // namespace

// digitCount is not used here, so for a three-digit number thousand equals hundred: {1, 2, 3}
// gives 1 for both.
int thousand(Digits d) {
    return d.empty() ? 0 : d[0];
}
int hundred(Digits d, int digitCount) {
    return at(d, digitCount, 2);
}
int ten(Digits d, int digitCount) {
    return at(d, digitCount, 1);
}
int units(Digits d, int digitCount) {
    return at(d, digitCount, 0);
}
int smallNumberCount(Digits d) {
    return countIf(d, small);
}
int bigNumberCount(Digits d) {
    return countIf(d, big);
}
int maxNumber(Digits d) {
    return d.empty() ? 0 : *std::max_element(d.begin(), d.end());
}
int minNumber(Digits d) {
    return d.empty() ? 0 : *std::min_element(d.begin(), d.end());
}
long long numberSum(Digits d) {
    return sumIf(d, [](int) { return true; });
}
long long smallNumberSum(Digits d) {
    return sumIf(d, small);
}
long long bigNumberSum(Digits d) {
    return sumIf(d, big);
}
int oddNumberCount(Digits d) {
    return countIf(d, [](int v) { return v % 2 != 0; });
}
int evenNumberCount(Digits d) {
    return countIf(d, [](int v) { return v % 2 == 0; });
}
int differentNumCount(Digits d) {
    return distinct(d.begin(), d.end());
}

int acValue(Digits d) {
    // Values 0..63 (every digit) as a mask: the differences from a value v are
    // the mask shifted right by v, so the work stays linear in the list. 0 is a
    // difference only when a value repeats.
    std::uint64_t present = 0;
    bool repeated = false;
    std::vector<long long> others;
    for (int v : d) {
        if (v >= 0 && v < 64) {
            repeated = repeated || ((present >> v) & 1);
            present |= std::uint64_t(1) << v;
        } else {
            others.push_back(v);
        }
    }
    std::uint64_t differences = 0;
    // Each step takes the lowest remaining value v and ORs in present >> v, whose bit k is set
    // when v + k is present. Example {1, 4, 6}: the shifts by 1, 4 and 6 give bits {0, 3, 5}, {0,
    // 2} and {0}, so the union is {0, 2, 3, 5}.
    for (std::uint64_t rest = present; rest; rest &= rest - 1)
        differences |= present >> std::countr_zero(rest);
    // Every shift sets bit 0, because each value is at distance 0 from itself, so bit 0 is cleared
    // here and set again only for a real repeat; {1, 4, 6} ends with 3.
    differences &= ~std::uint64_t(1);
    if (repeated)
        differences |= 1;
    if (others.empty())
        return std::popcount(differences);

    // Values beyond 0..63: the differences of every pair of distinct values.
    std::vector<long long> values = others;
    for (std::uint64_t rest = present; rest; rest &= rest - 1)
        values.push_back(std::countr_zero(rest));
    // Values outside 0..63 cannot equal a mask value, so equal neighbours after sorting can only
    // be a repeat among those values.
    std::sort(values.begin(), values.end());
    if (std::adjacent_find(values.begin(), values.end()) != values.end())
        differences |= 1;
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::unordered_set<long long> wide;
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j) {
            // The values are sorted and unique, so diff is always positive. Pairs of two mask
            // values are computed again, but ORing those bits changes nothing.
            const long long diff = values[j] - values[i];
            if (diff < 64)
                differences |= std::uint64_t(1) << diff;
            else
                wide.insert(diff);
        }
    return std::popcount(differences) + int(wide.size());
}

// Each measure walks the list on its own; digitCount affects only hundred, ten and units.
NumberMetrics computeNumberMetrics(Digits d, int digitCount) {
    NumberMetrics m;
    m.thousand = thousand(d);
    m.hundred = hundred(d, digitCount);
    m.ten = ten(d, digitCount);
    m.units = units(d, digitCount);
    m.smallNumberCount = smallNumberCount(d);
    m.bigNumberCount = bigNumberCount(d);
    m.maxNumber = maxNumber(d);
    m.minNumber = minNumber(d);
    m.numberSum = numberSum(d);
    m.smallNumberSum = smallNumberSum(d);
    m.bigNumberSum = bigNumberSum(d);
    m.oddNumberCount = oddNumberCount(d);
    m.evenNumberCount = evenNumberCount(d);
    m.differentNumCount = differentNumCount(d);
    m.acValue = acValue(d);
    return m;
}

std::optional<std::vector<int>> ticketDigits(std::string_view line, int digitCount) {
    // Digits sit at even offsets and blanks at odd ones, so three digits need five characters, as
    // in "1 2 3"; a doubled blank or a trailing blank fails this length check.
    if (digitCount <= 0 || line.size() != size_t(2 * digitCount - 1))
        return std::nullopt;
    std::vector<int> digits;
    digits.reserve(size_t(digitCount));
    for (int k = 0; k < digitCount; ++k) {
        const char c = line[size_t(2 * k)];
        if (c < '0' || c > '9' || (k > 0 && line[size_t(2 * k - 1)] != ' '))
            return std::nullopt;
        digits.push_back(c - '0');
    }
    return digits;
}
