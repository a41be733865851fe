/*
 * Wraps the SQLite result store behind Qt's SQL module. ResultStore owns one named connection,
 * opened at construction only if the file exists and reads as a database, and hands it out through
 * connection(). StoreQuery keeps a grid model over one table. TableFill replaces that table's rows
 * inside one transaction: it closes the query first and reopens it on the table once the rows are
 * committed. ReadTable copies a table into memory, while CreateStoreFromSchema and
 * StoreSchemaVersion use connections of their own that they remove before returning.
 */
#include "core/result_store.h"

#include "core/errors.h"
#include "core/file_names.h"
#include "core/line_file.h"

#include <QFile>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

// Starts null, and this file never assigns it.
ResultStore* resultStore = nullptr;

namespace {

// Quotes an SQL identifier and doubles any inner quote, so a"b becomes "a""b".
QString quoted(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

[[noreturn]] void fail(const QString& what, const QSqlError& error) {
    QString text = what;
    // The driver's text is appended only when it has content, so an empty error leaves just the
    // statement or step name.
    if (error.isValid() && !error.text().trimmed().isEmpty())
        text += ": " + error.text().trimmed();
    throw StoreError(text.toStdString());
}

void exec(QSqlDatabase db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        fail(sql, q.lastError());
}

// Opens a connection of the given name to an existing SQLite file and checks
// that it really is a database. Returns the error text, empty on success.
QString openSqlite(const QString& connectionName, const QString& path) {
    // The connection is registered before any check, so the caller must remove it by name whatever
    // this returns.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    // This is checked first because opening a missing file with SQLite would create an empty
    // database.
    if (!QFile::exists(path))
        return "Could not find file '" + path + "'.";
    db.setDatabaseName(path);
    if (!db.open())
        return "Cannot open database '" + path + "': " + db.lastError().text();
    QSqlQuery probe(db);
    // A file that is not a database still opens; it is the first read of the schema that fails.
    if (!probe.exec("select count(*) from sqlite_master")) {
        const QString text = "Cannot open database '" + path + "': " + probe.lastError().text();
        // The probe is finished and the connection closed but left registered, so the caller's
        // removal is all that remains.
        probe.finish();
        db.close();
        return text;
    }
    return {};
}

} // namespace

int StoreQuery::rowCount() {
    // The model fetches rows in batches, so all remaining rows are pulled in before counting.
    while (model_.canFetchMore())
        model_.fetchMore();
    return model_.rowCount();
}

void StoreQuery::open(const QString& table) {
    QSqlDatabase db = store_->connection();
    model_.setQuery("select * from " + quoted(table), db);
    // table_ changes only when the query succeeded.
    if (model_.lastError().isValid())
        fail("select * from " + table, model_.lastError());
    table_ = table;
}

void StoreQuery::close() {
    // Clearing the model ends its statement on the connection.
    model_.clear();
    table_.clear();
}

TableFill::TableFill(StoreQuery& query, const QString& table)
    : db_(query.store().connection()), query_(&query), table_(table) {
    // Detach the grid: the model's reading statement ends before the table changes.
    query.close();
    // An empty record means there is no such table, or one without columns; the constructor then
    // throws before any transaction starts.
    const QSqlRecord record = db_.record(quoted(table));
    if (record.isEmpty())
        throw StoreError(
            ("Table '" + table + "' does not exist in the result store").toStdString());
    // Column names are kept in table order, and the prepared insert binds values by this position.
    for (int i = 0; i < record.count(); ++i)
        columns_ << record.fieldName(i);
    if (!db_.transaction())
        fail("begin transaction", db_.lastError());
    // Everything from the delete to the prepared insert is undone together: on any failure the
    // statement is dropped, the transaction rolled back and the error passed on, so the table
    // keeps its old rows.
    try {
        exec(db_, "delete from " + quoted(table));
        QStringList names, marks;
        for (const auto& c : columns_) {
            names << quoted(c);
            marks << "?";
        }
        insert_ = std::make_unique<QSqlQuery>(db_);
        if (!insert_->prepare("insert into " + quoted(table) + " (" + names.join(',') +
                              ") values (" + marks.join(',') + ")"))
            fail("insert into " + table, insert_->lastError());
    } catch (...) {
        insert_.reset();
        db_.rollback();
        throw;
    }
    // The query remembers the table while it is closed, so end() can reopen the grid on it.
    active_ = true;
    query_->table_ = table;
}

TableFill::TableFill(TableFill&& other) noexcept
    : db_(other.db_), query_(other.query_), table_(std::move(other.table_)),
      columns_(std::move(other.columns_)), insert_(std::move(other.insert_)),
      active_(other.active_) {
    // The moved-from fill is made inactive, so its destructor neither commits nor reopens.
    other.active_ = false;
}

TableFill::~TableFill() {
    // A fill that is still active here is committed, even while an exception unwinds through its
    // owner, so the rows appended so far are kept.
    if (!active_)
        return;
    try {
        end();
    } catch (...) {
        // The failure that ended the fill is the one the user sees.
    }
}

int TableFill::columnIndex(const QString& column) const {
    // Names match without regard to case; an unknown name throws StoreError naming the field and
    // the table.
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    throw StoreError(("Field '" + column + "' not found in table '" + table_ + "'").toStdString());
}

void TableFill::store(std::vector<QVariant>& row) {
    // row must hold one value per column; both AppendRow overloads size it that way before
    // calling.
    for (int i = 0; i < columns_.size(); ++i)
        insert_->bindValue(i, row[size_t(i)]);
    if (!insert_->exec())
        fail("insert into " + table_, insert_->lastError());
}

void TableFill::AppendRow(const std::vector<QVariant>& values) {
    // More values than columns throws; when there are fewer, the trailing columns are padded with
    // null values.
    if (values.size() > size_t(columns_.size()))
        throw StoreError(
            ("Table '" + table_ + "' has only " + QString::number(columns_.size()) + " columns")
                .toStdString());
    std::vector<QVariant> row(values);
    row.resize(size_t(columns_.size()));
    store(row);
}

void TableFill::AppendRow(const std::vector<std::pair<QString, QVariant>>& values) {
    std::vector<QVariant> row(size_t(columns_.size()));
    // Columns not named stay null, a name given twice keeps the later value, and an unknown name
    // throws before anything is inserted for this row.
    for (const auto& [name, value] : values)
        row[size_t(columnIndex(name))] = value;
    store(row);
}

void TableFill::end() {
    if (!active_)
        return;
    // This is cleared first, so a second end() or the destructor does nothing even when the commit
    // below fails.
    active_ = false;
    insert_.reset();
    if (!db_.commit()) {
        // The error is taken before the rollback, which could replace it; after a failed commit
        // the grid stays closed.
        const QSqlError error = db_.lastError();
        db_.rollback();
        fail("commit", error);
    }
    // Reopening the query shows the committed rows in the grid.
    query_->open(table_);
}

ResultStore::ResultStore(const std::string& folder)
    : connectionName_("daConnect-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    openError_ = openSqlite(connectionName_, displayPath(folder + "r3o4data.mdb"));
    // A failure is kept as text rather than thrown, and connection() reports it on first use.
    connected_ = openError_.isEmpty();
}

ResultStore::~ResultStore() {
    // The three queries are closed before the connection, so none of their statements is left on
    // it.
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
    // Passing false returns the registered connection as it is, without opening it again.
    return QSqlDatabase::database(connectionName_, false);
}

TableFill ResetTable(StoreQuery& query, const QString& table) {
    return TableFill(query, table);
}

std::vector<std::vector<QVariant>> ReadTable(const ResultStore& store, const QString& table) {
    // Copies every row with every column, as QVariants in column order; an empty table gives no
    // rows.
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

void CreateStoreFromSchema(const std::string& schemaPath, const std::string& storePath) {
    const Lines lines = readLines(schemaPath);
    QString sql;
    // Text is read as Latin-1, and only whole lines that start with -- after trimming are dropped.
    for (const auto& line : lines) {
        const QString l = QString::fromLatin1(line);
        if (!l.trimmed().startsWith("--"))
            sql += l + '\n';
    }
    // Any old store is removed first, so the schema builds a new database file.
    QFile::remove(displayPath(storePath));
    const QString name = "schema-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(displayPath(storePath));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            // Statements are the pieces between semicolons and run in order; blank pieces are
            // skipped, and the first failure stops the rest.
            for (const QString& statement : sql.split(';')) {
                if (statement.trimmed().isEmpty())
                    continue;
                QSqlQuery q(db);
                if (!q.exec(statement)) {
                    error = statement.trimmed() + ": " + q.lastError().text();
                    break;
                }
            }
            db.close();
        }
    }
    // The connection is removed after the scope, when no handle to it is left.
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty()) {
        // A half-built store is deleted before AppError reports the failing statement.
        QFile::remove(displayPath(storePath));
        throw AppError(("Cannot build the result store: " + error).toStdString());
    }
}

int StoreSchemaVersion(const std::string& storePath) {
    const QString name = "probe-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    int version = -1;
    if (openSqlite(name, displayPath(storePath)).isEmpty()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        QSqlQuery q(db);
        if (q.exec("pragma user_version") && q.next())
            version = q.value(0).toInt();
        q.finish();
        db.close();
    }
    // The connection is removed in every case, because openSqlite registered it even on failure.
    QSqlDatabase::removeDatabase(name);
    return version;
}
