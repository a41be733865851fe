/*
 * Works out, for each possible outcome of a drawing, what a whole list of tickets wins under one
 * play and one prize version. The tickets are first reduced to a count per number, then to counts
 * per shared key: sorted digits, front pair, back pair and split pair. Each outcome then reads its
 * winners from those keys in one lookup instead of comparing every ticket. The per-number facts
 * behind the keys are built once per game kind and shared by computeOutcomePrizes and winsText.
 */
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

// Fills from the last digit, so leading zeros stay: 47 with three digits gives 0, 4, 7.
std::vector<int> digitsOf(int value, int digitCount) {
    std::vector<int> out(static_cast<size_t>(digitCount));
    for (int i = digitCount - 1; i >= 0; --i, value /= 10)
        out[size_t(i)] = value % 10;
    return out;
}

// What every number of a game shares with others, worked out once a game kind.
struct NumberFacts {
    std::vector<int> sorted;             // the number of its digits in ascending order
    std::vector<int> orders;             // its distinct orders
    std::vector<int> front, back, split; // its pairs as two-digit numbers
};

const NumberFacts& factsOf(int digitCount) {
    // Index v of each vector is the number whose outcomeIndex is v. sorted holds the index of its
    // digits in ascending order, so 741 maps to 147, the key that every reordering of 741 shares.
    static const auto make = [](int n) {
        NumberFacts f;
        for (int v = 0; v < power10(n); ++v) {
            std::vector<int> d = digitsOf(v, n);
            f.orders.push_back(orderCount(d));
            f.front.push_back(d[0] * 10 + d[1]);
            f.back.push_back(d[size_t(n - 2)] * 10 + d[size_t(n - 1)]);
            f.split.push_back(d[0] * 10 + d[size_t(n - 1)]);
            std::sort(d.begin(), d.end());
            f.sorted.push_back(outcomeIndex(d));
        }
        return f;
    };
    // Built on first use and kept from then on. A digitCount of 3 takes the Pick-3 facts, and any
    // other count takes the four-digit ones.
    static const NumberFacts three = make(3), four = make(4);
    return digitCount == 3 ? three : four;
}

// A prize of one win, known or not.
struct WinPrize {
    // Empty means the prize is not known: the version lacks the row, marks it not known, or does
    // not offer the stake, or there is no version.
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

OutcomePrizes computeOutcomePrizes(const PrizeVersion* version, int digitCount, const Play& play,
                                   const std::vector<std::vector<int>>& tickets) {
    std::vector<int> times(size_t(power10(digitCount)), 0);
    for (const auto& t : tickets) {
        if (int(t.size()) != digitCount ||
            std::any_of(t.begin(), t.end(), [](int d) { return d < 0 || d > 9; }))
            throw AppError("A list's prizes were asked for a ticket that is not " +
                           std::to_string(digitCount) + " digits 0-9.");
        // Duplicate tickets add up: a number listed twice wins twice and costs twice.
        ++times[size_t(outcomeIndex(t))];
    }
    return computeOutcomePrizes(version, digitCount, play, times);
}

OutcomePrizes computeOutcomePrizes(const PrizeVersion* version, int digitCount, const Play& play,
                                   const std::vector<int>& times) {
    const int n = digitCount;
    const NumberFacts& facts = factsOf(n);
    const size_t outcomes = facts.sorted.size();
    // This also checks digitCount, since the counts must cover exactly 10^digits numbers.
    if (times.size() != outcomes)
        throw AppError("A list's prizes were asked with counts of another game.");
    OutcomePrizes out;
    out.tickets.assign(outcomes, 0);
    out.unknown.assign(outcomes, 0);
    out.cents.assign(outcomes, 0);
    out.parts.assign(outcomes, {0, 0});
    // Tickets win by what they share with the outcome: the same number, the
    // same digits in any order, or the same pair. Count them by those keys.
    std::vector<int> anyOrder(outcomes, 0), front(100, 0), back(100, 0), split(100, 0);
    for (size_t v = 0; v < outcomes; ++v) {
        const int k = times[v];
        if (k == 0)
            continue;
        // A Combo pays one stake for each of the ticket's distinct orders, facts.orders[v]; the
        // other wagers pay one stake per ticket.
        out.cost += play.stake * k * (play.wager == Wager::Combo ? facts.orders[v] : 1);
        anyOrder[size_t(facts.sorted[v])] += k;
        front[size_t(facts.front[v])] += k;
        back[size_t(facts.back[v])] += k;
        split[size_t(facts.split[v])] += k;
    }
    // Integer division, so a stake of 101 cents plays two halves of 50. The half prizes are looked
    // up at that half stake, and the table must offer it for them to be known.
    const Cents half = play.stake / 2;
    const WinPrize straight = prizeOf(version, PrizeKind::Straight, play.stake);
    const WinPrize straightHalf = prizeOf(version, PrizeKind::Straight, half);
    // The box prizes by the number of orders of the outcome (at most 24).
    WinPrize boxPrize[25], boxHalf[25];
    // Only the order counts that name a box kind of this game are filled. Every other entry, such
    // as index 1 for a number of one repeated digit, stays not known.
    for (int orders : {3, 4, 6, 12, 24})
        if (const auto kind = boxKind(n, orders)) {
            boxPrize[orders] = prizeOf(version, *kind, play.stake);
            boxHalf[orders] = prizeOf(version, *kind, half);
        }
    // Read only by the three pair wagers; every other wager falls to the SplitPair lookup, which
    // its case never reads.
    const WinPrize pairPrize =
        play.wager == Wager::FrontPair  ? prizeOf(version, PrizeKind::FrontPair, play.stake)
        : play.wager == Wager::BackPair ? prizeOf(version, PrizeKind::BackPair, play.stake)
                                        : prizeOf(version, PrizeKind::SplitPair, play.stake);
    for (size_t o = 0; o < outcomes; ++o) {
        const int orders = facts.orders[o];
        // A number of one repeated digit, such as 777, has one order and so no box win.
        const bool box = orders > 1;
        const int same = times[o];
        const int sameDigits = anyOrder[size_t(facts.sorted[o])];
        const int boxed = box ? sameDigits : 0;
        // The outcome's wins: at most two kinds, each with its count and prize.
        struct Wins {
            int count = 0;
            WinPrize prize;
        } wins[2];
        int winners = 0;
        switch (play.wager) {
        case Wager::Straight:
            wins[0] = {same, straight};
            winners = same;
            break;
        case Wager::Box:
            wins[0] = {boxed, boxPrize[orders]};
            winners = boxed;
            break;
        case Wager::StraightBox:
            wins[0] = {same, straightHalf};
            wins[1] = {boxed, boxHalf[orders]};
            // Every exact match also shares the digits, so on a boxable outcome the boxed count
            // already includes the straight winners; otherwise only exact matches win. Ticket 123
            // on outcome 123 gives Straight 1 and Box 6-way 1, and one winning ticket.
            winners = box ? boxed : same;
            break;
        case Wager::Combo:
            // Exactly one order of each such ticket is the outcome.
            wins[0] = {sameDigits, straight};
            winners = sameDigits;
            break;
        case Wager::FrontPair:
            winners = front[size_t(facts.front[o])];
            wins[0] = {winners, pairPrize};
            break;
        case Wager::BackPair:
            winners = back[size_t(facts.back[o])];
            wins[0] = {winners, pairPrize};
            break;
        case Wager::SplitPair:
            // A four-digit game has no Split Pair, so nothing wins there.
            winners = n == 3 ? split[size_t(facts.split[o])] : 0;
            wins[0] = {winners, pairPrize};
            break;
        }
        out.tickets[o] = winners;
        // Kept for winsText; for every play except Straight/Box the second count stays 0.
        out.parts[o] = {wins[0].count, wins[1].count};
        // A part with no winners adds nothing. A part whose prize is not known adds its winners to
        // unknown instead of to cents, so the two never mix.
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

std::string winsText(Wager wager, int digitCount, int outcome, const std::array<int, 2>& parts) {
    const NumberFacts& facts = factsOf(digitCount);
    const auto box = boxKind(digitCount, facts.orders[size_t(outcome)]);
    // An outcome with no box kind, one of a repeated digit, falls back to plain "Box", but its box
    // part is then always 0 and never printed.
    const std::string boxName = box ? prizeKindName(*box) : "Box";
    std::string names[2];
    switch (wager) {
    case Wager::Straight:
    case Wager::Combo:
        names[0] = "Straight";
        break;
    case Wager::Box:
        names[0] = boxName;
        break;
    case Wager::StraightBox:
        names[0] = "Straight";
        names[1] = boxName;
        break;
    case Wager::FrontPair:
    case Wager::BackPair:
    case Wager::SplitPair:
        names[0] = wagerName(wager);
        break;
    }
    std::string text;
    // Parts with no winners are left out, and the separator goes only between printed parts: {1,
    // 2} for a Straight/Box on a 6-order outcome gives "Straight 1, Box 6-way 2".
    for (int part = 0; part < 2; ++part)
        if (parts[size_t(part)] > 0)
            text += (text.empty() ? "" : ", ") + names[part] + " " +
                    std::to_string(parts[size_t(part)]);
    return text;
}
