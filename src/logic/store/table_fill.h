#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class StoreQuery;

// One fill of a table: resetTable starts it (empties the table inside one
// transaction), appendRow stores a row, end() commits and refreshes the grid's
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
    void appendRow(const std::vector<QVariant>& values);
    // Values by column name; an unknown name throws StoreError.
    void appendRow(const std::vector<std::pair<QString, QVariant>>& values);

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

// Starts a fill of `table` on `query`: "delete from " + table, then the query is
// open on the table, ready for appendRow.
TableFill resetTable(StoreQuery& query, const QString& table);
