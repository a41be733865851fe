#pragma once

#include "ui/widgets/help_topic.h"

#include <optional>
#include <string>
#include <vector>

// The player's manual: HTML pages in the "manual" folder of the program folder.

// appDir + "manual/".
std::string manualFolder(const std::string& appDir);

inline constexpr const char* kContentsPage = "index.html";

// The page that explains a topic, the contents for none. A page may carry an
// anchor ("tickets.html#add-a-ticket").
std::string helpPageFor(std::optional<HelpTopic> topic);

// Every page the windows open with F1.
std::vector<std::string> helpPagesOfWindows();

// The file of a page: the part before any "#".
std::string helpPageFile(const std::string& page);

// Said when the manual or one of its pages is not in the program folder.
std::string missingManualMessage(const std::string& path);
