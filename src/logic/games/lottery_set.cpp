#include "logic/games/lottery_set.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/core/text_util.h"
#include "logic/games/game_catalog.h"
#include "logic/games/game_names.h"

#include <sys/stat.h>

std::string LoadLotterySet(AppState& state,
                           const std::function<void(const std::string&)>& setCaption) {
    const std::string path = state.settingsPath();
    if (!fileExists(path))
        return {};
    const Lines lines = readLines(path);
    auto line = [&](size_t index) -> const std::string& {
        if (index >= lines.size())
            throw FileError("\"" + path + "\": line " + std::to_string(index + 1) +
                            " is missing (list index out of bounds)");
        return lines[index];
    };
    std::string name = line(0);
    std::string said;
    int digits = 0;
    if (const std::string problem = GameNameProblem(name); !problem.empty()) {
        said = "\"" + path + "\": line 1 \"" + nameText(name) +
               "\" cannot be a game name: " + problem + ".";
    } else {
        if (setCaption)
            setCaption(kLoadedCaptionPrefix + name);
        state.GameFileName = GameFileNameOf(name);
        const std::string& digitLine = line(1);
        digits = parseInt(digitLine).value_or(3);
        if (digits != 3 && digits != 4)
            said = "\"" + path + "\": line 2 \"" + nameText(digitLine) +
                   "\" is not a digit count (3 or 4).";
    }
    if (!said.empty()) {
        const std::vector<CatalogRow> games = ReadCatalog(state.catalogPath());
        if (games.empty()) {
            state.GameFileName.clear();
            state.DigitCount = 0;
            state.GameDir.clear();
            return said + " The catalogue names no game to use instead.";
        }
        name = GameNameOf(games.front());
        digits = strToInt(games.front().digitText());
        said += " The game \"" + nameText(name) + "\" is used instead.";
        if (setCaption)
            setCaption(kLoadedCaptionPrefix + name);
        state.GameFileName = GameFileNameOf(name);
    }
    state.DigitCount = digits;
    state.GameDir = state.AppDir + state.GameFileName + "/";
    const std::string adopted = AdoptOldGameFiles(state.AppDir, name);
    if (!adopted.empty())
        said += (said.empty() ? "" : "\n") + adopted;
    ::mkdir(state.GameDir.c_str(), 0777);
    return said;
}

std::string CurrentGameName(const AppState& state) {
    const Lines lines =
        fileExists(state.settingsPath()) ? readLines(state.settingsPath()) : Lines{};
    return lines.empty() ? std::string() : lines[0];
}
