#pragma once

#include "logic/stats/chart_rules.h"

#include <QChartView>
#include <QStringList>

// The graph window's chart: one line series over a value axis, the drawing
// dates under the points, a cross-hair that follows the mouse, panning with
// the right mouse button and zoom by a dragged rectangle.
class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QChart* chart, QWidget* parent = nullptr);

    // The label of each point (its drawing date), by x.
    QStringList labels;
    // The cross-hair: where it is drawn, the mask its colour is taken from.
    CrossHair cross;
    QColor crossMask{255, 255, 0};
    Qt::PenStyle crossPen = Qt::SolidLine;
    // The plot rectangle in the view's pixels.
    QRect plotRect() const;
    // The cross's colour: the chart's background combined with the mask by XOR;
    // drawn in XOR mode it shows in the mask's colour over the background.
    QColor crossColour() const;
    // Paints the chart without the cross (printing, saving).
    void renderPlain(QPainter* painter, const QRectF& target);

signals:
    // The mouse moved over the chart, in its pixels.
    void mouseMovedTo(int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void drawDates(QPainter* painter);
    bool panning_ = false;
    QPoint panFrom_;
    bool plain_ = false;
};
