/*
 * Checks a list of ticket lines against one drawing and writes the results as text.
 * checkWinningTickets parses each ticket, records which of the plays in kCheckedWagers it wins and
 * lists the tickets it cannot parse; winningCheckReport turns that result into a report.
 * checkWinningPrizes looks up the prize table's version for the drawing's date and adds up cost
 * and prizes per ticket through ticketCost and prizeOfTicket; winningPrizeReport prints them. Both
 * checks first turn the drawing number into digits and throw AppError when it is not a number of
 * digitCount digits.
 */
#include "logic/tickets/winning_check.h"

#include "logic/core/drawing_date.h"
#include "logic/core/errors.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_check.h"
#include "logic/money/list_odds.h"
#include "logic/tickets/ticket_list.h"

#include <algorithm>
#include <map>

namespace {

// Takes its argument by value and returns it sorted, so the caller's vector is not changed.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

std::string drawingChoiceText(const std::string& dateText, const std::string& numberText) {
    // Two blanks separate the date from the number.
    return dateText + "  " + numberText;
}

std::string boxName(const std::vector<int>& drawing) {
    // Counts how often each digit appears in the drawing.
    std::map<int, int> repeats;
    for (int d : drawing)
        ++repeats[d];
    long long ways = 1;
    // Builds n!; a drawing of 0 or 1 digits leaves 1 and so gets no name.
    for (size_t n = 2; n <= drawing.size(); ++n)
        ways *= static_cast<long long>(n);
    for (const auto& [digit, times] : repeats)
        for (int n = 2; n <= times; ++n)
            ways /= n;
    return ways > 1 ? std::to_string(ways) + "-way" : "";
}

namespace {

// The digits of the drawing checked against; a number that is not one of the
// game throws AppError naming it.
std::vector<int> drawingDigits(const std::string& date, const std::string& number, int digitCount) {
    auto drawn = ticketDigits(number, digitCount);
    // ticketDigits gives nothing for a text it cannot read as digitCount digits.
    if (!drawn)
        throw AppError("The drawing of " + quotedLine(date) + " (\"" + quotedLine(number) +
                       "\") is not a number of " + std::to_string(digitCount) + " digits.");
    return std::move(*drawn);
}

} // namespace

WinningCheckResult checkWinningTickets(const Lines& tickets, const std::string& drawingDate,
                                       const std::string& drawingNumber, int digitCount) {
    const auto drawn = drawingDigits(drawingDate, drawingNumber, digitCount);
    WinningCheckResult result;
    result.drawingDate = drawingDate;
    result.drawingNumber = drawingNumber;
    result.boxName = boxName(drawn);
    const std::vector<int> drawnSorted = sorted(drawn);
    const int n = digitCount;
    for (size_t i = 0; i < tickets.size(); ++i) {
        // IDs are 1-based positions in `tickets`, counting unreadable lines too.
        const int id = int(i + 1);
        const auto t = ticketDigits(tickets[i], digitCount);
        // An unreadable ticket is listed but not counted in `checked`.
        if (!t) {
            result.notChecked.push_back({id, tickets[i]});
            continue;
        }
        ++result.checked;
        WinningTicket win{id, tickets[i], {}};
        if (*t == drawn)
            win.plays.push_back(Wager::Straight);
        // Box needs a drawing with a box name, so against a triple no ticket wins Box, even one
        // that matches when sorted.
        if (!result.boxName.empty() && sorted(*t) == drawnSorted)
            win.plays.push_back(Wager::Box);
        if ((*t)[0] == drawn[0] && (*t)[1] == drawn[1])
            win.plays.push_back(Wager::FrontPair);
        // In Pick-3 the middle digit belongs to both pairs: against 1 2 3 the ticket 1 2 3 wins
        // Straight, Box, Front Pair and Back Pair, and 1 2 9 wins Front Pair only.
        if ((*t)[size_t(n - 2)] == drawn[size_t(n - 2)] &&
            (*t)[size_t(n - 1)] == drawn[size_t(n - 1)])
            win.plays.push_back(Wager::BackPair);
        for (Wager p : win.plays)
            ++result.counts[p];
        if (!win.plays.empty())
            result.winners.push_back(std::move(win));
    }
    return result;
}

std::string winningCheckReport(const WinningCheckResult& r, int digitCount) {
    std::string out = "Drawing: " + r.drawingDate + "   " + r.drawingNumber + "\n";
    out += "Tickets checked: " + std::to_string(r.checked) + "\n\n";
    // Every checked play gets a line, with 0 from count() when no ticket won it.
    for (Wager p : kCheckedWagers) {
        out += wagerName(p);
        if (p == Wager::Box)
            out += r.boxName.empty() ? " (no box for this drawing)" : " (" + r.boxName + ")";
        out += ": " + std::to_string(r.count(p)) + "\n";
    }
    out += "\n";
    if (r.winners.empty()) {
        out += "No winning tickets.\n";
    } else {
        out += "Winning tickets:\n";
        for (const auto& w : r.winners) {
            out += "ID " + std::to_string(w.id) + "\t" + w.ticket + "\t";
            for (size_t k = 0; k < w.plays.size(); ++k)
                out += std::string(k ? ", " : "") + wagerName(w.plays[k]);
            out += "\n";
        }
    }
    if (!r.notChecked.empty()) {
        out += "\nNot checked (not a number of " + std::to_string(digitCount) +
               " digits): " + std::to_string(r.notChecked.size()) + "\n";
        for (const auto& t : r.notChecked)
            out += "ID " + std::to_string(t.id) + "\t\"" + t.ticket + "\"\n";
    }
    return out;
}

WinningPrizes checkWinningPrizes(const Lines& tickets, const std::string& drawingDate,
                                 const std::string& drawingNumber, int digitCount,
                                 const PrizeTable* table, const Play& play) {
    const auto drawn = drawingDigits(drawingDate, drawingNumber, digitCount);
    WinningPrizes out;
    out.play = play;
    // With no table the version stays null; with a table the drawing's date picks the version,
    // which may be null too.
    const PrizeVersion* version = table ? table->versionOn(parseDrawingDate(drawingDate)) : nullptr;
    out.version = table ? versionText(version) : "no prize table";
    // This text replaces the one just set when the table has no version for the date.
    if (table && !version)
        out.version = "no version of the prize table covers " + drawingDate;
    for (size_t i = 0; i < tickets.size(); ++i) {
        const auto t = ticketDigits(tickets[i], digitCount);
        if (!t)
            continue;
        // Cost adds up over every readable ticket, winning or not; unreadable tickets add nothing.
        out.cost += ticketCost(play, *t);
        const TicketPrize p = prizeOfTicket(version, digitCount, play, *t, drawn);
        if (!p.won())
            continue;
        out.total += p.cents;
        // Wins with an unknown prize are counted apart, so `total` holds only known prizes.
        out.unknown += p.unknown;
        out.winners.push_back({int(i + 1), tickets[i], p});
    }
    return out;
}

std::string winningPrizeReport(const WinningPrizes& r) {
    std::string out = std::string("Prizes as ") + wagerName(r.play.wager) + " at " +
                      dollarText(r.play.stake) + " (" + r.version + "):\n";
    for (const auto& w : r.winners) {
        out += "ID " + std::to_string(w.id) + "\t" + w.ticket + "\t";
        // When every win of the ticket has an unknown prize no amount is shown; otherwise the
        // known amount is shown, with a note when some win's prize is unknown.
        if (w.prize.unknown == w.prize.wins)
            out += "prize not known";
        else
            out += dollarText(w.prize.cents) + (w.prize.unknown ? " and a prize not known" : "");
        out += "\n";
    }
    if (r.winners.empty())
        out += "No ticket wins as " + std::string(wagerName(r.play.wager)) + ".\n";
    out += "Total: " + dollarText(r.total) + " for " + std::to_string(r.winners.size()) +
           (r.winners.size() == 1 ? " winning ticket" : " winning tickets") +
           "; the tickets cost " + dollarText(r.cost) + ".\n";
    // This line appears only when some win's prize was not known.
    if (r.unknown > 0)
        out += "Prize not known: " + std::to_string(r.unknown) +
               (r.unknown == 1 ? " win" : " wins") + ", left out of the total.\n";
    return out;
}
