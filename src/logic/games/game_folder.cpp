/*
 * Names every path a game keeps, and moves a game's files from folders named under earlier file
 * names to the current one. The public constructor turns a game name into its file name. The
 * private one, reached through the FileName wrapper, takes a file name as it stands, and
 * oldFoldersOf uses it for the old names. adoptOldGameFiles pairs each old folder with the current
 * one and calls adopt for the history file, then for the game folder.
 */
#include "logic/games/game_folder.h"

#include "logic/core/app_state.h"
#include "logic/core/line_file.h"
#include "logic/games/game_names.h"

#include <cstdio>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The paths below may hold bytes that are not the file system's text (the raw
// old names), so they go to the system as bytes.
bool isFolder(const std::string& path) {
    struct stat info {};
    // lstat does not follow a link, so a link to a folder counts as no folder and is never merged
    // into.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    return names;
}

// Moves `from` to `to` when `to` does not exist; a folder present under both
// receives the entries it lacks. Says what happened, or nothing.
std::string adopt(const std::string& from, const std::string& to) {
    if (!pathExists(from))
        return {};
    const std::string shownFrom = "\"" + from + "\"", shownTo = "\"" + to + "\"";
    // Nothing exists under the new name, so the whole old file or folder is renamed in one step.
    if (!pathExists(to))
        return ::rename(from.c_str(), to.c_str()) == 0
                   ? "Renamed " + shownFrom + " to " + shownTo + ". "
                   : "Could not rename " + shownFrom + " to " + shownTo +
                         "; it was left as it is. ";
    if (isFolder(from) && isFolder(to)) {
        int moved = 0;
        for (const std::string& entry : entries(from))
            if (!pathExists(to + "/" + entry) &&
                ::rename((from + "/" + entry).c_str(), (to + "/" + entry).c_str()) == 0)
                ++moved;
        // The old folder is removed only once nothing is left in it.
        const bool emptied = entries(from).empty() && ::rmdir(from.c_str()) == 0;
        std::string said;
        if (moved > 0)
            said = "Moved " + std::to_string(moved) + " file(s) from " + shownFrom + " to " +
                   shownTo + ". ";
        if (!emptied)
            said += "Files of the same names in both were kept in " + shownFrom + ". ";
        return said;
    }
    // Any other pair, such as a file beside a folder or two history files, is left as it is.
    return "Kept " + shownFrom + " beside " + shownTo + ", which is the one in use. ";
}

} // namespace

GameFolder::GameFolder(const std::string& appDir, const std::string& gameName)
    : GameFolder(appDir, FileName{gameName.empty() ? std::string() : gameFileNameOf(gameName)}) {}

GameFolder::GameFolder(const std::string& appDir, FileName fileName)
    : appDir_(appDir), fileName_(std::move(fileName.text)),
      folder_(fileName_.empty() ? std::string() : appDir_ + fileName_ + "/") {}

std::vector<GameFolder> GameFolder::oldFoldersOf(const std::string& appDir,
                                                 const std::string& gameName) {
    std::vector<GameFolder> folders;
    for (const std::string& old : oldGameFileNames(gameName))
        folders.push_back(GameFolder(appDir, FileName{old}));
    return folders;
}

GameFolder gameFolderOf(const AppState& state) {
    return GameFolder(state.appDir, state.gameName);
}

std::string adoptOldGameFiles(const std::string& appDir, const std::string& name) {
    const GameFolder game(appDir, name);
    std::string said;
    for (const GameFolder& old : GameFolder::oldFoldersOf(appDir, name)) {
        said += adopt(old.history(), game.history());
        said += adopt(old.folderPath(), game.folderPath());
    }
    // Every sentence adopt returns ends in ". ", so this drops only the last trailing space.
    if (!said.empty())
        said.pop_back();
    return said;
}
