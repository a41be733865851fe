#pragma once

#include <functional>

class QPainter;
class QRect;
class QRectF;
class QWidget;

// Puts a chart view's picture into `target` of a page (device pixels of a
// device with `dotsPerInch`): the view is laid out for a screen of the target's
// size, so its title, values and dates come out at their screen point sizes,
// and the picture fills the target. `paint` draws the view into a rectangle;
// the view gets its own size back afterwards.
void paintChartOnPaper(QWidget& view, const std::function<void(QPainter&, const QRectF&)>& paint,
                       QPainter& page, const QRect& target, int dotsPerInch);
