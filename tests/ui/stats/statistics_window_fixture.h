#pragma once

#include "logic/stats/stats_fixture.h"
#include "support/grab.h"
#include "support/graph_controls.h"
#include "support/scripted_platform.h"
#include "support/statistics_controls.h"
#include "support/stub_window_host.h"
#include "ui/stats/graph_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/widgets/result_grid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>

#include <memory>

// A statistics window on a fresh game folder, shown offscreen and through its
// show sequence, as the main window opens it.
struct StatisticsWindowFixture : StatsFolder {
    explicit StatisticsWindowFixture(int digitCount = 3) : StatsFolder(digitCount) {}
    ~StatisticsWindowFixture() { close(); }

    StatisticsWindow& open() {
        window = std::make_unique<StatisticsWindow>(host, graph);
        host.markOpen(ChildWindow::Statistics, window.get());
        window->resize(900, 560);
        window->show();
        window->runShowSequence();
        return *window;
    }
    void close() {
        if (window) {
            window->close();
            window.reset();
        }
    }
    StatisticsWindow& w() { return *window; }

    // The user picks entry `index` of a date list.
    void choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // The user selects a page: its tab, and within "Patterns" its own tab.
    void page(StatsPageKind kind) {
        const int index = int(kind), patterns = int(StatsPageKind::Pairs);
        if (index >= patterns) {
            statsControls::pages(w())->setCurrentIndex(patterns);
            statsControls::patternPages(w())->setCurrentIndex(index - patterns);
        } else {
            statsControls::pages(w())->setCurrentIndex(index);
        }
    }
    // Ends the current command: the queued work of the event loop runs.
    static void settle() { QCoreApplication::processEvents(); }

    // A cell of a grid as shown, fetching the rows first.
    static QString cell(ResultGrid* grid, int row, int column) {
        grid->allRows();
        return grid->model()->index(row, column).data().toString();
    }
    static QString title(ResultGrid* grid, int column) {
        return grid->model()->headerData(column, Qt::Horizontal).toString();
    }

    ScriptedPlatform ui;
    StubWindowHost host;
    GraphWindow graph;
    std::unique_ptr<StatisticsWindow> window;
};
