#pragma once

#include "logic/core/line_file.h"
#include "logic/money/money.h"
#include "logic/money/prize_table.h"

#include <QDate>

#include <optional>
#include <string>
#include <vector>

// What one ticket costs and wins, played as a Play, against one drawing. This
// is the small, stable part other features build on:
//
//   PrizeTable table = *findPrizeTable(prizeFolder(work), gameName);
//   Play play{Wager::Box, 50};                       // a Box at 50 cents
//   TicketPrize p = prizeOfTicket(table, play, {1, 2, 3}, {3, 2, 1}, date);
//   p.wins == 1, p.unknown == 0, p.cents == 4000     // NJ Pick-3 since 11/14/2022
//
// Tickets and drawings are digit lists of the table's digit count, most
// significant first (ticketDigits, drawingNumbers); a list of another length
// throws AppError. The drawing's date picks the table's version.

struct TicketPrize {
    int wins = 0;    // the winning parts: Straight/Box may win twice (its two halves)
    int unknown = 0; // of those, the wins whose prize is not known
    Cents cents = 0; // the prizes of the other wins

    bool won() const { return wins > 0; }
};

// The number of distinct orders of the digits: 6 for 1 2 3, 3 for 1 1 2, 1 for 7 7 7.
int orderCount(const std::vector<int>& digits);

// What the ticket costs for one drawing: the stake, times its orders for a Combo.
Cents ticketCost(const Play& play, const std::vector<int>& ticket);

// The ticket's wins against the drawing and their prizes from the version of
// the table for `date`. Without a version for the date, every win has a prize
// not known. A ticket that wins nothing has a known prize of nothing.
TicketPrize prizeOfTicket(const PrizeTable& table, const Play& play, const std::vector<int>& ticket,
                          const std::vector<int>& drawing, const QDate& date);
// The same against one version (null: every win's prize not known).
TicketPrize prizeOfTicket(const PrizeVersion* version, int digitCount, const Play& play,
                          const std::vector<int>& ticket, const std::vector<int>& drawing);

// Why the play cannot win on some ticket of the list, in words for the player;
// nullopt when it can win on every one. A Box, or the box half of a
// Straight/Box, of a number whose digits have one order (1 1 1) never pays:
// "3 tickets cannot win as a Box: their digits have one order (1 1 1 first)".
std::optional<std::string> unwinnableTickets(const Play& play,
                                             const std::vector<std::vector<int>>& tickets);

// Whether `version` knows the prize of every line the wager is paid from, so
// that a drawing under it is priced whatever it brings; never without one.
bool knowsEveryPrize(const PrizeVersion* version, Wager wager, int digitCount);

// The stakes to offer for a play type under the table's current version, for
// the player to choose from, ascending: those that every known prize line the
// play pays from takes (for Straight/Box, twice the halves that its Straight
// and box lines all take). Empty without a table or a version, or when no such
// line is known. The one rule of stakes: playProblem refuses any other.
std::vector<Cents> offeredStakes(const PrizeTable* table, Wager wager);

// Why the play cannot be made under the table's current version, in words for
// the player; nullopt when it can. A stake of nothing; a Straight/Box stake
// that does not split into two halves of whole cents; a wager the game does
// not have (Split Pair in Pick-4); a wager whose prizes the table does not
// know; a stake not among offeredStakes ("$0.75 is not a stake of Straight: the
// prize table has $0.50 and $1.00.").
std::optional<std::string> playProblem(const PrizeTable& table, const Play& play);

// The tickets of a list's lines: every line that is a ticket of `digitCount`
// digits, and the 1-based numbers of the other lines (an empty line too),
// which are played by no one.
struct ListTickets {
    std::vector<std::vector<int>> tickets;
    std::vector<int> notTickets;
};
// The tickets of a list's lines and the numbers (from 1) of the lines that are
// not tickets; blank lines are neither.
ListTickets ticketsOfLines(const Lines& lines, int digitCount);
// "1 line is not a ticket and is not priced.", "3 lines are not tickets and are
// not priced."
std::string notPricedText(size_t lines);
