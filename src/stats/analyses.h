#pragma once

#include "stats/drawing_range.h"

#include <QString>
#include <QVariant>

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
int DrawingDigit(const std::string& numberText, int k);
// All digitCount digits, most significant first.
std::vector<int> DrawingDigits(const std::string& numberText, int digitCount);

// Column prefixes of the distribution blocks: Hu, Te, Un, preceded by Th in Pick-4.
std::vector<QString> DistributionPrefixes(int digitCount);

// "Number Distribute": one row per drawing, "Date" and, per position, the digit
// in its own column of the position's block (Hu3 = 3), every other column empty.
void AnalyzeDistribution(TableFill& fill, const DrawingRange& range, int digitCount);

// The columns of "BaseAnalyze" in stored order; the filter graph buttons address
// them by index.
const std::vector<QString>& BaseAnalyzeColumns();
// One row of "BaseAnalyze": date, number text unchanged, then the ten measures.
std::vector<QVariant> BaseAnalyzeRow(const std::string& date, const std::string& numberText,
                                     int digitCount);
void AnalyzeBase(TableFill& fill, const DrawingRange& range, int digitCount);

// The columns of "AC": "Date", "Drawings", "AC Value".
const std::vector<QString>& ACColumns();
std::vector<QVariant> ACRow(const std::string& date, const std::string& numberText, int digitCount);
void AnalyzeAC(TableFill& fill, const DrawingRange& range, int digitCount);

// "Number Frequency": one row per digit 0 to 9 with, per position, how many
// drawings of the range hold the digit there and its share ("12.50%"). Pick-3
// leaves the Thousand columns empty; an empty range gives counts of 0 and "0.00%".
struct FrequencyRow {
    int Number = 0;
    // Per position, Thousand first; Pick-3 leaves index 0 at 0 and unused.
    int Count[4] = {0, 0, 0, 0};
};
std::vector<FrequencyRow> NumberFrequencies(const DrawingRange& range, int digitCount);
void AnalyzeFrequency(TableFill& fill, const DrawingRange& range, int digitCount);

// The position names, Thousand first.
inline const char* const kPositionNames[4] = {"Thousand", "Hundred", "Ten", "Units"};

// count / total as a percentage with two decimals and "%": the ratio in single
// precision times 100, printed with "%.2f" ("6.67%"); "0.00%" when total is 0.
QString PercentText(int count, int total);
