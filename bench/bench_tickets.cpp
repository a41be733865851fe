// The waits of the tickets window, 10,000 Pick-4 tickets:
//  - Build with every box ticked (Tickets.Tkt and the ticket table), beside the
//    floor (writing the same file plus one transaction of 10,000 prepared
//    inserts) and the same rows committed one by one;
//  - the window's show restoring a 10,000-line Tickets.Tkt into the table.
#include "bench_support.h"
#include "logic/core/app_state.h"
#include "logic/core/line_file.h"
#include "logic/games/game_folder.h"
#include "logic/store/result_store.h"
#include "logic/tickets/digit_selection.h"
#include "logic/tickets/ticket_builder.h"
#include "logic/tickets/ticket_list.h"
#include "logic/tickets/ticket_list_keeper.h"
#include "support/program_folder.h"

#include <benchmark/benchmark.h>

namespace {

struct Fixture {
    ProgramFolder folder{"Bench Pick-4", 4};
    ResultStore& store = folder.openStore();
    DigitSelection all{4};
    Lines lines;
    GameFolder game{folder.dir(), "Bench Pick-4"};

    Fixture() {
        folder.makeCurrent();
        for (int tag = 1; tag <= all.size(); ++tag)
            all.setTicked(tag, true);
        lines = combineTickets(digitLists(all), 4);
    }
};

Fixture& fixture() {
    return sharedFixture<Fixture>();
}

void BuildPick4(benchmark::State& state) {
    Fixture& f = fixture();
    TicketListKeeper list(TicketTable::Tickets);
    for (auto _ : state) {
        const BuildOutcome out = buildTickets(f.all, f.game, list);
        benchmark::DoNotOptimize(out.count);
    }
    if (f.store.ticketsQuery.rowCount() != 10000)
        state.SkipWithError("the table does not hold 10,000 rows");
}

// The bare cost: the same file, and the same rows in one prepared transaction.
void Floor_FilePlusOneTransaction(benchmark::State& state) {
    Fixture& f = fixture();
    const std::string path = listPath(TicketTable::Tickets, f.game);
    for (auto _ : state) {
        writeLines(path, f.lines);
        bareTicketInsert(f.store.connection(), f.lines, true);
    }
}

// The same file and rows, each row its own transaction.
void Baseline_RowByRowCommits(benchmark::State& state) {
    Fixture& f = fixture();
    const std::string path = listPath(TicketTable::Tickets, f.game);
    for (auto _ : state) {
        writeLines(path, f.lines);
        bareTicketInsert(f.store.connection(), f.lines, false);
    }
}

// Show steps 1 and 4: empty the ticket table, then restore Tickets.Tkt into it.
void RestoreTicketsOnShow(benchmark::State& state) {
    Fixture& f = fixture();
    writeLines(listPath(TicketTable::Tickets, f.game), f.lines);
    for (auto _ : state) {
        resetTicketRows(TicketTable::Tickets);
        const ListChange out = restoreTicketList(f.game);
        benchmark::DoNotOptimize(out.count);
    }
    if (f.store.ticketsQuery.rowCount() != 10000)
        state.SkipWithError("the table does not hold 10,000 rows");
}

} // namespace

BENCHMARK(BuildPick4)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor_FilePlusOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline_RowByRowCommits)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RestoreTicketsOnShow)->Unit(benchmark::kMillisecond);
