#pragma once

#include <string>
#include <vector>

// The player's manual: HTML pages in the "manual" folder of the program folder.

// AppDir + "manual/".
std::string manualFolder(const std::string& appDir);

inline constexpr const char* kContentsPage = "index.html";

// The page that explains the window or control the user is in. `objectNames`
// are the object names from the focused widget outwards, through its window
// to the windows that own it; the first name the manual has a page for wins,
// and the contents answer when none has. A page may carry an anchor
// ("tickets.html#add-a-ticket").
std::string HelpPageFor(const std::vector<std::string>& objectNames);

// Every page the windows open with F1.
std::vector<std::string> HelpPagesOfWindows();

// The file of a page: the part before any "#".
std::string helpPageFile(const std::string& page);

// Said when the manual or one of its pages is not in the program folder.
std::string MissingManualMessage(const std::string& path);
