#pragma once

#include <QString>

class GraphWindow;

// The graph routine: plots column `column` of result table `table` (the
// grid's selected column), one point per row labelled with the row's date, in
// the graph window; titles the chart prefix + "(" + caption + ")"; sets the
// window's caption; refills "graphtotal" with the column's value frequencies
// through the scratch query, which the window's grid lists; and shows the
// window. Throws StoreError when the store fails (after the points are drawn
// when "graphtotal" is the trouble).
void ShowColumnGraph(GraphWindow& chart, int column, const QString& table,
                     const QString& windowCaption, const QString& titlePrefix,
                     const QString& columnCaption);
