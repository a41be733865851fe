/*
 * Builds the program's frame and routes its commands. The constructor lays out the MDI area, the
 * status bar with its plays notice, the menus and then the tool bar, whose buttons reuse the menu
 * actions. The first show runs a sequence that sets appState().appDir, reads the lottery set and
 * opens the tickets and statistics windows. The two child windows are held in guarded pointers
 * that windowClosing clears early. The graph window and about box are made on first use and kept.
 * Commands that change the drawing history close the child windows first.
 */
#include "ui/shell/main_window.h"

#include "logic/core/app_state.h"
#include "logic/core/file_names.h"
#include "logic/core/platform.h"
#include "logic/games/lottery_set.h"
#include "logic/tickets/play_check.h"
#include "ui/filters/filter_area.h"
#include "ui/games/drawings_dialog.h"
#include "ui/games/results_update.h"
#include "ui/games/select_game_dialog.h"
#include "ui/shell/about_box.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_status_bar.h"
#include "ui/shell/product_art.h"
#include "ui/stats/graph_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/tickets/plays_window.h"
#include "ui/tickets/tickets_window.h"
#include "ui/widgets/command_action.h"
#include "ui/widgets/help_topic.h"
#include "ui/widgets/plays_notice.h"
#include "ui/widgets/window_place.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// The key under which the frame's place is restored on first show and kept on close.
const char* const kMainWindowPlace = "Main";

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMaim");
    setHelpTopic(this, HelpTopic::GettingStarted);
    setWindowTitle(kDesignedCaption);
    setStatusTip(kAppTitle);
    setWindowIcon(QIcon(productEmblem(64)));

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("ClientArea");
    mdiArea_->setBackground(QColor(128, 128, 128));
    // A window larger than the room left for it is scrolled to, not cut off.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);

    statusPanel_ = new MainStatusBar(this);
    setStatusBar(statusPanel_);
    // Clicking the notice opens the Plays window over the frame. Its stretch of 3 against the
    // hint's 1 gives it most of the spare width.
    playsNotice_ = new PlaysNotice([this] { showPlays(this); }, statusPanel_);
    // One line beside the hint.
    playsNotice_->keepToOneRow();
    statusPanel_->addWidget(playsNotice_, 3);
    // Menus come before the tool bar because each button is tied to a menu action that must
    // already exist.
    buildMenus();
    buildToolBar();
    // The program folder is known once the window has been shown.
    helpDesk_ = new HelpDesk(
        [this] {
            // This runs each time the manual opens, not now. The shipped folder wins, then
            // appState().appDir (set only by the show sequence), then the executable's folder.
            if (!folders_.shipped.empty())
                return folders_.shipped;
            return appState().appDir.empty() ? executableFolder() : appState().appDir;
        },
        this);

    resize(780, 566);
    // Centres the window on the primary screen. A 1920x1040 available area has centre (959, 519)
    // and the 780x566 rect has (389, 282), so the window moves to (570, 237); restoreWindowPlace
    // on first show may move it again.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() {
    // The child windows go while this window is whole: their frames report
    // their end to it.
    delete mdiArea_;
    mdiArea_ = nullptr;
}

// Wraps a member command in a named action added to `menu`. The hint becomes the status tip that
// event() sends to the status bar, and an empty key sets no shortcut.
QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                             const QString& hint, void (MainWindow::*command)(),
                             const QKeySequence& key) {
    auto* action = new CommandAction(this, name, caption, command);
    menu->addAction(action);
    action->setStatusTip(hint);
    action->setShortcut(key);
    return action;
}

void MainWindow::buildMenus() {
    // "&" marks the Alt-key letter, so "System(&S)" opens with Alt+S.
    systemMenu_ = menuBar()->addMenu("System(&S)");
    systemMenu_->setObjectName("System1");
    lotteryItem_ = addItem(systemMenu_, "LotteryN", "Lottery(&L) ", "Select a Lottery",
                           &MainWindow::chooseLottery, QKeySequence("Ctrl+L"));
    drawingsItem_ = addItem(systemMenu_, "DrawsN", "Edit Drawings(&D)", "Edit Drawing",
                            &MainWindow::editDrawings, QKeySequence("Ctrl+Alt+E"));
    systemMenu_->addSeparator();
    exitItem_ = addItem(systemMenu_, "N2", "Exit(&E)", "Exit", &MainWindow::exitProgram,
                        QKeySequence("Ctrl+Q"));

    statisticsMenu_ = menuBar()->addMenu("Statistics(&A)");
    statisticsMenu_->setObjectName("Statistics1");
    // One item a page, as the table of pages names it.
    const auto pageItem = [this](StatsPageKind kind) {
        const StatsPageInfo& page = statsPageInfo(kind);
        auto* action = statisticsMenu_->addAction(page.menuCaption);
        action->setObjectName(page.menuObject);
        action->setStatusTip(page.menuHint);
        connect(action, &QAction::triggered, this,
                [this, kind] { guarded([&] { showStatisticsPage(kind); }); });
        return action;
    };
    distributionItem_ = pageItem(StatsPageKind::Distribution);
    baseAnalysisItem_ = pageItem(StatsPageKind::Base);
    acAnalysisItem_ = pageItem(StatsPageKind::AC);
    frequencyItem_ = pageItem(StatsPageKind::Frequency);
    pairsItem_ = pageItem(StatsPageKind::Pairs);
    boxesItem_ = pageItem(StatsPageKind::Boxes);
    sumsItem_ = pageItem(StatsPageKind::Sums);
    statisticsMenu_->addSeparator();
    graphItem_ = addItem(statisticsMenu_, "ShowAnalyzeChart1", "Show Graph...", "Show Stat Graph",
                         &MainWindow::showStatisticsGraph, QKeySequence("Ctrl+G"));

    ticketsMenu_ = menuBar()->addMenu("Tickets(&T)");
    ticketsMenu_->setObjectName("Tickets1");
    buildItem_ = addItem(ticketsMenu_, "Builder1", "Build Tickets", "Build Tickets",
                         &MainWindow::buildTickets, QKeySequence(Qt::Key_F5));
    ticketsMenu_->setDefaultAction(buildItem_);
    filtersItem_ = addItem(ticketsMenu_, "Filters1", "Begin Filters", "Begin Filters",
                           &MainWindow::runFilters, QKeySequence(Qt::Key_F8));
    ticketsMenu_->addSeparator();
    checkWinningItem_ = addItem(ticketsMenu_, "CheckforWinningTickets1",
                                "Check for Winning Tickets", "Check for Winning Tickets",
                                &MainWindow::showCheckWinning, QKeySequence(Qt::Key_F9));
    ticketsMenu_->addSeparator();
    loadFiltersItem_ =
        addItem(ticketsMenu_, "AddToFilters1", "Load Filters", "Load Filters From File",
                &MainWindow::loadFilters, QKeySequence("Ctrl+F"));
    saveFiltersItem_ = addItem(ticketsMenu_, "SaveAs1", "Save As Filters", "Save Filters to File",
                               &MainWindow::saveFilters, QKeySequence("Ctrl+S"));
    printItem_ = addItem(ticketsMenu_, "Prints1", "Prints...", "Print Tickets",
                         &MainWindow::printTickets, QKeySequence("Ctrl+P"));
    ticketsMenu_->addSeparator();
    playsItem_ =
        addItem(ticketsMenu_, "Plays1", "Plays...",
                "The plays you saved, checked after every drawing", &MainWindow::openPlays);

    windowMenu_ = menuBar()->addMenu("Window(&W)");
    windowMenu_->setObjectName("Window1");
    nextWindowItem_ = addItem(windowMenu_, "CloseWindows1", "Next Window(&N)",
                              "Close active Windows", &MainWindow::nextWindow);
    closeAllItem_ = addItem(windowMenu_, "CloseAllWindows1", "Close All Window",
                            "Close All Windows", &MainWindow::closeAllWindows);
    // Every window in reach of a key, closed or not.
    windowMenu_->addSeparator();
    ticketsWindowItem_ =
        addItem(windowMenu_, "TicketsWindow1", "Tickets(&T)", "Open the Tickets window",
                &MainWindow::openTickets, QKeySequence("Ctrl+T"));
    statisticsWindowItem_ =
        addItem(windowMenu_, "StatisticsWindow1", "Statistics(&A)", "Open the Statistics window",
                &MainWindow::openStatistics, QKeySequence("Ctrl+Shift+A"));
    graphWindowItem_ = addItem(windowMenu_, "GraphWindow1", "Graph(&G)", "Show the Graph window",
                               &MainWindow::showGraphWindow, QKeySequence("Ctrl+Shift+G"));

    helpMenu_ = menuBar()->addMenu("Help(&H)");
    helpMenu_->setObjectName("Help2");
    helpItem_ = addItem(helpMenu_, "Help1", "Help", "Open The Help File", &MainWindow::openHelp,
                        QKeySequence(Qt::Key_F1));
    helpMenu_->addSeparator();
    softwareUpdateItem_ = addItem(helpMenu_, "Softwareonlineupdate1", "Software Update",
                                  "Software Update", &MainWindow::openSoftwareUpdate);
    drawingsUpdateItem_ =
        addItem(helpMenu_, "Letterydrawingsonlineupdate1", "Lettery Drawings Online Update",
                "Lettery Drawings Online Update", &MainWindow::updateDrawingsOnline);
    // Enabled for a game with a results source, as the sources file says when the menu opens.
    drawingsUpdateItem_->setEnabled(false);
    connect(helpMenu_, &QMenu::aboutToShow, this,
            [this] { drawingsUpdateItem_->setEnabled(currentGameHasSource()); });
    helpMenu_->addSeparator();
    webSiteItem_ = addItem(helpMenu_, "WebSite1", "Zarvento For R3O4 Website",
                           "Open Zarvento for R3O4 Website ", &MainWindow::openWebSite);
    helpMenu_->addSeparator();
    aboutItem_ = addItem(helpMenu_, "About1", "About Zarvento For R3O4", "About Zarvento For R3O4",
                         &MainWindow::showAbout);
}

// The tooltip drops surrounding whitespace, while the status tip keeps it for showHint, which
// takes the first line. The button has no parent until the tool bar takes it in addWidget.
QToolButton* MainWindow::addButton(const char* name, const QString& caption, const QString& hint,
                                   const QIcon& icon, QAction* command) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint.trimmed());
    button->setStatusTip(hint);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    triggerOnClick(button, command);
    return button;
}

void MainWindow::buildToolBar() {
    auto* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    auto standard = [this](QStyle::StandardPixmap kind) { return style()->standardIcon(kind); };
    lotteryButton_ = addButton("ToolButton14", "Lottery", "Select a lottery",
                               QIcon(productEmblem(32)), lotteryItem_);
    drawingsButton_ = addButton("ToolButton8", "Drawings", "Edit Drawings",
                                standard(QStyle::SP_FileDialogDetailedView), drawingsItem_);
    statisticsButton_ = addButton("ToolButton2", "Statistics", "Analyze Drawings\n",
                                  QIcon(statisticsPicture(32)), statisticsWindowItem_);
    ticketsButton_ =
        addButton("ToolButton1", "Tickets", "Build Tickets , Filters and Check Winning",
                  standard(QStyle::SP_FileIcon), ticketsWindowItem_);
    nextButton_ = addButton("ToolButton5", "Next", "Next Window", standard(QStyle::SP_ArrowForward),
                            nextWindowItem_);
    exitButton_ = addButton("ToolButton11", "Exit", "Quit Zarvento For R3O4",
                            standard(QStyle::SP_DialogCloseButton), exitItem_);
    QToolButton* buttons[] = {lotteryButton_, drawingsButton_, statisticsButton_,
                              ticketsButton_, nextButton_,     exitButton_};
    // A separator goes before each button except the first: six buttons, five separators.
    for (QToolButton* button : buttons) {
        if (button != lotteryButton_)
            bar->addSeparator();
        bar->addWidget(button);
    }
}

bool MainWindow::event(QEvent* event) {
    // Hints go to the status bar's left label, never over the indicators.
    if (event->type() == QEvent::StatusTip) {
        // Returning true keeps QMainWindow from handling the tip itself. An empty tip, as when the
        // pointer leaves an item, brings back the title.
        statusPanel_->showHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ limits the sequence to the first show. Later show events, such as restoring from
    // minimised, do not reload the lottery set or reopen windows.
    if (!shown_) {
        shown_ = true;
        runShowSequence();
    }
}

void MainWindow::runShowSequence() {
    guarded([&] {
        // The statistics window opens last and would be active, so the tickets window is brought
        // back to the front afterwards. A step that throws is caught by guarded() and skips every
        // later step, so a failed lottery set opens no windows.
        appState().appDir = folders_.work.empty() ? executableFolder() : folders_.work;
        restoreWindowPlace(*this, kMainWindowPlace);
        loadLotterySet();
        openTickets();
        openStatistics();
        bringToFront(tickets_);
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The place is kept first, while the geometry is still that of the shown frame. The graph is
    // closed here on its own because it is not added to the MDI area.
    keepWindowPlace(*this, kMainWindowPlace);
    if (graph_ && graph_->isVisible())
        graph_->close();
    // Every child runs its own close handling before the program ends.
    mdiArea_->closeAllSubWindows();
    event->accept();
}

void MainWindow::loadLotterySet() {
    // The free function fills appState() and hands back the caption, read as Latin-1 bytes. It
    // returns a message that is empty when there is nothing to report; a non-empty one is shown as
    // local 8-bit text.
    const std::string said = ::loadLotterySet(appState(), [this](const std::string& caption) {
        setWindowTitle(QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    });
    if (!said.empty())
        platform().showMessage(QString::fromLocal8Bit(said));
}

QMdiSubWindow* MainWindow::addChild(QWidget* child) {
    QMdiSubWindow* frame = mdiArea_->addSubWindow(child);
    // Closing the frame deletes it and the child, which clears the QPointer members. Each frame
    // takes the main window's icon and opens maximised.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(windowIcon());
    frame->showMaximized();
    return frame;
}

void MainWindow::openTickets() {
    if (tickets_) {
        bringToFront(tickets_);
        return;
    }
    auto* window = new TicketsWindow(*this);
    // The pointer is set before the show sequence runs, so isOpen and ticketsWindow already answer
    // this window while it starts. An already open window is only brought forward.
    tickets_ = window;
    addChild(window);
    window->runShowSequence();
}

void MainWindow::openStatistics() {
    if (statistics_) {
        bringToFront(statistics_);
        return;
    }
    // graphWindow() creates the shared graph window here if nothing has made it yet.
    auto* window = new StatisticsWindow(*this, graphWindow());
    statistics_ = window;
    addChild(window);
    window->runShowSequence();
}

QWidget* MainWindow::openWindow(ChildWindow which) {
    if (which == ChildWindow::Tickets) {
        openTickets();
        return tickets_;
    }
    openStatistics();
    return statistics_;
}

bool MainWindow::isOpen(ChildWindow which) const {
    return which == ChildWindow::Tickets ? !tickets_.isNull() : !statistics_.isNull();
}

void MainWindow::windowClosing(QWidget* window) {
    // The pointer is cleared as soon as the window announces its close, before its deletion would
    // clear the QPointer, so isOpen turns false at once. A widget that is neither window changes
    // nothing.
    if (window == tickets_)
        tickets_ = nullptr;
    if (window == statistics_)
        statistics_ = nullptr;
}

TicketsWindow* MainWindow::ticketsWindow() const {
    return tickets_;
}

StatisticsWindow* MainWindow::statisticsWindow() const {
    return statistics_;
}

QPoint MainWindow::frameCentre() const {
    // frameGeometry includes the title bar and borders, so this is the centre of the whole frame.
    return frameGeometry().center();
}

FilterPane* MainWindow::createFilterPane(FilterRunHost& window) {
    // A new FilterArea is built around the given window on each call.
    return new FilterArea(window);
}

GraphWindow& MainWindow::graphWindow() {
    // The graph window is made once, with the frame as parent, and is not deleted here, so the
    // reference stays valid for the frame's life.
    if (!graph_)
        graph_ = new GraphWindow(this);
    return *graph_;
}

AboutBox& MainWindow::aboutBox() {
    if (!about_)
        about_ = new AboutBox(this);
    return *about_;
}

void MainWindow::bringToFront(QWidget* child) {
    if (!child)
        return;
    // Only a child already placed in a subwindow frame can be activated. A null child, or one
    // without a frame, is ignored.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget())) {
        mdiArea_->setActiveSubWindow(frame);
        frame->raise();
    }
}

void MainWindow::closeAllWindows() {
    // Every subwindow goes through its own close handling and is deleted by addChild's flag. The
    // graph is not a subwindow, so it is only hidden and keeps what it last showed.
    mdiArea_->closeAllSubWindows();
    // The graph shows the data of the windows that made it, which may be of
    // another game or history by the time they open again.
    if (graph_)
        graph_->hide();
}

void MainWindow::chooseLottery() {
    // The dialog runs modally; unlike editDrawings, nothing is closed first.
    SelectGameDialog dlg(this, this);
    dlg.exec();
}

void MainWindow::editDrawings() {
    // exec() blocks until the dialog ends, and this command does not reopen the windows
    // afterwards.
    closeAllWindows();
    DrawingsDialog dlg(this, this);
    dlg.exec();
}

void MainWindow::nextWindow() {
    mdiArea_->activateNextSubWindow();
}

void MainWindow::exitProgram() {
    // This goes through closeEvent, so the place is kept and the children are closed just as with
    // the window's own close button.
    close();
}

void MainWindow::openHelp() {
    helpDesk_->showContents();
}

void MainWindow::updateDrawingsOnline() {
    // The windows show the history the update changes, as for Edit Drawings.
    closeAllWindows();
    // The callback passes checkLoadedGamePlays' result to the plays notice in the status bar.
    updateResults(this, [this] { playsNotice_->say(checkLoadedGamePlays(appState())); });
}

void MainWindow::showPlays(QWidget* over) {
    // A null `over` puts the modal Plays window over the frame.
    PlaysWindow window(over ? over : this);
    window.exec();
}

void MainWindow::openPlays() {
    showPlays(this);
}

void MainWindow::openSoftwareUpdate() {
    platform().shellOpen(kSoftwareUpdatePage);
}

void MainWindow::openWebSite() {
    platform().shellOpen(kProductWebSite);
}

void MainWindow::showAbout() {
    aboutBox().exec();
}
