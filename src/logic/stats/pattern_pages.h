#pragma once

#include "logic/games/drawing_range.h"
#include "logic/stats/analyses.h"
#include "logic/stats/stats_pages.h"
#include "logic/stats/stats_table.h"

#include <string>
#include <vector>

// The pages of the patterns players track, each figure beside what chance
// alone gives. A drawing whose digits are not decimal digits throws
// ConvertError. Expected counts are n times the category's chance; the
// z-score divides the count's distance from it by the binomial standard
// deviation. A count and its z are marked where its exact binomial tail is
// rarer than the page promises (countDeviation, over all the page's counts);
// the longest current skip of each skip column is marked where some category
// of the page staying away that long is (someSkipChance). Where none of the
// page's tests can be judged, nothing is marked and the page says so.

// "Pairs": the 100 front pairs (first two digits), back pairs (last two) and,
// in Pick-3, split pairs (first and last): count, expected, z, current skip
// with its chance, longest and average skip.
StatsPage pairsPage(const DrawingRange& range, int digitCount);

// The box of a drawing: its digits in ascending order; its type by how its
// digits repeat, with the number of straights it holds.
struct BoxType {
    const char* name; // "6-way", "3-way", "Triple"; "24-way", "12-way", "6-way", "4-way", "Quad"
    int ways;         // straights per box: 6, 3, 1; 24, 12, 6, 4, 1
};
// Every box in ascending order ("000", "001", ..., "999"): 220 for Pick-3, 715 for Pick-4.
std::vector<std::string> boxes(int digitCount);
BoxType boxTypeOf(const std::string& box);
// The types of the game, from the most ways to the fewest.
std::vector<BoxType> boxTypes(int digitCount);
// "Boxes": each box with its type, count, expected, z and skips; then the
// types' summary (boxes, straights, count, expected, z).
StatsPage boxesPage(const DrawingRange& range, int digitCount);

// How many straights have the digit sum s (0 to 9 x digitCount), and the root
// sum r (0 for 0 alone, else 1 to 9: the sum's digits added until one is left).
std::vector<long> sumWays(int digitCount);
int rootSum(int sum);
std::vector<long> rootSumWays(int digitCount);
// "Sums": each sum, then each root sum, with its straights, count, expected, z and skips.
StatsPage sumsPage(const DrawingRange& range, int digitCount);

// The four stored pages as text, with the titles their grids show: the same
// row functions fill their tables. "Number Frequency" gets one test per position.
StatsPage distributionPage(const DrawingRange& range, int digitCount);
StatsPage basePage(const DrawingRange& range, int digitCount);
StatsPage acPage(const DrawingRange& range, int digitCount);
StatsPage frequencyPage(const DrawingRange& range, int digitCount);
// The tests of "Number Frequency": are the digits of each position even?
std::vector<StatsVerdict> frequencyVerdicts(const std::vector<FrequencyRow>& rows, int digitCount);
// What "Number Frequency" shows beside chance, under its stored grid: one row
// per digit with, per position, the count's expected value (a tenth of the
// range), its z-score and the chance of its current skip (0.9 to the power of
// the skip); then the tests of each position. Over no drawings, noDrawingsPage
// of it.
StatsPage frequencyChancePage(const std::vector<FrequencyRow>& rows, int total, int digitCount);

// A page as a span without drawings shows it: its grids' titles without rows,
// no tests, and kNoDrawingsNote.
StatsPage noDrawingsPage(StatsPage page);

// The page of `kind` over `range`, as its entry in the table of pages builds it;
// over an empty range, noDrawingsPage of it. The window and --stats show a
// page through it.
StatsPage buildStatsPage(StatsPageKind kind, const DrawingRange& range, int digitCount);
