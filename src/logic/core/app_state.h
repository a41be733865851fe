#pragma once

#include <string>

// The process-wide state: where the program lives and which game is current.
// Only loadLotterySet writes the game fields.
struct AppState {
    std::string appDir;   // folder of the executable, ending with '/'
    std::string gameName; // the current game's name, empty when none: its files are gameFolderOf
    int digitCount = 0;   // 3 for Pick-3, 4 for Pick-4

    std::string settingsPath() const { return appDir + "LotterySet.ini"; }
    std::string catalogPath() const { return appDir + "R3O4 Lottery USA.ini"; }
    std::string storePath() const { return appDir + "r3o4data.mdb"; }
};

// The one instance for the running program.
AppState& appState();

inline constexpr const char* kAppTitle = "Zarvento For R3O4";
inline constexpr const char* kDesignedCaption = "Zarvento For R3O4 V4.0";
inline constexpr const char* kLoadedCaptionPrefix = "Zarvento For R3O4 V5.0 --";
