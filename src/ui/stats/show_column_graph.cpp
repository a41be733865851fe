#include "ui/stats/show_column_graph.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/stats/graph_totals.h"
#include "logic/store/result_store.h"
#include "ui/stats/graph_window.h"

void ShowColumnGraph(GraphWindow& chart, int column, const QString& table,
                     const QString& windowCaption, const QString& titlePrefix,
                     const QString& columnCaption) {
    if (!resultStore)
        throw StoreError("The result store is not open.");
    StoreQuery& scratch = resultStore->tmpChartQuery;
    const ColumnSeries series = ReadColumnSeries(*resultStore, table, column);
    chart.plot(series.Labels, series.Values);
    chart.setChartTitle(GraphTitle(titlePrefix, columnCaption));
    chart.setCaption(windowCaption, GraphRangeText(appState().GameName, series.Labels));
    FillGraphTotals(scratch, GraphTotals(series.Values));
    chart.dressGrid(columnCaption);
    chart.showGraph();
}
