/*
 * Test fixture that gives each ticket test a current game. It creates a program folder named for a
 * Pick-3 or Pick-4 game, opens its store and makes the game current. After that, helpers read and
 * write the game's list files and table rows. Every path is looked up from the current app state
 * on each call, so the helpers follow whichever game is current.
 */
#pragma once

#include "logic/core/app_state.h"
#include "logic/core/file_names.h"
#include "logic/store/result_store.h"
#include "logic/tickets/ticket_list.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"

#include <QFile>

#include <stdexcept>
#include <string>
#include <vector>

// A current game with its own program folder, a fresh store and a scripted
// platform.
struct TicketFolder {
    // The digit count is passed through as given. Any value but 4 gets the Pick-3 folder name.
    explicit TicketFolder(int digitCount = 3)
        : folder(digitCount == 4 ? "Ticket Pick-4" : "Ticket Pick-3", digitCount) {
        folder.openStore();
        folder.makeCurrent();
    }

    GameFolder game() const { return gameFolderOf(appState()); }
    std::string gameDir() const { return game().folder(); }
    std::string list(TicketTable which) const { return listPath(which, game()); }

    void writeList(TicketTable which, const Lines& lines) const { writeLines(list(which), lines); }
    Lines readList(TicketTable which) const { return readLines(list(which)); }
    // An unreadable or missing file yields "<missing>" rather than an empty string. An absent file
    // therefore never matches the "" that an empty list is expected to be.
    std::string bytes(const std::string& path) const {
        QFile f(displayPath(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
    }

    // Writes the bytes exactly, with no line-ending conversion, so tests can supply CR, LF or CR
    // LF by hand. It throws if the file cannot be opened or the write comes up short.
    void put(const std::string& path, const std::string& bytes) const {
        QFile f(displayPath(path));
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            throw std::runtime_error("cannot write " + path);
    }

    // The table's rows as "ID:Tickets", in the order the table returns them.
    std::vector<std::string> rows(TicketTable which) const {
        std::vector<std::string> out;
        for (const auto& row : readTable(*resultStore, tableName(which)))
            out.push_back((row[0].toString() + ":" + row[1].toString()).toStdString());
        return out;
    }

    ProgramFolder folder;
    ScriptedPlatform ui;
};
