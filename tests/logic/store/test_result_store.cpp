/*
 * Tests for the result store and the table fills written into it. Each test opens the store in a
 * temporary program folder and drives a fill with resetTable, appendRow or set and appendSetRow,
 * then end. It checks the outcome through readTable or through the query's model, which a grid
 * shows. The cases cover row order, cell types and empty cells, a model that knows all its rows at
 * once, a failing row, each table's column count, and a missing or broken store file.
 */
#include "logic/core/errors.h"
#include "logic/store/result_store.h"
#include "logic/store/store_repair.h"
#include "logic/store/table_fill.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace {

// Joins the first two cells of each row as "id:text", so a whole table compares as one vector of
// strings in row order.
std::vector<QString> ticketColumn(const ResultStore& store, const QString& table) {
    std::vector<QString> out;
    for (const auto& row : readTable(store, table))
        out.push_back(row[0].toString() + ":" + row[1].toString());
    return out;
}

} // namespace

TEST(ResultStore, FillReplacesTheRowsInAppendOrder) {
    ProgramFolder folder("Store Test", 3);
    ResultStore& store = folder.openStore();
    ASSERT_TRUE(store.isConnected()) << store.openError().toStdString();
    {
        // This fill is ended inside its own block, before the next reset, and leaves a row with ID
        // 1 that the second reset must remove.
        TableFill fill = resetTable(store.ticketsQuery, "Tickets");
        fill.appendRow({{"ID", "1"}, {"Tickets", "9 9 9"}});
        fill.end();
    }
    TableFill fill = resetTable(store.ticketsQuery, "Tickets");
    // The query stays open while the table is reset, so a grid bound to it keeps working during
    // the fill.
    EXPECT_TRUE(store.ticketsQuery.isOpen());
    fill.appendRow({{"ID", "1"}, {"Tickets", "3 2 1"}});
    fill.appendRow({{"ID", "2"}, {"Tickets", "1 2 3"}});
    // The positional form puts "3" in column 0 and "0 0 0" in column 1, just as the named form
    // does.
    fill.appendRow(std::vector<QVariant>{"3", "0 0 0"});
    fill.end();
    // Only the second fill's rows are left, so a reset deletes the old rows rather than merging
    // them by ID.
    EXPECT_EQ(ticketColumn(store, "Tickets"),
              (std::vector<QString>{"1:3 2 1", "2:1 2 3", "3:0 0 0"}));
    // The grid's model was refreshed once at the end of the fill.
    EXPECT_EQ(store.ticketsQuery.rowCount(), 3);
    // Index (2, 1) is the Tickets cell of the third row, the last one appended.
    EXPECT_EQ(store.ticketsQuery.model()->index(2, 1).data().toString(), "0 0 0");

    // Resetting an already empty table leaves it empty and the query open.
    resetTable(store.winningQuery, "CheckWinning").end();
    // The second reset meets a table that is already empty.
    resetTable(store.winningQuery, "CheckWinning").end();
    EXPECT_TRUE(store.winningQuery.isOpen());
    EXPECT_EQ(store.winningQuery.rowCount(), 0);
}

TEST(ResultStore, RowsSetByPositionKeepTypesBytesAndEmptyCells) {
    ProgramFolder folder;
    ResultStore& store = folder.openStore();
    TableFill fill = resetTable(store.tmpChartQuery, "BaseAnalyze");
    // Set cells by column position: 0 is the date, 1 the numbers, 6 an integer.
    fill.set(0, std::string("12/11/2026"));
    fill.set(1, std::string(" 1 2 3"));
    fill.set(6, 6);
    // Writes the cells set since the last row; the next row sets only column 1.
    fill.appendSetRow();
    // Single-byte text beyond ASCII survives as the same characters; cells not
    // set in this row stay empty even where the row before had a value.
    fill.set(1, std::string("D\xED"
                            "a \xFF"));
    fill.appendSetRow();
    // A null QVariant in column 3 stays empty, and the columns after it are not given at all.
    fill.appendRow(std::vector<QVariant>{QString("1/2/2026"), QString("x"), 3, QVariant()});
    fill.end();

    const auto rows = readTable(store, "BaseAnalyze");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].toString(), "12/11/2026");
    EXPECT_EQ(rows[0][1].toString(), " 1 2 3");
    // An int set in a cell comes back as a 64-bit integer, not as text.
    EXPECT_EQ(rows[0][6].typeId(), QMetaType::LongLong);
    EXPECT_EQ(rows[0][6].toInt(), 6);
    EXPECT_TRUE(rows[0][2].isNull());
    EXPECT_EQ(rows[1][1].toString(), QString::fromLatin1("D\xED"
                                                         "a \xFF"));
    // The date from row 0 was not carried into row 1.
    EXPECT_TRUE(rows[1][0].isNull());
    EXPECT_TRUE(rows[1][6].isNull());
    EXPECT_EQ(rows[2][2].toInt(), 3);
    EXPECT_TRUE(rows[2][3].isNull());
}

TEST(ResultStore, TheModelKnowsEveryRowAtOnce) {
    ProgramFolder folder;
    ResultStore& store = folder.openStore();
    TableFill fill = resetTable(store.ticketsQuery, "Tickets");
    for (int i = 1; i <= 1000; ++i) {
        fill.set(0, i);
        fill.set(1, std::to_string(i));
        fill.appendSetRow();
    }
    fill.end();
    // A grid reaches the last row at once (Ctrl+End, Page Down, the scroll bar),
    // though cells are read only when shown.
    QSqlQueryModel* model = store.ticketsQuery.model();
    // All 1000 rows are counted at once, and canFetchMore below is false, so the model holds no
    // rows back for later fetching.
    EXPECT_EQ(model->rowCount(), 1000);
    EXPECT_FALSE(model->canFetchMore({}));
    EXPECT_EQ(model->index(999, 1).data().toString(), "1000");
    EXPECT_EQ(model->index(0, 0).data().toInt(), 1);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Tickets");
    store.ticketsQuery.close();
    // Closing the query leaves its model with no rows.
    EXPECT_EQ(model->rowCount(), 0);
}

TEST(ResultStore, AFailedRowStopsTheWriterAndKeepsTheRowsBefore) {
    ProgramFolder folder;
    ResultStore& store = folder.openStore();
    try {
        TableFill fill = resetTable(store.ticketsQuery, "Tickets");
        fill.appendRow({{"ID", "1"}, {"Tickets", "1 1 1"}});
        // The second row names a column the table lacks, so appendRow throws StoreError and the
        // FAIL line is never reached.
        fill.appendRow({{"ID", "2"}, {"NoSuchColumn", "x"}});
        FAIL() << "unknown column accepted";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchColumn"), std::string::npos);
    }
    // The first row was written before the failure and is not taken back.
    EXPECT_EQ(ticketColumn(store, "Tickets"), (std::vector<QString>{"1:1 1 1"}));
    // An unknown table throws when it is reset, before any row is given.
    EXPECT_THROW(resetTable(store.ticketsQuery, "NoSuchTable"), StoreError);
    // The connection is still usable after the failures.
    resetTable(store.ticketsQuery, "Tickets").end();
    EXPECT_TRUE(readTable(store, "Tickets").empty());
}

TEST(ResultStore, EveryShippedTableExistsWithItsColumns) {
    ProgramFolder folder;
    ResultStore& store = folder.openStore();
    const std::pair<const char*, int> tables[] = {
        {"disp3", 31},     {"disp4", 41},  {"BaseAnalyze", 12}, {"AC", 3},
        {"graphtotal", 3}, {"Tickets", 2}, {"CheckWinning", 2}, {"NumbersFrequency", 21}};
    for (const auto& [table, columns] : tables) {
        TableFill fill = resetTable(store.tmpChartQuery, table);
        EXPECT_EQ(fill.columns().size(), columns) << table;
    }
    TableFill base = resetTable(store.tmpChartQuery, "BaseAnalyze");
    // Column indexes start at 0: "Odd Numbers Sum" is the tenth of BaseAnalyze's 12 columns.
    EXPECT_EQ(base.columnIndex("Odd Numbers Sum"), 9);
    EXPECT_EQ(base.columnIndex("Different Num Count"), 11);
}

TEST(ResultStore, MissingOrBrokenFileLeavesTheConnectionClosed) {
    ProgramFolder folder("Space Game", 3); // the temporary folder's path holds a space
    folder.remove("r3o4data.mdb");
    ResultStore& missing = folder.openStore();
    EXPECT_FALSE(missing.isConnected());
    EXPECT_TRUE(missing.openError().contains("r3o4data.mdb"));
    // Opening a missing store does not create the file.
    EXPECT_FALSE(folder.exists("r3o4data.mdb")); // nothing was created
    EXPECT_THROW(resetTable(missing.ticketsQuery, "Tickets"), StoreError);
    EXPECT_THROW(readTable(missing, "Tickets"), StoreError);

    // Text bytes stand where the database file should be.
    folder.writeBytes("r3o4data.mdb", "this is not a database, only text in its place\n");
    ResultStore& broken = folder.openStore();
    EXPECT_FALSE(broken.isConnected());
    EXPECT_THROW(resetTable(broken.ticketsQuery, "Tickets"), StoreError);

    makeStoreFile(folder.path("r3o4data.mdb"));
    EXPECT_TRUE(folder.openStore().isConnected());
    // storeDamage returns nullopt when the file matches the schema SQL.
    EXPECT_EQ(storeDamage(folder.path("r3o4data.mdb"), storeSchemaSql()), std::nullopt);
}
