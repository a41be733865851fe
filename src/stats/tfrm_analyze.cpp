/*
 * Builds the statistics child window. It has four tab pages, each holding a grid, and all four
 * grids are bound to one StoreQuery that the window owns. A bottom bar holds the From and To date
 * lists and a total label, and one context menu is shared by the grids. Each grid's current column
 * is remembered in columns_ so that a refresh can restore it. Changing the page or either list
 * calls the refresh slots defined with the commands. FormShow sets the globals frmAnalyze and
 * StatisticsWindowOpen, and closing or destroying the window clears them.
 */
#include "stats/tfrm_analyze.h"

#include "core/platform.h"
#include "core/result_store.h"
#include "shell/tfrm_maim.h"
#include "stats/grid_dressing.h"
#include "tickets/db_grid.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QWidget* addPage(QTabWidget* pages, const char* name, const char* caption) {
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, caption);
    return page;
}

// Each grid fills its page through a margin-free layout, so the page must not have a layout
// already.
TDBGridEh* addGrid(QWidget* page, const char* name, const char* hint) {
    auto* grid = new TDBGridEh(name, hint);
    dressStatisticsGrid(grid);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

QLabel* makeLabel(const char* name, const QString& caption) {
    auto* label = new QLabel(caption);
    label->setObjectName(name);
    return label;
}

QComboBox* makeDateList(const char* name, const QString& hint) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    // The lists are not editable, so each end of the range can only be one of the listed dates.
    list->setEditable(false);
    list->setMaxVisibleItems(20);
    list->setMinimumContentsLength(10);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // ComboBox2 is given an empty hint, so it gets no tips.
    if (!hint.isEmpty()) {
        list->setToolTip(hint);
        list->setStatusTip(hint);
    }
    return list;
}

QAction* makeItem(QMenu* menu, const char* name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

} // namespace

TfrmAnalyze::TfrmAnalyze(QWidget* parent) : QWidget(parent) {
    setObjectName("frmAnalyze");
    setWindowTitle("Drawings Analyze Statistics");
    // Without the global store no query is made: the grids stay unbound, and refresh throws a
    // store error.
    if (DataMod)
        analyzeQuery_ = std::make_unique<StoreQuery>(*DataMod, "analyzeQuery");

    buildPages();
    buildBottomBar();
    buildPopupMenu();
}

TfrmAnalyze::~TfrmAnalyze() {
    // Clears the globals first, so nothing reaches this window through them while it is being torn
    // down.
    forget();
    // The pages and their grids go before the query they show, and quietly:
    // removing the pages must not refresh a window that is going away.
    LMDPageControl->blockSignals(true);
    // Deleting the tab widget here destroys the grids while analyzeQuery_ still exists; the member
    // itself is destroyed only after the destructor body.
    delete LMDPageControl;
    LMDPageControl = nullptr;
}

void TfrmAnalyze::buildPages() {
    LMDPageControl = new QTabWidget(this);
    LMDPageControl->setObjectName("LMDPageControl");
    zsLMDTabSheet = addPage(LMDPageControl, "zsLMDTabSheet", "Number Distribute");
    baLMDTabSheet = addPage(LMDPageControl, "baLMDTabSheet", "Base Analyze");
    acLMDTabSheet = addPage(LMDPageControl, "acLMDTabSheet", "AC Analyze");
    nfLMDTabSheet = addPage(LMDPageControl, "nfLMDTabSheet", "Number Frequency");
    LMDPageControl->setCurrentIndex(0);

    zsDBGridEh = addGrid(zsLMDTabSheet, "zsDBGridEh", "Number Distribute");
    baDBGridEh = addGrid(baLMDTabSheet, "baDBGridEh", "Base Analyze");
    acDBGridEh = addGrid(acLMDTabSheet, "acDBGridEh", "AC Analyze");
    nfDBGridEh = addGrid(nfLMDTabSheet, "nfDBGridEh", "Number Frequency");
    for (int page = 0; page < 4; ++page) {
        TDBGridEh* view = grid(page);
        // All four grids show the one query: whichever table it was filled with last.
        if (analyzeQuery_) {
            view->bind(*analyzeQuery_);
            view->findChild<TFrozenColumn*>()->attach();
        }
        // Records the column of each valid current index for its page. An invalid index, as when
        // the model is reset, leaves the remembered column as it was.
        if (view->selectionModel())
            connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [this, page](const QModelIndex& current) {
                        if (current.isValid())
                            columns_[size_t(page)] = current.column();
                    });
    }
    connect(LMDPageControl, &QTabWidget::currentChanged, this, [this] { LMDPageControlChange(); });
    // Only the Base Analyze and AC Analyze grids open a graph on double-click.
    connect(baDBGridEh, &QAbstractItemView::doubleClicked, this, [this] { baDBGridEhDblClick(); });
    connect(acDBGridEh, &QAbstractItemView::doubleClicked, this, [this] { acDBGridEhDblClick(); });
}

void TfrmAnalyze::buildBottomBar() {
    Label3 = makeLabel("Label3", "From");
    ComboBox1 = makeDateList("ComboBox1", "From");
    Label1 = makeLabel("Label1", "To");
    ComboBox2 = makeDateList("ComboBox2", {});
    Label2 = makeLabel("Label2", "Total");
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    // Wide enough for a six-digit count in bold, so the bar does not shift when the count changes.
    Label2->setMinimumWidth(QFontMetrics(bold).horizontalAdvance("Total Drawings: 000000"));
    // Both lists share one change handler.
    for (QComboBox* list : {ComboBox1, ComboBox2})
        connect(list, &QComboBox::activated, this, [this] { ComboBox1Change(); });

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 2, 6, 2);
    bar->setSpacing(6);
    bar->addWidget(Label3);
    bar->addWidget(ComboBox1);
    bar->addSpacing(12);
    bar->addWidget(Label1);
    bar->addWidget(ComboBox2);
    bar->addSpacing(24);
    bar->addWidget(Label2);
    bar->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    // The pages take all extra height, and the bar keeps its natural height below them.
    layout->addWidget(LMDPageControl, 1);
    layout->addLayout(bar);
}

void TfrmAnalyze::buildPopupMenu() {
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    DtkDBGridEh1 = makeItem(PopupMenu2, "DtkDBGridEh1", "Copy Selected ");
    SaveToExcel2 = makeItem(PopupMenu2, "SaveToExcel2", "Save To Excel");
    SaveToTxt2 = makeItem(PopupMenu2, "SaveToTxt2", "Save To Txt");
    connect(DtkDBGridEh1, &QAction::triggered, this, [this] { DtkDBGridEh1Click(); });
    connect(SaveToExcel2, &QAction::triggered, this, [this] { SaveToExcel2Click(); });
    connect(SaveToTxt2, &QAction::triggered, this, [this] { SaveToTxt2Click(); });
    for (int page = 0; page < 4; ++page) {
        TDBGridEh* view = grid(page);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
            // The menu's actions work on activeGrid; only the visible page's grid can be
            // right-clicked, so it is the same grid.
            PopupMenu2->popup(view->viewport()->mapToGlobal(at));
        });
    }
}

// Any index outside 0 to 2, including -1, maps to the Number Frequency grid.
TDBGridEh* TfrmAnalyze::grid(int page) const {
    switch (page) {
    case 0:
        return zsDBGridEh;
    case 1:
        return baDBGridEh;
    case 2:
        return acDBGridEh;
    default:
        return nfDBGridEh;
    }
}

TDBGridEh* TfrmAnalyze::activeGrid() const {
    return grid(LMDPageControl->currentIndex());
}

void TfrmAnalyze::forget() {
    // Only the window that the global points at clears it, so an older window going away leaves a
    // newer one registered.
    if (frmAnalyze == this) {
        frmAnalyze = nullptr;
        StatisticsWindowOpen = false;
    }
}

void TfrmAnalyze::FormShow() {
    guarded([&] {
        StatisticsWindowOpen = true;
        // Registers itself only when no window is registered.
        if (!frmAnalyze)
            frmAnalyze = this;
        // The history read here fills the lists and also feeds the first refresh, so one show
        // reads the file once.
        const auto history = fillRangeLists();
        refresh(&history);
    });
}

void TfrmAnalyze::FormClose() {}

void TfrmAnalyze::closeEvent(QCloseEvent* event) {
    forget();
    guarded([&] { FormClose(); });
    event->accept();
    // Closed by itself rather than through its frame: the frame goes too, and
    // destroys the window with it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}
