#include "logic/store/result_store.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/line_file.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

#include <sqlite3.h>

#include <memory>

ResultStore* resultStore = nullptr;

namespace {

QString quoted(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

[[noreturn]] void fail(const QString& what, const QSqlError& error) {
    QString text = what;
    if (error.isValid() && !error.text().trimmed().isEmpty())
        text += ": " + error.text().trimmed();
    throw StoreError(text.toStdString());
}

[[noreturn]] void fail(const QString& what, sqlite3* handle) {
    throw StoreError((what + ": " + QString::fromUtf8(sqlite3_errmsg(handle))).toStdString());
}

void exec(sqlite3* handle, const QString& sql) {
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sql, handle);
}

// The connection Qt's driver opened. Qt's SQLite plugin links the system's
// libsqlite3, as this library does, so both work on the same handle.
sqlite3* sqliteHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        if (sqlite3* h = *static_cast<sqlite3* const*>(handle.constData()))
            return h;
    throw StoreError("The result store's connection is not an SQLite connection.");
}

// Binds a value as the column's integer, real or text, as Qt's driver would.
// The value lives until the row is stepped, so SQLite need not copy it.
int bind(sqlite3_stmt* insert, int at, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(insert, at);
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(insert, at, value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return sqlite3_bind_double(insert, at, value.toDouble());
    case QMetaType::QString: {
        const QString& text = *static_cast<const QString*>(value.constData());
        if (text.isNull())
            return sqlite3_bind_null(insert, at);
        return sqlite3_bind_text16(insert, at, text.utf16(), int(text.size() * 2), SQLITE_STATIC);
    }
    case QMetaType::QByteArray: {
        const QByteArray& bytes = *static_cast<const QByteArray*>(value.constData());
        return sqlite3_bind_blob(insert, at, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    }
    default: {
        const QString text = value.toString();
        return sqlite3_bind_text16(insert, at, text.utf16(), int(text.size() * 2),
                                   SQLITE_TRANSIENT);
    }
    }
}

// Opens a connection of the given name to an existing SQLite file and checks
// that it really is a database. Returns the error text, empty on success.
QString openSqlite(const QString& connectionName, const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    if (!QFile::exists(path))
        return "Could not find file '" + path + "'.";
    db.setDatabaseName(path);
    if (!db.open())
        return "Cannot open database '" + path + "': " + db.lastError().text();
    QSqlQuery probe(db);
    if (!probe.exec("select count(*) from sqlite_master")) {
        const QString text = "Cannot open database '" + path + "': " + probe.lastError().text();
        probe.finish();
        db.close();
        return text;
    }
    return {};
}

} // namespace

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

TableFill::TableFill(StoreQuery& query, const QString& table)
    : db_(query.store().connection()), query_(&query), table_(table) {
    // Detach the grid: the model's reading statement ends before the table changes.
    query.close();
    const QSqlRecord record = db_.record(quoted(table));
    if (record.isEmpty())
        throw StoreError(
            ("Table '" + table + "' does not exist in the result store").toStdString());
    for (int i = 0; i < record.count(); ++i)
        columns_ << record.fieldName(i);
    texts_.resize(size_t(columns_.size()));
    handle_ = sqliteHandle(db_);
    exec(handle_, "begin");
    try {
        exec(handle_, "delete from " + quoted(table));
        QStringList names, marks;
        for (const auto& c : columns_) {
            names << quoted(c);
            marks << "?";
        }
        const QByteArray insert = ("insert into " + quoted(table) + " (" + names.join(',') +
                                   ") values (" + marks.join(',') + ")")
                                      .toUtf8();
        if (sqlite3_prepare_v2(handle_, insert.constData(), int(insert.size()), &insert_,
                               nullptr) != SQLITE_OK)
            fail("insert into " + table, handle_);
    } catch (...) {
        sqlite3_finalize(insert_);
        insert_ = nullptr;
        sqlite3_exec(handle_, "rollback", nullptr, nullptr, nullptr);
        throw;
    }
    active_ = true;
    query_->table_ = table;
}

TableFill::TableFill(TableFill&& other) noexcept
    : db_(other.db_), query_(other.query_), table_(std::move(other.table_)),
      columns_(std::move(other.columns_)), texts_(std::move(other.texts_)), handle_(other.handle_),
      insert_(std::exchange(other.insert_, nullptr)), active_(std::exchange(other.active_, false)) {
}

TableFill::~TableFill() {
    try {
        end();
    } catch (...) {
        // The failure that ended the fill is the one the user sees.
    }
    sqlite3_finalize(insert_);
}

int TableFill::columnIndex(const QString& column) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    throw StoreError(("Field '" + column + "' not found in table '" + table_ + "'").toStdString());
}

void TableFill::failRow() {
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle_));
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
    throw StoreError(("insert into " + table_ + ": " + text).toStdString());
}

void TableFill::step() {
    if (sqlite3_step(insert_) != SQLITE_DONE)
        failRow();
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
}

void TableFill::store(const QVariant* values, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (bind(insert_, int(i) + 1, values[i]) != SQLITE_OK)
            failRow();
    step();
}

void TableFill::AppendRow(const std::vector<QVariant>& values) {
    if (values.size() > size_t(columns_.size()))
        throw StoreError(
            ("Table '" + table_ + "' has only " + QString::number(columns_.size()) + " columns")
                .toStdString());
    store(values.data(), values.size());
}

void TableFill::AppendRow(const std::vector<std::pair<QString, QVariant>>& values) {
    std::vector<QVariant> row(size_t(columns_.size()));
    for (const auto& [name, value] : values)
        row[size_t(columnIndex(name))] = value;
    store(row.data(), row.size());
}

void TableFill::checkColumn(int column) const {
    if (column < 0 || column >= columns_.size())
        throw StoreError(
            ("Table '" + table_ + "' has no column " + QString::number(column)).toStdString());
}

void TableFill::set(int column, long long value) {
    checkColumn(column);
    if (sqlite3_bind_int64(insert_, column + 1, value) != SQLITE_OK)
        failRow();
}

void TableFill::set(int column, std::string_view text) {
    checkColumn(column);
    // The files' bytes are Latin-1 text; the store keeps UTF-8. The column's
    // buffer holds the value until the row is stored.
    std::string& held = texts_[size_t(column)];
    held.clear();
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            held += c;
        } else {
            held += char(0xC0 | (byte >> 6));
            held += char(0x80 | (byte & 0x3F));
        }
    }
    if (sqlite3_bind_text(insert_, column + 1, held.data(), int(held.size()), SQLITE_STATIC) !=
        SQLITE_OK)
        failRow();
}

void TableFill::appendSetRow() {
    step();
}

void TableFill::end() {
    if (!active_)
        return;
    active_ = false;
    sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (sqlite3_exec(handle_, "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(handle_));
        sqlite3_exec(handle_, "rollback", nullptr, nullptr, nullptr);
        throw StoreError(("commit: " + text).toStdString());
    }
    query_->open(table_);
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

TableFill ResetTable(StoreQuery& query, const QString& table) {
    return TableFill(query, table);
}

std::vector<std::vector<QVariant>> ReadTable(const ResultStore& store, const QString& table) {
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

void ForEachLabelledCell(const ResultStore& store, const QString& table, int column,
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

void CreateStoreFromSchema(const std::string& schemaPath, const std::string& storePath) {
    const Lines lines = readLines(schemaPath);
    QString sql;
    for (const auto& line : lines) {
        const QString l = QString::fromLatin1(line);
        if (!l.trimmed().startsWith("--"))
            sql += l + '\n';
    }
    QFile::remove(displayPath(storePath));
    const QString name = "schema-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(displayPath(storePath));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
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
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty()) {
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
    QSqlDatabase::removeDatabase(name);
    return version;
}
