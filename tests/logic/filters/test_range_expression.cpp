/*
 * Checks parseRangeExpression, which turns blank-separated numbers and from-to ranges into their
 * values in written order, duplicates kept. It answers no value on a format fault. An optional
 * RangeFault tells a format fault from a text whose total count of values is over the limit.
 */
#include "logic/filters/range_expression.h"

#include <gtest/gtest.h>

TEST(RangeExpression, ValidTexts) {
    struct Case {
        std::string text;
        std::vector<int> values;
    } cases[] = {
        {"", {}},
        {"null", {}},
        {"7", {7}},
        {"3-6", {3, 4, 5, 6}},
        {"6-3", {}},
        {"4-4", {4}},
        {"1-3 7 9-9", {1, 2, 3, 7, 9}},
        {"5 1-3 2", {5, 1, 2, 3, 2}},
        {"1 2 3", {1, 2, 3}},
        {"0 9 0 9", {0, 9, 0, 9}},
        {"2--5", {}}, // from 2 down to -5: nothing
        {"+4", {4}},
    };
    for (const auto& c : cases) {
        const auto parsed = parseRangeExpression(c.text);
        ASSERT_TRUE(parsed.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*parsed, c.values) << '"' << c.text << '"';
    }
    // Both ends are included: 0-99 gives 100 values.
    EXPECT_EQ(parseRangeExpression("0-99")->size(), 100u);
}

TEST(RangeExpression, FormatErrors) {
    // Only lowercase "null" means empty. Items take exactly one blank between them and none at
    // either end.
    for (const char* text : {"NULL", "Null", "1  2", " 1", "1 ", "-3", "3-", "-", "1-2-3", "a",
                             "1.5", "1,2", "1 a", "99999999999", "1-2 3-"})
        EXPECT_FALSE(parseRangeExpression(text).has_value()) << '"' << text << '"';
}

TEST(RangeExpression, LimitsAreFaultsNotSilentCuts) {
    auto fault = [](const std::string& text) {
        RangeFault f = RangeFault::None;
        const bool parsed = parseRangeExpression(text, &f).has_value();
        EXPECT_EQ(parsed, f == RangeFault::None) << text.substr(0, 40);
        return f;
    };
    // Exactly kMaxRangeItems single-value items, the most the parser takes.
    std::string items = "1";
    for (int i = 1; i < kMaxRangeItems; ++i)
        items += " 1";
    EXPECT_EQ(fault(items), RangeFault::None);
    EXPECT_EQ(parseRangeExpression(items)->size(), size_t(kMaxRangeItems));
    // One item more, or junk after the last item the parser takes, is refused.
    EXPECT_EQ(fault(items + " 1"), RangeFault::Format);
    EXPECT_EQ(fault(items + " junk"), RangeFault::Format);

    EXPECT_EQ(fault("0-999999"), RangeFault::None);
    // The limit counts values across the whole text: "1 0-999999" is one over.
    EXPECT_EQ(fault("0-1000000"), RangeFault::TooManyValues);
    EXPECT_EQ(fault("1 0-999999"), RangeFault::TooManyValues);
    EXPECT_EQ(fault("0-2147483647"), RangeFault::TooManyValues);
    // A negative start is a format fault, not a count fault.
    EXPECT_EQ(fault("-2147483647-2147483647"), RangeFault::Format);
    EXPECT_EQ(fault("a"), RangeFault::Format);
}
