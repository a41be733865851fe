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
    if (!line)
        throw FileError("\"" + path + "\": line " + std::to_string(lineNumber) +
                        " is missing (list index out of bounds)");
    return *line;
}

} // namespace

LotterySetting ReadLotterySetting(const std::string& path) {
    LotterySetting setting;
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

std::string LoadLotterySet(AppState& state,
                           const std::function<void(const std::string&)>& setCaption) {
    const std::string path = state.settingsPath();
    const LotterySetting setting = ReadLotterySetting(path);
    if (!setting.exists)
        return {};
    std::string name = requiredLine(setting.name, path, 1);
    std::string said;
    int digits = 0;
    if (const std::string problem = GameNameProblem(name); !problem.empty()) {
        said = "\"" + path + "\": line 1 \"" + quotedLine(name) +
               "\" cannot be a game name: " + problem + ".";
    } else {
        if (setCaption)
            setCaption(kLoadedCaptionPrefix + name);
        state.GameName = name;
        const std::string& digitLine = requiredLine(setting.digits, path, 2);
        digits = parseInt(digitLine).value_or(3);
        if (digits != 3 && digits != 4)
            said = "\"" + path + "\": line 2 \"" + quotedLine(digitLine) +
                   "\" is not a digit count (3 or 4).";
    }
    if (!said.empty()) {
        const std::vector<CatalogRow> games = ReadCatalog(state.catalogPath());
        if (games.empty()) {
            state.GameName.clear();
            state.DigitCount = 0;
            return said + " The catalogue names no game to use instead.";
        }
        name = GameNameOf(games.front());
        digits = strToInt(games.front().digitText());
        said += " The game \"" + quotedLine(name) + "\" is used instead.";
        if (setCaption)
            setCaption(kLoadedCaptionPrefix + name);
        state.GameName = name;
    }
    state.DigitCount = digits;
    const std::string adopted = AdoptOldGameFiles(state.AppDir, name);
    if (!adopted.empty())
        said += (said.empty() ? "" : "\n") + adopted;
    ::mkdir(GameFolderOf(state).folder().c_str(), 0777);
    return said;
}

std::string CurrentGameName(const AppState& state) {
    return ReadLotterySetting(state.settingsPath()).name.value_or(std::string());
}
