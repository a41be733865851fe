// The "Check Winning" page: the drawing to check against and the check itself.
#include "ui/tickets/tickets_window.h"

#include "logic/core/app_state.h"
#include "logic/core/platform.h"
#include "logic/games/drawing_check.h"
#include "logic/games/drawing_history.h"
#include "logic/games/game_folder.h"
#include "logic/tickets/winning_check.h"
#include "ui/tickets/winning_result_dialog.h"
#include "ui/widgets/dialog_style.h"
#include "ui/widgets/guarded_click.h"
#include "ui/widgets/text_list.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// "Select:", the drawing list and its number; the check button joins the
// page's buttons.
QLayout* TicketsWindow::buildDrawingSelector() {
    // Creates drawingList, drawingNumberLabel and checkWinningButton, which showCheckPage,
    // showDrawingNumber and checkWinning all read. Those methods need this to have run first.
    drawingLabel = new QLabel("Select:");
    drawingLabel->setObjectName("Label5");
    drawingList = new QComboBox;
    drawingList->setObjectName("ComboBox3");
    drawingList->setEditable(false);
    setPopupRows(drawingList, 20);
    drawingList->setProperty("Tag", 115);
    drawingList->setToolTip("Select a drawn");
    drawingList->setStatusTip("Select a drawn");
    drawingList->setMinimumContentsLength(19); // "12/31/2026  1 2 3 4"
    // Sized by that length, not by measuring thousands of drawings.
    drawingList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The label reads "Select:" until showDrawingNumber replaces it with the chosen drawing's
    // number.
    drawingNumberLabel = new QLabel("Select:");
    drawingNumberLabel->setObjectName("ckdLabel");
    drawingNumberLabel->setStyleSheet("color: navy; font-weight: bold;");
    drawingNumberLabel->setMinimumWidth(90);
    checkWinningButton = new QPushButton("Check Winning Now!");
    checkWinningButton->setObjectName("LMDTextButton11");
    checkWinningButton->setToolTip("Check Winning Now!");
    checkWinningButton->setStatusTip("Check Winning Now!");
    QFont bold = checkWinningButton->font();
    bold.setBold(true);
    checkWinningButton->setFont(bold);

    // QComboBox::activated fires only on the user's choice, not on setCurrentIndex, so the
    // programmatic selection in showCheckPage does not come through here.
    connect(drawingList, &QComboBox::activated, this,
            [this] { guarded([&] { showDrawingNumber(); }); });
    onClick(checkWinningButton, this, &TicketsWindow::checkWinning);

    // Column 3 is empty and takes all the stretch, which keeps the label, the list and the number
    // packed to the left as the page widens.
    auto* grid = new QGridLayout;
    grid->addWidget(drawingLabel, 0, 0);
    grid->addWidget(drawingList, 0, 1);
    grid->addWidget(drawingNumberLabel, 0, 2);
    grid->setColumnStretch(3, 1);
    return grid;
}

void TicketsWindow::showCheckPage() {
    // The first time the page shows, its grid shows the check list that
    // "Check Winning Now!" compares, so the user sees what is checked.
    if (!checkListShown_) {
        checkListShown_ = true;
        guarded([&] {
            // The check list file of the current game folder. When there is no digit count or no
            // such file, the table is reset instead of filled.
            const std::string path = listPath(TicketTable::CheckWinning, GameFolderOf(appState()));
            if (digitCount() && fileExists(path))
                fillCheckTable(readLines(path));
            else
                resetCheckTable();
        });
    }
    // The drawings are those of the From list, as the window found them when it
    // opened, each with its number; the check takes the chosen line by position.
    const QStringList dates = filterPane->spanDates();
    const AppState& state = appState();
    const auto history = ReadDrawingHistory(GameFolderOf(state).history(), state.DigitCount);
    QStringList items;
    items.reserve(dates.size());
    for (qsizetype i = 0; i < dates.size(); ++i)
        items << (history && size_t(i) < history->size()
                      ? QString::fromLatin1(DrawingChoiceText((*history)[size_t(i)].DateText,
                                                              (*history)[size_t(i)].NumberText))
                      : dates[i]);
    setListTexts(drawingList, items);
    {
        // Selecting the last item emits nothing; showDrawingNumber is then called once, directly.
        // With no items the index becomes -1, and showDrawingNumber returns without changing the
        // label.
        const QSignalBlocker block(drawingList);
        drawingList->setCurrentIndex(int(items.size()) - 1);
    }
    showDrawingNumber();
}

// Rereads the history on every call. If the history cannot be read or the index is past its end,
// the method returns and the label keeps its previous text.
void TicketsWindow::showDrawingNumber() {
    const AppState& state = appState();
    const auto history = ReadDrawingHistory(GameFolderOf(state).history(), state.DigitCount);
    const int index = drawingList->currentIndex();
    if (!history || index < 0 || size_t(index) >= history->size())
        return;
    drawingNumberLabel->setText(QString::fromLatin1((*history)[size_t(index)].NumberText));
}

void TicketsWindow::checkWinning() {
    const AppState& state = appState();
    const int index = drawingList->currentIndex();
    if (index < 0) {
        platform().showMessage("Select a drawing to check the tickets against.");
        return;
    }
    // The history is read again here, so the chosen index is checked against the file as it is
    // now, not as it was when the list was filled.
    const auto history = ReadDrawingHistory(GameFolderOf(state).history(), state.DigitCount);
    if (!history || size_t(index) >= history->size()) {
        platform().showMessage("The selected drawing is no longer in the drawing history.");
        return;
    }
    // Passes the half-open range index to index+1, which is only the chosen drawing.
    RequireDrawings(GameFolderOf(state).history(), *history, size_t(index), size_t(index) + 1,
                    state.DigitCount);
    const DrawingRecord& drawing = (*history)[size_t(index)];
    const std::string checkPath = listPath(TicketTable::CheckWinning, GameFolderOf(state));
    // A missing check-list file is checked as an empty list, not reported as an error.
    const Lines tickets = fileExists(checkPath) ? readLines(checkPath) : Lines{};
    const WinningCheckResult result =
        CheckWinningTickets(tickets, drawing.DateText, drawing.NumberText, state.DigitCount);
    // The dialog deletes itself on close (WA_DeleteOnClose), and open() returns at once, so no
    // pointer is kept.
    auto* dialog = new WinningResultDialog(
        QString::fromLatin1(WinningCheckReport(result, state.DigitCount)), this);
    dialog->open();
}
