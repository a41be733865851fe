#pragma once

#include <string>
#include <vector>

struct AppState;

// Every file a game keeps, named from the game's name and the program folder
// here and nowhere else: its history, the copy a load keeps of it, and its own
// folder with the ticket lists, the digit selection, the filters and the print
// file. A folder of no game (an empty name) keeps today's paths of an unloaded
// game: the history "<AppDir>DATA/.dat" and the folder's files without a folder.
class GameFolder {
public:
    GameFolder(const std::string& appDir, const std::string& gameName);

    // The folders the game's files had under its old file names (oldGameFileNames).
    static std::vector<GameFolder> oldFoldersOf(const std::string& appDir,
                                                const std::string& gameName);

    bool isGame() const { return !fileName_.empty(); }
    const std::string& fileName() const { return fileName_; }

    // "<AppDir>DATA/<file name>.dat" and the copy "Load" keeps of it.
    std::string history() const { return appDir_ + "DATA/" + fileName_ + ".dat"; }
    std::string historyBackup() const { return history() + ".bak"; }

    // "<AppDir><file name>/", with its '/'; folderPath() is the folder itself.
    const std::string& folder() const { return folder_; }
    std::string folderPath() const { return appDir_ + fileName_; }

    std::string tickets() const { return folder_ + "Tickets.Tkt"; }
    std::string checkWinningTickets() const { return folder_ + "CheckWinningTickets.Tkt"; }
    std::string selection() const { return folder_ + "Sel_Number.ini"; }
    std::string filters() const { return folder_ + "Filters.Flt"; }
    std::string printFile() const { return folder_ + "print.txt"; }
    // The player's plays and the drawings each was checked against.
    std::string plays() const { return folder_ + "Plays.txt"; }

private:
    struct FileName {
        std::string text;
    };
    GameFolder(const std::string& appDir, FileName fileName);

    std::string appDir_;
    std::string fileName_;
    std::string folder_;
};

// The files of the game `state` has loaded (AppState::gameName).
GameFolder gameFolderOf(const AppState& state);

// Renames the game's history and folder from an old file name to its file
// name, where the new one does not exist yet; a folder that exists under both
// gets the old folder's files it lacks. Nothing is removed or overwritten.
// Returns what was done and what was left, one sentence each, in the file
// system's encoding; empty when there was nothing to do.
std::string adoptOldGameFiles(const std::string& appDir, const std::string& name);
