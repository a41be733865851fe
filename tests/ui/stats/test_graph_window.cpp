/*
 * Drives GraphWindow through GraphWindowFixture, which makes one window over a three-digit
 * StatsFolder and a ScriptedPlatform that supplies file names and yes/no answers. The tests plot
 * values, then work the window's buttons, keys and mouse. They check the axis ranges, the series,
 * the page label, the totals grid, the cross, and the saved and printed pictures. plot() hands
 * labelled values straight to the window. expectSeriesFollowsRange compares the series with
 * chartPointsShown for the current x range, so paging and zoom are judged by the points the series
 * keeps. The graphControls helpers reach the window's children by name.
 */
#include "ui/stats/graph_window.h"

#include "logic/core/app_state.h"
#include "logic/stats/analyze_refresh.h"
#include "logic/stats/stats_fixture.h"
#include "support/grab.h"
#include "support/graph_controls.h"
#include "support/scripted_platform.h"
#include "support/wait_for.h"
#include "ui/stats/show_column_graph.h"
#include "ui/widgets/chart_view.h"
#include "ui/widgets/result_grid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegion>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <memory>

using namespace graphControls;

namespace {

// The graph window on a fresh store, as start-up creates it.
struct GraphWindowFixture : StatsFolder {
    // Base classes are built before members, and ui is declared before window, so the folder and
    // the scripted platform exist when the window is made. The window is destroyed before both.
    GraphWindowFixture() : StatsFolder(3), window(std::make_unique<GraphWindow>()) {}
    GraphWindow& w() { return *window; }

    // Plots `count` points with values cycling 0..9 and dated d0, d1, ...
    void plot(int count) {
        QStringList labels;
        std::vector<int> values;
        for (int i = 0; i < count; ++i) {
            labels << QString("d%1").arg(i);
            values.push_back(i % 10);
        }
        w().plot(labels, values);
    }
    // Returned as an AxisRange so it can be compared directly with chartPageRange for a given page
    // and point count.
    AxisRange xRange() { return {axisX(w())->min(), axisX(w())->max()}; }
    // The series holds the points of the range shown, one beyond each end, of
    // the values plot() gave.
    void expectSeriesFollowsRange(int count) {
        // span.first is the first index held and span.end is one past the last. Point k of the
        // series must be index span.first + k, so a series cut down to the visible range is
        // checked point by point.
        const PointSpan span = chartPointsShown(xRange(), count);
        ASSERT_EQ(series(w())->count(), span.end - span.first);
        for (int i = span.first; i < span.end; ++i)
            EXPECT_EQ(series(w())->at(i - span.first), QPointF(i, i % 10)) << i;
    }

    ScriptedPlatform ui;
    std::unique_ptr<GraphWindow> window;
};

// The mouse moves over a widget, no button pressed.
void moveMouse(QWidget* widget, const QPoint& at) {
    // Passes both the local and the global position. sendEvent delivers at once, not through the
    // queue, so the cross has moved when this returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Gathers what a widget repaints.
struct PaintedRegion : QObject {
    QRegion region;
    // Returns false so each paint still reaches the widget; the filter only adds up the regions of
    // paint events.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

TEST(GraphWindow, StartsHiddenWithItsCaptionAndControls) {
    GraphWindowFixture f;
    GraphWindow& w = f.w();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Graph");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // The chart opens with a silver background and a blue title before anything is plotted.
    EXPECT_EQ(w.chart()->backgroundBrush().color(), QColor(192, 192, 192));
    EXPECT_EQ(w.chart()->titleBrush().color(), QColor(0, 0, 255));
    // No mouse move has happened yet, so the cross has x at -1.
    EXPECT_EQ(chartView(w)->cross.x, -1);
    EXPECT_EQ(chartView(w)->viewport()->cursor().shape(), Qt::CrossCursor);
    const std::pair<QToolButton*, const char*> hints[] = {{zoomInButton(w), "Zoom in"},
                                                          {zoomOutButton(w), "Zoom out"},
                                                          {previousButton(w), "Last one page"},
                                                          {nextButton(w), "Next page"},
                                                          {saveButton(w), "Save graph to file"},
                                                          {printButton(w), "Print graph"},
                                                          {hideTableButton(w), "Hide"},
                                                          {showTableButton(w), "Show"},
                                                          {closeButton(w), "Close"}};
    for (const auto& [button, hint] : hints)
        EXPECT_EQ(button->toolTip(), hint) << button->objectName().toStdString();
    // The status tip keeps a trailing blank that the tooltip does not have.
    EXPECT_EQ(zoomInButton(w)->statusTip(), "Zoom in ");
    EXPECT_FALSE(crossCheck(w)->isChecked());
    // The totals grid always shows its vertical scroll bar, even with few rows.
    EXPECT_EQ(totalsGrid(w)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// The five drawings have digit sums 1+2+3=6, 9+9+9=27, 0+0+7=7, 4+5+0=9 and 1+1+1=3, which are the
// points checked below.
TEST(GraphWindow, ShowColumnGraphPlotsTheColumnAndListsItsTotals) {
    GraphWindowFixture f;
    f.setNumbers({"123", "999", "007", "450", "111"});
    DrawingRange range;
    // The Base page is refreshed over all five drawings before its column is graphed. The second
    // list gives the range's first date and another text.
    ASSERT_TRUE(refreshAnalyzePage(f.analyzeQuery, StatsPageKind::Base, f.historyPath(), 3,
                                   {"1/1/2024", "x"}, range));
    showColumnGraph(f.w(), StatsPageKind::Base, 3, "Numbers Sum");
    GraphWindow& w = f.w();
    grabIfAsked(&w, "chart_base_numbers_sum");
    EXPECT_TRUE(w.isVisible());
    // The caption names the game and the drawings.
    EXPECT_EQ(w.windowTitle().toStdString(),
              "Base Analyze Graph - " + appState().gameName + ": 5 drawings, 1/1/2024 to 1/5/2024");
    EXPECT_EQ(w.chart()->title(), "Base Analyze Graph(Numbers Sum)");
    // Points run left to right in table order, each labelled with its date.
    ASSERT_EQ(series(w)->count(), 5);
    const int sums[] = {6, 27, 7, 9, 3};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(series(w)->at(i), QPointF(i, sums[i])) << i;
    EXPECT_EQ(chartView(w)->labels,
              (QStringList{"1/1/2024", "1/2/2024", "1/3/2024", "1/4/2024", "1/5/2024"}));
    // The table beside it: the totals, titled by the column.
    ResultGrid* grid = totalsGrid(w);
    // Five value rows, then six rows of summary figures below them.
    ASSERT_EQ(grid->allRows(), 5 + 6);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Numbers Sum");
    EXPECT_GE(grid->columnWidth(0), 50);
    // At least the designed 50 pixels, and wide enough for the longest label in the grid's own
    // font.
    EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance("Max Frequency"));
    EXPECT_EQ(grid->horizontalHeader()->font().pointSize(), 8);
    // Row 0 holds the sum 3, found in one drawing of five, so its share is 1 / 5 = 20.00%.
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "3");
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), "20.00%");
    EXPECT_EQ(grid->model()->index(5, 1).data().toString(), "5");
    // Row 10 holds the mean of the sums, (6 + 27 + 7 + 9 + 3) / 5 = 52 / 5 = 10.40, with two
    // decimals. Row 5 holds the drawing count, 5.
    EXPECT_EQ(grid->model()->index(10, 1).data().toString(), "10.40");
}

// At fifty points a page, 120 points need three pages, since 120 / 50 = 2.4 is rounded up.
TEST(GraphWindow, PagesHoldFiftyPoints) {
    GraphWindowFixture f;
    f.plot(120);
    GraphWindow& w = f.w();
    EXPECT_EQ(w.pageCount(), 3);
    // A graph opens on the newest drawings.
    EXPECT_EQ(w.page(), 3);
    EXPECT_EQ(f.xRange(), chartPageRange(3, 120));
    EXPECT_EQ(pageLabel(w)->text(), "Page 3 of 3");
    f.expectSeriesFollowsRange(120);
    // Next and Previous stop at the ends and do not wrap around.
    nextButton(w)->click(); // nothing after the last page
    EXPECT_EQ(w.page(), 3);
    firstButton(w)->click();
    EXPECT_EQ(w.page(), 1);
    previousButton(w)->click(); // nothing before page 1
    EXPECT_EQ(w.page(), 1);
    EXPECT_EQ(f.xRange(), chartPageRange(1, 120));
    nextButton(w)->click();
    EXPECT_EQ(f.xRange(), chartPageRange(2, 120));
    EXPECT_EQ(pageLabel(w)->text(), "Page 2 of 3");
    f.expectSeriesFollowsRange(120);
    // Home and End, wherever the focus is in the window.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Focus sits on the totals grid, a child, to show Home and End are handled for the whole
    // window and not only by the chart.
    totalsGrid(w)->setFocus();
    QTest::keyClick(totalsGrid(w), Qt::Key_End);
    EXPECT_EQ(w.page(), 3);
    QTest::keyClick(totalsGrid(w), Qt::Key_Home);
    EXPECT_EQ(w.page(), 1);
    lastButton(w)->click();
    EXPECT_EQ(w.page(), 3);

    // A new graph of one page shows it whole.
    f.plot(30);
    EXPECT_EQ(w.page(), 1);
    EXPECT_EQ(f.xRange(), chartPageRange(1, 30));
    f.expectSeriesFollowsRange(30);
}

TEST(GraphWindowFixture, DatesAreRepaintedWhenPagingOrZoomMovesTheAxis) {
    GraphWindowFixture f;
    f.plot(120);
    GraphWindow& w = f.w();
    w.resize(700, 420);
    w.show();
    // plotRect is invalid until the chart has been laid out, so the test waits before measuring
    // where the dates go.
    ASSERT_TRUE(waitFor([&] { return chartView(w)->plotRect().isValid(); }));
    const QRect plot = chartView(w)->plotRect();
    // The strip under the plot where the dates are written.
    const QRect dates(plot.left(), plot.bottom() + 6, plot.width(), 10);
    PaintedRegion painted;
    // The filter sees every paint of the viewport, so painted gathers what each click caused to be
    // redrawn.
    chartView(w)->viewport()->installEventFilter(&painted);
    for (QToolButton* button :
         {nextButton(w), zoomInButton(w), zoomOutButton(w), previousButton(w)}) {
        // Cleared for each button, so every click has to cause its own repaint of the strip.
        painted.region = {};
        button->click();
        // Subtracting what was painted from the strip leaves nothing only when the whole strip has
        // been redrawn. The button's name tells which click failed.
        EXPECT_TRUE(waitFor([&] { return (QRegion(dates) - painted.region).isEmpty(); }))
            << button->objectName().toStdString();
    }
    grabIfAsked(&w, "chart_page_one_after_paging");
}

// Zoom in keeps 0.7 of the width, and the expected 0.91 after zooming out implies a factor of 1.3,
// since 0.7 × 1.3 = 0.91. The y axis height scales by the same 0.91.
TEST(GraphWindowFixture, ZoomInThenOutLeavesNinetyOnePerCentOfTheWidth) {
    GraphWindowFixture f;
    f.plot(30);
    GraphWindow& w = f.w();
    const AxisRange first = f.xRange();
    const double height = axisY(w)->max() - axisY(w)->min();
    zoomInButton(w)->click();
    EXPECT_NEAR(f.xRange().max - f.xRange().min, 0.7 * (first.max - first.min), 1e-9);
    zoomOutButton(w)->click();
    EXPECT_NEAR(f.xRange().max - f.xRange().min, 0.91 * (first.max - first.min), 1e-9);
    EXPECT_NEAR(axisY(w)->max() - axisY(w)->min(), 0.91 * height, 1e-9);
}

// The short waits let the event loop run between clicks and after the second plot. Anything queued
// by the earlier zooms is processed before the series is checked against the range.
TEST(GraphWindow, ZoomAndASecondGraphWhileTheEventLoopRuns) {
    GraphWindowFixture f;
    f.w().show();
    f.plot(30);
    for (QToolButton* zoom :
         {zoomInButton(f.w()), zoomInButton(f.w()), zoomOutButton(f.w()), zoomInButton(f.w())}) {
        zoom->click();
        QTest::qWait(50);
    }
    f.plot(120);
    QTest::qWait(300);
    zoomInButton(f.w())->click();
    QTest::qWait(300);
    f.expectSeriesFollowsRange(120);
    // Zoomed out past both ends, every point is there.
    for (int i = 0; i < 8; ++i)
        zoomOutButton(f.w())->click();
    EXPECT_LT(f.xRange().min, 0);
    f.expectSeriesFollowsRange(120);
    EXPECT_EQ(series(f.w())->count(), 120);
}

TEST(GraphWindow, CrossFollowsTheMouseInsideThePlot) {
    GraphWindowFixture f;
    f.plot(30);
    GraphWindow& w = f.w();
    w.resize(700, 420);
    w.show();
    // Lets the shown window lay out so plotRect is valid before it is read.
    QCoreApplication::processEvents();
    const QRect plot = chartView(w)->plotRect();
    ASSERT_TRUE(plot.isValid());
    const QPoint inside = plot.center();

    // Unchecked: the mouse draws nothing.
    moveMouse(chartView(w)->viewport(), inside);
    EXPECT_FALSE(chartView(w)->cross.shown());

    crossCheck(w)->click();
    moveMouse(chartView(w)->viewport(), inside);
    // Once the box is checked, the cross sits exactly on the mouse position in viewport
    // coordinates.
    EXPECT_EQ(QPoint(chartView(w)->cross.x, chartView(w)->cross.y), inside);
    // The cross shows in the mask's colour over the silver background.
    const QImage picture = chartView(w)->grab().toImage();
    // A point on the vertical line of the cross, 3 pixels under the plot's top and clear of its
    // horizontal line.
    const QPoint onLine(inside.x(), plot.top() + 3);
    // The grab is in device pixels, so the logical point is scaled by the image's device pixel
    // ratio before the pixel is read.
    EXPECT_EQ(picture.pixelColor(onLine * picture.devicePixelRatio()), QColor(255, 255, 0));
    grabIfAsked(&w, "chart_cross");

    // A move outside the plot hides the cross, and the next move inside shows it again at the new
    // point.
    moveMouse(chartView(w)->viewport(), QPoint(2, 2)); // outside the plot
    EXPECT_FALSE(chartView(w)->cross.shown());
    moveMouse(chartView(w)->viewport(), inside + QPoint(5, 5));
    EXPECT_EQ(QPoint(chartView(w)->cross.x, chartView(w)->cross.y), inside + QPoint(5, 5));

    // Unchecking hides the cross at once, and later moves do not bring it back.
    crossCheck(w)->click();
    EXPECT_FALSE(chartView(w)->cross.shown());
    moveMouse(chartView(w)->viewport(), inside);
    EXPECT_FALSE(chartView(w)->cross.shown());
}

// The name is chosen with .BMP in capitals, and the file written is that name with .bmp added. An
// upper-case extension does not count as the bitmap one.
TEST(GraphWindow, PictureIsSavedAsABitmapWithTheExtensionRule) {
    GraphWindowFixture f;
    f.plot(30);
    GraphWindow& w = f.w();
    w.resize(640, 400);
    const std::string chosen = f.folder.dir() + "graph.BMP";
    f.ui.fileAnswers = {QString::fromStdString(chosen)};
    saveButton(w)->click();
    EXPECT_EQ(f.ui.fileAsks.back().filter, "Bitmaps (*.bmp)|*.bmp");
    const QString written = QString::fromStdString(chosen + ".bmp");
    QImage picture;
    ASSERT_TRUE(picture.load(written, "BMP"));
    // The bitmap has the chart view's size, not the window's.
    EXPECT_EQ(picture.size(), chartView(w)->size());

    // An existing file is replaced only on Yes.
    QFile::remove(written);
    // The file the save would write already exists and holds known bytes.
    f.folder.writeBytes("graph.BMP.bmp", "keep");
    f.ui.fileAnswers = {QString::fromStdString(chosen)};
    saveButton(w)->click();
    // The question appears with a warning icon. With no yes queued, the file keeps its bytes.
    EXPECT_EQ(f.ui.questions(), QStringList{"File exists replace it? "});
    EXPECT_EQ(f.ui.shown.back().caption, "Replace?");
    EXPECT_EQ(f.ui.shown.back().icon, Platform::Icon::Warning);
    EXPECT_EQ(f.folder.bytes("graph.BMP.bmp"), "keep");
    f.ui.fileAnswers = {QString::fromStdString(chosen)};
    // With Yes queued, the same save replaces the file with a loadable bitmap.
    f.ui.yesNoAnswers = {true};
    saveButton(w)->click();
    EXPECT_TRUE(picture.load(written, "BMP"));

    // A cancelled dialog saves nothing.
    saveButton(w)->click();
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(GraphWindow, PrintingDrawsTheChartOnThePage) {
    GraphWindowFixture f;
    // A long history: the highest value on the first page, the lowest on the last.
    QStringList labels;
    std::vector<int> values;
    for (int i = 0; i < 2000; ++i) {
        labels << QString("d%1").arg(i);
        // Index 20 holds the peak 27 and index 1990 the low 0. The rest run 10 to 14, from 10 + i
        // % 5.
        values.push_back(i == 20 ? 27 : i == 1990 ? 0 : 10 + i % 5);
    }
    f.w().plot(labels, values);
    f.w().resize(700, 420);
    f.w().show();
    ASSERT_TRUE(waitFor([&] { return chartView(f.w())->plotRect().isValid(); }));
    QCoreApplication::processEvents(); // shown and settled, as a person sees it
    // Every page shows every point of it inside the value axis.
    for (int page : {40, 20, 1}) {
        while (f.w().page() > page)
            previousButton(f.w())->click();
        for (int i = 0; i < series(f.w())->count(); ++i) {
            const double y = series(f.w())->at(i).y();
            EXPECT_TRUE(axisY(f.w())->min() < y && y < axisY(f.w())->max()) << page << ": " << y;
        }
    }
    // Printed straight after the page turned, before the window laid itself out.
    const QString pdf = QString::fromStdString(f.folder.dir() + "graph.pdf");
    // A high-resolution PDF printer in landscape gets the chart straight after the last page turn,
    // with no events processed in between.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(QPageLayout::Landscape); // as Print graph turns it
    f.w().printChart(printer);

    // The page as a printer shows it: the plotted line is on it, across the chart.
    const QString page = QString::fromStdString(f.folder.dir() + "page");
    QProcess render;
    // pdftoppm from poppler-utils rasterises the page at 40 dots an inch into page.png. The test
    // fails if that tool is not installed.
    render.start("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, page});
    ASSERT_TRUE(render.waitForFinished(60000)) << "pdftoppm (poppler-utils) did not run";
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QImage picture(page + ".png");
    ASSERT_FALSE(picture.isNull());
    if (qEnvironmentVariableIsSet("ZV_KEEP_PAGE"))
        picture.save(qEnvironmentVariable("ZV_KEEP_PAGE"));
    int left = picture.width(), right = -1, points = 0;
    QRect chart; // the chart's grey
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // A strongly red pixel is taken as part of the plotted line, and its column widens the
            // line's extent.
            if (c.red() > 170 && c.green() < 90 && c.blue() < 90) { // the series' red
                ++points;
                left = std::min(left, x);
                right = std::max(right, x);
            }
            // Exact silver pixels are united into one rectangle that bounds the chart's background
            // on the page.
            if (c == QColor(192, 192, 192))
                chart |= QRect(x, y, 1, 1);
        }
    // More than 100 red pixels means the line was drawn, not just a few stray dots.
    EXPECT_GT(points, 100);
    // Across the paper's width, and the chart down to the foot of the page.
    EXPECT_GT(right - left, picture.width() * 3 / 4) << left << " to " << right;
    EXPECT_GT(chart.width(), picture.width() * 9 / 10);
    EXPECT_GT(chart.height(), picture.height() * 3 / 4);
}

TEST(GraphWindow, HideAndShowTheTableAndCloseOnlyHides) {
    GraphWindowFixture f;
    GraphWindow& w = f.w();
    w.show();
    // Hide and Show swap places: only the button that can act is visible, and the table panel
    // follows.
    hideTableButton(w)->click();
    EXPECT_TRUE(tablePanel(w)->isHidden());
    EXPECT_TRUE(hideTableButton(w)->isHidden());
    EXPECT_FALSE(showTableButton(w)->isHidden());
    showTableButton(w)->click();
    EXPECT_FALSE(tablePanel(w)->isHidden());
    EXPECT_FALSE(hideTableButton(w)->isHidden());
    EXPECT_TRUE(showTableButton(w)->isHidden());
    closeButton(w)->click();
    EXPECT_FALSE(w.isVisible());
    // Close only hides the window; it is not deleted on close, so the same object serves later
    // graphs.
    EXPECT_FALSE(w.testAttribute(Qt::WA_DeleteOnClose)); // kept for the next graph
}
