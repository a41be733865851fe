// The store's fills beside their floors, in one run:
//  - the ticket list's fill (10,000 Pick-4 tickets), and the same rows
//    committed one by one and through Qt's own prepared insert;
//  - the statistics pages' fills over the 26,832-drawing New Jersey history
//    (generated when the shared data folder is not there): each page's analysis
//    appending its rows, one commit and the model's refresh;
// each <Fill>_Floor being SQLite's own interface inserting the same rows into
// the same table in one transaction.
#include "bench_support.h"
#include "logic/games/drawing_range.h"
#include "logic/stats/analyses.h"
#include "logic/store/result_store.h"
#include "logic/store/table_fill.h"
#include "logic/tickets/ticket_list.h"
#include "support/program_folder.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

struct Fixture {
    ProgramFolder folder{"Bench Pick-3", 3};
    ResultStore& store = folder.openStore();
    Lines tickets = allPick4Lines();
    DrawingRange range;

    Fixture() {
        const Lines history = historyOrGenerated("nj-pick3-midday-evening.dat", 26832, 3);
        for (const std::string& line : history) {
            const DrawingRecord drawing = parseDrawingLine(line, 3);
            range.dateTexts.push_back(drawing.date.text());
            range.numberTexts.push_back(drawing.digitSlice);
        }
    }
};

Fixture& fixture() {
    return sharedFixture<Fixture>();
}

void FillTickets(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        fillTicketRows(TicketTable::Tickets, f.tickets);
    state.counters["rows"] = double(f.store.ticketsQuery.rowCount());
}

void FillTickets_Floor(benchmark::State& state) {
    Fixture& f = fixture();
    const std::vector<RawRow> rows = rawTicketRows(f.tickets);
    for (auto _ : state)
        rawFill(f.store.connection(), "Tickets", 2, rows);
}

void Baseline_RowByRowCommits(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        bareTicketInsert(f.store.connection(), f.tickets, false);
}

void Baseline_QtPreparedInsert(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state)
        bareTicketInsert(f.store.connection(), f.tickets, true);
}

// A page's fill: the analysis appends its rows into the emptied table, then the
// fill ends (commit and refresh).
using Analysis = void (*)(TableFill&, const DrawingRange&, int);

void fillPage(benchmark::State& state, const QString& table, Analysis analysis) {
    Fixture& f = fixture();
    for (auto _ : state) {
        TableFill fill = resetTable(f.store.tmpChartQuery, table);
        analysis(fill, f.range, 3);
        fill.end();
    }
    state.counters["rows"] = double(f.store.tmpChartQuery.rowCount());
}

// The same rows, computed beforehand, through SQLite's own interface.
void fillPageFloor(benchmark::State& state, const QString& table, int columns,
                   const std::vector<std::vector<QVariant>>& rows) {
    Fixture& f = fixture();
    const std::vector<RawRow> raw = rawRows(rows);
    for (auto _ : state)
        rawFill(f.store.connection(), table, columns, raw);
}

std::vector<std::vector<QVariant>>
rowsOf(const std::function<std::vector<QVariant>(const std::string&, const std::string&)>& row) {
    const DrawingRange& r = fixture().range;
    std::vector<std::vector<QVariant>> rows;
    for (size_t i = 0; i < r.size(); ++i)
        rows.push_back(row(r.dateTexts[i], r.numberTexts[i]));
    return rows;
}

void FillDistribution(benchmark::State& state) {
    fillPage(state, "disp3", analyzeDistribution);
}
void FillDistribution_Floor(benchmark::State& state) {
    fillPageFloor(state, "disp3", 31, rowsOf([](const std::string& date, const std::string& n) {
                      std::vector<QVariant> row(31);
                      row[0] = QString::fromStdString(date);
                      for (int k = 0; k < 3; ++k) {
                          const int d = drawingDigit(n, k);
                          row[size_t(1 + 10 * k + d)] = d;
                      }
                      return row;
                  }));
}

void FillBase(benchmark::State& state) {
    fillPage(state, "BaseAnalyze", analyzeBase);
}
void FillBase_Floor(benchmark::State& state) {
    fillPageFloor(state, "BaseAnalyze", 12,
                  rowsOf([](const std::string& date, const std::string& n) {
                      return baseAnalyzeRow(date, n, 3);
                  }));
}

void FillAC(benchmark::State& state) {
    fillPage(state, "AC", analyzeAC);
}
void FillAC_Floor(benchmark::State& state) {
    fillPageFloor(state, "AC", 3, rowsOf([](const std::string& date, const std::string& n) {
                      return acRow(date, n, 3);
                  }));
}

} // namespace

BENCHMARK(FillTickets)->Unit(benchmark::kMillisecond);
BENCHMARK(FillTickets_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline_QtPreparedInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline_RowByRowCommits)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FillDistribution)->Unit(benchmark::kMillisecond);
BENCHMARK(FillDistribution_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(FillBase)->Unit(benchmark::kMillisecond);
BENCHMARK(FillBase_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(FillAC)->Unit(benchmark::kMillisecond);
BENCHMARK(FillAC_Floor)->Unit(benchmark::kMillisecond);
