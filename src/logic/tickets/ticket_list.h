#pragma once

#include "logic/core/line_file.h"
#include "logic/core/number_metrics.h"
#include "logic/games/game_folder.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StoreQuery;

// A ticket line: the digits, most significant first, joined by single blanks
// ("1 0 3", "1 0 3 9"). Ticket files hold one line per ticket; lines read from
// a user's file are taken as they stand until a command reads their digits.
std::string ticketLine(const std::vector<int>& digits);

// The two ticket lists of the tickets window, each mirrored in a file of the
// game folder and a table of the result store.
enum class TicketTable { Tickets, CheckWinning };

// "Tickets" or "CheckWinning".
QString tableName(TicketTable which);
// resultStore's ticketsQuery or winningQuery; throws StoreError without a store.
StoreQuery& tableQuery(TicketTable which);
// The game's Tickets.Tkt or checkWinningTickets.Tkt.
std::string listPath(TicketTable which, const GameFolder& game);

// The file dialogs' filter for ticket files.
inline const char* const kTicketFilter = "Tickets File(*.Tkt)|*.Tkt";

// The target of "Save Tickets": the chosen path, with ".Tkt" appended when it
// holds no ".".
QString ticketSavePath(const QString& chosen);

// "Total: N Tickets."
QString countText(long long count);

// Told how far a fill has come: once with done = 0 before the first row, then
// after every appended row.
using FillProgress = std::function<void(int done, int total)>;

// Empties the list's table and leaves its query open on it.
void resetTicketRows(TicketTable which);
// One fill of the list's table: ID = the 1-based position and Tickets = the line,
// in one transaction; the grid's model is refreshed once at the end.
void fillTicketRows(TicketTable which, const Lines& lines, const FillProgress& progress = {});

// The outcome of a command that changed a list: its new size and the 1-based row
// that becomes current (0 when the list is empty).
struct ListChange {
    int count = 0;
    int currentRow = 0;

    // A list shown whole: its first row current, none when it is empty.
    static ListChange whole(const Lines& lines) {
        return {int(lines.size()), lines.empty() ? 0 : 1};
    }
};

// The current row after deleting row `deleted` (1-based) from a list that now
// holds `count` rows: the row that moved into its place, else the first row.
int currentRowAfterDelete(int deleted, int count);

// Delete: removes line `row` (1-based) of the list's file, writes the file back,
// reads it again and refills the table. A row outside the file removes nothing.
ListChange deleteListLine(TicketTable which, const GameFolder& game, int row);

// Load Tickets: the lines of `source` replace the list's file and table.
ListChange loadTicketList(TicketTable which, const GameFolder& game, const std::string& source);

// Save Tickets: the lines of the list's file are written to `target`.
void saveTicketList(TicketTable which, const GameFolder& game, const std::string& target);

// Add to Check Winning: the whole ticket list replaces the check list's file and
// table.
ListChange addToCheckWinning(const GameFolder& game);

// The show of the tickets window: the ticket table holds the lines of
// Tickets.Tkt, none when there is no such file (the count is 0).
ListChange restoreTicketList(const GameFolder& game, const FillProgress& progress = {});

// Appends one ticket line to Tickets.Tkt (a missing file counts as an empty
// list; one that exists but cannot be read throws FileError), writes it back, reads it again and
// refills the ticket table; the new last row becomes current.
ListChange appendTicket(const GameFolder& game, const std::string& line);
// The same for several tickets at once (typed or pasted), in one write.
ListChange appendTickets(const GameFolder& game, const Lines& lines);
