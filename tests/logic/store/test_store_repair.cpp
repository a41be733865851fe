#include "logic/core/file_names.h"
#include "logic/store/result_store.h"
#include "logic/store/store_repair.h"
#include "logic/store/table_fill.h"
#include "support/program_folder.h"
#include "support/scratch_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>

namespace {

void execSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    const std::string error = sqlite3_errmsg(db);
    sqlite3_close(db);
    if (!ok)
        throw std::runtime_error(sql + ": " + error);
}

// Statements that fill the ticket table with `count` rows of `text` and their number.
std::string ticketRows(int count, const std::string& text) {
    return "with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
           std::to_string(count) + ") insert into Tickets select i, '" + text + "' || i from n;";
}

void copyFile(const std::string& from, const std::string& to) {
    QFile::remove(displayPath(to));
    if (!QFile::copy(displayPath(from), displayPath(to)))
        throw std::runtime_error("cannot copy " + from);
}

// The store as a fill of the ticket table left it when it was cut short: the
// file with the pages the fill had written (it writes more than its cache
// holds) and, unless the journal was lost, its rollback journal. A kill of the
// program keeps the journal; a power cut loses what was not yet on the disk,
// and the store's fills do not wait for the journal to get there.
void cutFill(const std::string& store, bool journalKept) {
    const std::string work = store + ".work";
    copyFile(store, work);
    sqlite3* db = nullptr;
    sqlite3_open_v2(work.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const std::string fill = "pragma cache_size = 2; pragma synchronous = off; begin; "
                             "delete from Tickets; " +
                             ticketRows(3000, "new ");
    ASSERT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    copyFile(work, store);
    if (journalKept)
        copyFile(work + "-journal", store + "-journal");
    sqlite3_close_v2(db); // rolls the work copy back; the store keeps the cut state
    QFile::remove(displayPath(work));
}

// Every table is there with its columns, and a fill works.
void expectUsable(ProgramFolder& folder) {
    EXPECT_EQ(storeDamage(folder.path(kStoreFileName), storeSchemaSql()), std::nullopt);
    ResultStore& store = folder.openStore();
    ASSERT_TRUE(store.isConnected()) << store.openError().toStdString();
    {
        TableFill fill = resetTable(store.ticketsQuery, "Tickets");
        fill.appendRow({{"ID", "1"}, {"Tickets", "1 2 3"}});
    }
    EXPECT_EQ(store.ticketsQuery.rowCount(), 1);
    folder.closeStore();
}

void resize(const std::string& path, double share) {
    QFile file(displayPath(path));
    file.resize(qint64(double(file.size()) * share));
}

// A damaged store in `folder`, which then cannot be written, is left as it was
// and makes one line saying why the program ends.
void expectLeftAsItWas(const ScratchFolder& folder, const std::string& store, const char* reason) {
    const StoreRepair repair = repairStore(folder.dir());
    EXPECT_EQ(repair.outcome, StoreRepair::Outcome::Failed);
    const std::string message = repair.message.toStdString();
    EXPECT_EQ(message.find("The result store \"" + store + "\" is damaged ("), 0u) << message;
    EXPECT_NE(message.find(") and cannot be made anew (" + std::string(reason) + ")."),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("Zarvento For R3O4 ends;"), std::string::npos);
    EXPECT_NE(storeDamage(store, storeSchemaSql()), std::nullopt);
    EXPECT_FALSE(QFile::exists(displayPath(store + ".new")));
    EXPECT_FALSE(QFile::exists(displayPath(folder.dir() + kDamagedStoreFileName)));
}

} // namespace

TEST(StoreRepair, EachDamageIsRebuiltOnceKeepingTheDamagedFile) {
    struct Damage {
        const char* name;
        std::function<void(const std::string& store)> apply;
        const char* reason;
    };
    const Damage damages[] = {
        {"zero bytes", [](const auto& s) { resize(s, 0); }, "schema version 0, not 2"},
        {"half a file", [](const auto& s) { resize(s, 0.5); }, "database disk image is malformed"},
        {"garbage",
         [](const auto& s) {
             QFile f(displayPath(s));
             f.open(QIODevice::WriteOnly);
             f.write("this is not a database, only text in its place\n");
         },
         "cannot be read: file is not a database"},
        {"a table dropped", [](const auto& s) { execSql(s, "drop table AC"); },
         "table \"AC\" is missing"},
        {"a column renamed",
         [](const auto& s) { execSql(s, "alter table Tickets rename column Tickets to Ticket"); },
         "columns of table \"Tickets\""},
        {"a column's type changed",
         [](const auto& s) {
             execSql(s, "drop table AC; create table AC (\"Date\" TEXT, \"Drawings\" TEXT, "
                        "\"AC Value\" TEXT)");
         },
         "columns of table \"AC\""},
        {"an older schema", [](const auto& s) { execSql(s, "pragma user_version = 1"); },
         "schema version 1, not 2"},
        {"a power cut in a fill", [](const auto& s) { cutFill(s, false); },
         "database disk image is malformed"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        ProgramFolder folder("Store Repair", 3); // the folder's path holds a blank
        const std::string store = folder.path(kStoreFileName);
        execSql(store, ticketRows(3000, "old "));
        folder.writeBytes(kDamagedStoreFileName, "an earlier damaged store");
        damage.apply(store);
        const std::string damagedBytes = folder.bytes(kStoreFileName);

        const StoreRepair repair = repairStore(folder.dir());
        EXPECT_EQ(repair.outcome, StoreRepair::Outcome::Rebuilt);
        const QString message = repair.message;
        EXPECT_TRUE(
            message.startsWith("The result store \"" + displayPath(store) + "\" was damaged ("))
            << message.toStdString();
        EXPECT_TRUE(message.contains(damage.reason)) << message.toStdString();
        EXPECT_TRUE(message.contains("kept as \"r3o4data.mdb.damaged\""));
        EXPECT_FALSE(message.contains('\n'));
        // The damaged file replaced the earlier one; nothing else is left behind.
        EXPECT_EQ(folder.bytes(kDamagedStoreFileName), damagedBytes);
        EXPECT_FALSE(folder.exists("r3o4data.mdb.new"));
        EXPECT_FALSE(folder.exists("r3o4data.mdb-journal"));
        expectUsable(folder);

        const StoreRepair again = repairStore(folder.dir());
        EXPECT_EQ(again.outcome, StoreRepair::Outcome::Sound);
        EXPECT_TRUE(again.message.isEmpty());
    }
}

TEST(StoreRepair, ASoundStoreKeepsItsRowsAlsoAfterAKillInAFill) {
    ProgramFolder folder;
    const std::string store = folder.path(kStoreFileName);
    execSql(store, ticketRows(3000, "old "));
    const std::string bytes = folder.bytes(kStoreFileName);
    EXPECT_EQ(repairStore(folder.dir()).outcome, StoreRepair::Outcome::Sound);
    EXPECT_EQ(folder.bytes(kStoreFileName), bytes);

    // A kill leaves the journal, which takes the fill back on the first read.
    cutFill(store, true);
    ASSERT_TRUE(folder.exists("r3o4data.mdb-journal"));
    const StoreRepair repair = repairStore(folder.dir());
    EXPECT_EQ(repair.outcome, StoreRepair::Outcome::Sound);
    EXPECT_TRUE(repair.message.isEmpty());
    EXPECT_FALSE(folder.exists(kDamagedStoreFileName));
    const auto rows = readTable(folder.openStore(), "Tickets");
    ASSERT_EQ(rows.size(), 3000u);
    EXPECT_EQ(rows[2999][1].toString(), "old 3000");
}

TEST(StoreRepair, AMissingStoreIsMadeWithoutTheJournalItLeft) {
    ProgramFolder folder;
    const std::string store = folder.path(kStoreFileName);
    execSql(store, ticketRows(3000, "old "));
    cutFill(store, true);
    folder.remove(kStoreFileName);
    folder.writeBytes(kDamagedStoreFileName, "an earlier damaged store");

    const StoreRepair repair = repairStore(folder.dir());
    EXPECT_EQ(repair.outcome, StoreRepair::Outcome::Rebuilt);
    EXPECT_TRUE(repair.message.startsWith("The result store \"" + displayPath(store) +
                                          "\" was missing and has been made anew"))
        << repair.message.toStdString();
    EXPECT_FALSE(repair.message.contains("kept"));
    EXPECT_EQ(folder.bytes(kDamagedStoreFileName), "an earlier damaged store");
    EXPECT_FALSE(folder.exists("r3o4data.mdb-journal"));
    // Nothing of the old store came back into the new one.
    EXPECT_TRUE(readTable(folder.openStore(), "Tickets").empty());
    folder.closeStore();
    expectUsable(folder);
}

TEST(StoreRepair, AStoreFileThatCannotBeWrittenIsSetAside) {
    ProgramFolder folder;
    const std::string store = folder.path(kStoreFileName);
    QFile::setPermissions(displayPath(store), QFile::ReadOwner);
    const StoreRepair repair = repairStore(folder.dir());
    if (::getuid() == 0) {
        // Modes do not stop root, who writes the store as it is.
        EXPECT_EQ(repair.outcome, StoreRepair::Outcome::Sound);
    } else {
        EXPECT_EQ(repair.outcome, StoreRepair::Outcome::Rebuilt);
        EXPECT_TRUE(repair.message.contains("(it is read-only)")) << repair.message.toStdString();
    }
    expectUsable(folder);
}

TEST(StoreRepair, ADamagedStoreInAReadOnlyFolderEndsTheProgram) {
    const ScratchFolder folder;
    const std::string store = folder.dir() + kStoreFileName;
    makeStoreFile(store);
    execSql(store, "drop table AC");
    if (!folder.makeReadOnly())
        GTEST_SKIP() << "no read-only folder can be made here";
    expectLeftAsItWas(folder, store,
                      ::getuid() == 0 ? "Read-only file system" : "Permission denied");
}

TEST(StoreRepair, ADamagedStoreOnAFullDiskEndsTheProgram) {
    const ScratchFolder folder;
    const std::string store = folder.dir() + kStoreFileName;
    makeStoreFile(store);
    execSql(store, "drop table AC");
    if (!folder.fill())
        GTEST_SKIP() << "needs root and a tmpfs mount";
    expectLeftAsItWas(folder, store, "database or disk is full");
}
