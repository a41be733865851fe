#pragma once

#include "logic/stats/stats_pages.h"

#include <QString>

class GraphWindow;

// The graph routine: plots the column named `column` of the stored page's
// table (the grid's selected column), one point per row labelled with the
// row's date, in the graph window; titles the chart with the page's graph
// caption + "(" + column + ")"; sets the window's caption; refills
// "graphtotal" with the column's value frequencies through the scratch query,
// which the window's grid lists; and shows the window. Throws StoreError when
// the store fails (after the points are drawn when "graphtotal" is the
// trouble) or has no such column, AppError for a page without a graph.
void showColumnGraph(GraphWindow& chart, StatsPageKind page, int digitCount, const QString& column);
