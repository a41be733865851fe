/*
 * Tests building a ticket list from ticked digit boxes. Each test ticks boxes per position in a
 * DigitSelection and runs buildTickets through a TicketListKeeper on the current game of a
 * TicketFolder. It then reads back the list file, the tickets table rows and the returned
 * BuildOutcome. The tests cover ascending order with CR LF endings, the full 1000 or 10000
 * combinations and the progress calls. They also cover refusal, with a message naming the first
 * empty position, and a rebuild that drops lines added since the last build.
 */
#include "logic/store/result_store.h"
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/ticket_builder.h"
#include "logic/tickets/ticket_fixture.h"
#include "logic/tickets/ticket_list_keeper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Row r of rows lists the digits ticked in position r + 1, since digitTag counts positions from 1.
// An empty row leaves that position with no box ticked, which the build refuses.
DigitSelection ticks(int digitCount, const std::vector<std::vector<int>>& rows) {
    DigitSelection s(digitCount);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int d : rows[r])
            s.setTicked(digitTag(int(r) + 1, d), true);
    return s;
}

// Ticks all ten digits in every position, so a build gives 10^digitCount tickets: 1000 for three
// digits, 10000 for four.
DigitSelection all(int digitCount) {
    std::vector<int> every{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    return ticks(digitCount, std::vector<std::vector<int>>(size_t(digitCount), every));
}

// Build, as the window runs it: through the keeper of the ticket list.
BuildOutcome build(const DigitSelection& selection, const TicketFolder& f,
                   const FillProgress& progress = {}) {
    // A new keeper is made for each call. The result is checked only through the game's list file
    // and the store's table, which the keeper writes and refills.
    TicketListKeeper list(TicketTable::Tickets);
    return buildTickets(selection, f.game(), list, progress);
}

} // namespace

TEST(TicketBuilder, BuildsEveryCombinationInAscendingOrder) {
    TicketFolder f(3);
    // The digits are ticked out of order (7 before 1, 9 before 3), yet the lines come out
    // ascending: 2 x 1 x 2 = 4 tickets.
    const BuildOutcome out = build(ticks(3, {{7, 1}, {0}, {9, 3}}), f);
    EXPECT_TRUE(out.built());
    EXPECT_EQ(out.count, 4);
    // Every line ends in CR LF, and table IDs run from 1 in the order of the file.
    EXPECT_EQ(f.bytes(f.list(TicketTable::Tickets)), "1 0 3\r\n1 0 9\r\n7 0 3\r\n7 0 9\r\n");
    EXPECT_EQ(f.rows(TicketTable::Tickets),
              (std::vector<std::string>{"1:1 0 3", "2:1 0 9", "3:7 0 3", "4:7 0 9"}));
}

TEST(TicketBuilder, AllBoxesGiveEveryNumberOnce) {
    for (int digits : {3, 4}) {
        TicketFolder f(digits);
        const BuildOutcome out = build(all(digits), f);
        const Lines lines = f.readList(TicketTable::Tickets);
        const size_t n = digits == 3 ? 1000 : 10000;
        EXPECT_EQ(out.count, int(n));
        ASSERT_EQ(lines.size(), n);
        EXPECT_EQ(lines.front(), digits == 3 ? "0 0 0" : "0 0 0 0");
        EXPECT_EQ(lines.back(), digits == 3 ? "9 9 9" : "9 9 9 9");
        // adjacent_find with greater_equal stops at any pair that is not strictly increasing.
        // Reaching end() therefore means the lines are ascending with no duplicates; equal-length
        // "d d d" strings compare like the numbers they spell.
        EXPECT_TRUE(std::adjacent_find(lines.begin(), lines.end(), std::greater_equal<>()) ==
                    lines.end());
        // The query sees every row, so the build refilled the table as well as writing the file.
        EXPECT_EQ(resultStore->ticketsQuery.rowCount(), int(n));
        EXPECT_EQ(countText(out.count),
                  digits == 3 ? "Total: 1000 Tickets." : "Total: 10000 Tickets.");
    }
}

TEST(TicketBuilder, ReportsProgressOncePerRow) {
    TicketFolder f(4);
    std::vector<std::pair<int, int>> seen;
    build(ticks(4, {{1}, {2}, {3}, {4, 5, 6}}), f,
          [&](int done, int total) { seen.emplace_back(done, total); });
    // Three tickets (1 x 1 x 1 x 3) give four calls: one at 0 before any row and one after each
    // row. The total is always 3, the ticket count.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

TEST(TicketBuilder, AnEmptyPositionNamesTheFirstAndChangesNothing) {
    struct Case {
        int digitCount;
        std::vector<std::vector<int>> rows;
        const char* message;
    } cases[] = {
        {3, {{}, {1}, {1}}, "Hundred is NULL!"},       {3, {{1}, {}, {1}}, "Ten NULL!"},
        {3, {{1}, {1}, {}}, "Units is NULL!"},         {3, {{}, {}, {}}, "Hundred is NULL!"},
        {4, {{}, {1}, {1}, {1}}, "Thousand is NULL!"}, {4, {{1}, {}, {1}, {1}}, "Hundred is NULL!"},
        {4, {{1}, {1}, {}, {1}}, "Ten is NULL"},       {4, {{1}, {1}, {1}, {}}, "Units is NULL!"},
        {4, {{}, {}, {}, {}}, "Thousand is NULL!"},
    };
    for (int digitCount : {3, 4}) {
        TicketFolder f(digitCount);
        for (const auto& c : cases) {
            if (c.digitCount != digitCount)
                continue;
            // Fill the list with every number first. The checks below then show that a refused
            // build leaves both the file and the table exactly as they were.
            build(all(c.digitCount), f);
            const std::string before = f.bytes(f.list(TicketTable::Tickets));
            const BuildOutcome out = build(ticks(c.digitCount, c.rows), f);
            // Only the first empty position, counted from the top, is named, even when every
            // position is empty. The texts are compared exactly as the builder words them.
            EXPECT_EQ(out.message, c.message);
            EXPECT_EQ(f.bytes(f.list(TicketTable::Tickets)), before);
            EXPECT_EQ(resultStore->ticketsQuery.rowCount(), c.digitCount == 3 ? 1000 : 10000);
        }
    }
}

TEST(TicketBuilder, RebuildingStartsAgainFromTheFullCombination) {
    TicketFolder f(3);
    build(ticks(3, {{1, 2}, {3}, {4}}), f);
    // A line added by hand, which the next build has to discard.
    appendTicket(f.game(), "9 9 9");
    build(ticks(3, {{1, 2}, {3}, {4}}), f);
    // The rebuild replaces the list rather than merging into it, so 9 9 9 is gone and the IDs
    // start again at 1.
    EXPECT_EQ(f.readList(TicketTable::Tickets), (Lines{"1 3 4", "2 3 4"}));
    EXPECT_EQ(f.rows(TicketTable::Tickets), (std::vector<std::string>{"1:1 3 4", "2:2 3 4"}));
}
