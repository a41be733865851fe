#include "ui/tickets/tickets_window.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "logic/games/game_folder.h"
#include "logic/tickets/digit_selection.h"
#include "ui/host/window_host.h"
#include "ui/tickets/check_winning_page.h"
#include "ui/tickets/digit_grid.h"
#include "ui/tickets/money_panel.h"
#include "ui/tickets/progress_panel.h"
#include "ui/tickets/ticket_list_pane.h"
#include "ui/tickets/ticket_list_view.h"
#include "ui/tickets/winning_result_dialog.h"
#include "ui/widgets/command_action.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/widget_kit.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TicketsWindow::TicketsWindow(WindowHost& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName("frmTickets");
    setWindowTitle("Tickets and Filters");
    setHelpTopic(this, HelpTopic::Tickets);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("LMDPageControl");
    ticketsPage_ = new QWidget;
    ticketsPage_->setObjectName("TicketsSheet");
    selectAllAction_ =
        new CommandAction(this, "SelectAllDigits", "Select All", &TicketsWindow::selectAllDigits);
    clearAction_ = new CommandAction(this, "ClearDigits", "Clear", &TicketsWindow::clearDigits);
    saveSelectionAction_ =
        new CommandAction(this, "SaveSelection", "Save", &TicketsWindow::saveSelection);
    loadSelectionAction_ =
        new CommandAction(this, "LoadSelection", "Load", &TicketsWindow::loadSelection);
    buildAction_ = new CommandAction(this, "BuildTickets", "Build", &TicketsWindow::build);
    printAction_ = new CommandAction(this, "Print1", "Print", &TicketsWindow::print);
    addTicketAction_ =
        new CommandAction(this, "AddaTicket1", "Add a Ticket", &TicketsWindow::addTicket);
    addToCheckAction_ = new CommandAction(this, "AddToCheckWinning", "Add to Check Winning",
                                          &TicketsWindow::addToCheckList);
    saveAsPlayAction_ =
        new CommandAction(this, "SaveAsPlay", "Save as Play", &TicketsWindow::saveAsPlay);
    buildTicketsPage();
    checkPage_ = new CheckWinningPage(checkList_, [this] { return filterPane_->spanDates(); });
    pages_->addTab(ticketsPage_, "Tickets and Filters");
    setHelpTopic(checkPage_, HelpTopic::CheckWinning);
    pages_->addTab(checkPage_, "Check Winning");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pages_);

    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (pages_->currentWidget() == checkPage_)
            guarded([&] { showCheckPage(); });
    });
    progress_ = new ProgressPanel(this);
}

TicketsWindow::~TicketsWindow() {
    forget();
}

void TicketsWindow::buildTicketsPage() {
    digitGrid_ = new DigitGrid;
    selectAllButton_ = makeButton(nullptr, "LMDTextButton1", "Select All", "Select All Numbers");
    clearButton_ = makeButton(nullptr, "LMDTextButton2", "Clear", "Clear All Numbers");
    saveSelectionButton_ =
        makeButton(nullptr, "LMDTextButton3", "Save", "Save Selected Numbers To File");
    loadSelectionButton_ =
        makeButton(nullptr, "LMDTextButton4", "Load", "Load Selected Numbers From File");
    buildButton_ = makeButton(nullptr, "LMDTextButton19", "Build", "build Tickets");
    filterPane_ = host_.createFilterPane(*this);
    filterPane_->setObjectName("FilterArea");
    connect(filterPane_, &FilterPane::graphRequested, this,
            [this](Filter filter) { guarded([&] { showFilterGraph(filter); }); });
    ticketPane_ = new TicketListPane(
        ticketList_, {printAction_, addTicketAction_, addToCheckAction_, saveAsPlayAction_});

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {selectAllButton_, clearButton_, saveSelectionButton_, loadSelectionButton_, buildButton_})
        buttons->addWidget(b);
    buttons->addStretch(1);

    auto* left = new QVBoxLayout;
    left->addWidget(digitGrid_);
    left->addLayout(buttons);
    left->addWidget(filterPane_, 1);

    auto* page = new QHBoxLayout(ticketsPage_);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(left, 2);
    page->addWidget(ticketPane_, 1);

    triggerOnClick(selectAllButton_, selectAllAction_);
    triggerOnClick(clearButton_, clearAction_);
    triggerOnClick(saveSelectionButton_, saveSelectionAction_);
    triggerOnClick(loadSelectionButton_, loadSelectionAction_);
    triggerOnClick(buildButton_, buildAction_);
}

void TicketsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    progress_->place();
}

void TicketsWindow::showReport(const QString& title, const QString& text) {
    auto* dialog = new WinningResultDialog(text, this);
    dialog->setObjectName("frmBackTestResult");
    setHelpTopic(dialog, HelpTopic::TestFilters);
    dialog->setWindowTitle(title);
    dialog->open();
}

void TicketsWindow::resetProgress(const QString& caption) {
    progress_->reset(caption);
}

void TicketsWindow::showProgress(int maximum) {
    progress_->setSteps(maximum);
}

void TicketsWindow::advanceProgress(int done) {
    progress_->advance(done);
}

void TicketsWindow::hideProgress() {
    progress_->hide();
}

void TicketsWindow::runShowSequence() {
    // 1. The ticket grid shows the store's ticket table. The store only mirrors
    // the files: when it cannot be used, its error is shown and the window
    // still restores what the files hold.
    const bool store = guarded([&] { ticketPane_->bindTable(); });
    guarded([&] {
        // 2. Pick-3 has no fourth digit row.
        const int digits = currentGameDigits();
        digitGrid_->applyDigitCount(digits);
        filterPane_->applyDigitCount(digits);
        if (!digits)
            return;
        // The price panel's play types and stakes come from the game's prize table.
        ticketPane_->moneyPanel()->refresh();
        const GameFolder game = gameFolderOf(appState());
        // 3. The game's last digit selection. A file the window cannot use is set
        // aside, or, when even that fails, never written over on closing.
        selectionRestored_ = guarded([&] {
            const RestoredSelection restored = restoreSelectionFile(game.selection(), digits);
            if (restored.selection)
                digitGrid_->setSelection(*restored.selection);
            if (!restored.message.empty())
                platform().showMessage(QString::fromLocal8Bit(restored.message));
        });
        // 4. The game's ticket list, in a table filled once.
        if (store)
            guarded([&] { ticketList_.restore(game); });
        // 5. The drawing lists of the delete-drawings filter.
        filterPane_->fillDrawingLists();
        // 6. The game's filters.
        filterPane_->restoreFilters();
        filtersRestored_ = true;
    });
}

void TicketsWindow::runCloseHandling() {
    const int digits = currentGameDigits();
    if (!digits)
        return; // no game: no game folder to keep the ticks and filters in
    // Each file is saved on its own, so a failure of one does not lose the
    // other, and only once the show has restored it: a window that could not
    // read a file must not replace it with its empty controls.
    if (selectionRestored_)
        guarded([&] {
            writeSelectionFile(gameFolderOf(appState()).selection(), digitGrid_->selection(digits));
        });
    if (filtersRestored_)
        guarded([&] { filterPane_->saveFiltersOnClose(); });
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

bool TicketsWindow::buildTickets() {
    return buildAction_->run();
}

bool TicketsWindow::runFilters() {
    return filterPane_->runCommand(FilterCommand::RunFilters);
}

bool TicketsWindow::loadFilters() {
    return filterPane_->runCommand(FilterCommand::LoadFilters);
}

bool TicketsWindow::saveFilters() {
    return filterPane_->runCommand(FilterCommand::SaveFilters);
}

bool TicketsWindow::printTickets() {
    return printAction_->run();
}

bool TicketsWindow::showCheckWinning() {
    pages_->setCurrentWidget(checkPage_);
    return true;
}
