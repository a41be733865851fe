#pragma once

#include <QString>

#include <vector>

// What chance alone gives: expected counts, z-scores, the chi-square test of a
// whole table and the chance of a skip, with the texts the pages show.

// Q(a, x), the regularized upper incomplete gamma function, for a > 0, x >= 0.
double upperRegularizedGamma(double a, double x);
// The chance that a chi-square variable of `degrees` degrees of freedom comes
// out at least `statistic`.
double chiSquarePValue(double statistic, int degrees);

// Pearson's chi-square test of observed counts against the chances of their
// categories (which add up to 1): degrees of freedom are the categories less one.
struct ChiSquareTest {
    long drawings = 0;
    double statistic = 0;
    int degrees = 0;
    double p = 1;
};
ChiSquareTest chiSquare(const std::vector<long>& observed, const std::vector<double>& chances);

// (observed - n p) / sqrt(n p (1 - p)); 0 when the deviation is 0 (n = 0, p = 0 or 1).
double zScore(long observed, long n, double p);
// A cell is marked when it lies more than this many standard deviations from
// what chance gives.
inline constexpr double kMarkSd = 3.0;

// The chance that a category of chance p per drawing stays away at least
// `skip` drawings in a row: (1 - p) to the power of the skip.
double skipChance(int skip, double p);

// One decimal, halves rounded away from zero ("2.25" -> "2.3", "-2.25" -> "-2.3").
QString oneDecimal(double value);
// n * ways / outOf with one decimal, halves up, computed exactly in integers.
QString expectedText(long n, long ways, long outOf);
// A chance as a percentage with one decimal ("34.9%").
QString chanceText(double chance);
// 17872 -> "17,872".
QString groupedNumber(long n);
// The p-value as the verdict line shows it: two decimals, three below 0.01,
// "< 0.001" below that.
QString pValueText(double p);
// The p-value with three decimals, as the tests' rows give it.
QString pValue3(double p);

// The verdict on a chi-square test: uneven below kUnevenP, suspiciously even above kTooEvenP.
inline constexpr double kUnevenP = 0.01;
inline constexpr double kTooEvenP = 0.99;
// "Over 17,872 drawings the digits of the Hundred position are as even as
// chance gives (p = 0.41)"; "... are less even than chance gives (p = 0.004)";
// "... are more even than chance usually gives (p = 0.995)"; with no drawings
// "No drawings in the range to test the sums against chance".
QString verdictText(const QString& subject, const ChiSquareTest& test);
