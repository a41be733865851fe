/*
 * Builds the summary table shown beside a graph and feeds a graph its data. It counts each
 * distinct plotted value, derives frequency extremes, value extremes and a mean, and writes those
 * rows to "graphtotal". It also reads one stored column as date labels with integer values, and
 * composes the title, range and page texts a chart displays.
 */
#include "logic/stats/graph_totals.h"

#include "logic/core/errors.h"
#include "logic/core/text_util.h"
#include "logic/stats/analyses.h"
#include "logic/store/result_store.h"
#include "logic/store/table_fill.h"

#include <QSqlRecord>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// sum / n with two decimals, halves away from zero, computed exactly in integers.
QString meanText(long long sum, int n) {
    // Rounds 100 |sum| / n to the nearest hundredth, halves up, as (200 |sum| + n) / 2n in
    // integers: sum 7 and n 3 give 1403 / 6 = 233, shown as "2.33". A result of 0.00 gets no minus
    // sign. n must be positive.
    const long long hundredths = (200 * std::llabs(sum) + n) / (2LL * n);
    return QString(sum < 0 && hundredths != 0 ? "-" : "") + QString::number(hundredths / 100) +
           QString::asprintf(".%02lld", hundredths % 100);
}

} // namespace

std::vector<GraphTotalRow> graphTotals(const std::vector<int>& values) {
    std::map<int, int> counts; // distinct values ascending, with their counts
    for (int v : values)
        ++counts[v];
    const int n = int(values.size());

    std::vector<GraphTotalRow> rows;
    rows.reserve(counts.size() + 6);
    int total = 0;
    long long sum = 0;
    int maxCount = 0;
    int minCount = 0;
    for (const auto& [v, c] : counts) {
        total += c;
        sum += (long long)v * c;
        // rows holds only value rows at this point, so it is empty exactly on the first value,
        // which seeds both extremes.
        maxCount = rows.empty() ? c : std::max(maxCount, c);
        minCount = rows.empty() ? c : std::min(minCount, c);
        rows.push_back({QString::number(v), QString::number(c), percentText(c, n)});
    }
    // total ends equal to the number of values, because the map counted each value once.
    rows.push_back({"Total", QString::number(total), "100%"});
    // With no values n is 0, so no mean can be divided out; the summary labels still appear, with
    // empty cells.
    if (counts.empty()) {
        for (const char* label : {"Max Frequency", "Min Frequency", "Max", "Min", "Average"})
            rows.push_back({label, {}, {}});
        return rows;
    }
    rows.push_back({"Max Frequency", QString::number(maxCount), {}});
    rows.push_back({"Min Frequency", QString::number(minCount), {}});
    rows.push_back({"Max", QString::number(counts.rbegin()->first), {}});
    rows.push_back({"Min", QString::number(counts.begin()->first), {}});
    rows.push_back({"Average", meanText(sum, n), {}});
    return rows;
}

void fillGraphTotals(StoreQuery& query, const std::vector<GraphTotalRow>& rows) {
    TableFill fill = resetTable(query, "graphtotal");
    for (const GraphTotalRow& r : rows)
        fill.appendRow(std::vector<QVariant>{r.value, r.count, r.percent});
    fill.end();
}

int graphValue(std::string_view cellText) {
    return parseInt(cellText).value_or(0);
}

ColumnSeries readColumnSeries(const ResultStore& store, const QString& table,
                              const QString& column) {
    // A negative index means the table lacks the column, so this throws before any row is read.
    const int at = store.connection().record(table).indexOf(column);
    if (at < 0)
        throw StoreError(
            ("The result store has no column \"" + column + "\" in " + table + ".").toStdString());
    ColumnSeries series;
    forEachLabelledCell(store, table, at, [&](std::string_view label, std::string_view cell) {
        series.labels << QString::fromUtf8(label.data(), qsizetype(label.size()));
        series.values.push_back(graphValue(cell));
    });
    return series;
}

QString graphTitle(const QString& titlePrefix, const QString& columnCaption) {
    return titlePrefix + "(" + columnCaption + ")";
}

QString graphRangeText(const std::string& gameName, const QStringList& labels) {
    const QString game = QString::fromLatin1(gameName);
    if (labels.isEmpty())
        return game + ": no drawings";
    const QString count =
        labels.size() == 1 ? QString("1 drawing") : QString("%1 drawings").arg(labels.size());
    // A single date is shown when there is one drawing or when the first and last labels match.
    const QString dates = labels.size() == 1 || labels.front() == labels.back()
                              ? labels.front()
                              : labels.front() + " to " + labels.back();
    return game + ": " + count + ", " + dates;
}

QString graphPageText(int page, int pages) {
    return QString("Page %1 of %2").arg(page).arg(pages);
}
