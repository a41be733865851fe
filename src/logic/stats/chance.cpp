#include "logic/stats/chance.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kEpsilon = 1e-15;
constexpr int kMaxSteps = 100000;

// P(a, x) by its series, for x < a + 1.
double lowerSeries(double a, double x) {
    double term = 1.0 / a, sum = term;
    for (int n = 1; n < kMaxSteps; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * kEpsilon)
            break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz), for x >= a + 1.
double upperFraction(double a, double x) {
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
    long long units = (long long)std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, scaled));
    QString digits = QString::number(units);
    while (digits.size() <= places)
        digits.prepend('0');
    QString text =
        places > 0 ? digits.left(digits.size() - places) + "." + digits.right(places) : digits;
    return (value < 0 && units != 0 ? "-" : "") + text;
}

} // namespace

double upperRegularizedGamma(double a, double x) {
    if (x <= 0)
        return 1.0;
    if (x < a + 1)
        return 1.0 - lowerSeries(a, x);
    return upperFraction(a, x);
}

double chiSquarePValue(double statistic, int degrees) {
    if (degrees <= 0)
        return 1.0;
    return upperRegularizedGamma(degrees / 2.0, statistic / 2.0);
}

ChiSquareTest chiSquare(const std::vector<long>& observed, const std::vector<double>& chances) {
    ChiSquareTest test;
    for (long o : observed)
        test.drawings += o;
    int categories = 0;
    for (size_t i = 0; i < observed.size() && i < chances.size(); ++i) {
        const double expected = double(test.drawings) * chances[i];
        if (chances[i] <= 0 || expected <= 0)
            continue;
        ++categories;
        const double deviation = double(observed[i]) - expected;
        test.statistic += deviation * deviation / expected;
    }
    test.degrees = test.drawings > 0 ? categories - 1 : 0;
    test.p = chiSquarePValue(test.statistic, test.degrees);
    return test;
}

double zScore(long observed, long n, double p) {
    const double variance = double(n) * p * (1 - p);
    if (variance <= 0)
        return 0;
    return (double(observed) - double(n) * p) / std::sqrt(variance);
}

double skipChance(int skip, double p) {
    return std::pow(1 - p, skip);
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
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return (n < 0 ? "-" : "") + digits;
}

QString pValueText(double p) {
    if (p < 0.0005)
        return "< 0.001";
    if (p < 0.01)
        return "= " + decimals(p, 3);
    const QString two = decimals(p, 2);
    // 0.995 and up would read 1.00: say it with three.
    return "= " + (two == "1.00" ? decimals(p, 3) : two);
}

QString pValue3(double p) {
    return decimals(p, 3);
}

QString verdictText(const QString& subject, const ChiSquareTest& test) {
    if (test.drawings == 0)
        return "No drawings in the range to test " + subject + " against chance";
    QString verdict = "as even as chance gives";
    if (test.p < kUnevenP)
        verdict = "less even than chance gives";
    else if (test.p > kTooEvenP)
        verdict = "more even than chance usually gives";
    return "Over " + groupedNumber(test.drawings) +
           (test.drawings == 1 ? " drawing " : " drawings ") + subject + " are " + verdict +
           " (p " + pValueText(test.p) + ")";
}
