/*
 * Paging, axis ranges, zoom, print placement, bitmap file names and cross-hair state for the graph
 * window, all computed without touching a widget.
 */
#include "logic/stats/chart_rules.h"

#include <algorithm>
#include <cmath>

int chartPageCount(int points) {
    // Ceiling division: 101 points give (101 + 49) / 50 = 3 pages, and 0 points give 1.
    return std::max(1, (points + kPointsPerPage - 1) / kPointsPerPage);
}

AxisRange chartPageRange(int page, int points) {
    if (points <= kPointsPerPage)
        return {-0.5, std::max(points - 1, 1) + 0.5};
    const int first = (std::clamp(page, 1, chartPageCount(points)) - 1) * kPointsPerPage;
    // Page 3 of 120 points spans 99.5..149.5 even though only points 100..119 exist, so the last
    // page keeps the scale of the others.
    return {first - 0.5, first + kPointsPerPage - 1 + 0.5};
}

PointSpan chartPointsShown(const AxisRange& x, int points) {
    const auto clamped = [points](double index) {
        return int(std::clamp(index, 0.0, double(points)));
    };
    // For x = 49.5..99.5: ceil gives 50 - 1 = 49 and floor gives 99 + 2 = 101, so points 49..100
    // are kept.
    return {clamped(std::ceil(x.min) - 1), clamped(std::floor(x.max) + 2)};
}

AxisRange chartValueRange(int min, int max) {
    return {double(min) - 1, double(max) + 1};
}

AxisRange chartValueRange(const std::vector<int>& values) {
    if (values.empty())
        return chartValueRange(0, 0);
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    return chartValueRange(*lo, *hi);
}

AxisRange zoomedRange(const AxisRange& range, double percent) {
    const double d = (range.max - range.min) * (percent - 100) / 100;
    return {range.min + d, range.max - d};
}

QRect chartPrintRect(int width, int height) {
    const int top = height / 8;
    return QRect(0, top, width, height - top);
}

QString bitmapTarget(const QString& chosen) {
    return chosen.endsWith(".bmp", Qt::CaseSensitive) ? chosen : chosen + ".bmp";
}

bool CrossHair::moveTo(int x, int y, const QRect& plot) {
    const bool wasShown = shown();
    // Resetting first leaves no cross after a move outside the plot; the answer is then true only
    // if a cross had been shown.
    reset();
    if (plot.contains(x, y)) {
        this->x = x;
        this->y = y;
        return true;
    }
    return wasShown;
}
