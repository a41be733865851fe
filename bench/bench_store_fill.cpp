// Filling a result table with 10,000 rows: the store's fill (ResetTable, AppendRow,
// one commit and one refresh) beside the same rows committed one by one and a bare
// prepared insert in one transaction.
#include "core/result_store.h"
#include "support/program_folder.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;

std::vector<QString> ticketLines() {
    std::vector<QString> lines;
    for (int n = 0; n < kRows; ++n)
        lines.push_back(
            QString("%1 %2 %3 %4").arg(n / 1000).arg(n / 100 % 10).arg(n / 10 % 10).arg(n % 10));
    return lines;
}

struct Fixture {
    ProgramFolder folder{"Bench Pick-4", 4};
    TDataMod& store = folder.openStore();
    std::vector<QString> lines = ticketLines();
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void StoreFill(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        TableFill fill = ResetTable(f.store.ticketsQuery, "Tickets");
        for (int i = 0; i < kRows; ++i)
            fill.AppendRow({{"ID", QString::number(i + 1)}, {"Tickets", f.lines[size_t(i)]}});
        fill.end();
        f.store.ticketsQuery.rowCount();
    }
}

void RowByRowCommits(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase db = f.store.connection();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.exec("delete from Tickets");
        q.prepare("insert into Tickets (ID, Tickets) values (?, ?)");
        for (int i = 0; i < kRows; ++i) {
            q.bindValue(0, QString::number(i + 1));
            q.bindValue(1, f.lines[size_t(i)]);
            q.exec(); // autocommit: one transaction per row
        }
    }
}

void BarePreparedInsert(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase db = f.store.connection();
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        q.exec("delete from Tickets");
        q.prepare("insert into Tickets (ID, Tickets) values (?, ?)");
        for (int i = 0; i < kRows; ++i) {
            q.bindValue(0, QString::number(i + 1));
            q.bindValue(1, f.lines[size_t(i)]);
            q.exec();
        }
        q.finish();
        db.commit();
    }
}

} // namespace

BENCHMARK(StoreFill)->Unit(benchmark::kMillisecond);
BENCHMARK(RowByRowCommits)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BarePreparedInsert)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
