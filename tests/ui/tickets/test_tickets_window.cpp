/*
 * Checks the tickets window's own controls: the grid of digit boxes, Select All and Clear, and
 * selection files. It also covers building the ticket list with its progress panel, the ticket and
 * check menus, and Delete. Loading, saving, exporting and copying lists are covered, as is a build
 * that runs out of disk. Each test opens the window through TicketsWindowFixture and drives named
 * buttons, menu actions and files. It then compares what the fixture records (messages, file
 * dialogs, queued answers) and the files left on disk with the expected text. SmallDisk mounts a 1
 * MB tmpfs and points TMPDIR at it, so a fixture made after it can run out of space.
 */
#include "logic/tickets/digit_selection.h"
#include "support/controls.h"
#include "ui/tickets/tickets_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

// The check runs for both game sizes. Each of the kDigitBoxes boxes carries its tag in the "Tag"
// property and tagDigit(tag) as its caption.
TEST(TicketsWindow, DigitBoxesCarryTagsCaptionsAndThePick3Restriction) {
    for (int digits : {3, 4}) {
        TicketsWindowFixture f(digits);
        TicketsWindow& w = f.open();
        grabIfAsked(&w, QString("tickets_pick%1").arg(digits));
        for (int tag = 1; tag <= kDigitBoxes; ++tag) {
            QCheckBox* b = f.grid()->box(tag);
            EXPECT_EQ(b->property("Tag").toInt(), tag);
            EXPECT_EQ(b->text(), QString::number(tagDigit(tag)));
            // Tags above 30 belong to the fourth row, which is only enabled in a 4-digit game.
            EXPECT_EQ(b->isEnabled(), digits == 4 || tag <= 30) << tag;
        }
        // Rows 2 to 4 are named from the right.
        EXPECT_EQ(w.findChild<QCheckBox*>("CheckBox11"), f.box(2, 9));
        EXPECT_EQ(w.findChild<QCheckBox*>("CheckBox40"), f.box(4, 0));
        EXPECT_EQ(w.findChild<QCheckBox*>("CheckBox10"), f.box(1, 9));
        // Digits run left to right in every row.
        EXPECT_LT(f.box(3, 0)->mapTo(&w, QPoint()).x(), f.box(3, 9)->mapTo(&w, QPoint()).x());
        EXPECT_LT(f.box(1, 5)->mapTo(&w, QPoint()).y(), f.box(2, 5)->mapTo(&w, QPoint()).y());
        EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
                  "Total: 0 Tickets.");
        EXPECT_EQ(control<QLabel>(*w.findChild<CheckWinningPage*>(), "Label6")->text(),
                  "Total: 0 Tickets.");
        // A newly opened window shows no progress panel.
        EXPECT_FALSE(w.findChild<ProgressPanel*>()->isVisible());
    }
}

// Select All ticks the ten boxes of row 3 and leaves the disabled row 4 empty. Clear still unticks
// a box that was checked by hand in that disabled row.
TEST(TicketsWindow, SelectAllSkipsDisabledBoxesAndClearTakesThemAll) {
    TicketsWindowFixture f(3);
    TicketsWindow& w = f.open();
    button(w, "LMDTextButton1")->click();
    EXPECT_EQ(f.ticked(3).size(), 10u);
    EXPECT_TRUE(f.ticked(4).empty());
    f.box(4, 2)->setChecked(true); // a tick left in the disabled row
    button(w, "LMDTextButton2")->click();
    for (int row = 1; row <= 4; ++row)
        EXPECT_TRUE(f.ticked(row).empty()) << row;
}

// Saving adds ".sn" to the name "choice" and writes 30 lines, one per box, at (row - 1) * 10 +
// digit. Row 1, digit 1 is index 1, and row 3, digit 5 is 20 + 5 = 25. A 40-line file is refused
// with a message and leaves the ticks as they were. After Clear, loading choice.sn brings back the
// saved ticks.
TEST(TicketsWindow, SelectionFilesSaveAndLoadThroughTheDialogs) {
    TicketsWindowFixture f(3);
    TicketsWindow& w = f.open();
    f.tick(1, {1, 2});
    f.tick(3, {5});
    f.ui.fileAnswers = {QString::fromStdString(f.gameDir() + "choice")};
    button(w, "LMDTextButton3")->click();
    EXPECT_EQ(f.ui.fileAsks.back().title, "Save To File");
    EXPECT_EQ(f.ui.fileAsks.back().filter, "Select Number File(*.Sn)|*.Sn");
    const Lines saved = readLines(f.gameDir() + "choice.sn");
    ASSERT_EQ(saved.size(), 30u);
    EXPECT_EQ(saved[1], "1");
    EXPECT_EQ(saved[25], "1");

    // A Pick-4 file in a Pick-3 game changes nothing.
    writeLines(f.gameDir() + "four.Sn", Lines(40, "1"));
    f.ui.fileAnswers = {QString::fromStdString(f.gameDir() + "four.Sn")};
    button(w, "LMDTextButton4")->click();
    EXPECT_EQ(f.ui.fileAsks.back().title, "Load  From File");
    EXPECT_EQ(f.ui.messages(),
              QStringList{"Format Error!\n\"" + QString::fromStdString(f.gameDir()) +
                          "four.Sn\" does not hold 30 lines, one for each box "
                          "of a game of 3 digits."});
    EXPECT_EQ(f.ticked(1), (std::vector<int>{1, 2}));

    button(w, "LMDTextButton2")->click();
    f.ui.fileAnswers = {QString::fromStdString(f.gameDir() + "choice.sn")};
    button(w, "LMDTextButton4")->click();
    EXPECT_EQ(f.ticked(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(f.ticked(3), (std::vector<int>{5}));
}

// In a 4-digit game the file holds 40 lines. Row 2, digit 0 is index 10, and row 4, digit 3 is 30
// + 3 = 33. Reopening brings back the ticks and the ticket grid, with row 1 current and column
// widths of 50 and 140. The check grid is not filled.
TEST(TicketsWindow, ShowRestoresTicksAndTicketsAndCloseSavesTheTicks) {
    TicketsWindowFixture f(4);
    f.writeList(TicketTable::Tickets, {"1 2 3 4", "5 6 7 8"});
    f.open();
    f.tick(2, {0, 9});
    f.tick(4, {3});
    f.close();
    const Lines saved = readLines(f.game().selection());
    ASSERT_EQ(saved.size(), 40u);
    EXPECT_EQ(saved[10], "1");
    EXPECT_EQ(saved[33], "1");

    TicketsWindow& w = f.open();
    EXPECT_EQ(f.ticked(2), (std::vector<int>{0, 9}));
    EXPECT_EQ(f.ticked(4), (std::vector<int>{3}));
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")),
              (std::vector<std::string>{"1:1 2 3 4", "2:5 6 7 8"}));
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 2 Tickets.");
    EXPECT_EQ(
        control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")->currentRowNumber(), 1);
    EXPECT_EQ(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")->columnWidth(0),
              50);
    EXPECT_EQ(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")->columnWidth(1),
              140);
    // The check list is not restored.
    EXPECT_TRUE(
        f.shown(control<ResultGrid>(*w.findChild<CheckWinningPage*>(), "checkDBGridEh")).empty());
}

// A 31-line selection file is refused with a message, not an error, and the file is kept under
// ".unreadable". The window opens with no ticks, and the ticket list is shown anyway.
TEST(TicketsWindow, ARefusedSelectionDoesNotStopTheShowAndIsKeptAside) {
    TicketsWindowFixture f(3);
    const std::string path = f.game().selection();
    writeLines(path, Lines(31, "1"));
    f.writeList(TicketTable::Tickets, {"1 2 3"});
    TicketsWindow& w = f.open();
    EXPECT_EQ(f.ui.messages(), QStringList{QString::fromStdString(
                                   "Format Error!\n\"" + path +
                                   "\" does not hold 30 lines, one for each box of a game of 3 "
                                   "digits.\nThe file is kept as \"" +
                                   path + ".unreadable\".")});
    EXPECT_TRUE(f.ticked(1).empty());
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 1 Tickets.");
    // Closing writes the window's ticks; the player's 31 lines are still there.
    f.tick(2, {6});
    f.close();
    // Row 2, digit 6 is index 10 + 6 = 16, the only 1 among the 30 lines.
    Lines ticks(30, "0");
    ticks[16] = "1";
    EXPECT_EQ(readLines(path), ticks);
    EXPECT_EQ(readLines(path + ".unreadable"), Lines(31, "1"));
}

// Here ".unreadable" and ".unreadable.2" through ".unreadable.99" all exist, so the file cannot be
// set aside. The show reports an error instead of a message, and closing leaves the 31 lines
// untouched even though a box was ticked.
TEST(TicketsWindow, ASelectionThatCannotBeKeptAsideIsNeverReplaced) {
    TicketsWindowFixture f(3);
    const std::string path = f.gameDir() + "Sel_Number.ini";
    writeLines(path, Lines(31, "1"));
    // Every name the file could be kept under is taken.
    writeLines(path + ".unreadable", {});
    for (int n = 2; n <= 99; ++n)
        writeLines(path + ".unreadable." + std::to_string(n), {});
    f.open();
    ASSERT_EQ(f.ui.errors().size(), 1);
    EXPECT_TRUE(f.ui.errors()[0].startsWith("Format Error!")) << f.ui.errors()[0].toStdString();
    f.tick(1, {3});
    f.close();
    EXPECT_EQ(readLines(path), Lines(31, "1"));
}

// Build makes every combination of one ticked digit per row, each row in ascending order whatever
// order the boxes were ticked in. Row sets {1,7}, {0} and {3,9} give 2 × 1 × 2 = 4 tickets: 1 0 3,
// 1 0 9, 7 0 3, 7 0 9. They appear in the file, the grid and the label, with row 1 current.
TEST(TicketsWindow, BuildFillsFileGridAndLabelOrNamesTheEmptyPosition) {
    TicketsWindowFixture f(3);
    TicketsWindow& w = f.open();
    f.tick(1, {7, 1});
    f.tick(2, {0});
    f.tick(3, {9, 3});
    button(w, "LMDTextButton19")->click();
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")),
              (std::vector<std::string>{"1:1 0 3", "2:1 0 9", "3:7 0 3", "4:7 0 9"}));
    EXPECT_EQ(f.readList(TicketTable::Tickets), (Lines{"1 0 3", "1 0 9", "7 0 3", "7 0 9"}));
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 4 Tickets.");
    EXPECT_EQ(
        control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")->currentRowNumber(), 1);
    EXPECT_FALSE(w.findChild<ProgressPanel*>()->isVisible());

    // Unticking row 2's only box leaves that position empty. Build then shows "Ten NULL!" and
    // keeps the four tickets already listed.
    f.box(2, 0)->setChecked(false);
    button(w, "LMDTextButton19")->click();
    EXPECT_EQ(f.ui.messages(), QStringList{"Ten NULL!"});
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 4 Tickets.");
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")).size(),
              4u);
    EXPECT_FALSE(w.findChild<ProgressPanel*>()->isVisible());
}

// Select All in a 4-digit game gives 10^4 = 10000 tickets, so the bar's maximum and final value
// are both 10000. The caption is left as the build set it.
TEST(TicketsWindow, Pick4BuildRunsTheProgressBarToTheLastRow) {
    TicketsWindowFixture f(4);
    TicketsWindow& w = f.open();
    button(w, "LMDTextButton1")->click();
    int paints = 0;
    // Counts paint events reaching the grid's viewport into *count. Returning false lets every
    // event through unchanged.
    struct PaintCounter : QObject {
        int* count;
        explicit PaintCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            *count += e->type() == QEvent::Paint;
            return false;
        }
    } counter(&paints);
    control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")
        ->viewport()
        ->installEventFilter(&counter);
    button(w, "LMDTextButton19")->click();
    EXPECT_EQ(w.findChild<ProgressPanel*>()->bar()->maximum(), 10000);
    EXPECT_EQ(w.findChild<ProgressPanel*>()->bar()->value(), 10000);
    EXPECT_EQ(w.findChild<ProgressPanel*>()->caption()->text(), "Building Tickets...");
    EXPECT_EQ(paints, 0); // the grid is not repainted during the build
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 10000 Tickets.");
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")).back(),
              "10000:9 9 9 9");
    grabIfAsked(&w, "tickets_built_pick4");

    // The panel as the long loops show it, over the window, on a clock the test sets.
    f.ui.steadyClock = 1000;
    w.resetProgress("Building Tickets...");
    w.showProgress(100);
    *f.ui.steadyClock += 39;
    w.advanceProgress(20);
    EXPECT_FALSE(w.findChild<ProgressPanel*>()->isVisible()); // work that may be over at once
    *f.ui.steadyClock += 1;
    w.advanceProgress(40);
    EXPECT_TRUE(w.findChild<ProgressPanel*>()->isVisible());
    EXPECT_EQ(w.findChild<ProgressPanel*>()->bar()->value(), 40);
    grabIfAsked(&w, "progress_panel");
    w.hideProgress();
}

// Select All and Build in a 3-digit game give 1000 tickets. Ctrl+End must land on row 999, "9 9
// 9". From Ctrl+Home, PageDown is pressed at most 200 times, so the loop cannot spin forever if
// paging stalls.
TEST(TicketsWindow, CtrlEndAndPageDownReachTheLastOfAThousandTickets) {
    TicketsWindowFixture f(3);
    TicketsWindow& w = f.open();
    button(w, "LMDTextButton1")->click();
    button(w, "LMDTextButton19")->click();
    ResultGrid* grid = control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->currentIndex().row(), 999);
    EXPECT_EQ(grid->model()->index(999, 1).data().toString(), "9 9 9");
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 200 && grid->currentIndex().row() < 999; ++i)
        QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->currentIndex().row(), 999);
    // The scroll bar spans every row from the start, not the first 256.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 1000);
    // A maximum above 900 with 1000 rows shows the scroll range covers the whole list as soon as
    // it is built.
    EXPECT_GT(grid->verticalScrollBar()->maximum(), 900);
}

// While no row has been shown, the four row commands are disabled when the menu opens, and the
// other five are enabled. The menu then opens once with a row shown and once with the grid
// emptied, and after the second opening the four are enabled.
TEST(TicketsWindow, TicketMenuUnlocksOnceTheListHasARow) {
    TicketsWindowFixture f(3);
    TicketsWindow& w = f.open();
    const std::vector<QAction*> locked{item(w, "SaveTickets1"), item(w, "Load1"),
                                       item(w, "Delete1"), item(w, "AddToCheckWinning1")};
    emit control<QMenu>(*w.findChild<TicketListPane*>(), "PopupMenu")->aboutToShow();
    for (QAction* item : locked)
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    for (QAction* always : {item(w, "CopySelected1"), item(w, "SaveToExcel1"),
                            item(w, "SaveToTxt1"), item(w, "Print1"), item(w, "AddaTicket1")})
        EXPECT_TRUE(always->isEnabled()) << always->objectName().toStdString();
    QStringList captions;
    for (QAction* item : control<QMenu>(*w.findChild<TicketListPane*>(), "PopupMenu")->actions())
        captions << (item->isSeparator() ? "-" : item->text());
    // Separators appear as "-". "Copy Selected " keeps its trailing space.
    EXPECT_EQ(captions, (QStringList{"Copy Selected ", "Save To Excel", "Save To Txt", "-",
                                     "Save Tickets", "Load Tickets", "-", "Delete", "-", "Print",
                                     "-", "Add a Ticket", "-", "Add to Check Winning"}));

    f.writeList(TicketTable::Tickets, {"1 2 3"});
    w.ticketList().show({"1 2 3"});
    emit control<QMenu>(*w.findChild<TicketListPane*>(), "PopupMenu")->aboutToShow();
    w.ticketList().show({});
    emit control<QMenu>(*w.findChild<TicketListPane*>(), "PopupMenu")->aboutToShow();
    for (QAction* item : locked)
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();

    // The check menu follows the check table every time.
    emit control<QMenu>(*w.findChild<CheckWinningPage*>(), "PopupMenu2")->aboutToShow();
    EXPECT_FALSE(item(w, "MenuItem1")->isEnabled());
    EXPECT_FALSE(item(w, "MenuItem4")->isEnabled());
    EXPECT_TRUE(item(w, "MenuItem2")->isEnabled());
    w.checkList().show({"1 2 3"});
    emit control<QMenu>(*w.findChild<CheckWinningPage*>(), "PopupMenu2")->aboutToShow();
    EXPECT_TRUE(item(w, "MenuItem1")->isEnabled());
    EXPECT_TRUE(item(w, "MenuItem4")->isEnabled());
    w.checkList().show({});
    emit control<QMenu>(*w.findChild<CheckWinningPage*>(), "PopupMenu2")->aboutToShow();
    EXPECT_FALSE(item(w, "MenuItem4")->isEnabled());
}

// Row 3 is current while all rows are selected. Delete1 does nothing before the menu has opened,
// so nothing is asked.
TEST(TicketsWindow, DeleteAsksAndRemovesOnlyTheCurrentRow) {
    TicketsWindowFixture f(3);
    const Lines five{"1 1 1", "2 2 2", "3 3 3", "4 4 4", "5 5 5"};
    f.writeList(TicketTable::Tickets, five);
    TicketsWindow& w = f.open();
    control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")->setCurrentRowNumber(3);
    control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")
        ->selectAll();             // several rows selected: still only the current one goes
    item(w, "Delete1")->trigger(); // disabled until the menu has opened on a row
    EXPECT_TRUE(f.ui.shown.empty());

    emit control<QMenu>(*w.findChild<TicketListPane*>(), "PopupMenu")->aboutToShow();
    // With no queued yes answer, the question is answered No and the file is unchanged.
    item(w, "Delete1")->trigger(); // No
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.ui.shown[0].text, "Delete Current Line Now?");
    EXPECT_EQ(f.ui.shown[0].caption, "Information");
    EXPECT_EQ(f.ui.shown[0].icon, Platform::Icon::Information);
    EXPECT_EQ(f.readList(TicketTable::Tickets), five);

    f.ui.yesNoAnswers = {true};
    item(w, "Delete1")->trigger();
    // Only "3 3 3" goes. The grid renumbers, so row 3 now shows "4 4 4" and stays current, and the
    // label drops to 4.
    EXPECT_EQ(f.readList(TicketTable::Tickets), (Lines{"1 1 1", "2 2 2", "4 4 4", "5 5 5"}));
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh"))[2],
              "3:4 4 4");
    EXPECT_EQ(
        control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")->currentRowNumber(), 3);
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 4 Tickets.");

    // The check page's delete leaves the ticket list alone.
    f.writeList(TicketTable::CheckWinning, {"7 7 7"});
    // LMDTextButton10 takes the check list file from the queued dialog answer. MenuItem4, answered
    // yes, empties that file to zero bytes, and the ticket label stays at 4.
    f.ui.fileAnswers = {QString::fromStdString(f.list(TicketTable::CheckWinning))};
    button(w, "LMDTextButton10")->click();
    f.ui.yesNoAnswers = {true};
    item(w, "MenuItem4")->trigger();
    EXPECT_EQ(f.bytes(f.list(TicketTable::CheckWinning)), "");
    EXPECT_EQ(control<QLabel>(*w.findChild<CheckWinningPage*>(), "Label6")->text(),
              "Total: 0 Tickets.");
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 4 Tickets.");

    // An empty table asks nothing.
    const size_t asked = f.ui.shown.size();
    item(w, "MenuItem4")->trigger();
    EXPECT_EQ(f.ui.shown.size(), asked);
}

TEST(TicketsWindow, ListCommandsMoveTicketsBetweenFilesAndPages) {
    TicketsWindowFixture f(3);
    f.writeList(TicketTable::Tickets, {"9 9 9"});
    TicketsWindow& w = f.open();
    const std::string mine = f.gameDir() + "mine.Tkt";
    // The blank middle line is kept as a row, so the grid shows "2:" and the label counts 3.
    writeLines(mine, {"1 2 3", "", "4 5 6"});

    emit control<QMenu>(*w.findChild<TicketListPane*>(), "PopupMenu")->aboutToShow();
    f.ui.fileAnswers = {QString::fromStdString(mine)};
    item(w, "Load1")->trigger();
    ASSERT_EQ(f.ui.fileAsks.size(), 1u);
    EXPECT_EQ(f.ui.fileAsks.back().filter, "Tickets File(*.Tkt)|*.Tkt");
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")),
              (std::vector<std::string>{"1:1 2 3", "2:", "3:4 5 6"}));
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 3 Tickets.");

    // Saving adds ".Tkt" to "copy" and writes the rows as loaded, blank line included.
    f.ui.fileAnswers = {QString::fromStdString(f.gameDir() + "copy")};
    item(w, "SaveTickets1")->trigger();
    EXPECT_EQ(readLines(f.gameDir() + "copy.Tkt"), (Lines{"1 2 3", "", "4 5 6"}));

    // LMDTextButton12 copies the current list into the check list, blank line included, and makes
    // the check page current without an error.
    button(w, "LMDTextButton12")->click();
    EXPECT_EQ(pages(w)->currentWidget(), w.findChild<CheckWinningPage*>());
    EXPECT_EQ(f.readList(TicketTable::CheckWinning), (Lines{"1 2 3", "", "4 5 6"}));
    EXPECT_EQ(
        f.shown(control<ResultGrid>(*w.findChild<CheckWinningPage*>(), "checkDBGridEh")).size(),
        3u);
    EXPECT_EQ(control<QLabel>(*w.findChild<CheckWinningPage*>(), "Label6")->text(),
              "Total: 3 Tickets.");
    EXPECT_TRUE(f.ui.errors().isEmpty());
    grabIfAsked(&w, "check_page");
}

TEST(TicketsWindow, ExportAndCopyWorkOnTheGrids) {
    TicketsWindowFixture f(3);
    f.writeList(TicketTable::Tickets, {"1 2 3", "4 5 6", "7 8 9", "0 0 0"});
    TicketsWindow& w = f.open();
    f.ui.fileAnswers = {QString::fromStdString(f.gameDir() + "out")};
    item(w, "SaveToTxt1")->trigger();
    EXPECT_EQ(f.ui.fileAsks.back().title, "Save As");
    // Save To Txt adds ".txt" and writes an "ID\tTickets" header, then one tab-separated row per
    // ticket, each ending in CRLF.
    EXPECT_EQ(f.bytes(f.gameDir() + "out.txt"),
              "ID\tTickets\r\n1\t1 2 3\r\n2\t4 5 6\r\n3\t7 8 9\r\n4\t0 0 0\r\n");

    // Rows 1 and 3 (IDs 2 and 4) are selected. Only those are copied, as tab text, as CSV under
    // text/csv and as an HTML table.
    control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")->selectRow(1);
    control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")
        ->selectionModel()
        ->select(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")
                     ->model()
                     ->index(3, 0),
                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    item(w, "CopySelected1")->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->text(), "2\t4 5 6\r\n4\t0 0 0\r\n");
    EXPECT_EQ(copied->data("text/csv"), "2,4 5 6\r\n4,0 0 0\r\n");
    EXPECT_TRUE(copied->html().contains("<td>0 0 0</td>"));
}

namespace {

// A small tmpfs that the program folder is made in (root only; skipped where
// mounting is not allowed).
struct SmallDisk {
    // Directory made by mkdtemp. It stays empty if the user is not root or mkdtemp fails.
    QString dir;
    // TMPDIR as it was before, put back by the destructor.
    QByteArray oldTemp = qgetenv("TMPDIR");
    // True only when the tmpfs mount succeeded, and only then is TMPDIR changed.
    bool mounted = false;

    SmallDisk() {
        // mkdtemp replaces the XXXXXX in this buffer with the name it made.
        char name[] = "/tmp/zv-small-disk-XXXXXX";
        if (::getuid() != 0 || !::mkdtemp(name))
            return;
        dir = name;
        // size=1m caps the mount at one megabyte, so a 90,000-byte list no longer fits once filler
        // takes the rest.
        mounted = ::mount("tmpfs", name, "tmpfs", 0, "size=1m") == 0;
        if (mounted)
            qputenv("TMPDIR", name);
    }
    // TMPDIR is restored first. The mount is then detached lazily, so it comes off even if files
    // are still open, and the emptied directory is removed.
    ~SmallDisk() {
        qputenv("TMPDIR", oldTemp);
        if (mounted)
            ::umount2(dir.toLocal8Bit().constData(), MNT_DETACH);
        if (!dir.isEmpty())
            ::rmdir(dir.toLocal8Bit().constData());
    }
    // Takes every free byte.
    void fill() const {
        // filler is written in 4096-byte blocks until a write comes up short or a flush fails,
        // leaving no free space. If the file cannot be opened, the assertion fails and returns at
        // once.
        QFile filler(dir + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Deleting filler gives all its space back.
    void free() const { QFile::remove(dir + "/filler"); }
};

} // namespace

// Building 10000 Pick-4 tickets on a full disk gives one error naming the cause and Tickets.Tkt.
// The old list keeps its exact bytes, and the game folder (hidden files included) holds only
// Tickets.Tkt, with no partial file. Once space is freed, the same click builds all 10000 tickets
// without a new error.
TEST(TicketsWindow, BuildOnAFullDiskSaysSoAndKeepsTheOldList) {
    const SmallDisk disk;
    if (!disk.mounted)
        GTEST_SKIP() << "needs root and a tmpfs mount";
    TicketsWindowFixture f(4);
    f.writeList(TicketTable::Tickets, {"1 2 3 4", "5 6 7 8"});
    const std::string before = f.bytes(f.list(TicketTable::Tickets));
    TicketsWindow& w = f.open();
    button(w, "LMDTextButton1")->click();

    disk.fill();
    button(w, "LMDTextButton19")->click(); // 10,000 tickets, 90,000 bytes
    ASSERT_EQ(f.ui.errors().size(), 1);
    EXPECT_TRUE(f.ui.errors()[0].contains("No space left on device"))
        << f.ui.errors()[0].toStdString();
    EXPECT_TRUE(f.ui.errors()[0].contains("Tickets.Tkt"));
    EXPECT_EQ(f.bytes(f.list(TicketTable::Tickets)), before);
    EXPECT_EQ(QDir(QString::fromStdString(f.gameDir())).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Tickets.Tkt"}));
    EXPECT_FALSE(w.findChild<ProgressPanel*>()->isVisible());

    // With room again the same click builds them.
    disk.free();
    button(w, "LMDTextButton19")->click();
    EXPECT_EQ(f.ui.errors().size(), 1);
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 10000 Tickets.");
    EXPECT_EQ(f.readList(TicketTable::Tickets).size(), 10000u);
}
