#include "ui/stats/chart_paper.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QResizeEvent>
#include <QWidget>

namespace {

// The picture is drawn at three times the screen's density: about 300 dots an
// inch on paper.
constexpr int kSharpness = 3;
constexpr double kScreenDpi = 96.0;

void resizeNow(QWidget& view, const QSize& size) {
    const QSize old = view.size();
    view.resize(size);
    // A hidden view gets its resize event only when shown; the chart needs it now.
    if (!view.isVisible()) {
        QResizeEvent event(size, old);
        QCoreApplication::sendEvent(&view, &event);
    }
    // The chart lays itself out on a posted request; the picture needs it done.
    // Only the scene's requests: a request of the window's own layout (pending
    // after a page turned) would put the view back to its size in the window
    // before the picture is taken.
    if (auto* graphics = qobject_cast<QGraphicsView*>(&view); graphics && graphics->scene()) {
        for (QGraphicsItem* item : graphics->scene()->items())
            if (item->isWidget())
                QCoreApplication::sendPostedEvents(static_cast<QGraphicsWidget*>(item),
                                                   QEvent::LayoutRequest);
    }
}

} // namespace

void paintChartOnPaper(QWidget& view, const std::function<void(QPainter&, const QRectF&)>& paint,
                       QPainter& page, const QRect& target, int dotsPerInch) {
    if (target.isEmpty() || dotsPerInch <= 0)
        return;
    const double toScreen = kScreenDpi / dotsPerInch;
    const QSize screen(qRound(target.width() * toScreen), qRound(target.height() * toScreen));
    const QSize old = view.size();
    // The view's frame is not part of the picture.
    QSize frame;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&view))
        frame = view.size() - area->viewport()->size();
    resizeNow(view, screen + frame);

    QImage picture(screen * kSharpness, QImage::Format_RGB32);
    picture.setDevicePixelRatio(kSharpness);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(screen)));
    }
    resizeNow(view, old);
    page.drawImage(QRectF(target), picture);
}
