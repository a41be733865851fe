// Filling a result table with 10,000 rows: the store's fill (ResetTable, AppendRow,
// one commit and one refresh) beside the same rows committed one by one and a bare
// prepared insert in one transaction.
#include "bench_support.h"
#include "core/result_store.h"
#include "support/program_folder.h"

#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    ProgramFolder folder{"Bench Pick-4", 4};
    ResultStore& store = folder.openStore();
    Lines lines = allPick4Lines();
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void StoreFill(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        TableFill fill = ResetTable(f.store.ticketsQuery, "Tickets");
        for (size_t i = 0; i < f.lines.size(); ++i)
            fill.AppendRow(
                {{"ID", QString::number(i + 1)}, {"Tickets", QString::fromLatin1(f.lines[i])}});
        fill.end();
        f.store.ticketsQuery.rowCount();
    }
}

void RowByRowCommits(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        bareTicketInsert(f.store.connection(), f.lines, false);
}

void BarePreparedInsert(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        bareTicketInsert(f.store.connection(), f.lines, true);
}

} // namespace

BENCHMARK(StoreFill)->Unit(benchmark::kMillisecond);
BENCHMARK(RowByRowCommits)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BarePreparedInsert)->Unit(benchmark::kMillisecond);
