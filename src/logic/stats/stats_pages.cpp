/*
 * Holds the one table of statistics pages and the lookups over it: by kind, by command-line name,
 * and the store table for each digit count. Each entry ties together a page's captions, menu
 * names, store tables, help anchor, graph caption, column list, build function and store function.
 * Stored pages take their column lists from the analyses. Pages computed as text get theirs by
 * building themselves over an empty range.
 */
#include "logic/stats/stats_pages.h"

#include "logic/stats/analyses.h"
#include "logic/stats/pattern_pages.h"

namespace {

// These adapters only fit the columns signature, because the base and AC columns are the same for
// either digit count.
std::vector<QString> baseColumns(int) {
    return baseAnalyzeColumns();
}

std::vector<QString> acPageColumns(int) {
    return acColumns();
}

// Keeps the order of frequencyColumns, dropping each column that frequencyColumnShown rejects for
// this digit count.
std::vector<QString> frequencyPageColumns(int digitCount) {
    std::vector<QString> columns;
    for (const QString& c : frequencyColumns())
        if (frequencyColumnShown(c, digitCount))
            columns.push_back(c);
    return columns;
}

// A page computed as text names the columns of its main grid.
template <StatsPage (*Build)(const DrawingRange&, int)>
std::vector<QString> textColumns(int digitCount) {
    // This relies on every built page having a main grid even over no drawings, since grids[0] is
    // read without a check.
    const StatsPage page = Build(DrawingRange{}, digitCount);
    return {page.grids[0].titles.begin(), page.grids[0].titles.end()};
}

// Entries must stay in StatsPageKind order, because statsPageInfo indexes this array by the enum's
// value. Computed pages have no tables, no graph caption and a null store, and the null store is
// what isStoredPage tests.
const std::array<StatsPageInfo, kStatsPageCount> kPages{{
    {StatsPageKind::Distribution, "Number Distribute", "distribution", "Number Distribute",
     "Numberdistribute1", "Open Number Distribute", "disp3", "disp4",
     "statistics.html#number-distribute", nullptr, false, distributionColumns, distributionPage,
     analyzeDistribution},
    {StatsPageKind::Base, "Base Analyze", "base", "Base Analyze....", "BaseAnalyze1",
     "Open Base Analyze", "BaseAnalyze", "BaseAnalyze", "statistics.html#base-analyze",
     "Base Analyze Graph", true, baseColumns, basePage, analyzeBase},
    {StatsPageKind::AC, "AC Analyze", "ac", "AC Analyze.....", "ACAnalyze1", "Open AC Analyze",
     "AC", "AC", "statistics.html#ac-analyze", "AC Value Graph", true, acPageColumns, acPage,
     analyzeAC},
    {StatsPageKind::Frequency, "Number Frequency", "frequency", "Number Frequency",
     "NumberFrequency1", "Number Frequency", "NumbersFrequency", "NumbersFrequency",
     "statistics.html#number-frequency", "Number Frequency Graph", true, frequencyPageColumns,
     frequencyPage, analyzeFrequency},
    {StatsPageKind::Pairs, "Pairs", "pairs", "Pairs", "Pairs1", "Open Pairs", nullptr, nullptr,
     "statistics.html#patterns", nullptr, false, textColumns<pairsPage>, pairsPage, nullptr},
    {StatsPageKind::Boxes, "Boxes", "boxes", "Boxes", "Boxes1", "Open Boxes", nullptr, nullptr,
     "statistics.html#patterns", nullptr, false, textColumns<boxesPage>, boxesPage, nullptr},
    {StatsPageKind::Sums, "Sums", "sums", "Sums", "Sums1", "Open Sums", nullptr, nullptr,
     "statistics.html#patterns", nullptr, false, textColumns<sumsPage>, sumsPage, nullptr},
}};

} // namespace

const std::array<StatsPageInfo, kStatsPageCount>& statsPages() {
    return kPages;
}

const StatsPageInfo& statsPageInfo(StatsPageKind kind) {
    return kPages[size_t(kind)];
}

// The match against `name` is exact and case-sensitive, and the first entry that matches wins.
std::optional<StatsPageKind> statsPageNamed(std::string_view name) {
    for (const StatsPageInfo& page : kPages)
        if (name == page.name)
            return page.kind;
    return std::nullopt;
}

const std::vector<std::string>& statsPageNames() {
    // The list is built once on the first call and kept for the program's life, so the returned
    // reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const StatsPageInfo& page : kPages)
            out.push_back(page.name);
        return out;
    }();
    return names;
}

bool isStoredPage(StatsPageKind kind) {
    return statsPageInfo(kind).store != nullptr;
}

QString storeTable(StatsPageKind kind, int digitCount) {
    const StatsPageInfo& page = statsPageInfo(kind);
    // Any digit count other than 3 takes table4.
    const char* table = digitCount == 3 ? page.table3 : page.table4;
    return table ? QString(table) : QString();
}
