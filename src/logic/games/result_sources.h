#pragma once

#include "logic/core/line_file.h"

#include <optional>
#include <string>

// Where a game's results are fetched from: "Result Sources.ini" beside the
// catalogue, a plain file the player may edit. One game a line:
//   NJ Pick-3 Evening | https://example.org/nj-pick3.csv | draw=Evening
// the game's name as the catalogue writes it, the address (http, https or
// file), then the importer's options, each "file-game=VALUE" or "draw=VALUE"
// (a draw time or "all"). Lines starting with '#' and empty lines are notes.
struct ResultSource {
    std::string game;
    std::string address;
    std::optional<std::string> fileGame;
    std::optional<std::string> draw;
};

inline constexpr const char* kResultSourcesFile = "Result Sources.ini";

// The source of `game` in the lines of the sources file `path` (named in
// messages); none when no line names the game. A line that is not a source
// throws FileError naming the file, the line number, the line and what is
// wrong, as every broken line of the program's files is named.
std::optional<ResultSource> findResultSource(const std::string& path, const Lines& lines,
                                             const std::string& game);

// The source of `game` in the sources file of the working folder `appDir`;
// none when there is no such file or line.
std::optional<ResultSource> resultSourceOf(const std::string& appDir, const std::string& game);

// Whether an address is one the program fetches: http://, https:// or file://
// followed by something.
bool isResultAddress(const std::string& address);
