#pragma once

#include "logic/filters/filter_set.h"
#include "logic/games/drawing_history.h"

#include <string>
#include <vector>

// The checked filters run, with their current texts, over drawings of the past
// as if each drawing were a ticket: how many of them each filter, and the whole
// set, would have kept.
struct BackTestResult {
    std::string formatError;  // the first bad filter's own message; nothing was tested
    std::string from, to;     // the dates of the span's first and last drawings
    size_t drawings = 0;      // drawings in the span
    std::vector<int> filters; // the checked metric filters tested, in run order
    std::vector<size_t> kept; // per entry of `filters`, the drawings it keeps
    size_t keptBySet = 0;     // the drawings every tested filter keeps
    // The same over every combination of the game (1,000 or 10,000): a filter
    // has an edge only if it keeps a larger share of the drawings than of these.
    size_t combinations = 0;
    std::vector<size_t> keptCombinations; // per entry of `filters`
    size_t combinationsBySet = 0;
    // "Delete Drawings:" was checked: it is left out, since over its own span it
    // would remove every drawing.
    bool deleteDrawingsLeftOut = false;

    struct Removal {
        std::string date;
        std::string number;       // the drawing's number part as written
        std::vector<int> filters; // the filters that remove it, in run order
    };
    std::vector<Removal> removed; // in file order

    // The drawings filters[i] keeps, out of the span's size.
    size_t keptBy(int filter) const;
};

// Reads nothing but `history`. A drawing of the span that is not a number list,
// or too short for a checked position filter, throws ConvertError naming it.
BackTestResult backTestFilters(const FilterControls& controls, const DrawingHistory& history,
                               int digitCount);
// Over the newest `newest` drawings of the history file of the controls' draw
// (all of them when it holds fewer), read once: Test Filters' span, which follows the history as it
// grows. A missing file is an empty span. A span line that is not a drawing of
// the game throws ConvertError naming the file, the line number and the line.
inline constexpr size_t kBackTestDrawings = 100;
BackTestResult backTestNewest(const FilterControls& controls, const std::string& historyPath,
                              int digitCount, size_t newest = kBackTestDrawings);

// The kept count as the report gives it: "27/30".
std::string backTestKeptText(size_t kept, size_t drawings);
// The figure beside a filter, in the room of "999/999": the kept count up to
// that many drawings, else the share kept in whole percent, rounded down so
// that only a filter that keeps all shows "100%".
std::string backTestFigure(size_t kept, size_t drawings);
inline constexpr const char* kWidestBackTestFigure = "999/999";
// Whether a filter that keeps `kept` of `drawings` removes more than a third.
bool backTestRemovesMuch(size_t kept, size_t drawings);

// The share of combinations the set keeps beside the share of drawings, in
// words: within chance (no edge), or beyond it either way, judged by how far
// the drawings' share lies from the combinations' in standard errors (2).
std::string edgeVerdict(size_t keptDrawings, size_t drawings, size_t keptCombinations,
                        size_t combinations);

// The result as the text the player reads and copies.
std::string backTestReport(const BackTestResult& result);
