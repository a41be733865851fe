#pragma once

#include "logic/core/line_file.h"

#include <QString>

#include <string>
#include <vector>

// One game entry of the catalogue "R3O4 Lottery USA.ini", read from a line that
// holds a "|". The line written by "Add Game" is "State Name |P3".
struct CatalogRow {
    std::string state;    // from the start up to and including the first space
    std::string gameName; // everything before the first "|"
    std::string kind;     // "P" followed by the last character of Rest
    std::string rest;     // everything after the first "|"

    // The digit count as text: the last character of Rest (empty when Rest is).
    std::string digitText() const {
        return rest.empty() ? std::string() : rest.substr(rest.size() - 1);
    }
};

// The row of one line; the line must contain a "|".
CatalogRow catalogRowOf(const std::string& line);

// The name under which the row's game becomes current: Game Name trimmed.
std::string gameNameOf(const CatalogRow& row);

// The rows of the lines that name a game, in file order: lines that contain a
// "|", whose name gameNameProblem accepts, whose digit is 3 or 4 and whose file
// name no earlier row has. Other lines are not games and never become paths.
std::vector<CatalogRow> catalogRows(const Lines& lines);

// The rows of the catalogue file; none when the file does not exist.
std::vector<CatalogRow> readCatalog(const std::string& path);

// The four values joined by ";", as the selection dialog's label shows them.
std::string catalogLabelText(const CatalogRow& row);

// LotterySet.ini for the chosen game: its trimmed name and its digit character.
Lines lotterySetLines(const CatalogRow& row);

// The message for a new game that cannot be added to a catalogue of `games`
// ("State Can't NULL!", "Game Name Can't NULL!", or why the name cannot name a
// game: see gameNameProblem; a character beyond Latin-1; a file name another
// game has); empty when it can. The texts are as typed.
std::string newGameError(const QString& state, const QString& gameName,
                         const std::vector<CatalogRow>& games);

// The catalogue with a new game appended: a line holding one space, then
// "State Name |P3" from the trimmed state and name and the kind ("P3" or "P4").
Lines withNewGame(Lines catalog, const std::string& state, const std::string& gameName,
                  const std::string& kind);

// Appends the new game to the catalogue file. The file must exist: a missing or
// unreadable catalogue throws FileError and nothing is written.
void addGameToCatalog(const std::string& path, const std::string& state,
                      const std::string& gameName, const std::string& kind);
