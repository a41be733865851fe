/*
 * Fills the graph window for one column of a stored statistics page. It rejects pages without a
 * graph and a closed store, reads the column's values and labels, plots them, titles the chart and
 * window, refills the scratch query with the value totals, dresses the window's grid and shows the
 * window.
 */
#include "ui/stats/show_column_graph.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/stats/graph_totals.h"
#include "logic/store/result_store.h"
#include "ui/stats/graph_window.h"

void showColumnGraph(GraphWindow& chart, StatsPageKind page, int digitCount,
                     const QString& column) {
    const StatsPageInfo& info = statsPageInfo(page);
    if (!info.graphCaption || !isStoredPage(page))
        throw AppError(std::string("No graph of the page ") + info.caption);
    if (!resultStore)
        throw StoreError("The result store is not open.");
    StoreQuery& scratch = resultStore->tmpChartQuery;
    const ColumnSeries series =
        readColumnSeries(*resultStore, storeTable(page, digitCount), column);
    chart.plot(series.labels, series.values);
    chart.setChartTitle(graphTitle(info.graphCaption, column));
    chart.setCaption(info.graphCaption, graphRangeText(appState().gameName, series.labels));
    // Done after plotting, so a failure here leaves the points already drawn.
    fillGraphTotals(scratch, graphTotals(series.values));
    chart.dressGrid(column);
    chart.showGraph();
}
