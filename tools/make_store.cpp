// Builds the program folder's result store from the schema file, unless a sound
// store of that schema is already there (its rows are scratch results).
#include "logic/core/line_file.h"
#include "logic/store/store_repair.h"
#include "logic/store/store_schema.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zarvento_make_store SCHEMA.sql STORE.mdb\n");
        return 2;
    }
    const std::string schemaPath = argv[1], store = argv[2];
    try {
        const std::string schema = readFileBytes(schemaPath);
        if (!storeDamage(store, schema))
            return 0;
        createStoreFromSql(schema, store);
        std::printf("made %s\n", store.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zarvento_make_store: %s: %s\n", store.c_str(), e.what());
        return 1;
    }
    return 0;
}
