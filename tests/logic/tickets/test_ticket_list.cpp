/*
 * Tests the file-level operations on a game's two ticket lists, the Tickets list and the
 * CheckWinning list. These are line and count formatting, save paths, deleting a line, loading,
 * saving, copying the ticket list into the check list, restoring the table and appending. Each
 * test writes list files through a TicketFolder and calls one operation on the current game. It
 * then compares the file bytes, the parsed lines and the table rows as "ID:ticket". A list that
 * cannot be read must raise FileError and leave every list file as it was.
 */
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/store/result_store.h"
#include "logic/tickets/ticket_fixture.h"

#include <QDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Five distinct lines to delete from or to keep, with rows counted from 1.
const Lines kFive{"1 1 1", "2 2 2", "3 3 3", "4 4 4", "5 5 5"};

} // namespace

TEST(TicketList, LinesCountsAndSavePaths) {
    // ticketLine joins the digits with single spaces, for three or four digits alike.
    EXPECT_EQ(ticketLine({1, 0, 3}), "1 0 3");
    EXPECT_EQ(ticketLine({1, 0, 3, 9}), "1 0 3 9");
    EXPECT_EQ(countText(0), "Total: 0 Tickets.");
    EXPECT_EQ(countText(10000), "Total: 10000 Tickets.");
    // A bare name gets ".Tkt". A name with an extension, in any case, is kept. So is a path whose
    // only dot is in a folder name, as the next case shows.
    EXPECT_EQ(ticketSavePath("/home/u/list"), "/home/u/list.Tkt");
    EXPECT_EQ(ticketSavePath("/home/u/my.lists/list"), "/home/u/my.lists/list");
    EXPECT_EQ(ticketSavePath("/home/u/list.tkt"), "/home/u/list.tkt");
}

TEST(TicketList, DeleteRemovesTheCurrentLineAndRenumbers) {
    // row is the 1-based line to delete. current is the row reported as current afterwards: the
    // line that moves up, row 1 after deleting the last line, and 0 when the list empties.
    struct Case {
        int row;
        Lines before;
        Lines after;
        int current;
    } cases[] = {
        {3, kFive, {"1 1 1", "2 2 2", "4 4 4", "5 5 5"}, 3}, // the next line moves up
        {5, kFive, {"1 1 1", "2 2 2", "3 3 3", "4 4 4"}, 1}, // the last: back to the first
        {1, {"7 7 7"}, {}, 0},
    };
    TicketFolder f(3);
    // Each case runs on both tables. Both files are reset to one "0 0 0" line first, so that the
    // list not being changed can be checked afterwards.
    for (TicketTable which : {TicketTable::Tickets, TicketTable::CheckWinning}) {
        for (const auto& c : cases) {
            f.writeList(TicketTable::Tickets, {"0 0 0"});
            f.writeList(TicketTable::CheckWinning, {"0 0 0"});
            f.writeList(which, c.before);
            // The returned count and current row are checked against the file and against the
            // renumbered table rows.
            const ListChange out = deleteListLine(which, f.game(), c.row);
            EXPECT_EQ(out.count, int(c.after.size()));
            EXPECT_EQ(out.currentRow, c.current);
            EXPECT_EQ(f.readList(which), c.after);
            std::vector<std::string> rows;
            for (size_t i = 0; i < c.after.size(); ++i)
                rows.push_back(std::to_string(i + 1) + ":" + c.after[i]);
            EXPECT_EQ(f.rows(which), rows);
            // The other list is not touched.
            const TicketTable other =
                which == TicketTable::Tickets ? TicketTable::CheckWinning : TicketTable::Tickets;
            EXPECT_EQ(f.readList(other), (Lines{"0 0 0"}));
        }
    }
    f.writeList(TicketTable::Tickets, {"7 7 7"});
    deleteListLine(TicketTable::Tickets, f.game(), 1);
    // Deleting the only line leaves a zero-byte file, not a lone CR LF.
    EXPECT_EQ(f.bytes(f.list(TicketTable::Tickets)), ""); // an empty list is an empty file
}

TEST(TicketList, LoadTakesLinesAsTheyStand) {
    TicketFolder f(3);
    const std::string source = f.gameDir() + "mine.Tkt";
    // LF, an empty line, a bare CR and CR LF each end a line. This gives four lines, which are
    // written back with CR LF, the empty one included.
    f.put(source, "1 2 3\n\n4 5 6\rjunk\r\n");
    const ListChange out = loadTicketList(TicketTable::Tickets, f.game(), source);
    EXPECT_EQ(out.count, 4);
    EXPECT_EQ(f.bytes(f.list(TicketTable::Tickets)), "1 2 3\r\n\r\n4 5 6\r\njunk\r\n");
    EXPECT_EQ(f.rows(TicketTable::Tickets),
              (std::vector<std::string>{"1:1 2 3", "2:", "3:4 5 6", "4:junk"}));
    // Loading into the Tickets table creates no CheckWinning file.
    EXPECT_FALSE(fileExists(f.list(TicketTable::CheckWinning)));

    // An empty source gives a count of 0 and an empty table.
    f.put(source, "");
    EXPECT_EQ(loadTicketList(TicketTable::Tickets, f.game(), source).count, 0);
    EXPECT_TRUE(f.rows(TicketTable::Tickets).empty());

    // A file that cannot be read changes nothing.
    f.writeList(TicketTable::CheckWinning, {"9 9 9"});
    // A source that does not exist throws, and the CheckWinning list written just before stays.
    EXPECT_THROW(loadTicketList(TicketTable::CheckWinning, f.game(), f.gameDir() + "none.Tkt"),
                 FileError);
    EXPECT_EQ(f.readList(TicketTable::CheckWinning), (Lines{"9 9 9"}));
}

TEST(TicketList, SaveCopiesTheListFile) {
    TicketFolder f(3);
    const std::string target = f.gameDir() + "copy.Tkt";
    // With no Tickets list file the save throws and creates no target.
    EXPECT_THROW(saveTicketList(TicketTable::Tickets, f.game(), target), FileError);
    EXPECT_FALSE(fileExists(target));
    f.writeList(TicketTable::Tickets, {"1 2 3", "3 2 1"});
    // A target that already exists with other content is overwritten, not appended to.
    f.put(target, "old\r\n");
    saveTicketList(TicketTable::Tickets, f.game(), target);
    EXPECT_EQ(f.bytes(target), "1 2 3\r\n3 2 1\r\n");
}

TEST(TicketList, AddToCheckWinningReplacesTheCheckList) {
    TicketFolder f(3);
    f.writeList(TicketTable::CheckWinning, kFive);
    Lines thousand;
    for (int n = 0; n < 1000; ++n)
        thousand.push_back(ticketLine({n / 100, n / 10 % 10, n % 10}));
    f.writeList(TicketTable::Tickets, thousand);
    // The five old check lines give way to all 1000. winningQuery sees 1000 rows, and the Tickets
    // list is only read.
    const ListChange out = addToCheckWinning(f.game());
    EXPECT_EQ(out.count, 1000);
    EXPECT_EQ(f.readList(TicketTable::CheckWinning), thousand);
    EXPECT_EQ(resultStore->winningQuery.rowCount(), 1000);
    EXPECT_EQ(f.rows(TicketTable::CheckWinning).back(), "1000:9 9 9");
    EXPECT_EQ(f.readList(TicketTable::Tickets), thousand);
}

TEST(TicketList, RestoreFillsTheTableFromTheFileOrEmptiesIt) {
    TicketFolder f(3);
    // The table holds a row while this game has no list file. restore must empty the table, report
    // 0 and leave the query open.
    fillTicketRows(TicketTable::Tickets, {"7 7 7"}); // another game's list
    EXPECT_EQ(restoreTicketList(f.game()).count, 0);
    EXPECT_TRUE(resultStore->ticketsQuery.isOpen());
    EXPECT_TRUE(f.rows(TicketTable::Tickets).empty());
    f.writeList(TicketTable::Tickets, {"1 2 3", "4 5 6"});
    EXPECT_EQ(restoreTicketList(f.game()).count, 2);
    EXPECT_EQ(f.rows(TicketTable::Tickets), (std::vector<std::string>{"1:1 2 3", "2:4 5 6"}));
    // Column 0 of the model is the ID and column 1 the ticket text.
    EXPECT_EQ(resultStore->ticketsQuery.model()->index(1, 1).data().toString(), "4 5 6");
}

TEST(TicketList, AppendAddsAtTheEndAndMakesItCurrent) {
    TicketFolder f(3);
    ListChange out = appendTicket(f.game(), "4 0 7");
    EXPECT_EQ(out.count, 1);
    EXPECT_EQ(out.currentRow, 1);
    EXPECT_EQ(f.rows(TicketTable::Tickets), (std::vector<std::string>{"1:4 0 7"}));
    // A duplicate ticket is still appended, and the current row is always the new last line.
    out = appendTicket(f.game(), "4 0 7"); // a ticket already in the list is added again
    EXPECT_EQ(out.currentRow, 2);
    EXPECT_EQ(f.bytes(f.list(TicketTable::Tickets)), "4 0 7\r\n4 0 7\r\n");
}

TEST(TicketList, AppendNeverReplacesAListItCannotRead) {
    TicketFolder f(3);
    const std::string list = f.list(TicketTable::Tickets);
    // A folder in the list's place cannot be read by anyone, root included.
    ASSERT_TRUE(QDir().mkpath(displayPath(list)));
    writeLines(list + "/kept.txt", {"x"});
    EXPECT_THROW(appendTicket(f.game(), "4 0 7"), FileError);
    EXPECT_EQ(readLines(list + "/kept.txt"), Lines{"x"});
    QDir(displayPath(list)).removeRecursively();
}

TEST(TicketList, AppendNeverReplacesAListItMayNotRead) {
    // Root ignores the missing read permission, so the test cannot fail the read there.
    if (::getuid() == 0)
        GTEST_SKIP() << "root reads a file without read permission";
    TicketFolder f(3);
    const std::string list = f.list(TicketTable::Tickets);
    f.writeList(TicketTable::Tickets, kFive);
    // A write-only file cannot be read. The append must throw rather than rewrite the file from
    // the new line alone.
    QFile::setPermissions(displayPath(list), QFile::WriteOwner);
    EXPECT_THROW(appendTicket(f.game(), "4 0 7"), FileError);
    // Read permission is restored before reading back, so that the check and the cleanup can open
    // the file.
    QFile::setPermissions(displayPath(list), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(f.readList(TicketTable::Tickets), kFive);
}
