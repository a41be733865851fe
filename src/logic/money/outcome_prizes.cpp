#include "logic/money/outcome_prizes.h"

#include "logic/core/errors.h"
#include "logic/money/ticket_prize.h"

#include <algorithm>
#include <optional>

namespace {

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

// One key for every order of the digits: the number of their ascending order.
int sortedIndex(std::vector<int> digits) {
    std::sort(digits.begin(), digits.end());
    return outcomeIndex(digits);
}

// A prize of one win, known or not.
struct WinPrize {
    std::optional<Cents> cents;
};

WinPrize prizeOf(const PrizeVersion* version, PrizeKind kind, Cents stake) {
    if (!version)
        return {};
    return {version->prize(kind, stake)};
}

} // namespace

int outcomeIndex(const std::vector<int>& digits) {
    int v = 0;
    for (int d : digits)
        v = v * 10 + d;
    return v;
}

OutcomePrizes ComputeOutcomePrizes(const PrizeVersion* version, int digitCount, const Play& play,
                                   const std::vector<std::vector<int>>& tickets) {
    const int n = digitCount;
    const size_t outcomes = size_t(power10(n));
    OutcomePrizes out;
    out.tickets.assign(outcomes, 0);
    out.unknown.assign(outcomes, 0);
    out.cents.assign(outcomes, 0);
    // Tickets win by what they share with the outcome: the same number, the
    // same digits in any order, or the same pair. Count them by those keys.
    std::vector<int> exact(outcomes, 0), anyOrder(outcomes, 0), front(100, 0), back(100, 0),
        split(100, 0);
    for (const auto& t : tickets) {
        if (int(t.size()) != n ||
            std::any_of(t.begin(), t.end(), [](int d) { return d < 0 || d > 9; }))
            throw AppError("A list's prizes were asked for a ticket that is not " +
                           std::to_string(n) + " digits 0-9.");
        out.cost += TicketCost(play, t);
        ++exact[size_t(outcomeIndex(t))];
        ++anyOrder[size_t(sortedIndex(t))];
        ++front[size_t(t[0] * 10 + t[1])];
        ++back[size_t(t[size_t(n - 2)] * 10 + t[size_t(n - 1)])];
        ++split[size_t(t[0] * 10 + t[size_t(n - 1)])];
    }
    const Cents half = play.stake / 2;
    const WinPrize straight = prizeOf(version, PrizeKind::Straight, play.stake);
    const WinPrize straightHalf = prizeOf(version, PrizeKind::Straight, half);
    for (size_t o = 0; o < outcomes; ++o) {
        const auto drawn = digitsOf(int(o), n);
        const int orders = orderCount(drawn);
        const auto box = orders > 1 ? boxKind(n, orders) : std::nullopt;
        const WinPrize boxPrize = box ? prizeOf(version, *box, play.stake) : WinPrize{};
        const WinPrize boxHalf = box ? prizeOf(version, *box, half) : WinPrize{};
        const int same = exact[o];
        const int boxed = box ? anyOrder[size_t(sortedIndex(drawn))] : 0;
        // The wins of the outcome: how many, of which prize.
        struct Wins {
            int count;
            WinPrize prize;
        };
        std::vector<Wins> wins;
        int winners = 0;
        switch (play.wager) {
        case Wager::Straight:
            wins.push_back({same, straight});
            winners = same;
            break;
        case Wager::Box:
            wins.push_back({boxed, boxPrize});
            winners = boxed;
            break;
        case Wager::StraightBox:
            wins.push_back({same, straightHalf});
            wins.push_back({boxed, boxHalf});
            winners = box ? boxed : same;
            break;
        case Wager::Combo:
            winners = anyOrder[size_t(sortedIndex(drawn))];
            wins.push_back({winners, straight});
            break;
        case Wager::FrontPair:
            winners = front[size_t(drawn[0] * 10 + drawn[1])];
            wins.push_back({winners, prizeOf(version, PrizeKind::FrontPair, play.stake)});
            break;
        case Wager::BackPair:
            winners = back[size_t(drawn[size_t(n - 2)] * 10 + drawn[size_t(n - 1)])];
            wins.push_back({winners, prizeOf(version, PrizeKind::BackPair, play.stake)});
            break;
        case Wager::SplitPair:
            winners = n == 3 ? split[size_t(drawn[0] * 10 + drawn[2])] : 0;
            wins.push_back({winners, prizeOf(version, PrizeKind::SplitPair, play.stake)});
            break;
        }
        out.tickets[o] = winners;
        for (const Wins& w : wins) {
            if (w.count == 0)
                continue;
            if (w.prize.cents)
                out.cents[o] += *w.prize.cents * w.count;
            else
                out.unknown[o] += w.count;
        }
    }
    return out;
}
