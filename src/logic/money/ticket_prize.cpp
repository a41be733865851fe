#include "logic/money/ticket_prize.h"

#include "logic/core/errors.h"
#include "logic/core/number_metrics.h"

#include <algorithm>
#include <set>

namespace {

void checkDigits(const std::vector<int>& digits, int digitCount, const char* what) {
    if (int(digits.size()) != digitCount)
        throw AppError(std::string("A prize was asked for a ") + what + " of " +
                       std::to_string(digits.size()) + " digits in a game of " +
                       std::to_string(digitCount) + ".");
    for (int d : digits)
        if (d < 0 || d > 9)
            throw AppError(std::string("A prize was asked for a ") + what + " with the digit " +
                           std::to_string(d) + ".");
}

std::vector<int> sorted(std::vector<int> digits) {
    std::sort(digits.begin(), digits.end());
    return digits;
}

// Adds one win of `kind` at `stake` to the prize.
void add(TicketPrize& p, const PrizeVersion* version, PrizeKind kind, Cents stake) {
    ++p.wins;
    const auto prize = version ? version->prize(kind, stake) : std::nullopt;
    if (prize)
        p.cents += *prize;
    else
        ++p.unknown;
}

// The kinds of prize line a wager is paid from.
std::vector<PrizeKind> kindsOf(Wager wager, int digitCount) {
    std::vector<PrizeKind> boxes;
    for (int orders : {3, 4, 6, 12, 24})
        if (const auto k = boxKind(digitCount, orders))
            boxes.push_back(*k);
    switch (wager) {
    case Wager::Straight:
    case Wager::Combo:
        return {PrizeKind::Straight};
    case Wager::Box:
        return boxes;
    case Wager::StraightBox:
        boxes.insert(boxes.begin(), PrizeKind::Straight);
        return boxes;
    case Wager::FrontPair:
        return {PrizeKind::FrontPair};
    case Wager::BackPair:
        return {PrizeKind::BackPair};
    case Wager::SplitPair:
        return {PrizeKind::SplitPair};
    }
    return {};
}

} // namespace

int orderCount(const std::vector<int>& digits) {
    int count[10] = {};
    for (int d : digits)
        ++count[d];
    int orders = 1;
    for (int n = 2; n <= int(digits.size()); ++n)
        orders *= n;
    for (int c : count)
        for (int n = 2; n <= c; ++n)
            orders /= n;
    return orders;
}

Cents ticketCost(const Play& play, const std::vector<int>& ticket) {
    return play.wager == Wager::Combo ? play.stake * orderCount(ticket) : play.stake;
}

TicketPrize prizeOfTicket(const PrizeVersion* version, int digitCount, const Play& play,
                          const std::vector<int>& ticket, const std::vector<int>& drawing) {
    checkDigits(ticket, digitCount, "ticket");
    checkDigits(drawing, digitCount, "drawing");
    const size_t n = size_t(digitCount);
    TicketPrize p;
    const bool straight = ticket == drawing;
    const int orders = orderCount(drawing);
    const bool anyOrder = orders > 1 && sorted(ticket) == sorted(drawing);
    const auto box = boxKind(digitCount, orders);
    switch (play.wager) {
    case Wager::Straight:
        if (straight)
            add(p, version, PrizeKind::Straight, play.stake);
        break;
    case Wager::Box:
        if (anyOrder)
            add(p, version, *box, play.stake);
        break;
    case Wager::StraightBox:
        if (straight)
            add(p, version, PrizeKind::Straight, play.stake / 2);
        if (anyOrder)
            add(p, version, *box, play.stake / 2);
        break;
    case Wager::Combo:
        // Exactly one of the ticket's orders is the drawing.
        if (sorted(ticket) == sorted(drawing))
            add(p, version, PrizeKind::Straight, play.stake);
        break;
    case Wager::FrontPair:
        if (ticket[0] == drawing[0] && ticket[1] == drawing[1])
            add(p, version, PrizeKind::FrontPair, play.stake);
        break;
    case Wager::BackPair:
        if (ticket[n - 2] == drawing[n - 2] && ticket[n - 1] == drawing[n - 1])
            add(p, version, PrizeKind::BackPair, play.stake);
        break;
    case Wager::SplitPair:
        if (digitCount == 3 && ticket[0] == drawing[0] && ticket[2] == drawing[2])
            add(p, version, PrizeKind::SplitPair, play.stake);
        break;
    }
    return p;
}

TicketPrize prizeOfTicket(const PrizeTable& table, const Play& play, const std::vector<int>& ticket,
                          const std::vector<int>& drawing, const QDate& date) {
    return prizeOfTicket(table.versionOn(date), table.digitCount, play, ticket, drawing);
}

std::optional<std::string> playProblem(const PrizeTable& table, const Play& play) {
    if (play.stake <= 0)
        return std::string("A stake must be more than nothing.");
    if (play.stake > 1000000)
        return "A stake of " + dollarText(play.stake) +
               " is more than the program plays: $10,000.00 at most.";
    if (play.wager == Wager::StraightBox && play.stake % 2 != 0)
        return "A Straight/Box stake is split in two halves: " + dollarText(play.stake) +
               " does not split into whole cents.";
    const auto offered = wagersOf(table.digitCount);
    if (std::find(offered.begin(), offered.end(), play.wager) == offered.end())
        return std::string(wagerName(play.wager)) + " is not a play of a game of " +
               std::to_string(table.digitCount) + " digits.";
    const PrizeVersion* version = table.current();
    if (!version)
        return std::nullopt;
    const Cents stake = play.wager == Wager::StraightBox ? play.stake / 2 : play.stake;
    for (PrizeKind kind : kindsOf(play.wager, table.digitCount)) {
        const auto found = version->lines.find(kind);
        if (found == version->lines.end() || !found->second.known)
            continue;
        const auto& stakes = found->second.stakes;
        if (std::binary_search(stakes.begin(), stakes.end(), stake))
            continue;
        std::string list;
        for (size_t i = 0; i < stakes.size(); ++i)
            list += (i == 0 ? "" : i + 1 == stakes.size() ? " and " : ", ") + dollarText(stakes[i]);
        return dollarText(stake) + " is not a stake of " + prizeKindName(kind) +
               (play.wager == Wager::StraightBox ? " (half of the Straight/Box stake)" : "") +
               ": it offers " + list + ".";
    }
    return std::nullopt;
}

std::vector<Cents> offeredStakes(const PrizeTable* table, Wager wager) {
    std::vector<Cents> out;
    const PrizeVersion* version = table ? table->current() : nullptr;
    if (!version)
        return out;
    std::vector<PrizeKind> kinds;
    switch (wager) {
    case Wager::Straight:
    case Wager::Combo:
        kinds = {PrizeKind::Straight};
        break;
    case Wager::Box:
    case Wager::StraightBox:
        kinds = {PrizeKind::Box3,  PrizeKind::Box6,  PrizeKind::Box4,
                 PrizeKind::Box12, PrizeKind::Box24, PrizeKind::Straight};
        break;
    case Wager::FrontPair:
        kinds = {PrizeKind::FrontPair};
        break;
    case Wager::BackPair:
        kinds = {PrizeKind::BackPair};
        break;
    case Wager::SplitPair:
        kinds = {PrizeKind::SplitPair};
        break;
    }
    for (PrizeKind kind : kinds) {
        const auto found = version->lines.find(kind);
        if (found == version->lines.end() || !found->second.known)
            continue;
        for (Cents stake : found->second.stakes)
            out.push_back(wager == Wager::StraightBox ? 2 * stake : stake);
        break;
    }
    return out;
}

std::vector<Cents> stakesOfTable(const PrizeTable& table) {
    std::set<Cents> stakes;
    if (const PrizeVersion* now = table.current())
        for (const auto& [kind, line] : now->lines)
            if (line.known)
                stakes.insert(line.stakes.begin(), line.stakes.end());
    return {stakes.begin(), stakes.end()};
}

ListTickets ticketsOfLines(const Lines& lines, int digitCount) {
    ListTickets out;
    out.tickets.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto digits = ticketDigits(lines[i], digitCount))
            out.tickets.push_back(std::move(*digits));
        else
            out.notTickets.push_back(int(i + 1));
    }
    return out;
}
