#pragma once

#include "logic/filters/filter.h"
#include "logic/games/drawing_range.h"
#include "logic/stats/analyze_refresh.h"
#include "logic/stats/stats_pages.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <tuple>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class CommandAction;
class SpanPresets;
class StatsPageView;
class StoreQuery;
class ResultGrid;
class GraphWindow;
class WindowHost;

// "Drawings Analyze Statistics": the child window with the four analysis
// pages. It lives in the frame's MDI area; the frame that creates it runs the
// show sequence. Its graphs go to the one graph window of the run.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    StatisticsWindow(WindowHost& host, GraphWindow& graph, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // The window's own query, which every grid shows; none without a store.
    StoreQuery* analyzeQuery() const { return analyzeQuery_.get(); }
    // The drawings chosen by the last refresh that found the history.
    const DrawingRange& range() const { return range_; }

    // The grid of a page (the first of a page of several), and the one of the
    // active page (the one with the focus on a page of several).
    ResultGrid* grid(StatsPageKind page) const;
    // The active page: the tab, or within "Patterns" its page.
    StatsPageKind currentPage() const;
    // Makes `page` the active one; a change refreshes it once.
    void setCurrentPage(StatsPageKind page);
    ResultGrid* activeGrid() const;
    // The selected column of a grid, kept while its table is refilled; -1 when none.
    int selectedColumn(ResultGrid* grid) const;
    // Moves a grid to its first row and makes `column` the selected one (-1
    // keeps the column).
    void selectFirstRow(ResultGrid* grid, int column = -1);

    // The frame's "Statistics" menu: selects the page, which refreshes it when
    // it changes, and refreshes it (once in all).
    void showPage(StatsPageKind page);
    // "Show Graph...": the graph of the selected column of "Base Analyze" or
    // "AC Analyze"; nothing on the pages without a graph.
    void showGraphOfPage();
    // What a filter's "Show Graph" button does once the window is open. The
    // position filters select "Number Frequency", refresh it and move to its
    // first row; the others select "Base Analyze" or "AC Analyze", refresh it,
    // select the measure's column on the first row and plot it in the graph
    // window. A failure is shown in the error box; the answer tells whether all
    // went through.
    bool showFilterGraph(Filter filter);

public slots:
    // Show sequence: the From and To lists from the history, then one refresh.
    void runShowSequence();
    void runCloseHandling();
    // The refresh: the change handler of both lists. Recomputes the active page
    // over the chosen range.
    void rangeChanged();
    // "Last [N] drawings" or "All": selects the newest `count` drawings and refreshes.
    void chooseNewest(size_t count);
    // The refresh the main window runs right after selecting a page: the page
    // is refreshed once, even when the page change has just refreshed it.
    void refreshSelectedPage();
    // The active page changed: the refresh.
    void pageChanged();
    // Double-click on the Base Analyze / AC Analyze grid: graph of the column.
    void graphBaseColumn();
    void graphACColumn();
    // The popup menu: copy the selection, export the active page's grid.
    void copySelection();
    void exportToExcel();
    void exportToText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The tab of "Patterns", which holds the pages computed as text, from Pairs on.
    static constexpr int kPatternsTab = int(StatsPageKind::Pairs);

    void buildPages();
    void buildBottomBar();
    void buildGridMenu();
    void forget();
    // The commands themselves; they throw, the slots guard them.
    void refresh();
    // "Skip Graph": the current skips of the position chosen beside the
    // button, in the graph window.
    void graphSkips();
    // The span label: what the lists' choice holds.
    void showSpanText(const RangeChoice& choice);
    RangeChoice rangeChoice() const;
    StatsPageView* textPage(StatsPageKind page) const;
    void fillRangeLists();
    void dressActiveGrid();
    void listSkipPositions();
    void graphOf(ResultGrid* grid, StatsPageKind page);
    void selectPage(StatsPageKind page);
    void exportActiveGrid(int kind);
    std::tuple<StatsPageKind, int, int, int> refreshKey() const;

    // The window's controls; tests find them by their object names.
    QTabWidget* pages = nullptr;
    QWidget* distributionPage = nullptr; // "Number Distribute"
    QWidget* basePage = nullptr;         // "Base Analyze"
    QWidget* acPage = nullptr;           // "AC Analyze"
    QWidget* frequencyPage = nullptr;    // "Number Frequency"
    QTabWidget* patternPages = nullptr;  // "Patterns": the three pages below
    StatsPageView* pairsPage = nullptr;  // "Pairs"
    StatsPageView* boxesPage = nullptr;  // "Boxes": the boxes and their types' summary
    StatsPageView* sumsPage = nullptr;   // "Sums": the sums and the root sums
    ResultGrid* distributionGrid = nullptr;
    ResultGrid* baseGrid = nullptr;
    ResultGrid* acGrid = nullptr;
    ResultGrid* frequencyGrid = nullptr;
    // Under the "Number Frequency" grid: the graph of one position's current skips.
    QComboBox* skipPositionList = nullptr;
    QPushButton* skipGraphButton = nullptr; // "Skip Graph"
    CommandAction* skipGraphAction = nullptr;
    // Under the "Number Frequency" grid: its counts beside chance, and the test
    // of each position's digits (the view's verdicts).
    StatsPageView* frequencyChance = nullptr;

    // The bottom bar: the range of drawings.
    QLabel* fromLabel = nullptr;
    QComboBox* fromList = nullptr;
    QLabel* toLabel = nullptr;
    QComboBox* toList = nullptr;
    // Both drawings of a date drawn twice, or only the midday or the evening one;
    // enabled for such a history only.
    QComboBox* drawList = nullptr;
    QLabel* totalLabel = nullptr;       // "Total Drawings: n"
    SpanPresets* spanPresets = nullptr; // "Last [N] drawings" and "All"
    QLabel* spanText = nullptr;         // what the span holds, beside the page tabs

    // The popup menu of the four grids.
    QMenu* gridMenu = nullptr;
    QAction* copyItem = nullptr;
    QAction* toExcelItem = nullptr;
    QAction* toTextItem = nullptr;

    WindowHost& host_;
    GraphWindow& graph_;
    std::unique_ptr<StoreQuery> analyzeQuery_;
    DrawingRange range_;
    std::array<int, kStatsPageCount> columns_ = [] {
        std::array<int, kStatsPageCount> none{};
        none.fill(-1);
        return none;
    }();
    // The page change that has just refreshed, so that the routed "To" change
    // that follows it in the same command does not refresh twice.
    std::optional<std::tuple<StatsPageKind, int, int, int>> pageRefreshed_;
};
