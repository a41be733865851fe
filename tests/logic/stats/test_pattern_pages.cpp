#include "logic/stats/pattern_pages.h"

#include "logic/core/errors.h"
#include "logic/stats/analyze_refresh.h"
#include "logic/stats/stats_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <random>

namespace {

DrawingRange rangeOf(const std::vector<std::string>& numbers) {
    DrawingRange r;
    int i = 0;
    for (const std::string& n : numbers) {
        std::string text;
        for (char c : n)
            text += std::string(" ") + c;
        r.numberTexts.push_back(text);
        r.dateTexts.push_back("day" + std::to_string(++i));
    }
    return r;
}

QString cell(const StatsGrid& grid, int row, const QString& title) {
    const qsizetype column = grid.titles.indexOf(title);
    EXPECT_GE(column, 0) << title.toStdString();
    return column < 0 ? QString() : grid.rows[size_t(row)][column];
}

bool marked(const StatsGrid& grid, int row, const QString& title, CellMark how) {
    const int column = int(grid.titles.indexOf(title));
    for (const auto& [at, mark] : grid.marks)
        if (at == std::pair{row, column} && mark == how)
            return true;
    return false;
}

const std::vector<std::string> kFive = {"123", "123", "321", "555", "129"};

TEST(CombinationCounts, AddUpToEveryStraight) {
    for (int digits : {3, 4}) {
        const long all = digits == 3 ? 1000 : 10000;
        const std::vector<long> sums = sumWays(digits);
        EXPECT_EQ(sums.size(), size_t(9 * digits + 1));
        EXPECT_EQ(std::accumulate(sums.begin(), sums.end(), 0L), all);
        const std::vector<long> roots = rootSumWays(digits);
        EXPECT_EQ(roots[0], 1);
        for (int r = 1; r <= 9; ++r)
            EXPECT_EQ(roots[size_t(r)], digits == 3 ? 111 : 1111) << r;
        const std::vector<std::string> boxNumbers = boxes(digits);
        EXPECT_EQ(boxNumbers.size(), digits == 3 ? 220u : 715u);
        long straights = 0;
        for (const std::string& box : boxNumbers)
            straights += boxTypeOf(box).ways;
        EXPECT_EQ(straights, all);
    }
    EXPECT_EQ(sumWays(3),
              (std::vector<long>{1,  3,  6,  10, 15, 21, 28, 36, 45, 55, 63, 69, 73, 75,
                                 75, 73, 69, 63, 55, 45, 36, 28, 21, 15, 10, 6,  3,  1}));
    EXPECT_EQ(rootSum(0), 0);
    EXPECT_EQ(rootSum(9), 9);
    EXPECT_EQ(rootSum(27), 9);
    EXPECT_EQ(rootSum(19), 1);
    struct Case {
        const char* box;
        const char* type;
        int ways;
    };
    for (const Case& c :
         {Case{"019", "6-way", 6}, Case{"007", "3-way", 3}, Case{"777", "Triple", 1},
          Case{"0123", "24-way", 24}, Case{"0012", "12-way", 12}, Case{"1122", "6-way", 6},
          Case{"1112", "4-way", 4}, Case{"9999", "Quad", 1}}) {
        EXPECT_STREQ(boxTypeOf(c.box).name, c.type) << c.box;
        EXPECT_EQ(boxTypeOf(c.box).ways, c.ways) << c.box;
    }
}

TEST(pairsPage, CountsSkipsAndExpectationsPerKind) {
    const StatsPage page = pairsPage(rangeOf(kFive), 3);
    ASSERT_EQ(page.grids.size(), 1u);
    const StatsGrid& g = page.grids[0];
    EXPECT_EQ(g.rows.size(), 100u);
    EXPECT_EQ(g.titles.size(), 1 + 3 * 7);
    // Front pairs 12, 12, 32, 55, 12: pair 12 at drawings 0, 1 and 4.
    EXPECT_EQ(cell(g, 12, "Pair"), "12");
    EXPECT_EQ(cell(g, 12, "Front Count"), "3");
    EXPECT_EQ(cell(g, 12, "Front Expected"), "0.1"); // 5 x 0.01 = 0.05, half up
    EXPECT_EQ(cell(g, 12, "Front z"), "13.3");       // 2.95 / sqrt(0.0495)
    EXPECT_EQ(cell(g, 12, "Front Skip"), "0");
    EXPECT_EQ(cell(g, 12, "Front Longest Skip"), "2");
    EXPECT_EQ(cell(g, 12, "Front Average Skip"), "1.0");
    // Pair 00 never came: skipped the whole range, 0.99^5 = 95.1%.
    EXPECT_EQ(cell(g, 0, "Front Count"), "0");
    EXPECT_EQ(cell(g, 0, "Front z"), "-0.2");
    EXPECT_EQ(cell(g, 0, "Front Skip"), "5");
    EXPECT_EQ(cell(g, 0, "Front Skip Chance"), "95.1%");
    EXPECT_EQ(cell(g, 0, "Front Average Skip"), "");
    // Back pairs 23, 23, 21, 55, 29; split pairs 13, 13, 31, 55, 19.
    EXPECT_EQ(cell(g, 23, "Back Count"), "2");
    EXPECT_EQ(cell(g, 23, "Back Skip"), "3");
    EXPECT_EQ(cell(g, 55, "Back Longest Skip"), "3");
    EXPECT_EQ(cell(g, 19, "Split Count"), "1");
    EXPECT_EQ(cell(g, 31, "Split Skip"), "2");
    ASSERT_EQ(page.verdicts.size(), 3u);
    EXPECT_EQ(page.verdicts[2].subject, "the split pairs");
    // Five drawings judge nothing: pair 12, three times where 0.05 are expected
    // (z 13.3), is not marked, and the page says why.
    EXPECT_TRUE(g.marks.empty());
    EXPECT_EQ(page.judgement, kTooFewText);
    EXPECT_EQ(page.verdicts[2].text(),
              "Too few drawings to judge the split pairs against chance (5 drawings)");
    ASSERT_EQ(page.longestSkips.size(), 3u);
    EXPECT_EQ(page.longestSkips[0].column, "Front pairs");
    EXPECT_EQ(page.longestSkips[0].skip, 5);
    EXPECT_FALSE(page.longestSkips[0].marked);
    // Pick-4 has front and back pairs only: the first two and the last two digits.
    const StatsPage four = pairsPage(rangeOf({"1234"}), 4);
    EXPECT_EQ(four.grids[0].titles.size(), 1 + 2 * 7);
    EXPECT_EQ(cell(four.grids[0], 34, "Back Count"), "1");
}

TEST(boxesPage, BoxesTypesAndTheirSummary) {
    const StatsPage page = boxesPage(rangeOf(kFive), 3);
    ASSERT_EQ(page.grids.size(), 2u);
    const StatsGrid& boxes = page.grids[0];
    const auto row = [&](const char* box) {
        for (size_t r = 0; r < boxes.rows.size(); ++r)
            if (boxes.rows[r][0] == box)
                return int(r);
        ADD_FAILURE() << box;
        return 0;
    };
    EXPECT_EQ(boxes.rows.size(), 220u);
    EXPECT_EQ(cell(boxes, row("123"), "Type"), "6-way");
    EXPECT_EQ(cell(boxes, row("123"), "Count"), "3"); // 123, 123, 321
    EXPECT_EQ(cell(boxes, row("123"), "Expected"), "0.0");
    EXPECT_EQ(cell(boxes, row("123"), "Skip"), "2");
    EXPECT_EQ(cell(boxes, row("555"), "Type"), "Triple");
    EXPECT_EQ(cell(boxes, row("555"), "Skip Chance"), "99.9%");
    EXPECT_EQ(cell(boxes, row("129"), "Skip"), "0");
    // The types: 6-way 4 drawings against 3.6, 3-way 0 against 1.35, triple 1 against 0.05.
    const StatsGrid& types = page.grids[1];
    EXPECT_EQ(types.titles, (QStringList{"Type", "Boxes", "Straights", "Count", "Expected", "z"}));
    EXPECT_EQ(types.rows[0], (QStringList{"6-way", "120", "720", "4", "3.6", "0.4"}));
    EXPECT_EQ(types.rows[1], (QStringList{"3-way", "90", "270", "0", "1.4", "-1.4"}));
    EXPECT_EQ(types.rows[2], (QStringList{"Triple", "10", "10", "1", "0.1", "4.3"}));
    // A triple in five drawings (z 4.3) is no pattern: too few drawings to judge.
    EXPECT_TRUE(types.marks.empty());
    ASSERT_EQ(page.verdicts.size(), 2u);
    EXPECT_FALSE(page.verdicts[1].test.judged());
    EXPECT_EQ(boxesPage(rangeOf({"0012"}), 4).grids[0].rows.size(), 715u);
}

TEST(sumsPage, SumsAndRootSumsAgainstTheirStraights) {
    // Sums 6, 6, 6, 15, 12; root sums 6, 6, 6, 6, 3.
    const StatsPage page = sumsPage(rangeOf(kFive), 3);
    ASSERT_EQ(page.grids.size(), 2u);
    const StatsGrid& sums = page.grids[0];
    EXPECT_EQ(sums.rows.size(), 28u);
    EXPECT_EQ(sums.rows[6].mid(0, 4), (QStringList{"6", "28", "3", "0.1"}));
    EXPECT_EQ(cell(sums, 15, "Straights"), "73");
    EXPECT_EQ(cell(sums, 15, "Skip"), "1");
    const StatsGrid& roots = page.grids[1];
    EXPECT_EQ(roots.rows.size(), 10u);
    EXPECT_EQ(roots.rows[6].mid(0, 4), (QStringList{"6", "111", "4", "0.6"}));
    EXPECT_EQ(cell(roots, 0, "Straights"), "1");
    EXPECT_EQ(sumsPage(rangeOf({"9999"}), 4).grids[0].rows.size(), 37u);
    // Every straight once: each sum exactly as often as chance gives, which
    // chance itself seldom does.
    const StatsPage every = sumsPage(rangeOf(numbersOf(1000, 3)), 3);
    EXPECT_EQ(every.verdicts[0].test.statistic, 0.0);
    EXPECT_GE(every.verdicts[0].test.degrees, kEvenDegrees);
    EXPECT_EQ(every.verdicts[0].text(),
              "Over 1,000 drawings the sums are more even than chance usually gives (p > 0.999)");
    EXPECT_EQ(every.judgement, kPageAlarmText);
}

TEST(PatternPages, AnEmptySpanShowsNoFigures) {
    for (int digits : {3, 4})
        for (const StatsPageInfo& info : statsPages()) {
            const StatsPage page = buildStatsPage(info.kind, {}, digits);
            EXPECT_EQ(page.note, kNoDrawingsNote) << info.name;
            EXPECT_TRUE(page.verdicts.empty()) << info.name;
            ASSERT_FALSE(page.grids.empty()) << info.name;
            for (const StatsGrid& grid : page.grids) {
                EXPECT_FALSE(grid.titles.isEmpty()) << info.name;
                EXPECT_TRUE(grid.rows.empty()) << info.name << " " << grid.name.toStdString();
            }
            EXPECT_EQ(statsPageCsv(page), "No drawings in this span\n") << info.name;
        }
    // A page with drawings has no note.
    EXPECT_TRUE(buildStatsPage(StatsPageKind::Sums, rangeOf({"123"}), 3).note.isEmpty());
    // The frequency page's panel beside chance, which the window shows on its own.
    const StatsPage chance = frequencyChancePage(numberFrequencies({}, 3), 0, 3);
    EXPECT_EQ(chance.note, kNoDrawingsNote);
    EXPECT_TRUE(chance.grids[0].rows.empty());
    EXPECT_TRUE(chance.verdicts.empty());
}

TEST(PatternPages, TheTestsOfNoDrawingsShowOnlyTheCount) {
    const StatsGrid grid = verdictGrid({{"the sums", chiSquare({0, 0}, {0.5, 0.5})}});
    EXPECT_EQ(grid.rows[0],
              (QStringList{"Sums", "0", "", "", "",
                           "No drawings in the range to test the sums against chance"}));
}

TEST(PatternPages, ADrawingThatIsNoNumberStopsThePage) {
    for (auto kind : {StatsPageKind::Pairs, StatsPageKind::Boxes, StatsPageKind::Sums})
        EXPECT_THROW(buildStatsPage(kind, rangeOf({"123", "1x3"}), 3), ConvertError);
}

// The command line writes the stored pages from the same rows the window's
// tables hold.
TEST(StoredPages, TextPagesHoldTheTablesRows) {
    for (int digits : {3, 4}) {
        StatsFolder f(digits);
        f.setNumbers(numbersOf(45, digits));
        RangeChoice all{"1/1/2024", "2/14/2024"};
        const StatsPageKind kinds[] = {StatsPageKind::Distribution, StatsPageKind::Base,
                                       StatsPageKind::AC, StatsPageKind::Frequency};
        for (const StatsPageKind page : kinds) {
            DrawingRange range;
            ASSERT_TRUE(
                refreshAnalyzePage(f.analyzeQuery, page, f.historyPath(), digits, all, range));
            ASSERT_EQ(range.size(), 45u);
            const StatsGrid text = buildStatsPage(page, range, digits).grids[0];
            auto table = tableText(f.store, storeTable(page, digits));
            ASSERT_EQ(text.rows.size(), table.size()) << int(page);
            for (size_t r = 0; r < table.size(); ++r) {
                std::vector<std::string> shown;
                for (size_t c = 0; c < table[r].size(); ++c)
                    if (page != StatsPageKind::Frequency ||
                        frequencyColumnShown(frequencyColumns()[c], digits))
                        shown.push_back(table[r][c] == "-" ? "" : table[r][c]);
                std::vector<std::string> cells;
                for (const QString& c : text.rows[r])
                    cells.push_back(c.toStdString());
                EXPECT_EQ(cells, shown) << "page " << int(page) << " row " << r;
            }
        }
    }
}

TEST(frequencyPage, TestsEachPosition) {
    // Twenty drawings, every digit twice at each position: as even as can be.
    std::vector<std::string> numbers;
    for (int i = 0; i < 20; ++i)
        numbers.push_back(std::string(3, char('0' + i % 10)));
    const StatsPage page = frequencyPage(rangeOf(numbers), 3);
    ASSERT_EQ(page.verdicts.size(), 3u);
    // Grouped three digits a group (each expects 2), too few groups to call it
    // more even than chance.
    EXPECT_EQ(page.verdicts[0].text(), "Over 20 drawings the digits of the Hundred position are "
                                       "consistent with chance (p > 0.999)");
    EXPECT_FALSE(page.grids[0].titles.contains("Thousand Count"));
    // Beside chance: 2 of 20 against 2.0; the last drawing's digit 9 has skip 0.
    ASSERT_EQ(page.grids.size(), 2u);
    const StatsGrid& chance = page.grids[1];
    EXPECT_EQ(chance.titles.size(), 1 + 3 * 3);
    EXPECT_EQ(cell(chance, 9, "Units Expected"), "2.0");
    EXPECT_EQ(cell(chance, 9, "Units z"), "0.0");
    EXPECT_EQ(cell(chance, 9, "Units Skip Chance"), "100.0%");
    EXPECT_EQ(cell(chance, 0, "Hundred Skip Chance"), "38.7%"); // 0.9^9

    // Ten drawings all 5: far above chance at every position, and marked; a
    // digit that never came in ten (0.9^10 = 35%) is not.
    const StatsPage fives = frequencyPage(rangeOf(std::vector<std::string>(10, "5555")), 4);
    EXPECT_EQ(cell(fives.grids[1], 5, "Thousand z"), "9.5"); // 9 / sqrt(0.9)
    EXPECT_TRUE(marked(fives.grids[1], 5, "Thousand z", CellMark::Above));
    EXPECT_EQ(cell(fives.grids[1], 4, "Units z"), "-1.1");
    EXPECT_FALSE(marked(fives.grids[1], 4, "Units z", CellMark::Below));
}

TEST(statsPageCsv, WritesEachGridTheTestsAndWhatThePageMarks) {
    StatsPage page;
    StatsGrid g;
    g.titles = {"Box", "Note"};
    g.rows = {{"123", "a, b"}, {"555", "say \"x\""}};
    StatsGrid z;
    z.titles = {"Sum", "z", "Root z"};
    z.rows = {{"1", "4.2", "-3.9"}, {"2", "0.1", "0.0"}};
    z.mark(0, 1, CellMark::Above);
    z.mark(0, 2, CellMark::Below);
    page.grids = {g, z};
    page.verdicts = {{"the boxes", {1234, 3.14159, 2, 0.2079, 0.79}}};
    LongestSkip skip{"Sums", "3 24", 1200, 0.3, 0.0012, true};
    page.longestSkips = {skip};
    page.judgement = kPageAlarmText;
    EXPECT_EQ(statsPageCsv(page),
              "Box,Note\n123,\"a, b\"\n555,\"say \"\"x\"\"\"\n\n"
              "Sum,z,Mark,Root z,Root Mark\n1,4.2,high,-3.9,low\n2,0.1,,0.0,\n\n"
              "Test,Drawings,Chi-square,Degrees of Freedom,p,Verdict\n"
              "Boxes,1234,3.1,2,0.208,\"Over 1,234 drawings the boxes are consistent with chance "
              "(p = 0.21)\"\n\n"
              "Skip Column,Patterns,Skip,Chance Alone,Chance for Some Pattern,Mark\n"
              "Sums,3 24,1200,30.0%,0.1%,long\n\n"
              "1 in 100 fair pages would show a cell this far out\n");
    EXPECT_EQ(longestSkipText(skip),
              "Sums: 3 24, away 1,200 drawings: 30.0% alone, up to 0.1% for any of the page");
}

// Marks keep to what the page promises: a count is marked where its exact
// tail is rare among all the page's counts, a skip where some pattern of the
// page away that long is.
TEST(PatternPages, MarkOnlyWhatFairDrawingsSeldomShow) {
    // Every straight once and then 200 more, the front pair 00 replaced by 99:
    // it never came in 1,200 drawings (alone 0.99^1200, for some of the
    // page's 300 pairs about 300 times that, under 1 in 300).
    std::vector<std::string> numbers = numbersOf(1200, 3);
    for (std::string& n : numbers)
        if (n.compare(0, 2, "00") == 0)
            n.replace(0, 2, "99");
    const StatsPage page = pairsPage(rangeOf(numbers), 3);
    const StatsGrid& g = page.grids[0];
    EXPECT_EQ(cell(g, 0, "Front Skip"), "1200");
    EXPECT_TRUE(marked(g, 0, "Front Skip", CellMark::LongestSkip));
    // 25 where 12 are expected: under 1 in 1,000 alone, but one of 300 counts.
    EXPECT_EQ(cell(g, 99, "Front Count"), "25");
    EXPECT_FALSE(marked(g, 99, "Front z", CellMark::Above));
    ASSERT_EQ(page.longestSkips.size(), 3u);
    EXPECT_EQ(page.longestSkips[0].patterns, "00");
    EXPECT_NEAR(page.longestSkips[0].some, 300 * std::pow(0.99, 1200), 1e-12);
    EXPECT_TRUE(page.longestSkips[0].marked);
    // The back pairs' longest skip is one of the many a fair page shows.
    EXPECT_FALSE(page.longestSkips[1].marked);
    EXPECT_GT(page.longestSkips[1].some, 0.05);

    // Forty drawings: a pair three times (z 4.1) is what 300 pairs often show;
    // eight times is not.
    std::vector<std::string> forty = numbersOf(40, 3);
    for (int i : {0, 10, 20})
        forty[size_t(i)] = "120";
    EXPECT_TRUE(pairsPage(rangeOf(forty), 3).grids[0].marks.empty());
    for (int i : {1, 11, 21, 31, 5})
        forty[size_t(i)] = "121";
    const StatsPage eight = pairsPage(rangeOf(forty), 3);
    EXPECT_TRUE(marked(eight.grids[0], 12, "Front Count", CellMark::Above));
    EXPECT_EQ(eight.judgement, kPageAlarmText);
}

} // namespace

namespace {

// Whether a page marks anything: a coloured cell, a test called uneven or too
// even. A player reads any of them as a pattern.
bool marksAnything(const StatsPage& page) {
    for (const StatsGrid& grid : page.grids)
        if (!grid.marks.empty())
            return true;
    for (const StatsVerdict& v : page.verdicts) {
        const Evenness e = evenness(v.test, v.tests);
        if (e == Evenness::LessEven || e == Evenness::MoreEven)
            return true;
    }
    return false;
}

} // namespace

// Fair drawings, simulated from fixed seeds: no page marks anything more often
// than the 1 in 100 it promises, on short ranges and long, of either game.
TEST(FairPages, MarkNoMoreOftenThanThePagePromises) {
    const int ranges = 300;
    for (int digits : {3, 4}) {
        for (int n : {30, 100, 1000}) {
            std::mt19937 random(unsigned(1000 * digits + n));
            std::uniform_int_distribution<int> digit(0, 9);
            std::map<StatsPageKind, int> alarms;
            for (int r = 0; r < ranges; ++r) {
                DrawingRange range;
                for (int i = 0; i < n; ++i) {
                    std::string text;
                    for (int d = 0; d < digits; ++d)
                        text += ' ' + std::string(1, char('0' + digit(random)));
                    range.numberTexts.push_back(text);
                    range.dateTexts.push_back(std::to_string(i));
                }
                for (StatsPageKind kind : {StatsPageKind::Frequency, StatsPageKind::Pairs,
                                           StatsPageKind::Boxes, StatsPageKind::Sums})
                    alarms[kind] += marksAnything(buildStatsPage(kind, range, digits));
            }
            for (const auto& [kind, count] : alarms) {
                // 1 in 100 of 300 is 3; 8 or more has a chance below 1 in 200.
                EXPECT_LE(count, ranges * 8 / 300)
                    << "Pick-" << digits << ", " << n << " drawings, " << statsPageInfo(kind).name;
            }
        }
    }
}
