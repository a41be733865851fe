// One filter run over 10,000 Pick-4 tickets with all sixteen filters checked
// (ranges wide enough to keep every ticket) and the delete-drawings span over a
// 13,788-drawing history, through the keeper of the ticket list as Filters Now!
// runs it, beside the floor: reading the ticket file, writing it and filling the
// table with the same lines.
#include "bench_support.h"
#include "logic/core/app_state.h"
#include "logic/filters/filter_engine.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"
#include "logic/store/result_store.h"
#include "logic/store/table_fill.h"
#include "logic/tickets/ticket_list_keeper.h"
#include "support/program_folder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kDrawings = 13788;

struct Fixture {
    ProgramFolder folder{"Bench Pick-4", 4};
    ResultStore& store = folder.openStore();
    Lines tickets = allPick4Lines();
    GameFolder game = gameFolderOf(appState());
    std::string ticketPath = game.tickets();
    FilterControls controls;
    std::string firstDate, lastDate;

    Fixture() {
        const Lines h = historyOrGenerated("va-pick4-day-night.dat", kDrawings, 4);
        folder.setHistory(h);
        for (int f = 0; f < kMetricFilterCount; ++f) {
            controls.checked[size_t(f)] = true;
            controls.texts[size_t(f)] = "0-99";
        }
        controls.checked[kDeleteDrawingsFilter] = true;
        firstDate = parseDrawingLine(h.front(), 4).date.text();
        lastDate = parseDrawingLine(h.back(), 4).date.text();
    }
};

Fixture& fixture() {
    return sharedFixture<Fixture>();
}

void fillTable(ResultStore& store, const Lines& lines) {
    TableFill fill = resetTable(store.ticketsQuery, "Tickets");
    for (size_t i = 0; i < lines.size(); ++i)
        fill.appendRow(
            {{"ID", QString::number(i + 1)}, {"Tickets", QString::fromLatin1(lines[i])}});
    fill.end();
}

// Argument 1: the span is the whole history (the drawn numbers go, about three
// quarters of the list); argument 0: the span is the last day (every ticket but
// one or two stays, so the file and table hold as many lines as in the floor).
void FilterRun(benchmark::State& state) {
    Fixture& f = fixture();
    f.controls.from = state.range(0) ? f.firstDate : f.lastDate;
    f.controls.to = f.lastDate;
    TicketListKeeper list(TicketTable::Tickets);
    size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeLines(f.ticketPath, f.tickets);
        state.ResumeTiming();
        const FilterSetResult built =
            buildFilterSet(f.controls, f.folder.path(f.folder.historyRelative()), 4);
        list.rewrite(f.game, [&](const Lines& tickets) {
            const Lines lines = filterTickets(built.set, tickets, 4);
            kept = lines.size();
            return lines;
        });
    }
    state.counters["kept"] = double(kept);
}

void Floor(benchmark::State& state) {
    Fixture& f = fixture();
    writeLines(f.ticketPath, f.tickets);
    for (auto _ : state) {
        const Lines lines = readLines(f.ticketPath);
        writeLines(f.ticketPath, lines);
        fillTable(f.store, lines);
    }
}

} // namespace

BENCHMARK(FilterRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
