#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <QTableView>

#include <set>
#include <utility>
#include <vector>

class ResultGrid;

// Colours of the statistics grids.
inline const QColor kCream(255, 251, 240);
inline const QColor kMoneyGreen(192, 220, 192);
inline const QColor kSkyBlue(166, 202, 240);
inline const QColor kDigitRed(255, 0, 0);
inline const QColor kMarkYellow(255, 236, 110);
// Counts more than three standard deviations above / below what chance gives.
inline const QColor kAboveChance(255, 168, 150);
inline const QColor kBelowChance(150, 196, 255);
// The tooltip background of the palette (the colour of the date columns).
QColor tooltipColour();
// Stands for the desktop's colour behind the fourth block of digits.
QColor desktopColour();

class FrozenColumn;

// Per-column background and text colours of a grid; columns without a look of
// their own keep the grid's.
class ColumnColours : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Look {
        QColor background;
        QColor text;
        Qt::Alignment alignment = {};
    };
    using QStyledItemDelegate::QStyledItemDelegate;

    void setLooks(std::vector<Look> looks) { looks_ = std::move(looks); }
    // Cells that stand out from their column, as (row, column).
    void setMarked(std::set<std::pair<int, int>> cells) { marked_ = std::move(cells); }
    bool isMarked(int row, int column) const { return marked_.count({row, column}) > 0; }
    const std::vector<Look>& looks() const { return looks_; }
    // The grid's first column kept in view, which the dressing lays over it
    // with these colours.
    FrozenColumn* frozenColumn = nullptr;
    // The look of a column (invalid colours where it has none).
    Look look(int column) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::vector<Look> looks_;
    std::set<std::pair<int, int>> marked_;
};

// The grid's first column kept in view while the others scroll: a second view
// over the same model and selection laid over the grid's left edge.
class FrozenColumn : public QTableView {
    Q_OBJECT
public:
    explicit FrozenColumn(QTableView* grid);
    // Follows the grid's model: call once after the grid is bound.
    void attach();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void place();
    QTableView* grid_;
};

// The common look of the statistics grids: cream cells, cell lines, title row,
// resizable columns, several cells selectable, read-only; the columns' colours
// come from the returned delegate, the first column stays in view.
ColumnColours* dressStatisticsGrid(ResultGrid* grid);
// The first column of a dressed grid follows the model the grid has just been bound to.
void attachFrozenColumn(ResultGrid* grid);

// Per-page dressing after a refill; titles go on the grid's model.
// "Number Distribute": the date column, then blocks of ten digit columns.
void dressDistributionGrid(ResultGrid* grid);
// Forgets the digit blocks' dressing (an empty range shows the plain table).
void undressGrid(ResultGrid* grid);
// "Base Analyze" and "AC Analyze": date and drawings columns, cream cells.
void dressMetricGrid(ResultGrid* grid);
// "Number Frequency": the digit column, the per-position columns; Pick-3 hides
// the Thousand columns. Per position, the digits with the longest current skip
// are marked.
void dressFrequencyGrid(ResultGrid* grid, int digitCount);
