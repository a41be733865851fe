#include "ui/tickets/tickets_window.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/store/result_store.h"
#include "logic/tickets/digit_selection.h"
#include "ui/tickets/digit_grid.h"
#include "ui/tickets/winning_result_dialog.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/result_grid.h"
#include "ui/widgets/window_host.h"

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

QLabel* makeCountLabel(const char* name) {
    auto* label = new QLabel(countText(0));
    label->setObjectName(name);
    return label;
}

} // namespace

TicketsWindow::TicketsWindow(WindowHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName("frmTickets");
    setHelpTopic(this, HelpTopic::Tickets);
    setWindowTitle("Tickets and Filters");

    pages = new QTabWidget(this);
    pages->setObjectName("LMDPageControl");
    ticketsPage = new QWidget;
    ticketsPage->setObjectName("TicketsSheet");
    checkPage = new QWidget;
    checkPage->setObjectName("CheckWinng");
    setHelpTopic(checkPage, HelpTopic::CheckWinning);
    checkPage->setToolTip("Check Winning");
    checkPage->setStatusTip("Check Winning");
    pages->addTab(ticketsPage, "Tickets and Filters");
    pages->addTab(checkPage, "Check Winning");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages);

    buildTicketsPage();
    buildCheckPage();
    buildTicketMenu();
    buildCheckMenu();
    buildProgressPanel();
}

TicketsWindow::~TicketsWindow() {
    forget();
}

void TicketsWindow::buildTicketsPage() {
    digitGrid = new DigitGrid;
    selectAllButton = makeButton("LMDTextButton1", "Select All", "Select All Numbers");
    clearButton = makeButton("LMDTextButton2", "Clear", "Clear All Numbers");
    saveSelectionButton = makeButton("LMDTextButton3", "Save", "Save Selected Numbers To File");
    loadSelectionButton = makeButton("LMDTextButton4", "Load", "Load Selected Numbers From File");
    buildButton = makeButton("LMDTextButton19", "Build", "build Tickets");
    filterPane = host_.createFilterPane(*this);
    filterPane->setObjectName("FilterArea");
    connect(filterPane, &FilterPane::graphRequested, this,
            [this](Filter filter) { guarded([&] { showFilterGraph(filter); }); });

    addTicketButton = makeButton("LMDTextButton13", "Add a Ticket");
    ticketGrid = new ResultGrid("tkDBGridEh", "Tickets");
    ticketGrid->setColumnWidths({50, 140});
    ticketCountLabel = makeCountLabel("Labelcount");
    addToCheckButton = makeButton("LMDTextButton12", "Add to Check Winning", "Select numbers");

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {selectAllButton, clearButton, saveSelectionButton, loadSelectionButton, buildButton})
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(digitGrid);
    left->addLayout(buttons);
    left->addWidget(filterPane, 1);

    auto* right = new QVBoxLayout;
    // The ticket column is at least as wide as its two columns and grows with
    // the window, as the selection and the filters do.
    for (QWidget* w : std::initializer_list<QWidget*>{addTicketButton, ticketGrid, ticketCountLabel,
                                                      addToCheckButton})
        w->setMinimumWidth(kListWidth);
    right->addWidget(addTicketButton);
    right->addWidget(ticketGrid, 1);
    right->addWidget(ticketCountLabel);
    right->addWidget(addToCheckButton);

    auto* page = new QHBoxLayout(ticketsPage);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(left, 2);
    page->addLayout(right, 1);

    onClick(selectAllButton, this, &TicketsWindow::selectAllDigits);
    onClick(clearButton, this, &TicketsWindow::clearDigits);
    onClick(saveSelectionButton, this, &TicketsWindow::saveSelection);
    onClick(loadSelectionButton, this, &TicketsWindow::loadSelection);
    onClick(buildButton, this, &TicketsWindow::build);
    onClick(addTicketButton, this, &TicketsWindow::addTicket);
    onClick(addToCheckButton, this, &TicketsWindow::addToCheckList);
}

void TicketsWindow::buildCheckPage() {
    checkGrid = new ResultGrid("checkDBGridEh", "Check Tickets");
    checkGrid->setColumnWidths({50, 140});
    checkGrid->setMinimumWidth(kListWidth);
    checkCountLabel = makeCountLabel("Label6");
    loadCheckListButton = makeButton("LMDTextButton10", "Load From File", "Select numbers");
    auto* left = new QVBoxLayout;
    left->addWidget(checkGrid, 1);
    left->addWidget(checkCountLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(loadCheckListButton);
    buttons->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(buildDrawingSelector());
    buttons->insertWidget(0, checkWinningButton);
    right->addLayout(buttons);
    right->addStretch(1);

    auto* page = new QHBoxLayout(checkPage);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(left, 1);
    page->addLayout(right, 1);

    onClick(loadCheckListButton, this, &TicketsWindow::loadCheckList);
    connect(pages, &QTabWidget::currentChanged, this, [this] {
        if (pages->currentWidget() == checkPage)
            guarded([&] { showCheckPage(); });
    });
    // Until a command of this window fills it, the check grid shows no rows.
    if (resultStore) {
        resultStore->winningQuery.close();
        checkGrid->bind(resultStore->winningQuery);
    }
}

void TicketsWindow::buildTicketMenu() {
    ticketMenu = new QMenu(this);
    ticketMenu->setObjectName("PopupMenu");
    copyTicketsItem = makeItem(ticketMenu, "CopySelected1", "Copy Selected ");
    ticketsToExcelItem = makeItem(ticketMenu, "SaveToExcel1", "Save To Excel");
    ticketsToTextItem = makeItem(ticketMenu, "SaveToTxt1", "Save To Txt");
    ticketMenu->addSeparator();
    saveTicketsItem = makeItem(ticketMenu, "SaveTickets1", "Save Tickets");
    loadTicketsItem = makeItem(ticketMenu, "Load1", "Load Tickets");
    ticketMenu->addSeparator();
    deleteTicketItem = makeItem(ticketMenu, "Delete1", "Delete");
    ticketMenu->addSeparator();
    printItem = makeItem(ticketMenu, "Print1", "Print");
    ticketMenu->addSeparator();
    addTicketItem = makeItem(ticketMenu, "AddaTicket1", "Add a Ticket");
    ticketMenu->addSeparator();
    addToCheckItem = makeItem(ticketMenu, "AddToCheckWinning1", "Add to Check Winning");
    for (QAction* item : {saveTicketsItem, loadTicketsItem, deleteTicketItem, addToCheckItem})
        item->setEnabled(false);

    const std::pair<QAction*, void (TicketsWindow::*)()> handlers[] = {
        {copyTicketsItem, &TicketsWindow::copyTickets},
        {ticketsToExcelItem, &TicketsWindow::exportTicketsToExcel},
        {ticketsToTextItem, &TicketsWindow::exportTicketsToText},
        {saveTicketsItem, &TicketsWindow::saveTickets},
        {loadTicketsItem, &TicketsWindow::loadTickets},
        {deleteTicketItem, &TicketsWindow::deleteTicket},
        {printItem, &TicketsWindow::print},
        {addTicketItem, &TicketsWindow::addTicket},
        {addToCheckItem, &TicketsWindow::addToCheckList},
    };
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this,
                [this, handler = handler] { guarded([&] { (this->*handler)(); }); });
    connect(ticketMenu, &QMenu::aboutToShow, this,
            [this] { guarded([&] { enableTicketMenu(); }); });
    connect(ticketGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ticketMenu->popup(ticketGrid->viewport()->mapToGlobal(at));
    });
}

void TicketsWindow::buildCheckMenu() {
    checkMenu = new QMenu(this);
    checkMenu->setObjectName("PopupMenu2");
    copyCheckListItem = makeItem(checkMenu, "DtkDBGridEh1", "Copy Selected ");
    checkListToExcelItem = makeItem(checkMenu, "SaveToExcel2", "Save To Excel");
    checkListToTextItem = makeItem(checkMenu, "SaveToTxt2", "Save To Txt");
    checkMenu->addSeparator();
    saveCheckListItem = makeItem(checkMenu, "MenuItem1", "Save Tickets");
    loadCheckListItem = makeItem(checkMenu, "MenuItem2", "Load Tickets");
    checkMenu->addSeparator();
    deleteCheckLineItem = makeItem(checkMenu, "MenuItem4", "Delete");

    const std::pair<QAction*, void (TicketsWindow::*)()> handlers[] = {
        {copyCheckListItem, &TicketsWindow::copyCheckList},
        {checkListToExcelItem, &TicketsWindow::exportCheckListToExcel},
        {checkListToTextItem, &TicketsWindow::exportCheckListToText},
        {saveCheckListItem, &TicketsWindow::saveCheckList},
        {loadCheckListItem, &TicketsWindow::loadCheckList},
        {deleteCheckLineItem, &TicketsWindow::deleteCheckLine},
    };
    for (const auto& [item, handler] : handlers)
        connect(item, &QAction::triggered, this,
                [this, handler = handler] { guarded([&] { (this->*handler)(); }); });
    connect(checkMenu, &QMenu::aboutToShow, this, [this] { guarded([&] { enableCheckMenu(); }); });
    connect(checkGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { checkMenu->popup(checkGrid->viewport()->mapToGlobal(at)); });
}

void TicketsWindow::buildProgressPanel() {
    // A panel over the window, outside every layout: showing, advancing and
    // hiding it repaints nothing else.
    progressPanel = new QFrame(this);
    progressPanel->setObjectName("Panel");
    progressPanel->setFrameShape(QFrame::Box);
    progressPanel->setFrameShadow(QFrame::Raised);
    progressPanel->setLineWidth(1);
    progressPanel->setAutoFillBackground(true);
    progressCaption = new QLabel(progressPanel);
    progressCaption->setObjectName("Label4");
    QFont bold = progressCaption->font();
    bold.setBold(true);
    progressCaption->setFont(bold);
    progressBar = new QProgressBar(progressPanel);
    progressBar->setObjectName("ProgressBar");
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    auto* layout = new QVBoxLayout(progressPanel);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addWidget(progressCaption);
    layout->addWidget(progressBar);
    progressPanel->resize(320, 64);
    progressPanel->hide();
}

void TicketsWindow::placeProgressPanel() {
    progressPanel->move((width() - progressPanel->width()) / 2,
                        (height() - progressPanel->height()) / 2);
    progressPanel->raise();
}

void TicketsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeProgressPanel();
}

ResultGrid* TicketsWindow::grid(TicketTable which) const {
    return which == TicketTable::Tickets ? ticketGrid : checkGrid;
}

QLabel* TicketsWindow::countLabel(TicketTable which) const {
    return which == TicketTable::Tickets ? ticketCountLabel : checkCountLabel;
}

int TicketsWindow::digitCount() const {
    const AppState& state = appState();
    const bool game =
        GameFolderOf(state).isGame() && (state.DigitCount == 3 || state.DigitCount == 4);
    return game ? state.DigitCount : 0;
}

void TicketsWindow::resetCheckTable() {
    ResetTicketRows(TicketTable::CheckWinning);
    checkGrid->bind(tableQuery(TicketTable::CheckWinning));
    checkGrid->setColumnWidths({50, 140});
}

void TicketsWindow::fillTicketTable(const Lines& lines) {
    FillTicketRows(TicketTable::Tickets, lines);
    showFilled(TicketTable::Tickets, {int(lines.size()), lines.empty() ? 0 : 1});
}

void TicketsWindow::fillCheckTable(const Lines& lines) {
    FillTicketRows(TicketTable::CheckWinning, lines);
    checkListShown_ = true;
    showFilled(TicketTable::CheckWinning, {int(lines.size()), lines.empty() ? 0 : 1});
}

void TicketsWindow::showFilled(TicketTable which, const ListChange& change) {
    ResultGrid* view = grid(which);
    view->bind(tableQuery(which));
    countLabel(which)->setText(countText(change.count));
    view->setCurrentRowNumber(change.currentRow);
}

void TicketsWindow::showReport(const QString& title, const QString& text) {
    auto* dialog = new WinningResultDialog(text, this);
    dialog->setObjectName("frmBackTestResult");
    dialog->setWindowTitle(title);
    dialog->open();
}

void TicketsWindow::showTicketList(const Lines& lines) {
    fillTicketTable(lines);
}

void TicketsWindow::resetProgress(const QString& caption) {
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressCaption->setText(caption);
}

void TicketsWindow::showProgress(int maximum) {
    progressBar->setRange(0, maximum);
    progressBar->setValue(0);
    showPanel();
}

void TicketsWindow::showPanel() {
    // Work that is over within one step never shows the panel; longer work
    // shows it after the first step.
    if (!progressPanel->isVisible())
        progressPainted_.start();
}

void TicketsWindow::advanceProgress(int done) {
    // No event loop runs during a long loop, and a progress bar repaints itself
    // at every step it shows (a few hundred times in 10,000 tickets): move it
    // and paint the panel every 40 ms, and at the end.
    const bool last = done >= progressBar->maximum();
    if (progressPainted_.isValid() && progressPainted_.elapsed() < kProgressStepMs && !last)
        return;
    progressBar->setValue(done);
    if (!progressPainted_.isValid())
        return;
    if (!progressPanel->isVisible()) {
        if (last)
            return;
        placeProgressPanel();
        progressPanel->show();
    }
    progressPanel->repaint();
    progressPainted_.restart();
}

void TicketsWindow::hideProgress() {
    progressPanel->hide();
}

void TicketsWindow::runShowSequence() {
    // 1. The ticket grid shows the store's ticket table. The store only mirrors
    // the files: when it cannot be used, its error is shown and the window
    // still restores what the files hold.
    const bool store = guarded([&] {
        ticketGrid->bind(tableQuery(TicketTable::Tickets));
        ticketGrid->setColumnWidths({50, 140});
    });
    guarded([&] {
        // 2. Pick-3 has no fourth digit row.
        const int digits = digitCount();
        digitGrid->applyDigitCount(digits);
        filterPane->applyDigitCount(digits);
        if (!digits)
            return;
        const GameFolder game = GameFolderOf(appState());
        // 3. The game's last digit selection.
        const std::string selectionPath = game.selection();
        if (fileExists(selectionPath)) {
            if (const auto selection = readSelectionFile(selectionPath, digits))
                digitGrid->setSelection(*selection);
            else
                platform().showMessage(kFormatError);
        }
        selectionRestored_ = true;
        // 4. The game's ticket list, in a table filled once.
        if (store)
            guarded([&] { showFilled(TicketTable::Tickets, restoreTicketList(game)); });
        // 5. The drawing lists of the delete-drawings filter.
        filterPane->fillDrawingLists();
        // 6. The game's filters.
        filterPane->restoreFilters();
        filtersRestored_ = true;
    });
}

void TicketsWindow::runCloseHandling() {
    const int digits = digitCount();
    if (!digits)
        return; // no game: no game folder to keep the ticks and filters in
    // Each file is saved on its own, so a failure of one does not lose the
    // other, and only once the show has restored it: a window that could not
    // read a file must not replace it with its empty controls.
    if (selectionRestored_)
        guarded([&] {
            writeSelectionFile(GameFolderOf(appState()).selection(), digitGrid->selection(digits));
        });
    if (filtersRestored_)
        guarded([&] { filterPane->saveFiltersOnClose(); });
}

void TicketsWindow::forget() {
    host_.windowClosing(this);
}

void TicketsWindow::closeEvent(QCloseEvent* event) {
    forget();
    guarded([&] { runCloseHandling(); });
    event->accept();
    // Closed by itself rather than through its frame: the frame goes too, and
    // destroys the window with it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
}

void TicketsWindow::showFilterGraph(Filter filter) {
    // Open the statistics window (or bring it to the front) as its tool button does;
    // a graph leaves the tickets window in front, the frequency page does not.
    host_.openWindow(ChildWindow::Statistics);
    if (filter > Filter::Units)
        host_.bringToFront(this);
    host_.showFilterGraph(filter);
}

void TicketsWindow::buildTickets() {
    buildButton->click();
}

void TicketsWindow::runFilters() {
    filterPane->clickRunFilters();
}

void TicketsWindow::loadFilters() {
    filterPane->clickLoadFilters();
}

void TicketsWindow::saveFilters() {
    filterPane->clickSaveFilters();
}

void TicketsWindow::printTickets() {
    printItem->trigger();
}

bool TicketsWindow::showCheckWinning() {
    if (pages->indexOf(checkPage) < 0)
        return false;
    pages->setCurrentWidget(checkPage);
    return true;
}
