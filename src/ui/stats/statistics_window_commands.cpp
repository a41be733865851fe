// The statistics window's commands: the refresh of the active page over the
// chosen range, the graphs of the Base Analyze and AC Analyze grids, the popup
// menu and what the filters' graph buttons ask of the window.
#include "ui/stats/statistics_window.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/platform.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"
#include "logic/stats/analyses.h"
#include "logic/stats/analyze_refresh.h"
#include "logic/stats/pattern_pages.h"
#include "logic/store/result_store.h"
#include "ui/stats/graph_window.h"
#include "ui/stats/grid_dressing.h"
#include "ui/stats/show_column_graph.h"
#include "ui/stats/stats_page_view.h"
#include "ui/widgets/result_grid.h"
#include "ui/widgets/span_presets.h"
#include "ui/widgets/text_list.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace {

// The digit count the analyses work with: Pick-3, or else Pick-4.
int analysisDigits() {
    // Any digit count other than 3 is read as 4, so a Pick-4 history and an unexpected setting
    // take the same path through the history reader and the position list.
    return appState().digitCount == 3 ? 3 : 4;
}

// Latin-1 with an explicit length keeps every byte, so a date taken from the history and turned
// back with toLatin1 in rangeChoice comes out unchanged.
QString text(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// What a grid shows, without the columns it hides.
GridData shownData(ResultGrid* grid) {
    GridData data = grid->gridData();
    // Columns are removed from last to first so that removing column c never shifts a column still
    // to be checked; with columns 1 and 3 of 5 hidden, 3 goes first and 1 stays at its index. A
    // row shorter than c keeps its cells.
    for (int c = int(data.titles.size()) - 1; c >= 0; --c) {
        if (!grid->isColumnHidden(c))
            continue;
        data.titles.removeAt(c);
        for (QStringList& row : data.rows)
            if (c < row.size())
                row.removeAt(c);
    }
    return data;
}

} // namespace

// Without a readable history the lists keep what they held. Otherwise both lists get every drawing
// date, and the default selection sets From and To; an empty choice becomes -1, which leaves the
// list with no current item.
void StatisticsWindow::fillRangeLists() {
    const AppState& state = appState();
    const SharedHistory history =
        readDrawingHistory(gameFolderOf(state).history(), analysisDigits());
    if (!history)
        return;
    QStringList dates;
    dates.reserve(qsizetype(history->size()));
    for (const std::string& date : drawingDates(*history))
        dates << text(date);
    const RangeSelection chosen = defaultRangeSelection(history->size());
    for (QComboBox* list : {fromList, toList})
        setListTexts(list, dates);
    fromList->setCurrentIndex(chosen.from.value_or(-1));
    toList->setCurrentIndex(chosen.to.value_or(-1));
    // A history with at most one drawing a date has no draw choice to make, so the list is
    // disabled and put back on its first entry.
    const bool twice = holdsTwoDrawingsADate(*history);
    drawList->setEnabled(twice);
    if (!twice)
        drawList->setCurrentIndex(0);
}

// From stays unset when the From list has no current item, while To is always taken from the
// list's text. The draw choice is set only while its list is enabled, and an index of -1 counts as
// the first entry.
RangeChoice StatisticsWindow::rangeChoice() const {
    RangeChoice choice;
    if (fromList->currentIndex() >= 0)
        choice.from = fromList->currentText().toLatin1().toStdString();
    choice.to = toList->currentText().toLatin1().toStdString();
    if (drawList->isEnabled())
        choice.draw = DrawChoice(std::max(drawList->currentIndex(), 0));
    return choice;
}

// Without a history the label is cleared; without a From date the span is the line pair {0, 0}.
void StatisticsWindow::showSpanText(const RangeChoice& choice) {
    const SharedHistory history =
        readDrawingHistory(gameFolderOf(appState()).history(), analysisDigits());
    if (!history)
        return spanText->clear();
    const auto lines = choice.from ? drawingSpanLines(*history, *choice.from, choice.to)
                                   : std::pair<size_t, size_t>{0, 0};
    spanText->setText(text(::spanText(*history, lines, choice.draw)));
}

// Two refreshes with the same key compute the same page over the same list positions; pageChanged
// and refreshSelectedPage compare these keys.
std::tuple<StatsPageKind, int, int, int> StatisticsWindow::refreshKey() const {
    return {currentPage(), fromList->currentIndex(), toList->currentIndex(),
            drawList->currentIndex()};
}

// The grid is taken before the refresh so that the row selection afterwards lands on the same
// grid. Text pages are computed by refreshStatsPage and shown only when it returns a page, with no
// dressing; the grid pages go through refreshAnalyzePage.
void StatisticsWindow::refresh() {
    if (!analyzeQuery_)
        throw StoreError("The result store is not open.");
    ResultGrid* view = activeGrid();
    const RangeChoice choice = rangeChoice();
    showSpanText(choice);
    bool refreshed = false;
    const StatsPageKind page = currentPage();
    const std::string path = gameFolderOf(appState()).history();
    const auto showCount = [this](size_t count) {
        totalLabel->setText(text(drawingCountText(count)));
    };
    if (StatsPageView* textView = textPage(page)) {
        if (const auto shown =
                refreshStatsPage(page, path, analysisDigits(), choice, range_, showCount))
            textView->show(*shown);
        return;
    }
    try {
        refreshed = refreshAnalyzePage(*analyzeQuery_, page, path, analysisDigits(), choice, range_,
                                       showCount);
    } catch (...) {
        // The rows stored before the failure stay; show them dressed.
        dressActiveGrid();
        throw;
    }
    // A refresh that recomputed nothing leaves the dressing and the selection untouched.
    if (!refreshed)
        return;
    dressActiveGrid();
    // Only a grid that already had a current cell or a remembered column is moved back to its
    // first row; a grid the user never touched stays unselected.
    if (view->currentIndex().isValid() || selectedColumn(view) >= 0)
        selectFirstRow(view);
}

// Dresses the grid of the active page after its table is refilled; the text pages fall to the
// default case and are not dressed.
void StatisticsWindow::dressActiveGrid() {
    const StatsPageKind page = currentPage();
    ResultGrid* view = grid(page);
    switch (page) {
    case StatsPageKind::Distribution:
        // An empty range shows the plain table.
        if (range_.empty())
            undressGrid(view);
        else
            dressDistributionGrid(view);
        break;
    case StatsPageKind::Base:
    case StatsPageKind::AC:
        dressMetricGrid(view);
        break;
    // The Frequency page also refreshes the skip position list and recomputes the chance view from
    // the frequencies over range_.
    case StatsPageKind::Frequency:
        dressFrequencyGrid(view, analysisDigits());
        listSkipPositions();
        frequencyChance->show(frequencyChancePage(numberFrequencies(range_, analysisDigits()),
                                                  int(range_.size()), analysisDigits()));
        break;
    default:
        break;
    }
}

// Positions run from 4 - digits to 3, so Pick-3 lists the last three names and Pick-4 all four.
// When the list already holds them it is left alone and the user's choice stays; a rebuilt list
// selects the last position.
void StatisticsWindow::listSkipPositions() {
    QStringList positions;
    for (int p = 4 - analysisDigits(); p < 4; ++p)
        positions << kPositionNames[p];
    QStringList listed;
    for (int i = 0; i < skipPositionList->count(); ++i)
        listed << skipPositionList->itemText(i);
    if (listed == positions)
        return;
    skipPositionList->clear();
    skipPositionList->addItems(positions);
    skipPositionList->setCurrentIndex(int(positions.size()) - 1);
}

// The current cell's column wins. Otherwise the column remembered for the page whose grid this is
// is used, and a grid that belongs to no page gives -1.
int StatisticsWindow::selectedColumn(ResultGrid* view) const {
    const QModelIndex current = view->currentIndex();
    if (current.isValid())
        return current.column();
    for (const StatsPageInfo& page : statsPages())
        if (grid(page.kind) == view)
            return columns_[size_t(page.kind)];
    return -1;
}

// A column of 0 or more is remembered before the model is checked, so it is kept even when the
// grid is empty or too narrow to show it. With -1 the remembered column is used, or 0.
void StatisticsWindow::selectFirstRow(ResultGrid* view, int column) {
    for (const StatsPageInfo& page : statsPages())
        if (grid(page.kind) == view && column >= 0)
            columns_[size_t(page.kind)] = column;
    if (column < 0)
        column = std::max(selectedColumn(view), 0);
    QAbstractItemModel* m = view->model();
    // Nothing is selected on an empty model or when the column is past its end; for example,
    // column 5 on a four-column grid.
    if (!m || m->rowCount() == 0 || column >= m->columnCount())
        return;
    const QModelIndex first = m->index(0, column);
    view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(first);
}

void StatisticsWindow::rangeChanged() {
    guarded([&] { refresh(); });
}

// When the From list no longer has one entry per drawing, the history has changed since the lists
// were filled, so they are refilled before the newest drawings are chosen for the current draw
// choice.
void StatisticsWindow::chooseNewest(size_t count) {
    guarded([&] {
        const SharedHistory history =
            readDrawingHistory(gameFolderOf(appState()).history(), analysisDigits());
        if (!history)
            return;
        if (size_t(fromList->count()) != history->size())
            fillRangeLists();
        const RangeSelection chosen = lastDrawingsSelection(*history, count, rangeChoice().draw);
        fromList->setCurrentIndex(chosen.from.value_or(-1));
        toList->setCurrentIndex(chosen.to.value_or(-1));
        refresh();
    });
}

// The mark left by pageChanged is used up here, so a second call with the same key refreshes
// again.
void StatisticsWindow::refreshSelectedPage() {
    // Selecting a page in code has just refreshed it for the same range.
    if (pageRefreshed_ && *pageRefreshed_ == refreshKey()) {
        pageRefreshed_.reset();
        return;
    }
    guarded([&] { refresh(); });
}

// The key is recorded before the refresh. The zero-delay timer clears it once control returns to
// the event loop, so a refreshSelectedPage from a later command still refreshes.
void StatisticsWindow::pageChanged() {
    pageRefreshed_ = refreshKey();
    // Only a caller within the same command can follow it up.
    QTimer::singleShot(0, this, [this] { pageRefreshed_.reset(); });
    guarded([&] { refresh(); });
}

// The tab widgets' signals are blocked while both indexes change, so pageChanged does not run and
// the page is refreshed once, by the explicit call below. A pattern page sets the inner tab to its
// offset from Pairs and the outer tab to Patterns. The refresh is unguarded, so a failure reaches
// the caller.
void StatisticsWindow::selectPage(StatsPageKind page) {
    {
        const QSignalBlocker quiet(pages);
        const QSignalBlocker quietPatterns(patternPages);
        if (int(page) >= kPatternsTab)
            patternPages->setCurrentIndex(int(page) - kPatternsTab);
        pages->setCurrentIndex(std::min(int(page), kPatternsTab));
    }
    refresh();
}

namespace {

// The column of a stored page's grid titled `name`; -1 when it has none.
int columnNamed(const ResultGrid* view, std::string_view name) {
    // Returns the first column whose header text equals the name, compared as Latin-1; a grid
    // without a model gives -1.
    const QAbstractItemModel* m = view->model();
    const QString wanted = QString::fromLatin1(name.data(), qsizetype(name.size()));
    for (int c = 0; m && c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == wanted)
            return c;
    return -1;
}

} // namespace

// The graph is named by the column's header caption; the selected column is taken from the current
// cell or the remembered one.
void StatisticsWindow::graphOf(ResultGrid* view, StatsPageKind page) {
    const int column = selectedColumn(view);
    if (column < 0 || !view->model())
        return;
    const QString caption = view->model()->headerData(column, Qt::Horizontal).toString();
    // The drawings' own columns have no graph.
    if (caption == "Date" || caption == "Drawings")
        return;
    showColumnGraph(graph_, page, analysisDigits(), caption);
}

void StatisticsWindow::graphBaseColumn() {
    guarded([&] { graphOf(baseGrid, StatsPageKind::Base); });
}

void StatisticsWindow::graphACColumn() {
    guarded([&] { graphOf(acGrid, StatsPageKind::AC); });
}

// The graph asked for is the chosen position's name followed by " Skip"; nothing happens without a
// query or a chosen position.
void StatisticsWindow::graphSkips() {
    if (!analyzeQuery_ || skipPositionList->currentIndex() < 0)
        return;
    showColumnGraph(graph_, StatsPageKind::Frequency, analysisDigits(),
                    skipPositionList->currentText() + " Skip");
}

// setCurrentPage may already refresh through pageChanged; refreshSelectedPage then sees the same
// key and skips the second refresh.
void StatisticsWindow::showPage(StatsPageKind page) {
    setCurrentPage(page);
    refreshSelectedPage();
}

void StatisticsWindow::showGraphOfPage() {
    switch (currentPage()) {
    case StatsPageKind::Base:
        graphBaseColumn();
        break;
    case StatsPageKind::AC:
        graphACColumn();
        break;
    default:
        break; // the other pages have no graph of a chosen column
    }
}

// A filter without a graph target throws, and the guard turns the failure into a false answer.
// selectPage refreshes the target page before its first row is selected. An empty column name
// keeps the grid's column and draws no graph.
bool StatisticsWindow::showFilterGraph(Filter filter) {
    return guarded([&] {
        const auto target = filterGraph(filter);
        if (!target)
            throw AppError("No graph for filter " + std::to_string(int(filter)));
        selectPage(target->page);
        ResultGrid* view = grid(target->page);
        selectFirstRow(view, target->column.empty() ? -1 : columnNamed(view, target->column));
        if (!target->column.empty())
            graphOf(view, target->page);
    });
}

void StatisticsWindow::copySelection() {
    guarded([&] { activeGrid()->copySelected(); });
}

// exportGrid is handed a function that produces the visible data rather than the data itself, so
// hidden columns are dropped when it is called.
void StatisticsWindow::exportActiveGrid(int kind) {
    ResultGrid* view = activeGrid();
    exportGrid([view] { return shownData(view); }, ExportKind(kind));
}

void StatisticsWindow::exportToExcel() {
    guarded([&] { exportActiveGrid(int(ExportKind::Excel)); });
}

void StatisticsWindow::exportToText() {
    guarded([&] { exportActiveGrid(int(ExportKind::Text)); });
}
