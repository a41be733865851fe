#include "ui/shell/help_pages.h"

#include "logic/stats/stats_pages.h"

#include <iterator>

std::string manualFolder(const std::string& appDir) {
    return appDir + "manual/";
}

namespace {

// The page of each topic, in the order of HelpTopic; a statistics page's own
// topic is the one its entry in the table of pages names.
const char* const kPages[kHelpTopicCount] = {
    "index.html",                                    // Contents
    "getting-started.html",                          // GettingStarted
    "games.html",                                    // Games
    "games.html#add-game",                           // AddGame
    "history.html",                                  // History
    "history.html#one-drawing",                      // OneDrawing
    "history.html#import",                           // Import
    "statistics.html",                               // Statistics
    statsPageInfo(StatsPageKind::Distribution).help, // NumberDistribution
    statsPageInfo(StatsPageKind::Base).help,         // BaseAnalysis
    statsPageInfo(StatsPageKind::AC).help,           // ACAnalysis
    statsPageInfo(StatsPageKind::Frequency).help,    // NumberFrequency
    statsPageInfo(StatsPageKind::Pairs).help,        // Patterns
    "graph.html",                                    // Graph
    "tickets.html",                                  // Tickets
    "filters.html",                                  // Filters
    "filters.html#test",                             // TestFilters
    "delete-drawings.html",                          // deleteDrawings
    "winning.html",                                  // CheckWinning
    "winning.html#result",                           // WinningResult
    "tickets.html#add-a-ticket",                     // AddTicket
    "printing.html",                                 // Printing
    "winning.html#plays",                            // Plays
};

} // namespace

std::string helpPageFor(std::optional<HelpTopic> topic) {
    return topic ? kPages[int(*topic)] : kContentsPage;
}

std::vector<std::string> helpPagesOfWindows() {
    return {std::begin(kPages), std::end(kPages)};
}

std::string helpPageFile(const std::string& page) {
    return page.substr(0, page.find('#'));
}

std::string missingManualMessage(const std::string& path) {
    return "The manual page " + path +
           " is missing. Lay out the program folder again (./run or scripts/layout) to "
           "restore the manual.";
}
