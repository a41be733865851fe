/*
 * Tests the statistics analyses that fill store tables from a range of drawings, and the refresh
 * that picks a history range and refills the table a statistics page shows. Each analysis test
 * builds a range from number strings, resets the page's table through the fixture's query, runs
 * the analysis into a TableFill and reads the table back as text. Distribution, base measures, AC
 * value and per-digit frequency and skips are checked against hand-worked rows. The mapping from
 * filter buttons to graph columns is checked against the column lists the store keeps.
 */
#include "logic/stats/analyses.h"
#include "logic/store/table_fill.h"

#include "logic/core/errors.h"
#include "logic/filters/filter.h"
#include "logic/stats/analyze_refresh.h"
#include "logic/stats/stats_fixture.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Turns "307" into the number text " 3 0 7", with a blank before each digit as in the history.
// Drawings are dated day1, day2 and so on in list order, the last being the newest.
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

template <class Analysis>
Rows run(StatsFolder& f, const QString& table, Analysis analysis,
         const std::vector<std::string>& numbers) {
    // The table is reset, filled by the analysis and ended before it is read back, giving one row
    // per drawing.
    TableFill fill = resetTable(f.analyzeQuery, table);
    analysis(fill, rangeOf(numbers), f.digits);
    fill.end();
    return tableText(f.store, table);
}

// The non-empty digit columns of a distribution row, as "column=value".
std::vector<std::string> filled(const ResultStore& store, const QString& table, size_t row) {
    // Column 0 holds the date, so the scan starts at column 1; a null cell is a digit that did not
    // occur in that position.
    const auto rows = readTable(store, table);
    const QSqlRecord names = store.connection().record(table);
    std::vector<std::string> out;
    for (int c = 1; c < names.count(); ++c)
        if (!rows[row][size_t(c)].isNull())
            out.push_back(
                (names.fieldName(c) + "=" + rows[row][size_t(c)].toString()).toStdString());
    return out;
}

} // namespace

TEST(Analyses, DigitsAreReadAfterEachBlank) {
    // drawingDigits reads the character after each blank: " 3 0 7" gives 3, 0 and 7.
    EXPECT_EQ(drawingDigits(" 3 0 7", 3), (std::vector<int>{3, 0, 7}));
    EXPECT_EQ(drawingDigits(" 5 9 5 0", 4), (std::vector<int>{5, 9, 5, 0}));
    try {
        drawingDigits(" 1 x 3", 3);
        FAIL() << "a letter passed as a digit";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    }
    EXPECT_THROW(drawingDigits(" 1 2", 3), ConvertError); // a short line
}

// disp3 has a block of ten columns for each position (Hu, Te and Un, for digits 0 to 9). Each
// drawing fills one column per block, named after the digit and holding it.
TEST(Analyses, DistributionPutsEachDigitInItsPositionsBlock) {
    StatsFolder f(3);
    run(f, "disp3", analyzeDistribution, {"307", "112", "000"});
    EXPECT_EQ(tableText(f.store, "disp3")[0][0], "day1");
    EXPECT_EQ(filled(f.store, "disp3", 0), (std::vector<std::string>{"Hu3=3", "Te0=0", "Un7=7"}));
    // Repeated digits never collide: each position has its own block.
    EXPECT_EQ(filled(f.store, "disp3", 1), (std::vector<std::string>{"Hu1=1", "Te1=1", "Un2=2"}));
    // Digit 0 is stored as 0, not left empty.
    EXPECT_EQ(filled(f.store, "disp3", 2), (std::vector<std::string>{"Hu0=0", "Te0=0", "Un0=0"}));
}

TEST(Analyses, PickFourDistributionHasOneDigitInEachOfFourBlocks) {
    StatsFolder f(4);
    // numbersOf(30, 4) gives 0000, 0007, 0014 and so on, padded to four digits.
    const auto numbers = numbersOf(30, 4);
    run(f, "disp4", analyzeDistribution, numbers);
    ASSERT_EQ(readTable(f.store, "disp4").size(), 30u);
    for (size_t i = 0; i < 30; ++i) {
        const auto cells = filled(f.store, "disp4", i);
        ASSERT_EQ(cells.size(), 4u) << i;
        // filled lists columns in store order, so the k-th filled cell lies in the k-th position's
        // block, from Th to Un.
        const char* prefixes[] = {"Th", "Hu", "Te", "Un"};
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(cells[k], std::string(prefixes[k]) + numbers[i][k] + "=" + numbers[i][k]);
    }
}

TEST(Analyses, BaseAndACRowsHoldTheNumberMetrics) {
    struct Case {
        int digits;
        const char* number;
        std::vector<std::string> base; // the ten measures in column order
        const char* ac;
    };
    // For 007 the ten measures are two small digits, one big, maximum 7, minimum 0, sum 7, small
    // sum 0, big sum 7, one odd and two even, and two different digits. Across the cases, small
    // means 0 to 4 and big means 5 to 9.
    const Case cases[] = {
        {3, "007", {"2", "1", "7", "0", "7", "0", "7", "1", "2", "2"}, "2"},
        {3, "999", {"0", "3", "9", "9", "27", "0", "27", "3", "0", "1"}, "1"},
        {3, "123", {"3", "0", "3", "1", "6", "6", "0", "2", "1", "3"}, "2"},
        // Small and big sums add up to the sum; odd and even counts to 4.
        {4, "1368", {"2", "2", "8", "1", "18", "4", "14", "2", "2", "4"}, "4"},
        {4, "5950", {"1", "3", "9", "0", "19", "0", "19", "3", "1", "3"}, "4"},
    };
    for (const Case& c : cases) {
        StatsFolder f(c.digits);
        const Rows base = run(f, "BaseAnalyze", analyzeBase, {c.number});
        ASSERT_EQ(base.size(), 1u);
        // The expected row is the date, the number text, then the ten measures.
        std::vector<std::string> expected = {"day1", rangeOf({c.number}).numberTexts[0]};
        expected.insert(expected.end(), c.base.begin(), c.base.end());
        EXPECT_EQ(base[0], expected) << c.number;
        // The AC row holds only the date, the number text and the AC value.
        const Rows ac = run(f, "AC", analyzeAC, {c.number});
        EXPECT_EQ(ac[0], (std::vector<std::string>{"day1", expected[1], c.ac})) << c.number;
    }
}

TEST(Analyses, ANonDigitStopsTheRunAndKeepsTheRowsBeforeIt) {
    using Analysis = void (*)(TableFill&, const DrawingRange&, int);
    const std::pair<const char*, Analysis> analyses[] = {
        {"disp3", analyzeDistribution}, {"BaseAnalyze", analyzeBase}, {"AC", analyzeAC}};
    for (const auto& [table, analysis] : analyses) {
        StatsFolder f(3);
        try {
            // The third number holds a letter. The first two rows stay written, the fourth number
            // is never reached, and the error passes up.
            run(f, table, analysis, {"123", "456", "7a9", "000"});
            FAIL() << table;
        } catch (const ConvertError& e) {
            EXPECT_STREQ(e.what(), "'a' is not a valid integer value");
        }
        const Rows rows = tableText(f.store, table);
        ASSERT_EQ(rows.size(), 2u) << table;
        EXPECT_EQ(rows[1][0], "day2") << table;
    }
}

TEST(Analyses, FrequencyCountsAndSkipsEachDigitPerPosition) {
    StatsFolder f(3);
    // Hundred 1 1 0 1 9 1 1 1, Ten 2 5 2 1 0 0 2 3, Units 3 3 3 1 0 3 0 3.
    const Rows rows = run(f, "NumbersFrequency", analyzeFrequency,
                          {"123", "153", "023", "111", "900", "103", "120", "133"});
    // The last number is the newest, and a skip counts the drawings since a digit last came in a
    // position. Hundred 1 comes at 0 1 3 5 6 7: that is 6 of 8, or 75.00%, with skip 0, gaps 0 1 1
    // 0 0, longest 1 and mean 0.4. Ten 1 comes once, at 3: skip 4, longest 4, and no average from
    // a single appearance.
    ASSERT_EQ(rows.size(), 10u);
    // Number, then Count and Frequency of Thousand (empty in Pick-3), Hundred,
    // Ten, Units; then Skip, Longest Skip and Average Skip of each position.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1",   "-",      "-", "6", "75.00%", "1", "12.50%",
                                                 "1",   "12.50%", "-", "-", "-",      "0", "1",
                                                 "0.4", "4",      "4", "-", "4",      "4", "-"}));
    // Units 3 at 0 1 2 5 7: gaps 0 0 2 1, their mean 0.75 shown as 0.8. Never
    // at Hundred: every skip is the range's length.
    EXPECT_EQ(rows[3], (std::vector<std::string>{"3", "-",      "-", "0", "0.00%", "1", "12.50%",
                                                 "5", "62.50%", "-", "-", "-",     "8", "8",
                                                 "-", "0",      "7", "-", "0",     "2", "0.8"}));
    // Ten 2 at 0 2 6; Units 0 at 4 6; Hundred 9 once, at 4.
    EXPECT_EQ(std::vector<std::string>(rows[2].begin() + 15, rows[2].begin() + 18),
              (std::vector<std::string>{"1", "3", "2.0"}));
    // Units 0 comes at 4 and 6: skip 1 and one gap of 1, but Longest Skip is 4, so the run before
    // the first appearance counts too.
    EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 18, rows[0].end()),
              (std::vector<std::string>{"1", "4", "1.0"}));
    // Hundred 9 comes once, at 4: current skip 3, longest 4 from the run before it, and no
    // average.
    EXPECT_EQ(std::vector<std::string>(rows[9].begin() + 12, rows[9].begin() + 15),
              (std::vector<std::string>{"3", "4", "-"}));

    StatsFolder four(4);
    // In 1234, 1000 and 9234, Thousand 1 comes twice in three drawings (66.67%), last one drawing
    // ago, with one gap of 0 shown as 0.0. Digit 1 never comes in the other positions, so those
    // skips equal the range length, 3.
    const Rows p4 = run(four, "NumbersFrequency", analyzeFrequency, {"1234", "1000", "9234"});
    EXPECT_EQ(p4[1], (std::vector<std::string>{"1", "2",     "66.67%", "0", "0.00%", "0", "0.00%",
                                               "0", "0.00%", "1",      "1", "0.0",   "3", "3",
                                               "-", "3",     "3",      "-", "3",     "3", "-"}));
    // An empty range: ten rows of nothing.
    const Rows none = run(four, "NumbersFrequency", analyzeFrequency, {});
    // Resetting the same table and filling it from no drawings still gives ten rows. Digit 0's row
    // shows counts and skips of 0 and frequencies of 0.00%.
    ASSERT_EQ(none.size(), 10u);
    EXPECT_EQ(none[0], (std::vector<std::string>{"0", "0",     "0.00%", "0", "0.00%", "0", "0.00%",
                                                 "0", "0.00%", "0",     "0", "-",     "0", "0",
                                                 "-", "0",     "0",     "-", "0",     "0", "-"}));
}

TEST(Analyses, LongestCurrentSkipIsMarkedPerPosition) {
    // longestCurrentSkipDigits returns the digits whose current skip is the largest in a position,
    // indexed 0 for Thousand through 3 for Units.
    auto marked = [](const std::vector<std::string>& numbers, int digits, int position) {
        return longestCurrentSkipDigits(numberFrequencies(rangeOf(numbers), digits), position);
    };
    // Units: 7 last came 3 drawings ago; the digits that never came (4) are
    // marked, every one of them.
    const std::vector<std::string> p3 = {"107", "222", "333", "444"};
    // The Units digits are 7, 2, 3 and 4. Digit 7 has skip 3, but six digits never came and have
    // skip 4, the range length, so all six are marked.
    EXPECT_EQ(marked(p3, 3, 3), (std::vector<int>{0, 1, 5, 6, 8, 9}));
    // Hundred 1 comes first of ten and every digit appears, so only 1, nine drawings back, is
    // marked.
    EXPECT_EQ(marked({"100", "200", "300", "400", "500", "600", "700", "800", "900", "000"}, 3, 1),
              std::vector<int>{1});
    // Pick-3 has no Thousand position, an empty range no skip at all.
    EXPECT_TRUE(marked(p3, 3, 0).empty());
    EXPECT_TRUE(marked({}, 4, 2).empty());
    EXPECT_EQ(averageSkipText(std::nullopt), "");
    // The argument is in tenths: 125 shows as 12.5, and no value shows as empty text.
    EXPECT_EQ(averageSkipText(125), "12.5");
}

TEST(AnalyzeRefresh, EachPageRefillsItsOwnTableFromTheChosenRange) {
    StatsFolder f(3);
    // A hundred drawings; the chosen range runs from the date of the seventy-first history line to
    // that of the hundredth, the last thirty.
    f.setNumbers(numbersOf(100, 3));
    const Lines lines = f.folder.read(f.folder.historyRelative());
    // History lines are counted from 1, and the date is the text before the first blank.
    auto dateOf = [&](size_t line) { return lines[line - 1].substr(0, lines[line - 1].find(' ')); };
    const RangeChoice last30{dateOf(71), dateOf(100)};
    const std::pair<StatsPageKind, const char*> pages[] = {{StatsPageKind::Distribution, "disp3"},
                                                           {StatsPageKind::Base, "BaseAnalyze"},
                                                           {StatsPageKind::AC, "AC"}};
    for (const auto& [page, table] : pages) {
        DrawingRange range;
        size_t shown = 0;
        ASSERT_TRUE(refreshAnalyzePage(f.analyzeQuery, page, f.historyPath(), 3, last30, range,
                                       [&](size_t n) { shown = n; }));
        EXPECT_EQ(shown, 30u);
        EXPECT_EQ(range.dateTexts.front(), dateOf(71));
        EXPECT_EQ(f.analyzeQuery.table(), table);
        EXPECT_EQ(f.analyzeQuery.rowCount(), 30) << table;
    }
    // Switching to AC left the rows of the last Base Analyze refresh in place.
    EXPECT_EQ(readTable(f.store, "BaseAnalyze").size(), 30u);

    DrawingRange range;
    ASSERT_TRUE(refreshAnalyzePage(f.analyzeQuery, StatsPageKind::Frequency, f.historyPath(), 3,
                                   last30, range));
    // Frequency has one row per digit whatever the range size, and the Distribution table's name
    // depends on the digit count.
    EXPECT_EQ(f.analyzeQuery.rowCount(), 10);
    EXPECT_EQ(storeTable(StatsPageKind::Distribution, 4), "disp4");
}

TEST(AnalyzeRefresh, SkipsCountDrawingsNotDates) {
    StatsFolder f(3);
    f.folder.setHistory(
        {"1/1/2024 1 2 3", "1/1/2024 4 5 6", "1/2/2024 7 8 9", "1/3/2024 4 4 4", "1/3/2024 0 0 0"});
    DrawingRange range;
    // Both drawings of the From date are taken, and both of the To date.
    ASSERT_TRUE(refreshAnalyzePage(f.analyzeQuery, StatsPageKind::Frequency, f.historyPath(), 3,
                                   {"1/1/2024", "1/3/2024"}, range));
    ASSERT_EQ(range.size(), 5u);
    // Column 18 is the Units Skip.
    const Rows rows = tableText(f.store, "NumbersFrequency");
    // Units: 6 came in the second drawing, 4 in the fourth, 0 in the newest.
    EXPECT_EQ(rows[6][18], "3");
    EXPECT_EQ(rows[4][18], "1");
    EXPECT_EQ(rows[0][18], "0");
}

TEST(AnalyzeRefresh, EveryBrokenLineOfTheRangeIsNamedAtOnce) {
    StatsFolder f(3);
    f.folder.setHistory(
        {"1/1/2024 1 2 3", "13/45/2026 4 5 6", "1/3/2024 1 x 3", "1/4/2024 0 0 0", "1/5/2024 9"});
    DrawingRange range;
    // Broken lines inside the range are collected and reported in one ConvertError, with their
    // count and text. The short line after the To date is not read.
    try {
        refreshAnalyzePage(f.analyzeQuery, StatsPageKind::Base, f.historyPath(), 3,
                           {"1/1/2024", "1/4/2024"}, range);
        FAIL() << "a broken range was analysed";
    } catch (const ConvertError& e) {
        const std::string text = e.what();
        // The impossible date and the letter, not the line after the range.
        EXPECT_NE(text.find(": 2 lines are not drawings:\nline 2: \"13/45/2026 4 5 6\""),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("\nline 3: \"1/3/2024 1 x 3\""), std::string::npos) << text;
        EXPECT_EQ(text.find("line 5"), std::string::npos) << text;
    }
}

TEST(AnalyzeRefresh, AMissingHistoryChangesNothing) {
    StatsFolder f(3);
    f.setNumbers({"123"});
    DrawingRange range;
    ASSERT_TRUE(refreshAnalyzePage(f.analyzeQuery, StatsPageKind::AC, f.historyPath(), 3,
                                   {"1/1/2024", "1/1/2024"}, range));
    ASSERT_EQ(range.size(), 1u);
    // With the history removed, refresh returns false without calling back, and leaves the range
    // and the AC table as the last refresh left them.
    f.folder.remove(f.folder.historyRelative());
    bool told = false;
    EXPECT_FALSE(refreshAnalyzePage(f.analyzeQuery, StatsPageKind::AC, f.historyPath(), 3,
                                    {"1/1/2024", "1/1/2024"}, range, [&](size_t) { told = true; }));
    EXPECT_FALSE(told);
    EXPECT_EQ(range.size(), 1u);
    EXPECT_EQ(readTable(f.store, "AC").size(), 1u);
}

TEST(AnalyzeRefresh, TwelveLinesGiveAnEmptyFirstRange) {
    StatsFolder f(4);
    f.setNumbers(numbersOf(12, 4));
    DrawingRange range;
    // There is no From, and the To is not a date. With twelve lines the range comes out empty, and
    // refresh still succeeds with zero rows.
    ASSERT_TRUE(refreshAnalyzePage(f.analyzeQuery, StatsPageKind::Base, f.historyPath(), 4,
                                   {std::nullopt, "x"}, range));
    EXPECT_TRUE(range.empty());
    EXPECT_EQ(f.analyzeQuery.rowCount(), 0);
}

TEST(filterGraph, EachButtonPlotsItsMeasuresColumn) {
    // The column titles of the tables, as the buttons address them by name.
    const std::pair<Filter, const char*> metricButtons[] = {
        {Filter::SmallNumberCount, "Small Number Count"},
        {Filter::BigNumberCount, "Big Number Count"},
        {Filter::MaxNumber, "Max Number"},
        {Filter::MinNumber, "Min Number"},
        {Filter::NumberSum, "Numbers Sum"},
        {Filter::SmallNumberSum, "Small Numbers Sum"},
        {Filter::BigNumberSum, "Big Numbers Sum"},
        {Filter::OddNumberCount, "Odd Numbers Sum"},
        {Filter::EvenNumberCount, "Even Numbers Sum"},
        {Filter::DifferentNumCount, "Different Num Count"}};
    // Each base-measure filter graphs its column on the Base page, and its title must be one of
    // the columns the store table has.
    for (const auto& [filter, title] : metricButtons) {
        const auto target = filterGraph(filter);
        ASSERT_TRUE(target && target->page == StatsPageKind::Base) << int(filter);
        EXPECT_EQ(target->column, title);
        EXPECT_NE(std::find(baseAnalyzeColumns().begin(), baseAnalyzeColumns().end(), title),
                  baseAnalyzeColumns().end());
    }
    // AC Value is the third AC column, after the date and the number text.
    EXPECT_EQ(filterGraph(Filter::ACValue), (FilterGraphTarget{StatsPageKind::AC, "AC Value"}));
    EXPECT_EQ(acColumns()[2], "AC Value");
    // Position filters graph the Frequency page with no column, and DeleteDrawings has no graph.
    for (Filter position : {Filter::Thousand, Filter::Hundred, Filter::Ten, Filter::Units})
        EXPECT_EQ(filterGraph(position), (FilterGraphTarget{StatsPageKind::Frequency, {}}));
    EXPECT_FALSE(filterGraph(Filter::DeleteDrawings));
}

TEST(filterGraph, TheStoreKeepsTheColumnOrderTheButtonsAddress) {
    StatsFolder f(3);
    const std::pair<const char*, const std::vector<QString>*> tables[] = {
        {"BaseAnalyze", &baseAnalyzeColumns()}, {"AC", &acColumns()}};
    // The store table's field names must equal the column lists in order, since the buttons
    // address columns by these titles.
    for (const auto& [table, columns] : tables) {
        const QSqlRecord record = f.store.connection().record(table);
        std::vector<QString> stored;
        for (int i = 0; i < record.count(); ++i)
            stored.push_back(record.fieldName(i));
        EXPECT_EQ(stored, *columns) << table;
    }
}
