#pragma once

#include "logic/stats/chance.h"

#include <QString>
#include <QStringList>

#include <set>
#include <utility>
#include <vector>

// A statistics page as text: the window shows it and the command line writes
// it, so every figure comes from one place.

// How a cell stands out.
enum class CellMark {
    Above,       // more than kMarkSd standard deviations above what chance gives
    Below,       // more than kMarkSd standard deviations below
    LongestSkip, // the longest current skip of its column
};

// One grid: titles and rows of texts, with the cells that stand out.
struct StatsGrid {
    QString Name; // what the grid holds ("Sums"), for the tooltip and the command line
    QStringList Titles;
    std::vector<QStringList> Rows;
    // (row, column) of each marked cell.
    std::vector<std::pair<std::pair<int, int>, CellMark>> Marks;

    void mark(int row, int column, CellMark how) { Marks.push_back({{row, column}, how}); }
};

// A test of a whole table against chance, and what it says.
struct StatsVerdict {
    QString Subject; // "the front pairs"
    ChiSquareTest Test;
    QString text() const { return VerdictText(Subject, Test); }
};

// A page: its grids (the first is the main one) and its tests.
struct StatsPage {
    std::vector<StatsGrid> Grids;
    std::vector<StatsVerdict> Verdicts;
};

// The titles of the verdicts' own grid: "Test", "Drawings", "Chi-square",
// "Degrees of Freedom", "p", "Verdict".
StatsGrid VerdictGrid(const std::vector<StatsVerdict>& verdicts);

// The page as comma-separated values: each grid, titles first, the grids
// apart by one empty line, the verdicts' grid last when there are verdicts.
// A cell holding a comma or a quote is quoted; lines end with "\n".
std::string StatsPageCsv(const StatsPage& page);
