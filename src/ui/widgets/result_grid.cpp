/*
 * A read-only table view over a StoreQuery's model. Column widths are reapplied on every reset,
 * and the current row is given as a 1-based number. Copying and export read every row, first
 * fetching whatever part of a lazily loaded model is still unloaded.
 */
#include "ui/widgets/result_grid.h"

#include "logic/store/result_store.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QSqlQueryModel>

#include <algorithm>

ResultGrid::ResultGrid(const char* name, const QString& hint, QWidget* parent)
    : QTableView(parent) {
    setObjectName(name);
    setToolTip(hint);
    setStatusTip(hint);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAlternatingRowColors(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setVisible(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
}

void ResultGrid::bind(StoreQuery& query) {
    // Binding the same query again returns early, so modelReset is never connected twice.
    if (model() == query.model())
        return;
    setModel(query.model());
    // A model reset rebuilds the header's sections and loses the widths set on them; reapplying
    // them after each reset keeps them.
    connect(query.model(), &QAbstractItemModel::modelReset, this, &ResultGrid::applyWidths);
    applyWidths();
}

void ResultGrid::setColumnWidths(const QList<int>& widths) {
    widths_ = widths;
    applyWidths();
}

void ResultGrid::applyWidths() {
    if (!model())
        return;
    // Widths beyond the model's columns are ignored, and columns beyond the widths keep the width
    // they have.
    for (int c = 0; c < widths_.size() && c < model()->columnCount(); ++c)
        setColumnWidth(c, widths_[c]);
}

int ResultGrid::allRows() {
    QAbstractItemModel* m = model();
    if (!m)
        return 0;
    // A lazily fetching model counts only the rows it has loaded; fetching until nothing is left
    // makes rowCount() the full count.
    while (m->canFetchMore({}))
        m->fetchMore({});
    return m->rowCount();
}

int ResultGrid::currentRowNumber() {
    const QModelIndex index = currentIndex();
    // Row numbers are 1-based, with 0 meaning there is no current row.
    return index.isValid() ? index.row() + 1 : 0;
}

void ResultGrid::setCurrentRowNumber(int row) {
    QAbstractItemModel* m = model();
    if (!m || row <= 0) {
        setCurrentIndex({});
        return;
    }
    // Rows are fetched only until the wanted one exists (row 3 needs index 2 loaded); a row past
    // the end leaves the current row as it was.
    while (m->rowCount() < row && m->canFetchMore({}))
        m->fetchMore({});
    if (row > m->rowCount())
        return;
    const QModelIndex index = m->index(row - 1, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

GridData ResultGrid::gridData() {
    GridData grid;
    QAbstractItemModel* m = model();
    if (!m)
        return grid;
    const int rows = allRows();
    const int columns = m->columnCount();
    for (int c = 0; c < columns; ++c)
        grid.titles << m->headerData(c, Qt::Horizontal).toString();
    grid.rows.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << m->index(r, c).data().toString();
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

std::vector<QStringList> ResultGrid::selectedRowData() {
    std::vector<QStringList> out;
    QAbstractItemModel* m = model();
    if (!m || !selectionModel())
        return out;
    // selectedIndexes() comes in no promised order, so the cells are sorted by row, then column,
    // and split into one list per row: cells (2,1), (0,0), (2,0) give rows [(0,0)] and [(2,0),
    // (2,1)].
    QModelIndexList indexes = selectionModel()->selectedIndexes();
    std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    int lastRow = -1;
    for (const QModelIndex& index : indexes) {
        if (index.row() != lastRow) {
            out.emplace_back();
            lastRow = index.row();
        }
        out.back() << index.data().toString();
    }
    return out;
}

void ResultGrid::copySelected() {
    const ClipboardTexts texts = clipboardTexts(selectedRowData());
    auto* data = new QMimeData;
    data->setText(texts.plain);
    data->setData("text/csv", texts.csv.toUtf8());
    data->setHtml(texts.html);
    // The plain, CSV and HTML forms of the selection go on the clipboard together, and the
    // clipboard takes ownership of the QMimeData.
    QApplication::clipboard()->setMimeData(data);
}

void ResultGrid::exportTo(ExportKind kind) {
    // The grid's data is handed over as a function, so exportGrid reads the rows rather than this
    // method.
    exportGrid([this] { return gridData(); }, kind);
}
