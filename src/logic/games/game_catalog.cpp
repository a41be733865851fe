/*
 * Reads the game catalogue into rows, checks a game the user wants to add, and appends its line.
 * catalogRowOf splits a line at its first space and its first "|". catalogRows keeps only usable
 * 3- or 4-digit games whose file name no earlier row took, so each row has its own files.
 * newGameError applies the same name and file-name rules before withNewGame writes the line.
 */
#include "logic/games/game_catalog.h"

#include "logic/core/text_util.h"
#include "logic/games/game_names.h"

#include <set>

CatalogRow catalogRowOf(const std::string& line) {
    CatalogRow row;
    const size_t space = line.find(' ');
    if (space != std::string::npos)
        row.state = line.substr(0, space + 1);
    const size_t bar = line.find('|');
    row.gameName = line.substr(0, bar);
    if (bar != std::string::npos)
        row.rest = line.substr(bar + 1);
    // Kind is rebuilt from the digit rather than copied from Rest: a Rest of "P3" gives digit "3"
    // and Kind "P3", and a Rest of "x4" gives Kind "P4".
    row.kind = "P" + row.digitText();
    return row;
}

std::string gameNameOf(const CatalogRow& row) {
    return trimmed(row.gameName);
}

std::vector<CatalogRow> catalogRows(const Lines& lines) {
    std::vector<CatalogRow> rows;
    std::set<std::string> fileNames;
    for (const auto& line : lines) {
        if (line.find('|') == std::string::npos)
            continue;
        CatalogRow row = catalogRowOf(line);
        const std::string name = gameNameOf(row);
        const std::string digit = row.digitText();
        // The first row wins for a file name: "NY Pick 3" and a later "NY_Pick_3" both give the
        // file name NY_Pick_3, because blanks become "_". The later row is skipped, since the two
        // would share one history and one folder.
        if ((digit != "3" && digit != "4") || !gameNameProblem(name).empty() ||
            !fileNames.insert(gameFileNameOf(name)).second)
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CatalogRow> readCatalog(const std::string& path) {
    if (!fileExists(path))
        return {};
    return catalogRows(readLines(path, kSmallFileLimit));
}

std::string catalogLabelText(const CatalogRow& row) {
    return row.state + ";" + row.gameName + ";" + row.kind + ";" + row.rest;
}

Lines lotterySetLines(const CatalogRow& row) {
    return {gameNameOf(row), row.digitText()};
}

std::string newGameError(const QString& state, const QString& gameName,
                         const std::vector<CatalogRow>& games) {
    const std::string stateBytes = state.toLatin1().toStdString();
    const std::string nameBytes = gameName.toLatin1().toStdString();
    if (trimmed(stateBytes).empty())
        return "State Can't NULL!";
    if (trimmed(nameBytes).empty())
        return "Game Name Can't NULL!";
    // The name as the catalogue will give it back: state, one space, name.
    const std::string name = trimmed(stateBytes) + " " + trimmed(nameBytes);
    const std::string quoted = "\"" + name + "\"";
    // The Latin-1 check runs on the typed QStrings because the byte strings above cannot hold a
    // character beyond 0xff for it to find.
    for (const QChar c : state + gameName)
        if (c.unicode() > 0xff)
            return quoted + " cannot be a game name: it holds a character beyond Latin-1.";
    if (const std::string problem = gameNameProblem(name); !problem.empty())
        return quoted + " cannot be a game name: " + problem + ".";
    const std::string fileName = gameFileNameOf(name);
    for (const CatalogRow& game : games)
        if (gameFileNameOf(gameNameOf(game)) == fileName)
            return quoted + " would share its files with the game \"" + gameNameOf(game) + "\".";
    return {};
}

Lines withNewGame(Lines catalog, const std::string& state, const std::string& gameName,
                  const std::string& kind) {
    catalog.push_back(" ");
    // The line before holds no "|", so catalogRows skips it. The written line reads back with Game
    // Name "State Name " and Rest "P3", which gameNameOf trims to "State Name".
    catalog.push_back(trimmed(state) + " " + trimmed(gameName) + " |" + kind);
    return catalog;
}

void addGameToCatalog(const std::string& path, const std::string& state,
                      const std::string& gameName, const std::string& kind) {
    writeLines(path, withNewGame(readLines(path, kSmallFileLimit), state, gameName, kind));
}
