#pragma once

#include "logic/store/store_schema.h"

#include <QString>

#include <optional>
#include <string>

inline constexpr const char* kStoreFileName = "r3o4data.mdb";
// The one earlier store kept after a rebuild, for whoever wants to see what broke.
inline constexpr const char* kDamagedStoreFileName = "r3o4data.mdb.damaged";

// Why the store file at `storePath` cannot serve as a store of `schemaSql`, in
// a few words for the player ("table \"AC\" is missing"), or nothing when it
// can: it opens for writing, passes SQLite's quick check, and has the schema's
// version and every table of the schema with the same columns.
std::optional<QString> storeDamage(const std::string& storePath, const std::string& schemaSql);

// Start-up's care of folder + r3o4data.mdb. The store holds only results that
// every command recomputes, so a missing or damaged one is rebuilt from the
// schema; the damaged file is kept as r3o4data.mdb.damaged, replacing an
// earlier one.
struct StoreRepair {
    enum class Outcome {
        Sound,   // used as it is
        Rebuilt, // made anew from the schema
        Failed   // damaged or missing and cannot be made (read-only folder, full disk)
    };
    Outcome outcome = Outcome::Sound;
    QString message; // the one line for the player; empty when sound
};
StoreRepair repairStore(const std::string& folder, const std::string& schemaSql = storeSchemaSql());
