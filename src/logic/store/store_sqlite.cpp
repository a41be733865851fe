/*
 * Holds what the store's files share for SQLite under Qt: quoting identifiers, turning Qt or
 * SQLite errors into StoreError, running raw statements, reaching the raw handle behind a Qt
 * connection, and opening a checked connection.
 */
#include "logic/store/store_sqlite.h"

#include "logic/core/errors.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace storesql {

QString quoted(const QString& name) {
    // Inner quotes are doubled, so a"b becomes "a""b".
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

[[noreturn]] void fail(const QString& what, const QSqlError& error) {
    QString text = what;
    // An empty or invalid driver error leaves just `what` as the text.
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

sqlite3* sqliteHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    // Qt's driver hands the handle as a QVariant of type "sqlite3*"; a null handle means the
    // connection is closed and also throws.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        if (sqlite3* h = *static_cast<sqlite3* const*>(handle.constData()))
            return h;
    throw StoreError("The result store's connection is not an SQLite connection.");
}

QString openSqlite(const QString& connectionName, const QString& path) {
    // The connection is registered even when opening fails, so the result store's destructor
    // always has a name to remove.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    // SQLite would otherwise create an empty file at a missing path.
    if (!QFile::exists(path))
        return "Could not find file '" + path + "'.";
    db.setDatabaseName(path);
    if (!db.open())
        return "Cannot open database '" + path + "': " + db.lastError().text();
    QSqlQuery probe(db);
    // Opening succeeds on a file that is not a database; the first read of sqlite_master is where
    // SQLite reports it.
    if (!probe.exec("select count(*) from sqlite_master")) {
        const QString text = "Cannot open database '" + path + "': " + probe.lastError().text();
        probe.finish();
        db.close();
        return text;
    }
    return {};
}

} // namespace storesql
