/*
 * Prices one ticket under one play against one drawing, and checks plays and ticket lists before
 * they are priced. prizeOfTicket validates the digit lists, decides which parts of the wager won
 * from the drawing's order count, and passes each win to add, which looks the prize up in the
 * chosen version. kindsOf maps a wager to the prize lines it is paid from. stakesOfPlay,
 * playProblem, knowsEveryPrize and offeredStakes all work from that same mapping, so a stake that
 * playProblem accepts is one that every known line of the wager prices.
 */
#include "logic/money/ticket_prize.h"

#include "logic/core/errors.h"
#include "logic/core/number_metrics.h"
#include "logic/core/text_util.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Runs before any digit is used as an index: orderCount's count[d] and the pair checks would read
// outside their arrays if a list had the wrong length or a digit outside 0 to 9.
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
    // Every winning part counts, priced or not, so unknown is always at most wins; a null version
    // makes every win unknown.
    ++p.wins;
    const auto prize = version ? version->prize(kind, stake) : std::nullopt;
    if (prize)
        p.cents += *prize;
    else
        ++p.unknown;
}

// The kinds of prize line a wager is paid from.
std::vector<PrizeKind> kindsOf(Wager wager, int digitCount) {
    // Collects the box kinds that boxKind gives for this digit count: Box3 and Box6 for three
    // digits, Box4, Box6, Box12 and Box24 for four.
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
    // Reached only for a value outside the enum; no lines means no stakes and nothing left
    // unknown.
    return {};
}

// The stakes, ascending, that every known prize line of the wager takes, as
// the player stakes them: for Straight/Box twice the halves that its Straight
// and box lines all take. None where no line of the wager is known.
std::optional<std::vector<Cents>> stakesOfPlay(const PrizeVersion& version, Wager wager,
                                               int digitCount) {
    std::optional<std::vector<Cents>> common;
    for (PrizeKind kind : kindsOf(wager, digitCount)) {
        const auto found = version.lines.find(kind);
        // A line not known neither narrows the stakes nor fails the play; it only leaves its wins
        // unpriced.
        if (found == version.lines.end() || !found->second.known)
            continue;
        const std::vector<Cents>& stakes = found->second.stakes;
        if (!common) {
            common = stakes;
            continue;
        }
        std::vector<Cents> both;
        // Needs both lists ascending, which the table keeps. An empty result stays a value, not
        // nullopt, so playProblem can report that the lines share no stake.
        std::set_intersection(common->begin(), common->end(), stakes.begin(), stakes.end(),
                              std::back_inserter(both));
        common = std::move(both);
    }
    // The player stakes both halves. For example, Straight stakes 50 and 100 with a Box stake of
    // 50 give common {50}, which becomes {100}: a $1.00 Straight/Box played as two 50-cent halves.
    if (common && wager == Wager::StraightBox)
        for (Cents& stake : *common)
            stake *= 2;
    return common;
}

} // namespace

// Computes n! divided by the factorial of each digit's count. For 1 1 2 that is 3! / 2! = 3. Each
// partial quotient stays a whole number. Digits must be 0 to 9.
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
    // A drawing with one order, such as 7 7 7, has no box kind, so anyOrder is false there. That
    // also keeps *box from being read when boxKind returned nullopt.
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
        // A straight hit is also an any-order hit when the drawing has more than one order, so 1 2
        // 3 against 1 2 3 gives wins == 2, each half priced at stake / 2.
        if (straight)
            add(p, version, PrizeKind::Straight, play.stake / 2);
        if (anyOrder)
            add(p, version, *box, play.stake / 2);
        break;
    // The stake is per order: ticketCost charges stake × orders, and the one matching order pays
    // the Straight prize at that stake.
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
        // Only a three-digit game has a split pair; a four-digit game never wins it, and
        // playProblem refuses the wager there.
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
    // The limit is in cents: 1000000 is $10,000.00, the largest stake the table reader accepts.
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
    // Without a version there are no stakes to check against, so the play is allowed and its wins
    // go unpriced.
    if (!version)
        return std::nullopt;
    const auto stakes = stakesOfPlay(*version, play.wager, table.digitCount);
    if (!stakes)
        return "The prize table knows no prize of " + std::string(wagerName(play.wager)) +
               ": a play of it cannot be priced.";
    // The search relies on the stakes being ascending.
    if (std::binary_search(stakes->begin(), stakes->end(), play.stake))
        return std::nullopt;
    std::string list;
    for (size_t i = 0; i < stakes->size(); ++i)
        list += (i == 0 ? "" : i + 1 == stakes->size() ? " and " : ", ") + dollarText((*stakes)[i]);
    return dollarText(play.stake) + " is not a stake of " + wagerName(play.wager) + ": " +
           (list.empty() ? "its prizes in the table share no stake."
                         : "the prize table has " + list + ".");
}

std::optional<std::string> unwinnableTickets(const Play& play,
                                             const std::vector<std::vector<int>>& tickets) {
    // Only a box part needs more than one order to win; every other wager can win on any ticket.
    if (play.wager != Wager::Box && play.wager != Wager::StraightBox)
        return std::nullopt;
    const std::vector<int>* first = nullptr;
    long long count = 0;
    for (const auto& ticket : tickets)
        if (orderCount(ticket) == 1) {
            // Keeps the first such ticket to quote while counting all of them.
            first = first ? first : &ticket;
            ++count;
        }
    if (!first)
        return std::nullopt;
    std::string number;
    for (int d : *first)
        number += (number.empty() ? "" : " ") + std::to_string(d);
    return countedText(count, "ticket", "tickets") + " cannot win as a " +
           (play.wager == Wager::Box ? "Box" : "box (the Straight/Box's box half)") + ": " +
           (count == 1 ? "its" : "their") + " digits have one order (" + number +
           (count == 1 ? "" : " first") + "). Play " + (count == 1 ? "it" : "them") + " Straight.";
}

bool knowsEveryPrize(const PrizeVersion* version, Wager wager, int digitCount) {
    if (!version)
        return false;
    // A line that is missing or marked "prize not known" makes the answer false.
    for (PrizeKind kind : kindsOf(wager, digitCount)) {
        const auto found = version->lines.find(kind);
        if (found == version->lines.end() || !found->second.known)
            return false;
    }
    return true;
}

std::vector<Cents> offeredStakes(const PrizeTable* table, Wager wager) {
    const PrizeVersion* version = table ? table->current() : nullptr;
    if (!version)
        return {};
    // A wager with no known line offers nothing, the same as having no table.
    return stakesOfPlay(*version, wager, table->digitCount).value_or(std::vector<Cents>{});
}

ListTickets ticketsOfLines(const Lines& lines, int digitCount) {
    ListTickets out;
    out.tickets.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped without a line number, so they appear in neither list; line
        // numbers start at 1.
        if (trimmedBlanks(lines[i]).empty())
            continue; // a blank line holds no ticket and is no fault
        if (auto digits = ticketDigits(lines[i], digitCount))
            out.tickets.push_back(std::move(*digits));
        else
            out.notTickets.push_back(int(i + 1));
    }
    return out;
}

std::string notPricedText(size_t lines) {
    // countedText picks the singular or the plural sentence from the count.
    return countedText((long long)lines, "line is not a ticket and is not priced.",
                       "lines are not tickets and are not priced.");
}
