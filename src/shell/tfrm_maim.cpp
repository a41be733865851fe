/*
 * Main window: builds the MDI area, menus, tool bar and status bar, and runs the commands behind
 * them. The file-level flags and pointers record the one tickets window and the one statistics
 * window. The Tickets and Statistics buttons use them to raise an existing window instead of
 * creating another. updateMenus is rerun when a child is activated or destroyed and when a routed
 * menu opens. The first show runs FormShow's start-up sequence. The constructor registers this
 * window's close, load and open-tickets commands as the game-switch commands, and the destructor
 * replaces them once this window is gone.
 */
#include "shell/tfrm_maim.h"

#include "core/file_names.h"
#include "shell/game_switch.h"

#include "core/app_state.h"
#include "core/platform.h"
#include "shell/drawings_dialog.h"
#include "shell/maim_status_bar.h"
#include "shell/product_art.h"
#include "shell/select_game_dialog.h"
#include "shell/tfrm_about.h"
#include "stats/tfrm_analyze.h"
#include "tickets/tfrm_tickets.h"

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

// Each window has a flag and a pointer. The open commands need both: if the flag is false or the
// pointer is null, they create a new window.
bool StatisticsWindowOpen = false;
bool TicketsWindowOpen = false;
TfrmTickets* frmTickets = nullptr;
TfrmAnalyze* frmAnalyze = nullptr;
TfrmMaim* frmMaim = nullptr;

TfrmMaim::TfrmMaim(QWidget* parent) : QMainWindow(parent) {
    // Other windows reach this frame through frmMaim. The destructor clears it only if it still
    // points here.
    frmMaim = this;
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

    statusPanel_ = new MaimStatusBar(this);
    setStatusBar(statusPanel_);
    buildMenus();
    buildToolBar();
    // The first pass runs with no child windows open.
    updateMenus();
    // "Select a Lottery" switches the game through this window's commands.
    gameSwitchCommands() = {[this] { CloseAllWindows1Click(); }, [this] { LoadLotterySet(); },
                            [this] { ToolButton1Click(); }};

    resize(780, 566);
    // A null primary screen skips the centring. Example: an available area of 1920x1040 at 0,0 has
    // centre (959,519), and the window's rect centre is (389,282), so the window moves to
    // (570,237).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmMaim::~TfrmMaim() {
    // The child windows go while this window is whole: their frames report
    // their end to it.
    delete mdiArea_;
    mdiArea_ = nullptr;
    // Only the registered instance resets the global pointer and the game-switch commands. Any
    // other TfrmMaim leaves them alone.
    if (frmMaim == this) {
        frmMaim = nullptr;
        gameSwitchCommands() = withoutMainWindow();
    }
}

QAction* TfrmMaim::addItem(QMenu* menu, const char* name, const QString& caption,
                           const QString& hint, void (TfrmMaim::*command)(),
                           const QKeySequence& key) {
    auto* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setStatusTip(hint);
    action->setShortcut(key);
    // The member pointer is called on this inside guarded(), so a throwing command is handled
    // there. The default empty key sequence means the item has no shortcut.
    connect(action, &QAction::triggered, this,
            [this, command] { guarded([&] { (this->*command)(); }); });
    return action;
}

void TfrmMaim::buildMenus() {
    SystemMenu = menuBar()->addMenu("System(&S)");
    SystemMenu->setObjectName("System1");
    LotteryN = addItem(SystemMenu, "LotteryN", "Lottery(&L) ", "Select a Lottery",
                       &TfrmMaim::ToolButton14Click, QKeySequence("Ctrl+L"));
    DrawsN = addItem(SystemMenu, "DrawsN", "Edit Drawings(&D)", "Edit Drawing",
                     &TfrmMaim::ToolButton8Click, QKeySequence("Ctrl+Alt+E"));
    SystemMenu->addSeparator();
    N2 = addItem(SystemMenu, "N2", "Exit(&E)", "Exit", &TfrmMaim::ToolButton11Click,
                 QKeySequence("Ctrl+Q"));

    StatisticsMenu = menuBar()->addMenu("Statistics(&A)");
    StatisticsMenu->setObjectName("Statistics1");
    Numberdistribute1 = addItem(StatisticsMenu, "Numberdistribute1", "Number Distribute",
                                "Open Number Distribute", &TfrmMaim::Numberdistribute1Click);
    BaseAnalyze1 = addItem(StatisticsMenu, "BaseAnalyze1", "Base Analyze....", "Open Base Analyze",
                           &TfrmMaim::BaseAnalyze1Click);
    ACAnalyze1 = addItem(StatisticsMenu, "ACAnalyze1", "AC Analyze.....", "Open AC Analyze",
                         &TfrmMaim::ACAnalyze1Click);
    NumberFrequency1 = addItem(StatisticsMenu, "NumberFrequency1", "Number Frequency",
                               "Number Frequency", &TfrmMaim::NumberFrequency1Click);
    StatisticsMenu->addSeparator();
    ShowAnalyzeChart1 =
        addItem(StatisticsMenu, "ShowAnalyzeChart1", "Show Graph...", "Show Stat Graph",
                &TfrmMaim::ShowAnalyzeChart1Click, QKeySequence("Ctrl+G"));

    TicketsMenu = menuBar()->addMenu("Tickets(&T)");
    TicketsMenu->setObjectName("Tickets1");
    Builder1 = addItem(TicketsMenu, "Builder1", "Build Tickets", "Build Tickets",
                       &TfrmMaim::Builder1Click, QKeySequence(Qt::Key_F5));
    // The default action is shown emphasised in the menu.
    TicketsMenu->setDefaultAction(Builder1);
    Filters1 = addItem(TicketsMenu, "Filters1", "Begin Filters", "Begin Filters",
                       &TfrmMaim::Filters1Click, QKeySequence(Qt::Key_F8));
    TicketsMenu->addSeparator();
    CheckforWinningTickets1 =
        addItem(TicketsMenu, "CheckforWinningTickets1", "Check for Winning Tickets",
                "Check for Winning Tickets", &TfrmMaim::CheckforWinningTickets1Click,
                QKeySequence(Qt::Key_F9));
    TicketsMenu->addSeparator();
    AddToFilters1 = addItem(TicketsMenu, "AddToFilters1", "Load Filters", "Load Filters From File",
                            &TfrmMaim::AddToFilters1Click, QKeySequence("Ctrl+F"));
    SaveAs1 = addItem(TicketsMenu, "SaveAs1", "Save As Filters", "Save Filters to File",
                      &TfrmMaim::SaveAs1Click, QKeySequence("Ctrl+S"));
    Prints1 = addItem(TicketsMenu, "Prints1", "Prints...", "Print Tickets", &TfrmMaim::Prints1Click,
                      QKeySequence("Ctrl+P"));

    WindowMenu = menuBar()->addMenu("Window(&W)");
    WindowMenu->setObjectName("Window1");
    CloseWindows1 = addItem(WindowMenu, "CloseWindows1", "Next Window(&N)", "Close active Windows",
                            &TfrmMaim::ToolButton5Click);
    CloseAllWindows1 = addItem(WindowMenu, "CloseAllWindows1", "Close All Window",
                               "Close All Windows", &TfrmMaim::CloseAllWindows1Click);

    HelpMenu = menuBar()->addMenu("Help(&H)");
    HelpMenu->setObjectName("Help2");
    Help1 = addItem(HelpMenu, "Help1", "Help", "Open The Help File", &TfrmMaim::Help1Click,
                    QKeySequence(Qt::Key_F1));
    HelpMenu->addSeparator();
    Softwareonlineupdate1 = addItem(HelpMenu, "Softwareonlineupdate1", "Software Update",
                                    "Software Update", &TfrmMaim::Softwareonlineupdate1Click);
    Letterydrawingsonlineupdate1 =
        addItem(HelpMenu, "Letterydrawingsonlineupdate1", "Lettery Drawings Online Update",
                "Lettery Drawings Online Update", &TfrmMaim::Letterydrawingsonlineupdate1Click);
    Letterydrawingsonlineupdate1->setEnabled(false);
    HelpMenu->addSeparator();
    WebSite1 = addItem(HelpMenu, "WebSite1", "Zarvento For R3O4 Website",
                       "Open Zarvento for R3O4 Website ", &TfrmMaim::WebSite1Click);
    HelpMenu->addSeparator();
    About1 = addItem(HelpMenu, "About1", "About Zarvento For R3O4", "About Zarvento For R3O4",
                     &TfrmMaim::About1Click);

    // The routed items follow the open windows each time their menu opens.
    connect(TicketsMenu, &QMenu::aboutToShow, this, &TfrmMaim::updateMenus);
    connect(StatisticsMenu, &QMenu::aboutToShow, this, &TfrmMaim::updateMenus);
}

QToolButton* TfrmMaim::addButton(const char* name, const QString& caption, const QString& hint,
                                 const QIcon& icon, void (TfrmMaim::*command)()) {
    // Created without a parent. addWidget in buildToolBar reparents the button to the tool bar.
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    // Trimmed so the trailing "\n" of the Statistics hint is left out of the tooltip. The status
    // tip keeps the raw text.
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

void TfrmMaim::buildToolBar() {
    auto* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    auto standard = [this](QStyle::StandardPixmap kind) { return style()->standardIcon(kind); };
    ToolButton14 = addButton("ToolButton14", "Lottery", "Select a lottery",
                             QIcon(productEmblem(32)), &TfrmMaim::ToolButton14Click);
    ToolButton8 =
        addButton("ToolButton8", "Drawings", "Edit Drawings",
                  standard(QStyle::SP_FileDialogDetailedView), &TfrmMaim::ToolButton8Click);
    ToolButton2 = addButton("ToolButton2", "Statistics", "Analyze Drawings\n",
                            QIcon(statisticsPicture(32)), &TfrmMaim::ToolButton2Click);
    ToolButton1 = addButton("ToolButton1", "Tickets", "Build Tickets , Filters and Check Winning",
                            standard(QStyle::SP_FileIcon), &TfrmMaim::ToolButton1Click);
    ToolButton5 = addButton("ToolButton5", "Next", "Next Window", standard(QStyle::SP_ArrowForward),
                            &TfrmMaim::ToolButton5Click);
    ToolButton11 = addButton("ToolButton11", "Exit", "Quit Zarvento For R3O4",
                             standard(QStyle::SP_DialogCloseButton), &TfrmMaim::ToolButton11Click);
    QToolButton* buttons[] = {ToolButton14, ToolButton8, ToolButton2,
                              ToolButton1,  ToolButton5, ToolButton11};
    // A separator goes before every button but the first, so six buttons get five separators.
    for (QToolButton* button : buttons) {
        if (button != ToolButton14)
            bar->addSeparator();
        bar->addWidget(button);
    }
}

bool TfrmMaim::event(QEvent* event) {
    // Hints go to the status bar's left label, never over the indicators.
    if (event->type() == QEvent::StatusTip) {
        statusPanel_->showHint(static_cast<QStatusTipEvent*>(event)->tip());
        // Returning true keeps QMainWindow from handling the tip as well.
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMaim::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ makes the start-up sequence run on the first show only. Later shows, such as a
    // restore, skip it.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmMaim::FormShow() {
    guarded([&] {
        // An empty executableFolder_ means setExecutableFolder was not called, so the executable's
        // own folder is used.
        appState().AppDir = executableFolder_.empty() ? executableFolder() : executableFolder_;
        // The lottery set is loaded before any child opens, so both children start with it. A
        // throw here ends the sequence before any window opens.
        LoadLotterySet();
        ToolButton1Click();
        ToolButton2Click();
        // The statistics window opened last and is active, so the tickets window is raised again.
        bringToFront(frmTickets);
    });
}

void TfrmMaim::closeEvent(QCloseEvent* event) {
    // Every child runs its own close handling before the program ends.
    mdiArea_->closeAllSubWindows();
    // The close goes ahead however the children handled their own close.
    event->accept();
}

void TfrmMaim::LoadLotterySet() {
    // The callback sets the caption, converting it from Latin-1 with its exact byte length.
    const std::string said = ::LoadLotterySet(appState(), [this](const std::string& caption) {
        setWindowTitle(QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    });
    // An empty result means there is nothing to report. Any other text is shown as local 8-bit
    // text.
    if (!said.empty())
        platform().showMessage(QString::fromLocal8Bit(said));
}

QMdiSubWindow* TfrmMaim::addChild(QWidget* child) {
    QMdiSubWindow* frame = mdiArea_->addSubWindow(child);
    // Closing a frame deletes it together with its child. Its destroyed signal then reruns
    // updateMenus.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(windowIcon());
    connect(frame, &QObject::destroyed, this, [this] { updateMenus(); });
    frame->showMaximized();
    return frame;
}

void TfrmMaim::ToolButton1Click() {
    // If the window exists it is only raised, so there is never a second tickets window.
    if (TicketsWindowOpen && frmTickets) {
        bringToFront(frmTickets);
        return;
    }
    auto* window = new TfrmTickets;
    // The flag and pointer are set before addChild and FormShow. updateMenus then already sees the
    // window as open, and a call to ToolButton1Click made during FormShow raises this window
    // instead of creating another.
    TicketsWindowOpen = true;
    frmTickets = window;
    addChild(window);
    updateMenus();
    // FormShow runs after the window already sits in its maximized frame.
    frmTickets->FormShow();
}

void TfrmMaim::ToolButton2Click() {
    if (StatisticsWindowOpen && frmAnalyze) {
        bringToFront(frmAnalyze);
        return;
    }
    auto* window = new TfrmAnalyze;
    StatisticsWindowOpen = true;
    frmAnalyze = window;
    addChild(window);
    updateMenus();
    // Same order as the tickets window: flag and pointer, frame, menus, then FormShow.
    frmAnalyze->FormShow();
}

void TfrmMaim::bringToFront(QWidget* child) {
    if (!child)
        return;
    // A child added by addChild has its QMdiSubWindow frame as parent. Any other widget is left as
    // it is.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget())) {
        mdiArea_->setActiveSubWindow(frame);
        frame->raise();
    }
}

void TfrmMaim::CloseAllWindows1Click() {
    // Each closed frame deletes itself (WA_DeleteOnClose), and the children clear their own open
    // flags.
    mdiArea_->closeAllSubWindows();
}

void TfrmMaim::ToolButton14Click() {
    // Lottery and Drawings close every child window before their modal dialog opens.
    CloseAllWindows1Click();
    TfrmSelectGame dlg(this);
    dlg.exec();
}

void TfrmMaim::ToolButton8Click() {
    CloseAllWindows1Click();
    TfrmDrawings dlg(this);
    dlg.exec();
}

void TfrmMaim::ToolButton5Click() {
    // Cycles activation through the child frames.
    mdiArea_->activateNextSubWindow();
}

void TfrmMaim::ToolButton11Click() {
    // Goes through closeEvent, which closes the children first.
    close();
}

void TfrmMaim::Help1Click() {
    platform().shellOpen(displayPath(appState().helpPath()));
}

void TfrmMaim::Letterydrawingsonlineupdate1Click() {
    // The updater rewrites the history files, so this program ends first.
    close();
    // close() returns before the updater is launched, so the launch still happens from this
    // handler.
    platform().shellOpen(displayPath(appState().updaterPath()));
}

void TfrmMaim::Softwareonlineupdate1Click() {
    platform().shellOpen(kSoftwareUpdatePage);
}

void TfrmMaim::WebSite1Click() {
    platform().shellOpen(kProductWebSite);
}

void TfrmMaim::About1Click() {
    // The About dialog is created on first use and reused afterwards.
    if (!frmAbout)
        frmAbout = new TfrmAbout(this);
    frmAbout->exec();
}
