/*
 * Reads and extends the game catalogue, a text file in which each game is a line containing '|'
 * and all other lines are ignored. Rows split such a line into state, name, kind and rest. A new
 * game is appended as a one-space line followed by "state name |kind".
 */
#include "shell/game_catalog.h"

#include "core/text_util.h"

CatalogRow CatalogRowOf(const std::string& line) {
    CatalogRow row;
    const size_t space = line.find(' ');
    if (space != std::string::npos)
        row.State = line.substr(0, space + 1);
    const size_t bar = line.find('|');
    row.GameName = line.substr(0, bar);
    if (bar != std::string::npos)
        row.Rest = line.substr(bar + 1);
    row.Kind = "P" + row.digitText();
    return row;
}

std::vector<CatalogRow> CatalogRows(const Lines& lines) {
    std::vector<CatalogRow> rows;
    for (const auto& line : lines)
        if (line.find('|') != std::string::npos)
            rows.push_back(CatalogRowOf(line));
    return rows;
}

std::vector<CatalogRow> ReadCatalog(const std::string& path) {
    // A missing catalogue reads as a catalogue with no games, not as an error.
    if (!fileExists(path))
        return {};
    return CatalogRows(readLines(path));
}

std::string CatalogLabelText(const CatalogRow& row) {
    return row.State + ";" + row.GameName + ";" + row.Kind + ";" + row.Rest;
}

Lines LotterySetLines(const CatalogRow& row) {
    return {trimmed(row.GameName), row.digitText()};
}

std::string NewGameError(const std::string& state, const std::string& gameName) {
    // The texts are trimmed first, so whitespace-only input counts as empty.
    if (trimmed(state).empty())
        return "State Can't NULL!";
    if (trimmed(gameName).empty())
        return "Game Name Can't NULL!";
    return {};
}

Lines WithNewGame(Lines catalog, const std::string& state, const std::string& gameName,
                  const std::string& kind) {
    // The one-space line has no bar, so CatalogRows skips it when the file is read again.
    catalog.push_back(" ");
    catalog.push_back(trimmed(state) + " " + trimmed(gameName) + " |" + kind);
    return catalog;
}

void AddGameToCatalog(const std::string& path, const std::string& state,
                      const std::string& gameName, const std::string& kind) {
    writeLines(path, WithNewGame(readLines(path), state, gameName, kind));
}
