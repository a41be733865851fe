#pragma once

#include "logic/export/grid_export.h"

#include <QList>
#include <QTableView>

class StoreQuery;

// A result grid: a QTableView over a store query's model, with titles shown,
// whole rows selectable (several at once), no editing in place and fixed column
// widths that survive every refill. Export and copy work on any such grid.
class ResultGrid : public QTableView {
    Q_OBJECT
public:
    ResultGrid(const char* name, const QString& hint, QWidget* parent = nullptr);

    // Shows the query's model (bound once; every fill refreshes the model).
    void bind(StoreQuery& query);
    // Widths of the first columns, applied now and after every refill.
    void setColumnWidths(const QList<int>& widths);

    // Rows of the model, fetching the lazily read rest first.
    int allRows();
    // The current row, 1-based; 0 when there is none.
    int currentRowNumber();
    // Makes row `row` (1-based) current and shows it; 0 clears the current row.
    void setCurrentRowNumber(int row);

    // Column titles and every row of the grid's table, as text.
    GridData gridData();
    // The cells of the selected rows, top to bottom.
    std::vector<QStringList> selectedRowData();

    // "Copy Selected ": the selected rows to the clipboard as plain text,
    // comma-separated values and HTML.
    void copySelected();
    // "Save To Excel" / "Save To Txt": exportGrid of the whole grid.
    void exportTo(ExportKind kind);

private:
    void applyWidths();
    QList<int> widths_;
};
