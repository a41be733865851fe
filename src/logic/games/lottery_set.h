#pragma once

#include "logic/core/app_state.h"

#include <functional>
#include <optional>
#include <string>

// What LotterySet.ini says of the current game: line 1 its name, line 2 its
// digit count, each as the file holds it and none when the file has no such
// line. Every reader of the file reads it through readLotterySetting; the
// windows (loadLotterySet) and the command line (gameOfCommand) hold its lines
// to the same rules.
struct LotterySetting {
    bool exists = false;               // the file is there
    std::optional<std::string> name;   // line 1
    std::optional<std::string> digits; // line 2
};

// Reads the file at `path`; a missing file holds no line. Throws FileError
// naming the path when the file is there but cannot be read.
LotterySetting readLotterySetting(const std::string& path);

// Reads LotterySet.ini into `state`. A missing file changes nothing. Each field
// is set as soon as its line has been read, so a file of one line sets the
// caption and the game's name and then throws FileError for the missing line.
// A line 2 that is not an integer gives 3. A name that cannot be a game
// (gameNameProblem) or a digit count other than 3 or 4 is never used: the
// first game of the catalogue takes its place (no game when there is none),
// and the returned text says so. Files of the game kept under its old file
// name are adopted (adoptOldGameFiles), and the text says that too. Creates
// the game's folder when missing (silently ignoring a failure). The text is in
// the file system's encoding; empty when there is nothing to say.
std::string loadLotterySet(AppState& state,
                           const std::function<void(const std::string&)>& setCaption);

// The game a command without a window acts on, held to the rules the windows
// hold LotterySet.ini to: the catalogue's game `name` (trimmed), or else the
// current game of LotterySet.ini. Where the windows would put the catalogue's
// first game in place of a name that cannot be a game or a digit count other
// than 3 or 4, this throws AppError with the same words: a command never acts
// on a game the user did not name. A missing or short LotterySet.ini and a name
// the catalogue does not hold throw too. Files kept under the game's old file
// name are adopted, as a window's load adopts them.
AppState gameOfCommand(const std::string& appDir, const std::optional<std::string>& name);

// The current game's name as LotterySet.ini holds it; empty when it holds none.
std::string currentGameName(const AppState& state);
