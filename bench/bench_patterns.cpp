// The pages of patterns over the 26,832-drawing New Jersey midday and evening
// Pick-3 history, the whole history chosen: one refresh of "Pairs", "Boxes"
// and "Sums" (the range from the history, every count, skip, expectation,
// z-score and chi-square test, the page's texts), and the midday-only pairs.
// Beside them, their floor: reading the history file from disk and splitting
// its lines, as a first read does.
#include "bench_fixture.h"
#include "bench_history.h"
#include "logic/games/drawing_history.h"
#include "logic/stats/analyze_refresh.h"
#include "support/program_folder.h"

#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    ProgramFolder folder{"Bench Pick-3", 3};
    std::string historyPath;
    RangeChoice everything;

    Fixture() {
        const Lines h = middayEveningHistory();
        folder.setHistory(h);
        historyPath = folder.path(folder.historyRelative());
        everything.from = h.front().substr(0, h.front().find(' '));
        everything.to = h.back().substr(0, h.back().find(' '));
    }
};

Fixture& fixture() {
    return sharedFixture<Fixture>();
}

void refresh(benchmark::State& state, StatsPageKind page, DrawChoice draw = DrawChoice::Whole) {
    Fixture& f = fixture();
    RangeChoice choice = f.everything;
    choice.draw = draw;
    DrawingRange range;
    for (auto _ : state) {
        const auto shown = refreshStatsPage(page, f.historyPath, 3, choice, range);
        benchmark::DoNotOptimize(shown->grids.size());
    }
    if (draw == DrawChoice::Whole && range.size() != size_t(kDrawings))
        state.SkipWithError("the range does not hold every drawing");
    state.counters["drawings"] = double(range.size());
}

void RefreshPairs(benchmark::State& state) {
    refresh(state, StatsPageKind::Pairs);
}
void RefreshBoxes(benchmark::State& state) {
    refresh(state, StatsPageKind::Boxes);
}
void RefreshSums(benchmark::State& state) {
    refresh(state, StatsPageKind::Sums);
}
void RefreshPairsMidday(benchmark::State& state) {
    refresh(state, StatsPageKind::Pairs, DrawChoice::Midday);
}

void RefreshPatterns_Floor(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const DrawingHistory h = parseDrawingLines(readLines(f.historyPath), 3);
        benchmark::DoNotOptimize(h.data());
    }
}

} // namespace

BENCHMARK(RefreshPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshSums)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshPairsMidday)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshPatterns_Floor)->Unit(benchmark::kMillisecond);
