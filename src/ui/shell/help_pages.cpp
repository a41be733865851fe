#include "ui/shell/help_pages.h"

#include "logic/stats/stats_pages.h"

std::string manualFolder(const std::string& appDir) {
    return appDir + "manual/";
}

namespace {

// The page of each topic, in the order of HelpTopic; none for a statistics
// page's topic, whose page the table of statistics pages names.
const char* const kPages[kHelpTopicCount] = {
    "index.html",                // Contents
    "getting-started.html",      // GettingStarted
    "games.html",                // Games
    "games.html#add-game",       // AddGame
    "history.html",              // History
    "history.html#one-drawing",  // OneDrawing
    "history.html#import",       // Import
    "statistics.html",           // Statistics
    nullptr,                     // NumberDistribution
    nullptr,                     // BaseAnalysis
    nullptr,                     // ACAnalysis
    nullptr,                     // NumberFrequency
    nullptr,                     // Patterns
    "graph.html",                // Graph
    "tickets.html",              // Tickets
    "filters.html",              // Filters
    "filters.html#test",         // TestFilters
    "delete-drawings.html",      // deleteDrawings
    "winning.html",              // CheckWinning
    "winning.html#result",       // WinningResult
    "tickets.html#add-a-ticket", // AddTicket
    "printing.html",             // Printing
    "winning.html#plays",        // Plays
};

} // namespace

std::string helpPageFor(std::optional<HelpTopic> topic) {
    if (!topic)
        return kContentsPage;
    if (const char* page = kPages[int(*topic)])
        return page;
    // A statistics page's topic: the manual page its table names (the pages of
    // patterns share one).
    for (const StatsPageInfo& info : statsPages())
        if (statsPageTopic(info.kind) == *topic)
            return info.help;
    return kContentsPage;
}

std::vector<std::string> helpPagesOfWindows() {
    std::vector<std::string> pages;
    for (int topic = 0; topic < kHelpTopicCount; ++topic)
        pages.push_back(helpPageFor(HelpTopic(topic)));
    return pages;
}

std::string helpPageFile(const std::string& page) {
    return page.substr(0, page.find('#'));
}

std::string missingManualMessage(const std::string& path) {
    return "The manual page " + path +
           " is missing. Lay out the program folder again (./run or scripts/layout) to "
           "restore the manual.";
}
