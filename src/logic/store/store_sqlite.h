#pragma once

#include <QSqlDatabase>
#include <QString>

struct sqlite3;

class QSqlError;

// What the store's parts share of SQLite: quoting, errors and the handle under
// Qt's connection. Only src/logic/store uses it.
namespace storesql {

// A table or column name as an SQL identifier.
QString quoted(const QString& name);

// Throw StoreError naming `what` and the driver's reason.
[[noreturn]] void fail(const QString& what, const QSqlError& error);
[[noreturn]] void fail(const QString& what, sqlite3* handle);

// Runs one statement on the handle; throws StoreError.
void exec(sqlite3* handle, const QString& sql);

// The connection Qt's driver opened. Qt's SQLite plugin links the system's
// libsqlite3, as this library does, so both work on the same handle.
sqlite3* sqliteHandle(const QSqlDatabase& db);

// Opens a connection of the given name to an existing SQLite file and checks
// that it really is a database. Returns the error text, empty on success.
QString openSqlite(const QString& connectionName, const QString& path);

} // namespace storesql
