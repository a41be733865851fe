// The statistics window's commands: the refresh of the active page over the
// chosen range, the graphs of the Base Analyze and AC Analyze grids, the popup
// menu and what the filters' graph buttons ask of the window.
#include "stats/tfrm_analyze.h"

#include "core/app_state.h"
#include "core/errors.h"
#include "core/platform.h"
#include "core/result_store.h"
#include "filters/delete_drawings.h"
#include "shell/text_list.h"
#include "stats/analyze_refresh.h"
#include "stats/filter_graph.h"
#include "stats/grid_dressing.h"
#include "stats/show_column_graph.h"
#include "stats/tfrm_chart.h"
#include "tickets/db_grid.h"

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
    return appState().DigitCount == 3 ? 3 : 4;
}

QString text(const std::string& s) {
    // The text goes through Latin-1 both ways, since refresh turns the list texts back with
    // toLatin1, so the dates round-trip byte for byte.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// What a grid shows, without the columns it hides.
GridData shownData(TDBGridEh* grid) {
    GridData data = grid->gridData();
    // Removes columns from the last one down so that earlier indices stay valid; a row too short
    // to reach column c is left alone.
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

std::optional<DrawingHistory> TfrmAnalyze::fillRangeLists() {
    const AppState& state = appState();
    auto history = ReadDrawingHistory(state.historyPath(), analysisDigits());
    // A failed read returns at once and leaves both lists as they were.
    if (!history)
        return history;
    QStringList dates;
    dates.reserve(qsizetype(history->size()));
    for (const std::string& date : DrawingDates(*history))
        dates << text(date);
    // For example, with 500 drawings and a default length of L, From is 500 - L and To is 499.
    // With fewer than L drawings, From gets -1, meaning no selection.
    const RangeSelection chosen = DefaultRangeSelection(history->size());
    for (QComboBox* list : {ComboBox1, ComboBox2})
        setListTexts(list, dates);
    // Indices set in code emit no activated signal, so no refresh happens here; FormShow runs the
    // single refresh itself.
    ComboBox1->setCurrentIndex(chosen.from.value_or(-1));
    ComboBox2->setCurrentIndex(chosen.to.value_or(-1));
    return history;
}

std::tuple<int, int, int> TfrmAnalyze::refreshKey() const {
    return {LMDPageControl->currentIndex(), ComboBox1->currentIndex(), ComboBox2->currentIndex()};
}

void TfrmAnalyze::refresh(const std::optional<DrawingHistory>* history) {
    if (!analyzeQuery_)
        throw StoreError("The result store is not open.");
    TDBGridEh* view = activeGrid();
    RangeChoice choice;
    // With nothing chosen in From, choice.from stays unset rather than holding empty text; To is
    // always passed, even when it is empty.
    if (ComboBox1->currentIndex() >= 0)
        choice.from = ComboBox1->currentText().toLatin1().toStdString();
    choice.to = ComboBox2->currentText().toLatin1().toStdString();
    bool refreshed = false;
    try {
        const int page = LMDPageControl->currentIndex();
        const std::string path = appState().historyPath();
        const auto showCount = [this](size_t count) {
            Label2->setText(text(DrawingCountText(count)));
        };
        // Uses the history the caller has just read when one is given; otherwise the helper reads
        // the file at path itself.
        refreshed = history ? RefreshAnalyzePage(*analyzeQuery_, page, path, *history,
                                                 analysisDigits(), choice, range_, showCount)
                            : RefreshAnalyzePage(*analyzeQuery_, page, path, analysisDigits(),
                                                 choice, range_, showCount);
    } catch (...) {
        // The rows stored before the failure stay; show them dressed.
        dressActiveGrid();
        throw;
    }
    if (!refreshed)
        return;
    dressActiveGrid();
    // Moves to the first row only when the grid had a current cell or a remembered column, so a
    // grid that was never clicked stays without a selection.
    if (view->currentIndex().isValid() || selectedColumn(view) >= 0)
        selectFirstRow(view);
}

void TfrmAnalyze::dressActiveGrid() {
    const int page = LMDPageControl->currentIndex();
    TDBGridEh* view = grid(page);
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
        break;
    }
}

int TfrmAnalyze::selectedColumn(TDBGridEh* view) const {
    const QModelIndex current = view->currentIndex();
    if (current.isValid())
        return current.column();
    // Falls back to the column remembered for the grid's page, which outlives a refill of the
    // model.
    for (int page = 0; page < 4; ++page)
        if (grid(page) == view)
            return columns_[size_t(page)];
    return -1;
}

void TfrmAnalyze::selectFirstRow(TDBGridEh* view, int column) {
    // A column given here becomes the page's remembered one.
    for (int page = 0; page < 4; ++page)
        if (grid(page) == view && column >= 0)
            columns_[size_t(page)] = column;
    if (column < 0)
        column = std::max(selectedColumn(view), 0);
    QAbstractItemModel* m = view->model();
    // Nothing is selected in an empty or unbound table, or when the column lies past the last one.
    if (!m || m->rowCount() == 0 || column >= m->columnCount())
        return;
    const QModelIndex first = m->index(0, column);
    view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(first);
}

void TfrmAnalyze::ComboBox1Change() {
    guarded([&] { refresh(); });
}

void TfrmAnalyze::ComboBox2Change() {
    // Selecting a page in code has just refreshed it for the same range.
    if (pageRefreshed_ && *pageRefreshed_ == refreshKey()) {
        pageRefreshed_.reset();
        return;
    }
    guarded([&] { refresh(); });
}

void TfrmAnalyze::LMDPageControlChange() {
    // The key is recorded before refreshing, so a ComboBox2Change right after this, with the same
    // page and list positions, skips its own refresh.
    pageRefreshed_ = refreshKey();
    // Only a caller within the same command can follow it up.
    QTimer::singleShot(0, this, [this] { pageRefreshed_.reset(); });
    guarded([&] { refresh(); });
}

void TfrmAnalyze::selectPage(int page) {
    {
        // The blocker keeps LMDPageControlChange from running, so selectPage refreshes exactly
        // once. A refresh error then reaches the caller instead of being caught by guarded.
        const QSignalBlocker quiet(LMDPageControl);
        LMDPageControl->setCurrentIndex(page);
    }
    refresh();
}

void TfrmAnalyze::graphOf(TDBGridEh* view, int page) {
    const int column = selectedColumn(view);
    // The "Date" and "Drawings" columns have no graph.
    if (column <= 1 || !view->model())
        return;
    const QString caption = view->model()->headerData(column, Qt::Horizontal).toString();
    if (page == kBasePage)
        ShowColumnGraph(chartWindow(), column, "BaseAnalyze", "Base Analyze Graph",
                        "Base Analyze Graph", caption);
    else
        ShowColumnGraph(chartWindow(), column, "AC", "AC Value Graph", "AC Value Graph", caption);
}

void TfrmAnalyze::baDBGridEhDblClick() {
    guarded([&] { graphOf(baDBGridEh, kBasePage); });
}

void TfrmAnalyze::acDBGridEhDblClick() {
    guarded([&] { graphOf(acDBGridEh, kACPage); });
}

bool TfrmAnalyze::ShowFilterGraph(int filterIndex) {
    return guarded([&] {
        const auto target = FilterGraph(filterIndex);
        // An index that FilterGraph does not know throws, and guarded shows the error, so the
        // answer is false.
        if (!target)
            throw AppError("No graph for filter " + std::to_string(filterIndex));
        selectPage(target->page);
        TDBGridEh* view = grid(target->page);
        // The column must be selected before graphOf, because graphOf reads the selected column.
        selectFirstRow(view, target->column);
        // The Number Frequency page only moves to its first row; nothing is plotted.
        if (target->page != kFrequencyPage)
            graphOf(view, target->page);
    });
}

void TfrmAnalyze::DtkDBGridEh1Click() {
    guarded([&] { activeGrid()->copySelected(); });
}

void TfrmAnalyze::exportActiveGrid(int kind) {
    TDBGridEh* view = activeGrid();
    // The lambda reads the grid when the exporter calls it, without the hidden columns; the int
    // kind is cast back to ExportKind.
    ExportGrid([view] { return shownData(view); }, ExportKind(kind));
}

void TfrmAnalyze::SaveToExcel2Click() {
    guarded([&] { exportActiveGrid(int(ExportKind::Excel)); });
}

void TfrmAnalyze::SaveToTxt2Click() {
    guarded([&] { exportActiveGrid(int(ExportKind::Text)); });
}
