#include "logic/store/result_store.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/store/store_sqlite.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

#include <sqlite3.h>

#include <memory>

using namespace storesql;

ResultStore* resultStore = nullptr;

void StoreModel::open(const QSqlDatabase& db, const QString& table) {
    const QString select = "select * from " + quoted(table);
    QSqlQuery count(db);
    if (!count.exec("select count(*) from " + quoted(table)) || !count.next())
        fail("select * from " + table, count.lastError());
    QSqlQuery cells(db);
    if (!cells.exec(select))
        fail("select * from " + table, cells.lastError());
    beginResetModel();
    rows_ = count.value(0).toInt();
    cells_ = std::move(cells);
    // The base model holds the columns and their titles; the cells come from cells_.
    setQuery(select + " limit 0", db);
    endResetModel();
}

void StoreModel::clear() {
    beginResetModel();
    cells_ = QSqlQuery();
    rows_ = 0;
    QSqlQueryModel::clear();
    endResetModel();
}

int StoreModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant StoreModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (!cells_.seek(index.row()))
        return {};
    return cells_.value(index.column());
}

void StoreQuery::open(const QString& table) {
    model_.open(store_->connection(), table);
    table_ = table;
}

void StoreQuery::close() {
    model_.clear();
    table_.clear();
}

ResultStore::ResultStore(const std::string& folder)
    : connectionName_("daConnect-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    openError_ = openSqlite(connectionName_, displayPath(folder + "r3o4data.mdb"));
    connected_ = openError_.isEmpty();
    if (connected_) {
        // The store holds only results that every command recomputes from the
        // files, so a fill need not wait for the disk: without the flushes a
        // 10,000-row fill takes a third of the time. The rollback journal stays
        // on disk, so a crash of the program in the middle of a fill still
        // leaves a sound store; only a system crash or a power cut at that
        // moment can damage it.
        QSqlQuery pragmas(connection());
        pragmas.exec("pragma synchronous = off");
    }
}

ResultStore::~ResultStore() {
    tmpChartQuery.close();
    ticketsQuery.close();
    winningQuery.close();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase ResultStore::connection() const {
    if (!connected_)
        throw StoreError(("The result store is not open. " + openError_).toStdString());
    return QSqlDatabase::database(connectionName_, false);
}

std::vector<std::vector<QVariant>> readTable(const ResultStore& store, const QString& table) {
    QSqlQuery q(store.connection());
    if (!q.exec("select * from " + quoted(table)))
        fail("select * from " + table, q.lastError());
    std::vector<std::vector<QVariant>> rows;
    while (q.next()) {
        std::vector<QVariant> row;
        for (int i = 0; i < q.record().count(); ++i)
            row.push_back(q.value(i));
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

std::string_view textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, size_t(sqlite3_column_bytes(row, column)))
                : std::string_view();
}

} // namespace

void forEachLabelledCell(const ResultStore& store, const QString& table, int column,
                         const std::function<void(std::string_view, std::string_view)>& take) {
    sqlite3* handle = sqliteHandle(store.connection());
    const QString what = "select * from " + table;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    const auto prepare = [&](const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr) !=
            SQLITE_OK)
            fail(what, handle);
        return Statement(statement, sqlite3_finalize);
    };
    // Only the two columns are selected: SQLite decodes every column a row hands out.
    const Statement all = prepare("select * from " + quoted(table));
    if (column < 0 || column >= sqlite3_column_count(all.get()))
        throw StoreError(
            ("Field index " + QString::number(column) + " out of range in table '" + table + "'")
                .toStdString());
    const auto name = [&](int at) {
        return quoted(QString::fromUtf8(sqlite3_column_name(all.get(), at)));
    };
    const Statement select =
        prepare("select " + name(0) + ", " + name(column) + " from " + quoted(table));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW)
        take(textAt(select.get(), 0), textAt(select.get(), 1));
    if (step != SQLITE_DONE)
        fail(what, handle);
}
