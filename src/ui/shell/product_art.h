#pragma once

#include <QPixmap>

class QPainter;
class QRect;

// Web pages of the product, opened through the shell.
inline constexpr const char* kProductWebSite = "https://www.zarvento.example/r3o4/";
inline constexpr const char* kSoftwareUpdatePage = "https://www.zarvento.example/r3o4/update.html";

// The product's pictures, painted rather than shipped as image files.
// The splash picture: a night-blue gradient with drawn number balls; it
// stretches to any rectangle.
void paintSplashPicture(QPainter& painter, const QRect& area);
// The emblem: three number balls on a ticket, square, `size` pixels.
QPixmap productEmblem(int size);
// A small bar chart, the picture of the statistics.
QPixmap statisticsPicture(int size);
