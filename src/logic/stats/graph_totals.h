#pragma once

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

class ResultStore;
class StoreQuery;

// One row of "graphtotal": a value or a summary label, a count, a percentage.
struct GraphTotalRow {
    QString value;
    QString count;
    QString percent;
    bool operator==(const GraphTotalRow&) const = default;
};

// The totals shown beside a graph of `values` (in plotted order): one row per
// distinct value in ascending order with its count and share ("6.67%"), then
// "Total" (the number of values, "100%"), "Max Frequency", "Min Frequency",
// "Max", "Min" and "Average" (the mean of the values, each drawing counted, with
// two decimals, halves away from zero). With no values the last five summary
// rows stay empty.
std::vector<GraphTotalRow> graphTotals(const std::vector<int>& values);

// Refills "graphtotal" with the rows through `query` (one fill).
void fillGraphTotals(StoreQuery& query, const std::vector<GraphTotalRow>& rows);

// One column of a result table as plotted: the text of column 0 (the drawing's
// date) of every row as its label and the column's value, 0 where the cell is
// not an integer (an empty cell included).
struct ColumnSeries {
    QStringList labels;
    std::vector<int> values;
};
// Reads every row of the table; a column the table does not have throws StoreError.
ColumnSeries readColumnSeries(const ResultStore& store, const QString& table,
                              const QString& column);

// The value a graph plots for a cell's text: the integer, or 0.
int graphValue(std::string_view cellText);

// The chart's title: prefix + "(" + caption + ")", for example
// "Base Analyze Graph(Numbers Sum)".
QString graphTitle(const QString& titlePrefix, const QString& columnCaption);

// What a graph shows, for its window's caption and its paper: the game and the
// drawings the points stand for, "NJ Pick-3: 30 drawings, 8/7/2026 to 8/21/2026"
// (the labels are the drawings' dates, oldest first).
QString graphRangeText(const std::string& gameName, const QStringList& labels);

// "Page 2 of 3".
QString graphPageText(int page, int pages);
