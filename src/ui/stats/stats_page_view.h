#pragma once

#include "logic/stats/stats_table.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <map>
#include <vector>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ResultGrid;

// One grid of a page computed as text, with its marked cells coloured.
class StatsGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setGrid(StatsGrid grid);
    const StatsGrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    StatsGrid grid_;
    std::map<std::pair<int, int>, CellMark> marks_;
};

// The colour of a mark; the manual's legend names them.
QColor markColour(CellMark mark);
// What a marked cell's tooltip says.
QString markText(CellMark mark);

// A page computed as text: its grids side by side (the first one wide), the
// verdict of each of its tests on a line below them, and the legend of the marks.
class StatsPageView : public QWidget {
    Q_OBJECT
public:
    // `names` are the object names of the grids, the first one's hint is `hint`.
    StatsPageView(const std::vector<const char*>& names, const QString& hint,
                  QWidget* parent = nullptr);

    void show(const StatsPage& page);
    // Empties the grids and the verdicts (the history went away).
    ResultGrid* grid(size_t i) const { return grids_[i]; }
    size_t gridCount() const { return grids_.size(); }
    // The grid with the focus, or else the first.
    ResultGrid* activeGrid() const;
    // Puts a control at the right of the grids, under the ones put there before.
    void addBeside(QWidget* widget);

private:
    std::vector<ResultGrid*> grids_;
    std::vector<StatsGridModel*> models_;
    QHBoxLayout* gridsRow_ = nullptr;
    QVBoxLayout* beside_ = nullptr;
    // The verdicts and the marks' legend under the grids; tests find them by
    // their object names.
    QLabel* verdicts_ = nullptr;
    QLabel* legend_ = nullptr;
};

// The lines under a page's grids: the verdict of each test and the longest
// skips, one a line; or the page's note.
QString verdictLines(const StatsPage& page);
// The verdicts' label as the pages put it under their grids.
QLabel* makeVerdictLabel();
// The legend of the marks: "far above chance", "far below chance", "long skip"
// on their colours; showMarkLegend puts the page's judgement under them.
QLabel* makeMarkLegend();
void showMarkLegend(QLabel* legend, const StatsPage& page);
