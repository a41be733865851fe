/*
 * Drives the add-a-ticket, type-tickets and print dialogs and the main window's ticket commands
 * against temporary game folders, checking the list files, grids and messages that result.
 * rowTicks reads back which digits are ticked in one row of an add-ticket grid. The tests use
 * three- and four-digit games to show how the grid's fourth row follows the digit count. Modal
 * dialogs are answered through answerModal, and printers, random numbers and yes/no answers come
 * from the fixture's queued answers.
 */
#include "support/controls.h"
#include "support/modal_answer.h"
#include "ui/shell/main_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/tickets/add_ticket_dialog.h"
#include "ui/tickets/print_dialog.h"
#include "ui/tickets/tickets_window_fixture.h"
#include "ui/tickets/type_tickets_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Returns the ticked digits of one grid row in ascending order by probing the boxes for digits 0
// through 9.
std::vector<int> rowTicks(DigitGrid* grid, int row) {
    std::vector<int> out;
    for (int d = 0; d <= 9; ++d)
        if (grid->box(digitTag(row, d))->isChecked())
            out.push_back(d);
    return out;
}

} // namespace

TEST(AddATicket, RowsKeepOneTickAndOkAppendsTheTicketAsTheCurrentRow) {
    TicketsWindowFixture f(3);
    f.writeList(TicketTable::Tickets, {"1 1 1", "2 2 2"});
    TicketsWindow& w = f.open();
    AddTicketDialog dialog(w.ticketList(), f.host, &w);
    dialog.show();
    grabIfAsked(&dialog, "add_a_ticket_pick3");
    DigitGrid* grid = dialog.findChild<DigitGrid*>();
    // A three-digit game disables the fourth row of boxes.
    EXPECT_FALSE(grid->box(digitTag(4, 0))->isEnabled());
    EXPECT_TRUE(rowTicks(grid, 1).empty());

    // Ticking 8 after 5 in row 1 leaves only 8, so each row holds at most one tick.
    grid->box(digitTag(1, 5))->click();
    grid->box(digitTag(1, 8))->click();
    grid->box(digitTag(3, 7))->click();
    EXPECT_EQ(rowTicks(grid, 1), (std::vector<int>{8}));
    EXPECT_EQ(rowTicks(grid, 3), (std::vector<int>{7}));

    // OK with row 2 empty shows "Ten NULL!", keeps the dialog open and leaves the two-line list
    // untouched.
    control<QPushButton>(dialog, "LMDTextButton6")->click(); // row 2 is empty
    EXPECT_EQ(f.ui.messages(), QStringList{"Ten NULL!"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(f.readList(TicketTable::Tickets).size(), 2u);

    // Ticking 4 replaces 8 in row 1. With 0 in row 2 and the earlier 7 in row 3, the ticket reads
    // "4 0 7".
    grid->box(digitTag(1, 4))->click();
    grid->box(digitTag(2, 0))->click();
    control<QPushButton>(dialog, "LMDTextButton6")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(f.readList(TicketTable::Tickets), (Lines{"1 1 1", "2 2 2", "4 0 7"}));
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 3 Tickets.");
    EXPECT_EQ(
        control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")->currentRowNumber(), 3);
}

TEST(AddATicket, RandomTicksOneDigitPerPositionAndOkStartsAMissingList) {
    TicketsWindowFixture f(4);
    TicketsWindow& w = f.open();
    AddTicketDialog dialog(w.ticketList(), f.host, &w);
    dialog.show();
    grabIfAsked(&dialog, "add_a_ticket_pick4");
    // A four-digit game enables the fourth row.
    EXPECT_TRUE(dialog.findChild<DigitGrid*>()->box(digitTag(4, 9))->isEnabled());
    dialog.findChild<DigitGrid*>()->box(digitTag(2, 2))->click();
    // The random answers fill rows 1 to 4 in order, and 13 becomes digit 3. Row 2's hand tick of 2
    // is replaced by 6.
    f.ui.randomAnswers = {13, 6, 0, 9};
    control<QPushButton>(dialog, "LMDTextButton5")->click();
    EXPECT_EQ(rowTicks(dialog.findChild<DigitGrid*>(), 1), (std::vector<int>{3}));
    EXPECT_EQ(rowTicks(dialog.findChild<DigitGrid*>(), 2), (std::vector<int>{6}));
    EXPECT_EQ(rowTicks(dialog.findChild<DigitGrid*>(), 3), (std::vector<int>{0}));
    EXPECT_EQ(rowTicks(dialog.findChild<DigitGrid*>(), 4), (std::vector<int>{9}));
    EXPECT_FALSE(fileExists(f.list(TicketTable::Tickets))); // Random adds nothing

    control<QPushButton>(dialog, "LMDTextButton6")->click();
    // OK creates the missing list file and writes the ticket with a CRLF line end.
    EXPECT_EQ(f.bytes(f.list(TicketTable::Tickets)), "3 6 0 9\r\n");
    EXPECT_EQ(f.shown(control<ResultGrid>(*w.findChild<TicketListPane*>(), "tkDBGridEh")),
              (std::vector<std::string>{"1:3 6 0 9"}));

    // A second dialog on the same window starts empty, so ticks are not carried between openings.
    AddTicketDialog again(w.ticketList(), f.host, &w); // every opening starts without ticks
    EXPECT_TRUE(rowTicks(again.findChild<DigitGrid*>(), 1).empty());
    again.show();
    // LMDTextButton7 closes the dialog as Rejected.
    control<QPushButton>(again, "LMDTextButton7")->click();
    EXPECT_EQ(again.result(), QDialog::Rejected);
}

TEST(AddATicket, TypedTicketsAreAddedInOneStepOrTheirFaultsNamed) {
    TicketsWindowFixture f(3);
    f.writeList(TicketTable::Tickets, {"1 1 1"});
    TicketsWindow& w = f.open();
    AddTicketDialog dialog(w.ticketList(), f.host, &w);
    dialog.show();
    QStringList problems;
    const bool opened = answerModal<TypeTicketsDialog>(
        [&] { control<QPushButton>(dialog, "TypeTicketsButton")->click(); },
        [&](TypeTicketsDialog* typed) {
            // Pressing Add with nothing typed gives the first problem and adds nothing.
            control<QPushButton>(*typed, "AddButton")->click(); // nothing typed
            problems << control<QLabel>(*typed, "ProblemLabel")->text();
            // One bad number, "45", refuses the whole text, so "123" on the same line is not added
            // either.
            control<QPlainTextEdit>(*typed, "TicketText")->setPlainText("123 45\n6-7-8");
            control<QPushButton>(*typed, "AddButton")->click();
            problems << control<QLabel>(*typed, "ProblemLabel")->text();
            grabIfAsked(typed, "type_tickets");
            EXPECT_TRUE(typed->isVisible());
            // Tickets may share a line ("123 456") and be written with dashes or spaces. All four
            // are appended in the order typed.
            control<QPlainTextEdit>(*typed, "TicketText")->setPlainText("123 456\n6-7-8\n9 9 9");
            control<QPushButton>(*typed, "AddButton")->click();
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(problems, (QStringList{"Type at least one ticket.",
                                     "line 1: \"45\" is not a number of 3 digits"}));
    EXPECT_EQ(f.readList(TicketTable::Tickets),
              (Lines{"1 1 1", "1 2 3", "4 5 6", "6 7 8", "9 9 9"}));
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 5 Tickets.");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(PrintDialog, OptionsStartAtTheirDefaultsAndFeedThePrintFile) {
    TicketsWindowFixture f(3);
    f.writeList(TicketTable::Tickets, {"1 2 3", "1 2 4", "1 2 5"});
    TicketsWindow& w = f.open();
    PrintDialog dialog(f.host, &w);
    dialog.show();
    grabIfAsked(&dialog, "print_to_paper");
    EXPECT_EQ(dialog.windowTitle(), "Print to paper");
    // ComboBox1 offers 16 choices of tickets per line.
    EXPECT_EQ(control<QComboBox>(dialog, "ComboBox1")->count(), 16);
    // As many tickets a line as the paper takes legibly: more than two.
    const int shown = control<QComboBox>(dialog, "ComboBox1")->currentText().toInt();
    EXPECT_GT(shown, 2);
    EXPECT_EQ(control<QComboBox>(dialog, "ComboBox2")->currentText(), "5");
    EXPECT_EQ(control<QComboBox>(dialog, "ComboBox2")->count(), 20);
    // ComboBox2 stays disabled until CheckBox1 is ticked, and Edit1 until CheckBox4 is ticked.
    EXPECT_FALSE(control<QComboBox>(dialog, "ComboBox2")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(dialog, "Edit1")->isEnabled());

    // Untouched, the list leaves K to the paper, which the preview's is.
    f.writeList(TicketTable::Tickets, Lines(40, "1 2 3"));
    EXPECT_TRUE(answerModal<QPrintPreviewDialog>(
        [&] { control<QPushButton>(dialog, "BitBtn4")->click(); }, [](QPrintPreviewDialog*) {}));
    const std::string printFile = f.gameDir() + "print.txt";
    // Each ticket takes a 15-character cell, as in "    1. 1 2 3   ", so the second line is the
    // default count × 15 characters long.
    EXPECT_EQ(readLines(printFile).at(1).size(), size_t(shown) * 15u);
    // The three-ticket list is restored before the titled preview below.
    f.writeList(TicketTable::Tickets, {"1 2 3", "1 2 4", "1 2 5"});

    control<QCheckBox>(dialog, "CheckBox1")->click();
    EXPECT_TRUE(control<QComboBox>(dialog, "ComboBox2")->isEnabled());
    control<QCheckBox>(dialog, "CheckBox4")->click();
    EXPECT_TRUE(control<QLineEdit>(dialog, "Edit1")->isEnabled());
    control<QLineEdit>(dialog, "Edit1")->setText("Week 12");
    control<QComboBox>(dialog, "ComboBox1")->setCurrentText("1");
    control<QComboBox>(dialog, "ComboBox2")->setCurrentText("2");

    // Preview shows the pages in the print preview window.
    EXPECT_TRUE(answerModal<QPrintPreviewDialog>(
        [&] { control<QPushButton>(dialog, "BitBtn4")->click(); }, [](QPrintPreviewDialog*) {}));
    // With 1 ticket a line and 2 in ComboBox2, a blank line follows every 2 tickets. The title
    // "Week 12" comes second, after a blank line.
    EXPECT_EQ(readLines(printFile), (Lines{"", "           Week 12", "", "", "    1. 1 2 3   ",
                                           "    2. 1 2 4   ", "", "    3. 1 2 5   "}));
    EXPECT_TRUE(dialog.isVisible());

    f.ui.printerList.clear();
    control<QPushButton>(dialog, "BitBtn1")->click(); // Print without a printer
    ASSERT_FALSE(f.ui.shown.empty());
    EXPECT_EQ(f.ui.shown.back().text, "You have no install printer, please install the printer!");
    EXPECT_EQ(f.ui.shown.back().caption, "Error!");
    EXPECT_EQ(f.ui.shown.back().icon, Platform::Icon::Error);
    // A listed printer that is no longer available gives one error, and the dialog stays open.
    f.ui.printerList = {"Printer That Left"};
    control<QPushButton>(dialog, "BitBtn1")->click();
    ASSERT_EQ(f.ui.errors().size(), 1);
    EXPECT_TRUE(f.ui.errors()[0].contains("is no longer available"));
    EXPECT_TRUE(dialog.isVisible());
    // BitBtn2 closes the dialog.
    control<QPushButton>(dialog, "BitBtn2")->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(TicketsRouting, MainWindowCommandsReachTheRealControls) {
    // Keeps closeAllWindows below from ending the application's event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    TicketFolder f(3);
    // Thirty "1" lines tick all 3 × 10 digit boxes.
    writeLines(f.game().selection(), Lines(30, "1"));
    {
        MainWindow main;
        main.setFolders({f.folder.dir(), f.folder.dir()});
        main.show();
        ASSERT_TRUE(main.isOpen(ChildWindow::Tickets) && main.ticketsWindow());
        EXPECT_TRUE(f.ui.errors().isEmpty());

        main.bringToFront(main.statisticsWindow());
        control<QAction>(main, "Builder1")->trigger();
        // Builder1 builds all 10 × 10 × 10 = 1000 tickets from the full selection and brings the
        // tickets window in front of statistics.
        EXPECT_EQ(f.readList(TicketTable::Tickets).size(), 1000u);
        EXPECT_EQ(control<QLabel>(*main.ticketsWindow()->findChild<TicketListPane*>(), "Labelcount")
                      ->text(),
                  "Total: 1000 Tickets.");
        EXPECT_EQ(main.findChild<QMdiArea*>()->currentSubWindow()->widget(), main.ticketsWindow());

        // CheckforWinningTickets1 switches the tickets window to its check-winning page.
        control<QAction>(main, "CheckforWinningTickets1")->trigger();
        EXPECT_EQ(pages(*main.ticketsWindow())->currentWidget(),
                  main.ticketsWindow()->findChild<CheckWinningPage*>());

        const bool opened = answerModal<PrintDialog>(
            [&] { control<QAction>(main, "Prints1")->trigger(); },
            [](PrintDialog* d) { control<QPushButton>(*d, "BitBtn2")->click(); });
        EXPECT_TRUE(opened);
        grabIfAsked(&main, "main_with_tickets");

        // Closing the window saves its ticks.
        writeLines(f.game().selection(), Lines(30, "0"));
        main.closeAllWindows();
        // Deferred deletes are flushed so the closed windows are destroyed, and save, before the
        // file is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(readLines(f.game().selection()), Lines(30, "1"));
    }
    // Flushes the deletions posted as the main window goes out of scope.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
