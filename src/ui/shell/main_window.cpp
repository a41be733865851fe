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
    playsNotice_ = new PlaysNotice([this] { showPlays(this); }, statusPanel_);
    // One line beside the hint: cut at the bar's end rather than wrapped, whole in its tip.
    playsNotice_->lineLabel->setWordWrap(false);
    playsNotice_->lineLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusPanel_->addWidget(playsNotice_, 3);
    buildMenus();
    buildToolBar();
    // The program folder is known once the window has been shown.
    helpDesk_ = new HelpDesk(
        [this] {
            if (!folders_.shipped.empty())
                return folders_.shipped;
            return appState().AppDir.empty() ? executableFolder() : appState().AppDir;
        },
        this);

    resize(780, 566);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() {
    // The child windows go while this window is whole: their frames report
    // their end to it.
    delete mdiArea_;
    mdiArea_ = nullptr;
}

QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                             const QString& hint, void (MainWindow::*command)(),
                             const QKeySequence& key) {
    auto* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setStatusTip(hint);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this,
            [this, command] { guarded([&] { (this->*command)(); }); });
    return action;
}

void MainWindow::buildMenus() {
    systemMenu = menuBar()->addMenu("System(&S)");
    systemMenu->setObjectName("System1");
    lotteryItem = addItem(systemMenu, "LotteryN", "Lottery(&L) ", "Select a Lottery",
                          &MainWindow::chooseLottery, QKeySequence("Ctrl+L"));
    drawingsItem = addItem(systemMenu, "DrawsN", "Edit Drawings(&D)", "Edit Drawing",
                           &MainWindow::editDrawings, QKeySequence("Ctrl+Alt+E"));
    systemMenu->addSeparator();
    exitItem = addItem(systemMenu, "N2", "Exit(&E)", "Exit", &MainWindow::exitProgram,
                       QKeySequence("Ctrl+Q"));

    statisticsMenu = menuBar()->addMenu("Statistics(&A)");
    statisticsMenu->setObjectName("Statistics1");
    // One item a page, as the table of pages names it.
    const auto pageItem = [this](StatsPageKind kind) {
        const StatsPageInfo& page = statsPageInfo(kind);
        auto* action = statisticsMenu->addAction(page.menuCaption);
        action->setObjectName(page.menuObject);
        action->setStatusTip(page.menuHint);
        connect(action, &QAction::triggered, this,
                [this, kind] { guarded([&] { showStatisticsPage(kind); }); });
        return action;
    };
    distributionItem = pageItem(StatsPageKind::Distribution);
    baseAnalysisItem = pageItem(StatsPageKind::Base);
    acAnalysisItem = pageItem(StatsPageKind::AC);
    frequencyItem = pageItem(StatsPageKind::Frequency);
    pairsItem = pageItem(StatsPageKind::Pairs);
    boxesItem = pageItem(StatsPageKind::Boxes);
    sumsItem = pageItem(StatsPageKind::Sums);
    statisticsMenu->addSeparator();
    graphItem = addItem(statisticsMenu, "ShowAnalyzeChart1", "Show Graph...", "Show Stat Graph",
                        &MainWindow::showStatisticsGraph, QKeySequence("Ctrl+G"));

    ticketsMenu = menuBar()->addMenu("Tickets(&T)");
    ticketsMenu->setObjectName("Tickets1");
    buildItem = addItem(ticketsMenu, "Builder1", "Build Tickets", "Build Tickets",
                        &MainWindow::buildTickets, QKeySequence(Qt::Key_F5));
    ticketsMenu->setDefaultAction(buildItem);
    filtersItem = addItem(ticketsMenu, "Filters1", "Begin Filters", "Begin Filters",
                          &MainWindow::runFilters, QKeySequence(Qt::Key_F8));
    ticketsMenu->addSeparator();
    checkWinningItem = addItem(ticketsMenu, "CheckforWinningTickets1", "Check for Winning Tickets",
                               "Check for Winning Tickets", &MainWindow::showCheckWinning,
                               QKeySequence(Qt::Key_F9));
    ticketsMenu->addSeparator();
    loadFiltersItem =
        addItem(ticketsMenu, "AddToFilters1", "Load Filters", "Load Filters From File",
                &MainWindow::loadFilters, QKeySequence("Ctrl+F"));
    saveFiltersItem = addItem(ticketsMenu, "SaveAs1", "Save As Filters", "Save Filters to File",
                              &MainWindow::saveFilters, QKeySequence("Ctrl+S"));
    printItem = addItem(ticketsMenu, "Prints1", "Prints...", "Print Tickets",
                        &MainWindow::printTickets, QKeySequence("Ctrl+P"));
    ticketsMenu->addSeparator();
    playsItem = addItem(ticketsMenu, "Plays1", "Plays...",
                        "The plays you saved, checked after every drawing", &MainWindow::openPlays);

    windowMenu = menuBar()->addMenu("Window(&W)");
    windowMenu->setObjectName("Window1");
    nextWindowItem = addItem(windowMenu, "CloseWindows1", "Next Window(&N)", "Close active Windows",
                             &MainWindow::nextWindow);
    closeAllItem = addItem(windowMenu, "CloseAllWindows1", "Close All Window", "Close All Windows",
                           &MainWindow::closeAllWindows);
    // Every window in reach of a key, closed or not.
    windowMenu->addSeparator();
    ticketsWindowItem =
        addItem(windowMenu, "TicketsWindow1", "Tickets(&T)", "Open the Tickets window",
                &MainWindow::openTickets, QKeySequence("Ctrl+T"));
    statisticsWindowItem =
        addItem(windowMenu, "StatisticsWindow1", "Statistics(&A)", "Open the Statistics window",
                &MainWindow::openStatistics, QKeySequence("Ctrl+Shift+A"));
    graphWindowItem = addItem(windowMenu, "GraphWindow1", "Graph(&G)", "Show the Graph window",
                              &MainWindow::showGraphWindow, QKeySequence("Ctrl+Shift+G"));

    helpMenu = menuBar()->addMenu("Help(&H)");
    helpMenu->setObjectName("Help2");
    helpItem = addItem(helpMenu, "Help1", "Help", "Open The Help File", &MainWindow::openHelp,
                       QKeySequence(Qt::Key_F1));
    helpMenu->addSeparator();
    softwareUpdateItem = addItem(helpMenu, "Softwareonlineupdate1", "Software Update",
                                 "Software Update", &MainWindow::openSoftwareUpdate);
    drawingsUpdateItem =
        addItem(helpMenu, "Letterydrawingsonlineupdate1", "Lettery Drawings Online Update",
                "Lettery Drawings Online Update", &MainWindow::updateDrawingsOnline);
    // Enabled for a game with a results source, as the sources file says when the menu opens.
    drawingsUpdateItem->setEnabled(false);
    connect(helpMenu, &QMenu::aboutToShow, this,
            [this] { drawingsUpdateItem->setEnabled(CurrentGameHasSource()); });
    helpMenu->addSeparator();
    webSiteItem = addItem(helpMenu, "WebSite1", "Zarvento For R3O4 Website",
                          "Open Zarvento for R3O4 Website ", &MainWindow::openWebSite);
    helpMenu->addSeparator();
    aboutItem = addItem(helpMenu, "About1", "About Zarvento For R3O4", "About Zarvento For R3O4",
                        &MainWindow::showAbout);
}

QToolButton* MainWindow::addButton(const char* name, const QString& caption, const QString& hint,
                                   const QIcon& icon, void (MainWindow::*command)()) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint.trimmed());
    button->setStatusTip(hint);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    connect(button, &QToolButton::clicked, this,
            [this, command] { guarded([&] { (this->*command)(); }); });
    return button;
}

void MainWindow::buildToolBar() {
    auto* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    auto standard = [this](QStyle::StandardPixmap kind) { return style()->standardIcon(kind); };
    lotteryButton = addButton("ToolButton14", "Lottery", "Select a lottery",
                              QIcon(productEmblem(32)), &MainWindow::chooseLottery);
    drawingsButton =
        addButton("ToolButton8", "Drawings", "Edit Drawings",
                  standard(QStyle::SP_FileDialogDetailedView), &MainWindow::editDrawings);
    statisticsButton = addButton("ToolButton2", "Statistics", "Analyze Drawings\n",
                                 QIcon(statisticsPicture(32)), &MainWindow::openStatistics);
    ticketsButton = addButton("ToolButton1", "Tickets", "Build Tickets , Filters and Check Winning",
                              standard(QStyle::SP_FileIcon), &MainWindow::openTickets);
    nextButton = addButton("ToolButton5", "Next", "Next Window", standard(QStyle::SP_ArrowForward),
                           &MainWindow::nextWindow);
    exitButton = addButton("ToolButton11", "Exit", "Quit Zarvento For R3O4",
                           standard(QStyle::SP_DialogCloseButton), &MainWindow::exitProgram);
    QToolButton* buttons[] = {lotteryButton, drawingsButton, statisticsButton,
                              ticketsButton, nextButton,     exitButton};
    for (QToolButton* button : buttons) {
        if (button != lotteryButton)
            bar->addSeparator();
        bar->addWidget(button);
    }
}

bool MainWindow::event(QEvent* event) {
    // Hints go to the status bar's left label, never over the indicators.
    if (event->type() == QEvent::StatusTip) {
        statusPanel_->showHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        runShowSequence();
    }
}

void MainWindow::runShowSequence() {
    guarded([&] {
        appState().AppDir = folders_.work.empty() ? executableFolder() : folders_.work;
        RestoreWindowPlace(*this, kMainWindowPlace);
        loadLotterySet();
        openTickets();
        openStatistics();
        bringToFront(tickets_);
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    KeepWindowPlace(*this, kMainWindowPlace);
    if (graph_ && graph_->isVisible())
        graph_->close();
    // Every child runs its own close handling before the program ends.
    mdiArea_->closeAllSubWindows();
    event->accept();
}

void MainWindow::loadLotterySet() {
    const std::string said = ::LoadLotterySet(appState(), [this](const std::string& caption) {
        setWindowTitle(QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    });
    if (!said.empty())
        platform().showMessage(QString::fromLocal8Bit(said));
}

QMdiSubWindow* MainWindow::addChild(QWidget* child) {
    QMdiSubWindow* frame = mdiArea_->addSubWindow(child);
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
    tickets_ = window;
    addChild(window);
    window->runShowSequence();
}

void MainWindow::openStatistics() {
    if (statistics_) {
        bringToFront(statistics_);
        return;
    }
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
    return frameGeometry().center();
}

FilterPane* MainWindow::createFilterPane(FilterRunHost& window) {
    return new FilterArea(window);
}

GraphWindow& MainWindow::graphWindow() {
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
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget())) {
        mdiArea_->setActiveSubWindow(frame);
        frame->raise();
    }
}

void MainWindow::closeAllWindows() {
    mdiArea_->closeAllSubWindows();
    // The graph shows the data of the windows that made it, which may be of
    // another game or history by the time they open again.
    if (graph_)
        graph_->hide();
}

void MainWindow::chooseLottery() {
    SelectGameDialog dlg(this, this);
    dlg.exec();
}

void MainWindow::editDrawings() {
    closeAllWindows();
    DrawingsDialog dlg(this, this);
    dlg.exec();
}

void MainWindow::nextWindow() {
    mdiArea_->activateNextSubWindow();
}

void MainWindow::exitProgram() {
    close();
}

void MainWindow::openHelp() {
    helpDesk_->showContents();
}

void MainWindow::updateDrawingsOnline() {
    // The windows show the history the update changes, as for Edit Drawings.
    closeAllWindows();
    UpdateResults(this, [this] { playsNotice_->say(CheckLoadedGamePlays(appState())); });
}

void MainWindow::showPlays(QWidget* over) {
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
