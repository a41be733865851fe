#include "logic/games/lottery_set.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/core/text_util.h"
#include "logic/games/game_catalog.h"
#include "logic/games/game_folder.h"
#include "logic/games/game_names.h"

#include <sys/stat.h>

namespace {

const std::string& requiredLine(const std::optional<std::string>& line, const std::string& path,
                                int lineNumber) {
    // A missing line throws rather than reading as empty, while a line that is present but empty
    // is left to the checks that follow.
    if (!line)
        throw FileError("\"" + path + "\": line " + std::to_string(lineNumber) +
                        " is missing (list index out of bounds)");
    return *line;
}

} // namespace

LotterySetting readLotterySetting(const std::string& path) {
    LotterySetting setting;
    // A missing file is not an error: exists stays false and neither line has a value.
    if (!fileExists(path))
        return setting;
    setting.exists = true;
    const Lines lines = readLines(path, kSmallFileLimit);
    if (lines.size() > 0)
        setting.name = lines[0];
    if (lines.size() > 1)
        setting.digits = lines[1];
    return setting;
}

namespace {

// Line 1 as a game's name: what is wrong with it, in the words the windows and
// the command line both use; empty when it can be a game's name.
std::string nameProblem(const std::string& path, const std::string& name) {
    const std::string problem = gameNameProblem(name);
    if (problem.empty())
        return {};
    return "\"" + path + "\": line 1 \"" + quotedLine(name) +
           "\" cannot be a game name: " + problem + ".";
}

// Line 2 as a digit count: a line that is not an integer counts 3.
int digitCountOf(const std::string& line) {
    // An empty or non-numeric line counts as 3 and so passes digitsProblem, while a line of "5" is
    // refused.
    return parseInt(line).value_or(3);
}

std::string digitsProblem(const std::string& path, const std::string& line) {
    const int digits = digitCountOf(line);
    if (digits == 3 || digits == 4)
        return {};
    return "\"" + path + "\": line 2 \"" + quotedLine(line) + "\" is not a digit count (3 or 4).";
}

} // namespace

std::string loadLotterySet(AppState& state,
                           const std::function<void(const std::string&)>& setCaption) {
    const std::string path = state.settingsPath();
    const LotterySetting setting = readLotterySetting(path);
    if (!setting.exists)
        return {};
    std::string name = requiredLine(setting.name, path, 1);
    std::string said = nameProblem(path, name);
    int digits = 0;
    if (said.empty()) {
        if (setCaption)
            setCaption(kLoadedCaptionPrefix + name);
        state.gameName = name;
        const std::string& digitLine = requiredLine(setting.digits, path, 2);
        digits = digitCountOf(digitLine);
        said = digitsProblem(path, digitLine);
    }
    if (!said.empty()) {
        const std::vector<CatalogRow> games = readCatalog(state.catalogPath());
        if (games.empty()) {
            // With no game to fall back on, the state is left holding no game at all rather than
            // the rejected one.
            state.gameName.clear();
            state.digitCount = 0;
            return said + " The catalogue names no game to use instead.";
        }
        name = gameNameOf(games.front());
        // readCatalog keeps only rows whose digit is "3" or "4", so this gives one of those two
        // counts.
        digits = strToInt(games.front().digitText());
        said += " The game \"" + quotedLine(name) + "\" is used instead.";
        if (setCaption)
            setCaption(kLoadedCaptionPrefix + name);
        state.gameName = name;
    }
    state.digitCount = digits;
    const std::string adopted = adoptOldGameFiles(state.appDir, name);
    if (!adopted.empty())
        said += (said.empty() ? "" : "\n") + adopted;
    ::mkdir(gameFolderOf(state).folder().c_str(), 0777);
    return said;
}

AppState gameOfCommand(const std::string& appDir, const std::optional<std::string>& name) {
    AppState state;
    state.appDir = appDir;
    if (name) {
        // Only the catalogue decides a named game, matched after trimming, and the first row with
        // that name wins. The settings file is not read in this case.
        const std::string wanted = trimmed(*name);
        for (const CatalogRow& row : readCatalog(state.catalogPath()))
            if (gameNameOf(row) == wanted) {
                state.gameName = wanted;
                state.digitCount = strToInt(row.digitText());
                return state;
            }
        throw AppError("The catalogue \"" + state.catalogPath() + "\" holds no game \"" +
                       nameText(*name) + "\".");
    }
    const std::string path = state.settingsPath();
    const LotterySetting setting = readLotterySetting(path);
    if (!setting.exists)
        throw AppError("\"" + path + "\" names no current game; name a game with --game.");
    const std::string& line1 = requiredLine(setting.name, path, 1);
    std::string said = nameProblem(path, line1);
    if (said.empty())
        said = digitsProblem(path, requiredLine(setting.digits, path, 2));
    if (!said.empty())
        throw AppError(said + " Name a game with --game.");
    state.gameName = line1;
    state.digitCount = digitCountOf(*setting.digits);
    // The message from adoptOldGameFiles is dropped here, and unlike loadLotterySet this path
    // creates no game folder.
    adoptOldGameFiles(appDir, line1);
    return state;
}

std::string currentGameName(const AppState& state) {
    return readLotterySetting(state.settingsPath()).name.value_or(std::string());
}
