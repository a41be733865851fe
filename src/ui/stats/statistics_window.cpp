/*
 * Builds the statistics window: a tab widget holding the four stored pages' grids and a Patterns
 * tab that nests three text pages, a bottom bar of range controls, and one context menu shared by
 * the grids. The four stored grids are bound to a single query the window owns, so they show
 * whichever table that query last held. Page kinds below kPatternsTab map to outer tab indices,
 * and later kinds to inner tabs of the Patterns widget; currentPage and setCurrentPage translate
 * between them. The host is told the window is closing both in closeEvent and in the destructor.
 */
#include "ui/stats/statistics_window.h"

#include "logic/core/platform.h"
#include "logic/stats/stats_pages.h"
#include "logic/store/result_store.h"
#include "ui/host/window_host.h"
#include "ui/stats/grid_dressing.h"
#include "ui/stats/stats_page_view.h"
#include "ui/widgets/command_action.h"
#include "ui/widgets/dialog_style.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/result_grid.h"
#include "ui/widgets/span_presets.h"
#include "ui/widgets/widget_kit.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Only a bare page; addGrid later gives it its layout and grid.
QWidget* addPage(QTabWidget* pages, const char* name, StatsPageKind kind) {
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, statsPageInfo(kind).caption);
    setHelpTopic(page, statsPageTopic(kind));
    return page;
}

StatsPageView* addTextPage(QTabWidget* pages, const char* name, StatsPageKind kind,
                           const std::vector<const char*>& grids) {
    const char* caption = statsPageInfo(kind).caption;
    auto* view = new StatsPageView(grids, caption);
    view->setObjectName(name);
    pages->addTab(view, caption);
    setHelpTopic(view, statsPageTopic(kind));
    return view;
}

// Gives the page its only layout, so it is called once per page; the frequency page later relies
// on that layout being a QVBoxLayout.
ResultGrid* addGrid(QWidget* page, const char* name, const char* hint) {
    auto* grid = new ResultGrid(name, hint);
    dressStatisticsGrid(grid);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

} // namespace

// The shared query exists only when the store is open at construction; without it the stored grids
// stay unbound.
StatisticsWindow::StatisticsWindow(WindowHost& host, GraphWindow& graph, QWidget* parent)
    : QWidget(parent), host_(host), graph_(graph) {
    setObjectName("frmAnalyze");
    setHelpTopic(this, HelpTopic::Statistics);
    setWindowTitle("Drawings Analyze Statistics");
    if (resultStore)
        analyzeQuery_ = std::make_unique<StoreQuery>(*resultStore, "analyzeQuery");

    buildPages();
    buildBottomBar();
    buildGridMenu();
}

StatisticsWindow::~StatisticsWindow() {
    forget();
    // The pages and their grids go before the query they show, and quietly:
    // removing the pages must not refresh a window that is going away.
    pages->blockSignals(true);
    delete pages;
    pages = nullptr;
}

void StatisticsWindow::buildPages() {
    pages = new QTabWidget(this);
    pages->setObjectName("LMDPageControl");
    // At its smallest the window still shows a page of rows.
    pages->setMinimumHeight(240);
    // Tabs are added in the order of the page kinds, because currentPage turns a tab index
    // straight into a kind; Patterns therefore comes after the four stored pages.
    distributionPage = addPage(pages, "zsLMDTabSheet", StatsPageKind::Distribution);
    basePage = addPage(pages, "baLMDTabSheet", StatsPageKind::Base);
    acPage = addPage(pages, "acLMDTabSheet", StatsPageKind::AC);
    frequencyPage = addPage(pages, "nfLMDTabSheet", StatsPageKind::Frequency);
    // The pages of patterns share one tab, so that the tabs and the span label
    // beside them keep their room.
    patternPages = new QTabWidget;
    patternPages->setObjectName("PatternsPageControl");
    patternPages->setDocumentMode(true);
    pages->addTab(patternPages, "Patterns");
    pairsPage = addTextPage(patternPages, "PairsTabSheet", StatsPageKind::Pairs, {"PairsGrid"});
    boxesPage = addTextPage(patternPages, "BoxesTabSheet", StatsPageKind::Boxes,
                            {"BoxesGrid", "BoxTypesGrid"});
    sumsPage = addTextPage(patternPages, "SumsTabSheet", StatsPageKind::Sums,
                           {"SumsGrid", "RootSumsGrid"});
    pages->setCurrentIndex(int(StatsPageKind::Distribution));

    const auto hint = [](StatsPageKind kind) { return statsPageInfo(kind).caption; };
    distributionGrid = addGrid(distributionPage, "zsDBGridEh", hint(StatsPageKind::Distribution));
    baseGrid = addGrid(basePage, "baDBGridEh", hint(StatsPageKind::Base));
    acGrid = addGrid(acPage, "acDBGridEh", hint(StatsPageKind::AC));
    frequencyGrid = addGrid(frequencyPage, "nfDBGridEh", hint(StatsPageKind::Frequency));
    // For a text page grid() gives its first grid, so every page gets the current-column tracking.
    for (const StatsPageInfo& info : statsPages()) {
        const StatsPageKind page = info.kind;
        ResultGrid* view = grid(page);
        // The four stored pages' grids show the one query: whichever table it
        // was filled with last.
        if (analyzeQuery_ && isStoredPage(page)) {
            view->bind(*analyzeQuery_);
            attachFrozenColumn(view);
        }
        // Records, per page kind, the column of the current cell; an invalid index leaves the last
        // recorded column.
        if (view->selectionModel())
            connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [this, page](const QModelIndex& current) {
                        if (current.isValid())
                            columns_[size_t(page)] = current.column();
                    });
    }
    skipPositionList = new QComboBox;
    skipPositionList->setObjectName("SkipPositionList");
    skipPositionList->setToolTip("Position");
    skipPositionList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    skipGraphButton = new QPushButton("Skip Graph");
    skipGraphButton->setObjectName("SkipGraphButton");
    skipGraphButton->setToolTip("Graph of the current skips of each digit at the position");
    skipGraphButton->setStatusTip(skipGraphButton->toolTip());
    skipGraphAction =
        new CommandAction(this, "SkipGraph", "Skip Graph", &StatisticsWindow::graphSkips);
    triggerOnClick(skipGraphButton, skipGraphAction);
    // Under the stored grid, the same counts beside chance, the tests of each
    // position and the skip graph's controls.
    frequencyChance = new StatsPageView({"FrequencyChanceGrid"}, "Number Frequency against chance");
    frequencyChance->setObjectName("FrequencyChanceView");
    frequencyChance->addBeside(skipPositionList);
    frequencyChance->addBeside(skipGraphButton);
    // The stored grid and the chance view get equal stretch, so they share the page's height
    // evenly.
    auto* frequencyLayout = qobject_cast<QVBoxLayout*>(frequencyPage->layout());
    frequencyLayout->setStretch(0, 1);
    frequencyLayout->addWidget(frequencyChance, 1);

    connect(pages, &QTabWidget::currentChanged, this, [this] { pageChanged(); });
    connect(patternPages, &QTabWidget::currentChanged, this, [this] { pageChanged(); });
    // Only the Base and AC grids graph a column on double-click.
    connect(baseGrid, &QAbstractItemView::doubleClicked, this, [this] { graphBaseColumn(); });
    connect(acGrid, &QAbstractItemView::doubleClicked, this, [this] { graphACColumn(); });
}

void StatisticsWindow::buildBottomBar() {
    fromLabel = makeLabel("Label3", "From");
    const DateSpanControls span = makeDateSpan();
    fromList = span.from;
    fromList->setToolTip("From");
    fromList->setStatusTip("From");
    toLabel = span.toLabel;
    toList = span.to;
    drawList = makeDrawChoiceList();
    connect(drawList, &QComboBox::activated, this, [this] { rangeChanged(); });
    totalLabel = makeLabel("Label2", "Total");
    QFont bold = totalLabel->font();
    bold.setBold(true);
    totalLabel->setFont(bold);
    // Sized for the widest total in bold, so the bar does not shift as the total changes.
    totalLabel->setMinimumWidth(QFontMetrics(bold).horizontalAdvance("Total Drawings: 000000"));
    spanPresets = new SpanPresets(kDefaultRangeLength);
    connect(spanPresets, &SpanPresets::newestChosen, this,
            [this](size_t count) { chooseNewest(count); });
    // Both lists share one change handler.
    for (QComboBox* list : {fromList, toList})
        connect(list, &QComboBox::activated, this, [this] { rangeChanged(); });

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 2, 6, 2);
    bar->setSpacing(6);
    bar->addWidget(fromLabel);
    bar->addWidget(fromList);
    bar->addSpacing(12);
    bar->addWidget(toLabel);
    bar->addWidget(toList);
    bar->addWidget(drawList);
    bar->addSpacing(24);
    bar->addWidget(totalLabel);
    bar->addSpacing(12);
    bar->addWidget(spanPresets);
    bar->addStretch(1);
    spanText = makeSpanLabel();
    spanText->setContentsMargins(8, 0, 8, 0);
    spanText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The tabs' corner is laid out once: room for the longest span.
    spanText->setMinimumWidth(spanText->fontMetrics().horizontalAdvance(
                                  "00000 drawings, 00/00/0000 to 00/00/0000 evening") +
                              16);
    // The span label sits in the tabs' top-right corner.
    pages->setCornerWidget(spanText, Qt::TopRightCorner);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(pages, 1);
    layout->addLayout(bar);
}

// One menu serves every grid: each page's first grid, the second grids of the Boxes and Sums
// pages, and the chance grid. It opens at the clicked point mapped from the grid's viewport, and
// requests forwarded by a frozen column arrive here as the grid's own.
void StatisticsWindow::buildGridMenu() {
    gridMenu = new QMenu(this);
    gridMenu->setObjectName("PopupMenu2");
    copyItem = makeItem(gridMenu, "DtkDBGridEh1", "Copy Selected ");
    toExcelItem = makeItem(gridMenu, "SaveToExcel2", "Save To Excel");
    toTextItem = makeItem(gridMenu, "SaveToTxt2", "Save To Txt");
    connect(copyItem, &QAction::triggered, this, [this] { copySelection(); });
    connect(toExcelItem, &QAction::triggered, this, [this] { exportToExcel(); });
    connect(toTextItem, &QAction::triggered, this, [this] { exportToText(); });
    std::vector<ResultGrid*> grids;
    for (const StatsPageInfo& page : statsPages())
        grids.push_back(grid(page.kind));
    for (StatsPageView* view : {boxesPage, sumsPage})
        grids.push_back(view->grid(1));
    grids.push_back(frequencyChance->grid(0));
    for (ResultGrid* view : grids) {
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
            gridMenu->popup(view->viewport()->mapToGlobal(at));
        });
    }
}

// The three text pages fall through to their view's first grid; every other kind has already
// returned, so textPage is never null there.
ResultGrid* StatisticsWindow::grid(StatsPageKind page) const {
    switch (page) {
    case StatsPageKind::Distribution:
        return distributionGrid;
    case StatsPageKind::Base:
        return baseGrid;
    case StatsPageKind::AC:
        return acGrid;
    case StatsPageKind::Frequency:
        return frequencyGrid;
    case StatsPageKind::Pairs:
    case StatsPageKind::Boxes:
    case StatsPageKind::Sums:
        break;
    }
    return textPage(page)->grid(0);
}

StatsPageView* StatisticsWindow::textPage(StatsPageKind page) const {
    switch (page) {
    case StatsPageKind::Pairs:
        return pairsPage;
    case StatsPageKind::Boxes:
        return boxesPage;
    case StatsPageKind::Sums:
        return sumsPage;
    default:
        return nullptr;
    }
}

// A text page answers with its own active grid, which can be a second grid.
ResultGrid* StatisticsWindow::activeGrid() const {
    if (StatsPageView* view = textPage(currentPage()))
        return view->activeGrid();
    return grid(currentPage());
}

// On the Patterns tab the kind is kPatternsTab plus the inner index, for example kPatternsTab + 2
// for Sums; an index of -1 when no tab is current is clamped to 0.
StatsPageKind StatisticsWindow::currentPage() const {
    const int tab = pages->currentIndex();
    return StatsPageKind(tab == kPatternsTab
                             ? kPatternsTab + std::max(patternPages->currentIndex(), 0)
                             : std::max(tab, 0));
}

// For a pattern kind the inner tab is set first. When the outer tab is not yet Patterns, the inner
// change is silenced, so only the outer change reaches pageChanged; the outer index is capped at
// kPatternsTab. Example: Sums sets inner tab 2, then the Patterns tab.
void StatisticsWindow::setCurrentPage(StatsPageKind page) {
    if (int(page) >= kPatternsTab) {
        const int inner = int(page) - kPatternsTab;
        // One page change, one refresh: the inner tab quietly first.
        if (pages->currentIndex() != kPatternsTab) {
            const QSignalBlocker quiet(patternPages);
            patternPages->setCurrentIndex(inner);
        } else {
            patternPages->setCurrentIndex(inner);
        }
    }
    pages->setCurrentIndex(std::min(int(page), kPatternsTab));
}

void StatisticsWindow::forget() {
    host_.windowClosing(this);
}

// The range lists are filled before the refresh, both inside one guarded call.
void StatisticsWindow::runShowSequence() {
    guarded([&] {
        fillRangeLists();
        refresh();
    });
}

void StatisticsWindow::runCloseHandling() {}

// The host is told before the event is accepted.
void StatisticsWindow::closeEvent(QCloseEvent* event) {
    forget();
    guarded([&] { runCloseHandling(); });
    event->accept();
    // Closed by itself rather than through its frame: the frame goes too, and
    // destroys the window with it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}
