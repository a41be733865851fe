#pragma once

#include "logic/core/program_folders.h"
#include "ui/games/game_switch.h"
#include "ui/host/window_host.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class AboutBox;
class GraphWindow;
class HelpDesk;
class MainStatusBar;
class PlaysNotice;
class StatisticsWindow;
class TicketsWindow;
enum class StatsPageKind;

// The frame: menu, tool bar, status bar and the MDI area holding the statistics
// and tickets windows. Routes menu commands to the child windows' commands.
//
// The public commands throw on failure; the menu items and buttons run them
// inside guarded(). Other windows reach them through WindowHost from inside
// their own guarded handlers.
//
// A child window counts as open from the moment it is built until it tells
// that it is closing.
class MainWindow : public QMainWindow, public WindowHost, public GameSwitch {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Each opens its window or brings it to the front.
    void openTickets() override;
    void openStatistics();
    void closeAllWindows() override;
    // Reads LotterySet.ini into appState() and sets the caption; throws on a short file.
    void loadLotterySet() override;

    // The show sequence of the first show: appDir, loadLotterySet, Tickets,
    // Statistics, tickets window to the front. A failing step is shown in the
    // error box and ends the sequence.
    void runShowSequence();
    // The working folder the show sequence takes as appDir and the folder of the
    // shipped manual (each with a trailing '/'); the folder of the executable
    // for both unless set.
    void setFolders(const ProgramFolders& folders) { folders_ = folders; }

    // The other commands of the tool bar and the menu.
    // "Edit Drawings" closes the child windows before its dialog: they show the
    // history it changes. "Select a Lottery" leaves them as they are until a
    // game is chosen, which it switches through this window (GameSwitch).
    void chooseLottery();
    void editDrawings();
    void nextWindow();
    void exitProgram();
    void openHelp();
    void updateDrawingsOnline();
    void openSoftwareUpdate();
    void openWebSite();
    void showAbout();

    // Routed to the tickets window, opened when closed; each brings it to the
    // front unless the routed command failed.
    void buildTickets();
    void runFilters();
    void showCheckWinning();
    void loadFilters();
    void saveFilters();
    void printTickets();
    // Routed to the statistics window, opened when closed: the graph of the page.
    void showStatisticsGraph();

    // Shows the graph window, with what it last showed.
    void showGraphWindow();

    // WindowHost
    QWidget* openWindow(ChildWindow which) override;
    bool isOpen(ChildWindow which) const override;
    // Brings a child window to the front of the MDI area.
    void bringToFront(QWidget* child) override;
    void windowClosing(QWidget* window) override;
    QPoint frameCentre() const override;
    FilterPane* createFilterPane(FilterRunHost& window) override;
    void showFilterGraph(Filter filter) override;
    void showPlays(QWidget* over) override;
    // Tickets > "Plays...": the Plays window over the frame.
    void openPlays();

    // The open child windows; none while closed.
    TicketsWindow* ticketsWindow() const;
    StatisticsWindow* statisticsWindow() const;
    // The graph window and the about box, each made on first use and kept
    // for the frame's life (the program makes both at start-up).
    GraphWindow& graphWindow();
    AboutBox& aboutBox();

    // The manual: Help opens its contents, F1 anywhere the page of the window.
    HelpDesk* helpDesk() const { return helpDesk_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                     void (MainWindow::*command)(), const QKeySequence& key = {});
    // A tool bar button that runs the menu's action `command` under its own caption.
    QToolButton* addButton(const char* name, const QString& caption, const QString& hint,
                           const QIcon& icon, QAction* command);
    QMdiSubWindow* addChild(QWidget* child);

    // Routing helpers (main_window_routing.cpp). A route runs `command` on the
    // open child window, which then comes to the front unless something failed.
    void routeTo(QWidget* child, const std::function<bool()>& command);
    void routeToTickets(bool (TicketsWindow::*command)());
    void routeToStatistics(const std::function<void(StatisticsWindow&)>& command);
    void showStatisticsPage(StatsPageKind page);

    QMdiArea* mdiArea_ = nullptr;
    MainStatusBar* statusPanel_ = nullptr;
    PlaysNotice* playsNotice_ = nullptr;
    HelpDesk* helpDesk_ = nullptr;
    ProgramFolders folders_;
    bool shown_ = false;
    QPointer<TicketsWindow> tickets_;
    QPointer<StatisticsWindow> statistics_;
    GraphWindow* graph_ = nullptr;
    AboutBox* about_ = nullptr;

    // Menus.
    QMenu* systemMenu_ = nullptr;
    QMenu* statisticsMenu_ = nullptr;
    QMenu* ticketsMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    // "System(&S)"
    QAction* lotteryItem_ = nullptr;
    QAction* drawingsItem_ = nullptr;
    QAction* exitItem_ = nullptr;
    // "Statistics(&A)"
    QAction* distributionItem_ = nullptr;
    QAction* baseAnalysisItem_ = nullptr;
    QAction* acAnalysisItem_ = nullptr;
    QAction* frequencyItem_ = nullptr;
    QAction* pairsItem_ = nullptr; // the Patterns tab's pages
    QAction* boxesItem_ = nullptr;
    QAction* sumsItem_ = nullptr;
    QAction* graphItem_ = nullptr;
    // "Tickets(&T)"
    QAction* buildItem_ = nullptr;
    QAction* filtersItem_ = nullptr;
    QAction* checkWinningItem_ = nullptr;
    QAction* loadFiltersItem_ = nullptr;
    QAction* saveFiltersItem_ = nullptr;
    QAction* printItem_ = nullptr;
    QAction* playsItem_ = nullptr;
    // "Window(&W)"
    QAction* nextWindowItem_ = nullptr;
    QAction* closeAllItem_ = nullptr;
    QAction* ticketsWindowItem_ = nullptr;
    QAction* statisticsWindowItem_ = nullptr;
    QAction* graphWindowItem_ = nullptr;
    // "Help(&H)"
    QAction* helpItem_ = nullptr;
    QAction* softwareUpdateItem_ = nullptr;
    QAction* drawingsUpdateItem_ = nullptr;
    QAction* webSiteItem_ = nullptr;
    QAction* aboutItem_ = nullptr;
    // Tool bar.
    QToolButton* lotteryButton_ = nullptr;
    QToolButton* drawingsButton_ = nullptr;
    QToolButton* statisticsButton_ = nullptr;
    QToolButton* ticketsButton_ = nullptr;
    QToolButton* nextButton_ = nullptr;
    QToolButton* exitButton_ = nullptr;
};
