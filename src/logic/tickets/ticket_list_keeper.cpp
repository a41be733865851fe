/*
 * Binds one TicketTable to the list functions of ticket_list and emits changed with the ListChange
 * that each changing command returns. tell runs only after the command's function has returned, so
 * a command that throws emits nothing. saveTo and clearTable emit nothing.
 */
#include "logic/tickets/ticket_list_keeper.h"

#include "logic/core/errors.h"

TicketListKeeper::TicketListKeeper(TicketTable which, QObject* parent)
    : QObject(parent), which_(which) {}

void TicketListKeeper::tell(const ListChange& change) {
    emit changed(which_, change);
}

void TicketListKeeper::replace(const GameFolder& game, const Lines& lines,
                               const FillProgress& progress) {
    writeLines(listPath(which_, game), lines);
    show(lines, progress);
}

void TicketListKeeper::rewrite(const GameFolder& game,
                               const std::function<Lines(const Lines&)>& change) {
    const std::string path = listPath(which_, game);
    Lines changed;
    try {
        // A FileError passes unchanged; any other AppError from `change` is thrown again with the
        // path in front, so "bad line" on x.Tkt becomes "\"x.Tkt\": bad line". Either throw comes
        // before writeLines, so the file keeps its old lines.
        changed = change(readLines(path));
    } catch (const FileError&) {
        throw;
    } catch (const AppError& e) {
        throw AppError("\"" + path + "\": " + e.what());
    }
    writeLines(path, changed);
    // The table shows the file as read back after the write.
    show(readLines(path));
}

void TicketListKeeper::takeTicketList(const GameFolder& game) {
    tell(addToCheckWinning(game));
}

void TicketListKeeper::append(const GameFolder& game, const std::string& line) {
    tell(appendTicket(game, line));
}

void TicketListKeeper::append(const GameFolder& game, const Lines& lines) {
    tell(appendTickets(game, lines));
}

void TicketListKeeper::deleteLine(const GameFolder& game, int row) {
    tell(deleteListLine(which_, game, row));
}

void TicketListKeeper::load(const GameFolder& game, const std::string& source) {
    tell(loadTicketList(which_, game, source));
}

void TicketListKeeper::saveTo(const GameFolder& game, const std::string& target) const {
    saveTicketList(which_, game, target);
}

void TicketListKeeper::restore(const GameFolder& game) {
    // restoreTicketList always reads Tickets.Tkt into the ticket table, whatever which_ holds.
    tell(restoreTicketList(game));
}

void TicketListKeeper::show(const Lines& lines, const FillProgress& progress) {
    fillTicketRows(which_, lines, progress);
    tell(ListChange::whole(lines));
}

void TicketListKeeper::clearTable() {
    resetTicketRows(which_);
}
