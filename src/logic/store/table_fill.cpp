/*
 * Refills one table of the result store through SQLite's own interface. The constructor detaches
 * the grid's query, reads the table's columns, begins a transaction, deletes every row and
 * prepares one insert with a placeholder per column. Rows then go in either as QVariant lists
 * through appendRow and bind, or cell by cell through set and appendSetRow; each stores by
 * stepping and resetting the same statement. end(), called directly or by the destructor,
 * finalizes the statement, commits and reopens the query so the grid shows the new rows; a
 * moved-from fill is inactive and ends nothing.
 */
#include "logic/store/table_fill.h"

#include "logic/core/errors.h"
#include "logic/store/result_store.h"
#include "logic/store/store_sqlite.h"

#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

using namespace storesql;

namespace {

// Binds a value as the column's integer, real or text, as Qt's driver would.
// The value lives until the row is stepped, so SQLite need not copy it.
int bind(sqlite3_stmt* insert, int at, const QVariant& value) {
    // Every integer type, bool included, binds as a 64-bit integer; a QVariant with no type binds
    // NULL.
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
    // A null QString binds NULL while an empty one binds empty text; the length is in bytes, two
    // per UTF-16 unit.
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
        // Any other type is converted to text first; that text is local, so SQLITE_TRANSIENT makes
        // SQLite copy it.
        const QString text = value.toString();
        return sqlite3_bind_text16(insert, at, text.utf16(), int(text.size() * 2),
                                   SQLITE_TRANSIENT);
    }
    }
}

} // namespace

TableFill::TableFill(StoreQuery& query, const QString& table)
    : db_(query.store().connection()), query_(&query), table_(table) {
    // Detach the grid: the model's reading statement ends before the table changes.
    query.close();
    // An empty record means the table does not exist; the name is quoted the same way as in the
    // statements below.
    const QSqlRecord record = db_.record(quoted(table));
    if (record.isEmpty())
        throw StoreError(
            ("Table '" + table + "' does not exist in the result store").toStdString());
    for (int i = 0; i < record.count(); ++i)
        columns_ << record.fieldName(i);
    texts_.resize(size_t(columns_.size()));
    handle_ = sqliteHandle(db_);
    // The delete and every insert share this transaction, so the grid's table changes only at the
    // commit.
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
        // Finalizing a null statement does nothing; the rollback undoes the delete, so a failed
        // start leaves the table's rows as they were.
        sqlite3_finalize(insert_);
        insert_ = nullptr;
        sqlite3_exec(handle_, "rollback", nullptr, nullptr, nullptr);
        throw;
    }
    active_ = true;
    // The query is marked open on the table through the friend access, while its model stays empty
    // until end() reopens it.
    query_->table_ = table;
}

// The source loses its statement and its active flag, so only the new fill finalizes and commits.
TableFill::TableFill(TableFill&& other) noexcept
    : db_(other.db_), query_(other.query_), table_(std::move(other.table_)),
      columns_(std::move(other.columns_)), texts_(std::move(other.texts_)), handle_(other.handle_),
      insert_(std::exchange(other.insert_, nullptr)), active_(std::exchange(other.active_, false)) {
}

// end() commits the rows stored so far even when the fill is left by an exception; after end() the
// statement is null, so finalizing again does nothing.
TableFill::~TableFill() {
    try {
        end();
    } catch (...) {
        // The failure that ended the fill is the one the user sees.
    }
    sqlite3_finalize(insert_);
}

// The match ignores case, and the first matching column wins.
int TableFill::columnIndex(const QString& column) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    throw StoreError(("Field '" + column + "' not found in table '" + table_ + "'").toStdString());
}

// The message is read before the reset, and the reset and cleared bindings leave the statement
// ready, so a caller that catches the error can go on with the next row.
void TableFill::failRow() {
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle_));
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
    throw StoreError(("insert into " + table_ + ": " + text).toStdString());
}

void TableFill::step() {
    if (sqlite3_step(insert_) != SQLITE_DONE)
        failRow();
    // Clearing the bindings makes every cell not set for the next row NULL.
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
}

void TableFill::store(const QVariant* values, size_t count) {
    // Parameters are 1-based; fewer values than columns leave the rest NULL.
    for (size_t i = 0; i < count; ++i)
        if (bind(insert_, int(i) + 1, values[i]) != SQLITE_OK)
            failRow();
    step();
}

void TableFill::appendRow(const std::vector<QVariant>& values) {
    if (values.size() > size_t(columns_.size()))
        throw StoreError(
            ("Table '" + table_ + "' has only " + QString::number(columns_.size()) + " columns")
                .toStdString());
    store(values.data(), values.size());
}

void TableFill::appendRow(const std::vector<std::pair<QString, QVariant>>& values) {
    // The row starts as untyped QVariants, so unnamed columns store NULL; a name given twice keeps
    // its last value.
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
    // Bytes below 0x80 are copied; any other becomes two bytes, e.g. 0xE9 gives 0xC3 (0xC0 | 3)
    // and 0xA9 (0x80 | 0x29).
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
    // Cleared first, so a second call, or the destructor after end() has thrown, does nothing.
    active_ = false;
    sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (sqlite3_exec(handle_, "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(handle_));
        // A failed commit is rolled back, which restores the table's earlier rows, and the query
        // is left closed.
        sqlite3_exec(handle_, "rollback", nullptr, nullptr, nullptr);
        throw StoreError(("commit: " + text).toStdString());
    }
    query_->open(table_);
}

TableFill resetTable(StoreQuery& query, const QString& table) {
    return TableFill(query, table);
}
