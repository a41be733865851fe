/*
 * Builds the always-on-top graph window: a toolbar, a chart with one red line series on two value
 * axes, and a splitter that holds a table bound to the store's scratch chart query. plot loads the
 * points into the series and their labels into the view, then records the point count and the
 * value extremes. It then clamps the page and calls showPage, which turns the page into an x range
 * and the extremes into a y range through the page and value range helpers. Zooming rescales both
 * axes from their current ranges, and the page buttons step page_ and redraw. Every toolbar slot
 * runs inside guarded, and the cross follows the mouse only while Show Cross is checked.
 */
#include "stats/graph_window.h"

#include "core/platform.h"
#include "core/result_store.h"
#include "stats/chart_view.h"
#include "stats/grid_dressing.h"
#include "tickets/result_grid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineSeries>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

const QColor kSilver(192, 192, 192);
const QColor kSeriesRed(255, 0, 0);

// A magnifying glass with a plus or a minus.
QIcon magnifier(bool plus) {
    // The handle is drawn first, so the filled lens drawn after it covers the handle's inner end;
    // the bar across is the minus, and plus adds the upright one.
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 70, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(QPen(QColor(50, 60, 80), 1.6));
    p.setBrush(QColor(225, 238, 255));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(QColor(20, 40, 140), 2));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (plus)
        p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
    return QIcon(pixmap);
}

// A small printer.
QIcon printerIcon() {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3, 10, 7));
    p.setBrush(QColor(150, 155, 165));
    p.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 15, 10, 6));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(9, 17.5), QPointF(15, 17.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 200, 80));
    p.drawEllipse(QPointF(18, 12), 1.2, 1.2);
    return QIcon(pixmap);
}

QToolButton* makeButton(const char* name, const QString& hint, const QIcon& icon) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    // The tooltip drops trailing spaces such as the one in "Zoom in ", while the status tip keeps
    // the hint as given.
    button->setToolTip(hint.trimmed());
    button->setStatusTip(hint);
    button->setIcon(icon);
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    return button;
}

// A tick step that gives at most about ten ticks over `width`.
double tickStep(double width) {
    // Takes the first step that gives ten intervals or fewer. A width of 37 fails at 1 (37) and at
    // 2 (18.5) and stops at 5 (7.4); a zero width stops at 1.
    for (double step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0})
        if (width / step <= 10)
            return step;
    // Past a step of 1000, it uses a power of ten: width 25000 gives log10(2500) ≈ 3.4, ceiling 4,
    // step 10000.
    return std::pow(10.0, std::ceil(std::log10(width / 10)));
}

} // namespace

// The order matters: area gets its layout before buildToolBar adds to it, and Chart and Panel4
// must exist before they are placed. FormCreate runs last because it uses Chart.
GraphWindow::GraphWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName("frmChart");
    setWindowTitle("Graph");

    auto* area = new QWidget;
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(2);
    buildToolBar(area);
    buildChart();
    areaLayout->addWidget(Chart, 1);
    buildTable();

    Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setObjectName("Splitter1");
    Splitter1->addWidget(area);
    Splitter1->addWidget(Panel4);
    Splitter1->setStretchFactor(0, 1);
    // Only the chart side grows when the window is resized; the table keeps its width.
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Splitter1);
    resize(780, 470);
    // Of the 780-pixel width, 230 go to the table and the remaining 550 to the chart side.
    Splitter1->setSizes({780 - 230, 230});
    FormCreate();
}

void GraphWindow::buildToolBar(QWidget* area) {
    BitBtn1 = makeButton("BitBtn1", "Zoom in ", magnifier(true));
    BitBtn2 = makeButton("BitBtn2", "Zoom out", magnifier(false));
    ButtonPrevious =
        makeButton("ButtonPrevious", "Last one page", style()->standardIcon(QStyle::SP_ArrowLeft));
    ButtonNext =
        makeButton("ButtonNext", "Next page", style()->standardIcon(QStyle::SP_ArrowRight));
    BitBtn4 = makeButton("BitBtn4", "Save graph to file",
                         style()->standardIcon(QStyle::SP_DialogSaveButton));
    BitBtn3 = makeButton("BitBtn3", "Print graph", printerIcon());
    scCheckBox = new QCheckBox("Show Cross");
    scCheckBox->setObjectName("scCheckBox");
    scCheckBox->setToolTip("Show cross");
    scCheckBox->setStatusTip("Show cross");
    // BitBtn7 and BitBtn6 take turns: one is visible at a time. The window starts with Hide
    // showing because the table starts shown.
    BitBtn7 = makeButton("BitBtn7", "Hide", style()->standardIcon(QStyle::SP_ArrowRight));
    BitBtn7->setText("Hide");
    BitBtn6 = makeButton("BitBtn6", "Show", style()->standardIcon(QStyle::SP_ArrowLeft));
    BitBtn6->setText("Show");
    for (QToolButton* b : {BitBtn7, BitBtn6})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BitBtn6->hide();
    BitBtn5 = makeButton("BitBtn5", "Close", style()->standardIcon(QStyle::SP_DialogCloseButton));

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    for (QToolButton* b : {BitBtn1, BitBtn2, ButtonPrevious, ButtonNext, BitBtn4, BitBtn3})
        bar->addWidget(b);
    bar->addSpacing(10);
    bar->addWidget(scCheckBox);
    bar->addStretch(1);
    bar->addWidget(BitBtn7);
    bar->addWidget(BitBtn6);
    bar->addWidget(BitBtn5);
    // The constructor gave area a QVBoxLayout before this call, so the cast holds. The bar is
    // added before the chart, so it sits above it.
    static_cast<QVBoxLayout*>(area->layout())->addLayout(bar);

    // Each button is paired with its slot, so one loop can give every button the same guarded
    // wrapper.
    const std::pair<QToolButton*, void (GraphWindow::*)()> handlers[] = {
        {BitBtn1, &GraphWindow::BitBtn1Click},
        {BitBtn2, &GraphWindow::BitBtn2Click},
        {ButtonPrevious, &GraphWindow::ButtonPreviousClick},
        {ButtonNext, &GraphWindow::ButtonNextClick},
        {BitBtn4, &GraphWindow::BitBtn4Click},
        {BitBtn3, &GraphWindow::BitBtn3Click},
        {BitBtn7, &GraphWindow::BitBtn7Click},
        {BitBtn6, &GraphWindow::BitBtn6Click},
        {BitBtn5, &GraphWindow::BitBtn5Click},
    };
    for (const auto& [button, handler] : handlers)
        connect(button, &QToolButton::clicked, this,
                [this, handler = handler] { guarded([&] { (this->*handler)(); }); });
    // clicked is emitted only for user clicks, not for setChecked in code, so only a user action
    // changes cross tracking.
    connect(scCheckBox, &QCheckBox::clicked, this, [this] { guarded([&] { scCheckBoxClick(); }); });
}

void GraphWindow::buildChart() {
    auto* c = new QChart;
    c->setBackgroundBrush(kSilver);
    c->setBackgroundRoundness(0);
    c->legend()->hide();
    QFont titleFont = c->titleFont();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    c->setTitleFont(titleFont);
    c->setTitleBrush(QColor(0, 0, 255));
    // No animations: Qt Charts 6.4 crashes animating axis labels that are being replaced.
    c->setAnimationOptions(QChart::NoAnimation);
    // Room under the plot for the drawing dates.
    c->setMargins(QMargins(6, 4, 10, 22));

    Series31 = new QLineSeries;
    Series31->setObjectName("Series31");
    QPen pen(kSeriesRed);
    pen.setWidth(1);
    Series31->setPen(pen);
    Series31->setColor(kSeriesRed);
    // Square point markers.
    QImage marker(5, 5, QImage::Format_ARGB32);
    marker.fill(kSeriesRed);
    Series31->setLightMarker(marker);
    Series31->setMarkerSize(5);
    Series31->setPointsVisible(true);
    Series31->setPointLabelsVisible(false);
    c->addSeries(Series31);

    axisX = new QValueAxis;
    // The x axis has no labels: the drawing dates go in the 22-pixel bottom margin, and plot hands
    // them to the view.
    axisX->setLabelsVisible(false);
    axisX->setTickCount(2);
    axisX->setMinorTickCount(0);
    axisY = new QValueAxis;
    axisY->setLabelFormat("%d");
    // Dynamic ticks anchored at 0 put the y grid lines on multiples of the interval; showPage and
    // zoomBy reset the interval with tickStep.
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0);
    axisY->setTickInterval(1);
    for (QValueAxis* axis : {axisX, axisY}) {
        axis->setGridLineColor(QColor(160, 160, 160));
        axis->setLinePenColor(QColor(90, 90, 90));
    }
    c->addAxis(axisX, Qt::AlignBottom);
    c->addAxis(axisY, Qt::AlignLeft);
    Series31->attachAxis(axisX);
    Series31->attachAxis(axisY);
    // Before any data, the x axis shows the range of page 1 for zero points.
    axisX->setRange(ChartPageRange(1, 0).min, ChartPageRange(1, 0).max);
    axisY->setRange(0, 1);

    Chart = new ChartView(c);
    Chart->setObjectName("Chart");
    Chart->setMinimumSize(320, 220);
}

void GraphWindow::buildTable() {
    Panel4 = new QWidget;
    Panel4->setObjectName("Panel4");
    auto* layout = new QVBoxLayout(Panel4);
    layout->setContentsMargins(0, 0, 0, 0);
    // The grid starts without a hint; its columns are 50, 56 and 64 pixels wide.
    DBGridEh = new ResultGrid("DBGridEh", {});
    DBGridEh->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBGridEh->setColumnWidths({50, 56, 64});
    dressStatisticsGrid(DBGridEh);
    layout->addWidget(DBGridEh);
    Panel4->setMinimumWidth(120);
    // Without an open result store, the grid stays unbound and no frozen column is attached.
    if (resultStore) {
        DBGridEh->bind(resultStore->tmpChartQuery);
        DBGridEh->findChild<FrozenColumn*>()->attach();
    }
    // Focus given to the window passes on to the table.
    setFocusProxy(DBGridEh);
}

QChart* GraphWindow::chart() const {
    return Chart->chart();
}

void GraphWindow::FormCreate() {
    // Clears any leftover cross, then sets its yellow mask and solid pen. The cross cursor is set
    // on both the view and its viewport, since the mouse is actually over the viewport.
    Chart->cross.reset();
    Chart->crossMask = QColor(255, 255, 0);
    Chart->crossPen = Qt::SolidLine;
    Chart->setCursor(Qt::CrossCursor);
    Chart->viewport()->setCursor(Qt::CrossCursor);
}

void GraphWindow::plot(const QStringList& labels, const std::vector<int>& values) {
    QList<QPointF> points;
    points.reserve(qsizetype(values.size()));
    // Point i sits at x = i, so x counts drawings from 0, and the pages are ranges of this count.
    for (size_t i = 0; i < values.size(); ++i)
        points.append(QPointF(double(i), values[i]));
    Series31->replace(points);
    Chart->labels = labels;
    points_ = int(values.size());
    // minmax_element returns end iterators on an empty vector, so they are dereferenced only when
    // values has items; an empty plot gets the range 0 to 0.
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    minValue_ = values.empty() ? 0 : *lo;
    maxValue_ = values.empty() ? 0 : *hi;
    // Keeps the user's page while the new data still has that many pages. For example, page 5 with
    // only 3 pages becomes 3.
    page_ = std::clamp(page_, 1, pageCount());
    showPage();
}

void GraphWindow::setChartTitle(const QString& title) {
    chart()->setTitle(title);
}

int GraphWindow::pageCount() const {
    return ChartPageCount(points_);
}

// This undoes any zoom: both axes go back to the page's computed ranges, and the y tick step is
// worked out again for the new height.
void GraphWindow::showPage() {
    const AxisRange x = ChartPageRange(page_, points_);
    const AxisRange y = ChartValueRange(minValue_, maxValue_);
    axisX->setRange(x.min, x.max);
    axisY->setRange(y.min, y.max);
    axisY->setTickInterval(tickStep(y.max - y.min));
}

// Each zoom starts from the current, possibly already zoomed, ranges, so repeated clicks compound
// until showPage resets them.
void GraphWindow::zoomBy(double percent) {
    for (QValueAxis* axis : {axisX, axisY}) {
        const AxisRange r = ZoomedRange({axis->min(), axis->max()}, percent);
        axis->setRange(r.min, r.max);
    }
    // The tick step follows the new y height, which keeps about ten grid lines or fewer.
    axisY->setTickInterval(tickStep(axisY->max() - axisY->min()));
}

void GraphWindow::BitBtn1Click() {
    zoomBy(115);
}

void GraphWindow::BitBtn2Click() {
    zoomBy(85);
}

void GraphWindow::ButtonPreviousClick() {
    // Page 1 is the floor; there is no wrap-around, and the last page works the same way.
    if (page_ >= 2) {
        --page_;
        showPage();
    }
}

void GraphWindow::ButtonNextClick() {
    if (page_ < pageCount()) {
        ++page_;
        showPage();
    }
}

void GraphWindow::scCheckBoxClick() {
    if (scCheckBox->isChecked()) {
        // UniqueConnection keeps a second check from connecting the handler twice.
        connect(Chart, &ChartView::mouseMovedTo, this, &GraphWindow::ChartMouseMove,
                Qt::UniqueConnection);
    } else {
        // Unchecking stops the tracking, then clears the cross and repaints so it disappears at
        // once.
        disconnect(Chart, &ChartView::mouseMovedTo, this, &GraphWindow::ChartMouseMove);
        Chart->cross.reset();
        Chart->viewport()->update();
    }
}

void GraphWindow::ChartMouseMove(int x, int y) {
    // Repaints only when moveTo, given the plot rectangle, answers true.
    if (Chart->cross.moveTo(x, y, Chart->plotRect()))
        Chart->viewport()->update();
}

void GraphWindow::BitBtn7Click() {
    BitBtn7->hide();
    BitBtn6->show();
    // Toggles the panel rather than setting it. Which of the two buttons is showing keeps the
    // button in step with the panel.
    Panel4->setHidden(!Panel4->isHidden());
}

void GraphWindow::BitBtn6Click() {
    BitBtn6->hide();
    BitBtn7->show();
    Panel4->setHidden(!Panel4->isHidden());
}

void GraphWindow::BitBtn5Click() {
    close();
}

void GraphWindow::dressGrid(const QString& caption) {
    // Without a bound model the caption is skipped, but the font and the width still apply.
    if (QAbstractItemModel* m = DBGridEh->model())
        m->setHeaderData(0, Qt::Horizontal, caption);
    QFont titles = DBGridEh->horizontalHeader()->font();
    titles.setPointSize(8);
    DBGridEh->horizontalHeader()->setFont(titles);
    // 50 pixels, or what the summary labels need in this font.
    DBGridEh->setColumnWidth(
        0, std::max(50, DBGridEh->fontMetrics().horizontalAdvance("Max Frequency") + 10));
}

void GraphWindow::showGraph() {
    // Centres the window only the first time it is shown; later calls leave it where the user
    // moved it.
    if (!placed_) {
        placed_ = true;
        const QWidget* owner = parentWidget();
        QRect around = owner ? owner->frameGeometry() : QRect();
        // With no owner, or an owner without valid geometry, it falls back to the free area of the
        // window's screen.
        if (!around.isValid())
            if (const QScreen* display = this->screen())
                around = display->availableGeometry();
        // Moves the window so its centre lands on the centre of the owner or of the screen.
        move(around.center() - rect().center());
    }
    show();
    // raise and activateWindow also bring an already visible window to the front.
    raise();
    activateWindow();
    DBGridEh->setFocus();
}
