#pragma once

#include <QMainWindow>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class HelpDesk;
class MaimStatusBar;
class TfrmTickets;
class TfrmAnalyze;

// Which child windows exist, and the ones created last. A flag is set exactly
// while its window exists; each child clears its own flag when it closes.
extern bool StatisticsWindowOpen;
extern bool TicketsWindowOpen;
extern TfrmTickets* frmTickets;
extern TfrmAnalyze* frmAnalyze;

// The frame: menu, tool bar, status bar and the MDI area holding the statistics
// and tickets windows. Routes menu commands to the child windows' controls.
//
// The Click methods are the commands themselves: they throw on failure, and the
// menu items and buttons run them inside guarded(). Other windows call them
// from inside their own guarded handlers.
class TfrmMaim : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMaim(QWidget* parent = nullptr);
    ~TfrmMaim() override;

    QMdiArea* mdiArea() const { return mdiArea_; }

    // Commands other windows run exactly as the tool buttons and menu items do.
    void ToolButton1Click();      // Tickets: open the tickets window or bring it to the front
    void ToolButton2Click();      // Statistics: the same for the statistics window
    void CloseAllWindows1Click(); // Close All: close every child window
    // Reads LotterySet.ini into appState() and sets the caption; throws on a short file.
    void LoadLotterySet();

    // The show sequence of the first show: AppDir, LoadLotterySet, Tickets,
    // Statistics, tickets window to the front. A failing step is shown in the
    // error box and ends the sequence.
    void FormShow();
    // The folder FormShow takes as AppDir (with a trailing '/'); the folder of
    // the executable unless set.
    void setExecutableFolder(const std::string& folder) { executableFolder_ = folder; }

    // The other commands of the tool bar and the menu.
    void ToolButton14Click(); // Lottery: close all, then "Select a Lottery"
    void ToolButton8Click();  // Drawings: close all, then the drawing editor
    void ToolButton5Click();  // Next Window
    void ToolButton11Click(); // Exit
    void Help1Click();
    void Letterydrawingsonlineupdate1Click();
    void Softwareonlineupdate1Click();
    void WebSite1Click();
    void About1Click();

    // Routed to the tickets window; each brings it to the front unless the
    // routed action failed. Nothing happens while the window is closed.
    void Builder1Click();
    void Filters1Click();
    void CheckforWinningTickets1Click();
    void AddToFilters1Click();
    void SaveAs1Click();
    void Prints1Click();
    // Routed to the statistics window: select a page and recompute it, or graph.
    void Numberdistribute1Click();
    void BaseAnalyze1Click();
    void ACAnalyze1Click();
    void NumberFrequency1Click();
    void ShowAnalyzeChart1Click();

    // Enables the items of "Tickets(&T)" and "Statistics(&A)" by the open flags.
    void updateMenus();

    // Brings a child window (frmTickets, frmAnalyze) to the front of the MDI area.
    void bringToFront(QWidget* child);

    MaimStatusBar* statusPanel() const { return statusPanel_; }
    // The manual: Help opens its contents, F1 anywhere the page of the window.
    HelpDesk* helpDesk() const { return helpDesk_; }

    // Menus.
    QMenu* SystemMenu = nullptr;
    QMenu* StatisticsMenu = nullptr;
    QMenu* TicketsMenu = nullptr;
    QMenu* WindowMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    // "System(&S)"
    QAction* LotteryN = nullptr;
    QAction* DrawsN = nullptr;
    QAction* N2 = nullptr;
    // "Statistics(&A)"
    QAction* Numberdistribute1 = nullptr;
    QAction* BaseAnalyze1 = nullptr;
    QAction* ACAnalyze1 = nullptr;
    QAction* NumberFrequency1 = nullptr;
    QAction* ShowAnalyzeChart1 = nullptr;
    // "Tickets(&T)"
    QAction* Builder1 = nullptr;
    QAction* Filters1 = nullptr;
    QAction* CheckforWinningTickets1 = nullptr;
    QAction* AddToFilters1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Prints1 = nullptr;
    // "Window(&W)"
    QAction* CloseWindows1 = nullptr;
    QAction* CloseAllWindows1 = nullptr;
    // "Help(&H)"
    QAction* Help1 = nullptr;
    QAction* Softwareonlineupdate1 = nullptr;
    QAction* Letterydrawingsonlineupdate1 = nullptr;
    QAction* WebSite1 = nullptr;
    QAction* About1 = nullptr;
    // Tool bar.
    QToolButton* ToolButton14 = nullptr;
    QToolButton* ToolButton8 = nullptr;
    QToolButton* ToolButton2 = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* ToolButton5 = nullptr;
    QToolButton* ToolButton11 = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                     void (TfrmMaim::*command)(), const QKeySequence& key = {});
    QToolButton* addButton(const char* name, const QString& caption, const QString& hint,
                           const QIcon& icon, void (TfrmMaim::*command)());
    QMdiSubWindow* addChild(QWidget* child);

    // Routing helpers (maim_routing.cpp). A route runs `action` on the open
    // child window; the action answers whether it found its target. The window
    // comes to the front when the target was found and nothing failed.
    void routeTo(QWidget* child, const std::function<bool(QWidget&)>& action);
    void routeToTickets(const std::function<bool(QWidget&)>& action);
    void routeToStatistics(const std::function<bool(QWidget&)>& action);
    void showStatisticsPage(int index);

    QMdiArea* mdiArea_ = nullptr;
    MaimStatusBar* statusPanel_ = nullptr;
    HelpDesk* helpDesk_ = nullptr;
    std::string executableFolder_;
    bool shown_ = false;
};

extern TfrmMaim* frmMaim;
