// LotterySet.ini read at start-up and by the command line: whatever it holds,
// the game folder is one folder right inside the program folder and the digit
// count is 3 or 4; the command line takes the same game or refuses.
#include "fuzz_support.h"
#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/file_names.h"
#include "logic/core/line_file.h"
#include "logic/games/game_folder.h"
#include "logic/games/lottery_set.h"

#include <QTemporaryDir>

#include <unistd.h>

namespace {

struct Folder {
    QTemporaryDir temp;
    std::string appDir = localPath(temp.path()) + "/";
    Folder() {
        writeLines(appDir + "R3O4 Lottery USA.ini",
                   {"Games", "../Up |P3", "NJ Pick 3 |P3", "NJ Pick 4 |P4"});
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    // Written plainly: the atomic writer's sync would make each run a disk wait.
    std::FILE* settings = std::fopen((folder.appDir + "LotterySet.ini").c_str(), "wb");
    FUZZ_CHECK(settings && std::fwrite(data, 1, size, settings) == size);
    std::fclose(settings);
    AppState state;
    state.appDir = folder.appDir;
    try {
        loadLotterySet(state, nullptr);
    } catch (const FileError&) {
        return 0; // a line is missing
    }
    const GameFolder game = gameFolderOf(state);
    if (!game.isGame())
        return 0;
    FUZZ_CHECK(state.digitCount == 3 || state.digitCount == 4);
    FUZZ_CHECK(game.folder() == folder.appDir + game.fileName() + "/");
    const std::string& file = game.fileName();
    FUZZ_CHECK(!file.empty() && file != "." && file != "..");
    FUZZ_CHECK(file.find('/') == std::string::npos && file.find('\0') == std::string::npos);
    ::rmdir(game.folder().c_str());
    try {
        const AppState command = gameOfCommand(folder.appDir, std::nullopt);
        FUZZ_CHECK(command.gameName == state.gameName && command.digitCount == state.digitCount);
    } catch (const AppError&) {
        // refused: the windows put another game in its place
    }
    return 0;
}
