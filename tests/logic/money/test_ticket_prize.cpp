/*
 * Tests how a ticket is paid and priced against a prize table. prizeOfTicket matches a ticket's
 * digits to a drawing for each kind of wager and returns wins, unknown-prize wins and cents, while
 * ticketCost charges one stake per order played. playProblem and offeredStakes must agree on which
 * stakes a table can pay, and unwinnableTickets refuses box plays of one-order numbers. List odds
 * from computeListOdds are checked against a brute-force pass over every possible drawing, and
 * their text forms against hand-worked figures.
 */
#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/games/drawing_check.h"
#include "logic/money/list_odds.h"
#include "logic/money/ticket_prize.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <random>

namespace {

// Prepends a game, the digit count and a single version start to the given win lines, so every
// table built here has exactly one version.
PrizeTable table(const Lines& prizes, int digits) {
    Lines lines{"game G", "digits " + std::to_string(digits), "from 1/1/2020"};
    lines.insert(lines.end(), prizes.begin(), prizes.end());
    return parsePrizeTable(lines, "G.txt");
}

// NJ Pick-3's figures since 11/14/2022, with Split Pair not known.
const PrizeTable kPick3 =
    table({"Straight: 250 per 0.50; stakes 0.25 0.50 1.00",
           "Box 3-way: 80 per 0.50; stakes 0.25 0.50 1.00",
           "Box 6-way: 40 per 0.50; stakes 0.25 0.50 1.00", "Front Pair: 25 per 0.50",
           "Back Pair: 25 per 0.50", "Split Pair: prize not known"},
          3);
// Every Pick-4 win with a figure of its own, so that a wrong box shows.
const PrizeTable kPick4 =
    table({"Straight: 5000 per 1", "Box 24-way: 200 per 1", "Box 12-way: 400 per 1",
           "Box 6-way: 800 per 1", "Box 4-way: 1200 per 1", "Front Pair: 50 per 1",
           "Back Pair: 60 per 1"},
          4);

// A drawing day after that single version starts, so versionOn finds it.
const QDate kDay = parseDrawingDate("6/1/2024");

} // namespace

TEST(TicketPrize, EachWagerPaysItsWinsAndCostsItsOrders) {
    // In each case, wins counts the winning bets, unknown counts those whose prize the table does
    // not give, cents is the known prize and cost is the ticket's price.
    struct Case {
        const PrizeTable* table;
        Wager wager;
        Cents stake;
        std::vector<int> ticket, drawing;
        int wins, unknown;
        Cents cents, cost;
    } cases[] = {
        {&kPick3, Wager::Straight, 50, {1, 2, 3}, {1, 2, 3}, 1, 0, 25000, 50},
        {&kPick3, Wager::Straight, 100, {1, 2, 3}, {3, 2, 1}, 0, 0, 0, 100},
        {&kPick3, Wager::Box, 50, {1, 2, 3}, {3, 2, 1}, 1, 0, 4000, 50},
        {&kPick3, Wager::Box, 50, {1, 2, 3}, {1, 2, 3}, 1, 0, 4000, 50},
        {&kPick3, Wager::Box, 50, {1, 1, 2}, {2, 1, 1}, 1, 0, 8000, 50},
        {&kPick3, Wager::Box, 50, {1, 1, 2}, {1, 2, 2}, 0, 0, 0, 50},
        {&kPick3, Wager::Box, 50, {7, 7, 7}, {7, 7, 7}, 0, 0, 0, 50}, // a triple has no box
        // Straight/Box: half the stake on each, both halves on the exact order.
        {&kPick3, Wager::StraightBox, 100, {1, 2, 3}, {1, 2, 3}, 2, 0, 25000 + 4000, 100},
        {&kPick3, Wager::StraightBox, 100, {1, 2, 3}, {2, 3, 1}, 1, 0, 4000, 100},
        {&kPick3, Wager::StraightBox, 50, {1, 2, 1}, {1, 1, 2}, 1, 0, 4000, 50},
        // Combo: one Straight per order, one of which is the drawing.
        {&kPick3, Wager::Combo, 50, {1, 2, 3}, {3, 1, 2}, 1, 0, 25000, 300},
        {&kPick3, Wager::Combo, 50, {1, 1, 2}, {1, 2, 1}, 1, 0, 25000, 150},
        {&kPick3, Wager::Combo, 50, {4, 4, 4}, {4, 4, 4}, 1, 0, 25000, 50},
        {&kPick3, Wager::FrontPair, 50, {1, 2, 9}, {1, 2, 3}, 1, 0, 2500, 50},
        {&kPick3, Wager::BackPair, 50, {9, 2, 3}, {1, 2, 3}, 1, 0, 2500, 50},
        {&kPick3, Wager::BackPair, 50, {2, 3, 9}, {1, 2, 3}, 0, 0, 0, 50},
        {&kPick3, Wager::SplitPair, 50, {1, 9, 3}, {1, 2, 3}, 1, 1, 0, 50},
        {&kPick3, Wager::Straight, 75, {1, 2, 3}, {1, 2, 3}, 1, 1, 0, 75}, // a stake not offered
        {&kPick4, Wager::Box, 100, {1, 2, 3, 4}, {4, 3, 2, 1}, 1, 0, 20000, 100},
        {&kPick4, Wager::Box, 100, {1, 1, 2, 3}, {3, 1, 2, 1}, 1, 0, 40000, 100},
        {&kPick4, Wager::Box, 100, {1, 1, 2, 2}, {2, 1, 2, 1}, 1, 0, 80000, 100},
        {&kPick4, Wager::Box, 100, {1, 1, 1, 2}, {1, 2, 1, 1}, 1, 0, 120000, 100},
        {&kPick4, Wager::Box, 100, {1, 1, 1, 2}, {1, 2, 2, 1}, 0, 0, 0, 100},
        {&kPick4, Wager::Combo, 100, {1, 1, 2, 3}, {2, 1, 3, 1}, 1, 0, 500000, 1200},
        {&kPick4, Wager::FrontPair, 100, {5, 5, 0, 0}, {5, 5, 5, 5}, 1, 0, 5000, 100},
        {&kPick4, Wager::BackPair, 100, {0, 0, 5, 5}, {5, 5, 5, 5}, 1, 0, 6000, 100},
        {&kPick4, Wager::SplitPair, 100, {5, 0, 0, 5}, {5, 5, 5, 5}, 0, 0, 0, 100},
    };
    // Box pays by the number's orders: 123 has six and pays the 6-way 40 per 0.50, 112 has three
    // and pays the 3-way's 8000 cents, and a different digit set such as 122 pays nothing. Combo
    // costs one stake per order: 6 x 50 = 300 for 123, and 12 x 100 = 1200 for 1123. A 50-cent
    // Straight/Box on 121 puts 25 on the box half: 80 x 0.25 / 0.50 = 40.00, or 4000 cents.
    for (const auto& c : cases) {
        const Play play{c.wager, c.stake};
        // A Split Pair hit and a 75-cent Straight hit still count as wins, but they come with
        // unknown 1 and no cents, since the table gives no prize for them.
        const TicketPrize p = prizeOfTicket(*c.table, play, c.ticket, c.drawing, kDay);
        const std::string what = std::string(wagerName(c.wager)) + " " +
                                 std::to_string(c.ticket[0]) + std::to_string(c.ticket[1]) +
                                 std::to_string(c.ticket[2]);
        EXPECT_EQ(p.wins, c.wins) << what;
        EXPECT_EQ(p.unknown, c.unknown) << what;
        EXPECT_EQ(p.cents, c.cents) << what;
        EXPECT_EQ(ticketCost(play, c.ticket), c.cost) << what;
    }
}

TEST(TicketPrize, ADrawingBeforeEveryVersionHasNoKnownPrizeAndWrongDigitsAreRefused) {
    // The drawing comes before the table's only version. The win is seen, but with no version to
    // price it, it is unknown and pays nothing.
    const TicketPrize p = prizeOfTicket(kPick3, {Wager::Straight, 50}, {1, 2, 3}, {1, 2, 3},
                                        parseDrawingDate("12/31/2019"));
    EXPECT_EQ(p.wins, 1);
    EXPECT_EQ(p.unknown, 1);
    EXPECT_EQ(p.cents, 0);
    // A ticket of the wrong length and a drawing digit above 9 are both refused with an error.
    EXPECT_THROW(prizeOfTicket(kPick3, {Wager::Straight, 50}, {1, 2}, {1, 2, 3}, kDay), AppError);
    EXPECT_THROW(prizeOfTicket(kPick3, {Wager::Straight, 50}, {1, 2, 3}, {1, 2, 10}, kDay),
                 AppError);
}

TEST(TicketPrize, APlayTheTableCannotMakeIsNamed) {
    EXPECT_EQ(playProblem(kPick3, {Wager::Straight, 100}), std::nullopt);
    EXPECT_EQ(playProblem(kPick3, {Wager::StraightBox, 100}), std::nullopt);
    // A stake outside the Straight line's list is refused, and the message names the stakes the
    // table has.
    EXPECT_EQ(*playProblem(kPick3, {Wager::Straight, 75}),
              "$0.75 is not a stake of Straight: the prize table has $0.25, $0.50 and $1.00.");
    // Straight/Box splits the stake into two halves, and each half must be a Straight stake. So
    // its offered stakes are double the Straight ones: 0.25, 0.50 and 1.00 become 0.50, 1.00 and
    // 2.00. At 75 cents a half would be 37.5 cents, which is refused for not being whole cents.
    EXPECT_EQ(*playProblem(kPick3, {Wager::StraightBox, 150}),
              "$1.50 is not a stake of Straight/Box: the prize table has $0.50, $1.00 and $2.00.");
    EXPECT_NE(playProblem(kPick3, {Wager::StraightBox, 75})->find("whole cents"),
              std::string::npos);
    // A zero stake is refused, and Split Pair is not a play of a four-digit game.
    EXPECT_NE(playProblem(kPick3, {Wager::Box, 0})->find("more than nothing"), std::string::npos);
    EXPECT_NE(playProblem(kPick4, {Wager::SplitPair, 100})->find("not a play"), std::string::npos);
    // A play whose prize the table does not know cannot be priced at any stake.
    EXPECT_EQ(*playProblem(kPick3, {Wager::SplitPair, 75}),
              "The prize table knows no prize of Split Pair: a play of it cannot be priced.");
}

// A Box of a number of one order never pays as a box: the list is refused
// with the tickets named, not charged for them.
TEST(TicketPrize, ABoxOfATripleIsRefused) {
    // Two of the three tickets are triples; the message counts them and shows the first.
    const std::vector<std::vector<int>> list{{1, 2, 3}, {1, 1, 1}, {4, 4, 4}};
    EXPECT_EQ(*unwinnableTickets({Wager::Box, 50}, list),
              "2 tickets cannot win as a Box: their digits have one order (1 1 1 first). Play "
              "them Straight.");
    // For Straight/Box only the box half is affected, and a single ticket is phrased in the
    // singular.
    EXPECT_EQ(*unwinnableTickets({Wager::StraightBox, 100}, {{7, 7, 7, 7}}),
              "1 ticket cannot win as a box (the Straight/Box's box half): its digits have one "
              "order (7 7 7 7). Play it Straight.");
    // A Straight play, or a box of a number with more than one order, gives no message.
    EXPECT_EQ(unwinnableTickets({Wager::Straight, 50}, list), std::nullopt);
    EXPECT_EQ(unwinnableTickets({Wager::Box, 50}, {{1, 1, 2}}), std::nullopt);
}

// The stakes the windows list for a play type are those every known line it is
// paid from takes, and they are the stakes playProblem lets through.
TEST(TicketPrize, EachPlayTypeOffersTheStakesOfItsLines) {
    // This table leaves both Box lines without a prize, gives Front Pair no stakes list, has no
    // Back Pair line and pays Split Pair at two dollars only.
    const PrizeTable t =
        table({"Straight: 500 per 1; stakes 0.50 1.00", "Box 3-way: prize not known",
               "Box 6-way: prize not known", "Front Pair: 25 per 0.50", "Split Pair: 10 per 2"},
              3);
    // Box knows no prize; Straight/Box is paid from the Straight line alone.
    const std::pair<Wager, std::vector<Cents>> cases[] = {
        {Wager::Straight, {50, 100}},     {Wager::Combo, {50, 100}}, {Wager::Box, {}},
        {Wager::StraightBox, {100, 200}}, {Wager::FrontPair, {50}},  {Wager::BackPair, {}},
        {Wager::SplitPair, {200}},
    };
    // Straight and Combo take the Straight list, Straight/Box doubles it to 100 and 200, Front
    // Pair takes only its own 50 and Split Pair 200, and Box and Back Pair take nothing. For each
    // stake tried, playProblem must accept exactly those listed.
    for (const auto& [wager, stakes] : cases) {
        EXPECT_EQ(offeredStakes(&t, wager), stakes) << wagerName(wager);
        for (Cents stake : {25, 50, 100, 200})
            EXPECT_EQ(!playProblem(t, {wager, stake}),
                      std::find(stakes.begin(), stakes.end(), stake) != stakes.end())
                << wagerName(wager) << " " << stake;
    }
    // With known Box lines the offer is their common list, here 25, 50 and 100; with no table
    // there is none.
    EXPECT_EQ(offeredStakes(&kPick3, Wager::Box), (std::vector<Cents>{25, 50, 100}));
    EXPECT_TRUE(offeredStakes(nullptr, Wager::Straight).empty());
    // Lines that take different stakes offer those they share.
    const PrizeTable four = table(
        {"Straight: 5000 per 1; stakes 0.50 1.00", "Box 24-way: 200 per 1; stakes 0.50 1.00",
         "Box 12-way: 400 per 1; stakes 1.00", "Box 6-way: 800 per 1", "Box 4-way: 1200 per 1"},
        4);
    // A four-digit Box is paid from four lines. The 24-way takes 0.50 and 1.00, while the 12-way,
    // 6-way and 4-way take only 1.00, so 100 is the one stake all four share.
    EXPECT_EQ(offeredStakes(&four, Wager::Box), (std::vector<Cents>{100}));
    EXPECT_EQ(*playProblem(four, {Wager::Box, 50}),
              "$0.50 is not a stake of Box: the prize table has $1.00.");
}

TEST(ListOdds, MatchesEveryOutcomePlayedTicketByTicket) {
    // A fixed seed makes the ticket list the same on every run.
    std::mt19937 random(7);
    for (const PrizeTable* t : {&kPick3, &kPick4}) {
        const int n = t->digitCount;
        std::vector<std::vector<int>> tickets;
        for (int i = 0; i < 60; ++i) {
            std::vector<int> ticket(static_cast<size_t>(n));
            for (int& d : ticket)
                d = int(random() % 4); // few digits: many repeats and shared orders
            tickets.push_back(ticket);
        }
        // Sixty tickets of digits 0 to 3, plus a repeat of the first, which must be paid and
        // charged as a ticket of its own.
        tickets.push_back(tickets.front()); // a ticket twice wins twice
        for (Wager w : wagersOf(n)) {
            // Stakes are each table's base stake, 50 for three digits and 100 for four;
            // Straight/Box always uses 100.
            const Play play{w, w == Wager::StraightBox ? 100 : 50 * (n == 4 ? 2 : 1)};
            const ListOdds odds = computeListOdds(t->current(), n, play, tickets);
            ListOdds slow;
            // Walks every outcome, 1000 or 10000 of them, writing o as digits with the most
            // significant first, so 123 gives 1 2 3, and scores each ticket against it.
            for (int o = 0; o < (n == 3 ? 1000 : 10000); ++o) {
                std::vector<int> drawn(static_cast<size_t>(n));
                for (int i = n - 1, v = o; i >= 0; --i, v /= 10)
                    drawn[size_t(i)] = v % 10;
                // winning and unknownOutcomes count at most one per outcome however many tickets
                // hit, while prizeSum and unknownWins add every ticket's result.
                bool won = false, unknown = false;
                for (const auto& ticket : tickets) {
                    // This overload takes the version and digit count directly, as computeListOdds
                    // is given them, instead of a table and a day.
                    const TicketPrize p = prizeOfTicket(t->current(), n, play, ticket, drawn);
                    won = won || p.won();
                    unknown = unknown || p.unknown > 0;
                    slow.prizeSum += p.cents;
                    slow.unknownWins += p.unknown;
                }
                slow.winning += won;
                slow.unknownOutcomes += unknown;
            }
            Cents cost = 0;
            for (const auto& ticket : tickets)
                cost += ticketCost(play, ticket);
            EXPECT_EQ(odds.cost, cost) << wagerName(w);
            EXPECT_EQ(odds.winning, slow.winning) << wagerName(w);
            EXPECT_EQ(odds.prizeSum, slow.prizeSum) << wagerName(w);
            EXPECT_EQ(odds.unknownWins, slow.unknownWins) << wagerName(w);
            EXPECT_EQ(odds.unknownOutcomes, slow.unknownOutcomes) << wagerName(w);
        }
    }
}

TEST(ListOdds, EveryStraightTicketReturnsTheTablesShareAndSaysItInWords) {
    // All 1000 Straight tickets at 50 cents: every outcome is won by exactly one ticket.
    std::vector<std::vector<int>> all;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            for (int c = 0; c < 10; ++c)
                all.push_back({a, b, c});
    const ListOdds odds = computeListOdds(kPick3.current(), 3, {Wager::Straight, 50}, all);
    // Cost is 1000 x 50 = 50000 cents. The expected return is the prize sum over the 1000
    // outcomes, 1000 x 25000 / 1000 = 25000 cents, which is 50 cents for each dollar played.
    EXPECT_EQ(odds.cost, 50000);
    EXPECT_EQ(odds.winning, 1000);
    EXPECT_DOUBLE_EQ(odds.chance(), 1.0);
    EXPECT_EQ(odds.expectedReturn(), 25000);
    EXPECT_EQ(odds.returnPerDollar(), 50);
    EXPECT_EQ(edgeText(odds), "On average this list returns 50\xC2\xA2 of each dollar; the house "
                              "keeps 50\xC2\xA2.");
    // One Box ticket of a 6-way number: 6 outcomes of 1,000 at $40.
    const ListOdds box = computeListOdds(kPick3.current(), 3, {Wager::Box, 50}, {{1, 2, 3}});
    EXPECT_EQ(box.winning, 6);
    EXPECT_EQ(fractionText(box.chance()), "0.006000");
    EXPECT_EQ(box.expectedReturn(), 24); // 6 x $40 / 1000 = 24 cents
    // A Split Pair of 123 wins on any drawing of 1, some digit, then 3, so ten outcomes. The table
    // gives no prize for it, so the sum stays 0.
    const ListOdds split =
        computeListOdds(kPick3.current(), 3, {Wager::SplitPair, 50}, {{1, 2, 3}});
    EXPECT_EQ(split.winning, 10);
    EXPECT_EQ(split.prizeSum, 0);
    // A prize not known leaves the return, and what the house keeps, not known.
    EXPECT_EQ(edgeText(split), "The return is not known: 10 wins in 10 of the 1000 outcomes have "
                               "a prize the table does not know.");
    EXPECT_EQ(expectedReturnText(split), "not known");
    EXPECT_EQ(expectedReturnText(box), "$0.24");
}
