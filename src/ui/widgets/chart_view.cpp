/*
 * Extends QChartView for the statistics graphs. The right button pans the chart sideways, and the
 * left button drags a rubber-band zoom rectangle. Date or digit labels from labels are drawn under
 * the plot area in the foreground, thinned so that neighbouring labels never overlap. A crosshair
 * at cross is drawn in XOR mode on top, except while renderPlain is rendering. Every mouse move
 * emits the pointer's viewport position, whether the chart is panning or not.
 */
#include "ui/widgets/chart_view.h"

#include <QMouseEvent>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

ChartView::ChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    // The dates are drawn in the foreground, outside every chart item: only a
    // whole repaint redraws them when paging, zoom or panning moves the axis.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

// Maps the chart's plot area, which is in chart coordinates, through the scene into viewport
// pixels. The crosshair's ends come from this rectangle.
QRect ChartView::plotRect() const {
    return mapFromScene(chart()->mapToScene(chart()->plotArea())).boundingRect();
}

// XORs the background colour with crossMask and forces alpha to opaque. For example, a white
// background with a mask of 0x00ff00 gives 0xff00ff. Drawn with the XOR raster operation, the line
// then contrasts with the background.
QColor ChartView::crossColour() const {
    const QColor background = chart()->backgroundBrush().color();
    return QColor::fromRgb((background.rgb() ^ crossMask.rgb()) | 0xff000000u);
}

// plain_ is true only for the duration of this render, so drawForeground leaves the crosshair out
// of the rendered image.
void ChartView::renderPlain(QPainter* painter, const QRectF& target) {
    plain_ = true;
    render(painter, target, viewport()->rect());
    plain_ = false;
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    if (panning_) {
        const QPoint at = event->position().toPoint();
        // Scrolls by the horizontal distance since the last event. Dragging from x=100 to x=120
        // calls scroll(-20, 0), so the content follows the mouse.
        chart()->scroll(panFrom_.x() - at.x(), 0);
        panFrom_ = at;
        event->accept();
    } else {
        QChartView::mouseMoveEvent(event);
    }
    const QPoint at = event->position().toPoint();
    emit mouseMovedTo(at.x(), at.y());
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    // The right button pans sideways; the left one drags a zoom rectangle.
    if (event->button() == Qt::RightButton) {
        panning_ = true;
        panFrom_ = event->position().toPoint();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        panning_ = false;
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void ChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    drawDates(painter);
    if (plain_ || !cross.shown())
        return;
    const QRect plot = plotRect();
    painter->save();
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(crossColour(), 1, crossPen));
    // cross.x and cross.y are viewport pixels. Each line is mapped to the scene and spans the plot
    // rectangle from edge to edge.
    const QPointF top = mapToScene(QPoint(cross.x, plot.top()));
    const QPointF bottom = mapToScene(QPoint(cross.x, plot.bottom()));
    const QPointF left = mapToScene(QPoint(plot.left(), cross.y));
    const QPointF right = mapToScene(QPoint(plot.right(), cross.y));
    painter->drawLine(top, bottom);
    painter->drawLine(left, right);
    painter->restore();
}

void ChartView::drawDates(QPainter* painter) {
    const auto axes = chart()->axes(Qt::Horizontal);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
    // Needs a horizontal value axis, some labels and a positive range; otherwise no labels are
    // drawn. The range check also keeps the division below from dividing by zero.
    if (!axis || labels.isEmpty() || axis->max() <= axis->min())
        return;
    const QRectF plot = chart()->plotArea();
    const QFontMetrics metrics(painter->font());
    const double pixelsPerPoint = plot.width() / (axis->max() - axis->min());
    // Room for the longest label in digits: a date such as 12/31/2024, or the
    // single digits of a graph per digit.
    qsizetype longest = 0;
    for (const QString& label : labels)
        longest = std::max(longest, label.size());
    // The width of a run of '0' characters as long as the longest label, plus 10 pixels of gap, is
    // the space each label needs.
    const int room = metrics.horizontalAdvance(QString(longest, '0')) + 10;
    // Every step-th date, so that neighbouring dates never overlap.
    const int step = std::max(1, int(std::ceil(room / std::max(pixelsPerPoint, 0.01))));
    // A label's index is its axis value. first and last clamp the loop to the visible range and to
    // the labels that exist.
    const int first = std::max(0, int(std::ceil(axis->min())));
    const int last = std::min(int(labels.size()) - 1, int(std::floor(axis->max())));
    painter->save();
    painter->setPen(QColor(40, 40, 40));
    // Starts at the first multiple of step at or after first. For example, first=7 and step=6
    // start at 12, so while panning the same labels stay drawn instead of shifting.
    for (int x = (first + step - 1) / step * step; x <= last; x += step) {
        const double px = plot.left() + (x - axis->min()) * pixelsPerPoint;
        painter->drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + 4));
        // The text box is room pixels wide, centred on the tick mark and just below the plot.
        const QRectF box(px - room / 2.0, plot.bottom() + 5, room, metrics.height() + 2);
        painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, labels[x]);
    }
    painter->restore();
}
