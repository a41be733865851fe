#include "logic/stats/chance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Upper tails of the chi-square distribution from printed tables (and 2 ln 2,
// whose tail with two degrees of freedom is exactly one half).
TEST(chiSquarePValue, MatchesKnownTails) {
    struct Case {
        double statistic;
        int degrees;
        double p;
    };
    const Case cases[] = {
        {3.841459, 1, 0.05},    {6.634897, 1, 0.01},   {10.827566, 1, 0.001}, {1.386294, 2, 0.5},
        {16.918978, 9, 0.05},   {2.087901, 9, 0.99},   {2.558212, 10, 0.99},  {40.113272, 27, 0.05},
        {123.225221, 99, 0.05}, {69.230065, 99, 0.99}, {0.0, 4, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(chiSquarePValue(c.statistic, c.degrees), c.p, 5e-6)
            << c.statistic << " with " << c.degrees;
}

TEST(upperRegularizedGamma, BothBranchesMeetTheClosedForm) {
    // Q(1, x) = e^-x; Q(2, x) = (1 + x) e^-x: the series below a + 1, the fraction above.
    for (double x : {0.1, 0.5, 1.9, 2.1, 7.0, 40.0}) {
        EXPECT_NEAR(upperRegularizedGamma(1, x), std::exp(-x), 1e-12) << x;
        EXPECT_NEAR(upperRegularizedGamma(2, x), (1 + x) * std::exp(-x), 1e-12) << x;
    }
}

TEST(chiSquare, TestsCountsAgainstTheirChances) {
    // Ten drawings of a coin-like pair of categories: 7 against 3.
    const ChiSquareTest t = chiSquare({7, 3}, {0.5, 0.5});
    EXPECT_EQ(t.drawings, 10);
    EXPECT_EQ(t.degrees, 1);
    EXPECT_NEAR(t.statistic, 1.6, 1e-12);
    EXPECT_NEAR(t.p, 0.205903, 1e-6);
    EXPECT_NEAR(t.lowerP, 1 - 0.205903, 1e-6);
    // No drawings: nothing to test.
    const ChiSquareTest none = chiSquare({0, 0, 0}, {0.2, 0.3, 0.5});
    EXPECT_FALSE(none.judged());
    EXPECT_EQ(none.p, 1.0);
    EXPECT_EQ(none.statistic, 0.0);
}

TEST(chiSquare, MergesTheLeastLikelyCategoriesUntilEachGroupExpectsFive) {
    // 20 drawings over chances 0.05, 0.05, 0.1, 0.3, 0.5 expect 1, 1, 2, 6, 10:
    // the first three merge into a group expecting 4, too few, and then with
    // the fourth into one expecting 10; the last stands alone.
    const ChiSquareTest t = chiSquare({3, 0, 1, 4, 12}, {0.05, 0.05, 0.1, 0.3, 0.5});
    EXPECT_EQ(t.degrees, 1);
    EXPECT_NEAR(t.statistic, 2 * 0.4, 1e-12); // (8 - 10)^2 / 10 + (12 - 10)^2 / 10
    // What is left over joins the last group: expecting 5, 5, 2 makes two groups.
    EXPECT_EQ(chiSquare({5, 5, 2}, {5.0 / 12, 5.0 / 12, 2.0 / 12}).degrees, 1);
    // Nine drawings of a coin expect 4.5 each: one group, not judged.
    const ChiSquareTest coin = chiSquare({9, 0}, {0.5, 0.5});
    EXPECT_FALSE(coin.judged());
    EXPECT_EQ(coin.statistic, 0.0);
}

TEST(binomialTails, SumTheTermsExactly) {
    // Ten tosses of a coin: P(X >= 8) = (45 + 10 + 1) / 1024; P(X <= 2) the same.
    EXPECT_NEAR(binomialUpperTail(8, 10, 0.5), 56.0 / 1024, 1e-14);
    EXPECT_NEAR(binomialLowerTail(2, 10, 0.5), 56.0 / 1024, 1e-14);
    // On the near side of the middle, one less its other tail.
    EXPECT_NEAR(binomialUpperTail(3, 10, 0.5), 1 - 56.0 / 1024, 1e-14);
    EXPECT_NEAR(binomialLowerTail(7, 10, 0.5), 1 - 56.0 / 1024, 1e-14);
    // Never and always.
    EXPECT_NEAR(binomialLowerTail(0, 1200, 0.01), std::pow(0.99, 1200), 1e-18);
    EXPECT_NEAR(binomialUpperTail(30, 30, 0.01), 1e-60, 1e-72);
    EXPECT_EQ(binomialUpperTail(0, 30, 0.01), 1.0);
    EXPECT_EQ(binomialUpperTail(31, 30, 0.01), 0.0);
    EXPECT_EQ(binomialLowerTail(30, 30, 0.01), 1.0);
    EXPECT_EQ(binomialLowerTail(-1, 30, 0.01), 0.0);
    // A long history: 17,872 drawings of chance 0.1, 1,900 or more (z 2.8),
    // as the sum of all its terms gives it.
    EXPECT_NEAR(binomialUpperTail(1900, 17872, 0.1), 0.0027348093, 1e-10);
}

TEST(countDeviation, MarksOnlyTailsRarerThanThePageAllows) {
    // A pair of chance 0.01 three times in 40 drawings has z 4.1, but a tail
    // near 0.008: among the 300 counts of a page it is nothing.
    EXPECT_EQ(countDeviation(3, 40, 0.01, 300), Deviation::None);
    EXPECT_EQ(countDeviation(8, 40, 0.01, 300), Deviation::Above);
    // Alone, a digit never seen in 100 drawings (0.9^100) is far below chance.
    EXPECT_EQ(countDeviation(0, 100, 0.1, 1), Deviation::Below);
    EXPECT_EQ(countDeviation(0, 100, 0.1, 40), Deviation::Below);
    EXPECT_EQ(countDeviation(0, 30, 0.1, 1), Deviation::None);
    EXPECT_EQ(countDeviation(0, 0, 0.1, 1), Deviation::None);
}

TEST(evenness, CallsATestOnlyBeyondThePagesShareOfChance) {
    // Two tests on a page: each side of each test gets 1/300 / 4.
    const auto test = [](double p, double lowerP, int degrees) {
        return ChiSquareTest{1000, 1, degrees, p, lowerP};
    };
    EXPECT_EQ(evenness(test(0.0008, 0.9992, 9), 2), Evenness::LessEven);
    EXPECT_EQ(evenness(test(0.0009, 0.9991, 9), 2), Evenness::Consistent);
    EXPECT_EQ(evenness(test(0.0009, 0.9991, 9), 1), Evenness::LessEven);
    EXPECT_EQ(evenness(test(0.9992, 0.0008, 9), 2), Evenness::MoreEven);
    // Too few groups for evenness to tell: the lower tail is not judged.
    EXPECT_EQ(evenness(test(0.9992, 0.0008, kEvenDegrees - 1), 2), Evenness::Consistent);
    EXPECT_EQ(evenness(test(1, 1, 0), 2), Evenness::TooFew);
}

TEST(ChanceTexts, AFigureWithoutDataIsBlank) {
    const double nothing[] = {std::nan(""), INFINITY, -INFINITY, 0.0 / std::nan("")};
    for (double v : nothing) {
        EXPECT_EQ(oneDecimal(v), "") << v;
        EXPECT_EQ(pValue3(v), "") << v;
    }
}

TEST(ChanceTexts, RoundHalvesAwayFromZeroToOneDecimal) {
    EXPECT_EQ(oneDecimal(2.25), "2.3");
    EXPECT_EQ(oneDecimal(-2.25), "-2.3");
    EXPECT_EQ(oneDecimal(0.05), "0.1");
    EXPECT_EQ(oneDecimal(-0.04), "0.0");
    EXPECT_EQ(oneDecimal(13.2589), "13.3");
    // Expected counts exactly, in integers: 17,872 x 1/100 = 178.72; 5 x 111/1000
    // = 0.555; 5 x 270/1000 = 1.35, a half; 5 x 1/1000 = 0.005.
    EXPECT_EQ(expectedText(17872, 1, 100), "178.7");
    EXPECT_EQ(expectedText(5, 111, 1000), "0.6");
    EXPECT_EQ(expectedText(5, 270, 1000), "1.4");
    EXPECT_EQ(expectedText(5, 1, 1000), "0.0");
    EXPECT_EQ(expectedText(0, 75, 1000), "0.0");
    EXPECT_NEAR(zScore(15, 100, 0.1), 5.0 / 3.0, 1e-12);
    EXPECT_EQ(zScore(0, 0, 0.1), 0.0);
    EXPECT_EQ(chanceText(skipChance(10, 0.1)), "34.9%");
    EXPECT_EQ(chanceText(skipChance(0, 0.01)), "100.0%");
    EXPECT_EQ(groupedNumber(17872), "17,872");
    EXPECT_EQ(groupedNumber(1234567), "1,234,567");
    EXPECT_EQ(groupedNumber(999), "999");
}

TEST(verdictText, SaysWhatTheTestFound) {
    const QString subject = "the digits of the Hundred position";
    const auto verdict = [&](long n, double p, int degrees = 9) {
        return verdictText(subject, {n, 0, degrees, p, 1 - p}, 1);
    };
    EXPECT_EQ(verdict(17872, 0.41),
              "Over 17,872 drawings the digits of the Hundred position are consistent with "
              "chance (p = 0.41)");
    // 0.004 was once called uneven; one test of a page gets 1/600 a side.
    EXPECT_EQ(verdict(30, 0.0042),
              "Over 30 drawings the digits of the Hundred position are consistent with chance "
              "(p = 0.004)");
    EXPECT_EQ(verdict(30, 0.00001),
              "Over 30 drawings the digits of the Hundred position are less even than chance "
              "gives (p < 0.001)");
    EXPECT_EQ(verdict(30, 0.9999),
              "Over 30 drawings the digits of the Hundred position are more even than chance "
              "usually gives (p > 0.999)");
    EXPECT_EQ(verdict(30, 0.996), "Over 30 drawings the digits of the Hundred position are "
                                  "consistent with chance (p = 0.996)");
    EXPECT_EQ(verdict(8, 1, 0),
              "Too few drawings to judge the digits of the Hundred position against chance (8 "
              "drawings)");
    EXPECT_EQ(verdictText("the sums", chiSquare({0, 0}, {0.5, 0.5}), 1),
              "No drawings in the range to test the sums against chance");
    EXPECT_TRUE(verdict(1, 0.5).contains("1 drawing the digits"));
}

} // namespace
