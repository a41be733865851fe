#pragma once

#include "logic/games/drawing_range.h"
#include "logic/stats/stats_table.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TableFill;

// The statistics pages: the one place that names each of them. The window's
// tabs, the frame's Statistics menu, the manual, the filters' graph buttons
// and the command line's --stats all read this table.

// The pages in tab order: the four stored pages, then the pages computed as text.
enum class StatsPageKind { Distribution, Base, AC, Frequency, Pairs, Boxes, Sums };
inline constexpr int kStatsPageCount = 7;

struct StatsPageInfo {
    StatsPageKind kind;
    const char* caption;     // the tab and the grid's hint: "Base Analyze"
    const char* name;        // on the command line: "base"
    const char* menuCaption; // the frame's Statistics menu: "Base Analyze...."
    const char* menuObject;  // the menu item's object name
    const char* menuHint;    // its status tip: "Open Base Analyze"
    // The result store's table of a stored page by the digit count; none for a
    // page computed as text.
    const char* table3;
    const char* table4;
    // The page of the manual that explains it.
    const char* help;
    // The graph of a column: the graph window's caption and the chart's title
    // prefix; none for a page without a graph of its columns.
    const char* graphCaption;
    // A filter's "Show Graph" opens the page.
    bool filtersUse;
    // The columns of the page's main grid, for a game of `digitCount` digits.
    std::vector<QString> (*columns)(int digitCount);
    // The page computed over `range`: every figure the window and --stats show.
    StatsPage (*build)(const DrawingRange& range, int digitCount);
    // A stored page's rows appended to the fill of its table; none for a page
    // computed as text.
    void (*store)(TableFill& fill, const DrawingRange& range, int digitCount);
};

const std::array<StatsPageInfo, kStatsPageCount>& statsPages();
const StatsPageInfo& statsPageInfo(StatsPageKind kind);
// The page the command line names ("pairs"); none for another name.
std::optional<StatsPageKind> statsPageNamed(std::string_view name);
// The command line's names of the pages, in tab order: "distribution", "base",
// "ac", "frequency", "pairs", "boxes", "sums".
const std::vector<std::string>& statsPageNames();
// A stored page: its rows go to a table of the result store.
bool isStoredPage(StatsPageKind kind);
// The store's table of a stored page ("disp3" / "disp4", "BaseAnalyze", "AC",
// "NumbersFrequency"); empty for a page computed as text.
QString storeTable(StatsPageKind kind, int digitCount);
