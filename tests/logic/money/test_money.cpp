/*
 * Tests reading and writing money as whole cents, naming and reading wagers, and the short and
 * rounded dollar texts.
 */
#include "logic/money/money.h"

#include <gtest/gtest.h>

TEST(Money, AmountsAreReadAndWrittenInWholeCents) {
    struct Case {
        const char* text;
        std::optional<Cents> cents;
    } cases[] = {
        {"250", 25000},          {"0.50", 50},         {".5", 50},
        {"$5000.00", 500000},    {"1.2", 120},         {"0", 0},
        {"", std::nullopt},      {".", std::nullopt},  {"5.", std::nullopt},
        {"1.234", std::nullopt}, {"-1", std::nullopt}, {"5,000", std::nullopt},
        {"1e3", std::nullopt},   {" 1", std::nullopt}, {"99999999999999", std::nullopt},
    };
    // Accepted: digits with an optional $ and at most two decimals, a leading dot allowed.
    // Rejected: empty, a lone or trailing dot, three decimals, a sign, commas, exponents, a
    // leading space and the over-long amount.
    for (const auto& c : cases)
        EXPECT_EQ(parseMoney(c.text), c.cents) << c.text;
    EXPECT_EQ(centsText(500000), "5000.00");
    EXPECT_EQ(centsText(-305), "-3.05");
    EXPECT_EQ(centsText(7), "0.07");
    // centsText has no $ and no commas; dollarText adds both and puts the minus before the $.
    EXPECT_EQ(dollarText(123456789), "$1,234,567.89");
    EXPECT_EQ(dollarText(-50), "-$0.50");
    EXPECT_EQ(shortMoneyText(50), "50\xC2\xA2");
    EXPECT_EQ(shortMoneyText(150), "$1.50");
}

TEST(Money, WagersAreNamedAndReadAsAPlayerWritesThem) {
    for (Wager w : kWagers)
        EXPECT_EQ(parseWager(wagerName(w)), w);
    EXPECT_EQ(parseWager("straight/box"), Wager::StraightBox);
    EXPECT_EQ(parseWager("StraightBox"), Wager::StraightBox);
    EXPECT_EQ(parseWager("front-pair"), Wager::FrontPair);
    EXPECT_EQ(parseWager("exact"), std::nullopt);
    EXPECT_EQ(parseWager("/"), std::nullopt);
    EXPECT_EQ(wagersOf(4).size(), 6u);
    EXPECT_EQ(wagersOf(3).back(), Wager::SplitPair);
}

// Whole dollars without their cents, as the line after a check of the plays says them.
TEST(Money, RoundDollarTexts) {
    // Cents are dropped only when they are zero.
    EXPECT_EQ(roundDollarText(4000), "$40");
    EXPECT_EQ(roundDollarText(50), "$0.50");
    EXPECT_EQ(roundDollarText(5), "$0.05");
    EXPECT_EQ(roundDollarText(500000), "$5,000");
    EXPECT_EQ(roundDollarText(123456789), "$1,234,567.89");
    EXPECT_EQ(roundDollarText(-350), "-$3.50");
}
