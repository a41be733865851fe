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

    QMdiArea* mdiArea() const { return mdiArea_; }

    // Each opens its window or brings it to the front.
    void openTickets() override;
    void openStatistics();
    void closeAllWindows() override;
    // Reads LotterySet.ini into appState() and sets the caption; throws on a short file.
    void loadLotterySet() override;

    // The show sequence of the first show: AppDir, loadLotterySet, Tickets,
    // Statistics, tickets window to the front. A failing step is shown in the
    // error box and ends the sequence.
    void runShowSequence();
    // The working folder the show sequence takes as AppDir and the folder of the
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

    MainStatusBar* statusPanel() const { return statusPanel_; }
    // What the check of the plays found after the last update from the menu.
    PlaysNotice* playsNotice() const { return playsNotice_; }
    // The manual: Help opens its contents, F1 anywhere the page of the window.
    HelpDesk* helpDesk() const { return helpDesk_; }

    // Menus.
    QMenu* systemMenu = nullptr;
    QMenu* statisticsMenu = nullptr;
    QMenu* ticketsMenu = nullptr;
    QMenu* windowMenu = nullptr;
    QMenu* helpMenu = nullptr;
    // "System(&S)"
    QAction* lotteryItem = nullptr;
    QAction* drawingsItem = nullptr;
    QAction* exitItem = nullptr;
    // "Statistics(&A)"
    QAction* distributionItem = nullptr;
    QAction* baseAnalysisItem = nullptr;
    QAction* acAnalysisItem = nullptr;
    QAction* frequencyItem = nullptr;
    QAction* pairsItem = nullptr; // the Patterns tab's pages
    QAction* boxesItem = nullptr;
    QAction* sumsItem = nullptr;
    QAction* graphItem = nullptr;
    // "Tickets(&T)"
    QAction* buildItem = nullptr;
    QAction* filtersItem = nullptr;
    QAction* checkWinningItem = nullptr;
    QAction* loadFiltersItem = nullptr;
    QAction* saveFiltersItem = nullptr;
    QAction* printItem = nullptr;
    QAction* playsItem = nullptr;
    // "Window(&W)"
    QAction* nextWindowItem = nullptr;
    QAction* closeAllItem = nullptr;
    QAction* ticketsWindowItem = nullptr;
    QAction* statisticsWindowItem = nullptr;
    QAction* graphWindowItem = nullptr;
    // "Help(&H)"
    QAction* helpItem = nullptr;
    QAction* softwareUpdateItem = nullptr;
    QAction* drawingsUpdateItem = nullptr;
    QAction* webSiteItem = nullptr;
    QAction* aboutItem = nullptr;
    // Tool bar.
    QToolButton* lotteryButton = nullptr;
    QToolButton* drawingsButton = nullptr;
    QToolButton* statisticsButton = nullptr;
    QToolButton* ticketsButton = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* exitButton = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                     void (MainWindow::*command)(), const QKeySequence& key = {});
    QToolButton* addButton(const char* name, const QString& caption, const QString& hint,
                           const QIcon& icon, void (MainWindow::*command)());
    QMdiSubWindow* addChild(QWidget* child);

    // Routing helpers (main_window_routing.cpp). A route runs `command` on the
    // open child window, which then comes to the front unless something failed.
    void routeTo(QWidget* child, const std::function<void()>& command);
    void routeToTickets(void (TicketsWindow::*command)());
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
};
