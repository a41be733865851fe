#include "logic/core/errors.h"
#include "logic/games/drawing_range.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

DrawingHistory historyOfDates(const std::vector<std::string>& dates) {
    DrawingHistory h;
    int n = 0;
    for (const std::string& date : dates) {
        const std::string digits = std::to_string(n % 10);
        h.push_back(parseDrawingLine(date + " " + digits + " 0 " + digits + " 9", 3));
        ++n;
    }
    return h;
}

std::vector<std::string> dates(int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back("d" + std::to_string(i));
    return out;
}

} // namespace

TEST(DrawingRange, TheListsChooseTheLastThirtyDrawingsOrAllOfFewer) {
    struct Case {
        size_t count;
        std::optional<int> from, to;
    };
    const Case cases[] = {
        {100, 70, 99}, // From shows line 71, To line 100
        {30, 0, 29},   //
        {12, 0, 11},   // a shorter history: all of it
        {1, 0, 0},     //
        {0, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const RangeSelection s = defaultRangeSelection(c.count);
        EXPECT_EQ(s.from, c.from) << c.count;
        EXPECT_EQ(s.to, c.to) << c.count;
    }
}

TEST(DrawingRange, TheRangeRunsFromTheFromDateToTheToDate) {
    // d3 is drawn twice (two draws a day) and d5 twice.
    const DrawingHistory h = historyOfDates({"d1", "d2", "d3", "d3", "d4", "d5", "d5", "d6"});
    struct Case {
        const char* what;
        std::optional<std::string> from;
        std::string to;
        std::vector<std::string> dates;
    };
    const Case cases[] = {
        {"plain span", "d2", "d4", {"d2", "d3", "d3", "d4"}},
        {"both draws of the From date", "d3", "d4", {"d3", "d3", "d4"}},
        {"both draws of the To date", "d4", "d5", {"d4", "d5", "d5"}},
        {"both draws at both ends", "d3", "d5", {"d3", "d3", "d4", "d5", "d5"}},
        {"same date once: that drawing", "d4", "d4", {"d4"}},
        {"same date twice: both draws", "d3", "d3", {"d3", "d3"}},
        {"no From entry: nothing", std::nullopt, "d6", {}},
        {"unknown From date: nothing", "d9", "d6", {}},
    };
    for (const Case& c : cases) {
        const DrawingRange r = selectDrawingRange(h, c.from, c.to);
        EXPECT_EQ(r.dateTexts, c.dates) << c.what;
        ASSERT_EQ(r.numberTexts.size(), r.dateTexts.size()) << c.what;
    }
    EXPECT_THROW(selectDrawingRange(h, "d5", "d2"), SpanError);
    EXPECT_THROW(selectDrawingRange(h, "d5", "d2", DrawChoice::Evening), SpanError);
    // The number texts are the digit slices, each digit after one blank.
    const DrawingRange r = selectDrawingRange(h, "d2", "d2");
    EXPECT_EQ(r.numberTexts.front(), " 1 0 1");
}

TEST(DrawingRange, DefaultChoiceOfAHundredLinesTakesTheLastThirty) {
    const std::vector<std::string> all = dates(100);
    const DrawingHistory h = historyOfDates(all);
    const RangeSelection s = defaultRangeSelection(h.size());
    const DrawingRange r = selectDrawingRange(h, all[size_t(*s.from)], all[size_t(*s.to)]);
    ASSERT_EQ(r.size(), 30u);
    EXPECT_EQ(r.dateTexts.front(), "d71");
    EXPECT_EQ(r.dateTexts.back(), "d100");
}

TEST(DrawingRange, DefaultChoiceOfTwoDrawingsADateEndsWithTheNewest) {
    // Forty dates drawn twice each, midday first: the last thirty lines start
    // with a midday, and the newest drawing is the last evening.
    std::vector<std::string> twice;
    for (const std::string& date : dates(40))
        twice.insert(twice.end(), 2, date);
    const DrawingHistory h = historyOfDates(twice);
    const RangeSelection s = defaultRangeSelection(h.size());
    const DrawingRange r = selectDrawingRange(h, twice[size_t(*s.from)], twice[size_t(*s.to)]);
    ASSERT_EQ(r.size(), 30u);
    EXPECT_EQ(r.dateTexts.front(), "d26");
    EXPECT_EQ(r.dateTexts.back(), "d40");
    EXPECT_EQ(r.numberTexts.back(), h.back().digitSlice);
}

TEST(DrawingRange, LastDrawingsSelectsTheNewestAndTheLabelSaysWhatTheSpanHolds) {
    // d1 once, d2 twice, d3 twice, d4 midday only: six drawings.
    const DrawingHistory h = historyOfDates({"d1", "d2", "d2", "d3", "d3", "d4"});
    struct Case {
        size_t count;
        int from;          // the From entry selected (To is always the newest)
        const char* label; // what the span between them holds
    };
    const Case cases[] = {
        {1, 5, "1 drawing, d4 midday"},          {3, 3, "3 drawings, d3 to d4 midday"},
        {2, 3, "3 drawings, d3 to d4 midday"}, // d3's evening alone cannot start a span
        {5, 1, "5 drawings, d2 to d4 midday"},   {6, 0, "6 drawings, d1 to d4 midday"},
        {600, 0, "6 drawings, d1 to d4 midday"}, // "All"
    };
    for (const Case& c : cases) {
        const RangeSelection s = lastDrawingsSelection(h, c.count);
        ASSERT_EQ(s.from, c.from) << c.count;
        ASSERT_EQ(s.to, 5) << c.count;
        const auto lines = drawingSpanLines(h, h[size_t(*s.from)].date, h.back().date);
        EXPECT_EQ(spanText(h, lines), c.label) << c.count;
    }
    EXPECT_FALSE(lastDrawingsSelection({}, 30).to);

    // Ends on an evening, on a whole date, in a history drawn once a day, empty.
    EXPECT_EQ(spanText(h, {1, 5}), "4 drawings, d2 to d3 evening");
    EXPECT_EQ(spanText(h, {3, 5}), "2 drawings, d3");
    const DrawingHistory once = historyOfDates({"8/7/2026", "8/8/2026", "8/9/2026"});
    EXPECT_EQ(spanText(once, {0, 3}), "3 drawings, 8/7/2026 to 8/9/2026");
    EXPECT_EQ(spanText(once, {2, 2}), "No drawings in this span");
}

TEST(DrawingRange, LastDrawingsOfOneDrawCountsThatDraw) {
    // Each date drawn twice, midday first; d4 only at midday so far.
    const DrawingHistory h = historyOfDates({"d1", "d1", "d2", "d2", "d3", "d3", "d4"});
    struct Case {
        DrawChoice draw;
        size_t count;
        size_t held; // drawings of `draw` in the span chosen
    };
    const Case cases[] = {
        {DrawChoice::Evening, 1, 1},  {DrawChoice::Evening, 2, 2}, {DrawChoice::Evening, 3, 3},
        {DrawChoice::Evening, 30, 3}, {DrawChoice::Midday, 1, 1},  {DrawChoice::Midday, 3, 3},
        {DrawChoice::Midday, 4, 4},   {DrawChoice::Whole, 3, 3},
    };
    for (const Case& c : cases) {
        const RangeSelection s = lastDrawingsSelection(h, c.count, c.draw);
        ASSERT_TRUE(s.from && s.to) << c.count;
        const auto lines = drawingSpanLines(h, h[size_t(*s.from)].date, h[size_t(*s.to)].date);
        EXPECT_EQ(drawLines(h, lines, c.draw).size(), c.held)
            << drawChoiceWord(c.draw) << " " << c.count;
    }
}

TEST(DrawingRange, ALoneLineAfterTwoADayHasNoKnownDraw) {
    // d1 before the game drew twice; d3 lost one of its drawings, and nothing
    // says which; d5 is the newest, its evening still to come.
    const DrawingHistory h = historyOfDates({"d1", "d2", "d2", "d3", "d4", "d4", "d5"});
    using D = LineDraw;
    EXPECT_EQ(lineDraws(h), (std::vector<D>{D::Evening, D::Midday, D::Evening, D::Unknown,
                                            D::Midday, D::Evening, D::Midday}));
    const std::pair<size_t, size_t> all{0, h.size()};
    EXPECT_EQ(drawLines(h, all, DrawChoice::Midday), (std::vector<size_t>{1, 4, 6}));
    EXPECT_EQ(drawLines(h, all, DrawChoice::Evening), (std::vector<size_t>{0, 2, 5}));
    EXPECT_EQ(drawLines(h, all, DrawChoice::Whole).size(), 7u);
    EXPECT_EQ(spanText(h, all, DrawChoice::Evening),
              "3 evening drawings, d1 to d4; 1 drawing of unknown draw left out");
    EXPECT_EQ(spanText(h, {3, 4}, DrawChoice::Midday),
              "No midday drawings in this span; 1 drawing of unknown draw left out");
    EXPECT_EQ(spanText(h, {1, 4}), "3 drawings, d2 to d3 (draw not known)");
    EXPECT_EQ(spanText(h, {0, 1}), "1 drawing, d1 evening");
    // --last counts drawings of the draw, past the one of unknown draw.
    const RangeSelection s = lastDrawingsSelection(h, 3, DrawChoice::Midday);
    EXPECT_EQ(s.from, 1);
}
