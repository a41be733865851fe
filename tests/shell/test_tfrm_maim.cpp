/*
 * Tests the main MDI frame. The first show loads the game settings file, builds the caption and
 * opens the tickets and statistics windows. Other tests cover bringing an open window forward
 * instead of making another, closing one or all children, and enabling menu items only while their
 * window is open. They also cover routing items to the child's buttons and pages, opening help and
 * the drawings updater, the status bar, and the about box. The fixture holds a program folder, a
 * scripted platform that records errors, messages and opened files and supplies the clock, and the
 * frame. Closed windows are deleted later, so tests call settle before counting what is left.
 */
#include "shell/tfrm_maim.h"

#include "core/errors.h"
#include "shell/maim_status_bar.h"
#include "shell/tfrm_about.h"
#include "stats/tfrm_analyze.h"
#include "support/program_folder.h"
#include "support/scripted_platform.h"
#include "tickets/tfrm_tickets.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs the deletions that closing windows left for the event loop.
void settle() {
    // Objects released with deleteLater are deleted only when their DeferredDelete events are sent
    // here. processEvents then handles whatever those deletions post.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A child placed in the MDI area has its QMdiSubWindow frame as parent. A null child, or a parent
// of any other type, gives null.
QMdiSubWindow* frameOf(QWidget* child) {
    return child ? qobject_cast<QMdiSubWindow*>(child->parentWidget()) : nullptr;
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A button of the tickets window, as its own code wires it: the handler runs
// inside the guard.
QPushButton* addTicketsButton(const char* name, std::function<void()> handler) {
    // A stand-in replaces the window's own control of that name.
    delete frmTickets->findChild<QAbstractButton*>(name);
    auto* button = new QPushButton(name, frmTickets->TicketsSheet);
    button->setObjectName(name);
    // Running the handler through guarded lets a throwing handler end up as a reported error, as
    // AFailingRoutedActionLeavesTheWindowBehind expects.
    QObject::connect(button, &QPushButton::clicked, [handler] { guarded(handler); });
    return button;
}

// Counts the close events a window receives.
class CloseCounter : public QObject {
public:
    int closes = 0;
    // Adds 1 for each Close event and returns false, so the close still reaches the window.
    bool eventFilter(QObject*, QEvent* event) override {
        closes += event->type() == QEvent::Close;
        return false;
    }
};

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() {
        // Keeps the application from quitting when a test closes the last visible window.
        QApplication::setQuitOnLastWindowClosed(false);
        folder.openStore();
    }
    // The frame and its children are destroyed and their deferred deletions run while the folder
    // and the platform still exist. Those members are destroyed after this body.
    ~MainWindowTest() override {
        window.reset();
        settle();
    }

    // The folder is set before show because the first show loads the game from it.
    TfrmMaim& start() {
        window = std::make_unique<TfrmMaim>();
        window->setExecutableFolder(folder.dir());
        window->show();
        return *window;
    }
    QMdiSubWindow* front() const { return window->mdiArea()->currentSubWindow(); }

    ScriptedPlatform platform_;
    // The game name contains two spaces. Each becomes an underscore in the game folder name, as
    // the first test checks.
    ProgramFolder folder{"New York  Numbers", 3};
    std::unique_ptr<TfrmMaim> window;
};

TEST_F(MainWindowTest, FirstShowLoadsTheGameAndOpensBothWindowsWithTicketsInFront) {
    TfrmMaim& w = start();
    EXPECT_EQ(frmMaim, &w);
    // A maximised child window adds its caption, as in any MDI frame.
    EXPECT_EQ(w.windowTitle(),
              "Zarvento For R3O4 V5.0 --New York  Numbers - [Tickets and Filters]");
    EXPECT_EQ(appState().AppDir, folder.dir());
    EXPECT_EQ(appState().GameDir, folder.dir() + "New_York__Numbers/");
    ASSERT_TRUE(TicketsWindowOpen && frmTickets);
    ASSERT_TRUE(StatisticsWindowOpen && frmAnalyze);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 2);
    // Tickets is made last, or brought forward, so it is the current window and is shown
    // maximised.
    EXPECT_EQ(front(), frameOf(frmTickets));
    EXPECT_TRUE(frameOf(frmTickets)->isMaximized());
    EXPECT_EQ(frmTickets->windowTitle(), "Tickets and Filters");
    EXPECT_EQ(frmAnalyze->windowTitle(), "Drawings Analyze Statistics");
    EXPECT_TRUE(platform_.errors().isEmpty());
    // The frame keeps its designed size on first show.
    EXPECT_EQ(w.size(), QSize(780, 566));
}

TEST_F(MainWindowTest, WithoutSettingsFileTheDesignedCaptionStaysAndBothWindowsOpen) {
    // With no settings file the designed caption stays and the digit count is 0, yet both windows
    // still open and no error is shown.
    folder.remove("LotterySet.ini");
    TfrmMaim& w = start();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V4.0 - [Tickets and Filters]");
    EXPECT_EQ(appState().DigitCount, 0);
    EXPECT_TRUE(TicketsWindowOpen && StatisticsWindowOpen);
    EXPECT_TRUE(platform_.errors().isEmpty());
}

TEST_F(MainWindowTest, ShortSettingsFileShowsTheErrorAndOpensNoWindow) {
    // A settings file of one line puts that name in the caption, shows one error and opens no
    // child window.
    folder.write("LotterySet.ini", {"Only A Name"});
    TfrmMaim& w = start();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V5.0 --Only A Name");
    EXPECT_EQ(platform_.errors().size(), 1);
    EXPECT_FALSE(TicketsWindowOpen || StatisticsWindowOpen);
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, SettingsNamingNoGameAreReportedAndTheFirstGameOpens) {
    // A name made of parent-folder steps is refused with a message, and the first game in the
    // program folder opens instead.
    folder.write("LotterySet.ini", {"../../../evil", "3"});
    TfrmMaim& w = start();
    ASSERT_EQ(platform_.messages().size(), 1);
    EXPECT_TRUE(platform_.messages()[0].contains("cannot be a game name")) << platform_.messages()[0].toStdString();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V5.0 --Demo Pick-3 - [Tickets and Filters]");
    EXPECT_EQ(appState().GameDir, folder.dir() + "Demo_Pick-3/");
    EXPECT_TRUE(TicketsWindowOpen && StatisticsWindowOpen);
}

TEST_F(MainWindowTest, ChoosingAnotherGameRenamesTheFrame) {
    TfrmMaim& w = start();
    // What "Select a Lottery" does on OK, with the child windows open or closed.
    folder.write("LotterySet.ini", {"Texas Pick 4", "4"});
    // Loading the new settings renames the frame. The child part of the caption goes when all
    // windows close and comes back when tickets reopens.
    w.LoadLotterySet();
    w.CloseAllWindows1Click();
    settle();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V5.0 --Texas Pick 4");
    w.ToolButton1Click();
    EXPECT_EQ(w.windowTitle(), "Zarvento For R3O4 V5.0 --Texas Pick 4 - [Tickets and Filters]");
}

TEST_F(MainWindowTest, OpeningAnOpenWindowBringsItToTheFrontInsteadOfMakingAnother) {
    TfrmMaim& w = start();
    TfrmTickets* tickets = frmTickets;
    TfrmAnalyze* statistics = frmAnalyze;
    // Clicking for a window that is open brings that same window forward; the global pointers are
    // unchanged and no third frame appears.
    w.ToolButton2->click();
    EXPECT_EQ(frmAnalyze, statistics);
    EXPECT_EQ(front(), frameOf(statistics));
    w.ToolButton1->click();
    EXPECT_EQ(frmTickets, tickets);
    EXPECT_EQ(front(), frameOf(tickets));
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 2);
}

TEST_F(MainWindowTest, CloseAllClosesBothWindowsAndTicketsThenMakesANewOne) {
    TfrmMaim& w = start();
    QPointer<TfrmTickets> oldTickets = frmTickets;
    CloseCounter counter;
    frmTickets->installEventFilter(&counter);
    w.CloseAllWindows1->trigger();
    // The tickets window gets exactly one close event. The open flags and global pointers clear at
    // once, but the widgets stay until settle.
    EXPECT_EQ(counter.closes, 1);
    EXPECT_FALSE(TicketsWindowOpen || StatisticsWindowOpen);
    EXPECT_EQ(frmTickets, nullptr);
    EXPECT_EQ(frmAnalyze, nullptr);
    settle();
    EXPECT_TRUE(oldTickets.isNull());
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());

    w.ToolButton1->click();
    ASSERT_TRUE(TicketsWindowOpen && frmTickets);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, ClosingAChildByItselfDestroysItsFrameToo) {
    TfrmMaim& w = start();
    // Closing the child widget itself also takes its frame, leaving only the statistics frame.
    frmTickets->close();
    EXPECT_FALSE(TicketsWindowOpen);
    settle();
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, RoutedItemsAreEnabledExactlyWhileTheirWindowIsOpen) {
    TfrmMaim& w = start();
    const QList<QAction*> ticketsItems = {w.Builder1,      w.Filters1, w.CheckforWinningTickets1,
                                          w.AddToFilters1, w.SaveAs1,  w.Prints1};
    const QList<QAction*> statisticsItems = {w.Numberdistribute1, w.BaseAnalyze1, w.ACAnalyze1,
                                             w.NumberFrequency1, w.ShowAnalyzeChart1};
    // Each state is checked twice: once right away, so shortcuts see it before any menu opens, and
    // again after both menus signal aboutToShow.
    auto expectEnabled = [&](bool tickets, bool statistics, const char* when) {
        // Right at once (for the shortcuts) and when the menus open.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                emit w.TicketsMenu->aboutToShow();
                emit w.StatisticsMenu->aboutToShow();
            }
            for (QAction* item : ticketsItems)
                EXPECT_EQ(item->isEnabled(), tickets)
                    << when << " " << item->objectName().toStdString();
            for (QAction* item : statisticsItems)
                EXPECT_EQ(item->isEnabled(), statistics)
                    << when << " " << item->objectName().toStdString();
        }
    };
    expectEnabled(true, true, "both open");
    frameOf(frmTickets)->close();
    settle();
    expectEnabled(false, true, "tickets closed");
    frameOf(frmAnalyze)->close();
    settle();
    expectEnabled(false, false, "both closed");
    w.ToolButton1Click();
    expectEnabled(true, false, "tickets reopened");

    // The online drawings update item stays disabled. Items that need no child window stay enabled
    // throughout.
    EXPECT_FALSE(w.Letterydrawingsonlineupdate1->isEnabled());
    for (QAction* item : {w.LotteryN, w.DrawsN, w.N2, w.CloseWindows1, w.CloseAllWindows1, w.Help1,
                          w.Softwareonlineupdate1, w.WebSite1, w.About1})
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
}

TEST_F(MainWindowTest, ShortcutOfAClosedWindowsItemDoesNothing) {
    TfrmMaim& w = start();
    // Key clicks reach shortcuts only when the frame is the active window.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    int builds = 0;
    addTicketsButton("LMDTextButton19", [&] { ++builds; });
    QSignalSpy triggered(w.Builder1, &QAction::triggered);

    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_EQ(builds, 1);
    frameOf(frmTickets)->close();
    settle();
    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_EQ(triggered.count(), 1);
}

TEST_F(MainWindowTest, TicketsItemsRunTheirTargetAndBringTheWindowToTheFront) {
    TfrmMaim& w = start();
    QStringList ran;
    for (const char* name :
         {"LMDTextButton19", "LMDTextButton9", "LMDTextButton8", "LMDTextButton7"})
        addTicketsButton(name, [&ran, name] { ran << name; });
    // Print1 is an action of the tickets window, not a button, and is found by its object name.
    auto* print = new QAction("Print", frmTickets);
    print->setObjectName("Print1");
    frmTickets->addAction(print);
    QObject::connect(print, &QAction::triggered, [&] { ran << "Print1"; });

    const std::pair<QAction*, QString> routes[] = {
        {w.Builder1, "LMDTextButton19"},
        {w.Filters1, "LMDTextButton9"},
        {w.AddToFilters1, "LMDTextButton8"},
        {w.SaveAs1, "LMDTextButton7"},
        {w.Prints1, "Print1"},
    };
    for (const auto& [item, target] : routes) {
        ran.clear();
        // Statistics goes in front each time, so every item has to bring tickets forward itself.
        w.bringToFront(frmAnalyze);
        item->trigger();
        EXPECT_EQ(ran, QStringList{target});
        EXPECT_EQ(front(), frameOf(frmTickets)) << target.toStdString();
    }

    w.bringToFront(frmAnalyze);
    w.CheckforWinningTickets1->trigger();
    // Check for winning tickets selects the CheckWinng page rather than pressing a button.
    EXPECT_EQ(frmTickets->LMDPageControl->currentWidget(), frmTickets->CheckWinng);
    EXPECT_EQ(front(), frameOf(frmTickets));
    EXPECT_TRUE(platform_.errors().isEmpty());
}

TEST_F(MainWindowTest, RoutingToAMissingControlDoesNothing) {
    TfrmMaim& w = start();
    // With the targets deleted, the items do nothing at all: statistics stays in front and no
    // error is reported.
    for (const char* name : {"LMDTextButton19", "LMDTextButton9", "LMDTextButton8", "LMDTextButton7"})
        delete frmTickets->findChild<QAbstractButton*>(name);
    delete frmTickets->findChild<QAction*>("Print1");
    w.bringToFront(frmAnalyze);
    for (QAction* item : {w.Builder1, w.Filters1, w.AddToFilters1, w.SaveAs1, w.Prints1})
        item->trigger();
    EXPECT_EQ(front(), frameOf(frmAnalyze));
    EXPECT_TRUE(platform_.errors().isEmpty());
}

TEST_F(MainWindowTest, AFailingRoutedActionLeavesTheWindowBehind) {
    TfrmMaim& w = start();
    // When the target throws, its message is shown as an error and the tickets window is not
    // brought forward.
    addTicketsButton("LMDTextButton9", [] { throw FileError("cannot read Tickets.Tkt"); });
    w.bringToFront(frmAnalyze);
    w.Filters1->trigger();
    EXPECT_EQ(platform_.errors(), QStringList{"cannot read Tickets.Tkt"});
    EXPECT_EQ(front(), frameOf(frmAnalyze));
}

TEST_F(MainWindowTest, StatisticsItemsSelectTheirPageAndBringTheWindowToTheFront) {
    TfrmMaim& w = start();
    // Each item selects its page index in the statistics page control. Tickets is put in front
    // first, so the item has to bring statistics forward.
    const std::pair<QAction*, int> pages[] = {
        {w.BaseAnalyze1, 1}, {w.ACAnalyze1, 2}, {w.NumberFrequency1, 3}, {w.Numberdistribute1, 0}};
    for (const auto& [item, page] : pages) {
        w.bringToFront(frmTickets);
        item->trigger();
        EXPECT_EQ(frmAnalyze->LMDPageControl->currentIndex(), page);
        EXPECT_EQ(front(), frameOf(frmAnalyze)) << page;
    }
    // On "Number Distribute" there is no graph: only to the front.
    w.bringToFront(frmTickets);
    // On page 0 the chart item only brings the window forward and leaves the page as it is.
    w.ShowAnalyzeChart1->trigger();
    EXPECT_EQ(frmAnalyze->LMDPageControl->currentIndex(), 0);
    EXPECT_EQ(front(), frameOf(frmAnalyze));
}

TEST_F(MainWindowTest, HelpAndDrawingsUpdateOpenTheirFilesInTheProgramFolder) {
    TfrmMaim& w = start();
    // Help opens its file from the program folder, not from the game folder.
    w.Help1->trigger();
    EXPECT_EQ(platform_.opened, QStringList{qs(folder.dir() + "ZarventoR3O4Help.chm")});

    CloseCounter counter;
    frmTickets->installEventFilter(&counter);
    // The drawings update closes the children, with one close event on tickets, hides the frame
    // and opens the updater from the program folder.
    w.Letterydrawingsonlineupdate1Click();
    EXPECT_EQ(counter.closes, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(platform_.opened.last(), qs(folder.dir() + "data update.exe"));
}

TEST_F(MainWindowTest, ClosingTheMainWindowRunsTheChildrensCloseHandlingFirst) {
    TfrmMaim& w = start();
    CloseCounter tickets;
    CloseCounter statistics;
    frmTickets->installEventFilter(&tickets);
    frmAnalyze->installEventFilter(&statistics);
    // Closing the frame sends each child one close event before the frame hides.
    w.ToolButton11->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(tickets.closes, 1);
    EXPECT_EQ(statistics.closes, 1);
    EXPECT_FALSE(TicketsWindowOpen || StatisticsWindowOpen);
}

TEST_F(MainWindowTest, LotteryAndDrawingsCloseTheChildWindowsBeforeTheirDialog) {
    TfrmMaim& w = start();
    // Both windows are reopened each round. The zero-delay timer runs inside the dialog's modal
    // loop: it records the dialog's title and whether any child was still open, then closes the
    // dialog so that click returns.
    for (QToolButton* button : {w.ToolButton14, w.ToolButton8}) {
        w.ToolButton1Click();
        w.ToolButton2Click();
        QString dialog;
        bool childOpen = true;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            dialog = modal ? modal->windowTitle() : QString();
            childOpen = TicketsWindowOpen || StatisticsWindowOpen;
            if (modal)
                modal->close();
        });
        button->click();
        EXPECT_FALSE(dialog.isEmpty()) << button->text().toStdString();
        EXPECT_FALSE(childOpen);
        settle();
        EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
    }
}

TEST_F(MainWindowTest, StatusBarShowsTheHintAndTheClock) {
    TfrmMaim& w = start();
    MaimStatusBar* bar = w.statusPanel();
    EXPECT_EQ(bar->HintLabel->text(), "Zarvento For R3O4");
    QStatusTipEvent hint(w.ToolButton2->statusTip());
    QApplication::sendEvent(w.ToolButton2, &hint);
    EXPECT_EQ(bar->HintLabel->text(), "Analyze Drawings");
    EXPECT_TRUE(bar->currentMessage().isEmpty()) << "the hint must not cover the indicators";
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(&w, &none);
    EXPECT_EQ(bar->HintLabel->text(), "Zarvento For R3O4");

    // A fixed clock prints as month/day/year, two spaces, then 24-hour time.
    platform_.clock = QDateTime(QDate(2027, 3, 4), QTime(17, 5, 9));
    bar->refresh();
    EXPECT_EQ(bar->ClockLabel->text(), "03/04/2027  17:05:09");
    EXPECT_TRUE(bar->CapsLabel->text().startsWith("Caps:"));
}

TEST_F(MainWindowTest, AboutBoxIsMadeOnceAndShownAgain) {
    TfrmMaim& w = start();
    QList<QWidget*> shown;
    for (int i = 0; i < 2; ++i) {
        // The timer runs while the about box is modal, records it and presses OK so that trigger
        // returns. Both rounds must find the same frmAbout.
        QTimer::singleShot(0, [&] {
            shown << QApplication::activeModalWidget();
            frmAbout->OKButton->click();
        });
        w.About1->trigger();
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], frmAbout);
    EXPECT_EQ(shown[1], frmAbout);
    EXPECT_EQ(frmAbout->windowTitle(), "About Zarvento For R3O4");
    EXPECT_EQ(frmAbout->Version->text(), "Version:4.0");
}

} // namespace
