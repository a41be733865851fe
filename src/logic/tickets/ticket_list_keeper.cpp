#include "logic/tickets/ticket_list_keeper.h"

TicketListKeeper::TicketListKeeper(TicketTable which, QObject* parent)
    : QObject(parent), which_(which) {}

void TicketListKeeper::tell(const ListChange& change) {
    emit changed(which_, change);
}

void TicketListKeeper::replace(const std::string& gameDir, const Lines& lines,
                               const FillProgress& progress) {
    writeLines(listPath(which_, gameDir), lines);
    FillTicketRows(which_, lines, progress);
    tell({int(lines.size()), lines.empty() ? 0 : 1});
}

void TicketListKeeper::rewrite(const std::string& gameDir,
                               const std::function<Lines(const Lines&)>& change) {
    const std::string path = listPath(which_, gameDir);
    writeLines(path, change(readLines(path)));
    const Lines lines = readLines(path);
    FillTicketRows(which_, lines);
    tell({int(lines.size()), lines.empty() ? 0 : 1});
}

void TicketListKeeper::takeTicketList(const std::string& gameDir) {
    tell(addToCheckWinning(gameDir));
}

void TicketListKeeper::append(const std::string& gameDir, const std::string& line) {
    tell(appendTicket(gameDir, line));
}

void TicketListKeeper::deleteLine(const std::string& gameDir, int row) {
    tell(deleteListLine(which_, gameDir, row));
}

void TicketListKeeper::load(const std::string& gameDir, const std::string& source) {
    tell(loadTicketList(which_, gameDir, source));
}

void TicketListKeeper::saveTo(const std::string& gameDir, const std::string& target) const {
    saveTicketList(which_, gameDir, target);
}

void TicketListKeeper::restore(const std::string& gameDir) {
    tell(restoreTicketList(gameDir));
}

void TicketListKeeper::show(const Lines& lines) {
    FillTicketRows(which_, lines);
    tell({int(lines.size()), lines.empty() ? 0 : 1});
}

void TicketListKeeper::clearTable() {
    ResetTicketRows(which_);
}
