#pragma once

#include "logic/core/line_file.h"
#include "logic/tickets/ticket_list.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

class DigitSelection;
class TicketListKeeper;

// The message for a position without a digit, row 1 being the most significant:
// Pick-3 "Hundred is NULL!", "Ten NULL!", "Units is NULL!"; Pick-4
// "Thousand is NULL!", "Hundred is NULL!", "Ten is NULL", "Units is NULL!".
QString emptyPositionMessage(int digitCount, int row);

// The four DigitLists of a build: the ticked digits of each row, ascending.
using DigitLists = std::array<std::vector<int>, 4>;
DigitLists digitLists(const DigitSelection& selection);

// The message of the first position (from the most significant) without a digit,
// or an empty text when every position of the game has one.
QString firstEmptyPosition(const DigitLists& lists, int digitCount);

// Every combination of one digit per position, row 1 outermost: ascending and
// without duplicates when the lists are ascending.
Lines combineTickets(const DigitLists& lists, int digitCount);

struct BuildOutcome {
    QString message; // the empty-position message; the build changed nothing
    int count = 0;   // tickets written and shown
    bool built() const { return message.isEmpty(); }
};

// Build: the combinations of the selection replace the ticket list through its
// keeper. `progress` follows the fill of the table (the window passes it in
// Pick-4 only). An empty position changes nothing and returns its message.
BuildOutcome buildTickets(const DigitSelection& selection, const GameFolder& game,
                          TicketListKeeper& list, const FillProgress& progress = {});
