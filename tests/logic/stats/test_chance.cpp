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
    // No drawings: nothing to test.
    const ChiSquareTest none = chiSquare({0, 0, 0}, {0.2, 0.3, 0.5});
    EXPECT_EQ(none.degrees, 0);
    EXPECT_EQ(none.p, 1.0);
    EXPECT_EQ(none.statistic, 0.0);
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
    const auto verdict = [&](long n, double p) { return verdictText(subject, {n, 0, 9, p}); };
    EXPECT_EQ(verdict(17872, 0.41),
              "Over 17,872 drawings the digits of the Hundred position are as even as chance "
              "gives (p = 0.41)");
    EXPECT_EQ(verdict(30, 0.0042),
              "Over 30 drawings the digits of the Hundred position are less even than chance "
              "gives (p = 0.004)");
    EXPECT_EQ(verdict(30, 0.00001),
              "Over 30 drawings the digits of the Hundred position are less even than chance "
              "gives (p < 0.001)");
    EXPECT_EQ(verdict(30, 0.996),
              "Over 30 drawings the digits of the Hundred position are more even than chance "
              "usually gives (p = 0.996)");
    EXPECT_EQ(verdictText("the sums", chiSquare({0, 0}, {0.5, 0.5})),
              "No drawings in the range to test the sums against chance");
    // At the threshold the table is called even.
    EXPECT_TRUE(verdict(1, 0.01).contains("1 drawing the digits"));
    EXPECT_TRUE(verdict(1, 0.01).contains("as even as chance gives (p = 0.01)"));
}

} // namespace
