/*
 * Tests the dollar backtest: seeded random lists, the totals of playing a ticket list at each
 * drawing of a span, the ranking of that list's net against random control lists, and the report,
 * CSV and cell texts built from the result. The totals test recomputes every figure drawing by
 * drawing from ticketCost and prizeOfTicket and compares it with runDollarBacktest for every
 * three-digit wager. kTable starts on 1/3/2024, marks Back Pair as not known and does not list
 * Split Pair, so the span holds both priced and unpriced drawings.
 */
#include "logic/games/drawing_check.h"
#include "logic/money/dollar_backtest.h"
#include "logic/money/ticket_prize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

const PrizeTable kTable = parsePrizeTable(
    {"game G", "digits 3", "from 1/3/2024", "Straight: 250 per 0.50", "Box 3-way: 80 per 0.50",
     "Box 6-way: 40 per 0.50", "Front Pair: 25 per 0.50", "Back Pair: prize not known"},
    "G.txt");

} // namespace

TEST(DollarBacktest, RandomListsFollowTheSeedAndHoldNumbersOnceUntilEveryOneIsIn) {
    // Equal arguments give equal lists; changing the fourth or the third argument gives a
    // different one.
    EXPECT_EQ(randomList(50, 3, 9, 4), randomList(50, 3, 9, 4));
    EXPECT_NE(randomList(50, 3, 9, 4), randomList(50, 3, 9, 5));
    EXPECT_NE(randomList(50, 3, 9, 4), randomList(50, 3, 10, 4));
    // 900 numbers drawn from the 1000 three-digit values are all distinct.
    const auto some = randomNumbers(900, 3, 1, 0);
    EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 900u);
    // 2500 numbers over 1000 values: every count is 2 or 3, since 2500 = 2 × 1000 + 500.
    const auto many = randomNumbers(2500, 3, 1, 0);
    std::vector<int> times(1000, 0);
    for (int n : many)
        ++times[size_t(n)];
    EXPECT_EQ(*std::min_element(times.begin(), times.end()), 2);
    EXPECT_EQ(*std::max_element(times.begin(), times.end()), 3);
}

TEST(DollarBacktest, TotalsAreTheTicketsPrizesDrawingByDrawingAndTheControlIsRanked) {
    // Eight drawings, two of them on 1/3/2024, the table's first date; indices 2 to 7 fall on or
    // after it.
    const DrawingHistory span =
        parseDrawingLines({"1/1/2024 1 2 3", "1/2/2024 9 9 9", "1/3/2024 3 2 1", "1/3/2024 0 0 0",
                           "1/4/2024 0 0 0", "1/5/2024 1 2 7", "1/6/2024 1 1 2", "1/7/2024 5 5 5"},
                          3);
    // The ticket 1 2 3 is listed twice, so its wins and cost count twice.
    const std::vector<std::vector<int>> tickets{{1, 2, 3}, {1, 2, 3}, {1, 1, 2}, {0, 5, 5}};
    for (Wager w : wagersOf(3)) {
        const Play play{w, 50};
        const DollarBacktest t = runDollarBacktest(kTable, play, tickets, span, 30, 3);
        BacktestTotals want;
        long long dry = 0;
        for (const DrawingRecord& d : span) {
            // Money counts only where the table knows every prize of the play.
            const bool priced = knowsEveryPrize(kTable.versionOn(d.date.day()), w, 3);
            want.priced += priced;
            int winners = 0;
            for (const auto& ticket : tickets) {
                (priced ? want.spend : want.notPricedSpend) += ticketCost(play, ticket);
                const TicketPrize p =
                    prizeOfTicket(kTable, play, ticket, drawingNumbers(d, 3), d.date.day());
                winners += p.won() ? 1 : 0;
                (priced ? want.winnings : want.notPricedWinnings) += p.cents;
                want.unknownWins += p.unknown;
            }
            want.winningDrawings += winners > 0;
            // dry counts the drawings since the last one with any winning ticket; longestDry keeps
            // its peak.
            dry = winners > 0 ? 0 : dry + 1;
            want.longestDry = std::max(want.longestDry, dry);
        }
        EXPECT_EQ(t.totals.spend, want.spend) << wagerName(w);
        EXPECT_EQ(t.totals.winnings, want.winnings) << wagerName(w);
        EXPECT_EQ(t.totals.notPricedSpend, want.notPricedSpend) << wagerName(w);
        EXPECT_EQ(t.totals.notPricedWinnings, want.notPricedWinnings) << wagerName(w);
        // Back and Split Pair's prizes are never known; the others' from 1/3 on.
        const bool neverKnown = w == Wager::BackPair || w == Wager::SplitPair;
        EXPECT_EQ(t.totals.priced, neverKnown ? 0 : 6) << wagerName(w);
        EXPECT_EQ(t.totals.priced + t.totals.notPriced, 8) << wagerName(w);
        EXPECT_EQ(t.totals.unknownWins, want.unknownWins) << wagerName(w);
        EXPECT_EQ(t.totals.winningDrawings, want.winningDrawings) << wagerName(w);
        EXPECT_EQ(t.totals.longestDry, want.longestDry) << wagerName(w);
        EXPECT_EQ(t.runningNet.back(), t.totals.net());
        // Thirty random lists were asked for, one net each, sorted ascending.
        ASSERT_EQ(t.control.nets.size(), 30u);
        EXPECT_TRUE(std::is_sorted(t.control.nets.begin(), t.control.nets.end()));
        // beaten counts only lists that net strictly less than the player's list; equal nets go to
        // tied.
        EXPECT_EQ(t.control.beaten, std::count_if(t.control.nets.begin(), t.control.nets.end(),
                                                  [&](Cents n) { return n < t.totals.net(); }));
        EXPECT_EQ(t.control.tied,
                  std::count(t.control.nets.begin(), t.control.nets.end(), t.totals.net()));
        // Of the 30 sorted nets, median is the 15th, low the 2nd and high the 29th.
        EXPECT_EQ(t.control.median, t.control.nets[14]);
        EXPECT_EQ(t.control.low, t.control.nets[1]);
        EXPECT_EQ(t.control.high, t.control.nets[28]);
    }
    // The wins of each drawing by kind.
    const DollarBacktest sb =
        runDollarBacktest(kTable, {Wager::StraightBox, 100}, tickets, span, 0, 3);
    EXPECT_EQ(sb.drawings[0].wins, "Straight 2, Box 6-way 2"); // 1 2 3 twice
    EXPECT_EQ(sb.drawings[2].wins, "Box 6-way 2");             // 3 2 1
    EXPECT_EQ(sb.drawings[6].wins, "Straight 1, Box 3-way 1"); // 1 1 2
    EXPECT_EQ(sb.drawings[1].wins, "");
    EXPECT_EQ(
        runDollarBacktest(kTable, {Wager::BackPair, 50}, tickets, span, 0, 3).drawings[7].wins,
        "Back Pair 1"); // 5 5 5: 0 5 5
    // The report says which drawings its money covers; a drawing's cell keeps
    // its known prizes beside those not known.
    const DollarBacktest box = runDollarBacktest(kTable, {Wager::Box, 50}, tickets, span, 0, 3);
    const std::string report = backtestReport(box, "G");
    EXPECT_NE(report.find("Drawings: 8, 1/1/2024 to 1/7/2024\nPriced: 6 of them, 1/3/2024 to "
                          "1/7/2024\n"),
              std::string::npos)
        << report;
    // $4.00 is 4 tickets at $0.50 over the 2 drawings before 1/3/2024.
    EXPECT_NE(report.find("Not priced: 2 drawings whose prizes of Box the table does not all "
                          "know: their cost ($4.00) and known prizes ($0.00) are left out"),
              std::string::npos)
        << report;
    // Both 1 2 3 tickets win at Box on 1/1, but no prize is known that early, so the cell shows no
    // amount.
    EXPECT_EQ(prizeCellText(box.drawings[0]), "not known"); // 1 2 3 twice, before the table
    BacktestDrawing partly;
    partly.prize = 4000;
    partly.unknown = 1;
    EXPECT_EQ(prizeCellText(partly), "$40.00 + 1 not known");
    // First CSV row: cost 2.00 is 4 tickets at 0.50, and the prizes of both winning tickets are
    // not known.
    EXPECT_EQ(backtestCsv(box).rfind("date,number,cost,winning_tickets,prize,prizes_not_known,"
                                     "priced\n1/1/2024,1 2 3,2.00,2,0.00,2,no\n",
                                     0),
              0u);
    // Before the table's first date nothing is priced: no Net, nothing to rank.
    const DollarBacktest early = runDollarBacktest(
        kTable, {Wager::Box, 50}, tickets,
        drawingSpan(span, DrawingDate("1/1/2024"), DrawingDate("1/2/2024")), 20, 3);
    const std::string unpriced = backtestReport(early, "G");
    // Here $4.00 is 2 drawings at $2.00; although 20 lists were asked for, none is compared and no
    // Spent line appears.
    EXPECT_NE(unpriced.find("Net: not known: on no date of the span does the prize table know "
                            "every prize of Box (cost $4.00, known prizes $0.00)"),
              std::string::npos)
        << unpriced;
    EXPECT_NE(unpriced.find("Random lists: not compared"), std::string::npos) << unpriced;
    EXPECT_EQ(unpriced.find("Spent:"), std::string::npos) << unpriced;
    // Test in Dollars plays from the table's first priced drawing on; a play
    // the table never prices has nothing to play.
    const std::vector<size_t> all{0, 1, 2, 3, 4, 5, 6, 7};
    // Indices 2 onward are the drawings from 1/3/2024; Back Pair is never priced, so its span is
    // empty.
    EXPECT_EQ(pricedSpan(span, all, kTable, Wager::Box), (std::vector<size_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(pricedSpan(span, all, kTable, Wager::BackPair).empty());
    // Lists that all net the same are tied, not beaten.
    DollarBacktest tied = box;
    tied.control.lists = 20;
    tied.control.tied = 20;
    EXPECT_NE(backtestReport(tied, "G").find("Your list tied with all 20 random lists"),
              std::string::npos);
    tied.control.tied = 3;
    tied.control.beaten = 5;
    // 5 of 20 is shown as 25.0%, with the ties given apart.
    EXPECT_NE(backtestReport(tied, "G").find("beat 5 of 20 random lists (25.0%) and tied with 3."),
              std::string::npos);
    // Cancelled: no control, the list's own totals stand.
    const DollarBacktest stopped = runDollarBacktest(kTable, {Wager::Box, 50}, tickets, span, 30, 3,
                                                     [](int done, int) { return done < 5; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(stopped.control.nets.empty());
    EXPECT_NE(backtestReport(stopped, "G").find("Random lists: cancelled"), std::string::npos);
}
