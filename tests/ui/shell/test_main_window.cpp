/*
 * Drives a shown MainWindow over a fresh ProgramFolder, with a ScriptedPlatform that records
 * errors, messages, shown texts and opened pages, and checks what the frame does from start-up on.
 * start() builds the window, gives it the folder and shows it. As the first tests check, showing
 * it loads the game named in LotterySet.ini and opens the tickets and statistics children inside
 * the MDI area. Each test then acts through named menu items, tool buttons and keys, and reads the
 * outcome from the caption, the MDI area's current subwindow, appState() and the platform's
 * records. Closing a child only queues its deletion, so tests call settle() before counting
 * subwindows or checking a QPointer.
 */
#include "ui/shell/main_window.h"

#include "logic/core/errors.h"
#include "logic/games/game_folder.h"
#include "logic/stats/stats_pages.h"
#include "logic/tickets/play_ledger.h"
#include "support/controls.h"
#include "support/grab.h"
#include "support/modal_answer.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"
#include "support/statistics_controls.h"
#include "ui/shell/about_box.h"
#include "ui/shell/main_status_bar.h"
#include "ui/stats/graph_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/tickets/tickets_window.h"
#include "ui/widgets/command_action.h"
#include "ui/widgets/plays_notice.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs the deletions that closing windows left for the event loop.
void settle() {
    // processEvents() does not run deleteLater() requests posted at the current loop level, so
    // those are sent by type first. The later processEvents() then handles whatever the deletions
    // posted in turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Each child window's direct parent is its QMdiSubWindow. A null child, or a widget whose parent
// is not a subwindow, gives null.
QMdiSubWindow* frameOf(QWidget* child) {
    return child ? qobject_cast<QMdiSubWindow*>(child->parentWidget()) : nullptr;
}

// Converts the folder's std::string paths so they can be searched for in QString texts.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A command of the tickets window with a stand-in in place of the window's
// own; the window's action runs it inside the guard, as it runs its own.
CommandAction* standInCommand(TicketsWindow* tickets, const char* name,
                              std::function<void()> handler) {
    // The action is returned so a caller can rename it afterwards; one test does this to show the
    // menu items still reach it.
    auto* action = control<CommandAction>(*tickets, name);
    action->setCommand(std::move(handler));
    return action;
}

// Counts the close events a window receives.
class CloseCounter : public QObject {
public:
    // Each Close event adds one, because the bool comparison converts to 1 or 0; other events add
    // nothing.
    int closes = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        closes += event->type() == QEvent::Close;
        // Returning false lets the event go on, so the window still closes as it would without the
        // filter.
        return false;
    }
};

// Each test gets a new program folder with its store opened and no window until start() is called.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        // Without this, closing the main window in a test, as the close tool button does, would
        // quit the application that all tests share.
        QApplication::setQuitOnLastWindowClosed(false);
        folder.openStore();
    }
    ~MainWindowTest() override {
        // The window is destroyed before settle(), so its children's deferred deletions run here
        // and not during the next test.
        window.reset();
        settle();
    }

    MainWindow& start() {
        window = std::make_unique<MainWindow>();
        // The same directory is given twice; the first test checks that it becomes
        // appState().appDir and the base of the game folder.
        window->setFolders({folder.dir(), folder.dir()});
        window->show();
        return *window;
    }
    // The MDI area's current subwindow is the one in front, which most tests compare against a
    // child's frame.
    QMdiSubWindow* front() const { return window->findChild<QMdiArea*>()->currentSubWindow(); }

    ScriptedPlatform platform_;
    // The double space in the game name is kept on purpose: the game folder turns each space into
    // an underscore, giving New_York__Numbers/.
    ProgramFolder folder{"New York  Numbers", 3};
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, FirstShowLoadsTheGameAndOpensBothWindowsWithTicketsInFront) {
    MainWindow& w = start();
    // A maximised child window adds its caption, as in any MDI frame.
    EXPECT_EQ(w.windowTitle(),
              "Zarvento For R3O4 V5.0 --New York  Numbers - [Tickets and Filters]");
    EXPECT_EQ(appState().appDir, folder.dir());
    // Two spaces give two underscores, and the path ends in a slash under the program folder.
    EXPECT_EQ(gameFolderOf(appState()).folder(), folder.dir() + "New_York__Numbers/");
    ASSERT_TRUE(w.isOpen(ChildWindow::Tickets) && w.ticketsWindow());
    ASSERT_TRUE(w.isOpen(ChildWindow::Statistics) && w.statisticsWindow());
    EXPECT_EQ(w.findChild<QMdiArea*>()->subWindowList().size(), 2);
    // Tickets is in front and maximised, which is why the frame caption carries its title in
    // brackets.
    EXPECT_EQ(front(), frameOf(w.ticketsWindow()));
    EXPECT_TRUE(frameOf(w.ticketsWindow())->isMaximized());
    EXPECT_EQ(w.ticketsWindow()->windowTitle(), "Tickets and Filters");
    EXPECT_EQ(w.statisticsWindow()->windowTitle(), "Drawings Analyze Statistics");
    EXPECT_TRUE(platform_.errors().isEmpty());
    // The default frame size of 780 by 566 is checked, because a later test expects the size saved
    // at close to replace it.
    EXPECT_EQ(w.size(), QSize(780, 566));
}

TEST_F(MainWindowTest, WithoutSettingsFileTheDesignedCaptionStaysAndBothWindowsOpen) {
    // Without the settings file no game is loaded, so digitCount stays 0 and the caption has no
    // game part. Both windows still open and nothing is reported.
    folder.remove("LotterySet.ini");
    MainWindow& w = start();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V4.0 - [Tickets and Filters]");
    EXPECT_EQ(appState().digitCount, 0);
    EXPECT_TRUE(w.isOpen(ChildWindow::Tickets) && w.isOpen(ChildWindow::Statistics));
    EXPECT_TRUE(platform_.errors().isEmpty());
}

TEST_F(MainWindowTest, ShortSettingsFileShowsTheErrorAndOpensNoWindow) {
    // A file with only the name line is too short. The name still reaches the caption, exactly one
    // error is shown, and no subwindow is made.
    folder.write("LotterySet.ini", {"Only A Name"});
    MainWindow& w = start();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V5.0 --Only A Name");
    EXPECT_EQ(platform_.errors().size(), 1);
    EXPECT_FALSE(w.isOpen(ChildWindow::Tickets) || w.isOpen(ChildWindow::Statistics));
    EXPECT_TRUE(w.findChild<QMdiArea*>()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, SettingsNamingNoGameAreReportedAndTheFirstGameOpens) {
    // A name made of parent-directory steps is refused with one message. Demo Pick-3 opens
    // instead, and its folder becomes the game folder.
    folder.write("LotterySet.ini", {"../../../evil", "3"});
    MainWindow& w = start();
    ASSERT_EQ(platform_.messages().size(), 1);
    EXPECT_TRUE(platform_.messages()[0].contains("cannot be a game name"))
        << platform_.messages()[0].toStdString();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V5.0 --Demo Pick-3 - [Tickets and Filters]");
    EXPECT_EQ(gameFolderOf(appState()).folder(), folder.dir() + "Demo_Pick-3/");
    EXPECT_TRUE(w.isOpen(ChildWindow::Tickets) && w.isOpen(ChildWindow::Statistics));
}

TEST_F(MainWindowTest, ChoosingAnotherGameRenamesTheFrame) {
    MainWindow& w = start();
    // What "Select a Lottery" does on OK, with the child windows open or closed.
    folder.write("LotterySet.ini", {"Texas Pick 4", "4"});
    // loadLotterySet re-reads the settings. The caption is checked after the children close, so it
    // has no bracketed part; reopening tickets adds one back.
    w.loadLotterySet();
    w.closeAllWindows();
    settle();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V5.0 --Texas Pick 4");
    w.openTickets();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V5.0 --Texas Pick 4 - [Tickets and Filters]");
}

TEST_F(MainWindowTest, OpeningAnOpenWindowBringsItToTheFrontInsteadOfMakingAnother) {
    MainWindow& w = start();
    TicketsWindow* tickets = w.ticketsWindow();
    StatisticsWindow* statistics = w.statisticsWindow();
    // Both windows already exist, so each button must bring back the same object and leave the
    // count at two.
    control<QToolButton>(w, "ToolButton2")->click();
    EXPECT_EQ(w.statisticsWindow(), statistics);
    EXPECT_EQ(front(), frameOf(statistics));
    control<QToolButton>(w, "ToolButton1")->click();
    EXPECT_EQ(w.ticketsWindow(), tickets);
    EXPECT_EQ(front(), frameOf(tickets));
    EXPECT_EQ(w.findChild<QMdiArea*>()->subWindowList().size(), 2);
}

TEST_F(MainWindowTest, CloseAllClosesBothWindowsAndTicketsThenMakesANewOne) {
    MainWindow& w = start();
    QPointer<TicketsWindow> oldTickets = w.ticketsWindow();
    CloseCounter counter;
    w.ticketsWindow()->installEventFilter(&counter);
    // Only one close event reaches tickets, not a second one when its frame goes. The getters
    // return null at once, but the object lives until settle() runs the deferred deletion.
    control<QAction>(w, "CloseAllWindows1")->trigger();
    EXPECT_EQ(counter.closes, 1);
    EXPECT_FALSE(w.isOpen(ChildWindow::Tickets) || w.isOpen(ChildWindow::Statistics));
    EXPECT_EQ(w.ticketsWindow(), nullptr);
    EXPECT_EQ(w.statisticsWindow(), nullptr);
    settle();
    EXPECT_TRUE(oldTickets.isNull());
    EXPECT_TRUE(w.findChild<QMdiArea*>()->subWindowList().isEmpty());

    // Only a new tickets window is made; statistics does not come back with it.
    control<QToolButton>(w, "ToolButton1")->click();
    ASSERT_TRUE(w.isOpen(ChildWindow::Tickets) && w.ticketsWindow());
    EXPECT_EQ(w.findChild<QMdiArea*>()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, ClosingAChildByItselfDestroysItsFrameToo) {
    MainWindow& w = start();
    // Closing the child itself, not its frame, must still remove the frame after settle(), leaving
    // only the statistics subwindow.
    w.ticketsWindow()->close();
    EXPECT_FALSE(w.isOpen(ChildWindow::Tickets));
    settle();
    EXPECT_EQ(w.findChild<QMdiArea*>()->subWindowList().size(), 1);
}

// Every window is in reach of a key, and every item of a closed window opens
// it and runs.
TEST_F(MainWindowTest, EveryWindowAndItemIsInReachOfAKeyWhenClosed) {
    // The frame must be the active window before QTest::keySequence can reach its shortcuts.
    MainWindow& w = start();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Each item must stay enabled while its window is closed, because triggering it is how that
    // window opens.
    const QList<QAction*> items = {control<QAction>(w, "Builder1"),
                                   control<QAction>(w, "Filters1"),
                                   control<QAction>(w, "CheckforWinningTickets1"),
                                   control<QAction>(w, "AddToFilters1"),
                                   control<QAction>(w, "SaveAs1"),
                                   control<QAction>(w, "Prints1"),
                                   control<QAction>(w, "Numberdistribute1"),
                                   control<QAction>(w, "BaseAnalyze1"),
                                   control<QAction>(w, "ACAnalyze1"),
                                   control<QAction>(w, "NumberFrequency1"),
                                   control<QAction>(w, "Pairs1"),
                                   control<QAction>(w, "Boxes1"),
                                   control<QAction>(w, "Sums1"),
                                   control<QAction>(w, "ShowAnalyzeChart1")};
    // Ctrl+T, F5 and F9 all lead to tickets, and Ctrl+Shift+A leads to statistics.
    struct Key {
        QKeySequence key;
        ChildWindow window;
    } keys[] = {{QKeySequence("Ctrl+T"), ChildWindow::Tickets},
                {QKeySequence("Ctrl+Shift+A"), ChildWindow::Statistics},
                {QKeySequence(Qt::Key_F5), ChildWindow::Tickets},
                {QKeySequence(Qt::Key_F9), ChildWindow::Tickets}};
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key.toString().toStdString());
        // Each key is tried from a frame with no children, so it is opening that is tested, not
        // bringing to the front.
        w.closeAllWindows();
        settle();
        for (QAction* item : items)
            EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        QTest::keySequence(&w, k.key);
        EXPECT_TRUE(w.isOpen(k.window));
        // The opened window must be the current subwindow, not merely exist.
        EXPECT_EQ(front()->widget(), w.openWindow(k.window));
    }

    w.closeAllWindows();
    // The graph window lives outside the MDI area, so only its visibility is checked; Ctrl+Shift+G
    // shows it even with no child open.
    EXPECT_FALSE(w.graphWindow().isVisible());
    QTest::keySequence(&w, QKeySequence("Ctrl+Shift+G"));
    EXPECT_TRUE(w.graphWindow().isVisible());
    w.closeAllWindows(); // the graph goes with the windows that made it
    EXPECT_FALSE(w.graphWindow().isVisible());
}

TEST_F(MainWindowTest, TicketsItemsRunTheirTargetAndBringTheWindowToTheFront) {
    MainWindow& w = start();
    // Each named tickets command is replaced by a handler that records its name, so the test can
    // see which command a menu item ran.
    QStringList ran;
    for (const char* name : {"BuildTickets", "RunFilters", "LoadFilters", "SaveFilters", "Print1"})
        standInCommand(w.ticketsWindow(), name, [&ran, name] { ran << name; });

    // Each menu item's object name is paired with the command it must run.
    const std::pair<QAction*, QString> routes[] = {
        {control<QAction>(w, "Builder1"), "BuildTickets"},
        {control<QAction>(w, "Filters1"), "RunFilters"},
        {control<QAction>(w, "AddToFilters1"), "LoadFilters"},
        {control<QAction>(w, "SaveAs1"), "SaveFilters"},
        {control<QAction>(w, "Prints1"), "Print1"},
    };
    for (const auto& [item, target] : routes) {
        ran.clear();
        // Statistics is put in front before each item, so every trigger must bring tickets forward
        // by itself.
        w.bringToFront(w.statisticsWindow());
        item->trigger();
        // Exactly one command ran, and it was the expected one.
        EXPECT_EQ(ran, QStringList{target});
        EXPECT_EQ(front(), frameOf(w.ticketsWindow())) << target.toStdString();
    }

    w.bringToFront(w.statisticsWindow());
    // This item runs no command; it switches the tickets page control to the CheckWinng page.
    control<QAction>(w, "CheckforWinningTickets1")->trigger();
    TicketsWindow* tickets = w.ticketsWindow();
    EXPECT_EQ(tickets->findChild<QTabWidget*>("LMDPageControl")->currentWidget(),
              tickets->findChild<QWidget*>("CheckWinng"));
    EXPECT_EQ(front(), frameOf(w.ticketsWindow()));
    EXPECT_TRUE(platform_.errors().isEmpty());
}

TEST_F(MainWindowTest, ItemsReachTheirControlsWhateverTheirNames) {
    MainWindow& w = start();
    QStringList ran;
    for (const char* name : {"BuildTickets", "RunFilters", "LoadFilters", "SaveFilters", "Print1"})
        standInCommand(w.ticketsWindow(), name, [&ran, name] {
            ran << name;
        })->setObjectName(QString(name) + "Renamed");
    w.bringToFront(w.statisticsWindow());
    for (QAction* item : {control<QAction>(w, "Builder1"), control<QAction>(w, "Filters1"),
                          control<QAction>(w, "AddToFilters1"), control<QAction>(w, "SaveAs1"),
                          control<QAction>(w, "Prints1")})
        item->trigger();
    EXPECT_EQ(ran,
              (QStringList{"BuildTickets", "RunFilters", "LoadFilters", "SaveFilters", "Print1"}));
    EXPECT_EQ(front(), frameOf(w.ticketsWindow()));
    EXPECT_TRUE(platform_.errors().isEmpty());
}

TEST_F(MainWindowTest, AFailingRoutedActionLeavesTheWindowBehind) {
    MainWindow& w = start();
    // The thrown FileError's message must be the only error reported. Statistics must stay in
    // front, so a failing command does not bring tickets forward.
    standInCommand(w.ticketsWindow(), "RunFilters",
                   [] { throw FileError("cannot read Tickets.Tkt"); });
    w.bringToFront(w.statisticsWindow());
    control<QAction>(w, "Filters1")->trigger();
    EXPECT_EQ(platform_.errors(), QStringList{"cannot read Tickets.Tkt"});
    EXPECT_EQ(front(), frameOf(w.statisticsWindow()));
}

TEST_F(MainWindowTest, StatisticsItemsSelectTheirPageAndBringTheWindowToTheFront) {
    MainWindow& w = start();
    // Each statistics item is paired with the page kind it must select; the window reports this
    // through currentPage(), not through tab indexes.
    const std::pair<QAction*, StatsPageKind> pages[] = {
        {control<QAction>(w, "BaseAnalyze1"), StatsPageKind::Base},
        {control<QAction>(w, "ACAnalyze1"), StatsPageKind::AC},
        {control<QAction>(w, "NumberFrequency1"), StatsPageKind::Frequency},
        {control<QAction>(w, "Pairs1"), StatsPageKind::Pairs},
        {control<QAction>(w, "Sums1"), StatsPageKind::Sums},
        {control<QAction>(w, "Boxes1"), StatsPageKind::Boxes},
        {control<QAction>(w, "Numberdistribute1"), StatsPageKind::Distribution}};
    for (const auto& [item, page] : pages) {
        // Tickets is put in front each time, so the item itself must bring statistics forward.
        w.bringToFront(w.ticketsWindow());
        item->trigger();
        EXPECT_EQ(w.statisticsWindow()->currentPage(), page);
        // The page kind is printed as an int to name the failing pair.
        EXPECT_EQ(front(), frameOf(w.statisticsWindow())) << int(page);
    }
    // On "Number Distribute" there is no graph: only to the front.
    w.bringToFront(w.ticketsWindow());
    control<QAction>(w, "ShowAnalyzeChart1")->trigger();
    EXPECT_EQ(statsControls::pages(*w.statisticsWindow())->currentIndex(), 0);
    EXPECT_EQ(front(), frameOf(w.statisticsWindow()));
}

TEST_F(MainWindowTest, HelpNamesAMissingManualAndDrawingsUpdateNeedsAResultsSource) {
    MainWindow& w = start();
    // The count is taken here so that only what Help adds is checked.
    const size_t before = platform_.shown.size();
    control<QAction>(w, "Help1")->trigger(); // this program folder has no manual
    ASSERT_EQ(platform_.shown.size(), before + 1);
    // The text must name the missing manual's path under the program folder, and nothing may be
    // opened.
    EXPECT_TRUE(platform_.shown.back().text.contains(qs(folder.dir() + "manual/index.html")));
    EXPECT_TRUE(platform_.opened.isEmpty());

    // The item follows the sources file each time the menu opens.
    emit control<QMenu>(w, "Help2")->aboutToShow();
    EXPECT_FALSE(control<QAction>(w, "Letterydrawingsonlineupdate1")->isEnabled());
    // The game name and a file URL are joined by a bar. The file URL points nowhere, so the fetch
    // fails without any network.
    folder.write("Result Sources.ini", {"New York  Numbers | file:///nowhere/results.csv"});
    emit control<QMenu>(w, "Help2")->aboutToShow();
    EXPECT_TRUE(control<QAction>(w, "Letterydrawingsonlineupdate1")->isEnabled());

    // It closes the windows, as Edit Drawings does, and a failed fetch says why.
    CloseCounter counter;
    w.ticketsWindow()->installEventFilter(&counter);
    // Called directly, it closes the children (one close event reaches tickets) and leaves the
    // frame shown. The failure text quotes the URL and says nothing was written.
    w.updateDrawingsOnline();
    EXPECT_EQ(counter.closes, 1);
    EXPECT_TRUE(w.isVisible());
    ASSERT_FALSE(platform_.errors().isEmpty());
    EXPECT_EQ(platform_.errors().last(),
              "Cannot fetch \"file:///nowhere/results.csv\": there is no such file. Nothing was "
              "written.");
    EXPECT_TRUE(platform_.opened.isEmpty());
}

TEST_F(MainWindowTest, ClosingTheMainWindowRunsTheChildrensCloseHandlingFirst) {
    MainWindow& w = start();
    CloseCounter tickets;
    CloseCounter statistics;
    w.ticketsWindow()->installEventFilter(&tickets);
    w.statisticsWindow()->installEventFilter(&statistics);
    // ToolButton11 closes the frame: each child receives exactly one close event, and neither
    // counts as open afterwards.
    control<QToolButton>(w, "ToolButton11")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(tickets.closes, 1);
    EXPECT_EQ(statistics.closes, 1);
    EXPECT_FALSE(w.isOpen(ChildWindow::Tickets) || w.isOpen(ChildWindow::Statistics));
}

// Edit Drawings closes the windows before its dialog; Select a Lottery only
// when a game is chosen, and closing it leaves them as they were.
TEST_F(MainWindowTest, DrawingsClosesTheChildWindowsBeforeItsDialogLotteryOnlyOnAChoice) {
    MainWindow& w = start();
    // ToolButton14 is Select a Lottery and ToolButton8 is Edit Drawings, as the lottery flag below
    // relies on.
    for (QToolButton* button :
         {control<QToolButton>(w, "ToolButton14"), control<QToolButton>(w, "ToolButton8")}) {
        // Both children are reopened on each pass, because the Edit Drawings pass closes them.
        w.openTickets();
        w.openStatistics();
        QString dialog;
        bool childOpen = true;
        // The zero-delay timer fires inside the dialog's own modal loop. It records the dialog's
        // title and whether the children are still open at that moment, then closes the dialog as
        // a cancel.
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            dialog = modal ? modal->windowTitle() : QString();
            childOpen = w.isOpen(ChildWindow::Tickets) || w.isOpen(ChildWindow::Statistics);
            if (modal)
                modal->close();
        });
        button->click();
        const bool lottery = button == control<QToolButton>(w, "ToolButton14");
        EXPECT_FALSE(dialog.isEmpty()) << button->text().toStdString();
        EXPECT_EQ(childOpen, lottery);
        settle();
        // Cancelled Select a Lottery leaves both subwindows; Edit Drawings has removed both once
        // the deletions settle.
        EXPECT_EQ(w.findChild<QMdiArea*>()->subWindowList().size(), lottery ? 2 : 0);
    }
}

// A window larger than the space the frame has left for it can be scrolled to,
// never cut off.
TEST_F(MainWindowTest, AChildLargerThanTheFrameScrolls) {
    MainWindow& w = start();
    // 640 by 420 leaves less room than the tickets window needs, so both scroll bars must appear.
    w.resize(640, 420);
    settle();
    QMdiArea* area = w.findChild<QMdiArea*>();
    QMdiSubWindow* frame = front();
    ASSERT_NE(frame, nullptr);
    const QSize room = area->viewport()->size();
    const QSize needed = frame->size();
    // The tickets window needs more than a small frame leaves it.
    ASSERT_GT(needed.width(), room.width());
    ASSERT_GT(needed.height(), room.height());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    // Scrolled to the end, its far edge is in view.
    EXPECT_GE(area->horizontalScrollBar()->maximum(), needed.width() - area->viewport()->width());
    EXPECT_GE(area->verticalScrollBar()->maximum(), needed.height() - area->viewport()->height());
    grabIfAsked(&w, "main_small");
}

TEST_F(MainWindowTest, OpensWhereItWasClosed) {
    {
        MainWindow& w = start();
        w.resize(700, 520);
        w.move(40, 30);
        // The size and position at close must come back on the next start from the same folder.
        w.close();
    }
    // Destroying and settling makes the second window a new object, not the first one shown again.
    window.reset();
    settle();
    MainWindow& again = start();
    EXPECT_EQ(again.size(), QSize(700, 520));
    EXPECT_EQ(again.pos(), QPoint(40, 30));
}

TEST_F(MainWindowTest, StatusBarShowsTheHintAndTheClock) {
    MainWindow& w = start();
    MainStatusBar* bar = w.findChild<MainStatusBar*>();
    EXPECT_EQ(control<QLabel>(*bar, "HintLabel")->text(), "Zarvento For R3O4");
    // A QStatusTipEvent carrying the button's tip acts like hovering over it. The bar must put the
    // tip in HintLabel and leave its message area empty.
    QStatusTipEvent hint(control<QToolButton>(w, "ToolButton2")->statusTip());
    QApplication::sendEvent(control<QToolButton>(w, "ToolButton2"), &hint);
    EXPECT_EQ(control<QLabel>(*bar, "HintLabel")->text(), "Analyze Drawings");
    EXPECT_TRUE(bar->currentMessage().isEmpty()) << "the hint must not cover the indicators";
    // An empty tip must restore the default hint.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(&w, &none);
    EXPECT_EQ(control<QLabel>(*bar, "HintLabel")->text(), "Zarvento For R3O4");

    // The scripted clock sets the time the bar reads; refresh() writes it as month/day/year, two
    // spaces, then 24-hour time.
    platform_.clock = QDateTime(QDate(2027, 3, 4), QTime(17, 5, 9));
    bar->refresh();
    EXPECT_EQ(control<QLabel>(*bar, "ClockLabel")->text(), "03/04/2027  17:05:09");
    EXPECT_TRUE(control<QLabel>(*bar, "CapsLabel")->text().startsWith("Caps:"));
}

TEST_F(MainWindowTest, AboutBoxIsMadeOnceAndShownAgain) {
    MainWindow& w = start();
    QList<QWidget*> shown;
    // On each of two rounds, the single-shot runs inside the modal about box, records it and
    // presses OK to end it.
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, [&] {
            shown << QApplication::activeModalWidget();
            control<QPushButton>(w.aboutBox(), "OKButton")->click();
        });
        control<QAction>(w, "About1")->trigger();
    }
    ASSERT_EQ(shown.size(), 2);
    // Both rounds saw the same object, so the box is built once and shown again.
    EXPECT_EQ(shown[0], &w.aboutBox());
    EXPECT_EQ(shown[1], &w.aboutBox());
    EXPECT_EQ(w.aboutBox().windowTitle(), "About Zarvento For R3O4");
    EXPECT_EQ(control<QLabel>(w.aboutBox(), "Version")->text(), "Version:4.0");
}

} // namespace

TEST_F(MainWindowTest, AnOnlineUpdateChecksThePlaysAndTheLineOpensThePlaysWindow) {
    // One drawing in the history, and a local CSV holding the next drawing as 456.
    folder.setHistory({"12/10/2026 1 1 1"});
    folder.write("results.csv", {"12/11/2026,456"});
    const QUrl results = QUrl::fromLocalFile(QString::fromStdString(folder.path("results.csv")));
    // The sources line carries the CSV as an encoded file URL, so the online update reads it from
    // disk.
    folder.write("Result Sources.ini",
                 {"New York  Numbers | " + results.toString(QUrl::FullyEncoded).toStdString()});
    MainWindow& w = start();
    // A straight play on ticket 4 5 6, which the fetched drawing 456 matches.
    SavedPlay straight;
    straight.saved = QDate(2026, 12, 10);
    straight.wager = Wager::Straight;
    straight.cover = {PlaySpan::Next,   1, DrawingPlace{QDate(2026, 12, 10), 1}, {}, {},
                      DrawChoice::Whole};
    straight.tickets = {"4 5 6"};
    addPlay(gameFolderOf(appState()).plays(), 3, straight);
    // The plays notice stays hidden until a play has been checked.
    EXPECT_FALSE(w.findChild<MainStatusBar*>()->findChild<PlaysNotice*>()->isVisible());

    // The importer's preview comes up once the file is read; Import merges.
    QTimer poll;
    // The importer's preview appears only after the file is read, inside updateDrawingsOnline's
    // own event loop. A 10 ms poll waits for it, then presses Import once and stops.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (auto* import = d ? d->findChild<QPushButton*>("ImportButton") : nullptr) {
            poll.stop();
            import->click();
        }
    });
    poll.start(10);
    w.updateDrawingsOnline();
    poll.stop();
    // The CSV row is merged into the history with its digits spaced out. If not, the recorded
    // errors are printed to show why.
    ASSERT_EQ(folder.read(folder.historyRelative()).back(), "12/11/2026 4 5 6")
        << platform_.errors().join("\n").toStdString();
    EXPECT_TRUE(w.findChild<MainStatusBar*>()->findChild<PlaysNotice*>()->isVisible());
    // The tooltip counts the checked plays and wins and names the wager; the prize is shown as not
    // known.
    EXPECT_EQ(
        control<QLabel>(*w.findChild<MainStatusBar*>()->findChild<PlaysNotice*>(), "PlaysLine")
            ->toolTip(),
        "1 play checked on 12/11/2026: 1 win, Straight, prize not known");
    grabIfAsked(&w, "main_window_plays_line");
    QString title;
    // The first callback clicks the notice's button, and the second receives the dialog that comes
    // up; its object name identifies the plays window.
    answerModal<QDialog>(
        [&] {
            control<QPushButton>(*w.findChild<MainStatusBar*>()->findChild<PlaysNotice*>(),
                                 "PlaysButton")
                ->click();
        },
        [&](QDialog* d) { title = d->objectName(); });
    EXPECT_EQ(title, "PlaysWindow");
    EXPECT_EQ(control<QAction>(w, "Plays1")->text(), "Plays...");
}
