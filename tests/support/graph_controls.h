/*
 * Free functions that let tests reach a GraphWindow's parts. Buttons, labels, the totals grid, the
 * table panel and the chart view are found by object name through control(), which ends the
 * program on a missing name. The plotted line and its axes come from the window's chart instead.
 * No function keeps state, so each call searches again.
 */
#pragma once

#include "support/controls.h"
#include "ui/stats/graph_window.h"
#include "ui/widgets/chart_view.h"
#include "ui/widgets/result_grid.h"

#include <QChart>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QToolButton>
#include <QValueAxis>

// The graph window's controls, found by their object names as a user finds
// them on screen, and its plot through the chart's own API.
namespace graphControls {

using ::control;

// The chart's first series, or null when the chart has none or its first series is not a line
// series. value(0) yields null on an empty list, and qobject_cast yields null on a type mismatch.
inline QLineSeries* series(const GraphWindow& w) {
    return qobject_cast<QLineSeries*>(w.chart()->series().value(0));
}
// The first horizontal axis, by the same pattern: null when there is none or it is not a value
// axis.
inline QValueAxis* axisX(const GraphWindow& w) {
    return qobject_cast<QValueAxis*>(w.chart()->axes(Qt::Horizontal).value(0));
}
inline QValueAxis* axisY(const GraphWindow& w) {
    return qobject_cast<QValueAxis*>(w.chart()->axes(Qt::Vertical).value(0));
}
// Unlike the chart-based lookups above, the view is found by name, so a missing view ends the
// program rather than giving null.
inline ChartView* chartView(const GraphWindow& w) {
    return control<ChartView>(w, "Chart");
}
inline ResultGrid* totalsGrid(const GraphWindow& w) {
    return control<ResultGrid>(w, "DBGridEh");
}
inline QWidget* tablePanel(const GraphWindow& w) {
    return control<QWidget>(w, "Panel4");
}
inline QLabel* pageLabel(const GraphWindow& w) {
    return control<QLabel>(w, "PageLabel");
}
inline QCheckBox* crossCheck(const GraphWindow& w) {
    return control<QCheckBox>(w, "scCheckBox");
}
inline QToolButton* zoomInButton(const GraphWindow& w) {
    return control<QToolButton>(w, "BitBtn1");
}
inline QToolButton* zoomOutButton(const GraphWindow& w) {
    return control<QToolButton>(w, "BitBtn2");
}
inline QToolButton* firstButton(const GraphWindow& w) {
    return control<QToolButton>(w, "ButtonFirst");
}
inline QToolButton* previousButton(const GraphWindow& w) {
    return control<QToolButton>(w, "ButtonPrevious");
}
inline QToolButton* nextButton(const GraphWindow& w) {
    return control<QToolButton>(w, "ButtonNext");
}
inline QToolButton* lastButton(const GraphWindow& w) {
    return control<QToolButton>(w, "ButtonLast");
}
inline QToolButton* saveButton(const GraphWindow& w) {
    return control<QToolButton>(w, "BitBtn4");
}
inline QToolButton* printButton(const GraphWindow& w) {
    return control<QToolButton>(w, "BitBtn3");
}
inline QToolButton* closeButton(const GraphWindow& w) {
    return control<QToolButton>(w, "BitBtn5");
}
inline QToolButton* showTableButton(const GraphWindow& w) {
    return control<QToolButton>(w, "BitBtn6");
}
inline QToolButton* hideTableButton(const GraphWindow& w) {
    return control<QToolButton>(w, "BitBtn7");
}

} // namespace graphControls
