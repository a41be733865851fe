// "Test in Dollars": the ticket list played on the whole priced history, as
// the price panel's play type and stake, beside seeded random lists.
#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/line_file.h"
#include "logic/core/platform.h"
#include "logic/core/text_util.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"
#include "logic/money/dollar_backtest.h"
#include "logic/money/ticket_prize.h"
#include "logic/tickets/ticket_list.h"
#include "ui/tickets/dollar_test_dialog.h"
#include "ui/tickets/money_panel.h"
#include "ui/tickets/play_chooser.h"
#include "ui/tickets/ticket_list_pane.h"
#include "ui/tickets/ticket_list_view.h"
#include "ui/tickets/tickets_window.h"

// Checks run in order: game digits, prize table, a stake that parses, a play the table accepts, a
// priced span, a non-empty list, and no unwinnable tickets. Each failure shows its message and
// returns before any backtest runs.
void TicketsWindow::testInDollars(DrawChoice draw) {
    const AppState& state = appState();
    const int digits = currentGameDigits();
    if (!digits)
        return;
    const auto table = findPrizeTable(prizeFolder(state.appDir), state.gameName);
    if (!table) {
        platform().showMessage(
            QString::fromLocal8Bit("The game \"" + state.gameName + "\" has no prize table in " +
                                   prizeFolder(state.appDir) + ": a test in dollars needs one."));
        return;
    }
    // play() is empty when the stake text is not dollars and cents.
    const auto play = ticketPane_->moneyPanel()->chooser()->play();
    if (!play) {
        platform().showMessage("The stake under the ticket list is not dollars and cents, such "
                               "as 0.50.");
        return;
    }
    if (const auto problem = playProblem(*table, *play)) {
        platform().showMessage(QString::fromStdString(*problem));
        return;
    }
    const std::string path = gameFolderOf(state).history();
    const SharedHistory history = readDrawingHistory(path, digits);
    DrawingHistory span;
    // drawLines picks the lines of the whole history [0, size) by the draw choice, and pricedSpan
    // keeps those the table prices for the wager. An unreadable history leaves span empty and ends
    // at the message below.
    if (history)
        for (size_t line : pricedSpan(*history, drawLines(*history, {0, history->size()}, draw),
                                      *table, play->wager))
            span.push_back((*history)[line]);
    if (span.empty()) {
        platform().showMessage(QString::fromStdString(
            "The prize table prices no drawing of the history as " +
            std::string(wagerName(play->wager)) + ": there is nothing to test."));
        return;
    }
    const std::string listFile = listPath(TicketTable::Tickets, gameFolderOf(state));
    // A missing list file reads as no lines. ticketsOfLines separates the lines that are tickets
    // from those that are not.
    const ListTickets list =
        ticketsOfLines(fileExists(listFile) ? readLines(listFile) : Lines{}, digits);
    if (list.tickets.empty()) {
        platform().showMessage("The ticket list is empty: build or load tickets to test.");
        return;
    }
    if (const auto problem = unwinnableTickets(*play, list.tickets)) {
        platform().showMessage(QString::fromStdString(*problem));
        return;
    }
    const DollarBacktest test =
        runDollarBacktest(*table, *play, list.tickets, span, kDollarTestLists, kDollarTestSeed);
    std::string report = backtestReport(test, state.gameName);
    // Lines that are not tickets are left out of the test, and the report ends with a note
    // counting them, in singular or plural form.
    if (!list.notTickets.empty())
        report += countedText((long long)list.notTickets.size(),
                              "line of the list is not a ticket and was",
                              "lines of the list are not tickets and were") +
                  " not played.\n";
    auto* dialog = new DollarTestDialog(test, QString::fromLatin1(report), this);
    dialog->open();
}
