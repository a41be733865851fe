/*
 * Builds a store file from schema text with SQLite; both functions end in createStoreFromSql,
 * which runs the whole schema in one transaction and leaves no file behind on failure.
 */
#include "logic/store/store_schema.h"

#include "logic/core/errors.h"
#include "logic/core/line_file.h"

#include <sqlite3.h>

#include <cstdio>

void createStoreFromSql(const std::string& schemaSql, const std::string& storePath) {
    // A journal left beside an earlier file of this name would be played back
    // into the new one.
    std::remove(storePath.c_str());
    std::remove((storePath + "-journal").c_str());
    sqlite3* db = nullptr;
    std::string error;
    // The message is read before the close, while the handle still holds it.
    if (sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(db, ("begin;\n" + schemaSql + "\n;commit;").c_str(), nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        error = sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    if (!error.empty()) {
        std::remove(storePath.c_str());
        throw AppError(error);
    }
}

void createStoreFromSchema(const std::string& schemaPath, const std::string& storePath) {
    createStoreFromSql(readFileBytes(schemaPath), storePath);
}
