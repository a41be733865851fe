// The player's waits, measured on the real windows and the real store in a
// temporary program folder (offscreen): each command from its handler's call
// until the windows have processed their pending events and painted (grab()).
//
// Games: "Bench Pick-4" and "Demo Pick-4" hold 10,000 tickets each over the
// 13,788-drawing Virginia Pick-4 history, "Demo Pick-3" the 26,832-drawing
// New Jersey midday-and-evening history and "Bench Evening" the 17,872-drawing
// New Jersey evening one (generated histories of the same sizes when the shared
// data folder is not there).
//
// Beside each command, <Command>_Floor: what no program can avoid for it, in the
// same run: SQLite's own interface storing the same rows in one transaction,
// plus one paint of the same window over a model that already holds them (for
// the commands that store nothing: reading the file they read, plus the paint;
// for the graph, also reading the plotted column out of the store).
#include "bench_support.h"
#include "logic/core/app_state.h"
#include "logic/games/drawing_history.h"
#include "logic/store/result_store.h"
#include "support/controls.h"
#include "support/filter_area_controls.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"
#include "support/statistics_controls.h"
#include "ui/filters/filter_area.h"
#include "ui/games/drawings_dialog.h"
#include "ui/games/select_game_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/stats/graph_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/tickets/digit_grid.h"
#include "ui/tickets/tickets_window.h"
#include "ui/tickets/winning_result_dialog.h"
#include "ui/widgets/result_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Pending events processed and the widget painted, as the player sees it.
void settle(QWidget* widget) {
    QCoreApplication::processEvents();
    const QPixmap picture = widget->grab();
    benchmark::DoNotOptimize(picture.cacheKey());
}

struct Program {
    ScriptedPlatform platform;
    ProgramFolder folder{"Bench Pick-4", 4};
    Lines tickets = allPick4Lines();
    Lines pick4 = historyOrGenerated("va-pick4-day-night.dat", 13788, 4);
    Lines pick3 = historyOrGenerated("nj-pick3-midday-evening.dat", 26832, 3);
    Lines evening = historyOrGenerated("nj-pick3-evening.dat", 17872, 3);

    Program() {
        QApplication::setQuitOnLastWindowClosed(false);
        QDir dir(QString::fromStdString(folder.dir()));
        for (const char* game : {"Demo_Pick-4", "Demo_Pick-3", "Bench_Evening"})
            dir.mkpath(game);
        folder.setHistory(pick4);
        folder.write("DATA/Demo_Pick-4.dat", pick4);
        folder.write("DATA/Demo_Pick-3.dat", pick3);
        folder.write("DATA/Bench_Evening.dat", evening);
        restoreTickets();
        folder.write("Demo_Pick-4/Tickets.Tkt", tickets);
        folder.write("Bench_Pick-4/CheckWinningTickets.Tkt", tickets);
        folder.openStore();
    }
    void restoreTickets() const { folder.write("Bench_Pick-4/Tickets.Tkt", tickets); }
    // The game LotterySet.ini names when the main window starts.
    void chooseGame(const std::string& name, int digits) const {
        folder.write("LotterySet.ini", {name, std::to_string(digits)});
    }
    ResultStore& store() const { return *resultStore; }
};

Program& program() {
    return sharedFixture<Program>();
}

// The main window started on a game, through its first show (both child
// windows open, the tickets window in front).
struct Session {
    std::unique_ptr<MainWindow> main;

    explicit Session(const std::string& game = "Bench Pick-4", int digits = 4) {
        program().chooseGame(game, digits);
        main = std::make_unique<MainWindow>();
        main->setFolders({program().folder.dir(), program().folder.dir()});
        main->show();
        settle(main.get());
    }
    ~Session() {
        main.reset();
        QCoreApplication::processEvents();
    }
    TicketsWindow& tickets() const { return *main->ticketsWindow(); }
    StatisticsWindow& statistics() const { return *main->statisticsWindow(); }
};

// The floor of a command that stores `rows` into `table` and shows them in `window`.
void storeFloor(benchmark::State& state, const QString& table, QWidget* window) {
    const auto rows = readTable(program().store(), table);
    const int columns = rows.empty() ? 0 : int(rows.front().size());
    const std::vector<RawRow> raw = rawRows(rows);
    for (auto _ : state) {
        rawFill(program().store().connection(), table, columns, raw);
        settle(window);
    }
    state.counters["rows"] = double(rows.size());
}

// ---------------------------------------------------------------- tickets

QTabWidget* pages(TicketsWindow& w) {
    return w.findChild<QTabWidget*>("LMDPageControl");
}

void tickAll(TicketsWindow& w) {
    w.selectAllDigits(); // Select All
}

void Build(benchmark::State& state) {
    Session s;
    tickAll(s.tickets());
    for (auto _ : state) {
        s.tickets().build();
        settle(s.main.get());
    }
    state.counters["rows"] = double(program().store().ticketsQuery.rowCount());
}

void Build_Floor(benchmark::State& state) {
    Session s;
    tickAll(s.tickets());
    s.tickets().build();
    storeFloor(state, "Tickets", s.main.get());
}

void SwitchGame(benchmark::State& state) {
    Session s;
    // The catalogue's rows 1 and 2: "Demo Pick-4" and "Bench Pick-4" in turn.
    int next = 1;
    for (auto _ : state) {
        state.PauseTiming();
        SelectGameDialog dialog(s.main.get());
        dialog.runShowSequence();
        control<QTreeWidget>(dialog, "LMDListBox")
            ->setCurrentItem(control<QTreeWidget>(dialog, "LMDListBox")->topLevelItem(next));
        next = 3 - next;
        state.ResumeTiming();
        dialog.chooseGame();
        settle(s.main.get());
    }
    state.counters["rows"] = double(program().store().ticketsQuery.rowCount());
}

void SwitchGame_Floor(benchmark::State& state) {
    Session s;
    storeFloor(state, "Tickets", s.main.get());
}

// The program's start-up with its own store connection; the fixture's own one
// is closed meanwhile, as no other program holds the store.
void Startup(benchmark::State& state) {
    program().folder.closeStore();
    program().chooseGame("Bench Pick-4", 4);
    for (auto _ : state) {
        {
            // As the program's main: the store, the main window and the modules
            // that live with it, then the first show.
            ResultStore store(program().folder.dir());
            resultStore = &store;
            MainWindow main;
            main.setFolders({program().folder.dir(), program().folder.dir()});
            main.aboutBox();
            main.graphWindow();
            main.show();
            settle(&main);
            state.PauseTiming();
            state.counters["rows"] = double(store.ticketsQuery.rowCount());
        }
        resultStore = nullptr;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    program().folder.openStore();
}

void Startup_Floor(benchmark::State& state) {
    Session s;
    storeFloor(state, "Tickets", s.main.get());
}

void AddToCheck(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        state.PauseTiming();
        pages(s.tickets())->setCurrentWidget(s.tickets().findChild<QWidget*>("TicketsSheet"));
        settle(s.main.get());
        state.ResumeTiming();
        s.tickets().addToCheckList();
        settle(s.main.get());
    }
    state.counters["rows"] = double(program().store().winningQuery.rowCount());
}

void AddToCheck_Floor(benchmark::State& state) {
    Session s;
    s.tickets().addToCheckList();
    storeFloor(state, "CheckWinning", s.main.get());
}

// Sixteen filters, each keeping every ticket, and the delete-drawings span over
// the whole history (the drawn numbers go).
void setSixteenFilters(TicketsWindow& w) {
    FilterArea& area = *w.findChild<FilterArea*>();
    for (int f = 0; f < kMetricFilterCount; ++f) {
        FilterAreaControls(area).checkBox(f)->setChecked(true);
        FilterAreaControls(area).edit(f)->setText("0-99");
    }
    FilterAreaControls(area).checkBox(kDeleteDrawingsFilter)->setChecked(true);
    FilterAreaControls(area).fromList()->setCurrentIndex(0);
    FilterAreaControls(area).toList()->setCurrentIndex(FilterAreaControls(area).toList()->count() -
                                                       1);
}

void FiltersNow(benchmark::State& state) {
    Session s;
    setSixteenFilters(s.tickets());
    for (auto _ : state) {
        state.PauseTiming();
        program().restoreTickets();
        state.ResumeTiming();
        s.tickets().findChild<FilterArea*>()->runFilters();
        settle(s.main.get());
    }
    state.counters["rows"] = double(program().store().ticketsQuery.rowCount());
    program().restoreTickets();
}

void FiltersNow_Floor(benchmark::State& state) {
    Session s;
    setSixteenFilters(s.tickets());
    s.tickets().findChild<FilterArea*>()->runFilters();
    program().restoreTickets();
    storeFloor(state, "Tickets", s.main.get());
}

void CheckWinning(benchmark::State& state) {
    Session s;
    pages(s.tickets())->setCurrentWidget(s.tickets().findChild<QWidget*>("CheckWinng"));
    settle(s.main.get());
    for (auto _ : state) {
        s.tickets().checkWinning();
        auto* result = s.tickets().findChild<WinningResultDialog*>();
        settle(result);
        state.PauseTiming();
        delete result;
        state.ResumeTiming();
    }
}

void CheckWinning_Floor(benchmark::State& state) {
    Session s;
    pages(s.tickets())->setCurrentWidget(s.tickets().findChild<QWidget*>("CheckWinng"));
    s.tickets().checkWinning();
    auto* result = s.tickets().findChild<WinningResultDialog*>();
    const std::string path = program().folder.path("Bench_Pick-4/CheckWinningTickets.Tkt");
    for (auto _ : state) {
        benchmark::DoNotOptimize(readLines(path).size());
        settle(result);
    }
}

// ------------------------------------------------------------- statistics

// The statistics window in front on the 26,832-drawing history, every drawing chosen.
struct StatisticsSession : Session {
    StatisticsSession() : Session("Demo Pick-3", 3) {
        main->bringToFront(main->statisticsWindow());
        const QSignalBlocker quiet(statsControls::fromList(statistics()));
        statsControls::fromList(statistics())->setCurrentIndex(0);
        statistics().rangeChanged();
        settle(main.get());
    }
};

void showPage(benchmark::State& state, int page) {
    StatisticsSession s;
    QTabWidget* pages = statsControls::pages(s.statistics());
    for (auto _ : state) {
        state.PauseTiming();
        {
            const QSignalBlocker quiet(pages);
            pages->setCurrentIndex(page == 0 ? 3 : 0);
        }
        settle(s.main.get());
        state.ResumeTiming();
        pages->setCurrentIndex(page);
        settle(s.main.get());
    }
    state.counters["rows"] = double(s.statistics().analyzeQuery()->rowCount());
}

void pageFloor(benchmark::State& state, int page, const QString& table) {
    StatisticsSession s;
    statsControls::pages(s.statistics())->setCurrentIndex(page);
    settle(s.main.get());
    storeFloor(state, table, s.main.get());
}

void Distribution(benchmark::State& state) {
    showPage(state, 0);
}
void Distribution_Floor(benchmark::State& state) {
    pageFloor(state, 0, "disp3");
}
void BaseAnalyze(benchmark::State& state) {
    showPage(state, 1);
}
void BaseAnalyze_Floor(benchmark::State& state) {
    pageFloor(state, 1, "BaseAnalyze");
}
void ACAnalyze(benchmark::State& state) {
    showPage(state, 2);
}
void ACAnalyze_Floor(benchmark::State& state) {
    pageFloor(state, 2, "AC");
}
void Frequency(benchmark::State& state) {
    showPage(state, 3);
}
void Frequency_Floor(benchmark::State& state) {
    pageFloor(state, 3, "NumbersFrequency");
}

// The pages computed as text (Pairs, Boxes, Sums under "Patterns"): from the
// page's selection to the painted window, every drawing chosen.
void showTextPage(benchmark::State& state, StatsPageKind page) {
    StatisticsSession s;
    StatisticsWindow& w = s.statistics();
    for (auto _ : state) {
        state.PauseTiming();
        w.setCurrentPage(StatsPageKind::Distribution);
        settle(s.main.get());
        state.ResumeTiming();
        w.setCurrentPage(page);
        settle(s.main.get());
    }
    state.counters["drawings"] = double(w.range().size());
}

// Nothing is stored: reading the history file from disk, plus one paint of
// the page already shown.
void textPageFloor(benchmark::State& state, StatsPageKind page) {
    StatisticsSession s;
    s.statistics().setCurrentPage(page);
    settle(s.main.get());
    const std::string path = program().folder.path("DATA/Demo_Pick-3.dat");
    for (auto _ : state) {
        const DrawingHistory h = parseDrawingLines(readLines(path), 3);
        benchmark::DoNotOptimize(h.data());
        settle(s.main.get());
    }
}

void Pairs(benchmark::State& state) {
    showTextPage(state, StatsPageKind::Pairs);
}
void Pairs_Floor(benchmark::State& state) {
    textPageFloor(state, StatsPageKind::Pairs);
}
void Boxes(benchmark::State& state) {
    showTextPage(state, StatsPageKind::Boxes);
}
void Boxes_Floor(benchmark::State& state) {
    textPageFloor(state, StatsPageKind::Boxes);
}
void Sums(benchmark::State& state) {
    showTextPage(state, StatsPageKind::Sums);
}
void Sums_Floor(benchmark::State& state) {
    textPageFloor(state, StatsPageKind::Sums);
}

// From changed on the Base Analyze page: the first and the second drawing in turn.
void FromChanged(benchmark::State& state) {
    StatisticsSession s;
    statsControls::pages(s.statistics())->setCurrentIndex(1);
    QComboBox* from = statsControls::fromList(s.statistics());
    for (auto _ : state) {
        state.PauseTiming();
        from->setCurrentIndex(1 - from->currentIndex());
        state.ResumeTiming();
        s.statistics().rangeChanged();
        settle(s.main.get());
    }
}

void FromChanged_Floor(benchmark::State& state) {
    pageFloor(state, 1, "BaseAnalyze");
}

// The graph of "Numbers Sum" with its totals, from a double-click on its column.
void graphReady(StatisticsSession& s) {
    statsControls::pages(s.statistics())->setCurrentIndex(1);
    ResultGrid* grid = statsControls::baseGrid(s.statistics());
    grid->setCurrentIndex(grid->model()->index(0, 6));
}

void Graph(benchmark::State& state) {
    StatisticsSession s;
    graphReady(s);
    for (auto _ : state) {
        s.statistics().graphBaseColumn();
        settle(&s.main->graphWindow());
    }
}

void Graph_Floor(benchmark::State& state) {
    StatisticsSession s;
    graphReady(s);
    s.statistics().graphBaseColumn();
    const auto rows = readTable(program().store(), "graphtotal");
    const std::vector<RawRow> raw = rawRows(rows);
    const QSqlDatabase db = program().store().connection();
    const QSqlRecord columns = db.record("BaseAnalyze");
    const QString plotted = '"' + columns.fieldName(0) + "\", \"" + columns.fieldName(6) + '"';
    for (auto _ : state) {
        benchmark::DoNotOptimize(rawRead(db, "BaseAnalyze", plotted));
        rawFill(db, "graphtotal", int(rows.front().size()), raw);
        settle(&s.main->graphWindow());
    }
    state.counters["rows"] = double(rows.size());
}

// ---------------------------------------------------------- drawing editor

void OpenDrawingEditor(benchmark::State& state) {
    Session s("Bench Evening", 3);
    for (auto _ : state) {
        auto dialog = std::make_unique<DrawingsDialog>(s.main.get());
        dialog->show();
        settle(dialog.get());
        state.PauseTiming();
        state.counters["rows"] =
            double(control<QTreeView>(*dialog, "LMDListBox")->model()->rowCount());
        dialog.reset();
        state.ResumeTiming();
    }
}

void OpenDrawingEditor_Floor(benchmark::State& state) {
    Session s("Bench Evening", 3);
    DrawingsDialog dialog(s.main.get());
    dialog.show();
    settle(&dialog);
    const std::string path = program().folder.path("DATA/Bench_Evening.dat");
    for (auto _ : state) {
        benchmark::DoNotOptimize(readLines(path).size());
        settle(&dialog);
    }
}

} // namespace

#define WINDOW_BENCHMARK(name)                                                                     \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime();                                 \
    BENCHMARK(name##_Floor)->Unit(benchmark::kMillisecond)->UseRealTime()

WINDOW_BENCHMARK(Build);
WINDOW_BENCHMARK(SwitchGame);
WINDOW_BENCHMARK(AddToCheck);
WINDOW_BENCHMARK(FiltersNow);
WINDOW_BENCHMARK(CheckWinning);
WINDOW_BENCHMARK(Startup);
WINDOW_BENCHMARK(Distribution);
WINDOW_BENCHMARK(BaseAnalyze);
WINDOW_BENCHMARK(ACAnalyze);
WINDOW_BENCHMARK(Frequency);
WINDOW_BENCHMARK(Pairs);
WINDOW_BENCHMARK(Boxes);
WINDOW_BENCHMARK(Sums);
WINDOW_BENCHMARK(FromChanged);
WINDOW_BENCHMARK(Graph);
WINDOW_BENCHMARK(OpenDrawingEditor);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    endFixtures();
    return 0;
}
