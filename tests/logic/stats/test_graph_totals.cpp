/*
 * Tests how graphTotals turns a list of plotted integers into a summary table and how a stored
 * analyze column becomes those integers. The table has one row per distinct value, in ascending
 * order, with its count and its own rounded percentage. Then come Total, Max and Min Frequency,
 * Max, Min and Average rows, and these stay blank when there are no values. The last test needs an
 * order of calls: refreshAnalyzePage fills the BaseAnalyze table, readColumnSeries reads a column
 * from it, and fillGraphTotals writes the totals into the graphtotal table.
 */
#include "logic/stats/graph_totals.h"

#include "logic/core/errors.h"
#include "logic/stats/analyses.h"
#include "logic/stats/analyze_refresh.h"
#include "logic/stats/stats_fixture.h"

#include <gtest/gtest.h>

namespace {

using R = GraphTotalRow;

// Expands value and times pairs in the given order, so {{2, 7}, {3, 1}} gives seven 2s and then
// one 3.
std::vector<int> repeated(std::initializer_list<std::pair<int, int>> valueTimes) {
    std::vector<int> out;
    for (auto [v, times] : valueTimes)
        out.insert(out.end(), size_t(times), v);
    return out;
}

} // namespace

TEST(graphTotals, ACValuesOfThirtyDrawings) {
    // Twenty drawings of AC 3 and ten of AC 2, mixed.
    std::vector<int> values;
    // i % 3 == 0 picks i = 0, 3, ..., 27, which is ten 2s and twenty 3s. The average is 80 / 30 =
    // 2.666..., shown as 2.67.
    for (int i = 0; i < 30; ++i)
        values.push_back(i % 3 == 0 ? 2 : 3);
    EXPECT_EQ(graphTotals(values), (std::vector<R>{{"2", "10", "33.33%"},
                                                   {"3", "20", "66.67%"},
                                                   {"Total", "30", "100%"},
                                                   {"Max Frequency", "20", ""},
                                                   {"Min Frequency", "10", ""},
                                                   {"Max", "3", ""},
                                                   {"Min", "2", ""},
                                                   {"Average", "2.67", ""}}));
}

TEST(graphTotals, SummaryCases) {
    struct Case {
        const char* what;
        std::vector<int> values;
        std::vector<R> expected;
    };
    std::vector<int> sums = {10, 12, 12, 15};
    // (i % 2) * 3 adds 0 or 3, giving thirteen 13s and thirteen 16s. The distinct values are then
    // 10, 12, 13, 15 and 16, which puts Total at row 5, and the sum is 49 + 169 + 208 = 426.
    for (int i = 0; i < 26; ++i)
        sums.push_back(13 + i % 2 * 3); // 13 and 16: never 12
    const Case cases[] = {
        {"average over the drawings, not the distinct values",
         {1, 9, 1, 1},
         {{"1", "3", "75.00%"},
          {"9", "1", "25.00%"},
          {"Total", "4", "100%"},
          {"Max Frequency", "3", ""},
          {"Min Frequency", "1", ""},
          {"Max", "9", ""},
          {"Min", "1", ""},
          {"Average", "3.00", ""}}},
        {"a single drawing",
         {7},
         {{"7", "1", "100.00%"},
          {"Total", "1", "100%"},
          {"Max Frequency", "1", ""},
          {"Min Frequency", "1", ""},
          {"Max", "7", ""},
          {"Min", "7", ""},
          {"Average", "7.00", ""}}},
        {"no rows",
         {},
         {{"Total", "0", "100%"},
          {"Max Frequency", "", ""},
          {"Min Frequency", "", ""},
          {"Max", "", ""},
          {"Min", "", ""},
          {"Average", "", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(graphTotals(c.values), c.expected) << c.what;

    const auto rows = graphTotals(sums);
    EXPECT_EQ(rows[1], (R{"12", "2", "6.67%"}));
    EXPECT_EQ(rows[5], (R{"Total", "30", "100%"}));
    EXPECT_EQ(rows.back(), (R{"Average", "14.20", ""})); // 426 / 30

    // The mean rounds halves away from zero: 17 / 8 = 2.125, -17 / 8 = -2.125.
    EXPECT_EQ(graphTotals(repeated({{2, 7}, {3, 1}})).back().count, "2.13");
    EXPECT_EQ(graphTotals(repeated({{-2, 7}, {-3, 1}})).back().count, "-2.13");
    EXPECT_EQ(graphTotals(repeated({{0, 2}, {1, 1}})).back().count, "0.33");
}

TEST(graphTotals, PercentagesAreRoundedEachOnItsOwn) {
    // Each pair is a count and a total. A zero total gives 0.00% instead of dividing by zero.
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{2, 30}, "6.67%"},  {{1, 3}, "33.33%"}, {{2, 3}, "66.67%"}, {{1, 8}, "12.50%"},
        {{1, 1}, "100.00%"}, {{0, 5}, "0.00%"},  {{3, 0}, "0.00%"}};
    for (const auto& [ratio, text] : cases)
        EXPECT_EQ(percentText(ratio.first, ratio.second), text);
    // Three shares of a third each do not add up to 100.00.
    const auto rows = graphTotals(repeated({{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(rows[0].percent, "33.33%");
    // The Total row's percent is the fixed text 100%, not the sum of the rounded shares.
    EXPECT_EQ(rows[3], (R{"Total", "3", "100%"}));
}

TEST(graphTotals, CellsThatAreNotIntegersArePlottedAsZero) {
    // Only a whole signed integer parses. Empty text, text with spaces or a date all plot as 0.
    const std::pair<const char*, int> cases[] = {{"12", 12},    {"0", 0},        {"", 0},
                                                 {" 1 2 3", 0}, {"1/2/2024", 0}, {"-3", -3}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(graphValue(text), value) << text;
    EXPECT_EQ(graphTitle("Base Analyze Graph", "Numbers Sum"), "Base Analyze Graph(Numbers Sum)");
    EXPECT_EQ(graphRangeText("NJ Pick-3", {"8/7/2026", "8/7/2026", "8/21/2026"}),
              "NJ Pick-3: 3 drawings, 8/7/2026 to 8/21/2026");
    // When the first and last labels are equal, one date is shown, and a single drawing takes the
    // singular.
    EXPECT_EQ(graphRangeText("G", {"8/7/2026", "8/7/2026"}), "G: 2 drawings, 8/7/2026");
    EXPECT_EQ(graphRangeText("G", {"8/7/2026"}), "G: 1 drawing, 8/7/2026");
    EXPECT_EQ(graphRangeText("G", {}), "G: no drawings");
    EXPECT_EQ(graphPageText(2, 3), "Page 2 of 3");
}

TEST(graphTotals, AColumnIsReadInTableOrderAndItsTotalsFillTheTable) {
    StatsFolder f(3);
    f.setNumbers({"123", "999", "007", "450"});
    DrawingRange range;
    // This must run before readColumnSeries, because it fills the BaseAnalyze table from the four
    // numbers. Their digit sums are 6, 27, 7 and 9.
    ASSERT_TRUE(refreshAnalyzePage(f.analyzeQuery, StatsPageKind::Base, f.historyPath(), 3,
                                   {"1/1/2024", "x"}, range));
    const ColumnSeries sums = readColumnSeries(f.store, "BaseAnalyze", "Numbers Sum");
    EXPECT_EQ(sums.labels, (QStringList{"1/1/2024", "1/2/2024", "1/3/2024", "1/4/2024"}));
    EXPECT_EQ(sums.values, (std::vector<int>{6, 27, 7, 9}));
    // The "Drawings" column is text: every point is 0.
    EXPECT_EQ(readColumnSeries(f.store, "BaseAnalyze", "Drawings").values,
              (std::vector<int>{0, 0, 0, 0}));
    // An unknown column or an unknown table throws rather than returning an empty series.
    EXPECT_THROW(readColumnSeries(f.store, "BaseAnalyze", "No Such Column"), StoreError);
    EXPECT_THROW(readColumnSeries(f.store, "NoSuchTable", "Drawings"), StoreError);

    fillGraphTotals(f.store.tmpChartQuery, graphTotals(sums.values));
    EXPECT_EQ(f.store.tmpChartQuery.table(), "graphtotal");
    const auto rows = tableText(f.store, "graphtotal");
    // Four value rows, the Total row and five summary rows make 10.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"6", "1", "25.00%"}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"Total", "4", "100%"}));
    // The average is 49 / 4 = 12.25. A percent cell left empty reads back from the store as "-".
    EXPECT_EQ(rows[9], (std::vector<std::string>{"Average", "12.25", "-"})); // left empty
}
