#include "logic/stats/chart_rules.h"

#include <gtest/gtest.h>

TEST(ChartRules, FiftyPointsAPage) {
    const std::pair<int, int> pageCounts[] = {{0, 1}, {30, 1}, {50, 1}, {51, 2}, {120, 3}};
    for (const auto& [points, pages] : pageCounts)
        EXPECT_EQ(chartPageCount(points), pages) << points;
    // 120 points: 1 to 50, 51 to 100, 101 to 120 at the same scale.
    EXPECT_EQ(chartPageRange(1, 120), (AxisRange{-0.5, 49.5}));
    EXPECT_EQ(chartPageRange(2, 120), (AxisRange{49.5, 99.5}));
    EXPECT_EQ(chartPageRange(3, 120), (AxisRange{99.5, 149.5}));
    // One page spreads its points over the whole width.
    EXPECT_EQ(chartPageRange(1, 30), (AxisRange{-0.5, 29.5}));
    EXPECT_EQ(chartPageRange(1, 1), (AxisRange{-0.5, 1.5}));
}

TEST(ChartRules, SeriesHoldsThePointsShownAndOneBeyondEachEnd) {
    struct Case {
        AxisRange x;
        int points;
        PointSpan span;
    };
    const Case cases[] = {
        {chartPageRange(1, 26831), 26831, {0, 51}},          // nothing left of the first point
        {chartPageRange(2, 26831), 26831, {49, 101}},        // 50 to 99, and 49 and 100 beyond
        {chartPageRange(537, 26831), 26831, {26799, 26831}}, // the last page
        {{10, 20}, 26831, {9, 22}},                          // ends on points: one more beyond each
        {{-40, 90000}, 26831, {0, 26831}},                   // zoomed out past both ends
        {{30000, 30100}, 26831, {26831, 26831}},             // panned past the end: none
        {chartPageRange(1, 0), 0, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chartPointsShown(c.x, c.points), c.span) << c.x.min << ".." << c.x.max;
}

TEST(ChartRules, ValueAxisHoldsEveryPointOfEveryPage) {
    // A whole history's sums: the highest on the first page, the lowest on the
    // last, a plateau between.
    std::vector<int> sums(26831, 13);
    sums[7] = 27;
    sums[26830] = 0;
    sums[13000] = 26;
    const AxisRange y = chartValueRange(sums);
    for (int page = 1; page <= chartPageCount(int(sums.size())); ++page) {
        const PointSpan shown =
            chartPointsShown(chartPageRange(page, int(sums.size())), int(sums.size()));
        for (int i = shown.first; i < shown.end; ++i)
            ASSERT_TRUE(y.min < sums[size_t(i)] && sums[size_t(i)] < y.max)
                << "page " << page << ", point " << i << " = " << sums[size_t(i)];
    }
    EXPECT_EQ(y, (AxisRange{-1, 28}));
    EXPECT_EQ(chartValueRange(std::vector<int>{}), (AxisRange{-1, 1}));
    EXPECT_EQ(chartValueRange(std::vector<int>{5}), (AxisRange{4, 6}));
}

TEST(ChartRules, ZoomInThenOutDoesNotReturnToTheFirstView) {
    const AxisRange first{0, 100};
    const AxisRange in = zoomedRange(first, 115);
    EXPECT_DOUBLE_EQ(in.min, 15);
    EXPECT_DOUBLE_EQ(in.max, 85);
    const AxisRange out = zoomedRange(in, 85);
    EXPECT_DOUBLE_EQ(out.max - out.min, 91); // 0.7 x 1.3 of the first width
    EXPECT_DOUBLE_EQ((out.min + out.max) / 2, 50);
}

TEST(ChartRules, PrintedChartAndSavedPictureName) {
    EXPECT_EQ(chartPrintRect(1500, 1000), QRect(QPoint(0, 125), QPoint(1499, 999)));
    EXPECT_EQ(chartPrintRect(7016, 4961).top(), 620); // integer division
    const std::pair<const char*, const char*> names[] = {{"graph.BMP", "graph.BMP.bmp"},
                                                         {"/tmp/graph.bmp", "/tmp/graph.bmp"},
                                                         {"/tmp/a.b/graph", "/tmp/a.b/graph.bmp"},
                                                         {"graph.bm", "graph.bm.bmp"}};
    for (const auto& [chosen, target] : names)
        EXPECT_EQ(bitmapTarget(chosen), target) << chosen;
}

TEST(ChartRules, CrossHairFollowsTheMouseInsideThePlotOnly) {
    const QRect plot(10, 10, 100, 50);
    CrossHair cross;
    EXPECT_FALSE(cross.shown());
    EXPECT_TRUE(cross.moveTo(20, 30, plot));
    EXPECT_EQ(std::make_pair(cross.x, cross.y), std::make_pair(20, 30));
    // Leaving the plot erases the cross and draws none.
    EXPECT_TRUE(cross.moveTo(200, 30, plot));
    EXPECT_FALSE(cross.shown());
    EXPECT_FALSE(cross.moveTo(200, 40, plot));
    // Back inside: one cross at the new point.
    EXPECT_TRUE(cross.moveTo(50, 40, plot));
    EXPECT_EQ(std::make_pair(cross.x, cross.y), std::make_pair(50, 40));
}
