#pragma once

#include "logic/games/game_names.h"

#include <string>
#include <vector>

// Names a hand-edited file or a typed text may hold that must never become a path.
inline const std::vector<std::string> kHostileNames = {
    "../../../evil",
    "..",
    ".",
    "../x",
    "a/b",
    "a\\b",
    "x|y",
    "Y\r\nZZ Injected |P9",
    std::string("nul\0name", 8),
    "\t",
    "",
    "  ",
    "tab\tname",
    std::string("C1 \x85", 4),
    std::string(kMaxGameNameLength + 1, 'a'),
};
