#include "logic/money/list_odds.h"

#include "logic/games/drawing_edits.h"
#include "logic/money/ticket_prize.h"

#include <algorithm>
#include <cstdio>

namespace {

// numerator / denominator rounded half away from zero; denominator > 0.
long long roundedRatio(long long numerator, long long denominator) {
    const long long size = numerator < 0 ? -numerator : numerator;
    const long long q = (2 * size + denominator) / (2 * denominator);
    return numerator < 0 ? -q : q;
}

int power10(int n) {
    int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::vector<int> digitsOf(int value, int digitCount) {
    std::vector<int> out(static_cast<size_t>(digitCount));
    for (int i = digitCount - 1; i >= 0; --i, value /= 10)
        out[size_t(i)] = value % 10;
    return out;
}

int valueOf(const std::vector<int>& digits) {
    int v = 0;
    for (int d : digits)
        v = v * 10 + d;
    return v;
}

// The smallest order of the digits, as a number: one key for every order.
int sortedValue(std::vector<int> digits) {
    std::sort(digits.begin(), digits.end());
    return valueOf(digits);
}

} // namespace

double ListOdds::chance() const {
    return outcomes == 0 ? 0.0 : double(winning) / double(outcomes);
}

Cents ListOdds::expectedReturn() const {
    return outcomes == 0 ? 0 : roundedRatio(prizeSum, outcomes);
}

Cents ListOdds::returnPerDollar() const {
    return outcomes == 0 || cost == 0 ? 0 : roundedRatio(prizeSum * 100, outcomes * cost);
}

ListOdds ComputeListOdds(const PrizeVersion* version, int digitCount, const Play& play,
                         const std::vector<std::vector<int>>& tickets) {
    // Tickets of one outcome win alike: count the tickets by their number and
    // play every distinct number once against every outcome.
    ListOdds odds;
    odds.outcomes = power10(digitCount);
    odds.tickets = int(tickets.size());
    std::vector<int> times(size_t(odds.outcomes), 0);
    for (const auto& t : tickets) {
        odds.cost += TicketCost(play, t);
        ++times[size_t(valueOf(t))];
    }
    // What one ticket wins depends only on which of its digits meet the
    // outcome's, so the prize of each distinct number against each outcome is
    // summed through the few numbers that can win: those sharing the outcome's
    // digits (box, combo, straight) or its pair.
    std::vector<int> distinct;
    for (int v = 0; v < int(odds.outcomes); ++v)
        if (times[size_t(v)] > 0)
            distinct.push_back(v);
    // Index the distinct numbers by their sorted key and by their pairs.
    std::vector<std::vector<int>> bySorted(size_t(odds.outcomes)), byFront(100), byBack(100),
        bySplit(100);
    const int n = digitCount;
    for (int v : distinct) {
        const auto d = digitsOf(v, n);
        bySorted[size_t(sortedValue(d))].push_back(v);
        byFront[size_t(d[0] * 10 + d[1])].push_back(v);
        byBack[size_t(d[size_t(n - 2)] * 10 + d[size_t(n - 1)])].push_back(v);
        bySplit[size_t(d[0] * 10 + d[size_t(n - 1)])].push_back(v);
    }
    for (int outcome = 0; outcome < int(odds.outcomes); ++outcome) {
        const auto drawn = digitsOf(outcome, n);
        const std::vector<int>* candidates = nullptr;
        switch (play.wager) {
        case Wager::Straight:
        case Wager::Box:
        case Wager::StraightBox:
        case Wager::Combo:
            candidates = &bySorted[size_t(sortedValue(drawn))];
            break;
        case Wager::FrontPair:
            candidates = &byFront[size_t(drawn[0] * 10 + drawn[1])];
            break;
        case Wager::BackPair:
            candidates = &byBack[size_t(drawn[size_t(n - 2)] * 10 + drawn[size_t(n - 1)])];
            break;
        case Wager::SplitPair:
            candidates = &bySplit[size_t(drawn[0] * 10 + drawn[size_t(n - 1)])];
            break;
        }
        bool won = false;
        bool unknown = false;
        if (play.wager == Wager::FrontPair || play.wager == Wager::BackPair ||
            play.wager == Wager::SplitPair) {
            // Every number of the pair's bucket wins alike.
            if (candidates->empty())
                continue;
            long long k = 0;
            for (int v : *candidates)
                k += times[size_t(v)];
            const TicketPrize p =
                PrizeOfTicket(version, n, play, digitsOf(candidates->front(), n), drawn);
            odds.winning += p.won() ? 1 : 0;
            odds.unknownOutcomes += p.unknown > 0 ? 1 : 0;
            odds.prizeSum += p.cents * k;
            odds.unknownWins += (long long)p.unknown * k;
            continue;
        }
        for (int v : *candidates) {
            const TicketPrize p = PrizeOfTicket(version, n, play, digitsOf(v, n), drawn);
            if (!p.won())
                continue;
            const int k = times[size_t(v)];
            won = true;
            unknown = unknown || p.unknown > 0;
            odds.prizeSum += p.cents * k;
            odds.unknownWins += (long long)p.unknown * k;
        }
        odds.winning += won ? 1 : 0;
        odds.unknownOutcomes += unknown ? 1 : 0;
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
    std::snprintf(text, sizeof text, "1 in %.1f", 1.0 / chance);
    return text;
}

std::string edgeText(const ListOdds& odds) {
    if (odds.cost == 0)
        return "The list is empty: it costs nothing and wins nothing.";
    const Cents back = odds.returnPerDollar();
    std::string text = "On average this list returns " + shortMoneyText(back) + " of each dollar";
    if (back < 100)
        text += "; the house keeps " + shortMoneyText(100 - back) + ".";
    else if (back > 100)
        text += ": more than it costs.";
    else
        text += ": as much as it costs.";
    if (odds.unknownWins > 0)
        text += " Not counted: " + std::to_string(odds.unknownWins) +
                " wins whose prize is not known, in " + std::to_string(odds.unknownOutcomes) +
                " of the " + std::to_string(odds.outcomes) + " outcomes.";
    return text;
}

std::string versionText(const PrizeVersion* version) {
    if (!version)
        return "no prize table";
    return version->from.isValid() ? "from " + DrawingDateText(version->from) : "from any date";
}

std::string CostReport(const ListOdds& odds, const Play& play, const std::string& gameName,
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
    r += "Expected return per drawing: " + dollarText(odds.expectedReturn()) + "\n";
    r += "Expected return per dollar: " + shortMoneyText(odds.returnPerDollar()) + "\n";
    r += edgeText(odds) + "\n";
    return r;
}
