#pragma once

#include "logic/tickets/ticket_list.h"

class QLabel;
class ResultGrid;
class TicketListKeeper;

// The commands the ticket list and the check list share, each on the list's
// keeper and the grid that shows it.

// The grid shows the list's table again, the label its count, and the row that
// the change made current.
void showListChange(ResultGrid* grid, QLabel* countLabel, TicketTable which,
                    const ListChange& change);
// "Save Tickets": asks for a file and copies the list there.
void saveListAs(const TicketListKeeper& list);
// "Load Tickets": asks for a file whose lines replace the list.
void loadListFrom(TicketListKeeper& list);
// "Delete": asks, then removes the grid's current row, however many rows are
// selected. An empty grid asks nothing.
void deleteCurrentLine(TicketListKeeper& list, ResultGrid* grid);
