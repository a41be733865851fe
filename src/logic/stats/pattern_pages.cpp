/*
 * Builds the statistics pages that weigh drawings against chance, and wraps stored analyses as
 * text pages. The pairs, boxes and sums pages map each drawing to category keys and tally them
 * with tallyKeys. They then append count, expected, z and skip columns for each category, marking
 * counts and skips against thresholds shared out over a PageScope that spans the whole page. Each
 * page then gets chi-square verdicts and passes through judged, which tells every verdict how many
 * tests the page holds. buildStatsPage builds any kind through its registered builder and blanks
 * the page when the range is empty.
 */
#include "logic/stats/pattern_pages.h"

#include "logic/stats/analyses.h"
#include "logic/stats/skip_tally.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

// Computes 10 to the power digitCount, the number of straights: 1000 for three digits.
long power10(int digitCount) {
    long p = 1;
    for (int i = 0; i < digitCount; ++i)
        p *= 10;
    return p;
}

// The columns every category shows after its own: count, expected, z, skips.
const QStringList kTallyTitles = {"Count",       "Expected",     "z",           "Skip",
                                  "Skip Chance", "Longest Skip", "Average Skip"};

// Joins each title to the prefix with a space, as in "Front Count"; an empty prefix leaves the
// titles unchanged.
QStringList prefixed(const QString& prefix, const QStringList& titles) {
    QStringList out;
    for (const QString& t : titles)
        out << (prefix.isEmpty() ? t : prefix + " " + t);
    return out;
}

// What a page looks at as a whole, so that its marks keep kPageAlarm however
// many cells it shows: the counts that may be marked, and the chance of every
// category that has a skip column.
struct PageScope {
    // Holds the number of counts the page may mark, so each count is marked only where its tail is
    // at most kKindAlarm / (2 cells).
    int cells = 0;
    // Holds the chance of every skip-column category across all grids of the page, for the union
    // bound in someSkipChance.
    std::vector<double> skipChances;
};

// The tallies of one set of categories, each of chance ways[k] / outOf,
// appended as columns from `column` on.
struct CategoryColumns {
    // Index k of tallies and ways is the same category, and also row k of the grid. These are
    // references: every use in this file is a braced temporary that lives only for one
    // appendTallies call.
    const std::vector<KeyTally>& tallies;
    const std::vector<long>& ways;
    long outOf;
    long n;
};

// Marks every listed column of the row the same way, and marks nothing for None; callers pass the
// count and z columns.
void markDeviation(StatsGrid& grid, int row, std::initializer_list<int> columns, Deviation how) {
    if (how == Deviation::None)
        return;
    for (int column : columns)
        grid.mark(row, column, how == Deviation::Above ? CellMark::Above : CellMark::Below);
}

// How many of the patterns that share the longest skip are named.
constexpr qsizetype kNamedPatterns = 3;

// Appends the tallies to the grid (whose rows start with the categories'
// names) and marks the counts that stand out; records the longest current
// skip as the page's skip column `skipColumn`, marked where some category of
// the page staying away that long is rarer than the page promises.
void appendTallies(StatsPage& page, StatsGrid& grid, const CategoryColumns& c,
                   const PageScope& scope, const QString& skipColumn, int column) {
    // Current skips are kept in row order, so the indices that longestCurrentSkipDigits returns
    // name rows of the grid.
    std::vector<int> current;
    for (size_t k = 0; k < c.tallies.size(); ++k) {
        const KeyTally& t = c.tallies[k];
        // Each category's chance per drawing; for example, a three-digit 6-way box has 6 / 1000.
        const double p = double(c.ways[k]) / double(c.outOf);
        QStringList& row = grid.rows[k];
        // The seven cells follow kTallyTitles in order, so the count sits at column, z at column +
        // 2 and the current skip at column + 3.
        row << QString::number(t.count) << expectedText(c.n, c.ways[k], c.outOf)
            << oneDecimal(zScore(t.count, c.n, p)) << QString::number(t.skips.current)
            << chanceText(skipChance(t.skips.current, p)) << QString::number(t.skips.longest)
            << averageSkipText(t.skips.averageTenths);
        markDeviation(grid, int(k), {column, column + 2},
                      countDeviation(t.count, c.n, p, scope.cells));
        current.push_back(t.skips.current);
    }
    // These are the categories tied at the longest current skip, as indices into current; they all
    // share its value, so the first one supplies the skip.
    const std::vector<int> longest = longestCurrentSkipDigits(current);
    if (longest.empty())
        return;
    LongestSkip skip;
    skip.column = skipColumn;
    skip.skip = current[size_t(longest.front())];
    skip.alone = 0;
    QStringList names;
    for (int k : longest) {
        // Only the first three tied categories are named; the rest are counted in the suffix
        // below.
        if (names.size() < kNamedPatterns)
            names << grid.rows[size_t(k)][0];
        // Where several have been away as long, the likeliest of them says it.
        skip.alone = std::max(skip.alone,
                              skipChance(skip.skip, double(c.ways[size_t(k)]) / double(c.outOf)));
    }
    skip.patterns = names.join(' ');
    // Five ties give "a b c and 2 more".
    if (qsizetype(longest.size()) > names.size())
        skip.patterns += " and " + QString::number(longest.size() - names.size()) + " more";
    // The chance is taken over every skip category of the page, not just this grid's, because the
    // page's promise covers all its skip columns together.
    skip.some = someSkipChance(skip.skip, scope.skipChances);
    // A skip is marked only when even the union bound is at most kKindAlarm, the share of the page
    // alarm kept for skips.
    skip.marked = skip.some <= kKindAlarm;
    if (skip.marked)
        for (int k : longest)
            grid.mark(k, column + 3, CellMark::LongestSkip);
    // Each call adds one entry, so a page with two tallied grids ends with two longest-skip
    // entries.
    page.longestSkips.push_back(std::move(skip));
}

// The chances of categories of `ways` straights out of `outOf`.
std::vector<double> chancesOf(const std::vector<long>& ways, long outOf) {
    std::vector<double> chances;
    for (long w : ways)
        chances.push_back(double(w) / double(outOf));
    return chances;
}

StatsVerdict verdictOf(const QString& subject, const std::vector<KeyTally>& tallies,
                       const std::vector<long>& ways, long outOf) {
    std::vector<long> observed;
    for (const KeyTally& t : tallies)
        observed.push_back(t.count);
    // Observed counts stay in category order so that they pair with the chances.
    return {subject, chiSquare(observed, chancesOf(ways, outOf))};
}

// The page with its tests counted and its judgement said: where none of its
// tests can be judged, the range is too short to judge its cells either, and
// nothing is marked.
StatsPage judged(StatsPage page) {
    bool any = false;
    for (StatsVerdict& v : page.verdicts) {
        // Every verdict learns how many tests share the page's alarm for tests; with two verdicts,
        // each tail is held to kKindAlarm / 4.
        v.tests = int(page.verdicts.size());
        any = any || v.test.judged();
    }
    page.judgement = any ? kPageAlarmText : kTooFewText;
    if (!any) {
        for (StatsGrid& grid : page.grids)
            grid.marks.clear();
        for (LongestSkip& skip : page.longestSkips)
            skip.marked = false;
    }
    return page;
}

// Produces one digit vector per drawing, in range order, each read by drawingDigits with
// digitCount digits.
std::vector<std::vector<int>> digitsOf(const DrawingRange& range, int digitCount) {
    std::vector<std::vector<int>> out;
    out.reserve(range.size());
    for (const std::string& number : range.numberTexts)
        out.push_back(drawingDigits(number, digitCount));
    return out;
}

} // namespace

StatsPage pairsPage(const DrawingRange& range, int digitCount) {
    struct Kind {
        const char* title;
        const char* subject;
        int first, second;
    };
    // Front is digits 0 and 1, and back is the last two (positions 2 and 3 for four digits). Only
    // three digits add the split pair of the outer digits, 0 and 2.
    std::vector<Kind> kinds = {{"Front", "the front pairs", 0, 1},
                               {"Back", "the back pairs", digitCount - 2, digitCount - 1}};
    if (digitCount == 3)
        kinds.push_back({"Split", "the split pairs", 0, 2});
    const auto digits = digitsOf(range, digitCount);
    const long n = long(range.size());
    // Every pair from 00 to 99 is one straight out of 100, so each has chance 0.01.
    const std::vector<long> ways(100, 1);
    // For three digits the page looks at 3 * 100 = 300 counts, each marked only where its tail is
    // at most kKindAlarm / 600, and 300 skip chances of 0.01.
    const PageScope scope{int(kinds.size()) * 100, std::vector<double>(kinds.size() * 100, 0.01)};

    StatsPage page;
    StatsGrid grid;
    grid.name = "Pairs";
    grid.titles << "Pair";
    for (int pair = 0; pair < 100; ++pair)
        grid.rows.push_back({QString::asprintf("%02d", pair)});
    for (const Kind& kind : kinds) {
        std::vector<int> keys;
        keys.reserve(digits.size());
        for (const auto& d : digits)
            keys.push_back(10 * d[size_t(kind.first)] + d[size_t(kind.second)]);
        const std::vector<KeyTally> tallies = tallyKeys(keys, 100);
        // The first kind's columns start at 1, after "Pair"; each kind adds seven, so the next
        // kinds start at 8 and then 15.
        const int column = int(grid.titles.size());
        grid.titles << prefixed(kind.title, kTallyTitles);
        appendTallies(page, grid, {tallies, ways, 100, n}, scope, QString(kind.title) + " pairs",
                      column);
        page.verdicts.push_back(verdictOf(kind.subject, tallies, ways, 100));
    }
    page.grids.push_back(std::move(grid));
    return judged(std::move(page));
}

// Keeps a zero-padded number only when its digits never fall, so each multiset of digits appears
// once, in increasing number order. Three digits give 220 boxes and four give 715.
std::vector<std::string> boxes(int digitCount) {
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

// The number of distinct digits and the largest repeat give how many straights order a box's
// digits. For example, 1123 has three distinct digits and is 12-way. Both 1122 and 1112 have two
// distinct digits, but they repeat a digit 2 and 3 times, giving 6-way and 4-way.
BoxType boxTypeOf(const std::string& box) {
    std::map<char, int> repeats;
    for (char c : box)
        ++repeats[c];
    int most = 0;
    for (const auto& [digit, count] : repeats)
        most = std::max(most, count);
    const size_t distinct = repeats.size();
    // Three-digit boxes need only the count of distinct digits.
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

// The order here is the row order of the type summary; any digit count other than 3 gets the
// four-digit types.
std::vector<BoxType> boxTypes(int digitCount) {
    if (digitCount == 3)
        return {{"6-way", 6}, {"3-way", 3}, {"Triple", 1}};
    return {{"24-way", 24}, {"12-way", 12}, {"6-way", 6}, {"4-way", 4}, {"Quad", 1}};
}

StatsPage boxesPage(const DrawingRange& range, int digitCount) {
    const std::vector<std::string> boxNumbers = boxes(digitCount);
    const std::vector<BoxType> types = boxTypes(digitCount);
    const long outOf = power10(digitCount);
    const long n = long(range.size());
    // Box and type of every straight, by its number.
    std::vector<int> boxOf(static_cast<size_t>(outOf)), typeOfBox(boxNumbers.size());
    std::vector<long> ways(boxNumbers.size()), typeWays(types.size()), typeBoxes(types.size());
    {
        std::map<std::string, int> index;
        for (size_t b = 0; b < boxNumbers.size(); ++b) {
            index[boxNumbers[b]] = int(b);
            const BoxType type = boxTypeOf(boxNumbers[b]);
            ways[b] = type.ways;
            // The type is matched on both name and ways, since the name 6-way occurs for both
            // digit counts.
            for (size_t t = 0; t < types.size(); ++t)
                if (QString(types[t].name) == type.name && types[t].ways == type.ways)
                    typeOfBox[b] = int(t);
            // For three digits these sums come to 720 straights in 120 6-way boxes, 270 in 90
            // 3-way boxes and 10 triples: 1000 in all.
            typeWays[size_t(typeOfBox[b])] += type.ways;
            ++typeBoxes[size_t(typeOfBox[b])];
        }
        for (long number = 0; number < outOf; ++number) {
            std::string text = std::to_string(number);
            text.insert(0, size_t(digitCount) - text.size(), '0');
            // Sorting the padded digits yields the box's text, so 307 and 730 both find box 037.
            std::sort(text.begin(), text.end());
            boxOf[size_t(number)] = index[text];
        }
    }
    std::vector<int> keys, typeKeys;
    keys.reserve(range.size());
    for (const std::string& numberText : range.numberTexts) {
        int number = 0;
        for (int d : drawingDigits(numberText, digitCount))
            number = 10 * number + d;
        keys.push_back(boxOf[size_t(number)]);
        typeKeys.push_back(typeOfBox[size_t(keys.back())]);
    }
    const std::vector<KeyTally> tallies = tallyKeys(keys, int(boxNumbers.size()));
    const std::vector<KeyTally> typeTallies = tallyKeys(typeKeys, int(types.size()));

    // Both the box counts and the type counts are marked, so cells counts both; only the boxes
    // have a skip column, so only their chances enter the union bound.
    const PageScope scope{int(boxNumbers.size() + types.size()), chancesOf(ways, outOf)};
    StatsPage page;
    StatsGrid grid;
    grid.name = "Boxes";
    // Box and Type fill columns 0 and 1, so the tallies start at column 2.
    grid.titles << "Box"
                << "Type" << kTallyTitles;
    for (size_t b = 0; b < boxNumbers.size(); ++b)
        grid.rows.push_back(
            {QString::fromLatin1(boxNumbers[b].c_str()), types[size_t(typeOfBox[b])].name});
    appendTallies(page, grid, {tallies, ways, outOf, n}, scope, "Boxes", 2);
    page.grids.push_back(std::move(grid));

    StatsGrid summary;
    summary.name = "Box Types";
    summary.titles = {"Type", "Boxes", "Straights", "Count", "Expected", "z"};
    for (size_t t = 0; t < types.size(); ++t) {
        const double p = double(typeWays[t]) / double(outOf);
        const long count = typeTallies[t].count;
        summary.rows.push_back({types[t].name, QString::number(typeBoxes[t]),
                                QString::number(typeWays[t]), QString::number(count),
                                expectedText(n, typeWays[t], outOf),
                                oneDecimal(zScore(count, n, p))});
        // Count and z are columns 3 and 5 of the summary.
        markDeviation(summary, int(t), {3, 5}, countDeviation(count, n, p, scope.cells));
    }
    page.grids.push_back(std::move(summary));
    page.verdicts.push_back(verdictOf("the boxes", tallies, ways, outOf));
    page.verdicts.push_back(verdictOf("the box types", typeTallies, typeWays, outOf));
    return judged(std::move(page));
}

// Counts the straights of each digit sum by adding one digit at a time, where each pass spreads
// the ways of every sum over the next ten sums. Three digits give 28 sums, 0 to 27, with 1 way
// each for 0 and 27 and 75 ways each for 13 and 14.
std::vector<long> sumWays(int digitCount) {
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

// Computes the digital root: 0 stays 0, 9 and 27 give 9, and 10 gives 1, so roots run from 0 to 9.
int rootSum(int sum) {
    return sum == 0 ? 0 : 1 + (sum - 1) % 9;
}

// Root 0 comes only from sum 0, a single straight.
std::vector<long> rootSumWays(int digitCount) {
    const std::vector<long> sums = sumWays(digitCount);
    std::vector<long> roots(10, 0);
    for (size_t s = 0; s < sums.size(); ++s)
        roots[size_t(rootSum(int(s)))] += sums[s];
    return roots;
}

StatsPage sumsPage(const DrawingRange& range, int digitCount) {
    const long outOf = power10(digitCount);
    const long n = long(range.size());
    const std::vector<long> straightWays = sumWays(digitCount), rootWays = rootSumWays(digitCount);
    std::vector<int> sums, roots;
    sums.reserve(range.size());
    for (const std::string& numberText : range.numberTexts) {
        int sum = 0;
        for (int d : drawingDigits(numberText, digitCount))
            sum += d;
        sums.push_back(sum);
        roots.push_back(rootSum(sum));
    }
    const std::vector<KeyTally> sumTallies = tallyKeys(sums, int(straightWays.size()));
    const std::vector<KeyTally> rootTallies = tallyKeys(roots, 10);

    // Both grids' counts share cells (28 + 10 = 38 for three digits), and both grids' chances join
    // the skip union, since each grid records its own longest skip.
    PageScope scope{int(straightWays.size() + rootWays.size()), chancesOf(straightWays, outOf)};
    for (double p : chancesOf(rootWays, outOf))
        scope.skipChances.push_back(p);
    StatsPage page;
    // The lambda appends to page and uses the one scope, so its two calls add two grids and two
    // longest-skip entries.
    const auto grid = [&](const char* name, const char* first, const std::vector<long>& ways,
                          const std::vector<KeyTally>& tallies) {
        StatsGrid g;
        g.name = name;
        g.titles << first << "Straights" << kTallyTitles;
        for (size_t k = 0; k < ways.size(); ++k)
            g.rows.push_back({QString::number(k), QString::number(ways[k])});
        appendTallies(page, g, {tallies, ways, outOf, n}, scope, name, 2);
        page.grids.push_back(std::move(g));
    };
    grid("Sums", "Sum", straightWays, sumTallies);
    grid("Root Sums", "Root Sum", rootWays, rootTallies);
    page.verdicts.push_back(verdictOf("the sums", sumTallies, straightWays, outOf));
    page.verdicts.push_back(verdictOf("the root sums", rootTallies, rootWays, outOf));
    return judged(std::move(page));
}

namespace {

// The text of a stored page's grid: the columns `shown` keeps, under `titles`.
StatsPage textPage(const char* name, const ValueGrid& values, const QStringList& titles,
                   const std::function<bool(const QString&)>& shown = {}) {
    StatsGrid grid;
    grid.name = name;
    grid.titles = titles;
    // Each row's text comes from the ValueGrid. When shown is set, only cells whose column name
    // passes are kept, so titles must list just those columns.
    for (size_t r = 0; r < values.rowCount(); ++r) {
        QStringList row = values.rowText(r);
        if (shown) {
            QStringList kept;
            for (size_t c = 0; c < values.columns().size(); ++c)
                if (shown(values.columns()[c]))
                    kept << row[qsizetype(c)];
            row = std::move(kept);
        }
        grid.rows.push_back(std::move(row));
    }
    StatsPage page;
    page.grids.push_back(std::move(grid));
    return page;
}

QStringList titlesOf(const std::vector<QString>& columns) {
    return {columns.begin(), columns.end()};
}

} // namespace

StatsPage distributionPage(const DrawingRange& range, int digitCount) {
    ValueGrid values(distributionColumns(digitCount));
    computeDistribution(values, range, digitCount);
    // After Date there is one title per digit 0 to 9 for each position, so three digits give 31
    // titles.
    QStringList titles{"Date"};
    for (int k = 0; k < digitCount; ++k)
        for (int d = 0; d < 10; ++d)
            titles << QString::number(d);
    return textPage("Number Distribute", values, titles);
}

StatsPage basePage(const DrawingRange& range, int digitCount) {
    ValueGrid values(baseAnalyzeColumns());
    computeBase(values, range, digitCount);
    return textPage("Base Analyze", values, titlesOf(values.columns()));
}

StatsPage acPage(const DrawingRange& range, int digitCount) {
    ValueGrid values(acColumns());
    computeAC(values, range, digitCount);
    return textPage("AC Analyze", values, titlesOf(values.columns()));
}

std::vector<StatsVerdict> frequencyVerdicts(const std::vector<FrequencyRow>& rows, int digitCount) {
    std::vector<StatsVerdict> verdicts;
    const std::vector<double> chances(10, 0.1);
    // Positions run from 4 - digitCount to 3 in kPositionNames, so three digits use indices 1 to
    // 3.
    for (int p = 4 - digitCount; p < 4; ++p) {
        std::vector<long> observed;
        for (const FrequencyRow& r : rows)
            observed.push_back(r.count[p]);
        verdicts.push_back({QString("the digits of the ") + kPositionNames[p] + " position",
                            chiSquare(observed, chances)});
    }
    return verdicts;
}

StatsPage frequencyChancePage(const std::vector<FrequencyRow>& rows, int total, int digitCount) {
    StatsGrid grid;
    grid.name = "Number Frequency against chance";
    grid.titles << "Number";
    for (const FrequencyRow& r : rows)
        grid.rows.push_back({QString::number(r.number)});
    // Every row at every position may be marked; for example, ten rows over three positions make
    // 30 cells.
    const int cells = int(rows.size()) * digitCount;
    for (int p = 4 - digitCount; p < 4; ++p) {
        const QString position = kPositionNames[p];
        const int column = int(grid.titles.size());
        grid.titles << position + " Expected" << position + " z" << position + " Skip Chance";
        for (size_t d = 0; d < rows.size(); ++d) {
            const long count = rows[d].count[p];
            // Only the z column is marked; the expected count is the same for every row, total /
            // 10.
            grid.rows[d] << expectedText(total, 1, 10) << oneDecimal(zScore(count, total, 0.1))
                         << chanceText(skipChance(rows[d].skips[p].current, 0.1));
            markDeviation(grid, int(d), {column + 1}, countDeviation(count, total, 0.1, cells));
        }
    }
    StatsPage page;
    page.grids.push_back(std::move(grid));
    page.verdicts = frequencyVerdicts(rows, digitCount);
    // With no drawings the chance figures are cleared instead of judged.
    return total > 0 ? judged(std::move(page)) : noDrawingsPage(std::move(page));
}

StatsPage frequencyPage(const DrawingRange& range, int digitCount) {
    const std::vector<FrequencyRow> rows = numberFrequencies(range, digitCount);
    ValueGrid values(frequencyColumns());
    computeFrequency(values, rows, int(range.size()), digitCount);
    const auto shown = [digitCount](const QString& c) {
        return frequencyColumnShown(c, digitCount);
    };
    QStringList titles;
    for (const QString& t : values.columns())
        if (shown(t))
            titles << t;
    // The chance page is built first and the stored frequency grid is inserted in front of its
    // grid, so grids[0] is the frequency table and grids[1] the chance table.
    StatsPage page = frequencyChancePage(rows, int(range.size()), digitCount);
    page.grids.insert(page.grids.begin(),
                      std::move(textPage("Number Frequency", values, titles, shown).grids[0]));
    return page;
}

StatsPage noDrawingsPage(StatsPage page) {
    // Expected counts, z-scores and tests of nothing are no figures to show.
    for (StatsGrid& grid : page.grids)
        grid.rows.clear();
    page.verdicts.clear();
    page.longestSkips.clear();
    page.judgement.clear();
    page.note = kNoDrawingsNote;
    return page;
}

StatsPage buildStatsPage(StatsPageKind kind, const DrawingRange& range, int digitCount) {
    StatsPage page = statsPageInfo(kind).build(range, digitCount);
    // Every kind is built first and then emptied when the range holds no drawings.
    return range.empty() ? noDrawingsPage(std::move(page)) : page;
}
