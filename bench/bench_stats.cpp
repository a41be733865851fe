// The waits of the statistics, over a 10,000-drawing Pick-4 history:
//  - one refresh of each page (read the history, choose the range, refill the
//    page's table in one fill), the whole history chosen;
//  - one graph with its totals (showColumnGraph of "Numbers Sum": read the
//    column, plot 10,000 points, refill "graphtotal", show the graph window);
// each beside its baselines measured in the same run: the bare cost of reading
// the history file, a bare one-transaction prepared insert of the same rows
// into the page's table, and a bare read of the plotted table.
#include "bench_fixture.h"
#include "logic/core/app_state.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"
#include "logic/stats/analyses.h"
#include "logic/stats/analyze_refresh.h"
#include "logic/store/result_store.h"
#include "support/program_folder.h"
#include "ui/stats/graph_window.h"
#include "ui/stats/show_column_graph.h"

#include <QApplication>
#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int kDrawings = 10000;

struct Fixture {
    ProgramFolder folder{"Bench Pick-4", 4};
    ResultStore& store = folder.openStore();
    StoreQuery analyzeQuery{store, "analyzeQuery"};
    std::string historyPath;
    RangeChoice everything;
    DrawingRange range;

    Fixture() {
        folder.makeCurrent();
        std::mt19937 gen(7);
        std::uniform_int_distribution<int> digit(0, 9);
        Lines lines;
        QDate day(1999, 1, 1);
        for (int i = 0; i < kDrawings; ++i, day = day.addDays(1)) {
            std::string line = day.toString("M/d/yyyy").toStdString();
            for (int k = 0; k < 4; ++k)
                line += " " + std::to_string(digit(gen));
            lines.push_back(line);
        }
        folder.setHistory(lines);
        historyPath = gameFolderOf(appState()).history();
        everything.from = lines.front().substr(0, lines.front().find(' '));
        everything.to = lines.back().substr(0, lines.back().find(' '));
        range =
            selectDrawingRange(*readDrawingHistory(historyPath, 4), everything.from, everything.to);
    }
};

// The graph window of the graph benchmark, made on its first run.
std::unique_ptr<GraphWindow> theGraph;

Fixture& fixture() {
    return sharedFixture<Fixture>();
}

void refreshPage(benchmark::State& state, StatsPageKind page) {
    Fixture& f = fixture();
    DrawingRange range;
    for (auto _ : state) {
        refreshAnalyzePage(f.analyzeQuery, page, f.historyPath, 4, f.everything, range);
        benchmark::DoNotOptimize(range.size());
    }
    if (range.size() != size_t(kDrawings))
        state.SkipWithError("the range does not hold every drawing");
}

void RefreshDistribution(benchmark::State& state) {
    refreshPage(state, StatsPageKind::Distribution);
}
void RefreshBase(benchmark::State& state) {
    refreshPage(state, StatsPageKind::Base);
}
void RefreshAC(benchmark::State& state) {
    refreshPage(state, StatsPageKind::AC);
}
void RefreshFrequency(benchmark::State& state) {
    refreshPage(state, StatsPageKind::Frequency);
}

// Baseline: reading and splitting the history file, nothing else.
void Baseline_ReadHistory(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        const auto history = readDrawingHistory(f.historyPath, 4);
        benchmark::DoNotOptimize(history->size());
    }
}

// Baseline: the rows the page writes, computed beforehand, in one transaction
// of prepared inserts (no model refresh).
void bareInsert(benchmark::State& state, const QString& table,
                const std::vector<std::vector<QVariant>>& rows) {
    Fixture& f = fixture();
    QSqlDatabase db = f.store.connection();
    const int columns = db.record(table).count();
    QStringList marks;
    for (int c = 0; c < columns; ++c)
        marks << "?";
    for (auto _ : state) {
        db.transaction();
        QSqlQuery q(db);
        q.exec("delete from \"" + table + "\"");
        q.prepare("insert into \"" + table + "\" values (" + marks.join(',') + ")");
        for (const auto& row : rows) {
            for (int c = 0; c < columns; ++c)
                q.bindValue(c, c < int(row.size()) ? row[size_t(c)] : QVariant());
            q.exec();
        }
        q.finish();
        db.commit();
    }
}

std::vector<std::vector<QVariant>> distributionRows(const DrawingRange& range) {
    std::vector<std::vector<QVariant>> rows;
    for (size_t i = 0; i < range.size(); ++i) {
        std::vector<QVariant> row(41);
        row[0] = QString::fromStdString(range.dateTexts[i]);
        for (int k = 0; k < 4; ++k) {
            const int d = drawingDigit(range.numberTexts[i], k);
            row[size_t(1 + 10 * k + d)] = d;
        }
        rows.push_back(row);
    }
    return rows;
}

void Baseline_InsertDistribution(benchmark::State& state) {
    bareInsert(state, "disp4", distributionRows(fixture().range));
}

void Baseline_InsertBase(benchmark::State& state) {
    std::vector<std::vector<QVariant>> rows;
    const DrawingRange& r = fixture().range;
    for (size_t i = 0; i < r.size(); ++i)
        rows.push_back(baseAnalyzeRow(r.dateTexts[i], r.numberTexts[i], 4));
    bareInsert(state, "BaseAnalyze", rows);
}

void Baseline_InsertAC(benchmark::State& state) {
    std::vector<std::vector<QVariant>> rows;
    const DrawingRange& r = fixture().range;
    for (size_t i = 0; i < r.size(); ++i)
        rows.push_back(acRow(r.dateTexts[i], r.numberTexts[i], 4));
    bareInsert(state, "AC", rows);
}

// One graph with its totals, the graph window included.
void GraphNumbersSum(benchmark::State& state) {
    Fixture& f = fixture();
    DrawingRange range;
    refreshAnalyzePage(f.analyzeQuery, StatsPageKind::Base, f.historyPath, 4, f.everything, range);
    if (!theGraph)
        theGraph = std::make_unique<GraphWindow>();
    for (auto _ : state)
        showColumnGraph(*theGraph, StatsPageKind::Base, 4, "Numbers Sum");
}

// Baseline: reading the plotted table once, every row, with a bare query.
void Baseline_ReadBaseTable(benchmark::State& state) {
    Fixture& f = fixture();
    DrawingRange range;
    refreshAnalyzePage(f.analyzeQuery, StatsPageKind::Base, f.historyPath, 4, f.everything, range);
    for (auto _ : state) {
        QSqlQuery q(f.store.connection());
        q.setForwardOnly(true);
        q.exec("select * from BaseAnalyze");
        long sum = 0;
        while (q.next())
            sum += q.value(6).toInt();
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(Baseline_ReadHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshDistribution)->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline_InsertDistribution)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshBase)->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline_InsertBase)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshAC)->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline_InsertAC)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshFrequency)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphNumbersSum)->Unit(benchmark::kMillisecond);
BENCHMARK(Baseline_ReadBaseTable)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The graph window needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theGraph.reset();
    endFixtures();
    return 0;
}
