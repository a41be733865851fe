/*
 * Exercises StatisticsWindow through StatisticsWindowFixture. Each test writes a drawing history,
 * opens the window, switches pages and moves the From, To, last-count and draw lists. It then
 * checks totals, grid shapes, column widths and colours, the span text, the verdict labels,
 * exports and what the graph window plots. Expected figures are recomputed with logic functions
 * such as numberFrequencies, longestCurrentSkipDigits and pairsPage over the window's own range
 * and compared cell by cell. backgroundOf and textOf read a column's look from the grid's
 * ColumnColours delegate, and date takes the date of a history line.
 */
#include "logic/core/app_state.h"
#include "logic/store/table_fill.h"
#include "support/statistics_controls.h"
#include "ui/stats/statistics_window_fixture.h"

#include "logic/filters/filter.h"
#include "logic/stats/analyses.h"
#include "logic/stats/analyze_refresh.h"
#include "logic/stats/pattern_pages.h"
#include "ui/shell/help_pages.h"
#include "ui/stats/grid_dressing.h"
#include "ui/stats/stats_page_view.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQueryModel>

#include <gtest/gtest.h>

namespace {

QColor backgroundOf(ResultGrid* grid, int column) {
    // The static_cast assumes the grid's item delegate is a ColumnColours; any other delegate
    // would make this call invalid.
    return static_cast<ColumnColours*>(grid->itemDelegate())->look(column).background;
}
QColor textOf(ResultGrid* grid, int column) {
    return static_cast<ColumnColours*>(grid->itemDelegate())->look(column).text;
}

QString date(const Lines& lines, size_t line) {
    // line counts from 1, so it reads lines[line - 1]. The date is the text before the first
    // blank, so a line "<date> 1 2 3" gives "<date>".
    return QString::fromStdString(lines[line - 1].substr(0, lines[line - 1].find(' ')));
}

} // namespace

TEST(StatisticsWindow, ShowChoosesTheLastThirtyDrawingsAndDistributesTheirDigits) {
    for (int digits : {3, 4}) {
        StatisticsWindowFixture f(digits);
        f.setNumbers(numbersOf(100, digits));
        StatisticsWindow& w = f.open();
        grabIfAsked(&w, QString("analyze_distribution_pick%1").arg(digits));
        const Lines lines = f.folder.read(f.folder.historyRelative());
        EXPECT_EQ(statsControls::fromList(w)->count(), 100);
        EXPECT_EQ(statsControls::toList(w)->count(), 100);
        EXPECT_EQ(statsControls::fromList(w)->maxVisibleItems(), 20);
        EXPECT_EQ(statsControls::fromList(w)->currentText(), date(lines, 71));
        EXPECT_EQ(statsControls::toList(w)->currentText(), date(lines, 100));
        EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 30");
        EXPECT_EQ(statsControls::pages(w)->currentIndex(), 0);
        EXPECT_EQ(w.analyzeQuery()->table(), digits == 3 ? "disp3" : "disp4");

        // Date, then a block of ten digit columns per position.
        ResultGrid* grid = statsControls::distributionGrid(w);
        // One Date column plus ten digit columns per position: 31 for three digits, 41 for four.
        ASSERT_EQ(grid->model()->columnCount(), 1 + 10 * digits);
        EXPECT_EQ(grid->allRows(), 30);
        EXPECT_EQ(StatisticsWindowFixture::cell(grid, 0, 0), date(lines, 71));
        EXPECT_EQ(StatisticsWindowFixture::title(grid, 0), "Date");
        // The designed width, or what a date needs in the grid's font.
        EXPECT_GE(grid->columnWidth(0), 55);
        EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance("12/31/2024"));
        EXPECT_EQ(backgroundOf(grid, 0), tooltipColour());
        // Each position has its own background in this order. blocks[(c - 1) / 10] maps columns 1
        // to 10 to the first, 11 to 20 to the second, and so on.
        const QColor blocks[] = {kMoneyGreen, kSkyBlue, kCream, desktopColour()};
        for (int c = 1; c <= 10 * digits; ++c) {
            // (c - 1) % 10 is the digit each column counts, repeating 0 to 9 within every
            // position's block.
            EXPECT_EQ(StatisticsWindowFixture::title(grid, c), QString::number((c - 1) % 10)) << c;
            EXPECT_EQ(grid->columnWidth(c), 13) << c;
            EXPECT_EQ(backgroundOf(grid, c), blocks[(c - 1) / 10]) << c;
            EXPECT_EQ(textOf(grid, c), kDigitRed) << c;
        }
        EXPECT_TRUE(f.ui.errors().isEmpty());
    }
}

TEST(StatisticsWindow, AShortHistoryOpensWithAllOfItAndFromAfterToIsRefused) {
    StatisticsWindowFixture f(3);
    // Twelve drawings are fewer than thirty, so the lists open on the first and last entries,
    // indexes 0 and 11.
    f.setNumbers(numbersOf(12, 3));
    StatisticsWindow& w = f.open();
    const Lines lines = f.folder.read(f.folder.historyRelative());
    EXPECT_EQ(statsControls::fromList(w)->currentIndex(), 0);
    EXPECT_EQ(statsControls::toList(w)->currentIndex(), 11);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 12");
    EXPECT_EQ(statsControls::distributionGrid(w)->allRows(), 12);
    EXPECT_EQ(StatisticsWindowFixture::title(statsControls::distributionGrid(w), 1), "0");

    // Picking a From date refreshes the page over the new range.
    f.choose(statsControls::fromList(w), 2);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 10");
    EXPECT_EQ(statsControls::distributionGrid(w)->allRows(), 10);
    // The To list has the same handler: To before From is refused, naming both.
    EXPECT_TRUE(f.ui.errors().isEmpty());
    f.choose(statsControls::toList(w), 0);
    EXPECT_EQ(f.ui.errors(),
              QStringList{"From " + date(lines, 3) + " is after To " + date(lines, 1) + "."});
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 10");
    // To index 4 gives indexes 2 to 4, three drawings.
    f.choose(statsControls::toList(w), 4);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 3");
    EXPECT_EQ(w.range().dateTexts.back(), "1/5/2024");
    // From = To: that date alone.
    f.choose(statsControls::fromList(w), 4);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 1");
    // Only the one refusal raised an error.
    EXPECT_EQ(f.ui.errors().size(), 1);
}

TEST(StatisticsWindow, LastAndAllSetTheListsInOneStepAndTheLabelSaysWhatTheyHold) {
    // Twenty dates drawn twice a day, midday first, and a newest date with its
    // midday only: 41 drawings.
    StatisticsWindowFixture f(3);
    Lines lines;
    // Days 1 to 20 get draws 0 and 1, and day 21 gets draw 0 alone, so there are 20 × 2 + 1 = 41
    // lines, indexes 0 to 40.
    for (int day = 1; day <= 21; ++day)
        for (int draw = 0; draw < (day == 21 ? 1 : 2); ++draw)
            lines.push_back("3/" + std::to_string(day) + "/2026 " + std::to_string(draw) + " 4 " +
                            std::to_string(day % 10));
    f.folder.setHistory(lines);
    StatisticsWindow& w = f.open();
    auto* last = w.findChild<QPushButton*>("LastDrawingsButton");
    auto* count = w.findChild<QSpinBox*>("LastDrawingsSpin");
    auto* all = w.findChild<QPushButton*>("AllDrawingsButton");
    auto* label = w.findChild<QLabel*>("SpanText");
    ASSERT_TRUE(last && count && all && label);
    grabIfAsked(&w, "analyze_span_presets");
    // The thirtieth newest is an evening: its date's midday comes too.
    EXPECT_EQ(label->text(), "31 drawings, 3/6/2026 to 3/21/2026 midday");

    // The five newest are indexes 36 to 40, and the distribution grid follows at once.
    count->setValue(5); // a stepped count takes effect at once
    EXPECT_EQ(statsControls::fromList(w)->currentIndex(), 36);
    EXPECT_EQ(statsControls::toList(w)->currentIndex(), 40);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 5");
    EXPECT_EQ(label->text(), "5 drawings, 3/19/2026 to 3/21/2026 midday");
    EXPECT_EQ(statsControls::distributionGrid(w)->allRows(), 5);

    // All sets From to index 0 and covers all 41 drawings.
    all->click();
    EXPECT_EQ(statsControls::fromList(w)->currentIndex(), 0);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 41");
    EXPECT_EQ(label->text(), "41 drawings, 3/1/2026 to 3/21/2026 midday");

    // A span picked in the lists is labelled as well, ending on an evening.
    f.choose(statsControls::toList(w), 39);
    EXPECT_EQ(label->text(), "40 drawings, 3/1/2026 to 3/20/2026 evening");
    // Last reuses the count of 5 still in the spin box.
    last->click();
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 5");
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(StatisticsWindow, AnEmptySpanSaysSoAndShowsNoFigures) {
    // Two dates drawn twice a day, then a date with its midday only.
    StatisticsWindowFixture f(3);
    f.folder.setHistory(
        {"3/1/2026 1 2 3", "3/1/2026 4 5 6", "3/2/2026 7 8 9", "3/2/2026 0 1 2", "3/3/2026 3 4 5"});
    StatisticsWindow& w = f.open();
    // From index 4 is the last line, a midday of the newest date, and draw index 2 picks evenings,
    // so the span holds none.
    f.choose(statsControls::fromList(w), 4);
    f.choose(statsControls::drawList(w), 2);
    EXPECT_EQ(statsControls::spanText(w)->text(), "No evening drawings in this span");
    EXPECT_EQ(statsControls::distributionGrid(w)->model()->rowCount(), 0);
    // The Sums page shows no rows either, and its verdict says the span is empty.
    f.page(StatsPageKind::Sums);
    EXPECT_EQ(statsControls::sumsPage(w)->grid(0)->model()->rowCount(), 0);
    EXPECT_EQ(statsControls::verdicts(*statsControls::sumsPage(w))->text(),
              "No drawings in this span");
    f.settle();
    grabIfAsked(&w, "analyze_sums_empty_span");
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(StatisticsWindow, WithoutAHistoryNothingIsComputed) {
    StatisticsWindowFixture f(3);
    {
        // disp3 is given one stale row first. The fill object lives only in this block, so it is
        // done before the history is removed.
        TableFill fill = resetTable(f.store.tmpChartQuery, "disp3");
        fill.appendRow(std::vector<QVariant>{"old"});
    }
    f.folder.remove(f.folder.historyRelative());
    StatisticsWindow& w = f.open();
    EXPECT_EQ(statsControls::fromList(w)->count(), 0);
    // With no history the lists are empty and the label shows "Total" with no count. The stale row
    // is left untouched.
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total");
    EXPECT_EQ(tableText(f.store, "disp3").size(), 1u);
    f.page(StatsPageKind::Base);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total");
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(StatisticsWindow, EachPageShowsItsFreshlyFilledTable) {
    for (int digits : {3, 4}) {
        StatisticsWindowFixture f(digits);
        f.setNumbers(numbersOf(100, digits));
        StatisticsWindow& w = f.open();

        f.page(StatsPageKind::Base);
        grabIfAsked(&w, QString("analyze_base_pick%1").arg(digits));
        EXPECT_EQ(w.analyzeQuery()->table(), "BaseAnalyze");
        EXPECT_EQ(statsControls::baseGrid(w)->allRows(), 30);
        EXPECT_EQ(StatisticsWindowFixture::title(statsControls::baseGrid(w), 6), "Numbers Sum");
        EXPECT_EQ(statsControls::baseGrid(w)->columnWidth(0),
                  statsControls::distributionGrid(w)->columnWidth(0));
        EXPECT_GE(statsControls::baseGrid(w)->columnWidth(1), 40);
        EXPECT_GE(statsControls::baseGrid(w)->columnWidth(1),
                  statsControls::baseGrid(w)->fontMetrics().horizontalAdvance(" 0 0 0 0"));
        EXPECT_EQ(backgroundOf(statsControls::baseGrid(w), 0), tooltipColour());
        // Columns 1 to 11 all share the cream background.
        for (int c = 1; c < 12; ++c)
            EXPECT_EQ(backgroundOf(statsControls::baseGrid(w), c), kCream) << c;

        // Scrolled to the right, the dates stay in view.
        w.resize(600, 400);
        QCoreApplication::processEvents();
        statsControls::baseGrid(w)->horizontalScrollBar()->setValue(
            statsControls::baseGrid(w)->horizontalScrollBar()->maximum());
        // The FrozenColumn child keeps column 0 in view: same width and same cells as the grid's
        // date column.
        auto* frozen = statsControls::baseGrid(w)->findChild<FrozenColumn*>();
        ASSERT_TRUE(frozen);
        EXPECT_TRUE(frozen->isVisible());
        EXPECT_EQ(frozen->width(), statsControls::baseGrid(w)->columnWidth(0));
        EXPECT_EQ(frozen->model()->index(0, 0).data(),
                  statsControls::baseGrid(w)->model()->index(0, 0).data());
        EXPECT_GT(statsControls::baseGrid(w)->horizontalScrollBar()->value(), 0);
        grabIfAsked(&w, QString("analyze_base_scrolled_pick%1").arg(digits));
        // Set back to a larger size for the later pages and grabs.
        w.resize(900, 560);

        f.page(StatsPageKind::AC);
        grabIfAsked(&w, QString("analyze_ac_pick%1").arg(digits));
        EXPECT_EQ(w.analyzeQuery()->table(), "AC");
        EXPECT_EQ(statsControls::acGrid(w)->allRows(), 30);
        EXPECT_EQ(StatisticsWindowFixture::title(statsControls::acGrid(w), 2), "AC Value");
        // The Base Analyze rows of the last refresh stay.
        EXPECT_EQ(readTable(f.store, "BaseAnalyze").size(), 30u);

        f.page(StatsPageKind::Frequency);
        grabIfAsked(&w, QString("analyze_frequency_pick%1").arg(digits));
        EXPECT_EQ(w.analyzeQuery()->table(), "NumbersFrequency");
        EXPECT_EQ(statsControls::frequencyGrid(w)->allRows(), 10);
        // Pick-3 has no Thousand position to show.
        EXPECT_EQ(statsControls::frequencyGrid(w)->isColumnHidden(1), digits == 3);
        EXPECT_EQ(statsControls::frequencyGrid(w)->isColumnHidden(2), digits == 3);
        EXPECT_FALSE(statsControls::frequencyGrid(w)->isColumnHidden(3));
        EXPECT_TRUE(f.ui.errors().isEmpty());
    }
}

TEST(StatisticsWindow, FrequencyPageShowsSkipsMarksTheLongestAndGraphsThem) {
    for (int digits : {3, 4}) {
        StatisticsWindowFixture f(digits);
        f.setNumbers(numbersOf(100, digits));
        StatisticsWindow& w = f.open();
        f.page(StatsPageKind::Frequency);
        ResultGrid* grid = statsControls::frequencyGrid(w);
        ASSERT_EQ(grid->allRows(), 10);
        // rows holds the expected frequencies and skips for each digit, computed over the window's
        // own range.
        const std::vector<FrequencyRow> rows = numberFrequencies(w.range(), digits);
        const auto* colours = static_cast<ColumnColours*>(grid->itemDelegate());
        int marks = 0;
        for (int c = 1; c < grid->model()->columnCount(); ++c) {
            const QString title = StatisticsWindowFixture::title(grid, c);
            EXPECT_EQ(grid->isColumnHidden(c), digits == 3 && title.startsWith("Thousand"))
                << title.toStdString();
            // kPositionNames index 0 is Thousand, absent from Pick-3, so p runs 1 to 3 for three
            // digits and 0 to 3 for four. Only the skip column of each position is checked.
            for (int p = 4 - digits; p < 4; ++p) {
                if (title != QString(kPositionNames[p]) + " Skip")
                    continue;
                const std::vector<int> longest = longestCurrentSkipDigits(rows, p);
                ASSERT_FALSE(longest.empty());
                for (int d = 0; d < 10; ++d) {
                    EXPECT_EQ(StatisticsWindowFixture::cell(grid, d, c).toInt(),
                              rows[size_t(d)].skips[p].current);
                    // A digit is marked when it is among those with the longest current skip for
                    // the position. A tie marks several digits.
                    const bool marked =
                        std::find(longest.begin(), longest.end(), d) != longest.end();
                    EXPECT_EQ(colours->isMarked(d, c), marked) << title.toStdString() << d;
                    marks += marked;
                }
            }
        }
        // Every position has at least one longest skip, so there are at least as many marks as
        // digits.
        EXPECT_GE(marks, digits);
        grabIfAsked(&w, QString("analyze_frequency_skips_pick%1").arg(digits));

        // The graph of the chosen position's current skips, one point per digit.
        ASSERT_EQ(statsControls::skipPositionList(w)->count(), digits);
        EXPECT_EQ(statsControls::skipPositionList(w)->currentText(), "Units");
        // The list has one entry per position with Units at digits - 1, so digits - 2 selects Ten.
        statsControls::skipPositionList(w)->setCurrentIndex(digits - 2); // Ten
        statsControls::skipGraphButton(w)->click();
        GraphWindow& chart = f.graph;
        EXPECT_TRUE(chart.isVisible());
        EXPECT_EQ(chart.chart()->title(), "Number Frequency Graph(Ten Skip)");
        ASSERT_EQ(graphControls::series(chart)->count(), 10);
        for (int d = 0; d < 10; ++d)
            EXPECT_EQ(graphControls::series(chart)->at(d).y(), rows[size_t(d)].skips[2].current)
                << d;
        grabIfAsked(&chart, QString("skip_graph_pick%1").arg(digits));
        EXPECT_TRUE(f.ui.errors().isEmpty());
    }
}

TEST(StatisticsWindow, ARoutedPageChangeRefreshesOnce) {
    StatisticsWindowFixture f(3);
    f.setNumbers(numbersOf(100, 3));
    StatisticsWindow& w = f.open();
    QSignalSpy resets(w.analyzeQuery()->model(), &QAbstractItemModel::modelReset);
    // One full refresh sets how many model resets a single refresh makes.
    w.rangeChanged();
    const qsizetype perRefresh = resets.count();
    ASSERT_GT(perRefresh, 0);

    // As the main window routes "Base Analyze....": select the page, then the
    // "To" change.
    resets.clear();
    // Setting the page and then refreshing, as routed commands do, must refresh once and not
    // twice.
    w.setCurrentPage(StatsPageKind::Base);
    w.refreshSelectedPage();
    EXPECT_EQ(resets.count(), perRefresh);
    EXPECT_EQ(w.analyzeQuery()->table(), "BaseAnalyze");

    // A later command refreshes again, also on the same page.
    StatisticsWindowFixture::settle();
    resets.clear();
    w.refreshSelectedPage();
    EXPECT_EQ(resets.count(), perRefresh);
}

TEST(StatisticsWindow, ALineOfTheRangeThatIsNotADrawingIsNamed) {
    StatisticsWindowFixture f(3);
    Lines lines = historyOf(numbersOf(40, 3));
    lines[4] = "out of the range";
    lines[35] = "2/5/2024 1 x 3";
    f.folder.setHistory(lines);
    StatisticsWindow& w = f.open();
    const QString named = QString::fromStdString(f.folder.path(f.folder.historyRelative())) +
                          ", line 36: \"2/5/2024 1 x 3\": the date is not followed by 3 digits "
                          "0-9, each after one blank.";
    EXPECT_EQ(f.ui.errors(), QStringList{named});
    // A range with a broken line shows no rows. Going to Base reports the same error again.
    EXPECT_EQ(statsControls::distributionGrid(w)->allRows(), 0);
    f.page(StatsPageKind::Base);
    EXPECT_EQ(f.ui.errors(), (QStringList{named, named}));
    EXPECT_EQ(statsControls::baseGrid(w)->allRows(), 0);

    // A range without the broken line is analysed.
    lines[35] = "2/5/2024 1 2 3";
    f.folder.setHistory(lines);
    StatisticsWindowFixture::settle();
    w.refreshSelectedPage();
    EXPECT_EQ(f.ui.errors().size(), 2);
    EXPECT_EQ(statsControls::baseGrid(w)->allRows(), 30);
}

TEST(StatisticsWindow, DoubleClickPlotsTheSelectedColumn) {
    StatisticsWindowFixture f(3);
    f.setNumbers(numbersOf(100, 3));
    StatisticsWindow& w = f.open();
    f.page(StatsPageKind::Base);

    // "Date" and "Drawings" have no graph.
    for (int column : {0, 1}) {
        // Columns 0 and 1 have no graph, so the graph window stays hidden.
        w.selectFirstRow(statsControls::baseGrid(w), column);
        w.graphBaseColumn();
        EXPECT_FALSE(f.graph.isVisible()) << column;
    }
    w.selectFirstRow(statsControls::baseGrid(w), 6);
    w.graphBaseColumn();
    ASSERT_TRUE(f.graph.isVisible()) << f.ui.errors().join("; ").toStdString();
    EXPECT_TRUE(f.graph.windowTitle().startsWith(
        QString::fromStdString("Base Analyze Graph - " + appState().gameName + ": 30 drawings, ")))
        << f.graph.windowTitle().toStdString();
    EXPECT_EQ(f.graph.chart()->title(), "Base Analyze Graph(Numbers Sum)");
    ASSERT_EQ(graphControls::series(f.graph)->count(), 30);
    // Points in table order: the sum of the first drawing of the range.
    EXPECT_EQ(graphControls::series(f.graph)->at(0).y(),
              StatisticsWindowFixture::cell(statsControls::baseGrid(w), 0, 6).toInt());
    EXPECT_EQ(StatisticsWindowFixture::title(graphControls::totalsGrid(f.graph), 0), "Numbers Sum");
    // The totals are built in the graphtotal table through the store's tmpChartQuery.
    EXPECT_EQ(f.store.tmpChartQuery.table(), "graphtotal");

    // The selected column survives a refresh.
    w.rangeChanged();
    f.page(StatsPageKind::AC);
    w.selectFirstRow(statsControls::acGrid(w), 2);
    w.graphACColumn();
    EXPECT_TRUE(f.graph.windowTitle().startsWith("AC Value Graph - "));
    EXPECT_EQ(f.graph.chart()->title(), "AC Value Graph(AC Value)");
    f.page(StatsPageKind::Base);
    w.graphBaseColumn();
    EXPECT_EQ(f.graph.chart()->title(), "Base Analyze Graph(Numbers Sum)");
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(StatisticsWindow, FilterGraphButtonsSelectThePageAndColumnAndPlot) {
    StatisticsWindowFixture f(4);
    f.setNumbers(numbersOf(100, 4));
    StatisticsWindow& w = f.open();

    // The Number Sum filter selects row 0, column 6 of the Base grid and plots its 30 points.
    EXPECT_TRUE(w.showFilterGraph(Filter::NumberSum));
    EXPECT_EQ(w.currentPage(), StatsPageKind::Base);
    EXPECT_EQ(statsControls::baseGrid(w)->currentIndex(),
              statsControls::baseGrid(w)->model()->index(0, 6));
    ASSERT_TRUE(f.graph.isVisible());
    EXPECT_EQ(f.graph.chart()->title(), "Base Analyze Graph(Numbers Sum)");
    EXPECT_EQ(graphControls::series(f.graph)->count(), 30);

    // Odd and Even plot the columns that hold the counts.
    EXPECT_TRUE(w.showFilterGraph(Filter::OddNumberCount));
    EXPECT_EQ(f.graph.chart()->title(), "Base Analyze Graph(Odd Numbers Sum)");
    EXPECT_TRUE(w.showFilterGraph(Filter::ACValue));
    EXPECT_EQ(w.currentPage(), StatsPageKind::AC);
    EXPECT_EQ(f.graph.chart()->title(), "AC Value Graph(AC Value)");

    // The position filters, Thousand included, open the frequency page.
    f.graph.hide();
    for (Filter position : {Filter::Thousand, Filter::Ten}) {
        EXPECT_TRUE(w.showFilterGraph(position));
        EXPECT_EQ(w.currentPage(), StatsPageKind::Frequency);
        // Each position filter leaves the frequency grid on row 1.
        EXPECT_EQ(statsControls::frequencyGrid(w)->currentRowNumber(), 1);
        EXPECT_FALSE(f.graph.isVisible());
    }
    EXPECT_TRUE(f.ui.errors().isEmpty());
    // DeleteDrawings has no graph, so the call returns false.
    EXPECT_FALSE(w.showFilterGraph(Filter::DeleteDrawings));
}

TEST(StatisticsWindow, PopupMenuCopiesAndExportsTheActiveGrid) {
    StatisticsWindowFixture f(3);
    f.setNumbers(numbersOf(30, 3));
    StatisticsWindow& w = f.open();
    EXPECT_EQ(statsControls::gridMenu(w)->actions(),
              (QList<QAction*>{statsControls::copyItem(w), statsControls::toExcelItem(w),
                               statsControls::toTextItem(w)}));
    EXPECT_EQ(statsControls::copyItem(w)->text(), "Copy Selected ");

    f.page(StatsPageKind::AC);
    ResultGrid* grid = statsControls::acGrid(w);
    // Rows 0 and 1 by columns 1 and 2 are selected. Copy joins cells with tabs and ends each row
    // with CR LF.
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(0, 1), grid->model()->index(1, 2)),
        QItemSelectionModel::ClearAndSelect);
    statsControls::copyItem(w)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              StatisticsWindowFixture::cell(grid, 0, 1) + "\t" +
                  StatisticsWindowFixture::cell(grid, 0, 2) + "\r\n" +
                  StatisticsWindowFixture::cell(grid, 1, 1) + "\t" +
                  StatisticsWindowFixture::cell(grid, 1, 2) + "\r\n");

    // The frequency grid exports what it shows: no Thousand columns in Pick-3.
    f.page(StatsPageKind::Frequency);
    // The name is given without an extension, and the text export adds .txt.
    const std::string target = f.folder.dir() + "frequency";
    f.ui.fileAnswers = {QString::fromStdString(target)};
    statsControls::toTextItem(w)->trigger();
    const Lines saved = readLines(target + ".txt");
    // A header line plus the ten digit rows; the header holds no Thousand column because Pick-3
    // hides it.
    ASSERT_EQ(saved.size(), 11u);
    EXPECT_EQ(saved[0].find("Thousand"), std::string::npos);
    EXPECT_NE(saved[0].find("Hundred Count"), std::string::npos);
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(StatisticsWindow, F1OnAPageOpensTheManualPageItsTableNames) {
    StatisticsWindowFixture f(3);
    StatisticsWindow& w = f.open();
    for (const StatsPageInfo& info : statsPages()) {
        f.page(info.kind);
        // The active grid on each page must lead to the help page that statsPages lists for that
        // page.
        EXPECT_EQ(helpPageFor(nearestHelpTopic(w.activeGrid())), info.help) << info.caption;
    }
}

TEST(StatisticsWindow, ClosingClearsTheFlag) {
    StatisticsWindowFixture f(3);
    f.open();
    EXPECT_TRUE(f.host.isOpen(ChildWindow::Statistics));
    // Closing through the fixture clears the host's open flag for the statistics window.
    f.close();
    EXPECT_FALSE(f.host.isOpen(ChildWindow::Statistics));
}

TEST(StatisticsWindow, PatternPagesShowTheirFiguresTestsAndMarks) {
    // Thirty dates drawn twice a day, midday first: 60 drawings, the front
    // pair 12 in every midday drawing.
    StatisticsWindowFixture f(3);
    Lines lines;
    for (int day = 1; day <= 30; ++day) {
        // Every midday line is 1, 2 and the day mod 10, so each midday has the front pair 12.
        // Evening lines are day mod 7, day mod 9 and 5.
        lines.push_back("4/" + std::to_string(day) + "/2026 1 2 " + std::to_string(day % 10));
        lines.push_back("4/" + std::to_string(day) + "/2026 " + std::to_string(day % 7) + " " +
                        std::to_string(day % 9) + " 5");
    }
    f.folder.setHistory(lines);
    StatisticsWindow& w = f.open();
    // All covers the 60 drawings. A history with two draws a day enables the draw list.
    w.findChild<QPushButton*>("AllDrawingsButton")->click();
    ASSERT_TRUE(statsControls::drawList(w)->isEnabled());

    f.page(StatsPageKind::Pairs);
    ResultGrid* pairs = w.grid(StatsPageKind::Pairs);
    // pairsPage recomputes the expected grid over the same range, and titles and three sample rows
    // are compared.
    const StatsPage expected = pairsPage(w.range(), 3);
    ASSERT_EQ(pairs->model()->rowCount(), 100);
    for (int column = 0; column < pairs->model()->columnCount(); ++column) {
        EXPECT_EQ(f.title(pairs, column), expected.grids[0].titles[column]);
        for (int row : {0, 12, 55})
            EXPECT_EQ(f.cell(pairs, row, column), expected.grids[0].rows[size_t(row)][column]);
    }
    // 30 or more of 60 against 0.6: far above chance, and so marked.
    EXPECT_EQ(pairs->model()->index(12, 1).data(Qt::BackgroundRole).value<QColor>(), kAboveChance);
    EXPECT_TRUE(
        statsControls::verdicts(*statsControls::pairsPage(w))
            ->text()
            .startsWith(
                "Over 60 drawings the front pairs are less even than chance gives (p < 0.001)\n"));
    // Three tests and the longest skip of each kind of pair.
    EXPECT_EQ(statsControls::verdicts(*statsControls::pairsPage(w))->text().count('\n'), 5);
    EXPECT_TRUE(statsControls::verdicts(*statsControls::pairsPage(w))
                    ->text()
                    .contains("\nFront pairs: 00 02 04 and 67 more, away 60 drawings"));
    EXPECT_TRUE(statsControls::pairsPage(w)
                    ->findChild<QLabel*>("MarkLegend")
                    ->text()
                    .endsWith(kPageAlarmText));
    f.settle();
    grabIfAsked(&w, "analyze_pairs_pick3");

    // Evening alone: the midday pairs 12 leave the page.
    f.choose(statsControls::drawList(w), 2);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 30");
    EXPECT_EQ(statsControls::spanText(w)->text(), "30 evening drawings, 4/1/2026 to 4/30/2026");
    // Among evenings only day 29 gives 1 2, since 29 mod 7 is 1 and 29 mod 9 is 2.
    EXPECT_EQ(f.cell(pairs, 12, 1), "1"); // 4/29: 1 2 5

    f.page(StatsPageKind::Boxes);
    EXPECT_EQ(statsControls::boxesPage(w)->grid(0)->model()->rowCount(), 220);
    EXPECT_EQ(f.cell(statsControls::boxesPage(w)->grid(1), 0, 0), "6-way");
    EXPECT_TRUE(statsControls::verdicts(*statsControls::boxesPage(w))
                    ->text()
                    .contains("Over 30 drawings the box types are"));
    f.settle();
    grabIfAsked(&w, "analyze_boxes_pick3");

    f.page(StatsPageKind::Sums);
    EXPECT_EQ(statsControls::sumsPage(w)->grid(0)->model()->rowCount(), 28);
    EXPECT_EQ(statsControls::sumsPage(w)->grid(1)->model()->rowCount(), 10);
    EXPECT_EQ(f.title(statsControls::sumsPage(w)->grid(1), 0), "Root Sum");
    f.settle();
    grabIfAsked(&w, "analyze_sums_pick3");

    // The frequency page tests each position under its grid.
    f.page(StatsPageKind::Frequency);
    EXPECT_EQ(
        statsControls::frequencyVerdicts(w)->text().count("Over 30 drawings the digits of the "),
        3);
    // Beside chance: every evening drawing ends in 5, far above 3.0.
    ResultGrid* chance = statsControls::frequencyChance(w)->grid(0);
    EXPECT_EQ(f.title(chance, 8), "Units z");
    EXPECT_EQ(f.cell(chance, 5, 8), "16.4"); // 27 / sqrt(2.7)
    // A z this far above zero is coloured as above chance.
    EXPECT_EQ(chance->model()->index(5, 8).data(Qt::BackgroundRole).value<QColor>(), kAboveChance);
    f.settle();
    grabIfAsked(&w, "analyze_frequency_tests_pick3");

    // Both draws again, at the window's smallest.
    f.choose(statsControls::drawList(w), 0);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 60");
    f.page(StatsPageKind::Boxes);
    // At minimumSizeHint the Boxes and Pairs pages are grabbed to show their layout at the
    // window's smallest.
    w.resize(w.minimumSizeHint());
    f.settle();
    grabIfAsked(&w, "analyze_boxes_minimum");
    f.page(StatsPageKind::Pairs);
    f.settle();
    grabIfAsked(&w, "analyze_pairs_minimum");
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(StatisticsWindow, TheDrawChoiceWaitsForAHistoryDrawnTwiceADay) {
    StatisticsWindowFixture f(3);
    f.setNumbers(numbersOf(40, 3));
    StatisticsWindow& w = f.open();
    // A history from numbersOf leaves the draw list disabled. Sums then covers the usual 30
    // drawings.
    EXPECT_FALSE(statsControls::drawList(w)->isEnabled());
    f.page(StatsPageKind::Sums);
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 30");
    EXPECT_TRUE(statsControls::verdicts(*statsControls::sumsPage(w))
                    ->text()
                    .startsWith("Over 30 drawings the sums are"));
}
