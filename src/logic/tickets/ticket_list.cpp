/*
 * Keeps each ticket list's file in the game folder and its table in the result store in step. A
 * command reads the list's file with readLines, changes the lines, writes them back with
 * writeLines, refills the table through fillTicketRows and returns a ListChange with the new size
 * and the row to make current. Every refill goes through tableQuery, which throws StoreError when
 * no result store is open, so a command can write the file and then fail at the table. Delete and
 * append read the file back after writing, so the table and the count show what the file holds.
 */
#include "logic/tickets/ticket_list.h"

#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/store/result_store.h"
#include "logic/store/table_fill.h"

std::string ticketLine(const std::vector<int>& digits) {
    std::string line;
    line.reserve(digits.size() * 2);
    for (int d : digits) {
        // A blank goes before every digit but the first, so {1,0,3} gives "1 0 3" with no trailing
        // blank; the reserve of two characters per digit covers the 2n-1 characters this makes.
        if (!line.empty())
            line += ' ';
        // Each digit becomes one character counted from '0', so only values 0 to 9 give a digit
        // character.
        line += char('0' + d);
    }
    return line;
}

QString tableName(TicketTable which) {
    return which == TicketTable::Tickets ? QStringLiteral("Tickets")
                                         : QStringLiteral("CheckWinning");
}

StoreQuery& tableQuery(TicketTable which) {
    // Checked before the dereference below, so a missing store becomes a StoreError rather than a
    // null access.
    if (!resultStore)
        throw StoreError("The result store is not open.");
    return which == TicketTable::Tickets ? resultStore->ticketsQuery : resultStore->winningQuery;
}

std::string listPath(TicketTable which, const GameFolder& game) {
    return which == TicketTable::Tickets ? game.tickets() : game.checkWinningTickets();
}

QString ticketSavePath(const QString& chosen) {
    return withDefaultExtension(chosen, ".Tkt");
}

QString countText(long long count) {
    return "Total: " + QString::number(count) + " Tickets.";
}

void resetTicketRows(TicketTable which) {
    // The fill that resetTable opens is ended at once without appending a row, so the table is
    // left empty.
    resetTable(tableQuery(which), tableName(which)).end();
}

void fillTicketRows(TicketTable which, const Lines& lines, const FillProgress& progress) {
    TableFill fill = resetTable(tableQuery(which), tableName(which));
    // Columns are found by name once; every row then binds by position.
    const int id = fill.columnIndex("ID");
    const int ticket = fill.columnIndex("Tickets");
    const int total = int(lines.size());
    // For three lines the calls are (0,3), (1,3), (2,3), (3,3): one before the loop and then one
    // after each row.
    if (progress)
        progress(0, total);
    for (int i = 0; i < total; ++i) {
        fill.set(id, i + 1);
        fill.set(ticket, lines[size_t(i)]);
        fill.appendSetRow();
        if (progress)
            progress(i + 1, total);
    }
    // Ends the fill that resetTable opened; nothing is shown as finished before this call.
    fill.end();
}

int currentRowAfterDelete(int deleted, int count) {
    // Example: deleting row 3 leaves 5 rows, so row 3 (the old row 4) becomes current; deleting
    // row 5 of 5 leaves 4, so row 1 becomes current; an emptied list gives 0.
    if (count <= 0)
        return 0;
    return count >= deleted ? deleted : 1;
}

ListChange deleteListLine(TicketTable which, const GameFolder& game, int row) {
    const std::string path = listPath(which, game);
    Lines lines = readLines(path);
    // A row outside 1..size removes nothing, but the file is still written back and the table
    // refilled.
    if (row >= 1 && row <= int(lines.size()))
        lines.erase(lines.begin() + (row - 1));
    writeLines(path, lines);
    // The count and the table come from the file as read back, not from the list held in memory.
    lines = readLines(path);
    fillTicketRows(which, lines);
    const int count = int(lines.size());
    return {count, currentRowAfterDelete(row, count)};
}

ListChange loadTicketList(TicketTable which, const GameFolder& game, const std::string& source) {
    const Lines lines = readLines(source);
    writeLines(listPath(which, game), lines);
    fillTicketRows(which, lines);
    return ListChange::whole(lines);
}

void saveTicketList(TicketTable which, const GameFolder& game, const std::string& target) {
    writeLines(target, readLines(listPath(which, game)));
}

ListChange addToCheckWinning(const GameFolder& game) {
    const Lines lines = readLines(listPath(TicketTable::Tickets, game));
    writeLines(listPath(TicketTable::CheckWinning, game), lines);
    fillTicketRows(TicketTable::CheckWinning, lines);
    return ListChange::whole(lines);
}

ListChange restoreTicketList(const GameFolder& game, const FillProgress& progress) {
    const std::string path = listPath(TicketTable::Tickets, game);
    // A missing file leaves the ticket table empty and creates no file; nothing is written here.
    const Lines lines = fileExists(path) ? readLines(path) : Lines{};
    fillTicketRows(TicketTable::Tickets, lines, progress);
    return ListChange::whole(lines);
}

ListChange appendTicket(const GameFolder& game, const std::string& line) {
    return appendTickets(game, {line});
}

ListChange appendTickets(const GameFolder& game, const Lines& added) {
    const std::string path = listPath(TicketTable::Tickets, game);
    // A missing list starts empty. A list that exists but cannot be read is not
    // replaced by the new tickets: the read error stops the command.
    Lines lines = pathExists(path) ? readLines(path) : Lines{};
    // New lines go after the old ones in the order given.
    lines.insert(lines.end(), added.begin(), added.end());
    writeLines(path, lines);
    lines = readLines(path);
    fillTicketRows(TicketTable::Tickets, lines);
    const int count = int(lines.size());
    // The last row becomes current; appending nothing to an empty list gives 0 rows and row 0.
    return {count, count};
}
