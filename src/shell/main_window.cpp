/*
 * The main MDI window. It builds menus and a toolbar whose actions run the command methods through
 * guarded, hosts at most one tickets window and one statistics window, and creates the graph and
 * about windows on first use. On first show it loads the lottery set, opens both children and
 * raises tickets. The constructor installs this window's game-switch commands, and the destructor
 * restores the set without a main window, so a later switch never calls a deleted window. A
 * child's closing clears its tracked pointer, so the next button press builds a new child.
 */
#include "shell/main_window.h"

#include "core/file_names.h"
#include "shell/game_switch.h"

#include "core/app_state.h"
#include "core/platform.h"
#include "shell/drawings_dialog.h"
#include "shell/main_status_bar.h"
#include "shell/product_art.h"
#include "shell/select_game_dialog.h"
#include "shell/about_box.h"
#include "stats/statistics_window.h"
#include "stats/graph_window.h"
#include "tickets/tickets_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMaim");
    setWindowTitle(kDesignedCaption);
    setStatusTip(kAppTitle);
    setWindowIcon(QIcon(productEmblem(64)));

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName("ClientArea");
    mdiArea_->setBackground(QColor(128, 128, 128));
    setCentralWidget(mdiArea_);
    // The menus follow the child windows as they come and go.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { updateMenus(); });

    statusPanel_ = new MainStatusBar(this);
    setStatusBar(statusPanel_);
    buildMenus();
    buildToolBar();
    // Called once here so the routed items start in the right state before any child exists.
    updateMenus();
    // "Select a Lottery" switches the game through this window's commands.
    gameSwitchCommands() = {[this] { CloseAllWindows1Click(); }, [this] { LoadLotterySet(); },
                            [this] { ToolButton1Click(); }};

    resize(780, 566);
    // Centres the window on the primary screen's free area. With no screen, the window stays where
    // the system places it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() {
    // The child windows go while this window is whole: their frames report
    // their end to it.
    delete mdiArea_;
    // Nulled after deletion so the member never refers to the deleted area.
    mdiArea_ = nullptr;
    // After this, the next game switch reloads only the app state.
    gameSwitchCommands() = withoutMainWindow();
}

QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                           const QString& hint, void (MainWindow::*command)(),
                           const QKeySequence& key) {
    auto* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setStatusTip(hint);
    action->setShortcut(key);
    // The member pointer is captured by value, and each trigger runs the command through guarded,
    // the same way the toolbar buttons do.
    connect(action, &QAction::triggered, this,
            [this, command] { guarded([&] { (this->*command)(); }); });
    return action;
}

void MainWindow::buildMenus() {
    SystemMenu = menuBar()->addMenu("System(&S)");
    SystemMenu->setObjectName("System1");
    LotteryN = addItem(SystemMenu, "LotteryN", "Lottery(&L) ", "Select a Lottery",
                       &MainWindow::ToolButton14Click, QKeySequence("Ctrl+L"));
    DrawsN = addItem(SystemMenu, "DrawsN", "Edit Drawings(&D)", "Edit Drawing",
                     &MainWindow::ToolButton8Click, QKeySequence("Ctrl+Alt+E"));
    SystemMenu->addSeparator();
    N2 = addItem(SystemMenu, "N2", "Exit(&E)", "Exit", &MainWindow::ToolButton11Click,
                 QKeySequence("Ctrl+Q"));

    StatisticsMenu = menuBar()->addMenu("Statistics(&A)");
    StatisticsMenu->setObjectName("Statistics1");
    Numberdistribute1 = addItem(StatisticsMenu, "Numberdistribute1", "Number Distribute",
                                "Open Number Distribute", &MainWindow::Numberdistribute1Click);
    BaseAnalyze1 = addItem(StatisticsMenu, "BaseAnalyze1", "Base Analyze....", "Open Base Analyze",
                           &MainWindow::BaseAnalyze1Click);
    ACAnalyze1 = addItem(StatisticsMenu, "ACAnalyze1", "AC Analyze.....", "Open AC Analyze",
                         &MainWindow::ACAnalyze1Click);
    NumberFrequency1 = addItem(StatisticsMenu, "NumberFrequency1", "Number Frequency",
                               "Number Frequency", &MainWindow::NumberFrequency1Click);
    StatisticsMenu->addSeparator();
    ShowAnalyzeChart1 =
        addItem(StatisticsMenu, "ShowAnalyzeChart1", "Show Graph...", "Show Stat Graph",
                &MainWindow::ShowAnalyzeChart1Click, QKeySequence("Ctrl+G"));

    TicketsMenu = menuBar()->addMenu("Tickets(&T)");
    TicketsMenu->setObjectName("Tickets1");
    Builder1 = addItem(TicketsMenu, "Builder1", "Build Tickets", "Build Tickets",
                       &MainWindow::Builder1Click, QKeySequence(Qt::Key_F5));
    // The default action is drawn in bold in the menu, marking F5 Build Tickets as the main item.
    TicketsMenu->setDefaultAction(Builder1);
    Filters1 = addItem(TicketsMenu, "Filters1", "Begin Filters", "Begin Filters",
                       &MainWindow::Filters1Click, QKeySequence(Qt::Key_F8));
    TicketsMenu->addSeparator();
    CheckforWinningTickets1 =
        addItem(TicketsMenu, "CheckforWinningTickets1", "Check for Winning Tickets",
                "Check for Winning Tickets", &MainWindow::CheckforWinningTickets1Click,
                QKeySequence(Qt::Key_F9));
    TicketsMenu->addSeparator();
    AddToFilters1 = addItem(TicketsMenu, "AddToFilters1", "Load Filters", "Load Filters From File",
                            &MainWindow::AddToFilters1Click, QKeySequence("Ctrl+F"));
    SaveAs1 = addItem(TicketsMenu, "SaveAs1", "Save As Filters", "Save Filters to File",
                      &MainWindow::SaveAs1Click, QKeySequence("Ctrl+S"));
    Prints1 = addItem(TicketsMenu, "Prints1", "Prints...", "Print Tickets", &MainWindow::Prints1Click,
                      QKeySequence("Ctrl+P"));

    WindowMenu = menuBar()->addMenu("Window(&W)");
    WindowMenu->setObjectName("Window1");
    CloseWindows1 = addItem(WindowMenu, "CloseWindows1", "Next Window(&N)", "Close active Windows",
                            &MainWindow::ToolButton5Click);
    CloseAllWindows1 = addItem(WindowMenu, "CloseAllWindows1", "Close All Window",
                               "Close All Windows", &MainWindow::CloseAllWindows1Click);

    HelpMenu = menuBar()->addMenu("Help(&H)");
    HelpMenu->setObjectName("Help2");
    Help1 = addItem(HelpMenu, "Help1", "Help", "Open The Help File", &MainWindow::Help1Click,
                    QKeySequence(Qt::Key_F1));
    HelpMenu->addSeparator();
    Softwareonlineupdate1 = addItem(HelpMenu, "Softwareonlineupdate1", "Software Update",
                                    "Software Update", &MainWindow::Softwareonlineupdate1Click);
    Letterydrawingsonlineupdate1 =
        addItem(HelpMenu, "Letterydrawingsonlineupdate1", "Lettery Drawings Online Update",
                "Lettery Drawings Online Update", &MainWindow::Letterydrawingsonlineupdate1Click);
    Letterydrawingsonlineupdate1->setEnabled(false);
    HelpMenu->addSeparator();
    WebSite1 = addItem(HelpMenu, "WebSite1", "Zarvento For R3O4 Website",
                       "Open Zarvento for R3O4 Website ", &MainWindow::WebSite1Click);
    HelpMenu->addSeparator();
    About1 = addItem(HelpMenu, "About1", "About Zarvento For R3O4", "About Zarvento For R3O4",
                     &MainWindow::About1Click);

    // The routed items follow the open windows each time their menu opens.
    connect(TicketsMenu, &QMenu::aboutToShow, this, &MainWindow::updateMenus);
    connect(StatisticsMenu, &QMenu::aboutToShow, this, &MainWindow::updateMenus);
}

QToolButton* MainWindow::addButton(const char* name, const QString& caption, const QString& hint,
                                 const QIcon& icon, void (MainWindow::*command)()) {
    // The button is created without a parent. addWidget on the toolbar in buildToolBar gives it
    // one.
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    // The tooltip is trimmed so a hint such as "Analyze Drawings\n" shows no empty line. The
    // status tip keeps the text as given.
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
    ToolButton14 = addButton("ToolButton14", "Lottery", "Select a lottery",
                             QIcon(productEmblem(32)), &MainWindow::ToolButton14Click);
    ToolButton8 =
        addButton("ToolButton8", "Drawings", "Edit Drawings",
                  standard(QStyle::SP_FileDialogDetailedView), &MainWindow::ToolButton8Click);
    ToolButton2 = addButton("ToolButton2", "Statistics", "Analyze Drawings\n",
                            QIcon(statisticsPicture(32)), &MainWindow::ToolButton2Click);
    ToolButton1 = addButton("ToolButton1", "Tickets", "Build Tickets , Filters and Check Winning",
                            standard(QStyle::SP_FileIcon), &MainWindow::ToolButton1Click);
    ToolButton5 = addButton("ToolButton5", "Next", "Next Window", standard(QStyle::SP_ArrowForward),
                            &MainWindow::ToolButton5Click);
    ToolButton11 = addButton("ToolButton11", "Exit", "Quit Zarvento For R3O4",
                             standard(QStyle::SP_DialogCloseButton), &MainWindow::ToolButton11Click);
    QToolButton* buttons[] = {ToolButton14, ToolButton8, ToolButton2,
                              ToolButton1,  ToolButton5, ToolButton11};
    for (QToolButton* button : buttons) {
        // A separator goes before every button except the first.
        if (button != ToolButton14)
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
    // shown_ makes the start-up sequence run on the first show only, not again after a minimise
    // and restore.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void MainWindow::FormShow() {
    guarded([&] {
        // A folder set before showing takes precedence; otherwise the executable's folder is used.
        appState().AppDir = executableFolder_.empty() ? executableFolder() : executableFolder_;
        // The lottery set is loaded before either child is built. Statistics opens last and would
        // be the active child, so tickets is brought back to the front.
        LoadLotterySet();
        ToolButton1Click();
        ToolButton2Click();
        bringToFront(tickets_);
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Every child runs its own close handling before the program ends.
    mdiArea_->closeAllSubWindows();
    event->accept();
}

void MainWindow::LoadLotterySet() {
    ::LoadLotterySet(appState(), [this](const std::string& caption) {
        // The caption's bytes are taken as Latin-1 with an explicit length, so the whole string is
        // converted, including any null bytes.
        setWindowTitle(QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    });
}

QMdiSubWindow* MainWindow::addChild(QWidget* child) {
    QMdiSubWindow* frame = mdiArea_->addSubWindow(child);
    // Closing the frame deletes it along with its child, which fires destroyed and refreshes the
    // menus.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(windowIcon());
    connect(frame, &QObject::destroyed, this, [this] { updateMenus(); });
    frame->showMaximized();
    return frame;
}

void MainWindow::ToolButton1Click() {
    // Only one tickets window exists at a time; a second press just raises it.
    if (tickets_) {
        bringToFront(tickets_);
        return;
    }
    auto* window = new TicketsWindow(*this);
    // The pointer is stored before FormShow runs, so isOpen and ticketsWindow already report the
    // window during that call.
    tickets_ = window;
    addChild(window);
    updateMenus();
    window->FormShow();
}

void MainWindow::ToolButton2Click() {
    if (statistics_) {
        bringToFront(statistics_);
        return;
    }
    // The statistics window is given the single graph window, which is created on first request.
    auto* window = new StatisticsWindow(*this, graphWindow());
    statistics_ = window;
    addChild(window);
    updateMenus();
    window->FormShow();
}

// Any value other than Tickets opens the statistics window.
QWidget* MainWindow::openWindow(ChildWindow which) {
    if (which == ChildWindow::Tickets) {
        ToolButton1Click();
        return tickets_;
    }
    ToolButton2Click();
    return statistics_;
}

bool MainWindow::isOpen(ChildWindow which) const {
    // A window counts as open while its tracked pointer is not null.
    return which == ChildWindow::Tickets ? !tickets_.isNull() : !statistics_.isNull();
}

// A window matching neither pointer changes nothing.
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

GraphWindow& MainWindow::graphWindow() {
    // The graph window is created on first request with this window as parent, so it lives until
    // the main window is destroyed.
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
    // Only a child hosted in an MDI frame is activated and raised; a child without a frame is left
    // alone.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget())) {
        mdiArea_->setActiveSubWindow(frame);
        frame->raise();
    }
}

void MainWindow::CloseAllWindows1Click() {
    mdiArea_->closeAllSubWindows();
}

void MainWindow::ToolButton14Click() {
    // Every child is closed before the modal selection dialog opens, so no child stays open across
    // a game switch.
    CloseAllWindows1Click();
    SelectGameDialog dlg(this);
    dlg.exec();
}

void MainWindow::ToolButton8Click() {
    // All children are closed first, and the modal loop blocks here until the editor closes.
    CloseAllWindows1Click();
    DrawingsDialog dlg(this);
    dlg.exec();
}

void MainWindow::ToolButton5Click() {
    // Moves activation through the area's child windows, wrapping around after the last one.
    mdiArea_->activateNextSubWindow();
}

void MainWindow::ToolButton11Click() {
    // close() goes through closeEvent, which closes every child before the window accepts.
    close();
}

void MainWindow::Help1Click() {
    platform().shellOpen(displayPath(appState().helpPath()));
}

void MainWindow::Letterydrawingsonlineupdate1Click() {
    // The updater rewrites the history files, so this program ends first.
    close();
    // The updater is opened after close() has already run closeEvent and closed every child.
    platform().shellOpen(displayPath(appState().updaterPath()));
}

void MainWindow::Softwareonlineupdate1Click() {
    platform().shellOpen(kSoftwareUpdatePage);
}

void MainWindow::WebSite1Click() {
    platform().shellOpen(kProductWebSite);
}

void MainWindow::About1Click() {
    // The about box is modal and is created once, then reused on every later click.
    aboutBox().exec();
}
