/*
 * Decides at start-up whether the store file can serve the program's schema and, when it cannot,
 * builds a new one and swaps it in. storeDamage opens the file through SQLite directly, runs a
 * quick check, then compares the file's shape (its user_version and each table's column names and
 * types, gathered by shapeOf through rowsOf) with the shape of an in-memory database built from
 * the same schema text. repairStore calls storeDamage and, on any finding, builds the new store as
 * ".new" beside the old one, moves the old file aside as the damaged copy, drops a leftover
 * journal and renames the new file into place. Outcomes come back as a StoreRepair with one line
 * for the player; only a schema that SQLite rejects escapes as an AppError.
 */
#include "logic/store/store_repair.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/line_file.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// Every row of `sql`, its cells joined by blanks; throws StoreError with
// SQLite's text.
std::vector<std::string> rowsOf(sqlite3* db, const char* sql, const std::string& argument = {}) {
    // An empty argument leaves ?1 unbound, which SQLite reads as NULL; SQLITE_STATIC holds because
    // the argument outlives the statement, which is finalized before the function returns.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw StoreError(sqlite3_errmsg(db));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(statement, sqlite3_finalize);
    if (!argument.empty())
        sqlite3_bind_text(statement, 1, argument.c_str(), -1, SQLITE_STATIC);
    std::vector<std::string> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string row;
        // A NULL cell adds empty text, so a row of "a", NULL, "b" becomes "a  b" with two blanks;
        // a table_info row becomes e.g. "Draw INTEGER".
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row += (i ? " " : "") + std::string(text ? text : "");
        }
        rows.push_back(std::move(row));
    }
    // Any end other than SQLITE_DONE, such as a busy or corrupt file, throws, so rows read so far
    // are never returned as a whole result.
    if (step != SQLITE_DONE)
        throw StoreError(sqlite3_errmsg(db));
    return rows;
}

// The version and the tables with their columns (name and declared type).
struct Shape {
    std::string version;
    // Keyed and ordered by table name; each column is "name type" in table order, so a renamed,
    // reordered or retyped column makes two shapes differ.
    std::map<std::string, std::vector<std::string>> tables;
};

Shape shapeOf(sqlite3* db) {
    Shape shape;
    shape.version = rowsOf(db, "pragma user_version").at(0);
    for (const std::string& table :
         rowsOf(db, "select name from sqlite_master where type = 'table'"))
        shape.tables[table] = rowsOf(db, "select name, type from pragma_table_info(?1)", table);
    return shape;
}

// The schema is run in a throwaway in-memory database so its shape is read by the same code as the
// file's; AppError rather than StoreError keeps it out of storeDamage's catch.
Shape schemaShape(const std::string& schemaSql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
    const Connection owned(db, sqlite3_close_v2);
    if (sqlite3_exec(db, schemaSql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw AppError(std::string("The store's schema is wrong: ") + sqlite3_errmsg(db));
    return shapeOf(db);
}

// Used only in messages for the player, never in SQL.
QString quotedName(const std::string& name) {
    return "\"" + QString::fromStdString(name) + "\"";
}

void renameOrThrow(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw FileError("Cannot rename \"" + from + "\" to \"" + to +
                        "\": " + std::strerror(errno));
}

} // namespace

// The first finding wins, in this order: missing, unopenable, read-only, failing the quick check,
// unreadable, wrong version, missing table, wrong columns.
std::optional<QString> storeDamage(const std::string& storePath, const std::string& schemaSql) {
    if (!pathExists(storePath))
        return QString("it is missing");
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const Connection owned(db, sqlite3_close_v2);
    if (opened != SQLITE_OK)
        return "it cannot be opened: " + QString::fromUtf8(sqlite3_errmsg(db));
    // A file opened with the READWRITE flag can still come up read-only, for instance when its
    // permissions forbid writing.
    if (sqlite3_db_readonly(db, "main") == 1)
        return QString("it is read-only");
    // Waits up to 2000 ms for another connection's lock instead of failing at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    Shape found;
    try {
        // A journal left by a program that ended in the middle of a fill is
        // played back here, on the first read.
        if (rowsOf(db, "pragma quick_check") != std::vector<std::string>{"ok"})
            return QString("it fails SQLite's integrity check");
        found = shapeOf(db);
    } catch (const StoreError& e) {
        return "it cannot be read: " + QString::fromStdString(e.what());
    }
    // Only the schema's tables are checked, so extra tables in the file are not damage.
    const Shape wanted = schemaShape(schemaSql);
    if (found.version != wanted.version)
        return "it is of schema version " + QString::fromStdString(found.version) + ", not " +
               QString::fromStdString(wanted.version);
    for (const auto& [table, columns] : wanted.tables) {
        const auto it = found.tables.find(table);
        if (it == found.tables.end())
            return "table " + quotedName(table) + " is missing";
        if (it->second != columns)
            return "the columns of table " + quotedName(table) + " are not the program's";
    }
    return std::nullopt;
}

StoreRepair repairStore(const std::string& folder, const std::string& schemaSql) {
    const std::string store = folder + kStoreFileName;
    // Taken before storeDamage so the message can tell "missing" from "damaged (reason)".
    const bool there = pathExists(store);
    const std::optional<QString> damage = storeDamage(store, schemaSql);
    if (!damage)
        return {};
    const QString shown = "The result store \"" + displayPath(store) + "\" ";
    const QString state = there ? "damaged (" + *damage + ")" : QString("missing");
    // The new store is built under another name so the old file stays in place until the new one
    // is complete.
    const std::string fresh = store + ".new";
    try {
        // SQLite names a later step's failure when the folder cannot be written.
        if (::access(folder.c_str(), W_OK) != 0)
            throw FileError(std::strerror(errno));
        // createStoreFromSql first removes an earlier ".new" and its journal, and removes its own
        // file again when it fails.
        createStoreFromSql(schemaSql, fresh);
        if (there) {
            const std::string damaged = folder + kDamagedStoreFileName;
            // Only one damaged copy is kept: an earlier one is removed first, and a failure here
            // just means there was none.
            std::remove(damaged.c_str());
            renameOrThrow(store, damaged);
        }
        // A journal left beside the old file would be played back into the new one.
        std::remove((store + "-journal").c_str());
        renameOrThrow(fresh, store);
    } catch (const std::exception& e) {
        // Any exception, a FileError from the renames or an AppError from building, removes the
        // partial new file.
        std::remove(fresh.c_str());
        return {StoreRepair::Outcome::Failed,
                shown + "is " + state + " and cannot be made anew (" +
                    QString::fromStdString(e.what()) + "). " + kAppTitle +
                    " ends; make room on the disk or make the folder writable, then start it "
                    "again."};
    }
    // The note about the kept copy appears only when an old file existed.
    const QString kept =
        there ? QString(" The damaged file is kept as \"") + kDamagedStoreFileName + "\"."
              : QString();
    return {StoreRepair::Outcome::Rebuilt,
            shown + "was " + state +
                " and has been made anew; it holds only results that the program recomputes, "
                "so nothing is lost." +
                kept};
}
