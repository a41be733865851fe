#pragma once

#include <string>

// The schema file the program was built with (data/r3o4data.sql): SQL
// statements separated by ';', "--" comments allowed.
const char* storeSchemaSql();

// Builds a store file from schema text, replacing whatever is at `storePath`.
// The program builds one only to replace a missing or damaged store; the
// layout and test fixtures build theirs from the schema file. Throws AppError
// holding SQLite's reason; on failure no file is left at `storePath`.
void createStoreFromSql(const std::string& schemaSql, const std::string& storePath);
void createStoreFromSchema(const std::string& schemaPath, const std::string& storePath);
