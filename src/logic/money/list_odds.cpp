/*
 * Condenses the per-outcome prizes of computeOutcomePrizes into a list's odds for one drawing,
 * then turns them into the texts of the cost report. computeListOdds sums over every equally
 * likely outcome. The ListOdds methods divide those sums with integer rounding. The text functions
 * read them and say "not known" wherever a win's prize is missing.
 */
#include "logic/money/list_odds.h"

#include "logic/core/drawing_date.h"
#include "logic/games/drawing_edits.h"
#include "logic/money/outcome_prizes.h"

#include <algorithm>
#include <cstdio>

namespace {

// numerator / denominator rounded half away from zero; denominator > 0.
long long roundedRatio(__int128 numerator, __int128 denominator) {
    // Rounds the magnitude and puts the sign back, so halves go away from zero: 5/2 gives (10 + 2)
    // / 4 = 3, and -5/2 gives -3. The 128-bit operands keep 2 * size from overflowing.
    const __int128 size = numerator < 0 ? -numerator : numerator;
    const __int128 q = (2 * size + denominator) / (2 * denominator);
    return (long long)(numerator < 0 ? -q : q);
}

} // namespace

double ListOdds::chance() const {
    return outcomes == 0 ? 0.0 : double(winning) / double(outcomes);
}

Cents ListOdds::expectedReturn() const {
    return outcomes == 0 ? 0 : roundedRatio(prizeSum, outcomes);
}

// Scaled by 100 before dividing so the result is cents per dollar, and __int128 keeps prizeSum *
// 100 exact. For one $1 Straight ticket of Pick-3 paying $500: 50000 * 100 / (1000 * 100) = 50.
Cents ListOdds::returnPerDollar() const {
    return outcomes == 0 || cost == 0
               ? 0
               : roundedRatio(__int128(prizeSum) * 100, __int128(outcomes) * cost);
}

ListOdds computeListOdds(const PrizeVersion* version, int digitCount, const Play& play,
                         const std::vector<std::vector<int>>& tickets) {
    const OutcomePrizes prizes = computeOutcomePrizes(version, digitCount, play, tickets);
    ListOdds odds;
    odds.tickets = int(tickets.size());
    odds.cost = prizes.cost;
    // One entry per outcome, so outcomes is the game's count of numbers, 10^digits.
    odds.outcomes = (long long)prizes.tickets.size();
    for (size_t o = 0; o < prizes.tickets.size(); ++o) {
        // An outcome counts once, however many tickets win in it.
        odds.winning += prizes.tickets[o] > 0 ? 1 : 0;
        odds.prizeSum += prizes.cents[o];
        odds.unknownWins += prizes.unknown[o];
        odds.unknownOutcomes += prizes.unknown[o] > 0 ? 1 : 0;
    }
    return odds;
}

std::string fractionText(double chance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", chance);
    return text;
}

std::string oneInText(double chance) {
    if (chance <= 0)
        return "never";
    char text[48];
    // The reciprocal with one decimal: a chance of 0.036 gives 1 / 0.036 = 27.78, shown as "1 in
    // 27.8".
    std::snprintf(text, sizeof text, "1 in %.1f", 1.0 / chance);
    return text;
}

std::string expectedReturnText(const ListOdds& odds) {
    return odds.returnKnown() ? dollarText(odds.expectedReturn()) : "not known";
}

std::string edgeText(const ListOdds& odds) {
    if (odds.cost == 0)
        return "The list is empty: it costs nothing and wins nothing.";
    // A prize not known makes the return, and so the house's share, not known.
    if (!odds.returnKnown())
        return "The return is not known: " + std::to_string(odds.unknownWins) + " wins in " +
               std::to_string(odds.unknownOutcomes) + " of the " + std::to_string(odds.outcomes) +
               " outcomes have a prize the table does not know.";
    // Cents per dollar, where 100 means the list returns exactly its cost; the branches split on
    // that figure, so 50 gives "the house keeps 50¢".
    const Cents back = odds.returnPerDollar();
    std::string text = "On average this list returns " + shortMoneyText(back) + " of each dollar";
    if (back < 100)
        text += "; the house keeps " + shortMoneyText(100 - back) + ".";
    else if (back > 100)
        text += ": more than it costs.";
    else
        text += ": as much as it costs.";
    return text;
}

std::string versionText(const PrizeVersion* version) {
    if (!version)
        return "no prize table";
    // A version whose start date is not valid is the table's "any date" version.
    return version->from.isValid() ? "from " + drawingDateText(version->from) : "from any date";
}

std::string costReport(const ListOdds& odds, const Play& play, const std::string& gameName,
                       const std::string& tableText) {
    std::string r;
    r += "Game: " + gameName + "\n";
    r += "Prizes: " + tableText + "\n";
    r += std::string("Play: ") + wagerName(play.wager) + " at " + dollarText(play.stake) + "\n";
    r += "Tickets: " + std::to_string(odds.tickets) + "\n";
    r += "Cost per drawing: " + dollarText(odds.cost) + "\n";
    r += "Chance to win anything: " + fractionText(odds.chance()) + " (" +
         std::to_string(odds.winning) + " of " + std::to_string(odds.outcomes) + " outcomes, " +
         oneInText(odds.chance()) + ")\n";
    r += "Expected return per drawing: " + expectedReturnText(odds) + "\n";
    r += "Expected return per dollar: " +
         (odds.returnKnown() ? shortMoneyText(odds.returnPerDollar()) : std::string("not known")) +
         "\n";
    r += edgeText(odds) + "\n";
    return r;
}
