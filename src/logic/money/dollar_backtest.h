#pragma once

#include "logic/games/drawing_history.h"
#include "logic/money/money.h"
#include "logic/money/prize_table.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A list played on every drawing of a span, in dollars, beside random lists of
// the same size: whether it did better than chance, not than nothing.

struct BacktestDrawing {
    std::string date, number; // as the history writes them
    int winningTickets = 0;   // tickets that won anything
    std::string wins;         // the wins by kind: "Straight 1, Box 6-way 2"
    int unknown = 0;          // of their wins, those whose prize is not known
    Cents prize = 0;          // the known prizes
    // The table's version for the date knows every prize of the play
    // (knowsEveryPrize): the drawing counts in Spent, Won and Net.
    bool priced = false;
};

// The totals of one list over the span. Money is summed over the priced
// drawings only: a drawing whose prizes the table does not all know would add
// its cost and only the wins that happen to be known, a loss no table supports.
struct BacktestTotals {
    Cents spend = 0, winnings = 0; // over the priced drawings
    long long priced = 0;
    long long notPriced = 0;       // drawings whose prizes are not all known
    Cents notPricedSpend = 0;      // their cost
    Cents notPricedWinnings = 0;   // the prizes known among their wins
    long long winningDrawings = 0; // over every drawing
    long long longestDry = 0;      // the longest run of drawings without a win
    long long unknownWins = 0;     // wins whose prize is not known
    long long unknownDrawings = 0; // the drawings they fell in

    Cents net() const { return winnings - spend; }
};

struct RandomControl {
    int lists = 0;
    std::uint64_t seed = 0;
    std::vector<Cents> nets;             // each random list's net, ascending
    Cents median = 0, low = 0, high = 0; // the 50th, 5th and 95th percentiles (nearest rank)
    int beaten = 0;                      // random lists whose net is below the list's
    int tied = 0;                        // random lists whose net is the list's
    long long unknownWins = 0;
};

struct DollarBacktest {
    Play play;
    int digitCount = 0;
    int tickets = 0;
    Cents cost = 0; // the list's cost for one drawing
    std::vector<BacktestDrawing> drawings;
    std::vector<Cents> runningNet; // after each drawing, over the priced ones
    BacktestTotals totals;
    RandomControl control;
    bool cancelled = false;
};

// Told how far the random lists have come; returning false cancels the run
// (the result then says cancelled and holds no control).
using BacktestProgress = std::function<bool(int done, int total)>;

// Plays the tickets (digit lists of the table's digits) on every drawing of
// `span`, each under the table's version for its date, and `randomLists`
// random lists of the same size, drawn from `seed` (the same seed, the same
// lists). A drawing that is not a number of the game throws ConvertError
// naming it.
DollarBacktest runDollarBacktest(const PrizeTable& table, const Play& play,
                                 const std::vector<std::vector<int>>& tickets,
                                 const DrawingHistory& span, int randomLists, std::uint64_t seed,
                                 const BacktestProgress& progress = {});

// The span Test in Dollars plays: of `lines` (a history's lines, in file
// order), those from the first whose date the table prices for the wager
// (knowsEveryPrize) to the last. Empty where the table prices none.
std::vector<size_t> pricedSpan(const DrawingHistory& history, const std::vector<size_t>& lines,
                               const PrizeTable& table, Wager wager);

// Random list `index` of `size` distinct numbers of `digitCount` digits, in the
// order drawn, from `seed`; a size beyond the game's numbers takes each of them
// size / numbers times and the remainder distinct. The same on every machine,
// so anyone can draw them again: SplitMix64 with its state set to `seed`,
// advanced once, then XORed with 0xD1B54A32D192ED03 * (index + 1); the
// remainder is a partial Fisher-Yates shuffle of 0 .. numbers-1, position i
// swapped with i + r, r below numbers - i by rejection (outputs at or above
// 2^64-1 - (2^64-1) % bound are drawn again), then r = output % bound.
std::vector<std::vector<int>> randomList(int size, int digitCount, std::uint64_t seed, int index);
// The same list as the numbers of its tickets (outcomeIndex).
std::vector<int> randomNumbers(int size, int digitCount, std::uint64_t seed, int index);

// A drawing's prizes as the table of drawings shows them: "$40.00", "$40.00 +
// 1 not known", "not known" where no prize of its wins is known.
std::string prizeCellText(const BacktestDrawing& drawing);

// The report as the player reads, copies and prints it.
std::string backtestReport(const DollarBacktest& test, const std::string& gameName);
// One row a drawing: date,number,cost,winning_tickets,prize,prizes_not_known,
// priced: the known prizes, how many of its wins have a prize not known, and
// "yes" where the drawing counts in Net, "no" where not.
std::string backtestCsv(const DollarBacktest& test);
