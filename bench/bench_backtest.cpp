// The filter back-test over a 26,832-drawing Pick-3 history with all sixteen
// filters checked: from the handler's call (read the history once, test every
// drawing of the span against the checked filters) to the report's text,
// beside its floor, reading the history file once from disk.
// The back-test in dollars over the same span: a list of 10,000 tickets and
// 100 random lists, from reading the prize table, the span and the list to the
// report's text, beside its floor, reading the span and the list once.
#include "bench_fixture.h"
#include "bench_history.h"
#include "logic/filters/filter_backtest.h"
#include "logic/games/drawing_history.h"
#include "logic/money/dollar_backtest.h"
#include "logic/money/list_odds.h"
#include "logic/money/ticket_prize.h"
#include "support/program_folder.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

struct Fixture {
    ProgramFolder folder{"Bench Pick-3", 3};
    std::string historyPath, listPath;
    FilterControls controls;

    Fixture() {
        const Lines h = middayEveningHistory();
        folder.setHistory(h);
        historyPath = folder.path(folder.historyRelative());
        // 10,000 Pick-3 tickets, so numbers repeat, and the New Jersey table.
        std::mt19937 gen(11);
        Lines list;
        for (int i = 0; i < 10000; ++i)
            list.push_back(std::to_string(gen() % 10) + " " + std::to_string(gen() % 10) + " " +
                           std::to_string(gen() % 10));
        folder.write("list.tkt", list);
        listPath = folder.path("list.tkt");
        QDir().mkpath(QString::fromStdString(folder.path("prizes")));
        folder.write("prizes/NJ.txt", {"game Bench Pick-3", "digits 3", "from 11/14/2022",
                                       "Straight: 250.00 per 0.50", "Box 3-way: 80.00 per 0.50",
                                       "Box 6-way: 40.00 per 0.50", "Front Pair: 25.00 per 0.50",
                                       "Back Pair: 25.00 per 0.50"});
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
        r = backTestNewest(f.controls, f.historyPath, 3, kDrawings);
        reportSize = backTestReport(r).size();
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
        const DrawingHistory h = parseDrawingLines(readLines(f.historyPath), 3);
        benchmark::DoNotOptimize(h.data());
    }
}

void BacktestDollars(benchmark::State& state) {
    Fixture& f = fixture();
    DollarBacktest r;
    size_t reportSize = 0;
    for (auto _ : state) {
        const auto table = findPrizeTable(f.folder.path("prizes/"), "Bench Pick-3");
        const DrawingHistory h = parseDrawingLines(readLines(f.historyPath), 3);
        const ListTickets list = ticketsOfLines(readLines(f.listPath), 3);
        r = runDollarBacktest(*table, {Wager::StraightBox, 100}, list.tickets,
                              drawingSpan(h, h.front().date, h.back().date), 100, 1);
        reportSize = backtestReport(r, "Bench Pick-3").size();
        benchmark::DoNotOptimize(reportSize);
    }
    if (r.drawings.size() != size_t(kDrawings) || r.control.lists != 100)
        state.SkipWithError("the back-test did not play every drawing and list");
    state.counters["drawings"] = double(r.drawings.size());
    state.counters["tickets"] = double(r.tickets);
}

// Reading the span's history and the list from disk into their digits, once.
void BacktestDollars_Floor(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const DrawingHistory h = parseDrawingLines(readLines(f.historyPath), 3);
        const ListTickets list = ticketsOfLines(readLines(f.listPath), 3);
        benchmark::DoNotOptimize(h.data());
        benchmark::DoNotOptimize(list.tickets.data());
    }
}

// The price panel's update after a change of a list of 10,000 tickets: the
// table found, the list read, cost, chance and expected return, beside the
// list's reading alone.
void PriceList(benchmark::State& state) {
    Fixture& f = fixture();
    ListOdds odds;
    for (auto _ : state) {
        const auto table = findPrizeTable(f.folder.path("prizes/"), "Bench Pick-3");
        const ListTickets list = ticketsOfLines(readLines(f.listPath), 3);
        odds = computeListOdds(table->current(), 3, {Wager::Combo, 50}, list.tickets);
        benchmark::DoNotOptimize(odds.prizeSum);
    }
    state.counters["tickets"] = double(odds.tickets);
}

void PriceList_Floor(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const ListTickets list = ticketsOfLines(readLines(f.listPath), 3);
        benchmark::DoNotOptimize(list.tickets.data());
    }
}

} // namespace

BENCHMARK(BackTest)->Unit(benchmark::kMillisecond);
BENCHMARK(BackTest_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BacktestDollars)->Unit(benchmark::kMillisecond);
BENCHMARK(BacktestDollars_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(PriceList)->Unit(benchmark::kMillisecond);
BENCHMARK(PriceList_Floor)->Unit(benchmark::kMillisecond);
