// The filter back-test over a 26,832-drawing Pick-3 history with all sixteen
// filters checked: from the handler's call (read the history once, test every
// drawing of the span against the checked filters) to the report's text,
// beside its floor, reading the history file once from disk.
#include "bench_fixture.h"
#include "logic/filters/filter_backtest.h"
#include "logic/games/drawing_history.h"
#include "support/program_folder.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kDrawings = 26832;

// The real New Jersey midday and evening history when the shared data folder
// is there, otherwise a generated one of the same size, two drawings a date.
Lines history() {
    const char* name = "shared/data/nj-pick3-midday-evening.dat";
    for (const std::string up : {"../", "../../", ZV_SOURCE_DIR "/../", ZV_SOURCE_DIR "/../../"})
        if (QFile::exists(QString::fromStdString(up + name)))
            return readLines(up + name);
    std::mt19937 gen(7);
    Lines out;
    for (int i = 0; i < kDrawings; ++i) {
        const int day = i / 2;
        std::string line = std::to_string(1 + day / 28 % 12) + "/" + std::to_string(1 + day % 28) +
                           "/" + std::to_string(1990 + day / 336);
        for (int k = 0; k < 3; ++k)
            line += " " + std::to_string(gen() % 10);
        out.push_back(line);
    }
    return out;
}

struct Fixture {
    ProgramFolder folder{"Bench Pick-3", 3};
    std::string historyPath;
    FilterControls controls;

    Fixture() {
        const Lines h = history();
        folder.setHistory(h);
        historyPath = folder.path(folder.historyRelative());
        // Ranges a player might set: each removes a few per cent of the drawings.
        const char* texts[kMetricFilterCount] = {"0-9",  "0-8", "1-9", "0-9",  "0-2",
                                                 "1-3",  "3-9", "0-5", "6-21", "0-10",
                                                 "0-24", "0-3", "0-2", "2-3",  "1-3"};
        for (int f = 0; f < kFilterCount; ++f)
            controls.checked[size_t(f)] = true;
        for (int f = 0; f < kMetricFilterCount; ++f)
            controls.texts[size_t(f)] = texts[f];
    }
};

Fixture& fixture() {
    return sharedFixture<Fixture>();
}

void BackTest(benchmark::State& state) {
    Fixture& f = fixture();
    BackTestResult r;
    size_t reportSize = 0;
    for (auto _ : state) {
        r = BackTestNewest(f.controls, f.historyPath, 3, kDrawings);
        reportSize = BackTestReport(r).size();
        benchmark::DoNotOptimize(reportSize);
    }
    if (r.drawings != size_t(kDrawings))
        state.SkipWithError("the span does not hold every drawing");
    state.counters["drawings"] = double(r.drawings);
    state.counters["kept"] = double(r.keptBySet);
}

// Reading the history file from disk and splitting its lines, as a first read
// does; the shared reading the back-test goes through keeps what it read, so
// asking it again would cost nothing and floor nothing.
void BackTest_Floor(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const DrawingHistory h = ParseDrawingLines(readLines(f.historyPath), 3);
        benchmark::DoNotOptimize(h.data());
    }
}

} // namespace

BENCHMARK(BackTest)->Unit(benchmark::kMillisecond);
BENCHMARK(BackTest_Floor)->Unit(benchmark::kMillisecond);
