/*
 * Builds the tickets window's "Check Winning" page on top of TicketListView: a result grid with
 * its count on the left, and on the right the drawing chooser, the check and load buttons and the
 * prize chooser. showPage fills the page each time it becomes active: on the first call it loads
 * the game's check list into the grid, and on every call it rebuilds the drawing list from
 * spanDates_ and the drawing history and selects the last drawing. checkWinning then takes the
 * chosen drawing by its position in that list, reads the check list file again and shows the
 * winnings and prizes in a WinningResultDialog. showPage, showDrawingNumber and checkWinning each
 * read the drawing history from disk again rather than keeping it.
 */
#include "ui/tickets/check_winning_page.h"

#include "logic/core/app_state.h"
#include "logic/core/errors.h"
#include "logic/core/platform.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"
#include "logic/money/prize_table.h"
#include "logic/store/result_store.h"
#include "logic/tickets/ticket_list_keeper.h"
#include "logic/tickets/winning_check.h"
#include "ui/tickets/play_chooser.h"
#include "ui/tickets/ticket_list_view.h"
#include "ui/tickets/winning_result_dialog.h"
#include "ui/widgets/dialog_style.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/result_grid.h"
#include "ui/widgets/text_list.h"
#include "ui/widgets/widget_kit.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

CheckWinningPage::CheckWinningPage(TicketListKeeper& list, std::function<QStringList()> spanDates,
                                   QWidget* parent)
    : TicketListView(list, parent), spanDates_(std::move(spanDates)) {
    setObjectName("CheckWinng");
    setToolTip("Check Winning");
    setStatusTip("Check Winning");

    grid_ = new ResultGrid("checkDBGridEh", "Check Tickets");
    grid_->setColumnWidths({50, 140});
    grid_->setMinimumWidth(kTicketListWidth);
    countLabel_ = makeLabel("Label6", countText(0));
    loadButton_ = makeButton(nullptr, "LMDTextButton10", "Load From File", "Select numbers");
    auto* left = new QVBoxLayout;
    left->addWidget(grid_, 1);
    left->addWidget(countLabel_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(loadButton_);
    buttons->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addLayout(buildDrawingSelector());
    // buildDrawingSelector creates checkButton_, so it has to run before this line places the
    // button at the left of Load From File.
    buttons->insertWidget(0, checkButton_);
    right->addLayout(buttons);
    playChooser_ = new PlayChooser("Check");
    auto* prizes = new QHBoxLayout;
    prizes->addWidget(makeLabel("CheckPlayLabel", "Prizes as:"));
    prizes->addWidget(playChooser_, 1);
    right->addLayout(prizes);
    right->addStretch(1);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->addLayout(left, 1);
    page->addLayout(right, 1);

    onClick<TicketListView>(loadButton_, this, &TicketListView::load);
    showChanges();
    // Until a command of the window fills it, the check grid shows no rows.
    if (resultStore) {
        resultStore->winningQuery.close();
        grid_->bind(resultStore->winningQuery);
    }
    buildMenu();
}

// "Select:", the drawing list and its number; the check button joins the
// page's buttons.
QLayout* CheckWinningPage::buildDrawingSelector() {
    QLabel* drawingLabel = makeLabel("Label5", "Select:");
    drawingList_ = new QComboBox;
    drawingList_->setObjectName("ComboBox3");
    drawingList_->setEditable(false);
    setPopupRows(drawingList_, 20);
    drawingList_->setProperty("Tag", 115);
    drawingList_->setToolTip("Select a drawn");
    drawingList_->setStatusTip("Select a drawn");
    drawingList_->setMinimumContentsLength(19); // "12/31/2026  1 2 3 4"
    // Sized by that length, not by measuring thousands of drawings.
    drawingList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    drawingNumberLabel_ = makeLabel("ckdLabel", "Select:");
    drawingNumberLabel_->setStyleSheet("color: navy; font-weight: bold;");
    drawingNumberLabel_->setMinimumWidth(90);
    checkButton_ =
        makeButton(nullptr, "LMDTextButton11", "Check Winning Now!", "Check Winning Now!");
    QFont bold = checkButton_->font();
    bold.setBold(true);
    checkButton_->setFont(bold);

    // activated is emitted only for a user's choice, not for setCurrentIndex, so showPage calls
    // showDrawingNumber itself after selecting.
    connect(drawingList_, &QComboBox::activated, this,
            [this] { guarded([&] { showDrawingNumber(); }); });
    onClick(checkButton_, this, &CheckWinningPage::checkWinning);

    auto* grid = new QGridLayout;
    grid->addWidget(drawingLabel, 0, 0);
    grid->addWidget(drawingList_, 0, 1);
    grid->addWidget(drawingNumberLabel_, 0, 2);
    grid->setColumnStretch(3, 1);
    return grid;
}

void CheckWinningPage::buildMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName("PopupMenu2");
    QAction* copy = makeItem(menu_, "DtkDBGridEh1", "Copy Selected ");
    QAction* toExcel = makeItem(menu_, "SaveToExcel2", "Save To Excel");
    QAction* toText = makeItem(menu_, "SaveToTxt2", "Save To Txt");
    menu_->addSeparator();
    saveItem_ = makeItem(menu_, "MenuItem1", "Save Tickets");
    QAction* load = makeItem(menu_, "MenuItem2", "Load Tickets");
    menu_->addSeparator();
    deleteItem_ = makeItem(menu_, "MenuItem4", "Delete");

    connectMenu({
        {copy, [this] { copySelected(); }},
        {toExcel, [this] { exportToExcel(); }},
        {toText, [this] { exportToText(); }},
        {saveItem_, [this] { save(); }},
        {load, [this] { this->load(); }},
        {deleteItem_, [this] { deleteCurrent(); }},
    });
}

void CheckWinningPage::enableMenu() {
    // Each test guards the next: with no store, a closed query or no model, Save and Delete are
    // disabled without rowCount being reached.
    const bool rows = resultStore && resultStore->winningQuery.isOpen() && grid_->model() &&
                      grid_->model()->rowCount() > 0;
    saveItem_->setEnabled(rows);
    deleteItem_->setEnabled(rows);
}

std::shared_ptr<const PrizeTable> CheckWinningPage::prizeTable() const {
    // A table that cannot be read is the player's to correct: the check says
    // so instead of pricing with nothing.
    const AppState& state = appState();
    auto table = findPrizeTable(prizeFolder(state.appDir), state.gameName);
    // An empty result from findPrizeTable becomes null; a found table is moved into shared,
    // read-only ownership.
    return table ? std::make_shared<const PrizeTable>(std::move(*table)) : nullptr;
}

void CheckWinningPage::showPage() {
    // The first time the page shows, its grid shows the check list that
    // "Check Winning Now!" compares, so the user sees what is checked.
    if (!listShown_) {
        // listShown_ makes the list load only on the first showing; later showings leave the grid
        // as the window's commands left it.
        listShown_ = true;
        guarded([&] {
            const std::string path = listPath(TicketTable::CheckWinning, gameFolderOf(appState()));
            // With no Pick-3 or Pick-4 game, or no check list file on disk, the keeper's table is
            // emptied and the grid is bound to that empty table's query instead.
            if (currentGameDigits() && fileExists(path)) {
                list_.show(readLines(path));
            } else {
                list_.clearTable();
                grid_->bind(tableQuery(TicketTable::CheckWinning));
                // The widths are set again after the new binding, as in the constructor.
                grid_->setColumnWidths({50, 140});
            }
        });
    }
    // The drawings are those of the From list, as the window found them when it
    // opened, each with its number; the check takes the chosen line by position.
    const QStringList dates = spanDates_();
    const AppState& state = appState();
    const auto history = readDrawingHistory(gameFolderOf(state).history(), state.digitCount);
    QStringList items;
    items.reserve(dates.size());
    // Dates and history records are paired by position: with 3 dates and 2 records, the first two
    // items get the record's date and number through drawingChoiceText, and the third is the bare
    // date.
    for (qsizetype i = 0; i < dates.size(); ++i)
        items << (history && size_t(i) < history->size()
                      ? QString::fromLatin1(drawingChoiceText((*history)[size_t(i)].date.text(),
                                                              (*history)[size_t(i)].numberText))
                      : dates[i]);
    setListTexts(drawingList_, items);
    std::shared_ptr<const PrizeTable> table;
    try {
        table = prizeTable();
    } catch (const AppError&) {
        // Named when the check is made, which needs the table.
    }
    // With an unreadable table the chooser gets null here, and the error only reaches the user
    // when checkWinning reads the table again; any digit count other than 4 is passed as 3.
    playChooser_->setTable(table.get(), currentGameDigits() == 4 ? 4 : 3);
    {
        // The blocker keeps drawingList_ silent while the last item is selected; with no items the
        // index becomes -1 and showDrawingNumber changes nothing.
        const QSignalBlocker block(drawingList_);
        drawingList_->setCurrentIndex(int(items.size()) - 1);
    }
    showDrawingNumber();
}

void CheckWinningPage::showDrawingNumber() {
    const AppState& state = appState();
    const auto history = readDrawingHistory(gameFolderOf(state).history(), state.digitCount);
    const int index = drawingList_->currentIndex();
    // Without a history, or with a position past its end, the label keeps its previous text.
    if (!history || index < 0 || size_t(index) >= history->size())
        return;
    drawingNumberLabel_->setText(QString::fromLatin1((*history)[size_t(index)].numberText));
}

void CheckWinningPage::checkWinning() {
    const AppState& state = appState();
    const int index = drawingList_->currentIndex();
    if (index < 0) {
        platform().showMessage("Select a drawing to check the tickets against.");
        return;
    }
    const auto history = readDrawingHistory(gameFolderOf(state).history(), state.digitCount);
    if (!history || size_t(index) >= history->size()) {
        platform().showMessage("The selected drawing is no longer in the drawing history.");
        return;
    }
    // The check needs just the one drawing at the chosen position, the half-open range from index
    // to index + 1.
    requireDrawings(gameFolderOf(state).history(), *history, size_t(index), size_t(index) + 1,
                    state.digitCount);
    const DrawingRecord& drawing = (*history)[size_t(index)];
    const std::string checkPath = listPath(TicketTable::CheckWinning, gameFolderOf(state));
    // A missing check list file is checked as an empty list of tickets.
    const Lines tickets = fileExists(checkPath) ? readLines(checkPath) : Lines{};
    const WinningCheckResult result =
        checkWinningTickets(tickets, drawing.date.text(), drawing.numberText, state.digitCount);
    std::string report = winningCheckReport(result, state.digitCount) + "\n";
    // Unlike in showPage, AppError is not caught here, so an unreadable prize table ends the check
    // before any dialog opens.
    const auto table = prizeTable();
    const auto play = playChooser_->play();
    // No play means the stake did not parse as dollars and cents; with a null table playProblem is
    // skipped and the prizes are priced with no table.
    if (!play)
        report += "Prizes: the stake is not dollars and cents, such as 0.50.\n";
    else if (const auto problem = table ? playProblem(*table, *play) : std::nullopt)
        report += "Prizes: " + *problem + "\n";
    else
        report +=
            winningPrizeReport(checkWinningPrizes(tickets, drawing.date.text(), drawing.numberText,
                                                  state.digitCount, table.get(), *play));
    // The dialog is parented to the page and opened without blocking, so checkWinning returns
    // while it is still showing.
    auto* dialog = new WinningResultDialog(QString::fromLatin1(report), this);
    dialog->open();
}
