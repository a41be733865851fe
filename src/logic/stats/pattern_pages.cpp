#include "logic/stats/pattern_pages.h"

#include "logic/stats/analyses.h"
#include "logic/stats/skip_tally.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

long power10(int digitCount) {
    long p = 1;
    for (int i = 0; i < digitCount; ++i)
        p *= 10;
    return p;
}

// The columns every category shows after its own: count, expected, z, skips.
const QStringList kTallyTitles = {"Count",       "Expected",     "z",           "Skip",
                                  "Skip Chance", "Longest Skip", "Average Skip"};

QStringList prefixed(const QString& prefix, const QStringList& titles) {
    QStringList out;
    for (const QString& t : titles)
        out << (prefix.isEmpty() ? t : prefix + " " + t);
    return out;
}

// The tallies of one set of categories, each of chance ways[k] / outOf,
// appended as columns from `column` on; marks the cells that stand out.
struct CategoryColumns {
    const std::vector<KeyTally>& tallies;
    const std::vector<long>& ways;
    long outOf;
    long n;
};

void appendTallies(StatsGrid& grid, const CategoryColumns& c, int column, bool withAverage = true) {
    std::vector<int> current;
    for (size_t k = 0; k < c.tallies.size(); ++k) {
        const KeyTally& t = c.tallies[k];
        const double p = double(c.ways[k]) / double(c.outOf);
        const double z = ZScore(t.Count, c.n, p);
        QStringList& row = grid.Rows[k];
        row << QString::number(t.Count) << ExpectedText(c.n, c.ways[k], c.outOf) << OneDecimal(z)
            << QString::number(t.Skips.Current) << ChanceText(SkipChance(t.Skips.Current, p))
            << QString::number(t.Skips.Longest);
        if (withAverage)
            row << AverageSkipText(t.Skips.AverageTenths);
        if (std::fabs(z) > kMarkSd) {
            const CellMark how = z > 0 ? CellMark::Above : CellMark::Below;
            grid.mark(int(k), column, how);
            grid.mark(int(k), column + 2, how);
        }
        current.push_back(t.Skips.Current);
    }
    for (int k : LongestCurrentSkipDigits(current))
        grid.mark(k, column + 3, CellMark::LongestSkip);
}

StatsVerdict verdictOf(const QString& subject, const std::vector<KeyTally>& tallies,
                       const std::vector<long>& ways, long outOf) {
    std::vector<long> observed;
    std::vector<double> chances;
    for (size_t k = 0; k < tallies.size(); ++k) {
        observed.push_back(tallies[k].Count);
        chances.push_back(double(ways[k]) / double(outOf));
    }
    return {subject, ChiSquare(observed, chances)};
}

std::vector<std::vector<int>> digitsOf(const DrawingRange& range, int digitCount) {
    std::vector<std::vector<int>> out;
    out.reserve(range.size());
    for (const std::string& number : range.NumberTexts)
        out.push_back(DrawingDigits(number, digitCount));
    return out;
}

} // namespace

StatsPage PairsPage(const DrawingRange& range, int digitCount) {
    struct Kind {
        const char* title;
        const char* subject;
        int first, second;
    };
    std::vector<Kind> kinds = {{"Front", "the front pairs", 0, 1},
                               {"Back", "the back pairs", digitCount - 2, digitCount - 1}};
    if (digitCount == 3)
        kinds.push_back({"Split", "the split pairs", 0, 2});
    const auto digits = digitsOf(range, digitCount);
    const long n = long(range.size());
    const std::vector<long> ways(100, 1);

    StatsPage page;
    StatsGrid grid;
    grid.Name = "Pairs";
    grid.Titles << "Pair";
    for (int pair = 0; pair < 100; ++pair)
        grid.Rows.push_back({QString::asprintf("%02d", pair)});
    for (const Kind& kind : kinds) {
        std::vector<int> keys;
        keys.reserve(digits.size());
        for (const auto& d : digits)
            keys.push_back(10 * d[size_t(kind.first)] + d[size_t(kind.second)]);
        const std::vector<KeyTally> tallies = TallyKeys(keys, 100);
        const int column = int(grid.Titles.size());
        grid.Titles << prefixed(kind.title, kTallyTitles);
        appendTallies(grid, {tallies, ways, 100, n}, column);
        page.Verdicts.push_back(verdictOf(kind.subject, tallies, ways, 100));
    }
    page.Grids.push_back(std::move(grid));
    return page;
}

std::vector<std::string> Boxes(int digitCount) {
    std::vector<std::string> boxes;
    const long end = power10(digitCount);
    for (long number = 0; number < end; ++number) {
        std::string text = std::to_string(number);
        text.insert(0, size_t(digitCount) - text.size(), '0');
        if (std::is_sorted(text.begin(), text.end()))
            boxes.push_back(text);
    }
    return boxes;
}

BoxType BoxTypeOf(const std::string& box) {
    std::map<char, int> repeats;
    for (char c : box)
        ++repeats[c];
    int most = 0;
    for (const auto& [digit, count] : repeats)
        most = std::max(most, count);
    const size_t distinct = repeats.size();
    if (box.size() == 3) {
        if (distinct == 3)
            return {"6-way", 6};
        return distinct == 2 ? BoxType{"3-way", 3} : BoxType{"Triple", 1};
    }
    if (distinct == 4)
        return {"24-way", 24};
    if (distinct == 3)
        return {"12-way", 12};
    if (distinct == 2)
        return most == 2 ? BoxType{"6-way", 6} : BoxType{"4-way", 4};
    return {"Quad", 1};
}

std::vector<BoxType> BoxTypes(int digitCount) {
    if (digitCount == 3)
        return {{"6-way", 6}, {"3-way", 3}, {"Triple", 1}};
    return {{"24-way", 24}, {"12-way", 12}, {"6-way", 6}, {"4-way", 4}, {"Quad", 1}};
}

StatsPage BoxesPage(const DrawingRange& range, int digitCount) {
    const std::vector<std::string> boxes = Boxes(digitCount);
    const std::vector<BoxType> types = BoxTypes(digitCount);
    const long outOf = power10(digitCount);
    const long n = long(range.size());
    // Box and type of every straight, by its number.
    std::vector<int> boxOf(static_cast<size_t>(outOf)), typeOfBox(boxes.size());
    std::vector<long> ways(boxes.size()), typeWays(types.size()), typeBoxes(types.size());
    {
        std::map<std::string, int> index;
        for (size_t b = 0; b < boxes.size(); ++b) {
            index[boxes[b]] = int(b);
            const BoxType type = BoxTypeOf(boxes[b]);
            ways[b] = type.Ways;
            for (size_t t = 0; t < types.size(); ++t)
                if (QString(types[t].Name) == type.Name && types[t].Ways == type.Ways)
                    typeOfBox[b] = int(t);
            typeWays[size_t(typeOfBox[b])] += type.Ways;
            ++typeBoxes[size_t(typeOfBox[b])];
        }
        for (long number = 0; number < outOf; ++number) {
            std::string text = std::to_string(number);
            text.insert(0, size_t(digitCount) - text.size(), '0');
            std::sort(text.begin(), text.end());
            boxOf[size_t(number)] = index[text];
        }
    }
    std::vector<int> keys, typeKeys;
    keys.reserve(range.size());
    for (const std::string& numberText : range.NumberTexts) {
        int number = 0;
        for (int d : DrawingDigits(numberText, digitCount))
            number = 10 * number + d;
        keys.push_back(boxOf[size_t(number)]);
        typeKeys.push_back(typeOfBox[size_t(keys.back())]);
    }
    const std::vector<KeyTally> tallies = TallyKeys(keys, int(boxes.size()));
    const std::vector<KeyTally> typeTallies = TallyKeys(typeKeys, int(types.size()));

    StatsPage page;
    StatsGrid grid;
    grid.Name = "Boxes";
    grid.Titles << "Box"
                << "Type" << kTallyTitles;
    for (size_t b = 0; b < boxes.size(); ++b)
        grid.Rows.push_back(
            {QString::fromLatin1(boxes[b].c_str()), types[size_t(typeOfBox[b])].Name});
    appendTallies(grid, {tallies, ways, outOf, n}, 2);
    page.Grids.push_back(std::move(grid));

    StatsGrid summary;
    summary.Name = "Box Types";
    summary.Titles = {"Type", "Boxes", "Straights", "Count", "Expected", "z"};
    for (size_t t = 0; t < types.size(); ++t) {
        const double p = double(typeWays[t]) / double(outOf);
        const double z = ZScore(typeTallies[t].Count, n, p);
        summary.Rows.push_back({types[t].Name, QString::number(typeBoxes[t]),
                                QString::number(typeWays[t]), QString::number(typeTallies[t].Count),
                                ExpectedText(n, typeWays[t], outOf), OneDecimal(z)});
        if (std::fabs(z) > kMarkSd) {
            summary.mark(int(t), 3, z > 0 ? CellMark::Above : CellMark::Below);
            summary.mark(int(t), 5, z > 0 ? CellMark::Above : CellMark::Below);
        }
    }
    page.Grids.push_back(std::move(summary));
    page.Verdicts.push_back(verdictOf("the boxes", tallies, ways, outOf));
    page.Verdicts.push_back(verdictOf("the box types", typeTallies, typeWays, outOf));
    return page;
}

std::vector<long> SumWays(int digitCount) {
    std::vector<long> ways{1};
    for (int k = 0; k < digitCount; ++k) {
        std::vector<long> next(ways.size() + 9, 0);
        for (size_t s = 0; s < ways.size(); ++s)
            for (size_t d = 0; d < 10; ++d)
                next[s + d] += ways[s];
        ways = std::move(next);
    }
    return ways;
}

int RootSum(int sum) {
    return sum == 0 ? 0 : 1 + (sum - 1) % 9;
}

std::vector<long> RootSumWays(int digitCount) {
    const std::vector<long> sums = SumWays(digitCount);
    std::vector<long> roots(10, 0);
    for (size_t s = 0; s < sums.size(); ++s)
        roots[size_t(RootSum(int(s)))] += sums[s];
    return roots;
}

StatsPage SumsPage(const DrawingRange& range, int digitCount) {
    const long outOf = power10(digitCount);
    const long n = long(range.size());
    const std::vector<long> sumWays = SumWays(digitCount), rootWays = RootSumWays(digitCount);
    std::vector<int> sums, roots;
    sums.reserve(range.size());
    for (const std::string& numberText : range.NumberTexts) {
        int sum = 0;
        for (int d : DrawingDigits(numberText, digitCount))
            sum += d;
        sums.push_back(sum);
        roots.push_back(RootSum(sum));
    }
    const std::vector<KeyTally> sumTallies = TallyKeys(sums, int(sumWays.size()));
    const std::vector<KeyTally> rootTallies = TallyKeys(roots, 10);

    StatsPage page;
    const auto grid = [&](const char* name, const char* first, const std::vector<long>& ways,
                          const std::vector<KeyTally>& tallies) {
        StatsGrid g;
        g.Name = name;
        g.Titles << first << "Straights" << kTallyTitles;
        for (size_t k = 0; k < ways.size(); ++k)
            g.Rows.push_back({QString::number(k), QString::number(ways[k])});
        appendTallies(g, {tallies, ways, outOf, n}, 2);
        page.Grids.push_back(std::move(g));
    };
    grid("Sums", "Sum", sumWays, sumTallies);
    grid("Root Sums", "Root Sum", rootWays, rootTallies);
    page.Verdicts.push_back(verdictOf("the sums", sumTallies, sumWays, outOf));
    page.Verdicts.push_back(verdictOf("the root sums", rootTallies, rootWays, outOf));
    return page;
}

namespace {

// The text of a stored page's grid: the columns `shown` keeps, under `titles`.
StatsPage textPage(const char* name, const ValueGrid& values, const QStringList& titles,
                   const std::function<bool(const QString&)>& shown = {}) {
    StatsGrid grid;
    grid.Name = name;
    grid.Titles = titles;
    for (size_t r = 0; r < values.rowCount(); ++r) {
        QStringList row = values.rowText(r);
        if (shown) {
            QStringList kept;
            for (size_t c = 0; c < values.columns().size(); ++c)
                if (shown(values.columns()[c]))
                    kept << row[qsizetype(c)];
            row = std::move(kept);
        }
        grid.Rows.push_back(std::move(row));
    }
    StatsPage page;
    page.Grids.push_back(std::move(grid));
    return page;
}

QStringList titlesOf(const std::vector<QString>& columns) {
    return {columns.begin(), columns.end()};
}

} // namespace

StatsPage DistributionPage(const DrawingRange& range, int digitCount) {
    ValueGrid values(DistributionColumns(digitCount));
    ComputeDistribution(values, range, digitCount);
    QStringList titles{"Date"};
    for (int k = 0; k < digitCount; ++k)
        for (int d = 0; d < 10; ++d)
            titles << QString::number(d);
    return textPage("Number Distribute", values, titles);
}

StatsPage BasePage(const DrawingRange& range, int digitCount) {
    ValueGrid values(BaseAnalyzeColumns());
    ComputeBase(values, range, digitCount);
    return textPage("Base Analyze", values, titlesOf(values.columns()));
}

StatsPage ACPage(const DrawingRange& range, int digitCount) {
    ValueGrid values(ACColumns());
    ComputeAC(values, range, digitCount);
    return textPage("AC Analyze", values, titlesOf(values.columns()));
}

std::vector<StatsVerdict> FrequencyVerdicts(const std::vector<FrequencyRow>& rows, int digitCount) {
    std::vector<StatsVerdict> verdicts;
    const std::vector<double> chances(10, 0.1);
    for (int p = 4 - digitCount; p < 4; ++p) {
        std::vector<long> observed;
        for (const FrequencyRow& r : rows)
            observed.push_back(r.Count[p]);
        verdicts.push_back({QString("the digits of the ") + kPositionNames[p] + " position",
                            ChiSquare(observed, chances)});
    }
    return verdicts;
}

StatsPage FrequencyChancePage(const std::vector<FrequencyRow>& rows, int total, int digitCount) {
    StatsGrid grid;
    grid.Name = "Number Frequency against chance";
    grid.Titles << "Number";
    for (const FrequencyRow& r : rows)
        grid.Rows.push_back({QString::number(r.Number)});
    for (int p = 4 - digitCount; p < 4; ++p) {
        const QString position = kPositionNames[p];
        const int column = int(grid.Titles.size());
        grid.Titles << position + " Expected" << position + " z" << position + " Skip Chance";
        for (size_t d = 0; d < rows.size(); ++d) {
            const double z = ZScore(rows[d].Count[p], total, 0.1);
            grid.Rows[d] << ExpectedText(total, 1, 10) << OneDecimal(z)
                         << ChanceText(SkipChance(rows[d].Skips[p].Current, 0.1));
            if (std::fabs(z) > kMarkSd)
                grid.mark(int(d), column + 1, z > 0 ? CellMark::Above : CellMark::Below);
        }
    }
    StatsPage page;
    page.Grids.push_back(std::move(grid));
    page.Verdicts = FrequencyVerdicts(rows, digitCount);
    return page;
}

StatsPage FrequencyPage(const DrawingRange& range, int digitCount) {
    const std::vector<FrequencyRow> rows = NumberFrequencies(range, digitCount);
    ValueGrid values(FrequencyColumns());
    ComputeFrequency(values, rows, int(range.size()), digitCount);
    const auto shown = [digitCount](const QString& c) {
        return FrequencyColumnShown(c, digitCount);
    };
    QStringList titles;
    for (const QString& t : values.columns())
        if (shown(t))
            titles << t;
    StatsPage page = FrequencyChancePage(rows, int(range.size()), digitCount);
    page.Grids.insert(page.Grids.begin(),
                      std::move(textPage("Number Frequency", values, titles, shown).Grids[0]));
    return page;
}

StatsPage BuildStatsPage(StatsPageKind kind, const DrawingRange& range, int digitCount) {
    return statsPageInfo(kind).build(range, digitCount);
}
