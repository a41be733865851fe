#pragma once

#include "logic/core/line_file.h"
#include "logic/tickets/ticket_list.h"

#include <QObject>

#include <functional>
#include <string>

// The one owner of a ticket list: every command that changes the list goes
// through it, so that its file, its table in the result store and the windows
// that show it never disagree. It writes the file, refills the table, and then
// tells `changed`. A command that fails throws before the file is replaced,
// leaves the old list and tells nothing.
class TicketListKeeper : public QObject {
    Q_OBJECT
public:
    explicit TicketListKeeper(TicketTable which, QObject* parent = nullptr);

    TicketTable table() const { return which_; }

    // Build: `lines` replace the file and the table; `progress` follows the
    // fill of the table.
    void replace(const GameFolder& game, const Lines& lines, const FillProgress& progress = {});
    // Filters Now!: the list's lines as `change` leaves them replace the file,
    // which is read back into the table. A list file that is missing or that
    // cannot be read throws; so does `change`, about a line, and then its text
    // is given the file's name.
    void rewrite(const GameFolder& game, const std::function<Lines(const Lines&)>& change);
    // Add to Check Winning: the whole ticket list replaces this (the check) list.
    void takeTicketList(const GameFolder& game);
    // Add a Ticket, to the ticket list: the line is appended; a missing file
    // counts as an empty list.
    void append(const GameFolder& game, const std::string& line);
    // Typed or pasted tickets, appended in one write.
    void append(const GameFolder& game, const Lines& lines);
    // Delete: line `row` (1-based) goes.
    void deleteLine(const GameFolder& game, int row);
    // Load Tickets: the lines of `source` replace the list.
    void load(const GameFolder& game, const std::string& source);
    // Save Tickets: the list's file is copied to `target`; the list is unchanged.
    void saveTo(const GameFolder& game, const std::string& target) const;
    // The tickets window's show, for the ticket list: the table takes the lines
    // of the file, none when there is no file. Nothing is written.
    void restore(const GameFolder& game);
    // The table shows `lines`, which the file already holds.
    void show(const Lines& lines, const FillProgress& progress = {});
    // Empties the table without a list to show.
    void clearTable();

signals:
    // The list and its table changed: its size and the row that becomes current.
    void changed(TicketTable which, const ListChange& change);

private:
    void tell(const ListChange& change);

    TicketTable which_;
};
