/*
 * Builds the two-page tickets window: a digit grid, filter area and ticket list on the first page,
 * and a check list with a drawing selector on the second. Both lists get context menus, and a
 * progress panel floats over everything. FormShow restores the game's selection, ticket list and
 * filters and records which restore steps it reached; FormClose saves each of those only if its
 * step was reached. List updates go through showFilled, which rebinds a grid to its table query
 * and then sets the count label and current row. Long loops drive the panel by calling
 * resetProgress, showProgress, advanceProgress and hideProgress in that order.
 */
#include "tickets/tfrm_tickets.h"

#include "core/app_state.h"
#include "core/platform.h"
#include "core/result_store.h"
#include "shell/guarded_click.h"
#include "shell/tfrm_maim.h"
#include "stats/tfrm_analyze.h"
#include "tickets/db_grid.h"
#include "tickets/digit_grid.h"
#include "tickets/digit_selection.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Wide enough for the ID (50) and Tickets (140) columns, the frame and a scroll bar.
constexpr int kListWidth = 50 + 140 + 30;

// Tool tip and status tip are set only for a non-empty hint; callers that pass none leave both
// unset.
QPushButton* makeButton(const char* name, const QString& text, const QString& hint = {}) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    if (!hint.isEmpty()) {
        button->setToolTip(hint);
        button->setStatusTip(hint);
    }
    return button;
}

QAction* makeItem(QMenu* menu, const char* name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

// Count labels start at countText(0) until a list is filled.
QLabel* makeCountLabel(const char* name) {
    auto* label = new QLabel(countText(0));
    label->setObjectName(name);
    return label;
}

} // namespace

TfrmTickets::TfrmTickets(QWidget* parent) : QWidget(parent) {
    setObjectName("frmTickets");
    setWindowTitle("Tickets and Filters");

    LMDPageControl = new QTabWidget(this);
    LMDPageControl->setObjectName("LMDPageControl");
    TicketsSheet = new QWidget;
    TicketsSheet->setObjectName("TicketsSheet");
    CheckWinng = new QWidget;
    CheckWinng->setObjectName("CheckWinng");
    CheckWinng->setToolTip("Check Winning");
    CheckWinng->setStatusTip("Check Winning");
    LMDPageControl->addTab(TicketsSheet, "Tickets and Filters");
    LMDPageControl->addTab(CheckWinng, "Check Winning");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(LMDPageControl);

    // The build order matters. buildCheckPage takes the check button that buildDrawingSelector
    // creates, and each menu connects to a grid that a page builder created earlier.
    buildTicketsPage();
    buildCheckPage();
    buildTicketMenu();
    buildCheckMenu();
    buildProgressPanel();
}

TfrmTickets::~TfrmTickets() {
    // Also runs here for a window destroyed without a close event. After closeEvent has run, the
    // global no longer refers to this window, so this call does nothing.
    forget();
}

void TfrmTickets::buildTicketsPage() {
    GroupBox1 = new TDigitGrid;
    LMDTextButton1 = makeButton("LMDTextButton1", "Select All", "Select All Numbers");
    LMDTextButton2 = makeButton("LMDTextButton2", "Clear", "Clear All Numbers");
    LMDTextButton3 = makeButton("LMDTextButton3", "Save", "Save Selected Numbers To File");
    LMDTextButton4 = makeButton("LMDTextButton4", "Load", "Load Selected Numbers From File");
    LMDTextButton19 = makeButton("LMDTextButton19", "Build", "build Tickets");
    // The filter area is given the window itself, and its graph requests come back through
    // ShowFilterGraph.
    FilterArea = new TFilterArea(*this);
    FilterArea->setObjectName("FilterArea");
    connect(FilterArea, &TFilterArea::graphRequested, this,
            [this](int filter) { guarded([&] { ShowFilterGraph(filter); }); });

    LMDTextButton13 = makeButton("LMDTextButton13", "Add a Ticket");
    tkDBGridEh = new TDBGridEh("tkDBGridEh", "Tickets");
    // 50 and 140 are the ID and Tickets column widths that kListWidth is computed from.
    tkDBGridEh->setColumnWidths({50, 140});
    Labelcount = makeCountLabel("Labelcount");
    LMDTextButton12 = makeButton("LMDTextButton12", "Add to Check Winning", "Select numbers");

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {LMDTextButton1, LMDTextButton2, LMDTextButton3, LMDTextButton4, LMDTextButton19})
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addLayout(buttons);
    left->addWidget(FilterArea, 1);

    auto* right = new QVBoxLayout;
    // The ticket column keeps its width; the rest of the page is the selection's
    // and the filters'.
    for (QWidget* w :
         std::initializer_list<QWidget*>{LMDTextButton13, tkDBGridEh, Labelcount, LMDTextButton12})
        w->setFixedWidth(kListWidth);
    right->addWidget(LMDTextButton13);
    right->addWidget(tkDBGridEh, 1);
    right->addWidget(Labelcount);
    right->addWidget(LMDTextButton12);

    auto* page = new QHBoxLayout(TicketsSheet);
    page->setContentsMargins(6, 6, 6, 6);
    // Stretch 1 against 0 means that on resize only the left side grows.
    page->addLayout(left, 1);
    page->addLayout(right, 0);

    onClick(LMDTextButton1, this, &TfrmTickets::LMDTextButton1Click);
    onClick(LMDTextButton2, this, &TfrmTickets::LMDTextButton2Click);
    onClick(LMDTextButton3, this, &TfrmTickets::LMDTextButton3Click);
    onClick(LMDTextButton4, this, &TfrmTickets::LMDTextButton4Click);
    onClick(LMDTextButton19, this, &TfrmTickets::LMDTextButton19Click);
    onClick(LMDTextButton13, this, &TfrmTickets::LMDTextButton13Click);
    // This button shares its handler with the AddToCheckWinning1 menu item.
    onClick(LMDTextButton12, this, &TfrmTickets::AddToCheckWinning1Click);
}

void TfrmTickets::buildCheckPage() {
    checkDBGridEh = new TDBGridEh("checkDBGridEh", "Check Tickets");
    checkDBGridEh->setColumnWidths({50, 140});
    checkDBGridEh->setFixedWidth(kListWidth);
    Label6 = makeCountLabel("Label6");
    LMDTextButton10 = makeButton("LMDTextButton10", "Load From File", "Select numbers");
    auto* left = new QVBoxLayout;
    left->addWidget(checkDBGridEh, 1);
    left->addWidget(Label6);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LMDTextButton10);
    buttons->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(buildDrawingSelector());
    // Inserted at the front of the row, ahead of Load From File. The button exists only after
    // buildDrawingSelector has run on the line above.
    buttons->insertWidget(0, LMDTextButton11);
    right->addLayout(buttons);
    right->addStretch(1);

    auto* page = new QHBoxLayout(CheckWinng);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(left, 0);
    page->addLayout(right, 1);

    onClick(LMDTextButton10, this, &TfrmTickets::MenuItem2Click);
    // Every switch to the check page runs CheckWinngShow, not only the first one; switching to the
    // tickets page does nothing.
    connect(LMDPageControl, &QTabWidget::currentChanged, this, [this] {
        if (LMDPageControl->currentWidget() == CheckWinng)
            guarded([&] { CheckWinngShow(); });
    });
    // Until a command of this window fills it, the check grid shows no rows.
    if (DataMod) {
        DataMod->winningQuery.close();
        checkDBGridEh->bind(DataMod->winningQuery);
    }
}

void TfrmTickets::buildTicketMenu() {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    CopySelected1 = makeItem(PopupMenu, "CopySelected1", "Copy Selected ");
    SaveToExcel1 = makeItem(PopupMenu, "SaveToExcel1", "Save To Excel");
    SaveToTxt1 = makeItem(PopupMenu, "SaveToTxt1", "Save To Txt");
    PopupMenu->addSeparator();
    SaveTickets1 = makeItem(PopupMenu, "SaveTickets1", "Save Tickets");
    Load1 = makeItem(PopupMenu, "Load1", "Load Tickets");
    PopupMenu->addSeparator();
    Delete1 = makeItem(PopupMenu, "Delete1", "Delete");
    PopupMenu->addSeparator();
    Print1 = makeItem(PopupMenu, "Print1", "Print");
    PopupMenu->addSeparator();
    AddaTicket1 = makeItem(PopupMenu, "AddaTicket1", "Add a Ticket");
    PopupMenu->addSeparator();
    AddToCheckWinning1 = makeItem(PopupMenu, "AddToCheckWinning1", "Add to Check Winning");
    // Save, Load, Delete and Add to Check Winning start disabled. aboutToShow calls PopupMenuPopup
    // before every display of the menu.
    for (QAction* item : {SaveTickets1, Load1, Delete1, AddToCheckWinning1})
        item->setEnabled(false);

    // Each entry pairs a menu action with a member function; Add a Ticket reuses the
    // LMDTextButton13 handler.
    const std::pair<QAction*, void (TfrmTickets::*)()> handlers[] = {
        {CopySelected1, &TfrmTickets::CopySelected1Click},
        {SaveToExcel1, &TfrmTickets::SaveToExcel1Click},
        {SaveToTxt1, &TfrmTickets::SaveToTxt1Click},
        {SaveTickets1, &TfrmTickets::SaveTickets1Click},
        {Load1, &TfrmTickets::Load1Click},
        {Delete1, &TfrmTickets::Delete1Click},
        {Print1, &TfrmTickets::Print1Click},
        {AddaTicket1, &TfrmTickets::LMDTextButton13Click},
        {AddToCheckWinning1, &TfrmTickets::AddToCheckWinning1Click},
    };
    // The init-capture copies the member-function pointer into the lambda, because a structured
    // binding cannot be captured directly in C++17. Each handler then runs inside guarded.
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this,
                [this, handler = handler] { guarded([&] { (this->*handler)(); }); });
    connect(PopupMenu, &QMenu::aboutToShow, this, [this] { guarded([&] { PopupMenuPopup(); }); });
    connect(tkDBGridEh, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The click position is relative to the grid's viewport, so it is mapped to screen
        // coordinates for popup.
        PopupMenu->popup(tkDBGridEh->viewport()->mapToGlobal(at));
    });
}

void TfrmTickets::buildCheckMenu() {
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    DtkDBGridEh1 = makeItem(PopupMenu2, "DtkDBGridEh1", "Copy Selected ");
    SaveToExcel2 = makeItem(PopupMenu2, "SaveToExcel2", "Save To Excel");
    SaveToTxt2 = makeItem(PopupMenu2, "SaveToTxt2", "Save To Txt");
    PopupMenu2->addSeparator();
    MenuItem1 = makeItem(PopupMenu2, "MenuItem1", "Save Tickets");
    MenuItem2 = makeItem(PopupMenu2, "MenuItem2", "Load Tickets");
    PopupMenu2->addSeparator();
    MenuItem4 = makeItem(PopupMenu2, "MenuItem4", "Delete");

    // The Load Tickets item and the Load From File button share MenuItem2Click.
    const std::pair<QAction*, void (TfrmTickets::*)()> handlers[] = {
        {DtkDBGridEh1, &TfrmTickets::DtkDBGridEh1Click},
        {SaveToExcel2, &TfrmTickets::SaveToExcel2Click},
        {SaveToTxt2, &TfrmTickets::SaveToTxt2Click},
        {MenuItem1, &TfrmTickets::MenuItem1Click},
        {MenuItem2, &TfrmTickets::MenuItem2Click},
        {MenuItem4, &TfrmTickets::MenuItem4Click},
    };
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this,
                [this, handler = handler] { guarded([&] { (this->*handler)(); }); });
    connect(PopupMenu2, &QMenu::aboutToShow, this, [this] { guarded([&] { PopupMenu2Popup(); }); });
    connect(checkDBGridEh, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu2->popup(checkDBGridEh->viewport()->mapToGlobal(at));
    });
}

void TfrmTickets::buildProgressPanel() {
    // A panel over the window, outside every layout: showing, advancing and
    // hiding it repaints nothing else.
    Panel = new QFrame(this);
    Panel->setObjectName("Panel");
    Panel->setFrameShape(QFrame::Box);
    Panel->setFrameShadow(QFrame::Raised);
    Panel->setLineWidth(1);
    Panel->setAutoFillBackground(true);
    Label4 = new QLabel(Panel);
    Label4->setObjectName("Label4");
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    ProgressBar = new QProgressBar(Panel);
    ProgressBar->setObjectName("ProgressBar");
    // 0 to 100 is only a placeholder; showProgress sets the real maximum before each run.
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    auto* layout = new QVBoxLayout(Panel);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addWidget(Label4);
    layout->addWidget(ProgressBar);
    // The panel has a fixed size, and placeProgressPanel centres it using that size.
    Panel->resize(320, 64);
    Panel->hide();
}

void TfrmTickets::placeProgressPanel() {
    // Centres the panel in the window; for example, a width of 800 and a panel width of 320 give x
    // = 240. raise keeps it above the tab widget, which was created earlier.
    Panel->move((width() - Panel->width()) / 2, (height() - Panel->height()) / 2);
    Panel->raise();
}

void TfrmTickets::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Re-centred on every resize because no layout manages the panel.
    placeProgressPanel();
}

TDBGridEh* TfrmTickets::grid(TicketTable which) const {
    // Any value other than Tickets selects the check-winning grid; countLabel pairs its labels the
    // same way.
    return which == TicketTable::Tickets ? tkDBGridEh : checkDBGridEh;
}

QLabel* TfrmTickets::countLabel(TicketTable which) const {
    return which == TicketTable::Tickets ? Labelcount : Label6;
}

int TfrmTickets::digitCount() const {
    const AppState& state = appState();
    // Stricter than DigitCount alone: with an empty GameDir, or with DigitCount 5, the result is
    // 0, and FormShow and FormClose then skip the game files.
    const bool game = !state.GameDir.empty() && (state.DigitCount == 3 || state.DigitCount == 4);
    return game ? state.DigitCount : 0;
}

void TfrmTickets::ResetTicketTable() {
    ResetTicketRows(TicketTable::Tickets);
    tkDBGridEh->bind(tableQuery(TicketTable::Tickets));
    tkDBGridEh->setColumnWidths({50, 140});
}

void TfrmTickets::ResetCheckTable() {
    ResetTicketRows(TicketTable::CheckWinning);
    checkDBGridEh->bind(tableQuery(TicketTable::CheckWinning));
    checkDBGridEh->setColumnWidths({50, 140});
}

void TfrmTickets::FillTicketTable(const Lines& lines) {
    FillTicketRows(TicketTable::Tickets, lines);
    // An empty list gives the change {0, 0}. Three lines give {3, 1}, and that 1 is passed to
    // setCurrentRow1.
    showFilled(TicketTable::Tickets, {int(lines.size()), lines.empty() ? 0 : 1});
}

void TfrmTickets::FillCheckTable(const Lines& lines) {
    FillTicketRows(TicketTable::CheckWinning, lines);
    // Marks the check list as shown, so the first visit to the check page does not reload it from
    // file.
    checkListShown_ = true;
    showFilled(TicketTable::CheckWinning, {int(lines.size()), lines.empty() ? 0 : 1});
}

void TfrmTickets::showFilled(TicketTable which, const ListChange& change) {
    TDBGridEh* view = grid(which);
    // Rebinds first, so the grid shows the table's current rows before the count and row are set.
    view->bind(tableQuery(which));
    countLabel(which)->setText(countText(change.count));
    view->setCurrentRow1(change.currentRow);
}

void TfrmTickets::showTicketList(const Lines& lines) {
    FillTicketTable(lines);
}

void TfrmTickets::resetProgress(const QString& caption) {
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    // Sets the caption and resets the bar but does not show the panel; showProgress does that.
    Label4->setText(caption);
}

void TfrmTickets::showProgress(int maximum) {
    // maximum is the step count that advanceProgress compares done against. A maximum of 0 makes
    // QProgressBar show a busy indicator.
    ProgressBar->setRange(0, maximum);
    ProgressBar->setValue(0);
    showPanel();
}

void TfrmTickets::showPanel() {
    placeProgressPanel();
    Panel->show();
    // Painted at once because no event loop runs during the work that follows. Starting the timer
    // begins the 40 ms throttle in advanceProgress.
    Panel->repaint();
    progressPainted_.start();
}

void TfrmTickets::advanceProgress(int done) {
    // No event loop runs during a long loop, and a progress bar repaints itself
    // at every step it shows (a few hundred times in 10,000 tickets): move it
    // and paint the panel every 40 ms, and at the end.
    if (progressPainted_.isValid() && progressPainted_.elapsed() < 40 &&
        done < ProgressBar->maximum())
        return;
    // Before showPanel has started the timer, each call sets the value but paints nothing. With a
    // maximum of 10000, a done of 10000 always passes the 40 ms check.
    ProgressBar->setValue(done);
    if (progressPainted_.isValid()) {
        Panel->repaint();
        progressPainted_.restart();
    }
}

void TfrmTickets::hideProgress() {
    // Only hides the panel; the timer keeps running until the next showPanel starts it again.
    Panel->hide();
}

void TfrmTickets::FormShow() {
    // 1. The ticket table starts empty and open. The store only mirrors the
    // files: when it cannot be used, its error is shown and the window still
    // restores what the files hold.
    const bool store = guarded([&] { ResetTicketTable(); });
    guarded([&] {
        // 2. Pick-3 has no fourth digit row.
        const int digits = digitCount();
        GroupBox1->applyDigitCount(digits);
        FilterArea->applyDigitCount(digits);
        if (!digits)
            return;
        const std::string& gameDir = appState().GameDir;
        // 3. The game's last digit selection.
        const std::string selectionPath = selectionAutoPath(gameDir);
        if (fileExists(selectionPath)) {
            // A file that exists but cannot be read as a selection for this digit count shows
            // kFormatError and leaves the grid as it is.
            if (const auto selection = readSelectionFile(selectionPath, digits))
                GroupBox1->setSelection(*selection);
            else
                platform().showMessage(kFormatError);
        }
        // Set even after a format error, once the read has been attempted. It stays false when
        // digits is 0 or when the block stops before this point.
        selectionRestored_ = true;
        // 4. The game's ticket list.
        if (store)
            showFilled(TicketTable::Tickets, restoreTicketList(gameDir));
        // 5. The drawing lists of the delete-drawings filter.
        FilterArea->FillDrawingLists();
        // 6. The game's filters.
        FilterArea->RestoreFilters();
        // Reached only after RestoreFilters has returned, so the filter save in FormClose depends
        // on it.
        filtersRestored_ = true;
    });
}

void TfrmTickets::FormClose() {
    const int digits = digitCount();
    if (!digits)
        return; // no game: no game folder to keep the ticks and filters in
    // Each file is saved on its own, so a failure of one does not lose the
    // other, and only once the show has restored it: a window that could not
    // read a file must not replace it with its empty controls.
    if (selectionRestored_)
        guarded([&] {
            writeSelectionFile(selectionAutoPath(appState().GameDir), GroupBox1->selection(digits));
        });
    if (filtersRestored_)
        guarded([&] { FilterArea->SaveFiltersOnClose(); });
}

void TfrmTickets::forget() {
    // Cleared only when the global still refers to this window, so closing an older window does
    // not unregister a newer one.
    if (frmTickets == this) {
        frmTickets = nullptr;
        TicketsWindowOpen = false;
    }
}

void TfrmTickets::closeEvent(QCloseEvent* event) {
    forget();
    guarded([&] { FormClose(); });
    event->accept();
    // Closed by itself rather than through its frame: the frame goes too, and
    // destroys the window with it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}

void TfrmTickets::ShowFilterGraph(int filter) {
    // Without the main window there is no statistics window to show the graph in.
    if (!frmMaim)
        return;
    // Open the statistics window (or bring it to the front) as its tool button does;
    // a graph leaves the tickets window in front, the frequency page does not.
    frmMaim->ToolButton2Click();
    // Filters numbered 4 and above bring this window back in front of the statistics window that
    // was just opened.
    if (filter >= 4)
        frmMaim->bringToFront(this);
    // Checked only after ToolButton2Click has had the chance to open the statistics window.
    if (frmAnalyze)
        frmAnalyze->ShowFilterGraph(filter);
}
