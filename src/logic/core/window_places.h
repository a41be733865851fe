#pragma once

#include <optional>
#include <string>

// Where a window stood when it was last closed, so that it opens there again.
// Kept in kWindowPlacesFile in the program folder, one line a window:
// "name x y width height maximized" (maximized 0 or 1).
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool maximized = false;
};

inline constexpr const char* kWindowPlacesFile = "Windows.ini";

// The window's place; none when the file or its line is missing or unreadable,
// or the size is not a positive one.
std::optional<WindowPlace> readWindowPlace(const std::string& appDir, const std::string& name);

// Keeps the window's place, the other windows' lines as they are. A place is
// no data of the player's: a file that cannot be written is left as it is,
// without a word.
void saveWindowPlace(const std::string& appDir, const std::string& name, const WindowPlace& place);
