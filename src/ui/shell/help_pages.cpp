#include "ui/shell/help_pages.h"

#include <utility>

std::string manualFolder(const std::string& appDir) {
    return appDir + "manual/";
}

namespace {

// Object names of windows and of the areas inside them that have a page of
// their own. Areas come before their windows in the focus chain, so they win.
const std::pair<const char*, const char*> kPages[] = {
    {"frmHelp", "index.html"},
    {"frmMaim", "getting-started.html"},
    {"frmflash", "getting-started.html"},
    {"frmAbout", "getting-started.html"},
    {"frmSelectGame", "games.html"},
    {"frmAddGame", "games.html#add-game"},
    {"frmDrawings", "history.html"},
    {"FrmAddEdit", "history.html#one-drawing"},
    {"ImportResults", "history.html#import"},
    {"frmAnalyze", "statistics.html"},
    {"zsLMDTabSheet", "statistics.html#number-distribute"},
    {"baLMDTabSheet", "statistics.html#base-analyze"},
    {"acLMDTabSheet", "statistics.html#ac-analyze"},
    {"nfLMDTabSheet", "statistics.html#number-frequency"},
    {"frmChart", "graph.html"},
    {"frmTickets", "tickets.html"},
    {"LMDPageControl2", "filters.html"},
    {"GroupBox2", "delete-drawings.html"},
    {"CheckWinng", "winning.html"},
    {"frmWinningResult", "winning.html#result"},
    {"frmATicket", "tickets.html#add-a-ticket"},
    {"F_preset", "printing.html"},
};

} // namespace

std::string HelpPageFor(const std::vector<std::string>& objectNames) {
    for (const std::string& name : objectNames)
        for (const auto& [object, page] : kPages)
            if (name == object)
                return page;
    return kContentsPage;
}

std::vector<std::string> HelpPagesOfWindows() {
    std::vector<std::string> pages;
    for (const auto& entry : kPages)
        pages.push_back(entry.second);
    return pages;
}

std::string helpPageFile(const std::string& page) {
    return page.substr(0, page.find('#'));
}

std::string MissingManualMessage(const std::string& path) {
    return "The manual page " + path +
           " is missing. Lay out the program folder again (./run or scripts/layout) to "
           "restore the manual.";
}
