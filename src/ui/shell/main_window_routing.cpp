// The main window's menu items that act on the tickets and statistics windows:
// each calls a command of the window, which it opens first when it is closed.
#include "ui/shell/main_window.h"

#include "ui/stats/graph_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/tickets/tickets_window.h"

#include <QAction>
#include <QPointer>

void MainWindow::routeTo(QWidget* child, const std::function<bool()>& command) {
    QPointer<QWidget> window = child;
    // A command that throws ends here, in the item's guard; one that runs in
    // its own guard answers whether it failed.
    const bool done = command();
    // The window is still the open one and nothing failed on the way.
    if (done && window && (window.data() == tickets_ || window.data() == statistics_))
        bringToFront(window);
}

// A routed item opens its window when it is closed: every command stays in
// reach of its key.
void MainWindow::routeToTickets(bool (TicketsWindow::*command)()) {
    if (!tickets_)
        openTickets();
    if (TicketsWindow* window = tickets_)
        routeTo(window, [&] { return (window->*command)(); });
}

void MainWindow::routeToStatistics(const std::function<void(StatisticsWindow&)>& command) {
    if (!statistics_)
        openStatistics();
    if (StatisticsWindow* window = statistics_)
        routeTo(window, [&] {
            command(*window);
            return true;
        });
}

void MainWindow::buildTickets() {
    routeToTickets(&TicketsWindow::buildTickets);
}

void MainWindow::runFilters() {
    routeToTickets(&TicketsWindow::runFilters);
}

void MainWindow::loadFilters() {
    routeToTickets(&TicketsWindow::loadFilters);
}

void MainWindow::saveFilters() {
    routeToTickets(&TicketsWindow::saveFilters);
}

void MainWindow::printTickets() {
    routeToTickets(&TicketsWindow::printTickets);
}

void MainWindow::showCheckWinning() {
    routeToTickets(&TicketsWindow::showCheckWinning);
}

void MainWindow::showStatisticsPage(StatsPageKind page) {
    routeToStatistics([page](StatisticsWindow& window) { window.showPage(page); });
}

void MainWindow::showStatisticsGraph() {
    routeToStatistics([](StatisticsWindow& window) { window.showGraphOfPage(); });
}

void MainWindow::showGraphWindow() {
    GraphWindow& graph = graphWindow();
    graph.show();
    graph.raise();
    graph.activateWindow();
}

void MainWindow::showFilterGraph(Filter filter) {
    if (statistics_)
        statistics_->showFilterGraph(filter);
}
