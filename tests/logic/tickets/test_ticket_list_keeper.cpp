/*
 * Tests TicketListKeeper, which is bound to one table when it is made. Each of its commands writes
 * that table's list file, refills the table and emits changed once with the table, count and
 * current row. Told turns each changed signal into text so a test can compare them as a list. One
 * test runs every command from the same starting files. The other shows that a failing command
 * throws, keeps both file and rows and emits nothing.
 */
#include "logic/core/errors.h"
#include "logic/tickets/ticket_fixture.h"
#include "logic/tickets/ticket_list_keeper.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a keeper told: one entry per change, its table, count and current row.
struct Told {
    // Each entry is the table name, count and current row separated by spaces, for example
    // "Tickets 3 3".
    std::vector<std::string> changes;
    // The connection has no context object and captures this, so a Told must outlive any signal
    // its keeper may still emit.
    explicit Told(TicketListKeeper& list) {
        QObject::connect(
            &list, &TicketListKeeper::changed, [this](TicketTable which, const ListChange& c) {
                changes.push_back(tableName(which).toStdString() + " " + std::to_string(c.count) +
                                  " " + std::to_string(c.currentRow));
            });
    }
};

} // namespace

TEST(TicketListKeeper, EveryCommandWritesRefillsAndTellsOnce) {
    // after holds the expected lines of the list file, and told the single signal expected,
    // formatted as Told records it.
    struct Case {
        const char* name;
        TicketTable which;
        std::function<void(TicketListKeeper&, const TicketFolder&)> command;
        Lines after;
        const char* told;
    } cases[] = {
        {"replace",
         TicketTable::Tickets,
         [](TicketListKeeper& l, const TicketFolder& f) { l.replace(f.game(), {"7 7 7"}); },
         {"7 7 7"},
         "Tickets 1 1"},
        {"rewrite",
         TicketTable::Tickets,
         [](TicketListKeeper& l, const TicketFolder& f) {
             // rewrite passes the current lines and writes whatever the function returns; here
             // only the second line, "2 2 2", is kept.
             l.rewrite(f.game(), [](const Lines& now) { return Lines{now[1]}; });
         },
         {"2 2 2"},
         "Tickets 1 1"},
        {"append",
         TicketTable::Tickets,
         [](TicketListKeeper& l, const TicketFolder& f) { l.append(f.game(), "3 3 3"); },
         {"1 1 1", "2 2 2", "3 3 3"},
         "Tickets 3 3"},
        {"delete",
         TicketTable::CheckWinning,
         [](TicketListKeeper& l, const TicketFolder& f) { l.deleteLine(f.game(), 1); },
         {"5 5 5"},
         "CheckWinning 1 1"},
        {"load",
         TicketTable::CheckWinning,
         [](TicketListKeeper& l, const TicketFolder& f) {
             // mine.Tkt, written for each case in the loop below, is the source that replaces the
             // check list: two lines, with row 1 current.
             l.load(f.game(), f.gameDir() + "mine.Tkt");
         },
         {"8 8 8", "9 9 9"},
         "CheckWinning 2 1"},
        {"take the ticket list",
         TicketTable::CheckWinning,
         [](TicketListKeeper& l, const TicketFolder& f) { l.takeTicketList(f.game()); },
         {"1 1 1", "2 2 2"},
         "CheckWinning 2 1"},
        {"restore",
         TicketTable::Tickets,
         [](TicketListKeeper& l, const TicketFolder& f) { l.restore(f.game()); },
         {"1 1 1", "2 2 2"},
         "Tickets 2 1"},
    };
    // A new folder for each case, so that no command sees the files of an earlier one.
    for (const auto& c : cases) {
        TicketFolder f(3);
        f.writeList(TicketTable::Tickets, {"1 1 1", "2 2 2"});
        f.writeList(TicketTable::CheckWinning, {"4 4 4", "5 5 5"});
        writeLines(f.gameDir() + "mine.Tkt", {"8 8 8", "9 9 9"});
        // The keeper is bound to the case's table, which is the only list its command may change.
        TicketListKeeper list(c.which);
        Told told(list);
        c.command(list, f);
        EXPECT_EQ(f.readList(c.which), c.after) << c.name;
        std::vector<std::string> rows;
        for (size_t i = 0; i < c.after.size(); ++i)
            rows.push_back(std::to_string(i + 1) + ":" + c.after[i]);
        EXPECT_EQ(f.rows(c.which), rows) << c.name;
        // Exactly one signal: a command that emitted twice, or not at all, fails here.
        EXPECT_EQ(told.changes, std::vector<std::string>{c.told}) << c.name;
    }
}

TEST(TicketListKeeper, AFailedCommandKeepsTheOldListAndTellsNothing) {
    TicketFolder f(3);
    f.writeList(TicketTable::Tickets, {"1 1 1", "2 2 2"});
    TicketListKeeper list(TicketTable::Tickets);
    // restore fills the table first, so that the rows can be compared after the failures.
    list.restore(f.game());
    const std::string before = f.bytes(f.list(TicketTable::Tickets));
    Told told(list);
    // A change refused for a line of the list names the list's file.
    try {
        // An AppError thrown by the rewrite function comes back with the list file's quoted path
        // and a colon put before its text.
        list.rewrite(f.game(), [](const Lines&) -> Lines { throw AppError("Ticket line 2 ..."); });
        FAIL() << "the change was taken";
    } catch (const AppError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "\"" + f.list(TicketTable::Tickets) + "\": Ticket line 2 ...");
    }
    // Loading a missing file throws FileError before anything is written.
    EXPECT_THROW(list.load(f.game(), f.gameDir() + "none.Tkt"), FileError);
    EXPECT_EQ(f.bytes(f.list(TicketTable::Tickets)), before);
    EXPECT_EQ(f.rows(TicketTable::Tickets), (std::vector<std::string>{"1:1 1 1", "2:2 2 2"}));
    // Neither failure emitted changed.
    EXPECT_TRUE(told.changes.empty());
}
