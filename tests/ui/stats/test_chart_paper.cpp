/*
 * Builds a grey line chart in a 640 by 400 view and paints it with paintChartOnPaper onto a white
 * A4 image at 150 dots an inch. It then finds the box of all non-white pixels with inkBox. The
 * test requires that box to lie inside the rectangle chartPrintRect gives for the page, no more
 * than 16 dots in from any of its four sides. It also requires the view on screen to keep its size
 * after printing.
 */
#include "ui/stats/chart_paper.h"

#include "logic/stats/chart_rules.h"
#include "ui/widgets/chart_view.h"

#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace {

// The part of `page` that is not white.
QRect inkBox(const QImage& page) {
    // Starts from an inverted box, with left and top past the far edges and right and bottom at
    // -1, so the first non-white pixel sets all four. right stays -1 only when every pixel is
    // white.
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        // Format_RGB32 holds one QRgb per pixel, so a scan line can be read as an array of width
        // QRgb values. The 0xffffff mask drops the alpha byte before comparing with white.
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if ((line[x] & 0xffffff) != 0xffffff) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // An all-white page gives a null QRect, which the test rejects with ASSERT_FALSE before any
    // containment check.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

TEST(ChartOnPaper, FillsItsRectangleAndKeepsTheViewsSize) {
    auto* chart = new QChart;
    chart->setTitle("Base Analyze Graph(Numbers Sum)");
    chart->setBackgroundBrush(QColor(192, 192, 192));
    chart->legend()->hide();
    auto* series = new QLineSeries;
    for (int i = 0; i < 30; ++i)
        series->append(i, (i * 7) % 20);
    chart->addSeries(series);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    // Each axis reaches past the data, the x axis half a unit beyond indices 0 and 29, so the end
    // points are not drawn on the plot's edge.
    x->setRange(-0.5, 29.5);
    y->setRange(-1, 20);
    x->setLabelsVisible(false);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    ChartView view(chart);
    // One date label per point; the view's labels list stands in for the hidden numbers of the x
    // axis.
    for (int i = 0; i < 30; ++i)
        view.labels << QString("11/%1/2026").arg(i + 1);
    view.resize(640, 400);
    view.show();

    // An A4 page at 150 dots an inch.
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.fill(Qt::white);
    const QRect target = chartPrintRect(page.width(), page.height());
    {
        // The painter lives only in this block, so it has finished drawing before the image is
        // saved or scanned. The lambda lets paintChartOnPaper draw the view plainly into any
        // rectangle, and 150 is the page's dots an inch.
        QPainter painter(&page);
        paintChartOnPaper(
            view, [&](QPainter& p, const QRectF& r) { view.renderPlain(&p, r); }, painter, target,
            150);
    }
    // Setting ZV_GRAB_DIR keeps the rendered page as a PNG for a person to look at; no check below
    // depends on it.
    if (const QString dir = qEnvironmentVariable("ZV_GRAB_DIR"); !dir.isEmpty())
        page.save(dir + "/chart_on_paper.png");

    // The grey chart covers the rectangle and nothing is drawn outside it.
    // The chart keeps its narrow white frame of the screen (9 screen pixels, 14
    // dots at 150 an inch) inside the rectangle.
    const QRect ink = inkBox(page);
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(target.contains(ink));
    // Each gap is the distance from a side of the rectangle to the ink. The bound 16 leaves two
    // dots of slack above the 14-dot frame.
    for (const int gap : {ink.left() - target.left(), ink.top() - target.top(),
                          target.right() - ink.right(), target.bottom() - ink.bottom()})
        EXPECT_LE(gap, 16);
    // Printing must not leave the on-screen view resized to the paper's size.
    EXPECT_EQ(view.size(), QSize(640, 400));
}
