#pragma once

#include <QRect>
#include <QString>

#include <vector>

// The graph window's viewing rules, apart from the window.

// Paging: at most 50 points a page, pages numbered from 1.
inline constexpr int kPointsPerPage = 50;
// Pages needed for `points` points; 1 when there are none.
int chartPageCount(int points);

struct AxisRange {
    double min = 0;
    double max = 0;
    bool operator==(const AxisRange&) const = default;
};
// The x range that shows page `page` (half a step of room at either end). A
// graph of one page shows its points across the whole width; with several
// pages every page keeps the same scale, the last one included.
AxisRange chartPageRange(int page, int points);
// The y range that shows `min`..`max` with one step of room above and below.
AxisRange chartValueRange(int min, int max);
// The y range of a graph of `values`: every page, on screen and on paper, at
// the one scale that holds all of them (0..0 when there are none).
AxisRange chartValueRange(const std::vector<int>& values);

// The points a line series holds while `x` is shown: those inside it and one
// beyond each end, so the line runs on to the plot's edges. Points outside cost
// the chart their geometry and their paint although nobody sees them.
struct PointSpan {
    int first = 0; // the first point's index
    int end = 0;   // one past the last
    bool operator==(const PointSpan&) const = default;
};
PointSpan chartPointsShown(const AxisRange& x, int points);

// Zoom by `percent` per cent: d = (max - min) * (percent - 100) / 100 comes off
// each end, so 115 narrows the range by 15 per cent of its width at each end and
// 85 widens it by as much.
AxisRange zoomedRange(const AxisRange& range, double percent);

// Where a printed chart goes on a page of `width` x `height` device pixels: the
// whole width, from H / 8 (under the lines that say what it shows) to the foot.
QRect chartPrintRect(int width, int height);

// The file a picture is saved to: the chosen name, with ".bmp" appended unless
// it ends with exactly ".bmp" (graph.BMP gives graph.BMP.bmp).
QString bitmapTarget(const QString& chosen);
inline const char* const kBitmapFilter = "Bitmaps (*.bmp)|*.bmp";
inline const char* const kReplaceBitmapQuestion = "File exists replace it? ";
inline const char* const kReplaceBitmapCaption = "Replace?";

// The cross-hair: the point where a cross is drawn, x = -1 when none is.
struct CrossHair {
    int x = -1;
    int y = -1;
    bool shown() const { return x != -1; }
    // The mouse moved to (x, y): the old cross goes; a new one is drawn when the
    // point lies inside the plot rectangle. Answers whether anything changed.
    bool moveTo(int x, int y, const QRect& plot);
    // Forgets the cross (a repaint wiped it).
    void reset() { x = y = -1; }
};
