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

// What a page promises: of pages over fair drawings, at most 1 in 100 shows
// any mark (a coloured count, a test called uneven or too even, a marked
// skip). The page shares that chance out evenly between its three kinds of
// mark, and each kind between the counts, tests or skips it looks at, so the
// promise holds however many a page shows.
inline constexpr double kPageAlarm = 0.01;
inline constexpr double kKindAlarm = kPageAlarm / 3;
inline constexpr const char* kPageAlarmText = "1 in 100 fair pages would show a cell this far out";
inline constexpr const char* kTooFewText = "Too few drawings to judge";

// The chance that a binomial (n, p) count comes out at least, or at most, x:
// exact sums of the binomial terms.
double binomialUpperTail(long x, long n, double p);
double binomialLowerTail(long x, long n, double p);

// How a count of chance p over n drawings stands when a page looks at `cells`
// such counts: Above or Below only where its tail is at most
// kKindAlarm / (2 cells), so that over fair drawings all the page's counts
// together are marked at most kKindAlarm of the time.
enum class Deviation { None, Above, Below };
Deviation countDeviation(long count, long n, double p, int cells);

// Pearson's chi-square test of observed counts against the chances of their
// categories (which add up to 1). The test holds only where every expected
// count is at least kMinExpected: categories are taken in order of their
// chance, the least likely first, and merged into groups until each group
// expects that many; what is left at the end joins the last group. Degrees of
// freedom are the groups less one; with fewer than two groups (too few
// drawings) the test is not judged.
inline constexpr double kMinExpected = 5.0;
struct ChiSquareTest {
    long drawings = 0;
    double statistic = 0;
    int degrees = 0;   // 0: not judged
    double p = 1;      // the chance of a statistic at least this large
    double lowerP = 1; // the chance of one at most this large

    bool judged() const { return degrees > 0; }
};
ChiSquareTest chiSquare(const std::vector<long>& observed, const std::vector<double>& chances);

// What a test of a page with `tests` tests says: uneven or more even than
// chance only where its tail is at most kKindAlarm / (2 tests). More even is
// judged only over at least kEvenDegrees degrees of freedom: the statistic of
// a table of fewer groups takes too few values for its lower tail to hold (two
// groups exactly as expected, a common sight, give 0).
inline constexpr int kEvenDegrees = 5;
enum class Evenness { TooFew, Consistent, LessEven, MoreEven };
Evenness evenness(const ChiSquareTest& test, int tests);

// (observed - n p) / sqrt(n p (1 - p)); 0 when the deviation is 0 (n = 0, p = 0 or 1).
double zScore(long observed, long n, double p);

// The chance that a category of chance p per drawing stays away at least
// `skip` drawings in a row: (1 - p) to the power of the skip.
double skipChance(int skip, double p);
// The chance that some category of a page, of the `chances` given, has stayed
// away at least `skip` drawings: at most the sum of their skip chances (the
// union bound, close where it matters, where it is small), and at most 1.
double someSkipChance(int skip, const std::vector<double>& chances);

// One decimal, halves rounded away from zero ("2.25" -> "2.3", "-2.25" -> "-2.3").
QString oneDecimal(double value);
// n * ways / outOf with one decimal, halves up, computed exactly in integers.
QString expectedText(long n, long ways, long outOf);
// A chance as a percentage with one decimal ("34.9%").
QString chanceText(double chance);
// 17872 -> "17,872".
QString groupedNumber(long n);
// The p-value as the verdict line shows it: two decimals, three below 0.01 and
// above 0.99, "< 0.001" and "> 0.999" beyond.
QString pValueText(double p);
// The p-value with three decimals, as the tests' rows give it.
QString pValue3(double p);

// The verdict on a test of a page with `tests` tests (evenness): "Over 17,872
// drawings the digits of the Hundred position are consistent with chance (p =
// 0.41)"; "... are less even than chance gives (p < 0.001)"; "... are more
// even than chance usually gives (p > 0.999)"; "Too few drawings to judge the
// sums against chance (8 drawings)"; with no drawings "No drawings in the
// range to test the sums against chance".
QString verdictText(const QString& subject, const ChiSquareTest& test, int tests);
