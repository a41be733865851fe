#pragma once

#include "stats/drawing_range.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <tuple>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class StoreQuery;
class TDBGridEh;

// "Drawings Analyze Statistics": the child window with the four analysis
// pages. It lives in the main window's MDI area; open it with
// frmMaim->ToolButton2Click(), which also runs FormShow.
class TfrmAnalyze : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAnalyze(QWidget* parent = nullptr);
    ~TfrmAnalyze() override;

    QTabWidget* LMDPageControl = nullptr;
    QWidget* zsLMDTabSheet = nullptr; // "Number Distribute"
    QWidget* baLMDTabSheet = nullptr; // "Base Analyze"
    QWidget* acLMDTabSheet = nullptr; // "AC Analyze"
    QWidget* nfLMDTabSheet = nullptr; // "Number Frequency"
    TDBGridEh* zsDBGridEh = nullptr;
    TDBGridEh* baDBGridEh = nullptr;
    TDBGridEh* acDBGridEh = nullptr;
    TDBGridEh* nfDBGridEh = nullptr;

    // The bottom bar: the range of drawings.
    QLabel* Label3 = nullptr;       // "From"
    QComboBox* ComboBox1 = nullptr; // From
    QLabel* Label1 = nullptr;       // "To"
    QComboBox* ComboBox2 = nullptr; // To
    QLabel* Label2 = nullptr;       // "Total Drawings: n"

    // The popup menu of the four grids.
    QMenu* PopupMenu2 = nullptr;
    QAction* DtkDBGridEh1 = nullptr; // "Copy Selected "
    QAction* SaveToExcel2 = nullptr;
    QAction* SaveToTxt2 = nullptr;

    // The window's own query, which every grid shows; none without a store.
    StoreQuery* analyzeQuery() const { return analyzeQuery_.get(); }
    // The drawings chosen by the last refresh that found the history.
    const DrawingRange& Range() const { return range_; }

    // The grid of a page (0 to 3), and the one of the active page.
    TDBGridEh* grid(int page) const;
    TDBGridEh* activeGrid() const;
    // The selected column of a grid, kept while its table is refilled; -1 when none.
    int selectedColumn(TDBGridEh* grid) const;
    // Moves a grid to its first row and makes `column` the selected one (-1
    // keeps the column).
    void selectFirstRow(TDBGridEh* grid, int column = -1);

    // What a filter's "Show Graph" button does once the window is open: filter
    // index 0 to 14 (BitBtn1 to BitBtn15). The position filters (0 to 3) select
    // "Number Frequency", refresh it and move to its first row; the others
    // select "Base Analyze" or "AC Analyze", refresh it, select the measure's
    // column on the first row and plot it in the graph window. A failure is
    // shown in the error box; the answer tells whether all went through.
    bool ShowFilterGraph(int filterIndex);

public slots:
    // Show sequence: the From and To lists from the history, then one refresh.
    void FormShow();
    void FormClose();
    // The refresh: the change handler of both lists. Recomputes the active page
    // over the chosen range.
    void ComboBox1Change();
    // The "To" list's change as other windows run it, right after selecting a
    // page: the refresh, once, even when the page change has just run it.
    void ComboBox2Change();
    // The active page changed: the refresh.
    void LMDPageControlChange();
    // Double-click on the Base Analyze / AC Analyze grid: graph of the column.
    void baDBGridEhDblClick();
    void acDBGridEhDblClick();
    // The popup menu: copy the selection, export the active page's grid.
    void DtkDBGridEh1Click();
    void SaveToExcel2Click();
    void SaveToTxt2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages();
    void buildBottomBar();
    void buildPopupMenu();
    void forget();
    // The commands themselves; they throw, the slots guard them.
    // `history`: the one just read by the same command, else the file is read.
    void refresh(const std::optional<DrawingHistory>* history = nullptr);
    // Answers the history it read.
    std::optional<DrawingHistory> fillRangeLists();
    void dressActiveGrid();
    void graphOf(TDBGridEh* grid, int page);
    void selectPage(int page);
    void exportActiveGrid(int kind);
    std::tuple<int, int, int> refreshKey() const;

    std::unique_ptr<StoreQuery> analyzeQuery_;
    DrawingRange range_;
    std::array<int, 4> columns_{-1, -1, -1, -1};
    // The page change that has just refreshed, so that the routed "To" change
    // that follows it in the same command does not refresh twice.
    std::optional<std::tuple<int, int, int>> pageRefreshed_;
};
