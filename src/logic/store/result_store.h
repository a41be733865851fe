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

// One fill of a table: ResetTable starts it (empties the table inside one
// transaction), AppendRow stores a row, end() commits and refreshes the grid's
// model once. A fill that ends by an exception still commits the rows stored
// before the failure, so they stay, as a row-by-row store would leave them.
class TableFill {
public:
    TableFill(StoreQuery& query, const QString& table);
    TableFill(TableFill&& other) noexcept;
    TableFill(const TableFill&) = delete;
    TableFill& operator=(const TableFill&) = delete;
    TableFill& operator=(TableFill&&) = delete;
    ~TableFill();

    // Values by column position (missing trailing columns stay empty).
    void AppendRow(const std::vector<QVariant>& values);
    // Values by column name; an unknown name throws StoreError.
    void AppendRow(const std::vector<std::pair<QString, QVariant>>& values);

    // The same without a QVariant per value, for the long fills: set the cells
    // of the next row by column position (cells not set stay empty), then
    // appendSetRow() stores it. Text is the files' single-byte text.
    // A position outside the table throws StoreError.
    void set(int column, long long value);
    void set(int column, std::string_view text);
    void appendSetRow();

    int columnIndex(const QString& column) const;
    const QStringList& columns() const { return columns_; }

    // Commits and re-queries the model; throws StoreError when the commit fails.
    void end();

private:
    void store(const QVariant* values, size_t count);
    void checkColumn(int column) const;
    void step();
    [[noreturn]] void failRow();

    QSqlDatabase db_;
    StoreQuery* query_ = nullptr;
    QString table_;
    QStringList columns_;
    std::vector<std::string> texts_; // the texts set for the next row, as UTF-8
    // The fill writes through SQLite's own interface on the connection Qt
    // opened: Qt's per-value binding costs several times SQLite's own work.
    sqlite3* handle_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    bool active_ = false;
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

// Starts a fill of `table` on `query`: "delete from " + table, then the query is
// open on the table, ready for AppendRow.
TableFill ResetTable(StoreQuery& query, const QString& table);

// Every row of the table, as the grids would show them (for readers and tests).
std::vector<std::vector<QVariant>> ReadTable(const ResultStore& store, const QString& table);

// Column 0 and column `column` of every row of `table`, in table order, as text,
// read through SQLite's own interface; throws StoreError, also for a column
// outside the table.
void ForEachLabelledCell(
    const ResultStore& store, const QString& table, int column,
    const std::function<void(std::string_view label, std::string_view cell)>& take);

// Builds a store file from a schema file of SQL statements separated by ';'.
// Used when the program folder is laid out and by test fixtures; the program
// itself never creates a table. Throws AppError.
void CreateStoreFromSchema(const std::string& schemaPath, const std::string& storePath);
// The schema version (PRAGMA user_version) of a store file, or -1.
int StoreSchemaVersion(const std::string& storePath);
