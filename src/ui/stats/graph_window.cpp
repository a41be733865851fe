/*
 * Shows one series of values as a paged line chart beside a totals grid, in a window that stays on
 * top. plot stores the values, works out their range and page count, and shows the last page.
 * showPage sets both axes and the page label. Each change of the x range, from paging or zooming,
 * reaches showPointsIn, which hands the series only the points inside that range. The toolbar
 * buttons run actions made in buildCommands, so those actions must exist before buildToolBar runs.
 * The window's place is saved when it is hidden and restored on the first showGraph.
 */
#include "ui/stats/graph_window.h"

#include "logic/core/platform.h"
#include "logic/stats/graph_totals.h"
#include "logic/store/result_store.h"
#include "ui/stats/grid_dressing.h"
#include "ui/widgets/chart_view.h"
#include "ui/widgets/command_action.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/result_grid.h"
#include "ui/widgets/widget_kit.h"
#include "ui/widgets/window_place.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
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

// The name the window's place is kept under.
const char* const kGraphWindowPlace = "Graph";

const QColor kSilver(192, 192, 192);
const QColor kSeriesRed(255, 0, 0);

// A magnifying glass with a plus or a minus.
QIcon magnifier(bool plus) {
    // Drawn at run time on 24 by 24 pixels: the handle runs to the lower right, the lens is
    // centred at (10, 10), and only the plus icon gets the vertical bar.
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

// A tick step that gives at most about ten ticks over `width`.
double tickStep(double width) {
    // Steps follow a 1-2-5 pattern up to 1000, and the first one giving at most ten ticks wins: a
    // width of 37 gives 5 (7.4 ticks). A zero or negative width gives 1.
    for (double step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0})
        if (width / step <= 10)
            return step;
    // Above a width of 10000, the step is the power of ten at or above a tenth of the width: 25000
    // gives 10000, so only about 2.5 ticks.
    return std::pow(10.0, std::ceil(std::log10(width / 10)));
}

} // namespace

GraphWindow::GraphWindow(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName("frmChart");
    setHelpTopic(this, HelpTopic::Graph);
    setWindowTitle("Graph");

    auto* area = new QWidget;
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->setSpacing(2);
    // The order matters: the actions exist before buildToolBar ties buttons to them, the toolbar
    // row goes into the layout above the chart view added next, and tablePanel_ exists before the
    // splitter takes it.
    buildCommands();
    buildToolBar(area);
    buildChart();
    areaLayout->addWidget(chartView_, 1);
    buildTable();

    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName("Splitter1");
    splitter_->addWidget(area);
    splitter_->addWidget(tablePanel_);
    // Only the chart side stretches, so the table keeps its width when the window is resized, and
    // neither side can be dragged shut.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter_);
    resize(780, 470);
    // The two sizes, 550 and 230, add up to the initial width of 780.
    splitter_->setSizes({780 - 230, 230});
    setUpCross();
}

void GraphWindow::buildCommands() {
    zoomInAction_ = new CommandAction(this, "ZoomIn", "Zoom in", &GraphWindow::zoomIn);
    zoomOutAction_ = new CommandAction(this, "ZoomOut", "Zoom out", &GraphWindow::zoomOut);
    firstPageAction_ = new CommandAction(this, "FirstPage", "First page", &GraphWindow::firstPage);
    previousPageAction_ =
        new CommandAction(this, "PreviousPage", "Previous page", &GraphWindow::previousPage);
    nextPageAction_ = new CommandAction(this, "NextPage", "Next page", &GraphWindow::nextPage);
    lastPageAction_ = new CommandAction(this, "LastPage", "Last page", &GraphWindow::lastPage);
    saveAction_ = new CommandAction(this, "SaveGraph", "Save graph", &GraphWindow::saveGraph);
    printAction_ = new CommandAction(this, "PrintGraph", "Print graph", &GraphWindow::printGraph);
    hideTableAction_ = new CommandAction(this, "HideTable", "Hide", &GraphWindow::hideTable);
    showTableAction_ = new CommandAction(this, "ShowTable", "Show", &GraphWindow::showTable);
    closeAction_ = new CommandAction(this, "CloseGraph", "Close", &GraphWindow::closeGraph);
    // Home and End page the graph wherever the focus is in its window.
    for (const auto& [action, key] :
         {std::pair{firstPageAction_, Qt::Key_Home}, std::pair{lastPageAction_, Qt::Key_End}}) {
        // Adding the action to the window is what makes its shortcut live, and the context keeps
        // the shortcut active while focus is on any child, such as the grid.
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
}

void GraphWindow::buildToolBar(QWidget* area) {
    zoomInButton_ = makeToolButton("BitBtn1", "Zoom in ", magnifier(true));
    zoomOutButton_ = makeToolButton("BitBtn2", "Zoom out", magnifier(false));
    firstButton_ = makeToolButton("ButtonFirst", "First page (Home)",
                                  style()->standardIcon(QStyle::SP_MediaSkipBackward));
    previousButton_ = makeToolButton("ButtonPrevious", "Last one page",
                                     style()->standardIcon(QStyle::SP_ArrowLeft));
    nextButton_ =
        makeToolButton("ButtonNext", "Next page", style()->standardIcon(QStyle::SP_ArrowRight));
    lastButton_ = makeToolButton("ButtonLast", "Last page, the newest drawings (End)",
                                 style()->standardIcon(QStyle::SP_MediaSkipForward));
    pageLabel_ = new QLabel;
    pageLabel_->setObjectName("PageLabel");
    saveButton_ = makeToolButton("BitBtn4", "Save graph to file",
                                 style()->standardIcon(QStyle::SP_DialogSaveButton));
    printButton_ = makeToolButton("BitBtn3", "Print graph", printerIcon());
    crossCheck_ = new QCheckBox("Show Cross");
    crossCheck_->setObjectName("scCheckBox");
    crossCheck_->setToolTip("Show cross");
    crossCheck_->setStatusTip("Show cross");
    hideTableButton_ =
        makeToolButton("BitBtn7", "Hide", style()->standardIcon(QStyle::SP_ArrowRight));
    hideTableButton_->setText("Hide");
    showTableButton_ =
        makeToolButton("BitBtn6", "Show", style()->standardIcon(QStyle::SP_ArrowLeft));
    showTableButton_->setText("Show");
    for (QToolButton* b : {hideTableButton_, showTableButton_})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The table starts shown, so only its Hide button is visible at first.
    showTableButton_->hide();
    closeButton_ =
        makeToolButton("BitBtn5", "Close", style()->standardIcon(QStyle::SP_DialogCloseButton));

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    for (QToolButton* b : {zoomInButton_, zoomOutButton_, firstButton_, previousButton_,
                           nextButton_, lastButton_, saveButton_, printButton_})
        bar->addWidget(b);
    bar->addSpacing(6);
    bar->addWidget(pageLabel_);
    bar->addSpacing(10);
    bar->addWidget(crossCheck_);
    bar->addStretch(1);
    bar->addWidget(hideTableButton_);
    bar->addWidget(showTableButton_);
    bar->addWidget(closeButton_);
    // This relies on `area` already having the QVBoxLayout made in the constructor.
    static_cast<QVBoxLayout*>(area->layout())->addLayout(bar);

    const std::pair<QToolButton*, CommandAction*> commands[] = {
        {zoomInButton_, zoomInAction_},       {zoomOutButton_, zoomOutAction_},
        {firstButton_, firstPageAction_},     {previousButton_, previousPageAction_},
        {nextButton_, nextPageAction_},       {lastButton_, lastPageAction_},
        {saveButton_, saveAction_},           {printButton_, printAction_},
        {hideTableButton_, hideTableAction_}, {showTableButton_, showTableAction_},
        {closeButton_, closeAction_},
    };
    for (const auto& [button, action] : commands)
        triggerOnClick(button, action);
    // clicked is emitted for the user's clicks but not for setChecked from code.
    connect(crossCheck_, &QCheckBox::clicked, this, [this] { guarded([&] { toggleCross(); }); });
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

    series_ = new QLineSeries;
    series_->setObjectName("Series31");
    QPen pen(kSeriesRed);
    pen.setWidth(1);
    series_->setPen(pen);
    series_->setColor(kSeriesRed);
    // Square point markers.
    QImage marker(5, 5, QImage::Format_ARGB32);
    // A solid 5 by 5 image used as the marker draws each point as a small square in the line's
    // colour.
    marker.fill(kSeriesRed);
    series_->setLightMarker(marker);
    series_->setMarkerSize(5);
    series_->setPointsVisible(true);
    series_->setPointLabelsVisible(false);
    c->addSeries(series_);

    axisX_ = new QValueAxis;
    axisX_->setObjectName("AxisX");
    // The x axis carries no labels; its values are point indices, because showPointsIn places
    // value i at x = i.
    axisX_->setLabelsVisible(false);
    axisX_->setTickCount(2);
    axisX_->setMinorTickCount(0);
    axisY_ = new QValueAxis;
    axisY_->setObjectName("AxisY");
    axisY_->setLabelFormat("%d");
    axisY_->setTickType(QValueAxis::TicksDynamic);
    // Whole-number ticks from 0 until showPage sets an interval from tickStep.
    axisY_->setTickAnchor(0);
    axisY_->setTickInterval(1);
    for (QValueAxis* axis : {axisX_, axisY_}) {
        axis->setGridLineColor(QColor(160, 160, 160));
        axis->setLinePenColor(QColor(90, 90, 90));
    }
    c->addAxis(axisX_, Qt::AlignBottom);
    c->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);
    // The signal is connected before the first setRange, so that call and every later change of
    // the x range refill the series.
    connect(axisX_, &QValueAxis::rangeChanged, this, &GraphWindow::showPointsIn);
    // The range for page 1 of zero values is the empty chart's starting view.
    axisX_->setRange(chartPageRange(1, 0).min, chartPageRange(1, 0).max);
    axisY_->setRange(0, 1);

    chartView_ = new ChartView(c);
    chartView_->setObjectName("Chart");
    chartView_->setMinimumSize(320, 220);
}

void GraphWindow::buildTable() {
    tablePanel_ = new QWidget;
    tablePanel_->setObjectName("Panel4");
    auto* layout = new QVBoxLayout(tablePanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    totalsGrid_ = new ResultGrid("DBGridEh", {});
    totalsGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    totalsGrid_->setColumnWidths({50, 56, 64});
    dressStatisticsGrid(totalsGrid_);
    layout->addWidget(totalsGrid_);
    tablePanel_->setMinimumWidth(120);
    // Without a result store the grid stays unbound.
    if (resultStore) {
        totalsGrid_->bind(resultStore->tmpChartQuery);
        attachFrozenColumn(totalsGrid_);
    }
    // Focus given to the window passes on to the grid.
    setFocusProxy(totalsGrid_);
}

QChart* GraphWindow::chart() const {
    return chartView_->chart();
}

void GraphWindow::setUpCross() {
    // The cross starts reset; the cursor is set on the viewport too, because the viewport is the
    // widget under the mouse.
    chartView_->cross.reset();
    chartView_->crossMask = QColor(255, 255, 0);
    chartView_->crossPen = Qt::SolidLine;
    chartView_->setCursor(Qt::CrossCursor);
    chartView_->viewport()->setCursor(Qt::CrossCursor);
}

void GraphWindow::plot(const QStringList& labels, const std::vector<int>& values) {
    // values_ must be stored first, because pageCount, showPage and showPointsIn all read it.
    values_ = values;
    chartView_->labels = labels;
    valueRange_ = chartValueRange(values);
    // Starting on the last page shows the newest values.
    page_ = pageCount();
    showPage();
    // The range may not have moved, but the points have.
    shown_ = {-1, -1};
    showPointsIn(axisX_->min(), axisX_->max());
}

void GraphWindow::showPointsIn(double min, double max) {
    const PointSpan span = chartPointsShown({min, max}, int(values_.size()));
    // The same span means the series already holds these points, so it is not rebuilt.
    if (span == shown_)
        return;
    shown_ = span;
    QList<QPointF> points;
    points.reserve(span.end - span.first);
    // Only values inside the visible span go to the series, each at x equal to its index; reserve
    // uses the same count.
    for (int i = span.first; i < span.end; ++i)
        points.append(QPointF(double(i), values_[size_t(i)]));
    series_->replace(points);
}

void GraphWindow::setChartTitle(const QString& title) {
    chart()->setTitle(title);
}

void GraphWindow::setCaption(const QString& caption, const QString& shows) {
    // With nothing to show, the title is just the caption; otherwise it reads "caption - shows".
    setWindowTitle(shows.isEmpty() ? caption : caption + " - " + shows);
}

int GraphWindow::pageCount() const {
    return chartPageCount(int(values_.size()));
}

void GraphWindow::showPage() {
    const AxisRange x = chartPageRange(page_, int(values_.size()));
    // The y range covers all the values, not only this page's, so every page is drawn on the same
    // scale.
    const AxisRange& y = valueRange_;
    // Setting the x range emits rangeChanged, which refills the points.
    axisX_->setRange(x.min, x.max);
    axisY_->setRange(y.min, y.max);
    // A value range of 0 to 37 gets ticks every 5.
    axisY_->setTickInterval(tickStep(y.max - y.min));
    pageLabel_->setText(graphPageText(page_, pageCount()));
}

void GraphWindow::zoomBy(double percent) {
    for (QValueAxis* axis : {axisX_, axisY_}) {
        // Both axes are rescaled by zoomedRange with the same percentage; zoomIn passes 115 and
        // zoomOut 85, and the x change refills the points.
        const AxisRange r = zoomedRange({axis->min(), axis->max()}, percent);
        axis->setRange(r.min, r.max);
    }
    axisY_->setTickInterval(tickStep(axisY_->max() - axisY_->min()));
}

void GraphWindow::zoomIn() {
    zoomBy(115);
}

void GraphWindow::zoomOut() {
    zoomBy(85);
}

void GraphWindow::goToPage(int page) {
    // Out-of-range pages and the current page are ignored: Previous on page 1 asks for page 0 and
    // does nothing, and First on page 1 keeps any zoom. Moving to another page resets both axes
    // through showPage.
    if (page >= 1 && page <= pageCount() && page != page_) {
        page_ = page;
        showPage();
    }
}

void GraphWindow::firstPage() {
    goToPage(1);
}

void GraphWindow::previousPage() {
    goToPage(page_ - 1);
}

void GraphWindow::nextPage() {
    goToPage(page_ + 1);
}

void GraphWindow::lastPage() {
    goToPage(pageCount());
}

void GraphWindow::toggleCross() {
    if (crossCheck_->isChecked()) {
        // UniqueConnection keeps repeated checks from connecting moveCross twice.
        connect(chartView_, &ChartView::mouseMovedTo, this, &GraphWindow::moveCross,
                Qt::UniqueConnection);
    } else {
        disconnect(chartView_, &ChartView::mouseMovedTo, this, &GraphWindow::moveCross);
        // Turning the cross off clears it and repaints, so it disappears at once.
        chartView_->cross.reset();
        chartView_->viewport()->update();
    }
}

void GraphWindow::moveCross(int x, int y) {
    // The view is repainted only when moveTo reports that the cross moved within the plot
    // rectangle.
    if (chartView_->cross.moveTo(x, y, chartView_->plotRect()))
        chartView_->viewport()->update();
}

void GraphWindow::hideTable() {
    hideTableButton_->hide();
    showTableButton_->show();
    tablePanel_->setHidden(!tablePanel_->isHidden());
}

void GraphWindow::showTable() {
    showTableButton_->hide();
    hideTableButton_->show();
    tablePanel_->setHidden(!tablePanel_->isHidden());
}

void GraphWindow::closeGraph() {
    close();
}

void GraphWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Spontaneous hides come from the window system, such as a minimise; only hides from the
    // program, such as close() or hide(), save the window's place.
    if (!event->spontaneous())
        keepWindowPlace(*this, kGraphWindowPlace);
}

void GraphWindow::dressGrid(const QString& caption) {
    // The first column's header takes the caption only when a model is bound.
    if (QAbstractItemModel* m = totalsGrid_->model())
        m->setHeaderData(0, Qt::Horizontal, caption);
    QFont titles = totalsGrid_->horizontalHeader()->font();
    titles.setPointSize(8);
    totalsGrid_->horizontalHeader()->setFont(titles);
    // 50 pixels, or what the summary labels need in this font.
    totalsGrid_->setColumnWidth(
        0, std::max(50, totalsGrid_->fontMetrics().horizontalAdvance("Max Frequency") + 10));
}

void GraphWindow::showGraph() {
    // The saved place is tried only until the window has been placed once; later calls leave it
    // where the user moved it.
    if (!placed_ && restoreWindowPlace(*this, kGraphWindowPlace))
        placed_ = true;
    if (!placed_) {
        placed_ = true;
        const QWidget* owner = parentWidget();
        // Without a saved place, the window is centred on its parent's frame, or on its screen's
        // available area when there is no parent or that frame is invalid.
        QRect around = owner ? owner->frameGeometry() : QRect();
        if (!around.isValid())
            if (const QScreen* display = this->screen())
                around = display->availableGeometry();
        move(around.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    // Focus goes to the totals grid, so keys act on it at once.
    totalsGrid_->setFocus();
}
