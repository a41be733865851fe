/*
 * Exercises the result store, a database file in the game folder. ResetTable empties a table and
 * returns a TableFill that appends rows until end(), and ReadTable reads the rows back. Each fill
 * is tied to one of the store's queries, which is left open with its row count matching the table.
 * Further tests check the shipped tables' column counts and what happens when the database file is
 * missing or broken.
 */
#include "core/errors.h"
#include "core/result_store.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace {

// Reads a table back as "first column:second column" strings, in the order ReadTable gives them.
std::vector<QString> ticketColumn(const ResultStore& store, const QString& table) {
    std::vector<QString> out;
    for (const auto& row : ReadTable(store, table))
        out.push_back(row[0].toString() + ":" + row[1].toString());
    return out;
}

} // namespace

TEST(ResultStore, FillReplacesTheRowsInAppendOrder) {
    ProgramFolder folder("Store Test", 3);
    ResultStore& store = folder.openStore();
    ASSERT_TRUE(store.isConnected()) << store.openError().toStdString();
    {
        TableFill fill = ResetTable(store.ticketsQuery, "Tickets");
        fill.AppendRow({{"ID", "1"}, {"Tickets", "9 9 9"}});
        fill.end();
    }
    // The second reset drops the 9 9 9 row, so only this fill's three rows remain, in the order
    // appended. A row may be given as column-name pairs or as values in column order.
    TableFill fill = ResetTable(store.ticketsQuery, "Tickets");
    EXPECT_TRUE(store.ticketsQuery.isOpen());
    fill.AppendRow({{"ID", "1"}, {"Tickets", "3 2 1"}});
    fill.AppendRow({{"ID", "2"}, {"Tickets", "1 2 3"}});
    fill.AppendRow(std::vector<QVariant>{"3", "0 0 0"});
    fill.end();
    EXPECT_EQ(ticketColumn(store, "Tickets"),
              (std::vector<QString>{"1:3 2 1", "2:1 2 3", "3:0 0 0"}));
    // The grid's model was refreshed once at the end of the fill.
    EXPECT_EQ(store.ticketsQuery.rowCount(), 3);
    EXPECT_EQ(store.ticketsQuery.model()->index(2, 1).data().toString(), "0 0 0");

    // Resetting an already empty table leaves it empty and the query open.
    ResetTable(store.winningQuery, "CheckWinning").end();
    ResetTable(store.winningQuery, "CheckWinning").end();
    EXPECT_TRUE(store.winningQuery.isOpen());
    EXPECT_EQ(store.winningQuery.rowCount(), 0);
}

TEST(ResultStore, AFailedRowStopsTheWriterAndKeepsTheRowsBefore) {
    ProgramFolder folder;
    ResultStore& store = folder.openStore();
    try {
        TableFill fill = ResetTable(store.ticketsQuery, "Tickets");
        fill.AppendRow({{"ID", "1"}, {"Tickets", "1 1 1"}});
        // The second row names a column the table lacks; the error names that column, and the row
        // appended before it stays.
        fill.AppendRow({{"ID", "2"}, {"NoSuchColumn", "x"}});
        FAIL() << "unknown column accepted";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchColumn"), std::string::npos);
    }
    EXPECT_EQ(ticketColumn(store, "Tickets"), (std::vector<QString>{"1:1 1 1"}));
    // An unknown table is refused at reset.
    EXPECT_THROW(ResetTable(store.ticketsQuery, "NoSuchTable"), StoreError);
    // The connection is still usable after the failures.
    ResetTable(store.ticketsQuery, "Tickets").end();
    EXPECT_TRUE(ReadTable(store, "Tickets").empty());
}

TEST(ResultStore, EveryShippedTableExistsWithItsColumns) {
    ProgramFolder folder;
    ResultStore& store = folder.openStore();
    const std::pair<const char*, int> tables[] = {
        {"disp3", 31},     {"disp4", 41},  {"BaseAnalyze", 12}, {"AC", 3},
        {"graphtotal", 3}, {"Tickets", 2}, {"CheckWinning", 2}, {"NumbersFrequency", 21}};
    // The tables are reset one after another through the same query, and each column count is read
    // from the fill's column list.
    for (const auto& [table, columns] : tables) {
        TableFill fill = ResetTable(store.tmpChartQuery, table);
        EXPECT_EQ(fill.columns().size(), columns) << table;
    }
    TableFill base = ResetTable(store.tmpChartQuery, "BaseAnalyze");
    EXPECT_EQ(base.columnIndex("Odd Numbers Sum"), 9);
    EXPECT_EQ(base.columnIndex("Different Num Count"), 11);
}

TEST(ResultStore, MissingOrBrokenFileLeavesTheConnectionClosed) {
    ProgramFolder folder("Space Game", 3); // the temporary folder's path holds a space
    // With the database file gone, opening neither connects nor creates a file, and every reset or
    // read then throws StoreError.
    folder.remove("r3o4data.mdb");
    ResultStore& missing = folder.openStore();
    EXPECT_FALSE(missing.isConnected());
    EXPECT_TRUE(missing.openError().contains("r3o4data.mdb"));
    EXPECT_FALSE(folder.exists("r3o4data.mdb")); // nothing was created
    EXPECT_THROW(ResetTable(missing.ticketsQuery, "Tickets"), StoreError);
    EXPECT_THROW(ReadTable(missing, "Tickets"), StoreError);

    // A text file in the database's place also leaves the store unconnected.
    folder.writeBytes("r3o4data.mdb", "this is not a database, only text in its place\n");
    ResultStore& broken = folder.openStore();
    EXPECT_FALSE(broken.isConnected());
    EXPECT_THROW(ResetTable(broken.ticketsQuery, "Tickets"), StoreError);

    // makeStoreFile writes a fresh database that opens and reports schema version 2.
    makeStoreFile(folder.path("r3o4data.mdb"));
    EXPECT_TRUE(folder.openStore().isConnected());
    EXPECT_EQ(StoreSchemaVersion(folder.path("r3o4data.mdb")), 2);
}
