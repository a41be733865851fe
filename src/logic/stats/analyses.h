#pragma once

#include "logic/games/drawing_range.h"
#include "logic/stats/skip_tally.h"
#include "logic/stats/stats_table.h"
#include "logic/store/table_fill.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <string>
#include <vector>

class TableFill;

// The statistics pages' analyses. Each appends its rows to a fill that the
// refresh has just started on the page's table; a drawing whose digits are not
// decimal digits stops the run with the conversion error, and the rows stored
// before it stay.

// Digit k (0 = most significant) of a number text such as " 1 2 3": the
// character after the k-th blank. Throws ConvertError when it is not a digit
// (or is missing).
int drawingDigit(const std::string& numberText, int k);
// All digitCount digits, most significant first.
std::vector<int> drawingDigits(const std::string& numberText, int digitCount);

// Column prefixes of the distribution blocks: Hu, Te, Un, preceded by Th in Pick-4.
std::vector<QString> distributionPrefixes(int digitCount);

// Each stored page is computed once into a grid of values under its table's
// column names (ComputeX appends the rows one by one, so a failure leaves the
// rows before it in the grid); AnalyzeX stores that grid in the fill, and the
// page's text (pattern_pages.h) shows the same grid.

// Stores the grid's rows in the fill, each cell under its column, looked up by
// name when first written: a missing column stops the fill there.
void storeValueGrid(TableFill& fill, const ValueGrid& grid);

// "Number Distribute": one row per drawing, "Date" and, per position, the digit
// in its own column of the position's block (Hu3 = 3), every other column empty.
std::vector<QString> distributionColumns(int digitCount);
void computeDistribution(ValueGrid& grid, const DrawingRange& range, int digitCount);
void analyzeDistribution(TableFill& fill, const DrawingRange& range, int digitCount);

// The columns of "BaseAnalyze" in stored order; the filter graph buttons address
// them by index.
const std::vector<QString>& baseAnalyzeColumns();
// One row of "BaseAnalyze": date, number text unchanged, then the ten measures.
std::vector<QVariant> baseAnalyzeRow(const std::string& date, const std::string& numberText,
                                     int digitCount);
void computeBase(ValueGrid& grid, const DrawingRange& range, int digitCount);
void analyzeBase(TableFill& fill, const DrawingRange& range, int digitCount);

// The columns of "AC": "Date", "Drawings", "AC Value".
const std::vector<QString>& acColumns();
std::vector<QVariant> acRow(const std::string& date, const std::string& numberText, int digitCount);
void computeAC(ValueGrid& grid, const DrawingRange& range, int digitCount);
void analyzeAC(TableFill& fill, const DrawingRange& range, int digitCount);

// "Number Frequency": one row per digit 0 to 9 with, per position, how many
// drawings of the range hold the digit there and its share ("12.50%"), then its
// skips. Pick-3 leaves the Thousand columns empty; an empty range gives counts of
// 0, "0.00%" and skips of 0.
struct FrequencyRow {
    int number = 0;
    // Per position, Thousand first; Pick-3 leaves index 0 at 0 and unused.
    int count[4] = {0, 0, 0, 0};
    DigitSkips skips[4];
};
std::vector<FrequencyRow> numberFrequencies(const DrawingRange& range, int digitCount);
// The digits with the longest current skip at `position` (Thousand = 0), every
// one of them on a tie; none where the longest is 0 (an empty range or a
// position the game does not have).
std::vector<int> longestCurrentSkipDigits(const std::vector<FrequencyRow>& rows, int position);
// The same from the current skips of one position, indexed by digit.
std::vector<int> longestCurrentSkipDigits(const std::vector<int>& currentSkips);
// The page's text of an average skip: one decimal ("9.3"), empty without value.
QString averageSkipText(const std::optional<int>& tenths);
// The columns of "NumbersFrequency" in stored order, and whether the grid shows
// one for the game (Pick-3 has no Thousand position).
const std::vector<QString>& frequencyColumns();
bool frequencyColumnShown(const QString& column, int digitCount);
// One row of "NumbersFrequency" in the order of frequencyColumns(); the
// Thousand cells of Pick-3 and averages without value are empty.
std::vector<QVariant> frequencyValues(const FrequencyRow& row, int total, int digitCount);
// The grid of "NumbersFrequency" (columns frequencyColumns()) from the rows.
void computeFrequency(ValueGrid& grid, const std::vector<FrequencyRow>& rows, int total,
                      int digitCount);
void analyzeFrequency(TableFill& fill, const DrawingRange& range, int digitCount);

// The position names, Thousand first.
inline const char* const kPositionNames[4] = {"Thousand", "Hundred", "Ten", "Units"};

// count / total as a percentage with two decimals and "%": the ratio in single
// precision times 100, printed with "%.2f" ("6.67%"); "0.00%" when total is 0.
QString percentText(int count, int total);
