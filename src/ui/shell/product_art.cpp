/*
 * Paints the product's pictures with QPainter instead of loading image files. A private helper
 * paints one shaded number ball. Each public function lays out balls, gradients and lines in
 * proportions of its rectangle or pixel size, so the same code serves any size. paintSplashPicture
 * draws with the caller's painter and restores that painter's state when it finishes. The two
 * pixmap functions each use their own painter and return a square pixmap that starts out
 * transparent.
 */
#include "ui/shell/product_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// One number ball: a shaded sphere with its digit.
void paintBall(QPainter& p, QPointF centre, qreal radius, QColor colour, const QString& digit) {
    // The gradient's centre sits a third of the radius up and to the left of the ball's centre,
    // and its radius of 1.3 balls puts the darkest colour just beyond the rim, so the ball looks
    // lit from the upper left.
    QRadialGradient shade(centre + QPointF(-radius / 3, -radius / 3), radius * 1.3);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1, colour.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    // A nearly opaque white disc of about half the radius gives the digit a plain background.
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(centre, radius * 0.52, radius * 0.52);
    QFont font("DejaVu Sans");
    font.setBold(true);
    // The digit is 70 percent of the radius tall in pixels; a radius of 25 gives int(17.5), that
    // is 17 pixels.
    font.setPixelSize(int(radius * 0.7));
    p.setFont(font);
    p.setPen(colour.darker(190));
    // The text box is the ball's bounding square, so centring the text in it centres the digit on
    // the ball.
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
               Qt::AlignCenter, digit);
}

} // namespace

void paintSplashPicture(QPainter& p, const QRect& area) {
    // Saving here and restoring at the end leaves the caller's pen, brush and render hints as they
    // were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor(14, 30, 72));
    sky.setColorAt(0.6, QColor(24, 78, 120));
    sky.setColorAt(1, QColor(18, 120, 122));
    p.fillRect(area, sky);

    // Soft light rings behind the balls.
    p.setPen(Qt::NoPen);
    // Five discs share one centre; each is smaller and a little more opaque than the last (alpha
    // 10 up to 22), with radii from 95 down to 43 percent of the height, so the overlaps brighten
    // towards the middle.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(255, 255, 255, 10 + 3 * i));
        const qreal r = area.height() * (0.95 - 0.13 * i);
        p.drawEllipse(
            QPointF(area.right() - area.width() * 0.18, area.top() + area.height() * 0.32), r, r);
    }

    // The ball radius is 8.5 percent of the height and the centres are 2.5 radii apart, leaving
    // half a radius between neighbours; on 442 by 296 the radius is about 25 and the centres fall
    // near x 62, 125, 188 and 251.
    const qreal r = area.height() * 0.085;
    const qreal y = area.top() + area.height() * 0.30;
    const qreal x0 = area.left() + area.width() * 0.14;
    const QColor colours[4] = {QColor(220, 60, 60), QColor(236, 170, 40), QColor(60, 160, 90),
                               QColor(70, 110, 210)};
    const char* digits[4] = {"3", "0", "4", "7"};
    for (int i = 0; i < 4; ++i)
        paintBall(p, QPointF(x0 + i * r * 2.5, y), r, colours[i], digits[i]);

    // A thin gold rule above the place of the program name.
    p.setPen(QPen(QColor(236, 200, 110), 2));
    // At half height: on the 296-pixel splash this is y 148, just above the title label placed
    // from y 156.
    const qreal ruleY = area.top() + area.height() * 0.50;
    p.drawLine(QPointF(area.left() + area.width() * 0.08, ruleY),
               QPointF(area.left() + area.width() * 0.92, ruleY));
    p.restore();
}

QPixmap productEmblem(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The ticket.
    QPainterPath ticket;
    // The ticket covers 92 by 64 percent of the square; its outline is at least one pixel wide and
    // grows by a pixel for every 48 pixels of size.
    const QRectF card(size * 0.04, size * 0.18, size * 0.92, size * 0.64);
    ticket.addRoundedRect(card, size * 0.08, size * 0.08);
    QLinearGradient paper(card.topLeft(), card.bottomRight());
    paper.setColorAt(0, QColor(24, 78, 120));
    paper.setColorAt(1, QColor(18, 120, 122));
    p.fillPath(ticket, paper);
    p.setPen(QPen(QColor(236, 200, 110), qMax(1.0, size / 48.0)));
    p.drawPath(ticket);
    // Three balls on it.
    const qreal r = size * 0.13;
    const QColor colours[3] = {QColor(220, 60, 60), QColor(236, 170, 40), QColor(60, 160, 90)};
    const char* digits[3] = {"3", "0", "4"};
    // Centres at 24, 50 and 76 percent with a radius of 13 percent span 11 to 89 percent, inside
    // the card's 4 to 96 percent.
    for (int i = 0; i < 3; ++i)
        paintBall(p, QPointF(size * (0.24 + 0.26 * i), size * 0.5), r, colours[i], digits[i]);
    return pixmap;
}

QPixmap statisticsPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The chart is laid out on a 32 by 32 grid of units scaled to `size`: bars 5 units wide,
    // starting 6.5 units apart, each standing on y = 28.
    const qreal unit = size / 32.0;
    const qreal heights[4] = {10, 18, 13, 24};
    const QColor colours[4] = {QColor(70, 110, 210), QColor(60, 160, 90), QColor(236, 170, 40),
                               QColor(220, 60, 60)};
    for (int i = 0; i < 4; ++i) {
        const QRectF bar(unit * (4 + 6.5 * i), unit * (28 - heights[i]), unit * 5,
                         unit * heights[i]);
        QLinearGradient shade(bar.topLeft(), bar.topRight());
        shade.setColorAt(0, colours[i].lighter(130));
        shade.setColorAt(1, colours[i].darker(120));
        p.fillRect(bar, shade);
    }
    // The axes are drawn after the bars so they lie over the bars' feet: the base at y 28.5 and
    // the upright at x 2.5, 1.5 units thick.
    p.setPen(QPen(QColor(60, 60, 60), unit * 1.5));
    p.drawLine(QPointF(unit * 2, unit * 28.5), QPointF(unit * 30, unit * 28.5));
    p.drawLine(QPointF(unit * 2.5, unit * 3), QPointF(unit * 2.5, unit * 29));
    return pixmap;
}
