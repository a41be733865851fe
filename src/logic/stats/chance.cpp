/*
 * Gives the statistical tests and the texts of the statistics pages. Regularized incomplete gamma
 * functions supply chi-square p-values, and binomial tails flag counts far from their expectation.
 * chiSquare merges sparse categories before testing. evenness turns a test into a verdict,
 * splitting kKindAlarm over the number of tests and both sides. The decimals, groupedNumber and
 * p-value helpers format numbers, rounding halves away from zero.
 */
#include "logic/stats/chance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Relative size at which a series term or a fraction step no longer changes the result.
constexpr double kEpsilon = 1e-15;
constexpr int kMaxSteps = 100000;

// P(a, x) by its series, for x < a + 1.
double lowerSeries(double a, double x) {
    // Terms follow term_n = term_(n-1) * x / (a + n), starting at 1/a; the loop stops once a term
    // falls below kEpsilon of the sum.
    double term = 1.0 / a, sum = term;
    for (int n = 1; n < kMaxSteps; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kEpsilon)
            break;
    }
    // The prefactor e^-x x^a / Gamma(a) is formed in logarithms so large a or x does not overflow.
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz), for x >= a + 1.
double upperFraction(double a, double x) {
    // Floor that keeps d and c from reaching zero and dividing by it.
    const double tiny = std::numeric_limits<double>::min() / kEpsilon;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < kMaxSteps; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        // The product has converged when a step changes it by less than kEpsilon.
        if (std::fabs(step - 1) < kEpsilon)
            break;
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

QString decimals(double value, int places) {
    // A figure computed without data has no digits to show.
    if (!std::isfinite(value))
        return QString();
    const double scale = std::pow(10.0, places);
    // Halves away from zero; the nudge keeps 2.25 (stored as 2.2499999...) a half.
    const double scaled = std::fabs(value) * scale;
    // Example with one place: 2.25 scales to 22.499..., and the nudge lifts the sum to at least
    // 23, so units is 23 and the text is "2.3".
    long long units = (long long)std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, scaled));
    QString digits = QString::number(units);
    // Pads so at least one digit stays before the point: 0.05 at one place gives units 1, padded
    // to "01", which becomes "0.1".
    while (digits.size() <= places)
        digits.prepend('0');
    QString text =
        places > 0 ? digits.left(digits.size() - places) + "." + digits.right(places) : digits;
    // The minus sign is dropped when the value rounds to zero, so -0.01 at one place reads "0.0".
    return (value < 0 && units != 0 ? "-" : "") + text;
}

} // namespace

double upperRegularizedGamma(double a, double x) {
    if (x <= 0)
        return 1.0;
    // Below a + 1 the series converges fast; above it the continued fraction does, and Q is taken
    // directly there to avoid cancellation.
    if (x < a + 1)
        return 1.0 - lowerSeries(a, x);
    return upperFraction(a, x);
}

double chiSquarePValue(double statistic, int degrees) {
    if (degrees <= 0)
        return 1.0;
    // A chi-square with k degrees has upper tail Q(k/2, s/2).
    return upperRegularizedGamma(degrees / 2.0, statistic / 2.0);
}

namespace {

// P(a, x) = 1 - Q(a, x), each side computed where it does not cancel.
double lowerRegularizedGamma(double a, double x) {
    if (x <= 0)
        return 0.0;
    if (x < a + 1)
        return lowerSeries(a, x);
    return 1.0 - upperFraction(a, x);
}

// The binomial term C(n, k) p^k (1 - p)^(n - k).
double binomialTerm(long k, long n, double p) {
    // Worked in logarithms so the factorials cannot overflow; log1p keeps precision for small p.
    return std::exp(std::lgamma(double(n) + 1) - std::lgamma(double(k) + 1) -
                    std::lgamma(double(n - k) + 1) + double(k) * std::log(p) +
                    double(n - k) * std::log1p(-p));
}

// The terms from k on, walking away from the middle by `step` (+1 or -1),
// until they no longer change the sum.
double binomialTailSum(long k, long n, double p, int step) {
    double term = binomialTerm(k, n, p), sum = 0;
    const double odds = p / (1 - p);
    while (k >= 0 && k <= n && term > 0) {
        sum += term;
        if (term < sum * 1e-17)
            break;
        term *=
            step > 0 ? double(n - k) / double(k + 1) * odds : double(k) / double(n - k + 1) / odds;
        k += step;
    }
    // Rounding in the summed terms can exceed 1, so the sum is capped.
    return std::min(sum, 1.0);
}

} // namespace

double binomialUpperTail(long x, long n, double p) {
    if (x <= 0 || p >= 1)
        return x <= n ? 1.0 : 0.0;
    if (x > n || p <= 0)
        return 0.0;
    // A tail that reaches the middle is taken as the complement of the other tail, so summing
    // always walks outward from the middle.
    if (double(x) <= double(n) * p)
        return 1.0 - binomialLowerTail(x - 1, n, p);
    return binomialTailSum(x, n, p, +1);
}

double binomialLowerTail(long x, long n, double p) {
    if (x < 0)
        return 0.0;
    if (x >= n || p <= 0)
        return 1.0;
    if (p >= 1)
        return 0.0;
    // Mirror of the rule in binomialUpperTail; each call hands the other side a tail beyond the
    // middle, so the pair does not recurse back.
    if (double(x) >= double(n) * p)
        return 1.0 - binomialUpperTail(x + 1, n, p);
    return binomialTailSum(x, n, p, -1);
}

Deviation countDeviation(long count, long n, double p, int cells) {
    if (n <= 0 || cells <= 0)
        return Deviation::None;
    // The alarm is split over both sides and all cells: with 10 cells each side is judged at
    // kKindAlarm / 20.
    const double alarm = kKindAlarm / (2.0 * cells);
    const double expected = double(n) * p;
    if (double(count) > expected && binomialUpperTail(count, n, p) <= alarm)
        return Deviation::Above;
    if (double(count) < expected && binomialLowerTail(count, n, p) <= alarm)
        return Deviation::Below;
    return Deviation::None;
}

ChiSquareTest chiSquare(const std::vector<long>& observed, const std::vector<double>& chances) {
    ChiSquareTest test;
    for (long o : observed)
        test.drawings += o;
    // The categories that can come, least likely first, merged into groups
    // that each expect at least kMinExpected.
    std::vector<size_t> order;
    // Categories with zero chance cannot be expected, so they are left out of every group.
    for (size_t i = 0; i < observed.size() && i < chances.size(); ++i)
        if (chances[i] > 0)
            order.push_back(i);
    // Stable sort: categories of equal chance keep their index order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return chances[a] < chances[b]; });
    struct Group {
        double expected = 0;
        long count = 0;
    };
    std::vector<Group> groups;
    Group open;
    for (size_t i : order) {
        open.expected += double(test.drawings) * chances[i];
        open.count += observed[i];
        // The margin keeps an expectation of exactly 5 (as 4.999...) enough.
        if (open.expected >= kMinExpected * (1 - 1e-9)) {
            groups.push_back(open);
            open = {};
        }
    }
    if (!groups.empty()) {
        // A tail too small to form a group joins the last group; when no group formed at all, that
        // tail is dropped.
        groups.back().expected += open.expected;
        groups.back().count += open.count;
    }
    // With fewer than two groups the test returns with only drawings set, before statistic,
    // degrees and p are computed.
    if (groups.size() < 2)
        return test;
    for (const Group& g : groups) {
        const double deviation = double(g.count) - g.expected;
        test.statistic += deviation * deviation / g.expected;
    }
    test.degrees = int(groups.size()) - 1;
    test.p = chiSquarePValue(test.statistic, test.degrees);
    // The lower tail measures fits too close to expectation, which evenness reads as more even
    // than chance.
    test.lowerP = lowerRegularizedGamma(test.degrees / 2.0, test.statistic / 2.0);
    return test;
}

Evenness evenness(const ChiSquareTest& test, int tests) {
    if (!test.judged())
        return Evenness::TooFew;
    // std::max keeps a zero test count from dividing by zero.
    const double alarm = kKindAlarm / (2.0 * std::max(tests, 1));
    if (test.p <= alarm)
        return Evenness::LessEven;
    // Too-even fits are judged only with at least kEvenDegrees degrees.
    if (test.degrees >= kEvenDegrees && test.lowerP <= alarm)
        return Evenness::MoreEven;
    return Evenness::Consistent;
}

double zScore(long observed, long n, double p) {
    const double variance = double(n) * p * (1 - p);
    // The variance is 0 when n is 0 or p is 0 or 1, and the score is then 0.
    if (variance <= 0)
        return 0;
    return (double(observed) - double(n) * p) / std::sqrt(variance);
}

double skipChance(int skip, double p) {
    // The chance of missing skip drawings in a row: with p = 0.1 and skip 10, 0.9^10 is about
    // 0.349.
    return std::pow(1 - p, skip);
}

double someSkipChance(int skip, const std::vector<double>& chances) {
    double sum = 0;
    for (double p : chances)
        sum += skipChance(skip, p);
    // The sum bounds the chance that any of the outcomes reaches the skip, so it is capped at 1.
    return std::min(sum, 1.0);
}

QString oneDecimal(double value) {
    return decimals(value, 1);
}

QString expectedText(long n, long ways, long outOf) {
    // Tenths, halves up: (20 n ways + outOf) / (2 outOf), all in integers.
    const long long tenths = (20LL * n * ways + outOf) / (2LL * outOf);
    return QString::number(tenths / 10) + "." + QString::number(tenths % 10);
}

QString chanceText(double chance) {
    return decimals(chance * 100, 1) + "%";
}

QString groupedNumber(long n) {
    QString digits = QString::number(n < 0 ? -n : n);
    // Commas are inserted right to left every three digits: "1234567" becomes "1234,567", then
    // "1,234,567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return (n < 0 ? "-" : "") + digits;
}

QString pValueText(double p) {
    // Values that round to 0.000 or 1.000 at three places are shown as bounds.
    if (p < 0.0005)
        return "< 0.001";
    if (p > 0.9995)
        return "> 0.999";
    // Near the ends three places keep the value readable ("= 0.005"); elsewhere two suffice ("=
    // 0.50").
    if (p < 0.01 || p > 0.99)
        return "= " + decimals(p, 3);
    return "= " + decimals(p, 2);
}

QString pValue3(double p) {
    return decimals(p, 3);
}

QString verdictText(const QString& subject, const ChiSquareTest& test, int tests) {
    // An empty range gets its own sentence before evenness is asked.
    if (test.drawings == 0)
        return "No drawings in the range to test " + subject + " against chance";
    QString verdict = "consistent with chance";
    switch (evenness(test, tests)) {
    case Evenness::TooFew:
        return QString(kTooFewText) + " " + subject + " against chance (" +
               groupedNumber(test.drawings) + (test.drawings == 1 ? " drawing)" : " drawings)");
    case Evenness::LessEven:
        verdict = "less even than chance gives";
        break;
    case Evenness::MoreEven:
        verdict = "more even than chance usually gives";
        break;
    case Evenness::Consistent:
        break;
    }
    return "Over " + groupedNumber(test.drawings) +
           (test.drawings == 1 ? " drawing " : " drawings ") + subject + " are " + verdict +
           " (p " + pValueText(test.p) + ")";
}
