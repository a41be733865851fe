// Builds the program folder's result store from the schema file, unless a store
// of the same schema version is already there (its rows are scratch results).
#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/core/text_util.h"
#include "logic/store/result_store.h"
#include "logic/store/store_schema.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

int schemaVersion(const std::string& schemaPath) {
    for (const auto& line : readLines(schemaPath)) {
        const std::string key = "PRAGMA user_version = ";
        if (line.rfind(key, 0) == 0)
            return parseInt(trimmed(line.substr(key.size(), line.find(';') - key.size())))
                .value_or(-1);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zarvento_make_store SCHEMA.sql STORE.mdb\n");
        return 2;
    }
    try {
        const std::string schema = argv[1], store = argv[2];
        if (fileExists(store) && StoreSchemaVersion(store) == schemaVersion(schema))
            return 0;
        CreateStoreFromSchema(schema, store);
        std::printf("made %s\n", store.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zarvento_make_store: %s\n", e.what());
        return 1;
    }
    return 0;
}
