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
#include <QSqlRecord>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

namespace {

// The digit count the analyses work with: Pick-3, or else Pick-4.
int analysisDigits() {
    return appState().DigitCount == 3 ? 3 : 4;
}

QString text(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// What a grid shows, without the columns it hides.
GridData shownData(ResultGrid* grid) {
    GridData data = grid->gridData();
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

void StatisticsWindow::fillRangeLists() {
    const AppState& state = appState();
    const SharedHistory history =
        ReadDrawingHistory(GameFolderOf(state).history(), analysisDigits());
    if (!history)
        return;
    QStringList dates;
    dates.reserve(qsizetype(history->size()));
    for (const std::string& date : DrawingDates(*history))
        dates << text(date);
    const RangeSelection chosen = DefaultRangeSelection(history->size());
    for (QComboBox* list : {fromList, toList})
        setListTexts(list, dates);
    fromList->setCurrentIndex(chosen.from.value_or(-1));
    toList->setCurrentIndex(chosen.to.value_or(-1));
    const bool twice = HoldsTwoDrawingsADate(*history);
    drawList->setEnabled(twice);
    if (!twice)
        drawList->setCurrentIndex(0);
}

RangeChoice StatisticsWindow::rangeChoice() const {
    RangeChoice choice;
    if (fromList->currentIndex() >= 0)
        choice.from = fromList->currentText().toLatin1().toStdString();
    choice.to = toList->currentText().toLatin1().toStdString();
    if (drawList->isEnabled())
        choice.draw = DrawChoice(std::max(drawList->currentIndex(), 0));
    return choice;
}

void StatisticsWindow::showSpanText(const RangeChoice& choice) {
    const SharedHistory history =
        ReadDrawingHistory(GameFolderOf(appState()).history(), analysisDigits());
    if (!history)
        return spanText->clear();
    const auto lines = choice.from ? DrawingSpanLines(*history, *choice.from, choice.to)
                                   : std::pair<size_t, size_t>{0, 0};
    spanText->setText(text(SpanText(*history, lines, choice.draw)));
}

std::tuple<int, int, int, int> StatisticsWindow::refreshKey() const {
    return {currentPage(), fromList->currentIndex(), toList->currentIndex(),
            drawList->currentIndex()};
}

void StatisticsWindow::refresh() {
    if (!analyzeQuery_)
        throw StoreError("The result store is not open.");
    ResultGrid* view = activeGrid();
    const RangeChoice choice = rangeChoice();
    showSpanText(choice);
    bool refreshed = false;
    const int page = currentPage();
    const std::string path = GameFolderOf(appState()).history();
    const auto showCount = [this](size_t count) {
        totalLabel->setText(text(DrawingCountText(count)));
    };
    if (StatsPageView* textView = textPage(page)) {
        if (const auto shown =
                RefreshStatsPage(page, path, analysisDigits(), choice, range_, showCount))
            textView->show(*shown);
        return;
    }
    try {
        refreshed = RefreshAnalyzePage(*analyzeQuery_, page, path, analysisDigits(), choice, range_,
                                       showCount);
    } catch (...) {
        // The rows stored before the failure stay; show them dressed.
        dressActiveGrid();
        throw;
    }
    if (!refreshed)
        return;
    dressActiveGrid();
    if (view->currentIndex().isValid() || selectedColumn(view) >= 0)
        selectFirstRow(view);
}

void StatisticsWindow::dressActiveGrid() {
    const int page = currentPage();
    ResultGrid* view = grid(page);
    switch (page) {
    case kDistributionPage:
        // An empty range shows the plain table.
        if (range_.empty())
            undressGrid(view);
        else
            dressDistributionGrid(view);
        break;
    case kBasePage:
    case kACPage:
        dressMetricGrid(view);
        break;
    case kFrequencyPage:
        dressFrequencyGrid(view, analysisDigits());
        listSkipPositions();
        frequencyChance->show(FrequencyChancePage(NumberFrequencies(range_, analysisDigits()),
                                                  int(range_.size()), analysisDigits()));
        break;
    default:
        break;
    }
}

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

int StatisticsWindow::selectedColumn(ResultGrid* view) const {
    const QModelIndex current = view->currentIndex();
    if (current.isValid())
        return current.column();
    for (int page = 0; page < kAnalyzePageCount; ++page)
        if (grid(page) == view)
            return columns_[size_t(page)];
    return -1;
}

void StatisticsWindow::selectFirstRow(ResultGrid* view, int column) {
    for (int page = 0; page < kAnalyzePageCount; ++page)
        if (grid(page) == view && column >= 0)
            columns_[size_t(page)] = column;
    if (column < 0)
        column = std::max(selectedColumn(view), 0);
    QAbstractItemModel* m = view->model();
    if (!m || m->rowCount() == 0 || column >= m->columnCount())
        return;
    const QModelIndex first = m->index(0, column);
    view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(first);
}

void StatisticsWindow::rangeChanged() {
    guarded([&] { refresh(); });
}

void StatisticsWindow::chooseNewest(size_t count) {
    guarded([&] {
        const SharedHistory history =
            ReadDrawingHistory(GameFolderOf(appState()).history(), analysisDigits());
        if (!history)
            return;
        if (size_t(fromList->count()) != history->size())
            fillRangeLists();
        const RangeSelection chosen = LastDrawingsSelection(*history, count);
        fromList->setCurrentIndex(chosen.from.value_or(-1));
        toList->setCurrentIndex(chosen.to.value_or(-1));
        refresh();
    });
}

void StatisticsWindow::refreshSelectedPage() {
    // Selecting a page in code has just refreshed it for the same range.
    if (pageRefreshed_ && *pageRefreshed_ == refreshKey()) {
        pageRefreshed_.reset();
        return;
    }
    guarded([&] { refresh(); });
}

void StatisticsWindow::pageChanged() {
    pageRefreshed_ = refreshKey();
    // Only a caller within the same command can follow it up.
    QTimer::singleShot(0, this, [this] { pageRefreshed_.reset(); });
    guarded([&] { refresh(); });
}

void StatisticsWindow::selectPage(int page) {
    {
        const QSignalBlocker quiet(pages);
        const QSignalBlocker quietPatterns(patternPages);
        if (page >= kPairsPage)
            patternPages->setCurrentIndex(page - kPairsPage);
        pages->setCurrentIndex(std::min(page, int(kPairsPage)));
    }
    refresh();
}

void StatisticsWindow::graphOf(ResultGrid* view, int page) {
    const int column = selectedColumn(view);
    // The "Date" and "Drawings" columns have no graph.
    if (column <= 1 || !view->model())
        return;
    const QString caption = view->model()->headerData(column, Qt::Horizontal).toString();
    if (page == kBasePage)
        ShowColumnGraph(graph_, column, "BaseAnalyze", "Base Analyze Graph", "Base Analyze Graph",
                        caption);
    else
        ShowColumnGraph(graph_, column, "AC", "AC Value Graph", "AC Value Graph", caption);
}

void StatisticsWindow::graphBaseColumn() {
    guarded([&] { graphOf(baseGrid, kBasePage); });
}

void StatisticsWindow::graphACColumn() {
    guarded([&] { graphOf(acGrid, kACPage); });
}

void StatisticsWindow::graphSkips() {
    guarded([&] {
        if (!analyzeQuery_ || skipPositionList->currentIndex() < 0)
            return;
        const QString caption = skipPositionList->currentText() + " Skip";
        const int column =
            analyzeQuery_->store().connection().record("NumbersFrequency").indexOf(caption);
        if (column < 0)
            throw StoreError(
                ("The result store has no column \"" + caption + "\" in NumbersFrequency.")
                    .toStdString());
        ShowColumnGraph(graph_, column, "NumbersFrequency", "Number Frequency Graph",
                        "Number Frequency Graph", caption);
    });
}

void StatisticsWindow::showPage(StatisticsPage page) {
    setCurrentPage(int(page));
    refreshSelectedPage();
}

void StatisticsWindow::showGraphOfPage() {
    switch (currentPage()) {
    case kBasePage:
        graphBaseColumn();
        break;
    case kACPage:
        graphACColumn();
        break;
    default:
        break; // the distribution and frequency pages have no graph
    }
}

bool StatisticsWindow::showFilterGraph(Filter filter) {
    return guarded([&] {
        const auto target = FilterGraph(filter);
        if (!target)
            throw AppError("No graph for filter " + std::to_string(int(filter)));
        selectPage(target->page);
        ResultGrid* view = grid(target->page);
        selectFirstRow(view, target->column);
        if (target->page != kFrequencyPage)
            graphOf(view, target->page);
    });
}

void StatisticsWindow::copySelection() {
    guarded([&] { activeGrid()->copySelected(); });
}

void StatisticsWindow::exportActiveGrid(int kind) {
    ResultGrid* view = activeGrid();
    ExportGrid([view] { return shownData(view); }, ExportKind(kind));
}

void StatisticsWindow::exportToExcel() {
    guarded([&] { exportActiveGrid(int(ExportKind::Excel)); });
}

void StatisticsWindow::exportToText() {
    guarded([&] { exportActiveGrid(int(ExportKind::Text)); });
}
