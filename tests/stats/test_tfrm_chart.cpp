/*
 * Tests for the graph window TfrmChart, created by the ChartWindow fixture on a fresh Pick-3 store
 * together with a scripted platform. Creating the window makes it the global frmChart. Graphs come
 * either from plot() with synthetic labels and values, or from RefreshAnalyzePage followed by
 * ShowColumnGraph over real drawings. The tests then drive the toolbar buttons, the cross check
 * box, mouse moves, file saving and printing. They check axis ranges, paging, repainted regions,
 * the table of totals and the dialogs the scripted platform recorded.
 */
#include "stats/tfrm_chart.h"

#include "stats/analyze_refresh.h"
#include "stats/chart_view.h"
#include "stats/show_column_graph.h"
#include "stats_fixture.h"
#include "support/grab.h"
#include "support/scripted_platform.h"
#include "tickets/db_grid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPrinter>
#include <QRegion>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The graph window on a fresh store, as start-up creates it.
struct ChartWindow : StatsFolder {
    // Members are built in declaration order, so ui exists before the window is created, and the
    // window is destroyed before ui.
    ChartWindow() : StatsFolder(3), window(std::make_unique<TfrmChart>()) {}
    TfrmChart& w() { return *window; }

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
    // Read the current x-axis limits so they can be compared with ChartPageRange for a page.
    AxisRange xRange() { return {w().axisX->min(), w().axisX->max()}; }

    ScriptedPlatform ui;
    std::unique_ptr<TfrmChart> window;
};

// The mouse moves over a widget, no button pressed.
void moveMouse(QWidget* widget, const QPoint& at) {
    // sendEvent delivers synchronously, so the chart has handled the move by the time this
    // returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Gathers what a widget repaints.
struct PaintedRegion : QObject {
    QRegion region;
    // Returning false lets each paint proceed as normal, while every painted region is added to
    // the total.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

TEST(ChartWindow, StartsHiddenWithItsCaptionAndControls) {
    ChartWindow f;
    TfrmChart& w = f.w();
    EXPECT_EQ(frmChart, &w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Graph");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.chart()->backgroundBrush().color(), QColor(192, 192, 192));
    EXPECT_EQ(w.chart()->titleBrush().color(), QColor(0, 0, 255));
    // The cross starts with X at -1, before any mouse move.
    EXPECT_EQ(w.Chart->cross.X, -1);
    EXPECT_EQ(w.Chart->viewport()->cursor().shape(), Qt::CrossCursor);
    const std::pair<QToolButton*, const char*> hints[] = {{w.BitBtn1, "Zoom in"},
                                                          {w.BitBtn2, "Zoom out"},
                                                          {w.ButtonPrevious, "Last one page"},
                                                          {w.ButtonNext, "Next page"},
                                                          {w.BitBtn4, "Save graph to file"},
                                                          {w.BitBtn3, "Print graph"},
                                                          {w.BitBtn7, "Hide"},
                                                          {w.BitBtn6, "Show"},
                                                          {w.BitBtn5, "Close"}};
    for (const auto& [button, hint] : hints)
        EXPECT_EQ(button->toolTip(), hint) << button->objectName().toStdString();
    EXPECT_EQ(w.BitBtn1->statusTip(), "Zoom in ");
    EXPECT_FALSE(w.scCheckBox->isChecked());
    EXPECT_EQ(w.DBGridEh->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(ChartWindow, ShowColumnGraphPlotsTheColumnAndListsItsTotals) {
    ChartWindow f;
    f.setNumbers({"123", "999", "007", "450", "111"});
    DrawingRange range;
    // Five drawings dated 1/1/2024 to 1/5/2024 give digit sums 1+2+3=6, 9+9+9=27, 0+0+7=7, 4+5+0=9
    // and 1+1+1=3, which the points must carry in this order.
    ASSERT_TRUE(RefreshAnalyzePage(f.analyzeQuery, kBasePage, f.historyPath(), 3, {"1/1/2024", "x"},
                                   range));
    ShowColumnGraph(f.w(), 6, "BaseAnalyze", "Base Analyze Graph", "Base Analyze Graph",
                    "Numbers Sum");
    TfrmChart& w = f.w();
    grabIfAsked(&w, "chart_base_numbers_sum");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Base Analyze Graph");
    EXPECT_EQ(w.chart()->title(), "Base Analyze Graph(Numbers Sum)");
    // Points run left to right in table order, each labelled with its date.
    ASSERT_EQ(w.Series31->count(), 5);
    const int sums[] = {6, 27, 7, 9, 3};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.Series31->at(i), QPointF(i, sums[i])) << i;
    EXPECT_EQ(w.Chart->labels,
              (QStringList{"1/1/2024", "1/2/2024", "1/3/2024", "1/4/2024", "1/5/2024"}));
    // The table beside it: the totals, titled by the column.
    TDBGridEh* grid = w.DBGridEh;
    // The table has one row for each of the five distinct sums plus six summary rows. Each sum
    // occurs once, so its share is 1/5 = 20.00%, and 10.40 is the mean 52 / 5.
    ASSERT_EQ(grid->allRows(), 5 + 6);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Numbers Sum");
    EXPECT_GE(grid->columnWidth(0), 50);
    EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance("Max Frequency"));
    EXPECT_EQ(grid->horizontalHeader()->font().pointSize(), 8);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "3");
    EXPECT_EQ(grid->model()->index(0, 2).data().toString(), "20.00%");
    EXPECT_EQ(grid->model()->index(5, 1).data().toString(), "5");
    EXPECT_EQ(grid->model()->index(10, 1).data().toString(), "10.40");
}

// At fifty points a page, 120 points make three pages of 50, 50 and 20. Previous on page 1 and
// Next on page 3 leave the page unchanged.
TEST(ChartWindow, PagesHoldFiftyPoints) {
    ChartWindow f;
    f.plot(120);
    TfrmChart& w = f.w();
    EXPECT_EQ(w.pageCount(), 3);
    EXPECT_EQ(w.page(), 1);
    EXPECT_EQ(f.xRange(), ChartPageRange(1, 120));
    w.ButtonPrevious->click(); // nothing before page 1
    EXPECT_EQ(w.page(), 1);
    w.ButtonNext->click();
    w.ButtonNext->click();
    EXPECT_EQ(w.page(), 3);
    EXPECT_EQ(f.xRange(), ChartPageRange(3, 120));
    w.ButtonNext->click(); // nothing after the last page
    EXPECT_EQ(w.page(), 3);
    w.ButtonPrevious->click();
    EXPECT_EQ(f.xRange(), ChartPageRange(2, 120));

    // A new graph of one page shows it whole.
    f.plot(30);
    EXPECT_EQ(w.page(), 1);
    EXPECT_EQ(f.xRange(), ChartPageRange(1, 30));
}

TEST(ChartWindow, DatesAreRepaintedWhenPagingOrZoomMovesTheAxis) {
    ChartWindow f;
    f.plot(120);
    TfrmChart& w = f.w();
    w.resize(700, 420);
    w.show();
    QTest::qWait(20);
    const QRect plot = w.Chart->plotRect();
    ASSERT_TRUE(plot.isValid());
    // The strip under the plot where the dates are written.
    const QRect dates(plot.left(), plot.bottom() + 6, plot.width(), 10);
    PaintedRegion painted;
    w.Chart->viewport()->installEventFilter(&painted);
    for (QToolButton* button : {w.ButtonNext, w.BitBtn1, w.BitBtn2, w.ButtonPrevious}) {
        painted.region = {};
        button->click();
        QTest::qWait(20);
        EXPECT_TRUE((QRegion(dates) - painted.region).isEmpty()) << button->objectName().toStdString();
    }
    grabIfAsked(&w, "chart_page_one_after_paging");
}

// Zoom in scales the width by 0.7 and zoom out by 1.3, so one of each leaves 0.7 * 1.3 = 0.91 of
// the width, and of the height as well.
TEST(ChartWindow, ZoomInThenOutLeavesNinetyOnePerCentOfTheWidth) {
    ChartWindow f;
    f.plot(30);
    TfrmChart& w = f.w();
    const AxisRange first = f.xRange();
    const double height = w.axisY->max() - w.axisY->min();
    w.BitBtn1->click();
    EXPECT_NEAR(f.xRange().max - f.xRange().min, 0.7 * (first.max - first.min), 1e-9);
    w.BitBtn2->click();
    EXPECT_NEAR(f.xRange().max - f.xRange().min, 0.91 * (first.max - first.min), 1e-9);
    EXPECT_NEAR(w.axisY->max() - w.axisY->min(), 0.91 * height, 1e-9);
}

TEST(ChartWindow, ZoomAndASecondGraphWhileTheEventLoopRuns) {
    ChartWindow f;
    f.w().show();
    f.plot(30);
    // The clicks are spaced with the event loop running, and the second plot of 120 points then
    // replaces the first; the final series must hold all 120 points.
    for (QToolButton* zoom : {f.w().BitBtn1, f.w().BitBtn1, f.w().BitBtn2, f.w().BitBtn1}) {
        zoom->click();
        QTest::qWait(50);
    }
    f.plot(120);
    QTest::qWait(300);
    f.w().BitBtn1->click();
    QTest::qWait(300);
    EXPECT_EQ(f.w().Series31->count(), 120);
}

TEST(ChartWindow, CrossFollowsTheMouseInsideThePlot) {
    ChartWindow f;
    f.plot(30);
    TfrmChart& w = f.w();
    w.resize(700, 420);
    w.show();
    QCoreApplication::processEvents();
    const QRect plot = w.Chart->plotRect();
    ASSERT_TRUE(plot.isValid());
    const QPoint inside = plot.center();

    // Unchecked: the mouse draws nothing.
    moveMouse(w.Chart->viewport(), inside);
    EXPECT_FALSE(w.Chart->cross.shown());

    w.scCheckBox->click();
    moveMouse(w.Chart->viewport(), inside);
    EXPECT_EQ(QPoint(w.Chart->cross.X, w.Chart->cross.Y), inside);
    // The cross shows in the mask's colour over the silver background.
    const QImage picture = w.Chart->grab().toImage();
    // A point 3 pixels below the top of the plot, on the vertical line, is scaled by the device
    // pixel ratio to address the grabbed image.
    const QPoint onLine(inside.x(), plot.top() + 3);
    EXPECT_EQ(picture.pixelColor(onLine * picture.devicePixelRatio()), QColor(255, 255, 0));
    grabIfAsked(&w, "chart_cross");

    moveMouse(w.Chart->viewport(), QPoint(2, 2)); // outside the plot
    EXPECT_FALSE(w.Chart->cross.shown());
    moveMouse(w.Chart->viewport(), inside + QPoint(5, 5));
    EXPECT_EQ(QPoint(w.Chart->cross.X, w.Chart->cross.Y), inside + QPoint(5, 5));

    w.scCheckBox->click();
    EXPECT_FALSE(w.Chart->cross.shown());
    moveMouse(w.Chart->viewport(), inside);
    EXPECT_FALSE(w.Chart->cross.shown());
}

TEST(ChartWindow, PictureIsSavedAsABitmapWithTheExtensionRule) {
    ChartWindow f;
    f.plot(30);
    TfrmChart& w = f.w();
    w.resize(640, 400);
    // ".bmp" is appended even though the chosen name ends in upper-case ".BMP", so the file
    // written is graph.BMP.bmp.
    const std::string chosen = f.folder.dir() + "graph.BMP";
    f.ui.fileAnswers = {QString::fromStdString(chosen)};
    w.BitBtn4->click();
    EXPECT_EQ(f.ui.fileAsks.back().filter, "Bitmaps (*.bmp)|*.bmp");
    const QString written = QString::fromStdString(chosen + ".bmp");
    QImage picture;
    ASSERT_TRUE(picture.load(written, "BMP"));
    EXPECT_EQ(picture.size(), w.Chart->size());

    // An existing file is replaced only on Yes.
    QFile::remove(written);
    f.folder.writeBytes("graph.BMP.bmp", "keep");
    f.ui.fileAnswers = {QString::fromStdString(chosen)};
    w.BitBtn4->click();
    // An existing file brings a Yes/No warning. With no Yes answer scripted, the file keeps its
    // bytes, and only the later Yes replaces it.
    EXPECT_EQ(f.ui.questions(), QStringList{"File exists replace it? "});
    EXPECT_EQ(f.ui.shown.back().caption, "Replace?");
    EXPECT_EQ(f.ui.shown.back().icon, Platform::Icon::Warning);
    EXPECT_EQ(f.folder.bytes("graph.BMP.bmp"), "keep");
    f.ui.fileAnswers = {QString::fromStdString(chosen)};
    f.ui.yesNoAnswers = {true};
    w.BitBtn4->click();
    EXPECT_TRUE(picture.load(written, "BMP"));

    // A cancelled dialog saves nothing.
    w.BitBtn4->click();
    EXPECT_TRUE(f.ui.errors().isEmpty());
}

TEST(ChartWindow, PrintingDrawsTheChartOnThePage) {
    ChartWindow f;
    f.plot(30);
    const QString pdf = QString::fromStdString(f.folder.dir() + "graph.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // printChart draws onto the printer, which here writes a PDF, so the output must begin with
    // the PDF signature.
    f.w().printChart(printer);
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_TRUE(out.readAll().startsWith("%PDF"));
}

TEST(ChartWindow, HideAndShowTheTableAndCloseOnlyHides) {
    ChartWindow f;
    TfrmChart& w = f.w();
    w.show();
    // Hide and Show toggle the side table (Panel4) and swap which of the two buttons is visible.
    w.BitBtn7->click();
    EXPECT_TRUE(w.Panel4->isHidden());
    EXPECT_TRUE(w.BitBtn7->isHidden());
    EXPECT_FALSE(w.BitBtn6->isHidden());
    w.BitBtn6->click();
    EXPECT_FALSE(w.Panel4->isHidden());
    EXPECT_FALSE(w.BitBtn7->isHidden());
    EXPECT_TRUE(w.BitBtn6->isHidden());
    // Close only hides the window, and frmChart keeps pointing at it so the next graph reuses it.
    w.BitBtn5->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(frmChart, &w); // kept for the next graph
}
