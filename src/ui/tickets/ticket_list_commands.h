#pragma once

#include "logic/tickets/ticket_list.h"

class QLabel;
class ResultGrid;
class TicketListKeeper;

// What the ticket list and the check list share: their width, and their
// commands, each on the list's keeper and the grid that shows it.

// Wide enough for the ID (50) and Tickets (140) columns, the frame and a scroll bar.
inline constexpr int kTicketListWidth = 50 + 140 + 30;

// The current game's digit count, or 0 when no game is loaded.
int currentGameDigits();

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
