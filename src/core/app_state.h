#pragma once

#include <functional>
#include <string>

// The process-wide state: where the program lives and which game is current.
// Only loadLotterySet writes the game fields.
struct AppState {
    std::string AppDir;       // folder of the executable, ending with '/'
    std::string GameFileName; // the game name's file name (GameFileNameOf)
    int DigitCount = 0;       // 3 for Pick-3, 4 for Pick-4
    std::string GameDir;      // AppDir + GameFileName + '/'

    std::string settingsPath() const { return AppDir + "LotterySet.ini"; }
    std::string catalogPath() const { return AppDir + "R3O4 Lottery USA.ini"; }
    std::string storePath() const { return AppDir + "r3o4data.mdb"; }
    std::string historyPath() const { return AppDir + "DATA/" + GameFileName + ".dat"; }
    std::string updaterPath() const { return AppDir + "data update.exe"; }
};

// The one instance for the running program.
AppState& appState();

inline constexpr const char* kAppTitle = "Zarvento For R3O4";
inline constexpr const char* kDesignedCaption = "Zarvento For R3O4 V4.0";
inline constexpr const char* kLoadedCaptionPrefix = "Zarvento For R3O4 V5.0 --";

// Reads LotterySet.ini into `state`. A missing file changes nothing. Each field
// is set as soon as its line has been read, so a file of one line sets the
// caption and GameFileName and then throws FileError for the missing line.
// A line 2 that is not an integer gives 3. A name that cannot be a game
// (GameNameProblem) or a digit count other than 3 or 4 is never used: the
// first game of the catalogue takes its place (no game when there is none),
// and the returned text says so. Files of the game kept under its old file
// name are adopted (AdoptOldGameFiles), and the text says that too. Creates
// GameDir when missing (silently ignoring a failure). The text is in the file
// system's encoding; empty when there is nothing to say.
std::string LoadLotterySet(AppState& state,
                           const std::function<void(const std::string&)>& setCaption);
