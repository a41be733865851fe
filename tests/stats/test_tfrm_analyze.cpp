/*
 * Tests for the analyze window, each built on an AnalyzeWindow fixture for Pick-3 or Pick-4. A
 * test writes a drawing history into the fixture's folder, opens the window, then drives the
 * From/To lists, the pages, grid double clicks, the filter buttons and the popup actions. It
 * checks the grids, labels and stored tables against what it set up. The window shares state with
 * the tests through the globals frmChart, frmAnalyze and StatisticsWindowOpen, and the scripted
 * platform's errors() collects every message the window shows, so most tests end by requiring it
 * to be empty.
 */
#include "analyze_fixture.h"

#include "stats/analyze_refresh.h"
#include "stats/grid_dressing.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlQueryModel>

#include <gtest/gtest.h>

namespace {

// The static_cast does no check: the grid's delegate must really be a TColumnColours, or look()
// reads through a wrong type.
QColor backgroundOf(TDBGridEh* grid, int column) {
    return static_cast<TColumnColours*>(grid->itemDelegate())->look(column).background;
}
QColor textOf(TDBGridEh* grid, int column) {
    return static_cast<TColumnColours*>(grid->itemDelegate())->look(column).text;
}

// The line number is 1-based, as in the history file, and the result is the text before the first
// blank, which is the drawing's date. On a line with no blank, find gives npos and the whole line
// is returned.
QString date(const Lines& lines, size_t line) {
    return QString::fromStdString(lines[line - 1].substr(0, lines[line - 1].find(' ')));
}

} // namespace

TEST(AnalyzeWindow, ShowChoosesTheLastThirtyDrawingsAndDistributesTheirDigits) {
    for (int digits : {3, 4}) {
        AnalyzeWindow f(digits);
        f.setNumbers(numbersOf(100, digits));
        TfrmAnalyze& w = f.open();
        grabIfAsked(&w, QString("analyze_distribution_pick%1").arg(digits));
        const Lines lines = f.folder.read(f.folder.historyRelative());
        EXPECT_EQ(w.ComboBox1->count(), 100);
        EXPECT_EQ(w.ComboBox2->count(), 100);
        EXPECT_EQ(w.ComboBox1->maxVisibleItems(), 20);
        EXPECT_EQ(w.ComboBox1->currentText(), date(lines, 71));
        EXPECT_EQ(w.ComboBox2->currentText(), date(lines, 100));
        EXPECT_EQ(w.Label2->text(), "Total Drawings: 30");
        EXPECT_EQ(w.LMDPageControl->currentIndex(), 0);
        EXPECT_EQ(w.analyzeQuery()->table(), digits == 3 ? "disp3" : "disp4");

        // Date, then a block of ten digit columns per position.
        TDBGridEh* grid = w.zsDBGridEh;
        // One date column plus ten digit columns per position: 31 columns for Pick-3 and 41 for
        // Pick-4.
        ASSERT_EQ(grid->model()->columnCount(), 1 + 10 * digits);
        EXPECT_EQ(grid->allRows(), 30);
        EXPECT_EQ(AnalyzeWindow::cell(grid, 0, 0), date(lines, 71));
        EXPECT_EQ(AnalyzeWindow::title(grid, 0), "Date");
        // The designed width, or what a date needs in the grid's font.
        EXPECT_GE(grid->columnWidth(0), 55);
        EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance("12/31/2024"));
        EXPECT_EQ(backgroundOf(grid, 0), tooltipColour());
        // Each block of ten columns has one colour, chosen by (c - 1) / 10. For example, columns
        // 11-20 are sky blue, and the desktop colour is reached only by column 31 and above, which
        // exist in Pick-4 alone.
        const QColor blocks[] = {kMoneyGreen, kSkyBlue, kCream, desktopColour()};
        for (int c = 1; c <= 10 * digits; ++c) {
            // Titles cycle through the digits, so column 12 is titled "1".
            EXPECT_EQ(AnalyzeWindow::title(grid, c), QString::number((c - 1) % 10)) << c;
            EXPECT_EQ(grid->columnWidth(c), 13) << c;
            EXPECT_EQ(backgroundOf(grid, c), blocks[(c - 1) / 10]) << c;
            EXPECT_EQ(textOf(grid, c), kDigitRed) << c;
        }
        EXPECT_TRUE(f.ui.errors().isEmpty());
    }
}

// With 12 drawings there are fewer than thirty, so no From date is picked (index -1), To sits on
// the last date (index 11), and the range is empty.
TEST(AnalyzeWindow, AShortHistoryStartsWithNoFromDateAndAnEmptyRange) {
    AnalyzeWindow f(3);
    f.setNumbers(numbersOf(12, 3));
    TfrmAnalyze& w = f.open();
    EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(w.ComboBox1->currentText(), "");
    EXPECT_EQ(w.ComboBox2->currentIndex(), 11);
    EXPECT_EQ(w.Label2->text(), "Total Drawings: 0");
    EXPECT_EQ(w.zsDBGridEh->allRows(), 0);
    // Without drawings the digit columns are not dressed.
    EXPECT_EQ(AnalyzeWindow::title(w.zsDBGridEh, 1), "Hu0");

    // Picking a From date refreshes the page over the new range.
    f.choose(w.ComboBox1, 2);
    EXPECT_EQ(w.Label2->text(), "Total Drawings: 10");
    EXPECT_EQ(w.zsDBGridEh->allRows(), 10);
    EXPECT_EQ(AnalyzeWindow::title(w.zsDBGridEh, 1), "0");
    // The To list has the same handler: To before From runs to the end.
    f.choose(w.ComboBox2, 0);
    EXPECT_EQ(w.Label2->text(), "Total Drawings: 10");
    f.choose(w.ComboBox2, 4);
    EXPECT_EQ(w.Label2->text(), "Total Drawings: 3");
    EXPECT_EQ(w.Range().DateTexts.back(), "1/5/2024");
}

TEST(AnalyzeWindow, WithoutAHistoryNothingIsComputed) {
    AnalyzeWindow f(3);
    {
        // The braces end the fill's scope before the history is removed and the window opens,
        // leaving one stale "old" row in disp3.
        TableFill fill = ResetTable(f.store.tmpChartQuery, "disp3");
        fill.AppendRow(std::vector<QVariant>{"old"});
    }
    f.folder.remove(f.folder.historyRelative());
    TfrmAnalyze& w = f.open();
    EXPECT_EQ(w.ComboBox1->count(), 0);
    EXPECT_EQ(w.Label2->text(), "Total");
    // Without a history nothing is recomputed: the stale row stays, and the label keeps its bare
    // "Total" even after a page change.
    EXPECT_EQ(tableText(f.store, "disp3").size(), 1u);
    f.page(kBasePage);
    EXPECT_EQ(w.Label2->text(), "Total");
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(AnalyzeWindow, EachPageShowsItsFreshlyFilledTable) {
    for (int digits : {3, 4}) {
        AnalyzeWindow f(digits);
        f.setNumbers(numbersOf(100, digits));
        TfrmAnalyze& w = f.open();

        f.page(kBasePage);
        grabIfAsked(&w, QString("analyze_base_pick%1").arg(digits));
        EXPECT_EQ(w.analyzeQuery()->table(), "BaseAnalyze");
        EXPECT_EQ(w.baDBGridEh->allRows(), 30);
        EXPECT_EQ(AnalyzeWindow::title(w.baDBGridEh, 6), "Numbers Sum");
        // The Base Analyze date column takes the same width as the distribution grid's date
        // column.
        EXPECT_EQ(w.baDBGridEh->columnWidth(0), w.zsDBGridEh->columnWidth(0));
        EXPECT_GE(w.baDBGridEh->columnWidth(1), 40);
        EXPECT_GE(w.baDBGridEh->columnWidth(1),
                  w.baDBGridEh->fontMetrics().horizontalAdvance(" 0 0 0 0"));
        EXPECT_EQ(backgroundOf(w.baDBGridEh, 0), tooltipColour());
        for (int c = 1; c < 12; ++c)
            EXPECT_EQ(backgroundOf(w.baDBGridEh, c), kCream) << c;

        // Scrolled to the right, the dates stay in view.
        w.resize(600, 400);
        QCoreApplication::processEvents();
        w.baDBGridEh->horizontalScrollBar()->setValue(
            w.baDBGridEh->horizontalScrollBar()->maximum());
        auto* frozen = w.baDBGridEh->findChild<TFrozenColumn*>();
        ASSERT_TRUE(frozen);
        EXPECT_TRUE(frozen->isVisible());
        EXPECT_EQ(frozen->width(), w.baDBGridEh->columnWidth(0));
        // The frozen column reads the same model, so its first cell is the grid's first date.
        EXPECT_EQ(frozen->model()->index(0, 0).data(), w.baDBGridEh->model()->index(0, 0).data());
        EXPECT_GT(w.baDBGridEh->horizontalScrollBar()->value(), 0);
        grabIfAsked(&w, QString("analyze_base_scrolled_pick%1").arg(digits));
        w.resize(900, 560);

        f.page(kACPage);
        grabIfAsked(&w, QString("analyze_ac_pick%1").arg(digits));
        EXPECT_EQ(w.analyzeQuery()->table(), "AC");
        EXPECT_EQ(w.acDBGridEh->allRows(), 30);
        EXPECT_EQ(AnalyzeWindow::title(w.acDBGridEh, 2), "AC Value");
        // The Base Analyze rows of the last refresh stay.
        EXPECT_EQ(ReadTable(f.store, "BaseAnalyze").size(), 30u);

        f.page(kFrequencyPage);
        grabIfAsked(&w, QString("analyze_frequency_pick%1").arg(digits));
        EXPECT_EQ(w.analyzeQuery()->table(), "NumbersFrequency");
        EXPECT_EQ(w.nfDBGridEh->allRows(), 10);
        // Pick-3 has no Thousand position to show.
        EXPECT_EQ(w.nfDBGridEh->isColumnHidden(1), digits == 3);
        EXPECT_EQ(w.nfDBGridEh->isColumnHidden(2), digits == 3);
        EXPECT_FALSE(w.nfDBGridEh->isColumnHidden(3));
        EXPECT_TRUE(f.ui.errors().isEmpty());
    }
}

TEST(AnalyzeWindow, ARoutedPageChangeRefreshesOnce) {
    AnalyzeWindow f(3);
    f.setNumbers(numbersOf(100, 3));
    TfrmAnalyze& w = f.open();
    // A refresh is measured by counting the modelReset signals of the shared query model.
    // perRefresh is what one direct change handler call emits, and later steps must match that
    // count exactly.
    QSignalSpy resets(w.analyzeQuery()->model(), &QAbstractItemModel::modelReset);
    w.ComboBox1Change();
    const qsizetype perRefresh = resets.count();
    ASSERT_GT(perRefresh, 0);

    // As the main window routes "Base Analyze....": select the page, then the
    // "To" change.
    resets.clear();
    // Selecting the page and then calling the To handler must together refresh only once, so the
    // page change and the handler do not each redo the work.
    w.LMDPageControl->setCurrentIndex(kBasePage);
    w.ComboBox2Change();
    EXPECT_EQ(resets.count(), perRefresh);
    EXPECT_EQ(w.analyzeQuery()->table(), "BaseAnalyze");

    // A later command refreshes again, also on the same page.
    AnalyzeWindow::settle();
    resets.clear();
    w.ComboBox2Change();
    EXPECT_EQ(resets.count(), perRefresh);
}

TEST(AnalyzeWindow, ALineOfTheRangeThatIsNotADrawingIsNamed) {
    AnalyzeWindow f(3);
    Lines lines = historyOf(numbersOf(40, 3));
    lines[4] = "out of the range";
    lines[35] = "2/5/2024 1 x 3";
    f.folder.setHistory(lines);
    TfrmAnalyze& w = f.open();
    const QString named = QString::fromStdString(f.folder.path(f.folder.historyRelative())) +
                          ", line 36: \"2/5/2024 1 x 3\": the date is not followed by 3 digits "
                          "0-9, each after one blank.";
    EXPECT_EQ(f.ui.errors(), QStringList{named});
    EXPECT_EQ(w.zsDBGridEh->allRows(), 0);
    f.page(kBasePage);
    // Each refresh over the broken range names the line once more, once at opening and once on the
    // page change, and each leaves the grid empty.
    EXPECT_EQ(f.ui.errors(), (QStringList{named, named}));
    EXPECT_EQ(w.baDBGridEh->allRows(), 0);

    // A range without the broken line is analysed.
    lines[35] = "2/5/2024 1 2 3";
    f.folder.setHistory(lines);
    AnalyzeWindow::settle();
    w.ComboBox2Change();
    // With the line repaired, the refresh adds no error and fills all 30 rows.
    EXPECT_EQ(f.ui.errors().size(), 2);
    EXPECT_EQ(w.baDBGridEh->allRows(), 30);
}

TEST(AnalyzeWindow, DoubleClickPlotsTheSelectedColumn) {
    AnalyzeWindow f(3);
    f.setNumbers(numbersOf(100, 3));
    TfrmAnalyze& w = f.open();
    f.page(kBasePage);

    // "Date" and "Drawings" have no graph.
    for (int column : {0, 1}) {
        w.selectFirstRow(w.baDBGridEh, column);
        w.baDBGridEhDblClick();
        // frmChart may still be null here, because no graph has been asked for yet.
        EXPECT_TRUE(!frmChart || !frmChart->isVisible()) << column;
    }
    w.selectFirstRow(w.baDBGridEh, 6);
    w.baDBGridEhDblClick();
    // Column 6 is the first graphed one, and the joined errors explain a missing chart window if
    // this fails.
    ASSERT_TRUE(frmChart) << f.ui.errors().join("; ").toStdString();
    EXPECT_TRUE(frmChart->isVisible());
    EXPECT_EQ(frmChart->windowTitle(), "Base Analyze Graph");
    EXPECT_EQ(frmChart->chart()->title(), "Base Analyze Graph(Numbers Sum)");
    ASSERT_EQ(frmChart->Series31->count(), 30);
    // Points in table order: the sum of the first drawing of the range.
    EXPECT_EQ(frmChart->Series31->at(0).y(), AnalyzeWindow::cell(w.baDBGridEh, 0, 6).toInt());
    EXPECT_EQ(AnalyzeWindow::title(frmChart->DBGridEh, 0), "Numbers Sum");
    // The plotted values are staged in the chart query's graphtotal table.
    EXPECT_EQ(f.store.tmpChartQuery.table(), "graphtotal");

    // The selected column survives a refresh.
    w.ComboBox1Change();
    f.page(kACPage);
    w.selectFirstRow(w.acDBGridEh, 2);
    w.acDBGridEhDblClick();
    EXPECT_EQ(frmChart->windowTitle(), "AC Value Graph");
    EXPECT_EQ(frmChart->chart()->title(), "AC Value Graph(AC Value)");
    f.page(kBasePage);
    w.baDBGridEhDblClick();
    EXPECT_EQ(frmChart->chart()->title(), "Base Analyze Graph(Numbers Sum)");
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(AnalyzeWindow, FilterGraphButtonsSelectThePageAndColumnAndPlot) {
    AnalyzeWindow f(4);
    f.setNumbers(numbersOf(100, 4));
    TfrmAnalyze& w = f.open();

    // Filter 8 selects the Base page, puts the current cell on row 0, column 6, and plots that
    // column.
    EXPECT_TRUE(w.ShowFilterGraph(8)); // "Number Sum"
    EXPECT_EQ(w.LMDPageControl->currentIndex(), kBasePage);
    EXPECT_EQ(w.baDBGridEh->currentIndex(), w.baDBGridEh->model()->index(0, 6));
    ASSERT_TRUE(frmChart && frmChart->isVisible());
    EXPECT_EQ(frmChart->chart()->title(), "Base Analyze Graph(Numbers Sum)");
    EXPECT_EQ(frmChart->Series31->count(), 30);

    // Odd and Even plot the columns that hold the counts.
    EXPECT_TRUE(w.ShowFilterGraph(11));
    EXPECT_EQ(frmChart->chart()->title(), "Base Analyze Graph(Odd Numbers Sum)");
    EXPECT_TRUE(w.ShowFilterGraph(14));
    EXPECT_EQ(w.LMDPageControl->currentIndex(), kACPage);
    EXPECT_EQ(frmChart->chart()->title(), "AC Value Graph(AC Value)");

    // The position filters, Thousand included, open the frequency page.
    frmChart->hide();
    // Filters 0 and 2 each move to the frequency page and select row 1, but they plot nothing: the
    // hidden chart stays hidden. Filter 15 is refused with false.
    for (int position : {0, 2}) {
        EXPECT_TRUE(w.ShowFilterGraph(position));
        EXPECT_EQ(w.LMDPageControl->currentIndex(), kFrequencyPage);
        EXPECT_EQ(w.nfDBGridEh->currentRow1(), 1);
        EXPECT_FALSE(frmChart->isVisible());
    }
    EXPECT_TRUE(f.ui.errors().isEmpty());
    EXPECT_FALSE(w.ShowFilterGraph(15));
}

TEST(AnalyzeWindow, PopupMenuCopiesAndExportsTheActiveGrid) {
    AnalyzeWindow f(3);
    f.setNumbers(numbersOf(30, 3));
    TfrmAnalyze& w = f.open();
    // The popup holds exactly these three actions, in this order.
    EXPECT_EQ(w.PopupMenu2->actions(),
              (QList<QAction*>{w.DtkDBGridEh1, w.SaveToExcel2, w.SaveToTxt2}));
    EXPECT_EQ(w.DtkDBGridEh1->text(), "Copy Selected ");

    f.page(kACPage);
    TDBGridEh* grid = w.acDBGridEh;
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(0, 1), grid->model()->index(1, 2)),
        QItemSelectionModel::ClearAndSelect);
    w.DtkDBGridEh1->trigger();
    // Copy writes the selected cells with a tab between the cells of a row and CR LF after every
    // row, including the last.
    EXPECT_EQ(QApplication::clipboard()->text(), AnalyzeWindow::cell(grid, 0, 1) + "\t" +
                                                     AnalyzeWindow::cell(grid, 0, 2) + "\r\n" +
                                                     AnalyzeWindow::cell(grid, 1, 1) + "\t" +
                                                     AnalyzeWindow::cell(grid, 1, 2) + "\r\n");

    // The frequency grid exports what it shows: no Thousand columns in Pick-3.
    f.page(kFrequencyPage);
    const std::string target = f.folder.dir() + "frequency";
    // The file answer has no extension, and the text export appends ".txt" to it.
    f.ui.fileAnswers = {QString::fromStdString(target)};
    w.SaveToTxt2->trigger();
    const Lines saved = readLines(target + ".txt");
    // The 11 lines are a header plus the grid's 10 rows, and the header has no Thousand column
    // because Pick-3 hides it.
    ASSERT_EQ(saved.size(), 11u);
    EXPECT_EQ(saved[0].find("Thousand"), std::string::npos);
    EXPECT_NE(saved[0].find("Hundred Count"), std::string::npos);
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(AnalyzeWindow, ClosingClearsTheFlag) {
    AnalyzeWindow f(3);
    f.open();
    // Opening sets the global flag, and closing clears both the flag and the frmAnalyze pointer.
    EXPECT_TRUE(StatisticsWindowOpen);
    f.close();
    EXPECT_FALSE(StatisticsWindowOpen);
    EXPECT_EQ(frmAnalyze, nullptr);
}
