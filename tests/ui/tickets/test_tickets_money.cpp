/*
 * Checks the money side of the tickets window against a prize table written under prizes/ in the
 * game folder. The table drives the money panel's cost, chance and expected return for the ticket
 * list, and the prize lines of the Check Winning report. It also drives the Test in Dollars
 * dialog, with its drawings table, copy and CSV export. The plain editor that makes a table for a
 * game with none is checked as well. Each test opens a TicketsWindowFixture for a 3- or 4-digit
 * game, writes files through it, drives named controls and reads the text they end up showing.
 * writeTable and figures are the shared helpers for writing the table and reading the panel.
 */
#include "support/controls.h"
#include "support/filter_area_controls.h"
#include "ui/filters/filter_area.h"
#include "ui/tickets/dollar_test_dialog.h"
#include "ui/tickets/money_panel.h"
#include "ui/tickets/play_chooser.h"
#include "ui/tickets/prize_table_dialog.h"
#include "ui/tickets/tickets_window_fixture.h"
#include "ui/tickets/winning_result_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Writes prizes/Mine.txt for a Pick-3 game priced from 1/1/2020. The Straight prize passed in is
// paid per 0.50, with stakes 0.50 and 1.00, and Box 3-way and 6-way are fixed at 80.00 and 40.00.
// Calling it again overwrites the file, and the panel picks up the change on its next change of
// play. mkpath makes sure the prizes folder exists before the write.
void writeTable(TicketsWindowFixture& f, const std::string& straight) {
    QDir().mkpath(QString::fromStdString(f.folder.path("prizes")));
    f.folder.write("prizes/Mine.txt", {"game Ticket Pick-3", "digits 3", "from 1/1/2020",
                                       "Straight: " + straight + " per 0.50; stakes 0.50 1.00",
                                       "Box 3-way: 80.00 per 0.50", "Box 6-way: 40.00 per 0.50"});
}

// Returns the money panel's MoneyFigures label, where prices, chances and every complaint about
// the table or the stake appear.
QString figures(TicketsWindow& w) {
    return control<QLabel>(*w.findChild<TicketListPane*>()->moneyPanel(), "MoneyFigures")->text();
}

} // namespace

TEST(TicketsMoney, ThePanelPricesTheListAndFollowsTheListThePlayAndTheTable) {
    TicketsWindowFixture f(3);
    writeTable(f, "250.00");
    TicketsWindow& w = f.open();
    PlayChooser* chooser = w.findChild<TicketListPane*>()->moneyPanel()->chooser();
    // Seven wagers are offered, and the stake starts at 0.50.
    EXPECT_EQ(chooser->wagerBox()->count(), 7);
    EXPECT_EQ(chooser->stakeBox()->currentText(), "0.50");
    f.tick(1, {1});
    f.tick(2, {2});
    f.tick(3, {3, 4});
    // Worked: two tickets at $0.50 cost $1.00 a drawing. Each Straight has a 1 in 1000 chance, so
    // two give 0.002, or 1 in 500. Then 0.002 × $250 is $0.50 returned for the dollar spent, which
    // leaves 50¢ to the house.
    button(w, "LMDTextButton19")->click(); // Build: 1 2 3, 1 2 4
    EXPECT_EQ(control<QLabel>(*w.findChild<TicketListPane*>(), "Labelcount")->text(),
              "Total: 2 Tickets.");
    EXPECT_EQ(figures(w), "Cost: $1.00 a drawing\n"
                          "Chance: 0.002000 (1 in 500.0)\n"
                          "Expected return: $0.50 a drawing\n"
                          "On average this list returns 50\u00a2 of each dollar; the house keeps "
                          "50\u00a2.");
    QCoreApplication::processEvents(); // the layout gives the figures their lines
    grabIfAsked(&w, "tickets_money_panel");

    // Both tickets have three different digits, so each wins a 6-way box on 6 of 1000 draws. Two
    // tickets give 0.012 at the same $1.00.
    chooser->wagerBox()->setCurrentText("Box");
    EXPECT_TRUE(figures(w).startsWith("Cost: $1.00 a drawing\nChance: 0.012000"))
        << figures(w).toStdString();
    // The Box lines are priced only per 0.50, so a stake of 1.00 is refused with a message naming
    // the table's stake. Text that is not dollars and cents gets its own message.
    chooser->stakeBox()->setEditText("1.00");
    EXPECT_EQ(figures(w), "$1.00 is not a stake of Box: the prize table has $0.50.");
    chooser->stakeBox()->setEditText("a dollar");
    EXPECT_EQ(figures(w), "The stake is not dollars and cents, such as 0.50.");

    // A hand edit of the table shows with the next change.
    writeTable(f, "300.00");
    // The table is rewritten with Straight at 300.00, and switching back to Straight reloads it.
    // Both stakes are offered, and the return becomes 0.002 × $300 = $0.60.
    chooser->wagerBox()->setCurrentText("Straight");
    EXPECT_EQ(chooser->stakeBox()->count(), 2);
    EXPECT_TRUE(figures(w).contains("Expected return: $0.60 a drawing"))
        << figures(w).toStdString();
    // A table that cannot be read is named in the panel, not guessed around.
    f.folder.write("prizes/Mine.txt",
                   {"game Ticket Pick-3", "digits 3", "from 1/1/2020", "Straight: 250 for 0.50"});
    chooser->stakeBox()->setEditText("1.00");
    EXPECT_TRUE(figures(w).contains("Mine.txt cannot be read: line 4")) << figures(w).toStdString();
    // With the file gone, the panel asks for a table instead of pricing.
    f.folder.remove("prizes/Mine.txt");
    chooser->stakeBox()->setEditText("0.50");
    EXPECT_EQ(figures(w), "No prize table for this game: cost and odds need one.");
}

// Checks the list against 3/2/2026 (4 4 5) as Straight/Box at $1.00. For ID 1, the straight half
// at 0.50 wins $250 and the box half wins the 3-way $80, for $330. For ID 2, "5 4 4" wins only the
// box $80. The total is $410. "4 4" is not a ticket, so three tickets at $1.00 cost $3.00.
TEST(TicketsMoney, TheCheckPagePricesEachWinningTicketAndTheTotal) {
    TicketsWindowFixture f(3);
    writeTable(f, "250.00");
    f.folder.setHistory({"3/1/2026 1 2 3", "3/2/2026 4 4 5"});
    TicketsWindow& w = f.open();
    f.writeList(TicketTable::Tickets, {"4 4 5", "5 4 4", "1 4 5", "4 4"});
    w.addToCheckList();
    control<QComboBox>(*w.findChild<CheckWinningPage*>(), "ComboBox3")->setCurrentIndex(1);
    w.showDrawingNumber();
    PlayChooser* chooser = control<PlayChooser>(*w.findChild<CheckWinningPage*>(), "CheckChooser");
    chooser->wagerBox()->setCurrentText("Straight/Box");
    EXPECT_EQ(chooser->stakeBox()->currentText(), "1.00"); // two halves of 0.50
    grabIfAsked(&w, "tickets_check_prizes");
    button(w, "LMDTextButton11")->click();
    auto* result = w.findChild<WinningResultDialog*>();
    ASSERT_NE(result, nullptr);
    const QString report = control<QPlainTextEdit>(*result, "Memo")->toPlainText();
    grabIfAsked(result, "winning_result_prizes");
    EXPECT_TRUE(report.contains("Prizes as Straight/Box at $1.00 (from 1/1/2020):\n"
                                "ID 1\t4 4 5\t$330.00\n"
                                "ID 2\t5 4 4\t$80.00\n"
                                "Total: $410.00 for 2 winning tickets; the tickets cost $3.00.\n"))
        << report.toStdString();
    result->close();
}

// The list played on the whole priced history: from the table's first date
// (1/1/2020) to the newest drawing, whatever the Delete Drawings span says.
TEST(TicketsMoney, TestInDollarsPlaysTheListOnThePricedHistory) {
    TicketsWindowFixture f(3);
    // Worked: 12/31/2019 falls before the table's first date, which leaves four drawings. Two
    // playable tickets at 0.50 Straight cost $1.00 a drawing, or $4.00 in all. "1 2 3" wins $250
    // on 1/1/2020, for a net of $246. The three drawings after it win nothing, which is the
    // longest run.
    writeTable(f, "250.00");
    f.folder.setHistory({"12/31/2019 1 2 3", "1/1/2020 1 2 3", "1/2/2020 3 2 1", "1/3/2020 9 9 9",
                         "1/4/2020 4 5 6"});
    TicketsWindow& w = f.open();
    f.writeList(TicketTable::Tickets, {"1 2 3", "7 7 7", "not a ticket"});
    // The ticket file was written after the window opened, so restore reloads the list from it.
    w.ticketList().restore(f.game());
    auto* area = w.findChild<FilterArea*>();
    FilterAreaControls(*area).fromList()->setCurrentText("1/3/2020");
    FilterAreaControls(*area).toList()->setCurrentText("1/3/2020");
    w.findChild<TicketListPane*>()->moneyPanel()->chooser()->wagerBox()->setCurrentText("Straight");
    FilterAreaControls(*area).dollarButton()->click();
    auto* dialog = w.findChild<DollarTestDialog*>();
    // If no dialog opened, the failure prints the first message the window showed, if any.
    ASSERT_NE(dialog, nullptr) << (f.ui.shown.empty() ? "" : f.ui.shown[0].text.toStdString());
    const QString report = control<QPlainTextEdit>(*dialog, "DollarReport")->toPlainText();
    for (const char* line :
         {"Drawings: 4, 1/1/2020 to 1/4/2020\n", "Spent: $4.00\n", "Won: $250.00\n",
          "Net: $246.00\n", "Winning drawings: 1 of 4 (25.0%)\n",
          "Longest run without a win: 3 drawings\n", "Random lists: 100 of 2 tickets, seed 1\n",
          "1 line of the list is not a ticket and was not played.\n"})
        EXPECT_TRUE(report.contains(line)) << line << "\n" << report.toStdString();
    ASSERT_EQ(control<QTableView>(*dialog, "DollarDrawings")->model()->rowCount(), 4);
    // Returns the display text of one cell of the DollarDrawings model.
    const auto cell = [&](int row, int column) {
        return control<QTableView>(*dialog, "DollarDrawings")
            ->model()
            ->index(row, column)
            .data()
            .toString();
    };
    // Row 0 shows the date, the drawn digits, the cost, the count of winning tickets, the wager
    // with its count, and the prize.
    EXPECT_EQ(QStringList({cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4), cell(0, 5)}),
              QStringList({"1/1/2020", "1 2 3", "$1.00", "1", "Straight 1", "$250.00"}));
    EXPECT_EQ(cell(1, 5), "$0.00");
    QCoreApplication::processEvents();
    grabIfAsked(dialog, "test_in_dollars");
    // Copy gives the report; the same test again gives the same random lists.
    control<QPushButton>(*dialog, "CopyButton")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), report);
    dialog->close();
    // The random lists use seed 1, so a second run on the same list gives the same report word for
    // word.
    FilterAreaControls(*area).dollarButton()->click();
    auto* again = w.findChild<DollarTestDialog*>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(control<QPlainTextEdit>(*again, "DollarReport")->toPlainText(), report);
    // Exported as CSV: one row a drawing.
    f.ui.fileAnswers.push_back(QString::fromStdString(f.folder.path("test.csv")));
    control<QPushButton>(*again, "ExportButton")->click();
    // The CSV has one row per drawing, with plain amounts in place of dollar signs.
    EXPECT_EQ(f.folder.read("test.csv"),
              (Lines{"date,number,cost,winning_tickets,prize,prizes_not_known,priced",
                     "1/1/2020,1 2 3,1.00,1,250.00,0,yes", "1/2/2020,3 2 1,1.00,0,0.00,0,yes",
                     "1/3/2020,9 9 9,1.00,0,0.00,0,yes", "1/4/2020,4 5 6,1.00,0,0.00,0,yes"}));
    again->close();
}

TEST(TicketsMoney, AGameWithoutATableGetsOneFromThePlainEditor) {
    TicketsWindowFixture f(4);
    TicketsWindow& w = f.open();
    MoneyPanel* panel = w.findChild<TicketListPane*>()->moneyPanel();
    QCoreApplication::processEvents();
    ASSERT_TRUE(control<QPushButton>(*panel, "MakePrizeTable")->isVisible());
    control<QPushButton>(*panel, "MakePrizeTable")->click();
    auto* editor = panel->findChild<PrizeTableDialog*>();
    ASSERT_NE(editor, nullptr);
    // The editor offers one row per wager of a 4-digit game, seven in all.
    EXPECT_EQ(control<QTableWidget>(*editor, "PrizeRows")->rowCount(),
              7); // Pick-4: no 3-way, no Split Pair
    control<QLineEdit>(*editor, "PrizeSource")->setText("the lottery's rules, read 12/12/2026");
    control<QTableWidget>(*editor, "PrizeRows")->item(0, 1)->setText("5,000"); // Straight
    control<QPushButton>(*editor, "PrizeOk")->click();
    ASSERT_EQ(f.ui.shown.size(), 1u);
    EXPECT_EQ(f.ui.shown[0].text, "Straight: the prize \"5,000\" is not dollars and cents, such "
                                  "as 0.50.");
    EXPECT_FALSE(f.folder.exists("prizes/Ticket_Pick-4.txt"));
    control<QTableWidget>(*editor, "PrizeRows")->item(0, 1)->setText("5000");
    control<QTableWidget>(*editor, "PrizeRows")->item(0, 3)->setText("0.50 1.00");
    grabIfAsked(editor, "make_prize_table");
    control<QPushButton>(*editor, "PrizeOk")->click();
    EXPECT_EQ(f.ui.shown.size(), 1u); // nothing more to say
    const Lines saved = f.folder.read("prizes/Ticket_Pick-4.txt");
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(saved[1], "# Figures read from: the lottery's rules, read 12/12/2026.");
    EXPECT_NE(std::find(saved.begin(), saved.end(), "Straight: 5000.00 per 1.00; stakes 0.50 1.00"),
              saved.end());
    EXPECT_NE(std::find(saved.begin(), saved.end(), "Box 24-way: prize not known"), saved.end());
    // The panel prices with it at once.
    QCoreApplication::processEvents();
    // As soon as the table exists, the button is hidden and the chooser offers the table's two
    // stakes.
    EXPECT_FALSE(control<QPushButton>(*panel, "MakePrizeTable")->isVisible());
    EXPECT_EQ(panel->chooser()->stakeBox()->count(), 2);
    // An empty list is not priced.
    EXPECT_EQ(control<QLabel>(*panel, "MoneyFigures")->text(),
              "The ticket list is empty: there is nothing to price.");
}
