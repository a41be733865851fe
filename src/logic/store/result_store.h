#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QString>
#include <QVariant>

#include <functional>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class ResultStore;

// The grids' model: every row of one table. The rows are counted when the table
// is opened, so a grid knows its length at once (scroll bar, Ctrl+End, Page
// Down reach the last row), while cells are still read only when they are shown.
class StoreModel : public QSqlQueryModel {
public:
    using QSqlQueryModel::QSqlQueryModel;

    // Opens "select * from " + table on `db`; throws StoreError.
    void open(const QSqlDatabase& db, const QString& table);
    void clear() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex&) const override { return false; }
    void fetchMore(const QModelIndex&) override {}

private:
    mutable QSqlQuery cells_;
    int rows_ = 0;
};

// One named query of the result store: it is open on one table (or closed) and
// owns the model that the bound grid shows.
class StoreQuery {
public:
    // `store` owns the connection the query runs on.
    StoreQuery(const ResultStore& store, QString name) : store_(&store), name_(std::move(name)) {}
    StoreQuery(const StoreQuery&) = delete;
    StoreQuery& operator=(const StoreQuery&) = delete;

    const QString& name() const { return name_; }
    // The table the query is open on; empty when closed.
    const QString& table() const { return table_; }
    bool isOpen() const { return !table_.isEmpty(); }

    // The model that grids bind to ("select * from " + table).
    QSqlQueryModel* model() { return &model_; }
    // Rows of the open table.
    int rowCount() const { return model_.rowCount(); }

    const ResultStore& store() const { return *store_; }

    // Opens "select * from " + table and refreshes the model; throws StoreError.
    void open(const QString& table);
    void close();

private:
    friend class TableFill;
    const ResultStore* store_;
    QString name_;
    QString table_;
    StoreModel model_;
};

// The result store: the connection to r3o4data.mdb and the shared queries.
class ResultStore {
public:
    // Opens the connection to folder + "r3o4data.mdb". On failure the connection
    // stays closed and openError() holds the text to show.
    explicit ResultStore(const std::string& folder);
    ~ResultStore();
    ResultStore(const ResultStore&) = delete;
    ResultStore& operator=(const ResultStore&) = delete;

    bool isConnected() const { return connected_; }
    const QString& openError() const { return openError_; }
    // The connection; throws StoreError when it is closed.
    QSqlDatabase connection() const;

    StoreQuery tmpChartQuery{*this, "tmpChartQuery"};
    StoreQuery ticketsQuery{*this, "ticketsQuery"};
    StoreQuery winningQuery{*this, "winningQuery"};

private:
    QString connectionName_;
    bool connected_ = false;
    QString openError_;
};

// The global instance, alive from start-up to the end of the process.
extern ResultStore* resultStore;

// Every row of the table, as the grids would show them (for readers and tests).
std::vector<std::vector<QVariant>> readTable(const ResultStore& store, const QString& table);

// Column 0 and column `column` of every row of `table`, in table order, as text,
// read through SQLite's own interface; throws StoreError, also for a column
// outside the table.
void forEachLabelledCell(
    const ResultStore& store, const QString& table, int column,
    const std::function<void(std::string_view label, std::string_view cell)>& take);
