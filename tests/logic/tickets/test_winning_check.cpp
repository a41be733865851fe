/*
 * Tests checking a ticket list against one drawing. It covers which plays each ticket wins
 * (Straight, Box, Front Pair, Back Pair), the box name given by the drawing's digit pattern, the
 * lines left unchecked, the text report, and prizes priced from a parsed prize table for a chosen
 * wager and stake. The helper plays turns one winner's plays into a comma list, so that each
 * expectation fits on one line.
 */
#include "logic/core/errors.h"
#include "logic/tickets/winning_check.h"

#include <gtest/gtest.h>

namespace {

// Returns the plays won by the ticket with this ID, joined by commas in the order the result holds
// them. It returns "-" when the ID is not among the winners, so a losing ticket and an absent ID
// read the same.
std::string plays(const WinningCheckResult& r, int id) {
    for (const auto& w : r.winners)
        if (w.id == id) {
            std::string s;
            for (Wager p : w.plays)
                s += std::string(s.empty() ? "" : ",") + wagerName(p);
            return s;
        }
    return "-";
}

} // namespace

// The name counts the distinct orders of the drawing's digits. 1 2 3 gives 3! = 6. 1 1 2 3 gives
// 4!/2! = 12, 1 1 2 2 gives 4!/(2!2!) = 6 and 1 1 1 2 gives 4!/3! = 4. A drawing of one repeated
// digit has no box, so the name is empty.
TEST(WinningCheck, BoxNamesFollowTheDrawingsPattern) {
    struct Case {
        std::vector<int> drawing;
        std::string name;
    } cases[] = {
        {{1, 2, 3}, "6-way"},     {{1, 1, 2}, "3-way"},     {{7, 7, 7}, ""},
        {{1, 2, 3, 4}, "24-way"}, {{1, 1, 2, 3}, "12-way"}, {{1, 1, 2, 2}, "6-way"},
        {{1, 1, 1, 2}, "4-way"},  {{5, 5, 5, 5}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(boxName(c.drawing), c.name);
}

TEST(WinningCheck, EveryPlayTypeEachTicketMatches) {
    // IDs follow the list from 1. The first five are three-digit tickets and are checked. "1 2",
    // the empty line, "1 2 3 4" and "a b c" (IDs 6 to 9) are kept, in order, as not checked.
    const Lines tickets{"1 2 3", "3 2 1", "1 2 9", "9 2 3", "4 5 6", "1 2", "", "1 2 3 4", "a b c"};
    const WinningCheckResult r = checkWinningTickets(tickets, "7/4/2026", "1 2 3", 3);
    // Front Pair matches the first two digits and Back Pair the last two. "1 2 9" wins only the
    // front pair and "9 2 3" only the back pair.
    EXPECT_EQ(plays(r, 1), "Straight,Box,Front Pair,Back Pair");
    EXPECT_EQ(plays(r, 2), "Box");
    EXPECT_EQ(plays(r, 3), "Front Pair");
    EXPECT_EQ(plays(r, 4), "Back Pair");
    EXPECT_EQ(plays(r, 5), "-");
    EXPECT_EQ(r.checked, 5);
    // Each count sums over tickets: Box 2 from IDs 1 and 2, Front Pair 2 from IDs 1 and 3, Back
    // Pair 2 from IDs 1 and 4.
    EXPECT_EQ((std::vector<int>{r.count(Wager::Straight), r.count(Wager::Box),
                                r.count(Wager::FrontPair), r.count(Wager::BackPair)}),
              (std::vector<int>{1, 2, 2, 2}));
    ASSERT_EQ(r.notChecked.size(), 4u);
    EXPECT_EQ(r.notChecked[0].id, 6);
    EXPECT_EQ(r.notChecked[3].ticket, "a b c");

    // The report puts the box name in parentheses and lists each winner as ID, ticket and plays
    // separated by tabs. It states the digit count beside the number of unchecked lines.
    const std::string report = winningCheckReport(r, 3);
    EXPECT_NE(report.find("Tickets checked: 5"), std::string::npos);
    EXPECT_NE(report.find("Box (6-way): 2"), std::string::npos);
    EXPECT_NE(report.find("ID 2\t3 2 1\tBox"), std::string::npos);
    EXPECT_NE(report.find("Not checked (not a number of 3 digits): 4"), std::string::npos);
}

TEST(WinningCheck, TriplesHaveNoBoxAndNoWinnerSaysSo) {
    // Against a triple, a matching ticket wins everything but Box. "1 7 7" wins only the back
    // pair.
    const WinningCheckResult triple = checkWinningTickets({"7 7 7", "1 7 7"}, "d", "7 7 7", 3);
    EXPECT_EQ(plays(triple, 1), "Straight,Front Pair,Back Pair");
    EXPECT_EQ(plays(triple, 2), "Back Pair");

    const WinningCheckResult none = checkWinningTickets({"0 0 0 1"}, "d", "1 2 3 4", 4);
    EXPECT_TRUE(none.winners.empty());
    EXPECT_NE(winningCheckReport(none, 4).find("No winning tickets."), std::string::npos);
    // A drawing with fewer digits than the game throws even for an empty ticket list.
    EXPECT_THROW(checkWinningTickets({}, "d", "1 2", 3), AppError);
}

// A box wins on the same digits counted with their repeats, never on the same
// set of digits alone.
TEST(WinningCheck, BoxesOfDrawingsWithRepeatedDigits) {
    // plays holds one entry per ticket, in list order.
    struct Case {
        const char* drawing;
        int digits;
        const char* boxName;
        Lines tickets;
        std::vector<std::string> plays; // one a ticket, "-" for none
    } cases[] = {
        {"1 1 2",
         3,
         "3-way",
         {"1 2 1", "2 1 1", "1 2 2", "1 1 2", "1 2 0"},
         {"Box", "Box", "-", "Straight,Box,Front Pair,Back Pair", "-"}},
        {"1 1 2 3",
         4,
         "12-way",
         {"3 2 1 1", "1 2 1 3", "1 2 3 3", "1 1 0 0", "0 0 2 3", "1 1 2 3"},
         {"Box", "Box", "-", "Front Pair", "Back Pair", "Straight,Box,Front Pair,Back Pair"}},
        {"1 1 2 2", 4, "6-way", {"2 1 2 1", "1 2 2 2", "2 2 1 1"}, {"Box", "Back Pair", "Box"}},
        {"1 1 1 2",
         4,
         "4-way",
         {"2 1 1 1", "1 1 2 2", "1 1 2 1"},
         {"Box", "Front Pair", "Box,Front Pair"}},
        {"5 5 5 5", 4, "", {"5 5 5 5", "5 5 5 6"}, {"Straight,Front Pair,Back Pair", "Front Pair"}},
    };
    // Each case checks the drawing's box name and then every ticket. The trace names the drawing
    // and each failure names the ticket.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawing);
        const WinningCheckResult r = checkWinningTickets(c.tickets, "d", c.drawing, c.digits);
        EXPECT_EQ(r.boxName, c.boxName);
        for (size_t i = 0; i < c.tickets.size(); ++i)
            EXPECT_EQ(plays(r, int(i) + 1), c.plays[i]) << c.tickets[i];
    }
}

// Prices come from a table whose Box 4-way prize is unknown. Cents are hundredths: 100 is $1.00,
// as the report below prints it. Box at $1 on a 24-way pays 200 per 1, or 20000 cents, so two
// winners give 40000. 6-way at a stake of 50 pays 800 x 0.5 = 400 dollars each, 80000 for two.
// Straight/Box at 200 puts $1 on each part. Ticket 3 takes 500000 + 40000 and ticket 4 the 40000
// box, so the total is 580000. Combo at $1 on 1 2 3 4 pays the straight prize to both orderings
// held: 2 x 500000.
TEST(WinningCheck, PrizesFollowThePlayTheStakeAndTheDrawingsBox) {
    const PrizeTable pick4 = parsePrizeTable(
        {"game G", "digits 4", "from 1/1/2020", "Straight: 5000 per 1; stakes 0.50 1.00",
         "Box 24-way: 200 per 1; stakes 0.50 1.00", "Box 12-way: 400 per 1; stakes 0.50 1.00",
         "Box 6-way: 800 per 1; stakes 0.50 1.00", "Box 4-way: prize not known"},
        "G.txt");
    const Lines tickets{"1 2 3 4", "4 3 2 1", "1 1 2 3", "3 2 1 1", "1 1 2 2",
                        "2 1 2 1", "1 1 1 2", "2 1 1 1", "9 9 9 9", "x"};
    struct Case {
        std::string drawing;
        Wager wager;
        Cents stake;
        std::vector<int> ids; // the winning tickets
        Cents total;
        int unknown;
    } cases[] = {
        {"1 2 3 4", Wager::Box, 100, {1, 2}, 40000, 0}, // 24-way
        {"1 3 1 2", Wager::Box, 100, {3, 4}, 80000, 0}, // 12-way, a repeated digit
        {"2 2 1 1", Wager::Box, 50, {5, 6}, 80000, 0},  // 6-way at half the stake
        {"1 2 1 1", Wager::Box, 100, {7, 8}, 0, 2},     // 4-way: prize not known
        {"9 9 9 9", Wager::Box, 100, {}, 0, 0},         // no box
        {"9 9 9 9", Wager::Straight, 100, {9}, 500000, 0},
        {"1 1 2 3", Wager::StraightBox, 200, {3, 4}, 500000 + 2 * 40000, 0},
        {"1 2 3 4", Wager::Combo, 100, {1, 2}, 1000000, 0},
    };
    for (const auto& c : cases) {
        const WinningPrizes r =
            checkWinningPrizes(tickets, "6/1/2024", c.drawing, 4, &pick4, {c.wager, c.stake});
        std::vector<int> ids;
        for (const auto& w : r.winners)
            ids.push_back(w.id);
        EXPECT_EQ(ids, c.ids) << c.drawing << " " << wagerName(c.wager);
        EXPECT_EQ(r.total, c.total) << c.drawing << " " << wagerName(c.wager);
        EXPECT_EQ(r.unknown, c.unknown) << c.drawing << " " << wagerName(c.wager);
    }
    const WinningPrizes straightBox =
        checkWinningPrizes(tickets, "6/1/2024", "1 1 2 3", 4, &pick4, {Wager::StraightBox, 200});
    // The cost counts the nine tickets at $2.00 each, $18.00; the line "x" is left out.
    EXPECT_EQ(winningPrizeReport(straightBox),
              "Prizes as Straight/Box at $2.00 (from 1/1/2020):\n"
              "ID 3\t1 1 2 3\t$5,400.00\n"
              "ID 4\t3 2 1 1\t$400.00\n"
              "Total: $5,800.00 for 2 winning tickets; the tickets cost $18.00.\n");
    // The drawing date lies before the table's "from" date. No version applies, so each win is
    // "prize not known" and is left out of the $0.00 total.
    const WinningPrizes old =
        checkWinningPrizes(tickets, "6/1/2019", "1 2 3 4", 4, &pick4, {Wager::Box, 100});
    EXPECT_EQ(winningPrizeReport(old),
              "Prizes as Box at $1.00 (no version of the prize table covers 6/1/2019):\n"
              "ID 1\t1 2 3 4\tprize not known\n"
              "ID 2\t4 3 2 1\tprize not known\n"
              "Total: $0.00 for 2 winning tickets; the tickets cost $9.00.\n"
              "Prize not known: 2 wins, left out of the total.\n");
}
