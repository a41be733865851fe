/*
 * Shows a statistics page computed as text: one or more grids side by side, a line of test
 * verdicts below them and a legend of the cell marks. Each grid gets its own StatsGridModel, which
 * holds a StatsGrid and looks up each cell's mark by row and column to colour it, set it bold and
 * give it a tooltip. show() pushes a StatsPage into the models in order, sizes each column to its
 * content and gives each grid room in proportion to its width. addBeside puts extra widgets in a
 * column to the right of the grids, and activeGrid picks the focused grid, or else the first one.
 */
#include "ui/stats/stats_page_view.h"

#include "ui/stats/grid_dressing.h"
#include "ui/widgets/result_grid.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

// The reset tells views to reread everything. The marks are copied into a map keyed by row and
// column, so a cell marked twice keeps the last mark.
void StatsGridModel::setGrid(StatsGrid grid) {
    beginResetModel();
    grid_ = std::move(grid);
    marks_.clear();
    for (const auto& [at, mark] : grid_.marks)
        marks_[at] = mark;
    endResetModel();
}

int StatsGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(grid_.rows.size());
}

int StatsGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(grid_.titles.size());
}

// A row past the end gives nothing, and a row shorter than the titles shows empty text in its
// missing cells. Every cell is centred; only marked cells get a colour, a bold font and a tooltip.
QVariant StatsGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= grid_.rows.size())
        return {};
    const QStringList& row = grid_.rows[size_t(index.row())];
    const auto mark = marks_.find({index.row(), index.column()});
    switch (role) {
    case Qt::DisplayRole:
        return index.column() < row.size() ? row[index.column()] : QString();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        if (mark != marks_.end())
            return markColour(mark->second);
        return {};
    case Qt::FontRole:
        if (mark != marks_.end()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        if (mark != marks_.end())
            return markText(mark->second);
        return {};
    default:
        return {};
    }
}

// Only the horizontal titles come from the grid; everything else, such as the row headers, is left
// to the base class's default.
QVariant StatsGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < grid_.titles.size())
        return grid_.titles[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

// A value outside the three marks gives an invalid colour.
QColor markColour(CellMark mark) {
    switch (mark) {
    case CellMark::Above:
        return kAboveChance;
    case CellMark::Below:
        return kBelowChance;
    case CellMark::LongestSkip:
        return kMarkYellow;
    }
    return {};
}

QString markText(CellMark mark) {
    switch (mark) {
    case CellMark::Above:
        return QString("Further above what chance gives than ") + kPageAlarmText;
    case CellMark::Below:
        return QString("Further below what chance gives than ") + kPageAlarmText;
    case CellMark::LongestSkip:
        return "The longest current skip of the column: some pattern of the page away this "
               "long is rarer than 1 in 100 fair pages";
    }
    return {};
}

// A note, when present, replaces the verdicts and the skip lines entirely.
QString verdictLines(const StatsPage& page) {
    if (!page.note.isEmpty())
        return page.note;
    QStringList lines;
    for (const StatsVerdict& v : page.verdicts)
        lines << v.text();
    for (const LongestSkip& s : page.longestSkips)
        lines << longestSkipText(s);
    return lines.join('\n');
}

QLabel* makeVerdictLabel() {
    auto* label = new QLabel;
    label->setObjectName("VerdictLabel");
    // One line a test; a window too narrow for a line cuts it rather than widen.
    label->setWordWrap(false);
    // The ignored horizontal policy lets the layout make the label narrower than its text, which
    // cuts off long lines instead of widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setContentsMargins(4, 2, 4, 2);
    label->setToolTip("The chi-square test of each table against what chance alone gives, and "
                      "how rare the longest current skips are");
    return label;
}

namespace {

// Each swatch is a rich-text span with a non-breaking space on either side of its text; the legend
// shows them in the same colours as the marked cells.
QString markSwatches() {
    const auto swatch = [](const QColor& colour, const char* text) {
        return QString("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span>")
            .arg(colour.name(), text);
    };
    return swatch(kAboveChance, "far above chance") + " " +
           swatch(kBelowChance, "far below chance") + " " + swatch(kMarkYellow, "long skip");
}

} // namespace

QLabel* makeMarkLegend() {
    auto* legend = new QLabel(markSwatches());
    legend->setObjectName("MarkLegend");
    legend->setToolTip(QString("Marked cells: ") + kPageAlarmText +
                       ", a test this uneven or a skip this long");
    legend->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return legend;
}

// The page's judgement, when there is one, goes on a second line below the swatches.
void showMarkLegend(QLabel* legend, const StatsPage& page) {
    legend->setText(page.judgement.isEmpty() ? markSwatches()
                                             : markSwatches() + "<br>" + page.judgement);
}

// Each name becomes one grid with its own model. The first grid starts with stretch 3 and the
// others with 2, until show() replaces these with stretches taken from the column widths. The row
// layout is kept so that addBeside and show can change it later.
StatsPageView::StatsPageView(const std::vector<const char*>& names, const QString& hint,
                             QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < names.size(); ++i) {
        auto* grid = new ResultGrid(names[i], hint);
        dressStatisticsGrid(grid);
        auto* model = new StatsGridModel(grid);
        grid->setModel(model);
        attachFrozenColumn(grid);
        grids_.push_back(grid);
        models_.push_back(model);
        // The main grid takes most of the room.
        row->addWidget(grid, i == 0 ? 3 : 2);
    }
    verdicts_ = makeVerdictLabel();
    legend_ = makeMarkLegend();
    gridsRow_ = row;
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(verdicts_, 1);
    bottom->addWidget(legend_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(row, 1);
    layout->addLayout(bottom);
}

// The side column is created on the first call and ends in a stretch. Inserting before that
// stretch keeps the added widgets at the top, in the order they were added.
void StatsPageView::addBeside(QWidget* widget) {
    if (!beside_) {
        beside_ = new QVBoxLayout;
        beside_->setContentsMargins(4, 0, 4, 0);
        beside_->addStretch(1);
        gridsRow_->addLayout(beside_);
    }
    beside_->insertWidget(beside_->count() - 1, widget);
}

ResultGrid* StatsPageView::activeGrid() const {
    for (ResultGrid* grid : grids_)
        if (grid->hasFocus())
            return grid;
    return grids_.front();
}

// A page with fewer grids than the view empties the extra grids.
void StatsPageView::show(const StatsPage& page) {
    for (size_t i = 0; i < models_.size(); ++i) {
        models_[i]->setGrid(i < page.grids.size() ? page.grids[i] : StatsGrid{});
        ResultGrid* grid = grids_[i];
        grid->setToolTip(models_[i]->grid().name);
        // Each column as wide as its longest title word or its widest cell.
        const QFontMetrics metrics = grid->fontMetrics();
        const QFontMetrics bold(grid->horizontalHeader()->font());
        const StatsGrid& shown = models_[i]->grid();
        QList<int> widths;
        for (qsizetype c = 0; c < shown.titles.size(); ++c) {
            int width = 0;
            for (const QString& word : shown.titles[c].split(' '))
                width = std::max(width, bold.horizontalAdvance(word));
            for (const QStringList& row : shown.rows)
                if (c < row.size())
                    width = std::max(width, metrics.horizontalAdvance(row[c]) * 11 / 10);
            widths << std::max(36, width + 14);
        }
        grid->setColumnWidths(widths);
        // Side by side, each grid takes room in proportion to its columns.
        int total = 0;
        for (int w : widths)
            total += w;
        // A grid without columns still gets a stretch of 1.
        gridsRow_->setStretch(int(i), std::max(total, 1));
        // The header is three text lines high, so a title split over up to three lines still fits.
        grid->horizontalHeader()->setFixedHeight(3 * grid->fontMetrics().height() + 8);
    }
    verdicts_->setText(verdictLines(page));
    verdicts_->setToolTip(verdicts_->text());
    showMarkLegend(legend_, page);
}
