// The main window's routing tables: menu items that act on the tickets and
// statistics windows by running the click of a named control there, selecting
// one of their pages, or calling one of their public slots by name. A target
// that is missing makes the item do nothing.
#include "ui/shell/main_window.h"

#include "logic/core/platform.h"
#include "ui/stats/statistics_window.h"
#include "ui/tickets/tickets_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QMetaObject>
#include <QPointer>
#include <QTabWidget>

namespace {

bool hasSlot(const QObject& target, const char* signature) {
    return target.metaObject()->indexOfMethod(signature) >= 0;
}

// Runs a public slot of `target` by name; false when it has none.
bool invoke(QObject& target, const char* name) {
    const QByteArray signature = QByteArray(name) + "()";
    if (!hasSlot(target, signature.constData()))
        return false;
    QMetaObject::invokeMethod(&target, name, Qt::DirectConnection);
    return true;
}

auto clickButton(const char* name) {
    return [name](QWidget& window) {
        auto* button = window.findChild<QAbstractButton*>(name);
        if (!button)
            return false;
        button->click();
        return true;
    };
}

QTabWidget* pages(QWidget& window) {
    return window.findChild<QTabWidget*>("LMDPageControl");
}

} // namespace

void MainWindow::updateMenus() {
    for (QAction* item :
         {buildItem, filtersItem, checkWinningItem, loadFiltersItem, saveFiltersItem, printItem})
        item->setEnabled(isOpen(ChildWindow::Tickets));
    for (QAction* item :
         {distributionItem, baseAnalysisItem, acAnalysisItem, frequencyItem, graphItem})
        item->setEnabled(isOpen(ChildWindow::Statistics));
}

void MainWindow::routeTo(QWidget* child, const std::function<bool(QWidget&)>& action) {
    QPointer<QWidget> window = child;
    const int failuresBefore = guardFailureCount();
    // An action that throws ends the command here, in the item's guard.
    const bool found = action(*window);
    // The window is still the open one and nothing failed on the way (the
    // child's own handlers report their failures through the guard).
    if (found && window && (window.data() == tickets_ || window.data() == statistics_) &&
        guardFailureCount() == failuresBefore)
        bringToFront(window);
}

void MainWindow::routeToTickets(const std::function<bool(QWidget&)>& action) {
    updateMenus();
    if (tickets_)
        routeTo(tickets_, action);
}

void MainWindow::routeToStatistics(const std::function<bool(QWidget&)>& action) {
    updateMenus();
    if (statistics_)
        routeTo(statistics_, action);
}

void MainWindow::buildTickets() {
    routeToTickets(clickButton("LMDTextButton19"));
}

void MainWindow::runFilters() {
    routeToTickets(clickButton("LMDTextButton9"));
}

void MainWindow::loadFilters() {
    routeToTickets(clickButton("LMDTextButton8"));
}

void MainWindow::saveFilters() {
    routeToTickets(clickButton("LMDTextButton7"));
}

void MainWindow::printTickets() {
    routeToTickets([](QWidget& window) {
        auto* print = window.findChild<QAction*>("Print1");
        if (!print)
            return false;
        print->trigger();
        return true;
    });
}

void MainWindow::showCheckWinning() {
    routeToTickets([](QWidget& window) {
        QTabWidget* control = pages(window);
        auto* page = window.findChild<QWidget*>("CheckWinng");
        if (!control || !page || control->indexOf(page) < 0)
            return false;
        control->setCurrentWidget(page);
        return true;
    });
}

void MainWindow::showStatisticsPage(int index) {
    routeToStatistics([index](QWidget& window) {
        QTabWidget* control = pages(window);
        if (!control || index >= control->count() || !hasSlot(window, "refreshSelectedPage()"))
            return false;
        control->setCurrentIndex(index);
        return invoke(window, "refreshSelectedPage");
    });
}

void MainWindow::showNumberDistribution() {
    showStatisticsPage(0);
}

void MainWindow::showBaseAnalysis() {
    showStatisticsPage(1);
}

void MainWindow::showACAnalysis() {
    showStatisticsPage(2);
}

void MainWindow::showNumberFrequency() {
    showStatisticsPage(3);
}

void MainWindow::showStatisticsGraph() {
    routeToStatistics([](QWidget& window) {
        QTabWidget* control = pages(window);
        if (!control)
            return false;
        switch (control->currentIndex()) {
        case 1:
            return invoke(window, "graphBaseColumn");
        case 2:
            return invoke(window, "graphACColumn");
        default:
            return true; // pages 0 and 3 have no graph: only to the front
        }
    });
}
