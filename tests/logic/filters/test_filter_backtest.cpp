/*
 * Tests the filter back test, which runs the checked filters over the past drawings of a From-To
 * span and counts what each filter, and the whole set, keeps. backTestFilters works on a parsed
 * history. backTestNewest reads the history file and takes its newest drawings, of one draw if
 * chosen. The figure, report and verdict functions turn a BackTestResult into text. The filters
 * here are named by index: 1 Hundred, 3 Units, 6 Max Number, 8 Number Sum and 13 Different Num
 * Count.
 */
#include "logic/core/errors.h"
#include "logic/filters/delete_drawings.h"
#include "logic/filters/filter_backtest.h"
#include "logic/filters/filter_engine.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Parsing does not refuse bad digits: the broken history below is built, and fails only when it is
// tested.
DrawingHistory historyOf(const std::vector<std::string>& lines, int digits = 3) {
    DrawingHistory h;
    for (const auto& line : lines)
        h.push_back(parseDrawingLine(line, digits));
    return h;
}

// Span 1/2 .. 1/4: both drawings of 1/2, then 1/3 and both of 1/4.
const DrawingHistory kHistory =
    historyOf({"1/1/2020 0 0 7", "1/2/2020 5 5 5", "1/2/2020 1 2 3", "1/3/2020 9 9 1",
               "1/4/2020 4 4 8", "1/4/2020 0 0 0", "1/5/2020 1 1 1"});

FilterControls with(std::initializer_list<std::pair<int, std::string>> filters,
                    const std::string& from = "1/2/2020", const std::string& to = "1/4/2020") {
    FilterControls c;
    for (const auto& [f, text] : filters) {
        // Filters from kMetricFilterCount on, such as Delete Drawings, are checked without a text.
        c.checked[size_t(f)] = true;
        if (f < kMetricFilterCount)
            c.texts[size_t(f)] = text;
    }
    c.from = from;
    c.to = to;
    return c;
}

std::vector<std::string> removedNumbers(const BackTestResult& r) {
    std::vector<std::string> out;
    // Date and number text are joined, so the results compare as plain strings.
    for (const auto& d : r.removed)
        out.push_back(d.date + " " + d.number);
    return out;
}

} // namespace

TEST(FilterBackTest, CountsWhatEachFilterAndTheSetKeep) {
    // Number Sum 0-27 keeps every drawing, Hundred 7 keeps none.
    const BackTestResult all = backTestFilters(with({{8, "0-27"}, {1, "7"}}), kHistory, 3);
    // From 1/2 to 1/4 there are five drawings, and none of their hundred digits (5, 1, 9, 4, 0) is
    // 7.
    EXPECT_EQ(all.drawings, 5u);
    // Filters are listed by index, not in the order given.
    EXPECT_EQ(all.filters, (std::vector<int>{1, 8}));
    EXPECT_EQ(all.keptBy(8), 5u);
    EXPECT_EQ(all.keptBy(1), 0u);
    EXPECT_EQ(all.keptBySet, 0u);
    EXPECT_EQ(all.removed.size(), 5u);

    // Max Number 0-8 removes 9 9 1; Different Num Count 3 removes 5 5 5, 9 9 1,
    // 4 4 8 and 0 0 0: 9 9 1 is removed by both, named in run order.
    const BackTestResult two = backTestFilters(with({{13, "3"}, {6, "0-8"}}), kHistory, 3);
    // Only 9 9 1 has a digit above 8, and only 1 2 3 has three different digits, so the set keeps
    // that drawing alone.
    EXPECT_EQ(two.keptBy(6), 4u);
    EXPECT_EQ(two.keptBy(13), 1u);
    EXPECT_EQ(two.keptBySet, 1u);
    EXPECT_EQ(removedNumbers(two), (std::vector<std::string>{"1/2/2020 5 5 5", "1/3/2020 9 9 1",
                                                             "1/4/2020 4 4 8", "1/4/2020 0 0 0"}));
    // A drawing's filters are listed in index order too.
    EXPECT_EQ(two.removed[1].filters, (std::vector<int>{6, 13}));
    EXPECT_EQ(two.removed[0].filters, (std::vector<int>{13}));

    // Two drawings on the To date: both are in the span.
    const BackTestResult toSecond =
        backTestFilters(with({{13, "3"}}, "1/1/2020", "1/2/2020"), kHistory, 3);
    // From 1/1 the span holds 0 0 7, 5 5 5 and 1 2 3, and only 1 2 3 has three different digits.
    EXPECT_EQ(toSecond.drawings, 3u);
    EXPECT_EQ(toSecond.keptBySet, 1u);
    EXPECT_EQ(removedNumbers(toSecond),
              (std::vector<std::string>{"1/1/2020 0 0 7", "1/2/2020 5 5 5"}));
    // A From date that no line has chooses nothing.
    EXPECT_EQ(backTestFilters(with({{13, "3"}}, "9/9/2020", "1/2/2020"), kHistory, 3).drawings, 0u);
}

// The drawings a span holds, worked out by hand on the history above: Hundred 7
// removes every drawing, so the removed list is the span.
TEST(FilterBackTest, SpansWorkedByHand) {
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> span;
    } cases[] = {
        {"1/2/2020",
         "1/4/2020",
         {"1/2/2020 5 5 5", "1/2/2020 1 2 3", "1/3/2020 9 9 1", "1/4/2020 4 4 8",
          "1/4/2020 0 0 0"}},
        {"1/4/2020", "1/5/2020", {"1/4/2020 4 4 8", "1/4/2020 0 0 0", "1/5/2020 1 1 1"}},
        {"1/2/2020", "1/2/2020", {"1/2/2020 5 5 5", "1/2/2020 1 2 3"}},
        {"1/5/2020", "1/5/2020", {"1/5/2020 1 1 1"}},
        // No later line dated To: to the newest drawing.
        {"1/3/2020",
         "9/9/2020",
         {"1/3/2020 9 9 1", "1/4/2020 4 4 8", "1/4/2020 0 0 0", "1/5/2020 1 1 1"}},
        {"1/3/2020", "1/3/2020", {"1/3/2020 9 9 1"}},
        {"9/9/2020", "1/5/2020", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const BackTestResult r = backTestFilters(with({{1, "7"}}, c.from, c.to), kHistory, 3);
        EXPECT_EQ(r.drawings, c.span.size());
        EXPECT_EQ(removedNumbers(r), c.span);
    }
    // To before From is no span.
    EXPECT_THROW(backTestFilters(with({{1, "7"}}, "1/4/2020", "1/1/2020"), kHistory, 3), SpanError);
}

TEST(FilterBackTest, TheNewestDrawingsOfTheFile) {
    ProgramFolder folder;
    folder.setHistory({"1/1/2020 0 0 7", "1/2/2020 5 5 5", "1/2/2020 1 2 3", "1/3/2020 9 9 1",
                       "1/4/2020 4 4 8", "1/4/2020 0 0 0", "1/5/2020 1 1 1"});
    const std::string path = folder.path(folder.historyRelative());
    // Only the newest three lines are taken, and From and To are set to their dates.
    const BackTestResult three = backTestNewest(with({{1, "7"}}), path, 3, 3);
    EXPECT_EQ(removedNumbers(three),
              (std::vector<std::string>{"1/4/2020 4 4 8", "1/4/2020 0 0 0", "1/5/2020 1 1 1"}));
    EXPECT_EQ(three.from, "1/4/2020");
    EXPECT_EQ(three.to, "1/5/2020");
    EXPECT_EQ(backTestNewest(with({{1, "7"}}), path, 3).drawings, 7u); // fewer than 100: all
    // A missing file gives an empty test, not an error.
    EXPECT_EQ(backTestNewest(with({{1, "7"}}), folder.path("DATA/none.dat"), 3).drawings, 0u);
}

// Of a game drawn twice a day, the newest drawings of the chosen draw alone; the
// Delete Drawings span takes the same drawings. 1/3 holds one drawing and
// nothing says which: neither draw takes it.
TEST(FilterBackTest, TheNewestDrawingsOfOneDraw) {
    ProgramFolder folder;
    folder.setHistory({"1/1/2020 0 0 7", "1/2/2020 5 5 5", "1/2/2020 1 2 3", "1/3/2020 9 9 1",
                       "1/4/2020 4 4 8", "1/4/2020 0 0 0", "1/5/2020 1 1 1"});
    const std::string path = folder.path(folder.historyRelative());
    const struct {
        DrawChoice draw;
        size_t newest;
        std::vector<std::string> drawings;
    } cases[] = {
        {DrawChoice::Evening, 2, {"1/2/2020 1 2 3", "1/4/2020 0 0 0"}},
        {DrawChoice::Midday, 3, {"1/2/2020 5 5 5", "1/4/2020 4 4 8", "1/5/2020 1 1 1"}},
        {DrawChoice::Evening, 100, {"1/1/2020 0 0 7", "1/2/2020 1 2 3", "1/4/2020 0 0 0"}},
    };
    // In these cases the first drawing of a two-drawing date is Midday and the second is Evening.
    // The lone 1/1 drawing is Evening and the lone 1/5 drawing is Midday.
    for (const auto& c : cases) {
        FilterControls controls = with({{1, "7"}});
        controls.draw = c.draw;
        EXPECT_EQ(removedNumbers(backTestNewest(controls, path, 3, c.newest)), c.drawings);
    }
    FilterControls evening = with({{1, "7"}}, "1/2/2020", "1/5/2020");
    evening.draw = DrawChoice::Evening;
    EXPECT_EQ(removedNumbers(backTestFilters(evening, kHistory, 3)),
              (std::vector<std::string>{"1/2/2020 1 2 3", "1/4/2020 0 0 0"}));
    // The same Midday drawings, as digit lists.
    EXPECT_EQ(collectDeleteDrawings(kHistory, "1/2/2020", "1/5/2020", 3, DrawChoice::Midday),
              (std::vector<std::vector<int>>{{5, 5, 5}, {4, 4, 8}, {1, 1, 1}}));
}

TEST(FilterBackTest, DecidesAsTheFilterRunDoesOnTheSameNumbers) {
    // A fixed seed keeps the random history the same on each run.
    std::mt19937 gen(11);
    for (int digits : {3, 4}) {
        std::vector<std::string> lines;
        for (int i = 0; i < 300; ++i) {
            // The dates are plain labels, d0 to d299, so the span is found by the lines' date
            // text.
            std::string line = "d" + std::to_string(i);
            for (int k = 0; k < digits; ++k)
                line += " " + std::to_string(gen() % 10);
            lines.push_back(line);
        }
        const DrawingHistory history = historyOf(lines, digits);
        // The checks below require this set to remove some drawings and keep some, so the
        // comparison is not empty.
        const FilterControls c =
            with({{0, "1-8"}, {1, "0-6"}, {3, "2-9"}, {8, "6-20"}, {11, "0 1 2"}, {14, "1-5"}},
                 "d20", "d280");
        const BackTestResult r = backTestFilters(c, history, digits);
        Lines numbers;
        for (const auto& d : drawingSpan(history, c.from, c.to))
            numbers.push_back(d.numberText);
        // The filter run's own set, applied to the span's number texts, is the reference.
        const FilterSetResult built = buildFilterSet(c, "", digits);
        const Lines kept = filterTickets(built.set, numbers, digits);
        EXPECT_EQ(r.drawings, numbers.size());
        EXPECT_EQ(r.keptBySet, kept.size()) << digits;
        EXPECT_EQ(r.removed.size(), numbers.size() - kept.size());
        EXPECT_GT(r.removed.size(), 0u);
        EXPECT_GT(kept.size(), 0u);
        for (size_t t = 0; t < r.filters.size(); ++t) {
            // Each filter is tested alone: only its box is checked, with the allowed values the
            // full set built.
            FilterSet one;
            one.checked[size_t(r.filters[t])] = true;
            one.allowed[size_t(r.filters[t])] = built.set.allowed[size_t(r.filters[t])];
            EXPECT_EQ(r.kept[t], filterTickets(one, numbers, digits).size())
                << digits << " " << r.filters[t];
        }
    }
}

TEST(FilterBackTest, FormatErrorsAndDrawingsThatAreNotNumbers) {
    const BackTestResult bad = backTestFilters(with({{6, "y"}, {3, "x"}}), kHistory, 3);
    // The error names Units, index 3, although filter 6 was given first and is also wrong.
    EXPECT_EQ(bad.formatError,
              "Units: Format error! Use numbers and ranges separated by blanks, for example 1-3 7");
    // A format error stops the test before any drawing is counted.
    EXPECT_EQ(bad.drawings, 0u);
    EXPECT_TRUE(bad.filters.empty());

    // Delete Drawings would remove its whole span: it is left out and said so.
    const BackTestResult dd =
        backTestFilters(with({{kDeleteDrawingsFilter, ""}, {8, "0-27"}}), kHistory, 3);
    // Delete Drawings is dropped and flagged, and Number Sum 0-27 keeps all five drawings.
    EXPECT_TRUE(dd.deleteDrawingsLeftOut);
    EXPECT_EQ(dd.filters, std::vector<int>{8});
    EXPECT_EQ(dd.keptBySet, 5u);

    const DrawingHistory broken =
        historyOf({"1/1/2020 1 2 3", "1/2/2020 1 x 3", "1/3/2020 1 2", "1/4/2020 4 5 6"});
    // 1 x 3 lies inside the span 1/1 to 1/2.
    EXPECT_THROW(backTestFilters(with({{8, "0-27"}}, "1/1/2020", "1/2/2020"), broken, 3),
                 ConvertError);
    // A drawing too short for a checked position filter is refused as well.
    EXPECT_THROW(backTestFilters(with({{3, "0-9"}}, "1/3/2020", "1/4/2020"), broken, 3),
                 ConvertError);
    // Drawings outside the span are never read.
    EXPECT_EQ(backTestFilters(with({{3, "0-9"}}, "1/4/2020", "1/4/2020"), broken, 3).keptBySet, 1u);
    // From the file, a broken line of the span is named with the file and its line.
    ProgramFolder folder;
    folder.setHistory({"1/1/2020 1 2 3", "1/2/2020 1 x 3", "1/3/2020 4 5 6"});
    const std::string path = folder.path(folder.historyRelative());
    try {
        backTestNewest(with({{8, "0-27"}}), path, 3);
        FAIL() << "a broken drawing was tested";
    } catch (const ConvertError& e) {
        // The message carries the history's relative path, and the number and text of the broken
        // line.
        EXPECT_NE(std::string(e.what()).find(folder.historyRelative()), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("line 2: \"1/2/2020 1 x 3\""), std::string::npos)
            << e.what();
    }
    // A format error comes first, as Filters Now! gives it.
    EXPECT_EQ(backTestNewest(with({{8, "x"}}), path, 3).formatError,
              "Number Sum: Format error! Use numbers and ranges separated by blanks, for example "
              "10-17 20");
    // The newest drawing alone is 4 5 6, and the broken line is never read.
    EXPECT_EQ(backTestNewest(with({{8, "0-27"}}), path, 3, 1).keptBySet, 1u);
}

TEST(FilterBackTest, ShortFiguresAndReport) {
    EXPECT_EQ(backTestKeptText(27, 30), "27/30");
    // Beside a filter, in the room of 999/999: beyond it, the whole percent kept.
    EXPECT_EQ(backTestFigure(27, 30), "27/30");
    EXPECT_EQ(backTestFigure(998, 999), "998/999");
    // Past 999 drawings the percent is cut down, not rounded: 26831/26832 is 99.996% and shows
    // 99%, and 7/1000 shows 0%.
    EXPECT_EQ(backTestFigure(26831, 26832), "99%");
    EXPECT_EQ(backTestFigure(1000, 1000), "100%");
    EXPECT_EQ(backTestFigure(7, 1000), "0%");
    const struct {
        size_t kept, drawings;
        bool much;
    } cases[] = {{30, 30, false}, {20, 30, false}, {19, 30, true}, {0, 0, false},
                 {2, 3, false},   {1, 3, true},    {0, 1, true}};
    // More than a third removed counts as much. 19/30 removes 11, more than 10; 20/30 removes
    // exactly 10 and does not count; no drawings never count.
    for (const auto& c : cases)
        EXPECT_EQ(backTestRemovesMuch(c.kept, c.drawings), c.much) << c.kept << "/" << c.drawings;

    const BackTestResult r =
        backTestFilters(with({{13, "3"}, {6, "0-8"}, {kDeleteDrawingsFilter, ""}}), kHistory, 3);
    // Combination shares are over all 1000 numbers: digits 0-8 give 9^3 = 729, three different
    // digits give 10 * 9 * 8 = 720, and both together 9 * 8 * 7 = 504. The drawing shares are 4/5
    // and 1/5.
    EXPECT_EQ(backTestReport(r), "Drawings tested: 1/2/2020 to 1/4/2020, 5 drawings\n"
                                 "\n"
                                 "Filter                Kept\n"
                                 "Max Number            4/5\n"
                                 "Different Num Count   1/5   removes more than a third\n"
                                 "All checked filters   1/5\n"
                                 "\n"
                                 "Share kept            Drawings  Combinations\n"
                                 "Max Number            80.0%     72.9%\n"
                                 "Different Num Count   20.0%     72.0%\n"
                                 "All checked filters   20.0%     50.4%\n"
                                 "They keep 50.4% of the combinations and kept 20.0% of the "
                                 "drawings: no edge; the drawings' share is within chance of the "
                                 "combinations'.\n"
                                 "\n"
                                 "Delete Drawings is not tested: its span is the span tested.\n"
                                 "\n"
                                 "Drawings the filters would have removed: 4\n"
                                 "1/2/2020\t5 5 5\tDifferent Num Count\n"
                                 "1/3/2020\t9 9 1\tMax Number, Different Num Count\n"
                                 "1/4/2020\t4 4 8\tDifferent Num Count\n"
                                 "1/4/2020\t0 0 0\tDifferent Num Count\n");
    // 40% of the combinations and 41% of the drawings: no edge; far apart: an edge either way.
    EXPECT_NE(edgeVerdict(410, 1000, 400, 1000).find("no edge"), std::string::npos);
    // Drawings kept and tested come first, then combinations kept and in all. Here 45% of the
    // drawings against 40% of the combinations lies beyond chance.
    EXPECT_NE(edgeVerdict(450, 1000, 400, 1000).find("more of the drawings than chance"),
              std::string::npos);
    EXPECT_NE(edgeVerdict(350, 1000, 400, 1000).find("fewer of the drawings"), std::string::npos);
    // With no drawings tested, no verdict is given.
    EXPECT_NE(edgeVerdict(0, 0, 400, 1000).find("nothing can be said"), std::string::npos);
    // With no filter checked, only the span and two notes are reported.
    const BackTestResult none = backTestFilters(with({}), kHistory, 3);
    EXPECT_EQ(backTestReport(none), "Drawings tested: 1/2/2020 to 1/4/2020, 5 drawings\n\n"
                                    "No filter with a range is checked.\n\n"
                                    "No drawing would have been removed.\n");
}
