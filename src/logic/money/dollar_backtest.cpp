/*
 * Back-tests a ticket list against past drawings in money. Each drawing becomes an outcome index
 * and a prize version, and the list becomes a count of tickets per outcome. playAll then sums
 * cost, winnings and dry runs through per-version outcome tables cached in ListPlayer. The same
 * drawings are played by seeded random lists of the same size, whose sorted nets give a median and
 * a 5th-95th percentile band. backtestReport and backtestCsv turn the result into text, with
 * totals split between drawings whose version knows every prize of the wager and those whose
 * version does not.
 */
#include "logic/money/dollar_backtest.h"

#include "logic/core/errors.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_check.h"
#include "logic/money/outcome_prizes.h"
#include "logic/money/ticket_prize.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace {

// Advances the state by a fixed increment and scrambles it with xor-shifts and multiplies; the
// same starting state always yields the same sequence, which makes the random lists repeatable
// from a seed.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A number in [0, bound), without the bias of a plain remainder.
std::uint64_t below(std::uint64_t& state, std::uint64_t bound) {
    // limit is the largest multiple of bound not above UINT64_MAX, and values at or above it are
    // drawn again so that every remainder is equally likely; bound must be at least 1.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x;
    do
        x = splitMix(state);
    while (x >= limit);
    return x % bound;
}

// The nearest-rank percentile of ascending values.
Cents percentile(const std::vector<Cents>& sorted, int p) {
    if (sorted.empty())
        return 0;
    // Nearest rank rounds p percent of the count up: with 10 values, p=50 gives rank 5, p=5 gives
    // rank 1 and p=95 gives rank 10, read as sorted[rank-1]; the clamp keeps p=0 at rank 1.
    size_t rank = (size_t(p) * sorted.size() + 99) / 100;
    rank = std::clamp<size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

// The outcome tables of one list, one per version met, made when first met.
class ListPlayer {
public:
    // Holds a reference to the prize table, which must outlive the player; times counts the list's
    // tickets per outcome index.
    ListPlayer(const PrizeTable& table, const Play& play, std::vector<int> times)
        : table_(table), play_(play), times_(std::move(times)) {}

    Wager wager() const { return play_.wager; }
    int digitCount() const { return table_.digitCount; }

    // Builds a version's outcome table on its first request and reuses it afterwards, keyed by the
    // version pointer, so a span crossing several prize versions computes each version once.
    const OutcomePrizes& on(const PrizeVersion* version) {
        auto found = tables_.find(version);
        if (found == tables_.end())
            found = tables_
                        .emplace(version,
                                 computeOutcomePrizes(version, table_.digitCount, play_, times_))
                        .first;
        return found->second;
    }

private:
    const PrizeTable& table_;
    Play play_;
    std::vector<int> times_;
    std::map<const PrizeVersion*, OutcomePrizes> tables_;
};

// A drawing as the back-test needs it: its outcome, its version, and whether
// that version prices it.
struct Played {
    int outcome;
    const PrizeVersion* version;
    bool priced;
};

// Walks the drawings in order: priced drawings add to spend and winnings, unpriced ones to their
// own sums, while unknown prizes, winning drawings and dry runs count for both kinds. rows, when
// given, must already hold one entry per drawing because it is filled by index; running gets the
// net after each drawing.
BacktestTotals playAll(ListPlayer& player, const std::vector<Played>& drawings,
                       std::vector<BacktestDrawing>* rows, std::vector<Cents>* running) {
    BacktestTotals t;
    long long dry = 0;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const OutcomePrizes& p = player.on(drawings[i].version);
        const size_t o = size_t(drawings[i].outcome);
        if (drawings[i].priced) {
            ++t.priced;
            t.spend += p.cost;
            t.winnings += p.cents[o];
        } else {
            ++t.notPriced;
            t.notPricedSpend += p.cost;
            t.notPricedWinnings += p.cents[o];
        }
        t.unknownWins += p.unknown[o];
        t.unknownDrawings += p.unknown[o] > 0 ? 1 : 0;
        // Any winning ticket ends the dry run, so after win, miss, miss, win, miss the longest dry
        // run is 2.
        if (p.tickets[o] > 0) {
            ++t.winningDrawings;
            dry = 0;
        } else {
            t.longestDry = std::max(t.longestDry, ++dry);
        }
        if (rows) {
            (*rows)[i].winningTickets = p.tickets[o];
            (*rows)[i].wins = winsText(player.wager(), player.digitCount(), int(o), p.parts[o]);
            (*rows)[i].unknown = p.unknown[o];
            (*rows)[i].prize = p.cents[o];
            (*rows)[i].priced = drawings[i].priced;
        }
        if (running)
            running->push_back(t.net());
    }
    return t;
}

std::string percentText(long long part, long long whole) {
    if (whole == 0)
        return "0%";
    // Rounds to the nearest tenth: 1 of 3 gives (1000+1)/3 = 333 tenths, "33.3%", and 2 of 3 gives
    // 667 tenths, "66.7%".
    const long long tenths = (part * 1000 + whole / 2) / whole;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

} // namespace

// Drops the leading lines until the first one whose prize version knows every prize of the wager,
// then keeps all lines from there, unpriced ones included; when no line qualifies, nothing is
// kept.
std::vector<size_t> pricedSpan(const DrawingHistory& history, const std::vector<size_t>& lines,
                               const PrizeTable& table, Wager wager) {
    const auto first = std::find_if(lines.begin(), lines.end(), [&](size_t line) {
        return knowsEveryPrize(table.versionOn(history[line].date.day()), wager, table.digitCount);
    });
    return {first, lines.end()};
}

// The same seed and index always give the same numbers, and mixing the index into the state gives
// each list index its own state. Any digitCount other than 3 uses 10000 numbers.
std::vector<int> randomNumbers(int size, int digitCount, std::uint64_t seed, int index) {
    const int all = digitCount == 3 ? 1000 : 10000;
    std::vector<int> numbers(static_cast<size_t>(all));
    std::iota(numbers.begin(), numbers.end(), 0);
    std::uint64_t state = seed;
    splitMix(state);
    state ^= 0xD1B54A32D192ED03ULL * std::uint64_t(index + 1);
    std::vector<int> out;
    out.reserve(size_t(std::max(size, 0)));
    // A list longer than the game's numbers holds each of them as often as it
    // can and the rest drawn without repeats, as a list of that size must.
    for (int round = 0; round < size / all; ++round)
        out.insert(out.end(), numbers.begin(), numbers.end());
    // A partial Fisher-Yates shuffle: each step swaps a number not yet taken into place i, so this
    // part holds no repeats. With 1005 tickets of a 3-digit game, one full round of 1000 numbers
    // is followed by 5 distinct ones. A negative size runs neither loop.
    for (int i = 0; i < size % all; ++i) {
        const size_t j = size_t(i) + size_t(below(state, std::uint64_t(all - i)));
        std::swap(numbers[size_t(i)], numbers[j]);
        out.push_back(numbers[size_t(i)]);
    }
    return out;
}

std::vector<std::vector<int>> randomList(int size, int digitCount, std::uint64_t seed, int index) {
    std::vector<std::vector<int>> out;
    for (int number : randomNumbers(size, digitCount, seed, index)) {
        std::vector<int> digits(static_cast<size_t>(digitCount));
        // Peels the digits from the last place, so 42 with three digits becomes 0, 4, 2.
        for (int k = digitCount - 1; k >= 0; --k, number /= 10)
            digits[size_t(k)] = number % 10;
        out.push_back(std::move(digits));
    }
    return out;
}

DollarBacktest runDollarBacktest(const PrizeTable& table, const Play& play,
                                 const std::vector<std::vector<int>>& tickets,
                                 const DrawingHistory& span, int randomLists, std::uint64_t seed,
                                 const BacktestProgress& progress) {
    DollarBacktest test;
    test.play = play;
    test.digitCount = table.digitCount;
    test.tickets = int(tickets.size());
    for (const auto& t : tickets)
        test.cost += ticketCost(play, t);
    std::vector<Played> drawings;
    drawings.reserve(span.size());
    test.drawings.reserve(span.size());
    for (const DrawingRecord& d : span) {
        const std::vector<int> digits = drawingNumbers(d, table.digitCount);
        const PrizeVersion* version = table.versionOn(d.date.day());
        drawings.push_back({outcomeIndex(digits), version,
                            knowsEveryPrize(version, play.wager, table.digitCount)});
        // One row per drawing is added here with zero prizes, so that playAll can fill it in by
        // index.
        test.drawings.push_back({d.date.text(), d.numberText, 0, {}, 0, 0, false});
    }
    // Counts how many tickets fall on each outcome index; a ticket of the wrong length is refused
    // before any drawing is played.
    std::vector<int> times(table.digitCount == 3 ? 1000 : 10000, 0);
    for (const auto& t : tickets) {
        if (int(t.size()) != table.digitCount)
            throw AppError("A back-test was asked for a ticket of another game.");
        ++times[size_t(outcomeIndex(t))];
    }
    ListPlayer mine(table, play, times);
    test.totals = playAll(mine, drawings, &test.drawings, &test.runningNet);

    RandomControl& control = test.control;
    control.seed = seed;
    for (int i = 0; i < randomLists; ++i) {
        // progress is asked before each random list, with the number of lists done so far; a false
        // answer stops the test and empties the control, which the report then shows as cancelled.
        if (progress && !progress(i, randomLists)) {
            test.cancelled = true;
            test.control = RandomControl{};
            return test;
        }
        std::vector<int> randomTimes(times.size(), 0);
        // Each random list has as many tickets as the player's list and is played over the same
        // drawings.
        for (int number : randomNumbers(int(tickets.size()), table.digitCount, seed, i))
            ++randomTimes[size_t(number)];
        ListPlayer player(table, play, std::move(randomTimes));
        const BacktestTotals t = playAll(player, drawings, nullptr, nullptr);
        control.nets.push_back(t.net());
        control.unknownWins += t.unknownWins;
        // beaten counts only lists whose net is strictly below the player's; equal nets count as
        // tied.
        control.beaten += t.net() < test.totals.net() ? 1 : 0;
        control.tied += t.net() == test.totals.net() ? 1 : 0;
    }
    // The answer to this final call is ignored.
    if (progress)
        progress(randomLists, randomLists);
    control.lists = randomLists;
    std::sort(control.nets.begin(), control.nets.end());
    // With no random lists, nets is empty and all three values come out 0.
    control.median = percentile(control.nets, 50);
    control.low = percentile(control.nets, 5);
    control.high = percentile(control.nets, 95);
    return test;
}

std::string backtestReport(const DollarBacktest& test, const std::string& gameName) {
    const BacktestTotals& t = test.totals;
    const size_t n = test.drawings.size();
    std::string r;
    r += "Game: " + gameName + "\n";
    r += std::string("Play: ") + wagerName(test.play.wager) + " at " + dollarText(test.play.stake) +
         ", " + std::to_string(test.tickets) + " tickets\n";
    if (n > 0)
        r += "Drawings: " + std::to_string(n) + ", " + test.drawings.front().date + " to " +
             test.drawings.back().date + "\n";
    else
        r += "Drawings: none\n";
    if (t.notPriced > 0 && t.priced > 0) {
        // Both searches find a row, since t.priced above zero means that some row was marked
        // priced.
        const auto first = std::find_if(test.drawings.begin(), test.drawings.end(),
                                        [](const BacktestDrawing& d) { return d.priced; });
        const auto last = std::find_if(test.drawings.rbegin(), test.drawings.rend(),
                                       [](const BacktestDrawing& d) { return d.priced; });
        r += "Priced: " + std::to_string(t.priced) + " of them, " + first->date + " to " +
             last->date + "\n";
    }
    if (t.priced > 0) {
        r += "Spent: " + dollarText(t.spend) + "\n";
        r += "Won: " + dollarText(t.winnings) + "\n";
        r += "Net: " + dollarText(t.net()) + "\n";
    } else if (n > 0) {
        r += "Net: not known: on no date of the span does the prize table know every prize of " +
             std::string(wagerName(test.play.wager)) + " (cost " + dollarText(t.notPricedSpend) +
             ", known prizes " + dollarText(t.notPricedWinnings) + ")\n";
    }
    if (t.notPriced > 0 && t.priced > 0)
        r += "Not priced: " + countedText(t.notPriced, "drawing", "drawings") +
             " whose prizes of " + wagerName(test.play.wager) +
             " the table does not all know: their cost (" + dollarText(t.notPricedSpend) +
             ") and known prizes (" + dollarText(t.notPricedWinnings) +
             ") are left out of Spent, Won and Net\n";
    r += "Winning drawings: " + std::to_string(t.winningDrawings) + " of " + std::to_string(n) +
         " (" + percentText(t.winningDrawings, (long long)n) + ")\n";
    r += "Longest run without a win: " + std::to_string(t.longestDry) + " drawings\n";
    if (t.unknownWins > 0)
        r += "Prize not known: " + std::to_string(t.unknownWins) + " wins in " +
             std::to_string(t.unknownDrawings) + " drawings\n";
    const RandomControl& c = test.control;
    if (test.cancelled) {
        r += "Random lists: cancelled\n";
    } else if (c.lists > 0 && t.priced == 0) {
        r += "Random lists: not compared, no drawing of the span is priced\n";
    } else if (c.lists > 0) {
        r += "Random lists: " + std::to_string(c.lists) + " of " + std::to_string(test.tickets) +
             " tickets, seed " + std::to_string(c.seed) + "\n";
        r += "Their median net: " + dollarText(c.median) + "\n";
        r += "Their 5th-95th percentile: " + dollarText(c.low) + " to " + dollarText(c.high) + "\n";
        // When every random list tied, the beaten count is 0, so a separate sentence reports the
        // tie instead.
        if (c.tied == c.lists)
            r += "Your list tied with all " + std::to_string(c.lists) +
                 " random lists: their nets are the same.\n";
        else
            r += "Your list beat " + std::to_string(c.beaten) + " of " + std::to_string(c.lists) +
                 " random lists (" + percentText(c.beaten, c.lists) + ")" +
                 (c.tied > 0 ? " and tied with " + std::to_string(c.tied) : std::string()) + ".\n";
        // The band is inclusive at both ends and runs from the 5th to the 95th percentile of the
        // random nets.
        if (t.net() >= c.low && t.net() <= c.high)
            r += "Its net lies within the band of chance: this span shows no edge.\n";
        else if (t.net() > c.high)
            r += "Its net is above the band of 90% of the random lists.\n";
        else
            r += "Its net is below the band of 90% of the random lists.\n";
        if (c.unknownWins > 0)
            r += "The random lists had " + std::to_string(c.unknownWins) +
                 " wins whose prize is not known.\n";
    }
    return r;
}

std::string prizeCellText(const BacktestDrawing& d) {
    // Three forms: a known prize alone as dollars, only unknown prizes as "not known", and both as
    // the dollars plus the count of unknown ones.
    if (d.unknown == 0)
        return dollarText(d.prize);
    if (d.prize == 0)
        return "not known";
    return dollarText(d.prize) + " + " + std::to_string(d.unknown) + " not known";
}

std::string backtestCsv(const DollarBacktest& test) {
    std::string csv = "date,number,cost,winning_tickets,prize,prizes_not_known,priced\n";
    // The cost column repeats the whole list's cost on every row, whether or not the drawing is
    // priced.
    for (const BacktestDrawing& d : test.drawings)
        csv += d.date + "," + d.number + "," + centsText(test.cost) + "," +
               std::to_string(d.winningTickets) + "," + centsText(d.prize) + "," +
               std::to_string(d.unknown) + "," + (d.priced ? "yes" : "no") + "\n";
    return csv;
}
