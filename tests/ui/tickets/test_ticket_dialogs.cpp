#include "support/modal_answer.h"
#include "ui/shell/main_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/tickets/add_ticket_dialog.h"
#include "ui/tickets/print_dialog.h"
#include "ui/tickets/type_tickets_dialog.h"
#include "ui/tickets/tickets_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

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
    DigitGrid* grid = dialog.digitGrid;
    EXPECT_FALSE(grid->box(digitTag(4, 0))->isEnabled());
    EXPECT_TRUE(rowTicks(grid, 1).empty());

    grid->box(digitTag(1, 5))->click();
    grid->box(digitTag(1, 8))->click();
    grid->box(digitTag(3, 7))->click();
    EXPECT_EQ(rowTicks(grid, 1), (std::vector<int>{8}));
    EXPECT_EQ(rowTicks(grid, 3), (std::vector<int>{7}));

    dialog.okButton->click(); // row 2 is empty
    EXPECT_EQ(f.ui.messages(), QStringList{"Ten NULL!"});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(f.readList(TicketTable::Tickets).size(), 2u);

    grid->box(digitTag(1, 4))->click();
    grid->box(digitTag(2, 0))->click();
    dialog.okButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(f.readList(TicketTable::Tickets), (Lines{"1 1 1", "2 2 2", "4 0 7"}));
    EXPECT_EQ(w.ticketPane()->countLabel()->text(), "Total: 3 Tickets.");
    EXPECT_EQ(w.ticketPane()->grid()->currentRowNumber(), 3);
}

TEST(AddATicket, RandomTicksOneDigitPerPositionAndOkStartsAMissingList) {
    TicketsWindowFixture f(4);
    TicketsWindow& w = f.open();
    AddTicketDialog dialog(w.ticketList(), f.host, &w);
    dialog.show();
    grabIfAsked(&dialog, "add_a_ticket_pick4");
    EXPECT_TRUE(dialog.digitGrid->box(digitTag(4, 9))->isEnabled());
    dialog.digitGrid->box(digitTag(2, 2))->click();
    f.ui.randomAnswers = {13, 6, 0, 9};
    dialog.randomButton->click();
    EXPECT_EQ(rowTicks(dialog.digitGrid, 1), (std::vector<int>{3}));
    EXPECT_EQ(rowTicks(dialog.digitGrid, 2), (std::vector<int>{6}));
    EXPECT_EQ(rowTicks(dialog.digitGrid, 3), (std::vector<int>{0}));
    EXPECT_EQ(rowTicks(dialog.digitGrid, 4), (std::vector<int>{9}));
    EXPECT_FALSE(fileExists(f.list(TicketTable::Tickets))); // Random adds nothing

    dialog.okButton->click();
    EXPECT_EQ(f.bytes(f.list(TicketTable::Tickets)), "3 6 0 9\r\n");
    EXPECT_EQ(f.shown(w.ticketPane()->grid()), (std::vector<std::string>{"1:3 6 0 9"}));

    AddTicketDialog again(w.ticketList(), f.host, &w); // every opening starts without ticks
    EXPECT_TRUE(rowTicks(again.digitGrid, 1).empty());
    again.show();
    again.closeButton->click();
    EXPECT_EQ(again.result(), QDialog::Rejected);
}

TEST(AddATicket, TypedTicketsAreAddedInOneStepOrTheirFaultsNamed) {
    TicketsWindowFixture f(3);
    f.writeList(TicketTable::Tickets, {"1 1 1"});
    TicketsWindow& w = f.open();
    AddTicketDialog dialog(w.ticketList(), f.host, &w);
    dialog.show();
    QStringList problems;
    const bool opened =
        answerModal<TypeTicketsDialog>([&] { dialog.typeButton->click(); },
                                       [&](TypeTicketsDialog* typed) {
                                           typed->addButton->click(); // nothing typed
                                           problems << typed->problemLabel->text();
                                           typed->textEdit->setPlainText("123 45\n6-7-8");
                                           typed->addButton->click();
                                           problems << typed->problemLabel->text();
                                           grabIfAsked(typed, "type_tickets");
                                           EXPECT_TRUE(typed->isVisible());
                                           typed->textEdit->setPlainText("123 456\n6-7-8\n9 9 9");
                                           typed->addButton->click();
                                       });
    ASSERT_TRUE(opened);
    EXPECT_EQ(problems, (QStringList{"Type at least one ticket.",
                                     "line 1: \"45\" is not a number of 3 digits"}));
    EXPECT_EQ(f.readList(TicketTable::Tickets),
              (Lines{"1 1 1", "1 2 3", "4 5 6", "6 7 8", "9 9 9"}));
    EXPECT_EQ(w.ticketPane()->countLabel()->text(), "Total: 5 Tickets.");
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
    EXPECT_EQ(dialog.perLineList->count(), 16);
    // As many tickets a line as the paper takes legibly: more than two.
    const int shown = dialog.perLineList->currentText().toInt();
    EXPECT_GT(shown, 2);
    EXPECT_EQ(dialog.groupLinesList->currentText(), "5");
    EXPECT_EQ(dialog.groupLinesList->count(), 20);
    EXPECT_FALSE(dialog.groupLinesList->isEnabled());
    EXPECT_FALSE(dialog.titleEdit->isEnabled());

    // Untouched, the list leaves K to the paper, which the preview's is.
    f.writeList(TicketTable::Tickets, Lines(40, "1 2 3"));
    EXPECT_TRUE(answerModal<QPrintPreviewDialog>([&] { dialog.previewButton->click(); },
                                                 [](QPrintPreviewDialog*) {}));
    const std::string printFile = f.gameDir() + "print.txt";
    EXPECT_EQ(readLines(printFile).at(1).size(), size_t(shown) * 15u);
    f.writeList(TicketTable::Tickets, {"1 2 3", "1 2 4", "1 2 5"});

    dialog.groupLinesCheck->click();
    EXPECT_TRUE(dialog.groupLinesList->isEnabled());
    dialog.titleCheck->click();
    EXPECT_TRUE(dialog.titleEdit->isEnabled());
    dialog.titleEdit->setText("Week 12");
    dialog.perLineList->setCurrentText("1");
    dialog.groupLinesList->setCurrentText("2");

    // Preview shows the pages in the print preview window.
    EXPECT_TRUE(answerModal<QPrintPreviewDialog>([&] { dialog.previewButton->click(); },
                                                 [](QPrintPreviewDialog*) {}));
    EXPECT_EQ(readLines(printFile), (Lines{"", "           Week 12", "", "", "    1. 1 2 3   ",
                                           "    2. 1 2 4   ", "", "    3. 1 2 5   "}));
    EXPECT_TRUE(dialog.isVisible());

    f.ui.printerList.clear();
    dialog.printButton->click(); // Print without a printer
    ASSERT_FALSE(f.ui.shown.empty());
    EXPECT_EQ(f.ui.shown.back().text, "You have no install printer, please install the printer!");
    EXPECT_EQ(f.ui.shown.back().caption, "Error!");
    EXPECT_EQ(f.ui.shown.back().icon, Platform::Icon::Error);
    f.ui.printerList = {"Printer That Left"};
    dialog.printButton->click();
    ASSERT_EQ(f.ui.errors().size(), 1);
    EXPECT_TRUE(f.ui.errors()[0].contains("is no longer available"));
    EXPECT_TRUE(dialog.isVisible());
    dialog.closeButton->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(TicketsRouting, MainWindowCommandsReachTheRealControls) {
    QApplication::setQuitOnLastWindowClosed(false);
    TicketFolder f(3);
    writeLines(f.game().selection(), Lines(30, "1"));
    {
        MainWindow main;
        main.setFolders({f.folder.dir(), f.folder.dir()});
        main.show();
        ASSERT_TRUE(main.isOpen(ChildWindow::Tickets) && main.ticketsWindow());
        EXPECT_TRUE(f.ui.errors().isEmpty());

        main.bringToFront(main.statisticsWindow());
        main.buildItem->trigger();
        EXPECT_EQ(f.readList(TicketTable::Tickets).size(), 1000u);
        EXPECT_EQ(main.ticketsWindow()->ticketPane()->countLabel()->text(), "Total: 1000 Tickets.");
        EXPECT_EQ(main.mdiArea()->currentSubWindow()->widget(), main.ticketsWindow());

        main.checkWinningItem->trigger();
        EXPECT_EQ(pages(*main.ticketsWindow())->currentWidget(), main.ticketsWindow()->checkPage());

        const bool opened = answerModal<PrintDialog>(
            [&] { main.printItem->trigger(); }, [](PrintDialog* d) { d->closeButton->click(); });
        EXPECT_TRUE(opened);
        grabIfAsked(&main, "main_with_tickets");

        // Closing the window saves its ticks.
        writeLines(f.game().selection(), Lines(30, "0"));
        main.closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(readLines(f.game().selection()), Lines(30, "1"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
