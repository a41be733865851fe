/*
 * Holds the single process-wide AppState and loads the current game's name and digit count into it
 * from the settings file.
 */
#include "core/app_state.h"

#include "core/errors.h"
#include "core/file_names.h"
#include "core/line_file.h"
#include "core/text_util.h"

#include <QDir>

AppState& appState() {
    static AppState state;
    return state;
}

// Spaces become underscores, so "Pick 3 Day" gives "Pick_3_Day"; other characters stay as they
// are.
std::string GameFileNameOf(const std::string& gameName) {
    return replaceAll(gameName, ' ', '_');
}

void LoadLotterySet(AppState& state, const std::function<void(const std::string&)>& setCaption) {
    const std::string path = state.settingsPath();
    if (!fileExists(path))
        return;
    const Lines lines = readLines(path);
    // Reading past the last line throws FileError with the 1-based line number, and any fields set
    // before that point stay set.
    auto line = [&](size_t index) -> const std::string& {
        if (index >= lines.size())
            throw FileError("\"" + path + "\": line " + std::to_string(index + 1) +
                            " is missing (list index out of bounds)");
        return lines[index];
    };
    const std::string& name = line(0);
    if (setCaption)
        setCaption(kLoadedCaptionPrefix + name);
    state.GameFileName = GameFileNameOf(name);
    state.DigitCount = parseInt(line(1)).value_or(3);
    state.GameDir = state.AppDir + state.GameFileName + "/";
    // The mkdir result is not checked, so an existing folder is no error.
    QDir().mkdir(displayPath(state.GameDir));
}
