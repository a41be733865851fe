// The statistics window as the main window and the filters' graph buttons
// drive it.
#include "logic/stats/analyze_refresh.h"
#include "logic/stats/stats_fixture.h"
#include "support/controls.h"
#include "support/filter_area_controls.h"
#include "support/grab.h"
#include "support/graph_controls.h"
#include "support/scripted_platform.h"
#include "support/statistics_controls.h"
#include "ui/filters/filter_area.h"
#include "ui/shell/main_window.h"
#include "ui/stats/graph_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/tickets/tickets_window.h"
#include "ui/widgets/result_grid.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>

#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs pending deferred deletes first, then other events, so windows closed with deleteLater are
// gone before the next check.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A window in the MDI area is the child of its QMdiSubWindow frame. A null child gives null.
QMdiSubWindow* frameOf(QWidget* child) {
    return child ? qobject_cast<QMdiSubWindow*>(child->parentWidget()) : nullptr;
}

class StatisticsRouting : public ::testing::Test {
protected:
    StatisticsRouting() {
        // Closing child windows must not quit the application in the middle of a test.
        QApplication::setQuitOnLastWindowClosed(false);
        // One hundred three-digit drawings; the main window is given the same test folder twice.
        f.setNumbers(numbersOf(100, 3));
        window = std::make_unique<MainWindow>();
        window->setFolders({f.folder.dir(), f.folder.dir()});
        window->show();
    }
    ~StatisticsRouting() override {
        // The main window goes first and deferred deletes are flushed while ui and f still exist.
        window.reset();
        settle();
    }
    // The subwindow the MDI area holds active, that is, the one in front.
    QMdiSubWindow* front() const { return window->findChild<QMdiArea*>()->currentSubWindow(); }

    StatsFolder f{3};
    ScriptedPlatform ui;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(StatisticsRouting, MenuCommandsRefreshOnceAndShowGraphPlotsTheSelectedColumn) {
    ASSERT_TRUE(window->isOpen(ChildWindow::Statistics) && window->statisticsWindow());
    StatisticsWindow& w = *window->statisticsWindow();
    EXPECT_EQ(statsControls::totalLabel(w)->text(), "Total Drawings: 30");
    QSignalSpy resets(w.analyzeQuery()->model(), &QAbstractItemModel::modelReset);
    // One refresh measures how many model resets a refresh makes, so the menu command can be held
    // to exactly that many.
    w.rangeChanged();
    const qsizetype perRefresh = resets.count();
    resets.clear();

    control<QAction>(*window, "BaseAnalyze1")->trigger();
    EXPECT_EQ(w.currentPage(), StatsPageKind::Base);
    EXPECT_EQ(resets.count(), perRefresh);
    EXPECT_EQ(front(), frameOf(&w));
    grabIfAsked(window.get(), "main_base_analyze");

    // "Show Graph..." with the "Date" column selected draws nothing.
    w.selectFirstRow(statsControls::baseGrid(w), 0);
    control<QAction>(*window, "ShowAnalyzeChart1")->trigger();
    EXPECT_FALSE(window->graphWindow().isVisible());
    // Column 7, which the title below names Small Numbers Sum, does plot.
    w.selectFirstRow(statsControls::baseGrid(w), 7);
    control<QAction>(*window, "ShowAnalyzeChart1")->trigger();
    ASSERT_TRUE(window->graphWindow().isVisible());
    EXPECT_EQ(window->graphWindow().chart()->title(), "Base Analyze Graph(Small Numbers Sum)");
    EXPECT_TRUE(ui.errors().isEmpty());
}

TEST_F(StatisticsRouting, GraphButtonsOpenTheStatisticsWindowAndPlot) {
    // Closing the statistics frame and flushing deletes leaves it closed, so the graph button must
    // open it anew.
    frameOf(window->statisticsWindow())->close();
    settle();
    ASSERT_FALSE(window->isOpen(ChildWindow::Statistics));

    // A metric button: "Number Sum".
    FilterAreaControls(*window->ticketsWindow()->findChild<FilterArea*>())
        .graphButton(runIndex(Filter::NumberSum))
        ->click();
    ASSERT_TRUE(window->statisticsWindow());
    EXPECT_EQ(window->statisticsWindow()->currentPage(), StatsPageKind::Base);
    EXPECT_EQ(statsControls::totalLabel(*window->statisticsWindow())->text(), "Total Drawings: 30");
    // A metric button plots without bringing the statistics window forward; the tickets window
    // stays in front.
    EXPECT_EQ(front(), frameOf(window->ticketsWindow()));
    ASSERT_TRUE(window->graphWindow().isVisible());
    EXPECT_EQ(graphControls::series(window->graphWindow())->count(), 30);
    EXPECT_EQ(window->graphWindow().chart()->title(), "Base Analyze Graph(Numbers Sum)");

    // A position button: the statistics window comes to the front.
    FilterAreaControls(*window->ticketsWindow()->findChild<FilterArea*>())
        .graphButton(runIndex(Filter::Units))
        ->click();
    EXPECT_EQ(window->statisticsWindow()->currentPage(), StatsPageKind::Frequency);
    EXPECT_EQ(statsControls::frequencyGrid(*window->statisticsWindow())->currentRowNumber(), 1);
    EXPECT_EQ(front(), frameOf(window->statisticsWindow()));
    EXPECT_TRUE(ui.errors().isEmpty());

    // The graph window goes with the main window.
    const QPointer<GraphWindow> graph = &window->graphWindow();
    window.reset();
    EXPECT_TRUE(graph.isNull());
}
