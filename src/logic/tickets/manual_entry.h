#pragma once

#include <QString>

#include "logic/core/line_file.h"

#include <string>
#include <vector>

class DigitSelection;

// The "Add a Ticket" dialog: each row of digit boxes acts as a group of radio
// buttons, at most one digit ticked per row.

// A click that leaves box `tag` ticked unticks the other nine boxes of its row;
// a click that unticks it changes nothing else.
void tickOnlyInRow(DigitSelection& ticks, int tag);

// "Random": unticks every box of rows 1..`enabledRows`, then for each position
// p = 1..digitCount ticks the digit r mod 10 of row p, r drawn from
// platform().random.
void randomTicks(DigitSelection& ticks, int enabledRows);

struct AssembledTicket {
    QString message;  // the empty-position message: nothing to add
    std::string line; // the ticket line to append
    bool ok() const { return message.isEmpty(); }
};

// OK, step 1: the caption of every ticked box of rows 1..digitCount, each
// followed by a blank, with the outer blanks removed at the end; the message of
// the first row without a tick instead.
AssembledTicket assembleTicket(const DigitSelection& ticks);

// Tickets typed or pasted as players write them: several to a line separated
// by blanks, commas or semicolons ("123 456 789"), one a line, with dashes
// ("1-2-3"), or as the program writes them ("1 2 3": single digits, as many
// as the game has, make one ticket).
struct TypedTickets {
    Lines tickets;                       // in the program's form, "1 2 3", in the order typed
    std::vector<std::string> notTickets; // "line 2: \"12\" is not a number of 3 digits"
};
TypedTickets parseTypedTickets(const std::string& text, int digitCount);
