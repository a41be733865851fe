#include "ui/stats/graph_window.h"

#include "logic/core/platform.h"
#include "logic/stats/graph_totals.h"
#include "logic/store/result_store.h"
#include "ui/stats/grid_dressing.h"
#include "ui/widgets/chart_view.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/result_grid.h"
#include "ui/widgets/widget_kit.h"
#include "ui/widgets/window_place.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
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
    for (double step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0})
        if (width / step <= 10)
            return step;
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
    buildToolBar(area);
    buildChart();
    areaLayout->addWidget(chartView, 1);
    buildTable();

    splitter = new QSplitter(Qt::Horizontal);
    splitter->setObjectName("Splitter1");
    splitter->addWidget(area);
    splitter->addWidget(tablePanel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    resize(780, 470);
    splitter->setSizes({780 - 230, 230});
    setUpCross();
}

void GraphWindow::buildToolBar(QWidget* area) {
    zoomInButton = makeToolButton("BitBtn1", "Zoom in ", magnifier(true));
    zoomOutButton = makeToolButton("BitBtn2", "Zoom out", magnifier(false));
    firstButton = makeToolButton("ButtonFirst", "First page (Home)",
                                 style()->standardIcon(QStyle::SP_MediaSkipBackward));
    previousButton = makeToolButton("ButtonPrevious", "Last one page",
                                    style()->standardIcon(QStyle::SP_ArrowLeft));
    nextButton =
        makeToolButton("ButtonNext", "Next page", style()->standardIcon(QStyle::SP_ArrowRight));
    lastButton = makeToolButton("ButtonLast", "Last page, the newest drawings (End)",
                                style()->standardIcon(QStyle::SP_MediaSkipForward));
    pageLabel = new QLabel;
    pageLabel->setObjectName("PageLabel");
    // Home and End page the graph wherever the focus is in its window.
    for (const auto& [key, handler] : {std::pair{Qt::Key_Home, &GraphWindow::firstPage},
                                      std::pair{Qt::Key_End, &GraphWindow::lastPage}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, handler = handler] { guarded([&] { (this->*handler)(); }); });
    }
    saveButton = makeToolButton("BitBtn4", "Save graph to file",
                                style()->standardIcon(QStyle::SP_DialogSaveButton));
    printButton = makeToolButton("BitBtn3", "Print graph", printerIcon());
    crossCheck = new QCheckBox("Show Cross");
    crossCheck->setObjectName("scCheckBox");
    crossCheck->setToolTip("Show cross");
    crossCheck->setStatusTip("Show cross");
    hideTableButton =
        makeToolButton("BitBtn7", "Hide", style()->standardIcon(QStyle::SP_ArrowRight));
    hideTableButton->setText("Hide");
    showTableButton =
        makeToolButton("BitBtn6", "Show", style()->standardIcon(QStyle::SP_ArrowLeft));
    showTableButton->setText("Show");
    for (QToolButton* b : {hideTableButton, showTableButton})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    showTableButton->hide();
    closeButton =
        makeToolButton("BitBtn5", "Close", style()->standardIcon(QStyle::SP_DialogCloseButton));

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    for (QToolButton* b : {zoomInButton, zoomOutButton, firstButton, previousButton, nextButton,
                           lastButton, saveButton, printButton})
        bar->addWidget(b);
    bar->addSpacing(6);
    bar->addWidget(pageLabel);
    bar->addSpacing(10);
    bar->addWidget(crossCheck);
    bar->addStretch(1);
    bar->addWidget(hideTableButton);
    bar->addWidget(showTableButton);
    bar->addWidget(closeButton);
    static_cast<QVBoxLayout*>(area->layout())->addLayout(bar);

    const std::pair<QToolButton*, void (GraphWindow::*)()> handlers[] = {
        {zoomInButton, &GraphWindow::zoomIn},         {zoomOutButton, &GraphWindow::zoomOut},
        {previousButton, &GraphWindow::previousPage}, {nextButton, &GraphWindow::nextPage},
        {firstButton, &GraphWindow::firstPage},       {lastButton, &GraphWindow::lastPage},
        {saveButton, &GraphWindow::saveGraph},        {printButton, &GraphWindow::printGraph},
        {hideTableButton, &GraphWindow::hideTable},   {showTableButton, &GraphWindow::showTable},
        {closeButton, &GraphWindow::closeGraph},
    };
    for (const auto& [button, handler] : handlers)
        connect(button, &QToolButton::clicked, this,
                [this, handler = handler] { guarded([&] { (this->*handler)(); }); });
    connect(crossCheck, &QCheckBox::clicked, this, [this] { guarded([&] { toggleCross(); }); });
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

    series = new QLineSeries;
    series->setObjectName("Series31");
    QPen pen(kSeriesRed);
    pen.setWidth(1);
    series->setPen(pen);
    series->setColor(kSeriesRed);
    // Square point markers.
    QImage marker(5, 5, QImage::Format_ARGB32);
    marker.fill(kSeriesRed);
    series->setLightMarker(marker);
    series->setMarkerSize(5);
    series->setPointsVisible(true);
    series->setPointLabelsVisible(false);
    c->addSeries(series);

    axisX = new QValueAxis;
    axisX->setLabelsVisible(false);
    axisX->setTickCount(2);
    axisX->setMinorTickCount(0);
    axisY = new QValueAxis;
    axisY->setLabelFormat("%d");
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0);
    axisY->setTickInterval(1);
    for (QValueAxis* axis : {axisX, axisY}) {
        axis->setGridLineColor(QColor(160, 160, 160));
        axis->setLinePenColor(QColor(90, 90, 90));
    }
    c->addAxis(axisX, Qt::AlignBottom);
    c->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    connect(axisX, &QValueAxis::rangeChanged, this, &GraphWindow::showPointsIn);
    axisX->setRange(chartPageRange(1, 0).min, chartPageRange(1, 0).max);
    axisY->setRange(0, 1);

    chartView = new ChartView(c);
    chartView->setObjectName("Chart");
    chartView->setMinimumSize(320, 220);
}

void GraphWindow::buildTable() {
    tablePanel = new QWidget;
    tablePanel->setObjectName("Panel4");
    auto* layout = new QVBoxLayout(tablePanel);
    layout->setContentsMargins(0, 0, 0, 0);
    totalsGrid = new ResultGrid("DBGridEh", {});
    totalsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    totalsGrid->setColumnWidths({50, 56, 64});
    dressStatisticsGrid(totalsGrid);
    layout->addWidget(totalsGrid);
    tablePanel->setMinimumWidth(120);
    if (resultStore) {
        totalsGrid->bind(resultStore->tmpChartQuery);
        attachFrozenColumn(totalsGrid);
    }
    setFocusProxy(totalsGrid);
}

QChart* GraphWindow::chart() const {
    return chartView->chart();
}

void GraphWindow::setUpCross() {
    chartView->cross.reset();
    chartView->crossMask = QColor(255, 255, 0);
    chartView->crossPen = Qt::SolidLine;
    chartView->setCursor(Qt::CrossCursor);
    chartView->viewport()->setCursor(Qt::CrossCursor);
}

void GraphWindow::plot(const QStringList& labels, const std::vector<int>& values) {
    values_ = values;
    chartView->labels = labels;
    valueRange_ = chartValueRange(values);
    page_ = pageCount();
    showPage();
    // The range may not have moved, but the points have.
    shown_ = {-1, -1};
    showPointsIn(axisX->min(), axisX->max());
}

void GraphWindow::showPointsIn(double min, double max) {
    const PointSpan span = chartPointsShown({min, max}, int(values_.size()));
    if (span == shown_)
        return;
    shown_ = span;
    QList<QPointF> points;
    points.reserve(span.end - span.first);
    for (int i = span.first; i < span.end; ++i)
        points.append(QPointF(double(i), values_[size_t(i)]));
    series->replace(points);
}

void GraphWindow::setChartTitle(const QString& title) {
    chart()->setTitle(title);
}

void GraphWindow::setCaption(const QString& caption, const QString& shows) {
    setWindowTitle(shows.isEmpty() ? caption : caption + " - " + shows);
}

int GraphWindow::pageCount() const {
    return chartPageCount(int(values_.size()));
}

void GraphWindow::showPage() {
    const AxisRange x = chartPageRange(page_, int(values_.size()));
    const AxisRange& y = valueRange_;
    axisX->setRange(x.min, x.max);
    axisY->setRange(y.min, y.max);
    axisY->setTickInterval(tickStep(y.max - y.min));
    pageLabel->setText(graphPageText(page_, pageCount()));
}

void GraphWindow::zoomBy(double percent) {
    for (QValueAxis* axis : {axisX, axisY}) {
        const AxisRange r = zoomedRange({axis->min(), axis->max()}, percent);
        axis->setRange(r.min, r.max);
    }
    axisY->setTickInterval(tickStep(axisY->max() - axisY->min()));
}

void GraphWindow::zoomIn() {
    zoomBy(115);
}

void GraphWindow::zoomOut() {
    zoomBy(85);
}

void GraphWindow::goToPage(int page) {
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
    if (crossCheck->isChecked()) {
        connect(chartView, &ChartView::mouseMovedTo, this, &GraphWindow::moveCross,
                Qt::UniqueConnection);
    } else {
        disconnect(chartView, &ChartView::mouseMovedTo, this, &GraphWindow::moveCross);
        chartView->cross.reset();
        chartView->viewport()->update();
    }
}

void GraphWindow::moveCross(int x, int y) {
    if (chartView->cross.moveTo(x, y, chartView->plotRect()))
        chartView->viewport()->update();
}

void GraphWindow::hideTable() {
    hideTableButton->hide();
    showTableButton->show();
    tablePanel->setHidden(!tablePanel->isHidden());
}

void GraphWindow::showTable() {
    showTableButton->hide();
    hideTableButton->show();
    tablePanel->setHidden(!tablePanel->isHidden());
}

void GraphWindow::closeGraph() {
    close();
}

void GraphWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        keepWindowPlace(*this, kGraphWindowPlace);
}

void GraphWindow::dressGrid(const QString& caption) {
    if (QAbstractItemModel* m = totalsGrid->model())
        m->setHeaderData(0, Qt::Horizontal, caption);
    QFont titles = totalsGrid->horizontalHeader()->font();
    titles.setPointSize(8);
    totalsGrid->horizontalHeader()->setFont(titles);
    // 50 pixels, or what the summary labels need in this font.
    totalsGrid->setColumnWidth(
        0, std::max(50, totalsGrid->fontMetrics().horizontalAdvance("Max Frequency") + 10));
}

void GraphWindow::showGraph() {
    if (!placed_ && restoreWindowPlace(*this, kGraphWindowPlace))
        placed_ = true;
    if (!placed_) {
        placed_ = true;
        const QWidget* owner = parentWidget();
        QRect around = owner ? owner->frameGeometry() : QRect();
        if (!around.isValid())
            if (const QScreen* display = this->screen())
                around = display->availableGeometry();
        move(around.center() - rect().center());
    }
    show();
    raise();
    activateWindow();
    totalsGrid->setFocus();
}
