/*
 * Dresses the statistics result grids. A styled delegate gives each column its own background,
 * text colour and alignment, and draws marked cells yellow and bold. A FrozenColumn, a second
 * table view over the grid's model and selection model, lies over the grid's left edge showing
 * only column 0, so that column stays in view while the others scroll. dressStatisticsGrid
 * installs both once per grid, attachFrozenColumn must follow once the grid has its model, and the
 * per-page dressings then set widths, looks and title heights after each refill, while undressGrid
 * returns to default widths and no looks.
 */
#include "ui/stats/grid_dressing.h"

#include "logic/stats/analyses.h"
#include "ui/widgets/result_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

namespace {

// Designed widths in pixels; fitting widens the date and drawings columns when the grid's font
// needs more room.
constexpr int kDateWidth = 55;
constexpr int kDrawingsWidth = 40;
constexpr int kDigitWidth = 13;
constexpr int kMeasureWidth = 80;
constexpr int kFrequencyWidth = 66;

const Qt::Alignment kCentred = Qt::AlignCenter;

// A null grid gives null, so the dressings can return early on a grid with no model.
QAbstractItemModel* modelOf(ResultGrid* grid) {
    return grid ? grid->model() : nullptr;
}

// Null when the grid's delegate is not a ColumnColours, as on a grid that was never dressed; the
// grid itself must not be null.
ColumnColours* coloursOf(ResultGrid* grid) {
    return qobject_cast<ColumnColours*>(grid->itemDelegate());
}

// Looks are only read when cells are painted, so the viewport is repainted to show the new colours
// at once.
void setLooks(ResultGrid* grid, std::vector<ColumnColours::Look> looks) {
    if (ColumnColours* colours = coloursOf(grid))
        colours->setLooks(std::move(looks));
    grid->viewport()->update();
}

// A width that holds `text` in the grid's font, and at least `designed`.
int fitting(const ResultGrid* grid, int designed, std::initializer_list<QString> texts) {
    int width = designed;
    for (const QString& text : texts)
        width = std::max(width, grid->fontMetrics().horizontalAdvance(text) + 10);
    return width;
}

int dateWidth(const ResultGrid* grid) {
    return fitting(grid, kDateWidth, {"00/00/0000"});
}

// The title row high enough for every title, wrapped at its column's width.
void fitTitles(ResultGrid* grid) {
    // Starts from one line of the title font and, for each visible column, measures the wrapped
    // title in a box 8 pixels narrower than the column (never below 8) and 1000 high; the tallest
    // result plus 8 becomes the fixed header height. A 13-pixel digit column wraps its title at 8
    // pixels.
    QHeaderView* titles = grid->horizontalHeader();
    const QFontMetrics metrics(titles->font());
    int height = metrics.height();
    QAbstractItemModel* m = grid->model();
    for (int c = 0; m && c < m->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const QString title = m->headerData(c, Qt::Horizontal).toString();
        const QRect room(0, 0, std::max(grid->columnWidth(c) - 8, 8), 1000);
        height = std::max(
            height, metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, title).height());
    }
    titles->setFixedHeight(height + 8);
}

} // namespace

QColor tooltipColour() {
    return QToolTip::palette().color(QPalette::ToolTipBase);
}

QColor desktopColour() {
    // A quiet blue-grey: the desktop has no colour of its own here.
    return QColor(206, 212, 236);
}

// A negative or out-of-range column gets a default Look with invalid colours and no alignment, so
// initStyleOption keeps the style's own values.
ColumnColours::Look ColumnColours::look(int column) const {
    return column >= 0 && size_t(column) < looks_.size() ? looks_[size_t(column)] : Look{};
}

// Only what the column's look sets overrides the base option; a marked cell's yellow background
// and bold font are applied last and win over the column's background.
void ColumnColours::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const Look l = look(index.column());
    if (l.background.isValid())
        option->backgroundBrush = l.background;
    if (l.text.isValid())
        option->palette.setColor(QPalette::Text, l.text);
    if (l.alignment)
        option->displayAlignment = l.alignment;
    if (isMarked(index.row(), index.column())) {
        option->backgroundBrush = kMarkYellow;
        option->font.setBold(true);
    }
}

// Being a child of the grid, the overlay is placed in the grid's coordinates. stackUnder puts the
// grid's viewport beneath it so the overlay paints over the first column's cells. It has no scroll
// bars, focus or editing of its own, and stays hidden until follow shows it.
FrozenColumn::FrozenColumn(QTableView* grid) : QTableView(grid), grid_(grid) {
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Copied once here, so dressStatisticsGrid sets the grid's selection and title alignment
    // before constructing the overlay.
    setSelectionBehavior(grid->selectionBehavior());
    setSelectionMode(grid->selectionMode());
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(grid->horizontalHeader()->defaultAlignment());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet("QTableView { border-right: 1px solid palette(dark); }");
    setContextMenuPolicy(Qt::CustomContextMenu);
    grid->viewport()->stackUnder(this);
    hide();

    // The vertical scroll bars drive each other both ways to keep rows level; setValue emits
    // nothing when the value is unchanged, which ends the round trip.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, grid->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(grid->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Only a resize of column 0 changes the overlay's width.
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int size) {
                if (logical == 0) {
                    setColumnWidth(0, size);
                    place();
                }
            });
    connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &FrozenColumn::place);
    // The grid's menu and double-click work on the frozen column too.
    connect(this, &QWidget::customContextMenuRequested, grid, [this](const QPoint& at) {
        emit grid_->customContextMenuRequested(
            grid_->viewport()->mapFromGlobal(viewport()->mapToGlobal(at)));
    });
    connect(this, &QAbstractItemView::doubleClicked, grid, &QAbstractItemView::doubleClicked);
    // Resizes of the grid reach eventFilter, which lays the overlay out again.
    grid->installEventFilter(this);
}

// Does nothing while the grid has no model or when the overlay already shows that model. Sharing
// the grid's selection model makes a selection show in both views; the overlay's own selection
// model, made by setModel, is deleted because replacing it does not.
void FrozenColumn::attach() {
    if (!grid_->model() || model() == grid_->model())
        return;
    setModel(grid_->model());
    QItemSelectionModel* own = selectionModel();
    setSelectionModel(grid_->selectionModel());
    delete own;
    setItemDelegate(grid_->itemDelegate());
    setPalette(grid_->palette());
    setFont(grid_->font());
    horizontalHeader()->setFont(grid_->horizontalHeader()->font());
    // A reset or newly inserted columns rerun follow, because every column other than the first
    // must be hidden again.
    connect(grid_->model(), &QAbstractItemModel::modelReset, this, &FrozenColumn::follow);
    connect(grid_->model(), &QAbstractItemModel::columnsInserted, this, &FrozenColumn::follow);
    follow();
}

// Hides every column but 0, and hides the whole overlay when the model has no columns or the grid
// hides its first column; otherwise it copies the grid's row height and first column width before
// placing and showing itself.
void FrozenColumn::follow() {
    QAbstractItemModel* m = model();
    const int columns = m ? m->columnCount() : 0;
    for (int c = 1; c < columns; ++c)
        setColumnHidden(c, true);
    if (columns == 0 || grid_->isColumnHidden(0)) {
        hide();
        return;
    }
    verticalHeader()->setDefaultSectionSize(grid_->verticalHeader()->defaultSectionSize());
    setColumnWidth(0, grid_->columnWidth(0));
    place();
    show();
}

// The left edge skips the grid's frame and its row header when shown; the height spans the
// viewport plus the title row, so the overlay's own title row lines up with the grid's. The scroll
// value is copied so rows match after a move.
void FrozenColumn::place() {
    const int left = grid_->frameWidth() +
                     (grid_->verticalHeader()->isHidden() ? 0 : grid_->verticalHeader()->width());
    horizontalHeader()->setFixedHeight(grid_->horizontalHeader()->height());
    setGeometry(left, grid_->frameWidth(), grid_->columnWidth(0),
                grid_->viewport()->height() + grid_->horizontalHeader()->height());
    verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
}

bool FrozenColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::Resize)
        place();
    return QTableView::eventFilter(watched, event);
}

// Call once per grid; the delegate and the frozen column become children of the grid. The
// selection settings and title alignment come first because the FrozenColumn copies them when it
// is built.
ColumnColours* dressStatisticsGrid(ResultGrid* grid) {
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setShowGrid(true);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, kCream);
    grid->setPalette(palette);
    QHeaderView* titles = grid->horizontalHeader();
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setMinimumSectionSize(kDigitWidth);
    // TextWordWrap is a text flag rather than an alignment, hence the conversion into the
    // alignment flags.
    titles->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment::fromInt(Qt::TextWordWrap));
    auto* colours = new ColumnColours(grid);
    grid->setItemDelegate(colours);
    colours->frozenColumn = new FrozenColumn(grid);
    return colours;
}

// The grid must have been dressed by dressStatisticsGrid, or coloursOf returns null.
void attachFrozenColumn(ResultGrid* grid) {
    coloursOf(grid)->frozenColumn->attach();
}

// After the date column, the columns take the digits 0 to 9 over and over as titles, each 13
// pixels wide with red centred text. Each block of ten gets the next background, and any block
// past the fourth keeps the fourth: column 1 is "0" on green, column 11 is "0" on blue, column 41
// and later are on the desktop colour.
void dressDistributionGrid(ResultGrid* grid) {
    QAbstractItemModel* m = modelOf(grid);
    if (!m)
        return;
    const QColor blocks[4] = {kMoneyGreen, kSkyBlue, kCream, desktopColour()};
    const int columns = m->columnCount();
    QList<int> widths{dateWidth(grid)};
    std::vector<ColumnColours::Look> looks{{tooltipColour(), {}, {}}};
    for (int c = 1, digit = 0, block = 0; c < columns; ++c) {
        widths << kDigitWidth;
        looks.push_back({blocks[std::min(block, 3)], kDigitRed, kCentred});
        m->setHeaderData(c, Qt::Horizontal, QString::number(digit));
        if (++digit == 10) {
            digit = 0;
            ++block;
        }
    }
    grid->setColumnWidths(widths);
    setLooks(grid, std::move(looks));
    fitTitles(grid);
}

// The widths list is cleared first, then each column is set back to the header's default size;
// column looks are dropped and the title height is measured again.
void undressGrid(ResultGrid* grid) {
    grid->setColumnWidths({});
    const int columns = modelOf(grid) ? grid->model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c)
        grid->setColumnWidth(c, grid->horizontalHeader()->defaultSectionSize());
    setLooks(grid, {});
    fitTitles(grid);
}

// The drawings column is at least 40 pixels wide and wide enough for " 0 0 0 0" and "Drawings";
// each later column is 80 pixels wide, cream and centred.
void dressMetricGrid(ResultGrid* grid) {
    QAbstractItemModel* m = modelOf(grid);
    if (!m)
        return;
    QList<int> widths{dateWidth(grid), fitting(grid, kDrawingsWidth, {" 0 0 0 0", "Drawings"})};
    std::vector<ColumnColours::Look> looks{{tooltipColour(), {}, {}}, {kCream, {}, {}}};
    for (int c = 2; c < m->columnCount(); ++c) {
        widths << kMeasureWidth;
        looks.push_back({kCream, {}, kCentred});
    }
    grid->setColumnWidths(widths);
    setLooks(grid, std::move(looks));
    fitTitles(grid);
}

// Hides the columns that frequencyColumnShown rejects for this digit count. For each column titled
// "... Skip", other than the longest and average skip columns, every row's value is read in order
// and each digit returned by longestCurrentSkipDigits is marked, with the digit taken as the
// mark's row.
void dressFrequencyGrid(ResultGrid* grid, int digitCount) {
    QAbstractItemModel* m = modelOf(grid);
    if (!m)
        return;
    QList<int> widths{fitting(grid, kDateWidth, {"Number"})};
    std::vector<ColumnColours::Look> looks{{tooltipColour(), {}, kCentred}};
    for (int c = 1; c < m->columnCount(); ++c) {
        widths << kFrequencyWidth;
        looks.push_back({kCream, {}, kCentred});
    }
    grid->setColumnWidths(widths);
    setLooks(grid, std::move(looks));
    std::set<std::pair<int, int>> marked;
    for (int c = 1; c < m->columnCount(); ++c) {
        const QString title = m->headerData(c, Qt::Horizontal).toString();
        // Pick-3 has no Thousand position.
        grid->setColumnHidden(c, !frequencyColumnShown(title, digitCount));
        if (!title.endsWith(" Skip") || title.endsWith(" Longest Skip") ||
            title.endsWith(" Average Skip"))
            continue;
        std::vector<int> current(size_t(m->rowCount()));
        for (int r = 0; r < m->rowCount(); ++r)
            current[size_t(r)] = m->index(r, c).data().toInt();
        for (int digit : longestCurrentSkipDigits(current))
            marked.insert({digit, c});
    }
    // The new set replaces the earlier marks, even when it is empty.
    if (ColumnColours* colours = coloursOf(grid))
        colours->setMarked(std::move(marked));
    fitTitles(grid);
}
