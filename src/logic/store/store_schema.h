#pragma once

#include <string>

// Builds a store file from a schema file of SQL statements separated by ';'.
// Used when the program folder is laid out and by test fixtures; the program
// itself never creates a table. Throws AppError.
void CreateStoreFromSchema(const std::string& schemaPath, const std::string& storePath);
// The schema version (PRAGMA user_version) of a store file, or -1.
int StoreSchemaVersion(const std::string& storePath);
