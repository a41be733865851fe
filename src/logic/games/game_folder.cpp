#include "logic/games/game_folder.h"

#include "logic/core/app_state.h"
#include "logic/games/game_names.h"

GameFolder::GameFolder(const std::string& appDir, const std::string& gameName)
    : GameFolder(appDir, FileName{gameName.empty() ? std::string() : GameFileNameOf(gameName)}) {}

GameFolder::GameFolder(const std::string& appDir, FileName fileName)
    : appDir_(appDir), fileName_(std::move(fileName.text)),
      folder_(fileName_.empty() ? std::string() : appDir_ + fileName_ + "/") {}

std::vector<GameFolder> GameFolder::OldFoldersOf(const std::string& appDir,
                                                 const std::string& gameName) {
    std::vector<GameFolder> folders;
    for (const std::string& old : OldGameFileNames(gameName))
        folders.push_back(GameFolder(appDir, FileName{old}));
    return folders;
}

GameFolder GameFolderOf(const AppState& state) {
    return GameFolder(state.AppDir, state.GameName);
}
