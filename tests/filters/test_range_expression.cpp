/*
 * Checks ParseRangeExpression, which turns space-separated numbers and from-to ranges into a list
 * of values, keeping their order and duplicates, or gives no value when the text is malformed.
 */
#include "filters/range_expression.h"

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
    // A range whose end is below its start, including 2 down to -5, gives no values; empty text
    // and "null" give none either.
    for (const auto& c : cases) {
        const auto parsed = ParseRangeExpression(c.text);
        ASSERT_TRUE(parsed.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*parsed, c.values) << '"' << c.text << '"';
    }
    // 0-99 counts both ends: 100 values.
    EXPECT_EQ(ParseRangeExpression("0-99")->size(), 100u);
}

TEST(RangeExpression, FormatErrors) {
    // Only lowercase "null" is accepted as a word, separators must be exactly one space, and a
    // number may not start with a minus.
    for (const char* text : {"NULL", "Null", "1  2", " 1", "1 ", "-3", "3-", "-", "1-2-3", "a",
                             "1.5", "1,2", "1 a", "99999999999", "0-2147483647", "1-2 3-"})
        EXPECT_FALSE(ParseRangeExpression(text).has_value()) << '"' << text << '"';
}
