/*
 * Shows, under a play chooser, what the current ticket list costs a drawing, its chance to win,
 * its expected return and its edge at the chosen play and stake, or a one-line reason when it
 * cannot be priced. The constructor sends the chooser's changes and the keeper's changes to the
 * Tickets table to showFigures. refresh first reloads the game's prize table into the chooser.
 * showFiguresText clears odds_ and sets it again only when every check passes, so odds() is empty
 * whenever the label shows a problem. fitFigures runs after each new text and each resize, so the
 * wrapped label keeps the height it needs.
 */
#include "ui/tickets/money_panel.h"

#include "logic/core/app_state.h"
#include "logic/core/line_file.h"
#include "logic/games/game_folder.h"
#include "logic/money/ticket_prize.h"
#include "logic/tickets/ticket_list.h"
#include "logic/tickets/ticket_list_keeper.h"
#include "ui/tickets/play_chooser.h"
#include "ui/tickets/prize_table_dialog.h"
#include "ui/tickets/ticket_list_view.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/widget_kit.h"

#include <QLabel>
#include <QPushButton>

#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

MoneyPanel::MoneyPanel(TicketListKeeper& list, QWidget* parent) : QWidget(parent) {
    setObjectName("MoneyPanel");
    chooser_ = new PlayChooser("Money");
    figures_ = new QLabel;
    figures_->setObjectName("MoneyFigures");
    figures_->setWordWrap(true);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    makeTable_ = makeButton(nullptr, "MakePrizeTable", "Make a Prize Table...",
                            "Write the prizes of this game, as its lottery's rules give them");
    // Starts hidden; showFigures hides it before each redraw, and showFiguresText shows it only
    // when the game has no prize table.
    makeTable_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(chooser_);
    layout->addWidget(figures_);
    layout->addWidget(makeTable_);
    onClick(makeTable_, this, &MoneyPanel::makePrizeTable);
    connect(chooser_, &PlayChooser::changed, this, &MoneyPanel::showFigures);
    // Only changes to the Tickets table reprice the list; changes the keeper reports for other
    // tables are ignored.
    connect(&list, &TicketListKeeper::changed, this, [this](TicketTable which, const ListChange&) {
        if (which == TicketTable::Tickets)
            showFigures();
    });
}

void MoneyPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitFigures();
}

void MoneyPanel::fitFigures() {
    // Before the label is laid out its width is 0, so the ticket list's width is used for wrapping
    // instead.
    const int width = figures_->width() > 0 ? figures_->width() : kTicketListWidth;
    // heightForWidth can return -1 when a widget has no height-for-width; std::max turns that into
    // 0.
    figures_->setMinimumHeight(std::max(0, figures_->heightForWidth(width)));
}

void MoneyPanel::refresh() {
    const AppState& state = appState();
    std::optional<PrizeTable> table;
    QString problem;
    // A game with no name gets no table. A failure to read the table is kept and shown after
    // showFigures has run, so its message replaces whatever text showFigures set.
    try {
        if (!state.gameName.empty())
            table = findPrizeTable(prizeFolder(state.appDir), state.gameName);
    } catch (const std::exception& e) {
        problem = QString::fromLocal8Bit(e.what());
    }
    // Any digit count other than 4 is given to the chooser as a 3-digit game.
    chooser_->setTable(table ? &*table : nullptr, state.digitCount == 4 ? 4 : 3);
    showFigures();
    if (!problem.isEmpty()) {
        figures_->setText(problem);
        fitFigures();
    }
}

void MoneyPanel::showFigures() {
    makeTable_->hide();
    showFiguresText();
    fitFigures();
}

void MoneyPanel::makePrizeTable() {
    const AppState& state = appState();
    auto* dialog =
        new PrizeTableDialog(state.gameName, currentGameDigits(), prizeFolder(state.appDir), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // When the new table is saved and the dialog accepted, refresh reads it again so the figures
    // show at once.
    connect(dialog, &QDialog::accepted, this, [this] { guarded([&] { refresh(); }); });
    dialog->open();
}

void MoneyPanel::showFiguresText() {
    // Cleared first, so every early return below leaves odds() empty.
    odds_.reset();
    const AppState& state = appState();
    const int digits = currentGameDigits();
    // A digit count of 0 leaves the label blank and the button hidden.
    if (!digits) {
        figures_->setText(QString());
        return;
    }
    std::optional<PrizeTable> table;
    try {
        table = findPrizeTable(prizeFolder(state.appDir), state.gameName);
        if (!table) {
            figures_->setText("No prize table for this game: cost and odds need one.");
            makeTable_->show();
            return;
        }
        const auto play = chooser_->play();
        if (!play) {
            figures_->setText("The stake is not dollars and cents, such as 0.50.");
            return;
        }
        if (const auto problem = playProblem(*table, *play)) {
            figures_->setText(QString::fromStdString(*problem));
            return;
        }
        // A list file that does not exist reads as no lines, which ends at the empty-list message.
        const std::string path = listPath(TicketTable::Tickets, gameFolderOf(state));
        const ListTickets list =
            ticketsOfLines(fileExists(path) ? readLines(path) : Lines{}, digits);
        if (list.tickets.empty()) {
            figures_->setText("The ticket list is empty: there is nothing to price.");
            return;
        }
        if (const auto problem = unwinnableTickets(*play, list.tickets)) {
            figures_->setText(QString::fromStdString(*problem));
            return;
        }
        // Priced with the table's current prizes, at the chosen play, over every ticket the list
        // holds.
        odds_ = computeListOdds(table->current(), digits, *play, list.tickets);
        QString text = QString::fromStdString(
            "Cost: " + dollarText(odds_->cost) + " a drawing\n" +
            "Chance: " + fractionText(odds_->chance()) + " (" + oneInText(odds_->chance()) + ")\n" +
            "Expected return: " + expectedReturnText(*odds_) +
            (odds_->returnKnown() ? " a drawing" : "") + "\n" + edgeText(*odds_));
        // Lines that did not read as tickets are only counted in a note; they are not priced.
        if (!list.notTickets.empty())
            text += "\n" + QString::fromStdString(notPricedText(list.notTickets.size()));
        figures_->setText(text);
    } catch (const std::exception& e) {
        figures_->setText(QString::fromLocal8Bit(e.what()));
    }
}
