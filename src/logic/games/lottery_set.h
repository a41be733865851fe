#pragma once

#include <functional>
#include <optional>
#include <string>

struct AppState;

// What LotterySet.ini says of the current game: line 1 its name, line 2 its
// digit count, each as the file holds it and none when the file has no such
// line. Every reader of the file reads it through ReadLotterySetting and keeps
// its own rules for what the lines may hold.
struct LotterySetting {
    bool exists = false;               // the file is there
    std::optional<std::string> name;   // line 1
    std::optional<std::string> digits; // line 2
};

// Reads the file at `path`; a missing file holds no line. Throws FileError
// naming the path when the file is there but cannot be read.
LotterySetting ReadLotterySetting(const std::string& path);

// Reads LotterySet.ini into `state`. A missing file changes nothing. Each field
// is set as soon as its line has been read, so a file of one line sets the
// caption and the game's name and then throws FileError for the missing line.
// A line 2 that is not an integer gives 3. A name that cannot be a game
// (GameNameProblem) or a digit count other than 3 or 4 is never used: the
// first game of the catalogue takes its place (no game when there is none),
// and the returned text says so. Files of the game kept under its old file
// name are adopted (AdoptOldGameFiles), and the text says that too. Creates
// the game's folder when missing (silently ignoring a failure). The text is in
// the file system's encoding; empty when there is nothing to say.
std::string LoadLotterySet(AppState& state,
                           const std::function<void(const std::string&)>& setCaption);

// The current game's name as LotterySet.ini holds it; empty when it holds none.
std::string CurrentGameName(const AppState& state);
