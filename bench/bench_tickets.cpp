// The waits of the tickets window, 10,000 Pick-4 tickets:
//  - Build with every box ticked (Tickets.Tkt and the ticket table), beside the
//    floor (writing the same file plus one transaction of 10,000 prepared
//    inserts) and the same rows committed one by one;
//  - the window's show restoring a 10,000-line Tickets.Tkt into the table.
#include "core/app_state.h"
#include "core/line_file.h"
#include "core/result_store.h"
#include "support/program_folder.h"
#include "tickets/digit_selection.h"
#include "tickets/ticket_builder.h"
#include "tickets/ticket_list.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Fixture {
    ProgramFolder folder{"Bench Pick-4", 4};
    TDataMod& store = folder.openStore();
    DigitSelection all{4};
    Lines lines;
    std::string gameDir;

    Fixture() {
        folder.makeCurrent();
        gameDir = appState().GameDir;
        for (int tag = 1; tag <= all.size(); ++tag)
            all.setTicked(tag, true);
        lines = combineTickets(digitLists(all), 4);
    }
};

// Made on first use and destroyed before the application object, which the
// store's connection needs.
std::unique_ptr<Fixture> theFixture;

Fixture& fixture() {
    if (!theFixture)
        theFixture = std::make_unique<Fixture>();
    return *theFixture;
}

void BuildPick4(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const BuildOutcome out = BuildTickets(f.all, f.gameDir);
        benchmark::DoNotOptimize(out.count);
    }
    if (f.store.ticketsQuery.rowCount() != 10000)
        state.SkipWithError("the table does not hold 10,000 rows");
}

// The bare cost: the same file, and the same rows in one prepared transaction.
void Floor_FilePlusOneTransaction(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase db = f.store.connection();
    const std::string path = listPath(TicketTable::Tickets, f.gameDir);
    for (auto _ : state) {
        writeLines(path, f.lines);
        db.transaction();
        QSqlQuery q(db);
        q.exec("delete from Tickets");
        q.prepare("insert into Tickets (ID, Tickets) values (?, ?)");
        for (size_t i = 0; i < f.lines.size(); ++i) {
            q.bindValue(0, QString::number(i + 1));
            q.bindValue(1, QString::fromLatin1(f.lines[i]));
            q.exec();
        }
        q.finish();
        db.commit();
    }
}

// The same file and rows, each row its own transaction.
void Baseline_RowByRowCommits(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase db = f.store.connection();
    const std::string path = listPath(TicketTable::Tickets, f.gameDir);
    for (auto _ : state) {
        writeLines(path, f.lines);
        QSqlQuery q(db);
        q.exec("delete from Tickets");
        q.prepare("insert into Tickets (ID, Tickets) values (?, ?)");
        for (size_t i = 0; i < f.lines.size(); ++i) {
            q.bindValue(0, QString::number(i + 1));
            q.bindValue(1, QString::fromLatin1(f.lines[i]));
            q.exec();
        }
    }
}

// Show steps 1 and 4: empty the ticket table, then restore Tickets.Tkt into it.
void RestoreTicketsOnShow(benchmark::State& state) {
    Fixture& f = fixture();
    writeLines(listPath(TicketTable::Tickets, f.gameDir), f.lines);
    for (auto _ : state) {
        ResetTicketRows(TicketTable::Tickets);
        const ListChange out = restoreTicketList(f.gameDir);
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

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theFixture.reset();
    return 0;
}
