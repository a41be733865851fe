/*
 * Checks the digit metrics in three ways: against digit lists worked by hand, through the position
 * and single-metric helpers on edge inputs, and by counting AC values and distinct digits over
 * every 3- and 4-digit number. computeNumberMetrics takes the digits and the game's length and
 * fills one NumberMetrics.
 */
#include "logic/core/number_metrics.h"

#include <array>
#include <map>
#include <vector>

#include <gtest/gtest.h>

TEST(NumberMetrics, WorkedValues) {
    struct Case {
        std::vector<int> d;
        // Digits 0-4 count as small and 5-9 as big: {1, 3, 6, 8} gives a small sum of 1+3 = 4 and
        // a big sum of 6+8 = 14. The AC value is the number of distinct absolute differences over
        // all pairs, zero included: {5, 9, 5, 0} gives 4, 0, 5, 4, 9 and 5, so 4.
        int small, big, max, min, sum, smallSum, bigSum, odd, even, different, ac;
    } cases[] = {
        {{0, 0, 7}, 2, 1, 7, 0, 7, 0, 7, 1, 2, 2, 2},
        {{1, 2, 3}, 3, 0, 3, 1, 6, 6, 0, 2, 1, 3, 2},
        {{9, 9, 9}, 0, 3, 9, 9, 27, 0, 27, 3, 0, 1, 1},
        {{1, 2, 3, 4}, 4, 0, 4, 1, 10, 10, 0, 2, 2, 4, 3},
        {{5, 9, 5, 0}, 1, 3, 9, 0, 19, 0, 19, 3, 1, 3, 4},
        {{1, 3, 6, 8}, 2, 2, 8, 1, 18, 4, 14, 2, 2, 4, 4},
        {{0, 0, 0}, 3, 0, 0, 0, 0, 0, 0, 0, 3, 1, 1},
        {{9, 0, 9}, 1, 2, 9, 0, 18, 0, 18, 2, 1, 2, 2},
        {{4, 5, 4}, 2, 1, 5, 4, 13, 8, 5, 1, 2, 2, 2},
    };
    for (const auto& c : cases) {
        const NumberMetrics m = computeNumberMetrics(c.d, int(c.d.size()));
        const std::array<long long, 11> got{
            m.smallNumberCount, m.bigNumberCount,    m.maxNumber,    m.minNumber,
            m.numberSum,        m.smallNumberSum,    m.bigNumberSum, m.oddNumberCount,
            m.evenNumberCount,  m.differentNumCount, m.acValue};
        const std::array<long long, 11> want{c.small, c.big,       c.max,    c.min,
                                             c.sum,   c.smallSum,  c.bigSum, c.odd,
                                             c.even,  c.different, c.ac};
        EXPECT_EQ(got, want) << "digits " << c.d[0] << c.d[1] << c.d[2];
    }
}

TEST(NumberMetrics, PositionsCountFromTheGamesLastDigit) {
    const std::vector<int> p3{1, 2, 3}, p4{4, 5, 6, 7};
    // hundred, ten and units read the digits at length-3, length-2 and length-1, so with length 4
    // hundred gives 5, the second digit.
    EXPECT_EQ((std::array{hundred(p3, 3), ten(p3, 3), units(p3, 3)}), (std::array{1, 2, 3}));
    EXPECT_EQ((std::array{thousand(p4), hundred(p4, 4), ten(p4, 4), units(p4, 4)}),
              (std::array{4, 5, 6, 7}));
    EXPECT_EQ(thousand(p3), 1); // the Thousand test takes d1 whatever the length
    const std::vector<int> shortList{7};
    // Index 2 is past a one-digit list, so units gives 0. An empty list also gives 0 for the
    // maximum.
    EXPECT_EQ(units(shortList, 3), 0);
    EXPECT_EQ(maxNumber({}), 0);
}

TEST(NumberMetrics, ValuesAboveNineCompareAsNumbers) {
    const std::vector<int> d{12, 1};
    EXPECT_EQ(bigNumberCount(d), 1);
    EXPECT_EQ(bigNumberSum(d), 12);
    EXPECT_EQ(evenNumberCount(d), 1);
    EXPECT_EQ(acValue(d), 1);
    // Sums do not wrap, and wide differences count once each.
    const std::vector<int> wide{2147483647, 1, 2147483647, -2147483647 - 1};
    // Both sides are long long. 2147483647 * 2 + 1 - 2147483648 = 2147483647, which a 32-bit
    // running sum would overflow on the way.
    EXPECT_EQ(numberSum(wide), 2147483647LL * 2 + 1 - 2147483648LL);
    EXPECT_EQ(bigNumberSum(wide), 2147483647LL * 2);
    EXPECT_EQ(acValue(wide), 4);                          // 0, 2147483646, 4294967295, 2147483649
    EXPECT_EQ(acValue(std::vector<int>{70, 1, 1, 3}), 4); // 0, 2, 67, 69
    EXPECT_EQ(differentNumCount(wide), 3);
}

namespace {

// Counts of every value of `field` over all numbers of `digits` digits.
template <class F> std::map<int, int> histogram(int digits, F field) {
    std::map<int, int> counts;
    int limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    for (int n = 0; n < limit; ++n) {
        std::vector<int> d(static_cast<size_t>(digits), 0);
        // Fills from the last digit back, so d[0] is the most significant: n = 57 with three
        // digits gives {0, 5, 7}.
        for (int k = digits - 1, v = n; k >= 0; --k, v /= 10)
            d[size_t(k)] = v % 10;
        const NumberMetrics m = computeNumberMetrics(d, digits);
        // The invariants hold for every number.
        EXPECT_EQ(m.smallNumberCount + m.bigNumberCount, digits);
        EXPECT_EQ(m.oddNumberCount + m.evenNumberCount, digits);
        EXPECT_EQ(m.smallNumberSum + m.bigNumberSum, m.numberSum);
        ++counts[field(m)];
    }
    return counts;
}

} // namespace

TEST(NumberMetrics, FullEnumerationCounts) {
    auto ac = [](const NumberMetrics& m) { return m.acValue; };
    auto different = [](const NumberMetrics& m) { return m.differentNumCount; };
    // Only the ten numbers of one repeated digit have an AC value of 1, since all their
    // differences are 0.
    EXPECT_EQ(histogram(3, ac), (std::map<int, int>{{1, 10}, {2, 390}, {3, 600}}));
    EXPECT_EQ(histogram(4, ac),
              (std::map<int, int>{{1, 10}, {2, 630}, {3, 1008}, {4, 4896}, {5, 2016}, {6, 1440}}));
    // Three digits give 10 numbers with one value, 10 * 9 * 3 = 270 with two and 10 * 9 * 8 = 720
    // with three, which add up to 1000.
    EXPECT_EQ(histogram(3, different), (std::map<int, int>{{1, 10}, {2, 270}, {3, 720}}));
    // Four all-different digits give 10 * 9 * 8 * 7 = 5040, and the four counts add up to 10000.
    EXPECT_EQ(histogram(4, different),
              (std::map<int, int>{{1, 10}, {2, 630}, {3, 4320}, {4, 5040}}));
}
